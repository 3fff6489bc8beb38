#pragma once

#include "ui_TfrmAllegaCartella.h"

#include <QDialog>

#include <array>

// The attachments dialog " Allega file": three file slots with their descriptions, for the
// record on the note register or on the debtor registry (lblMemory names which).
class TfrmAllegaCartella : public QDialog, public Ui::TfrmAllegaCartella
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    /** The register's six hidden labels, in the order File01..File03, Desc01..Desc03. */
    using Etichette = std::array<QLabel*, 6>;

    /** Opens the dialog for the register named by `modo` ("cambiali" or "anagrafica"): the
     *  register's six labels go into the slots, and Applica e chiudi writes the slots back. */
    static void apri(QWidget* padre, const QString& modo, const Etichette& etichette);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnApplicaClick();

private:
    struct Slot
    {
        QLineEdit* file;
        QLineEdit* descrizione;
        QPushButton* apri;
    };
    void sfoglia(const Slot& slot);
    void apriFile(const Slot& slot);

    std::array<Slot, 3> m_slot {};
    Etichette m_etichette {};
};
