#pragma once

#include "archive/anagrafica.h"
#include "archive/cambiale.h"
#include "archive/filerecord.h"

// The two archives of the program folder. Construct one inside a user action: it opens
// (or creates) the file, and closes it when it goes out of scope.
class ArchivioCambiali : public Archivio<TCambiale, codifica, decodificaCambiale>
{
public:
    /** `cartella` is the program folder, ending with a separator. */
    explicit ArchivioCambiali(const QString& cartella)
        : Archivio(cartella + QLatin1String(kFileCambiali), kLunghezzaCambiale)
    {
    }
};

class ArchivioAnagrafica : public Archivio<TAnagrafica, codifica, decodificaAnagrafica>
{
public:
    explicit ArchivioAnagrafica(const QString& cartella)
        : Archivio(cartella + QLatin1String(kFileAnagrafica), kLunghezzaAnagrafica)
    {
    }
};
