/*
 * Reads an amount typed the Italian way into an exact count of ten-thousandths of a euro, and
 * writes such a count back as text. leggi trims blanks and one euro sign, takes one sign, splits
 * the text at the first comma, lets leggiEuro check the euros and collect their digits, then
 * builds the value digit by digit and rounds at the fifth decimal. scrivi works the other way,
 * taking digits from the right and keeping two to four decimals.
 */
#include "archive/importo.h"

namespace {

// Thirty euro digits plus four decimals is at most 10^34, well below the roughly 1.7×10^38 that a
// signed 128-bit integer holds.
constexpr int kMassimoCifreEuro = 30;

bool vuoto(QChar c)
{
    // Every control character and the space count as blanks, and so does the no-break space.
    return c.unicode() <= 0x20 || c.unicode() == 0xA0;
}

bool cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView senzaVuoti(QStringView t)
{
    while (!t.isEmpty() && vuoto(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && vuoto(t.back()))
        t.chop(1);
    return t;
}

// The euros, with or without thousands dots; the digits are appended to `cifre`.
bool leggiEuro(QStringView euro, QString& cifre)
{
    // Without dots any run of digits passes, including an empty one, so for ",5" the caller gets
    // no euro digits and decides.
    if (!euro.contains(u'.')) {
        for (const QChar c : euro) {
            if (!cifra(c))
                return false;
        }
        cifre = euro.toString();
        return true;
    }
    // gruppo counts the digits since the last dot, and primo marks the group before the first dot.
    // For "12.345" the first group is 2 digits (allowed) and the last closes at 3; "1.50" ends
    // with 2 and "1500." ends with 0, so both are refused.
    qsizetype gruppo = 0;
    bool primo = true;
    for (const QChar c : euro) {
        if (c == u'.') {
            // A dot is refused after nothing or after another dot, after a first group longer than
            // three, or after a later group that is not exactly three long.
            if (gruppo == 0 || (primo && gruppo > 3) || (!primo && gruppo != 3))
                return false;
            primo = false;
            gruppo = 0;
            continue;
        }
        if (!cifra(c))
            return false;
        cifre += c;
        ++gruppo;
    }
    return gruppo == 3;
}

} // namespace

namespace Importo {

std::optional<Decimillesimi> leggi(QStringView testo)
{
    QStringView t = senzaVuoti(testo);
    // Only one euro sign is stripped (the else keeps it to one side), so a second one stays in the
    // text and fails the digit checks.
    if (t.startsWith(u'\u20AC'))
        t = senzaVuoti(t.sliced(1));
    else if (t.endsWith(u'\u20AC'))
        t = senzaVuoti(t.chopped(1));

    bool negativo = false;
    // The sign is taken before the comma split, so "-,5" reads as minus 0,5; a blank after the
    // sign stays and fails the digit checks.
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negativo = t.front() == u'-';
        t = t.sliced(1);
    }
    // The split uses the first comma; a second comma or a dot after it ends up in decimali and is
    // refused there.
    const qsizetype virgola = t.indexOf(u',');
    const QStringView euro = virgola < 0 ? t : t.first(virgola);
    const QStringView decimali = virgola < 0 ? QStringView() : t.sliced(virgola + 1);
    QString cifre;
    if (!leggiEuro(euro, cifre) || cifre.size() > kMassimoCifreEuro)
        return std::nullopt;
    for (const QChar c : decimali) {
        if (!cifra(c))
            return std::nullopt;
    }
    // "", "-" and "," are refused here, while "5," passes with empty decimals.
    if (cifre.isEmpty() && decimali.isEmpty())
        return std::nullopt;

    Decimillesimi valore = 0;
    for (const QChar c : cifre)
        valore = valore * 10 + (c.unicode() - u'0');
    // Exactly four decimals are appended, with zeros as padding: "1,5" gives 1 and then 5, 0, 0,
    // 0, so 15000.
    for (qsizetype i = 0; i < 4; ++i)
        valore = valore * 10 + (i < decimali.size() ? decimali[i].unicode() - u'0' : 0);
    // Only the fifth decimal decides the rounding, and the sign is applied after it: "-0,12345"
    // gives -1235.
    if (decimali.size() > 4 && decimali[4] >= u'5')
        ++valore;
    return negativo ? -valore : valore;
}

QString scrivi(Decimillesimi valore)
{
    const bool negativo = valore < 0;
    // Digits from the right, the four decimals first; a 128-bit number has at most 39.
    Decimillesimi resto = negativo ? -valore : valore;
    QString cifre;
    // The loop runs until at least five digits are produced, so 0 yields "00000", which becomes
    // "0,00". 175050 yields "17" and "5050"; the trailing zero is then cut, giving "17,505".
    do {
        cifre.prepend(QChar(u'0' + int(resto % 10)));
        resto /= 10;
    } while (resto != 0 || cifre.size() < 5);
    QString decimali = cifre.right(4);
    while (decimali.size() > 2 && decimali.endsWith(u'0'))
        decimali.chop(1);
    return (negativo ? QStringLiteral("-") : QString()) + cifre.left(cifre.size() - 4) + u','
        + decimali;
}

} // namespace Importo
