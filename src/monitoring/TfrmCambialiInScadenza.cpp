/*
 * Lists the unpaid notes whose notice period has begun, using the shared monitoring dialog. It
 * adds two commands: letters for the selected note and the day's notices. The list comes from
 * ElenchiCambiali::cambialiInScadenza. A double-click or Letters finds the note again in the
 * archive through its monitoring line before opening it.
 */
#include "monitoring/TfrmCambialiInScadenza.h"

#include "app/servizi.h"
#include "elenchi/messaggi.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/elenchicambiali.h"

// Static and handed by reference to the base, so the last search text is kept from one opening of
// the dialog to the next.
QString TfrmCambialiInScadenza::s_ultimaRicerca;

TfrmCambialiInScadenza::TfrmCambialiInScadenza(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmCambialiInScadenza"),
            QStringLiteral(" Riepilogo cambiali in scadenza"),
            QStringLiteral(":/img/banner_inscadenza.svg"), kTitoloInScadenza },
        s_ultimaRicerca)
{
    aggiungiComando(AperturaCambiale::kComandoLettere, AperturaCambiale::kSuggerimentoLettere,
        [this](const Righe::Riga* riga) {
            // With no line selected, the command only tells the user to choose one.
            if (!riga)
                servizi().messaggio(this, AperturaCambiale::kSceltaLettere);
            else
                AperturaCambiale::apriLettere(this, *riga, Righe::rigaMonitoraggio);
        });
    // The notices do not depend on the selection, so the line given is ignored.
    aggiungiComando(QStringLiteral("A&vvisi del giorno"),
        QStringLiteral("Prepara gli avvisi di scadenza delle cambiali che entrano oggi nel "
                       "periodo di preavviso: un PDF con un avviso per pagina, e le e-mail."),
        [this](const Righe::Riga*) { AperturaCambiale::apriAvvisi(this); });
}

Scansione::Raccolta TfrmCambialiInScadenza::costruisci(const QString& cartella, QDate oggi) const
{
    return ElenchiCambiali::cambialiInScadenza(cartella, oggi);
}

void TfrmCambialiInScadenza::lstRecordsDblClick(const Righe::Riga& riga)
{
    AperturaCambiale::apriNelRegistro(this, riga, Righe::rigaMonitoraggio);
}
