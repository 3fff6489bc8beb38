#pragma once

#include "archive/cambiale.h"
#include "archive/testo.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>
#include <vector>

// The lines every list screen shows: fixed-width text, each with the record it came from.
namespace Righe {

struct Riga
{
    QString testo;
    qint64 posizione = 0; // 1-based position of the record in its archive
};

/** A field column: the text trimmed, filled with blanks up to `larghezza`, cut to it. */
QString colonna(QStringView testo, int larghezza);

/** A piece of a line: the literal text, or (with `campo`) a field column `larghezza` wide, or
 *  with kLibera the field's trimmed text as it is. */
template <typename Record>
struct Colonna
{
    QStringView letterale;
    QString Record::*campo = nullptr;
    int larghezza = 0;
};
inline constexpr int kLibera = -1;

/** The line of `colonne` for a record. */
template <typename Record>
QString componi(const Record& record, std::span<const Colonna<Record>> colonne)
{
    QString riga;
    for (const Colonna<Record>& c : colonne) {
        if (!c.campo)
            riga += c.letterale;
        else if (c.larghezza == kLibera)
            riga += Testo::taglia(record.*c.campo);
        else
            riga += colonna(record.*c.campo, c.larghezza);
    }
    return riga;
}

/** A column located in the record's bytes, for building lines straight from a file. */
struct ColonnaPosta
{
    QStringView letterale;
    int offset = -1; // -1: a literal
    int capacita = 0;
    int larghezza = 0;
};

template <typename Record>
std::vector<ColonnaPosta> posiziona(
    std::span<const CampoRecord<Record>> campi, std::span<const Colonna<Record>> colonne)
{
    std::vector<ColonnaPosta> poste;
    for (const Colonna<Record>& c : colonne) {
        ColonnaPosta posta { c.letterale, -1, 0, c.larghezza };
        if (c.campo) {
            const PostoCampo posto = postoCampo(campi, c.campo);
            posta.offset = posto.offset;
            posta.capacita = posto.capacita;
        }
        poste.push_back(posta);
    }
    return poste;
}

/** The same line as componi(), built from the record's bytes with one allocation: only the
 *  fields of the line are decoded. */
QString componi(QByteArrayView record, std::span<const ColonnaPosta> colonne);

// clang-format off
/** The monitoring line of the falling-due and expired lists. */
inline constexpr std::array<Colonna<TCambiale>, 11> kRigaMonitoraggio = {{
    { {}, &TCambiale::Debitore, 30 }, { u"  Tel. " },    { {}, &TCambiale::Tel, 18 },
    { u"  Data: " },  { {}, &TCambiale::DataEmi, 10 },   { u"  Scad. " },
    { {}, &TCambiale::DataSca, 10 },  { u"  Causale: " }, { {}, &TCambiale::Causale, 40 },
    { u"  \u20AC " }, { {}, &TCambiale::Somma, kLibera },
}};
/** The archive line of the note search and of the payment statement. */
inline constexpr std::array<Colonna<TCambiale>, 11> kRigaArchivio = {{
    { {}, &TCambiale::Debitore, 28 }, { u"  Data: " },    { {}, &TCambiale::DataEmi, 10 },
    { u"  Scad. " },  { {}, &TCambiale::DataSca, 10 },   { u"  Causale: " },
    { {}, &TCambiale::Causale, 38 },  { u"  Importo: " }, { {}, &TCambiale::Somma, 15 },
    { u"  Pagato: " }, { {}, &TCambiale::Pagato, kLibera },
}};
// clang-format on

inline QString rigaMonitoraggio(const TCambiale& c)
{
    return componi<TCambiale>(c, kRigaMonitoraggio);
}
inline QString rigaArchivio(const TCambiale& c)
{
    return componi<TCambiale>(c, kRigaArchivio);
}

/** The order of every list: character by character with only a to z folded to upper case,
 *  a prefix before the longer line. */
bool precede(QStringView a, QStringView b);

/** Sorts by `precede`; equal lines keep their file order. */
void ordina(std::vector<Riga>& righe);

/** Find next: the line to select for the find text `cercato`, or -1 when none matches.
 *  `selezionata` is the line selected now, `ultima` the find text of the last find. A new
 *  text tests from the first line on; the same text again starts after the selected line and
 *  wraps, testing the selected line last. Only A to Z are folded; an empty text matches
 *  nothing. */
int trovaProssima(
    std::span<const Riga> righe, int selezionata, const QString& cercato, const QString& ultima);

} // namespace Righe
