#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The legal calendar of a cambiale: the days it can be paid and protested, and the day the
// action against the issuer is time-barred. A day is closed on Saturdays and Sundays (banks are
// shut, and L. 92/1965 makes their closing days holidays for due dates and protests), on the
// national holidays and on the user's own closing days (the patron saint of the place of
// payment and the like).
namespace CalendarioLegale {

/** A closing day of the user's: every year on `giorno`/`mese` when `anno` is 0, otherwise that
 *  one date. */
struct GiornoChiusura
{
    int giorno = 0;
    int mese = 0;
    int anno = 0;

    friend bool operator==(const GiornoChiusura&, const GiornoChiusura&) = default;
};
using GiorniChiusura = QList<GiornoChiusura>;

/** Easter Sunday of a Gregorian year. */
QDate pasqua(int anno);

/** Whether the day is a holiday in the civil-law sense (art. 2963 c.c.): a Sunday or a national
 *  holiday, Easter Monday included. Saturdays and the user's closing days are not. */
bool festivo(QDate giorno);

/** Whether the day is closed for a cambiale: a Saturday, a holiday or one of `propri`. */
bool chiuso(QDate giorno, const GiorniChiusura& propri = {});

/** The first day on or after `scadenza` that is not closed (art. 96 of the law on the
 *  cambiale); an invalid date when no day of the following year is open. */
QDate pagabileDal(QDate scadenza, const GiorniChiusura& propri = {});

/** The last day for the protest: the second day not closed after pagabileDal() (art. 51); an
 *  invalid date when there is none within a year. */
QDate protestoEntro(QDate scadenza, const GiorniChiusura& propri = {});

/** The day the action against the issuer is time-barred (art. 94): three years after
 *  `scadenza` on the same calendar day (28 February for 29 February), moved to the next day
 *  while it is festivo(). */
QDate prescrizione(QDate scadenza);

/** The days not closed after `dal` up to `al` included; counted backwards, and negative, when
 *  `al` comes before `dal`. */
int giorniLavorativi(QDate dal, QDate al, const GiorniChiusura& propri = {});

/** The calendar days from `oggi` to prescrizione(); negative once it has passed. */
int giorniAllaPrescrizione(QDate oggi, QDate scadenza);

struct Letti
{
    GiorniChiusura giorni;
    /** The entries that are not a "dd/mm" or "dd/mm/yyyy" date, as written. */
    QStringList illeggibili;
};

/** The closing days as the settings file writes them: "07/12; 29/06/2027", separated by
 *  semicolons or commas; empty entries are skipped. */
Letti leggiGiorniChiusura(QStringView testo);

/** The day as leggiGiorniChiusura() reads it: "07/12" or "29/06/2027". */
QString testoGiorno(const GiornoChiusura& giorno);

/** The closing days from Impostazioni.ini in `cartella` ([Giorni di chiusura] Giorni); none when
 *  the file or the key is missing or the file unreadable. */
Letti giorniChiusuraImpostati(const QString& cartella);

/** What the user is told once about the entries set aside. */
QString avvisoGiorniChiusura(const QStringList& illeggibili);

} // namespace CalendarioLegale
