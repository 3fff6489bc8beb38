/*
 * Tests the identifier checks in Controlli as plain functions: codice fiscale, partita IVA with
 * its office lookup, IBAN and payment card. It then tests the verdetti, which turn a text into a
 * message type, a message text and whether the dialog stays open. Each slot reads its cases from a
 * data table through QFETCH, so a new case only needs a row. The verdetto rows pass the check
 * itself as a function pointer, which is why that pointer type is registered as a metatype.
 */
#include "checks/controlli.h"
#include "checks/messaggi.h"
#include "checks/verdetti.h"

#include <QTest>

// The four identifier checks as plain functions, and what each dialog answers.
class TestControlli : public QObject
{
    Q_OBJECT
private slots:
    void codiceFiscale_data();
    void codiceFiscale();
    void partitaIva_data();
    void partitaIva();
    void ufficiIva_data();
    void ufficiIva();
    void iban_data();
    void iban();
    void carta_data();
    void carta();
    void verdetti_data();
    void verdetti();
};

void TestControlli::codiceFiscale_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<bool>("valido");
    QTest::newRow("somma 8, I") << "AAAAAA00A00A000I" << true;
    QTest::newRow("somma 8 ma J") << "AAAAAA00A00A000J" << false;
    QTest::newRow("somma 96, S") << "ABCDEF12G34H567S" << true;
    QTest::newRow("reale") << "RSSMRA85T10A562S" << true;
    QTest::newRow("reale, una lettera cambiata") << "RSSMRA85T10A562T" << false;
    QTest::newRow("reale, due caratteri scambiati") << "RSSMRA58T10A562S" << false;
    QTest::newRow("reale, donna") << "BNCGLI90A41H501E" << true;
    // A matching sum alone is not enough: sixteen zeros fail on the layout of letters and digits.
    QTest::newRow("struttura impossibile ma somma giusta") << "0000000000000000" << false;
    QTest::newRow("finisce con una cifra") << "AAAAAA00A00A0008" << false;
    QTest::newRow("15 caratteri") << "AAAAAA00A00A000" << false;
    QTest::newRow("vuoto") << "" << false;
    QTest::newRow("lettera accentata") << "ÀAAAAA00A00A000I" << false;
    QTest::newRow("spazio interno") << "AAAAAA 0A00A000I" << false;
    QTest::newRow("trattino") << "AAAAAA-0A00A000I" << false;
    // By the row name, the characters from ':' to '@' count as 0 in the sum, so this text passes
    // with H despite punctuation in its slots.
    QTest::newRow("caratteri da : a @ valgono 0") << "A:A;A<0=A>0?@00H" << true;
}

void TestControlli::codiceFiscale()
{
    QFETCH(QString, codice);
    QFETCH(bool, valido);
    QCOMPARE(Controlli::codiceFiscaleValido(codice), valido);
}

void TestControlli::partitaIva_data()
{
    QTest::addColumn<QString>("partitaIva");
    QTest::addColumn<bool>("valida");
    // For 1234567890 the odd-place digits add to 25 and the even-place ones, doubled with 9 taken
    // off above 9, to 22; 47 leaves 10 − 7 = 3 as the check digit.
    QTest::newRow("somma 47, controllo 3") << "12345678903" << true;
    QTest::newRow("controllo 4") << "12345678904" << false;
    // A zero sum gives check digit 0, so eleven zeros pass.
    QTest::newRow("undici zeri") << "00000000000" << true;
    QTest::newRow("Roma 1") << "01234560587" << true;
    QTest::newRow("Roma 1, cifre scambiate") << "01234650587" << false;
    QTest::newRow("Bologna 2 (120)") << "07654321202" << true;
    QTest::newRow("con una lettera") << "1234567890A" << false;
    QTest::newRow("dieci cifre") << "1234567890" << false;
    QTest::newRow("dodici cifre") << "123456789030" << false;
}

void TestControlli::partitaIva()
{
    QFETCH(QString, partitaIva);
    QFETCH(bool, valida);
    QCOMPARE(Controlli::partitaIvaValida(partitaIva), valida);
}

void TestControlli::ufficiIva_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("ufficio");
    // These three-character codes are digits 8–10 of a partita IVA, as 01234560587 gives 058, Roma
    // 1; 000, 103–119 and codes above 121 give an empty name.
    QTest::newRow("001") << "001"
                         << "Torino";
    QTest::newRow("040") << "040"
                         << "Forlì";
    QTest::newRow("058") << "058"
                         << "Roma 1";
    QTest::newRow("096") << "096"
                         << "Monza (Milano 2)";
    QTest::newRow("101") << "101"
                         << "Bologna 2";
    QTest::newRow("102") << "102"
                         << "Napoli 2";
    QTest::newRow("120") << "120"
                         << "Bologna 2";
    QTest::newRow("121") << "121"
                         << "Napoli 2";
    QTest::newRow("000") << "000"
                         << "";
    QTest::newRow("103") << "103"
                         << "";
    QTest::newRow("119") << "119"
                         << "";
    QTest::newRow("122") << "122"
                         << "";
    QTest::newRow("890") << "890"
                         << "";
}

void TestControlli::ufficiIva()
{
    QFETCH(QString, codice);
    QFETCH(QString, ufficio);
    QCOMPARE(Controlli::ufficioIva(codice), ufficio);
}

void TestControlli::iban_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valido");
    QTest::newRow("italiano") << "IT60X0542811101000000123456" << true;
    QTest::newRow("italiano 2") << "IT95A0306909606100000063039" << true;
    QTest::newRow("italiano 3") << "IT85Z0200802457000100537110" << true;
    // Lowercase letters pass, so case is folded before the check digits are computed.
    QTest::newRow("minuscole") << "it60x0542811101000000123456" << true;
    QTest::newRow("una cifra cambiata") << "IT60X0542811101000000123457" << false;
    QTest::newRow("due cifre scambiate") << "IT60X0542811101000000124356" << false;
    QTest::newRow("cifre di controllo sbagliate") << "IT61X0542811101000000123456" << false;
    QTest::newRow("francese") << "FR1420041010050500013M02606" << true;
    QTest::newRow("tedesco") << "DE89370400440532013000" << true;
    // ibanValido alone skips blanks between groups and a leading IBAN word; the length rule lives
    // only in verdettoIban.
    QTest::newRow("a gruppi di quattro") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("con IBAN davanti") << "IBAN IT60X0542811101000000123456" << true;
    // A hyphen is not skipped like a blank, so the text fails.
    QTest::newRow("con un trattino") << "IT60X0542811101000000-23456" << false;
    QTest::newRow("vuoto") << "" << false;
}

void TestControlli::iban()
{
    QFETCH(QString, iban);
    QFETCH(bool, valido);
    QCOMPARE(Controlli::ibanValido(iban), valido);
}

void TestControlli::carta_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("codice");
    QTest::addColumn<QString>("tipo");
    // In these rows a number that passes its check digit gets its first digit minus two (4→2, 5→3,
    // 6→4, 3→1, 7→5, 9→7, 0→−2); a failing number gets 0, and so does a passing one that starts
    // with 2.
    QTest::newRow("Visa") << "4111111111111111" << 2 << "Visa";
    QTest::newRow("Visa, una cifra cambiata") << "4111111111111112" << 0 << "";
    QTest::newRow("Visa, due cifre scambiate") << "4111111111111141" << 0 << "";
    QTest::newRow("MasterCard") << "5555555555554444" << 3 << "MasterCard";
    QTest::newRow("Discover") << "6011111111111117" << 4 << "Discover";
    QTest::newRow("American Express") << "378282246310005" << 1 << "American Express";
    QTest::newRow("Diners") << "30569309025904" << 1 << "Diner's Club / Carte Blanche";
    QTest::newRow("JCB") << "3530111333300000" << 1 << "JCB";
    // Prefixes 32 and 39 still get code 1 but no type name, so tipoCarta looks at more than the
    // code.
    QTest::newRow("32: nessun tipo") << "32000000000002" << 1 << "";
    QTest::newRow("39: nessun tipo") << "39000000000005" << 1 << "";
    QTest::newRow("a gruppi con trattini") << "4111-1111-1111-1111" << 2 << "Visa";
    // A blank after the 3 gives no type name even though the digits pass.
    QTest::newRow("3 e uno spazio: nessun tipo") << "3 78282246310005" << 1 << "";
    QTest::newRow("19 cifre intere valide") << "4521111111111111128" << 2 << "Visa";
    // Written in groups, the digits run past the twentieth character and the result is 0, though
    // the same number without blanks passes.
    QTest::newRow("19 cifre a gruppi: oltre il ventesimo") << "4521 1111 1111 1111 128" << 0 << "";
    QTest::newRow("comincia con 2") << "2000000000000006" << 0 << "";
    QTest::newRow("comincia con 7") << "7000000000000005" << 5 << "";
    QTest::newRow("comincia con 9") << "9000000000000001" << 7 << "";
    QTest::newRow("uno zero") << "0" << -2 << "";
    QTest::newRow("solo lettere") << "ABCD" << 0 << "";
    QTest::newRow("vuoto") << "" << 0 << "";
}

void TestControlli::carta()
{
    QFETCH(QString, numero);
    QFETCH(int, codice);
    QFETCH(QString, tipo);
    QCOMPARE(Controlli::codiceCarta(numero), codice);
    // tipoCarta gets the trimmed text, as the card verdetto uses it.
    QCOMPARE(Controlli::tipoCarta(codice, numero.trimmed()), tipo);
}

using Controlli::VerdettoControllo;
using Verdetto = VerdettoControllo (*)(const QString&);
// Registering the function-pointer type lets one data column say which verdetto to run.
Q_DECLARE_METATYPE(Verdetto)

void TestControlli::verdetti_data()
{
    QTest::addColumn<Verdetto>("verdetto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<bool>("restaAperto");
    // The enum values are kept as int because the tipo column is int and verdetti compares
    // int(v.tipo).
    constexpr int info = VerdettoControllo::Informazione;
    constexpr int avviso = VerdettoControllo::Avviso;
    const auto riga = [](const char* nome, Verdetto v, const QString& testo, int tipo,
                          const QString& messaggio, bool restaAperto) {
        QTest::newRow(nome) << v << testo << tipo << messaggio << restaAperto;
    };

    const Verdetto cf = Controlli::verdettoCodiceFiscale;
    riga("cf: valido", cf, "RSSMRA85T10A562S", info, kMsgCodFiscValido, false);
    riga("cf: minuscole", cf, "rssmra85t10a562s", info, kMsgCodFiscValido, false);
    riga("cf: errato", cf, "RSSMRA85T10A562T", avviso, kMsgCodFiscErrato, false);
    // Length errors keep the dialog open; check-digit errors close it.
    riga("cf: 15 caratteri", cf, "RSSMRA85T10A562", avviso, kMsgCodFiscLunghezza, true);
    riga("cf: vuoto", cf, "", avviso, kMsgCodFiscLunghezza, true);
    // This verdetto does not trim: the leading blank makes 17 characters, so it is a length error.
    riga("cf: blank in testa non tolto", cf, " RSSMRA85T10A562S", avviso, kMsgCodFiscLunghezza,
        true);
    // An inner blank keeps 16 characters, so this is a check error and not a length one.
    riga("cf: blank interno", cf, "AAAAAA 0A00A000I", avviso, kMsgCodFiscErrato, false);

    const Verdetto piva = Controlli::verdettoPartitaIva;
    riga("piva: valida", piva, "01234560587", info,
        kMsgPartitaIvaValida.arg(QStringLiteral("Roma 1")), false);
    // A valid number whose office has no name fills the message with an empty string.
    riga("piva: valida, ufficio senza nome", piva, "00000000000", info,
        kMsgPartitaIvaValida.arg(QString()), false);
    riga("piva: errata", piva, "12345678904", avviso, kMsgPartitaIvaErrata, false);
    riga("piva: con una lettera", piva, "1234567890A", avviso, kMsgPartitaIvaErrata, false);
    // Also untrimmed: the blank and ten digits make eleven characters, so it fails as errata, not
    // lunghezza.
    riga(
        "piva: blank in testa non tolto", piva, " 1234567890", avviso, kMsgPartitaIvaErrata, false);
    riga("piva: dieci cifre", piva, "1234567890", avviso, kMsgPartitaIvaLunghezza, true);
    riga("piva: vuota", piva, "", avviso, kMsgPartitaIvaLunghezza, true);

    const Verdetto iban = Controlli::verdettoIban;
    riga("iban: valido", iban, "IT60X0542811101000000123456", info, kMsgIbanValido, false);
    riga("iban: minuscole", iban, "it60x0542811101000000123456", info, kMsgIbanValido, false);
    // Unlike the two checks above, the IBAN verdetto trims surrounding blanks.
    riga("iban: blank attorno tolti", iban, "  IT60X0542811101000000123456 ", info, kMsgIbanValido,
        false);
    riga("iban: errato", iban, "IT60X0542811101000000123457", avviso, kMsgIbanErrato, false);
    // The length is taken as written: "IBAN " and a 22-character German IBAN make 27 and pass,
    // while the same prefix before an Italian IBAN makes 32.
    riga("iban: IBAN davanti conta nei 27", iban, "IBAN DE89370400440532013000", info,
        kMsgIbanValido, false);
    riga("iban: IBAN davanti a 27 caratteri", iban, "IBAN IT60X0542811101000000123456", avviso,
        kMsgIbanLunghezza, true);
    // Grouped, the IBAN is 33 characters, so the verdetto rejects it on length though ibanValido
    // accepts it.
    riga("iban: a gruppi di quattro", iban, "IT60 X054 2811 1010 0000 0123 456", avviso,
        kMsgIbanLunghezza, true);
    riga("iban: vuoto", iban, "", avviso, kMsgIbanLunghezza, true);

    const Verdetto carta = Controlli::verdettoCarta;
    riga("carta: Visa", carta, "4111111111111111", info,
        kMsgCartaValida.arg(QStringLiteral("4111111111111111"), QStringLiteral("Visa")), false);
    // The message shows the trimmed number with its inner blanks kept.
    riga("carta: a gruppi, blank attorno", carta, " 4111 1111 1111 1111 ", info,
        kMsgCartaValida.arg(QStringLiteral("4111 1111 1111 1111"), QStringLiteral("Visa")), false);
    riga("carta: American Express", carta, "378282246310005", info,
        kMsgCartaValida.arg(QStringLiteral("378282246310005"), QStringLiteral("American Express")),
        false);
    riga("carta: errata", carta, "4111111111111112", avviso, kMsgCartaErrata, false);
    riga("carta: cifre oltre il ventesimo carattere", carta, "4521 1111 1111 1111 128", avviso,
        kMsgCartaErrata, false);
    // A valid number with no type gets Nessuno and an empty text, so no message is shown.
    riga("carta: valida senza tipo, 32", carta, "32000000000002", VerdettoControllo::Nessuno, "",
        false);
    // A number starting with 7 or 0 gets the errata text yet keeps the dialog open, unlike a wrong
    // check digit.
    riga("carta: comincia con 7", carta, "7000000000000005", avviso, kMsgCartaErrata, true);
    riga("carta: uno zero", carta, "0", avviso, kMsgCartaErrata, true);
    // Empty or blank-only text gets its own message and keeps the dialog open.
    riga("carta: vuota", carta, "", avviso, kMsgCartaVuota, true);
    riga("carta: solo blank", carta, "   ", avviso, kMsgCartaVuota, true);
}

void TestControlli::verdetti()
{
    QFETCH(Verdetto, verdetto);
    QFETCH(QString, testo);
    QFETCH(int, tipo);
    QFETCH(QString, messaggio);
    QFETCH(bool, restaAperto);
    const VerdettoControllo v = verdetto(testo);
    QCOMPARE(int(v.tipo), tipo);
    QCOMPARE(v.testo, messaggio);
    QCOMPARE(v.restaAperto, restaAperto);
}

QTEST_GUILESS_MAIN(TestControlli)
#include "test_controlli.moc"
