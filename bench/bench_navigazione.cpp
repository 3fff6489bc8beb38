// How long the register takes to show the last note of a large archive, and how many bytes
// it reads to do so, against reading the whole file as `cat` would.
//   bench_navigazione [notes, default 100000]
#include "generatore.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

// Bytes this process has read through read() and friends, cache hits included.
qint64 byteLetti()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riga : io.readAll().split('\n')) {
        if (riga.startsWith("rchar:"))
            return riga.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;

    ServiziDiProva servizi;
    Generatore::cambiali(servizi.cartellaProgramma(), quante);
    const QString percorso = servizi.cartellaProgramma() + QStringLiteral("Archivio_Cambiali.pro");

    creaSchermi();
    frmCambiali->showMaximized();

    QElapsedTimer orologio;
    const qint64 primaUltima = byteLetti();
    orologio.start();
    QTest::mouseClick(frmCambiali->cmdUltimo, Qt::LeftButton);
    const qint64 nsUltima = orologio.nsecsElapsed();
    const qint64 byteUltima = byteLetti() - primaUltima;
    if (frmCambiali->lblPosizione->text() != QString::number(quante))
        qFatal("the last note was not shown");

    const qint64 primaTutto = byteLetti();
    orologio.restart();
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the archive");
    while (!file.read(1 << 20).isEmpty()) { }
    const qint64 nsTutto = orologio.nsecsElapsed();
    const qint64 byteTutto = byteLetti() - primaTutto;

    std::printf("archive: %d notes, %lld bytes\n", quante, static_cast<long long>(file.size()));
    std::printf("last note (cmdUltimo): %8.3f ms, %10lld bytes read\n", nsUltima / 1e6,
        static_cast<long long>(byteUltima));
    std::printf("whole file (as cat):   %8.3f ms, %10lld bytes read\n", nsTutto / 1e6,
        static_cast<long long>(byteTutto));
    distruggiSchermi();
    return byteUltima < 2 * 3271 ? 0 : 1;
}
