/*
 * Drives the note print dialog end to end through the register window. Each test opens the dialog
 * by clicking cmdStampa, and ServiziDiProva intercepts the modal call to run a callback on the
 * live dialog. The test services record warnings and printed pages, decide whether the printer
 * dialog is accepted, and supply the program folder where Impostazioni.ini is read and written.
 * Tests check what the dialog loads from that file, what it writes back, the sheet size and
 * element positions handed to the report, and the messages raised for bad input or an unwritable
 * file.
 */
#include "app/messaggi.h"
#include "app/schermi.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmStampaCambiale.h"
#include "notes/messaggi.h"
#include "reports/report.h"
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
    void margineNonNumerico();
    void annullaEStampaAnnullata();
    void impostazioniNonScrivibili();

private:
    // Opens the dialog from the register's button; `azione` drives it while it is shown.
    void apriStampa(const std::function<void(TfrmStampaCambiale&)>& azione)
    {
        bool aperto = false;
        // The callback runs while the dialog is modal, so checks inside it see the live widgets.
        // The aperto flag proves the click really opened a modal dialog.
        m_servizi->allaModale = [&](QDialog& dialogo) {
            aperto = true;
            auto* stampa = qobject_cast<TfrmStampaCambiale*>(&dialogo);
            QVERIFY(stampa);
            azione(*stampa);
        };
        QTest::mouseClick(frmCambiali->cmdStampa, Qt::LeftButton);
        QVERIFY(aperto);
    }
    void scriviImpostazioni(const QByteArray& contenuto)
    {
        QFile file(percorso());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }
    QByteArray impostazioni() const
    {
        QFile file(percorso());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString percorso() const
    {
        return m_servizi->cartellaProgramma() + QStringLiteral("Impostazioni.ini");
    }
    const Report::Elemento& elemento(const QString& nome) const
    {
        // Searches the first page of the most recent print job, so the caller must already have
        // printed at least once.
        for (const Report::Elemento& e : m_servizi->stampe.back().front().elementi) {
            if (e.oggetto == nome)
                return e;
        }
        // No reference can be returned here, so qFatal stops the whole run instead of failing one
        // test.
        qFatal("missing %s", qPrintable(nome));
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestStampaCambiale::init()
{
    // Each test gets new services and screens, and cleanup releases them in reverse order.
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    frmCambiali->showMaximized();
    // The window must be exposed before mouse clicks can reach its buttons.
    QVERIFY(QTest::qWaitForWindowExposed(frmCambiali));
}

void TestStampaCambiale::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestStampaCambiale::senzaImpostazioniEPrimaStampa()
{
    frmCambiali->txtDebitore->setText(QStringLiteral("Rossi Mario, non salvato"));
    apriStampa([](TfrmStampaCambiale& d) {
        // With no settings file, both margins show 0 and portrait is selected.
        QCOMPARE(d.windowTitle(), QStringLiteral(" Stampa cambiale"));
        QCOMPARE(d.txtTop->text(), QStringLiteral("0"));
        QCOMPARE(d.txtLeft->text(), QStringLiteral("0"));
        QVERIFY(d.optVerticale->isChecked());
        QVERIFY(!d.lblAttendere->isVisible());
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.lblAttendere->isVisible());
    });
    // Printing writes both sections, separated by a blank line and with CRLF endings, even though
    // the file did not exist before.
    QCOMPARE(impostazioni(),
        QByteArray("[Margini Cambiale]\r\nSuperiore=0\r\nSinistro=0\r\n\r\n"
                   "[Stampa Cambiale]\r\nOrientamento=Verticale\r\n"));
    QCOMPARE(m_servizi->stampe.size(), 1u);
    QCOMPARE(m_servizi->stampe[0].size(), 1u);
    // Portrait gives a 210 × 297 sheet and landscape gives 297 × 210.
    QCOMPARE(m_servizi->stampe[0][0].foglio, QSizeF(210, 297));
    QCOMPARE(
        elemento(QStringLiteral("txtDebitore")).testo, QStringLiteral("Rossi Mario, non salvato"));
    QCOMPARE(elemento(QStringLiteral("txtLuogo")).testo, QStringLiteral(" 10/03/2025"));
    QCOMPARE(elemento(QStringLiteral("txtImporto")).testo, QStringLiteral("0,00"));
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestStampaCambiale::orientamentoLetto_data()
{
    QTest::addColumn<QByteArray>("valore");
    QTest::addColumn<bool>("orizzontale");
    QTest::newRow("Orizzontale") << QByteArray("Orizzontale") << true;
    QTest::newRow("con spazi") << QByteArray("  Orizzontale ") << true;
    QTest::newRow("Verticale") << QByteArray("Verticale") << false;
    // Only the exact word Orizzontale, after blanks are trimmed, selects landscape. Any other
    // value, lowercase included, means portrait.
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
    QCOMPARE(
        m_servizi->stampe.back().front().foglio, orizzontale ? QSizeF(297, 210) : QSizeF(210, 297));
}

void TestStampaCambiale::marginiEPosizioni()
{
    scriviImpostazioni("[Margini Cambiale]\r\nSuperiore=-2\r\nSinistro=4\r\n");
    frmCambiali->txtCreditore->setText(QStringLiteral("Tirvanto"));
    apriStampa([](TfrmStampaCambiale& d) {
        QCOMPARE(d.txtTop->text(), QStringLiteral("-2"));
        // The minus and plus buttons step a margin by one: -2 becomes -3 and 4 becomes 5.
        QTest::mouseClick(d.btnTopMinus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("-3"));
        QTest::mouseClick(d.btnLeftPlus, Qt::LeftButton);
        QCOMPARE(d.txtLeft->text(), QStringLiteral("5"));
        QTest::mouseClick(d.optOrizzontale, Qt::LeftButton);
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
    });
    // The margins shift every element. txtCreditore sits at 78, 34 with no margins, so left 5 and
    // top -3 move it to 83, 31; its size does not change.
    QCOMPARE(elemento(QStringLiteral("txtCreditore")).area, QRectF(78 + 5, 34 - 3, 132, 4.4));
    QCOMPARE(m_servizi->stampe.back().front().foglio, QSizeF(297, 210));
    QCOMPARE(impostazioni(),
        QByteArray("[Margini Cambiale]\r\nSuperiore=-3\r\nSinistro=5\r\n\r\n"
                   "[Stampa Cambiale]\r\nOrientamento=Orizzontale\r\n"));
}

void TestStampaCambiale::margineNonNumerico()
{
    scriviImpostazioni("[Margini Cambiale]\r\nSuperiore=tre\r\n");
    apriStampa([&](TfrmStampaCambiale& d) {
        // A non-numeric margin is shown as it was read. Pressing plus leaves it unchanged and
        // raises one error.
        QCOMPARE(d.txtTop->text(), QStringLiteral("tre"));
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QCOMPARE(d.txtTop->text(), QStringLiteral("tre"));
        QCOMPARE(m_servizi->avvisi.size(), 1);
        QCOMPARE(m_servizi->avvisi[0].tipo, ServiziDiProva::Tipo::Errore);
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    // The second message is the print failure, given as an Avviso rather than an Errore, and no
    // page reaches the printer.
    QCOMPARE(m_servizi->avvisi.size(), 2);
    QCOMPARE(m_servizi->avvisi[1].testo, kMsgStampaNonRiuscita);
    QCOMPARE(m_servizi->avvisi[1].tipo, ServiziDiProva::Tipo::Avviso);
    QVERIFY(m_servizi->stampe.empty());
    QVERIFY(impostazioni().contains("Superiore=tre\r\n")); // written before the failure
}

void TestStampaCambiale::annullaEStampaAnnullata()
{
    apriStampa([](TfrmStampaCambiale& d) {
        QTest::mouseClick(d.btnTopPlus, Qt::LeftButton);
        QTest::mouseClick(d.btnAnnulla, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    QVERIFY(!QFile::exists(percorso())); // Annulla saves nothing
    QVERIFY(m_servizi->stampe.empty());

    m_servizi->stampanteAccettata = false; // Cancel in the print dialog
    apriStampa([](TfrmStampaCambiale& d) {
        // Annulla did not save the increment, so the dialog reopens at 0.
        QCOMPARE(d.txtTop->text(), QStringLiteral("0"));
        QTest::mouseClick(d.btnStampa, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    // Cancelling the printer dialog shows no message, but the settings file is still written.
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
    // The failed save produces exactly one message, and that message names the file.
    QCOMPARE(m_servizi->testi(),
        QStringList { kMsgImpostazioniNonSalvate.arg(QStringLiteral("Impostazioni.ini")) });
    QCOMPARE(m_servizi->stampe.size(), 1u); // printing went on with the margins on screen
    // The top margin of 4 on screen still applies: txtDebitore moves from 57 to 61.
    QCOMPARE(elemento(QStringLiteral("txtDebitore")).area.top(), 57.0 + 4.0);

    m_servizi->avvisi.clear();
    // btnApplicaLeft also tries to save and reports the same message.
    apriStampa([](TfrmStampaCambiale& d) { QTest::mouseClick(d.btnApplicaLeft, Qt::LeftButton); });
    QCOMPARE(m_servizi->testi(),
        QStringList { kMsgImpostazioniNonSalvate.arg(QStringLiteral("Impostazioni.ini")) });
}

QTEST_MAIN(TestStampaCambiale)
#include "test_stampa_cambiale.moc"
