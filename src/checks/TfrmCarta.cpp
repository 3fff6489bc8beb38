/*
 * Credit-card check dialog. The box gets the digit-only and trim-and-upper-case behaviours, and
 * Controlla passes its text to verdettoCarta, whose verdict rispondi shows.
 */
#include "checks/TfrmCarta.h"

#include "app/comportamenti.h"
#include "app/tastiera.h"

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
    rispondi(Controlli::verdettoCarta(txtNumero->text()));
}
