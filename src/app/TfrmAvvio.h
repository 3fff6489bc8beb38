#pragma once

#include "ui_TfrmAvvio.h"

#include <functional>

// The main menu: three columns leading to the working screens, and the corner pictures.
class TfrmAvvio : public QWidget, public Ui::TfrmAvvio
{
    Q_OBJECT
public:
    /** What the line of the notes to collect counts today. */
    struct DaIncassare
    {
        qsizetype cambiali = 0;       // the notes the falling-due list holds
        qsizetype daProtestare = 0;   // protest term within two working days
        qsizetype inPrescrizione = 0; // prescription within 90 days
    };

    /** Where the menu leads. The menu knows no working screen: the program hands them over
     *  once it has created them. */
    struct Destinazioni
    {
        QWidget* anagrafica = nullptr;
        QWidget* cambiali = nullptr;
        QWidget* riepiloghi = nullptr;
        /** Opens the falling-due list over the register, once the register is shown. */
        std::function<void()> inScadenza;
        /** Opens the list of the legal terms over the register, once the register is shown. */
        std::function<void()> scadenzeLegali;
        /** Opens the pictures of what is to be collected over the register, once it is shown. */
        std::function<void()> grafici;
        /** The counts of the line of the notes to collect (it may throw ErroreArchivio);
         *  nothing is shown without it. */
        std::function<DaIncassare()> daIncassare;
    };

    explicit TfrmAvvio(QWidget* parent = nullptr);

    void impostaDestinazioni(Destinazioni destinazioni);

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
    void btnScadenzeLegaliClick();
    void btnGraficiClick();

private:
    void apriSchermo(QWidget* schermo);
    void contaDaIncassare();
    void collocaDaIncassare();

    bool m_contaInAttesa = false;
    Destinazioni m_destinazioni;
};

extern TfrmAvvio* frmAvvio;
