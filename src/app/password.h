#pragma once

#include <QString>

#include <stdexcept>

// The access password, kept enciphered in the INI file "unins000.dll" of the program folder.
namespace Password {

inline constexpr char kFile[] = "unins000.dll";

class Errore : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/** The stored password, trimmed; empty when the file or key is missing. Throws Errore when
 *  the file cannot be read or its value is not hexadecimal. */
QString leggi(const QString& cartella);

/** Stores `chiara` enciphered, keeping the rest of the file; throws Errore on failure. */
void scrivi(const QString& cartella, const QString& chiara);

/** Longest password the boxes accept: the Windows program's cipher counts characters in
 *  one byte, so a longer one could be stored there but never typed back. */
inline constexpr int kLunghezzaMassima = 255;

/** The form a typed password is compared and stored in: upper-cased a to z, then trimmed. */
QString normalizza(const QString& digitata);

/** True when the character survives the store: Windows-1252 has it. */
bool memorizzabile(QChar carattere);

} // namespace Password
