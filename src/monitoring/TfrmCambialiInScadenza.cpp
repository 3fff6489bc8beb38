#include "monitoring/TfrmCambialiInScadenza.h"

#include "monitoring/elenchi.h"
#include "monitoring/messaggi.h"

QString TfrmCambialiInScadenza::s_ultimaRicerca;

TfrmCambialiInScadenza::TfrmCambialiInScadenza(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmCambialiInScadenza"),
            QStringLiteral(" Riepilogo cambiali in scadenza"),
            QStringLiteral(":/img/banner_inscadenza.svg"), kTitoloInScadenza },
        s_ultimaRicerca)
{
}

Scansione::Esito TfrmCambialiInScadenza::costruisci(const QString& cartella, QDate oggi) const
{
    return Elenchi::cambialiInScadenza(cartella, oggi);
}
