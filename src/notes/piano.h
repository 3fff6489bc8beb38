#pragma once

#include "archive/cambiale.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// An instalment plan: a total split into equal notes in whole cents, due at a fixed interval.
namespace Piano {

enum class Intervallo
{
    QuindiciGiorni,
    UnMese,
    DueMesi,
    TreMesi,
    SeiMesi,
    UnAnno
};

/** The interval names as the plan dialog lists them, in the order of Intervallo. */
QStringList nomiIntervalli();

struct Rata
{
    int numero; // 1-based
    QDate scadenza;
    qint64 centesimi;
};

inline constexpr int kMinimoRate = 2;
inline constexpr int kMassimoRate = 120;
/** A note's amount holds at most ten digits of euros: 9999999999,99. */
inline constexpr qint64 kMassimoCentesimiRata = 1'000'000'000'000;

/** The plan's instalments. Equal amounts in whole cents, the cents that do not divide on the
 *  first; every date from the first due date (a month without that day gives its last day).
 *  Empty when the number of notes is out of range, the date invalid, or a note would be less
 *  than one cent. */
std::vector<Rata> calcola(qint64 totaleCentesimi, int rate, QDate prima, Intervallo intervallo);

/** The reason of note i of n: "rata i/n" added to `causale`, which is cut where needed so that
 *  the whole fits `capacita` characters. */
QString causaleRata(const QString& causale, int i, int n, int capacita);

/** The notes of the plan, each a copy of `modello` with its own due date, amount, cents and
 *  words, the number of instalments, the total owed, its place in the series added to the
 *  reason, unpaid and without attachments. */
std::vector<TCambiale> cambiali(
    const TCambiale& modello, const std::vector<Rata>& rate, qint64 totaleCentesimi);

} // namespace Piano
