#pragma once

#include "checks/dialogocontrollo.h"
#include "ui_TfrmIban.h"

// The IBAN check: reports a verdict and writes nothing back.
class TfrmIban : public DialogoControllo, public Ui::TfrmIban
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);

protected:
    void btnControllaClick() override;
};
