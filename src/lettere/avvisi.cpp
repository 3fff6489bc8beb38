#include "lettere/avvisi.h"

#include "archive/archivi.h"
#include "monitoring/scadenze.h"

namespace Lettere {

std::vector<DaAvvisare> avvisiDelGiorno(
    const QString& cartella, QDate oggi, const std::set<std::pair<qint64, QString>>& avvisate)
{
    std::vector<DaAvvisare> scelte;
    ArchivioCambiali archivio(cartella);
    archivio.perOgni([&](qint64 posizione, const TCambiale& c) {
        if (Scadenze::inScadenza(c.DataSca, c.Avviso, c.Pagato, oggi)
            != Scadenze::Qualifica::InElenco)
            return true;
        const QDate scadenza = Scadenze::leggiData(c.DataSca);
        if (oggi > scadenza || avvisate.contains({ posizione, c.DataSca.trimmed() }))
            return true;
        scelte.push_back({ posizione, c });
        return true;
    });
    return scelte;
}

} // namespace Lettere
