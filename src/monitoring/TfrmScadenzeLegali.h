#pragma once

#include "elenchi/DialogoMonitoraggio.h"

// The unpaid notes with their legal terms (payable from, protest by, prescription), the nearest
// term first; the notes whose protest term or prescription is near stand out.
class TfrmScadenzeLegali : public DialogoMonitoraggio
{
    Q_OBJECT
public:
    explicit TfrmScadenzeLegali(QWidget* parent = nullptr);

protected:
    Scansione::Raccolta costruisci(const QString& cartella, QDate oggi) const override;
    /** Opens the note in the register. */
    void lstRecordsDblClick(const Righe::Riga& riga) override;

private:
    static QString s_ultimaRicerca;
};
