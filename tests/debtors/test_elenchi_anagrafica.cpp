/*
 * Tests the debtor-list functions of Anagrafiche against a real archive file in a temporary
 * folder. Each test that touches the file first empties it with svuota, appends records through
 * ArchivioAnagrafica and then scans, so positions are 1-based record numbers in append order. The
 * two line formats are checked twice: once built from a decoded TAnagrafica, and once as rebuilt
 * by the scans from the stored bytes. The data-driven slots get their rows from the matching _data
 * slot through QTest columns.
 */
#include "archive/archivi.h"
#include "debtors/anagrafiche.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Criteri = std::array<QString, Anagrafiche::kNumeroCriteri>;

// The plain logic of the debtor lists: the two lines, the search rule over the ten fields, the
// pending-issues scan and what a debtor brings into a note.
class TestElenchiAnagrafica : public QObject
{
    Q_OBJECT
private slots:
    void righe_data();
    void righe();
    void ricerca_data();
    void ricerca();
    void questioni();
    void ritrova_data();
    void ritrova();
    void perCambiale_data();
    void perCambiale();
    void archivioInaccessibile();

private:
    // The trailing separator lets callers append a file name directly, as svuota and every archive
    // constructor here do.
    QString cartella() const { return m_cartella.path() + QDir::separator(); }
    // Removes only the debtor file, so each test starts from an empty archive in the shared
    // folder; a missing file just makes QFile::remove return false.
    void svuota() { QFile::remove(cartella() + QLatin1String(kFileAnagrafica)); }

    // One temporary folder serves the whole test object and is deleted with it; its validity is
    // never checked.
    QTemporaryDir m_cartella;
};

namespace {

// Builds a record with the five text fields the line formats show plus the pending issues, leaving
// every other field at its default; Sesso is set to the same value for all.
TAnagrafica debitore(const QString& nome, const QString& codFisc, const QString& tel,
    const QString& cel, const QString& note, const QString& questioni = {})
{
    TAnagrafica a;
    a.Nome = nome;
    a.CodFisc = codFisc;
    a.Tel = tel;
    a.Cel = cel;
    a.Note = note;
    a.Questioni = questioni;
    a.Sesso = QStringLiteral("M");
    return a;
}

// Sorts the positions so the comparisons with the expected lists do not depend on the order in
// which a scan returns its lines.
std::vector<qint64> posizioni(const Scansione::Raccolta& esito)
{
    std::vector<qint64> p;
    for (const auto& r : esito.righe)
        p.push_back(r.posizione);
    std::sort(p.begin(), p.end());
    return p;
}

} // namespace

// The expected lines show the fixed layout: the name is trimmed, then cut or padded to 28
// characters, and phones to 15, each followed by two blanks. For example, the 30-character name in
// the second row keeps its first 28 characters plus two blanks. The last column holds the notes
// after "Note: " in the debtor line, and the issues in the issues line, uncut.
void TestElenchiAnagrafica::righe_data()
{
    QTest::addColumn<TAnagrafica>("anagrafica");
    QTest::addColumn<QString>("rigaAnagrafica");
    QTest::addColumn<QString>("rigaQuestioni");
    // 20 repetitions of a 10-character word give 200 characters ending in a blank, which is why
    // the expected issues line uses the trimmed text.
    const QString sollecito = QStringLiteral("Sollecito ").repeated(20); // 200 characters
    // clang-format off
    QTest::newRow("completa")
        << debitore("Rossi Mario", "RSSMRA85T10A562S", "06 1234567", "333 1234567", "Paga a fine mese", "Rata di marzo non pagata")
        << "Rossi Mario                   CF: RSSMRA85T10A562S  Tel. 06 1234567       Cel. 333 1234567      Note: Paga a fine mese"
        << "Rossi Mario                   CF: RSSMRA85T10A562S  Tel. 06 1234567       Cel. 333 1234567      Rata di marzo non pagata";
    QTest::newRow("nome e telefoni lunghi tagliati")
        << debitore("Abcdefghij Klmnopqrst Uvwxyzab", "RSSMRA85T10A562S", "0039 06 12345678901", "+39 333 1234567890", "x", "y")
        << "Abcdefghij Klmnopqrst Uvwxyz  CF: RSSMRA85T10A562S  Tel. 0039 06 1234567  Cel. +39 333 1234567  Note: x"
        << "Abcdefghij Klmnopqrst Uvwxyz  CF: RSSMRA85T10A562S  Tel. 0039 06 1234567  Cel. +39 333 1234567  y";
    QTest::newRow("parti vuote")
        << debitore("Neri", "", "", "", "")
        << "Neri                          CF:                   Tel.                  Cel.                  Note: "
        << "Neri                          CF:                   Tel.                  Cel.                  ";
    // Accented letters count as one character each in the padding, and the blanks around every
    // field are trimmed before it is laid out.
    QTest::newRow("blank intorno e accenti")
        << debitore("  Forlì Niccolò  ", "", "  06 1  ", "", "  da richiamare  ", "  sollecito  ")
        << "Forlì Niccolò                 CF:                   Tel. 06 1             Cel.                  Note: da richiamare"
        << "Forlì Niccolò                 CF:                   Tel. 06 1             Cel.                  sollecito";
    QTest::newRow("questioni lunghe, intere")
        << debitore("Neri", "", "", "", "", sollecito)
        << "Neri                          CF:                   Tel.                  Cel.                  Note: "
        << "Neri                          CF:                   Tel.                  Cel.                  " + sollecito.trimmed();
    // clang-format on
}

// Also requires the byte-based scans to agree with the two formatting functions on the same
// record.
void TestElenchiAnagrafica::righe()
{
    QFETCH(TAnagrafica, anagrafica);
    QFETCH(QString, rigaAnagrafica);
    QFETCH(QString, rigaQuestioni);
    QCOMPARE(Anagrafiche::rigaAnagrafica(anagrafica), rigaAnagrafica);
    QCOMPARE(Anagrafiche::rigaQuestioni(anagrafica), rigaQuestioni);

    // The scans build the same lines straight from the record's bytes.
    svuota();
    ArchivioAnagrafica(cartella()).accoda(anagrafica);
    // Empty criteria select every record, so the one appended record must come back alone.
    const auto trovate = Anagrafiche::trova(cartella(), {});
    QCOMPARE(trovate.righe.size(), 1u);
    QCOMPARE(trovate.righe[0].testo, rigaAnagrafica);
    const auto questioni = Anagrafiche::questioni(cartella());
    // The "parti vuote" row has no issues, so the issues scan must list nothing for it; every
    // other row gives exactly one line.
    QCOMPARE(questioni.righe.size(), anagrafica.Questioni.trimmed().isEmpty() ? 0u : 1u);
    if (!questioni.righe.empty())
        QCOMPARE(questioni.righe[0].testo, rigaQuestioni);
}

// Each row fills only the listed boxes of the ten-criterion array; the boxes left empty impose no
// condition.
void TestElenchiAnagrafica::ricerca_data()
{
    QTest::addColumn<Criteri>("criteri");
    QTest::addColumn<std::vector<qint64>>("attese");
    const auto con = [](std::initializer_list<std::pair<int, const char*>> dati) {
        Criteri c;
        for (const auto& [i, testo] : dati)
            c[size_t(i)] = QString::fromUtf8(testo);
        return c;
    };
    using P = std::vector<qint64>;
    // Boxes: 0 name, 1 town, 2 telephone, 3 birth date, 4 codice fiscale, 5 partita IVA,
    // 6 occupation, 7 agreed plan, 8 pending issues, 9 notes.
    // clang-format off
    QTest::newRow("nessun criterio: tutti")          << Criteri{}                           << P{ 1, 2, 3, 4 };
    // Matching is a case-insensitive substring test on the name box, so "ross" finds records 1 and
    // 2 but not record 4, whose "Rossi" is in the notes.
    QTest::newRow("ross: Rossi Mario e Mario ROSSI") << con({ { 0, "ross" } })             << P{ 1, 2 };
    // Criteria combine with AND: only record 1 has both the name and the town.
    QTest::newRow("ross e roma insieme")             << con({ { 0, "ross" }, { 1, "roma" } }) << P{ 1 };
    QTest::newRow("roma trova ROMA")                 << con({ { 1, "roma" } })             << P{ 1, 3 };
    // Box 2 looks at Tel only: record 2 has 333 only in its mobile number and is not found, while
    // record 3 has it in Tel.
    QTest::newRow("333 nel telefono, non nel cellulare") << con({ { 2, "333" } })          << P{ 3 };
    // Blanks at the ends of a criterion are kept and must match: "Rossi " fits record 1, but
    // record 2's name ends in ROSSI with nothing after it.
    QTest::newRow("Rossi con un blank in coda")      << con({ { 0, "Rossi " } })           << P{ 1 };
    // " rossi" needs a blank before the surname, which only record 2's "Mario ROSSI" has.
    QTest::newRow("rossi con un blank davanti")      << con({ { 0, " rossi" } })           << P{ 2 };
    // A criterion made only of blanks counts as empty, so every record is found.
    QTest::newRow("soli blank: nessun criterio")     << con({ { 1, "   " } })              << P{ 1, 2, 3, 4 };
    // "bianchi" alone selects record 3, and the blank town criterion does not widen or narrow
    // that.
    QTest::newRow("i blank non sostituiscono un criterio fallito")
        << con({ { 0, "bianchi" }, { 1, "   " } }) << P{ 3 };
    // Record 3's notes contain a lower-case "è", yet this row expects no match, so case folding
    // does not pair È with è here.
    QTest::newRow("maiuscola accentata")             << con({ { 9, "È" } })                << P{};
    QTest::newRow("data di nascita")                 << con({ { 3, "/1985" } })            << P{ 1 };
    // Both record 1 and record 3 have H501 inside their codice fiscale, and the match ignores
    // case.
    QTest::newRow("codice fiscale")                  << con({ { 4, "h501" } })             << P{ 1, 3 };
    QTest::newRow("partita IVA")                     << con({ { 5, "0123" } })             << P{ 2 };
    QTest::newRow("occupazione")                     << con({ { 6, "ARTIG" } })            << P{ 1 };
    QTest::newRow("piano cambiali")                  << con({ { 7, "cambiali" } })         << P{ 1 };
    QTest::newRow("questioni")                       << con({ { 8, "marzo" } })            << P{ 2 };
    QTest::newRow("note")                            << con({ { 9, "garante" } })          << P{ 4 };
    // Record 2 is the only one with both a matching name and "marzo" in its issues.
    QTest::newRow("ogni criterio deve valere")       << con({ { 0, "rossi" }, { 8, "marzo" } }) << P{ 2 };
    // Records 1 and 2 match the name, but only record 3 has 333 in Tel, so no record meets both
    // criteria.
    QTest::newRow("nessuno")                         << con({ { 0, "rossi" }, { 2, "333" } }) << P{};
    // clang-format on
}

// The four records get positions 1 to 4; the expected lists in ricerca_data refer to them.
void TestElenchiAnagrafica::ricerca()
{
    QFETCH(Criteri, criteri);
    QFETCH(std::vector<qint64>, attese);
    svuota();
    {
        ArchivioAnagrafica archivio(cartella());
        TAnagrafica a = debitore("Rossi Mario", "RSSMRA85T10H501Z", "06 3456", "", "");
        a.Localita = QStringLiteral("Roma");
        a.DataNasc = QStringLiteral("10/12/1985");
        a.Occupazione = QStringLiteral("Artigiano");
        a.Prodotti = QStringLiteral("Tre cambiali");
        archivio.accoda(a);
        a = debitore("Mario ROSSI", "", "02 444", "333 9876543", "", "Rata di marzo");
        a.Localita = QStringLiteral("Milano");
        a.DataNasc = QStringLiteral("01/02/1970");
        a.PartitaIva = QStringLiteral("01234560587");
        archivio.accoda(a);
        a = debitore("Bianchi Anna", "BNCNNA80A41H501U", "333 555", "", "è urgente");
        a.Localita = QStringLiteral("ROMA");
        archivio.accoda(a);
        a = debitore("Verdi Luca", "", "", "", "garante Rossi");
        a.Localita = QStringLiteral("Reggio   Emilia"); // blanks inside survive trimming
        archivio.accoda(a);
    }
    const auto esito = Anagrafiche::trova(cartella(), criteri);
    QCOMPARE(posizioni(esito), attese);
    // No record failed to decode, so the list of unreadable positions stays empty.
    QVERIFY(esito.illeggibili.empty());
}

void TestElenchiAnagrafica::questioni()
{
    // Records 1 and 3 have issues and record 2 has none; record 4 is written by hand below.
    svuota();
    {
        ArchivioAnagrafica archivio(cartella());
        archivio.accoda(debitore("Rossi Mario", "", "", "", "", "Rata di marzo"));
        archivio.accoda(debitore("Bianchi Anna", "", "", "", ""));
        archivio.accoda(debitore("Verdi Luca", "", "", "", "", "Assegno scoperto"));
    }
    {
        // Blanks alone in the file, as another program might have written them.
        QByteArray record = codifica(debitore("Neri Ugo", "", "", "", ""));
        // Sets the byte at this offset to 3 and the three bytes after it to blanks, so the issues
        // field of the raw record holds only blanks.
        constexpr int kOffsetQuestioni = 1823;
        record[kOffsetQuestioni] = 3;
        record.replace(kOffsetQuestioni + 1, 3, "   ");
        // FileRecord appends the patched bytes as they are, without going through the record
        // encoding that would trim them.
        FileRecord(cartella() + QLatin1String(kFileAnagrafica), kLunghezzaAnagrafica)
            .accoda(record);
        // Reading position 4 back confirms that the patched record still decodes and keeps its
        // name.
        QCOMPARE(ArchivioAnagrafica(cartella()).leggi(4).Nome, QStringLiteral("Neri Ugo"));
    }
    // Record 2 has no issues and record 4 has only blanks, so only records 1 and 3 are listed.
    QCOMPARE(posizioni(Anagrafiche::questioni(cartella())), (std::vector<qint64> { 1, 3 }));
}

// The same lookups run twice: once rebuilding each candidate line from a decoded record (empty
// column span), and once from the raw bytes using the column layout given by posteAnagrafica.
void TestElenchiAnagrafica::ritrova_data()
{
    QTest::addColumn<bool>("dalleByte");
    QTest::newRow("righe dai record") << false;
    QTest::newRow("righe dai byte") << true;
}

// Records 1 and 3 differ only in Indirizzo, which the debtor line does not show, so both give the
// same line; the address returned tells which record was picked.
void TestElenchiAnagrafica::ritrova()
{
    QFETCH(bool, dalleByte);
    svuota();
    ArchivioAnagrafica archivio(cartella());
    TAnagrafica gemello = debitore("Rossi Mario", "RSSMRA85T10H501Z", "06 1", "", "cliente");
    gemello.Indirizzo = QStringLiteral("Via Roma");
    archivio.accoda(gemello);
    archivio.accoda(debitore("Bianchi Anna", "", "", "", ""));
    gemello.Indirizzo = QStringLiteral("Via Milano");
    archivio.accoda(gemello);
    const QString riga = Anagrafiche::rigaAnagrafica(gemello);
    // Returns "position address" for the record found, or an empty string when no record gives the
    // line.
    const auto ritrova = [&](const QString& testo, qint64 posizione) {
        std::span<const Righe::ColonnaPosta> poste;
        if (dalleByte)
            poste = Anagrafiche::posteAnagrafica();
        const auto trovato = Scansione::ritrova<TAnagrafica>(
            archivio, { testo, posizione }, Anagrafiche::rigaAnagrafica, poste);
        return trovato ? QString::number(trovato->first) + u' ' + trovato->second.Indirizzo
                       : QString();
    };
    QCOMPARE(ritrova(riga, 1), QStringLiteral("1 Via Roma")); // the line clicked, not the last
    // Trailing blanks on the clicked text still match record 3's line.
    QCOMPARE(ritrova(riga + QStringLiteral("  "), 3), QStringLiteral("3 Via Milano"));
    // The position no longer gives the line: the last debtor that does.
    QCOMPARE(ritrova(riga, 2), QStringLiteral("3 Via Milano"));
    // Position 9 is past the three records, so this falls back to the last matching debtor, as
    // with position 2, whose line differs.
    QCOMPARE(ritrova(riga, 9), QStringLiteral("3 Via Milano"));
    // One extra character matches no line, so nothing is returned.
    QCOMPARE(ritrova(riga + u'x', 1), QString());
}

// Expected values: the name is trimmed, the street and house number are joined by a blank, the
// five postcode digits are concatenated, the two province letters are joined, and the phone comes
// from Tel, not Cel.
void TestElenchiAnagrafica::perCambiale_data()
{
    QTest::addColumn<TAnagrafica>("anagrafica");
    QTest::addColumn<Anagrafiche::PerCambiale>("atteso");
    TAnagrafica a = debitore(" Rossi Mario ", "RSSMRA85T10H501Z", "06 1234567", "333 1", "note");
    a.Indirizzo = QStringLiteral("Via Roma");
    a.Num = QStringLiteral("12");
    a.Cap01 = QStringLiteral("0");
    a.Cap02 = QStringLiteral("0");
    a.Cap03 = QStringLiteral("1");
    a.Cap04 = QStringLiteral("8");
    a.Cap05 = QStringLiteral("4");
    a.Localita = QStringLiteral("Roma");
    a.Prov01 = QStringLiteral("R");
    a.Prov02 = QStringLiteral("M");
    QTest::newRow("completo") << a
                              << Anagrafiche::PerCambiale { "Rossi Mario", "RSSMRA85T10H501Z",
                                     "Via Roma 12", "00184", "Roma", "RM", "06 1234567" };
    // Clearing fields shows that nothing is filled in: an empty number still leaves the joining
    // blank ("Via Roma "), a missing third digit gives the four-character "0084", and the province
    // keeps only "R".
    a.Num.clear();
    a.Cap03.clear();
    a.Prov02.clear();
    a.CodFisc.clear();
    QTest::newRow("senza numero civico, una cifra e una lettera")
        << a
        << Anagrafiche::PerCambiale { "Rossi Mario", "", "Via Roma ", "0084", "Roma", "R",
               "06 1234567" };
}

void TestElenchiAnagrafica::perCambiale()
{
    QFETCH(TAnagrafica, anagrafica);
    QFETCH(Anagrafiche::PerCambiale, atteso);
    QCOMPARE(Anagrafiche::perCambiale(anagrafica), atteso);
}

// A directory with the archive's file name makes the file impossible to open as a file, and both
// scans must throw ErroreArchivio rather than return an empty list.
void TestElenchiAnagrafica::archivioInaccessibile()
{
    svuota();
    QVERIFY(QDir().mkdir(cartella() + QLatin1String(kFileAnagrafica)));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, Anagrafiche::trova(cartella(), {}));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, Anagrafiche::questioni(cartella()));
    // The directory is removed again, because svuota's QFile::remove cannot delete it.
    QVERIFY(QDir().rmdir(cartella() + QLatin1String(kFileAnagrafica)));
}

// Runs the tests with a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestElenchiAnagrafica)
#include "test_elenchi_anagrafica.moc"
