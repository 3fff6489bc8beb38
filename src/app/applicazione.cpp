#include "app/applicazione.h"

#include "app/messaggi.h"
#include "app/servizi.h"

#include <QWidget>

#include <clocale>

Applicazione::Applicazione(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // QApplication takes every category of the C library's locale from the environment. The
    // numbers must stay in the C form: libraries such as the workbook writer format them with
    // printf, and "1500,5" in an Italian desktop's workbook would make it unreadable. The
    // program writes its own numbers for the user with the decimal comma itself.
    std::setlocale(LC_NUMERIC, "C");
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento)
{
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const std::exception& errore) {
        Sicurezza::segnalaErroreImprevisto(activeWindow(), errore);
    } catch (...) {
        Sicurezza::segnalaErroreSconosciuto(activeWindow());
    }
    return false;
}

namespace Sicurezza {

void segnalaErroreImprevisto(QWidget* padre, const std::exception& errore)
{
    servizi().errore(padre, kMsgErroreImprevisto.arg(QString::fromLocal8Bit(errore.what())));
}

void segnalaErroreSconosciuto(QWidget* padre)
{
    servizi().errore(padre, kMsgErroreImprevisto.arg(QStringLiteral("errore sconosciuto")));
}

} // namespace Sicurezza

void terminaProgramma()
{
    // exit() rather than quit(): quit() would first try to close every window, and closing a
    // working screen or the change-password screen brings another one back.
    QCoreApplication::exit(0);
}
