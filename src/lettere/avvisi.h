#pragma once

#include "archive/cambiale.h"

#include <QDate>
#include <QString>

#include <set>
#include <utility>
#include <vector>

namespace Lettere {

struct DaAvvisare
{
    qint64 posizione = 0;
    TCambiale cambiale;
};

/** The notes of "Avvisi di scadenza del giorno", in file order: every unpaid note ("No" in
 *  Pagato) whose notice period (from the due date less its notice days to the due date) holds
 *  `oggi` and that has no notice in the log yet (`avvisate`: position and due date as the log
 *  holds them). So the notes whose period begins today come, and so do those whose period
 *  began on a day no notices were sent; a note is never noticed twice. Notes whose dates do
 *  not read are left out. Throws ErroreArchivio. */
std::vector<DaAvvisare> avvisiDelGiorno(
    const QString& cartella, QDate oggi, const std::set<std::pair<qint64, QString>>& avvisate);

} // namespace Lettere
