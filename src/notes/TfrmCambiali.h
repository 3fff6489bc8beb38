#pragma once

#include "app/schermopieno.h"
#include "ui_TfrmCambiali.h"

// The registro cambiali screen (full screen, reached from the main menu).
class TfrmCambiali : public SchermoPieno, public Ui::TfrmCambiali
{
    Q_OBJECT
public:
    explicit TfrmCambiali(QWidget* parent = nullptr);

private slots:
    void cmdEsciClick();
};

extern TfrmCambiali* frmCambiali;
