#pragma once

#include "app/navigazione.h"
#include "app/schermopieno.h"
#include "archive/anagrafica.h"
#include "ui_TfrmAnagrafica.h"

// The debtor registry (full screen): the working copy of one debtor, navigation through the
// archive, saving, duplicating, the identifier checks, e-mail and the registry's dialogs.
class TfrmAnagrafica : public SchermoPieno, public Ui::TfrmAnagrafica
{
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget* parent = nullptr);

    /** Copies every field of `anagrafica` into its control; `lblPosizione` is left to the
     *  caller. */
    void mostraAnagrafica(const TAnagrafica& anagrafica);

    /** The debtor on screen as a record. */
    TAnagrafica recordDaSchermo() const;

    /** Empties the screen for a new debtor. */
    void nuovaScheda();

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdQuestioniClick();
    void cmdStampaClick();
    void cmdFileClick();
    void cmdEsportaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnIbanClick();
    void btnCartaClick();

private:
    struct Casella
    {
        QLineEdit* casella;
        QString TAnagrafica::*campo;
        QLabel* didascalia;
    };
    std::vector<Casella> caselle() const;
    void impostaCaselle();
    void impostaPulsanti();
    void naviga(Navigazione::Verso verso);
    QByteArray m_riferimento; // the record as last shown or saved, to tell unsaved changes
};

extern TfrmAnagrafica* frmAnagrafica;
