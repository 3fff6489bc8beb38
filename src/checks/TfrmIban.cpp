#include "checks/TfrmIban.h"

#include "app/comportamenti.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "checks/controlli.h"
#include "checks/messaggi.h"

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
    const QString iban = Testo::taglia(txtIban->text());
    if (iban.size() != 27) {
        avvisaERiprova(kMsgIbanLunghezza);
        return;
    }
    if (Controlli::ibanValido(iban))
        servizi().informazione(this, kMsgIbanValido);
    else
        servizi().avviso(this, kMsgIbanErrato);
    accept();
}
