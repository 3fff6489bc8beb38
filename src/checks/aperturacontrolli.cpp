#include "checks/aperturacontrolli.h"

#include "app/servizi.h"
#include "archive/testo.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"

#include <algorithm>

namespace {

template <typename Dialogo, typename Ui>
void apri(QWidget* padre, QLineEdit* Ui::*casella, const QString& testo)
{
    Dialogo dialogo(padre);
    // The box's capacity bounds what the user types, not what the opener hands over: a text
    // longer than a valid code is checked whole, so its length is what the verdict speaks of.
    QLineEdit* box = dialogo.*casella;
    const QString daControllare = Testo::taglia(testo);
    box->setMaxLength(std::max(box->maxLength(), int(daControllare.size())));
    box->setText(daControllare);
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
