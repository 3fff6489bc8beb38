#pragma once

#include "elenchi/elencorighe.h"
#include "ui_DialogoMonitoraggio.h"

#include <QDialog>

#include <memory>

// What the lists without criteria share (falling due, expired, pending issues): one window, the
// lines the subclass builds, find, print, and opening by double-click what the subclass opens.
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
    /** The lines of the archive in `cartella`; throws ErroreArchivio. */
    virtual Scansione::Raccolta costruisci(const QString& cartella, QDate oggi) const = 0;
    /** Opens the record behind a double-clicked line; the dialog closes afterwards. */
    virtual void lstRecordsDblClick(const Righe::Riga& riga) = 0;

    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;

private:
    void formShow();

    ElencoRighe* m_elenco;
};
