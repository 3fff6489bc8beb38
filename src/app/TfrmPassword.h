#pragma once

#include "ui_TfrmPassword.h"

// The login screen: the program's main window, shown first and hidden once the password is right.
class TfrmPassword : public QWidget, public Ui::TfrmPassword
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private slots:
    /** Back from the change-password screen: the box is empty again and has the focus. */
    void ritorna();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void txtPasswordChange();
};

extern TfrmPassword* frmPassword;
