// Any bytes as the password store: reading it gives a password or the store's own error,
// never anything else, and a password read from it is stored and read back unchanged.
#include "app/password.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    // In memory where the machine has it: the store is written once per input.
    static const QTemporaryDir cartella(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/fuzz_password-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/fuzz_password-XXXXXX"));
    const QString percorso = cartella.path() + u'/';
    {
        QFile file(percorso + QLatin1String(Password::kFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(dati), qint64(dimensione))
                != qint64(dimensione))
            std::abort();
    }
    QString letta;
    try {
        letta = Password::leggi(percorso);
    } catch (const Password::Errore&) {
        return 0;
    }
    Password::scrivi(percorso, letta);
    if (Password::leggi(percorso) != letta)
        std::abort();
    return 0;
}
