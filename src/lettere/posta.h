#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Handing a letter to the desktop's mail program as a draft, with its PDF attached, through
// xdg-email: the user reads it, and sends it, from the mail program.
namespace Posta {

struct Bozza
{
    QString indirizzo; // the debtor's address; empty: the user writes it in the draft
    QString oggetto;
    QString testo;
    QString allegato; // path of the PDF
};

/** The arguments for xdg-email: the texts as UTF-8, the attachment, and the address as an
 *  encoded mailto: address; nothing when the address could carry anything but an address. */
std::optional<QStringList> argomenti(const Bozza& bozza);

/** Hands `bozza` over and waits a few seconds for the mail program's answer; the message for
 *  the user when it did not take the draft, empty when it did (or is still opening it). */
QString consegna(const Bozza& bozza);

} // namespace Posta
