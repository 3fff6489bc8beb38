#pragma once

#include "elenchi/DialogoMonitoraggio.h"

// The debtors with pending issues; a double-click opens the debtor in the registry.
class TfrmQuestioni : public DialogoMonitoraggio
{
    Q_OBJECT
public:
    explicit TfrmQuestioni(QWidget* parent = nullptr);

protected:
    Scansione::Raccolta costruisci(const QString& cartella, QDate oggi) const override;
    void lstRecordsDblClick(const Righe::Riga& riga) override;

private:
    static QString s_ultimaRicerca;
};
