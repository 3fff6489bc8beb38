/*
 * Takes a double-clicked debtor line back to its record. It either shows the debtor in the
 * registry or copies its note fields into the screen that asked, writing through the
 * frmAnagrafica, frmCambiali and frmMenuRiepCosti globals.
 */
#include "debtors/apertura.h"

#include "app/servizi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "debtors/TfrmAnagrafica.h"
#include "debtors/anagrafiche.h"
#include "monitoring/scansione.h"
#include "notes/TfrmCambiali.h"
#include "summaries/TfrmMenuRiepCosti.h"

namespace AperturaAnagrafica {

namespace {

std::optional<std::pair<qint64, TAnagrafica>> ritrova(QWidget* dialogo, const Righe::Riga& riga,
    QString (*costruisci)(const TAnagrafica&), const std::vector<Righe::ColonnaPosta>& poste)
{
    try {
        // The archive is opened afresh in the program folder for each lookup. A failure is
        // reported over the dialog and turned into an empty result, so callers just return.
        ArchivioAnagrafica archivio(servizi().cartellaProgramma());
        return Scansione::ritrova<TAnagrafica>(archivio, riga, costruisci, poste);
    } catch (const ErroreArchivio&) {
        servizi().errore(dialogo, kMsgArchivioNonAccessibile);
        return std::nullopt;
    }
}

} // namespace

void apriNellAnagrafica(QWidget* dialogo, const Righe::Riga& riga,
    QString (*costruisci)(const TAnagrafica&), const std::vector<Righe::ColonnaPosta>& poste)
{
    if (const auto trovato = ritrova(dialogo, riga, costruisci, poste)) {
        frmAnagrafica->mostraAnagrafica(trovato->second);
        // The position is set here because mostraAnagrafica leaves this label untouched.
        frmAnagrafica->lblPosizione->setText(QString::number(trovato->first));
    }
}

void importa(QWidget* dialogo, const Righe::Riga& riga, const QString& modo)
{
    // Any mode other than the two known ones returns before the archive is touched.
    const bool inCambiale = modo == QLatin1String("cambiali");
    if (!inCambiale && modo != QLatin1String("riepilogo"))
        return;
    const auto trovato =
        ritrova(dialogo, riga, Anagrafiche::rigaAnagrafica, Anagrafiche::posteAnagrafica());
    if (!trovato)
        return;
    const Anagrafiche::PerCambiale dati = Anagrafiche::perCambiale(trovato->second);
    if (!inCambiale) {
        // The summary request takes only the codice fiscale.
        frmMenuRiepCosti->txtCliente->setText(dati.codFisc);
        return;
    }
    frmCambiali->txtDebitore->setText(dati.debitore);
    frmCambiali->txtCodFisc->setText(dati.codFisc);
    frmCambiali->txtIndirizzo->setText(dati.indirizzo);
    frmCambiali->txtCap->setText(dati.cap);
    frmCambiali->txtLoc->setText(dati.loc);
    frmCambiali->txtProv->setText(dati.prov);
    frmCambiali->txtTel->setText(dati.tel);
}

} // namespace AperturaAnagrafica
