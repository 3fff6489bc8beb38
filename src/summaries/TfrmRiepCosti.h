#pragma once

#include "monitoring/elencorighe.h"
#include "ui_TfrmRiepCosti.h"

#include <QDialog>

// The payment statement (maximized, used as a dialog): the notes of the request's debtor due
// in its interval, with the total of their amounts, find and print.
class TfrmRiepCosti : public QDialog, public Ui::TfrmRiepCosti
{
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget* parent = nullptr);

    ElencoRighe* elenco() const { return m_elenco; }

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void done(int risultato) override;

private slots:
    void btnStampaClick();
    void imgGuidaClick();

private:
    void formShow();

    ElencoRighe* m_elenco;
    static QString s_ultimaRicerca;
};
