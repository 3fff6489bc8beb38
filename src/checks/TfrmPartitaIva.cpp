/*
 * Partita IVA check dialog. The box takes digits only and is not upper-cased, and Controlla hands
 * its text to verdettoPartitaIva, whose verdict rispondi shows.
 */
#include "checks/TfrmPartitaIva.h"

#include "app/comportamenti.h"
#include "app/tastiera.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : DialogoControllo(parent)
{
    setupUi(this);
    prepara(imgLogo, QStringLiteral(":/img/banner_partitaiva.svg"), txtPartitaIva, btnControlla,
        btnChiudi);
    Comportamenti::soloCifre(txtPartitaIva);
    Tastiera::mnemonici(this);
}

void TfrmPartitaIva::btnControllaClick()
{
    rispondi(Controlli::verdettoPartitaIva(txtPartitaIva->text()));
}
