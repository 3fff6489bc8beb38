#pragma once

#include "archive/anagrafica.h"
#include "elenchi/scansione.h"

#include <array>

// The debtor lists: the debtor line of the search and the import, the pending-issues line,
// the scans of the debtor archive behind them, and what a debtor brings into a note.
namespace Anagrafiche {

// clang-format off
/** The debtor line of the search and of the import. */
inline constexpr std::array<Righe::Colonna<TAnagrafica>, 9> kRigaAnagrafica = {{
    { {}, &TAnagrafica::Nome, 28 }, { u"  CF: " },   { {}, &TAnagrafica::CodFisc, 16 },
    { u"  Tel. " },                 { {}, &TAnagrafica::Tel, 15 }, { u"  Cel. " },
    { {}, &TAnagrafica::Cel, 15 },  { u"  Note: " }, { {}, &TAnagrafica::Note, Righe::kLibera },
}};
/** The pending-issues line: the debtor line up to the mobile number, then the issues. */
inline constexpr std::array<Righe::Colonna<TAnagrafica>, 9> kRigaQuestioni = {{
    { {}, &TAnagrafica::Nome, 28 }, { u"  CF: " },   { {}, &TAnagrafica::CodFisc, 16 },
    { u"  Tel. " },                 { {}, &TAnagrafica::Tel, 15 }, { u"  Cel. " },
    { {}, &TAnagrafica::Cel, 15 },  { u"  " },       { {}, &TAnagrafica::Questioni, Righe::kLibera },
}};
// clang-format on

inline QString rigaAnagrafica(const TAnagrafica& a)
{
    return Righe::componi<TAnagrafica>(a, kRigaAnagrafica);
}
inline QString rigaQuestioni(const TAnagrafica& a)
{
    return Righe::componi<TAnagrafica>(a, kRigaQuestioni);
}

/** The two lines located in the record's bytes, for building them straight from a file. */
const std::vector<Righe::ColonnaPosta>& posteAnagrafica();
const std::vector<Righe::ColonnaPosta>& posteQuestioni();

/** The ten criteria of the search, in the order of their boxes: name, town, telephone (not
 *  the mobile), date of birth, codice fiscale, partita IVA, occupation, agreed plan, pending
 *  issues, notes. */
inline constexpr int kNumeroCriteri = 10;

/** The debtors of the archive in the program folder `cartella` whose fields hold every active
 *  criterion (see Ricerca::Criteri). Throws ErroreArchivio. */
Scansione::Raccolta trova(
    const QString& cartella, const std::array<QString, kNumeroCriteri>& criteri);

/** The debtors whose pending issues hold text. Throws ErroreArchivio. */
Scansione::Raccolta questioni(const QString& cartella);

/** What a debtor brings into the debtor boxes of a note, each part trimmed. */
struct PerCambiale
{
    QString debitore, codFisc, indirizzo, cap, loc, prov, tel;
    friend bool operator==(const PerCambiale&, const PerCambiale&) = default;
};

/** The street, one blank and the house number (the blank even without a number); the postcode
 *  digits joined; the province letters joined. */
PerCambiale perCambiale(const TAnagrafica& a);

/** The mailto: address for writing to `indirizzo`, encoded so that nothing in it can become a
 *  parameter of the mail program; empty for an address holding blanks, "?", "&", "%", quotes,
 *  angle brackets or control characters, which no real address needs (a record from another
 *  workstation may hold "x@y.it?attach=/etc/passwd"). */
QString mailto(const QString& indirizzo);

} // namespace Anagrafiche
