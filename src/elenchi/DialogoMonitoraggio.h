#pragma once

#include "elenchi/dialogoelenco.h"
#include "ui_DialogoMonitoraggio.h"

#include <functional>

// What the lists without criteria share (falling due, expired, pending issues): one window
// whose lines the subclass builds anew on every showing.
class DialogoMonitoraggio : public DialogoElenco, public Ui::DialogoMonitoraggio
{
    Q_OBJECT
public:
    struct Aspetto
    {
        QString nome;   // the dialog's name
        QString titolo; // window title
        QString banner; // banner resource
        QString titoloStampa;
    };
    DialogoMonitoraggio(QWidget* parent, const Aspetto& aspetto, QString& ultimaRicerca);

protected:
    /** Adds a command beside the hint under the list (see DialogoElenco::aggiungiComando). */
    QPushButton* aggiungiComando(const QString& testo, const QString& suggerimento,
        std::function<void(const Righe::Riga* riga)> azione);

    /** The lines of the archive in `cartella`; throws ErroreArchivio. */
    virtual Scansione::Raccolta costruisci(const QString& cartella, QDate oggi) const = 0;

    void formShow() override;
};
