#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

class ErroreIni : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A Windows INI file read and written the way the Windows profile functions do: text in
// Windows-1252, lines ended by CR LF, "[Section]" and "Key=Value" lines, names matched without
// regard to case, keys with blanks kept as they are. Writing a key rewrites only its line (or
// adds it), so every other section, key, comment and blank line stays byte for byte.
class FileIni
{
public:
    /** Reads `percorso`; a missing file reads as empty, an unreadable one throws. */
    explicit FileIni(const QString& percorso);

    /** An INI document from its bytes, without a file behind it. */
    static FileIni daByte(const QByteArray& byte);
    QByteArray inByte() const;

    /** The value of `chiave` in `sezione`, blanks and one pair of enclosing quotes removed;
     *  `predefinito` when the section or key is missing. */
    QString valore(
        const QString& sezione, const QString& chiave, const QString& predefinito = {}) const;

    /** The keys of `sezione` in file order, as written; none when the section is missing. */
    QStringList chiavi(const QString& sezione) const;

    /** Whether `sezione` has the key `chiave`, empty or not. */
    bool contiene(const QString& sezione, const QString& chiave) const;

    /** Sets the value, adding the key at the end of its section, or the section at the end
     *  of the file, when missing. Control characters in the value (line breaks, tabs) are
     *  written as blanks, so a value never spans lines. */
    void imposta(const QString& sezione, const QString& chiave, const QString& valore);

    /** Writes the document back to its file, replacing it whole; throws on failure. */
    void salva() const;

private:
    FileIni() = default;
    qsizetype rigaSezione(const QString& sezione) const;
    qsizetype rigaChiave(qsizetype rigaSez, const QString& chiave) const;

    QString m_percorso;
    QStringList m_righe; // decoded, without line ends
    bool m_fineConA_capo = true;
};
