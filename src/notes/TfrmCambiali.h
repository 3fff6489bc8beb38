#pragma once

#include "app/navigazione.h"
#include "app/schermopieno.h"
#include "archive/cambiale.h"
#include "ui_TfrmCambiali.h"

// The note register (full screen): the working copy of one note, laid out like the printed
// form, with navigation through the archive, saving, duplicating and the register's dialogs.
class TfrmCambiali : public SchermoPieno, public Ui::TfrmCambiali
{
    Q_OBJECT
public:
    explicit TfrmCambiali(QWidget* parent = nullptr);

    /** Copies every field of `cambiale` into its control; the words are shown as stored.
     *  `lblPosizione` is left to the caller. */
    void mostraCambiale(const TCambiale& cambiale);

    /** The note on screen as a record (Pagato "Sì" or "No"). */
    TCambiale recordDaSchermo() const;

    /** Empties the screen for a new note, keeping place of issue and domicile. */
    void nuovaScheda();

protected:
    void showEvent(QShowEvent* evento) override;
    void inChiusura() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdStampaClick();
    void cmdEsciClick();
    void btnCodFiscClick();
    void txtImportoChange();
    void txtImportoExit();
    void txtCentsChange();
    void txtCentsExit();
    void txtTotaleExit();
    void txtImpLettereKeyDown();

private:
    void impostaCaselle();
    void impostaPulsanti();
    bool datiObbligatoriPresenti();
    void completaCasellaInModifica();
    void apriCalendario(const QString& destinazione);
    void naviga(Navigazione::Verso verso);
    void leggiPredefiniti();
    void scriviPredefiniti();
};

extern TfrmCambiali* frmCambiali;
