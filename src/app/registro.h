#pragma once

#include "app/messaggi.h"
#include "app/navigazione.h"
#include "app/servizi.h"
#include "archive/filerecord.h"
#include "archive/messaggi.h"

#include <QLabel>

#include <optional>

// What the note register and the debtor registry do alike with their archive: the record
// arrows and saving. Each opens the archive for the one action and reports failures itself.
namespace Registro {

/** Moves as the arrow `verso` does; `mostra(record)` shows the record reached. The archive is
 *  closed before anything is said. */
template <typename Archivio, typename Mostra>
void naviga(QWidget* schermo, QLabel* lblPosizione, Navigazione::Verso verso, Mostra mostra)
{
    Navigazione::Spostamento esito;
    std::optional<typename Archivio::TipoRecord> record;
    try {
        Archivio archivio(servizi().cartellaProgramma());
        esito = Navigazione::calcola(verso, lblPosizione->text(), archivio.conta());
        if (esito.tipo == Navigazione::Spostamento::Tipo::Mostra)
            record = archivio.leggi(esito.posizione);
    } catch (const ErroreArchivio&) {
        servizi().errore(schermo, kMsgArchivioNonAccessibile);
        return;
    }
    switch (esito.tipo) {
    case Navigazione::Spostamento::Tipo::Niente:
        break;
    case Navigazione::Spostamento::Tipo::ArchivioVuoto:
        if (esito.svuotaPosizione)
            lblPosizione->clear();
        servizi().informazione(schermo, kMsgArchivioVuoto);
        break;
    case Navigazione::Spostamento::Tipo::Mostra:
        mostra(*record);
        lblPosizione->setText(QString::number(esito.posizione));
        break;
    }
}

/** Saves `record` over the record shown, or after the last one when the position is empty,
 *  and says which once the archive is closed; the position label shows where it went. True
 *  when it was saved. */
template <typename Archivio, typename Record>
bool salva(QWidget* schermo, QLabel* lblPosizione, const Record& record)
{
    const QString posizione = lblPosizione->text().trimmed();
    qint64 p = 0;
    try {
        Archivio archivio(servizi().cartellaProgramma());
        if (!posizione.isEmpty()) {
            p = posizione.toLongLong();
            archivio.sovrascrivi(p, record);
        } else {
            p = archivio.accoda(record);
        }
    } catch (const ErroreArchivio&) {
        servizi().errore(schermo, kMsgArchivioNonAccessibile);
        return false;
    }
    lblPosizione->setText(QString::number(p));
    servizi().informazione(
        schermo, posizione.isEmpty() ? kMsgSchedaInserita : kMsgModificheSalvate);
    return true;
}

/** Leaving a register with changes that were never saved asks first: one key (Esc) must not
 *  throw away a note typed in full. `modificata` says whether the screen differs from what was
 *  last shown or saved. */
inline bool puoUscire(QWidget* schermo, bool modificata)
{
    return !modificata || servizi().domanda(schermo, kMsgUscireSenzaSalvare);
}

} // namespace Registro
