#pragma once

#include "notes/bollo.h"
#include "notes/piano.h"
#include "ui_TfrmPianoRate.h"

#include <QDialog>

#include <optional>

// The instalment plan: splits a total into a series of notes, each a copy of the note on the
// register's screen, shows them before anything is written, appends them all at once and
// offers to print them.
class TfrmPianoRate : public QDialog, public Ui::TfrmPianoRate
{
    Q_OBJECT
public:
    explicit TfrmPianoRate(QWidget* parent = nullptr);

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

    Bollo::Aliquota m_aliquota;
    int m_ultimeRate = Piano::kMinimoRate;
};
