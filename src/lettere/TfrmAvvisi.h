#pragma once

#include "lettere/avvisi.h"
#include "lettere/lettera.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// "Avvisi di scadenza del giorno": the notices of every note whose notice period begins today
// (or began without a notice), in one PDF with one letter a page, printed or saved, and on
// request the e-mail drafts, one per debtor with an address.
class TfrmAvvisi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAvvisi(QWidget* parent = nullptr);

    /** Chooses the notes and writes their letters; false (the user already told why) when the
     *  archive, the database or the template cannot be read, and the dialog is not shown. */
    bool carica();

    /** The notes chosen, for the table. */
    const std::vector<Lettere::DaAvvisare>& scelte() const { return m_scelte; }

    QLabel* lblSpiega;
    QTableWidget* grdAvvisi;
    QPushButton *cmdApri, *cmdSalva, *cmdStampa, *cmdEmail, *cmdChiudi;

private slots:
    void cmdApriClick();
    void cmdSalvaClick();
    void cmdStampaClick();
    void cmdEmailClick();

private:
    void registra(const std::vector<size_t>& quali, Lettere::Canale canale);
    std::vector<size_t> tutte() const;
    void aggiornaComandi();

    QDate m_oggi;
    std::vector<Lettere::DaAvvisare> m_scelte;
    std::vector<Lettere::Lettera> m_lettere; // one per chosen note
    std::vector<QString> m_indirizzi;        // the debtor's e-mail, per chosen note
    QStringList m_escluse;                   // notes left out, and why
};
