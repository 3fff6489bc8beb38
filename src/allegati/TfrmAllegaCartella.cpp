/*
 * Dialog that edits up to three attachments of a register's record. apri copies the register's six
 * labels into three file boxes and three description boxes and shows the dialog modally through
 * servizi(). Only btnApplicaClick writes the trimmed boxes back to the same labels, so Annulla
 * leaves the labels untouched. Each Slot groups a file box, its description box and its Apri
 * button. Sfoglia cleans the chosen name, copies the file into the shared attachments folder and
 * writes the name. Apri resolves the stored name through percorsoSicuro before opening it.
 */
#include "allegati/TfrmAllegaCartella.h"

#include "allegati/allegati.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"

#include <QFileInfo>
#include <QShowEvent>

namespace {

const QString kMsgAllegatoEsistente = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\n\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kMsgAllegatoNonCopiato = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.");
const QString kMsgNomeTroppoLungo = QStringLiteral(
    "Attenzione: il nome del file scelto è lungo %1 caratteri, ma la scheda può conservarne al "
    "massimo %2.\n\nRinominare il file con un nome più breve e sceglierlo di nuovo.");
const QString kMsgNomeAllegatoNonValido = QStringLiteral(
    "Attenzione: il nome del file allegato non è valido, perché indica un percorso fuori dalla "
    "cartella dei documenti allegati. Il file non viene aperto.");

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    // Filled after setupUi, because the widgets exist only from then on.
    m_slot = { { { txtFile01, txtDesc01, btnApri01 }, { txtFile02, txtDesc02, btnApri02 },
        { txtFile03, txtDesc03, btnApri03 } } };
    Grafica::finestraFissa(this);
    Grafica::immagine(imgIstruzioni, QStringLiteral(":/img/istruzioni_allegati.svg"));
    imgIstruzioni->setAccessibleName(
        QStringLiteral("Scegliere con Sfoglia i file da allegare alla scheda corrente, poi "
                       "premere Applica e chiudi e infine Salva per conservare le modifiche. "
                       "Apri mostra il file allegato."));
    // Holds the register name that apri writes into it, but is never shown.
    lblMemory->hide();

    QToolButton* const gomme[] = { imgCancella01, imgCancella02, imgCancella03 };
    QPushButton* const sfoglia[] = { btnSfoglia01, btnSfoglia02, btnSfoglia03 };
    for (std::size_t i = 0; i < m_slot.size(); ++i) {
        // Copied by value into the lambdas below; a Slot holds only pointers to this dialog's
        // widgets, which live as long as the dialog does.
        const Slot slot = m_slot[i];
        // Each slot's controls say which file they are for.
        slot.file->setAccessibleName(QStringLiteral("Nome del %1° file allegato").arg(i + 1));
        slot.descrizione->setAccessibleName(
            QStringLiteral("Descrizione del %1° file allegato").arg(i + 1));
        slot.apri->setAccessibleName(QStringLiteral("Apri il %1° file allegato").arg(i + 1));
        sfoglia[i]->setAccessibleName(
            QStringLiteral("Sfoglia per il %1° file allegato").arg(i + 1));
        Grafica::pulsanteImmagine(gomme[i], QStringLiteral(":/img/ico_cancella.svg"),
            QStringLiteral("Cancella il nome del %1° file allegato").arg(i + 1));
        Comportamenti::soloArchiviabili(slot.descrizione);
        // Apri is enabled only while the trimmed name is not empty. The same handler runs when
        // apri sets the text and when the eraser clears the box.
        connect(slot.file, &QLineEdit::textChanged, slot.apri, [slot](const QString& testo) {
            slot.apri->setEnabled(!Testo::taglia(testo).isEmpty());
        });
        // The eraser clears only the file name; the description stays.
        connect(gomme[i], &QToolButton::clicked, slot.file, &QLineEdit::clear);
        connect(sfoglia[i], &QPushButton::clicked, this, [this, slot] { this->sfoglia(slot); });
        connect(slot.apri, &QPushButton::clicked, this, [this, slot] { apriFile(slot); });
    }
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    Tastiera::mnemonici(this);
}

void TfrmAllegaCartella::apri(QWidget* padre, const QString& modo, const Etichette& etichette)
{
    // The dialog lives on the stack until mostraModale returns.
    TfrmAllegaCartella dlg(padre);
    dlg.lblMemory->setText(modo);
    dlg.m_etichette = etichette;
    QLineEdit* const caselle[] = { dlg.txtFile01, dlg.txtFile02, dlg.txtFile03, dlg.txtDesc01,
        dlg.txtDesc02, dlg.txtDesc03 };
    // Label i goes into box i: 0 to 2 are file names and 3 to 5 are descriptions. A null label
    // leaves its box empty.
    for (std::size_t i = 0; i < etichette.size(); ++i) {
        if (etichette[i])
            caselle[i]->setText(Testo::taglia(etichette[i]->text()));
    }
    servizi().mostraModale(dlg);
}

void TfrmAllegaCartella::showEvent(QShowEvent* evento)
{
    // The dialog is centred only for shows the program asks for, not for spontaneous ones the
    // window system sends.
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QDialog::showEvent(evento);
}

void TfrmAllegaCartella::sfoglia(const Slot& slot)
{
    const QString scelto =
        servizi().scegliFile(this, QStringLiteral("Selezionare il file da allegare:"));
    // An empty result means no file was chosen; the slot stays as it was.
    if (scelto.isEmpty())
        return;
    const QString nome = Allegati::nomeArchiviabile(QFileInfo(scelto).fileName());
    // kLunghezzaNome is 250; a 260-character name shows the message with 260 and 250 and stores
    // nothing.
    if (nome.size() > Allegati::kLunghezzaNome) {
        // Stored cut, the name would never find its file again.
        servizi().messaggio(
            this, kMsgNomeTroppoLungo.arg(nome.size()).arg(Allegati::kLunghezzaNome));
        return;
    }
    // The question is asked only when a different file with that name already sits in the folder.
    const Allegati::Copia esito =
        Allegati::copia(scelto, Allegati::cartella(servizi().cartellaProgramma()), nome,
            [this] { return servizi().domanda(this, kMsgAllegatoEsistente); });
    if (esito == Allegati::Copia::Fallito) {
        // The slot keeps what it had: a name there would promise a file that is not stored.
        servizi().errore(this, kMsgAllegatoNonCopiato);
        return;
    }
    // Declined overwrite: the name still names the stored file of that name.
    slot.file->setText(nome);
}

void TfrmAllegaCartella::apriFile(const Slot& slot)
{
    // The name is trimmed the same way it was stored. An empty path means the name is not a bare
    // name inside the folder.
    const QString percorso = Allegati::percorsoSicuro(
        Allegati::cartella(servizi().cartellaProgramma()), Testo::taglia(slot.file->text()));
    if (percorso.isEmpty()) {
        servizi().messaggio(this, kMsgNomeAllegatoNonValido);
        return;
    }
    TMisc::Open(u'"' + percorso + u'"');
}

void TfrmAllegaCartella::btnApplicaClick()
{
    // Same order as in apri, so each box goes back to the label it came from.
    const QLineEdit* const caselle[] = { txtFile01, txtFile02, txtFile03, txtDesc01, txtDesc02,
        txtDesc03 };
    for (std::size_t i = 0; i < m_etichette.size(); ++i) {
        if (m_etichette[i])
            m_etichette[i]->setText(Testo::taglia(caselle[i]->text()));
    }
    // Only the register's labels change here; the record stays unsaved until the user saves it on
    // the register.
    accept();
}
