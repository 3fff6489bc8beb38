/*
 * Drives the note print dialog end to end through the register screen. Each test fills the note in
 * init, clicks the register's print button, and acts on the dialog inside the allaModale callback
 * that the test services call while the dialog is modal. Results are read afterwards from the
 * services: stampe holds each job as a list of pages whose elements carry object name, text, area
 * and font, and avvisi records every message and question, with answers taken from risposte. The
 * settings file Impostazioni.ini in the program folder is written before and read after, byte for
 * byte, to check what the dialog loads and saves.
 */
#include "app/messaggi.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmStampaCambiale.h"
#include "notes/importi.h"
#include "notes/impostazionistampa.h"
#include "notes/messaggi.h"
#include "pagine/report.h"
#include "reports/definizioni.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// The note's print dialog: its settings file, its buttons and what it hands to the printer.
class TestStampaCambiale : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void senzaImpostazioniEPrimaStampa();
    void orientamentoLetto_data();
    void orientamentoLetto();
    void marginiEPosizioni();
    void margineNonNumerico_data();
    void margineNonNumerico();
    void annullaEStampaAnnullata();
    void impostazioniNonScrivibili();
    void anteprimaComeStampa();
    void testiTroppoLunghi_data();
    void testiTroppoLunghi();
    void foglioDiProva();
    void elementiMancanti_data();
    void elementiMancanti();

private:
    // Opens the dialog from the register's button; `azione` drives it while it is shown.
    void apriStampa(const std::function<void(TfrmStampaCambiale&)>& azione)
    {
        // aperto records that the callback ran; without it, a click that opened no dialog would
        // pass silently, because the checks inside azione would never execute.
        bool aperto = false;
        // The lambda captures aperto and azione by reference, which only holds because the click
        // below runs the modal dialog to its end before apriStampa returns.
        m_servizi->allaModale = [&](QDialog& dialogo) {
            aperto = true;
            auto* stampa = qobject_cast<TfrmStampaCambiale*>(&dialogo);
            // QVERIFY returns from the lambda on failure, so azione is skipped when the modal
            // dialog is some other class.
            QVERIFY(stampa);
            azione(*stampa);
        };
        QTest::mouseClick(frmCambiali->cmdStampa, Qt::LeftButton);
        QVERIFY(aperto);
    }
    void scriviImpostazioni(const QByteArray& contenuto)
    {
        // Creates or truncates the file and writes the bytes raw, so a test controls the exact
        // CRLF line ends and section order the dialog must read.
        QFile file(percorso());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }
    QByteArray impostazioni() const
    {
        QFile file(percorso());
        // A missing or unreadable file gives an empty array; tests that must tell "never written"
        // apart use QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString percorso() const
    {
        return m_servizi->cartellaProgramma() + QStringLiteral("Impostazioni.ini");
    }
    const Report::Elemento& elemento(const QString& nome) const
    {
        // Looks only at the first page of the latest job and returns the first element whose
        // oggetto matches, so a duplicate name yields the earlier one.
        for (const Report::Elemento& e : m_servizi->stampe.back().front().elementi) {
            if (e.oggetto == nome)
                return e;
        }
        // qFatal aborts the whole run, so a missing element never falls through to the end of a
        // function that must return a reference.
        qFatal("missing %s", qPrintable(nome));
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestStampaCambiale::init()
{
    // Services are made before the screens and dropped after them in cleanup, the reverse order.
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    frmCambiali->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(frmCambiali));
    // A note with every element the law asks for: the print goes ahead without a question.
    auto* f = frmCambiali;
    f->txtLuogo->setText(QStringLiteral("Forlì"));
    f->txtImporto->setText(QStringLiteral("1500"));
    // The amount in words comes from the same Importi helper and the same figure, so it agrees
    // with txtImporto.
    f->txtImpLettere->setText(Importi::inLettere(u"1500"));
    f->txtDataSca->setText(QStringLiteral("31/01/2027"));
    f->txtCreditore->setText(QStringLiteral("Tirvanto"));
    f->txtDebitore->setText(QStringLiteral("Rossi Mario"));
    f->txtCodFisc->setText(QStringLiteral("RSSMRA85T10A562S"));
}

void TestStampaCambiale::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestStampaCambiale::senzaImpostazioniEPrimaStampa()
{
    // The debtor is changed on screen but never saved, to show that the print takes the boxes'
    // current text.
    frmCambiali->txtDebitore->setText(QStringLiteral("Rossi Mario, non salvato"));
    apriStampa([](TfrmStampaCambiale& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral(" Stampa cambiale"));
        // With no settings file, both margins start at 0 and the sheet is portrait.
        QCOMPARE(d.txtTop->text(), QStringLiteral("0"));
        QCOMPARE(d.txtLeft->text(), QStringLiteral("0"));
        QVERIFY(d.optVerticale->isChecked());
        QVERIFY(!d.lblAttendere->isVisible());
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        // By the time the click returns, the dialog is closed and the wait label is hidden again.
        QVERIFY(!d.isVisible());
        QVERIFY(!d.lblAttendere->isVisible());
    });
    // Printing saves margins and orientation as two sections, margins first, with CRLF ends and a
    // blank line between the sections.
    QCOMPARE(impostazioni(),
        QByteArray("[Margini Cambiale]\r\nSuperiore=0\r\nSinistro=0\r\n\r\n"
                   "[Stampa Cambiale]\r\nOrientamento=Verticale\r\n"));
    QCOMPARE(m_servizi->stampe.size(), 1u);
    QCOMPARE(m_servizi->stampe[0].size(), 1u);
    // Portrait sheet in millimetres: 210 wide by 297 tall.
    QCOMPARE(m_servizi->stampe[0][0].foglio, QSizeF(210, 297));
    QCOMPARE(
        elemento(QStringLiteral("txtDebitore")).testo, QStringLiteral("Rossi Mario, non salvato"));
    QCOMPARE(elemento(QStringLiteral("txtLuogo")).testo, QStringLiteral("Forlì 10/03/2025"));
    // The amount is printed with two decimals and a comma: 1500 becomes 1500,00.
    QCOMPARE(elemento(QStringLiteral("txtImporto")).testo, QStringLiteral("1500,00"));
    // No message or question was raised: a complete note prints without asking.
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestStampaCambiale::orientamentoLetto_data()
{
    QTest::addColumn<QByteArray>("valore");
    QTest::addColumn<bool>("orizzontale");
    // Only the exact word selects landscape. Surrounding spaces are trimmed, but case is not
    // folded, and any other word falls back to portrait.
    QTest::newRow("Orizzontale") << QByteArray("Orizzontale") << true;
    QTest::newRow("con spazi") << QByteArray("  Orizzontale ") << true;
    QTest::newRow("Verticale") << QByteArray("Verticale") << false;
    QTest::newRow("minuscolo") << QByteArray("orizzontale") << false;
    QTest::newRow("altre parole") << QByteArray("Paesaggio") << false;
}

void TestStampaCambiale::orientamentoLetto()
{
    QFETCH(QByteArray, valore);
    QFETCH(bool, orizzontale);
    scriviImpostazioni("[Stampa Cambiale]\r\nOrientamento=" + valore + "\r\n");
    apriStampa([&](TfrmStampaCambiale& d) {
        QCOMPARE(d.optOrizzontale->isChecked(), orizzontale);
        QCOMPARE(d.optVerticale->isChecked(), !orizzontale);
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
    });
    // The stored orientation also decides the sheet: landscape swaps it to 297 by 210.
    QCOMPARE(
        m_servizi->stampe.back().front().foglio, orizzontale ? QSizeF(297, 210) : QSizeF(210, 297));
}

void TestStampaCambiale::marginiEPosizioni()
{
    // Negative margins are allowed and are shown as stored.
    scriviImpostazioni("[Margini Cambiale]\r\nSuperiore=-2\r\nSinistro=4\r\n");
    frmCambiali->txtCreditore->setText(QStringLiteral("Tirvanto"));
    apriStampa([](TfrmStampaCambiale& d) {
        QCOMPARE(d.txtTop->text(), QStringLiteral("-2"));
        // Each arrow click moves a margin by one: the top goes from -2 to -3, and the left from 4
        // to 5.
        QTest::mouseClick(d.btnTopMinus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("-3"));
        QTest::mouseClick(d.btnLeftPlus, Qt::LeftButton);
        QCOMPARE(d.txtLeft->text(), QStringLiteral("5"));
        QTest::mouseClick(d.optOrizzontale, Qt::LeftButton);
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
    });
    // With margins at 0 the creditor box sits at 78 across and 34 down. Left 5 and top -3 shift it
    // to 83 and 31, its size of 132 by 4.4 stays, and landscape does not move it.
    QCOMPARE(elemento(QStringLiteral("txtCreditore")).area, QRectF(78 + 5, 34 - 3, 132, 4.4));
    QCOMPARE(m_servizi->stampe.back().front().foglio, QSizeF(297, 210));
    // What is saved is what was on screen at the click, not the values read at opening.
    QCOMPARE(impostazioni(),
        QByteArray("[Margini Cambiale]\r\nSuperiore=-3\r\nSinistro=5\r\n\r\n"
                   "[Stampa Cambiale]\r\nOrientamento=Orizzontale\r\n"));
}

void TestStampaCambiale::margineNonNumerico_data()
{
    QTest::addColumn<QByteArray>("salvato");
    QTest::addColumn<QString>("scartati");
    // Each row stores a top margin that the dialog rejects; scartati holds the names the warning
    // must give, comma-separated for the message helper.
    QTest::newRow("parola") << QByteArray("Superiore=tre") << "margine superiore";
    QTest::newRow("oltre int") << QByteArray("Superiore=2147483647") << "margine superiore";
    QTest::newRow("sotto int") << QByteArray("Superiore=-2147483648") << "margine superiore";
    // 201 is past the top end; the checks below show that 200 is still accepted.
    QTest::newRow("oltre il foglio") << QByteArray("Superiore=201") << "margine superiore";
    // Two bad values give one warning that names both, top first, then left.
    QTest::newRow("entrambi") << QByteArray("Superiore=-101\r\nSinistro=x")
                              << "margine superiore,margine sinistro";
}

// A stored margin that no sheet allows is named, and 0 is used in its place; the arrows never
// go past the ends of the range.
void TestStampaCambiale::margineNonNumerico()
{
    QFETCH(QByteArray, salvato);
    QFETCH(QString, scartati);
    scriviImpostazioni("[Margini Cambiale]\r\n" + salvato + "\r\n");
    apriStampa([&](TfrmStampaCambiale& d) {
        // The warning comes as soon as the dialog opens, before any button is pressed.
        QCOMPARE(m_servizi->testi(),
            QStringList { ImpostazioniStampa::avvisoScartati(scartati.split(u',')) });
        QCOMPARE(d.txtTop->text(), QStringLiteral("0"));
        // Despite the bad stored value, the preview is drawn using 0.
        QVERIFY(d.imgAnteprima->pagina());
        m_servizi->avvisi.clear();
        // The top margin's range ends at 200 and -100. An arrow pressed at either end leaves the
        // value as it is and adds one message, giving two in all.
        d.txtTop->setText(QStringLiteral("200"));
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("200"));
        d.txtTop->setText(QStringLiteral("-100"));
        QTest::mouseClick(d.btnTopMinus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("-100"));
        QCOMPARE(m_servizi->avvisi.size(), 2);
        // Typed out of range or not a number: no preview at a guessed place, no print.
        d.txtTop->setText(QStringLiteral("2147483647"));
        QVERIFY(!d.imgAnteprima->pagina());
        // The arrows neither clamp nor parse an invalid value: the text stays as typed, and an
        // error message is recorded.
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("2147483647"));
        d.txtTop->setText(QStringLiteral("tre"));
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("tre"));
        QCOMPARE(m_servizi->avvisi.back().tipo, ServiziDiProva::Tipo::Errore);
        // Stampa with an invalid margin still closes the dialog, but it reports failure and sends
        // nothing to the printer.
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(m_servizi->avvisi.back().testo, kMsgStampaNonRiuscita);
    QVERIFY(m_servizi->stampe.empty());
}

void TestStampaCambiale::annullaEStampaAnnullata()
{
    apriStampa([](TfrmStampaCambiale& d) {
        // A margin is changed before Annulla, so the file's absence afterwards proves the change
        // was discarded.
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QTest::mouseClick(d.btnAnnulla, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    QVERIFY(!QFile::exists(percorso())); // Annulla saves nothing
    QVERIFY(m_servizi->stampe.empty());

    m_servizi->stampanteAccettata = false; // Cancel in the print dialog
    apriStampa([](TfrmStampaCambiale& d) {
        // The 0 shows that the discarded click left no trace in the second opening.
        QCOMPARE(d.txtTop->text(), QStringLiteral("0"));
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    // A print cancelled at the printer choice raises no message, yet the settings file exists, so
    // saving does not depend on the printer being accepted.
    QVERIFY(m_servizi->avvisi.isEmpty());
    QVERIFY(QFile::exists(percorso()));
}

void TestStampaCambiale::impostazioniNonScrivibili()
{
    // A folder in the file's place: nothing can be written there, whoever runs the program.
    QVERIFY(QDir(m_servizi->cartellaProgramma()).mkdir(QStringLiteral("Impostazioni.ini")));
    apriStampa([](TfrmStampaCambiale& d) {
        d.txtTop->setText(QStringLiteral("4"));
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
    });
    // The failure to save is reported by file name and does not stop the print.
    QCOMPARE(m_servizi->testi(),
        QStringList { kMsgImpostazioniNonSalvate.arg(QStringLiteral("Impostazioni.ini")) });
    QCOMPARE(m_servizi->stampe.size(), 1u); // printing went on with the margins on screen
    // 57 is the debtor box's top at margin 0; the 4 typed on screen and never saved moves it to
    // 61.
    QCOMPARE(elemento(QStringLiteral("txtDebitore")).area.top(), 57.0 + 4.0);

    m_servizi->avvisi.clear();
    // btnApplicaLeft alone, without printing, also tries to save and gives the same message.
    apriStampa([](TfrmStampaCambiale& d) { QTest::mouseClick(d.btnApplicaLeft, Qt::LeftButton); });
    QCOMPARE(m_servizi->testi(),
        QStringList { kMsgImpostazioniNonSalvate.arg(QStringLiteral("Impostazioni.ini")) });
}

void TestStampaCambiale::anteprimaComeStampa()
{
    // These lengths fit their boxes, so nothing is reported as cut.
    frmCambiali->txtCreditore->setText(QStringLiteral("Tirvanto Recupero Crediti"));
    frmCambiali->txtDebitore->setText(QStringLiteral("Rossi Mario"));
    frmCambiali->txtImporto->setText(QStringLiteral("1500"));
    std::vector<Report::Elemento> mostrati;
    apriStampa([&](TfrmStampaCambiale& d) {
        QVERIFY(d.imgAnteprima->isVisible());
        QVERIFY(d.btnFoglioProva->isVisible());
        QVERIFY(d.imgAnteprima->pagina());
        const auto prima = d.imgAnteprima->pagina()->elementi;
        // grab renders the widget, so the later comparisons are pixel for pixel.
        const QImage immaginePrima = d.imgAnteprima->grab().toImage();

        // Live: each click moves the texts by a millimetre, and back again.
        QTest::mouseClick(d.btnTopMinus, Qt::LeftButton);
        QTest::mouseClick(d.btnLeftPlus, Qt::LeftButton);
        QTest::mouseClick(d.btnLeftPlus, Qt::LeftButton);
        const auto dopo = d.imgAnteprima->pagina()->elementi;
        QCOMPARE(dopo.size(), prima.size());
        for (std::size_t i = 0; i < dopo.size(); ++i)
            QCOMPARE(dopo[i].area, prima[i].area.translated(2, -1));
        QVERIFY(d.imgAnteprima->grab().toImage() != immaginePrima);
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QTest::mouseClick(d.btnLeftMinus, Qt::LeftButton);
        QTest::mouseClick(d.btnLeftMinus, Qt::LeftButton);
        // Undoing the three clicks restores the exact image, so the preview depends only on the
        // current margins.
        QCOMPARE(d.imgAnteprima->grab().toImage(), immaginePrima);

        QTest::mouseClick(d.optOrizzontale, Qt::LeftButton);
        // The landscape choice reaches the preview page at once.
        QCOMPARE(d.imgAnteprima->pagina()->foglio, QSizeF(297, 210));
        QTest::mouseClick(d.btnLeftPlus, Qt::LeftButton);
        // Captured after one more left-plus, which is the last state before printing.
        mostrati = d.imgAnteprima->pagina()->elementi;
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
    });
    // What the preview showed is what went to the printer, item for item.
    const auto& stampati = m_servizi->stampe.back().front().elementi;
    QCOMPARE(stampati.size(), mostrati.size());
    for (std::size_t i = 0; i < stampati.size(); ++i) {
        QCOMPARE(stampati[i].oggetto, mostrati[i].oggetto);
        QCOMPARE(stampati[i].testo, mostrati[i].testo);
        QCOMPARE(stampati[i].area, mostrati[i].area);
        QCOMPARE(stampati[i].carattere.famiglia, mostrati[i].carattere.famiglia);
        QCOMPARE(stampati[i].carattere.punti, mostrati[i].carattere.punti);
    }
    // The margins are back to 0 plus one left-plus click: 78 + 1.
    QCOMPARE(elemento(QStringLiteral("txtCreditore")).area.left(), 78.0 + 1);
    QVERIFY(m_servizi->avvisi.isEmpty()); // nothing cut: no question
}

void TestStampaCambiale::testiTroppoLunghi_data()
{
    QTest::addColumn<bool>("stampaComunque");
    QTest::newRow("Sì: stampa") << true;
    QTest::newRow("No: torna al dialogo") << false;
}

void TestStampaCambiale::testiTroppoLunghi()
{
    QFETCH(bool, stampaComunque);
    // The phrase is 26 characters long; six copies make 156, cut to 140, far longer than the
    // creditor box.
    const QString creditore = QStringLiteral("Tirvanto Recupero Crediti ").repeated(6).left(140);
    frmCambiali->txtCreditore->setText(creditore);
    frmCambiali->txtIndirizzo->setText(
        QStringLiteral("Via Giuseppe Garibaldi angolo Piazza della Repubblica, scala B"));
    frmCambiali->txtDebitore->setText(QStringLiteral("Rossi Mario"));
    m_servizi->risposte = { stampaComunque };
    apriStampa([&](TfrmStampaCambiale& d) {
        // The preview names the cut elements by object name, in this order, before anything is
        // printed.
        QCOMPARE(d.imgAnteprima->tagliati(), (QStringList { "txtCreditore", "txtIndirizzo" }));
        QVERIFY(
            d.lblTagliati->text().contains(QStringLiteral("Creditore, Indirizzo del debitore")));
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        // Yes closes the dialog and prints; No leaves it open for changes.
        QCOMPARE(d.isVisible(), !stampaComunque);
        QVERIFY(!d.lblAttendere->isVisible());
    });
    QCOMPARE(m_servizi->avvisi.size(), 1);
    QCOMPARE(m_servizi->avvisi[0].tipo, ServiziDiProva::Tipo::Domanda);
    QCOMPARE(m_servizi->avvisi[0].testo,
        kMsgTestiTagliati.arg(QStringLiteral("- Creditore\n- Indirizzo del debitore")));
    QCOMPARE(m_servizi->stampe.size(), stampaComunque ? 1u : 0u);
    QCOMPARE(QFile::exists(percorso()), stampaComunque); // No: nothing done yet
    if (stampaComunque) // the whole text goes to the printer, which cuts it at the box
        QCOMPARE(elemento(QStringLiteral("txtCreditore")).testo,
            frmCambiali->txtCreditore->text().trimmed());
}

void TestStampaCambiale::foglioDiProva()
{
    scriviImpostazioni("[Margini Cambiale]\r\nSuperiore=-2\r\nSinistro=3\r\n");
    // The exact bytes before the trial, so the end of the test can show that a trial writes
    // nothing.
    const QByteArray salvate = impostazioni();
    apriStampa([&](TfrmStampaCambiale& d) {
        QTest::mouseClick(d.btnTopMinus, Qt::LeftButton);
        // The trial sheet uses the margins on screen: -3 after the click, and 3.
        QTest::mouseClick(d.btnFoglioProva, Qt::LeftButton);
        QVERIFY(d.isVisible()); // back to the margins after the trial
        QVERIFY(!d.lblAttendere->isVisible());

        // From here the printer fails; the dialog stays open and the failure message is recorded.
        m_servizi->stampaFallisce = true;
        QTest::mouseClick(d.btnFoglioProva, Qt::LeftButton);
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.btnAnnulla, Qt::LeftButton);
    });
    // Two jobs are counted: the trial and the failing attempt, which is still recorded.
    QCOMPARE(m_servizi->stampe.size(), 2u);
    // The expected layout is built by the report code itself with top -3 and left 3, and only the
    // areas are compared.
    const Report::Pagine attese = Report::prepara(Report::foglioDiProva(-3, 3, false), {});
    const auto& elementi = m_servizi->stampe[0].front().elementi;
    QCOMPARE(elementi.size(), attese.front().elementi.size());
    for (std::size_t i = 0; i < elementi.size(); ++i)
        QCOMPARE(elementi[i].area, attese.front().elementi[i].area);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgStampaNonRiuscita });
    QCOMPARE(impostazioni(), salvate); // a trial saves nothing
}

void TestStampaCambiale::elementiMancanti_data()
{
    QTest::addColumn<bool>("stampaComunque");
    QTest::newRow("Sì: stampa") << true;
    QTest::newRow("No: torna al dialogo") << false;
}

// A note without the payee and the issuer's codice fiscale: one question names both before
// anything is printed or written.
void TestStampaCambiale::elementiMancanti()
{
    QFETCH(bool, stampaComunque);
    // Both required items are cleared, so a single question must name both.
    frmCambiali->txtCreditore->clear();
    frmCambiali->txtCodFisc->clear();
    m_servizi->risposte = { stampaComunque };
    apriStampa([&](TfrmStampaCambiale& d) {
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        QCOMPARE(d.isVisible(), !stampaComunque);
        QVERIFY(!d.lblAttendere->isVisible());
    });
    QCOMPARE(m_servizi->testi(),
        QStringList { QStringLiteral(
            "Mancano: il nome del beneficiario e il codice fiscale dell'emittente. La cambiale "
            "potrebbe non valere come titolo esecutivo. Stampare comunque?") });
    QCOMPARE(m_servizi->avvisi[0].tipo, ServiziDiProva::Tipo::Domanda);
    QCOMPARE(m_servizi->stampe.size(), stampaComunque ? 1u : 0u);
    // Settings are written only when the user goes ahead; No leaves no file.
    QCOMPARE(QFile::exists(percorso()), stampaComunque);
}

QTEST_MAIN(TestStampaCambiale)
#include "test_stampa_cambiale.moc"
