/*
 * A criteria set keeps, with its field index, each text that is not blank once trimmed.
 */
#include "elenchi/ricerca.h"

namespace Ricerca {

bool attivo(const QString& criterio)
{
    return !Testo::taglia(criterio).isEmpty();
}

Criteri::Criteri(std::span<const QString> testi)
{
    for (size_t i = 0; i < testi.size(); ++i) {
        if (attivo(testi[i]))
            m_attivi.emplace_back(i, testi[i]);
    }
}

} // namespace Ricerca
