#include "app/schermi.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "debtors/TfrmAnagrafica.h"
#include "notes/TfrmCambiali.h"
#include "summaries/TfrmMenuRiepCosti.h"

#include <QCoreApplication>

void creaSchermi()
{
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmCambiali = new TfrmCambiali;
    frmAnagrafica = new TfrmAnagrafica;
    frmMenuRiepCosti = new TfrmMenuRiepCosti;
}

void distruggiSchermi()
{
    delete frmMenuRiepCosti;
    delete frmAnagrafica;
    delete frmCambiali;
    delete frmCambiaPassword;
    delete frmAvvio;
    delete frmPassword;
    frmMenuRiepCosti = nullptr;
    frmAnagrafica = nullptr;
    frmCambiali = nullptr;
    frmCambiaPassword = nullptr;
    frmAvvio = nullptr;
    frmPassword = nullptr;
}

void terminaProgramma()
{
    // exit() rather than quit(): quit() would first try to close every window, and closing a
    // working screen or the change-password screen brings another one back.
    QCoreApplication::exit(0);
}
