#include "checks/TfrmPartitaIva.h"

#include "app/comportamenti.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "checks/controlli.h"
#include "checks/messaggi.h"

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
    const QString partitaIva = Testo::maiuscoleAZ(txtPartitaIva->text());
    if (partitaIva.size() != 11) {
        avvisaERiprova(kMsgPartitaIvaLunghezza);
        return;
    }
    if (Controlli::partitaIvaValida(partitaIva))
        servizi().informazione(
            this, kMsgPartitaIvaValida.arg(Controlli::ufficioIva(partitaIva.mid(7, 3))));
    else
        servizi().avviso(this, kMsgPartitaIvaErrata);
    accept();
}
