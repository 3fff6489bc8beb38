// Two screens as the user waits for them on a large archive, in a freshly started program each
// run: the main menu until its line of the notes to collect shows (the first showing, then
// showing it again with the archive unchanged), and the falling-due list from the click on the
// register's button until its window is painted with all its lines (the first click, then the
// later ones). Every figure is set against reading the whole file as `cat` does just before it,
// so that on a shared machine both meet the same load.
//   bench_schermi [notes, default 100000] [runs, default 5]
#include "app/TfrmAvvio.h"
#include "generatore.h"
#include "main/schermi.h"
#include "misura.h"
#include "monitoring/TfrmCambialiInScadenza.h"
#include "notes/TfrmCambiali.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// The day of every run: every unpaid note of the generated archive is due by then.
const QDate kOggi(2026, 1, 1);

// A moment in wall time and in this process's processor time (user and system), in ms.
struct Tempo
{
    double ms = 0;
    double msCpu = 0;
    static Tempo ora()
    {
        timespec muro {}, cpu {};
        clock_gettime(CLOCK_MONOTONIC, &muro);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        return { muro.tv_sec * 1e3 + muro.tv_nsec / 1e6, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6 };
    }
    Tempo operator-(const Tempo& altro) const { return { ms - altro.ms, msCpu - altro.msCpu }; }
};

// Notices the first paint of the widget it watches.
struct Dipinta : QObject
{
    bool fatto = false;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        fatto = fatto || evento->type() == QEvent::Paint;
        return false;
    }
};

// One figure of a run: the work and the file read just before it.
struct Figura
{
    Tempo lavoro, cat;
};

// The user's path in a fresh program on the archive `percorso`: the menu shown twice, then the
// register and its falling-due button clicked `volte` times. Prints one line per figure for the
// parent: name, wall ms, processor ms, cat wall ms, cat processor ms.
int figlio(const QString& percorso, int volte)
{
    ServiziDiProva servizi;
    QFile::link(percorso, servizi.cartellaProgramma() + QLatin1String(kFileCambiali));
    servizi.momento.setDate(kOggi);
    const auto cat = [&] {
        const Tempo prima = Tempo::ora();
        Misura::leggiTutto(percorso);
        return Tempo::ora() - prima;
    };
    cat(); // the same page cache for every figure
    const auto scrivi = [](const char* nome, const Figura& f) {
        std::printf("%s %f %f %f %f\n", nome, f.lavoro.ms, f.lavoro.msCpu, f.cat.ms, f.cat.msCpu);
    };

    creaSchermi();
    for (const char* nome : { "menu_first", "menu_again" }) {
        frmAvvio->hide();
        QApplication::processEvents();
        Figura f;
        f.cat = cat();
        const Tempo inizio = Tempo::ora();
        frmAvvio->show();
        while (!frmAvvio->btnDaIncassare->isVisible())
            QApplication::processEvents();
        f.lavoro = Tempo::ora() - inizio;
        scrivi(nome, f);
    }

    frmAvvio->hide();
    frmCambiali->showMaximized();
    QApplication::processEvents();
    Tempo dipinto;
    servizi.allaModale = [&](QDialog& dialogo) {
        Dipinta dipinta;
        qobject_cast<TfrmCambialiInScadenza*>(&dialogo)->lstRecords->viewport()->installEventFilter(
            &dipinta);
        while (!dipinta.fatto)
            QApplication::processEvents();
        dipinto = Tempo::ora();
    };
    for (int i = 0; i < volte; ++i) {
        Figura f;
        f.cat = cat();
        const Tempo inizio = Tempo::ora();
        frmCambiali->cmdInScadenza->click();
        f.lavoro = dipinto - inizio;
        scrivi(i == 0 ? "click_first" : "click_later", f);
    }
    distruggiSchermi();
    return 0;
}

double mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    return valori[valori.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--figlio") == 0)
        return figlio(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int volte = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    ServiziDiProva servizi;
    Generatore::cambiali(servizi.cartellaProgramma(), quante);
    const QString percorso = servizi.cartellaProgramma() + QLatin1String(kFileCambiali);
    {
        // Last written the day before the runs' day, as the archive a user starts the program on.
        QFile archivio(percorso);
        if (!archivio.open(QIODevice::ReadWrite)
            || !archivio.setFileTime(
                QDateTime(kOggi.addDays(-1), QTime(18, 0)), QFileDevice::FileModificationTime))
            qFatal("cannot date the archive");
    }

    // Per figure: wall ms, processor ms, and both against the read before it.
    std::map<QByteArray, std::array<std::vector<double>, 4>> figure;
    for (int i = 0; i < volte; ++i) {
        QProcess processo;
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--figlio"), percorso, QString::number(volte) });
        if (!processo.waitForFinished(600000) || processo.exitCode() != 0)
            qFatal("a run failed");
        for (const QByteArray& riga : processo.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> campi = riga.split(' ');
            if (campi.size() != 5)
                continue;
            auto& f = figure[campi[0]];
            const double ms = campi[1].toDouble(), cpu = campi[2].toDouble();
            f[0].push_back(ms);
            f[1].push_back(cpu);
            f[2].push_back(ms / campi[3].toDouble());
            f[3].push_back(cpu / campi[4].toDouble());
        }
    }

    std::printf("archive: %d notes, %lld bytes; %d fresh programs, medians; every unpaid note "
                "due\n",
        quante, static_cast<long long>(QFile(percorso).size()), volte);
    const std::pair<const char*, const char*> nomi[] = {
        { "menu_first", "menu, first showing to its line" },
        { "menu_again", "menu, shown again, unchanged" },
        { "click_first", "falling-due list, first click" },
        { "click_later", "falling-due list, later clicks" },
    };
    for (const auto& [chiave, nome] : nomi) {
        const auto& f = figure[chiave];
        std::printf("%-34s %8.1f ms %8.1f ms cpu  %5.2f x cat (cpu %5.2f)\n", nome, mediana(f[0]),
            mediana(f[1]), mediana(f[2]), mediana(f[3]));
    }
    return mediana(figure["click_first"][2]) <= 4.0 && mediana(figure["click_later"][2]) <= 4.0 ? 0
                                                                                                : 1;
}
