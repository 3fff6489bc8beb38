/*
 * Wires the list behaviour that every list dialog shares. prepara() attaches an ElencoRighe to the
 * form, and its apri signal runs the subclass's lstRecordsDblClick and then accept(). Each
 * non-spontaneous showing runs formShow(), and done() empties the list on any close. prepara()
 * must run before the first showing because showEvent and done use m_elenco.
 */
#include "elenchi/dialogoelenco.h"

#include "app/grafica.h"
#include "app/tastiera.h"
#include "elenchi/messaggi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>

DialogoElenco::DialogoElenco(QWidget* parent)
    : QDialog(parent)
{
}

void DialogoElenco::prepara(
    const Controlli& c, const Banner& banner, const QString& titoloStampa, QString& ultimaRicerca)
{
    Grafica::finestraFissa(this);
    Grafica::immagine(c.imgLogo, banner.immagine);
    c.imgLogo->setAccessibleName(banner.nome);
    Grafica::immagine(c.icoIstruzioni, QStringLiteral(":/img/istruzioni_trova.svg"));
    c.icoIstruzioni->setAccessibleName(kIstruzioniTrova);
    // This reads windowTitle(), so the title must be set before prepara() is called, as
    // DialogoMonitoraggio does.
    c.lstRecords->setAccessibleName(windowTitle().trimmed());
    c.txtTrova->setAccessibleName(c.btnTrova->text());
    c.btnChiudi->setAutoDefault(false);
    m_elenco = new ElencoRighe(
        c.lstRecords, c.txtTrova, c.btnTrova, c.btnStampa, titoloStampa, ultimaRicerca);
    connect(m_elenco, &ElencoRighe::apri, this, [this](const Righe::Riga& riga) {
        lstRecordsDblClick(riga);
        accept();
    });
    connect(c.btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    Tastiera::mnemonici(this);
}

void DialogoElenco::showEvent(QShowEvent* evento)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only the application's own show() recentres the window and rebuilds the list.
    if (!evento->spontaneous()) {
        Grafica::centraSulloSchermo(this);
        m_elenco->azzeraRicerca();
        formShow();
    }
    QDialog::showEvent(evento);
}

void DialogoElenco::done(int risultato)
{
    m_elenco->svuota();
    QDialog::done(risultato);
}

QPushButton* DialogoElenco::aggiungiComando(const PostoComandi& posto, const QString& testo,
    const QString& suggerimento, std::function<void(const Righe::Riga* riga)> azione)
{
    constexpr int kLarghezza = 150, kDistanza = 8;
    QLabel* riga = posto.suggerimento;
    auto* pulsante = new QPushButton(testo, riga->parentWidget());
    // Each command is 150 wide with 8 between commands. If aDestra's right edge is 700, the first
    // command (m_comandi 0) ends at 700 and starts at 551, and the second ends at 542 and starts
    // at 393.
    const int destra = posto.aDestra->geometry().right() - m_comandi * (kLarghezza + kDistanza);
    pulsante->setGeometry(destra - kLarghezza + 1, riga->y() - 6, kLarghezza, 32);
    pulsante->setToolTip(suggerimento);
    pulsante->setAccessibleDescription(suggerimento);
    pulsante->setAutoDefault(false);
    ++m_comandi;
    // The hint is narrowed to end 8 pixels left of the newest button, so it never runs under a
    // command.
    riga->setGeometry(riga->x(), riga->y(), pulsante->x() - kDistanza - riga->x(), riga->height());
    riga->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(pulsante, &QPushButton::clicked, this, [this, azione = std::move(azione)] {
        const int scelta = m_elenco->selezionata();
        const auto& righe = m_elenco->modello().righe();
        // The selected row is range-checked against the current lines; if it is outside them,
        // azione receives nullptr.
        azione(scelta >= 0 && scelta < int(righe.size()) ? &righe[size_t(scelta)] : nullptr);
    });
    setTabOrder(posto.lista, pulsante);
    return pulsante;
}
