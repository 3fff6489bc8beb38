/*
 * Drives the letters screens end to end through Qt Test, as a user would with mouse and keyboard.
 * Each test gets fresh test services with a fixed clock and a three-note archive, then builds the
 * screens. Modal dialogs are handled by the lambda stored in the services' allaModale, which
 * receives each dialog as it opens and operates on it there. Checks read the messages gathered by
 * testi(), the paths in aperti, and the PDFs written to fileDaSalvare, turned back into text by
 * pdftotext. cleanup undoes init in reverse order.
 */
#include "archive/archivi.h"
#include "lettere/TfrmAvvisi.h"
#include "lettere/TfrmLettere.h"
#include "main/schermi.h"
#include "monitoring/TfrmCambialiInScadenza.h"
#include "monitoring/TfrmScadenzeLegali.h"
#include "monitoring/TfrmTrovaCambiali.h"
#include "notes/TfrmCambiali.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The letters as the user meets them: from the register, a formal demand saved as PDF, its
// receipt moving the prescription on the register and in the legal list; from the falling-due
// list, the letters of a chosen line and the day's notices, one a page.
class TestSchermiLettere : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void diffidaRicevutaSpostaLaPrescrizione();
    void dalleListeEAvvisiDelGiorno();
    void protestoNellaDiffida();
    void tastieraELettoreDiSchermo();
    void dallaRicerca();

private:
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    // Runs pdftotext with -layout and "-" as output, so the text arrives on standard output; pages
    // come back separated by form feeds, which the notices test splits on. If the tool is missing
    // or exceeds the 30 second wait, the result is empty or partial and the caller's contains
    // checks fail.
    static QString pdf(const QString& percorso)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
            { QStringLiteral("-layout"), percorso, QStringLiteral("-") });
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    std::unique_ptr<ServiziDiProva> m_servizi;
};

namespace {

// Every note shares place, issue date, creditor, tax code, amount 1500,00 and unpaid state; only
// debtor, due date and Avviso (the days of notice) vary.
TCambiale nota(const char* debitore, const char* scadenza, const char* avviso)
{
    TCambiale c;
    c.Luogo = QStringLiteral("Bologna");
    c.DataEmi = QStringLiteral("01/10/2025");
    c.DataSca = QString::fromLatin1(scadenza);
    c.Importo = QStringLiteral("1500");
    c.Cents = QStringLiteral("00");
    c.Somma = QStringLiteral("1500,00");
    c.Creditore = QStringLiteral("Ferramenta Emiliana S.r.l.");
    c.Debitore = QString::fromUtf8(debitore);
    c.CodFisc = QStringLiteral("RSSMRA80A01H501U");
    c.Avviso = QString::fromLatin1(avviso);
    c.Pagato = QStringLiteral("No");
    return c;
}

} // namespace

void TestSchermiLettere::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    // The clock is fixed at 15/03/2026 10:00: the first note is then overdue, Verdi's is 10 days
    // away and Neri's 5 days away, and the expected dates below follow from it.
    m_servizi->momento = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
    // The archive is written before creaSchermi so the screens load these three notes; their order
    // gives their numbers, Neri being "Cambiale n. 3". The tags in Verdi's name check that names
    // are shown and printed as literal text.
    ArchivioCambiali(cartella())
        .accodaTutti({ nota("Rossi Mario", "30/11/2025", "10"),
            nota("Verdi <b>Anna</b>", "25/03/2026", "10"), nota("Neri Luca", "20/03/2026", "10") });
    creaSchermi();
}

void TestSchermiLettere::cleanup()
{
    // Screens go first, while the services they were built with still exist.
    distruggiSchermi();
    m_servizi.reset();
}

void TestSchermiLettere::diffidaRicevutaSpostaLaPrescrizione()
{
    frmCambiali->showMaximized();
    // Moves to note 1 (Rossi Mario, due 30/11/2025); processEvents lets the label refresh.
    // Prescription there is due date plus three years: 30/11/2028.
    QTest::mouseClick(frmCambiali->cmdPrimo, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(
        frmCambiali->lblScadenzeLegali->text().endsWith(QStringLiteral("Prescrizione 30/11/2028")));
    // The path handed back when the screen asks where to save.
    m_servizi->fileDaSalvare = cartella() + QStringLiteral("diffida.pdf");
    // Counts how often the hook runs; the check after the click proves exactly one modal dialog
    // opened.
    int aperture = 0;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmLettere&>(dialogo);
        ++aperture;
        // A note due and unpaid calls for a reminder; the user chooses the demand.
        QVERIFY(d.optSollecito->isChecked());
        d.optDiffida->setFocus();
        // Space on the focused radio button selects it, as from the keyboard.
        QTest::keyClick(d.optDiffida, Qt::Key_Space);
        QVERIFY(d.optDiffida->isChecked());
        QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
        QVERIFY(m_servizi->nomeProposto.startsWith(
            QStringLiteral("Diffida ad adempiere - Rossi Mario - ")));
        QCOMPARE(d.grdLettere->rowCount(), 1);
        QCOMPARE(d.grdLettere->item(0, 1)->text(), QStringLiteral("Diffida ad adempiere"));
        QCOMPARE(d.grdLettere->item(0, 2)->text(), QStringLiteral("PDF"));
        // The receipt, typed and entered with Return on the chosen letter.
        d.grdLettere->selectRow(0);
        QTest::keyClicks(d.txtRicevuta, QStringLiteral("15/03/2026"));
        // Return in the receipt box records the receipt; prescription restarts from it, 15/03/2026
        // plus three years giving 15/03/2029.
        QTest::keyClick(d.txtRicevuta, Qt::Key_Return);
        QVERIFY2(m_servizi->testi().last().contains(QStringLiteral("si prescrive il 15/03/2029")),
            qPrintable(m_servizi->testi().last()));
        QCOMPARE(d.grdLettere->item(0, 3)->text(), QStringLiteral("15/03/2026"));
        QVERIFY(d.lblSituazione->text().contains(QStringLiteral(
            "Prescrizione 15/03/2029 (interrotta dalla diffida ricevuta il 15/03/2026)")));
        QTest::mouseClick(d.cmdChiudi, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdLettere, Qt::LeftButton);
    QCOMPARE(aperture, 1);
    // Read only after the dialog has closed and the file is written.
    const QString testo = pdf(cartella() + QStringLiteral("diffida.pdf"));
    QVERIFY(testo.contains(QStringLiteral("VI DIFFIDA")));
    QVERIFY(testo.contains(QStringLiteral("Ferramenta Emiliana S.r.l.")));
    // Lets the register's label catch up with the new receipt.
    QCoreApplication::processEvents();
    QVERIFY2(frmCambiali->lblScadenzeLegali->text().endsWith(QStringLiteral(
                 "Prescrizione 15/03/2029 (interrotta dalla diffida ricevuta il 15/03/2026)")),
        qPrintable(frmCambiali->lblScadenzeLegali->text()));

    // The legal list says it too.
    QString riga;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmScadenzeLegali&>(dialogo);
        // Position 1 is the first note; the loop keeps its text.
        const auto& righe = d.elenco()->modello().righe();
        for (const Righe::Riga& r : righe) {
            if (r.posizione == 1)
                riga = r.testo;
        }
    };
    QTest::mouseClick(frmCambiali->cmdScadenzeLegali, Qt::LeftButton);
    QVERIFY2(riga.contains(QStringLiteral("Prescrizione 15/03/2029")), qPrintable(riga));
    QVERIFY(
        riga.endsWith(QStringLiteral("Prescrizione interrotta: diffida ricevuta il 15/03/2026")));
}

void TestSchermiLettere::dalleListeEAvvisiDelGiorno()
{
    frmCambiali->showMaximized();
    m_servizi->fileDaSalvare = cartella() + QStringLiteral("avvisi.pdf");
    QStringList aperte;
    // One hook serves three dialogs in turn: the falling-due list, then the letters and notices
    // opened from inside it, which is why the list branch returns after its clicks.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        aperte << dialogo.metaObject()->className();
        if (auto* lista = qobject_cast<TfrmCambialiInScadenza*>(&dialogo)) {
            // Finds a command by its caption, ampersand included; nullptr if none matches.
            auto comando = [&](const QString& testo) {
                for (QPushButton* p : lista->findChildren<QPushButton*>()) {
                    if (p->text() == testo)
                        return p;
                }
                return static_cast<QPushButton*>(nullptr);
            };
            QPushButton* lettere = comando(QStringLiteral("&Lettere"));
            QPushButton* avvisi = comando(QStringLiteral("A&vvisi del giorno"));
            QVERIFY(lettere && avvisi);
            // Without a chosen line the user is told what to do.
            QTest::mouseClick(lettere, Qt::LeftButton);
            QVERIFY(m_servizi->testi().last().startsWith(QStringLiteral("Scegliere nell'elenco")));
            // Row 0 is expected to be Neri's note, as the letters dialog then confirms.
            lista->lstRecords->setCurrentIndex(lista->lstRecords->model()->index(0, 0));
            QTest::mouseClick(lettere, Qt::LeftButton);
            QTest::mouseClick(avvisi, Qt::LeftButton);
            return;
        }
        if (auto* lettere = qobject_cast<TfrmLettere*>(&dialogo)) {
            QVERIFY2(lettere->lblCambiale->text().startsWith(QStringLiteral(
                         "Cambiale n. 3 — Neri Luca — € 1.500,00, scadenza 20/03/2026")),
                qPrintable(lettere->lblCambiale->text()));
            return;
        }
        // Any other dialog must be the notices; a dynamic_cast to a reference throws if it is not.
        auto& avvisi = dynamic_cast<TfrmAvvisi&>(dialogo);
        // Today begins the period of the note due 25/03 (10 days' notice); the one due 20/03
        // began earlier without a notice; the one due last year is past.
        QCOMPARE(avvisi.grdAvvisi->rowCount(), 2);
        // Verdi comes first, matching the first PDF page.
        QCOMPARE(avvisi.grdAvvisi->item(0, 0)->text(), QStringLiteral("Verdi <b>Anna</b>"));
        QTest::mouseClick(avvisi.cmdSalva, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdInScadenza, Qt::LeftButton);
    QCOMPARE(aperte, (QStringList { "TfrmCambialiInScadenza", "TfrmLettere", "TfrmAvvisi" }));
    const QStringList pagine = pdf(cartella() + QStringLiteral("avvisi.pdf")).split(u'\f');
    QVERIFY(pagine.size() >= 2);
    QVERIFY(pagine[0].contains(QStringLiteral("Verdi <b>Anna</b>")));
    QVERIFY(pagine[1].contains(QStringLiteral("Neri Luca")));
    QVERIFY(pagine[1].contains(QStringLiteral("scade la cambiale")));
    // Both are logged: tomorrow's batch does not notice them again.
    aperte.clear();
    // Should a notices dialog open modally, it too must be empty.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        if (auto* avvisi = qobject_cast<TfrmAvvisi*>(&dialogo))
            QCOMPARE(avvisi->grdAvvisi->rowCount(), 0);
    };
    // Built directly, not modally; the clock moves to 16/03 after construction but before carica,
    // so loading sees tomorrow.
    TfrmAvvisi domani(frmCambiali);
    m_servizi->momento = m_servizi->momento.addDays(1);
    QVERIFY(domani.carica());
    QCOMPARE(domani.grdAvvisi->rowCount(), 0);
}

void TestSchermiLettere::protestoNellaDiffida()
{
    // Letters for note 1, Rossi Mario, opened without the register.
    TfrmLettere d(1, frmCambiali);
    QVERIFY(d.carica());
    // No protest recorded yet, so nothing to remove.
    QVERIFY(!d.cmdRimuoviProtesto->isEnabled());
    // A day that does not exist is named as such; Return in any protest box saves.
    QTest::keyClicks(d.txtDataProtesto, QStringLiteral("31/02/2026"));
    QTest::keyClick(d.txtDataProtesto, Qt::Key_Return);
    QCOMPARE(m_servizi->testi().last(),
        QStringLiteral(
            "La data del protesto 31/02/2026 non esiste: controllare il giorno e il mese."));
    // setText replaces the rejected date; keyClicks would append to it.
    d.txtDataProtesto->setText(QStringLiteral("02/12/2025"));
    QTest::keyClicks(d.txtUfficiale, QStringLiteral("Notaio Bianchi"));
    QTest::keyClicks(d.txtRepertorio, QStringLiteral("1234/56"));
    QTest::keyClicks(d.txtSpese, QStringLiteral("35,5"));
    QTest::keyClick(d.txtSpese, Qt::Key_Return);
    QCOMPARE(
        m_servizi->testi().last(), QStringLiteral("I dati del protesto sono stati registrati."));
    QVERIFY(d.cmdRimuoviProtesto->isEnabled());
    // "35,5" is stored and shown with two decimals.
    QCOMPARE(d.txtSpese->text(), QStringLiteral("35,50"));

    // Opening the letter to read it logs nothing; saving it does, with the protest's costs.
    d.optDiffida->setChecked(true);
    // Opening records the file in aperti but adds no row to the letters grid.
    QTest::mouseClick(d.cmdApri, Qt::LeftButton);
    QVERIFY(
        m_servizi->aperti.last().contains(QStringLiteral("Diffida ad adempiere - Rossi Mario")));
    QCOMPARE(d.grdLettere->rowCount(), 0);
    m_servizi->fileDaSalvare = cartella() + QStringLiteral("diffida.pdf");
    QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
    QCOMPARE(d.grdLettere->rowCount(), 1);
    QVERIFY(pdf(m_servizi->fileDaSalvare).contains(QStringLiteral("spese di protesto: € 35,50")));
    // The declaration waits for the payment.
    d.optDichiarazione->setChecked(true);
    // Refused because the note is unpaid; the grid keeps its one row.
    QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
    QVERIFY(m_servizi->testi().last().contains(QStringLiteral("non risulta pagata")));
    QCOMPARE(d.grdLettere->rowCount(), 1);
}

void TestSchermiLettere::tastieraELettoreDiSchermo()
{
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmLettere&>(dialogo);
        // The letter the note calls for has the focus; Tab goes on through the commands.
        QCOMPARE(d.focusWidget(), d.optSollecito);
        const QList<QWidget*> ordine { d.txtEmail, d.cmdApri, d.cmdSalva, d.cmdStampa, d.cmdEmail,
            d.cmdModello, d.txtDataProtesto, d.txtRepertorio, d.txtSpese, d.txtUfficiale,
            d.cmdSalvaProtesto, d.cmdRimuoviProtesto, d.cboMostra, d.grdLettere, d.txtRicevuta,
            d.cmdRicevuta, d.cmdChiudi };
        // Steps along the focus chain, skipping widgets that do not take Tab focus.
        auto dopo = [](QWidget* w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        // Checking each consecutive pair fixes the whole Tab order from txtEmail to cmdChiudi.
        for (qsizetype i = 1; i < ordine.size(); ++i)
            QCOMPARE(dopo(ordine[i - 1]), ordine[i]);
        // Each underlined letter once; every box named for a screen reader.
        QString lettere;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            QString testo;
            // Labels count only with a buddy, since then their letter moves focus.
            if (auto* p = qobject_cast<QAbstractButton*>(w))
                testo = p->text();
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                testo = l->text();
            // The character after the first ampersand is the mnemonic; lower-casing makes F and f
            // collide.
            const qsizetype e = testo.indexOf(u'&');
            if (e >= 0) {
                QVERIFY2(!lettere.contains(testo.at(e + 1).toLower()), qPrintable(testo));
                lettere += testo.at(e + 1).toLower();
            }
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                || qobject_cast<QTableWidget*>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        }
        // Alt and a letter reaches its control.
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(
            d.optDiffida->isChecked()); // a button pressed by its letter clicks a moment later
        // Alt+C lands on the receipt box, through its label's buddy.
        QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(d.focusWidget(), d.txtRicevuta);
    };
    // All checks run inside the hook when cmdLettere opens the dialog for the first note.
    frmCambiali->showMaximized();
    QTest::mouseClick(frmCambiali->cmdPrimo, Qt::LeftButton);
    QTest::mouseClick(frmCambiali->cmdLettere, Qt::LeftButton);
}

void TestSchermiLettere::dallaRicerca()
{
    // The note search's results write to the chosen note too; the command's letter is its own.
    QString aperta;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        if (auto* lettere = qobject_cast<TfrmLettere*>(&dialogo))
            aperta = lettere->lblCambiale->text();
    };
    TfrmTrovaCambiali ricerca(frmCambiali);
    ricerca.show();
    // Only Neri matches, giving exactly one result row.
    ricerca.txtDebitore->setText(QStringLiteral("Neri"));
    QTest::mouseClick(ricerca.btnCerca, Qt::LeftButton);
    QCOMPARE(ricerca.elenco()->modello().righe().size(), size_t(1));
    QPushButton* lettere = nullptr;
    QString lettereSottolineate;
    // Mnemonics must be unique among the panel's buttons, the Lettere command included.
    for (QPushButton* p : ricerca.panContainer->findChildren<QPushButton*>()) {
        if (p->text() == QStringLiteral("&Lettere"))
            lettere = p;
        const qsizetype e = p->text().indexOf(u'&');
        if (e >= 0) {
            QVERIFY2(!lettereSottolineate.contains(p->text().at(e + 1).toLower()),
                qPrintable(p->text()));
            lettereSottolineate += p->text().at(e + 1).toLower();
        }
    }
    QVERIFY(lettere);
    ricerca.lstRecords->setCurrentIndex(ricerca.lstRecords->model()->index(0, 0));
    QTest::mouseClick(lettere, Qt::LeftButton);
    // The letters dialog opened on note 3, the selected result.
    QVERIFY2(aperta.startsWith(QStringLiteral("Cambiale n. 3 — Neri Luca")), qPrintable(aperta));
}

// QTEST_MAIN creates the application and runs each private slot, with init before and cleanup
// after each.
QTEST_MAIN(TestSchermiLettere)
#include "test_schermi_lettere.moc"
