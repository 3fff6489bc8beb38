/*
 * Tests which cambiali join the lists against a fixed day, and the exact fixed-width lines built
 * for them. It also covers how those lines sort and how find-next and the search criteria match
 * text. Archives are built with ArchivioCambiali in temporary folders and scanned through
 * ElenchiCambiali, which returns lines tagged with their record positions plus the positions of
 * unreadable records. Scansione then turns those positions into a warning and relocates the record
 * behind a clicked line, even after the archive changed.
 */
#include "archive/archivi.h"
#include "archive/cp1252.h"
#include "elenchi/ricerca.h"
#include "elenchi/righe.h"
#include "monitoring/elenchicambiali.h"
#include "monitoring/scadenze.h"

#include <QTemporaryDir>
#include <QTest>

using Scadenze::Qualifica;

// The plain logic of the lists: which notes qualify, how lines read and sort, find next, the
// search rule, and the archive scans behind them.
class TestElenchi : public QObject
{
    Q_OBJECT
private slots:
    void qualificazione_data();
    void qualificazione();
    void righe_data();
    void righe();
    void ordine_data();
    void ordine();
    void ordinaTieneLOrdineDelFile();
    void trovaProssima_data();
    void trovaProssima();
    void ricerca_data();
    void ricerca();
    void scansioni();
    void avvisoIlleggibili_data();
    void avvisoIlleggibili();
    void ritrovaLaSchedaCliccata();
    void archivioInaccessibile();
};

namespace {

// A fixed "today", so rows written through tra give the same results on any run date.
const QDate kOggi(2025, 3, 10);

// Gives the date that many days from kOggi in the dd/MM/yyyy form the note fields hold, for
// example tra(-1) is 09/03/2025.
QString tra(int giorni)
{
    return kOggi.addDays(giorni).toString(QStringLiteral("dd/MM/yyyy"));
}

// Fills every field the lines show with fixed values, so each test varies only debtor, due date,
// notice days and paid flag, and changes further fields afterwards when it needs to.
TCambiale cambiale(
    const QString& debitore, const QString& dataSca, const QString& avviso, const QString& pagato)
{
    TCambiale c;
    c.Debitore = debitore;
    c.Tel = QStringLiteral("0543 123456");
    c.DataEmi = QStringLiteral("01/12/2024");
    c.DataSca = dataSca;
    c.Avviso = avviso;
    c.Pagato = pagato;
    c.Causale = QStringLiteral("Fornitura");
    c.Somma = QStringLiteral("1500,00");
    c.CodFisc = QStringLiteral("RSSMRA85T10A562S");
    return c;
}

// Keeps only the positions of the lines. In scansioni these are the 1-based record numbers in the
// archive file.
std::vector<qint64> posizioni(const std::vector<Righe::Riga>& righe)
{
    std::vector<qint64> p;
    for (const auto& r : righe)
        p.push_back(r.posizione);
    return p;
}

} // namespace

// Only Pagato "No" qualifies: "no", empty text and "Sì" are all excluded, and a paid note is
// excluded before its date is even read. inScadenza takes a note due within avviso days of today
// or already due, counting an empty avviso as 0. scaduta wants a due date before today and ignores
// avviso, so a non-numeric avviso makes only inScadenza unreadable.
void TestElenchi::qualificazione_data()
{
    QTest::addColumn<QString>("dataSca");
    QTest::addColumn<QString>("avviso");
    QTest::addColumn<QString>("pagato");
    QTest::addColumn<Qualifica>("inScadenza");
    QTest::addColumn<Qualifica>("scaduta");
    const QString no = QStringLiteral("No");
    // clang-format off
    QTest::newRow("preavviso 0, scade oggi")      << tra(0)  << "0"  << no << Qualifica::InElenco << Qualifica::Esclusa;
    QTest::newRow("preavviso 0, scade domani")    << tra(1)  << "0"  << no << Qualifica::Esclusa  << Qualifica::Esclusa;
    QTest::newRow("preavviso 0, scaduta ieri")    << tra(-1) << "0"  << no << Qualifica::InElenco << Qualifica::InElenco;
    QTest::newRow("fra 3 giorni, preavviso 3")    << tra(3)  << "3"  << no << Qualifica::InElenco << Qualifica::Esclusa;
    QTest::newRow("fra 3 giorni, preavviso 2")    << tra(3)  << "2"  << no << Qualifica::Esclusa  << Qualifica::Esclusa;
    QTest::newRow("fra 10 giorni, preavviso 30")  << tra(10) << "30" << no << Qualifica::InElenco << Qualifica::Esclusa;
    QTest::newRow("preavviso vuoto conta 0")      << tra(0)  << ""   << no << Qualifica::InElenco << Qualifica::Esclusa;
    QTest::newRow("preavviso vuoto, domani")      << tra(1)  << ""   << no << Qualifica::Esclusa  << Qualifica::Esclusa;
    QTest::newRow("pagata Sì, l'anno scorso")     << tra(-365) << "0" << "Sì" << Qualifica::Esclusa << Qualifica::Esclusa;
    QTest::newRow("pagato no in minuscolo")       << tra(-1) << "0"  << "no" << Qualifica::Esclusa << Qualifica::Esclusa;
    QTest::newRow("pagato vuoto")                 << tra(-1) << "0"  << ""   << Qualifica::Esclusa << Qualifica::Esclusa;
    QTest::newRow("preavviso non numerico")       << tra(-1) << "x3" << no << Qualifica::Illeggibile << Qualifica::InElenco;
    QTest::newRow("data inesistente")             << "31/02/2025" << "0" << no << Qualifica::Illeggibile << Qualifica::Illeggibile;
    QTest::newRow("data vuota")                   << ""      << "0"  << no << Qualifica::Illeggibile << Qualifica::Illeggibile;
    QTest::newRow("illeggibile ma pagata")        << "abc"   << "x"  << "Sì" << Qualifica::Esclusa << Qualifica::Esclusa;
    // clang-format on
}

void TestElenchi::qualificazione()
{
    QFETCH(QString, dataSca);
    QFETCH(QString, avviso);
    QFETCH(QString, pagato);
    QFETCH(Qualifica, inScadenza);
    QFETCH(Qualifica, scaduta);
    QCOMPARE(Scadenze::inScadenza(dataSca, avviso, pagato, kOggi), inScadenza);
    QCOMPARE(Scadenze::scaduta(dataSca, pagato, kOggi), scaduta);
}

// Debtor and Pagato are trimmed, an empty phone still takes its full width, and long fields are
// cut to the widths in the row names. For example, the 32-character debtor keeps its first 30
// characters, "Bartolomeo Giovannangeli Ferra", and the 26-character phone becomes "+39 0543
// 123456789".
void TestElenchi::righe_data()
{
    QTest::addColumn<bool>("monitoraggio");
    QTest::addColumn<TCambiale>("nota");
    QTest::addColumn<QString>("attesa");

    TCambiale lunga = cambiale(QStringLiteral("Bartolomeo Giovannangeli Ferrari"), // 32
        QStringLiteral("15/03/2024"), {}, QStringLiteral("No"));
    lunga.Tel = QStringLiteral("+39 0543 1234567890 int. 4");                          // 26
    lunga.Causale = QStringLiteral("Fornitura di legname stagionato per il cantiere"); // 47
    lunga.Somma = QStringLiteral("21500,00");

    TCambiale corta = cambiale(
        QStringLiteral("  Rossi  "), QStringLiteral("05/06/2025"), {}, QStringLiteral(" Sì "));
    corta.Tel.clear();

    // clang-format off
    QTest::newRow("monitoraggio, colonne tagliate a 30/18/40") << true << lunga << QStringLiteral(
        "Bartolomeo Giovannangeli Ferra  Tel. +39 0543 123456789  Data: 01/12/2024  Scad. 15/03/2024"
        "  Causale: Fornitura di legname stagionato per il c  € 21500,00");
    QTest::newRow("monitoraggio, colonne riempite")            << true << corta << QStringLiteral(
        "Rossi                           Tel.                     Data: 01/12/2024  Scad. 05/06/2025"
        "  Causale: Fornitura                                 € 1500,00");
    QTest::newRow("archivio, colonne tagliate a 28/38")        << false << lunga << QStringLiteral(
        "Bartolomeo Giovannangeli Fer  Data: 01/12/2024  Scad. 15/03/2024"
        "  Causale: Fornitura di legname stagionato per il  Importo: 21500,00         Pagato: No");
    QTest::newRow("archivio, pagato senza spazi")              << false << corta << QStringLiteral(
        "Rossi                         Data: 01/12/2024  Scad. 05/06/2025"
        "  Causale: Fornitura                               Importo: 1500,00          Pagato: Sì");
    // clang-format on
}

void TestElenchi::righe()
{
    QFETCH(bool, monitoraggio);
    QFETCH(TCambiale, nota);
    QFETCH(QString, attesa);
    // The expected line is built twice, and both results must match exactly. The first builder
    // works from the TCambiale.
    const QString riga = monitoraggio ? Righe::rigaMonitoraggio(nota) : Righe::rigaArchivio(nota);
    QCOMPARE(riga, attesa);
    // The scans build the same line straight from the record's bytes.
    const auto poste = Righe::posiziona<TCambiale>(
        kCampiCambiale, monitoraggio ? Righe::kRigaMonitoraggio : Righe::kRigaArchivio);
    // The second builder uses field positions computed once from kCampiCambiale and the chosen
    // layout, then fills them from the record's encoded bytes, as the scans do.
    QCOMPARE(Righe::componi(codifica(nota), poste), attesa);
    if (monitoraggio) {
        // Because every column before it is cut or padded to a fixed width, these offsets hold for
        // both the long and the short note.
        QCOMPARE(riga.mid(142, 4), QStringLiteral("  € ")); // positions 143-146
        QCOMPARE(Cp1252::codifica(riga).at(144), '\x80');   // the euro sign's byte when printed
    } else {
        QCOMPARE(riga.mid(139, 10), QStringLiteral("  Pagato: ")); // positions 140-149
    }
}

void TestElenchi::ordine_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("dopo");
    // clang-format off
    QTest::newRow("a-z piegate")                 << "rossi a"    << "ROSSI B";
    QTest::newRow("il giorno prima del mese")    << "01/12/2024" << "02/01/2024";
    QTest::newRow("prefisso prima")              << "Rossi"      << "Rossi Mario";
    QTest::newRow("lettere prima del trattino basso") << "rossi" << "_rossi";
    QTest::newRow("À non piegata")               << "À"          << "à";
    QTest::newRow("maiuscola accentata dopo z")  << "zeta"       << "Èrica";
    // Long lines compare four characters at a time where they are equal as stored.
    QTest::newRow("diverse dopo un lungo inizio") << "Rossi Mario  Tel. 0543 1" << "Rossi Mario  Tel. 0543 2";
    QTest::newRow("diverse a fine blocco")   << "Rossi Marin" << "Rossi Mario";
    QTest::newRow("piegate, poi diverse")    << "ROSSI MARIO a" << "rossi mario B";
    QTest::newRow("prefisso lungo prima")    << "Rossi Mario" << "Rossi Mario Luigi";
    QTest::newRow("À non piegata, in un blocco") << "Rossi MÀrio 2" << "Rossi Màrio 1";
    // clang-format on
}

// precede must be a strict order, never true both ways or for a line against itself, since ordina
// sorts with it.
void TestElenchi::ordine()
{
    QFETCH(QString, prima);
    QFETCH(QString, dopo);
    QVERIFY(Righe::precede(prima, dopo));
    QVERIFY(!Righe::precede(dopo, prima));
    QVERIFY(!Righe::precede(prima, prima));

    std::vector<Righe::Riga> righe = { { dopo, 1 }, { prima, 2 } };
    Righe::ordina(righe);
    QCOMPARE(righe.front().testo, prima);
}

void TestElenchi::ordinaTieneLOrdineDelFile()
{
    // Lines equal but for the case of a to z are equal, so they keep their file order.
    std::vector<Righe::Riga> righe = { { QStringLiteral("ROSSI"), 1 },
        { QStringLiteral("Bianchi"), 2 }, { QStringLiteral("rossi"), 3 },
        { QStringLiteral("Rossi"), 4 } };
    Righe::ordina(righe);
    // Bianchi comes first. The three Rossi spellings keep positions 1, 3, 4 as they were, so
    // ordina is stable.
    QCOMPARE(posizioni(righe), (std::vector<qint64> { 2, 1, 3, 4 }));
}

// Text that differs from ultima, ignoring a-z case, starts the search at the first line, the
// selected one included. The same text resumes after the selection and wraps to the top, and a
// line that is the only match stays selected. The result is -1 for empty text or no match.
// Matching finds substrings with a-z folded, leaves 'À' unfolded and keeps spaces, so " uno"
// matches "ALFA UNO".
void TestElenchi::trovaProssima_data()
{
    QTest::addColumn<int>("selezionata");
    QTest::addColumn<QString>("cercato");
    QTest::addColumn<QString>("ultima");
    QTest::addColumn<int>("attesa");
    // clang-format off
    QTest::newRow("testo nuovo parte dalla prima")      << 2 << "uno"   << ""     << 0;
    QTest::newRow("testo nuovo prova anche la selezionata") << 0 << "alfa" << "uno" << 0;
    QTest::newRow("stesso testo passa alla successiva") << 0 << "uno"   << "uno"  << 2;
    QTest::newRow("stesso testo riparte dall'alto")     << 2 << "uno"   << "uno"  << 0;
    QTest::newRow("unica corrispondenza resta")         << 1 << "due"   << "due"  << 1;
    QTest::newRow("stesso testo in maiuscolo")          << 0 << "UNO"   << "uno"  << 2;
    QTest::newRow("minuscolo trova maiuscolo")          << 0 << "beta"  << ""     << 1;
    QTest::newRow("testo vuoto non trova nulla")        << 1 << ""      << ""     << -1;
    QTest::newRow("nessuna corrispondenza")             << 1 << "zeta"  << ""     << -1;
    QTest::newRow("À non piegata")                      << 0 << "città" << ""     << -1;
    QTest::newRow("spazi non tolti")                    << 0 << " uno"  << ""     << 0;
    // clang-format on
}

void TestElenchi::trovaProssima()
{
    QFETCH(int, selezionata);
    QFETCH(QString, cercato);
    QFETCH(QString, ultima);
    QFETCH(int, attesa);
    const std::vector<Righe::Riga> righe = { { QStringLiteral("ALFA UNO"), 1 },
        { QStringLiteral("BETA DUE"), 2 }, { QStringLiteral("GAMMA UNO"), 3 },
        { QStringLiteral("CITTÀ"), 4 } };
    QCOMPARE(Righe::trovaProssima(righe, selezionata, cercato, ultima), attesa);
}

// A row passes when each non-blank criterion is a substring of the field at the same index, with
// a-z folded. Criteria made only of spaces are dropped but cannot rescue a failing one, and other
// spaces count as typed, so " rossi" matches "Mario Rossi" but "rossi " does not. An empty field
// matches no criterion, and "1500" matches inside "21500,00".
void TestElenchi::ricerca_data()
{
    QTest::addColumn<QStringList>("criteri");
    QTest::addColumn<bool>("attesa");
    // Fields: Debitore, CodFisc, DataEmi, DataSca, Creditore, Causale, Somma, Totale, Dom01, Note
    const auto criteri = [](std::initializer_list<std::pair<int, const char*>> voci) {
        QStringList c(10);
        for (const auto& [i, testo] : voci)
            c[i] = QString::fromUtf8(testo);
        return c;
    };
    // clang-format off
    QTest::newRow("nessun criterio: tutte")         << criteri({}) << true;
    QTest::newRow("rossi nel debitore")             << criteri({ { 0, "rossi" } }) << true;
    QTest::newRow("rossi e 2024 in scadenza")       << criteri({ { 0, "rossi" }, { 3, "2024" } }) << true;
    QTest::newRow("rossi ma 2023 in scadenza")      << criteri({ { 0, "rossi" }, { 3, "2023" } }) << false;
    QTest::newRow("1500 trova 21500,00")            << criteri({ { 6, "1500" } }) << true;
    QTest::newRow("un mese come testo")             << criteri({ { 2, "/03/2024" } }) << true;
    QTest::newRow("solo spazi non prende il posto di un criterio fallito")
        << criteri({ { 0, "bianchi" }, { 5, "  " } }) << false;
    QTest::newRow("solo spazi: nessun criterio")    << criteri({ { 5, "  " } }) << true;
    QTest::newRow("spazio davanti conta")           << criteri({ { 0, " rossi" } }) << true;
    QTest::newRow("spazio dietro conta")            << criteri({ { 0, "rossi " } }) << false;
    QTest::newRow("maiuscole piegate")              << criteri({ { 0, "MARIO" } }) << true;
    QTest::newRow("À non piegata")                  << criteri({ { 9, "CITTÀ" } }) << false;
    QTest::newRow("campo vuoto non contiene nulla") << criteri({ { 7, "0" } }) << false;
    // clang-format on
}

void TestElenchi::ricerca()
{
    QFETCH(QStringList, criteri);
    QFETCH(bool, attesa);
    const std::vector<QString> testi(criteri.begin(), criteri.end());
    const std::vector<QString> campi = { QStringLiteral("Mario Rossi"),
        QStringLiteral("RSSMRA85T10A562S"), QStringLiteral("10/03/2024"),
        QStringLiteral("10/06/2024"), QStringLiteral("Tirvanto"),
        QStringLiteral("Fornitura  legname"), QStringLiteral("21500,00"), QString(),
        QStringLiteral("Banca"), QStringLiteral("Consegna a Città di Castello") };
    QCOMPARE(Ricerca::Criteri(testi).soddisfa(campi), attesa);
}

// Six notes are written. For the due list, note 1 is overdue and note 4 is due today, so both
// join. Note 2's date does not exist and note 5's notice is not a number, so both are unreadable.
// Note 3 is paid and note 6 falls outside its 5-day notice. For the overdue list, note 4 drops out
// and note 5 joins, because the notice is ignored there.
void TestElenchi::scansioni()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.path() + u'/';
    const QString no = QStringLiteral("No");
    const std::vector<TCambiale> note = {
        cambiale(QStringLiteral("Rossi Mario"), tra(-1), QStringLiteral("0"), no),    // 1
        cambiale(QStringLiteral("Rossi Luca"), QStringLiteral("31/13/2024"), {}, no), // 2
        cambiale(QStringLiteral("Bianchi Anna"), tra(-9), {}, QStringLiteral("Sì")),  // 3
        cambiale(QStringLiteral("Verdi Sara"), tra(0), {}, no),                       // 4
        cambiale(QStringLiteral("Rossini Ugo"), tra(-2), QStringLiteral("due"), no),  // 5
        cambiale(QStringLiteral("Neri Paolo"), tra(30), QStringLiteral("5"), no),     // 6
    };
    {
        // The inner block ends the archive object's life before the scans open the same folder.
        ArchivioCambiali archivio(percorso);
        for (const TCambiale& c : note)
            archivio.accoda(c);
    }

    const auto inScadenza = ElenchiCambiali::cambialiInScadenza(percorso, kOggi);
    QCOMPARE(posizioni(inScadenza.righe), (std::vector<qint64> { 1, 4 }));
    QCOMPARE(inScadenza.illeggibili, (std::vector<qint64> { 2, 5 }));
    QCOMPARE(inScadenza.righe[1].testo, Righe::rigaMonitoraggio(note[3]));

    const auto scadute = ElenchiCambiali::cambialiScadute(percorso, kOggi);
    QCOMPARE(posizioni(scadute.righe), (std::vector<qint64> { 1, 5 }));
    QCOMPARE(scadute.illeggibili, (std::vector<qint64> { 2 }));
    QCOMPARE(scadute.righe[1].testo, Righe::rigaMonitoraggio(note[4]));

    std::array<QString, ElenchiCambiali::kNumeroCriteri> criteri;
    criteri[0] = QStringLiteral("rossi");
    // The search reads no date or notice, so note 2 is found, not reported unreadable, and "rossi"
    // also matches "Rossini Ugo". Its lines use the archive layout.
    const auto trovate = ElenchiCambiali::trovaCambiali(percorso, criteri);
    QCOMPARE(posizioni(trovate.righe), (std::vector<qint64> { 1, 2, 5 }));
    QVERIFY(trovate.illeggibili.empty());
    QCOMPARE(trovate.righe[2].testo, Righe::rigaArchivio(note[4]));
    criteri[0].clear();
    QCOMPARE(ElenchiCambiali::trovaCambiali(percorso, criteri).righe.size(), note.size());
}

// No positions give an empty warning. One gives the singular form. At most ten positions are
// listed, and the rest become "e un'altra" or "e altre N".
void TestElenchi::avvisoIlleggibili_data()
{
    QTest::addColumn<std::vector<qint64>>("posizioni");
    QTest::addColumn<QString>("atteso");
    // clang-format off
    QTest::newRow("nessuna") << std::vector<qint64> {} << QString();
    QTest::newRow("una")     << std::vector<qint64> { 7 }
        << "Attenzione: la scheda n. 7 non è leggibile e non compare nell'elenco.";
    QTest::newRow("due")     << std::vector<qint64> { 12, 40 }
        << "Attenzione: le schede n. 12, 40 non sono leggibili e non compaiono nell'elenco.";
    QTest::newRow("undici")  << std::vector<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }
        << "Attenzione: le schede n. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 e un'altra non sono leggibili "
           "e non compaiono nell'elenco.";
    QTest::newRow("tredici") << std::vector<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }
        << "Attenzione: le schede n. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 e altre 3 non sono leggibili "
           "e non compaiono nell'elenco.";
    // clang-format on
}

void TestElenchi::avvisoIlleggibili()
{
    QFETCH(std::vector<qint64>, posizioni);
    QFETCH(QString, atteso);
    QCOMPARE(Scansione::avvisoIlleggibili(posizioni), atteso);
}

// The notes differ only in Note, which the monitoring line does not show, so positions 2 and 3
// give the same line. The clicked position decides which one is opened.
void TestElenchi::ritrovaLaSchedaCliccata()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.path() + u'/';
    TCambiale gemella = cambiale(QStringLiteral("Rossi Mario"), tra(-1), {}, QStringLiteral("No"));
    ArchivioCambiali archivio(percorso);
    archivio.accoda(cambiale(QStringLiteral("Verdi Sara"), tra(-1), {}, QStringLiteral("No")));
    gemella.Note = QStringLiteral("seconda");
    archivio.accoda(gemella);
    gemella.Note = QStringLiteral("terza");
    archivio.accoda(gemella);
    const QString riga = Righe::rigaMonitoraggio(gemella);

    for (qint64 posizione : { 2, 3 }) {
        const auto trovata =
            Scansione::ritrova<TCambiale>(archivio, { riga, posizione }, Righe::rigaMonitoraggio);
        QVERIFY(trovata);
        QCOMPARE(trovata->first, posizione);
        QCOMPARE(trovata->second.Note, posizione == 2 ? u"seconda" : u"terza");
    }

    // Changed meanwhile at its position: the last note still giving the line is opened.
    archivio.sovrascrivi(2, cambiale(QStringLiteral("Gialli"), tra(-1), {}, QStringLiteral("No")));
    archivio.sovrascrivi(1, gemella);
    const auto spostata =
        Scansione::ritrova<TCambiale>(archivio, { riga, 2 }, Righe::rigaMonitoraggio);
    QVERIFY(spostata);
    QCOMPARE(spostata->first, 3);
    // A line that no record gives is not found, even when its position exists. Position 9 lies
    // past the three records.
    QVERIFY(!Scansione::ritrova<TCambiale>(archivio, { riga + u'x', 3 }, Righe::rigaMonitoraggio));
    QVERIFY(!Scansione::ritrova<TCambiale>(
        archivio, { QStringLiteral("Nessuno"), 9 }, Righe::rigaArchivio));
}

// A folder that does not exist makes the scans throw ErroreArchivio instead of returning empty
// lists.
void TestElenchi::archivioInaccessibile()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.path() + QStringLiteral("/non/esiste/");
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, ElenchiCambiali::cambialiInScadenza(percorso, kOggi));
    QVERIFY_THROWS_EXCEPTION(
        ErroreArchivio, ElenchiCambiali::trovaCambiali(percorso, std::array<QString, 10> {}));
}

QTEST_GUILESS_MAIN(TestElenchi)
#include "test_elenchi.moc"
