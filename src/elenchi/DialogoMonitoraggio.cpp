#include "elenchi/DialogoMonitoraggio.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "elenchi/messaggi.h"

#include <QShowEvent>

DialogoMonitoraggio::DialogoMonitoraggio(
    QWidget* parent, const Aspetto& aspetto, QString& ultimaRicerca)
    : QDialog(parent)
{
    setupUi(this);
    setObjectName(aspetto.nome);
    setWindowTitle(aspetto.titolo);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgLogo, aspetto.banner);
    imgLogo->setAccessibleName(aspetto.titolo.trimmed());
    Grafica::immagine(icoIstruzioni, QStringLiteral(":/img/istruzioni_trova.svg"));
    icoIstruzioni->setAccessibleName(kIstruzioniTrova);
    lstRecords->setAccessibleName(aspetto.titolo.trimmed());
    txtTrova->setAccessibleName(btnTrova->text());
    btnChiudi->setAutoDefault(false);
    m_elenco = new ElencoRighe(
        lstRecords, txtTrova, btnTrova, btnStampa, aspetto.titoloStampa, ultimaRicerca);
    connect(m_elenco, &ElencoRighe::apri, this, [this](const Righe::Riga& riga) {
        lstRecordsDblClick(riga);
        accept();
    });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    Tastiera::mnemonici(this);
}

void DialogoMonitoraggio::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous()) {
        Grafica::centraSulloSchermo(this);
        formShow();
    }
    QDialog::showEvent(evento);
}

void DialogoMonitoraggio::formShow()
{
    m_elenco->azzeraRicerca();
    m_elenco->svuota();
    try {
        m_elenco->mostra(costruisci(servizi().cartellaProgramma(), servizi().oggi()));
    } catch (const ErroreArchivio&) {
        servizi().messaggio(this, kMsgArchivioNonAccessibile);
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void DialogoMonitoraggio::done(int risultato)
{
    m_elenco->svuota();
    QDialog::done(risultato);
}
