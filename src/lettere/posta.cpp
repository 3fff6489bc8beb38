/*
 * Builds the xdg-email command line for a draft and runs it, turning the outcome into a message
 * for the user. argomenti turns the address into a mailto: address and puts the options before it.
 * consegna finds xdg-email on the PATH, starts it and waits a few seconds for it to start and to
 * finish. An empty return means the draft was taken or is still being opened.
 */
#include "lettere/posta.h"

#include "debtors/anagrafiche.h"

#include <QProcess>
#include <QStandardPaths>

namespace Posta {

namespace {

// xdg-email's exit codes.
constexpr int kStrumentoMancante = 3;
// Also taken as the code when the process did not exit normally, so a crash gets the generic
// refusal message.
constexpr int kAzioneFallita = 4;
// Used for both waits, so a call can block for about eight seconds.
constexpr int kAttesaMs = 4000;

const QString kSenzaProgramma = QStringLiteral(
    "Non è stato trovato un programma di posta su questa postazione: la bozza dell'e-mail non "
    "può essere preparata. Installare e configurare un programma di posta (per esempio "
    "Thunderbird), oppure salvare la lettera in PDF e allegarla a mano.");

} // namespace

std::optional<QStringList> argomenti(const Bozza& b)
{
    // An empty result from Anagrafiche::mailto refuses the address, and no command is built.
    const QString mailto = Anagrafiche::mailto(b.indirizzo.trimmed());
    if (mailto.isEmpty())
        return std::nullopt;
    QStringList a { QStringLiteral("--utf8"), QStringLiteral("--subject"), b.oggetto,
        QStringLiteral("--body"), b.testo };
    if (!b.allegato.isEmpty())
        a << QStringLiteral("--attach") << b.allegato;
    // The address goes last, after every option.
    a << mailto;
    return a;
}

QString consegna(const Bozza& bozza)
{
    const std::optional<QStringList> a = argomenti(bozza);
    if (!a)
        return QStringLiteral("L'indirizzo e-mail «%1» non è valido: contiene spazi o caratteri "
                              "che un indirizzo non ha. Correggerlo e riprovare.")
            .arg(bozza.indirizzo.trimmed());
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programma.isEmpty())
        return kSenzaProgramma;
    // Some mail programs keep xdg-email waiting while they are open: after a few seconds the
    // draft counts as handed over, and the process is left to finish on its own.
    auto* processo = new QProcess;
    processo->setProgram(programma);
    processo->setArguments(*a);
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    // Connected before start, so a process still running after the wait deletes itself when it
    // ends.
    QObject::connect(processo, &QProcess::finished, processo, &QObject::deleteLater);
    processo->start();
    // A process that never started is deleted at once and reported like a missing xdg-email.
    if (!processo->waitForStarted(kAttesaMs)) {
        delete processo;
        return kSenzaProgramma;
    }
    if (!processo->waitForFinished(kAttesaMs))
        return {};
    const int codice =
        processo->exitStatus() == QProcess::NormalExit ? processo->exitCode() : kAzioneFallita;
    delete processo; // its pending deletion goes with it
    switch (codice) {
    case 0:
        return {};
    // xdg-email's code for a missing tool gets the same message as a missing xdg-email.
    case kStrumentoMancante:
        return kSenzaProgramma;
    default:
        break;
    }
    return QStringLiteral("Il programma di posta non ha accettato la bozza dell'e-mail (codice "
                          "%1). Verificare che sia configurato, oppure salvare la lettera in PDF "
                          "e allegarla a mano.")
        .arg(codice);
}

} // namespace Posta
