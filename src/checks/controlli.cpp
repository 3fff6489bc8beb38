/*
 * Check-digit arithmetic for codice fiscale, partita IVA, IBAN and card numbers, plus the VAT
 * office and card type lookups, with no widgets or shared state. Each validity test recomputes the
 * check character from the other characters and compares it with the one given.
 */
#include "checks/controlli.h"

#include "archive/testo.h"

#include <array>

namespace {

// Values of "0".."Z" (43 characters in code order) in the odd and even positions of the
// codice fiscale; the seven characters from ":" to "@" count 0.
// clang-format off
constexpr std::array<int, 43> kDispari = {
     1,  0,  5,  7,  9, 13, 15, 17, 19, 21,            // 0-9
     0,  0,  0,  0,  0,  0,  0,                        // : ; < = > ? @
     1,  0,  5,  7,  9, 13, 15, 17, 19, 21,  2,  4, 18, // A-M
    20, 11,  3,  6,  8, 12, 14, 16, 10, 22, 25, 24, 23, // N-Z
};
constexpr std::array<int, 43> kPari = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
     0,  0,  0,  0,  0,  0,  0,
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
};

// Provincial VAT offices by code; codes 001-102 in order, then 120 and 121.
constexpr std::array<const char*, 102> kUffici = {
    "Torino", "Vercelli", "Novara", "Cuneo", "Asti", "Alessandria", "Aosta", "Imperia",
    "Savona", "Genova 1", "La Spezia", "Varese", "Como", "Sondrio", "Milano 1", "Bergamo",
    "Brescia 1", "Pavia", "Cremona", "Mantova", "Bolzano", "Trento", "Verona", "Vicenza",
    "Belluno", "Treviso", "Venezia", "Padova", "Rovigo", "Udine", "Gorizia", "Trieste",
    "Piacenza", "Parma", "Reggio Emilia", "Modena", "Bologna 1", "Ferrara", "Ravenna",
    "Forl\u00EC", "Pesaro", "Ancona", "Macerata", "Ascoli Piceno", "Massa Carrara", "Lucca",
    "Pistoia", "Firenze 1", "Livorno", "Pisa", "Arezzo", "Siena", "Grosseto", "Perugia",
    "Terni", "Viterbo", "Rieti", "Roma 1", "Latina", "Frosinone", "Caserta", "Benevento",
    "Napoli 1", "Avellino", "Salerno", "Aquila", "Teramo", "Pescara", "Chieti", "Campobasso",
    "Foggia", "Bari", "Taranto", "Brindisi", "Lecce", "Potenza", "Matera", "Cosenza",
    "Catanzaro", "Reggio Calabria", "Trapani", "Palermo", "Messina", "Agrigento",
    "Caltanissetta", "Enna", "Catania", "Ragusa", "Siracusa", "Sassari", "Nuoro", "Cagliari",
    "Pordenone", "Isernia", "Oristano", "Monza (Milano 2)", "Prato (Firenze 2)", "Brescia 2",
    "Chiavari (Genova 2)", "Roma 2", "Bologna 2", "Napoli 2",
};
// clang-format on

bool cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int valore(QChar c)
{
    return c.unicode() - u'0';
}

} // namespace

namespace Controlli {

QChar carattereControlloCodiceFiscale(QStringView primi15)
{
    if (primi15.size() < 15)
        return {};
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        // The index is the code distance from "0": "5" gives 5 and "A" gives 17. A blank goes
        // negative and lower-case letters pass 42, the last index, so both yield a null QChar.
        const int indice = primi15[i].unicode() - u'0';
        if (indice < 0 || indice >= int(kDispari.size()))
            return {};
        // Even i are the 1st, 3rd, ... characters, which use the odd-position table.
        somma += (i % 2 == 0) ? kDispari[indice] : kPari[indice]; // position i + 1
    }
    // A sum of 53 leaves 1 modulo 26 and gives "B".
    return QChar(u'A' + somma % 26);
}

bool codiceFiscaleValido(QStringView codice)
{
    if (codice.size() != 16)
        return false;
    const QChar atteso = carattereControlloCodiceFiscale(codice.first(15));
    return !atteso.isNull() && codice[15] == atteso;
}

bool partitaIvaValida(QStringView partitaIva)
{
    if (partitaIva.size() != 11)
        return false;
    int somma = 0;
    for (int i = 0; i < 11; ++i) {
        if (!cifra(partitaIva[i]))
            return false;
        // The eleventh character must be a digit but stays out of the sum.
        if (i == 10)
            break;
        const int d = valore(partitaIva[i]);
        // Even positions add the digit sum of the double: 7 doubles to 14 and adds 5.
        somma += (i % 2 == 0) ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    // A sum of 43 expects 7, and a sum of 40 expects 0.
    const int controllo = somma % 10 == 0 ? 0 : 10 - somma % 10;
    return valore(partitaIva[10]) == controllo;
}

QString ufficioIva(QStringView codice)
{
    if (codice.size() != 3 || !cifra(codice[0]) || !cifra(codice[1]) || !cifra(codice[2]))
        return {};
    int numero = codice.toInt();
    // Codes 120 and 121 become 101 and 102, the last two entries.
    if (numero == 120 || numero == 121)
        numero -= 19;
    if (numero < 1 || numero > int(kUffici.size()))
        return {};
    return QString::fromUtf8(kUffici[numero - 1]);
}

int restoIban(QStringView iban)
{
    QString s = Testo::maiuscoleAZ(iban.toString());
    s.remove(u' ');
    const qsizetype prefisso = s.indexOf(QLatin1String("IBAN"));
    if (prefisso >= 0)
        s.remove(prefisso, 4);
    // "IT60X05..." becomes "X05...IT60". With four characters or fewer the text comes back
    // unchanged.
    s = s.mid(4) + s.left(4);
    if (s.isEmpty())
        return 0;
    // Digit by digit gives the same remainder as the nine-digit pieces of 32-bit arithmetic.
    int resto = 0;
    // The remainder stays below 97, so resto * 10 + d never exceeds 969 and cannot overflow
    // however long the text.
    const auto aggiungi = [&resto](int d) { resto = (resto * 10 + d) % 97; };
    for (const QChar c : s) {
        if (cifra(c)) {
            aggiungi(valore(c));
        } else if (c >= u'A' && c <= u'Z') {
            // "X" is 33, fed as 3 then 3.
            const int numero = c.unicode() - u'A' + 10;
            aggiungi(numero / 10);
            aggiungi(numero % 10);
        } else {
            // A hyphen or any other character gives 0, which ibanValido reads as invalid.
            return 0;
        }
    }
    return resto;
}

bool ibanValido(QStringView iban)
{
    return restoIban(iban) == 1;
}

int codiceCarta(QStringView numero)
{
    QString cifre;
    // Non-digits among the first 20 characters are dropped: "4111 1111" is read as "41111111".
    for (const QChar c : numero.first(std::min<qsizetype>(20, numero.size()))) {
        if (cifra(c))
            cifre += c;
    }
    if (cifre.isEmpty())
        return 0;
    int somma = 0;
    const qsizetype n = cifre.size();
    // dallaDestra counts from the right, starting at the digit before the check digit. Even counts
    // are doubled, with 9 taken off a double above 9.
    for (qsizetype dallaDestra = 2; dallaDestra <= n; ++dallaDestra) {
        const int d = valore(cifre[n - dallaDestra]);
        if (dallaDestra % 2 == 0)
            somma += 2 * d > 9 ? 2 * d - 9 : 2 * d;
        else
            somma += d;
    }
    const int atteso = somma % 10 == 0 ? 0 : 10 - somma % 10;
    if (valore(cifre[n - 1]) != atteso)
        return 0;
    // For "42" the 4 doubles to 8, 2 is expected and found, and the code is 4 - 2 = 2. A leading 0
    // or 1 gives -2 or -1.
    return valore(cifre[0]) - 2;
}

QString tipoCarta(int codice, QStringView numeroTagliato)
{
    switch (codice) {
    case 1: {
        const QStringView p = numeroTagliato.first(std::min<qsizetype>(2, numeroTagliato.size()));
        if (p == u"30" || p == u"36" || p == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (p == u"34" || p == u"37")
            return QStringLiteral("American Express");
        if (p == u"31" || p == u"33" || p == u"35")
            return QStringLiteral("JCB");
        return {};
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return {};
    }
}

} // namespace Controlli
