#pragma once

#include "monitoring/contodaincassare.h"
#include "ui_TfrmAvvio.h"

// The main menu: three columns leading to the working screens, and the corner pictures.
class TfrmAvvio : public QWidget, public Ui::TfrmAvvio
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private slots:
    void apriAnagrafica();
    void apriCambiali();
    void apriRiepiloghi();
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();
    void btnDaIncassareClick();

private:
    void apriSchermo(QWidget* schermo);
    void contaDaIncassare();

    bool m_contaInAttesa = false;
    ContoDaIncassare m_daIncassare;
};

extern TfrmAvvio* frmAvvio;
