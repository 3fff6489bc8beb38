/*
 * IBAN check dialog. The box gets the trim-and-upper-case behaviour, and Controlla hands its text
 * to verdettoIban, whose verdict rispondi shows.
 */
#include "checks/TfrmIban.h"

#include "app/comportamenti.h"
#include "app/tastiera.h"

TfrmIban::TfrmIban(QWidget* parent)
    : DialogoControllo(parent)
{
    setupUi(this);
    prepara(imgLogo, QStringLiteral(":/img/banner_iban.svg"), txtIban, btnControlla, btnChiudi);
    Comportamenti::trasformaTagliaMaiuscole(txtIban);
    Tastiera::mnemonici(this);
}

void TfrmIban::btnControllaClick()
{
    rispondi(Controlli::verdettoIban(txtIban->text()));
}
