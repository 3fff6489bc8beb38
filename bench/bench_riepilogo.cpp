// The payment statement on a large archive, against reading the same file start to end as
// `cat` would: the statement of every note, of one debtor's codice fiscale and of one year;
// then the statement dialog on screen with every note.
//   bench_riepilogo [notes, default 100000] [runs, default 5]
#include "generatore.h"
#include "main/schermi.h"
#include "misura.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "summaries/TfrmRiepCosti.h"
#include "summaries/riepiloghi.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Misura::Tempi;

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

    const auto cat = [&] { Misura::leggiTutto(percorso); };
    cat(); // the same page cache for every figure
    const Tempi msCat = Misura::medianaConCpu(volte, cat);

    struct Misura
    {
        const char* nome;
        QString filtro;
        QDate inizio, fine;
    };
    const Misura misure[] = {
        { "every note", {}, QDate(2000, 1, 1), QDate(2100, 12, 31) },
        { "one codice fiscale", QStringLiteral("RSSMRA85T10A562S"), QDate(2000, 1, 1),
            QDate(2100, 12, 31) },
        { "one year", {}, QDate(2022, 1, 1), QDate(2022, 12, 31) },
    };
    std::printf("archive: %d notes, %lld bytes; median of %d runs, wall and processor time\n",
        quante, static_cast<long long>(QFile(percorso).size()), volte);
    std::printf("%-22s %8.1f ms %8.1f ms cpu\n", "whole file (as cat)", msCat.ms, msCat.msCpu);
    double peggiore = 0;
    for (const Misura& m : misure) {
        size_t righe = 0;
        QString totale;
        const Tempi t = ::Misura::medianaConCpu(volte, [&] {
            const auto p = Riepiloghi::prospetto(cartella, m.filtro, m.inizio, m.fine);
            righe = p.esito.righe.size();
            totale = Riepiloghi::formattaTotale(p.totale);
        });
        peggiore = std::max(peggiore, t.msCpu / msCat.msCpu);
        std::printf("%-22s %8.1f ms %8.1f ms cpu  %6zu lines  %5.2f x cat (wall %5.2f)  "
                    "total %s\n",
            m.nome, t.ms, t.msCpu, righe, t.msCpu / msCat.msCpu, t.ms / msCat.ms,
            qPrintable(totale));
    }

    // The statement dialog from its creation until it is painted with every note.
    creaSchermi();
    frmMenuRiepCosti->lblDataInizio->setText(QStringLiteral("01/01/2000"));
    frmMenuRiepCosti->lblDataFine->setText(QStringLiteral("31/12/2100"));
    QElapsedTimer orologio;
    orologio.start();
    qint64 nsDialogo = 0;
    int mostrate = 0;
    {
        TfrmRiepCosti dlg(frmMenuRiepCosti->richiesta(), frmMenuRiepCosti);
        dlg.show();
        QApplication::processEvents();
        dlg.grab();
        nsDialogo = orologio.nsecsElapsed();
        mostrate = dlg.elenco()->modello().rowCount();
    }
    std::printf("statement on screen:   %9.1f ms with %d lines\n", nsDialogo / 1e6, mostrate);
    distruggiSchermi();
    return peggiore <= 3.0 && nsDialogo < 1000000000 ? 0 : 1;
}
