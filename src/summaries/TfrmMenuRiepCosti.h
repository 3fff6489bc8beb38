#pragma once

#include "app/schermopieno.h"
#include "ui_TfrmMenuRiepCosti.h"

// The riepiloghi pagamenti screen (full screen, reached from the main menu).
class TfrmMenuRiepCosti : public SchermoPieno, public Ui::TfrmMenuRiepCosti
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);

private slots:
    void cmdEsciClick();
};

extern TfrmMenuRiepCosti* frmMenuRiepCosti;
