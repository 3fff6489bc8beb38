/*
 * Opens the debtor search as an import dialog. `apri` stores the opener's mode in `lblMemory`, and
 * a double-click passes the chosen line and the trimmed mode to AperturaAnagrafica::importa, which
 * copies the debtor into that opener.
 */
#include "debtors/TfrmImportaAnagrafica.h"

#include "app/servizi.h"
#include "debtors/aperturaanagrafica.h"
#include "debtors/messaggi.h"

QString TfrmImportaAnagrafica::s_ultimaRicerca;

TfrmImportaAnagrafica::TfrmImportaAnagrafica(QWidget* parent)
    : DialogoTrovaAnagrafica(parent,
        { QStringLiteral("frmImportaAnagrafica"),
            QStringLiteral(" Importa dati da archivio anagrafico"), kTitoloImporta },
        s_ultimaRicerca)
{
}

void TfrmImportaAnagrafica::apri(QWidget* padre, const QString& modo)
{
    TfrmImportaAnagrafica importa(padre);
    // The dialog carries the mode in this label's text until the double-click reads it back.
    importa.lblMemory->setText(modo);
    servizi().mostraModale(importa);
}

void TfrmImportaAnagrafica::lstRecordsDblClick(const Righe::Riga& riga)
{
    AperturaAnagrafica::importa(this, riga, lblMemory->text().trimmed());
}
