#include "monitoring/TfrmCambialiScadute.h"

#include "monitoring/elenchi.h"
#include "monitoring/messaggi.h"

QString TfrmCambialiScadute::s_ultimaRicerca;

TfrmCambialiScadute::TfrmCambialiScadute(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmCambialiScadute"), QStringLiteral(" Riepilogo cambiali scadute"),
            QStringLiteral(":/img/banner_scadute.svg"), kTitoloScadute },
        s_ultimaRicerca)
{
}

Scansione::Esito TfrmCambialiScadute::costruisci(const QString& cartella, QDate oggi) const
{
    return Elenchi::cambialiScadute(cartella, oggi);
}
