/*
 * Codice fiscale check dialog. The box gets the trim-and-upper-case behaviour, and Controlla hands
 * its text to verdettoCodiceFiscale, whose verdict rispondi shows.
 */
#include "checks/TfrmCodFisc.h"

#include "app/comportamenti.h"
#include "app/tastiera.h"

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : DialogoControllo(parent)
{
    setupUi(this);
    prepara(
        imgLogo, QStringLiteral(":/img/banner_codfisc.svg"), txtCodFisc, btnControlla, btnChiudi);
    Comportamenti::trasformaTagliaMaiuscole(txtCodFisc);
    Tastiera::mnemonici(this);
}

void TfrmCodFisc::btnControllaClick()
{
    rispondi(Controlli::verdettoCodiceFiscale(txtCodFisc->text()));
}
