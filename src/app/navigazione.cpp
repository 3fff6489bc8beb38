/*
 * Turns an arrow press into a move, from the position label's text and the record count, with
 * positions running from 1 to conta.
 */
#include "app/navigazione.h"

#include <algorithm>

namespace Navigazione {

Spostamento calcola(Verso verso, const QString& posizione, qint64 conta)
{
    using Tipo = Spostamento::Tipo;
    const auto mostra = [conta](qint64 p) {
        return Spostamento { Tipo::Mostra, std::clamp<qint64>(p, 1, conta) };
    };
    switch (verso) {
    case Verso::Primo:
        return conta == 0 ? Spostamento { Tipo::ArchivioVuoto } : mostra(1);
    case Verso::Ultimo:
        return conta == 0 ? Spostamento { Tipo::ArchivioVuoto } : mostra(conta);
    case Verso::Avanti: {
        if (conta == 0)
            return { Tipo::ArchivioVuoto, 0, true };
        // An empty label counts as 0, so Avanti shows record 1; at "5" of 5 records, nothing
        // moves.
        const qint64 p = posizione.isEmpty() ? 0 : posizione.toLongLong();
        return p < conta ? mostra(p + 1) : Spostamento {};
    }
    case Verso::Indietro:
        // Checked before the count, so at record 1 nothing is said even when the archive has since
        // emptied.
        if (posizione == QLatin1String("1"))
            return {};
        if (conta == 0)
            return { Tipo::ArchivioVuoto };
        // A position past the end (the file was replaced meanwhile) goes to the last record.
        return mostra(posizione.isEmpty() ? 1 : posizione.toLongLong() - 1);
    }
    return {};
}

} // namespace Navigazione
