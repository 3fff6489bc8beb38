// Payments on a large archive: the figures the register shows beside a note (its payments, the
// residual and the interest on the day), and the statement of a debtor with 1,000 notes,
// computed and laid out for printing; both against reading the note archive start to end as
// `cat` would.
//   bench_pagamenti [notes, default 100000] [runs, default 5]
#include "archive/archivi.h"
#include "generatore.h"
#include "misura.h"
#include "pagamenti/database.h"
#include "pagamenti/estrattoconto.h"
#include "pagamenti/grafici.h"
#include "pagamenti/interessi.h"
#include "pagamenti/pagamenti.h"
#include "pagine/report.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kNoteDebitore = 1000;
constexpr int kPagamenti = 50000;
const QString kCodFisc = QStringLiteral("RSSMRA80A01H501U");
const QDate kOggi(2026, 3, 15);
// What the user should wait at most, in milliseconds.
constexpr int kMsNota = 50;
constexpr int kMsEstratto = 1000;

using Misura::Tempi;

// The position of the debtor's k-th note: they lie every `quante / 1000` positions.
qint64 notaDelDebitore(int k, int quante)
{
    return qint64(k + 1) * (quante / kNoteDebitore);
}

// The debtor's notes: unpaid, 1.500,00 each, due on the days of 2025.
void scriviDebitore(const QString& cartella, int quante)
{
    ArchivioCambiali archivio(cartella);
    for (int k = 0; k < kNoteDebitore; ++k)
        archivio.modifica(notaDelDebitore(k, quante), [&](TCambiale& c) {
            c.CodFisc = kCodFisc;
            c.Importo = QStringLiteral("1500");
            c.Cents = QStringLiteral("00");
            c.Somma = QStringLiteral("1500,00");
            c.DataSca = QDate(2025, 1, 1).addDays(k % 365).toString(QStringLiteral("dd/MM/yyyy"));
            c.Pagato = QStringLiteral("No");
        });
}

// Payments of 10,00 in 2025 over the whole archive: one in a hundred on the debtor's notes in
// turn, the others on any note.
void scriviPagamenti(const QString& cartella, int quante)
{
    std::mt19937 caso(11);
    Database db(cartella);
    db.inTransazione([&] {
        QSqlQuery q = db.prepara(QStringLiteral("INSERT INTO pagamenti (posizione, data, "
                                                "centesimi, modo, nota) VALUES (?, ?, ?, "
                                                "'Contanti', '')"));
        for (int i = 0; i < kPagamenti; ++i) {
            const qint64 posizione = i % 100 == 0 ? notaDelDebitore(i / 100 % kNoteDebitore, quante)
                                                  : 1 + qint64(caso() % quante);
            q.bindValue(0, posizione);
            q.bindValue(1, QDate(2025, 1, 1).addDays(i % 365).toString(Qt::ISODate));
            q.bindValue(2, 1000);
            Database::esegui(q);
        }
    });
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Report::registraCaratteri();
    const int quante = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int volte = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    if (quante < kNoteDebitore)
        qFatal("at least %d notes", kNoteDebitore);

    QTemporaryDir cartellaTemporanea;
    const QString cartella = cartellaTemporanea.path() + u'/';
    Generatore::cambiali(cartella, quante);
    scriviDebitore(cartella, quante);
    scriviPagamenti(cartella, quante);
    const QString percorso = cartella + QLatin1String(kFileCambiali);

    const auto cat = [&] { Misura::leggiTutto(percorso); };
    cat(); // the same page cache for every figure
    const Tempi msCat = Misura::medianaConCpu(volte, cat);

    std::printf("archive: %d notes, %lld bytes; %d payments, %d notes of one debtor; median of "
                "%d runs, wall and processor time\n",
        quante, static_cast<long long>(QFile(percorso).size()), kPagamenti, kNoteDebitore, volte);
    std::printf("%-26s %8.1f ms %8.1f ms cpu\n", "whole file (as cat)", msCat.ms, msCat.msCpu);

    // What the register does on showing a note, from opening the database to the line of what
    // is due: the first note, one of the debtor's with payments, the last.
    bool entro = true;
    const qint64 posizioni[] = { 1, notaDelDebitore(0, quante), quante };
    for (const qint64 posizione : posizioni) {
        std::size_t pagamenti = 0;
        QString dovuto;
        const Tempi t = Misura::medianaConCpu(volte, [&] {
            Database db(cartella);
            const auto elenco = Pagamenti::Registro(db).diCambiale(posizione);
            const TCambiale cambiale = ArchivioCambiali(cartella).leggi(posizione);
            const auto tassi = Interessi::impostati(cartella);
            const auto s = Pagamenti::situazione(cambiale, elenco, kOggi, tassi.tabella);
            dovuto = Pagamenti::testoDovuto(s, kOggi);
            pagamenti = elenco.size();
        });
        entro = entro && t.ms < kMsNota;
        std::printf("%-26s %8.1f ms %8.1f ms cpu  target %4d ms  payments: %zu  %s\n",
            qPrintable(QStringLiteral("note %1 shown").arg(posizione)), t.ms, t.msCpu, kMsNota,
            pagamenti, qPrintable(dovuto));
    }

    // The statement of the debtor: every payment, the debtor's unpaid notes, the pages.
    std::size_t righe = 0, pagine = 0;
    QString totale;
    const Tempi t = Misura::medianaConCpu(volte, [&] {
        Database db(cartella);
        const auto tutti = Pagamenti::Registro(db).tutti();
        const auto estratto = EstrattoConto::calcola(
            cartella, { QString(), kCodFisc }, tutti, kOggi, Interessi::tabellaDiLegge());
        pagine = EstrattoConto::stampa(estratto, QStringLiteral("Ditta")).size();
        righe = estratto.righe.size();
        totale = Pagamenti::testoEuro(estratto.dovuto());
    });
    entro = entro && t.ms < kMsEstratto;
    std::printf("%-26s %8.1f ms %8.1f ms cpu  target %4d ms  %zu notes, %zu pages, "
                "due %s  %5.2f x cat\n",
        "statement of the debtor", t.ms, t.msCpu, kMsEstratto, righe, pagine, qPrintable(totale),
        t.ms / msCat.ms);

    // Of which: every payment read from the database, as both of the above do.
    std::size_t conPagamenti = 0;
    const Tempi p = Misura::medianaConCpu(volte, [&] {
        Database db(cartella);
        conPagamenti = Pagamenti::Registro(db).tutti().size();
    });
    std::printf("%-26s %8.1f ms %8.1f ms cpu  %zu notes with payments\n", "every payment read",
        p.ms, p.msCpu, conPagamenti);
    const Tempi somme = Misura::medianaConCpu(volte, [&] {
        Database db(cartella);
        conPagamenti = Pagamenti::Registro(db).totali().size();
    });
    std::printf("%-26s %8.1f ms %8.1f ms cpu  %zu notes with payments\n", "what each note has had",
        somme.ms, somme.msCpu, conPagamenti);

    // Both pictures of every debtor, as the click draws them: every payment, one pass over the
    // archive, the two pages.
    std::size_t inGrafico = 0;
    const Tempi g = Misura::medianaConCpu(volte, [&] {
        Database db(cartella);
        const auto dati =
            Grafici::calcola(cartella, QString(), Pagamenti::Registro(db).totali(), kOggi);
        Grafici::pagina(dati, Grafici::Tipo::PerMese, 0);
        Grafici::pagina(dati, Grafici::Tipo::Anzianita, 0);
        inGrafico = 0;
        for (const Grafici::Barra& b : dati.perMese)
            inGrafico += b.posizioni.size();
    });
    entro = entro && g.ms < kMsEstratto;
    std::printf("%-26s %8.1f ms %8.1f ms cpu  target %4d ms  %zu notes drawn  %5.2f x cat\n",
        "both pictures, all debtors", g.ms, g.msCpu, kMsEstratto, inGrafico, g.ms / msCat.ms);
    return entro ? 0 : 1;
}
