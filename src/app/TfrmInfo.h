#pragma once

#include "ui_TfrmInfo.h"

// Information on the program, with the link that writes an e-mail to the maker.
class TfrmInfo : public QDialog, public Ui::TfrmInfo
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void lnkWebClick();
};
