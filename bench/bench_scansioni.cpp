// The three note lists and a three-criteria search on a large archive, each against reading
// the same file start to end as `cat` would; then the search results on screen with every note,
// and the memory a list takes against the text of its lines.
//   bench_scansioni [notes, default 100000] [runs, default 5]
#include "generatore.h"
#include "main/schermi.h"
#include "misura.h"
#include "monitoring/TfrmTrovaCambiali.h"
#include "monitoring/elenchicambiali.h"
#include "notes/TfrmCambiali.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Misura::mediana;

size_t heapInUso()
{
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int volte = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    ServiziDiProva servizi;
    const QString cartella = servizi.cartellaProgramma();
    Generatore::cambiali(cartella, quante);
    const QString percorso = cartella + QLatin1String(kFileCambiali);
    const QDate oggi(2023, 6, 1);

    const auto cat = [&] { Misura::leggiTutto(percorso); };
    cat(); // the same page cache for every figure
    const double msCat = mediana(volte, cat);

    std::array<QString, ElenchiCambiali::kNumeroCriteri> criteri;
    criteri[0] = QStringLiteral("ross");      // Debitore
    criteri[3] = QStringLiteral("/2021");     // DataSca
    criteri[5] = QStringLiteral("fornitura"); // Causale
    size_t righe[4] = {};
    struct Misura
    {
        const char* nome;
        std::function<size_t()> lavoro;
    };
    const Misura misure[] = {
        { "notes falling due",
            [&] { return ElenchiCambiali::cambialiInScadenza(cartella, oggi).righe.size(); } },
        { "expired notes",
            [&] { return ElenchiCambiali::cambialiScadute(cartella, oggi).righe.size(); } },
        { "search, no criteria",
            [&] { return ElenchiCambiali::trovaCambiali(cartella, {}).righe.size(); } },
        { "search, 3 criteria",
            [&] { return ElenchiCambiali::trovaCambiali(cartella, criteri).righe.size(); } },
    };

    std::printf("archive: %d notes, %lld bytes; median of %d runs\n", quante,
        static_cast<long long>(QFile(percorso).size()), volte);
    std::printf("%-22s %9.1f ms\n", "whole file (as cat)", msCat);
    double peggiore = 0;
    for (size_t i = 0; i < std::size(misure); ++i) {
        const double ms = mediana(volte, [&] { righe[i] = misure[i].lavoro(); });
        peggiore = std::max(peggiore, ms / msCat);
        std::printf(
            "%-22s %9.1f ms  %6zu lines  %5.2f x cat\n", misure[i].nome, ms, righe[i], ms / msCat);
    }

    // Memory of a list: heap held by the sorted lines, against their text (UTF-16).
    const size_t prima = heapInUso();
    size_t testo = 0;
    {
        ModelloRighe modello;
        modello.imposta(ElenchiCambiali::trovaCambiali(cartella, {}).righe);
        for (const auto& riga : modello.righe())
            testo += size_t(riga.testo.size()) * sizeof(QChar);
        const size_t tenuta = heapInUso() - prima;
        std::printf("list memory: %zu lines, %.1f MB held, text %.1f MB, %.2f x text\n",
            modello.righe().size(), tenuta / 1e6, testo / 1e6, double(tenuta) / double(testo));
    }

    // The search with no criteria: every note of the archive on screen. (The falling-due list
    // on screen is measured from the click, by bench_schermi.)
    creaSchermi();
    qint64 nsRicerca = 0;
    int mostrate = 0;
    {
        QElapsedTimer orologio;
        TfrmTrovaCambiali dlg(frmCambiali);
        dlg.show();
        QApplication::processEvents();
        orologio.start();
        dlg.btnCerca->click();
        QApplication::processEvents();
        dlg.grab();
        nsRicerca = orologio.nsecsElapsed();
        mostrate = dlg.elenco()->modello().rowCount();
    }
    std::printf(
        "search results on screen:       %8.1f ms with %d lines\n", nsRicerca / 1e6, mostrate);
    distruggiSchermi();
    return peggiore <= 3.0 && nsRicerca < 1000000000 ? 0 : 1;
}
