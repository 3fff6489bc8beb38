// Any bytes as the note archive: the three note lists scan it without failing, and every line
// they give points at a whole record of the file.
#include "monitoring/elenchicambiali.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    // Static, so a fuzzing process creates one folder and rewrites the same file for each input;
    // it uses /dev/shm when that exists.
    static const QTemporaryDir cartella(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/fuzz_scansione-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/fuzz_scansione-XXXXXX"));
    const QString percorso = cartella.path() + u'/';
    {
        QFile file(percorso + QLatin1String(kFileCambiali));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(dati), qint64(dimensione))
                != qint64(dimensione))
            std::abort();
    }
    // Only whole records count: for example, 2.5 records' worth of bytes gives 2, so any position
    // above 2 breaks the rule below.
    const qint64 conta = qint64(dimensione) / kLunghezzaCambiale;
    const auto verifica = [conta](const Scansione::Raccolta& esito) {
        for (const auto& riga : esito.righe) {
            if (riga.posizione < 1 || riga.posizione > conta)
                std::abort();
        }
        for (const qint64 posizione : esito.illeggibili) {
            if (posizione < 1 || posizione > conta)
                std::abort();
        }
        // Passes every unreadable list to the warning function as well, so it is exercised with
        // arbitrary positions.
        Scansione::avvisoIlleggibili(esito.illeggibili);
    };
    // A fixed date keeps each input reproducible across runs.
    const QDate oggi(2025, 3, 10);
    verifica(ElenchiCambiali::cambialiInScadenza(percorso, oggi));
    verifica(ElenchiCambiali::cambialiScadute(percorso, oggi));
    std::array<QString, ElenchiCambiali::kNumeroCriteri> criteri;
    verifica(ElenchiCambiali::trovaCambiali(percorso, criteri));
    // A second search with criteria in two boxes, so the matching code runs, not only the path
    // where every record is selected.
    criteri[0] = QStringLiteral("forl");
    criteri[3] = QStringLiteral("2025");
    verifica(ElenchiCambiali::trovaCambiali(percorso, criteri));
    return 0;
}
