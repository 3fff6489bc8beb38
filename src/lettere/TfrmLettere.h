#pragma once

#include "archive/cambiale.h"
#include "lettere/lettera.h"
#include "lettere/registro.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The letters of a saved note: the four letters, each opened or saved as PDF, printed or
// handed to the mail program as a draft; the protest of the note; the log of the letters sent
// for the note or to its debtor, with the day each was received.
class TfrmLettere : public QDialog
{
    Q_OBJECT
public:
    /** The note at `posizione` of the archive. */
    TfrmLettere(qint64 posizione, QWidget* parent = nullptr);

    /** Reads the note, its payments, its protest and its letters; false (the user already told
     *  why) when the note or the database cannot be read, and the dialog is not to be shown. */
    bool carica();

    /** Whether a receipt was recorded or cleared here (the legal dates may have moved). */
    bool ricevuteCambiate() const { return m_ricevuteCambiate; }

    QLabel *lblCambiale, *lblSituazione;
    QRadioButton *optAvviso, *optSollecito, *optDiffida, *optDichiarazione;
    QLineEdit* txtEmail;
    QPushButton *cmdApri, *cmdSalva, *cmdStampa, *cmdEmail, *cmdModello;
    QLineEdit *txtDataProtesto, *txtUfficiale, *txtRepertorio, *txtSpese;
    QPushButton *cmdSalvaProtesto, *cmdRimuoviProtesto;
    QComboBox* cboMostra;
    QTableWidget* grdLettere;
    QLineEdit* txtRicevuta;
    QPushButton *cmdRicevuta, *cmdChiudi;

private slots:
    void cmdApriClick();
    void cmdSalvaClick();
    void cmdStampaClick();
    void cmdEmailClick();
    void cmdModelloClick();
    void cmdSalvaProtestoClick();
    void cmdRimuoviProtestoClick();
    void cmdRicevutaClick();
    void rigaScelta();

private:
    Lettere::Tipo tipo() const;
    /** The letter chosen for the note; nothing (the user told why) when it cannot be written. */
    std::optional<Lettere::Lettera> lettera();
    /** Writes the letter as a PDF in the temporary folder; its path, or empty (told). */
    QString pdfTemporaneo(const Lettere::Lettera& lettera);
    /** Logs the chosen letter as produced through `canale`. */
    void registra(Lettere::Canale canale);
    /** Runs `lavoro` on the database; false (the user told why) when it fails. */
    bool conDatabase(const std::function<void(Lettere::Registro&)>& lavoro);
    void mostra();
    void mostraRegistro();
    void scegliTipo();

    qint64 m_posizione;
    Lettere::Dati m_dati;
    std::vector<Lettere::Voce> m_voci;
    QButtonGroup* m_tipi;
    bool m_ricevuteCambiate = false;
};
