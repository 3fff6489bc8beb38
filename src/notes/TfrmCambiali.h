#pragma once

#include "app/navigazione.h"
#include "app/schermopieno.h"
#include "archive/cambiale.h"
#include "monitoring/calendariolegale.h"
#include "monitoring/scadenzelegali.h"
#include "notes/bollo.h"
#include "pagamenti/interessi.h"
#include "pagamenti/pagamenti.h"
#include "ui_TfrmCambiali.h"

#include <optional>
#include <vector>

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
    void cmdFileClick();
    void cmdPianoRateClick();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdInScadenzaClick();
    void cmdScaduteClick();
    void cmdScadenzeLegaliClick();
    void cmdPagamentiClick();
    void cmdLettereClick();
    void cmdGraficiClick();
    void cmdEsportaClick();
    void cmdEsciClick();
    void cmdGuidaClick();
    void btnCodFiscClick();
    void txtImportoChange();
    void txtImportoExit();
    void txtCentsChange();
    void txtCentsExit();
    void txtTotaleExit();
    void txtImpLettereKeyDown();

private:
    // One row per box that feeds a field of the note: loading, saving and resetting all walk
    // this table, so a new field is one line.
    struct Casella
    {
        QLineEdit* casella;
        QString TCambiale::*campo;
        QColor riposo;
        bool fuoco;        // Yellow while it has the focus
        const char* nome;  // what a screen reader says
        const char* vuota; // its text on a new note; nullptr: kept (place of issue, domicile)
    };
    struct Etichetta
    {
        QLabel* etichetta;
        QString TCambiale::*campo;
    };
    std::vector<Casella> caselle() const;
    std::vector<Etichetta> etichette() const;
    bool incollaImporto(const QString& prima, const QString& incollato);
    bool importoMancante() const;
    void aggiornaBollo();
    void aggiornaScadenzeLegali();
    /** What is owed today, worked out once the current change is over (the position and the
     *  sum are set after the boxes). */
    void aggiornaDovuto();
    void calcolaDovuto();
    void impostaCaselle();
    void impostaPulsanti();
    bool datiObbligatoriPresenti();
    void completaCasellaInModifica();
    void apriCalendario(const QString& destinazione);
    void naviga(Navigazione::Verso verso);
    void leggiPredefiniti();
    void scriviPredefiniti();

    Bollo::Aliquota m_aliquota;
    std::optional<QString> m_aliquotaScartata; // the faulty rate the user was told about
    CalendarioLegale::GiorniChiusura m_giorniChiusura;
    QStringList m_chiusuraScartata; // the faulty closing days the user was told about
    QByteArray m_riferimento;       // the record as last shown or saved, to tell unsaved changes
    Interessi::Tabella m_tassi;
    QStringList m_tassiScartati; // the faulty rate lines the user was told about
    // The payments of the note shown, read once per showing.
    std::optional<qint64> m_posizionePagamenti;
    std::vector<Pagamenti::Pagamento> m_pagamenti;
    ScadenzeLegali::Diffide m_diffide; // the formal demand received for the note shown
    QString m_erroreDatabase;
    bool m_dovutoInAttesa = false;
};

extern TfrmCambiali* frmCambiali;
