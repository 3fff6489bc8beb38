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
