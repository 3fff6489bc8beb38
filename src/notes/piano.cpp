/*
 * Builds an instalment plan and the notes that carry it. calcola splits a total in cents over a
 * number of instalments and dates each one from the first due date. cambiali turns those
 * instalments into copies of a model note, filling in the due date, amount, words and total. It
 * also fills the reason, numbered by causaleRata.
 */
#include "notes/piano.h"

#include "notes/importi.h"

namespace Piano {

QStringList nomiIntervalli()
{
    // The list order must match the order of Intervallo, because the dialog's index stands for the
    // enumerator.
    return { QStringLiteral("15 giorni"), QStringLiteral("1 mese"), QStringLiteral("2 mesi"),
        QStringLiteral("3 mesi"), QStringLiteral("6 mesi"), QStringLiteral("1 anno") };
}

namespace {

// Every date is counted from the first date, never from the one before it. Example: starting on 31
// January 2024, month 1 gives 29 February and month 2 gives 31 March, where chaining would give 29
// March.
QDate dopo(QDate prima, Intervallo intervallo, int passi)
{
    switch (intervallo) {
    case Intervallo::QuindiciGiorni:
        return prima.addDays(15LL * passi);
    case Intervallo::UnMese:
        return prima.addMonths(passi);
    case Intervallo::DueMesi:
        return prima.addMonths(2 * passi);
    case Intervallo::TreMesi:
        return prima.addMonths(3 * passi);
    case Intervallo::SeiMesi:
        return prima.addMonths(6 * passi);
    case Intervallo::UnAnno:
        return prima.addMonths(12 * passi);
    }
    // The switch covers every enumerator; reaching this line gives an invalid QDate.
    return {};
}

} // namespace

std::vector<Rata> calcola(qint64 totaleCentesimi, int rate, QDate prima, Intervallo intervallo)
{
    // A total below the number of instalments would make some instalment less than one cent.
    if (rate < kMinimoRate || rate > kMassimoRate || !prima.isValid() || totaleCentesimi < rate)
        return {};
    const qint64 base = totaleCentesimi / rate;
    // Example: 100001 cents over 3 gives base 33333 and resto 2, so the first instalment is 33335
    // and the others 33333.
    const qint64 resto = totaleCentesimi % rate;
    std::vector<Rata> piano;
    piano.reserve(std::size_t(rate));
    for (int i = 0; i < rate; ++i)
        piano.push_back({ i + 1, dopo(prima, intervallo, i), base + (i == 0 ? resto : 0) });
    return piano;
}

QString causaleRata(const QString& causale, int i, int n, int capacita)
{
    const QString rata = QStringLiteral("rata %1/%2").arg(i).arg(n);
    const QString testo = causale.trimmed();
    if (testo.isEmpty())
        return rata.left(capacita);
    // Three characters are kept for " - ". Example: with capacita 20, "rata 1/12" takes 9
    // characters, leaving 8 for the reason.
    const qsizetype spazio = capacita - rata.size() - 3; // " - "
    if (spazio <= 0)
        return rata.left(capacita);
    // The cut reason is trimmed again so that no blank is left before the separator.
    return testo.left(spazio).trimmed() + QStringLiteral(" - ") + rata;
}

std::vector<TCambiale> cambiali(
    const TCambiale& modello, const std::vector<Rata>& rate, qint64 totaleCentesimi)
{
    const int n = int(rate.size());
    std::vector<TCambiale> serie;
    serie.reserve(rate.size());
    for (const Rata& rata : rate) {
        TCambiale c = modello;
        const QString euro = QString::number(rata.centesimi / 100);
        const QString centesimi =
            QStringLiteral("%1").arg(int(rata.centesimi % 100), 2, 10, QLatin1Char('0'));
        c.DataSca = rata.scadenza.toString(QStringLiteral("dd/MM/yyyy"));
        c.Importo = euro;
        c.Cents = centesimi;
        c.Somma = Importi::somma(euro, centesimi);
        // The words cover the euros only; the cents stay in digits in CentLettere.
        c.ImpLettere = Importi::inLettere(euro);
        c.CentLettere = centesimi;
        c.Rate = QString::number(n);
        // Every note carries the full plan total, not its own share.
        c.Totale = Importi::daCentesimi(totaleCentesimi);
        c.Causale =
            causaleRata(modello.Causale, rata.numero, n, capacitaCambiale(&TCambiale::Causale));
        c.Pagato = QStringLiteral("No");
        // Attachments and their descriptions are cleared, so no note of the series shares the
        // model's files.
        c.File01 = c.File02 = c.File03 = QString();
        c.Desc01 = c.Desc02 = c.Desc03 = QString();
        serie.push_back(c);
    }
    return serie;
}

} // namespace Piano
