// Appends records to an archive as a second workstation would: accoda_record FILE TAG COUNT.
// Record i carries "TAG i" in its first field and in its last.
#include "archive/archivi.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    const QString etichetta = QString::fromLocal8Bit(argv[2]);
    const int quanti = QString::fromLocal8Bit(argv[3]).toInt();
    try {
        for (int i = 1; i <= quanti; ++i) {
            // One user action per record: open, append, close.
            Archivio<TCambiale, codifica, decodificaCambiale> archivio(
                percorso, kLunghezzaCambiale);
            TCambiale c;
            c.Luogo = QStringLiteral("%1 %2").arg(etichetta).arg(i);
            c.Desc03 = c.Luogo;
            archivio.accoda(c);
        }
    } catch (const ErroreArchivio& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
