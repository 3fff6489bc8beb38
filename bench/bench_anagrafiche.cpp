// The debtor search (no criteria, three criteria), the pending-issues list and the import's
// double-click on a large debtor archive, each against reading the same file start to end as
// `cat` would; then the import dialog's results on screen with every debtor.
//   bench_anagrafiche [debtors, default 100000] [runs, default 5]
#include "archive/archivi.h"
#include "debtors/TfrmImportaAnagrafica.h"
#include "debtors/anagrafiche.h"
#include "generatore.h"
#include "main/schermi.h"
#include "misura.h"
#include "notes/TfrmCambiali.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Misura::mediana;

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int volte = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    ServiziDiProva servizi;
    const QString cartella = servizi.cartellaProgramma();
    Generatore::anagrafiche(cartella, quante);
    const QString percorso = cartella + QLatin1String(kFileAnagrafica);

    const auto cat = [&] { Misura::leggiTutto(percorso); };
    cat(); // the same page cache for every figure
    const double msCat = mediana(volte, cat);

    std::array<QString, Anagrafiche::kNumeroCriteri> criteri;
    criteri[0] = QStringLiteral("ross");  // Nome
    criteri[1] = QStringLiteral("roma");  // Localita
    criteri[6] = QStringLiteral("artig"); // Occupazione

    // The import's double-click on the middle line of a full list: by position, and by the
    // scan that remains when the archive changed under the list (the line's position is stale).
    Righe::Riga cliccata = Anagrafiche::trova(cartella, {}).righe[size_t(quante / 2)];
    Righe::Riga spostata = cliccata;
    spostata.posizione = 0;
    const auto ritrova = [&](const Righe::Riga& riga) {
        ArchivioAnagrafica archivio(cartella);
        return Scansione::ritrova<TAnagrafica>(
                   archivio, riga, Anagrafiche::rigaAnagrafica, Anagrafiche::posteAnagrafica())
            ? 1u
            : 0u;
    };

    size_t righe[5] = {};
    struct Misura
    {
        const char* nome;
        std::function<size_t()> lavoro;
    };
    const Misura misure[] = {
        { "search, no criteria", [&] { return Anagrafiche::trova(cartella, {}).righe.size(); } },
        { "search, 3 criteria",
            [&] { return Anagrafiche::trova(cartella, criteri).righe.size(); } },
        { "pending issues", [&] { return Anagrafiche::questioni(cartella).righe.size(); } },
        { "import, by position", [&] { return ritrova(cliccata); } },
        { "import, by scan", [&] { return ritrova(spostata); } },
    };

    std::printf("archive: %d debtors, %lld bytes; median of %d runs\n", quante,
        static_cast<long long>(QFile(percorso).size()), volte);
    std::printf("%-22s %9.1f ms\n", "whole file (as cat)", msCat);
    double peggiore = 0;
    for (size_t i = 0; i < std::size(misure); ++i) {
        const double ms = mediana(volte, [&] { righe[i] = misure[i].lavoro(); });
        peggiore = std::max(peggiore, ms / msCat);
        std::printf(
            "%-22s %9.1f ms  %6zu lines  %5.2f x cat\n", misure[i].nome, ms, righe[i], ms / msCat);
    }

    // The import dialog from Cerca, with no criteria, until painted with every debtor.
    creaSchermi();
    qint64 nsRicerca = 0;
    int mostrate = 0;
    {
        TfrmImportaAnagrafica dlg(frmCambiali);
        dlg.show();
        QApplication::processEvents();
        QElapsedTimer orologio;
        orologio.start();
        dlg.btnCerca->click();
        QApplication::processEvents();
        dlg.grab();
        nsRicerca = orologio.nsecsElapsed();
        mostrate = dlg.elenco()->modello().rowCount();
    }
    std::printf("import results on screen:  %8.1f ms with %d lines\n", nsRicerca / 1e6, mostrate);
    distruggiSchermi();
    return peggiore <= 3.0 && nsRicerca < 1000000000 ? 0 : 1;
}
