#pragma once

#include <QApplication>

#include <exception>

class QWidget;

// The program's application object. Its one addition is a safety net under every event: an
// exception that a handler lets escape is reported in Italian, and the program goes on, rather
// than ending with the user's work on screen.
class Applicazione : public QApplication
{
    Q_OBJECT
public:
    Applicazione(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;
};

/** Ends the program: the event loop stops at once and main() returns. Nothing is saved here;
 *  the screens write their settings when they close. */
void terminaProgramma();

namespace Sicurezza {

/** The error box of an unexpected failure, with the error's own text. */
void segnalaErroreImprevisto(QWidget* padre, const std::exception& errore);

/** The same for a failure that is not a std::exception. */
void segnalaErroreSconosciuto(QWidget* padre);

} // namespace Sicurezza
