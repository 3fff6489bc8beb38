/*
 * Writes synthetic note and debtor records into a folder's archives for the benchmarks. Each
 * generator seeds its own Mersenne Twister engine with a fixed value, so the same count always
 * gives the same records in the same order. A lambda builds record i (counted from 1) out of draws
 * from that engine and out of i itself. scriviTutti encodes each record with the matching codifica
 * overload and appends the bytes to the file in large blocks. The order of the caso() calls inside
 * a lambda fixes the random stream, so moving or adding a draw changes every later field of every
 * record.
 */
#include "generatore.h"

#include "archive/archivi.h"

#include <QDate>
#include <QFile>

#include <array>
#include <random>

namespace {

constexpr std::array kCognomi = { "Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci",
    "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano" };
constexpr std::array kNomi = { "Mario", "Giulia", "Luca", "Francesca", "Marco", "Chiara", "Andrea",
    "Sara", "Giuseppe", "Anna", "Paolo", "Elena" };
// The names with accents are UTF-8 and are read with fromUtf8, so the archives also get characters
// outside ASCII.
constexpr std::array kCitta = { "Roma", "Milano", "Napoli", "Torino", "Forlì", "Bologna",
    "Città di Castello", "Bari", "Perugia", "Cantù" };
constexpr std::array kOccupazioni = { "Artigiano", "Commerciante", "Impiegato",
    "Libero professionista", "Pensionato", "Agricoltore" };
// Indexed with the same draw as kCitta (the variable citta), so the two arrays must keep the same
// length (10) and the same order: entry k is the province written next to city k.
constexpr std::array kProvince = { "RM", "MI", "NA", "TO", "FC", "BO", "PG", "BA", "PG", "CO" };

// Records are written straight into the file in large blocks: the record file's own append
// syncs every record, which is right for a user's save and far too slow for 100,000 of them.
template <typename Record>
void scriviTutti(const QString& percorso, int quante, QByteArray (*cod)(const Record&),
    const std::function<Record(int)>& crea)
{
    QFile file(percorso);
    // Append mode puts the records after whatever the file already holds, and creates the file
    // when it is missing.
    if (!file.open(QIODevice::Append))
        qFatal("cannot write %s", qPrintable(percorso));
    QByteArray blocco;
    for (int i = 1; i <= quante; ++i) {
        blocco += cod(crea(i));
        // 8 << 20 is 8 MiB. The check runs after a record is added, so a block can pass that size
        // by one record; i == quante writes out the remainder. With quante 0 the loop never runs
        // and nothing is written.
        if (blocco.size() > (8 << 20) || i == quante) {
            file.write(blocco);
            blocco.clear();
        }
    }
}

} // namespace

namespace Generatore {

void cambiali(const QString& cartella, int quante)
{
    // A fixed seed, so every run with the same count draws the same sequence.
    std::mt19937 caso(42);
    const QDate inizio(2020, 1, 1);
    scriviTutti<TCambiale>(cartella + QLatin1String(kFileCambiali), quante, codifica, [&](int i) {
        // Drawn once and used for both Loc and Prov, so a debtor's town and province always match.
        // Luogo makes its own draw, so the place of issue is independent of them.
        const auto citta = caso() % kCitta.size();
        // The issue date falls from 2020-01-01 up to 1999 days later. The due date (DataSca) is 30
        // to 329 days after the issue date.
        const QDate emessa = inizio.addDays(int(caso() % 2000));
        TCambiale c;
        c.Luogo = QString::fromUtf8(kCitta[caso() % kCitta.size()]);
        c.DataEmi = emessa.toString(QStringLiteral("dd/MM/yyyy"));
        c.Importo = QString::number(100 + caso() % 50000);
        c.Cents = QStringLiteral("%1").arg(caso() % 100, 2, 10, QLatin1Char('0'));
        // Importo runs from 100 to 50099, and Cents is always two zero-padded digits; for example
        // "1234" and "05" give "1234,05".
        c.Somma = c.Importo + u',' + c.Cents;
        c.DataSca = emessa.addDays(30 + int(caso() % 300)).toString(QStringLiteral("dd/MM/yyyy"));
        c.Pago = QStringLiteral("herà");
        c.Creditore = QStringLiteral("Tirvanto Recupero Crediti S.r.l.");
        c.ImpLettere = QStringLiteral("IMPORTO IN LETTERE");
        c.CentLettere = c.Cents;
        c.Dom01 = QStringLiteral("Banca di Credito Cooperativo");
        c.Debitore = QString::fromUtf8(kCognomi[caso() % kCognomi.size()]) + u' '
            + QString::fromUtf8(kNomi[caso() % kNomi.size()]);
        c.CodFisc = QStringLiteral("RSSMRA85T10A562S");
        c.Indirizzo = QStringLiteral("Via Roma %1").arg(i % 300);
        // 10000 plus a value below 89999, so always five digits, from 10000 to 99998.
        c.Cap = QStringLiteral("%1").arg(10000 + caso() % 89999);
        c.Loc = QString::fromUtf8(kCitta[citta]);
        c.Prov = QString::fromLatin1(kProvince[citta]);
        c.Avviso = QString::number(caso() % 30);
        c.Totale = QStringLiteral("%1,00").arg(1000 + caso() % 90000);
        c.Rate = QString::number(1 + caso() % 24);
        c.Causale = QStringLiteral("Rata %1 fornitura").arg(i);
        c.Tel = QStringLiteral("0543 %1").arg(caso() % 1000000);
        c.Note = (i % 7 == 0) ? QStringLiteral("Sollecitare telefonicamente") : QString();
        // "Sì" when the draw is divisible by 3, so about one note in three is paid.
        c.Pagato = (caso() % 3 == 0) ? QStringLiteral("Sì") : QStringLiteral("No");
        return c;
    });
}

void anagrafiche(const QString& cartella, int quante)
{
    // A different seed from cambiali, so the debtor stream does not repeat the note stream.
    std::mt19937 caso(7);
    scriviTutti<TAnagrafica>(
        cartella + QLatin1String(kFileAnagrafica), quante, codifica, [&](int i) {
            const auto citta = caso() % kCitta.size();
            TAnagrafica a;
            a.Nome = QString::fromUtf8(kCognomi[caso() % kCognomi.size()]) + u' '
                + QString::fromUtf8(kNomi[caso() % kNomi.size()]);
            a.Indirizzo = QStringLiteral("Via Garibaldi");
            a.Num = QString::number(1 + i % 200);
            // The five-digit code is split into five one-character fields; for example "40121"
            // gives "4", "0", "1", "2", "1".
            const QString cap = QStringLiteral("%1").arg(10000 + caso() % 89999);
            a.Cap01 = cap.mid(0, 1);
            a.Cap02 = cap.mid(1, 1);
            a.Cap03 = cap.mid(2, 1);
            a.Cap04 = cap.mid(3, 1);
            a.Cap05 = cap.mid(4, 1);
            a.Localita = QString::fromUtf8(kCitta[citta]);
            a.Prov01 = QString::fromLatin1(kProvince[citta]).left(1);
            a.Prov02 = QString::fromLatin1(kProvince[citta]).mid(1);
            a.Tel = QStringLiteral("06 %1").arg(caso() % 10000000);
            a.Email = QStringLiteral("debitore%1@esempio.it").arg(i);
            a.Sesso = (i % 2) ? QStringLiteral("M") : QStringLiteral("F");
            a.DataNasc = QDate(1940, 1, 1)
                             .addDays(int(caso() % 25000))
                             .toString(QStringLiteral("dd/MM/yyyy"));
            // Only the three zero-padded digits (000 to 999) change between records; the rest of
            // the pattern is fixed.
            a.CodFisc =
                QStringLiteral("RSSMRA85T10A%1Z").arg(caso() % 1000, 3, 10, QLatin1Char('0'));
            // Filled on every fifth record. The mt19937 engine yields values below 2^32, so the
            // modulo never reduces the value, and padding to 11 digits puts at least one leading
            // 0.
            a.PartitaIva = (i % 5 == 0)
                ? QStringLiteral("%1").arg(caso() % 100000000000ULL, 11, 10, QLatin1Char('0'))
                : QString();
            // "3", then two zero-padded digits, a space and up to seven digits with no padding.
            a.Cel = QStringLiteral("3%1 %2")
                        .arg(caso() % 100, 2, 10, QLatin1Char('0'))
                        .arg(caso() % 10000000);
            a.Occupazione = QString::fromUtf8(kOccupazioni[caso() % kOccupazioni.size()]);
            a.Prodotti = QStringLiteral("%1 cambiali da %2,00 euro")
                             .arg(1 + caso() % 12)
                             .arg(100 + caso() % 2000);
            a.Questioni = (i % 11 == 0) ? QStringLiteral("Rata di marzo non pagata") : QString();
            a.Note = (i % 3 == 0) ? QStringLiteral("Preferisce essere contattato la mattina")
                                  : QString();
            return a;
        });
}

} // namespace Generatore
