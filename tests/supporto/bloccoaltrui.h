#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Another workstation that holds the exclusive lock of a file (as a stale lock on a network
// share would) until the object is destroyed. A child process of its own: locks of one
// process never block that process itself.
class BloccoAltrui
{
public:
    explicit BloccoAltrui(const QString& percorso)
    {
        const QByteArray nome = QFile::encodeName(percorso);
        int canale[2];
        if (::pipe(canale) != 0)
            return;
        m_figlio = ::fork();
        if (m_figlio == 0) {
            // Only calls that are safe after fork() in a threaded process.
            const int fd = ::open(nome.constData(), O_RDWR);
            struct flock blocco = {};
            blocco.l_type = F_WRLCK;
            blocco.l_whence = SEEK_SET;
            const char pronto = fd >= 0 && ::fcntl(fd, F_SETLKW, &blocco) == 0 ? 'S' : 'N';
            [[maybe_unused]] const auto scritti = ::write(canale[1], &pronto, 1);
            for (;;)
                ::pause();
        }
        ::close(canale[1]);
        char pronto = 'N';
        m_preso = m_figlio > 0 && ::read(canale[0], &pronto, 1) == 1 && pronto == 'S';
        ::close(canale[0]);
    }
    ~BloccoAltrui()
    {
        if (m_figlio <= 0)
            return;
        ::kill(m_figlio, SIGKILL);
        ::waitpid(m_figlio, nullptr, 0);
    }
    BloccoAltrui(const BloccoAltrui&) = delete;
    BloccoAltrui& operator=(const BloccoAltrui&) = delete;

    bool preso() const { return m_preso; }

private:
    pid_t m_figlio = -1;
    bool m_preso = false;
};
