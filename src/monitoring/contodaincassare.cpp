/*
 * Keeps the last menu count and when it applies. An Origine made of the archive's path, size, UTC
 * modification time, the day, the closing days and the demands either equals the kept one, and the
 * kept count is returned, or ElenchiCambiali::contaInScadenza counts again.
 */
#include "monitoring/contodaincassare.h"

#include "archive/cambiale.h"
#include "monitoring/elenchicambiali.h"

#include <QFileInfo>

ElenchiCambiali::Conto ContoDaIncassare::conta(const QString& cartella, QDate oggi,
    const QDateTime& adesso, const CalendarioLegale::GiorniChiusura& propri,
    const ScadenzeLegali::Diffide& diffide)
{
    // Looked at before the count: a change made while it reads shows at the next look.
    const QString percorso = cartella + QLatin1String(kFileCambiali);
    const QFileInfo file(percorso);
    std::optional<Origine> origine;
    if (file.exists())
        origine =
            Origine { percorso, file.size(), file.lastModified().toUTC(), oggi, propri, diffide };
    // A missing archive yields no Origine, so it never matches and is counted again on every call.
    if (origine && origine == m_origine)
        return m_conto;
    // Cleared before counting, so if the count throws, the next call counts again instead of
    // pairing an old count with an old origin.
    m_origine.reset();
    m_conto = ElenchiCambiali::contaInScadenza(cartella, oggi, propri, diffide);
    constexpr int kTickSecondi = 2;
    if (origine && origine->modifica < adesso.addSecs(-kTickSecondi))
        m_origine = origine;
    return m_conto;
}
