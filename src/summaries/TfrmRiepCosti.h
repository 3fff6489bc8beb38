#pragma once

#include "elenchi/elencorighe.h"
#include "ui_TfrmRiepCosti.h"

#include <QDialog>

// The payment statement (maximized, used as a dialog): the notes of the request's debtor due
// in its interval, with the total of their amounts, find and print.
class TfrmRiepCosti : public QDialog, public Ui::TfrmRiepCosti
{
    Q_OBJECT
public:
    /** What the request asks for: the debtor filter as typed, the interval's two dates. */
    struct Richiesta
    {
        QString cliente;
        QString dal;
        QString al;
    };

    explicit TfrmRiepCosti(Richiesta richiesta, QWidget* parent = nullptr);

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

    Richiesta m_richiesta;
    ElencoRighe* m_elenco;
    static QString s_ultimaRicerca;
};
