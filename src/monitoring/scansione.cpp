/*
 * Walks every fixed-length record of the file at `percorso` and has `costruisci` sort each one:
 * skipped, kept as a line with its position, or noted as unreadable.
 */
#include "monitoring/scansione.h"

namespace Scansione {

Esito scansiona(const QString& percorso, int lunghezzaRecord, const Costruttore& costruisci)
{
    Esito esito;
    FileRecord file(percorso, lunghezzaRecord);
    QString riga;
    file.perOgni([&](qint64 posizione, QByteArrayView record) {
        switch (costruisci(record, riga)) {
        case Esame::Salta:
            break;
        case Esame::Riga:
            // The builder fills `riga`, which is moved into the result; it is then reset so the
            // next record starts from an empty string.
            esito.righe.push_back({ std::move(riga), posizione });
            riga = QString();
            break;
        case Esame::Illeggibile:
            esito.illeggibili.push_back(posizione);
            break;
        }
        // Returning true keeps the walk going, so every record of the file is examined.
        return true;
    });
    return esito;
}

} // namespace Scansione
