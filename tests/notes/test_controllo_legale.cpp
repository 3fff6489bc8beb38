/*
 * Tests of the checks run before a note is printed. Each data row starts from the complete note
 * built by `completa()`, applies one edit, and compares the list of missing-element phrases
 * returned by `ControlloLegale::mancanti` with the expected one. The comparison is exact, so both
 * the wording and the order of the phrases are fixed by these rows. `domanda` and `domandaSerie`
 * are then checked on the question built from such lists, for one note and for a series where
 * notes with the same missing set are grouped.
 */
#include "notes/controllolegale.h"
#include "notes/importi.h"

#include <QTest>

#include <functional>

// The elements checked before a note is printed, one missing at a time, and the question that
// names them for one note and for a series.
class TestControlloLegale : public QObject
{
    Q_OBJECT
private slots:
    void mancanti_data();
    void mancanti();
    void domanda();
    void serie();
};

namespace {

using Modifica = std::function<void(TCambiale&)>;

// Baseline that passes every check at rate 12; every expected list below is relative to it, so
// changing a field here shifts all rows. `ImpLettere` is produced from the same "1500" as
// `Importo`, so words and digits agree, while `CentLettere` holds the cents as the digits "50".
TCambiale completa()
{
    TCambiale c;
    c.Luogo = QStringLiteral("Milano");
    c.DataEmi = QStringLiteral("10/01/2026");
    c.Importo = QStringLiteral("1500");
    c.Cents = QStringLiteral("50");
    c.ImpLettere = Importi::inLettere(u"1500");
    c.CentLettere = QStringLiteral("50");
    c.DataSca = QStringLiteral("31/03/2026");
    c.Creditore = QStringLiteral("Ditta Bianchi S.r.l.");
    c.Dom01 = QStringLiteral("Banca di Milano, filiale 3");
    c.Debitore = QStringLiteral("Rossi Mario");
    // Must pass the check-character test: the "codice fiscale errato" row changes only the last
    // character and gets the "valido" phrase, not the "missing" one.
    c.CodFisc = QStringLiteral("RSSMRA85T10A562S");
    return c;
}

} // namespace

void TestControlloLegale::mancanti_data()
{
    // Each row carries an edit applied to a fresh copy of the baseline, so a row removes or breaks
    // exactly the elements it names.
    QTest::addColumn<Modifica>("modifica");
    QTest::addColumn<int>("aliquota");
    QTest::addColumn<QStringList>("attese");
    const Modifica niente = [](TCambiale&) {};
    // Rows expecting an empty list show inputs that are accepted: an 11-digit VAT number instead
    // of the fiscal code, a lowercase code with surrounding blanks, and no domicile, where payment
    // falls back to the place of issue.
    QTest::newRow("completa") << niente << 12 << QStringList();
    QTest::newRow("partita IVA al posto del codice fiscale")
        << Modifica([](TCambiale& c) { c.CodFisc = QStringLiteral("12345678903"); }) << 12
        << QStringList();
    QTest::newRow("codice fiscale in minuscolo con blank")
        << Modifica([](TCambiale& c) { c.CodFisc = QStringLiteral(" rssmra85t10a562s "); }) << 12
        << QStringList();
    QTest::newRow("senza domicilio paga nel luogo di emissione")
        << Modifica([](TCambiale& c) { c.Dom01.clear(); }) << 12 << QStringList();
    QTest::newRow("domicilio su un rigo qualsiasi") << Modifica([](TCambiale& c) {
        c.Dom01.clear();
        c.Dom04 = QStringLiteral("Roma");
        c.Luogo.clear();
    }) << 12 << QStringList { "il luogo di emissione" };
    QTest::newRow("scadenza illeggibile")
        << Modifica([](TCambiale& c) { c.DataSca = QStringLiteral("31/02/2026"); }) << 12
        << QStringList { "la data di scadenza" };
    QTest::newRow("importo zero") << Modifica([](TCambiale& c) {
        c.Importo = QStringLiteral("0");
        c.Cents = QStringLiteral("00");
    }) << 12 << QStringList { "l'importo" };
    QTest::newRow("lettere diverse dalle cifre")
        << Modifica([](TCambiale& c) { c.ImpLettere = Importi::inLettere(u"1400"); }) << 12
        << QStringList { "l'importo in lettere uguale a quello in cifre" };
    QTest::newRow("centesimi in lettere diversi")
        << Modifica([](TCambiale& c) { c.CentLettere = QStringLiteral("05"); }) << 12
        << QStringList { "l'importo in lettere uguale a quello in cifre" };
    QTest::newRow("beneficiario") << Modifica([](TCambiale& c) {
        c.Creditore = QStringLiteral("   ");
    }) << 12 << QStringList { "il nome del beneficiario" };
    // With neither domicile nor place both elements are reported, payment before issue, the same
    // relative order as in the empty-note row.
    QTest::newRow("né domicilio né luogo") << Modifica([](TCambiale& c) {
        c.Dom01.clear();
        c.Luogo.clear();
    }) << 12 << QStringList { "il luogo di pagamento", "il luogo di emissione" };
    QTest::newRow("data di emissione") << Modifica([](TCambiale& c) { c.DataEmi.clear(); }) << 12
                                       << QStringList { "la data di emissione" };
    QTest::newRow("emittente") << Modifica([](TCambiale& c) { c.Debitore.clear(); }) << 12
                               << QStringList { "il nome dell'emittente" };
    QTest::newRow("codice fiscale assente")
        << Modifica([](TCambiale& c) { c.CodFisc.clear(); }) << 12
        << QStringList { "il codice fiscale dell'emittente" };
    QTest::newRow("codice fiscale errato")
        << Modifica([](TCambiale& c) { c.CodFisc = QStringLiteral("RSSMRA85T10A562T"); }) << 12
        << QStringList { "un codice fiscale dell'emittente valido" };
    // With rate 0 the complete note yields only the stamp-duty phrase, which quotes the configured
    // rate.
    QTest::newRow("bollo a zero") << niente << 0
                                  << QStringList {
                                         "l'imposta di bollo (l'aliquota impostata è 0)"
                                     };
    // An empty note reports these eight phrases in this order; the words-versus-digits mismatch
    // and the stamp duty are not among them at rate 12.
    QTest::newRow("scheda vuota") << Modifica([](TCambiale& c) { c = TCambiale(); }) << 12
                                  << QStringList { "la data di scadenza", "l'importo",
                                         "il nome del beneficiario", "il luogo di pagamento",
                                         "la data di emissione", "il luogo di emissione",
                                         "il nome dell'emittente",
                                         "il codice fiscale dell'emittente" };
}

void TestControlloLegale::mancanti()
{
    QFETCH(Modifica, modifica);
    QFETCH(int, aliquota);
    QFETCH(QStringList, attese);
    TCambiale c = completa();
    modifica(c);
    QCOMPARE(ControlloLegale::mancanti(c, Bollo::Aliquota { aliquota, 0 }), attese);
}

void TestControlloLegale::domanda()
{
    QCOMPARE(ControlloLegale::domanda({ "il nome del beneficiario" }),
        QStringLiteral("Mancano: il nome del beneficiario. La cambiale potrebbe non valere come "
                       "titolo esecutivo. Stampare comunque?"));
    // Three names are joined with commas and "e" before the last.
    QVERIFY(ControlloLegale::domanda({ "a", "b", "c" }).startsWith(u"Mancano: a, b e c. "));
}

// Each set of missing elements is named once, with the notes it concerns.
void TestControlloLegale::serie()
{
    // Four identical complete notes give an empty question, the case where nothing needs asking.
    std::vector<TCambiale> serie(4, completa());
    QVERIFY(ControlloLegale::domandaSerie(serie, {}).isEmpty());

    for (TCambiale& c : serie)
        c.CodFisc.clear();
    QCOMPARE(ControlloLegale::domandaSerie(serie, {}),
        QStringLiteral("In tutte le 4 cambiali mancano: il codice fiscale dell'emittente.\n\n"
                       "Le cambiali potrebbero non valere come titolo esecutivo. Stampare "
                       "comunque?"));

    // Clearing the due date on indexes 1 and 3 splits the series into two groups. The text numbers
    // notes from 1, so they appear as n. 2 and 4. Only the first two lines are compared.
    serie[1].DataSca.clear();
    serie[3].DataSca.clear();
    QCOMPARE(ControlloLegale::domandaSerie(serie, {}).section(u'\n', 0, 1),
        QStringLiteral("Nelle cambiali n. 1 e 3 mancano: il codice fiscale dell'emittente.\n"
                       "Nelle cambiali n. 2 e 4 mancano: la data di scadenza e il codice fiscale "
                       "dell'emittente."));
}

QTEST_GUILESS_MAIN(TestControlloLegale)
#include "test_controllo_legale.moc"
