#pragma once

#include "elenchi/DialogoMonitoraggio.h"

// The unpaid notes whose notice period has begun, expired ones included.
class TfrmCambialiInScadenza : public DialogoMonitoraggio
{
    Q_OBJECT
public:
    explicit TfrmCambialiInScadenza(QWidget* parent = nullptr);

protected:
    Scansione::Raccolta costruisci(const QString& cartella, QDate oggi) const override;
    /** Opens the note in the register. */
    void lstRecordsDblClick(const Righe::Riga& riga) override;

private:
    static QString s_ultimaRicerca;
};
