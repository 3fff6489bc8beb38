#pragma once

#include "elenchi/elencorighe.h"
#include "elenchi/scansione.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <functional>

class QWidget;

// What the two search dialogs (notes, debtors) do alike with their ten criteria and their two
// panels: criteria on one, results on the other, shown once a search has run.
namespace PannelloRicerca {

inline constexpr std::size_t kCriteri = 10;

/** Each criterion gets its highlight frame (named `cornici`[i] when given), its caption as
 *  accessible name, and Enter to the next one (the last back to the first). */
void preparaCriteri(const std::array<QLineEdit*, kCriteri>& caselle,
    const std::array<QLabel*, kCriteri>& didascalie, const QStringList& cornici = {});

/** The criteria's texts as typed, blanks included. */
std::array<QString, kCriteri> testi(const std::array<QLineEdit*, kCriteri>& caselle);

/** The widgets of a search dialog that a search touches. */
struct Pannelli
{
    QWidget* dialogo;
    ElencoRighe* elenco;
    QWidget* avvio;
    QWidget* risultati;
    QLabel* attendere;
    QLabel* trovate;
    QLineEdit* trova;
};

/** Runs `scansione` into the list. On success the results panel replaces the criteria with the
 *  count line and the focus in the find box; when the archive cannot be read the criteria stay,
 *  with the archive message, so the search can be run again. False in that case. */
bool cerca(const Pannelli& p, const std::function<Scansione::Raccolta()>& scansione);

} // namespace PannelloRicerca
