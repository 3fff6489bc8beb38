/*
 * The debtor search for the registry. A double-click reloads the listed debtor into the registry
 * only when the label holding the opener's mode reads "anagrafica"; with any other mode the
 * double-click does nothing.
 */
#include "debtors/TfrmTrovaAnagrafica.h"

#include "debtors/aperturaanagrafica.h"
#include "debtors/messaggi.h"

QString TfrmTrovaAnagrafica::s_ultimaRicerca;

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget* parent)
    : DialogoTrovaAnagrafica(parent,
        { QStringLiteral("frmTrovaAnagrafica"),
            QStringLiteral(" Trova dati anagrafici in archivio"), kTitoloDatiAnagrafici },
        s_ultimaRicerca)
{
}

void TfrmTrovaAnagrafica::lstRecordsDblClick(const Righe::Riga& riga)
{
    if (lblMemory->text().trimmed() == QLatin1String("anagrafica"))
        AperturaAnagrafica::apriNellAnagrafica(
            this, riga, Anagrafiche::rigaAnagrafica, Anagrafiche::posteAnagrafica());
}
