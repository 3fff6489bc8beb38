#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace Report {
struct Pagina;
using Pagine = std::vector<Pagina>;
} // namespace Report

class QDialog;
class QWidget;

// Everything that leaves the process or depends on the moment: message boxes, the shell, the
// file dialog, the clock, the program folder, the printer and modal showing. The program uses
// the real one; tests install a recording double, so they never block on a window, open a
// browser or depend on the day they run.
class Servizi
{
public:
    virtual ~Servizi() = default;

    /** The text and an OK button, no icon. */
    virtual void messaggio(QWidget* padre, const QString& testo) = 0;
    /** The text with its icon, OK and Annulla; the answer is not used. */
    virtual void informazione(QWidget* padre, const QString& testo) = 0;
    virtual void avviso(QWidget* padre, const QString& testo) = 0;
    virtual void errore(QWidget* padre, const QString& testo) = 0;
    /** Sì and No; true for Sì. */
    virtual bool domanda(QWidget* padre, const QString& testo) = 0;

    /** Hands a file path, web address or mailto: address (file paths and mailto: in double
     *  quotes) to the system shell's open action; the result is ignored. */
    virtual void apri(const QString& comando) = 0;

    /** The file-open dialog; empty when cancelled. */
    virtual QString scegliFile(QWidget* padre, const QString& titolo) = 0;

    /** The file-save dialog, proposing `nomeProposto` in the user's documents and asking before
     *  replacing a file; `filtro` as "Documenti PDF (*.pdf)". Empty when cancelled. */
    virtual QString scegliFileDaSalvare(QWidget* padre, const QString& titolo,
        const QString& nomeProposto, const QString& filtro) = 0;

    virtual QDate oggi() const = 0;
    virtual QDateTime adesso() const = 0;

    /** The folder of the executable, ending with a separator. */
    virtual QString cartellaProgramma() const = 0;

    /** Shows the print dialog (default printer preselected, copies and page range) and prints
     *  the prepared pages on the printer chosen; false when cancelled. */
    virtual bool stampa(QWidget* padre, const Report::Pagine& pagine) = 0;

    /** Shows `dialogo` modally and returns its result. */
    virtual int mostraModale(QDialog& dialogo) = 0;
};

/** The services in force: the real ones unless a test installed others. */
Servizi& servizi();

/** Installs `altri` (nullptr: the real services again); the caller keeps ownership. */
void impostaServizi(Servizi* altri);

/** The program folder followed by `nomeFile`. */
QString percorsoProgramma(const QString& nomeFile);

namespace TMisc {
/** Opens a document, address or e-mail through the system shell (see Servizi::apri). */
void Open(const QString& comando);
} // namespace TMisc
