#pragma once

#include "ui_TfrmCalendario.h"

#include <QDialog>

// The date picker of the register's two date boxes; lblMemory names the box to fill.
class TfrmCalendario : public QDialog, public Ui::TfrmCalendario
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnImportaDataClick();
};
