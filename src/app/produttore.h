#pragma once

#include <QString>

// The maker's addresses: the website and the information e-mail, written only here.
namespace Produttore {

/** The maker's website, opened by the menu's strip and the product notice. */
inline const QString kSitoWeb = QStringLiteral("https://www.tirvanto.it");

/** The maker's information e-mail address. */
inline const QString kEmailInfo = QStringLiteral("info@tirvanto.it");

/** What the information screen hands to the shell: the mailto: address with its subject and
 *  body as they stand (not percent-encoded), in double quotes. */
inline QString mailtoInformazioni()
{
    return u'"' + QStringLiteral("mailto:") + kEmailInfo + QStringLiteral("?subject=")
        + QStringLiteral("Software Tirvanto 3.0") + QStringLiteral("&body=")
        + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in "
                         "oggetto:")
        + u'"';
}

} // namespace Produttore
