#pragma once

#include "app/schermopieno.h"
#include "ui_TfrmAnagrafica.h"

// The archivio anagrafico screen (full screen, reached from the main menu).
class TfrmAnagrafica : public SchermoPieno, public Ui::TfrmAnagrafica
{
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget* parent = nullptr);

private slots:
    void cmdEsciClick();
};

extern TfrmAnagrafica* frmAnagrafica;
