#pragma once

#include "archive/cambiale.h"
#include "pagamenti/interessi.h"
#include "pagamenti/pagamenti.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The payments of the note the register shows: the list, adding, correcting and removing one
// (after a question), what is left and what is owed today, and the receipt of a payment. The
// note must be saved: the dialog works on the note as the archive holds it.
class TfrmPagamenti : public QDialog
{
    Q_OBJECT
public:
    /** The note at `posizione` of the archive. */
    TfrmPagamenti(qint64 posizione, QWidget* parent = nullptr);

    /** Reads the note and its payments; false (the user already told why) when either cannot
     *  be read, and the dialog is not to be shown. */
    bool carica();

    /** The note's Pagato field as the archive holds it after the changes made here. */
    const TCambiale& cambiale() const { return m_cambiale; }
    /** Whether a change here set or cleared Pagato in the archive. */
    bool spuntaCambiata() const { return m_spuntaCambiata; }

    QTableWidget* grdPagamenti;
    QLineEdit *txtData, *txtImporto, *txtNota;
    QComboBox* cboModo;
    QPushButton *cmdAggiungi, *cmdCorreggi, *cmdRimuovi, *cmdQuietanza, *cmdEstratto, *cmdChiudi;
    QLabel *lblCambiale, *lblCopia, *lblImporto, *lblPagato, *lblResiduo, *lblDovuto;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private slots:
    void cmdAggiungiClick();
    void cmdCorreggiClick();
    void cmdRimuoviClick();
    void cmdQuietanzaClick();
    void cmdEstrattoClick();
    void rigaScelta();

private:
    /** The payment in the boxes; nothing (the user told why) when a box does not read. */
    std::optional<Pagamenti::Pagamento> pagamentoDalleCaselle();
    void registra(Pagamenti::Pagamento pagamento);
    /** Runs one change of the payments in a database opened for it; nothing (the user told
     *  why) when the database or the archive fails. */
    std::optional<Pagamenti::Esito> cambia(
        const std::function<Pagamenti::Esito(Pagamenti::Registro&, const QString&)>& cambiamento);
    void dopo(const Pagamenti::Esito& esito);
    void mostra();
    const Pagamenti::Pagamento* scelto() const;

    qint64 m_posizione;
    TCambiale m_cambiale;
    std::vector<Pagamenti::Pagamento> m_pagamenti;
    Interessi::Tabella m_tassi;
    bool m_spuntaCambiata = false;
};
