#pragma once

#include "monitoring/elenchicambiali.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The counts behind the main menu's line of the notes to collect: the notes the falling-due list
// would show today, and those whose protest term or prescription is near. The menu shows it every
// time it comes back, and reading a large archive each time (over a network share, the whole file)
// is what the user would wait for; so the last count is kept with the archive's size and
// modification time and the day it was made for, and the archive is read again only when one of
// them changed.
class ContoDaIncassare
{
public:
    /** The counts for the archive in the program folder `cartella` on `oggi`, with the user's
     *  closing days `propri` and the formal demands received `diffide`; `adesso` is the present
     *  moment. A file modified in the last two
     *  seconds before a count may change again within the same tick of the file system's
     *  clock, so that count is not kept. Throws ErroreArchivio. */
    ElenchiCambiali::Conto conta(const QString& cartella, QDate oggi, const QDateTime& adesso,
        const CalendarioLegale::GiorniChiusura& propri = {},
        const ScadenzeLegali::Diffide& diffide = {});

private:
    // What a count was made from.
    struct Origine
    {
        QString percorso;
        qint64 dimensione = 0;
        QDateTime modifica;
        QDate oggi;
        CalendarioLegale::GiorniChiusura propri;
        ScadenzeLegali::Diffide diffide;
        bool operator==(const Origine&) const = default;
    };

    std::optional<Origine> m_origine;
    ElenchiCambiali::Conto m_conto;
};
