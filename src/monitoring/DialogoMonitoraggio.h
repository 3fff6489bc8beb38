#pragma once

#include "monitoring/elencorighe.h"
#include "ui_DialogoMonitoraggio.h"

#include <QDialog>

#include <memory>

// What the falling-due and expired lists share: one window, the list of notes qualified by
// the subclass, find, print, and opening a note in the register by double-click.
class DialogoMonitoraggio : public QDialog, public Ui::DialogoMonitoraggio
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

    ElencoRighe* elenco() const { return m_elenco; }

protected:
    /** The qualified notes of the archive in `cartella`; throws ErroreArchivio. */
    virtual Scansione::Esito costruisci(const QString& cartella, QDate oggi) const = 0;

    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;

private:
    void formShow();
    void lstRecordsDblClick(const Righe::Riga& riga);

    ElencoRighe* m_elenco;
};
