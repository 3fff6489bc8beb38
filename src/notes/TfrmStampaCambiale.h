#pragma once

#include "ui_TfrmStampaCambiale.h"

#include <QDialog>

// The print dialog of the note register: margins and orientation for the official form,
// kept in "Impostazioni.ini", then the note on screen printed on the form.
class TfrmStampaCambiale : public QDialog, public Ui::TfrmStampaCambiale
{
    Q_OBJECT
public:
    explicit TfrmStampaCambiale(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnStampaClick();
    void btnApplicaTopClick();
    void btnApplicaLeftClick();

private:
    void leggiImpostazioni();
    void scriviImpostazioni(const QStringList& chiavi);
    void sposta(QLineEdit* casella, int passo);
    QString orientamento() const;
};
