#pragma once

#include <QString>
#include <QStringList>

class FileIni;

// The creditor's own details, for the head of what the program writes in the creditor's name
// (receipts, statements): section [Creditore] of Impostazioni.ini.
namespace Intestazione {

struct Creditore
{
    QString nome, indirizzo, localita, partitaIva, codiceFiscale, telefono, pec;

    bool vuoto() const { return nome.isEmpty(); }
    /** The lines of a letterhead: the name, the address, the place, then "Partita IVA …",
     *  "Codice fiscale …", "Tel. …", "PEC …" for those that are set. */
    QStringList righe() const;
};

/** Keys Nome, Indirizzo, Localita, PartitaIVA, CodiceFiscale, Telefono, PEC; each trimmed. */
Creditore leggi(const FileIni& impostazioni);

/** leggi() over Impostazioni.ini in `cartella`; empty when missing or unreadable. */
Creditore impostato(const QString& cartella);

} // namespace Intestazione
