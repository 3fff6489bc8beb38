// Letters on a large archive: the day's notices chosen from every note, the legal list with
// many formal demands received, and the notices laid out one a page and written as PDF; each
// against reading the note archive start to end as `cat` would.
//   bench_lettere [notes, default 100000] [runs, default 5]
#include "archive/archivi.h"
#include "generatore.h"
#include "lettere/avvisi.h"
#include "lettere/lettera.h"
#include "lettere/registro.h"
#include "misura.h"
#include "monitoring/scadenzelegali.h"
#include "pagamenti/database.h"
#include "pagine/report.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QDate kOggi(2026, 3, 15);
constexpr int kDiffide = 5000;
constexpr int kAvvisi = 200;
// What the user should wait at most, in milliseconds.
constexpr int kMsElenco = 1000;
constexpr int kMsAvvisi = 5000;

using Misura::Tempi;

// kAvvisi unpaid notes whose period begins today, spread over the archive; a formal demand
// received for kDiffide others.
void prepara(const QString& cartella, int quante)
{
    ArchivioCambiali archivio(cartella);
    for (int k = 0; k < kAvvisi; ++k)
        archivio.modifica(qint64(k + 1) * (quante / kAvvisi), [](TCambiale& c) {
            c.DataSca = QStringLiteral("25/03/2026");
            c.Avviso = QStringLiteral("10");
            c.Pagato = QStringLiteral("No");
        });
    Database db(cartella);
    std::vector<Lettere::Voce> voci(kDiffide);
    for (int k = 0; k < kDiffide; ++k) {
        Lettere::Voce& v = voci[size_t(k)];
        v.posizione = 1 + qint64(k) * (quante / kDiffide);
        v.tipo = Lettere::Tipo::Diffida;
        v.data = QDate(2026, 1, 10);
        v.copia = Pagamenti::copiaDi(archivio.leggi(v.posizione));
    }
    Lettere::Registro registro(db);
    registro.registra(voci);
    for (const Lettere::Voce& v : voci)
        registro.impostaRicevuta(v.id, QDate(2026, 1, 20));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Report::registraCaratteri();
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int volte = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    if (quante < kDiffide)
        qFatal("at least %d notes", kDiffide);

    QTemporaryDir cartellaTemporanea;
    const QString cartella = cartellaTemporanea.path() + u'/';
    Generatore::cambiali(cartella, quante);
    prepara(cartella, quante);
    const QString percorso = cartella + QLatin1String(kFileCambiali);
    const auto cat = [&] { Misura::leggiTutto(percorso); };
    cat();
    const Tempi msCat = Misura::medianaConCpu(volte, cat);
    std::printf("archive: %d notes, %lld bytes; %d formal demands received; median of %d runs, "
                "wall and processor time\n",
        quante, static_cast<long long>(QFile(percorso).size()), kDiffide, volte);
    std::printf("%-28s %8.1f ms %8.1f ms cpu\n", "whole file (as cat)", msCat.ms, msCat.msCpu);
    bool entro = true;

    // The day's notices: the log's notices, then one pass over the archive.
    std::vector<Lettere::DaAvvisare> scelte;
    const Tempi a = Misura::medianaConCpu(volte, [&] {
        Database db(cartella);
        scelte = Lettere::avvisiDelGiorno(cartella, kOggi, Lettere::Registro(db).avvisate());
    });
    entro = entro && a.ms < kMsElenco;
    std::printf("%-28s %8.1f ms %8.1f ms cpu  target %4d ms  %zu notes  %5.2f x cat\n",
        "notes of the day's notices", a.ms, a.msCpu, kMsElenco, scelte.size(), a.ms / msCat.ms);

    // The legal list, without and with the demands received.
    const Tempi senza =
        Misura::medianaConCpu(volte, [&] { ScadenzeLegali::elenco(cartella, kOggi, {}, {}); });
    std::size_t righe = 0;
    const Tempi con = Misura::medianaConCpu(volte, [&] {
        Database db(cartella);
        righe = ScadenzeLegali::elenco(cartella, kOggi, {}, Lettere::Registro(db).diffide())
                    .righe.size();
    });
    entro = entro && con.ms < kMsElenco;
    std::printf("%-28s %8.1f ms %8.1f ms cpu\n", "legal list", senza.ms, senza.msCpu);
    std::printf("%-28s %8.1f ms %8.1f ms cpu  target %4d ms  %zu lines  %5.2f x cat\n",
        "legal list with demands", con.ms, con.msCpu, kMsElenco, righe, con.ms / msCat.ms);

    // The notices, one a page, laid out and written as PDF.
    const Lettere::Letto modello = Lettere::leggiModello(
        Lettere::modelloDiSerie(Lettere::Tipo::Avviso), QStringLiteral("avviso"));
    std::size_t pagine = 0;
    const Tempi p = Misura::medianaConCpu(volte, [&] {
        std::vector<Lettere::Lettera> lettere;
        Lettere::Dati d;
        d.oggi = kOggi;
        for (const Lettere::DaAvvisare& s : scelte) {
            d.cambiale = s.cambiale;
            d.posizione = s.posizione;
            lettere.push_back(Lettere::componi(d, *modello.modello));
        }
        const Report::Pagine fogli = Lettere::pagine(lettere, kOggi);
        Report::scriviPdf(fogli, cartella + QStringLiteral("avvisi.pdf"), QStringLiteral("Avvisi"));
        pagine = fogli.size();
    });
    entro = entro && p.ms < kMsAvvisi;
    std::printf("%-28s %8.1f ms %8.1f ms cpu  target %4d ms  %zu pages, %lld bytes\n",
        "notices as one PDF", p.ms, p.msCpu, kMsAvvisi, pagine,
        static_cast<long long>(QFile(cartella + QStringLiteral("avvisi.pdf")).size()));
    return entro ? 0 : 1;
}
