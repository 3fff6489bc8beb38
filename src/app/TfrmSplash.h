#pragma once

#include "ui_TfrmSplash.h"

// The product notice: name, version and maker, with the link to the maker's website.
class TfrmSplash : public QDialog, public Ui::TfrmSplash
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void lnkWebClick();
};
