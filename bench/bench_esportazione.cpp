// Export of a large note archive: time and peak memory of each step (opening the window with
// its grid, writing the .xls, writing the .xlsx), against reading the archive in the same run.
//   bench_esportazione [notes, default 100000]
#include "archive/archivi.h"
#include "generatore.h"
#include "main/schermi.h"
#include "reports/TfrmExpCambiali.h"
#include "reports/modelloesportazione.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableView>

#include <cstdio>
#include <functional>

namespace {

// Peak resident memory since the last reset, in MiB; the reset makes each step's peak its own.
double piccoMiB()
{
    // Reads the VmHWM line of the Linux status file, whose value is in kB; "VmHWM:   204800 kB"
    // gives 200.0 MiB. Returns -1 when the file cannot be opened or has no such line.
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riga : stato.readAll().split('\n')) {
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Current resident memory, parsed like piccoMiB from the VmRSS line.
double residenteMiB()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riga : stato.readAll().split('\n')) {
        if (riga.startsWith("VmRSS:"))
            return riga.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void azzeraPicco()
{
    // On Linux, writing 5 to clear_refs resets the peak resident size to the current one. If the
    // file cannot be opened nothing is reset, and the peak then reaches back to an earlier step.
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    if (azzera.open(QIODevice::WriteOnly))
        azzera.write("5");
}

// The peak is reset and the resident size taken before the clock starts, so each line's increase
// belongs to this step alone. The memory figures are read only after the time is taken, so they
// are not timed.
void misura(const char* nome, const std::function<void()>& passo)
{
    azzeraPicco();
    const double prima = residenteMiB();
    QElapsedTimer orologio;
    orologio.start();
    passo();
    const double ms = orologio.nsecsElapsed() / 1e6;
    std::printf("%-34s %9.1f ms   peak %7.1f MiB (+%6.1f over the %6.1f MiB before)\n", nome, ms,
        piccoMiB(), piccoMiB() - prima, prima);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;

    ServiziDiProva servizi;
    Generatore::cambiali(servizi.cartellaProgramma(), quante);
    const QString archivio = servizi.cartellaProgramma() + QStringLiteral("Archivio_Cambiali.pro");
    creaSchermi();
    std::printf("archive: %d notes, %.1f MiB\n", quante, QFileInfo(archivio).size() / 1048576.0);

    misura("reading the archive (as cat)", [&] {
        QFile file(archivio);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the archive");
        // One MiB at a time until an empty read; the data is discarded, so this is the bare cost
        // of the bytes.
        while (!file.read(1 << 20).isEmpty()) { }
    });
    misura("decoding every note (perOgni)", [&] {
        qint64 n = 0;
        // Counts each decoded note; a total other than quante aborts the run.
        ArchivioCambiali(servizi.cartellaProgramma()).perOgni([&](qint64, const TCambiale&) {
            ++n;
            return true;
        });
        if (n != quante)
            qFatal("notes missing");
    });

    // The window outlives its step, so both exports use it and its memory is part of their
    // "before".
    std::unique_ptr<TfrmExpCambiali> finestra;
    misura("opening the window, grid shown", [&] {
        finestra = std::make_unique<TfrmExpCambiali>();
        finestra->show();
        QApplication::processEvents();
        // Scrolling to the last row makes the grid reach the end of the model, so the timing
        // covers the whole grid and not just its first screen.
        finestra->grdRecords->scrollToBottom();
        QApplication::processEvents();
    });
    if (finestra->modello()->rowCount() != quante)
        qFatal("rows missing");

    // Sets the answers the test services give and clears their notices; anything but exactly two
    // notices after the click aborts the run.
    const auto esporta = [&](QToolButton* pulsante) {
        servizi.risposte = { true, false };
        servizi.avvisi.clear();
        pulsante->click();
        if (servizi.avvisi.size() != 2)
            qFatal("the export failed");
    };
    misura("export to .xls", [&] { esporta(finestra->cmdEsporta); });
    misura("export to .xlsx", [&] { esporta(finestra->cmdEsportaXlsx); });
    for (const char* nome : { "Archivio_Cambiali.xls", "Archivio_Cambiali.xlsx" })
        std::printf("%-24s %8.1f MiB\n", nome,
            QFileInfo(servizi.cartellaProgramma() + QLatin1String(nome)).size() / 1048576.0);
    // The window is destroyed before the screens made by creaSchermi are torn down.
    finestra.reset();
    distruggiSchermi();
    return 0;
}
