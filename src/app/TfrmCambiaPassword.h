#pragma once

#include "ui_TfrmCambiaPassword.h"

// The change-password screen, reached from the login screen and always returning to it.
class TfrmCambiaPassword : public QWidget, public Ui::TfrmCambiaPassword
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

signals:
    /** The screen closed: the login screen comes back. */
    void chiusa();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private slots:
    void cmdOKClick();
    void cmdEsciClick();
    void txtChange();
};

extern TfrmCambiaPassword* frmCambiaPassword;
