#include "monitoring/TfrmCambialiInScadenza.h"

#include "elenchi/messaggi.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/elenchicambiali.h"

QString TfrmCambialiInScadenza::s_ultimaRicerca;

TfrmCambialiInScadenza::TfrmCambialiInScadenza(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmCambialiInScadenza"),
            QStringLiteral(" Riepilogo cambiali in scadenza"),
            QStringLiteral(":/img/banner_inscadenza.svg"), kTitoloInScadenza },
        s_ultimaRicerca)
{
}

Scansione::Raccolta TfrmCambialiInScadenza::costruisci(const QString& cartella, QDate oggi) const
{
    return ElenchiCambiali::cambialiInScadenza(cartella, oggi);
}

void TfrmCambialiInScadenza::lstRecordsDblClick(const Righe::Riga& riga)
{
    AperturaCambiale::apriNelRegistro(this, riga, Righe::rigaMonitoraggio);
}
