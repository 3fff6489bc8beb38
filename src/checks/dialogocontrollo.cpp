/*
 * Shared setup and reply handling for the check dialogs. prepara wires the widgets and keeps the
 * box, which rispondi and showEvent later focus, so prepara must run before the dialog is shown.
 */
#include "checks/dialogocontrollo.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

void DialogoControllo::prepara(QLabel* logo, const QString& banner, QLineEdit* casella,
    QPushButton* controlla, QPushButton* chiudi)
{
    m_casella = casella;
    Grafica::finestraFissa(this);
    Grafica::immagine(logo, banner);
    logo->setAccessibleName(windowTitle().trimmed());
    casella->setAccessibleName(windowTitle().trimmed());
    Comportamenti::invioPassaA(casella, controlla);
    // With autoDefault off, Enter in the box is left to invioPassaA instead of pressing a default
    // button.
    controlla->setAutoDefault(false);
    chiudi->setAutoDefault(false);
    connect(controlla, &QPushButton::clicked, this, &DialogoControllo::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogoControllo::rispondi(const Controlli::VerdettoControllo& verdetto)
{
    switch (verdetto.tipo) {
    case Controlli::VerdettoControllo::Informazione:
        servizi().informazione(this, verdetto.testo);
        break;
    case Controlli::VerdettoControllo::Avviso:
        servizi().avviso(this, verdetto.testo);
        break;
    case Controlli::VerdettoControllo::Nessuno:
        break;
    }
    if (verdetto.restaAperto)
        m_casella->setFocus(Qt::OtherFocusReason);
    else
        accept();
}

void DialogoControllo::showEvent(QShowEvent* evento)
{
    // Only a show the program asks for recentres the window. A spontaneous one from the window
    // system keeps its place.
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QDialog::showEvent(evento);
    m_casella->setFocus(Qt::OtherFocusReason);
}
