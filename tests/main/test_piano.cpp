/*
 * Checks the instalment plan dialog, the stamp duty label of the note register, the stamp rate
 * read from the settings file and the start screen's count of notes to collect. Each plan test
 * fills the register with compila, sets allaModale to act on the plan dialog while it is modal,
 * then clicks cmdPianoRate and afterwards checks the archive, the register and the recorded
 * messages and print jobs. Answers queued in `risposte` settle, one each, the questions the plan
 * asks in the order they come. conta opens the notes archive anew on each call, so it counts what
 * was actually written.
 */
#include "app/TfrmAvvio.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmPianoRate.h"
#include "notes/bollo.h"
#include "notes/messaggi.h"
#include "reports/definizioni.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTest>

// The instalment plan, the stamp duty on the register and the menu's line of what to collect.
class TestPiano : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pianoDiDodiciRate();
    void pianoRifiutato_data();
    void pianoRifiutato();
    void pianoDaUnaSchedaInArchivio();
    void numeroDiRateFuoriIntervallo();
    void tastieraNelPiano();
    void serieConTestiTagliati();
    void serieSenzaCodiceFiscale();
    void bolloMentreSiDigita();
    void aliquotaDalleImpostazioni_data();
    void aliquotaDalleImpostazioni();
    void daIncassareAllAvvio();

private:
    // The total, 1200,05, is what a plan divides, and the due date becomes its first deadline.
    void compila()
    {
        auto* f = frmCambiali;
        f->txtLuogo->setText(QStringLiteral("Forlì"));
        f->txtDataEmi->setText(QStringLiteral("10/03/2025"));
        f->txtDataSca->setText(QStringLiteral("31/01/2027"));
        f->txtDebitore->setText(QStringLiteral("Rossi Mario"));
        f->txtCodFisc->setText(QStringLiteral("RSSMRA85T10A562S"));
        f->txtCreditore->setText(QStringLiteral("Tirvanto Recupero Crediti"));
        f->txtCausale->setText(QStringLiteral("Fornitura"));
        f->txtTotale->setText(QStringLiteral("1200,05"));
    }
    qint64 conta() const { return ArchivioCambiali(m_servizi->cartellaProgramma()).conta(); }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestPiano::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    // The register must be exposed before tests click its buttons or type into it.
    frmCambiali->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(frmCambiali));
}

void TestPiano::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestPiano::pianoDiDodiciRate()
{
    {
        // One note is stored first, so the series lands at positions 2 to 13.
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        TCambiale gia;
        gia.Luogo = QStringLiteral("già in archivio");
        archivio.accoda(gia);
    }
    compila();
    m_servizi->risposte = { true }; // print the series
    m_servizi->pdfStampa = m_servizi->cartellaProgramma() + QStringLiteral("serie.pdf");
    // Runs while the plan dialog is modal; a failing QVERIFY or QCOMPARE here returns from the
    // hook only.
    m_servizi->allaModale = [](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        QVERIFY(piano);
        QCOMPARE(piano->txtTotale->text(), QStringLiteral("1200,05")); // the register's total
        QCOMPARE(piano->txtPrimaScadenza->text(), QStringLiteral("31/01/2027"));
        QCOMPARE(piano->cboIntervallo->currentText(), QStringLiteral("1 mese"));
        piano->spnRate->setValue(12);
        // The preview: 12 notes and the totals row, the odd cents on the first.
        QCOMPARE(piano->tblAnteprima->rowCount(), 13);
        // Worked: 120005 cents over 12 is 10000 with 5 left over, so the first note carries 100,05
        // and the others 100,00.
        QCOMPARE(piano->tblAnteprima->item(0, 2)->text(), QStringLiteral("100,05"));
        // Monthly from 31/01 keeps the end of month: February 2027 ends on the 28th.
        QCOMPARE(piano->tblAnteprima->item(1, 1)->text(), QStringLiteral("28/02/2027"));
        QCOMPARE(piano->tblAnteprima->item(1, 3)->text(), QStringLiteral("CENTO/00"));
        // 1,20 is 12 per mille of 100, and the totals row holds twelve times it, 14,40.
        QCOMPARE(piano->tblAnteprima->item(1, 4)->text(), QStringLiteral("1,20"));
        QCOMPARE(piano->tblAnteprima->item(12, 2)->text(), QStringLiteral("1200,05"));
        QCOMPARE(piano->tblAnteprima->item(12, 4)->text(), QStringLiteral("14,40"));
        QTest::mouseClick(piano->btnCrea, Qt::LeftButton);
        QVERIFY(!piano->isVisible());
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);

    // One old note plus the twelve new ones.
    QCOMPARE(conta(), 13);
    ArchivioCambiali archivio(m_servizi->cartellaProgramma());
    const QStringList scadenze = { "31/01/2027", "28/02/2027", "31/03/2027", "30/04/2027" };
    for (int i = 0; i < 12; ++i) {
        // The first new note is at position 2, so note i is at 2 + i.
        const TCambiale c = archivio.leggi(2 + i);
        // Only the first four deadlines are listed; the last one is checked at position 13 below.
        if (i < scadenze.size())
            QCOMPARE(c.DataSca, scadenze[i]);
        QCOMPARE(c.Somma, i == 0 ? QStringLiteral("100,05") : QStringLiteral("100,00"));
        QCOMPARE(c.ImpLettere, QStringLiteral("CENTO"));
        QCOMPARE(c.Causale, QStringLiteral("Fornitura - rata %1/12").arg(i + 1));
        QCOMPARE(c.Rate, QStringLiteral("12"));
        QCOMPARE(c.Totale, QStringLiteral("1200,05"));
        QCOMPARE(c.Debitore, QStringLiteral("Rossi Mario"));
        QCOMPARE(c.Pagato, QStringLiteral("No"));
    }
    QCOMPARE(archivio.leggi(13).DataSca, QStringLiteral("31/12/2027"));
    // The register shows the first new note; the series went to the printer in one job.
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmCambiali->txtImporto->text(), QStringLiteral("100"));
    QCOMPARE(frmCambiali->txtCents->text(), QStringLiteral("05"));
    // The message gets the number of notes and the first and last positions.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPianoCreato.arg(12).arg(2).arg(13) });
    // A single print job holding twelve entries, one per note.
    QCOMPARE(m_servizi->stampe.size(), 1u);
    QCOMPARE(m_servizi->stampe[0].size(), 12u);
    QVERIFY(QFile::exists(m_servizi->pdfStampa));
    if (!qEnvironmentVariableIsEmpty("TIRVANTO_SERIE_PDF")) // to look at the pages by hand
        QFile::copy(m_servizi->pdfStampa, qEnvironmentVariable("TIRVANTO_SERIE_PDF"));
}

void TestPiano::pianoRifiutato_data()
{
    QTest::addColumn<QString>("totale");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("archivioBloccato");
    // Worked for the last row: 99999999999999 cents over 12 is 8333333333333 with 3 left, so the
    // first note would be 83333333333,36, eleven digits before the comma.
    QTest::addColumn<QString>("messaggio");
    // 0,11 over 12 notes is less than one cent each.
    QTest::newRow("totale sotto un centesimo a rata") << "0,11"
                                                      << "31/01/2027" << false << kMsgPianoTotale;
    QTest::newRow("totale vuoto") << ""
                                  << "31/01/2027" << false << kMsgPianoTotale;
    QTest::newRow("data mancante") << "1200,00"
                                   << "" << false << kMsgPianoData;
    // The blocked case puts a folder where the archive file belongs.
    QTest::newRow("archivio non scrivibile") << "1200,00"
                                             << "31/01/2027" << true << kMsgArchivioNonAccessibile;
    QTest::newRow("tre decimali") << "12,345"
                                  << "31/01/2027" << false << kMsgPianoTotaleNonValido;
    QTest::newRow("punto decimale") << "12.5"
                                    << "31/01/2027" << false << kMsgPianoTotaleNonValido;
    // 12 notes of 83 billion: more digits than a note's amount holds.
    QTest::newRow("rata oltre dieci cifre")
        << "999999999999,99"
        << "31/01/2027" << false << kMsgPianoRataTroppoGrande.arg("83333333333,36");
}

void TestPiano::pianoRifiutato()
{
    QFETCH(QString, totale);
    QFETCH(QString, data);
    QFETCH(bool, archivioBloccato);
    QFETCH(QString, messaggio);
    if (archivioBloccato) // a folder in the archive's place: it cannot be opened
        QVERIFY(QDir(m_servizi->cartellaProgramma()).mkdir(QLatin1String(kFileCambiali)));
    compila();
    // Becomes false if the dialog closes on Crea; every rejected row must leave it open.
    bool aperto = true;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        piano->spnRate->setValue(12);
        piano->txtTotale->setText(totale);
        piano->txtPrimaScadenza->setText(data);
        QTest::mouseClick(piano->btnCrea, Qt::LeftButton);
        aperto = piano->isVisible();
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    QCOMPARE(m_servizi->testi(), QStringList { messaggio });
    QVERIFY(aperto); // the user can mend it and try again
    // Nothing printed and, unless the archive is a folder, nothing stored; counting is skipped in
    // that case.
    QVERIFY(m_servizi->stampe.empty());
    if (!archivioBloccato)
        QCOMPARE(conta(), 0);
    QVERIFY(frmCambiali->lblPosizione->text().isEmpty());

    // Without the note's own data there is nothing to copy: the plan does not open.
    m_servizi->avvisi.clear();
    // With the reason cleared the note lacks data the plan copies, and the expected message names
    // that field.
    frmCambiali->txtCausale->clear();
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPianoDatiScheda.arg("la causale") });
}

// A plan made from a note already in the archive replaces it: its debt is not counted twice.
void TestPiano::pianoDaUnaSchedaInArchivio()
{
    // Saved as an ordinary note of 1200 while the register's total field keeps 1200,05.
    compila();
    frmCambiali->txtImporto->setText(QStringLiteral("1200"));
    QTest::mouseClick(frmCambiali->cmdSalva, Qt::LeftButton); // position 1
    {
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        TCambiale altra;
        altra.Luogo = QStringLiteral("altra");
        archivio.accoda(altra); // position 2
    }
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("1"));
    m_servizi->avvisi.clear();
    m_servizi->risposte = { false, true, false }; // not now; yes; do not print
    m_servizi->allaModale = [](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        piano->spnRate->setValue(3);
        // The first Crea asks whether to replace note 1 and gets no.
        QTest::mouseClick(piano->btnCrea, Qt::LeftButton);
        QVERIFY(piano->isVisible()); // declined: nothing written, the plan still there
        QTest::mouseClick(piano->btnCrea, Qt::LeftButton);
        QVERIFY(!piano->isVisible());
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    QCOMPARE(m_servizi->testi(),
        (QStringList { kMsgPianoSostituzione.arg(1), kMsgPianoSostituzione.arg(1),
            kMsgPianoCreatoSostituita.arg(3).arg(1).arg(3).arg(4) }));
    // The replaced note at 1 plus two new ones appended after the unrelated note at 2.
    QCOMPARE(conta(), 4);
    ArchivioCambiali archivio(m_servizi->cartellaProgramma());
    QStringList causali;
    qint64 totale = 0;
    // The plan's notes are at 1, 3 and 4; position 2 is the unrelated note.
    for (const qint64 p : { 1, 3, 4 }) {
        const TCambiale c = archivio.leggi(p);
        causali << c.Causale;
        // Dropping the comma turns each amount into cents, so the sum shows the series adds up to
        // the total once, whatever its split.
        totale += QString(c.Somma).remove(u',').toLongLong();
    }
    QCOMPARE(causali,
        (QStringList { "Fornitura - rata 1/3", "Fornitura - rata 2/3", "Fornitura - rata 3/3" }));
    QCOMPARE(totale, 120005); // the debt once: 1200,05 in all
    QCOMPARE(archivio.leggi(2).Luogo, QStringLiteral("altra"));
    // The register stays on position 1, the note that was replaced.
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("1"));
}

// The number of notes states its range; a number outside it is refused whole, never cut.
void TestPiano::numeroDiRateFuoriIntervallo()
{
    compila();
    QString etichetta, valore;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        // Read before any typing, so the label must state the range on its own.
        etichetta = piano->lblRate->text();
        piano->spnRate->setValue(12);
        piano->spnRate->setFocus();
        // Typing 150 over the selected 12 enters a value above the range.
        piano->spnRate->selectAll();
        QTest::keyClicks(piano->spnRate, QStringLiteral("150"));
        QTest::keyClick(piano->spnRate, Qt::Key_Return);
        // The box still reads 12 after Return: the value is refused, not clamped to 120.
        valore = piano->spnRate->text();
        QCOMPARE(piano->tblAnteprima->rowCount(), 13); // still the plan of 12
        // reject closes the dialog without creating anything.
        piano->reject();
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    QVERIFY(etichetta.contains(QStringLiteral("2–120")));
    // A single message naming the range, 2 to 120.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPianoNumeroRate.arg(2).arg(120) });
    QCOMPARE(valore, QStringLiteral("12"));
    QCOMPARE(conta(), 0);
}

// Tab goes through every box (the date box does not open its calendar on the way) and Escape
// closes the dialog, writing nothing.
void TestPiano::tastieraNelPiano()
{
    compila();
    QStringList ordine;
    int calendari = 0;
    bool chiuso = false;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        // The hook fires for every modal dialog, a calendar included; any dialog other than the
        // plan is only counted.
        if (!piano) {
            ++calendari;
            return;
        }
        // The dialog must be the active window for the key clicks to move its focus.
        QApplication::setActiveWindow(piano);
        QVERIFY2(piano->txtTotale->hasFocus(),
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                   : QStringLiteral("nessuno")));
        // Seven Tabs from txtTotale pass the six other controls and come back to it.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ordine << QApplication::focusWidget()->objectName();
        }
        // Escape is sent from the date box, so the dialog must close from there too.
        piano->txtPrimaScadenza->setFocus();
        QTest::keyClick(piano->txtPrimaScadenza, Qt::Key_Escape);
        chiuso = !piano->isVisible();
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    QCOMPARE(ordine,
        (QStringList { "spnRate", "txtPrimaScadenza", "cboIntervallo", "tblAnteprima", "btnCrea",
            "btnAnnulla", "txtTotale" }));
    // No calendar opened while Tab crossed the date box.
    QCOMPARE(calendari, 0);
    QVERIFY(chiuso);
    QCOMPARE(conta(), 0);
}

// A series whose texts do not fit their boxes is named once before printing, not note by note.
void TestPiano::serieConTestiTagliati()
{
    compila();
    // Sixty wide letters that do not fit the creditor box.
    frmCambiali->txtCreditore->setText(QString(60, u'W'));
    m_servizi->risposte = { true, false }; // print the series; then no, not cut
    m_servizi->allaModale = [](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        piano->spnRate->setValue(4);
        QTest::mouseClick(piano->btnCrea, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    const QStringList testi = m_servizi->testi();
    // Two questions: whether to print, then a single warning about cut texts.
    QCOMPARE(testi.size(), 2);
    QVERIFY(testi[1].contains(QStringLiteral("tagliati")));
    // The creditor box's caption appears once for the whole series, not once per note.
    QCOMPARE(testi[1].count(Report::didascaliaCambiale(QStringLiteral("txtCreditore"))), 1);
    QVERIFY(testi[1].contains(QStringLiteral("tagliati in tutte le rate:")));
    // Declining keeps the series stored but unprinted: four notes, no print job.
    QVERIFY(m_servizi->stampe.empty());
    QCOMPARE(conta(), 4);
}

void TestPiano::bolloMentreSiDigita()
{
    auto* f = frmCambiali;
    QCOMPARE(f->lblBollo->text(), QString()); // a new note of nothing
    f->txtImporto->setFocus(Qt::TabFocusReason);
    // The label follows each key typed into the focused box, with no save.
    QTest::keyClicks(f->txtImporto, QStringLiteral("1500"));
    // 1500 at 12 per mille is 18,00.
    QCOMPARE(f->lblBollo->text(), QStringLiteral("Imposta di bollo: € 18,00 (12 per mille)"));
    // A screen reader hears the amount, not only what the label is for.
    QCOMPARE(f->lblBollo->accessibleName(), f->lblBollo->text());
    f->txtCents->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f->txtCents, QStringLiteral("99"));
    QCOMPARE(f->lblBollo->text(),
        QStringLiteral("Imposta di bollo: € 18,00 (12 per mille)")); // 18,01188
    // Replacing 1500 with 20 keeps the 99 cents: 20,99 at 12 per mille is about 0,25, yet 0,50 is
    // expected.
    f->txtImporto->selectAll();
    QTest::keyClicks(f->txtImporto, QStringLiteral("20"));
    QCOMPARE(f->lblBollo->text(), QStringLiteral("Imposta di bollo: € 0,50 (12 per mille)"));
    // Typing raises no message.
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestPiano::aliquotaDalleImpostazioni_data()
{
    QTest::addColumn<QByteArray>("impostazioni");
    QTest::addColumn<QString>("bollo"); // on 1500 euros
    // The rejected value the warning must quote; a null string means no warning is expected.
    QTest::addColumn<QString>("scartata");
    const QString legge = QStringLiteral("Imposta di bollo: € 18,00 (12 per mille)");
    // Without the file the rate of 12 per mille applies.
    QTest::newRow("nessun file") << QByteArray() << legge << QString();
    QTest::newRow("dieci") << QByteArray("Aliquota=10")
                           << "Imposta di bollo: € 15,00 (10 per mille)" << QString();
    QTest::newRow("decimali") << QByteArray("Aliquota=12,50")
                              << "Imposta di bollo: € 18,70 (12,5 per mille)" << QString();
    QTest::newRow("zero: nessun bollo")
        << QByteArray("Aliquota=0") << "Imposta di bollo: nessuna (0 per mille)" << QString();
    // Each rejected rate falls back to the default label and is quoted in the warning.
    QTest::newRow("negativa") << QByteArray("Aliquota=-3") << legge << "-3";
    QTest::newRow("lettere") << QByteArray("Aliquota=abc") << legge << "abc";
    QTest::newRow("esponente") << QByteArray("Aliquota=1e9") << legge << "1e9";
    QTest::newRow("oltre cento") << QByteArray("Aliquota=100,01") << legge << "100,01";
    // The value is empty but the string is not null, so a warning is still expected.
    QTest::newRow("vuota") << QByteArray("Aliquota=") << legge << "";
}

void TestPiano::aliquotaDalleImpostazioni()
{
    QFETCH(QByteArray, impostazioni);
    QFETCH(QString, bollo);
    QFETCH(QString, scartata);
    auto* f = frmCambiali;
    // Closed first, so the next show reads the settings again.
    f->close();
    if (!impostazioni.isEmpty()) {
        QFile ini(m_servizi->cartellaProgramma() + QStringLiteral("Impostazioni.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // One section holding the row's line, with CRLF line ends.
        ini.write("[Imposta di bollo]\r\n" + impostazioni + "\r\n");
    }
    // Read each time the register is shown; a faulty rate is named once, not each time.
    for (int volta = 0; volta < 2; ++volta) {
        f->showMaximized();
        f->txtImporto->setText(QStringLiteral("1500"));
        QCOMPARE(f->lblBollo->text(), bollo);
        f->close();
    }
    // A null `scartata` expects no message; any other expects exactly one, even though the
    // register was shown twice.
    const QStringList attesi =
        scartata.isNull() ? QStringList() : QStringList { Bollo::avvisoAliquota(scartata) };
    QCOMPARE(m_servizi->testi(), attesi);
    if (!attesi.isEmpty()) {
        QVERIFY(attesi.front().contains(QStringLiteral("Impostazioni.ini")));
        QVERIFY(attesi.front().contains(QStringLiteral("Aliquota")));
    }
}

void TestPiano::daIncassareAllAvvio()
{
    // The start screen is hidden and shown again so it counts the archive anew.
    frmCambiali->close();
    frmAvvio->hide();
    frmAvvio->show();
    // A short wait lets any update of the button happen before checking it stays hidden, since
    // QTRY cannot wait for something not to appear.
    QTest::qWait(50);
    QVERIFY(!frmAvvio->btnDaIncassare->isVisible()); // an empty archive says nothing
    frmAvvio->hide();
    {
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        const auto nota = [](const char* scadenza, const char* pagato) {
            TCambiale c;
            c.DataSca = QLatin1String(scadenza);
            c.Avviso = QStringLiteral("0");
            c.Pagato = QString::fromUtf8(pagato);
            return c;
        };
        archivio.accoda(nota("01/03/2025", "No")); // expired
        archivio.accoda(nota("10/03/2025", "No")); // due today
        archivio.accoda(nota("01/03/2025", "Sì")); // paid
        archivio.accoda(nota("11/03/2025", "No")); // due tomorrow
    }
    frmAvvio->show();
    // Only the two unpaid notes due by today are counted; the paid one and tomorrow's are not.
    QTRY_VERIFY(frmAvvio->btnDaIncassare->isVisible());
    QCOMPARE(frmAvvio->btnDaIncassare->text(),
        QStringLiteral("Da incassare: 2 cambiali in scadenza o scadute"));

    QStringList aperti;
    // Records the class name of each modal dialog opened from the button.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        aperti << QString::fromLatin1(dialogo.metaObject()->className());
    };
    // The button must open the register, hide the start screen and open the list of notes falling
    // due.
    QTest::mouseClick(frmAvvio->btnDaIncassare, Qt::LeftButton);
    QVERIFY(frmCambiali->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QCOMPARE(aperti, QStringList { "TfrmCambialiInScadenza" });

    // One note: the singular.
    frmCambiali->close();
    {
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        // Marking note 1 paid leaves only the note due today.
        TCambiale pagata = archivio.leggi(1);
        pagata.Pagato = QStringLiteral("Sì");
        archivio.sovrascrivi(1, pagata);
    }
    frmAvvio->hide();
    frmAvvio->show();
    QTRY_COMPARE(frmAvvio->btnDaIncassare->text(),
        QStringLiteral("Da incassare: 1 cambiale in scadenza o scaduta"));
}

// The legal check of a series names what is missing once for all its notes.
void TestPiano::serieSenzaCodiceFiscale()
{
    compila();
    // Without the issuer's tax code the legal check fails for every note of the series.
    frmCambiali->txtCodFisc->clear();
    m_servizi->risposte = { true, false }; // print the series; then no, not without it
    m_servizi->allaModale = [](QDialog& dialogo) {
        auto* piano = qobject_cast<TfrmPianoRate*>(&dialogo);
        piano->spnRate->setValue(3);
        QTest::mouseClick(piano->btnCrea, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdPianoRate, Qt::LeftButton);
    // The notes are stored even though printing is then declined.
    QCOMPARE(conta(), 3);
    const QStringList testi = m_servizi->testi();
    QCOMPARE(testi.size(), 2);
    // A single message for all three notes, stating how many they are.
    QCOMPARE(testi[1],
        QStringLiteral("In tutte le 3 cambiali mancano: il codice fiscale dell'emittente.\n\n"
                       "Le cambiali potrebbero non valere come titolo esecutivo. Stampare "
                       "comunque?"));
    QVERIFY(m_servizi->stampe.empty());
}

QTEST_MAIN(TestPiano)
#include "test_piano.moc"
