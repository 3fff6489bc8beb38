/*
 * Checks the byte layout that the record codec produces for TCambiale and TAnagrafica, and the
 * Windows-1252 conversion it relies on. Each field is written as one length byte followed by its
 * capacity in bytes, so a field's offset is the previous offset plus the previous capacity plus
 * one. The data functions hold the expected offsets and capacities, and verificaOffset encodes a
 * record with one field filled, then compares the bytes. The remaining tests cover accented text,
 * truncation, trimming, and reading malformed or short records.
 */
#include "archive/anagrafica.h"
#include "archive/cambiale.h"
#include "archive/cp1252.h"

#include <QStringDecoder>
#include <QTest>

// Byte layout of both records and the Windows-1252 field codec.
class TestCampi : public QObject
{
    Q_OBJECT
private slots:
    void codecUgualeAWindows();
    void codificaCaratteriMancanti_data();
    void codificaCaratteriMancanti();
    void offsetCambiale_data();
    void offsetCambiale();
    void offsetAnagrafica_data();
    void offsetAnagrafica();
    void byteDiTestiAccentati();
    void taglioACapacitaESpazi();
    void lettureDiContenutoQualsiasi();
    void andataERitorno();
};

void TestCampi::codecUgualeAWindows()
{
    // The ICU decoder of this Qt build is the oracle for every byte the code page defines.
    QStringDecoder icu("windows-1252");
    QVERIFY(icu.isValid());
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString nostro = Cp1252::decodifica(byte);
        QCOMPARE(nostro.size(), 1);
        // The five bytes that Windows-1252 leaves undefined are not compared with ICU, but they
        // must still decode to one character and encode back to the same byte.
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            QCOMPARE(nostro, icu.decode(byte));
        QCOMPARE(Cp1252::codifica(nostro), byte); // every byte comes back as it was
    }
}

void TestCampi::codificaCaratteriMancanti_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QByteArray>("atteso");
    QTest::newRow("euro e virgolette") << QStringLiteral("€ “x”") << QByteArray("\x80 \x93x\x94");
    QTest::newRow("cirillico") << QStringLiteral("Жa") << QByteArray("?a");
    // The emoji is two UTF-16 code units yet becomes a single question mark, so the encoder works
    // per code point, not per unit.
    QTest::newRow("fuori dal piano base, un solo ?") << QStringLiteral("a😀b") << QByteArray("a?b");
}

void TestCampi::codificaCaratteriMancanti()
{
    QFETCH(QString, testo);
    QFETCH(QByteArray, atteso);
    QCOMPARE(Cp1252::codifica(testo), atteso);
}

namespace {

void colonneOffset()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacita");
}

// Writes a distinct text into one field and checks that it lands at `offset`, with every
// other byte of the record zero.
template <typename Record, std::size_t N>
void verificaOffset(const std::array<CampoRecord<Record>, N>& campi, int indice, int offset,
    int capacita, QByteArray (*cod)(const Record&), int lunghezza)
{
    QCOMPARE(campi[indice].capacita, capacita);
    Record record;
    const QString testo = QString(capacita, QLatin1Char('x'));
    record.*campi[indice].membro = testo;
    const QByteArray byte = cod(record);
    QCOMPARE(byte.size(), lunghezza);
    // The length byte holds the text length; a text of full capacity also proves the field never
    // spills into the next one.
    QCOMPARE(int(static_cast<unsigned char>(byte[offset])), capacita);
    QCOMPARE(byte.mid(offset + 1, capacita), QByteArray(capacita, 'x'));
    QByteArray resto = byte;
    // Zeroing the field and its length byte must leave an all-zero record, so every other, empty
    // field encodes as zeros.
    resto.replace(offset, capacita + 1, QByteArray(capacita + 1, '\0'));
    QCOMPARE(resto, QByteArray(lunghezza, '\0'));
}

} // namespace

void TestCampi::offsetCambiale_data()
{
    colonneOffset();
    // clang-format off
    const int offset[] = {0, 121, 132, 143, 146, 162, 173, 184, 305, 556, 559, 610, 661, 712,
                          763, 814, 935, 952, 1073, 1079, 1200, 1203, 1208, 1224, 1229, 1480,
                          1511, 1762, 1765, 2016, 2267, 2518, 2769, 3020};
    // Offsets follow from the capacities: 0 + 120 + 1 = 121, then 121 + 10 + 1 = 132, and the
    // last, 3020 + 250 + 1 = 3271, is the record length passed to verificaOffset.
    const int capacita[] = {120, 10, 10, 2, 15, 10, 10, 120, 250, 2, 50, 50, 50, 50, 50, 120, 16,
                            120, 5, 120, 2, 4, 15, 4, 250, 30, 250, 2, 250, 250, 250, 250, 250, 250};
    // clang-format on
    static_assert(std::size(offset) == 34 && std::size(capacita) == 34);
    for (int i = 0; i < 34; ++i)
        QTest::newRow(kCampiCambiale[i].nome) << i << offset[i] << capacita[i];
}

void TestCampi::offsetCambiale()
{
    QFETCH(int, indice);
    QFETCH(int, offset);
    QFETCH(int, capacita);
    verificaOffset<TCambiale>(kCampiCambiale, indice, offset, capacita, codifica, 3271);
}

void TestCampi::offsetAnagrafica_data()
{
    colonneOffset();
    // clang-format off
    const int offset[] = {0, 251, 502, 513, 515, 517, 519, 521, 523, 644, 646, 648, 679, 800, 811,
                          813, 934, 951, 963, 991, 1112, 1163, 1174, 1225, 1276, 1397, 1448, 1499,
                          1550, 1561, 1572, 1823, 2074, 2325, 2576, 2827, 3078, 3329, 3580};
    // Same rule as for TCambiale: 502 + 10 + 1 = 513, and 3580 + 250 + 1 = 3831, the record
    // length.
    const int capacita[] = {250, 250, 10, 1, 1, 1, 1, 1, 120, 1, 1, 30, 120, 10, 1, 120, 16, 11, 27,
                            120, 50, 10, 50, 50, 120, 50, 50, 50, 10, 10, 250, 250, 250, 250, 250,
                            250, 250, 250, 250};
    // clang-format on
    static_assert(std::size(offset) == 39 && std::size(capacita) == 39);
    for (int i = 0; i < 39; ++i)
        QTest::newRow(kCampiAnagrafica[i].nome) << i << offset[i] << capacita[i];
}

void TestCampi::offsetAnagrafica()
{
    QFETCH(int, indice);
    QFETCH(int, offset);
    QFETCH(int, capacita);
    verificaOffset<TAnagrafica>(kCampiAnagrafica, indice, offset, capacita, codifica, 3831);
}

void TestCampi::byteDiTestiAccentati()
{
    TCambiale cambiale;
    cambiale.Luogo = QStringLiteral("città");
    cambiale.Pagato = QStringLiteral("Sì");
    const QByteArray c = codifica(cambiale);
    // One length byte of 5, then one byte per letter: the accented letter takes the single byte E0
    // in Windows-1252, not two bytes.
    QCOMPARE(c.mid(0, 6),
        QByteArray("\x05"
                   "citt\xE0"));
    // Offset 1762 is where Pagato lands, with capacity 2, so Sì fills it exactly.
    QCOMPARE(c.mid(1762, 3),
        QByteArray("\x02"
                   "S\xEC"));

    TAnagrafica anagrafica;
    anagrafica.Localita = QStringLiteral("Forlì");
    QCOMPARE(codifica(anagrafica).mid(523, 6),
        QByteArray("\x05"
                   "Forl\xEC"));
}

void TestCampi::taglioACapacitaESpazi()
{
    TCambiale cambiale;
    cambiale.Luogo = QString(130, QLatin1Char('a'));
    cambiale.DataEmi = QStringLiteral("  Roma  ");
    cambiale.Cap = QStringLiteral("\t00184\r\n");
    const QByteArray byte = codifica(cambiale);
    // 130 characters are cut to the 120-byte capacity, and the length byte says 120.
    QCOMPARE(int(static_cast<unsigned char>(byte[0])), 120);
    QCOMPARE(byte.mid(1, 120), QByteArray(120, 'a'));
    // DataEmi at 121 loses its outer blanks, so its length byte is 4.
    QCOMPARE(byte.mid(121, 5), QByteArray("\x04Roma"));
    // Tab, carriage return and newline are trimmed too; the check is made on the decoded value.
    QCOMPARE(decodificaCambiale(byte).Cap, QStringLiteral("00184"));
}

void TestCampi::lettureDiContenutoQualsiasi()
{
    QByteArray byte = codifica(TCambiale {});
    // Length byte over capacity: read as capacity.
    byte[1203] = char(200);
    byte.replace(1204, 4, "1234");
    // Stale bytes after a shorter text are ignored; blanks around the text are trimmed.
    byte.replace(121, 11,
        QByteArray("\x03 5 "
                   "9/03/2025",
            11));
    // A Pagato that is neither Sì nor No loads as it stands.
    byte.replace(1762, 3, QByteArray("\x01X\x00", 3));
    const TCambiale letta = decodificaCambiale(byte);
    QCOMPARE(letta.Avviso, QStringLiteral("1234"));
    QCOMPARE(letta.DataEmi, QStringLiteral("5"));
    QCOMPARE(letta.Pagato, QStringLiteral("X"));

    // A record cut short still loads, its missing fields empty.
    const TCambiale corta = decodificaCambiale(byte.left(130));
    QCOMPARE(corta.DataEmi, QStringLiteral("5"));
    QCOMPARE(corta.Note, QString());
}

void TestCampi::andataERitorno()
{
    TAnagrafica a;
    int n = 0;
    for (const auto& campo : kCampiAnagrafica)
        a.*campo.membro = QStringLiteral("%1 àèìòù €").arg(++n).left(campo.capacita).trimmed();
    QCOMPARE(decodificaAnagrafica(codifica(a)), a);
}

QTEST_GUILESS_MAIN(TestCampi)
#include "test_campi.moc"
