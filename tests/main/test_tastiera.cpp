/*
 * Checks keyboard and accessibility behaviour across the program's screens: Tab order, shared
 * shortcuts, record navigation keys, Alt letters, Escape, a whole session without the mouse, and
 * what QAccessible reports. Tests work through the global screen pointers that init creates. Keys
 * go to whatever QApplication::focusWidget returns, so a window must be made active before tasto
 * or scrivi. Modal dialogs reach the services' allaModale callback, where most tests only record
 * the dialog's class name in m_aperte, to check which window a key opened. Messages land in the
 * services' avvisi, and answers come from risposte.
 */
#include "app/TfrmAvvio.h"
#include "app/TfrmPassword.h"
#include "app/messaggi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "debtors/TfrmAnagrafica.h"
#include "main/schermi.h"
#include "monitoring/TfrmCambialiInScadenza.h"
#include "notes/TfrmCalendario.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmStampaCambiale.h"
#include "notes/messaggi.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "summaries/TfrmRiepCosti.h"
#include "supporto/serviziprova.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QListView>
#include <QTest>

#include <memory>

// Every screen worked with the keyboard alone, as a clerk who types all day or a blind user
// does: the Tab order, the shared shortcuts, Return on buttons and list lines, Escape; and
// what a screen reader is told.
class TestTastiera : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ordineDelTab_data();
    void ordineDelTab();
    void scorciatoie_data();
    void scorciatoie();
    void frecceDellArchivio();
    void lettereSottolineate();
    void escNonPerdeLeModifiche();
    void unLavoroSenzaMouse();
    void premutoDaUnaTecnologiaAssistiva_data();
    void premutoDaUnaTecnologiaAssistiva();
    void nomiEValori();

private:
    QWidget* schermo(const QString& nome) const
    {
        // Maps a data-row name to its screen; any name not listed, such as riepilogo, gives
        // frmMenuRiepCosti.
        if (nome == QLatin1String("menu"))
            return frmAvvio;
        if (nome == QLatin1String("registro"))
            return frmCambiali;
        if (nome == QLatin1String("anagrafica"))
            return frmAnagrafica;
        return frmMenuRiepCosti;
    }
    static void attiva(QWidget* finestra)
    {
        // Showing a window is not enough to give it the keys; it is made active, and the wait
        // fails the test if it never becomes active.
        finestra->show();
        QApplication::setActiveWindow(finestra);
        QVERIFY(QTest::qWaitForWindowActive(finestra));
    }
    static QString fuoco()
    {
        const QWidget* w = QApplication::focusWidget();
        // A fixed placeholder when nothing has focus keeps comparisons readable instead of reading
        // through a null pointer.
        return w ? w->objectName() : QStringLiteral("(nessuno)");
    }
    static void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Keys go to the focused widget, as real typing would, so Tab handling and shortcuts
        // apply; with no focus the helper fails its test.
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClick(w, k, m);
    }
    static void scrivi(const QString& testo)
    {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClicks(w, testo);
    }
    // A new archive object on the program folder gives the stored count, independent of what the
    // screens hold.
    qint64 conta() const { return ArchivioCambiali(m_servizi->cartellaProgramma()).conta(); }

    std::unique_ptr<ServiziDiProva> m_servizi;
    QStringList m_aperte; // the modal windows opened, by class
};

void TestTastiera::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    // Cleared for each row, since the member outlives test functions and data rows.
    m_aperte.clear();
    creaSchermi();
}

void TestTastiera::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestTastiera::ordineDelTab_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QStringList>("ordine"); // what Tab reaches from `primo`, in order
    // The menu row ends on its first button again, showing that Tab wraps around.
    QTest::newRow("menu") << "menu"
                          << "btnAnagrafica"
                          << QStringList { "btnCambiali", "btnRiepiloghi", "imgCopyright",
                                 "btnGrafici", "imgSito", "imgEsci", "imgInfo", "imgGuida",
                                 "btnAnagrafica" };
    QTest::newRow("registro: le caselle in ordine di lettura")
        << "registro"
        << "txtLuogo"
        << QStringList { "txtDataEmi", "txtImporto", "txtCents", "txtDataSca", "txtPago",
               "txtCreditore", "txtImpLettere", "txtCentLettere", "txtDom01", "txtDom02",
               "txtDom03", "txtDom04", "txtDom05", "txtDebitore", "txtCodFisc", "btnCodFisc",
               "txtIndirizzo" };
    QTest::newRow("registro: Pagato sulla riga dell'avviso")
        << "registro"
        << "txtAvviso" << QStringList { "chkPagato", "txtTotale" };
    // The final txtLuogo shows that Tab leaves the last command and returns to the first box.
    QTest::newRow("registro: poi i comandi dall'alto, le frecce e le scadenze legali")
        << "registro"
        << "txtNote"
        << QStringList { "cmdNuovo", "cmdDuplica", "cmdPianoRate", "cmdFile", "cmdSalva",
               "cmdTrova", "cmdImporta", "cmdStampa", "cmdPagamenti", "cmdLettere", "cmdGrafici",
               "cmdInScadenza", "cmdScadute", "cmdEsporta", "cmdGuida", "cmdEsci", "cmdPrimo",
               "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdScadenzeLegali", "txtLuogo" };
    QTest::newRow("anagrafica: ogni controllo accanto alla sua casella")
        << "anagrafica"
        << "txtTel"
        << QStringList { "txtEmail", "btnEmail", "txtDataNasc", "txtSesso", "txtLuogoNasc",
               "txtCodFisc", "btnCodFisc", "txtPartitaIva", "btnPartitaIva", "txtIban", "btnIban" };
    QTest::newRow("anagrafica: la barra con le frecce al loro posto")
        << "anagrafica"
        << "txtNote"
        << QStringList { "cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa",
               "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdQuestioni",
               "cmdGuida", "cmdEsci", "txtNome" };
    QTest::newRow("richiesta del riepilogo")
        << "riepilogo"
        << "txtCliente"
        << QStringList { "impCliente", "txtGiornoInizio", "txtMeseInizio", "txtAnnoInizio",
               "txtGiornoFine", "txtMeseFine", "txtAnnoFine", "btnVisualizza", "btnEstrattoConto",
               "btnEsci" };
}

// Tab reaches every command in reading order; a date box on the way opens nothing.
void TestTastiera::ordineDelTab()
{
    QFETCH(QString, nome);
    QFETCH(QString, primo);
    QFETCH(QStringList, ordine);
    // Every modal dialog opened while tabbing is recorded, so a box that opened something on focus
    // would fail the isEmpty check below.
    m_servizi->allaModale = [this](QDialog& d) { m_aperte << d.metaObject()->className(); };
    QWidget* finestra = schermo(nome);
    attiva(finestra);
    // TabFocusReason makes the start look as if Tab reached it, matching how the later widgets are
    // reached.
    finestra->findChild<QWidget*>(primo)->setFocus(Qt::TabFocusReason);
    QStringList raggiunti;
    for (qsizetype i = 0; i < ordine.size(); ++i) {
        tasto(Qt::Key_Tab);
        raggiunti << fuoco();
    }
    QCOMPARE(raggiunti, ordine);
    QVERIFY(m_aperte.isEmpty());
    // Back again with Shift+Tab.
    tasto(Qt::Key_Backtab);
    // Shift+Tab from the last widget reached goes to the one before it; with a single entry that
    // is the starting widget.
    QCOMPARE(fuoco(), ordine.size() > 1 ? ordine.at(ordine.size() - 2) : primo);
}

void TestTastiera::scorciatoie_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QString>("aperta"); // the window the key opens; empty: the screen closes
    // Data columns hold ints, so keys and modifiers are stored as int and cast back in the test.
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("menu F1") << "menu" << int(Qt::Key_F1) << 0 << "TfrmGuida";
    QTest::newRow("registro F1") << "registro" << int(Qt::Key_F1) << 0 << "TfrmGuida";
    QTest::newRow("registro Ctrl+F") << "registro" << int(Qt::Key_F) << ctrl << "TfrmTrovaCambiali";
    QTest::newRow("registro Ctrl+P")
        << "registro" << int(Qt::Key_P) << ctrl << "TfrmStampaCambiale";
    QTest::newRow("registro Esc") << "registro" << int(Qt::Key_Escape) << 0 << "";
    QTest::newRow("anagrafica F1") << "anagrafica" << int(Qt::Key_F1) << 0 << "TfrmGuida";
    QTest::newRow("anagrafica Ctrl+F")
        << "anagrafica" << int(Qt::Key_F) << ctrl << "TfrmTrovaAnagrafica";
    QTest::newRow("anagrafica Ctrl+P")
        << "anagrafica" << int(Qt::Key_P) << ctrl << "TfrmStampaAnagrafica";
    QTest::newRow("anagrafica Esc") << "anagrafica" << int(Qt::Key_Escape) << 0 << "";
    QTest::newRow("riepilogo Esc") << "riepilogo" << int(Qt::Key_Escape) << 0 << "";
}

// The same key does the same thing on every screen that has the command, from inside a box.
void TestTastiera::scorciatoie()
{
    QFETCH(QString, nome);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(QString, aperta);
    m_servizi->allaModale = [this](QDialog& d) { m_aperte << d.metaObject()->className(); };
    QWidget* finestra = schermo(nome);
    attiva(finestra);
    // Every screen but the menu opens with focus in a text box, so the shortcuts are tried from
    // where typing happens.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) || nome == QLatin1String("menu"));
    // this-> is needed because the QFETCH local named tasto hides the helper.
    this->tasto(Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    if (aperta.isEmpty()) {
        QVERIFY(!finestra->isVisible());
        QVERIFY(m_aperte.isEmpty());
    } else {
        QCOMPARE(m_aperte, QStringList { aperta });
        // A shortcut opens its dialog and leaves the screen under it shown.
        QVERIFY(finestra->isVisible());
    }
}

// The record arrows by keyboard, from inside a box too; Ctrl+Home there stays the box's own.
void TestTastiera::frecceDellArchivio()
{
    {
        // The archive is scoped, so it is destroyed before the register reads the same folder.
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        for (const char* luogo : { "Uno", "Due", "Tre" }) {
            TCambiale c;
            c.Luogo = QLatin1String(luogo);
            archivio.accoda(c);
        }
    }
    attiva(frmCambiali);
    auto* f = frmCambiali;
    f->txtLuogo->setFocus();
    // Ctrl+Shift+PageDown jumps to the last of the three notes, Ctrl+PageUp steps back one,
    // Ctrl+Shift+PageUp jumps to the first, and Ctrl+PageDown steps forward: positions 3, 2, 1, 2.
    tasto(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("3"));
    tasto(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("2"));
    tasto(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    // Position 1 is checked through its text, Uno, the first note appended.
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("Uno"));
    tasto(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("2"));
    f->txtLuogo->setCursorPosition(2);
    tasto(Qt::Key_Home, Qt::ControlModifier); // the caret moves, the note stays
    QCOMPARE(f->txtLuogo->cursorPosition(), 0);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("2"));
    f->cmdSalva->setFocus(Qt::TabFocusReason); // outside a text box Ctrl+End reaches the last
    tasto(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("Tre"));
}

// Alt and the underlined letter of a caption press it; no two commands of a screen share one.
void TestTastiera::lettereSottolineate()
{
    for (QWidget* finestra :
        { static_cast<QWidget*>(frmCambiali), static_cast<QWidget*>(frmAnagrafica) }) {
        QString lettere;
        for (const QAbstractButton* p : finestra->findChildren<QAbstractButton*>()) {
            // Only the first ampersand counts; the character after it, lowercased, must be unique
            // among the screen's buttons.
            const qsizetype e = p->text().indexOf(u'&');
            if (e < 0) // every letter of its caption already taken
                continue;
            const QChar lettera = p->text().at(e + 1).toLower();
            QVERIFY2(!lettere.contains(lettera), qPrintable(p->text()));
            lettere += lettera;
            // The accessible name must not carry the marker, so a screen reader never reads it
            // aloud.
            QVERIFY(!p->accessibleName().contains(u'&'));
        }
    }
    m_servizi->allaModale = [this](QDialog& d) { m_aperte << d.metaObject()->className(); };
    attiva(frmCambiali);
    const QString stampa = frmCambiali->cmdStampa->text();
    const QChar lettera = stampa.at(stampa.indexOf(u'&') + 1);
    // Qt::Key_A to Key_Z are consecutive, so the letter's distance from A picks the key: S is 18
    // past A, which gives Key_S.
    tasto(Qt::Key(Qt::Key_A + (lettera.toUpper().unicode() - u'A')), Qt::AltModifier);
    // QTRY_COMPARE spins the event loop until the dialog's class is recorded, rather than checking
    // once right after the key press.
    QTRY_COMPARE(m_aperte, QStringList { "TfrmStampaCambiale" });
}

// Esc, like Esci, leaves a register at once when nothing was changed, and asks before
// throwing away what was typed and never saved.
void TestTastiera::escNonPerdeLeModifiche()
{
    attiva(frmAnagrafica);
    // An untouched register closes on Esc without a question.
    tasto(Qt::Key_Escape);
    QVERIFY(!frmAnagrafica->isVisible());
    QVERIFY(m_servizi->avvisi.isEmpty());

    attiva(frmCambiali);
    scrivi(QStringLiteral("Roma"));
    // No to the question keeps the screen and the typed text; Yes, further down, lets it close.
    m_servizi->risposte = { false };
    tasto(Qt::Key_Escape);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgUscireSenzaSalvare });
    QVERIFY(frmCambiali->isVisible());
    QCOMPARE(frmCambiali->txtLuogo->text(), QStringLiteral("Roma"));
    m_servizi->avvisi.clear();
    m_servizi->risposte = { true };
    tasto(Qt::Key_Escape);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgUscireSenzaSalvare });
    QVERIFY(!frmCambiali->isVisible());
}

// Log in, open the register, fill and save a note, open the falling-due list, open the note
// from it with Return, print it: never a mouse.
void TestTastiera::unLavoroSenzaMouse()
{
    m_servizi->copiaPasswordConsegnata();
    // Drives each dialog of the session by keys: it makes the dialog active so tasto reaches it,
    // acts according to its type, checks that it closed, then hands activation back to the screen
    // below.
    m_servizi->allaModale = [this](QDialog& d) {
        m_aperte << d.metaObject()->className();
        QApplication::setActiveWindow(&d);
        if (auto* calendario = qobject_cast<TfrmCalendario*>(&d)) {
            // The calendar opens on today; Return on a day imports it.
            calendario->calAppuntamenti->setFocus();
            tasto(Qt::Key_Return);
        } else if (qobject_cast<TfrmCambialiInScadenza*>(&d)) {
            // The list opens with focus in its search box; two Tabs reach the list, Down moves
            // onto a line, and Return opens that note.
            QCOMPARE(fuoco(), QStringLiteral("txtTrova"));
            tasto(Qt::Key_Tab);
            tasto(Qt::Key_Tab);
            QCOMPARE(fuoco(), QStringLiteral("lstRecords"));
            tasto(Qt::Key_Down);
            tasto(Qt::Key_Return);
        } else if (auto* stampa = qobject_cast<TfrmStampaCambiale*>(&d)) {
            // Return prints only because Stampa is the default button.
            QVERIFY(stampa->btnStampa->isDefault());
            tasto(Qt::Key_Return);
        }
        QVERIFY(!d.isVisible());
        // The window manager gives the screen below back its focus.
        QApplication::setActiveWindow(d.parentWidget() ? d.parentWidget()->window() : nullptr);
    };

    attiva(frmPassword);
    scrivi(QStringLiteral("pergolatorbidi"));
    // Return in the password box logs in and shows the menu, whose first button has focus; one Tab
    // then reaches Cambiali, as ordineDelTab checks.
    tasto(Qt::Key_Return);
    QVERIFY(frmAvvio->isVisible());
    // Activation is set by hand after each change of screen, as the test runs without a window
    // manager doing it.
    QApplication::setActiveWindow(frmAvvio);
    QCOMPARE(fuoco(), QStringLiteral("btnAnagrafica"));
    tasto(Qt::Key_Tab);
    tasto(Qt::Key_Return);
    QVERIFY(frmCambiali->isVisible());
    QApplication::setActiveWindow(frmCambiali);

    QCOMPARE(fuoco(), QStringLiteral("txtLuogo"));
    scrivi(QStringLiteral("Roma"));
    tasto(Qt::Key_Return); // the date of issue: today
    tasto(Qt::Key_Return);
    scrivi(QStringLiteral("1500"));
    // Return moves box to box in Tab order: place, issue date, amount, cents, then due date, which
    // is why four Returns follow the place.
    tasto(Qt::Key_Return);
    tasto(Qt::Key_Return);
    QCOMPARE(fuoco(), QStringLiteral("txtDataSca"));
    // F4 opens the calendar from the due-date box; the callback presses Return on the day it opens
    // on, so the box takes the services' today.
    tasto(Qt::Key_F4);
    QCOMPARE(frmCambiali->txtDataSca->text(), QStringLiteral("10/03/2025"));
    // At most 12 Returns: the bound stops a changed order from looping forever, and a wrong box is
    // then caught by the later checks.
    for (int i = 0; i < 12 && fuoco() != QLatin1String("txtDebitore"); ++i)
        tasto(Qt::Key_Return);
    scrivi(QStringLiteral("Rossi Mario"));
    for (int i = 0; i < 12 && fuoco() != QLatin1String("txtCausale"); ++i)
        tasto(Qt::Key_Return);
    scrivi(QStringLiteral("Fornitura"));
    // Ctrl+S saves; the message confirms an insertion, and the archive holds exactly one note.
    tasto(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgSchedaInserita });
    QCOMPARE(conta(), 1);

    tasto(Qt::Key_N, Qt::ControlModifier); // a new note on screen, then the list brings it back
    QVERIFY(frmCambiali->txtDebitore->text().isEmpty());
    // From Salva, seven Tabs reach In scadenza in the order ordineDelTab checks; the bound of ten
    // stops a changed order from looping.
    frmCambiali->cmdSalva->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 10 && fuoco() != QLatin1String("cmdInScadenza"); ++i)
        tasto(Qt::Key_Tab);
    tasto(Qt::Key_Return);
    QCOMPARE(frmCambiali->txtDebitore->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("1"));

    tasto(Qt::Key_P, Qt::ControlModifier);
    // The three dialogs, in the order they opened; the print came last and made one job.
    QCOMPARE(m_aperte,
        (QStringList { "TfrmCalendario", "TfrmCambialiInScadenza", "TfrmStampaCambiale" }));
    QCOMPARE(m_servizi->stampe.size(), 1u);
}

void TestTastiera::premutoDaUnaTecnologiaAssistiva_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("aperta");
    QTest::newRow("Trova") << "cmdTrova"
                           << "TfrmTrovaAnagrafica";
    QTest::newRow("Questioni") << "cmdQuestioni"
                               << "TfrmQuestioni";
    QTest::newRow("Guida") << "cmdGuida"
                           << "TfrmGuida";
    QTest::newRow("Esporta") << "cmdEsporta"
                             << "TfrmExpAnagrafica";
}

// The press of an assistive tool returns at once; the window it asked for opens after.
void TestTastiera::premutoDaUnaTecnologiaAssistiva()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, aperta);
    m_servizi->allaModale = [this](QDialog& d) { m_aperte << d.metaObject()->className(); };
    attiva(frmAnagrafica);
    QAccessibleInterface* interfaccia =
        QAccessible::queryAccessibleInterface(frmAnagrafica->findChild<QAbstractButton*>(pulsante));
    // The button must expose an action interface that offers the standard press action.
    QVERIFY(interfaccia && interfaccia->actionInterface());
    QCOMPARE(interfaccia->role(), QAccessible::Button);
    QVERIFY(interfaccia->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    interfaccia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Straight after doAction nothing is open yet, so the call does not block in a modal loop;
    // QTRY_COMPARE then spins the event loop until the dialog arrives.
    QVERIFY(m_aperte.isEmpty());
    QTRY_COMPARE(m_aperte, QStringList { aperta });
}

// A screen reader hears every value with what it is, and which boxes cannot be changed.
void TestTastiera::nomiEValori()
{
    const auto nome = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    const auto descrizione = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
    };
    auto* f = frmCambiali;
    attiva(f);
    // Every visible line edit of the register must have an accessible name; hidden ones are
    // skipped.
    for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
        if (box->isVisible())
            QVERIFY2(!nome(box).isEmpty(), qPrintable(box->objectName()));
    }
    f->txtImporto->setText(QStringLiteral("1500"));
    // The stamp duty label speaks the computed figure: 1500 at 12 per thousand gives 18,00.
    QCOMPARE(nome(f->lblBollo), QStringLiteral("Imposta di bollo: € 18,00 (12 per mille)"));
    const QAccessible::State parole =
        QAccessible::queryAccessibleInterface(f->txtImpLettere)->state();
    QVERIFY(parole.readOnly);
    QVERIFY(!parole.editable);
    QVERIFY(QAccessible::queryAccessibleInterface(f->txtLuogo)->state().editable);
    QVERIFY(QAccessible::queryAccessibleInterface(f->txtDataSca)->state().readOnly);
    // A tool writes only as the keyboard does, through the boxes' rules: no text goes in whole.
    for (QLineEdit* box : { f->txtImporto, f->txtLuogo, f->txtDataSca })
        QVERIFY(!QAccessible::queryAccessibleInterface(box)->editableTextInterface());
    // The plain text interface still gives the content: characters 0 to 4 of the amount.
    QCOMPARE(QAccessible::queryAccessibleInterface(f->txtImporto)->textInterface()->text(0, 4),
        QStringLiteral("1500"));
    frmPassword->txtPassword->setText(QStringLiteral("segreta"));
    // The password box's value must not contain the typed text.
    QVERIFY(!QAccessible::queryAccessibleInterface(frmPassword->txtPassword)
                 ->text(QAccessible::Value)
                 .contains(QStringLiteral("segreta")));
    QCOMPARE(nome(f->cmdUltimo), QStringLiteral("Visualizza l'ultima scheda in archivio."));
    // The description ends with both shortcuts, the same keys used in frecceDellArchivio.
    QVERIFY(descrizione(f->cmdUltimo).endsWith(QStringLiteral("(Ctrl+Fine o Ctrl+Maiusc+PagGiù)")));
    f->lblPosizione->setText(QStringLiteral("12"));
    // The position label's name is its number; its meaning comes through the description.
    QCOMPARE(nome(f->lblPosizione), QStringLiteral("12"));
    QCOMPARE(descrizione(f->lblPosizione), QStringLiteral("Posizione della scheda in archivio"));

    // A drop-down keeps its field's name and gives the picked entry as its value.
    auto* r = frmMenuRiepCosti;
    attiva(r);
    // Index 2 of the month list is Marzo, given as the value while the name stays the field's own.
    r->txtMeseInizio->setCurrentIndex(2);
    QCOMPARE(nome(r->txtMeseInizio), QStringLiteral("Mese di inizio intervallo"));
    QCOMPARE(QAccessible::queryAccessibleInterface(r->txtMeseInizio)->text(QAccessible::Value),
        QStringLiteral("Marzo"));

    // The statement: its figures, and its lines one by one.
    {
        // One unpaid note, whose due day falls within the range the lines below select.
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        TCambiale c;
        c.Debitore = QStringLiteral("Rossi Mario");
        c.DataSca = QStringLiteral("05/03/2025");
        c.Somma = QStringLiteral("1500,50");
        c.Importo = QStringLiteral("1500");
        c.Cents = QStringLiteral("50");
        c.Pagato = QStringLiteral("No");
        archivio.accoda(c);
    }
    // The range set here, from day index 0 to 30 of month index 2 with the year typed, covers the
    // note's due day.
    r->txtGiornoInizio->setCurrentIndex(0);
    r->txtMeseInizio->setCurrentIndex(2);
    r->txtAnnoInizio->setText(QStringLiteral("2025"));
    r->txtGiornoFine->setCurrentIndex(30);
    r->txtMeseFine->setCurrentIndex(2);
    r->txtAnnoFine->setText(QStringLiteral("2025"));
    bool visto = false;
    m_servizi->allaModale = [&](QDialog& d) {
        auto* p = qobject_cast<TfrmRiepCosti*>(&d);
        QVERIFY(p);
        visto = true;
        // The total reads as the note's Somma, 1500,50, with its meaning in the description.
        QCOMPARE(nome(p->lblTotCosti), QStringLiteral("1500,50"));
        QCOMPARE(descrizione(p->lblTotCosti), QStringLiteral("Totale degli importi in euro"));
        QCOMPARE(nome(p->lblIntervallo), p->lblIntervallo->text());
        QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(p->lstRecords);
        QCOMPARE(lista->text(QAccessible::Name), QStringLiteral("Riepilogo pagamenti"));
        // Each list line is its own accessible child, and the first begins with the debtor's name.
        QVERIFY(lista->childCount() >= 1);
        QVERIFY(lista->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("Rossi Mario")));
    };
    r->btnVisualizza->setFocus(Qt::TabFocusReason);
    // Return on the focused Visualizza opens the statement; visto proves that the callback's
    // checks ran.
    tasto(Qt::Key_Return);
    QVERIFY(visto);
}

QTEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
