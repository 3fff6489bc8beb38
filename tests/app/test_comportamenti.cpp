/*
 * Tests the Comportamenti field behaviours with QtTest on a real, active window. init installs the
 * program-wide behaviours, then builds a window with two line edits, a button and a status label,
 * shows it and gives the first box the focus. cleanup deletes the window, so every test starts
 * from fresh widgets. Each test attaches a behaviour, drives real key presses, pastes through
 * insert, mouse clicks and moves, and checks text, caret, selection, focus, painted colours and
 * callback counts. Each _data method feeds rows to the test of the same name.
 */
#include "app/comportamenti.h"
#include "supporto/digita.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The field behaviours, attached to real boxes on a real window.
class TestComportamenti : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each test and cleanup after it, so no behaviour attached in one
    // test reaches the next.
    void init();
    void cleanup();
    void filtriDiCifre_data();
    void filtriDiCifre();
    void tastiScartatiDalFiltroCifre();
    void incollaSoloQuelloCheIlFiltroAmmette();
    void caratteriNonArchiviabiliRifiutati();
    void trasformazioniDuranteLaDigitazione();
    void invioPassaAlProssimo();
    void casellaDataEParole();
    void riempimentoAlFuoco();
    void rettangoloDelFuoco();
    void rigaDeiSuggerimenti();
    void formaVuotaSelezionataAlFuoco_data();
    void formaVuotaSelezionataAlFuoco();
    void limiteDelleCifreIntere();
    void capiRigaIncollatiDiventanoSpazi();
    void invioSulPulsanteCheHaIlFuoco();

private:
    // Reads the painted pixel at the box's centre, so colour checks see what is actually drawn.
    QColor coloreAlCentro(QLineEdit* box) const
    {
        return box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2);
    }
    // Focus can arrive through queued events, so QTRY_VERIFY keeps polling until the box reports
    // it.
    void attiva(QWidget* box)
    {
        box->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box->hasFocus());
    }

    // Every widget is a child of m_finestra, so deleting the window in cleanup frees them all.
    QWidget* m_finestra = nullptr;
    QLineEdit *m_a = nullptr, *m_b = nullptr;
    QPushButton* m_pulsante = nullptr;
    QLabel* m_riga = nullptr;
};

void TestComportamenti::init()
{
    // Installed before any box exists, so even a box no test configures follows the global rules.
    Comportamenti::installaGlobali(); // as the program does at start-up
    m_finestra = new QWidget;
    m_finestra->resize(400, 200);
    m_a = new QLineEdit(m_finestra);
    m_a->setObjectName(QStringLiteral("txtPrimo"));
    m_a->setGeometry(20, 20, 150, 30);
    m_b = new QLineEdit(m_finestra);
    // The name matters: rettangoloDelFuoco expects the focus rectangle of txtSecondo to be called
    // effSecondo.
    m_b->setObjectName(QStringLiteral("txtSecondo"));
    m_b->setGeometry(20, 70, 150, 30);
    m_pulsante = new QPushButton(QStringLiteral("Salva"), m_finestra);
    m_pulsante->setGeometry(220, 20, 100, 30);
    m_riga = new QLabel(QStringLiteral("Pronto."), m_finestra);
    m_riga->setGeometry(0, 170, 400, 30);
    m_finestra->show();
    // The window must be active for simulated keys and focus changes to reach its boxes.
    QApplication::setActiveWindow(m_finestra);
    QVERIFY(QTest::qWaitForWindowActive(m_finestra));
    attiva(m_a);
}

void TestComportamenti::cleanup()
{
    delete m_finestra;
}

void TestComportamenti::filtriDiCifre_data()
{
    QTest::addColumn<bool>("virgola");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    // Only digits survive: "1a5-0 0." keeps 1, 5, 0 and 0 and gives "1500". With the comma
    // allowed, "1.234,5x0" drops the dot and the x and gives "1234,50".
    QTest::newRow("cifre: lettere e segni scartati") << false << "1a5-0 0."
                                                     << "1500";
    QTest::newRow("cifre: virgola scartata") << false << "12,50"
                                             << "1250";
    QTest::newRow("cifre e virgola") << true << "1.234,5x0"
                                     << "1234,50";
}

void TestComportamenti::filtriDiCifre()
{
    QFETCH(bool, virgola);
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    // The row decides which filter the box gets.
    virgola ? Comportamenti::cifreEVirgola(m_a) : Comportamenti::soloCifre(m_a);
    QTest::keyClicks(m_a, digitato);
    QCOMPARE(m_a->text(), atteso);
}

void TestComportamenti::tastiScartatiDalFiltroCifre()
{
    Comportamenti::soloCifre(m_a);
    QTest::keyClicks(m_a, QStringLiteral("123"));
    QTest::keyClick(m_a, Qt::Key_Tab);
    // Tab still moves the focus, so the filter does not hold on to keys it has no use for.
    QVERIFY(!m_a->hasFocus()); // Tab moves on and adds nothing: no box traps the keyboard
    QCOMPARE(m_a->text(), QStringLiteral("123"));
    m_a->setFocus();
    QTest::keyClick(m_a, Qt::Key_Home); // Home, End and the selection keys insert nothing
    QCOMPARE(m_a->cursorPosition(), 0);
    QTest::keyClick(m_a, Qt::Key_End);
    QCOMPARE(m_a->cursorPosition(), 3);
    QTest::keyClick(m_a, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(m_a->selectedText(), QStringLiteral("3"));
    QTest::keyClick(m_a, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_a->selectedText(), QStringLiteral("123"));
    QTest::keyClick(m_a, Qt::Key_End);
    QTest::keyClick(m_a, Qt::Key_Left);
    QCOMPARE(m_a->cursorPosition(), 2); // Left moves the caret
    QTest::keyClick(m_a, Qt::Key_Backspace);
    QCOMPARE(m_a->text(), QStringLiteral("13"));
    QTest::keyClick(m_a, Qt::Key_Delete);
    QCOMPARE(m_a->text(), QStringLiteral("1"));
}

void TestComportamenti::incollaSoloQuelloCheIlFiltroAmmette()
{
    Comportamenti::soloCifre(m_a);
    // A paste is filtered as a whole: "€ 1.500,00" keeps its six digits, and the caret ends after
    // them.
    m_a->insert(QStringLiteral("€ 1.500,00"));
    QCOMPARE(m_a->text(), QStringLiteral("150000"));
    QCOMPARE(m_a->cursorPosition(), 6);

    // Text put there by the program keeps what cannot be typed; only new text is filtered.
    Comportamenti::soloCifre(m_b);
    m_b->setText(QStringLiteral("4111-1111"));
    attiva(m_b);
    m_b->end(false);
    // Of "2x" only the 2 is added, and of the inserted "-3" only the 3, while the dash set by the
    // program stays.
    QTest::keyClicks(m_b, QStringLiteral("2x"));
    QCOMPARE(m_b->text(), QStringLiteral("4111-11112"));
    m_b->insert(QStringLiteral("-3"));
    QCOMPARE(m_b->text(), QStringLiteral("4111-111123"));
}

void TestComportamenti::caratteriNonArchiviabiliRifiutati()
{
    Comportamenti::soloArchiviabili(m_a);
    digita(m_a, QStringLiteral("Forlì €"));
    QCOMPARE(m_a->text(), QStringLiteral("Forlì €"));
    // A Cyrillic letter is refused while the accented letter and the euro sign typed before it
    // were kept.
    digita(m_a, QStringLiteral("Ж"));
    QCOMPARE(m_a->text(), QStringLiteral("Forlì €"));
    m_a->setCursorPosition(0);
    // The inserted text keeps only a, b and c, so the caret lands at 3, just after them.
    m_a->insert(QStringLiteral("a😀b☃c"));
    QCOMPARE(m_a->text(), QStringLiteral("abcForlì €"));
    QCOMPARE(m_a->cursorPosition(), 3);
}

void TestComportamenti::trasformazioniDuranteLaDigitazione()
{
    Comportamenti::trasformaTagliaMaiuscole(m_a);
    // Typed one key at a time, each lower-case letter is raised as it arrives.
    QTest::keyClicks(m_a, QStringLiteral("r"));
    QTest::keyClicks(m_a, QStringLiteral("m"));
    QCOMPARE(m_a->text(), QStringLiteral("RM"));
    QTest::keyClicks(m_a, QStringLiteral(" "));
    QCOMPARE(m_a->text(), QStringLiteral("RM")); // a blank at the end disappears at once
    // Only a to z are raised: "àz" becomes "àZ".
    digita(m_a, QStringLiteral("àz"));
    QCOMPARE(m_a->text(), QStringLiteral("RMàZ")); // only a to z change

    Comportamenti::trasformaTaglia(m_b);
    attiva(m_b);
    // trasformaTaglia removes the blanks at both ends but keeps the case, so the address keeps its
    // capitals.
    QTest::keyClicks(m_b, QStringLiteral(" Mario@Esempio.it "));
    QCOMPARE(m_b->text(), QStringLiteral("Mario@Esempio.it"));
}

void TestComportamenti::invioPassaAlProssimo()
{
    Comportamenti::invioPassaA(m_a, m_b);
    Comportamenti::invioPassaA(m_b, m_a);
    // Return and keypad Enter both pass the focus along the pair, in either direction.
    QTest::keyClick(m_a, Qt::Key_Return);
    QVERIFY(m_b->hasFocus());
    QTest::keyClick(m_b, Qt::Key_Enter);
    QVERIFY(m_a->hasFocus());
    QTest::keyClick(m_a, Qt::Key_Down);
    QVERIFY(m_a->hasFocus()); // no other key moves the focus
}

void TestComportamenti::casellaDataEParole()
{
    int calendari = 0, spiegazioni = 0;
    Comportamenti::casellaData(m_a, [&] { ++calendari; });
    Comportamenti::invioPassaA(m_a, m_b);
    QVERIFY(m_a->isReadOnly());
    m_a->setText(QStringLiteral("10/03/2025"));
    // The box is read-only: the 5 and Space each open the calendar once, which makes two, and
    // leave the text unchanged.
    QTest::keyClick(m_a, Qt::Key_5);
    QTest::keyClick(m_a, Qt::Key_Space);
    QCOMPARE(calendari, 2);
    QCOMPARE(m_a->text(), QStringLiteral("10/03/2025"));
    // Backspace empties the date without opening the calendar.
    QTest::keyClick(m_a, Qt::Key_Backspace);
    QCOMPARE(m_a->text(), QString());
    QCOMPARE(calendari, 2);
    // Enter follows invioPassaA and moves on without opening the calendar.
    QTest::keyClick(m_a, Qt::Key_Return);
    QVERIFY(m_b->hasFocus());
    QCOMPARE(calendari, 2);
    QTest::mouseClick(m_a, Qt::LeftButton); // a mouse user opens it with a click
    QCOMPARE(calendari, 3);
    // The right button does not open the calendar.
    QTest::mouseClick(m_a, Qt::RightButton);
    QCOMPARE(calendari, 3);

    Comportamenti::casellaParole(m_b, [&] { ++spiegazioni; });
    m_b->setText(QStringLiteral("MILLE"));
    // Typing into a words box calls the explanation once and leaves the text as the program set
    // it.
    QTest::keyClicks(m_b, QStringLiteral("x"));
    QCOMPARE(spiegazioni, 1);
    QCOMPARE(m_b->text(), QStringLiteral("MILLE"));
}

void TestComportamenti::riempimentoAlFuoco()
{
    Comportamenti::riempimentoFuoco(m_a, Comportamenti::kAliceBlue);
    // The false argument switches off the focus fill for m_b.
    Comportamenti::riempimentoFuoco(m_b, Comportamenti::kAliceBlue, false);
    // m_a has the focus, so its centre shows the yellow focus fill and its left edge shows the
    // sky-blue colour.
    QCOMPARE(coloreAlCentro(m_a), Comportamenti::kGiallo);
    QCOMPARE(coloreAlCentro(m_b), Comportamenti::kAliceBlue);
    QCOMPARE(m_a->grab().toImage().pixelColor(0, m_a->height() / 2), Comportamenti::kSkyBlue);
    attiva(m_b);
    // Once the focus leaves m_a, it returns to its resting fill.
    QCOMPARE(coloreAlCentro(m_a), Comportamenti::kAliceBlue);
    QCOMPARE(coloreAlCentro(m_b), Comportamenti::kAliceBlue); // no focus fill for this one
}

void TestComportamenti::rettangoloDelFuoco()
{
    QWidget* rettangolo = Comportamenti::rettangoloFuoco(m_b);
    // The rectangle's name comes from the box's name: txtSecondo gives effSecondo.
    QCOMPARE(rettangolo->objectName(), QStringLiteral("effSecondo"));
    QVERIFY(!rettangolo->isVisible());
    attiva(m_b);
    QVERIFY(rettangolo->isVisible());
    // Shown only while the box has the focus, it encloses the box's whole geometry.
    QVERIFY(rettangolo->geometry().contains(m_b->geometry()));
    attiva(m_a);
    QVERIFY(!rettangolo->isVisible());
}

void TestComportamenti::rigaDeiSuggerimenti()
{
    const QString testo = QStringLiteral("Salva la scheda corrente in archivio.");
    Comportamenti::suggerimento(m_pulsante, m_riga, testo);
    Comportamenti::svuotaSuggerimento(m_finestra, m_riga);
    QCOMPARE(m_pulsante->accessibleDescription(), testo);
    // The description is set at once, but the label keeps its designed text until the mouse first
    // moves.
    QCOMPARE(m_riga->text(), QStringLiteral("Pronto.")); // the designed text until the mouse moves

    QTest::mouseMove(m_finestra, m_pulsante->geometry().center());
    QTRY_COMPARE(m_riga->text(), testo);
    QTest::mouseMove(m_finestra, m_a->geometry().center()); // an edit box leaves it
    // A fixed wait is needed here because QTRY cannot prove that something does not change; the
    // hint must still be there after it.
    QTest::qWait(20);
    QCOMPARE(m_riga->text(), testo);
    QTest::mouseMove(m_finestra, QPoint(350, 120)); // the background empties it
    QTRY_COMPARE(m_riga->text(), QString());

    // So do a caption and a decorative picture lying on the background.
    auto* didascalia = new QLabel(QStringLiteral("Importo:"), m_finestra);
    didascalia->setGeometry(220, 70, 100, 30);
    didascalia->show();
    // Hovering the hint label itself also empties it, like the caption.
    for (QLabel* decorazione : { didascalia, m_riga }) {
        QTest::mouseMove(m_finestra, m_pulsante->geometry().center());
        QTRY_COMPARE(m_riga->text(), testo);
        QTest::mouseMove(m_finestra, decorazione->geometry().center());
        QTRY_COMPARE(m_riga->text(), QString());
    }
}

void TestComportamenti::formaVuotaSelezionataAlFuoco_data()
{
    QTest::addColumn<QString>("iniziale");
    QTest::addColumn<bool>("virgola");
    // Passing modo as a number lets one test cover the three ways the focus can arrive.
    QTest::addColumn<int>("modo"); // 0 mouse click left of the text, 1 Tab, 2 the program
    QTest::addColumn<QString>("atteso");
    // clang-format off
    QTest::newRow("0, clic a sinistra")      << "0"    << false << 0 << "1500";
    QTest::newRow("0, tasto Tab")            << "0"    << false << 1 << "1500";
    QTest::newRow("0, dal programma")        << "0"    << false << 2 << "1500";
    QTest::newRow("00, clic a sinistra")     << "00"   << false << 0 << "1500";
    // With the comma allowed, "0,00" is also treated as empty and replaced.
    QTest::newRow("0,00, clic a sinistra")   << "0,00" << true  << 0 << "1500";
    // A real amount is not selected: the click puts the caret before the 7, so typing 1500 gives
    // "15007".
    QTest::newRow("un importo resta, clic")  << "7"    << false << 0 << "15007";
    // clang-format on
}

void TestComportamenti::formaVuotaSelezionataAlFuoco()
{
    QFETCH(QString, iniziale);
    QFETCH(bool, virgola);
    QFETCH(int, modo);
    QFETCH(QString, atteso);
    virgola ? Comportamenti::cifreEVirgola(m_b) : Comportamenti::soloCifre(m_b);
    // Right alignment makes the click at x 3 land to the left of the text.
    m_b->setAlignment(Qt::AlignRight);
    m_b->setText(iniziale);
    // The focus moves away first, so m_b gains it anew in each row.
    attiva(m_a);
    if (modo == 0)
        QTest::mouseClick(m_b, Qt::LeftButton, {}, QPoint(3, m_b->height() / 2));
    else
        m_b->setFocus(modo == 1 ? Qt::TabFocusReason : Qt::OtherFocusReason);
    QVERIFY(m_b->hasFocus());
    QTest::keyClicks(m_b, QStringLiteral("1500"));
    QCOMPARE(m_b->text(), atteso);
}

void TestComportamenti::limiteDelleCifreIntere()
{
    Comportamenti::cifreEVirgola(m_a);
    Comportamenti::limiteCifreIntere(m_a, 12);
    QTest::keyClicks(m_a, QStringLiteral("1234567890123"));
    // The 13th integer digit is refused, so twelve remain.
    QCOMPARE(m_a->text(), QStringLiteral("123456789012"));
    QTest::keyClicks(m_a, QStringLiteral(",99"));
    QCOMPARE(m_a->text(), QStringLiteral("123456789012,99"));
    m_a->setCursorPosition(0);
    QTest::keyClicks(m_a, QStringLiteral("9"));
    // A digit at the front would make 13 integer digits, so it is refused even though the decimals
    // are there.
    QCOMPARE(m_a->text(), QStringLiteral("123456789012,99"));
    m_a->clear();
    m_a->insert(QStringLiteral("99999999999999")); // a paste too long for the euros
    // An over-long paste is refused whole rather than cut to twelve digits.
    QCOMPARE(m_a->text(), QString());
}

void TestComportamenti::capiRigaIncollatiDiventanoSpazi()
{
    // A plain box that no screen gave a behaviour: the program-wide rule holds there too.
    m_b->insert(QStringLiteral("Via Roma\r\n[Cambiale]\tbis"));
    // On a box with no behaviour, "\r\n" becomes two spaces and the tab one space.
    QCOMPARE(m_b->text(), QStringLiteral("Via Roma  [Cambiale] bis"));
    Comportamenti::trasformaTaglia(m_a);
    m_a->insert(QStringLiteral("\nRossi\n"));
    // The line breaks become blanks first, and trasformaTaglia then trims them, which leaves
    // "Rossi".
    QCOMPARE(m_a->text(), QStringLiteral("Rossi"));
}

void TestComportamenti::invioSulPulsanteCheHaIlFuoco()
{
    int premuto = 0;
    connect(m_pulsante, &QPushButton::clicked, this, [&premuto] { ++premuto; });
    m_pulsante->setFocus(Qt::TabFocusReason);
    // Return, keypad Enter and Space each press the focused button once.
    QTest::keyClick(m_pulsante, Qt::Key_Return);
    QCOMPARE(premuto, 1);
    QTest::keyClick(m_pulsante, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(premuto, 2);
    QTest::keyClick(m_pulsante, Qt::Key_Space);
    QCOMPARE(premuto, 3);
    m_pulsante->setEnabled(false);
    // A disabled button ignores the key, and the count stays at 3.
    QTest::keyClick(m_pulsante, Qt::Key_Return);
    QCOMPARE(premuto, 3);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the class is declared in this file.
QTEST_MAIN(TestComportamenti)
#include "test_comportamenti.moc"
