/*
 * Drives the summary request screen and the statement it opens through their real widgets, over a
 * four-note archive written in init. Tests fill the boxes as the user does (compila, scegli) and
 * press Visualizza through visualizza, which checks that the opened dialog is the statement, runs
 * the test's action on it while it is shown, then removes the hook. Warnings, questions and prints
 * are recorded by the test services and compared afterwards, and risposte queues the answers to
 * questions. The four notes give the totals checked below: Rossi € 1.500,00 (paid), Rossini €
 * 250,50, Bianchi € 0,10 and € 0,20.
 */
#include "archive/archivi.h"
#include "elenchi/messaggi.h"
#include "main/schermi.h"
#include "reports/definizioni.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "summaries/TfrmRiepCosti.h"
#include "summaries/messaggi.h"
#include "supporto/digita.h"
#include "supporto/serviziprova.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

// The summary request and the payment statement through their real widgets, over a small
// crafted archive.
class TestSchermiRiepilogo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void richiestaAlloSchermo();
    void caselleElencoNonSiDigitano();
    void controlliInOrdine_data();
    void controlliInOrdine();
    void prospetto();
    void schedeIlleggibili();
    void stampa();
    void archivioInaccessibile();

private:
    // 1 Rossi 01/03 paid, 2 Rossini 15/03, 3 Bianchi 31/03, 4 Bianchi 01/04.
    void riempiArchivio(const QString& sommaRossini = QStringLiteral("250,50"))
    {
        // Notes are appended in order, so their positions are 1 to 4 as listed above.
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        archivio.accoda(nota("Rossi Mario", "RSSMRA80A01H501U", "01/03/2024", "1500,00", "Sì"));
        // Rossini's amount is set apart so that schedeIlleggibili can write one that does not read
        // as a number.
        TCambiale rossini = nota("Rossini Luigi", "RSSLGU75B02F205X", "15/03/2024", "");
        rossini.Somma = sommaRossini;
        archivio.accoda(rossini);
        archivio.accoda(nota("Bianchi Anna", "BNCNNA90C41L219K", "31/03/2024", "0,10"));
        archivio.accoda(nota("Bianchi Anna", "BNCNNA90C41L219K", "01/04/2024", "0,20"));
    }
    // The issue date is the same for every note; only the due date decides whether a note falls in
    // the range.
    static TCambiale nota(const char* debitore, const char* codFisc, const char* scadenza,
        const char* somma, const char* pagato = "No")
    {
        TCambiale c;
        c.Debitore = QString::fromUtf8(debitore);
        c.CodFisc = QString::fromUtf8(codFisc);
        c.DataEmi = QStringLiteral("01/12/2023");
        c.DataSca = QString::fromUtf8(scadenza);
        c.Causale = QStringLiteral("Fornitura");
        c.Somma = QString::fromUtf8(somma);
        c.Pagato = QString::fromUtf8(pagato);
        return c;
    }
    // Picks an entry of a day or month box as the user does, from its drop-down list.
    static void scegli(QComboBox* box, const QString& voce)
    {
        // An entry missing from the list fails the test here and does not pick anything.
        const int indice = box->findText(voce);
        QVERIFY(indice >= 0);
        box->setCurrentIndex(indice);
    }
    // Each date is given as {day, month name, year}: day and month are picked from their lists,
    // the years set as text.
    void compila(const QString& cliente, const QStringList& inizio, const QStringList& fine)
    {
        auto* f = frmMenuRiepCosti;
        f->txtCliente->setText(cliente);
        scegli(f->txtGiornoInizio, inizio[0]);
        scegli(f->txtMeseInizio, inizio[1]);
        f->txtAnnoInizio->setText(inizio[2]);
        scegli(f->txtGiornoFine, fine[0]);
        scegli(f->txtMeseFine, fine[1]);
        f->txtAnnoFine->setText(fine[2]);
    }
    // Confirms the request and runs `azione` on the statement while it is shown.
    template <typename Azione>
    void visualizza(Azione azione)
    {
        bool aperto = false;
        // The hook captures the local aperto by reference, so it must not outlive this call.
        m_servizi->allaModale = [&](QDialog& dialogo) {
            auto* prospetto = qobject_cast<TfrmRiepCosti*>(&dialogo);
            // Any dialog other than the statement fails the test, with its class name in the
            // message.
            QVERIFY2(prospetto, dialogo.metaObject()->className());
            aperto = true;
            QApplication::setActiveWindow(prospetto);
            QVERIFY(QTest::qWaitForWindowActive(prospetto));
            azione(*prospetto);
        };
        QTest::mouseClick(frmMenuRiepCosti->btnVisualizza, Qt::LeftButton);
        // Removed right after the click, so a later dialog cannot call a lambda whose captured
        // locals are gone.
        m_servizi->allaModale = nullptr;
        QVERIFY(aperto);
    }
    static QStringList debitori(const TfrmRiepCosti& p)
    {
        QStringList nomi;
        // The first 28 characters of each line hold the debtor, padded with spaces, so trimming
        // leaves the name.
        for (const auto& riga : p.elenco()->modello().righe())
            nomi << riga.testo.left(28).trimmed();
        return nomi;
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestSchermiRiepilogo::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    // Screens are built before the archive is written; the statement reads the archive only when
    // Visualizza is pressed.
    creaSchermi();
    riempiArchivio();
    frmMenuRiepCosti->showMaximized();
    // The screen must be the active window for the focus and key checks to work.
    QApplication::setActiveWindow(frmMenuRiepCosti);
    QVERIFY(QTest::qWaitForWindowActive(frmMenuRiepCosti));
}

void TestSchermiRiepilogo::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestSchermiRiepilogo::richiestaAlloSchermo()
{
    auto* f = frmMenuRiepCosti;
    QCOMPARE(f->windowTitle(), QStringLiteral(" Tirvanto 3.0 - Riepiloghi Pagamenti"));
    QVERIFY(f->txtCliente->hasFocus());
    QCOMPARE(f->txtAnnoInizio->text(), QStringLiteral("2025")); // the services' today
    QCOMPARE(f->txtAnnoFine->text(), QStringLiteral("2025"));
    // The day boxes list 31 days and the month boxes 12 months, "Dicembre" at index 11.
    QCOMPARE(f->txtGiornoInizio->count(), 31);
    QCOMPARE(f->txtMeseFine->itemText(11), QStringLiteral("Dicembre"));
    QVERIFY(!f->lblAttendere->isVisible());
    QVERIFY(f->impCliente->isVisible());
    QVERIFY(!f->impCliente->accessibleName().isEmpty());
    QCOMPARE(f->impCliente->accessibleDescription(), kSuggerimentoImporta);
    QString modo;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        modo = dialogo.findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
    };
    QTest::mouseClick(f->impCliente, Qt::LeftButton);
    m_servizi->allaModale = nullptr;
    QCOMPARE(modo, QStringLiteral("riepilogo")); // the debtor import, for this screen

    // The debtor box: trimmed and upper case as it is typed.
    digita(f->txtCliente, QStringLiteral(" rss"));
    QCOMPARE(f->txtCliente->text(), QStringLiteral("RSS"));
    // 16 characters, the length of a fiscal code such as RSSMRA80A01H501U.
    QCOMPARE(f->txtCliente->maxLength(), 16);
    // The years take digits only.
    f->txtAnnoInizio->clear();
    digita(f->txtAnnoInizio, QStringLiteral("2a0b2"));
    // Letters are dropped and digits kept, so "2a0b2" becomes "202".
    QCOMPARE(f->txtAnnoInizio->text(), QStringLiteral("202"));

    // Enter walks the boxes in order.
    f->txtCliente->setFocus();
    QStringList giro;
    for (int i = 0; i < 7; ++i) {
        // Seven presses: six move through the date boxes in order, the seventh lands on the
        // Visualizza button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        giro << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(giro.mid(0, 6),
        (QStringList { "txtGiornoInizio", "txtMeseInizio", "txtAnnoInizio", "txtGiornoFine",
            "txtMeseFine", "txtAnnoFine" }));
    QCOMPARE(giro.last(), QStringLiteral("btnVisualizza"));

    // Shown again after leaving: everything back to its start.
    compila(QStringLiteral("RSS"), { "05", "Marzo", "2020" }, { "06", "Aprile", "2021" });
    QTest::mouseClick(f->btnEsci, Qt::LeftButton);
    QVERIFY(!f->isVisible());
    f->showMaximized();
    QVERIFY(f->txtCliente->text().isEmpty());
    for (QComboBox* box :
        { f->txtGiornoInizio, f->txtMeseInizio, f->txtGiornoFine, f->txtMeseFine })
        QVERIFY2(box->currentText().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(f->txtAnnoInizio->text(), QStringLiteral("2025"));
    QCOMPARE(f->txtAnnoFine->text(), QStringLiteral("2025"));
}

void TestSchermiRiepilogo::caselleElencoNonSiDigitano()
{
    auto* f = frmMenuRiepCosti;
    for (QComboBox* box :
        { f->txtGiornoInizio, f->txtMeseInizio, f->txtGiornoFine, f->txtMeseFine }) {
        const QString nome = box->objectName();
        // The fifth entry of the list, known to exist in both the day and the month boxes.
        const QString voce = box->itemText(4);
        box->setFocus();
        QVERIFY(box->hasFocus());
        scegli(box, voce);
        // The edit part is read-only, so typed letters, digits, navigation keys and paste all
        // leave the choice as it was.
        QVERIFY(box->lineEdit()->isReadOnly());
        digita(box, QStringLiteral("5a "));
        for (const Qt::Key tasto :
            { Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_5 })
            QTest::keyClick(box, tasto);
        QVERIFY2(box->hasFocus(), qPrintable(nome));
        QCOMPARE(box->currentText(), voce);
        QTest::keyClick(box, Qt::Key_Tab); // Tab moves on and changes nothing
        QVERIFY2(!box->hasFocus(), qPrintable(nome));
        QCOMPARE(box->currentText(), voce);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // paste
        QCOMPARE(box->currentText(), voce);

        // Backspace and Delete empty the box; they are the only keys shown here to change its
        // text.
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY2(box->currentText().isEmpty(), qPrintable(nome));
        // The keyboard way to pick: F4 opens the list, the arrows and Enter choose.
        QTest::keyClick(box, Qt::Key_F4);
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QVERIFY(!box->currentText().isEmpty());
        QVERIFY(box->findText(box->currentText()) >= 0);
        QVERIFY(box->hasFocus());
        scegli(box, voce);
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY(box->currentText().isEmpty());

        // A text that is not one of the list's is emptied when the focus leaves the box; one
        // that is stays.
        box->setEditText(QStringLiteral("5"));
        f->txtCliente->setFocus();
        QVERIFY2(box->currentText().isEmpty(), qPrintable(nome));
        box->setFocus();
        scegli(box, voce);
        f->txtCliente->setFocus();
        QCOMPARE(box->currentText(), voce);
        // Getting the focus clears the list's selection and keeps the text.
        box->setFocus();
        // The text stays while no entry is selected.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), voce);
    }
}

void TestSchermiRiepilogo::controlliInOrdine_data()
{
    QTest::addColumn<QStringList>("inizio");
    QTest::addColumn<QStringList>("fine");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<QString>("fuoco"); // the box that gets the focus ("" = stays on the button)
    // A complete, valid date used for the side a row does not test.
    const QStringList buona = { "05", "Marzo", "2024" };
    // clang-format off
    QTest::newRow("niente scelto") << QStringList { "", "", "2024" } << QStringList { "", "", "2024" }
        << kMsgGiornoInizio << true << "txtGiornoInizio";
    QTest::newRow("manca il mese di inizio") << QStringList { "05", "", "2024" } << buona
        << kMsgMeseInizio << true << "txtMeseInizio";
    QTest::newRow("anno di tre cifre") << QStringList { "05", "Marzo", "202" } << buona
        << kMsgAnnoInizio << true << "txtAnnoInizio";
    QTest::newRow("manca il giorno di fine") << buona << QStringList { "", "Marzo", "2024" }
        << kMsgGiornoFine << true << "txtGiornoFine";
    QTest::newRow("manca il mese di fine") << buona << QStringList { "05", "", "2024" }
        << kMsgMeseFine << true << "txtMeseFine";
    QTest::newRow("anno di fine vuoto") << buona << QStringList { "05", "Marzo", "" }
        << kMsgAnnoFine << true << "txtAnnoFine";
    // 2024 is a leap year, yet February still has only 29 days, so 31/02 is reported as a message
    // and not as a warning.
    QTest::newRow("31/02") << QStringList { "31", "Febbraio", "2024" } << buona
        << kMsgInizioInesistente.arg("31/02/2024") << false << "txtGiornoInizio";
    QTest::newRow("fine inesistente") << buona << QStringList { "31", "Aprile", "2024" }
        << kMsgFineInesistente.arg("31/04/2024") << false << "txtGiornoFine";
    // The reversed-range message takes the end date first, then the start, and the focus stays on
    // the button.
    QTest::newRow("inizio dopo la fine") << QStringList { "10", "Marzo", "2024" }
        << QStringList { "01", "Marzo", "2024" }
        << kMsgIntervalloRovesciato.arg("01/03/2024", "10/03/2024") << false << "";
    // clang-format on
}

void TestSchermiRiepilogo::controlliInOrdine()
{
    QFETCH(QStringList, inizio);
    QFETCH(QStringList, fine);
    QFETCH(QString, fuoco);
    auto* f = frmMenuRiepCosti;
    // Empties the debtor box and sets a valid date on both sides before each row sets its own
    // values.
    compila({}, { "01", "Gennaio", "2024" }, { "01", "Gennaio", "2024" });
    const auto imposta = [](QComboBox* box, const QString& testo) {
        // An empty entry makes findText return -1, and setCurrentIndex(-1) leaves the box with
        // nothing chosen.
        box->setCurrentIndex(box->findText(testo));
    };
    imposta(f->txtGiornoInizio, inizio[0]);
    imposta(f->txtMeseInizio, inizio[1]);
    f->txtAnnoInizio->setText(inizio[2]);
    imposta(f->txtGiornoFine, fine[0]);
    imposta(f->txtMeseFine, fine[1]);
    f->txtAnnoFine->setText(fine[2]);

    m_servizi->allaModale = [](QDialog&) { QFAIL("the statement must not open"); };
    // The wait label shows on press, and the checks run only when the click completes with the
    // release.
    QTest::mousePress(f->btnVisualizza, Qt::LeftButton);
    QVERIFY(f->lblAttendere->isVisible());
    QTest::mouseRelease(f->btnVisualizza, Qt::LeftButton);
    QVERIFY(!f->lblAttendere->isVisible());
    // Exactly one message: the first check that fails stops the rest.
    QCOMPARE(m_servizi->avvisi.size(), 1);
    QTEST(m_servizi->avvisi.first().testo, "messaggio");
    QFETCH(bool, avviso);
    QCOMPARE(m_servizi->avvisi.first().tipo,
        avviso ? ServiziDiProva::Tipo::Avviso : ServiziDiProva::Tipo::Messaggio);
    // The focus goes to the box the message is about, so the user can correct it at once.
    QCOMPARE(QApplication::focusWidget()->objectName(),
        fuoco.isEmpty() ? QStringLiteral("btnVisualizza") : fuoco);
}

void TestSchermiRiepilogo::prospetto()
{
    auto* f = frmMenuRiepCosti;
    // Both Rossi's and Rossini's fiscal codes start with RSS, and both notes fall due in March.
    compila(QStringLiteral("RSS"), { "01", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    visualizza([&](TfrmRiepCosti& p) {
        QCOMPARE(p.windowTitle(), QStringLiteral(" Tirvanto 3.0 - Riepiloghi Pagamenti"));
        QVERIFY(p.windowState() & Qt::WindowMaximized);
        QVERIFY(f->lblAttendere->isVisible()); // until the statement closes
        QCOMPARE(p.titTipologia->text(), QStringLiteral("RSS"));
        // Rossi's paid note is still listed, with its state at the end of the line.
        QCOMPARE(debitori(p), (QStringList { "Rossi Mario", "Rossini Luigi" }));
        QVERIFY(p.elenco()->modello().righe()[0].testo.endsWith(QStringLiteral("Pagato: Sì")));
        QCOMPARE(p.lblIntervallo->text(), QStringLiteral("Dal   01/03/2024   al   31/03/2024"));
        // € 1.500,00 + € 250,50 = € 1.750,50, written without a thousands separator.
        QCOMPARE(p.lblTotCosti->text(), QStringLiteral("1750,50"));
        QVERIFY(p.txtTrova->hasFocus());
        // A fixed-width font keeps the line's columns aligned, which debitori() relies on.
        QCOMPARE(QFontInfo(p.lstRecords->font()).family(), QStringLiteral("Liberation Mono"));

        // Find steps through the lines; Enter in the find box does nothing special.
        digita(p.txtTrova, QStringLiteral("rossini"));
        QTest::keyClick(p.txtTrova, Qt::Key_Return);
        QVERIFY(p.txtTrova->hasFocus());
        QVERIFY(p.isVisible());
        QTest::mouseClick(p.btnTrova, Qt::LeftButton);
        // Row 1 is Rossini's, the first row whose text contains "rossini".
        QCOMPARE(p.elenco()->selezionata(), 1);

        // Double-click opens nothing and keeps the statement.
        const QRect area = p.lstRecords->visualRect(p.lstRecords->model()->index(0, 0));
        QTest::mouseDClick(p.lstRecords->viewport(), Qt::LeftButton, {}, area.center());
        QVERIFY(p.isVisible());
        QTest::mouseClick(p.btnEsci, Qt::LeftButton);
        QVERIFY(!p.isVisible());
    });
    QVERIFY(!f->lblAttendere->isVisible());
    QVERIFY(m_servizi->avvisi.isEmpty());

    // No debtor: every debtor's notes; equal dates: the notes of that day.
    compila({}, { "31", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    visualizza([&](TfrmRiepCosti& p) {
        QCOMPARE(p.titTipologia->text(), kNessunDebitore);
        QCOMPARE(debitori(p), QStringList { "Bianchi Anna" });
        QCOMPARE(p.lblTotCosti->text(), QStringLiteral("0,10"));
    });
    // No fiscal code matches ZZZ: an empty list and a zero total.
    compila(QStringLiteral("ZZZ"), { "01", "Gennaio", "2024" }, { "31", "Dicembre", "2024" });
    visualizza([&](TfrmRiepCosti& p) {
        QCOMPARE(p.elenco()->modello().rowCount(), 0);
        QCOMPARE(p.lblTotCosti->text(), QStringLiteral("0,00"));
    });
}

void TestSchermiRiepilogo::schedeIlleggibili()
{
    // Rossini's amount does not read: the statement leaves it out, says so once it is shown,
    // and its total covers exactly the notes listed.
    QFile::remove(m_servizi->cartellaProgramma() + QLatin1String(kFileCambiali));
    riempiArchivio(QStringLiteral("250,5O"));
    {
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        // Month 13 does not exist, so this note at position 5 cannot be read either.
        archivio.accoda(nota("Neri Paolo", "NRIPLA70E05A944Y", "31/13/2024", "10,00"));
        archivio.accoda(nota("Verdi Sara", "VRDSRA85D45G273Z", "20/03/2024", "40,00"));
    }
    compila({}, { "01", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    visualizza([&](TfrmRiepCosti& p) {
        // Positions 2 and 5 are left out; March then holds Bianchi's € 0,10, Rossi's € 1.500,00
        // and Verdi's € 40,00, total € 1.540,10, listed by debtor name.
        QCOMPARE(debitori(p), (QStringList { "Bianchi Anna", "Rossi Mario", "Verdi Sara" }));
        QCOMPARE(p.lblTotCosti->text(), QStringLiteral("1540,10"));
        QCOMPARE(p.lblIntervallo->text(), QStringLiteral("Dal   01/03/2024   al   31/03/2024"));
        // The warning comes after the statement is shown, so the check waits for it.
        QTRY_COMPARE(m_servizi->testi(),
            QStringList { "Attenzione: le schede n. 2, 5 non sono leggibili e non compaiono "
                          "nell'elenco." });
        QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Avviso);
    });
    // One warning in all, raised once for both unreadable notes.
    QCOMPARE(m_servizi->avvisi.size(), 1);
}

void TestSchermiRiepilogo::stampa()
{
    // Texts of the given object on the first page of the last print.
    const auto corpo = [&](const QString& oggetto) {
        QStringList testi;
        for (const Report::Elemento& e : m_servizi->stampe.back().at(0).elementi) {
            if (e.oggetto == oggetto)
                testi << e.testo;
        }
        return testi;
    };
    compila({}, { "01", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    QStringList righe;
    // The first print question is answered No, the second Yes.
    m_servizi->risposte = { false, true };
    visualizza([&](TfrmRiepCosti& p) {
        righe = p.elenco()->modello().testi();
        QTest::mouseClick(p.btnStampa, Qt::LeftButton); // No: nothing printed
        QCOMPARE(m_servizi->stampe.size(), 0u);
        QTest::mouseClick(p.btnStampa, Qt::LeftButton);
    });
    // The same question was asked at both presses.
    QCOMPARE(m_servizi->testi(), QStringList(2, kDomandaStampa));
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Domanda);
    QCOMPARE(m_servizi->stampe.size(), 1u);
    QCOMPARE(corpo(QStringLiteral("txtTitolo")),
        QStringList { "Riepilogo cambiali   -   C.F. debitore:  - - -" });
    // March without a debtor: Rossi, Rossini and Bianchi's 31/03 note.
    QCOMPARE(righe.size(), 3);
    // Lines printed after the statement's rows; € 1.500,00 + € 250,50 + € 0,10 = € 1.750,60.
    const QStringList chiusura = { "- - - - - - - - - - - - - - - -",
        "INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024",
        "TOTALE IMPORTI:            € 1750,60" };
    QCOMPARE(corpo(QStringLiteral("txtRiepilogo")), righe + chiusura);

    // A debtor in the title; an empty statement warns and prints nothing.
    m_servizi->avvisi.clear();
    compila(QStringLiteral("BNC"), { "01", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    visualizza([&](TfrmRiepCosti& p) { QTest::mouseClick(p.btnStampa, Qt::LeftButton); });
    QCOMPARE(corpo(QStringLiteral("txtTitolo")),
        QStringList { "Riepilogo cambiali   -   C.F. debitore:  BNC" });
    m_servizi->avvisi.clear();
    compila(QStringLiteral("ZZZ"), { "01", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    visualizza([&](TfrmRiepCosti& p) { QTest::mouseClick(p.btnStampa, Qt::LeftButton); });
    QCOMPARE(m_servizi->testi(), QStringList { kMsgStampaNonApplicabile });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Avviso);
    // Still two prints: the empty statement added none.
    QCOMPARE(m_servizi->stampe.size(), 2u);
}

void TestSchermiRiepilogo::archivioInaccessibile()
{
    const QString archivio = m_servizi->cartellaProgramma() + QLatin1String(kFileCambiali);
    QVERIFY(QFile::remove(archivio));
    // Replaces the archive file with a folder of the same name.
    QVERIFY(QDir().mkdir(archivio)); // a folder where the file should be: it cannot be opened
    compila({}, { "01", "Marzo", "2024" }, { "31", "Marzo", "2024" });
    visualizza([&](TfrmRiepCosti& p) {
        // The statement opens all the same, with the error message and no rows.
        QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
        QCOMPARE(p.elenco()->modello().rowCount(), 0);
        QCOMPARE(p.lblTotCosti->text(), QStringLiteral("0,00"));
    });
    // The wait label is hidden again once the statement closes.
    QVERIFY(!frmMenuRiepCosti->lblAttendere->isVisible());
}

QTEST_MAIN(TestSchermiRiepilogo)
#include "test_schermi_riepilogo.moc"
