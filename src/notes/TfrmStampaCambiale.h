#pragma once

#include "archive/cambiale.h"
#include "ui_TfrmStampaCambiale.h"

#include "pagine/report.h"

#include <QDialog>

// The print dialog of the note register: margins and orientation for the official form,
// kept in "Impostazioni.ini", then the note on screen printed on the form.
class TfrmStampaCambiale : public QDialog, public Ui::TfrmStampaCambiale
{
    Q_OBJECT
public:
    /** `nota` is the note on the register's screen, the one printed. */
    explicit TfrmStampaCambiale(TCambiale nota, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void btnStampaClick();
    void btnApplicaTopClick();
    void btnApplicaLeftClick();
    void btnFoglioProvaClick();
    void aggiornaAnteprima();

private:
    void leggiImpostazioni();
    void scriviImpostazioni(const QStringList& chiavi);
    void sposta(QLineEdit* casella, int passo);
    QString orientamento() const;
    /** The margins on screen, top and left; throws Report::Errore when one is not a number. */
    std::pair<int, int> margini() const;
    /** The note on screen laid out on the form with the margins and orientation chosen. */
    Report::Pagine pagineCambiale() const;
    /** The captions of the texts that will print cut, one per line. */
    QString elencoTagliati() const;
    TCambiale m_nota;
};
