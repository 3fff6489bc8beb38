/*
 * Drives the note register screen, frmCambiali, through real key presses, mouse clicks, clipboard
 * pastes and focus changes. It checks what its boxes show, which messages reach the test services
 * and what ends up in the archive and settings files in the program folder. For each test, init
 * makes fresh test services and screens and shows the register as the active window; cleanup tears
 * them down and checks that no message appeared while an archive file was open. Dialogs the
 * register opens go to the services' allaModale hook, which each test sets to inspect or drive the
 * dialog it expects. Small helpers fill the archive with numbered notes, fill the mandatory boxes
 * and record where Enter moves the focus.
 */
#include "app/TfrmAvvio.h"
#include "app/messaggi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "main/schermi.h"
#include "notes/TfrmCalendario.h"
#include "notes/TfrmCambiali.h"
#include "notes/messaggi.h"
#include "supporto/bloccoaltrui.h"
#include "supporto/digita.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The note register driven through its real widgets.
class TestRegistro : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before and cleanup after every other slot, so no test sees another's
    // screens, services or messages; the test slots run in the order declared here.
    void init();
    void cleanup();
    void scadenzeLegaliSottoLaScheda();
    void importoInLettereMentreSiDigita();
    void tastiScartati();
    void ordineDelTastoInvio();
    void caselleData();
    void caselleDiParole();
    void importoDopoUnClic();
    void importoIncollato_data();
    void importoIncollato();
    void importoSvuotatoNonSiSalva_data();
    void importoSvuotatoNonSiSalva();
    void calendarioImportaLaDataMostrata();
    void centesimiETotale();
    void datiObbligatori_data();
    void datiObbligatori();
    void salvataggio();
    void salvaCompletaLaCasellaInModifica();
    void duplica();
    void navigazione_data();
    void navigazione();
    void pagatoSconosciuto();
    void predefiniti();
    void controlloCodiceFiscale_data();
    void controlloCodiceFiscale();
    void archivioInaccessibile();
    void archivioBloccatoDaAltri();
    void suggerimentiEColori();
    void pulsantiDeiDialoghi_data();
    void pulsantiDeiDialoghi();

private:
    // Maximizes the register and waits until its window is active, because key clicks and hasFocus
    // checks only behave as for a user in the active window.
    void apri()
    {
        frmCambiali->showMaximized();
        QApplication::setActiveWindow(frmCambiali);
        QVERIFY(QTest::qWaitForWindowActive(frmCambiali));
    }
    // Paths are built by appending a bare file name to this folder, so the returned string is
    // expected to end with a separator.
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    // Appends quante notes after whatever the archive already holds; note i gets place "Luogo i",
    // amount i*100, paid "Sì" and attachment contratto<i>.pdf. For example, after one saved note,
    // riempiArchivio(6) puts "Luogo 1" at position 2 and "Luogo 6" at position 7. With quante 0
    // nothing is appended.
    void riempiArchivio(int quante)
    {
        ArchivioCambiali archivio(cartella());
        for (int i = 1; i <= quante; ++i) {
            TCambiale c;
            c.Luogo = QStringLiteral("Luogo %1").arg(i);
            c.Importo = QString::number(i * 100);
            c.Pagato = QStringLiteral("Sì");
            c.File01 = QStringLiteral("contratto%1.pdf").arg(i);
            c.Desc01 = QStringLiteral("Contratto");
            archivio.accoda(c);
        }
    }
    // Fills the six boxes Salva requires with fixed values; it also overwrites Importo and Luogo,
    // so a test that wants other values there must set them afterwards.
    void compilaObbligatori()
    {
        auto* f = frmCambiali;
        f->txtLuogo->setText(QStringLiteral("Forlì"));
        f->txtDataEmi->setText(QStringLiteral("10/03/2025"));
        f->txtImporto->setText(QStringLiteral("1500"));
        f->txtDataSca->setText(QStringLiteral("10/06/2025"));
        f->txtDebitore->setText(QStringLiteral("Rossi Mario"));
        f->txtCausale->setText(QStringLiteral("Fornitura"));
    }
    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Presses Enter passi times in whichever widget holds the focus and records the name of the
    // widget that holds it afterwards, giving the route Enter takes from the starting box.
    QStringList ordineFuoco(int passi)
    {
        QStringList nomi;
        for (int i = 0; i < passi; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            nomi << QApplication::focusWidget()->objectName();
        }
        return nomi;
    }

    // Created in init before the screens and reset in cleanup only after they are destroyed, so
    // the screens never outlive their services.
    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestRegistro::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    apri();
}

void TestRegistro::cleanup()
{
    // No message may be shown while a record file is open (a USB stick must be removable).
    const QStringList conArchivioAperto = m_servizi->conArchivioAperto();
    // The list is read before teardown and compared only after it: a failing QCOMPARE returns from
    // cleanup at once, and checking first would leave the screens and services alive into the next
    // test.
    distruggiSchermi();
    m_servizi.reset();
    QCOMPARE(conArchivioAperto, QStringList());
}

void TestRegistro::importoInLettereMentreSiDigita()
{
    auto* f = frmCambiali;
    QCOMPARE(f->txtImporto->text(), QStringLiteral("0"));
    f->txtImporto->setFocus();
    f->txtImporto->end(false);
    // Backspace removes the "0" a new note starts with, so typing 1, 5, 0, 0 builds 1, 15, 150 and
    // 1500, and the words follow each prefix.
    QTest::keyClick(f->txtImporto, Qt::Key_Backspace);
    const QStringList attese = { "UNO", "QUINDICI", "CENTOCINQUANTA", "MILLECINQUECENTO" };
    for (int i = 0; i < 4; ++i) {
        QTest::keyClicks(f->txtImporto, QString(QStringLiteral("1500")[i]));
        QCOMPARE(f->txtImpLettere->text(), attese[i]);
    }

    clic(f->cmdNuovo); // after the "0" of a new note the words are the same
    f->txtImporto->setFocus();
    f->txtImporto->end(false);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClicks(f->txtImporto, QString(QStringLiteral("1500")[i]));
        QCOMPARE(f->txtImpLettere->text(), attese[i]);
    }
    // The leading zero stays in the text but changes none of the words.
    QCOMPARE(f->txtImporto->text(), QStringLiteral("01500"));
    // Five Backspaces empty both the box and its words; only leaving the box puts back "0" and
    // "ZERO".
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f->txtImporto, Qt::Key_Backspace);
    QCOMPARE(f->txtImpLettere->text(), QString());
    f->txtCreditore->setFocus(Qt::MouseFocusReason); // leaving the box empty
    QCOMPARE(f->txtImporto->text(), QStringLiteral("0"));
    QCOMPARE(f->txtImpLettere->text(), QStringLiteral("ZERO"));
}

void TestRegistro::tastiScartati()
{
    auto* f = frmCambiali;
    f->txtImporto->setFocus();
    f->txtImporto->end(false);
    // After the new note's "0", the letter and the dot are dropped, so 1a.2 adds only 1 and 2,
    // giving "012".
    QTest::keyClicks(f->txtImporto, QStringLiteral("1a.2"));
    QTest::keyClick(f->txtImporto, Qt::Key_Tab);
    QCOMPARE(f->txtImporto->text(), QStringLiteral("012"));
    QVERIFY(!f->txtImporto->hasFocus()); // Tab moves on and adds nothing
    f->txtImporto->setFocus();
    f->txtImporto->end(false);
    f->txtImporto->insert(QStringLiteral("3000")); // pasted digits go in at the caret
    // The text 0123000 reads as 123000, hence the words on the next line.
    QCOMPARE(f->txtImporto->text(), QStringLiteral("0123000"));
    QCOMPARE(f->txtImpLettere->text(), QStringLiteral("CENTOVENTITREMILA")); // words follow

    f->txtTotale->setFocus();
    f->txtTotale->selectAll();
    // Unlike the amount box, the total keeps its decimal comma; only the letter is dropped.
    QTest::keyClicks(f->txtTotale, QStringLiteral("12a,5"));
    QCOMPARE(f->txtTotale->text(), QStringLiteral("12,5"));

    // Twelve digits of euros at most, so the normal form fits the box whole.
    f->txtTotale->selectAll();
    // Fourteen nines are cut to twelve, and leaving the box adds ",00".
    QTest::keyClicks(f->txtTotale, QStringLiteral("99999999999999"));
    QCOMPARE(f->txtTotale->text(), QStringLiteral("999999999999"));
    f->txtRate->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f->txtTotale->text(), QStringLiteral("999999999999,00"));
}

void TestRegistro::ordineDelTastoInvio()
{
    // A new register opens with the focus in txtLuogo.
    QVERIFY(frmCambiali->txtLuogo->hasFocus());
    const QStringList atteso = { "txtDataEmi", "txtImporto", "txtCents", "txtDataSca", "txtPago",
        "txtCreditore", "txtDom01", "txtDom02", "txtDom03", "txtDom04", "txtDom05", "txtDebitore",
        "txtCodFisc", "txtIndirizzo", "txtCap", "txtLoc", "txtProv", "txtAvviso", "txtTotale",
        "txtRate", "txtCausale", "txtTel", "txtNote", "txtLuogo" };
    // Twenty-four presses visit the 23 other boxes in this order and come back to txtLuogo, so the
    // route wraps around.
    QCOMPARE(ordineFuoco(24), atteso);
    QVERIFY(m_servizi->avvisi.isEmpty()); // Enter in a date box opens no picker

    // The amount's words box is not on that route: Enter from it goes to the cents' words.
    frmCambiali->txtImpLettere->setFocus();
    QCOMPARE(ordineFuoco(1), QStringList { "txtCentLettere" });
}

void TestRegistro::caselleData()
{
    auto* f = frmCambiali;
    QCOMPARE(f->txtDataEmi->text(), QStringLiteral("10/03/2025")); // today, for a new note
    QStringList destinazioni;
    // Each calendar the register opens records its lblMemory text, naming the box it serves,
    // checks that it starts on 10/03/2025 and picks 05/03/2024. Only the first calendar presses
    // Importa; later ones press Annulla.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* calendario = qobject_cast<TfrmCalendario*>(&dialogo);
        QVERIFY(calendario);
        destinazioni << calendario->lblMemory->text();
        QCOMPARE(calendario->calAppuntamenti->selectedDate(), QDate(2025, 3, 10));
        calendario->calAppuntamenti->setSelectedDate(QDate(2024, 3, 5));
        clic(destinazioni.size() == 1 ? calendario->btnImportaData : calendario->btnAnnulla);
        QVERIFY(!calendario->isVisible());
    };
    f->txtDataSca->setFocus();
    // A printable key in the due-date box opens the calendar instead of being typed.
    QTest::keyClicks(f->txtDataSca, QStringLiteral("x"));
    QCOMPARE(f->txtDataSca->text(), QStringLiteral("05/03/2024"));
    // Delete empties the box without opening a calendar, as the unchanged count shows.
    QTest::keyClick(f->txtDataSca, Qt::Key_Delete);
    QCOMPARE(f->txtDataSca->text(), QString());
    QCOMPARE(destinazioni.size(), 1);

    // Tab only passes through; F4 and Alt+Down open the calendar, as a combo box its list.
    f->txtDataEmi->setFocus();
    QTest::keyClick(f->txtDataEmi, Qt::Key_Tab);
    QCOMPARE(destinazioni.size(), 1);
    QTest::keyClick(f->txtDataEmi, Qt::Key_F4);
    // F4 opened the second calendar, this time for the emission date.
    QCOMPARE(destinazioni, (QStringList { "cambiali_datasca", "cambiali_dataemi" }));
    // Alt+Down opens a third calendar, which the hook cancels.
    QTest::keyClick(f->txtDataEmi, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(destinazioni.size(), 3);
    QCOMPARE(f->txtDataEmi->text(), QStringLiteral("10/03/2025")); // Annulla leaves it
    QVERIFY(f->txtDataEmi->isReadOnly());
}

void TestRegistro::caselleDiParole()
{
    auto* f = frmCambiali;
    f->txtImpLettere->setFocus();
    // A letter typed in the words box shows an information message, sends the focus to the figures
    // box and leaves the words empty.
    QTest::keyClicks(f->txtImpLettere, QStringLiteral("A"));
    QCOMPARE(m_servizi->testi(), QStringList { kMsgImportoInCifre });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Informazione);
    QVERIFY(f->txtImporto->hasFocus());
    QCOMPARE(f->txtImpLettere->text(), QString());

    // No paste, cut, delete or drop reaches the words.
    QVERIFY(f->txtImpLettere->isReadOnly());
    f->txtImpLettere->setText(QStringLiteral("MILLECINQUECENTO"));
    QMimeData testo;
    testo.setText(QStringLiteral("DIECIMILA"));
    const QPoint centro = f->txtImpLettere->rect().center();
    // A drag-enter and then a drop carrying text are sent straight to the box, as a drag from
    // elsewhere would deliver them.
    QDragEnterEvent entra(centro, Qt::CopyAction, &testo, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->txtImpLettere, &entra);
    QDropEvent lascia(centro, Qt::CopyAction, &testo, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->txtImpLettere, &lascia);
    QCOMPARE(f->txtImpLettere->text(), QStringLiteral("MILLECINQUECENTO"));
    // createStandardContextMenu hands back a new menu the caller must delete, hence the
    // unique_ptr.
    std::unique_ptr<QMenu> menu(f->txtImpLettere->createStandardContextMenu());
    // The actions are looked up by these object names; a missing action passes, and one that is
    // present must be disabled.
    for (const char* voce : { "edit-paste", "edit-cut", "edit-delete" }) {
        const auto* azione = menu->findChild<QAction*>(QLatin1String(voce));
        QVERIFY(!azione || !azione->isEnabled());
    }
}

void TestRegistro::importoDopoUnClic()
{
    auto* f = frmCambiali;
    clic(f->cmdNuovo);
    QCOMPARE(f->txtImporto->text(), QStringLiteral("0"));
    // A click at the box's left edge, before the right-aligned "0": typing replaces it.
    QTest::mouseClick(f->txtImporto, Qt::LeftButton, {}, QPoint(3, f->txtImporto->height() / 2));
    QTest::keyClicks(f->txtImporto, QStringLiteral("1500"));
    QCOMPARE(f->txtImporto->text(), QStringLiteral("1500"));
    QCOMPARE(f->txtImpLettere->text(), QStringLiteral("MILLECINQUECENTO"));
    // The same holds for the cents: whatever the new note put there is replaced by the single
    // digit typed.
    QTest::mouseClick(f->txtCents, Qt::LeftButton, {}, QPoint(3, f->txtCents->height() / 2));
    QTest::keyClicks(f->txtCents, QStringLiteral("5"));
    QCOMPARE(f->txtCents->text(), QStringLiteral("5"));
}

void TestRegistro::importoIncollato_data()
{
    // Each row gives the pasted text and the euros, cents and words expected after it; an empty
    // euro column marks a paste the box refuses.
    QTest::addColumn<QString>("incollato");
    QTest::addColumn<QString>("euro"); // empty: refused
    QTest::addColumn<QString>("centesimi");
    QTest::addColumn<QString>("lettere");
    // clang-format off
    QTest::newRow("all'italiana")       << "1.500,50"        << "1500"     << "50" << "MILLECINQUECENTO";
    QTest::newRow("euro e spazi")       << " € 1.500,5 "     << "1500"     << "50" << "MILLECINQUECENTO";
    QTest::newRow("migliaia")           << "3.000 €"         << "3000"     << "00" << "TREMILA";
    QTest::newRow("mille")              << "1.000,00"        << "1000"     << "00" << "MILLE";
    QTest::newRow("undicimila")         << "11.500,00"       << "11500"    << "00" << "UNDICIMILACINQUECENTO";
    QTest::newRow("punto e due cifre")  << "1500.50"         << "1500"     << "50" << "MILLECINQUECENTO";
    QTest::newRow("milioni")            << "12.345.678,90"   << "12345678" << "90" << "DODICIMILIONITRECENTOQUARANTACINQUEMILASEICENTOSETTANTAOTTO";
    QTest::newRow("solo centesimi")     << ",75"             << "0"        << "75" << "ZERO";
    QTest::newRow("lettere")            << "1500 euro"       << ""         << ""   << "";
    QTest::newRow("due virgole")        << "1,500,50"        << ""         << ""   << "";
    QTest::newRow("tre decimali")       << "1500,505"        << ""         << ""   << "";
    QTest::newRow("segno meno")         << "-1500"           << ""         << ""   << "";
    QTest::newRow("oltre dieci cifre")  << "12.345.678.901"  << ""         << ""   << "";
    // clang-format on
}

void TestRegistro::importoIncollato()
{
    QFETCH(QString, incollato);
    QFETCH(QString, euro);
    QFETCH(QString, centesimi);
    QFETCH(QString, lettere);
    auto* f = frmCambiali;
    // The paste goes through the real system clipboard, so Ctrl+V below reads exactly this text.
    QApplication::clipboard()->setText(incollato);
    // Pasted over the "0" of a new note, and over an amount selected with Ctrl+A (whose first
    // digit may well be the paste's own first digit: the whole paste still counts).
    for (const QString& prima : { QStringLiteral("0"), QStringLiteral("1500") }) {
        // Cleared on each pass so that testi() holds only the messages caused by this paste.
        m_servizi->avvisi.clear();
        f->txtImporto->setText(prima);
        f->txtCents->setText(QStringLiteral("00"));
        f->txtImporto->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f->txtImporto, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f->txtImporto, Qt::Key_V, Qt::ControlModifier);
        // A refused paste leaves both boxes as they were and shows the information message.
        if (euro.isEmpty()) {
            QCOMPARE(f->txtImporto->text(), prima);
            QCOMPARE(f->txtCents->text(), QStringLiteral("00"));
            QCOMPARE(m_servizi->testi(), QStringList { kMsgImportoInCifre });
            QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Informazione);
            continue;
        }
        QCOMPARE(f->txtImporto->text(), euro);
        QCOMPARE(f->txtCents->text(), centesimi);
        QCOMPARE(f->txtImpLettere->text(), lettere);
        // The cents' words box shows the cents as digits, so it matches the cents box.
        QCOMPARE(f->txtCentLettere->text(), centesimi);
        QVERIFY(m_servizi->avvisi.isEmpty());
    }
}

void TestRegistro::importoSvuotatoNonSiSalva_data()
{
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("centesimi");
    QTest::addColumn<bool>("salvata");
    // Each row gives the euro and cents boxes at Salva time and whether the note is saved. Only
    // the last row saves: empty euros are refused even with 50 cents, and zeros in both boxes
    // count as no amount.
    QTest::newRow("euro svuotati") << ""
                                   << "50" << false;
    QTest::newRow("zero euro e zero centesimi") << "0"
                                                << "00" << false;
    QTest::newRow("zeri e centesimi svuotati") << "000"
                                               << "" << false;
    QTest::newRow("solo centesimi") << "0"
                                    << "50" << true;
}

void TestRegistro::importoSvuotatoNonSiSalva()
{
    QFETCH(QString, euro);
    QFETCH(QString, centesimi);
    QFETCH(bool, salvata);
    auto* f = frmCambiali;
    compilaObbligatori();
    f->txtCents->setText(centesimi);
    f->txtImporto->setFocus(Qt::TabFocusReason); // still being edited when Salva is pressed
    // The new text goes in after the focus, so the box is mid-edit when Salva is clicked.
    f->txtImporto->setText(euro);
    clic(f->cmdSalva);
    if (salvata) {
        QCOMPARE(m_servizi->testi(), QStringList { kMsgSchedaInserita });
        return;
    }
    // A refused save shows the missing-amount message, returns the focus to the euro box, assigns
    // no position and creates no archive file.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgMancaImporto });
    QVERIFY(f->txtImporto->hasFocus());
    QVERIFY(f->lblPosizione->text().isEmpty());
    QVERIFY(!QFile::exists(cartella() + QLatin1String(kFileCambiali)));
}

void TestRegistro::calendarioImportaLaDataMostrata()
{
    auto* f = frmCambiali;
    // The hook reads passo by reference, so the loop below chooses which of the three steps each
    // calendar runs.
    int passo = 0;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* calendario = qobject_cast<TfrmCalendario*>(&dialogo);
        QVERIFY(calendario);
        auto* cal = calendario->calAppuntamenti;
        if (passo == 0) { // two months on with the arrow, then Importa
            for (int i = 0; i < 2; ++i)
                clic(cal->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")));
            // Importa takes the day in the month shown, two months past 10/03/2025, so 10/05/2025.
            clic(calendario->btnImportaData);
            return;
        }
        // A year typed in its box: Enter imports that year's day; a first click on a day
        // after typing a year selects that day.
        QApplication::setActiveWindow(&dialogo);
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        clic(cal->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")));
        auto* anno = cal->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(anno && anno->hasFocus());
        anno->selectAll();
        QTest::keyClicks(anno, QStringLiteral("2028"));
        if (passo == 1) {
            // Enter imports 10/03/2028: the calendar opened on 10 March again, not on the May date
            // left in the box.
            QTest::keyClick(anno, Qt::Key_Return);
            return;
        }
        auto* vista = cal->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(vista);
        const QModelIndex cella = vista->model()->index(5, 3); // a Thursday late in the month
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(cella).center());
        // The click, not the typed year alone, decides the day: a Thursday in 2028, after the
        // 20th.
        QCOMPARE(cal->selectedDate().year(), 2028);
        QVERIFY(cal->selectedDate().day() > 20);
        QCOMPARE(cal->selectedDate().dayOfWeek(), 4);
        clic(calendario->btnImportaData);
    };
    // The third step is left out because its exact day depends on the table layout; it is checked
    // by year and range below.
    const QStringList attese = { "10/05/2025", "10/03/2028" };
    for (passo = 0; passo < 3; ++passo) {
        f->txtDataSca->setFocus();
        QTest::keyClicks(f->txtDataSca, QStringLiteral("x"));
        if (passo < 2)
            QCOMPARE(f->txtDataSca->text(), attese[passo]);
    }
    const QDate scelta = QDate::fromString(f->txtDataSca->text(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(scelta.year(), 2028);
    QVERIFY(scelta.day() > 20);

    // A month with fewer days keeps the last one.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* cal = qobject_cast<TfrmCalendario*>(&dialogo)->calAppuntamenti;
        // 31 January shown a month on becomes 28 February 2025, the last day of a month with fewer
        // days, and that is what gets imported.
        cal->setSelectedDate(QDate(2025, 1, 31));
        cal->showNextMonth();
        QCOMPARE(cal->selectedDate(), QDate(2025, 2, 28));
        clic(qobject_cast<TfrmCalendario*>(&dialogo)->btnImportaData);
    };
    QTest::keyClicks(f->txtDataSca, QStringLiteral("x"));
    QCOMPARE(f->txtDataSca->text(), QStringLiteral("28/02/2025"));
}

void TestRegistro::centesimiETotale()
{
    auto* f = frmCambiali;
    f->txtCents->setFocus();
    f->txtCents->selectAll();
    // While typing, the cents' words show the digit as it is; leaving the box pads it to two
    // digits, 5 becoming 50.
    QTest::keyClicks(f->txtCents, QStringLiteral("5"));
    QCOMPARE(f->txtCentLettere->text(), QStringLiteral("5"));
    f->txtTotale->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f->txtCents->text(), QStringLiteral("50"));
    QCOMPARE(f->txtCentLettere->text(), QStringLiteral("50"));

    f->txtTotale->selectAll();
    QTest::keyClicks(f->txtTotale, QStringLiteral("1500"));
    f->txtRate->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f->txtTotale->text(), QStringLiteral("1500,00"));
    // An emptied instalments box becomes "0" when left.
    f->txtRate->clear();
    f->txtAvviso->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f->txtRate->text(), QStringLiteral("0"));

    // A message box taking the focus is not leaving the box.
    f->txtCents->setFocus();
    f->txtCents->setText(QStringLiteral("7"));
    // The focus-out is sent directly with the reason a newly active window gives, so no real
    // dialog is needed; the "7" stays unpadded.
    QFocusEvent uscita(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f->txtCents, &uscita);
    QCOMPARE(f->txtCents->text(), QStringLiteral("7"));
}

void TestRegistro::datiObbligatori_data()
{
    QTest::addColumn<QStringList>("vuote");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");
    // Each row gives the boxes emptied, the expected warning and the box that gets the focus.
    // Checks run in the order Luogo, DataEmi, Importo, DataSca, Debitore, Causale and stop at the
    // first empty one. For example, "data di emissione" also empties Causale yet warns only about
    // the emission date. The last row empties nothing: the test then puts three spaces in Causale,
    // which still counts as missing.
    QTest::newRow("tutto vuoto") << QStringList { "txtLuogo", "txtDataEmi", "txtImporto",
        "txtDataSca", "txtDebitore", "txtCausale" }
                                 << kMsgMancaLuogo << "txtLuogo";
    QTest::newRow("data di emissione")
        << QStringList { "txtDataEmi", "txtCausale" } << kMsgMancaDataEmi << "txtDataEmi";
    QTest::newRow("importo") << QStringList { "txtImporto" } << kMsgMancaImporto << "txtImporto";
    QTest::newRow("scadenza") << QStringList { "txtDataSca" } << kMsgMancaDataSca << "txtDataSca";
    QTest::newRow("debitore") << QStringList { "txtDebitore", "txtCausale" } << kMsgMancaDebitore
                              << "txtDebitore";
    QTest::newRow("solo la causale")
        << QStringList { "txtCausale" } << kMsgMancaCausale << "txtCausale";
    QTest::newRow("causale di soli spazi") << QStringList {} << kMsgMancaCausale << "txtCausale";
}

void TestRegistro::datiObbligatori()
{
    QFETCH(QStringList, vuote);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    compilaObbligatori();
    if (vuote.isEmpty())
        frmCambiali->txtCausale->setText(QStringLiteral("   "));
    for (const QString& nome : vuote)
        frmCambiali->findChild<QLineEdit*>(nome)->clear();
    // The focus is parked in the notes box so that where it ends up proves Salva moved it.
    frmCambiali->txtNote->setFocus();
    clic(frmCambiali->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { messaggio });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Avviso);
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    QVERIFY(frmCambiali->lblPosizione->text().isEmpty());
    QVERIFY(!QFile::exists(cartella() + QLatin1String(kFileCambiali)));
}

void TestRegistro::salvataggio()
{
    auto* f = frmCambiali;
    compilaObbligatori();
    // With cents "05" the saved sum is 1500,05.
    f->txtCents->setText(QStringLiteral("05"));
    f->chkPagato->setChecked(true);
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgSchedaInserita });
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(f->lblSomma->text(), QStringLiteral("1500,05"));
    {
        QFile file(cartella() + QLatin1String(kFileCambiali));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray byte = file.readAll();
        // The file's size and a few bytes at fixed offsets are compared with the expected record
        // layout; the place and the sum are each preceded by a byte holding their length, 5 and 7.
        QCOMPARE(byte.size(), 3271);
        QCOMPARE(byte.mid(1762, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(byte.mid(0, 6),
            QByteArray("\x05"
                       "Forl\xEC"));
        QCOMPARE(byte.mid(146, 8),
            QByteArray("\x07"
                       "1500,05"));
    }

    // Into an archive of 7 notes a new one gets position 8.
    riempiArchivio(6);
    clic(f->cmdNuovo);
    compilaObbligatori();
    clic(f->cmdSalva);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("8"));

    // Showing note 3, changing its amount and saving rewrites it in place.
    f->lblPosizione->setText(QStringLiteral("4"));
    clic(f->cmdIndietro);
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("Luogo 2"));
    f->txtImporto->setText(QStringLiteral("999"));
    // This puts Importo back to 1500, so the rewritten note holds 1500, not 999.
    compilaObbligatori();
    // Cleared so that testi() shows only this save's message.
    m_servizi->avvisi.clear();
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgModificheSalvate });
    // A rewrite keeps the note at its position and the count at 8.
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("3"));
    ArchivioCambiali archivio(cartella());
    QCOMPARE(archivio.conta(), 8);
    QCOMPARE(archivio.leggi(3).Importo, QStringLiteral("1500"));
    QCOMPARE(archivio.leggi(3).File01, QStringLiteral("contratto2.pdf")); // kept through the screen
    // The next note is left untouched by the rewrite.
    QCOMPARE(archivio.leggi(4).Luogo, QStringLiteral("Luogo 3"));
}

void TestRegistro::salvaCompletaLaCasellaInModifica()
{
    auto* f = frmCambiali;
    compilaObbligatori();
    f->txtCents->setFocus();
    f->txtCents->selectAll();
    QTest::keyClicks(f->txtCents, QStringLiteral("5"));
    clic(f->cmdSalva); // the picture button does not take the focus
    QVERIFY(f->txtCents->hasFocus());
    // Salva itself completes the cents edit, 5 becoming 50, before writing, as the archive
    // confirms below.
    QCOMPARE(f->txtCents->text(), QStringLiteral("50"));
    QCOMPARE(f->txtCentLettere->text(), QStringLiteral("50"));
    ArchivioCambiali archivio(cartella());
    QCOMPARE(archivio.leggi(1).Cents, QStringLiteral("50"));
    QCOMPARE(archivio.leggi(1).Somma, QStringLiteral("1500,50"));
}

void TestRegistro::duplica()
{
    auto* f = frmCambiali;
    // With no saved note on screen (empty position), duplication is refused.
    clic(f->cmdDuplica);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgDuplicaSoloSalvata });

    riempiArchivio(7);
    // Position 3 and then Avanti show note 4 of the seven: paid, with one attachment.
    f->lblPosizione->setText(QStringLiteral("3"));
    clic(f->cmdAvanti);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("4"));
    QVERIFY(f->chkPagato->isChecked());
    QCOMPARE(f->lblFile01->text(), QStringLiteral("contratto4.pdf"));
    m_servizi->avvisi.clear();
    // The copy is a new unsaved note: paid cleared, attachments and position emptied, the other
    // boxes kept and the focus in Luogo.
    clic(f->cmdDuplica);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgDuplicata });
    QVERIFY(!f->chkPagato->isChecked());
    QVERIFY(f->lblFile01->text().isEmpty());
    QVERIFY(f->lblDesc01->text().isEmpty());
    QVERIFY(f->lblPosizione->text().isEmpty());
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("Luogo 4"));
    QVERIFY(f->txtLuogo->hasFocus());

    compilaObbligatori();
    // compilaObbligatori overwrote the place, so it is set back to check that the copy keeps it.
    f->txtLuogo->setText(QStringLiteral("Luogo 4"));
    clic(f->cmdSalva);
    // Saved after the seven notes, the copy becomes note 8, while note 4 keeps its paid mark.
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("8"));
    ArchivioCambiali archivio(cartella());
    const TCambiale copia = archivio.leggi(8);
    QCOMPARE(copia.Luogo, QStringLiteral("Luogo 4"));
    QCOMPARE(copia.Importo, QStringLiteral("1500"));
    QCOMPARE(copia.Pagato, QStringLiteral("No"));
    QCOMPARE(copia.File01, QString());
    QCOMPARE(copia.Desc01, QString());
    QCOMPARE(archivio.leggi(4).Pagato, QStringLiteral("Sì"));
}

void TestRegistro::navigazione_data()
{
    QTest::addColumn<int>("schede");
    QTest::addColumn<QString>("da");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("avviso");   // "L'archivio non contiene nessuna scheda."
    QTest::addColumn<QString>("luogo"); // what the screen shows afterwards
    const QString fermo = QStringLiteral("sullo schermo");
    // clang-format off
    QTest::newRow("primo, vuoto")           << 0 << ""  << "cmdPrimo"    << ""  << true  << fermo;
    QTest::newRow("primo, vuoto, su 3")     << 0 << "3" << "cmdPrimo"    << "3" << true  << fermo;
    QTest::newRow("ultimo, vuoto")          << 0 << "2" << "cmdUltimo"   << "2" << true  << fermo;
    QTest::newRow("avanti, vuoto")          << 0 << "2" << "cmdAvanti"   << ""  << true  << fermo;
    QTest::newRow("indietro, vuoto")        << 0 << ""  << "cmdIndietro" << ""  << true  << fermo;
    QTest::newRow("indietro, vuoto, su 1")  << 0 << "1" << "cmdIndietro" << "1" << false << fermo;
    QTest::newRow("primo")                  << 5 << "3" << "cmdPrimo"    << "1" << false << "Luogo 1";
    QTest::newRow("ultimo")                 << 5 << ""  << "cmdUltimo"   << "5" << false << "Luogo 5";
    QTest::newRow("avanti da nuova")        << 5 << ""  << "cmdAvanti"   << "1" << false << "Luogo 1";
    QTest::newRow("avanti")                 << 5 << "2" << "cmdAvanti"   << "3" << false << "Luogo 3";
    QTest::newRow("avanti sull'ultima")     << 5 << "5" << "cmdAvanti"   << "5" << false << fermo;
    QTest::newRow("indietro da nuova")      << 5 << ""  << "cmdIndietro" << "1" << false << "Luogo 1";
    QTest::newRow("indietro")               << 5 << "3" << "cmdIndietro" << "2" << false << "Luogo 2";
    QTest::newRow("indietro sulla prima")   << 5 << "1" << "cmdIndietro" << "1" << false << fermo;
    // clang-format on
}

void TestRegistro::navigazione()
{
    QFETCH(int, schede);
    QFETCH(QString, da);
    QFETCH(QString, pulsante);
    QFETCH(QString, a);
    QFETCH(bool, avviso);
    QFETCH(QString, luogo);
    riempiArchivio(schede);
    // The marker text lets the rows that must load no note check that the screen was left as it
    // was.
    frmCambiali->txtLuogo->setText(QStringLiteral("sullo schermo"));
    frmCambiali->lblPosizione->setText(da);
    clic(frmCambiali->findChild<QPushButton*>(pulsante));
    QCOMPARE(frmCambiali->lblPosizione->text(), a);
    QCOMPARE(frmCambiali->txtLuogo->text(), luogo);
    QCOMPARE(m_servizi->testi(), avviso ? QStringList { kMsgArchivioVuoto } : QStringList());
    if (avviso)
        QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Informazione);
}

void TestRegistro::pagatoSconosciuto()
{
    auto* f = frmCambiali;
    TCambiale c;
    c.ImpLettere = QStringLiteral("COME REGISTRATO");
    // For any value other than exactly "Sì" or "No", here empty, "X" and unaccented lowercase
    // "si", showing a note leaves the paid box as it was; both starting states are tried.
    for (const bool prima : { true, false }) {
        for (const char* pagato : { "", "X", "si" }) {
            f->chkPagato->setChecked(prima);
            c.Pagato = QLatin1String(pagato);
            f->mostraCambiale(c);
            QCOMPARE(f->chkPagato->isChecked(), prima);
        }
    }
    c.Pagato = QStringLiteral("Sì");
    f->mostraCambiale(c);
    QVERIFY(f->chkPagato->isChecked());
    c.Pagato = QStringLiteral("No");
    f->mostraCambiale(c);
    QVERIFY(!f->chkPagato->isChecked());
    QCOMPARE(f->txtImpLettere->text(), QStringLiteral("COME REGISTRATO")); // not recomputed
}

void TestRegistro::predefiniti()
{
    // Closed so that reopening reads the settings written next.
    frmCambiali->close();
    QFile ini(cartella() + QStringLiteral("Tirvanto.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The unrelated section before [Cambiale] lets the check after closing show that the rewrite
    // keeps it in place. Domiciliazione 2 is not given, so its box stays empty.
    ini.write("[Altro]\r\nx=1\r\n[Cambiale]\r\nLuogo Emissione=Forl\xEC\r\n"
              "Domiciliazione 1=Banca Romagna\r\nDomiciliazione 5=Filiale 2\r\n");
    ini.close();
    apri();
    auto* f = frmCambiali;
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("Forlì"));
    QCOMPARE(f->txtDom01->text(), QStringLiteral("Banca Romagna"));
    QCOMPARE(f->txtDom02->text(), QString());
    QCOMPARE(f->txtDom05->text(), QStringLiteral("Filiale 2"));

    // Leaving while note 3 is shown keeps note 3's place and domicile as the defaults.
    riempiArchivio(3);
    // Ultimo shows note 3, "Luogo 3" with no domicile, so closing saves those as the new defaults:
    // an empty Domiciliazione 1 included.
    clic(f->cmdUltimo);
    // Typed and never saved; closing raises no question, as the empty message list after reopening
    // shows.
    QTest::keyClicks(f->txtDebitore, QStringLiteral("non salvato"));
    f->close(); // the window's close box
    QVERIFY(!f->isVisible());
    // Closing the register brings back the start screen.
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray scritto = ini.readAll();
    ini.close();
    QVERIFY(scritto.startsWith("[Altro]\r\nx=1\r\n[Cambiale]\r\nLuogo Emissione=Luogo 3\r\n"
                               "Domiciliazione 1=\r\n"));

    // Every showing starts from a new note with the defaults.
    apri();
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("Luogo 3"));
    QVERIFY(f->lblPosizione->text().isEmpty());
    QVERIFY(f->txtDebitore->text().isEmpty());
    QVERIFY(f->txtLuogo->hasFocus());
    QVERIFY(m_servizi->avvisi.isEmpty());

    // Settings that cannot be written: one warning naming the file, and the screen still closes.
    QVERIFY(ini.remove());
    QVERIFY(QDir(cartella()).mkdir(QStringLiteral("Tirvanto.ini")));
    f->close();
    QVERIFY(!f->isVisible());
    QCOMPARE(m_servizi->testi(),
        QStringList { kMsgImpostazioniNonSalvate.arg(QStringLiteral("Tirvanto.ini")) });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Avviso);
}

void TestRegistro::controlloCodiceFiscale_data()
{
    // Exactly eleven digits open the VAT number check; anything else, including eleven characters
    // with a letter or an empty box, opens the tax code check. Both titles begin with a space.
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("undici cifre") << "12345678903"
                                  << " Controllo partita IVA";
    QTest::newRow("codice fiscale") << "RSSMRA85T10A562S"
                                    << " Controllo codice fiscale";
    QTest::newRow("cifre e una lettera") << "1234567890A"
                                         << " Controllo codice fiscale";
    QTest::newRow("vuoto") << ""
                           << " Controllo codice fiscale";
}

void TestRegistro::controlloCodiceFiscale()
{
    QFETCH(QString, testo);
    QFETCH(QString, titolo);
    QString aperto;
    // The hook records the title of the dialog opened; if none opens, aperto stays empty and the
    // comparison fails.
    m_servizi->allaModale = [&](QDialog& dialogo) { aperto = dialogo.windowTitle(); };
    frmCambiali->txtCodFisc->setText(testo);
    clic(frmCambiali->btnCodFisc);
    QCOMPARE(aperto, titolo);
}

void TestRegistro::archivioInaccessibile()
{
    // A folder where the archive should be cannot be opened, even by root.
    QVERIFY(QDir(cartella()).mkdir(QLatin1String(kFileCambiali)));
    auto* f = frmCambiali;
    compilaObbligatori();
    f->txtCents->setText(QStringLiteral("20"));
    // Salva fails with an error message and no position, yet the sum 1500,20 is still worked out
    // on screen.
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Errore);
    QVERIFY(f->lblPosizione->text().isEmpty());
    QCOMPARE(f->lblSomma->text(), QStringLiteral("1500,20"));

    m_servizi->avvisi.clear();
    // Moving to the last note fails with the same message.
    clic(f->cmdUltimo);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });

    f->lblPosizione->setText(QStringLiteral("2"));
    f->chkPagato->setChecked(true);
    m_servizi->avvisi.clear();
    // Duplicating from a position needs the archive too: the same message arrives as a warning,
    // and the paid box ends unticked.
    clic(f->cmdDuplica);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Avviso);
    QVERIFY(!f->chkPagato->isChecked());
}

// Another workstation holds the archive's lock for good: Salva gives up after the bounded
// wait with the archive message, writes nothing, and the note stays on screen.
void TestRegistro::archivioBloccatoDaAltri()
{
    riempiArchivio(2);
    auto* f = frmCambiali;
    compilaObbligatori();
    f->txtCents->setText(QStringLiteral("20"));
    const QString percorso = cartella() + QLatin1String(kFileCambiali);
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray prima = file.readAll();
    file.close();
    // The lock wait is cut to 200 ms so that each save gives up quickly; it is set back to 5
    // seconds after the loop.
    FileRecord::impostaAttesaBlocco(std::chrono::milliseconds(200));
    // Both a new note (empty position) and a rewrite of note 2 are tried.
    for (const QString& posizione : { QString(), QStringLiteral("2") }) {
        m_servizi->avvisi.clear();
        f->lblPosizione->setText(posizione);
        // The other holder's lock lasts for one pass of the loop and is released at its end.
        BloccoAltrui altri(percorso);
        QVERIFY(altri.preso());
        clic(f->cmdSalva);
        QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
        QCOMPARE(f->lblPosizione->text(), posizione);
        QCOMPARE(f->lblSomma->text(), QStringLiteral("1500,20"));
    }
    FileRecord::impostaAttesaBlocco(std::chrono::seconds(5));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The archive is byte for byte what it was before the two attempts.
    QCOMPARE(file.readAll(), prima);
}

void TestRegistro::suggerimentiEColori()
{
    auto* f = frmCambiali;
    QCOMPARE(f->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // The mouse goes through the window as a real one would, so the register's own filters
    // decide what the line shows.
    f->showNormal(); // the offscreen screen is smaller than a real one: the register's own size
    f->setGeometry(0, 0, 1024, 768);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Moves the mouse to a point of w in window coordinates and waits briefly so that the hover
    // events are handled before the check.
    const auto sopra = [f](QWidget* w, QPoint punto) {
        QTest::mouseMove(f, w->mapTo(f, punto));
        QTest::qWait(10);
    };
    sopra(f->cmdSalva, f->cmdSalva->rect().center());
    QCOMPARE(f->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio. (Ctrl+S)"));
    sopra(f->txtNote, f->txtNote->rect().center()); // an edit box leaves the line as it is
    QCOMPARE(f->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio. (Ctrl+S)"));
    sopra(f->chkPagato, QPoint(5, 5));
    QCOMPARE(f->panInfo->text(),
        QStringLiteral("Spunta questa casella per indicare che il pagamento della cambiale è "
                       "stato effettuato."));
    sopra(f->panPiano, QPoint(f->panPiano->width() - 5, f->panPiano->height() - 5));
    QCOMPARE(f->panInfo->text(), QString()); // the panel behind the boxes empties it
    // Hovering Salva again before each clearing case makes the line non-empty, so its emptying can
    // be seen.
    sopra(f->cmdSalva, f->cmdSalva->rect().center());
    sopra(f->imgEmblema, f->imgEmblema->rect().center()); // and so does a decorative picture
    QCOMPARE(f->panInfo->text(), QString());
    sopra(f->cmdSalva, f->cmdSalva->rect().center());
    sopra(f->lblTotale, QPoint(2, 2)); // or a caption
    QCOMPARE(f->panInfo->text(), QString());

    // Every button's words fit inside it.
    for (QPushButton* p : f->findChildren<QPushButton*>()) {
        if (p->text().isEmpty())
            continue;
        // The '&' mnemonic marker is not drawn, so it is removed before measuring; 16 pixels are
        // left for the button's margins.
        const int parole = p->fontMetrics().horizontalAdvance(QString(p->text()).remove(u'&'));
        QVERIFY2(parole + p->iconSize().width() + 16 <= p->width(), qPrintable(p->text()));
    }
    QCOMPARE(f->cmdStampa->accessibleName(), QStringLiteral("Stampa"));
    QCOMPARE(f->cmdStampa->accessibleDescription(),
        QStringLiteral("Stampa la cambiale su modulo originale. (Ctrl+P)"));
    QCOMPARE(
        f->cmdUltimo->accessibleName(), QStringLiteral("Visualizza l'ultima scheda in archivio."));

    // The words boxes keep their resting AliceBlue even with the focus; the others turn Yellow.
    const auto colore = [](QLineEdit* c) {
        return c->grab().toImage().pixelColor(c->width() / 2, c->height() - 3);
    };
    f->txtImpLettere->setFocus();
    QCOMPARE(colore(f->txtImpLettere), QColor(0xF0, 0xF8, 0xFF));
    f->txtDom01->setFocus();
    QCOMPARE(colore(f->txtDom01), QColor(0xFF, 0xFF, 0x00));
    // The unfocused, empty second domicile box is plain white.
    QCOMPARE(colore(f->txtDom02), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(colore(f->txtLuogo), QColor(0xF0, 0xF8, 0xFF));
    QCOMPARE(f->txtCausale->maxLength(), 250);
    QCOMPARE(f->txtCodFisc->maxLength(), 16);
}

void TestRegistro::pulsantiDeiDialoghi_data()
{
    // Each row gives a button, the class of the dialog it must open and, when not empty, the text
    // expected in that dialog's lblMemory.
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("modo"); // the mode text the dialog receives, if any
    QTest::newRow("in scadenza") << "cmdInScadenza"
                                 << "TfrmCambialiInScadenza"
                                 << "";
    QTest::newRow("scadute") << "cmdScadute"
                             << "TfrmCambialiScadute"
                             << "";
    QTest::newRow("trova") << "cmdTrova"
                           << "TfrmTrovaCambiali"
                           << "cambiali";
    QTest::newRow("esporta") << "cmdEsporta"
                             << "TfrmExpCambiali"
                             << "";
    QTest::newRow("allega") << "cmdFile"
                            << "TfrmAllegaCartella"
                            << "cambiali";
    QTest::newRow("importa") << "cmdImporta"
                             << "TfrmImportaAnagrafica"
                             << "cambiali";
}

void TestRegistro::pulsantiDeiDialoghi()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, classe);
    QFETCH(QString, modo);
    QStringList aperti;
    // The hook records the class name of each dialog opened, so the comparison below needs exactly
    // one, of the right class.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        aperti << QString::fromLatin1(dialogo.metaObject()->className());
        if (!modo.isEmpty())
            QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("lblMemory"))->text(), modo);
    };
    clic(frmCambiali->findChild<QPushButton*>(pulsante));
    QCOMPARE(aperti, QStringList { classe });
}

// The three legal dates follow the due date as it is typed, with the user's closing days;
// nothing for a paid note or a date that does not read.
void TestRegistro::scadenzeLegaliSottoLaScheda()
{
    // A closing day of 07/12 is written to Impostazioni.ini, and the screens are rebuilt so that
    // the register reads it.
    QFile ini(m_servizi->cartellaProgramma() + QStringLiteral("Impostazioni.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Giorni di chiusura]\r\nGiorni=07/12\r\n");
    ini.close();
    distruggiSchermi();
    creaSchermi();
    apri();
    auto* f = frmCambiali;
    QCOMPARE(f->lblScadenzeLegali->text(), QString()); // a new note has no due date yet
    // The due date as the user gives it: a key in the box opens the calendar, a day is chosen.
    m_servizi->allaModale = [](QDialog& dialogo) {
        auto* calendario = qobject_cast<TfrmCalendario*>(&dialogo);
        QVERIFY(calendario);
        calendario->calAppuntamenti->setSelectedDate(QDate(2026, 12, 4));
        QTest::mouseClick(calendario->btnImportaData, Qt::LeftButton);
    };
    f->txtDataSca->setFocus();
    // The typed "4" only opens the calendar; the date comes from the hook's pick.
    QTest::keyClicks(f->txtDataSca, QStringLiteral("4"));
    QCOMPARE(f->txtDataSca->text(), QStringLiteral("04/12/2026"));
    // Payable from the due date, protest by 10/12/2026 with 07/12 declared closed, prescription
    // three years after the due date.
    const QString attese = QStringLiteral(
        "Pagabile dal 04/12/2026  \u00B7  Protesto entro 10/12/2026  \u00B7  Prescrizione "
        "04/12/2029");
    QCOMPARE(f->lblScadenzeLegali->text(), attese);
    QCOMPARE(f->lblScadenzeLegali->accessibleName(), attese);
    QVERIFY(f->lblScadenzeLegali->accessibleDescription().contains(QStringLiteral("giranti")));
    // Ticking paid hides the line; unticking brings it back unchanged.
    QTest::mouseClick(f->chkPagato, Qt::LeftButton);
    QCOMPARE(f->lblScadenzeLegali->text(), QString());
    QTest::mouseClick(f->chkPagato, Qt::LeftButton);
    QCOMPARE(f->lblScadenzeLegali->text(), attese);
    // An impossible date such as 31 February empties the line.
    f->txtDataSca->setText(QStringLiteral("31/02/2026"));
    QCOMPARE(f->lblScadenzeLegali->text(), QString());
}

// QTEST_MAIN creates the QApplication that the screens, the clipboard and the focus handling need,
// then runs the slots.
QTEST_MAIN(TestRegistro)
#include "test_registro.moc"
