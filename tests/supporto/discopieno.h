#pragma once

#include <sys/resource.h>

#include <csignal>

// A nearly full disk for the duration of a test, without privileges: no file of this process
// may grow past `byte` bytes. A write past the limit fails with EFBIG, as on a full disk,
// instead of the process being stopped by SIGXFSZ.
class DiscoPieno
{
public:
    explicit DiscoPieno(rlim_t byte)
    {
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_prima);
        rlimit limite = m_prima;
        limite.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoPieno()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

private:
    rlimit m_prima {};
    void (*m_segnale)(int) = nullptr;
};
