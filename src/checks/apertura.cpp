/*
 * Opens the check dialogs from a screen's text. Each opener builds the dialog on the stack, fills
 * its box with the trimmed text, shows it modally and destroys it on return.
 */
#include "checks/apertura.h"

#include "app/servizi.h"
#include "archive/testo.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"

#include <algorithm>

namespace {

// The member pointer names the dialog's box, so one template serves all four dialogs. Ui is
// deduced as the Ui base class that declares that box.
template <typename Dialogo, typename Ui>
void apri(QWidget* padre, QLineEdit* Ui::*casella, const QString& testo)
{
    Dialogo dialogo(padre);
    (dialogo.*casella)->setText(Testo::taglia(testo));
    servizi().mostraModale(dialogo);
}

bool soloCifre(const QString& testo)
{
    return !testo.isEmpty()
        && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

namespace Controlli {

void apriCodiceFiscale(QWidget* padre, const QString& testo)
{
    // Trimmed " 01234567890 " is all digits and goes to the partita IVA check. An empty or blank
    // text goes to the codice fiscale check.
    if (soloCifre(Testo::taglia(testo)))
        apriPartitaIva(padre, testo);
    else
        apri<TfrmCodFisc>(padre, &TfrmCodFisc::txtCodFisc, testo);
}

void apriPartitaIva(QWidget* padre, const QString& testo)
{
    apri<TfrmPartitaIva>(padre, &TfrmPartitaIva::txtPartitaIva, testo);
}

void apriIban(QWidget* padre, const QString& testo)
{
    apri<TfrmIban>(padre, &TfrmIban::txtIban, testo);
}

void apriCarta(QWidget* padre, const QString& testo)
{
    apri<TfrmCarta>(padre, &TfrmCarta::txtNumero, testo);
}

} // namespace Controlli
