#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Text rules shared by the whole program.
namespace Testo {

/** Removes leading and trailing blanks and control characters (code U+0020 and below). */
QString taglia(QStringView testo);
/** The same without a copy: the part of `testo` that taglia() would keep. */
QStringView tagliata(QStringView testo);

/** The same on raw single-byte text (a record's Windows-1252 bytes): removes leading and
 *  trailing bytes 0x20 and below, which are exactly the characters taglia() removes. */
QByteArrayView tagliataByte(QByteArrayView testo);

/** Upper-cases the letters a to z only; every other character stays as it is. */
QString maiuscoleAZ(QString testo);

/** Folds the letters A to Z only, for comparisons without regard to case. */
QString minuscoleAZ(QString testo);

/** Whether `cercato` occurs in `testo` with the letters A to Z folded in both and nothing else
 *  (no trimming, accents as they are); an empty `cercato` occurs everywhere. No allocation. */
bool contiene(QStringView testo, QStringView cercato);

/** The entries in double quotes, separated by commas: "\"a\", \"b\"", as messages cite them. */
QString citati(const QStringList& voci);

} // namespace Testo
