/*
 * Drives the login screen, the password-change screen and the main menu through their real
 * widgets, with simulated keys and clicks. The screens are globals built by creaSchermi() and torn
 * down by distruggiSchermi(). Each test gets a fresh ServiziDiProva, which provides the program
 * folder, a copy of the delivered password store, the current moment and the list of notices
 * shown. Tests check notice texts, visibility, focus and window titles. Some also rewrite the
 * password store or the notes archive on disk to exercise error paths and the menu's due-note
 * counts.
 */
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "app/messaggi.h"
#include "app/password.h"
#include "archive/archivi.h"
#include "debtors/TfrmAnagrafica.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

// Login, change of password and the main menu, driven through their real widgets.
class TestAccesso : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void passwordConsegnata_data();
    void passwordConsegnata();
    void passwordErrata();
    void okSoloConTestoNonVuoto();
    void cambioPasswordCompleto();
    void cambioPasswordRifiutato();
    void chiudiTornaAlLoginVuoto();
    void storeCorrotto();
    void storeNonScrivibile();
    void colonneDelMenu_data();
    void colonneDelMenu();
    void esciTerminaIlProgramma();
    void finestreFisseSenzaRiduzione();
    void daIncassareContatoSoloSeLArchivioCambia();
    void scadenzeLegaliNelMenu();

private:
    // Clears the box first so text left by an earlier step does not prefix the new password, then
    // types it and submits with Enter.
    void entra(const QString& password)
    {
        frmPassword->txtPassword->clear();
        QTest::keyClicks(frmPassword->txtPassword, password);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }
    // Rebuilds every screen from scratch, so anything kept only in memory is lost and only what
    // reached the disk survives.
    void riavvia()
    {
        distruggiSchermi();
        creaSchermi();
        frmPassword->show();
        QApplication::setActiveWindow(frmPassword);
        // Focus checks later need an active window, so the restart waits for it as init() does.
        QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    }
    QString percorsoStore() const
    {
        // Plain concatenation of the program folder and the store's file name.
        return m_servizi->cartellaProgramma() + QLatin1String(Password::kFile);
    }
    // QProcess::execute returns the exit code, or a negative value when chattr cannot be started
    // or crashes, so true means the attribute change succeeded.
    static bool immutabile(const QString& percorso, bool si)
    {
        return QProcess::execute(QStringLiteral("chattr"),
                   { si ? QStringLiteral("+i") : QStringLiteral("-i"), percorso })
            == 0;
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
    // Paths set immutable during a test; cleanup() lifts the flag even when the test skipped or
    // failed halfway.
    QStringList m_immutabili;
};

void TestAccesso::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    // Every test starts from the delivered password store.
    m_servizi->copiaPasswordConsegnata();
    creaSchermi();
    frmPassword->show();
    QApplication::setActiveWindow(frmPassword);
    // Waiting for activation makes the hasFocus() checks meaningful.
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
}

void TestAccesso::cleanup()
{
    // Unlocks first, before the screens and services go away, so no file or folder stays immutable
    // for the tests that follow.
    for (const QString& percorso : std::as_const(m_immutabili))
        immutabile(percorso, false);
    m_immutabili.clear();
    distruggiSchermi();
    m_servizi.reset();
}

// Letter case and surrounding blanks are ignored when the password is checked, so all three rows
// must be accepted.
void TestAccesso::passwordConsegnata_data()
{
    QTest::addColumn<QString>("digitata");
    QTest::newRow("minuscole") << "pergolatorbidi";
    QTest::newRow("maiuscole") << "PERGOLATORBIDI";
    QTest::newRow("miste, con spazi attorno") << "  PergolaTorBidi   ";
}

void TestAccesso::passwordConsegnata()
{
    QFETCH(QString, digitata);
    QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Tirvanto 3.0 - Autenticazione"));
    QVERIFY(frmPassword->txtPassword->hasFocus());
    entra(digitata);
    // No notice at all on success.
    QCOMPARE(m_servizi->testi(), QStringList());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Tirvanto 3.0"));
}

void TestAccesso::passwordErrata()
{
    entra(QStringLiteral("pergola"));
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPasswordErrata });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Messaggio);
    // A refused password empties the box and gives the focus back to it for a new attempt.
    QVERIFY(frmPassword->txtPassword->text().isEmpty());
    QVERIFY(frmPassword->txtPassword->hasFocus());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
}

void TestAccesso::okSoloConTestoNonVuoto()
{
    // OK is enabled only when the box holds something besides blanks: three spaces leave it
    // disabled, and one letter enables it.
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("   "));
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    QVERIFY(m_servizi->avvisi.isEmpty()); // Enter with only blanks does nothing
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("x"));
    QVERIFY(frmPassword->cmdOK->isEnabled());
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPasswordErrata });
    // After the refusal the box is empty again, so OK is disabled once more.
    QVERIFY(!frmPassword->cmdOK->isEnabled()); // the box was emptied
}

void TestAccesso::cambioPasswordCompleto()
{
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QTRY_VERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
    QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());

    // The leading blank is ignored, so this matches the delivered password.
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, QStringLiteral(" pergolatorbidi"));
    QTest::keyClick(frmCambiaPassword->txtPasswordOld, Qt::Key_Return);
    QVERIFY(frmCambiaPassword->txtPasswordNew->hasFocus());
    QTest::keyClicks(frmCambiaPassword->txtPasswordNew, QStringLiteral("Nuova Chiave"));
    // OK stays disabled until all three boxes hold text.
    QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
    QTest::keyClick(frmCambiaPassword->txtPasswordNew, Qt::Key_Return);
    QVERIFY(frmCambiaPassword->txtConferma->hasFocus());
    // The trailing blank differs from the new password, yet the pair counts as confirmed, so
    // blanks are trimmed before comparing.
    QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("Nuova Chiave "));
    QVERIFY(frmCambiaPassword->cmdOK->isEnabled());
    QTest::keyClick(frmCambiaPassword->txtConferma, Qt::Key_Return);
    // Enter moves the focus old → new → confirmation and back to old; it never submits from a text
    // box.
    QVERIFY(frmCambiaPassword->txtPasswordOld->hasFocus()); // Enter closes the circle
    frmCambiaPassword->cmdOK->setFocus(Qt::TabFocusReason); // and Enter on OK presses it
    QTest::keyClick(frmCambiaPassword->cmdOK, Qt::Key_Return);

    QCOMPARE(m_servizi->testi(), QStringList { kMsgPasswordModificata });
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    // The new password is stored in capitals.
    QCOMPARE(Password::leggi(m_servizi->cartellaProgramma()), QStringLiteral("NUOVA CHIAVE"));

    riavvia(); // the new password outlives the program
    m_servizi->avvisi.clear();
    // After the restart the old password is refused and the new one is accepted in lower case.
    entra(QStringLiteral("pergolatorbidi"));
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPasswordErrata });
    entra(QStringLiteral("nuova chiave"));
    QVERIFY(frmAvvio->isVisible());
}

void TestAccesso::cambioPasswordRifiutato()
{
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    auto* f = frmCambiaPassword;
    QTRY_VERIFY(f->txtPasswordOld->hasFocus());
    QTest::keyClicks(f->txtPasswordOld, QStringLiteral("sbagliata"));
    QTest::keyClicks(f->txtPasswordNew, QStringLiteral("abc"));
    QTest::keyClicks(f->txtConferma, QStringLiteral("abc"));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    // A wrong old password clears only the old box and keeps the other two, so the user retypes
    // one field.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgVecchiaPasswordErrata });
    QVERIFY(f->txtPasswordOld->text().isEmpty());
    QCOMPARE(f->txtPasswordNew->text(), QStringLiteral("abc"));
    QVERIFY(f->txtPasswordOld->hasFocus());

    // New and confirmation differing only in letter case are not confirmed.
    QTest::keyClicks(f->txtPasswordOld, QStringLiteral("PERGOLATORBIDI"));
    // Replaces the confirmation, so new and confirmation are now "abc" and "ABC" and differ only
    // by case.
    f->txtConferma->setText(QStringLiteral("ABC"));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    QCOMPARE(m_servizi->testi().last(), kMsgPasswordNonConfermata);
    // A failed confirmation clears both new boxes and puts the focus on the first. The screen
    // stays open and the store keeps the delivered password.
    QVERIFY(f->txtPasswordNew->text().isEmpty());
    QVERIFY(f->txtConferma->text().isEmpty());
    QVERIFY(f->txtPasswordNew->hasFocus());
    QVERIFY(f->isVisible());
    QCOMPARE(Password::leggi(m_servizi->cartellaProgramma()), QStringLiteral("PERGOLATORBIDI"));
}

void TestAccesso::chiudiTornaAlLoginVuoto()
{
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("mezza"));
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, QStringLiteral("qualcosa"));
    QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    // Leaving the change screen also empties the login box, so the half-typed text is gone.
    QVERIFY(frmPassword->txtPassword->text().isEmpty());
    QTRY_VERIFY(frmPassword->txtPassword->hasFocus());

    // Reopened, the change screen starts empty.
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    // The text typed before Exit is not kept for the next opening.
    QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
    // Neither leaving nor reopening raises a notice.
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestAccesso::storeCorrotto()
{
    QFile store(percorsoStore());
    QVERIFY(store.open(QIODevice::WriteOnly));
    // Overwrites the store with a well-formed section and key whose value the check cannot read.
    // This gives a read error, which is a different notice from a wrong password.
    store.write("[Accesso]\r\nValore=2158XYZ\r\n");
    store.close();
    entra(QStringLiteral("pergolatorbidi"));
    QCOMPARE(m_servizi->testi(), QStringList { kMsgErroreLetturaPassword });
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());

    // A missing store refuses every password.
    QVERIFY(store.remove());
    m_servizi->avvisi.clear();
    entra(QStringLiteral("pergolatorbidi"));
    QCOMPARE(m_servizi->testi(), QStringList { kMsgPasswordErrata });
}

void TestAccesso::storeNonScrivibile()
{
    // chattr +i holds even for root, who ignores permission bits.
    if (!immutabile(percorsoStore(), true))
        QSKIP("chattr +i is not available on this file system");
    // Recorded right after it succeeds, so a skip on the next line still unlocks the file in
    // cleanup().
    m_immutabili << percorsoStore();
    // The folder is locked as well, so the store can be neither rewritten in place nor replaced by
    // a new file in the folder.
    if (!immutabile(m_servizi->cartellaProgramma(), true))
        QSKIP("chattr +i is not available on this file system");
    m_immutabili << m_servizi->cartellaProgramma();

    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, QStringLiteral("pergolatorbidi"));
    QTest::keyClicks(frmCambiaPassword->txtPasswordNew, QStringLiteral("nuova"));
    QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    // The failure is reported, the change screen stays open and the store still holds the
    // delivered password.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgErroreModificaPassword });
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(Password::leggi(m_servizi->cartellaProgramma()), QStringLiteral("PERGOLATORBIDI"));

    // The login still reads the store of a read-only folder.
    QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
    m_servizi->avvisi.clear();
    entra(QStringLiteral("pergolatorbidi"));
    QVERIFY(frmAvvio->isVisible());
}

void TestAccesso::colonneDelMenu_data()
{
    QTest::addColumn<QString>("elemento");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<bool>("conCroce"); // leave by the close box rather than the exit control
    // Builds 18 rows: three menu columns, three controls per column and two ways of leaving. For
    // example, "btnCambiali" expects TfrmCambiali. The summaries column does not follow the
    // Tfrm+column pattern, so it maps to TfrmMenuRiepCosti.
    for (const char* colonna : { "Anagrafica", "Cambiali", "Riepiloghi" }) {
        const QString schermo = QLatin1String(colonna) == QLatin1String("Riepiloghi")
            ? QStringLiteral("TfrmMenuRiepCosti")
            : QStringLiteral("Tfrm") + QLatin1String(colonna);
        for (const char* prefisso : { "img", "btn", "app" }) {
            const QString elemento = QLatin1String(prefisso) + QLatin1String(colonna);
            QTest::newRow(qPrintable(elemento)) << elemento << schermo << false;
            QTest::newRow(qPrintable(elemento + QStringLiteral(", croce")))
                << elemento << schermo << true;
        }
    }
}

void TestAccesso::colonneDelMenu()
{
    QFETCH(QString, elemento);
    QFETCH(QString, schermo);
    QFETCH(bool, conCroce);
    entra(QStringLiteral("pergolatorbidi"));
    auto* pulsante = frmAvvio->findChild<QAbstractButton*>(elemento);
    QVERIFY(pulsante);
    // Each menu control must carry both an accessible name and an accessible description.
    QVERIFY(!pulsante->accessibleName().isEmpty());
    QVERIFY(!pulsante->accessibleDescription().isEmpty());

    QWidget* const schermi[] = { frmAnagrafica, frmCambiali, frmMenuRiepCosti };
    for (int volta = 0; volta < 2; ++volta) { // opening twice works as the first time
        QTest::mouseClick(pulsante, Qt::LeftButton);
        QWidget* aperto = nullptr;
        // Exactly one of the three screens may be open: a second visible one fails the check at
        // once.
        for (QWidget* s : schermi) {
            if (s->isVisible()) {
                QVERIFY(!aperto);
                aperto = s;
            }
        }
        QVERIFY(aperto);
        QCOMPARE(QString::fromLatin1(aperto->metaObject()->className()), schermo);
        QVERIFY(aperto->windowTitle().startsWith(QStringLiteral(" Tirvanto 3.0 - ")));
        QVERIFY(!frmAvvio->isVisible());
        if (conCroce)
            aperto->close();
        else
            QTest::mouseClick(aperto->findChild<QAbstractButton*>(aperto == frmMenuRiepCosti
                                      ? QStringLiteral("btnEsci")
                                      : QStringLiteral("cmdEsci")),
                Qt::LeftButton);
        QVERIFY(!aperto->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }
}

void TestAccesso::esciTerminaIlProgramma()
{
    entra(QStringLiteral("pergolatorbidi"));
    // The click is queued so it runs inside the event loop started below. The 10-second timer
    // makes a hang end with 99 and fail the comparison instead of blocking the run.
    QTimer::singleShot(0, frmAvvio, [] { QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    // 0 shows the loop ended through the program's own exit path.
    QCOMPARE(QApplication::exec(), 0); // the event loop ended because of imgEsci

    // The menu's close box ends it too.
    QTimer::singleShot(0, frmAvvio, [] { frmAvvio->close(); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestAccesso::finestreFisseSenzaRiduzione()
{
    for (QWidget* finestra :
        { static_cast<QWidget*>(frmPassword), static_cast<QWidget*>(frmCambiaPassword) }) {
        const Qt::WindowFlags flag = finestra->windowFlags();
        QVERIFY(flag & Qt::WindowCloseButtonHint);
        QVERIFY(!(flag & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes keep the window at a fixed size.
        QCOMPARE(finestra->minimumSize(), finestra->maximumSize());
    }
    // Minimised all the same by a window manager that offers it: it comes back at once.
    frmPassword->setWindowState(Qt::WindowMinimized);
    // QTRY_VERIFY polls, because the restore from the minimised state happens in a later event.
    QTRY_VERIFY(!(frmPassword->windowState() & Qt::WindowMinimized));
    QVERIFY(frmPassword->isVisible());
}

void TestAccesso::daIncassareContatoSoloSeLArchivioCambia()
{
    const QString cartella = m_servizi->cartellaProgramma();
    const QString percorso = cartella + QLatin1String(kFileCambiali);
    {
        ArchivioCambiali archivio(cartella);
        // Four unpaid notes, none paid yet and with no notice sent, appended in order of due date.
        for (const char* scadenza : { "01/03/2025", "05/03/2025", "10/03/2025", "11/03/2025" }) {
            TCambiale c;
            c.DataSca = QLatin1String(scadenza);
            c.Avviso = QStringLiteral("0");
            c.Pagato = QStringLiteral("No");
            archivio.accoda(c);
        }
    }
    // A note paid behind the program's back: the archive keeps its size, and its modification
    // time is set as a copy from another workstation or a restored backup could leave it.
    const auto datato = [&](const QDateTime& modifica) {
        QFile file(percorso);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(modifica, QFileDevice::FileModificationTime);
    };
    // Marks one note paid by rewriting its record, which leaves the file size unchanged, then sets
    // the chosen modification time.
    const auto paga = [&](qint64 posizione, const QDateTime& modifica) {
        {
            ArchivioCambiali archivio(cartella);
            TCambiale c = archivio.leggi(posizione);
            c.Pagato = QStringLiteral("Sì");
            archivio.sovrascrivi(posizione, c);
        }
        return datato(modifica);
    };
    // Hiding and showing the menu again is what triggers a possible recount. The result is the
    // button's text once it is visible, or empty if it never appears.
    const auto mostraDiNuovo = [] {
        frmAvvio->hide();
        frmAvvio->show();
        return QTest::qWaitFor([] { return frmAvvio->btnDaIncassare->isVisible(); })
            ? frmAvvio->btnDaIncassare->text()
            : QString();
    };
    const QString tre = QStringLiteral("Da incassare: 3 cambiali in scadenza o scadute");
    const QString due = QStringLiteral("Da incassare: 2 cambiali in scadenza o scadute");
    const QString una = QStringLiteral("Da incassare: 1 cambiale in scadenza o scaduta");

    const QDateTime settimanaFa = m_servizi->momento.addDays(-7);
    QVERIFY(datato(settimanaFa));
    entra(QStringLiteral("pergolatorbidi"));
    // Three of the four notes are due or overdue at the test's moment; the last one only becomes
    // due a day later.
    QTRY_COMPARE(frmAvvio->btnDaIncassare->text(), tre);

    // Same size and time: showing the menu again does not read the archive, so this change,
    // which leaves both as they were, goes unseen.
    QVERIFY(paga(1, settimanaFa));
    // Size and time match the last count, so the stale 3 stays.
    QCOMPARE(mostraDiNuovo(), tre);
    // A new modification time is a change; so is a new day, when tomorrow's note falls due.
    QVERIFY(datato(settimanaFa.addSecs(1)));
    // One second later on the file is enough to recount: one of the three is now paid, giving 2.
    QCOMPARE(mostraDiNuovo(), due);
    m_servizi->momento = m_servizi->momento.addDays(1);
    // Moving the clock a day brings the fourth note into range while the archive stays the same: 3
    // unpaid due notes.
    QCOMPARE(mostraDiNuovo(), tre);

    // A count made from a file written a moment before may miss a change made in the same tick
    // of the file system's clock: the next showing counts again.
    const QDateTime appena = m_servizi->momento.addSecs(-1);
    // Written one second before the moment, with a time different from the last one, so it is
    // recounted to 2.
    QVERIFY(paga(2, appena));
    QCOMPARE(mostraDiNuovo(), due);
    // Same size and same time as the last count, yet recounted to 1, because the last count was
    // made from a file written that recently.
    QVERIFY(paga(3, appena));
    QCOMPARE(mostraDiNuovo(), una);
}

// The line adds the notes whose protest term or prescription is near; a click on that part
// opens the list of the legal terms over the register.
void TestAccesso::scadenzeLegaliNelMenu()
{
    {
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        TCambiale c;
        c.Pagato = QStringLiteral("No");
        // This note is due and unpaid, so it counts in both lines.
        c.DataSca = QStringLiteral("08/03/2025"); // Saturday: protest by Wednesday 12/03
        archivio.accoda(c);
        // Long overdue: counted as due and as near prescription.
        c.DataSca = QStringLiteral("01/05/2022"); // prescribes 02/05/2025, in 53 days
        archivio.accoda(c);
        // Not yet due, so it is in neither line.
        c.DataSca = QStringLiteral("20/03/2025"); // not yet due
        archivio.accoda(c);
    }
    entra(QStringLiteral("pergolatorbidi"));
    QTRY_VERIFY(frmAvvio->btnScadenzeLegali->isVisible());
    // Two notes are due or overdue; the note not yet due is left out.
    QCOMPARE(frmAvvio->btnDaIncassare->text(),
        QStringLiteral("Da incassare: 2 cambiali in scadenza o scadute"));
    QCOMPARE(frmAvvio->btnScadenzeLegali->text(),
        QStringLiteral("\u2014 da protestare entro 2 giorni: 1 \u2014 in prescrizione entro 90 "
                       "giorni: 1"));
    // QRect::right() is left + width − 1, so +1 places the legal-terms button flush against the
    // due-notes button, with no gap.
    QCOMPARE(frmAvvio->btnScadenzeLegali->geometry().left(),
        frmAvvio->btnDaIncassare->geometry().right() + 1);
    bool aperto = false;
    // The hook replaces the test services' modal handling, so the click only records which dialog
    // was shown.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        aperto = dialogo.objectName() == QLatin1String("frmScadenzeLegali");
    };
    QTest::mouseClick(frmAvvio->btnScadenzeLegali, Qt::LeftButton);
    QVERIFY(aperto);
    // The notes register is visible once the dialog has run.
    QVERIFY(frmCambiali->isVisible());
}

QTEST_MAIN(TestAccesso)
#include "test_accesso.moc"
