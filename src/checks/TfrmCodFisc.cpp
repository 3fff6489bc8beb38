#include "checks/TfrmCodFisc.h"

#include "app/comportamenti.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "checks/controlli.h"
#include "checks/messaggi.h"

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
    const QString codice = Testo::maiuscoleAZ(txtCodFisc->text());
    if (codice.size() != 16) {
        avvisaERiprova(kMsgCodFiscLunghezza);
        return;
    }
    if (Controlli::codiceFiscaleValido(codice))
        servizi().informazione(this, kMsgCodFiscValido);
    else
        servizi().avviso(this, kMsgCodFiscErrato);
    accept();
}
