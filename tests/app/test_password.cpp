/*
 * Checks Cifrario, which turns each character of a text into two hex digits using a key that
 * changes after every character, and Password, which keeps the ciphered password as the Valore of
 * an [Accesso] section in the file kFile inside the program folder. ServiziDiProva provides the
 * program folder for each test and can copy the delivered password file into it. The tests cover
 * round trips, malformed hex, rewriting only the stored value while the rest of the file stays,
 * and the Password::Errore thrown when the store is corrupt or unreadable.
 */
#include "app/cifrario.h"
#include "app/password.h"
#include "supporto/serviziprova.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The cipher and the password store.
class TestPassword : public QObject
{
    Q_OBJECT
private slots:
    void cifra_data();
    void cifra();
    void decifraCasiLimite();
    void storeConsegnato();
    void scritturaERilettura_data();
    void scritturaERilettura();
    void storeMancanteOCorrotto();
};

void TestPassword::cifra_data()
{
    QTest::addColumn<QString>("chiaro");
    QTest::addColumn<QString>("cifrato");
    // Worked by hand from the constants: 'P' (0x50) ^ 0x71 = 0x21; the key then becomes
    // ((0x21 + 0x71E9) * 0xA4D3 + 0xB7A1) mod 65536 = 0x1DDF, and 'E' (0x45) ^ 0x1D = 0x58.
    QTest::newRow("vuoto") << QString() << QString();
    QTest::newRow("un carattere") << QStringLiteral("P") << QStringLiteral("21");
    QTest::newRow("due caratteri") << QStringLiteral("PE") << QStringLiteral("2158");
    // Fourteen characters give 28 hex digits, and each shorter row is a prefix of this one,
    // because a character's cipher depends only on the characters before it.
    QTest::newRow("password consegnata")
        << QStringLiteral("PERGOLATORBIDI") << QStringLiteral("2158881F290DE8EDB06BD132E8E4");
}

void TestPassword::cifra()
{
    QFETCH(QString, chiaro);
    QFETCH(QString, cifrato);
    QCOMPARE(Cifrario::cifra(chiaro), cifrato);
    // Every row is also deciphered back, so cifra and decifra must undo each other on these
    // inputs.
    QCOMPARE(Cifrario::decifra(cifrato), chiaro);
}

void TestPassword::decifraCasiLimite()
{
    // A trailing digit that has no partner is ignored rather than rejected, and lower-case hex
    // digits are accepted.
    QCOMPARE(Cifrario::decifra(u"2158881F290DE8EDB06BD132E8E4F"), QStringLiteral("PERGOLATORBIDI"));
    QCOMPARE(Cifrario::decifra(u"2158881f290de8edb06bd132e8e4"), QStringLiteral("PERGOLATORBIDI"));
    // A single digit makes no full pair, so the result is an empty string and not a failure.
    QCOMPARE(Cifrario::decifra(u"2"), QString());
    // A character that is not a hex digit, including a blank, makes decifra return no value at
    // all.
    QVERIFY(!Cifrario::decifra(u"21G8").has_value());
    QVERIFY(!Cifrario::decifra(u"21 8").has_value());
    // Only the low 8 bits of a character take part.
    QCOMPARE(Cifrario::cifra(u"\u0150"), Cifrario::cifra(u"P"));
}

void TestPassword::storeConsegnato()
{
    ServiziDiProva servizi;
    // Puts the delivered password file into the program folder; its stored value deciphers to the
    // last password in cifra_data.
    servizi.copiaPasswordConsegnata();
    QCOMPARE(Password::leggi(servizi.cartellaProgramma()), QStringLiteral("PERGOLATORBIDI"));
}

void TestPassword::scritturaERilettura_data()
{
    QTest::addColumn<QString>("digitata");
    QTest::newRow("lettere") << QStringLiteral("  nuova Password ");
    QTest::newRow("accenti e euro") << QStringLiteral("perché€ìÀ");
    QTest::newRow("255 caratteri") << QString(255, QLatin1Char('z'));
}

void TestPassword::scritturaERilettura()
{
    QFETCH(QString, digitata);
    ServiziDiProva servizi;
    const QString cartella = servizi.cartellaProgramma();
    QFile altro(cartella + QLatin1String(Password::kFile));
    QVERIFY(altro.open(QIODevice::WriteOnly));
    // The file already holds a comment, a placeholder value and a second section, so the write
    // must replace only the Valore line.
    altro.write("; installato\r\n[Accesso]\r\nValore=00\r\n[Altro]\r\nx=1\r\n");
    altro.close();

    Password::scrivi(cartella, Password::normalizza(digitata));
    QCOMPARE(Password::leggi(cartella), Password::normalizza(digitata));
    QVERIFY(Password::leggi(cartella).startsWith(Password::normalizza(digitata).left(1)));
    QVERIFY(altro.open(QIODevice::ReadOnly));
    const QByteArray byte = altro.readAll();
    // The comment and the [Accesso] header stay at the start and [Altro] stays at the end, which
    // shows that scrivi changed only the value.
    QVERIFY(byte.startsWith("; installato\r\n[Accesso]\r\nValore="));
    QVERIFY(byte.endsWith("\r\n[Altro]\r\nx=1\r\n"));
}

void TestPassword::storeMancanteOCorrotto()
{
    ServiziDiProva servizi;
    const QString cartella = servizi.cartellaProgramma();
    QCOMPARE(Password::leggi(cartella), QString()); // missing: the empty password

    QFile file(cartella + QLatin1String(Password::kFile));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // ZZ12 is not hex, so deciphering fails and leggi throws instead of returning an empty
    // password.
    file.write("[Accesso]\r\nValore=ZZ12\r\n");
    file.close();
    QVERIFY_THROWS_EXCEPTION(Password::Errore, Password::leggi(cartella));

    QVERIFY(file.remove());
    // With a folder under the file's name, reading and writing both fail with Password::Errore.
    QVERIFY(QDir(cartella).mkdir(QLatin1String(Password::kFile)));
    QVERIFY_THROWS_EXCEPTION(Password::Errore, Password::leggi(cartella));
    QVERIFY_THROWS_EXCEPTION(Password::Errore, Password::scrivi(cartella, QStringLiteral("X")));
}

QTEST_GUILESS_MAIN(TestPassword)
#include "test_password.moc"
