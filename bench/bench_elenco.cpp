// Preparing the list report of N lines and rendering it to PDF, as a list screen's print button
// does before the printer takes over.
//   bench_elenco [lines, default 1000] [repetitions, default 5]
#include "reports/definizioni.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    // The offscreen platform lets the benchmark run without a display; it has to be set before the
    // application object below is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Report::registraCaratteri();
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int volte = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    QStringList righe;
    // Each line holds the number right-aligned in 6 characters, the name padded on the right to 40
    // (a negative width left-aligns), and i*100 right-aligned in 10 before ",00"; for i = 7 the
    // amount reads "       700,00".
    for (int i = 1; i <= quante; ++i)
        righe << QStringLiteral("%1  10/06/2025  %2  RSSMRA85T10A562S  %3,00")
                     .arg(i, 6)
                     .arg(QStringLiteral("Rossi Mario"), -40)
                     .arg(i * 100, 10);
    QTemporaryDir cartella;
    std::vector<double> preparazione, resa;
    std::size_t pagine = 0;
    for (int v = 0; v < volte; ++v) {
        QElapsedTimer orologio;
        // Preparing and writing are timed apart: the restart after preparing makes the second
        // figure cover only the PDF. Every run overwrites the same file in the temporary folder,
        // which is removed with it.
        orologio.start();
        const Report::Pagine preparate =
            Report::prepara(Report::elenco(QStringLiteral("Riepilogo"), righe), QDate(2025, 3, 10));
        preparazione.push_back(orologio.nsecsElapsed() / 1e6);
        orologio.restart();
        Report::scriviPdf(preparate, cartella.filePath(QStringLiteral("elenco.pdf")));
        resa.push_back(orologio.nsecsElapsed() / 1e6);
        // Only the last run's page count is kept.
        pagine = preparate.size();
    }
    // Sorting puts the median at index volte/2: index 2 of 5 runs, and the upper middle value for
    // an even count.
    std::sort(preparazione.begin(), preparazione.end());
    std::sort(resa.begin(), resa.end());
    std::printf("list of %d lines, %zu pages, median of %d runs\n", quante, pagine, volte);
    std::printf("prepare:        %8.2f ms\n", preparazione[volte / 2]);
    std::printf("render to PDF:  %8.2f ms\n", resa[volte / 2]);
    return 0;
}
