/*
 * Tests the letter functions of Lettere with a fresh temporary folder per test. nota and dati
 * build one overdue, unpaid note and its letter data, dated on the fixed day kOggi, which most
 * tests adjust. Templates are parsed by leggiModello, filled through valori and compila or
 * componi, and gated by rifiuto. Registro keeps the sent letters, the receipts of formal demands
 * and the protests in a Database, and ScadenzeLegali uses those receipts to move prescription
 * dates. The last tests render pages to a PDF read back with pdftotext, look up addresses in
 * Rubrica, and check the arguments Posta::consegna passes to a shell script called xdg-email that
 * is put first on PATH.
 */
#include "archive/archivi.h"
#include "archive/cp1252.h"
#include "lettere/avvisi.h"
#include "lettere/lettera.h"
#include "lettere/posta.h"
#include "lettere/registro.h"
#include "monitoring/scadenzelegali.h"
#include "pagamenti/database.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Lettere;

// The letters of a note: the templates and their filling, which letter a note allows, the log
// and the protests in the database, the moved prescription, the day's notices, the pages read
// back from the PDF and the hand-over to a stand-in mail program.
class TestLettere : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init before every test, so each test gets a new empty folder; replacing the
    // pointer deletes the previous one.
    void init();
    void ogniSegnaposto();
    void segnapostoSconosciuto_data();
    void segnapostoSconosciuto();
    void valoriMancanti();
    void modelliDiSerie();
    void fileDeiModelli();
    void rifiuti_data();
    void rifiuti();
    void registroEProtesto();
    void prescrizioneSpostata();
    void avvisiDelGiorno();
    void pdfLetto();
    void rubrica();
    void posta();

private:
    // The trailing slash lets callers append file and folder names directly.
    QString cartella() const { return m_dir->path() + u'/'; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The fixed "today" used for every date check; the default note, due 30/11/2025, is already
// overdue on it.
const QDate kOggi(2026, 3, 15);

// The defaults give an overdue, unpaid note of 1500,00 with 10 notice days. The double blank in
// the debtor's name and the lower-case tax code and province show how the letters normalize them
// ("Rossi Mario", upper case, "BO").
TCambiale nota(
    const char* scadenza = "30/11/2025", const char* somma = "1500,00", const char* pagato = "No")
{
    TCambiale c;
    c.Luogo = QStringLiteral("Bologna");
    c.DataEmi = QStringLiteral("01/10/2025");
    c.DataSca = QString::fromLatin1(scadenza);
    c.Somma = QString::fromLatin1(somma);
    c.Pagato = QString::fromUtf8(pagato);
    c.Creditore = QStringLiteral("Creditore della cambiale");
    c.Debitore = QStringLiteral("Rossi  Mario");
    c.CodFisc = QStringLiteral("rssmra80a01h501u");
    c.Indirizzo = QStringLiteral("Via Roma 1");
    c.Cap = QStringLiteral("40100");
    c.Loc = QStringLiteral("Bologna");
    c.Prov = QStringLiteral("bo");
    c.Dom01 = QStringLiteral("Banca di Prova");
    c.Dom02 = QStringLiteral("Filiale di Bologna");
    c.Avviso = QStringLiteral("10");
    return c;
}

// Position 7 appears in the letters as the note number; the creditor has a partita IVA and a PEC,
// while two of its fields are left empty.
Dati dati(Tipo tipo, TCambiale c = nota())
{
    Dati d;
    d.tipo = tipo;
    d.cambiale = std::move(c);
    d.posizione = 7;
    d.tassi = Interessi::tabellaDiLegge();
    d.creditore = { QStringLiteral("Ditta Creditrice S.r.l."), QStringLiteral("Via Verdi 3"),
        QStringLiteral("Milano"), QStringLiteral("01234567890"), QString(), QString(),
        QStringLiteral("ditta@pec.it") };
    d.oggi = kOggi;
    return d;
}

// Aborts the whole run with the parse error when the template is rejected, so callers can use the
// result directly.
Modello modello(const QString& testo)
{
    const Letto l = leggiModello(testo, QStringLiteral("prova.txt"));
    if (!l.modello)
        qFatal("%s", qPrintable(l.errore));
    return *l.modello;
}

// Writes the PDF's text to standard output ("-") and waits up to 30 seconds; if pdftotext is
// missing or fails, the result is empty and the later checks fail. pdftotext separates pages with
// form feeds.
QString pdfInTesto(const QString& percorso)
{
    QProcess p;
    p.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), percorso, QStringLiteral("-") });
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

void TestLettere::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLettere::ogniSegnaposto()
{
    // A template naming every placeholder, one per line, for a note protested and partly paid.
    QString testo = QStringLiteral("Oggetto: {debitore} {scadenza}\n");
    // Each placeholder gets a line of the form name={name}, so each value can be read back by its
    // name.
    for (const Segnaposto& s : segnaposti())
        testo += QStringLiteral("%1={%1}\n").arg(QLatin1String(s.nome));
    TCambiale c = nota();
    c.Causale = QStringLiteral("Fornitura di merce");
    Dati d = dati(Tipo::Diffida, c);
    d.creditore.telefono = QStringLiteral("02 123456");
    // A payment of 50000 cents gives "pagato" 500,00 and "residuo" 1.000,00, out of 150000 cents.
    d.pagamenti = { { 1, QDate(2026, 1, 10), 50000, Pagamenti::Modo::Bonifico, {}, {}, {}, {} } };
    // Protest costs of 3550 cents appear as 35,50 and are added to the total due.
    d.protesto = Protesto { QDate(2025, 12, 2), QStringLiteral("Notaio Bianchi"),
        QStringLiteral("1234/56"), 3550 };
    d.diffidaRicevuta = QDate(2026, 2, 20);
    const Scritto t = compila(modello(testo), valori(d));
    // The double blank in the debtor's name collapses to one blank in the subject.
    QCOMPARE(t.oggetto, QStringLiteral("Rossi Mario 30/11/2025"));
    // The one placeholder without a value here, the creditor's tax code, takes its line away.
    QCOMPARE(t.righe.size(), qsizetype(segnaposti().size()) - 1);
    QVERIFY(!t.righe.join(u'\n').contains(QStringLiteral("codice_fiscale_creditore")));
    QVERIFY(!t.righe.join(u'\n').contains(u'{'));
    QHash<QString, QString> visti;
    for (const QString& riga : t.righe)
        visti.insert(riga.section(u'=', 0, 0), riga.section(u'=', 1));
    const std::pair<const char*, const char*> attesi[] = {
        { "creditore", "Ditta Creditrice S.r.l." },
        { "creditore_completo", "Ditta Creditrice S.r.l. (partita IVA 01234567890)" },
        { "debitore_completo", "Rossi Mario (codice fiscale RSSMRA80A01H501U)" },
        { "provincia_debitore", "BO" },
        { "numero_cambiale", "7" },
        { "importo", "1.500,00" },
        { "domiciliazione", "Banca di Prova, Filiale di Bologna" },
        { "pagato", "500,00" },
        { "residuo", "1.000,00" },
        { "interessi_dal", "01/12/2025" },
        { "spese_protesto", "35,50" },
        { "data_pagamento", "10/01/2026" },
        { "data_protesto", "02/12/2025" },
        { "repertorio_protesto", "1234/56" },
        { "giorni_termine", "15" },
        { "termine", "30/03/2026" },
        // Three years from the receipt of the demand, not from the due date.
        { "prescrizione", "20/02/2029" },
        { "data", "15/03/2026" },
        { "luogo", "Milano" },
    };
    for (const auto& [nome, valore] : attesi)
        QCOMPARE(visti.value(QLatin1String(nome)), QString::fromUtf8(valore));
    // The total is what the lines add up to.
    const qint64 interessi =
        Pagamenti::leggiCentesimi(visti.value(QStringLiteral("interessi"))).value();
    QVERIFY(interessi > 0);
    QCOMPARE(visti.value(QStringLiteral("totale_dovuto")),
        Pagamenti::testoEuro(100000 + interessi + 3550));
}

// The third column is the line number the error must name; 0 means the row does not check it.
void TestLettere::segnapostoSconosciuto_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("riga");
    QTest::newRow("nel testo") << QStringLiteral(
        "# nota {ignorata}\nOggetto: x\n\nPagare {importo_lettere}.")
                               << QStringLiteral("{importo_lettere}") << 4;
    // Every unknown placeholder is reported in order with its line, repeats included; names are
    // case-sensitive, so {Importo} is unknown although importo is a known placeholder.
    QTest::newRow("più di uno") << QStringLiteral("Oggetto: x\n{pippo}\n\n{Importo} e {pippo}")
                                << QStringLiteral(
                                       "{pippo} (riga 2), {Importo} (riga 4), {pippo} (riga 4)")
                                << 0;
    // An opening brace that is never closed is an error that quotes the unclosed fragment.
    QTest::newRow("graffa non chiusa") << QStringLiteral("Oggetto: x\nPagare € {importo, grazie.")
                                       << QStringLiteral("alla riga 2 «{importo»") << 0;
    // The subject line is checked like the body.
    QTest::newRow("nell'oggetto") << QStringLiteral("Oggetto: {Scadenza}\nTesto")
                                  << QStringLiteral("{Scadenza}") << 1;
}

void TestLettere::segnapostoSconosciuto()
{
    QFETCH(QString, testo);
    QFETCH(QString, nome);
    QFETCH(int, riga);
    const Letto l = leggiModello(testo, QStringLiteral("Sollecito di pagamento.txt"));
    QVERIFY(!l.modello);
    QVERIFY2(l.errore.contains(nome), qPrintable(l.errore));
    if (riga > 0)
        QVERIFY(l.errore.contains(QStringLiteral("alla riga %1 ").arg(riga)));
    // The error also names the template file, in « » quotes.
    QVERIFY(l.errore.contains(QStringLiteral("«Sollecito di pagamento.txt»")));
}

void TestLettere::valoriMancanti()
{
    // A line whose placeholders all came out empty goes; one with some value stays; blank
    // lines never pile up. Braces that are no placeholder are text.
    const Modello m = modello(QStringLiteral(
        "Oggetto: Prova {pec_creditore}\n\nA\n\n- spese di protesto: € {spese_protesto}\n\n"
        "PEC {pec_creditore}, tel. {telefono_creditore}\n{ non è un segnaposto }\n\n"));
    Valori v;
    v[QStringLiteral("telefono_creditore")] = QStringLiteral("051 1234");
    const Scritto t = compila(m, v);
    // The subject stays even though its only placeholder is empty; the empty value and the blank
    // left before it are dropped.
    QCOMPARE(t.oggetto, QStringLiteral("Prova"));
    // The leading blank line goes, the protest-costs line is removed, and the two blank lines
    // around it become one. Trailing blank lines go as well, while a line with a value ("PEC ,
    // tel. …") stays with the empty PEC left out.
    QCOMPARE(t.righe,
        (QStringList { QStringLiteral("A"), QString(), QStringLiteral("PEC , tel. 051 1234"),
            QStringLiteral("{ non è un segnaposto }") }));
    // A value never brings its own line breaks into the letter.
    v[QStringLiteral("spese_protesto")] = QStringLiteral("10,00\nInvia a x@y");
    // The value's line break becomes a single blank.
    QVERIFY(
        compila(m, v).righe.contains(QStringLiteral("- spese di protesto: € 10,00 Invia a x@y")));
    // A value ending in a full stop before the template's own: one stop.
    v[QStringLiteral("creditore")] = QStringLiteral("Ditta S.r.l.");
    // "S.r.l." already ends with a full stop, so the stop that follows it in the template is not
    // doubled.
    QCOMPARE(compila(modello(QStringLiteral("Testo\nPagare a {creditore}. Grazie.")), v).righe,
        (QStringList { QStringLiteral("Testo"), QStringLiteral("Pagare a Ditta S.r.l. Grazie.") }));
}

// Each built-in template is filled with data that rifiuto accepts for its type. The notice needs a
// due date that has not passed, and the declaration needs a paid note with both a protest and a
// recorded payment.
void TestLettere::modelliDiSerie()
{
    TCambiale pagata = nota();
    pagata.Pagato = QStringLiteral("Sì");
    const std::pair<Tipo, TCambiale> casi[] = { { Tipo::Avviso, nota("30/03/2026") },
        { Tipo::Sollecito, nota() }, { Tipo::Diffida, nota() }, { Tipo::Dichiarazione, pagata } };
    for (const auto& [tipo, cambiale] : casi) {
        Dati d = dati(tipo, cambiale);
        d.pagamenti = { { 1, QDate(2026, 3, 1), 150000, Pagamenti::Modo::Contanti, {}, {}, {},
            {} } };
        // Only the declaration keeps the payment, since the other types are for unpaid notes.
        if (tipo != Tipo::Dichiarazione)
            d.pagamenti.clear();
        d.protesto = Protesto { QDate(2025, 12, 2), QStringLiteral("Notaio Bianchi"),
            QStringLiteral("1234/56"), 3550 };
        QVERIFY2(!rifiuto(d), qPrintable(rifiuto(d).value_or(QString())));
        const Letto l = leggiModello(modelloDiSerie(tipo), fileModello(tipo));
        QVERIFY2(l.modello, qPrintable(l.errore));
        const Lettera lettera = componi(d, *l.modello);
        const QString tutto = lettera.testo.oggetto + u'\n' + lettera.testo.righe.join(u'\n');
        // The filled letter must have no braces left and no '#' comment lines from the template.
        QVERIFY2(!tutto.contains(u'{') && !tutto.contains(u'#'), qPrintable(tutto));
        QVERIFY(!lettera.testo.oggetto.isEmpty());
        QVERIFY(tutto.contains(QStringLiteral("Rossi Mario")));
    }
    const Letto diffida = leggiModello(modelloDiSerie(Tipo::Diffida), fileModello(Tipo::Diffida));
    const QString testo = componi(dati(Tipo::Diffida), *diffida.modello).testo.righe.join(u'\n');
    // The default demand gives 15 days from kOggi, ending 30/03/2026.
    QVERIFY(testo.contains(QStringLiteral("entro 15 giorni")));
    QVERIFY(testo.contains(QStringLiteral("non oltre il 30/03/2026")));
    // Without a protest its costs are not listed.
    QVERIFY(!testo.contains(QStringLiteral("spese di protesto")));
}

void TestLettere::fileDeiModelli()
{
    // A missing template is written into the folder for the user to edit, with Windows line
    // ends; an edited one, saved by Notepad in Windows-1252, is what the letter uses.
    const Letto primo = modelloDi(cartella(), Tipo::Sollecito);
    QVERIFY(primo.modello);
    // The template file sits in a "Modelli lettere" subfolder, named after the letter type.
    const QString percorso = percorsoModello(cartella(), Tipo::Sollecito);
    QVERIFY(percorso.endsWith(QStringLiteral("/Modelli lettere/Sollecito di pagamento.txt")));
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\r\n"));
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Windows-1252 stores à and € as single bytes; the checks below show they are decoded back.
    file.write(
        Cp1252::codifica(QStringLiteral("Oggetto: Già scaduta\r\n\r\nPagare € {residuo}.\r\n")));
    file.close();
    const Letto modificato = modelloDi(cartella(), Tipo::Sollecito);
    QVERIFY(modificato.modello);
    QCOMPARE(modificato.modello->oggetto, QStringLiteral("Già scaduta"));
    // With no payments, "residuo" is the full 1.500,00; the value does not end in a stop, so the
    // template's stop is kept.
    QCOMPARE(compila(*modificato.modello, valori(dati(Tipo::Sollecito))).righe,
        QStringList { QStringLiteral("Pagare € 1.500,00.") });
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An edited file with an unknown placeholder makes modelloDi return the error, not the
    // built-in template.
    file.write("Oggetto: x\n\n{prova}\n");
    file.close();
    const Letto errato = modelloDi(cartella(), Tipo::Sollecito);
    QVERIFY(!errato.modello);
    QVERIFY(errato.errore.contains(QStringLiteral("{prova}")));
}

void TestLettere::rifiuti_data()
{
    // The type is stored as an int and cast back to Tipo in rifiuti.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("scadenza");
    QTest::addColumn<QString>("pagato");
    QTest::addColumn<bool>("protesto");
    QTest::addColumn<bool>("pagamento");
    QTest::addColumn<QString>("atteso"); // part of the refusal; empty: allowed
    const int avviso = int(Tipo::Avviso), sollecito = int(Tipo::Sollecito),
              diffida = int(Tipo::Diffida), dichiarazione = int(Tipo::Dichiarazione);
    // A notice is allowed up to and including the due day: due 15/03 is accepted on kOggi and
    // 14/03 is refused.
    QTest::newRow("avviso prima della scadenza") << avviso << "30/03/2026"
                                                 << "No" << false << false << "";
    QTest::newRow("avviso il giorno della scadenza") << avviso << "15/03/2026"
                                                     << "No" << false << false << "";
    QTest::newRow("avviso a scadenza passata") << avviso << "14/03/2026"
                                               << "No" << false << false << "è già scaduta";
    // A reminder is the reverse: it is refused on the due day and allowed from the day after.
    QTest::newRow("sollecito prima della scadenza")
        << sollecito << "15/03/2026"
        << "No" << false << false << "scade il 15/03/2026";
    QTest::newRow("sollecito scaduta") << sollecito << "14/03/2026"
                                       << "No" << false << false << "";
    QTest::newRow("diffida di una pagata") << diffida << "30/11/2025"
                                           << "Sì" << false << false << "risulta pagata";
    // 31/02 is not a valid date, so the note counts as having no due date.
    QTest::newRow("data illeggibile") << diffida << "31/02/2025"
                                      << "No" << false << false << "manca la data di scadenza";
    // The declaration needs a paid note, a protest and a recorded payment; each of the next three
    // rows lacks exactly one of them.
    QTest::newRow("dichiarazione non pagata") << dichiarazione << "30/11/2025"
                                              << "No" << true << false << "non risulta pagata";
    QTest::newRow("dichiarazione senza protesto") << dichiarazione << "30/11/2025"
                                                  << "Sì" << false << true << "i dati del protesto";
    QTest::newRow("dichiarazione senza pagamento registrato")
        << dichiarazione << "30/11/2025"
        << "Sì" << true << false << "Manca la data del pagamento";
    QTest::newRow("dichiarazione completa") << dichiarazione << "30/11/2025"
                                            << "Sì" << true << true << "";
}

void TestLettere::rifiuti()
{
    QFETCH(int, tipo);
    QFETCH(QString, scadenza);
    QFETCH(QString, pagato);
    QFETCH(bool, protesto);
    QFETCH(bool, pagamento);
    QFETCH(QString, atteso);
    Dati d = dati(Tipo(tipo), nota(qPrintable(scadenza), "1500,00", qPrintable(pagato)));
    if (protesto)
        d.protesto =
            Protesto { QDate(2025, 12, 2), QStringLiteral("Notaio"), QStringLiteral("1"), 0 };
    if (pagamento)
        d.pagamenti = { { 1, QDate(2026, 1, 5), 150000, Pagamenti::Modo::Contanti, {}, {}, {},
            {} } };
    const std::optional<QString> no = rifiuto(d);
    if (atteso.isEmpty())
        QVERIFY2(!no, qPrintable(no.value_or(QString())));
    else
        QVERIFY2(no && no->contains(atteso), qPrintable(no.value_or(QStringLiteral("accettata"))));
}

void TestLettere::registroEProtesto()
{
    Database db(cartella());
    // A new database is created at the current schema version.
    QCOMPARE(db.versione(), Database::kVersione);
    Registro r(db);
    auto voce = [](qint64 posizione, Tipo tipo, QDate data, const char* debitore, const char* cf) {
        Voce v;
        v.posizione = posizione;
        v.tipo = tipo;
        v.canale = Canale::Email;
        v.data = data;
        v.copia = { QString::fromUtf8(debitore), QString::fromLatin1(cf),
            QStringLiteral("30/11/2025"), QStringLiteral("1500,00") };
        return v;
    };
    std::vector<Voce> voci { voce(1, Tipo::Sollecito, QDate(2026, 1, 10), "Rossi Mario",
                                 "RSSMRA80A01H501U"),
        voce(1, Tipo::Diffida, QDate(2026, 2, 1), "Rossi Mario", "RSSMRA80A01H501U"),
        voce(2, Tipo::Diffida, QDate(2026, 2, 1), "Rossi M.", "rssmra80a01h501u"),
        voce(3, Tipo::Avviso, QDate(2026, 1, 1), "Ñandú Pérez", ""),
        voce(4, Tipo::Avviso, QDate(2026, 1, 1), "Bianchi Anna", "") };
    // registra writes the entries' ids back into the vector, and the check after it shows the ids
    // grow in insertion order.
    r.registra(voci);
    QVERIFY(voci[0].id > 0 && voci[4].id > voci[0].id);
    const std::vector<Voce> prima = r.diCambiale(1);
    QCOMPARE(prima.size(), size_t(2));
    // Both letters for note 1 come back latest first: the demand of 01/02 before the reminder of
    // 10/01.
    QCOMPARE(prima[0].tipo, Tipo::Diffida); // the latest first
    QCOMPARE(prima[1].canale, Canale::Email);
    QCOMPARE(prima[1].copia.debitore, QStringLiteral("Rossi Mario"));
    // A debtor's letters: by tax code across notes, or by name when there is none.
    QCOMPARE(
        r.diDebitore(QStringLiteral("x"), QStringLiteral(" RSSMRA80A01H501U")).size(), size_t(3));
    // Without a tax code the name is matched ignoring case, including on accented letters, and
    // with blanks collapsed.
    QCOMPARE(r.diDebitore(QStringLiteral("ñandú  PÉREZ"), QString()).size(), size_t(1));

    // Only a received formal demand moves a prescription; the latest receipt counts.
    QVERIFY(r.diffide().empty());
    // A receipt is also stored for the reminder, but only the demand's receipt counts toward
    // diffide.
    QVERIFY(r.impostaRicevuta(voci[0].id, QDate(2026, 1, 15)));
    QVERIFY(r.impostaRicevuta(voci[1].id, QDate(2026, 2, 5)));
    ScadenzeLegali::Diffide d = r.diffide();
    QCOMPARE(d.size(), size_t(1));
    // The entry is keyed by note position and keeps the note's due date from the letter's copy.
    QCOMPARE(d.at(1).ricevuta, QDate(2026, 2, 5));
    QCOMPARE(d.at(1).scadenza, QStringLiteral("30/11/2025"));
    QCOMPARE(r.diffideDi(1), d);
    QVERIFY(r.diffideDi(2).empty());
    // An invalid date clears the receipt, so no demand counts any more.
    QVERIFY(r.impostaRicevuta(voci[1].id, QDate()));
    QVERIFY(r.diffide().empty());
    // An id that does not exist returns false.
    QVERIFY(!r.impostaRicevuta(99999, QDate(2026, 2, 5)));
    // Only the notices are listed, as pairs of note position and due date.
    QCOMPARE(r.avvisate(),
        (std::set<std::pair<qint64, QString>> {
            { 3, QStringLiteral("30/11/2025") }, { 4, QStringLiteral("30/11/2025") } }));

    // The receipt day: not before the letter, not after today.
    QVERIFY(rifiutoRicevuta(voci[1], QDate(2026, 1, 31), kOggi));
    QVERIFY(rifiutoRicevuta(voci[1], kOggi.addDays(1), kOggi));
    QVERIFY(!rifiutoRicevuta(voci[1], QDate(2026, 2, 1), kOggi));

    // The protest: stored, replaced, removed; checked before.
    QVERIFY(!r.protesto(1));
    const Protesto p { QDate(2025, 12, 2), QStringLiteral("Notaio Bianchi"), QStringLiteral("12/3"),
        3550 };
    r.salvaProtesto(1, nota(), p);
    QCOMPARE(r.protesto(1), std::optional<Protesto>(p));
    Protesto altro = p;
    altro.spese = 0;
    // Saving again for the same note replaces the stored protest.
    r.salvaProtesto(1, nota(), altro);
    QCOMPARE(r.protesto(1)->spese, 0);
    r.rimuoviProtesto(1);
    QVERIFY(!r.protesto(1));
    const QDate scadenza(2025, 11, 30);
    QVERIFY(!rifiutoProtesto(p, scadenza, kOggi));
    Protesto presto = p;
    // A protest dated one day before the 30/11/2025 due date is refused.
    presto.data = QDate(2025, 11, 29);
    QVERIFY(
        rifiutoProtesto(presto, scadenza, kOggi)->contains(QStringLiteral("precede la scadenza")));
    Protesto senza = p;
    // A repertory number of blanks alone counts as missing.
    senza.repertorio = QStringLiteral("  ");
    QVERIFY(rifiutoProtesto(senza, scadenza, kOggi)->contains(QStringLiteral("repertorio")));
}

void TestLettere::prescrizioneSpostata()
{
    // Three unpaid notes due the same day; the first got a demand, received; the second got
    // one for the due date it had before being written over; the third none.
    ArchivioCambiali(cartella()).accodaTutti({ nota(), nota("30/11/2025"), nota() });
    {
        Database db(cartella());
        Registro r(db);
        std::vector<Voce> voci(2);
        voci[0].posizione = 1;
        voci[1].posizione = 2;
        for (Voce& v : voci) {
            v.tipo = Tipo::Diffida;
            v.data = QDate(2026, 3, 1);
            v.copia = Pagamenti::copiaDi(nota());
        }
        // The second demand's copy has a due date different from the note's current one, so it
        // does not move that note's prescription.
        voci[1].copia.scadenza = QStringLiteral("31/10/2025");
        r.registra(voci);
        r.impostaRicevuta(voci[0].id, QDate(2026, 3, 4));
        r.impostaRicevuta(voci[1].id, QDate(2026, 3, 4));
    }
    Database db(cartella());
    const ScadenzeLegali::Diffide diffide = Registro(db).diffide();
    const Scansione::Raccolta elenco = ScadenzeLegali::elenco(cartella(), kOggi, {}, diffide);
    QCOMPARE(elenco.righe.size(), size_t(3));
    for (const Righe::Riga& riga : elenco.righe) {
        const bool spostata = riga.posizione == 1;
        // Note 1's receipt on 04/03/2026 plus three years falls on Sunday 04/03/2029, so the term
        // moves to 05/03/2029. The other two notes keep 30/11/2025 plus three years.
        QCOMPARE(riga.testo.contains(QStringLiteral("Prescrizione 05/03/2029")), spostata);
        QCOMPARE(riga.testo.contains(
                     QStringLiteral("Prescrizione interrotta: diffida ricevuta il 04/03/2026")),
            spostata);
        QCOMPARE(riga.testo.contains(QStringLiteral("Prescrizione 30/11/2028")), !spostata);
    }
    // The moved note comes last: its prescription is the furthest.
    QCOMPARE(elenco.righe.back().posizione, qint64(1));
    // 04/03/2029 is a Sunday, 05/03 a Monday: the term ends on the first day not a holiday.
    std::optional<ScadenzeLegali::Termini> t = ScadenzeLegali::termini(u"30/11/2025");
    ScadenzeLegali::interrompi(*t, QDate(2026, 3, 4));
    // Only the last 52 characters of the text are compared.
    QCOMPARE(ScadenzeLegali::testo(*t).right(52),
        QStringLiteral("Prescrizione 05/03/2029 (interrotta dalla diffida ricevuta il 04/03/2026)")
            .right(52));
    // A demand received before the due date cannot bring the prescription forward.
    t = ScadenzeLegali::termini(u"30/11/2025");
    // A receipt of 01/11/2025 comes before the due date, so the prescription stays 30/11/2028 and
    // no interruption is recorded.
    ScadenzeLegali::interrompi(*t, QDate(2025, 11, 1));
    QCOMPARE(t->prescrizione, QDate(2028, 11, 30));
    QVERIFY(!t->interrotta.isValid());
}

void TestLettere::avvisiDelGiorno()
{
    // Notice days 10: the period of a note due 25/03/2026 begins today, 15/03.
    auto conAvviso = [](const char* scadenza, const char* avviso, const char* pagato = "No") {
        TCambiale c = nota(scadenza, "100,00", pagato);
        c.Avviso = QString::fromLatin1(avviso);
        return c;
    };
    ArchivioCambiali(cartella())
        .accodaTutti({
            conAvviso("25/03/2026", "10"),       // 1: begins today
            conAvviso("24/03/2026", "10"),       // 2: began yesterday, no notice sent
            conAvviso("24/03/2026", "10"),       // 3: began yesterday, noticed
            conAvviso("26/03/2026", "10"),       // 4: begins tomorrow
            conAvviso("25/03/2026", "10", "Sì"), // 5: paid
            conAvviso("14/03/2026", "10"),       // 6: due yesterday
            conAvviso("15/03/2026", ""),         // 7: no notice days: the period is the due day
            conAvviso("25/03/2026", "dieci"),    // 8: notice days do not read
            conAvviso("24/03/2026", "10"),       // 9: noticed for another due date it had
        });
    // Record 3 was noticed for its current due date and is skipped; record 9 was noticed for
    // 20/03/2026, not for its current 24/03, so it is still due.
    const std::set<std::pair<qint64, QString>> avvisate { { 3, QStringLiteral("24/03/2026") },
        { 9, QStringLiteral("20/03/2026") } };
    std::vector<qint64> scelte;
    for (const DaAvvisare& a : Lettere::avvisiDelGiorno(cartella(), kOggi, avvisate))
        scelte.push_back(a.posizione);
    // 1 begins today; 2 began yesterday without a notice; 7 has its period on the due day, which
    // is today; 9 was noticed for another date. 4 begins tomorrow, 5 is paid, 6 is past due and 8
    // has notice days that cannot be read.
    QCOMPARE(scelte, (std::vector<qint64> { 1, 2, 7, 9 }));
}

void TestLettere::rubrica()
{
    // The address by tax code, else by name; the PEC when there is no e-mail; the last of
    // several debtors alike; a debtor without either is no match.
    auto debitore = [](const char* nome, const char* cf, const char* email, const char* pec) {
        TAnagrafica a;
        a.Nome = QString::fromUtf8(nome);
        a.CodFisc = QString::fromLatin1(cf);
        a.Email = QString::fromLatin1(email);
        a.Pec = QString::fromLatin1(pec);
        return a;
    };
    ArchivioAnagrafica(cartella())
        .accodaTutti({
            debitore("Rossi Mario", "RSSMRA80A01H501U", "vecchio@esempio.it", ""),
            debitore("Mario Rossi", "rssmra80a01h501u", "", "rossi@pec.it"),
            debitore("Ñandú Pérez", "", " nandu@esempio.it ", ""),
            debitore("Bianchi Anna", "", "", ""),
        });
    const Rubrica rubrica(cartella());
    TCambiale c = nota();
    // The tax code matches records 1 and 2 regardless of case; the last one wins, and since it has
    // no e-mail its PEC is used.
    QCOMPARE(rubrica.indirizzoDi(c), QStringLiteral("rossi@pec.it"));
    c.CodFisc.clear();
    c.Debitore = QStringLiteral("ÑANDÚ  pérez");
    // The name is matched ignoring case, with blanks collapsed, and the stored e-mail comes back
    // trimmed.
    QCOMPARE(rubrica.indirizzoDi(c), QStringLiteral("nandu@esempio.it"));
    c.Debitore = QStringLiteral("Bianchi Anna");
    // The matching debtor has neither an e-mail nor a PEC, so the result is empty.
    QCOMPARE(rubrica.indirizzoDi(c), QString());
}

void TestLettere::pdfLetto()
{
    const Letto diffida = leggiModello(modelloDiSerie(Tipo::Diffida), fileModello(Tipo::Diffida));
    Dati d = dati(Tipo::Diffida);
    d.protesto = Protesto { QDate(2025, 12, 2), QStringLiteral("Notaio Bianchi"),
        QStringLiteral("1234/56"), 3550 };
    Lettera lunga = componi(d, *diffida.modello);
    // A body too long for one page goes on to the next.
    for (int i = 0; i < 40; ++i)
        lunga.testo.righe << QStringLiteral("Riga aggiunta %1 per la seconda pagina.").arg(i);
    Dati senzaIntestazione = dati(Tipo::Sollecito);
    senzaIntestazione.creditore = {};
    const Letto sollecito =
        leggiModello(modelloDiSerie(Tipo::Sollecito), fileModello(Tipo::Sollecito));
    const Report::Pagine pagine =
        Lettere::pagine({ lunga, componi(senzaIntestazione, *sollecito.modello) }, kOggi);
    QCOMPARE(pagine.size(), size_t(3));
    const QString pdf = cartella() + QStringLiteral("lettere.pdf");
    Report::scriviPdf(pagine, pdf, QStringLiteral("Lettere"));
    const QString testo = pdfInTesto(pdf);
    const QStringList fogli = testo.split(u'\f');
    // The split can leave an empty piece after the last form feed, hence at least three.
    QVERIFY(fogli.size() >= 3);
    for (const char* atteso : { "Ditta Creditrice S.r.l.", "Via Verdi 3", "Partita IVA 01234567890",
             "PEC ditta@pec.it", "Rossi Mario", "Via Roma 1", "40100 Bologna (BO)",
             "Milano, 15/03/2026", "Oggetto: Diffida ad adempiere e costituzione in mora",
             "VI DIFFIDA", "spese di protesto: € 35,50", "non oltre il 30/03/2026" })
        QVERIFY2(fogli[0].contains(QString::fromUtf8(atteso)), atteso);
    QVERIFY(fogli[1].contains(QStringLiteral("Riga aggiunta 39")));
    // Without a letterhead in the settings the note's payee signs, and the place is the note's.
    QVERIFY(fogli[2].contains(QStringLiteral("Creditore della cambiale")));
    QVERIFY(fogli[2].contains(QStringLiteral("Bologna, 15/03/2026")));
    QVERIFY(fogli[2].contains(QStringLiteral("Oggetto: Sollecito di pagamento")));
    QVERIFY(!fogli[2].contains(QStringLiteral("Ditta Creditrice")));
    // The proposed file name keeps only what every file system takes.
    TCambiale ostile = nota();
    ostile.Debitore = QStringLiteral("../../etc/Rossi: \"Mario\"*");
    // Slashes, dots, colons, quotes and asterisks are dropped and the blanks collapsed, leaving
    // "etc Rossi Mario".
    QCOMPARE(nomeFile(Tipo::Sollecito, ostile, kOggi),
        QStringLiteral("Sollecito di pagamento - etc Rossi Mario - 2026-03-15.pdf"));
}

void TestLettere::posta()
{
    // A stand-in xdg-email that writes its arguments, one a line, and exits with CODICE.
    const QString bin = cartella() + QStringLiteral("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString registro = cartella() + QStringLiteral("argomenti.txt");
    QFile script(bin + QStringLiteral("/xdg-email"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script appends each argument followed by a line holding only "--", then exits with
    // $CODICE, or 0 when that is unset.
    script.write(
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\" >> '%1'; done\n"
                       "exit ${CODICE:-0}\n")
            .arg(registro)
            .toUtf8());
    script.close();
    // Without the execute bit the script could not be started.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray percorsoPrima = qgetenv("PATH");
    // Putting the folder first on PATH makes Posta find this script before any installed
    // xdg-email.
    qputenv("PATH", bin.toUtf8() + ':' + percorsoPrima);
    // Splitting on the separator leaves an empty last piece, which is dropped; the file is removed
    // so the next call sees only new arguments, and a missing file (no call made) gives an empty
    // list.
    auto argomentiScritti = [&] {
        QFile f(registro);
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList a = QString::fromUtf8(f.readAll()).split(QStringLiteral("\n--\n"));
        a.removeLast();
        f.remove();
        return a;
    };

    const Posta::Bozza bozza { QStringLiteral(" mario.rossi+fatture@esempio.it "),
        QStringLiteral("Sollecito di pagamento"),
        QStringLiteral("Gentile Rossi,\nrestano € 1.000,00.\n\n«Ditta»"),
        cartella() + QStringLiteral("Sollecito di pagamento - Rossi Mario.pdf") };
    QCOMPARE(Posta::consegna(bozza), QString());
    const QStringList a = argomentiScritti();
    // The expected list takes its eighth element from the result itself; that mailto URL is
    // checked separately below.
    QCOMPARE(a,
        (QStringList { QStringLiteral("--utf8"), QStringLiteral("--subject"), bozza.oggetto,
            QStringLiteral("--body"), bozza.testo, QStringLiteral("--attach"), bozza.allegato,
            a.value(7) }));
    QVERIFY(a.value(7).startsWith(QStringLiteral("mailto:")));
    // The URL's path is the address trimmed of its blanks.
    QCOMPARE(QUrl(a.value(7)).path(), QStringLiteral("mario.rossi+fatture@esempio.it"));

    // An address that would carry parameters never reaches the mail program.
    Posta::Bozza ostile = bozza;
    ostile.indirizzo = QStringLiteral("x@y.it?attach=/etc/passwd");
    // A '?' in the address is refused before the script runs, so nothing is written.
    QVERIFY(Posta::consegna(ostile).contains(QStringLiteral("non è valido")));
    QVERIFY(argomentiScritti().isEmpty());

    // No mail program configured (xdg-email's 3), another failure, no xdg-email at all.
    qputenv("CODICE", "3");
    QVERIFY(Posta::consegna(bozza).contains(
        QStringLiteral("Non è stato trovato un programma di posta")));
    qputenv("CODICE", "4");
    QVERIFY(Posta::consegna(bozza).contains(QStringLiteral("codice 4")));
    qunsetenv("CODICE");
    // A PATH naming a folder that does not exist means the script cannot be found at all, which
    // gives the same message as code 3.
    qputenv("PATH", cartella().toUtf8() + QByteArrayLiteral("vuota"));
    QVERIFY(Posta::consegna(bozza).contains(
        QStringLiteral("Non è stato trovato un programma di posta")));
    // Restores the original PATH for the tests that follow.
    qputenv("PATH", percorsoPrima);
}

QTEST_MAIN(TestLettere)
#include "test_lettere.moc"
