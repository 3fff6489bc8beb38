#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the code page of every text field in the archives and of the INI files.
namespace Cp1252 {

/** Decodes bytes; the five bytes the code page leaves undefined map to their C1 code points. */
QString decodifica(QByteArrayView byte);

/** Decodes bytes into `destinazione`, one character per byte (byte.size() of them). */
void decodificaIn(QByteArrayView byte, char16_t* destinazione);

/** Encodes text; a character the code page lacks becomes "?". */
QByteArray codifica(QStringView testo);

/** True when the code page has a byte for the character. */
bool rappresentabile(QChar carattere);

} // namespace Cp1252
