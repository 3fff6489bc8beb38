#pragma once

#include "archive/cambiale.h"
#include "notes/bollo.h"
#include "notes/piano.h"
#include "ui_TfrmPianoRate.h"

#include <QDialog>

#include <functional>
#include <optional>

// The instalment plan: splits a total into a series of notes, each a copy of the note on the
// register's screen, shows them before anything is written, appends them all at once and
// offers to print them.
class TfrmPianoRate : public QDialog, public Ui::TfrmPianoRate
{
    Q_OBJECT
public:
    /** What the plan starts from and where its first note goes: handed over by the register. */
    struct Registro
    {
        /** The note on the register's screen, the model of every instalment. */
        TCambiale nota;
        /** Its position in the archive; 0 for a note not yet saved. */
        qint64 posizione = 0;
        /** Shows the first note of the series, saved at `posizione`, on the register. */
        std::function<void(const TCambiale& prima, qint64 posizione)> mostra;
    };

    explicit TfrmPianoRate(Registro registro, QWidget* parent = nullptr);

    /** The plan as the boxes now describe it; empty when they do not describe one. */
    std::vector<Piano::Rata> piano() const;

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void aggiornaAnteprima();
    void btnCreaClick();

private:
    std::optional<qint64> totale() const;
    void stampaSerie(const std::vector<TCambiale>& serie);
    /** Whether the number of notes is within the range; when it is not, the user is told and
     *  the box goes back to the last number that was. */
    bool rateValide();

    Registro m_registro;
    Bollo::Aliquota m_aliquota;
    int m_ultimeRate = Piano::kMinimoRate;
};
