#pragma once

#include "app/schermopieno.h"
#include "summaries/TfrmRiepCosti.h"
#include "summaries/riepiloghi.h"
#include "ui_TfrmMenuRiepCosti.h"

// The summary request (full screen): the debtor's codice fiscale and the interval of due dates,
// checked and handed to the payment statement.
class TfrmMenuRiepCosti : public SchermoPieno, public Ui::TfrmMenuRiepCosti
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);

    /** What the boxes ask the statement for, as they stand. */
    TfrmRiepCosti::Richiesta richiesta() const;

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void impClienteClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();

private:
    void formShow();
    QWidget* casella(Riepiloghi::Casella quale) const;
};

extern TfrmMenuRiepCosti* frmMenuRiepCosti;
