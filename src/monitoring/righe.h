#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

struct TCambiale;

// The lines every list screen shows: fixed-width text, each with the record it came from.
namespace Righe {

struct Riga
{
    QString testo;
    qint64 posizione = 0; // 1-based position of the record in its archive
};

/** A field column: the text trimmed, filled with blanks up to `larghezza`, cut to it. */
QString colonna(QStringView testo, int larghezza);

/** The line of the falling-due and expired lists. */
QString rigaMonitoraggio(const TCambiale& c);

/** The line of the note search (and of the payment statement). */
QString rigaArchivio(const TCambiale& c);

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
