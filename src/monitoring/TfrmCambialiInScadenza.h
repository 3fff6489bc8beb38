#pragma once

#include "monitoring/DialogoMonitoraggio.h"

// The unpaid notes whose notice period has begun, expired ones included.
class TfrmCambialiInScadenza : public DialogoMonitoraggio
{
    Q_OBJECT
public:
    explicit TfrmCambialiInScadenza(QWidget* parent = nullptr);

protected:
    Scansione::Esito costruisci(const QString& cartella, QDate oggi) const override;

private:
    static QString s_ultimaRicerca;
};
