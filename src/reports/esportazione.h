#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <span>
#include <stdexcept>
#include <vector>

class QIODevice;

// Export of an archive to a spreadsheet file: the rows read from the archive, the compatible
// .xls (an HTML table with the Office spreadsheet markup, in Windows-1252, on one line) and a
// real .xlsx workbook.
namespace Esportazione {

/** How a column goes into the .xlsx workbook; the .xls writes every cell as text. */
enum class Tipo
{
    Testo,
    Importo, // euros with a decimal comma: a number with the euro format
    Data,    // dd/mm/yyyy: a real date
    Intero,  // a whole number
};

struct Colonna
{
    const char* titolo; // UTF-8, as the files write it
    int larghezza;      // pixels, as the .xls header cell declares it
    Tipo tipo = Tipo::Testo;
    const char* titoloGriglia = nullptr; // when the grid on screen reads otherwise
};

struct Foglio
{
    const char* nome;    // worksheet name
    const char* fileXls; // bare file names in the program folder
    const char* fileXlsx;
    std::span<const Colonna> colonne;
};

extern const Foglio kCambiali;
extern const Foglio kAnagrafica;

/** The cells of an archive, one row per record in file order, held compactly as trimmed
 *  Windows-1252 bytes (a large archive loads into a fraction of its size). */
class Celle
{
public:
    explicit Celle(int colonne);

    int colonne() const { return m_colonne; }
    qsizetype conta() const { return (qsizetype(m_fini.size())) / m_colonne; }

    /** Appends the next cell: rows fill from left to right. The bytes are trimmed of blanks
     *  and control characters at both ends. */
    void aggiungiCella(QByteArrayView cp1252);
    /** Appends a whole row of texts (encoded to Windows-1252, "?" for what it lacks). */
    void aggiungiRiga(const QStringList& celle);

    QByteArrayView cellaGrezza(qsizetype riga, int colonna) const;
    QString cella(qsizetype riga, int colonna) const;

    /** True when the archive could not be read to its end: the rows are not the whole
     *  archive, and no export may replace a previous one with them. */
    bool incompleto() const { return m_incompleto; }
    void segnaIncompleto() { m_incompleto = true; }

private:
    int m_colonne;
    bool m_incompleto = false;
    QByteArray m_testo;
    std::vector<quint32> m_fini; // where each cell ends in m_testo
};

/** Reads the note archive (created empty when missing) of `cartella`. A failure while reading
 *  keeps the rows read so far and marks them incompleto(). */
Celle caricaCambiali(const QString& cartella);
/** As caricaCambiali, for the debtor archive. */
Celle caricaAnagrafica(const QString& cartella);

/** `testo` with &, <, > and " written as HTML entities. */
QByteArray escapeHtml(QByteArrayView testo);

/** Writes the .xls document of `righe` to `uscita`; false when a write fails. */
bool scriviXls(QIODevice& uscita, const Foglio& foglio, const Celle& righe);

class ErroreEsportazione : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/** Writes the .xls document to `percorso`, replacing it only once the whole document is
 *  written. Throws ErroreEsportazione. */
void esportaXls(const QString& percorso, const Foglio& foglio, const Celle& righe);

/** Writes the .xlsx workbook to `percorso` through a temporary file in the same folder,
 *  renamed over it at the end, so a failure never leaves half a workbook. Throws
 *  ErroreEsportazione. */
void esportaXlsx(const QString& percorso, const Foglio& foglio, const Celle& righe);

/** An amount as Importo::leggi reads it ("1500,00", "-5", "1.500,50"), as a number; false for
 *  anything else, and for more than 15 significant digits, which the workbook keeps as text. */
bool cellaNumerica(QStringView testo, double& valore);
/** A whole number of digits only. */
bool leggiIntero(QStringView testo, double& valore);

} // namespace Esportazione
