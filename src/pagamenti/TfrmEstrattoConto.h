#pragma once

#include "pagamenti/estrattoconto.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The statement of one debtor on screen: a line per unpaid note with its figures, the totals
// and the age bands; printed or saved as PDF.
class TfrmEstrattoConto : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEstrattoConto(QWidget* parent = nullptr);

    /** Computes the statement of `debitore` on today's date; false (the user already told why)
     *  when the archive or the payments cannot be read. */
    bool calcola(const EstrattoConto::Debitore& debitore);

    const EstrattoConto::Estratto& estratto() const { return m_estratto; }

    QLabel *lblDebitore, *lblTotali, *lblAvviso;
    QTableWidget *grdCambiali, *grdFasce;
    QPushButton *btnStampa, *btnPdf, *btnChiudi;

private slots:
    void btnStampaClick();
    void btnPdfClick();

private:
    void mostra();

    EstrattoConto::Estratto m_estratto;
};
