#pragma once

#include "checks/dialogocontrollo.h"
#include "ui_TfrmCodFisc.h"

// The codice fiscale check: reports a verdict and writes nothing back.
class TfrmCodFisc : public DialogoControllo, public Ui::TfrmCodFisc
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

protected:
    void btnControllaClick() override;
};
