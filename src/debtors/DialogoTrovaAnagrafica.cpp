#include "debtors/DialogoTrovaAnagrafica.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "elenchi/messaggi.h"
#include "elenchi/pannelloricerca.h"
#include "elenchi/ricerca.h"

#include <QShowEvent>

#include <algorithm>

DialogoTrovaAnagrafica::DialogoTrovaAnagrafica(
    QWidget* parent, const Aspetto& aspetto, QString& ultimaRicerca)
    : QDialog(parent)
{
    setupUi(this);
    setObjectName(aspetto.nome);
    setWindowTitle(aspetto.titolo);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgSpiega, QStringLiteral(":/img/spiega_anagrafica.svg"));
    imgSpiega->setAccessibleName(kIstruzioniCerca);
    Grafica::immagine(icoTrova01, QStringLiteral(":/img/decoro_ricerca.svg"));
    Grafica::immagine(imgLogo, QStringLiteral(":/img/banner_risultati_anagrafica.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Risultati di ricerca"));
    Grafica::immagine(icoIstruzioni, QStringLiteral(":/img/istruzioni_trova.svg"));
    icoIstruzioni->setAccessibleName(kIstruzioniTrova);
    lstRecords->setAccessibleName(aspetto.titolo.trimmed());
    txtTrova->setAccessibleName(btnTrova->text());

    // Each criterion's frame is named after its box (effNome, effLocalita, ...).
    PannelloRicerca::preparaCriteri(criteri(),
        { lblCampo01, lblCampo02, lblCampo03, lblCampo04, lblCampo05, lblCampo06, lblCampo07,
            lblCampo08, lblCampo09, lblCampo10 });

    btnCerca->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    btnChiudi->setAutoDefault(false);
    m_elenco = new ElencoRighe(
        lstRecords, txtTrova, btnTrova, btnStampa, aspetto.titoloStampa, ultimaRicerca);
    connect(m_elenco, &ElencoRighe::apri, this, [this](const Righe::Riga& riga) {
        lstRecordsDblClick(riga);
        accept();
    });
    connect(btnCerca, &QPushButton::pressed, this, &DialogoTrovaAnagrafica::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &DialogoTrovaAnagrafica::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    Tastiera::mnemonici(this);
}

std::array<QLineEdit*, Anagrafiche::kNumeroCriteri> DialogoTrovaAnagrafica::criteri() const
{
    return { txtNome, txtLocalita, txtTel, txtDataNasc, txtCodFisc, txtPartitaIva, txtOccupazione,
        txtProdotti, txtQuestioni, txtNote };
}

void DialogoTrovaAnagrafica::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous()) {
        Grafica::centraSulloSchermo(this);
        m_elenco->azzeraRicerca();
        txtNome->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(evento);
}

void DialogoTrovaAnagrafica::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void DialogoTrovaAnagrafica::btnCercaClick()
{
    const auto testi = PannelloRicerca::testi(criteri());
    lblConta->setText(QString::number(std::count_if(testi.begin(), testi.end(), Ricerca::attivo)));
    PannelloRicerca::cerca(
        { this, m_elenco, panAvvio, panContainer, lblAttendere, lblTrovate, txtTrova },
        [&] { return Anagrafiche::trova(servizi().cartellaProgramma(), testi); });
}

void DialogoTrovaAnagrafica::done(int risultato)
{
    m_elenco->svuota();
    lblAttendere->hide();
    QDialog::done(risultato);
}
