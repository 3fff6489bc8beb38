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
    constexpr int kLarghezza = 150, kDistanza = 8;
    auto* pulsante = new QPushButton(testo, this);
    const int destra = btnChiudi->geometry().right() - m_comandi * (kLarghezza + kDistanza);
    pulsante->setGeometry(destra - kLarghezza + 1, lblRigo03->y() - 6, kLarghezza, 32);
    pulsante->setToolTip(suggerimento);
    pulsante->setAccessibleDescription(suggerimento);
    pulsante->setAutoDefault(false);
    ++m_comandi;
    // The hint under the list makes room for the commands.
    lblRigo03->setGeometry(lblRigo03->x(), lblRigo03->y(),
        pulsante->x() - kDistanza - lblRigo03->x(), lblRigo03->height());
    lblRigo03->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(pulsante, &QPushButton::clicked, this, [this, azione = std::move(azione)] {
        const int scelta = elenco()->selezionata();
        const auto& righe = elenco()->modello().righe();
        azione(scelta >= 0 && scelta < int(righe.size()) ? &righe[size_t(scelta)] : nullptr);
    });
    // Tab reaches it after the list, before the find box.
    setTabOrder(lstRecords, pulsante);
    return pulsante;
}

void DialogoMonitoraggio::formShow()
{
    elenco()->svuota();
    try {
        elenco()->mostra(costruisci(servizi().cartellaProgramma(), servizi().oggi()));
    } catch (const ErroreArchivio&) {
        servizi().messaggio(this, kMsgArchivioNonAccessibile);
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}
