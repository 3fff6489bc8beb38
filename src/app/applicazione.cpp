#include "app/applicazione.h"

#include "app/messaggi.h"
#include "app/servizi.h"

#include <QWidget>

Applicazione::Applicazione(int& argc, char** argv)
    : QApplication(argc, argv)
{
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
