/*
 * Handles the stamp-duty rate, stored as an integer of digits with up to four decimals. It parses
 * the rate from text and computes the duty in cents on an amount. It also writes the rate back as
 * text with a comma and reads it from the program's settings.
 */
#include "notes/bollo.h"

#include "app/ini.h"

namespace {
// Amounts up to 15 digits of cents times a rate with four decimals exceed 64 bits.
__extension__ typedef __int128 Grande;
} // namespace

namespace Bollo {

std::optional<Aliquota> leggiAliquota(QStringView testo)
{
    const QStringView t = testo.trimmed();
    Aliquota aliquota { 0, 0 };
    bool virgola = false, cifre = false;
    for (const QChar c : t) {
        // Comma and point are both accepted as the decimal separator, but only one of them; "1,5"
        // gives cifre 15 and decimali 1.
        if (c == u',' || c == u'.') {
            if (virgola)
                return std::nullopt;
            virgola = true;
        } else if (c >= u'0' && c <= u'9') {
            if (virgola && ++aliquota.decimali > 4)
                return std::nullopt;
            // Checked before multiplying, so the number of digits read is capped and cifre stays
            // far below the 64-bit limit.
            if (aliquota.cifre > 100'000'000)
                return std::nullopt;
            aliquota.cifre = aliquota.cifre * 10 + (c.unicode() - u'0');
            cifre = true;
        } else {
            return std::nullopt;
        }
    }
    // Text with no digit, such as "," or an empty string, is refused.
    if (!cifre)
        return std::nullopt;
    // The limit is scaled to the same number of decimals; "12,50" gives 1250, which is compared
    // with kMassimaAliquota × 100.
    qint64 massimo = kMassimaAliquota;
    for (int i = 0; i < aliquota.decimali; ++i)
        massimo *= 10;
    if (aliquota.cifre > massimo)
        return std::nullopt;
    return aliquota;
}

qint64 centesimi(qint64 importoCentesimi, Aliquota aliquota)
{
    // A zero rate means no duty at all, which also skips the 50-cent minimum.
    if (aliquota.cifre == 0)
        return 0;
    // duty = amount × digits / (1000 × 10^decimals), in cents; kept as numerator and denominator.
    Grande denominatore = 1000;
    for (int i = 0; i < aliquota.decimali; ++i)
        denominatore *= 10;
    const Grande numeratore = Grande { importoCentesimi } * aliquota.cifre;
    // Whole tens of cents, rounded down. For 104,200 cents at rate 12: numerator 1,250,400,
    // denominator 1000, so 125 tens with a remainder of 400.
    Grande decine = numeratore / (10 * denominatore);
    const Grande resto = numeratore - decine * 10 * denominatore; // cents × denominator
    // Rounds to the nearest ten cents, and an exact five cents rounds down because the test is
    // strict; in the example, 400 is not above 5000, so the result is 1250 cents.
    if (resto > 5 * denominatore)
        ++decine;
    // Any nonzero rate costs at least 50 cents.
    return std::max<qint64>(static_cast<qint64>(decine * 10), 50);
}

QString testoAliquota(Aliquota aliquota)
{
    qint64 cifre = aliquota.cifre;
    int decimali = aliquota.decimali;
    // Trailing zeros in the decimals are dropped; cifre 1250 with 2 decimals becomes 125 with 1
    // decimal, then "125" and then "12,5".
    while (decimali > 0 && cifre % 10 == 0) {
        cifre /= 10;
        --decimali;
    }
    // The padding supplies a leading zero; cifre 5 with 2 decimals becomes "005" and then "0,05".
    QString testo = QString::number(cifre).rightJustified(decimali + 1, u'0');
    if (decimali > 0)
        testo.insert(testo.size() - decimali, u',');
    return testo;
}

Impostata aliquotaImpostata(const QString& cartella)
{
    try {
        const FileIni ini(cartella + QStringLiteral("Impostazioni.ini"));
        const QString sezione = QStringLiteral("Imposta di bollo");
        const QString chiave = QStringLiteral("Aliquota");
        // A missing key gives the default Impostata, with no rejected text to report.
        if (!ini.contiene(sezione, chiave))
            return {};
        const QString testo = ini.valore(sezione, chiave);
        if (const auto aliquota = leggiAliquota(testo))
            return { *aliquota, std::nullopt };
        // An unreadable value is returned as the rejected text, next to a default rate, so that
        // avvisoAliquota can quote it.
        return { Aliquota {}, testo };
    } catch (const ErroreIni&) {
        // An unreadable file: the law's rate; the settings' own message is for their screens.
    }
    return {};
}

QString avvisoAliquota(const QString& scartata)
{
    return QStringLiteral("Attenzione: l'aliquota dell'imposta di bollo indicata nel file "
                          "Impostazioni.ini (sezione [Imposta di bollo], voce Aliquota) vale "
                          "\"%1\", che non è un numero di millesimi fra 0 e %2. Viene usata "
                          "l'aliquota di legge del 12 per mille.")
        .arg(scartata)
        .arg(kMassimaAliquota);
}

} // namespace Bollo
