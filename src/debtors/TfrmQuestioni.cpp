/*
 * Lists the debtors whose pending-issues field holds text, scanning the archive in the given
 * folder and ignoring the date. A double-click finds the listed line's debtor again and loads it
 * into the registry with its position.
 */
#include "debtors/TfrmQuestioni.h"

#include "debtors/anagrafiche.h"
#include "debtors/aperturaanagrafica.h"
#include "debtors/messaggi.h"

#include <QDate>

QString TfrmQuestioni::s_ultimaRicerca;

TfrmQuestioni::TfrmQuestioni(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmQuestioni"), QStringLiteral(" Riepilogo questioni in sospeso"),
            QStringLiteral(":/img/banner_questioni.svg"), kTitoloQuestioni },
        s_ultimaRicerca)
{
}

Scansione::Raccolta TfrmQuestioni::costruisci(const QString& cartella, QDate) const
{
    return Anagrafiche::questioni(cartella);
}

void TfrmQuestioni::lstRecordsDblClick(const Righe::Riga& riga)
{
    AperturaAnagrafica::apriNellAnagrafica(
        this, riga, Anagrafiche::rigaQuestioni, Anagrafiche::posteQuestioni());
}
