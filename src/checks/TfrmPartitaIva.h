#pragma once

#include "checks/dialogocontrollo.h"
#include "ui_TfrmPartitaIva.h"

// The partita IVA check: reports a verdict and writes nothing back.
class TfrmPartitaIva : public DialogoControllo, public Ui::TfrmPartitaIva
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

protected:
    void btnControllaClick() override;
};
