#pragma once

#include "elenchi/DialogoMonitoraggio.h"
#include "monitoring/scadenzelegali.h"

#include <functional>

// The unpaid notes with their legal terms (payable from, protest by, prescription), the nearest
// term first; the notes whose protest term or prescription is near stand out.
class TfrmScadenzeLegali : public DialogoMonitoraggio
{
    Q_OBJECT
public:
    explicit TfrmScadenzeLegali(QWidget* parent = nullptr);

    /** Where the formal demands received come from (the letters' log), installed by the
     *  program: called on every showing with the dialog, to say over it why they could not be
     *  read. Without it no prescription moves. */
    using FonteDiffide = std::function<ScadenzeLegali::Diffide(QWidget* dialogo)>;
    static void impostaDiffide(FonteDiffide fonte);

protected:
    Scansione::Raccolta costruisci(const QString& cartella, QDate oggi) const override;
    /** Reads the demands received, then the list. */
    void formShow() override;
    /** Opens the note in the register. */
    void lstRecordsDblClick(const Righe::Riga& riga) override;

private:
    /** The line of a note read back, with the demand received for the note at `posizione`. */
    QString rigaDi(const TCambiale& cambiale, qint64 posizione) const;

    static QString s_ultimaRicerca;
    ScadenzeLegali::Diffide m_diffide;
};
