#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// What the four check dialogs share: a fixed window without title-bar buttons, centred on the
// screen, a banner, one input box whose Enter moves to Controlla, and Chiudi.
class DialogoControllo : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    /** Call once after setupUi. */
    void prepara(QLabel* logo, const QString& banner, QLineEdit* casella, QPushButton* controlla,
        QPushButton* chiudi);

    /** Runs the check of Controlla. */
    virtual void btnControllaClick() = 0;

    /** A warning that keeps the dialog open with the focus back in the box. */
    void avvisaERiprova(const QString& testo);

    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit* m_casella = nullptr;
};
