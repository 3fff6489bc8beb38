/*
 * Lists the unpaid notes that are due a notice today and have not had one yet. It reads only the
 * due date, notice and paid fields from each record's bytes, and decodes the full note only for
 * the records it keeps.
 */
#include "lettere/avvisi.h"

#include "elenchi/scansione.h"
#include "monitoring/scadenze.h"

namespace Lettere {

std::vector<DaAvvisare> avvisiDelGiorno(
    const QString& cartella, QDate oggi, const std::set<std::pair<qint64, QString>>& avvisate)
{
    // Three fields decide; a note is decoded whole only when it is chosen.
    const auto campi = Scansione::scegli<TCambiale>(
        kCampiCambiale, { &TCambiale::DataSca, &TCambiale::Avviso, &TCambiale::Pagato });
    std::vector<DaAvvisare> scelte;
    FileRecord file(cartella + QLatin1String(kFileCambiali), kLunghezzaCambiale);
    file.perOgni([&](qint64 posizione, QByteArrayView record) {
        const QString dataSca = Scansione::leggi(record, campi[0]);
        // A note goes on only when the three raw fields qualify it as InElenco for today. Any
        // other qualification drops it without decoding.
        if (Scadenze::inScadenza(dataSca, Scansione::leggi(record, campi[1]),
                Scansione::leggi(record, campi[2]), oggi)
            != Scadenze::Qualifica::InElenco)
            return true;
        // A note whose due date has already passed gets no notice. The log key uses the trimmed
        // due date, so padding in the raw field still matches the logged entry.
        if (oggi > Scadenze::leggiData(dataSca)
            || avvisate.contains({ posizione, dataSca.trimmed() }))
            return true;
        scelte.push_back({ posizione, decodificaCambiale(record) });
        return true;
    });
    return scelte;
}

} // namespace Lettere
