/*
 * Drives the debtor register screen through its real widgets: typing with the keyboard, clicking
 * buttons and reading back what the screen, the record file and ServiziDiProva record. Each test
 * starts from fresh services and screens, with frmAnagrafica maximised and active so that keyboard
 * focus works. Saved records are read back with ArchivioAnagrafica to check the stored fields and
 * their bytes, and riempiArchivio fills the archive for the navigation tests. Dialogs opened from
 * the screen are caught through the allaModale hook, and prints come back as Report pages in
 * m_servizi->stampe. cleanup also checks that no message was shown while a record file was open.
 */
#include "app/TfrmAvvio.h"
#include "archive/archivi.h"
#include "debtors/TfrmAnagrafica.h"
#include "debtors/TfrmStampaAnagrafica.h"
#include "debtors/messaggi.h"
#include "main/schermi.h"
#include "pagine/report.h"
#include "supporto/digita.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// The debtor registry driven through its real widgets.
class TestAnagrafica : public QObject
{
    Q_OBJECT
private slots:
    void pulsantiDeiDialoghi();
    void init();
    void cleanup();
    void schedaCompletaDaTastiera();
    void caselleDiUnCarattere();
    void filtriETrasformazioni();
    void avvisiDiSalvataggio_data();
    void avvisiDiSalvataggio();
    void navigazione_data();
    void navigazione();
    void testoAccentatoAndataERitorno();
    void emailEControlli();
    void emailDaUnAltraPostazione_data();
    void emailDaUnAltraPostazione();
    void schedaStampata();
    void archivioInaccessibile();

private:
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Enter goes to whatever widget has focus, so the window must be active, as init ensures.
    void invio() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    // Appends quanti records numbered from 1, each with a valid sex "F" and a name in slot 1; zero
    // appends nothing.
    void riempiArchivio(int quanti)
    {
        ArchivioAnagrafica archivio(cartella());
        for (int i = 1; i <= quanti; ++i) {
            TAnagrafica a;
            a.Nome = QStringLiteral("Debitore %1").arg(i);
            a.Sesso = QStringLiteral("F");
            a.File01 = QStringLiteral("documento%1.pdf").arg(i);
            archivio.accoda(a);
        }
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestAnagrafica::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    // Without an active window there is no focus widget, and keyboard tests would send keys to
    // nothing.
    frmAnagrafica->showMaximized();
    QApplication::setActiveWindow(frmAnagrafica);
    QVERIFY(QTest::qWaitForWindowActive(frmAnagrafica));
}

void TestAnagrafica::cleanup()
{
    // No message may be shown while a record file is open (a USB stick must be removable).
    const QStringList conArchivioAperto = m_servizi->conArchivioAperto();
    distruggiSchermi();
    m_servizi.reset();
    QCOMPARE(conArchivioAperto, QStringList());
}

void TestAnagrafica::schedaCompletaDaTastiera()
{
    auto* f = frmAnagrafica;
    // The screen opens with focus on the name box, the start of the Enter order.
    QVERIFY(f->txtNome->hasFocus());
    // Every box in the Enter order, typed with the keyboard alone.
    const QStringList testi = { "Rossi Mario", "Via Roma", "12", "0", "0", "1", "8", "4", "Roma",
        "r", "m", "06 1234567", "mario@esempio.it", "10/12/1985", "m", "Forlì", "rssmra85t10a562s",
        "01234560587", "it60x0542811101000000123456", "mario@pec.it", "4111 1111 1111 1111",
        "12/2028", "333 1234567", "Italiana", "Artigiano", "Coniugato", "C.I. CA12345AB",
        "Comune di Roma", "05/05/2020", "05/05/2030", "Tre cambiali", "Rata di marzo", "Cliente" };
    for (const QString& testo : testi) {
        QWidget* prima = QApplication::focusWidget();
        digita(prima, testo);
        // Every box in the order is treated as a QLineEdit. A box with maxLength 1 moves focus by
        // itself after one character; txtSesso is the exception that still needs Enter.
        if (qobject_cast<QLineEdit*>(prima)->maxLength() > 1 || prima == f->txtSesso)
            invio(); // one-character boxes move on by themselves
    }
    // After the last text, Enter wraps focus back to the first box.
    QVERIFY(f->txtNome->hasFocus()); // the order closes on itself

    QCOMPARE(f->txtProv01->text(), QStringLiteral("R"));
    QCOMPARE(f->txtSesso->text(), QStringLiteral("M"));
    QCOMPARE(f->txtCodFisc->text(), QStringLiteral("RSSMRA85T10A562S"));
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgSchedaInserita });
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("1"));
    {
        ArchivioAnagrafica archivio(cartella());
        const TAnagrafica a = archivio.leggi(1);
        // The five single-digit postcode boxes were typed "0","0","1","8","4" and are stored as
        // separate fields.
        QCOMPARE(a.Cap01 + a.Cap02 + a.Cap03 + a.Cap04 + a.Cap05, QStringLiteral("00184"));
        QCOMPARE(a.Prov01 + a.Prov02, QStringLiteral("RM"));
        QCOMPARE(a.Iban, QStringLiteral("IT60X0542811101000000123456"));
        QCOMPARE(a.Note, QStringLiteral("Cliente"));
    }

    // Saved again in place, then duplicated and appended without attachments.
    f->lblFile01->setText(QStringLiteral("carta.pdf"));
    // Cleared before each action so that testi() holds only that action's messages.
    m_servizi->avvisi.clear();
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgModificheSalvate });
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("1"));
    m_servizi->avvisi.clear();
    // Duplica keeps the other fields but drops the position and the attachment names, so the next
    // save appends a new record.
    clic(f->cmdDuplica);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgDuplicata });
    QVERIFY(f->lblPosizione->text().isEmpty());
    QVERIFY(f->lblFile01->text().isEmpty());
    QCOMPARE(f->txtQuestioni->text(), QStringLiteral("Rata di marzo"));
    QVERIFY(f->txtNome->hasFocus());
    clic(f->cmdSalva);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("2"));
    ArchivioAnagrafica archivio(cartella());
    // Two records: the in-place save did not add one, and the duplicate was appended at 2.
    QCOMPARE(archivio.conta(), 2);
    QCOMPARE(archivio.leggi(1).File01, QStringLiteral("carta.pdf"));
    QCOMPARE(archivio.leggi(2).File01, QString());
    QCOMPARE(archivio.leggi(2).Nome, QStringLiteral("Rossi Mario"));
}

void TestAnagrafica::caselleDiUnCarattere()
{
    auto* f = frmAnagrafica;
    f->txtProv01->setFocus();
    // Each key goes to whichever box has focus at that moment, so "i" lands in txtProv02 after "m"
    // moved on.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("m"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("i"));
    QCOMPARE(f->txtProv01->text(), QStringLiteral("M"));
    QCOMPARE(f->txtProv02->text(), QStringLiteral("I"));
    // txtTel follows the second province box in the order.
    QVERIFY(f->txtTel->hasFocus());

    f->txtCap03->setFocus();
    QTest::keyClick(f->txtCap03, Qt::Key_Shift); // a modifier alone does not move on
    QVERIFY(f->txtCap03->hasFocus());
    // Shift with 7 still produces the digit "7" and moves on.
    QTest::keyClick(f->txtCap03, Qt::Key_7, Qt::ShiftModifier);
    QCOMPARE(f->txtCap03->text(), QStringLiteral("7"));
    QVERIFY(f->txtCap04->hasFocus());
    f->txtCap03->setFocus();
    // Focus set back on a filled box: the new digit replaces the old one instead of being refused.
    QTest::keyClick(f->txtCap03, Qt::Key_9); // typing over a filled box replaces its digit
    QCOMPARE(f->txtCap03->text(), QStringLiteral("9"));
    f->txtCap03->setFocus();
    // Delete empties the box without moving on; only Tab moves on from there.
    QTest::keyClick(f->txtCap03, Qt::Key_Delete);
    QCOMPARE(f->txtCap03->text(), QString());
    QVERIFY(f->txtCap03->hasFocus());
    QTest::keyClick(f->txtCap03, Qt::Key_Tab);
    QVERIFY(f->txtCap04->hasFocus());
}

void TestAnagrafica::filtriETrasformazioni()
{
    auto* f = frmAnagrafica;
    f->txtPartitaIva->setFocus();
    // Letters are dropped as they are typed: "12ab34" keeps "1234".
    QTest::keyClicks(f->txtPartitaIva, QStringLiteral("12ab34"));
    QCOMPARE(f->txtPartitaIva->text(), QStringLiteral("1234"));
    // The surrounding blanks are dropped; the letter case is kept.
    f->txtEmail->setFocus();
    QTest::keyClicks(f->txtEmail, QStringLiteral(" Mario@Esempio.IT "));
    QCOMPARE(f->txtEmail->text(), QStringLiteral("Mario@Esempio.IT"));
    // Letters are made upper case and the blank is removed: "abc 1" becomes "ABC1".
    f->txtCarta->setFocus();
    QTest::keyClicks(f->txtCarta, QStringLiteral("abc 1"));
    QCOMPARE(f->txtCarta->text(), QStringLiteral("ABC1")); // a blank at the end goes at once
    f->txtSesso->setFocus();
    QTest::keyClicks(f->txtSesso, QStringLiteral("f"));
    QCOMPARE(f->txtSesso->text(), QStringLiteral("F"));
    QCOMPARE(f->txtNome->maxLength(), 250);
    QCOMPARE(f->txtIban->maxLength(), 27);
    QCOMPARE(f->txtCap01->maxLength(), 1);
    QCOMPARE(f->txtNome->accessibleName(), QStringLiteral("COGNOME E NOME"));
}

void TestAnagrafica::avvisiDiSalvataggio_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");
    // With both fields missing, only the name message appears: the name is checked first.
    QTest::newRow("nome e sesso mancanti") << ""
                                           << "" << kMsgMancaNome << "txtNome";
    QTest::newRow("nome di soli spazi") << "   "
                                        << "M" << kMsgMancaNome << "txtNome";
    QTest::newRow("sesso mancante") << "Rossi"
                                    << "" << kMsgMancaSesso << "txtSesso";
    // setText bypasses the typing filter that makes letters upper case, so a lower-case "m"
    // reaches the check and is refused.
    QTest::newRow("sesso minuscolo") << "Rossi"
                                     << "m" << kMsgMancaSesso << "txtSesso";
    QTest::newRow("sesso non valido") << "Rossi"
                                      << "X" << kMsgMancaSesso << "txtSesso";
    QTest::newRow("F") << "Rossi"
                       << "F" << kMsgSchedaInserita << "txtNote";
}

void TestAnagrafica::avvisiDiSalvataggio()
{
    QFETCH(QString, nome);
    QFETCH(QString, sesso);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    auto* f = frmAnagrafica;
    f->txtNome->setText(nome);
    f->txtSesso->setText(sesso);
    // Focus starts away from both boxes, to show where a warning moves it.
    f->txtNote->setFocus();
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { messaggio });
    // A warning puts focus on the box at fault.
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    const bool salvato = messaggio == kMsgSchedaInserita;
    QCOMPARE(f->lblPosizione->text(), salvato ? QStringLiteral("1") : QString());
    // A refused save never creates the record file.
    QCOMPARE(QFile::exists(cartella() + QLatin1String(kFileAnagrafica)), salvato);
    if (salvato) {
        QCOMPARE(ArchivioAnagrafica(cartella()).leggi(1).Sesso, QStringLiteral("F"));
        QCOMPARE(f->txtNote->hasFocus(), true); // the focus stays where it was
    }
}

void TestAnagrafica::navigazione_data()
{
    QTest::addColumn<int>("schede");
    QTest::addColumn<QString>("da");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<QString>("nome");
    // The name typed on the screen; rows that expect it show the screen was not reloaded.
    const QString fermo = QStringLiteral("sullo schermo");
    // clang-format off
    QTest::newRow("primo, vuoto")        << 0 << "2" << "cmdPrimo"    << "2" << true  << fermo;
    QTest::newRow("ultimo, vuoto")       << 0 << ""  << "cmdUltimo"   << ""  << true  << fermo;
    QTest::newRow("avanti, vuoto")       << 0 << "2" << "cmdAvanti"   << ""  << true  << fermo;
    QTest::newRow("indietro, vuoto")     << 0 << ""  << "cmdIndietro" << ""  << true  << fermo;
    QTest::newRow("primo")               << 4 << ""  << "cmdPrimo"    << "1" << false << "Debitore 1";
    QTest::newRow("ultimo")              << 4 << "1" << "cmdUltimo"   << "4" << false << "Debitore 4";
    // From a new record, with no position, Avanti loads the first record.
    QTest::newRow("avanti da nuova")     << 4 << ""  << "cmdAvanti"   << "1" << false << "Debitore 1";
    // At the end there is no message and the record is not reloaded, so the typed name stays.
    QTest::newRow("avanti sull'ultima")  << 4 << "4" << "cmdAvanti"   << "4" << false << fermo;
    // From a new record, Indietro also goes to the first record.
    QTest::newRow("indietro da nuova")   << 4 << ""  << "cmdIndietro" << "1" << false << "Debitore 1";
    QTest::newRow("indietro")            << 4 << "3" << "cmdIndietro" << "2" << false << "Debitore 2";
    QTest::newRow("indietro sulla prima")<< 4 << "1" << "cmdIndietro" << "1" << false << fermo;
    // clang-format on
}

void TestAnagrafica::navigazione()
{
    QFETCH(int, schede);
    QFETCH(QString, da);
    QFETCH(QString, pulsante);
    QFETCH(QString, a);
    QFETCH(bool, avviso);
    QFETCH(QString, nome);
    // Fills the archive before anything is shown, so the screen starts with no record loaded.
    riempiArchivio(schede);
    frmAnagrafica->txtNome->setText(QStringLiteral("sullo schermo"));
    frmAnagrafica->lblPosizione->setText(da);
    // The button is looked up by its objectName, as given in the table.
    clic(frmAnagrafica->findChild<QAbstractButton*>(pulsante));
    QCOMPARE(frmAnagrafica->lblPosizione->text(), a);
    QCOMPARE(frmAnagrafica->txtNome->text(), nome);
    QCOMPARE(m_servizi->testi(), avviso ? QStringList { kMsgArchivioVuoto } : QStringList());
}

void TestAnagrafica::testoAccentatoAndataERitorno()
{
    auto* f = frmAnagrafica;
    f->txtNome->setText(QStringLiteral("Nicolò Perù"));
    f->txtSesso->setText(QStringLiteral("M"));
    f->txtLocalita->setText(QStringLiteral("Forlì"));
    f->txtNote->setText(QStringLiteral("Città – “citazione” €"));
    clic(f->cmdSalva);
    {
        QFile file(cartella() + QLatin1String(kFileAnagrafica));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray byte = file.readAll();
        // The stored record is compared byte for byte, at fixed offsets, against a fixed file
        // size.
        QCOMPARE(byte.size(), 3831);
        // The leading byte counts the bytes that follow: 5 for "Forl" plus one byte for its
        // accented letter, so each character takes one byte.
        QCOMPARE(byte.mid(523, 6),
            QByteArray("\x05"
                       "Forl\xEC"));
        // 21 bytes after the count: the accented letter, the dash, the two quotation marks and the
        // euro sign take one byte each.
        QCOMPARE(byte.mid(2074, 22),
            QByteArray("\x15"
                       "Citt\xE0 \x96 \x93"
                       "citazione\x94 \x80"));
    }
    // Nuovo clears the screen, so the values checked below come back from the file and not from
    // the boxes.
    clic(f->cmdNuovo);
    QVERIFY(f->txtLocalita->text().isEmpty());
    clic(f->cmdUltimo);
    QCOMPARE(f->txtNome->text(), QStringLiteral("Nicolò Perù"));
    QCOMPARE(f->txtLocalita->text(), QStringLiteral("Forlì"));
    QCOMPARE(f->txtNote->text(), QStringLiteral("Città – “citazione” €"));
}

void TestAnagrafica::emailEControlli()
{
    auto* f = frmAnagrafica;
    f->txtEmail->setText(QStringLiteral("  mario@esempio.it  "));
    // The address is trimmed before it is opened; an empty box still opens a bare "mailto:".
    clic(f->btnEmail);
    f->txtEmail->clear();
    clic(f->btnEmail);
    QCOMPARE(m_servizi->aperti, (QStringList { "\"mailto:mario@esempio.it\"", "\"mailto:\"" }));

    QStringList titoli, testi;
    // Records each check dialog's title and the text in its first line edit.
    m_servizi->allaModale = [&](QDialog& d) {
        titoli << d.windowTitle();
        testi << d.findChild<QLineEdit*>()->text();
    };
    // Eleven digits in the tax-code box open the VAT check, as the first expected title shows.
    f->txtCodFisc->setText(QStringLiteral("12345678903"));
    clic(f->btnCodFisc);
    f->txtCodFisc->setText(QStringLiteral("RSSMRA85T10A562S"));
    clic(f->btnCodFisc);
    f->txtPartitaIva->setText(QStringLiteral("01234560587"));
    clic(f->btnPartitaIva);
    f->txtIban->setText(QStringLiteral("IT60X0542811101000000123456"));
    clic(f->btnIban);
    // setText bypasses the card box filter; the dialog receives the number without the trailing
    // blank but with its dashes.
    f->txtCarta->setText(QStringLiteral("4111-1111-1111-1111 "));
    clic(f->btnCarta);
    QCOMPARE(titoli,
        (QStringList { " Controllo partita IVA", " Controllo codice fiscale",
            " Controllo partita IVA", " Controllo IBAN", " Controllo carta di credito" }));
    QCOMPARE(testi,
        (QStringList { "12345678903", "RSSMRA85T10A562S", "01234560587",
            "IT60X0542811101000000123456", "4111-1111-1111-1111" }));
}

void TestAnagrafica::schedaStampata()
{
    auto* f = frmAnagrafica;
    f->txtNome->setText(QStringLiteral("Rossi Mario"));
    f->txtIndirizzo->setText(QStringLiteral("Via Roma"));
    f->txtNum->setText(QStringLiteral("12"));
    const char* cap = "00184";
    QLineEdit* const caselle[] = { f->txtCap01, f->txtCap02, f->txtCap03, f->txtCap04,
        f->txtCap05 };
    for (int i = 0; i < 5; ++i)
        caselle[i]->setText(QString(QLatin1Char(cap[i])));
    f->txtLocalita->setText(QStringLiteral("Roma"));
    f->txtProv01->setText(QStringLiteral("R"));
    f->txtProv02->setText(QStringLiteral("M"));
    f->txtNote->setText(QString(240, QLatin1Char('N')));

    bool chiuso = false;
    // Clicks Stampa inside the print dialog and records whether that click closed it.
    m_servizi->allaModale = [&](QDialog& d) {
        auto* stampa = qobject_cast<TfrmStampaAnagrafica*>(&d);
        QVERIFY(stampa);
        QCOMPARE(stampa->windowTitle(), QStringLiteral(" Stampa scheda"));
        QTest::mouseClick(stampa->btnStampa, Qt::LeftButton);
        chiuso = !stampa->isVisible();
    };
    clic(f->cmdStampa);
    QVERIFY(chiuso);
    // Exactly one print so far.
    QCOMPARE(m_servizi->stampe.size(), 1u);
    const Report::Pagina& pagina = m_servizi->stampe[0].at(0);
    // Page sizes are in millimetres; 210 by 297 is A4.
    QCOMPARE(pagina.foglio, QSizeF(210, 297));
    // Text elements keyed by object name; QHash::insert replaces, so only the last element with
    // each name is kept.
    QHash<QString, Report::Elemento> testi;
    for (const Report::Elemento& e : pagina.elementi) {
        if (e.tipo == Report::Elemento::Tipo::Testo)
            testi.insert(e.oggetto, e);
    }
    // Row k's value sits at left 44 and top 2.5 + 5k, inside the 10 mm margins.
    const std::tuple<const char*, int, const char*> righe[] = { { "txtNome", 1, "Rossi Mario" },
        { "txtIndirizzo", 7, "Via Roma 12" }, { "txtCap", 8, "00184" },
        { "txtLocalita", 9, "Roma RM" }, { "txtSesso", 3, "" } };
    for (const auto& [oggetto, k, testo] : righe) {
        const Report::Elemento& e = testi.value(QLatin1String(oggetto));
        QCOMPARE(e.testo, QString::fromUtf8(testo));
        // For example txtNome, row 1, sits at left 54 and top 10 + 2.5 + 5 = 17.5, with width 144
        // and height 3.5.
        QCOMPARE(e.area, QRectF(10 + 44, 10 + 2.5 + 5 * k, 144, 3.5));
        QCOMPARE(e.carattere.punti, 7.0);
    }
    QCOMPARE(testi.value(QStringLiteral("lbl09")).testo, QStringLiteral("Località:"));
    // A row label, row 9, at left 12: the same top as its value, 57.5.
    QCOMPARE(testi.value(QStringLiteral("lbl09")).area, QRectF(12, 10 + 2.5 + 45, 37.8, 3.5));
    // The element carries all 240 characters; cutting happens only when painting.
    QCOMPARE(testi.value(QStringLiteral("txtNote")).testo.size(), 240); // cut when painted
    QCOMPARE(testi.value(QStringLiteral("txtCalce")).testo,
        QStringLiteral("Stampa eseguita in data 10/03/2025 alle ore 09:30:15"));
    QCOMPARE(
        testi.value(QStringLiteral("titArcataSup")).testo, QStringLiteral("SCHEDA ANAGRAFICA"));
    int righeTabella = 0;
    for (const Report::Elemento& e : pagina.elementi) {
        // Rectangles 4.6 high are counted as the rows of the table.
        if (e.tipo == Report::Elemento::Tipo::Rettangolo && e.area.height() == 4.6)
            ++righeTabella;
    }
    QCOMPARE(righeTabella, 26);

    // A missing house number still leaves the blank; Annulla prints nothing.
    f->txtNum->clear();
    // Clicking Annulla must add no print.
    m_servizi->allaModale = [&](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    };
    clic(f->cmdStampa);
    QCOMPARE(m_servizi->stampe.size(), 1u);
    m_servizi->allaModale = [&](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    };
    clic(f->cmdStampa);
    QStringList indirizzi;
    for (const Report::Elemento& e : m_servizi->stampe.back().at(0).elementi) {
        if (e.oggetto == QLatin1String("txtIndirizzo"))
            indirizzi << e.testo;
    }
    // Only one address element exists, and it keeps the blank where the house number was.
    QCOMPARE(indirizzi, QStringList { QStringLiteral("Via Roma ") });
}

void TestAnagrafica::archivioInaccessibile()
{
    // A folder with the record file's name cannot be opened as a file, so every access fails.
    QVERIFY(QDir(cartella()).mkdir(QLatin1String(kFileAnagrafica)));
    auto* f = frmAnagrafica;
    f->txtNome->setText(QStringLiteral("Rossi"));
    f->txtSesso->setText(QStringLiteral("M"));
    clic(f->cmdSalva);
    clic(f->cmdPrimo);
    // Both Salva and Primo report the failure, each time as an error.
    QCOMPARE(m_servizi->testi(),
        (QStringList { kMsgArchivioNonAccessibile, kMsgArchivioNonAccessibile }));
    QCOMPARE(m_servizi->avvisi[0].tipo, ServiziDiProva::Tipo::Errore);
    // Nothing is saved or loaded: the position stays empty and the typed name stays.
    QVERIFY(f->lblPosizione->text().isEmpty());
    QCOMPARE(f->txtNome->text(), QStringLiteral("Rossi"));

    // Leaving the screen brings the menu back; showing it again starts empty.
    clic(f->cmdEsci);
    QVERIFY(frmAvvio->isVisible());
    // Showing the screen again clears what was left in it.
    f->showMaximized();
    QVERIFY(f->txtNome->text().isEmpty());
}

void TestAnagrafica::pulsantiDeiDialoghi()
{
    QStringList aperti;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        // Each modal dialog is recorded by class name, followed by its lblMemory mode when it has
        // one.
        QString aperto = QString::fromLatin1(dialogo.metaObject()->className());
        if (auto* modo = dialogo.findChild<QLabel*>(QStringLiteral("lblMemory")))
            aperto += u' ' + modo->text();
        // Trimmed so that a name built without a mode has no stray blank.
        aperti << aperto.trimmed();
    };
    clic(frmAnagrafica->cmdFile);
    clic(frmAnagrafica->cmdEsporta);
    clic(frmAnagrafica->cmdTrova);
    clic(frmAnagrafica->cmdQuestioni);
    QCOMPARE(aperti,
        (QStringList { "TfrmAllegaCartella anagrafica", "TfrmExpAnagrafica",
            "TfrmTrovaAnagrafica anagrafica", "TfrmQuestioni" }));
}

void TestAnagrafica::emailDaUnAltraPostazione_data()
{
    QTest::addColumn<QString>("indirizzo");
    QTest::addColumn<QString>("aperto"); // empty: refused with the message
    // Characters that could start parameters or break the address, such as ?, &, %, blanks and
    // quotes, are refused.
    QTest::newRow("parametri") << "info@example.com?attach=/etc/passwd&body=ciao" << QString();
    QTest::newRow("e commerciale") << "a&b@esempio.it" << QString();
    QTest::newRow("percento") << "mario%40@esempio.it" << QString();
    QTest::newRow("spazio") << "mario rossi@esempio.it" << QString();
    QTest::newRow("virgolette") << "mario\"@esempio.it" << QString();
    // A plus sign is allowed and passed on as it is.
    QTest::newRow("più") << "mario+fatture@esempio.it"
                         << "\"mailto:mario+fatture@esempio.it\"";
    // A letter outside ASCII is percent-encoded in the address opened.
    QTest::newRow("accento") << "nicolò@esempio.it"
                             << "\"mailto:nicol%C3%B2@esempio.it\"";
}

// An address read from a record reaches the mail program as an address, never as parameters
// (some mail programs attach the file a parameter names).
void TestAnagrafica::emailDaUnAltraPostazione()
{
    QFETCH(QString, indirizzo);
    QFETCH(QString, aperto);
    frmAnagrafica->txtEmail->setText(indirizzo);
    clic(frmAnagrafica->btnEmail);
    // An empty expected value stands for a refused address.
    if (aperto.isEmpty()) {
        QCOMPARE(m_servizi->testi(), QStringList { kMsgEmailNonValida });
        QVERIFY(m_servizi->aperti.isEmpty());
    } else {
        QVERIFY(m_servizi->avvisi.isEmpty());
        QCOMPARE(m_servizi->aperti, QStringList { aperto });
    }
}

QTEST_MAIN(TestAnagrafica)
#include "test_anagrafica.moc"
