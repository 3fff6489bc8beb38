#include "debtors/DialogoTrovaAnagrafica.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "monitoring/messaggi.h"
#include "monitoring/ricerca.h"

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

    // Each criterion: its highlight frame (effNome, effLocalita, ...), its caption as name,
    // Enter to the next (the last back to the first).
    const auto caselle = criteri();
    const std::array didascalie = { lblCampo01, lblCampo02, lblCampo03, lblCampo04, lblCampo05,
        lblCampo06, lblCampo07, lblCampo08, lblCampo09, lblCampo10 };
    for (size_t i = 0; i < caselle.size(); ++i) {
        Comportamenti::rettangoloFuoco(caselle[i]);
        caselle[i]->setAccessibleName(didascalie[i]->text());
        Comportamenti::invioPassaA(caselle[i], caselle[(i + 1) % caselle.size()]);
    }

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
    std::array<QString, Anagrafiche::kNumeroCriteri> testi;
    const auto caselle = criteri();
    for (size_t i = 0; i < caselle.size(); ++i)
        testi[i] = caselle[i]->text();
    lblConta->setText(QString::number(std::count_if(testi.begin(), testi.end(), Ricerca::attivo)));
    m_elenco->svuota();
    try {
        m_elenco->mostra(Anagrafiche::trova(servizi().cartellaProgramma(), testi));
    } catch (const ErroreArchivio&) {
        // The criteria stay, so the search can be run again.
        lblAttendere->hide();
        servizi().messaggio(this, kMsgArchivioNonAccessibile);
        return;
    }
    lblTrovate->setText(kSchedeTrovate.arg(m_elenco->modello().rowCount()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void DialogoTrovaAnagrafica::done(int risultato)
{
    m_elenco->svuota();
    lblAttendere->hide();
    QDialog::done(risultato);
}
