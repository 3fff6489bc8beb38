/*
 * Lists the expired unpaid notes on the shared monitoring dialog, with a Letters command for the
 * selected note and opening in the register by double-click. Unlike the falling-due list, it has
 * no command for the day's notices.
 */
#include "monitoring/TfrmCambialiScadute.h"

#include "app/servizi.h"
#include "elenchi/messaggi.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/elenchicambiali.h"

// Kept apart from the other lists' search texts, and across openings of this one.
QString TfrmCambialiScadute::s_ultimaRicerca;

TfrmCambialiScadute::TfrmCambialiScadute(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmCambialiScadute"), QStringLiteral(" Riepilogo cambiali scadute"),
            QStringLiteral(":/img/banner_scadute.svg"), kTitoloScadute },
        s_ultimaRicerca)
{
    aggiungiComando(AperturaCambiale::kComandoLettere, AperturaCambiale::kSuggerimentoLettere,
        [this](const Righe::Riga* riga) {
            if (!riga)
                servizi().messaggio(this, AperturaCambiale::kSceltaLettere);
            else
                AperturaCambiale::apriLettere(this, *riga, Righe::rigaMonitoraggio);
        });
}

Scansione::Raccolta TfrmCambialiScadute::costruisci(const QString& cartella, QDate oggi) const
{
    // The list is rebuilt from the archive at each call, with oggi as the day it is measured from.
    return ElenchiCambiali::cambialiScadute(cartella, oggi);
}

void TfrmCambialiScadute::lstRecordsDblClick(const Righe::Riga& riga)
{
    AperturaCambiale::apriNelRegistro(this, riga, Righe::rigaMonitoraggio);
}
