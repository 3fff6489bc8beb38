#pragma once

#include "archive/testo.h"

#include <QString>

#include <concepts>
#include <span>
#include <utility>
#include <vector>

// The rule of the multi-criteria searches: every active criterion must occur in its field.
namespace Ricerca {

/** A criterion takes part when its text, trimmed, is not empty. */
bool attivo(const QString& criterio);

class Criteri
{
public:
    /** One text per field; blanks typed around an active criterion are part of it. */
    explicit Criteri(std::span<const QString> testi);

    /** True when every active criterion occurs in its field with only A to Z folded; with no
     *  active criterion every record matches. `campo(i)` gives the text of field i and is
     *  called only for active criteria, so a scan decodes no other field. */
    template <typename Campo>
    requires std::invocable<Campo, size_t>
    bool soddisfa(Campo campo) const
    {
        for (const auto& [indice, testo] : m_attivi) {
            if (!Testo::contiene(campo(indice), testo))
                return false;
        }
        return true;
    }

    bool soddisfa(std::span<const QString> campi) const
    {
        return soddisfa([&](size_t i) { return campi[i]; });
    }

private:
    std::vector<std::pair<size_t, QString>> m_attivi; // field index, text
};

} // namespace Ricerca
