#include "monitoring/TfrmTrovaCambiali.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "monitoring/apertura.h"
#include "monitoring/elenchi.h"
#include "monitoring/messaggi.h"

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

    // Each criterion: its highlight frame, its caption as name, Enter to the next (the last
    // back to the first).
    const auto caselle = criteri();
    const std::array didascalie = { lblCampo01, lblCampo02, lblCampo03, lblCampo04, lblCampo05,
        lblCampo06, lblCampo07, lblCampo08, lblCampo09, lblCampo10 };
    for (size_t i = 0; i < caselle.size(); ++i) {
        Comportamenti::rettangoloFuoco(caselle[i])
            ->setObjectName(QStringLiteral("effCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        caselle[i]->setAccessibleName(didascalie[i]->text());
        Comportamenti::invioPassaA(caselle[i], caselle[(i + 1) % caselle.size()]);
    }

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
    std::array<QString, Elenchi::kNumeroCriteri> testi;
    const auto caselle = criteri();
    for (size_t i = 0; i < caselle.size(); ++i)
        testi[i] = caselle[i]->text();
    m_elenco->svuota();
    try {
        m_elenco->mostra(Elenchi::trovaCambiali(servizi().cartellaProgramma(), testi));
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

void TfrmTrovaCambiali::lstRecordsDblClick(const Righe::Riga& riga)
{
    if (lblMemory->text().trimmed() == QLatin1String("cambiali"))
        Apertura::apriNelRegistro(this, riga, Righe::rigaArchivio);
    accept();
}

void TfrmTrovaCambiali::done(int risultato)
{
    m_elenco->svuota();
    lblAttendere->hide();
    QDialog::done(risultato);
}
