/*
 * Finds a listed note again in the archive and loads it, with its position, straight into the
 * register screen. An archive error becomes a message over the dialog.
 */
#include "monitoring/apertura.h"

#include "app/servizi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "monitoring/scansione.h"
#include "notes/TfrmCambiali.h"

namespace Apertura {

void apriNelRegistro(
    QWidget* dialogo, const Righe::Riga& riga, QString (*costruisci)(const TCambiale&))
{
    try {
        ArchivioCambiali archivio(servizi().cartellaProgramma());
        // Nothing happens when no note rebuilds the line.
        if (const auto trovato = Scansione::ritrova(archivio, riga, costruisci)) {
            frmCambiali->mostraCambiale(trovato->second);
            frmCambiali->lblPosizione->setText(QString::number(trovato->first));
        }
    } catch (const ErroreArchivio&) {
        servizi().errore(dialogo, kMsgArchivioNonAccessibile);
    }
}

} // namespace Apertura
