#pragma once

#include "ui_TfrmCalendario.h"

#include <QDialog>
#include <QLineEdit>

// The date picker of the register's two date boxes; lblMemory names the box to fill.
class TfrmCalendario : public QDialog, public Ui::TfrmCalendario
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* parent = nullptr);

    /** A box of another dialog to fill instead of the register's (the mode text is then not
     *  needed); the calendar opens on its date when it holds one. */
    QLineEdit* destinazione = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnImportaDataClick();
};
