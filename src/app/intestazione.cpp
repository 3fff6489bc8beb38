/*
 * Builds the creditor's letterhead from section [Creditore] of Impostazioni.ini. impostato opens
 * the file in the given folder and hands it to leggi, which fills a Creditore; righe then turns
 * its set fields into lines.
 */
#include "app/intestazione.h"

#include "app/ini.h"

namespace Intestazione {

QStringList Creditore::righe() const
{
    QStringList righe;
    // Empty fields leave no blank line: with only nome "Rossi" and partitaIva "123" set, the
    // result is {"Rossi", "Partita IVA 123"}.
    for (const QString& riga : { nome, indirizzo, localita }) {
        if (!riga.isEmpty())
            righe.append(riga);
    }
    const std::pair<const char*, const QString*> altre[] = { { "Partita IVA ", &partitaIva },
        { "Codice fiscale ", &codiceFiscale }, { "Tel. ", &telefono }, { "PEC ", &pec } };
    for (const auto& [etichetta, valore] : altre) {
        if (!valore->isEmpty())
            righe.append(QString::fromUtf8(etichetta) + *valore);
    }
    return righe;
}

Creditore leggi(const FileIni& ini)
{
    const QString sezione = QStringLiteral("Creditore");
    const auto v = [&](const char* chiave) {
        // simplified() also folds runs of inner blanks into one, not just the ends.
        return ini.valore(sezione, QString::fromLatin1(chiave)).simplified();
    };
    return { v("Nome"), v("Indirizzo"), v("Localita"), v("PartitaIVA"), v("CodiceFiscale"),
        v("Telefono"), v("PEC") };
}

Creditore impostato(const QString& cartella)
{
    try {
        return leggi(FileIni(cartella + QStringLiteral("Impostazioni.ini")));
    } catch (const ErroreIni&) {
        // An unreadable settings file: no letterhead; its own message is for its screens.
    }
    return {};
}

} // namespace Intestazione
