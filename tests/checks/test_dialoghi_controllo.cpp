/*
 * Opens each check dialog through the same Controlli openers the registers use, with a preloaded
 * text, then types, clicks and presses keys on its line edit and on its btnControlla and btnChiudi
 * buttons. The test services object has an allaModale hook that receives the dialog when an opener
 * shows it, so the scripted input runs while the dialog is up. Its avvisi list collects the
 * messages shown. Each test then checks how often the dialog opened, whether it stayed visible,
 * and the text and type of each message.
 */
#include "checks/aperturacontrolli.h"
#include "checks/messaggi.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The four check dialogs, opened as the registers open them and driven through their widgets.
class TestDialoghiControllo : public QObject
{
    Q_OBJECT
private slots:
    void verdetto_data();
    void verdetto();
    void aperturaEInvio();
    void invioSuiPulsanti();
};

using Tipo = ServiziDiProva::Tipo;
Q_DECLARE_METATYPE(ServiziDiProva::Tipo)

namespace {

using Apertura = void (*)(QWidget*, const QString&);

// Maps a row's bottone name to its opener; any other name, "carta" included, falls through to
// apriCarta.
Apertura apertura(const QString& nome)
{
    if (nome == u"codfisc")
        return Controlli::apriCodiceFiscale;
    if (nome == u"partitaiva")
        return Controlli::apriPartitaIva;
    if (nome == u"iban")
        return Controlli::apriIban;
    return Controlli::apriCarta;
}

} // namespace

void TestDialoghiControllo::verdetto_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("precaricato");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso"); // empty: no message at all
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<bool>("restaAperto");

    const QString roma = kMsgPartitaIvaValida.arg(QStringLiteral("Roma 1"));
    // clang-format off
    QTest::newRow("cf valido") << "codfisc" << "AAAAAA00A00A000I" << "" << kMsgCodFiscValido << Tipo::Informazione << false;
    QTest::newRow("cf errato") << "codfisc" << "AAAAAA00A00A000J" << "" << kMsgCodFiscErrato << Tipo::Avviso << false;
    QTest::newRow("cf digitato minuscolo") << "codfisc" << "" << "abcdef12g34h567s" << kMsgCodFiscValido << Tipo::Informazione << false;
    QTest::newRow("cf 15 caratteri") << "codfisc" << "AAAAAA00A00A000" << "" << kMsgCodFiscLunghezza << Tipo::Avviso << true;
    QTest::newRow("cf vuoto") << "codfisc" << "" << "" << kMsgCodFiscLunghezza << Tipo::Avviso << true;
    // The codice fiscale dialog sends an all-digit text to the partita IVA check, hence this
    // message with an empty office.
    QTest::newRow("cf con sole cifre va alla partita IVA") << "codfisc" << "12345678903" << "" << kMsgPartitaIvaValida.arg(QString()) << Tipo::Informazione << false;
    QTest::newRow("piva errata") << "partitaiva" << "12345678904" << "" << kMsgPartitaIvaErrata << Tipo::Avviso << false;
    QTest::newRow("piva Roma 1") << "partitaiva" << "01234560587" << "" << roma << Tipo::Informazione << false;
    QTest::newRow("piva Bologna 2") << "partitaiva" << "" << "07654321202" << kMsgPartitaIvaValida.arg(QStringLiteral("Bologna 2")) << Tipo::Informazione << false;
    QTest::newRow("piva undici zeri") << "partitaiva" << "00000000000" << "" << kMsgPartitaIvaValida.arg(QString()) << Tipo::Informazione << false;
    // The field drops the typed x, leaving ten digits and a length warning; with the letter kept,
    // the eleven characters would give errata.
    QTest::newRow("piva dieci cifre") << "partitaiva" << "" << "12345x67890" << kMsgPartitaIvaLunghezza << Tipo::Avviso << true;
    // Preloaded text longer than eleven digits is not cut to fit, so the length rule still sees
    // thirteen.
    QTest::newRow("piva di 13 cifre, non tagliata") << "partitaiva" << "0123456058712" << "" << kMsgPartitaIvaLunghezza << Tipo::Avviso << true;
    QTest::newRow("cf di 13 cifre, alla partita IVA") << "codfisc" << "0123456058712" << "" << kMsgPartitaIvaLunghezza << Tipo::Avviso << true;
    QTest::newRow("cf di 17 caratteri") << "codfisc" << "AAAAAA00A00A000IX" << "" << kMsgCodFiscLunghezza << Tipo::Avviso << true;
    QTest::newRow("iban di 30 caratteri") << "iban" << "IT60X0542811101000000123456789" << "" << kMsgIbanLunghezza << Tipo::Avviso << true;
    QTest::newRow("carta di 40 cifre, non tagliata") << "carta" << "4111111111111111411111111111111141111111" << "" << kMsgCartaErrata << Tipo::Avviso << false;
    QTest::newRow("piva con una lettera") << "partitaiva" << "1234567890A" << "" << kMsgPartitaIvaErrata << Tipo::Avviso << false;
    QTest::newRow("iban valido") << "iban" << "IT60X0542811101000000123456" << "" << kMsgIbanValido << Tipo::Informazione << false;
    QTest::newRow("iban digitato minuscolo") << "iban" << "" << "it60x0542811101000000123456" << kMsgIbanValido << Tipo::Informazione << false;
    QTest::newRow("iban cifre scambiate") << "iban" << "IT60X0542811101000000124356" << "" << kMsgIbanErrato << Tipo::Avviso << false;
    // Blanks typed between the groups disappear at once, as at either end of the text.
    QTest::newRow("iban digitato a gruppi") << "iban" << "" << "IT60 X054 2811 1010 0000 0123 456" << kMsgIbanValido << Tipo::Informazione << false;
    // The preloaded text starts selected, so typing replaces it; the typed blank is dropped and
    // the lone 6 fails on length.
    QTest::newRow("iban precaricato, selezionato e sostituito") << "iban" << "IT60X0542811101000000123456" << " 6" << kMsgIbanLunghezza << Tipo::Avviso << true;
    QTest::newRow("iban francese") << "iban" << "FR1420041010050500013M02606" << "" << kMsgIbanValido << Tipo::Informazione << false;
    // This valid German IBAN has 22 characters, so the 27-character rule rejects it.
    QTest::newRow("iban tedesco") << "iban" << "DE89370400440532013000" << "" << kMsgIbanLunghezza << Tipo::Avviso << true;
    QTest::newRow("iban con trattino") << "iban" << "IT60X0542811101000000-23456" << "" << kMsgIbanErrato << Tipo::Avviso << false;
    QTest::newRow("iban vuoto") << "iban" << "" << "" << kMsgIbanLunghezza << Tipo::Avviso << true;
    QTest::newRow("carta Visa") << "carta" << "  4111 1111 1111 1111 " << "" << kMsgCartaValida.arg(QStringLiteral("4111 1111 1111 1111"), QStringLiteral("Visa")) << Tipo::Informazione << false;
    QTest::newRow("carta American Express") << "carta" << "" << "378282246310005" << kMsgCartaValida.arg(QStringLiteral("378282246310005"), QStringLiteral("American Express")) << Tipo::Informazione << false;
    // An empty atteso means no message is expected; the tipo column is then not compared.
    QTest::newRow("carta 32: nessun messaggio") << "carta" << "32000000000002" << "" << "" << Tipo::Messaggio << false;
    QTest::newRow("carta che comincia con 7") << "carta" << "7000000000000005" << "" << kMsgCartaErrata << Tipo::Avviso << true;
    QTest::newRow("carta che comincia con 0") << "carta" << "0" << "" << kMsgCartaErrata << Tipo::Avviso << true;
    // A number starting with 2 closes the dialog on errata, while the 7 and 0 rows above stay
    // open.
    QTest::newRow("carta che comincia con 2") << "carta" << "2000000000000006" << "" << kMsgCartaErrata << Tipo::Avviso << false;
    QTest::newRow("carta sbagliata") << "carta" << "4111111111111112" << "" << kMsgCartaErrata << Tipo::Avviso << false;
    QTest::newRow("carta solo lettere") << "carta" << "ABCD" << "" << kMsgCartaErrata << Tipo::Avviso << false;
    QTest::newRow("carta vuota") << "carta" << "   " << "" << kMsgCartaVuota << Tipo::Avviso << true;
    // clang-format on
}

void TestDialoghiControllo::verdetto()
{
    QFETCH(QString, bottone);
    QFETCH(QString, precaricato);
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    QFETCH(Tipo, tipo);
    QFETCH(bool, restaAperto);

    ServiziDiProva servizi;
    bool aperto = false;
    int aperture = 0;
    // aperture counts calls to the hook, so an opener that showed the dialog twice, or never,
    // fails the test.
    servizi.allaModale = [&](QDialog& dialogo) {
        ++aperture;
        QVERIFY(dialogo.windowTitle().startsWith(QStringLiteral(" Controllo ")));
        auto* casella = dialogo.findChild<QLineEdit*>();
        QVERIFY(casella);
        // Focus reaches the line edit only after the dialog is shown and events run, so
        // QTRY_VERIFY polls for it.
        QTRY_VERIFY(casella->hasFocus());
        QTest::keyClicks(casella, digitato);
        QTest::mouseClick(
            dialogo.findChild<QPushButton*>(QStringLiteral("btnControlla")), Qt::LeftButton);
        // Visibility after the click tells whether the check kept the dialog open; if it did,
        // focus must be back in the field.
        aperto = dialogo.isVisible();
        if (aperto)
            QVERIFY(casella->hasFocus());
    };
    apertura(bottone)(nullptr, precaricato);

    QCOMPARE(aperture, 1);
    QCOMPARE(aperto, restaAperto);
    // With no expected text, nothing at all may have been shown.
    if (atteso.isEmpty()) {
        QCOMPARE(servizi.avvisi.size(), 0);
    } else {
        QCOMPARE(servizi.testi(), QStringList { atteso });
        QCOMPARE(servizi.avvisi.first().tipo, tipo);
    }
}

void TestDialoghiControllo::aperturaEInvio()
{
    ServiziDiProva servizi;
    QString caricato;
    bool inviato = false;
    servizi.allaModale = [&](QDialog& dialogo) {
        auto* casella = dialogo.findChild<QLineEdit*>();
        caricato = casella->text();
        QTRY_VERIFY(casella->hasFocus());
        // Return in the field only moves focus to Controlla; the empty avvisi at the end shows no
        // check ran.
        QTest::keyClick(casella, Qt::Key_Return);
        inviato = dialogo.findChild<QPushButton*>(QStringLiteral("btnControlla"))->hasFocus();
        QTest::mouseClick(
            dialogo.findChild<QPushButton*>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
    };
    Controlli::apriCodiceFiscale(nullptr, QStringLiteral("  rssmra85t10a562s "));
    QCOMPARE(caricato, QStringLiteral("rssmra85t10a562s")); // trimmed by the opener
    QVERIFY(inviato);
    QVERIFY(servizi.avvisi.isEmpty()); // Chiudi checks nothing
}

void TestDialoghiControllo::invioSuiPulsanti()
{
    // Enter moves to Controlla, a second Enter presses it; Enter on Chiudi closes.
    ServiziDiProva servizi;
    bool chiuso = false;
    servizi.allaModale = [&](QDialog& dialogo) {
        auto* casella = dialogo.findChild<QLineEdit*>();
        QTRY_VERIFY(casella->hasFocus());
        QTest::keyClick(casella, Qt::Key_Return);
        auto* controlla = dialogo.findChild<QPushButton*>(QStringLiteral("btnControlla"));
        QVERIFY(controlla->hasFocus());
        QTest::keyClick(controlla, Qt::Key_Return); // too short: a warning, and it stays
        // Exactly one message: the length warning for "123".
        QCOMPARE(servizi.testi(), QStringList { kMsgPartitaIvaLunghezza });
        QVERIFY(dialogo.isVisible());
        auto* chiudi = dialogo.findChild<QPushButton*>(QStringLiteral("btnChiudi"));
        // Focus is set by hand to reach Chiudi; keypad Enter there must close the dialog.
        chiudi->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chiudi, Qt::Key_Enter, Qt::KeypadModifier);
        chiuso = !dialogo.isVisible();
    };
    Controlli::apriPartitaIva(nullptr, QStringLiteral("123"));
    QVERIFY(chiuso);
    // The first Enter in the field and the Enter on Chiudi add no message, so only the one warning
    // is recorded.
    QCOMPARE(servizi.avvisi.size(), 1);
}

QTEST_MAIN(TestDialoghiControllo)
#include "test_dialoghi_controllo.moc"
