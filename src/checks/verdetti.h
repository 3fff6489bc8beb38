#pragma once

#include <QString>

// What each check dialog says when Controlla is pressed, and whether it stays open, as plain
// functions of the box's text as it stands.
namespace Controlli {

/** The answer of a check dialog. */
struct VerdettoControllo
{
    enum Tipo
    {
        Informazione,
        Avviso,
        Nessuno ///< no message at all
    };
    Tipo tipo = Nessuno;
    QString testo;
    /** True when the dialog stays open with the focus back in the box for another try;
     *  otherwise it closes once the message is read. */
    bool restaAperto = false;
};

/** Letters a to z are upper-cased, nothing is trimmed; anything but 16 characters is a length
 *  error. */
VerdettoControllo verdettoCodiceFiscale(const QString& testo);

/** Nothing is trimmed; anything but 11 characters is a length error. A valid number names the
 *  VAT office of its eighth to tenth digits. */
VerdettoControllo verdettoPartitaIva(const QString& testo);

/** Trimmed, not upper-cased; anything but 27 characters is a length error (a first "IBAN" and
 *  inner blanks count towards them, and are then passed over by the check). */
VerdettoControllo verdettoIban(const QString& testo);

/** An empty or blank number is refused and the dialog stays open. A number failing the check
 *  closes the dialog after a warning; a valid one names its card type and closes it, or closes
 *  it silently when the table names none; a valid number beginning with 0, 1 or a digit from 7
 *  up is refused with the dialog left open. */
VerdettoControllo verdettoCarta(const QString& testo);

} // namespace Controlli
