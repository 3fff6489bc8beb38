#pragma once

#include "archive/anagrafica.h"
#include "ui_TfrmStampaAnagrafica.h"

#include <QDialog>

// The debtor registry's print dialog: the debtor on screen printed as a card on A4 paper.
class TfrmStampaAnagrafica : public QDialog, public Ui::TfrmStampaAnagrafica
{
    Q_OBJECT
public:
    /** `scheda` is the debtor on the registry's screen, the one printed. */
    explicit TfrmStampaAnagrafica(TAnagrafica scheda, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnStampaClick();

private:
    TAnagrafica m_scheda;
};
