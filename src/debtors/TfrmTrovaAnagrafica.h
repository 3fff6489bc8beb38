#pragma once

#include "debtors/DialogoTrovaAnagrafica.h"

// The debtor search: a double-click opens the debtor in the registry when the registry opened
// the dialog (mode "anagrafica").
class TfrmTrovaAnagrafica : public DialogoTrovaAnagrafica
{
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget* parent = nullptr);

protected:
    void lstRecordsDblClick(const Righe::Riga& riga) override;

private:
    static QString s_ultimaRicerca;
};
