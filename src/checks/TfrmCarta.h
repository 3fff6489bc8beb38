#pragma once

#include "checks/dialogocontrollo.h"
#include "ui_TfrmCarta.h"

// The carta di credito check: reports a verdict and writes nothing back.
class TfrmCarta : public DialogoControllo, public Ui::TfrmCarta
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

protected:
    void btnControllaClick() override;
};
