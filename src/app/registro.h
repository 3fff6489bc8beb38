#pragma once

#include "app/navigazione.h"
#include "app/servizi.h"
#include "archive/filerecord.h"
#include "archive/messaggi.h"

#include <QLabel>

// What the note register and the debtor registry do alike with their archive: the record
// arrows and saving. Each opens the archive for the one action and reports failures itself.
namespace Registro {

/** Moves as the arrow `verso` does; `mostra(record)` shows the record reached. */
template <typename Archivio, typename Mostra>
void naviga(QWidget* schermo, QLabel* lblPosizione, Navigazione::Verso verso, Mostra mostra)
{
    try {
        Archivio archivio(servizi().cartellaProgramma());
        const Navigazione::Esito esito =
            Navigazione::calcola(verso, lblPosizione->text(), archivio.conta());
        switch (esito.tipo) {
        case Navigazione::Esito::Tipo::Niente:
            break;
        case Navigazione::Esito::Tipo::ArchivioVuoto:
            if (esito.svuotaPosizione)
                lblPosizione->clear();
            servizi().informazione(schermo, kMsgArchivioVuoto);
            break;
        case Navigazione::Esito::Tipo::Mostra:
            mostra(archivio.leggi(esito.posizione));
            lblPosizione->setText(QString::number(esito.posizione));
            break;
        }
    } catch (const ErroreArchivio&) {
        servizi().errore(schermo, kMsgArchivioNonAccessibile);
    }
}

/** Saves `record` over the record shown, or after the last one when the position is empty,
 *  and says which; the position label shows where it went. */
template <typename Archivio, typename Record>
void salva(QWidget* schermo, QLabel* lblPosizione, const Record& record)
{
    try {
        Archivio archivio(servizi().cartellaProgramma());
        const QString posizione = lblPosizione->text().trimmed();
        if (!posizione.isEmpty()) {
            const qint64 p = posizione.toLongLong();
            archivio.sovrascrivi(p, record);
            lblPosizione->setText(QString::number(p));
            servizi().informazione(schermo, kMsgModificheSalvate);
        } else {
            lblPosizione->setText(QString::number(archivio.accoda(record)));
            servizi().informazione(schermo, kMsgSchedaInserita);
        }
    } catch (const ErroreArchivio&) {
        servizi().errore(schermo, kMsgArchivioNonAccessibile);
    }
}

} // namespace Registro
