/*
 * Drives the payments screens through their real widgets, starting each test from fresh test
 * services whose "now" is fixed at 15/03/2026 10:00 and an archive holding one unpaid note of €
 * 1.500,00 due 30/11/2025. Dialogs opened by the screens are handed to the services' allaModale
 * callback, and the test works them inside that lambda while the click that opened them is still
 * running. Questions, notices and errors shown to the user are collected by the services and read
 * afterwards through testi() and avvisi, with risposte queuing the answers to questions. Printed
 * or saved PDFs are read back as text through pdftotext.
 */
#include "app/TfrmAvvio.h"
#include "archive/archivi.h"
#include "elenchi/DialogoMonitoraggio.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmGrafici.h"
#include "notes/TfrmPagamenti.h"
#include "pagamenti/TfrmEstrattoConto.h"
#include "pagamenti/database.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

// The payments as the user meets them: what is owed on the register, the payments dialog
// (adding by keyboard, the Pagato box kept in step, removing, the receipt), a database that
// cannot be used, and the debtor's statement saved as PDF.
class TestSchermiPagamenti : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dovutoSulRegistro();
    void pagamentiFinoAlSaldoEAlRitorno();
    void schedaNonSalvata();
    void tastieraSullElencoENomiComeTesto();
    void databaseDanneggiato();
    void quietanza();
    void estrattoContoInPdf();
    void graficiDalMenu();

private:
    // Folder of the test services where the note archive and the payments database are read and
    // written.
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    // Shows the register as the active window and moves to the first note, the one init appended,
    // so the checks that follow read that note's line of what is owed.
    void mostraPrima()
    {
        frmCambiali->showMaximized();
        QApplication::setActiveWindow(frmCambiali);
        QVERIFY(QTest::qWaitForWindowActive(frmCambiali));
        QTest::mouseClick(frmCambiali->cmdPrimo, Qt::LeftButton);
        QCoreApplication::processEvents(); // the line of what is owed follows the position
    }
    // Runs pdftotext with -layout on the file and returns its standard output as UTF-8, waiting up
    // to 30 seconds; if the tool cannot start or fails, the result is empty and every contains()
    // check on it fails.
    static QString pdf(const QString& percorso)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
            { QStringLiteral("-layout"), percorso, QStringLiteral("-") });
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    /** Writes a payment into the boxes and presses Return in the amount box. */
    static void paga(TfrmPagamenti& d, const char* data, const char* importo)
    {
        // The date is set directly, without keystrokes, because only the amount box reacts to
        // Return.
        d.txtData->setText(QString::fromLatin1(data));
        // keyClicks appends to what the box holds, and selecting a payment fills the box with its
        // amount (for example "500,00"), so it is emptied first.
        d.txtImporto->clear();
        QTest::keyClicks(d.txtImporto, QString::fromLatin1(importo));
        QTest::keyClick(d.txtImporto, Qt::Key_Return);
    }

    // Created fresh in init and released in cleanup, after the screens are destroyed.
    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestSchermiPagamenti::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    // The fixed today: 105 days after the due date 30/11/2025, which gives the interest below and
    // the date printed on the receipt.
    m_servizi->momento = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
    // The one note of each test, appended at position 1 and read back later with leggi(1); amounts
    // use a comma for decimals.
    TCambiale c;
    c.Luogo = QStringLiteral("Bologna");
    c.DataEmi = QStringLiteral("01/10/2025");
    c.DataSca = QStringLiteral("30/11/2025");
    c.Importo = QStringLiteral("1500");
    c.Cents = QStringLiteral("00");
    c.Somma = QStringLiteral("1500,00");
    c.Creditore = QStringLiteral("Ferramenta Emiliana S.r.l.");
    c.Debitore = QStringLiteral("Rossi Mario");
    c.CodFisc = QStringLiteral("RSSMRA80A01H501U");
    c.Causale = QStringLiteral("Fornitura");
    c.Pagato = QStringLiteral("No");
    ArchivioCambiali(cartella()).accoda(c);
    // Screens are built after the archive is written, so the register opens on this note.
    creaSchermi();
}

void TestSchermiPagamenti::cleanup()
{
    // Reverse of init: screens go first, then the services.
    distruggiSchermi();
    m_servizi.reset();
}

void TestSchermiPagamenti::dovutoSulRegistro()
{
    mostraPrima();
    // € 1.507,41 is the unpaid € 1.500,00 plus € 7,41 of legal interest over the 105 days from
    // 30/11/2025 to 15/03/2026; the accessible name holds the whole sentence, the visible text a
    // shorter two-line form.
    const QString atteso = QStringLiteral("Dovuto a oggi: € 1.507,41 (residuo € 1.500,00 + "
                                          "interessi legali € 7,41 dal 30/11/2025)");
    QCOMPARE(frmCambiali->lblDovuto->accessibleName(), atteso);
    QCOMPARE(frmCambiali->lblDovuto->text(),
        QStringLiteral("Dovuto a oggi € 1.507,41\ninteressi legali dal 30/11/2025"));
    // It follows the due date as it is typed, and goes for a paid note.
    frmCambiali->txtDataSca->setText(QStringLiteral("30/04/2026"));
    QCoreApplication::processEvents();
    // With a due date after today no interest accrues, so the label shows only the amount and the
    // due date.
    QCOMPARE(frmCambiali->lblDovuto->text(),
        QStringLiteral("Da pagare € 1.500,00\nscadenza 30/04/2026"));
    // And the amount as it is typed, before the box is left.
    frmCambiali->txtImporto->setText(QStringLiteral("2000"));
    QCoreApplication::processEvents();
    QCOMPARE(frmCambiali->lblDovuto->text(),
        QStringLiteral("Da pagare € 2.000,00\nscadenza 30/04/2026"));
    // A note marked paid owes nothing, so the label is emptied.
    frmCambiali->chkPagato->setChecked(true);
    QCoreApplication::processEvents();
    QVERIFY(frmCambiali->lblDovuto->text().isEmpty());
}

// First opening: pays € 500,00, then the remaining € 1.000,00, so the note becomes paid. Second
// opening: removes the first payment, so the note is unpaid again. Checks that the register and
// the archive follow both times.
void TestSchermiPagamenti::pagamentiFinoAlSaldoEAlRitorno()
{
    mostraPrima();
    int aperture = 0, estratti = 0;
    // The same callback serves both the payments dialog and the statement opened from it, told
    // apart by type.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        if (auto* estratto = qobject_cast<TfrmEstrattoConto*>(&dialogo)) {
            ++estratti;
            // The note is settled at this point, so the statement has no rows.
            QCOMPARE(estratto->grdCambiali->rowCount(), 0);
            return;
        }
        auto& d = dynamic_cast<TfrmPagamenti&>(dialogo);
        ++aperture;
        if (aperture == 1) {
            // The dialog opens with the focus on the amount, ready for typing.
            QCOMPARE(d.focusWidget(), d.txtImporto);
            paga(d, "31/12/2025", "500");
            QCOMPARE(d.grdPagamenti->rowCount(), 1);
            QCOMPARE(d.grdPagamenti->item(0, 1)->text(), QStringLiteral("500,00"));
            QCOMPARE(d.lblResiduo->text(), QStringLiteral("Residuo da pagare: € 1.000,00"));
            // € 1.005,79 is the € 1.000,00 left plus € 5,79 of interest, the same figure shown as
            // due up to settlement once the rest is paid today.
            QVERIFY(d.lblDovuto->text().contains(QStringLiteral("€ 1.005,79")));
            // One cent too many is refused with the residual named, and nothing is added.
            paga(d, "15/03/2026", "1000,01");
            // The refusal is the last message, and it names the residual.
            QVERIFY(m_servizi->testi().last().contains(QStringLiteral("€ 1.000,00")));
            QCOMPARE(d.grdPagamenti->rowCount(), 1);
            // The dot as a thousands separator is accepted, and € 1.000,00 is exactly the
            // residual, so this payment settles the note.
            paga(d, "15/03/2026", "1.000,00");
            QCOMPARE(d.grdPagamenti->rowCount(), 2);
            QVERIFY(m_servizi->testi().last().contains(QStringLiteral("interamente pagata")));
            QVERIFY(d.lblDovuto->text().contains(QStringLiteral("fino al saldo: € 5,79")));
            // The debtor's statement opens from here too, and no longer lists the settled note.
            QTest::mouseClick(d.cmdEstratto, Qt::LeftButton);
            // The statement dialog went through the callback during the click, so the count is
            // already updated.
            QCOMPARE(estratti, 1);
        } else {
            // Removing the first payment, after the question, opens the note again.
            d.grdPagamenti->selectRow(0);
            // Selecting a payment loads its amount into the amount box.
            QCOMPARE(d.txtImporto->text(), QStringLiteral("500,00"));
            // Queues Yes as the answer to the removal question.
            m_servizi->risposte = { true };
            QTest::mouseClick(d.cmdRimuovi, Qt::LeftButton);
            // The question is the second to last message; the notice that follows it is the last.
            QVERIFY(m_servizi->testi()
                        .at(m_servizi->testi().size() - 2)
                        .startsWith(
                            QStringLiteral("Rimuovere il pagamento del 31/12/2025 di € 500,00?")));
            QCOMPARE(d.grdPagamenti->rowCount(), 1);
        }
        // Both openings end by closing the dialog, which hands control back to the register.
        QTest::mouseClick(d.cmdChiudi, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
    QCOMPARE(aperture, 1);
    // Settling the note is reflected in the register's box and written to the archive as "Sì".
    QVERIFY(frmCambiali->chkPagato->isChecked());
    QCOMPARE(ArchivioCambiali(cartella()).leggi(1).Pagato, QStringLiteral("Sì"));
    // The register took the archive's Pagato as its own: leaving asks nothing.
    const qsizetype prima = m_servizi->avvisi.size();
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
    QCOMPARE(aperture, 2);
    QVERIFY(!frmCambiali->chkPagato->isChecked());
    // Removing a payment from a settled note writes "No" back to the archive.
    QCOMPARE(ArchivioCambiali(cartella()).leggi(1).Pagato, QStringLiteral("No"));
    QCoreApplication::processEvents();
    // The payment left is the € 1.000,00 one, and € 1.507,41 − € 1.000,00 = € 507,41.
    QVERIFY(frmCambiali->lblDovuto->text().startsWith(QStringLiteral("Dovuto a oggi € 507,41")));
    QTest::mouseClick(frmCambiali->cmdEsci, Qt::LeftButton);
    QVERIFY(!frmCambiali->isVisible());
    QCOMPARE(m_servizi->avvisi.size(), prima + 2); // the question, the notice; nothing on leaving
}

// With unsaved changes the payments dialog does not open and the user is asked to save first;
// after cmdNuovo it still does not open.
void TestSchermiPagamenti::schedaNonSalvata()
{
    mostraPrima();
    bool aperto = false;
    m_servizi->allaModale = [&](QDialog&) { aperto = true; };
    frmCambiali->txtNote->setText(QStringLiteral("modificata"));
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
    QVERIFY(!aperto);
    QVERIFY(m_servizi->testi().last().startsWith(QStringLiteral("Salvare la scheda prima")));
    QTest::mouseClick(frmCambiali->cmdNuovo, Qt::LeftButton);
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
    QVERIFY(!aperto);
}

void TestSchermiPagamenti::tastieraSullElencoENomiComeTesto()
{
    // A debtor name with markup in it, to check that the dialog shows it as literal text and does
    // not render it.
    ArchivioCambiali(cartella()).modifica(1, [](TCambiale& c) {
        c.Debitore = QStringLiteral("Verdi <b>&amp;</b>");
    });
    mostraPrima();
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmPagamenti&>(dialogo);
        QCOMPARE(d.lblCambiale->textFormat(), Qt::PlainText);
        QVERIFY(d.lblCambiale->text().contains(QStringLiteral("Verdi <b>&amp;</b>")));
        paga(d, "31/12/2025", "500");
        // The same payment again is asked about; No adds nothing.
        m_servizi->risposte = { false };
        // Same date and same amount as the payment just added: a question is asked, and the queued
        // No leaves the list unchanged.
        paga(d, "31/12/2025", "500");
        QVERIFY(m_servizi->testi().last().startsWith(
            QStringLiteral("Un pagamento di € 500,00 del 31/12/2025 è già registrato.")));
        QCOMPARE(d.grdPagamenti->rowCount(), 1);
        // Return on a chosen line adds nothing: it goes to the amount, where Return corrects it.
        d.grdPagamenti->setFocus();
        d.grdPagamenti->selectRow(0);
        QTest::keyClick(d.grdPagamenti, Qt::Key_Return);
        QCOMPARE(d.grdPagamenti->rowCount(), 1);
        QCOMPARE(d.focusWidget(), d.txtImporto);
        // Yes to the correction question that Return in the amount box raises while a payment is
        // chosen.
        m_servizi->risposte = { true };
        QTest::keyClicks(d.txtImporto, QStringLiteral("450"));
        QTest::keyClick(d.txtImporto, Qt::Key_Return);
        QVERIFY(m_servizi->testi().last().startsWith(QStringLiteral(
            "Correggere il pagamento del 31/12/2025 di € 500,00 con il pagamento del "
            "31/12/2025 di € 450,00?")));
        // A correction replaces the chosen payment in place, so the row count stays at one.
        QCOMPARE(d.grdPagamenti->rowCount(), 1);
        QCOMPARE(d.grdPagamenti->item(0, 1)->text(), QStringLiteral("450,00"));
        // Delete on the list removes the chosen payment, after the question.
        d.grdPagamenti->selectRow(0);
        m_servizi->risposte = { true };
        // Delete on the list asks first; the queued Yes removes the only payment.
        QTest::keyClick(d.grdPagamenti, Qt::Key_Delete);
        QCOMPARE(d.grdPagamenti->rowCount(), 0);
        // A zero and a date that does not exist are named for what they are.
        d.txtData->setText(QStringLiteral("31/02/2026"));
        d.txtImporto->setText(QStringLiteral("10"));
        // The Add button runs the same checks as Return.
        QTest::mouseClick(d.cmdAggiungi, Qt::LeftButton);
        QCOMPARE(m_servizi->testi().last(),
            QStringLiteral("La data 31/02/2026 non esiste: correggere il giorno o il mese."));
        // A zero amount is refused with its own message, separate from the date check.
        paga(d, "01/03/2026", "0");
        QCOMPARE(m_servizi->testi().last(),
            QStringLiteral("L'importo del pagamento deve essere maggiore di zero."));
        QTest::mouseClick(d.cmdChiudi, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
}

void TestSchermiPagamenti::databaseDanneggiato()
{
    // Overwrites the payments database with 3200 bytes of plain text (16 characters repeated 200
    // times), so it cannot be opened as a database.
    QFile f(cartella() + QLatin1String(kFileDatabase));
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray danneggiato = QByteArray("non un database ").repeated(200);
    f.write(danneggiato);
    f.close();
    // The register is shown after the file is damaged, so the first read of the database meets the
    // damage.
    mostraPrima();
    QCOMPARE(
        frmCambiali->lblDovuto->text(), QStringLiteral("Pagamenti non disponibili\n(Tirvanto.db)"));
    QVERIFY(frmCambiali->lblDovuto->accessibleName().contains(QStringLiteral("danneggiato")));
    bool aperto = false;
    m_servizi->allaModale = [&](QDialog&) { aperto = true; };
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
    // Payments are refused with an error, and the message says the file was not modified.
    QVERIFY(!aperto);
    QCOMPARE(m_servizi->avvisi.last().tipo, ServiziDiProva::Tipo::Errore);
    QVERIFY(m_servizi->testi().last().contains(QStringLiteral("non è stato modificato")));
    // The pictures still open, at the notes' whole amounts, and say why.
    bool grafici = false;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& g = dynamic_cast<TfrmGrafici&>(dialogo);
        grafici = true;
        QVERIFY(g.lblAvviso->text().contains(QStringLiteral("non sono disponibili")));
        // The charts still open, flagged as having no payments, and the first month carries the
        // note's whole amount, 1500 × 10000, with nothing subtracted.
        QVERIFY(g.dati().senzaPagamenti);
        QCOMPARE(g.dati().perMese[0].importo, Importo::Decimillesimi(1500) * 10000);
    };
    QTest::mouseClick(frmCambiali->cmdGrafici, Qt::LeftButton);
    QVERIFY(grafici);
    // The rest of the register works, and the file is left as it was.
    QTest::mouseClick(frmCambiali->cmdSalva, Qt::LeftButton);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The damaged file reads back byte for byte as written.
    QCOMPARE(f.readAll(), danneggiato);
}

void TestSchermiPagamenti::quietanza()
{
    mostraPrima();
    // Path where the services put the printed receipt.
    m_servizi->pdfStampa = cartella() + QStringLiteral("quietanza.pdf");
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmPagamenti&>(dialogo);
        // Entry 2 of the payment method box is the one the receipt prints as "mediante assegno".
        d.cboModo->setCurrentIndex(2);
        // The payment's note is printed in brackets after the date.
        d.txtNota->setText(QStringLiteral("n. 0012"));
        paga(d, "31/12/2025", "500");
        // The receipt is for the chosen payment, so a row is selected before pressing the button.
        d.grdPagamenti->selectRow(0);
        QTest::mouseClick(d.cmdQuietanza, Qt::LeftButton);
        QTest::mouseClick(d.cmdChiudi, Qt::LeftButton);
    };
    QTest::mouseClick(frmCambiali->cmdPagamenti, Qt::LeftButton);
    // Exactly one print was made by the receipt button.
    QCOMPARE(m_servizi->stampe.size(), size_t(1));
    // simplified() merges the line breaks and padding from the layout, so the phrases below match
    // even when they wrap in the PDF.
    const QString testo = pdf(m_servizi->pdfStampa).simplified();
    // "parziale" because € 1.000,00 is still owed; the place comes from the note's Luogo and the
    // date is today.
    for (const char* atteso : { "Ferramenta Emiliana S.r.l.", "Quietanza di pagamento parziale",
             "dichiara di aver ricevuto da Rossi Mario (codice fiscale RSSMRA80A01H501U) la somma "
             "di € 500,00 (euro CINQUECENTO/00), mediante assegno, il giorno 31/12/2025 (n. 0012)",
             "con scadenza il 30/11/2025, dell'importo di € 1.500,00",
             "restano da pagare € 1.000,00", "Bologna, 15/03/2026", "Firma" })
        QVERIFY2(testo.contains(QString::fromUtf8(atteso)), atteso);
}

void TestSchermiPagamenti::estrattoContoInPdf()
{
    {
        // The database object lives only in this block, so it is destroyed before the screens open
        // the same file.
        Database db(cartella());
        Pagamenti::Pagamento p;
        p.data = QDate(2025, 12, 31);
        // 50000 cents is € 500,00, paid on 31/12/2025.
        p.centesimi = 50000;
        // An empty rifiuto means the payment was accepted.
        QVERIFY(Pagamenti::Registro(db)
                    .registra(cartella(), 1, p, QDate(2026, 3, 15))
                    .rifiuto.isEmpty());
    }
    frmMenuRiepCosti->showMaximized();
    // With the debtor box empty, the statement does not open and a message explains what it needs.
    QTest::mouseClick(frmMenuRiepCosti->btnEstrattoConto, Qt::LeftButton);
    QVERIFY(m_servizi->testi().last().startsWith(QStringLiteral("Per l'estratto conto")));

    // Path that the save prompt returns to the statement's PDF button.
    m_servizi->fileDaSalvare = cartella() + QStringLiteral("estratto.pdf");
    bool mostrato = false;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto& e = dynamic_cast<TfrmEstrattoConto&>(dialogo);
        mostrato = true;
        QCOMPARE(e.grdCambiali->rowCount(), 1);
        // Column 7 shows what the only note owes today: € 1.000,00 left plus € 5,79 of interest.
        QCOMPARE(e.grdCambiali->item(0, 7)->text(), QStringLiteral("1.005,79"));
        QVERIFY(e.lblTotali->text().contains(QStringLiteral("dovuto a oggi € 1.005,79")));
        QCOMPARE(e.grdFasce->item(4, 2)->text(), QStringLiteral("1.000,00"));
        QTest::mouseClick(e.btnPdf, Qt::LeftButton);
    };
    // Typed in lower case; the proposed file name uses the code in upper case, followed by today's
    // date in year-month-day form.
    QTest::keyClicks(frmMenuRiepCosti->txtCliente, QStringLiteral("rssmra80a01h501u"));
    QTest::mouseClick(frmMenuRiepCosti->btnEstrattoConto, Qt::LeftButton);
    QVERIFY(mostrato);
    QCOMPARE(
        m_servizi->nomeProposto, QStringLiteral("Estratto conto RSSMRA80A01H501U 2026-03-15.pdf"));
    const QString testo = pdf(m_servizi->fileDaSalvare);
    QVERIFY(testo.contains(QStringLiteral("Estratto conto del debitore")));
    QVERIFY(testo.contains(QStringLiteral("1.005,79")));
    QVERIFY(testo.contains(QStringLiteral("Pagina 1 di 1")));
    // pdfinfo reads the document metadata; the PDF's title must be the statement's heading.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { m_servizi->fileDaSalvare });
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(
        QString::fromUtf8(info.readAllStandardOutput())
            .contains(QRegularExpression(QStringLiteral("Title: +Estratto conto del debitore"))));
}

void TestSchermiPagamenti::graficiDalMenu()
{
    {
        ArchivioCambiali archivio(cartella());
        TCambiale c = archivio.leggi(1);
        c.DataSca = QStringLiteral("10/04/2026");
        c.Debitore = QStringLiteral("Bianchi Anna");
        c.Somma = QStringLiteral("800,00");
        archivio.accoda(c);
        c.DataSca = QStringLiteral("20/04/2026");
        c.Debitore = QStringLiteral("Verdi Luca");
        archivio.accoda(c);
    }
    // Empties the print path, so the only PDF read at the end is the chart saved through
    // fileDaSalvare.
    m_servizi->pdfStampa.clear();
    m_servizi->fileDaSalvare = cartella() + QStringLiteral("grafico.pdf");
    int grafici = 0, elenchi = 0;
    m_servizi->allaModale = [&](QDialog& dialogo) {
        // The list dialog that opens from a clicked bar.
        if (auto* elenco = qobject_cast<DialogoMonitoraggio*>(&dialogo)) {
            ++elenchi;
            // Exactly the notes of the bar, in order of due date; Return opens the first.
            const auto& righe = elenco->elenco()->modello().righe();
            QCOMPARE(righe.size(), size_t(2));
            // Positions 2 and 3 are the April notes, 10/04 before 20/04.
            QCOMPARE(righe[0].posizione, 2);
            QCOMPARE(righe[1].posizione, 3);
            elenco->lstRecords->setCurrentIndex(elenco->lstRecords->model()->index(0, 0));
            // Return on the first row opens the note at position 2, which the register shows after
            // the charts close.
            QTest::keyClick(elenco->lstRecords, Qt::Key_Return);
            return;
        }
        auto& g = dynamic_cast<TfrmGrafici&>(dialogo);
        ++grafici;
        // By keyboard: the arrows move between the bars, and a screen reader hears each.
        g.vista->setFocus();
        // The first bar is chosen when the view gets the focus; it holds note 1, overdue since
        // 30/11/2025.
        QCOMPARE(g.vista->scelta(), 0);
        QCOMPARE(g.vista->accessibleDescription(),
            QStringLiteral("Già scaduto: € 1.500,00, 1 cambiale"));
        QTest::keyClick(g.vista, Qt::Key_Right);
        // Two presses of Right reach bar 2, the April bar clicked with the mouse below.
        QTest::keyClick(g.vista, Qt::Key_Right);
        QCOMPARE(g.vista->accessibleDescription(),
            QStringLiteral("Aprile 2026: € 1.600,00, 2 cambiali"));
        QVERIFY(g.lblBarra->text().startsWith(g.vista->accessibleDescription()));
        // Where each bar stands on screen, for the mouse.
        const auto puntoDi = [&](int barra) {
            for (int x = 0; x < g.vista->width(); ++x) {
                if (g.vista->barraIn(QPointF(x, g.vista->height() / 2.0)) == barra)
                    return QPoint(x + 2, g.vista->height() / 2);
            }
            return QPoint(-1, -1);
        };
        // The age picture: the overdue note, 105 days late.
        QTest::mouseClick(g.btnAnzianita, Qt::LeftButton);
        QCOMPARE(g.vista->scelta(), 0);
        // End goes to the last bar; note 1 is 105 days overdue, so it falls beyond 90.
        QTest::keyClick(g.vista, Qt::Key_End);
        QCOMPARE(g.vista->accessibleDescription(),
            QStringLiteral("Scaduto oltre 90 giorni: € 1.500,00, 1 cambiale"));
        // Saves the age chart as a PDF to fileDaSalvare; its text is checked after the dialog
        // closes.
        QTest::mouseClick(g.btnPdf, Qt::LeftButton);
        // A click on April lists exactly its notes; the note opened from there closes the
        // pictures, so the register that shows it comes forward.
        QTest::mouseClick(g.btnPerMese, Qt::LeftButton);
        // The click on April opens the list dialog, which is handled above before this line
        // returns.
        QTest::mouseClick(g.vista, Qt::LeftButton, {}, puntoDi(2));
        QCOMPARE(g.vista->scelta(), 2);
        QCOMPARE(elenchi, 1);
        QVERIFY(!g.isVisible());
    };
    frmAvvio->show();
    // The charts are opened here from the start window and not from the register.
    QTest::mouseClick(frmAvvio->btnGrafici, Qt::LeftButton);
    QCOMPARE(grafici, 1);
    // Opening note 2 from the list brought the register forward on that note.
    QVERIFY(frmCambiali->isVisible());
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmCambiali->txtDebitore->text(), QStringLiteral("Bianchi Anna"));
    const QString testo = pdf(m_servizi->fileDaSalvare);
    QVERIFY(testo.contains(QStringLiteral("Scaduto per anzianità")));
    QVERIFY(testo.contains(QStringLiteral("oltre 90")));
    QVERIFY(testo.contains(QStringLiteral("1.500,00")));
}

QTEST_MAIN(TestSchermiPagamenti)
#include "test_schermi_pagamenti.moc"
