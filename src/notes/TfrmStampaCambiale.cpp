/*
 * Lets the user set the top and left margins and the orientation for printing the register's note
 * on the form. The values are loaded from the print settings file when the dialog is built, and
 * written back on Apply or on Print. Every edit of a margin box or a change of orientation
 * rebuilds the preview by laying out the note with the margins on screen; when a margin cannot be
 * read, the preview is cleared and the reason is shown. Printing first asks about legally missing
 * elements and about texts that will be cut, then saves both margins, prints the prepared pages
 * and closes the dialog as accepted. The test sheet uses the same margins but leaves the dialog
 * open.
 */
#include "notes/TfrmStampaCambiale.h"

#include "app/TfrmGuida.h"
#include "app/grafica.h"
#include "app/ini.h"
#include "app/messaggi.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "notes/bollo.h"
#include "notes/controllolegale.h"
#include "notes/impostazionistampa.h"
#include "notes/messaggi.h"
#include "reports/definizioni.h"

#include <QShortcut>
#include <QShowEvent>

namespace {

using ImpostazioniStampa::kFile;
using ImpostazioniStampa::kSezioneMargini;
using ImpostazioniStampa::kSezioneStampa;
// These are the two words stored under Orientamento: orientamento() writes one of them, and
// leggiImpostazioni compares the stored value with both and ignores anything else.
const QString kVerticale = QStringLiteral("Verticale");
const QString kOrizzontale = QStringLiteral("Orizzontale");

// %1 is the box's text exactly as typed, before trimming.
const QString kMsgMargineNonValido = QStringLiteral("'%1' non è un numero intero valido.");
// Built once from the bounds in ImpostazioniStampa, so the message states the same range that
// sposta checks.
const QString kMsgMargineAlLimite =
    QStringLiteral("Attenzione: i margini possono andare da %1 a %2 millimetri.")
        .arg(ImpostazioniStampa::kMinimo)
        .arg(ImpostazioniStampa::kMassimo);

} // namespace

TfrmStampaCambiale::TfrmStampaCambiale(TCambiale nota, QWidget* parent)
    : QDialog(parent)
    , m_nota(std::move(nota))
{
    // Must come first: every widget used below is created here.
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgIstruzioni, QStringLiteral(":/img/istruzioni_stampa.svg"));
    imgIstruzioni->setAccessibleName(QStringLiteral("Istruzioni per la regolazione dei margini"));
    lblAttendere->setStyleSheet(QStringLiteral("color: #DC143C;"));
    // The accessible names reuse the labels' text without its last character.
    txtTop->setAccessibleName(lblTop->text().chopped(1));
    txtLeft->setAccessibleName(lblLeft->text().chopped(1));
    for (auto [pulsante, nome] : { std::pair { btnTopMinus, "Riduci il margine superiore" },
             std::pair { btnTopPlus, "Aumenta il margine superiore" },
             std::pair { btnLeftMinus, "Riduci il margine sinistro" },
             std::pair { btnLeftPlus, "Aumenta il margine sinistro" } })
        pulsante->setAccessibleName(QString::fromUtf8(nome));
    // Makes Enter in the dialog act as Print.
    btnStampa->setDefault(true);

    connect(btnTopMinus, &QPushButton::clicked, this, [this] { sposta(txtTop, -1); });
    connect(btnTopPlus, &QPushButton::clicked, this, [this] { sposta(txtTop, +1); });
    connect(btnLeftMinus, &QPushButton::clicked, this, [this] { sposta(txtLeft, -1); });
    connect(btnLeftPlus, &QPushButton::clicked, this, [this] { sposta(txtLeft, +1); });
    connect(btnApplicaTop, &QPushButton::clicked, this, &TfrmStampaCambiale::btnApplicaTopClick);
    connect(btnApplicaLeft, &QPushButton::clicked, this, &TfrmStampaCambiale::btnApplicaLeftClick);
    // pressed comes before clicked, so the wait label shows as soon as the button goes down;
    // btnStampaClick hides it again on each path it returns by.
    connect(btnStampa, &QPushButton::pressed, lblAttendere, &QWidget::show);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaCambiale::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFoglioProva, &QPushButton::clicked, this, &TfrmStampaCambiale::btnFoglioProvaClick);
    btnFoglioProva->setAccessibleDescription(lblFoglioProva->text());
    // Called before the textChanged and toggled connections below, so filling the boxes does not
    // rebuild the preview once per box; the single call after the connections does that.
    leggiImpostazioni();

    // The preview follows every change of the margins and the orientation.
    for (QLineEdit* casella : { txtTop, txtLeft })
        connect(casella, &QLineEdit::textChanged, this, &TfrmStampaCambiale::aggiornaAnteprima);
    connect(optVerticale, &QRadioButton::toggled, this, &TfrmStampaCambiale::aggiornaAnteprima);
    // The first preview, built from the settings just loaded.
    aggiornaAnteprima();
    // F1: the guide's topic of this screen, as on the screens with a Guida button.
    auto* guida = new QShortcut(Tastiera::kGuida, this);
    connect(guida, &QShortcut::activated, this, [this] { apriGuida(this, Guida::Tema::Cambiali); });
    Tastiera::mnemonici(this);
}

void TfrmStampaCambiale::showEvent(QShowEvent* evento)
{
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Only the dialog's own show recentres it on the parent, so a dialog the user has
    // moved stays where it was put.
    if (!evento->spontaneous())
        Grafica::centraSulPadre(this);
    QDialog::showEvent(evento);
}

void TfrmStampaCambiale::leggiImpostazioni()
{
    // Starts as an ini built from no bytes and is kept as that when reading the real file throws,
    // so the rest of the method runs the same way in both cases.
    FileIni ini = FileIni::daByte({});
    try {
        ini = FileIni(percorsoProgramma(kFile));
    } catch (const ErroreIni&) {
        // Unreadable settings: the designed values.
    }
    const ImpostazioniStampa::Valori valori = ImpostazioniStampa::leggi(ini);
    txtTop->setText(QString::number(valori.superiore));
    txtLeft->setText(QString::number(valori.sinistro));
    // Trimmed so that spaces around the stored word still match; a value that is neither word
    // leaves the radio buttons as the form set them.
    const QString orientamento =
        Testo::taglia(ini.valore(kSezioneStampa, QStringLiteral("Orientamento")));
    if (orientamento == kVerticale)
        optVerticale->setChecked(true);
    else if (orientamento == kOrizzontale)
        optOrizzontale->setChecked(true);
    // Values the settings reader set aside are reported once, after the boxes have been filled.
    if (!valori.scartati.isEmpty())
        servizi().avviso(this, ImpostazioniStampa::avvisoScartati(valori.scartati));
}

QString TfrmStampaCambiale::orientamento() const
{
    return optVerticale->isChecked() ? kVerticale : kOrizzontale;
}

void TfrmStampaCambiale::sposta(QLineEdit* casella, int passo)
{
    bool numero = false;
    // Trimmed before parsing, so " 12 " counts as 12; text that is not an integer, or that
    // overflows int, goes to the error branch.
    const int valore = Testo::taglia(casella->text()).toInt(&numero);
    if (!numero) {
        servizi().errore(this, kMsgMargineNonValido.arg(casella->text()));
        return;
    }
    const qint64 nuovo = qint64(valore) + passo; // never past the ends of int
    // At a bound the box keeps its value and only a message is shown; for example, pressing minus
    // at kMinimo changes nothing.
    if (nuovo < ImpostazioniStampa::kMinimo || nuovo > ImpostazioniStampa::kMassimo) {
        servizi().messaggio(this, kMsgMargineAlLimite);
        return;
    }
    // Setting the text emits textChanged, which rebuilds the preview.
    casella->setText(QString::number(nuovo));
}

// Writes the given margins and the orientation in one go. Where the file cannot be written (a
// read-only folder) the user is told once, and printing goes on all the same.
void TfrmStampaCambiale::scriviImpostazioni(const QStringList& chiavi)
{
    // Any ErroreIni from opening, setting or saving ends in the single warning below, and no
    // partial change is reported as saved.
    try {
        FileIni ini(percorsoProgramma(kFile));
        for (const QString& chiave : chiavi) {
            // Any key other than Superiore selects the left box; the only keys passed are
            // Superiore and Sinistro.
            const QLineEdit* casella = chiave == QLatin1String("Superiore") ? txtTop : txtLeft;
            ini.imposta(kSezioneMargini, chiave, Testo::taglia(casella->text()));
        }
        // Written on every call, so Apply for one margin also stores the orientation now on
        // screen.
        ini.imposta(kSezioneStampa, QStringLiteral("Orientamento"), orientamento());
        ini.salva();
    } catch (const ErroreIni&) {
        servizi().avviso(this, kMsgImpostazioniNonSalvate.arg(kFile));
    }
}

void TfrmStampaCambiale::btnApplicaTopClick()
{
    scriviImpostazioni({ QStringLiteral("Superiore") });
}

void TfrmStampaCambiale::btnApplicaLeftClick()
{
    scriviImpostazioni({ QStringLiteral("Sinistro") });
}

std::pair<int, int> TfrmStampaCambiale::margini() const
{
    const std::optional<int> superiore = ImpostazioniStampa::margine(txtTop->text());
    const std::optional<int> sinistro = ImpostazioniStampa::margine(txtLeft->text());
    // The preview, the test sheet and the print all go through this throw instead of working with
    // a margin that is not a valid number.
    if (!superiore || !sinistro)
        throw Report::Errore("margine non valido");
    return { *superiore, *sinistro };
}

Report::Pagine TfrmStampaCambiale::pagineCambiale() const
{
    // margini throws Report::Errore before any layout is made; every caller catches it.
    const auto [superiore, sinistro] = margini();
    const Report::Definizione cambiale =
        Report::cambiale(m_nota, superiore, sinistro, optOrizzontale->isChecked());
    // Prepared with the date the services give as today.
    return Report::prepara(cambiale, servizi().oggi());
}

QString TfrmStampaCambiale::elencoTagliati() const
{
    QStringList righe;
    // Reads the names from the page the preview last received; the preview is rebuilt on every
    // change of margin or orientation.
    for (const QString& nome : imgAnteprima->tagliati())
        righe << QStringLiteral("- ") + Report::didascaliaCambiale(nome);
    return righe.join(u'\n');
}

void TfrmStampaCambiale::aggiornaAnteprima()
{
    lblAnteprima->setText(QStringLiteral("Anteprima sul modulo (foglio A4 %1)")
                              .arg(optVerticale->isChecked() ? QStringLiteral("verticale")
                                                             : QStringLiteral("orizzontale")));
    // The warning colour is set again on every call, because the branch where every text fits
    // switches the label to another colour.
    lblTagliati->setStyleSheet(QStringLiteral("color: #DC143C;"));
    try {
        // When a margin is unreadable, pagineCambiale throws before mostra runs, and the catch
        // then clears the page.
        imgAnteprima->mostra(pagineCambiale().front());
    } catch (const Report::Errore&) {
        imgAnteprima->mostra(std::nullopt);
        lblTagliati->setText(QStringLiteral("I margini devono essere numeri interi di millimetri "
                                            "fra %1 e %2: l'anteprima non è disponibile.")
                                 .arg(ImpostazioniStampa::kMinimo)
                                 .arg(ImpostazioniStampa::kMassimo));
        return;
    }
    QStringList tagliati;
    for (const QString& nome : imgAnteprima->tagliati())
        tagliati << Report::didascaliaCambiale(nome);
    if (tagliati.isEmpty()) {
        lblTagliati->setStyleSheet(QStringLiteral("color: #1F4E79;"));
        lblTagliati->setText(QStringLiteral("Tutti i testi entrano nelle loro caselle."));
    } else {
        // The wording is singular or plural by count, and the names are joined with commas; two
        // cut texts A and B give "A, B".
        lblTagliati->setText((tagliati.size() == 1
                ? QStringLiteral("Testo troppo lungo per la sua casella, sarà tagliato dove è "
                                 "segnato in rosso: %1. Conviene accorciarlo nel registro prima "
                                 "di stampare.")
                : QStringLiteral("Testi troppo lunghi per la loro casella, saranno tagliati dove "
                                 "è segnato in rosso: %1. Conviene accorciarli nel registro prima "
                                 "di stampare."))
                                 .arg(tagliati.join(QStringLiteral(", "))));
    }
}

void TfrmStampaCambiale::btnFoglioProvaClick()
{
    // Shown here by hand, because only the Print button's pressed signal shows the label by
    // itself.
    lblAttendere->show();
    try {
        // Any std::exception raised while preparing or printing ends in the same warning, and the
        // label is hidden afterwards either way.
        const auto [superiore, sinistro] = margini();
        servizi().stampa(this,
            Report::prepara(Report::foglioDiProva(superiore, sinistro, optOrizzontale->isChecked()),
                servizi().oggi()));
    } catch (const std::exception&) {
        servizi().avviso(this, kMsgStampaNonRiuscita);
    }
    lblAttendere->hide();
}

void TfrmStampaCambiale::btnStampaClick()
{
    // A note without the elements the law asks for may not be worth its paper.
    const QStringList mancanti = ControlloLegale::mancanti(
        m_nota, Bollo::aliquotaImpostata(servizi().cartellaProgramma()).aliquota);
    // Declining at either question hides the wait label that the press showed and leaves the
    // dialog open, so the register or the margins can be changed.
    if (!mancanti.isEmpty() && !servizi().domanda(this, ControlloLegale::domanda(mancanti))) {
        lblAttendere->hide();
        return;
    }
    // Texts too long for their boxes: the user may go back and shorten them first.
    const QString tagliati = elencoTagliati();
    if (!tagliati.isEmpty() && !servizi().domanda(this, kMsgTestiTagliati.arg(tagliati))) {
        lblAttendere->hide();
        return;
    }
    // Both margins and the orientation are saved before printing, so the dialog opens next time
    // with what was printed; if saving fails, only a warning is shown.
    scriviImpostazioni({ QStringLiteral("Superiore"), QStringLiteral("Sinistro") });
    lblAttendere->show();
    try {
        servizi().stampa(this, pagineCambiale());
    } catch (const std::exception&) {
        servizi().avviso(this, kMsgStampaNonRiuscita);
    }
    lblAttendere->hide();
    // Accepted even when printing failed; the warning above is then the only sign of it.
    accept();
}
