/*
 * Tests the payments kept against one note: the rules that refuse a new payment, and the reading
 * of amounts and dates. It tests the register that stores payments in the database and keeps the
 * note's Pagato field in the archive in step with the residual. It also covers a payment recorded
 * while the archive file is locked elsewhere, and the line of what is owed today. init runs before
 * each slot and leaves a fresh database and an archive holding only cambiale() at position 1.
 */
#include "archive/archivi.h"
#include "pagamenti/database.h"
#include "pagamenti/pagamenti.h"
#include "supporto/bloccoaltrui.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Pagamenti;

// The payments of a note: what is refused, the residual, the Pagato field kept in step with
// it in the archive, and the line of what is owed today.
class TestPagamenti : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rifiuti_data();
    void rifiuti();
    void letturaDegliImporti();
    void residuoEPagato();
    void correzioneERimozioneDiUnPagamentoSparito();
    void archivioBloccatoNonPerdeIlPagamento();
    void dovutoAOggi();

private:
    QTemporaryDir m_cartella;
    QString cartella() const { return m_cartella.path() + u'/'; }
};

namespace {

// 1500 € issued 01/10/2025, due 30/11/2025, not paid. No payment may be dated before the issue
// date.
TCambiale cambiale()
{
    TCambiale c;
    c.Debitore = QStringLiteral("Rossi Mario");
    c.CodFisc = QStringLiteral("RSSMRA80A01H501U");
    c.DataEmi = QStringLiteral("01/10/2025");
    c.DataSca = QStringLiteral("30/11/2025");
    c.Somma = QStringLiteral("1500,00");
    c.Pagato = QStringLiteral("No");
    return c;
}

// Amount in cents. id 0 makes a new payment; registering a stored payment with its own id replaces
// it, as residuoEPagato shows.
Pagamento pagamento(const char* data, qint64 centesimi, qint64 id = 0)
{
    Pagamento p;
    p.id = id;
    p.data = QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy"));
    p.centesimi = centesimi;
    p.modo = Modo::Bonifico;
    p.nota = QStringLiteral("CRO 123");
    return p;
}

const QDate kOggi(2026, 3, 15);

} // namespace

void TestPagamenti::init()
{
    QVERIFY(m_cartella.isValid());
    // Deleting both files keeps slots from seeing each other's payments, and puts the one note at
    // position 1.
    QFile::remove(cartella() + QLatin1String(kFileDatabase));
    QFile::remove(cartella() + QLatin1String(kFileCambiali));
    ArchivioCambiali(cartella()).accoda(cambiale());
}

// Every case already has 500 € paid on 31/12/2025, so 1000 € is left. Exactly 1000 € is accepted,
// even dated on the issue day; one cent more is not.
void TestPagamenti::rifiuti_data()
{
    QTest::addColumn<QString>("somma");
    QTest::addColumn<QString>("data");
    QTest::addColumn<qint64>("centesimi");
    QTest::addColumn<QString>("messaggio"); // a piece of it; empty: accepted

    QTest::newRow("valido") << "1500,00"
                            << "15/03/2026" << 50000LL << "";
    QTest::newRow("salda il residuo") << "1500,00"
                                      << "01/10/2025" << 100000LL << "";
    QTest::newRow("supera il residuo")
        << "1500,00"
        << "15/03/2026" << 100001LL << "supera il residuo da pagare della cambiale (€ 1.000,00)";
    QTest::newRow("nel futuro") << "1500,00"
                                << "16/03/2026" << 100LL << "successiva a oggi";
    QTest::newRow("prima dell'emissione")
        << "1500,00"
        << "30/09/2025" << 100LL << "anteriore alla data di emissione della cambiale (01/10/2025)";
    QTest::newRow("zero") << "1500,00"
                          << "15/03/2026" << 0LL << "maggiore di zero";
    // 31/02 does not parse, and the message names the gg/mm/aaaa form.
    QTest::newRow("data illeggibile") << "1500,00"
                                      << "31/02/2026" << 100LL << "gg/mm/aaaa";
    QTest::newRow("importo della cambiale illeggibile")
        << "mille"
        << "15/03/2026" << 100LL << "L'importo della cambiale non è leggibile";
}

void TestPagamenti::rifiuti()
{
    QFETCH(QString, somma);
    QFETCH(QString, data);
    QFETCH(qint64, centesimi);
    QFETCH(QString, messaggio);
    TCambiale c = cambiale();
    c.Somma = somma;
    Pagamento nuovo = pagamento("01/01/2026", centesimi);
    nuovo.data = leggiData(data);
    // rifiuto gives no value to accept; otherwise it gives the message, checked here by one piece
    // of it.
    const std::optional<QString> no = rifiuto(c, { pagamento("31/12/2025", 50000) }, nuovo, kOggi);
    if (messaggio.isEmpty())
        QVERIFY2(!no, qPrintable(no.value_or(QString())));
    else
        QVERIFY2(
            no && no->contains(messaggio), qPrintable(no.value_or(QStringLiteral("accettato"))));
}

void TestPagamenti::letturaDegliImporti()
{
    // Whole euros are accepted, a dot groups thousands, and one decimal is enough. Three decimals,
    // negatives, zero and a dot used as the decimal point are refused.
    QCOMPARE(leggiCentesimi(u"250"), 25000);
    QCOMPARE(leggiCentesimi(u"1.250,5"), 125050);
    QCOMPARE(leggiCentesimi(u" € 0,01 "), 1);
    QVERIFY(!leggiCentesimi(u"0,001"));
    QVERIFY(!leggiCentesimi(u"-5"));
    QVERIFY(!leggiCentesimi(u"0"));
    QVERIFY(!leggiCentesimi(u"12.5"));
    QCOMPARE(testoEuro(qint64(123456789)), QStringLiteral("1.234.567,89"));
    QCOMPARE(testoEuro(qint64(-5)), QStringLiteral("-0,05"));
    QCOMPARE(testoEuro(Importo::Decimillesimi(74137)), QStringLiteral("7,41"));
    QCOMPARE(leggiData(u" 5/3/2026"), QDate(2026, 3, 5));
}

void TestPagamenti::residuoEPagato()
{
    // Re-reads the archive on each call, so each check sees what was written to disk.
    const auto pagato = [&] { return ArchivioCambiali(cartella()).leggi(1).Pagato; };
    Database db(cartella());
    Registro registro(db);
    // 500 € leaves 1000 € owed, so Pagato is not touched.
    Esito e = registro.registra(cartella(), 1, pagamento("31/12/2025", 50000), kOggi);
    QVERIFY(e.rifiuto.isEmpty());
    QCOMPARE(e.spunta, Spunta::Invariata);
    QCOMPARE(pagato(), QStringLiteral("No"));

    // Checked again inside the transaction: one cent over the residual writes nothing.
    e = registro.registra(cartella(), 1, pagamento("15/01/2026", 100001), kOggi);
    QVERIFY(e.rifiuto.contains(QStringLiteral("supera il residuo")));
    QCOMPARE(registro.diCambiale(1).size(), size_t(1));

    // Exactly the residual settles the note, and Pagato becomes Sì.
    e = registro.registra(cartella(), 1, pagamento("15/01/2026", 100000), kOggi);
    QCOMPARE(e.spunta, Spunta::Messa);
    QCOMPARE(pagato(), QStringLiteral("Sì"));

    std::vector<Pagamento> presenti = registro.diCambiale(1);
    QCOMPARE(presenti.size(), size_t(2));
    // The same payments as the scans read them: every one with its day, and their sum.
    const PerPosizione tutti = registro.tutti();
    QCOMPARE(tutti.at(1).size(), size_t(2));
    QCOMPARE(tutti.at(1)[0].data, QDate(2025, 12, 31));
    QCOMPARE(tutti.at(1)[1].data, QDate(2026, 1, 15));
    QCOMPARE(tutti.at(1)[1].importo, Importo::Decimillesimi(100000) * 100);
    QCOMPARE(registro.totali().at(1), Importo::Decimillesimi(150000) * 100);
    QCOMPARE(presenti[0].data, QDate(2025, 12, 31));
    QCOMPARE(presenti[0].modo, Modo::Bonifico);
    QCOMPARE(presenti[0].nota, QStringLiteral("CRO 123"));
    // Each payment keeps copiaDi of the note it was registered on.
    QCOMPARE(presenti[0].copia, copiaDi(cambiale()));
    QVERIFY(presenti[0].registrato.isValid());

    // Removing a payment of a settled note clears Pagato; correcting it back sets it again.
    e = registro.rimuovi(cartella(), 1, presenti[0].id);
    QCOMPARE(e.spunta, Spunta::Tolta);
    QCOMPARE(pagato(), QStringLiteral("No"));
    // presenti[1] keeps its id, so registering it replaces the stored 1000 €. At 1500 € it alone
    // settles the note, and the register still holds one payment.
    Pagamento corretto = presenti[1];
    corretto.centesimi = 150000;
    e = registro.registra(cartella(), 1, corretto, kOggi);
    QVERIFY(e.rifiuto.isEmpty());
    QCOMPARE(e.spunta, Spunta::Messa);
    QCOMPARE(registro.diCambiale(1).size(), size_t(1));
    QCOMPARE(pagato(), QStringLiteral("Sì"));
    // Correcting one payment is checked against the others only.
    corretto.centesimi = 150001;
    QVERIFY(!registro.registra(cartella(), 1, corretto, kOggi).rifiuto.isEmpty());

    // A note settled by payments whose Pagato is not set (its write failed) is set on request.
    ArchivioCambiali(cartella()).modifica(1, [](TCambiale& c) { c.Pagato = QStringLiteral("No"); });
    QCOMPARE(registro.allinea(cartella(), 1), Spunta::Messa);
    QCOMPARE(pagato(), QStringLiteral("Sì"));
    QCOMPARE(registro.allinea(cartella(), 1), Spunta::Invariata);

    // An amount lowered below the payments (saved on the register since) counts as settled.
    ArchivioCambiali(cartella()).modifica(1, [](TCambiale& c) {
        c.Somma = QStringLiteral("900,00");
        c.Pagato = QStringLiteral("No");
    });
    QCOMPARE(registro.allinea(cartella(), 1), Spunta::Messa);
    // The face value goes back to 1500 €, so the final comparison sees the original note.
    ArchivioCambiali(cartella()).modifica(1, [](TCambiale& c) {
        c.Somma = QStringLiteral("1500,00");
    });

    // The other fields of the note stay as they were.
    TCambiale atteso = cambiale();
    atteso.Pagato = QStringLiteral("Sì");
    QCOMPARE(ArchivioCambiali(cartella()).leggi(1), atteso);
}

void TestPagamenti::correzioneERimozioneDiUnPagamentoSparito()
{
    Database db(cartella());
    Registro registro(db);
    QVERIFY(
        registro.registra(cartella(), 1, pagamento("31/12/2025", 50000), kOggi).rifiuto.isEmpty());
    const Pagamento p = registro.diCambiale(1).front();
    // Removing 500 € from a note that was never settled leaves Pagato as it was.
    QCOMPARE(registro.rimuovi(cartella(), 1, p.id).spunta, Spunta::Invariata);
    // Another workstation removed it meanwhile: the correction says so and adds nothing.
    const Esito e = registro.registra(cartella(), 1, p, kOggi);
    QVERIFY(e.rifiuto.contains(QStringLiteral("non esiste più")));
    QVERIFY(registro.diCambiale(1).empty());
}

void TestPagamenti::archivioBloccatoNonPerdeIlPagamento()
{
    // The lock wait is cut to 200 ms so registra gives up on the locked archive quickly. It is set
    // to 5000 ms again afterwards for the slots that follow.
    FileRecord::impostaAttesaBlocco(std::chrono::milliseconds(200));
    Database db(cartella());
    Registro registro(db);
    {
        BloccoAltrui blocco(cartella() + QLatin1String(kFileCambiali));
        QVERIFY(blocco.preso());
        const Esito e = registro.registra(cartella(), 1, pagamento("31/12/2025", 150000), kOggi);
        // The payment is still stored; only the Pagato update fails, reported through
        // erroreArchivio.
        QVERIFY(e.rifiuto.isEmpty());
        QVERIFY(e.erroreArchivio);
    }
    FileRecord::impostaAttesaBlocco(std::chrono::milliseconds(5000));
    QCOMPARE(registro.diCambiale(1).size(), size_t(1));
    QCOMPARE(ArchivioCambiali(cartella()).leggi(1).Pagato, QStringLiteral("No"));
    // Once the lock is gone, allinea brings Pagato in step with the stored 1500 €.
    QCOMPARE(registro.allinea(cartella(), 1), Spunta::Messa);
}

void TestPagamenti::dovutoAOggi()
{
    const Interessi::Tabella& tassi = Interessi::tabellaDiLegge();
    Situazione s = situazione(cambiale(), {}, kOggi, tassi);
    // 7,41 € is 31 days at 2 % and 74 at 1,6 % on 1500 €, as in the interest test.
    QCOMPARE(testoDovuto(s, kOggi),
        QStringLiteral("Dovuto a oggi: € 1.507,41 (residuo € 1.500,00 + interessi legali € 7,41 "
                       "dal 30/11/2025)"));
    s = situazione(cambiale(), { pagamento("31/12/2025", 50000) }, kOggi, tassi);
    // Situazione gives cents here: 1000 € left plus 5,79 € interest.
    QCOMPARE(s.dovuto(), 100579);
    QCOMPARE(s.pagato, 50000);
    // Before the due date, the line shows only the amount and when it falls due.
    QCOMPARE(testoDovuto(situazione(cambiale(), {}, QDate(2025, 11, 1), tassi), QDate(2025, 11, 1)),
        QStringLiteral("Da pagare: € 1.500,00 (scade il 30/11/2025)"));
    // A settled note, or one whose due date cannot be read, gets an empty line.
    QVERIFY(testoDovuto(
        situazione(cambiale(), { pagamento("31/12/2025", 150000) }, kOggi, tassi), kOggi)
                .isEmpty());
    TCambiale illeggibile = cambiale();
    illeggibile.DataSca = QStringLiteral("a vista");
    QVERIFY(testoDovuto(situazione(illeggibile, {}, kOggi, tassi), kOggi).isEmpty());
}

QTEST_GUILESS_MAIN(TestPagamenti)
#include "test_pagamenti.moc"
