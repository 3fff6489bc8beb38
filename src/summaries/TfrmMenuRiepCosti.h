#pragma once

#include "app/schermopieno.h"
#include "summaries/TfrmRiepCosti.h"
#include "summaries/riepiloghi.h"
#include "ui_TfrmMenuRiepCosti.h"

// The summary request (full screen): the debtor's codice fiscale and the interval of due dates,
// checked and handed to the payment statement.
class TfrmMenuRiepCosti : public SchermoPieno, public Ui::TfrmMenuRiepCosti
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);

    /** What the boxes ask the statement for, as they stand. */
    TfrmRiepCosti::Richiesta richiesta() const;

    /** A debtor imported from the registry: the codice fiscale goes in its box, the name is
     *  kept for the statement of a debtor without one. */
    void debitoreImportato(const QString& nome, const QString& codFisc);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void impClienteClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();
    void btnEstrattoContoClick();

private:
    void formShow();
    QWidget* casella(Riepiloghi::Casella quale) const;

    QString m_nomeImportato;
};

extern TfrmMenuRiepCosti* frmMenuRiepCosti;
