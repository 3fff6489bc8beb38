/*
 * Scans the debtor archive file into list lines and turns one debtor into note fields or a mailto
 * address. `trova` and `questioni` walk the fixed-length records through Scansione::scansiona and
 * skip the records they reject. For the others they build the shown line straight from the record
 * bytes, using the column positions cached by posteAnagrafica and posteQuestioni. perCambiale and
 * mailto work on a single debtor already in memory.
 */
#include "debtors/anagrafiche.h"

#include "archive/testo.h"
#include "elenchi/ricerca.h"

#include <QUrl>

#include <algorithm>

namespace Anagrafiche {

namespace {

QString percorso(const QString& cartella)
{
    return cartella + QLatin1String(kFileAnagrafica);
}

} // namespace

// The lines, located once in the record layout.
const std::vector<Righe::ColonnaPosta>& posteAnagrafica()
{
    static const auto poste = Righe::posiziona<TAnagrafica>(kCampiAnagrafica, kRigaAnagrafica);
    return poste;
}

const std::vector<Righe::ColonnaPosta>& posteQuestioni()
{
    static const auto poste = Righe::posiziona<TAnagrafica>(kCampiAnagrafica, kRigaQuestioni);
    return poste;
}

Scansione::Raccolta trova(
    const QString& cartella, const std::array<QString, kNumeroCriteri>& criteri)
{
    // The fields are listed in the order of the criteria boxes, so criterion i is tested against
    // cercati[i]. Reordering one list without the other pairs criteria with the wrong fields.
    const auto cercati = Scansione::scegli<TAnagrafica>(kCampiAnagrafica,
        { &TAnagrafica::Nome, &TAnagrafica::Localita, &TAnagrafica::Tel, &TAnagrafica::DataNasc,
            &TAnagrafica::CodFisc, &TAnagrafica::PartitaIva, &TAnagrafica::Occupazione,
            &TAnagrafica::Prodotti, &TAnagrafica::Questioni, &TAnagrafica::Note });
    const Ricerca::Criteri filtro(criteri);
    const auto& riga = posteAnagrafica();
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaAnagrafica, [&](QByteArrayView record, QString& testo) {
            // The filter asks for field i through this lambda, which decodes that field from the
            // raw record bytes.
            if (!filtro.soddisfa([&](size_t i) { return Scansione::leggi(record, cercati[i]); }))
                return Scansione::Esame::Salta;
            // The line comes from the bytes through the same layout that rigaAnagrafica applies to
            // a decoded debtor. This is what lets Scansione::ritrova match a listed line back to
            // its record.
            testo = Righe::componi(record, riga);
            return Scansione::Esame::Riga;
        });
}

Scansione::Raccolta questioni(const QString& cartella)
{
    const auto scelti =
        Scansione::scegli<TAnagrafica>(kCampiAnagrafica, { &TAnagrafica::Questioni });
    const auto& riga = posteQuestioni();
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaAnagrafica, [&](QByteArrayView record, QString& testo) {
            // The field's bytes come trimmed: blanks alone leave nothing.
            if (byteCampo(record, scelti[0].offset, scelti[0].capacita).isEmpty())
                return Scansione::Esame::Salta;
            testo = Righe::componi(record, riga);
            return Scansione::Esame::Riga;
        });
}

PerCambiale perCambiale(const TAnagrafica& a)
{
    using Testo::taglia;
    // Example: Indirizzo "Via Roma" with an empty Num gives "Via Roma " with a trailing blank. Cap
    // parts "0","0","1","8","4" give "00184".
    return { taglia(a.Nome), taglia(a.CodFisc), taglia(a.Indirizzo) + u' ' + taglia(a.Num),
        taglia(a.Cap01) + taglia(a.Cap02) + taglia(a.Cap03) + taglia(a.Cap04) + taglia(a.Cap05),
        taglia(a.Localita), taglia(a.Prov01) + taglia(a.Prov02), taglia(a.Tel) };
}

QString mailto(const QString& indirizzo)
{
    const QString vietati = QStringLiteral(" ?&%\"<>\\");
    // isSpace also catches tabs, newlines and non-breaking spaces that the literal list misses.
    // Other_Control catches the remaining control characters.
    const bool ammesso = std::none_of(indirizzo.begin(), indirizzo.end(), [&vietati](QChar c) {
        return vietati.contains(c) || c.isSpace() || c.category() == QChar::Other_Control;
    });
    if (!ammesso)
        return {};
    if (indirizzo.isEmpty())
        return QStringLiteral("mailto:"); // a blank message, the address to be written there
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(indirizzo, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace Anagrafiche
