#include "monitoring/TfrmTrovaCambiali.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "elenchi/messaggi.h"
#include "elenchi/pannelloricerca.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/elenchicambiali.h"

#include <QShowEvent>

QString TfrmTrovaCambiali::s_ultimaRicerca;

TfrmTrovaCambiali::TfrmTrovaCambiali(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgSpiega, QStringLiteral(":/img/spiega_ricerca.svg"));
    imgSpiega->setAccessibleName(kIstruzioniCerca);
    Grafica::immagine(icoTrova01, QStringLiteral(":/img/decoro_ricerca.svg"));
    Grafica::immagine(imgLogo, QStringLiteral(":/img/banner_risultati.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Risultati di ricerca"));
    Grafica::immagine(icoIstruzioni, QStringLiteral(":/img/istruzioni_trova.svg"));
    icoIstruzioni->setAccessibleName(kIstruzioniTrova);
    lstRecords->setAccessibleName(windowTitle().trimmed());
    txtTrova->setAccessibleName(btnTrova->text());

    QStringList cornici;
    for (int i = 1; i <= 10; ++i)
        cornici << QStringLiteral("effCampo%1").arg(i, 2, 10, QLatin1Char('0'));
    PannelloRicerca::preparaCriteri(criteri(),
        { lblCampo01, lblCampo02, lblCampo03, lblCampo04, lblCampo05, lblCampo06, lblCampo07,
            lblCampo08, lblCampo09, lblCampo10 },
        cornici);

    btnCerca->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    btnChiudi->setAutoDefault(false);
    m_elenco = new ElencoRighe(
        lstRecords, txtTrova, btnTrova, btnStampa, kTitoloInArchivio, s_ultimaRicerca);
    connect(m_elenco, &ElencoRighe::apri, this, &TfrmTrovaCambiali::lstRecordsDblClick);
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaCambiali::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaCambiali::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    Tastiera::mnemonici(this);
}

std::array<QLineEdit*, 10> TfrmTrovaCambiali::criteri() const
{
    return { txtDebitore, txtCodFisc, txtDataEmi, txtDataSca, txtCreditore, txtCausale, txtSomma,
        txtTotale, txtDom01, txtNote };
}

void TfrmTrovaCambiali::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous()) {
        Grafica::centraSulloSchermo(this);
        m_elenco->azzeraRicerca();
        txtDebitore->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(evento);
}

void TfrmTrovaCambiali::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaCambiali::btnCercaClick()
{
    const auto testi = PannelloRicerca::testi(criteri());
    PannelloRicerca::cerca(
        { this, m_elenco, panAvvio, panContainer, lblAttendere, lblTrovate, txtTrova },
        [&] { return ElenchiCambiali::trovaCambiali(servizi().cartellaProgramma(), testi); });
}

void TfrmTrovaCambiali::lstRecordsDblClick(const Righe::Riga& riga)
{
    if (lblMemory->text().trimmed() == QLatin1String("cambiali"))
        AperturaCambiale::apriNelRegistro(this, riga, Righe::rigaArchivio);
    accept();
}

void TfrmTrovaCambiali::done(int risultato)
{
    m_elenco->svuota();
    lblAttendere->hide();
    QDialog::done(risultato);
}
