/*
 * Asks before printing the debtor passed at construction as a card. Stampa builds the report from
 * that copy and the current time, then sends it to the printer. The dialog closes with accept only
 * when no exception was thrown along the way.
 */
#include "debtors/TfrmStampaAnagrafica.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "reports/definizioni.h"

#include <QShowEvent>

TfrmStampaAnagrafica::TfrmStampaAnagrafica(TAnagrafica scheda, QWidget* parent)
    : QDialog(parent)
    , m_scheda(std::move(scheda))
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgTitolo, QStringLiteral(":/img/stampa_scheda.svg"));
    imgTitolo->setAccessibleName(
        QStringLiteral("Stampa scheda: stampa su carta la scheda corrente con i dati inseriti."));
    Grafica::immagine(imgIstruzioni, QStringLiteral(":/img/stampa_scheda_avvio.svg"));
    imgIstruzioni->setAccessibleName(
        QStringLiteral("Premere Stampa per avviare la stampa oppure Annulla per rinunciare."));
    btnStampa->setDefault(true);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaAnagrafica::btnStampaClick);
    Tastiera::mnemonici(this);
}

void TfrmStampaAnagrafica::showEvent(QShowEvent* evento)
{
    // Centring applies only to shows the program requests, not to those the window system sends on
    // its own, such as restoring a minimized window.
    if (!evento->spontaneous())
        Grafica::centraSulPadre(this);
    QDialog::showEvent(evento);
}

void TfrmStampaAnagrafica::btnStampaClick()
{
    try {
        // The report uses the debtor as it was handed over when the dialog opened, since the
        // constructor took it by value. Edits made later in the registry do not reach the
        // printout.
        const Report::Definizione scheda = Report::schedaAnagrafica(m_scheda, servizi().adesso());
        servizi().stampa(this, Report::prepara(scheda, servizi().oggi()));
    } catch (const std::exception& e) {
        // The dialog stays open, so the user can try again.
        servizi().errore(this,
            QStringLiteral("Attenzione: si è verificato un errore durante la stampa.\n\n%1")
                .arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    accept();
}
