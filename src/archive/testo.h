#pragma once

#include <QString>

// Text rules shared by the whole program.
namespace Testo {

/** Removes leading and trailing blanks and control characters (code U+0020 and below). */
QString taglia(QStringView testo);
/** The same without a copy: the part of `testo` that taglia() would keep. */
QStringView tagliata(QStringView testo);

/** Upper-cases the letters a to z only; every other character stays as it is. */
QString maiuscoleAZ(QString testo);

/** Folds the letters A to Z only, for comparisons without regard to case. */
QString minuscoleAZ(QString testo);

} // namespace Testo
