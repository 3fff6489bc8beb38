/*
 * Checks a note for the elements it needs before printing and turns the gaps into the question put
 * to the user. mancanti walks the note's fields in form order and collects each missing element as
 * an Italian noun phrase. domanda wraps one such list. domandaSerie runs mancanti over every note
 * of a series, groups the notes whose lists are identical, and writes one line per group. Text
 * fields are trimmed with Testo::taglia before each test, so a field of blanks counts as empty.
 */
#include "notes/controllolegale.h"

#include "archive/testo.h"
#include "checks/controlli.h"
#include "notes/importi.h"

#include <QDate>

#include <map>

namespace ControlloLegale {

namespace {

bool dataValida(const QString& testo)
{
    return QDate::fromString(Testo::taglia(testo), QStringLiteral("dd/MM/yyyy")).isValid();
}

bool vuoto(const QString& testo)
{
    return Testo::taglia(testo).isEmpty();
}

// A natural person's codice fiscale or a firm's: 16 characters, or the 11 digits of a partita
// IVA, each with its check character right.
bool codiceFiscaleValido(const QString& testo)
{
    // The code is reduced to upper-case A–Z before both checks, so lower-case input is accepted.
    const QString codice = Testo::maiuscoleAZ(Testo::taglia(testo));
    return Controlli::codiceFiscaleValido(codice) || Controlli::partitaIvaValida(codice);
}

// "a, b e c"
QString elenco(const QStringList& voci)
{
    // An empty list gives an empty string, and a single item gives that item alone.
    if (voci.size() < 2)
        return voci.join(QString());
    // Example: ["a", "b", "c"] gives "a, b" + " e " + "c", that is "a, b e c".
    return voci.first(voci.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ")
        + voci.last();
}

} // namespace

QStringList mancanti(const TCambiale& c, Bollo::Aliquota aliquota)
{
    QStringList voci;
    if (!dataValida(c.DataSca))
        voci << QStringLiteral("la data di scadenza");
    // Euros and cents are joined as "euro,cents" and read as whole cents. Text that does not read,
    // or a zero amount, reports the amount as missing and skips the words check.
    const std::optional<qint64> importo = Importi::inCentesimi(Importi::somma(c.Importo, c.Cents));
    // Only a readable non-zero amount is compared with its words. The words must equal those
    // generated from the euro figures, and the cents in words and in figures must match after
    // padding, so "5" and "50" agree.
    if (!importo || *importo == 0)
        voci << QStringLiteral("l'importo");
    else if (Testo::taglia(c.ImpLettere) != Importi::inLettere(Testo::taglia(c.Importo))
        || Importi::completaCentesimi(Testo::taglia(c.CentLettere))
            != Importi::completaCentesimi(Testo::taglia(c.Cents)))
        voci << QStringLiteral("l'importo in lettere uguale a quello in cifre");
    if (vuoto(c.Creditore))
        voci << QStringLiteral("il nome del beneficiario");
    // Any one of the five domicile lines is enough to count as a domicile.
    const bool domicilio =
        !vuoto(c.Dom01) || !vuoto(c.Dom02) || !vuoto(c.Dom03) || !vuoto(c.Dom04) || !vuoto(c.Dom05);
    // The place of payment falls back on the place of issue, so it is reported only when both the
    // domicile and the place are empty.
    if (!domicilio && vuoto(c.Luogo))
        voci << QStringLiteral("il luogo di pagamento");
    if (!dataValida(c.DataEmi))
        voci << QStringLiteral("la data di emissione");
    if (vuoto(c.Luogo))
        voci << QStringLiteral("il luogo di emissione");
    if (vuoto(c.Debitore))
        voci << QStringLiteral("il nome dell'emittente");
    // An empty codice fiscale and one that fails its check character are reported with different
    // phrases.
    if (vuoto(c.CodFisc))
        voci << QStringLiteral("il codice fiscale dell'emittente");
    else if (!codiceFiscaleValido(c.CodFisc))
        voci << QStringLiteral("un codice fiscale dell'emittente valido");
    // A rate of 0 computes no duty, so the note would carry no stamp.
    if (aliquota.cifre == 0)
        voci << QStringLiteral("l'imposta di bollo (l'aliquota impostata è 0)");
    return voci;
}

QString domanda(const QStringList& voci)
{
    return QStringLiteral("Mancano: %1. La cambiale potrebbe non valere come titolo esecutivo. "
                          "Stampare comunque?")
        .arg(elenco(voci));
}

QString domandaSerie(const std::vector<TCambiale>& serie, Bollo::Aliquota aliquota)
{
    // The sets of missing elements in the order they first appear, each with its notes.
    std::vector<std::pair<QStringList, QStringList>> gruppi;
    // i is 0-based; notes are named from 1 in the text.
    for (size_t i = 0; i < serie.size(); ++i) {
        const QStringList voci = mancanti(serie[i], aliquota);
        if (voci.isEmpty())
            continue;
        // Lists are compared item by item in order. Because mancanti always adds items in the same
        // fixed order, notes missing the same elements give equal lists.
        auto gruppo = std::find_if(
            gruppi.begin(), gruppi.end(), [&](const auto& g) { return g.first == voci; });
        if (gruppo == gruppi.end()) {
            gruppi.push_back({ voci, {} });
            gruppo = gruppi.end() - 1;
        }
        // The note numbers are kept as text so that elenco can join them.
        gruppo->second << QString::number(i + 1);
    }
    if (gruppi.empty())
        return {};
    QStringList righe;
    for (const auto& [voci, numeri] : gruppi) {
        // Example: in a series of 3, a group holding notes 1, 2 and 3 gives "In tutte le 3
        // cambiali". A group holding notes 1 and 3 gives "Nelle cambiali n. 1 e 3".
        const QString quali = numeri.size() == qsizetype(serie.size())
            ? (serie.size() == 1 ? QStringLiteral("Nella cambiale")
                                 : QStringLiteral("In tutte le %1 cambiali").arg(serie.size()))
            : numeri.size() == 1 ? QStringLiteral("Nella cambiale n. %1").arg(numeri.first())
                                 : QStringLiteral("Nelle cambiali n. %1").arg(elenco(numeri));
        righe << QStringLiteral("%1 mancano: %2.").arg(quali, elenco(voci));
    }
    // One line per group, then the closing question after a blank line.
    return righe.join(u'\n')
        + QStringLiteral("\n\nLe cambiali potrebbero non valere come titolo esecutivo. "
                         "Stampare comunque?");
}

} // namespace ControlloLegale
