/*
 * Builds the monitoring list dialog from its Aspetto, places commands beside the hint under the
 * list, and has each showing rebuild the lines through the subclass's costruisci().
 */
#include "elenchi/DialogoMonitoraggio.h"

#include "app/servizi.h"
#include "elenchi/messaggi.h"

DialogoMonitoraggio::DialogoMonitoraggio(
    QWidget* parent, const Aspetto& aspetto, QString& ultimaRicerca)
    : DialogoElenco(parent)
{
    setupUi(this);
    setObjectName(aspetto.nome);
    setWindowTitle(aspetto.titolo);
    prepara({ imgLogo, icoIstruzioni, lstRecords, txtTrova, btnTrova, btnStampa, btnChiudi },
        { aspetto.banner, aspetto.titolo.trimmed() }, aspetto.titoloStampa, ultimaRicerca);
}

QPushButton* DialogoMonitoraggio::aggiungiComando(const QString& testo, const QString& suggerimento,
    std::function<void(const Righe::Riga* riga)> azione)
{
    return DialogoElenco::aggiungiComando(
        { lblRigo03, btnChiudi, lstRecords }, testo, suggerimento, std::move(azione));
}

void DialogoMonitoraggio::formShow()
{
    // The list is emptied first, so when the archive cannot be read it stays empty instead of
    // keeping the previous showing's lines.
    elenco()->svuota();
    try {
        elenco()->mostra(costruisci(servizi().cartellaProgramma(), servizi().oggi()));
    } catch (const ErroreArchivio&) {
        servizi().messaggio(this, kMsgArchivioNonAccessibile);
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}
