#include "checks/TfrmCarta.h"

#include "app/comportamenti.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "checks/controlli.h"
#include "checks/messaggi.h"

TfrmCarta::TfrmCarta(QWidget* parent)
    : DialogoControllo(parent)
{
    setupUi(this);
    prepara(imgLogo, QStringLiteral(":/img/banner_carta.svg"), txtNumero, btnControlla, btnChiudi);
    Comportamenti::soloCifre(txtNumero);
    Comportamenti::trasformaTagliaMaiuscole(txtNumero);
    Tastiera::mnemonici(this);
}

void TfrmCarta::btnControllaClick()
{
    const QString tagliato = Testo::taglia(txtNumero->text());
    if (tagliato.isEmpty()) {
        avvisaERiprova(kMsgCartaVuota);
        return;
    }
    const int codice = Controlli::codiceCarta(txtNumero->text());
    const QString tipo = Controlli::tipoCarta(codice, tagliato);
    if (codice == 0)
        servizi().avviso(this, kMsgCartaErrata);
    else if (!tipo.isEmpty())
        servizi().informazione(this, kMsgCartaValida.arg(tagliato, tipo));
    else if (codice < 0 || codice > 4)
        avvisaERiprova(kMsgCartaErrata);
    // Codes 1 to 4 close the dialog even when no type is named (a leading 32 or 39); the
    // others leave it open for another try.
    if (codice >= 0 && codice <= 4)
        accept();
}
