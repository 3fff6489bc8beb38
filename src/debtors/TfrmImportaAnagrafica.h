#pragma once

#include "debtors/DialogoTrovaAnagrafica.h"

// The debtor import: the debtor search, whose double-click copies the debtor into the screen
// that opened it (mode "cambiali": the note register; "riepilogo": the summary request).
class TfrmImportaAnagrafica : public DialogoTrovaAnagrafica
{
    Q_OBJECT
public:
    explicit TfrmImportaAnagrafica(QWidget* parent = nullptr);

    /** Opens the dialog modally over `padre` for the opener named by `modo`, as the note
     *  register ("cambiali") and the summary request ("riepilogo") do. */
    static void apri(QWidget* padre, const QString& modo);

protected:
    void lstRecordsDblClick(const Righe::Riga& riga) override;

private:
    static QString s_ultimaRicerca;
};
