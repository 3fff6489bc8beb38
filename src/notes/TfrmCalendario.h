#pragma once

#include "ui_TfrmCalendario.h"

#include <QDialog>
#include <QLineEdit>

// The date picker of a date box: the register's two (lblMemory names which) or the plan's.
class TfrmCalendario : public QDialog, public Ui::TfrmCalendario
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* parent = nullptr);

    /** The box to fill. */
    QLineEdit* destinazione = nullptr;
    /** Whether the calendar opens on the box's date, when it holds one (the plan's box), or on
     *  today (the register's boxes). */
    bool apreSullaData = false;

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnImportaDataClick();
};
