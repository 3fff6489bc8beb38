#pragma once

#include "checks/verdetti.h"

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

    /** Shows the verdict's message, then either puts the focus back in the box for another
     *  try or closes the dialog. */
    void rispondi(const Controlli::VerdettoControllo& verdetto);

    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit* m_casella = nullptr;
};
