/*
 * Runs the register screen for notes. The boxes of one note are described once, in caselle() and
 * etichette(), and those tables are used to set the boxes up, fill them from an archive record,
 * blank them and read them back into a TCambiale. m_riferimento holds the encoded record as it was
 * last loaded, saved or reset. Comparing it with the screen tells whether there are unsaved
 * changes, and that check decides leaving, payments and letters. Stamp duty, closing days and
 * interest rates are read into members when the screen opens. The amount due is worked out at most
 * once per event loop turn through aggiornaDovuto, which also rereads payments and demands and
 * redoes the legal dates whenever the position shown changes.
 */
#include "notes/TfrmCambiali.h"

#include "allegati/TfrmAllegaCartella.h"
#include "app/TfrmGuida.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/ini.h"
#include "app/messaggi.h"
#include "app/registro.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "archive/pagato.h"
#include "archive/testo.h"
#include "checks/aperturacontrolli.h"
#include "debtors/TfrmImportaAnagrafica.h"
#include "lettere/TfrmLettere.h"
#include "lettere/registro.h"
#include "monitoring/TfrmCambialiInScadenza.h"
#include "monitoring/TfrmCambialiScadute.h"
#include "monitoring/TfrmScadenzeLegali.h"
#include "monitoring/TfrmTrovaCambiali.h"
#include "monitoring/scadenzelegali.h"
#include "notes/TfrmCalendario.h"
#include "notes/TfrmGrafici.h"
#include "notes/TfrmPagamenti.h"
#include "notes/TfrmPianoRate.h"
#include "notes/TfrmStampaCambiale.h"
#include "notes/importi.h"
#include "notes/messaggi.h"
#include "pagamenti/database.h"
#include "reports/TfrmExpCambiali.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <optional>

TfrmCambiali* frmCambiali = nullptr;

namespace {

// The ini file and section that keep the place of issue and the five domicile lines between
// sessions.
const QString kFileIni = QStringLiteral("Tirvanto.ini");
const QString kSezioneIni = QStringLiteral("Cambiale");

// Leaving a box because another window came up (a message box, a dialog) is not leaving it.
bool uscitaVera(const QEvent* evento)
{
    // Only a focus loss can be a real exit; every other event gives false.
    if (evento->type() != QEvent::FocusOut)
        return false;
    const auto motivo = static_cast<const QFocusEvent*>(evento)->reason();
    // ActiveWindowFocusReason (another window became active) and PopupFocusReason (a menu or popup
    // opened) leave the box still being edited.
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

} // namespace

TfrmCambiali::TfrmCambiali(QWidget* parent)
    : SchermoPieno(parent)
{
    // setupUi must come first, because every later step works on the widgets it creates.
    setupUi(this);
    impostaPannello(panSchermo);
    impostaCaselle();
    impostaPulsanti();
    Tastiera::mnemonici(this);
}

// Each entry ties a box to its TCambiale field by member pointer and gives its colour, a flag, its
// accessible name and the text a new note puts in it. A null last entry means nuovaScheda leaves
// the box as it is, so the place of issue and the five domicile lines keep the defaults read from
// the ini file. The order of the list is also the Tab order built in impostaPulsanti.
std::vector<TfrmCambiali::Casella> TfrmCambiali::caselle() const
{
    using Comportamenti::kAliceBlue;
    using Comportamenti::kBianco;
    // clang-format off
    return {
        {txtLuogo, &TCambiale::Luogo, kAliceBlue, true, "Luogo emissione", nullptr},
        {txtDataEmi, &TCambiale::DataEmi, kAliceBlue, true, "Data emissione", ""},
        {txtImporto, &TCambiale::Importo, kAliceBlue, true, "Importo in euro", "0"},
        {txtCents, &TCambiale::Cents, kAliceBlue, true, "Centesimi", "00"},
        {txtDataSca, &TCambiale::DataSca, kAliceBlue, true, "Data di scadenza", ""},
        {txtPago, &TCambiale::Pago, kAliceBlue, true, "Pagherà", "herà"},
        {txtCreditore, &TCambiale::Creditore, kAliceBlue, true, "Creditore", ""},
        {txtImpLettere, &TCambiale::ImpLettere, kAliceBlue, false, "Importo in lettere", ""},
        {txtCentLettere, &TCambiale::CentLettere, kAliceBlue, false, "Centesimi in lettere", "00"},
        {txtDom01, &TCambiale::Dom01, kBianco, true, "Domiciliazione, riga 1", nullptr},
        {txtDom02, &TCambiale::Dom02, kBianco, true, "Domiciliazione, riga 2", nullptr},
        {txtDom03, &TCambiale::Dom03, kBianco, true, "Domiciliazione, riga 3", nullptr},
        {txtDom04, &TCambiale::Dom04, kBianco, true, "Domiciliazione, riga 4", nullptr},
        {txtDom05, &TCambiale::Dom05, kBianco, true, "Domiciliazione, riga 5", nullptr},
        {txtDebitore, &TCambiale::Debitore, kBianco, true, "Cognome e nome del debitore", ""},
        {txtCodFisc, &TCambiale::CodFisc, kBianco, true, "Codice fiscale del debitore", ""},
        {txtIndirizzo, &TCambiale::Indirizzo, kBianco, true, "Indirizzo del debitore", ""},
        {txtCap, &TCambiale::Cap, kBianco, true, "CAP", ""},
        {txtLoc, &TCambiale::Loc, kBianco, true, "Località", ""},
        {txtProv, &TCambiale::Prov, kBianco, true, "Provincia", ""},
        {txtAvviso, &TCambiale::Avviso, kAliceBlue, true, "Giorni di preavviso prima della scadenza", "0"},
        {txtTotale, &TCambiale::Totale, kBianco, true, "Totale dovuto", "0,00"},
        {txtRate, &TCambiale::Rate, kBianco, true, "Numero rate", "0"},
        {txtCausale, &TCambiale::Causale, kBianco, true, "Causale pagamento", ""},
        {txtTel, &TCambiale::Tel, kBianco, true, "Telefono del debitore", ""},
        {txtNote, &TCambiale::Note, kBianco, true, "Note", ""},
    };
    // clang-format on
}

std::vector<TfrmCambiali::Etichetta> TfrmCambiali::etichette() const
{
    // The labels hold the sum and the three attachments with their descriptions; like the boxes,
    // they are filled from the record and read back into it.
    return { { lblSomma, &TCambiale::Somma }, { lblFile01, &TCambiale::File01 },
        { lblFile02, &TCambiale::File02 }, { lblFile03, &TCambiale::File03 },
        { lblDesc01, &TCambiale::Desc01 }, { lblDesc02, &TCambiale::Desc02 },
        { lblDesc03, &TCambiale::Desc03 } };
}

void TfrmCambiali::impostaCaselle()
{
    using namespace Comportamenti;
    for (const Casella& c : caselle()) {
        // Each box is limited to the capacity of its field; the euro box's limit is raised again
        // below.
        c.casella->setMaxLength(capacitaCambiale(c.campo));
        c.casella->setAccessibleName(QString::fromUtf8(c.nome));
        riempimentoFuoco(c.casella, c.riposo, c.fuoco);
        soloArchiviabili(c.casella);
    }

    // Enter walks the note in reading order and comes back to the start.
    QLineEdit* const ordine[] = { txtLuogo, txtDataEmi, txtImporto, txtCents, txtDataSca, txtPago,
        txtCreditore, txtDom01, txtDom02, txtDom03, txtDom04, txtDom05, txtDebitore, txtCodFisc,
        txtIndirizzo, txtCap, txtLoc, txtProv, txtAvviso, txtTotale, txtRate, txtCausale, txtTel,
        txtNote };
    const int n = int(std::size(ordine));
    // With n boxes, (i + 1) % n sends Enter from the last one, txtNote, back to txtLuogo.
    for (int i = 0; i < n; ++i)
        invioPassaA(ordine[i], ordine[(i + 1) % n]);
    // The two word boxes are outside the ring: Enter in the euro words goes only to the cents
    // words.
    invioPassaA(txtImpLettere, txtCentLettere);

    soloCifre(txtImporto);
    soloCifre(txtCents);
    soloCifre(txtAvviso);
    soloCifre(txtRate);
    cifreEVirgola(txtTotale);
    // With its comma and two decimals the normal form then still fits the 15 characters.
    limiteCifreIntere(txtTotale, 12);
    // A pasted amount comes whole to incollaImporto, dots and cents included, rather than cut to
    // the box's length; the capacity still bounds what is typed.
    limiteCifreIntere(txtImporto, capacitaCambiale(&TCambiale::Importo));
    // This must follow limiteCifreIntere, because it replaces the maxLength the loop above set
    // from the field's capacity.
    txtImporto->setMaxLength(32767);
    // The callback's result tells whether the paste was handled here; see incollaImporto.
    suIncolla(txtImporto, [this](const QString& prima, const QString& incollato) {
        return incollaImporto(prima, incollato);
    });
    trasformaTagliaMaiuscole(txtCodFisc);
    trasformaTagliaMaiuscole(txtProv);
    // Both date boxes open the same picker; the string tells it which box to fill.
    casellaData(txtDataEmi, [this] { apriCalendario(QStringLiteral("cambiali_dataemi")); });
    casellaData(txtDataSca, [this] { apriCalendario(QStringLiteral("cambiali_datasca")); });
    // Any key in the euro words sends the user back to the digits; see txtImpLettereKeyDown.
    casellaParole(txtImpLettere, [this] { txtImpLettereKeyDown(); });
    // The words are the program's: no paste, cut, drop or middle click reaches them.
    Tastiera::soloLettura(txtImpLettere);
    Tastiera::soloLettura(txtCentLettere);

    // The filter catches key releases and real focus losses in these five boxes; see eventFilter.
    for (QLineEdit* c : { txtImporto, txtCents, txtTotale, txtAvviso, txtRate })
        c->installEventFilter(this);
    // textEdited fires only on user edits, not on setText, so code that fills the boxes updates
    // the words itself.
    connect(txtImporto, &QLineEdit::textEdited, this, &TfrmCambiali::txtImportoChange);
    connect(txtCents, &QLineEdit::textEdited, this, &TfrmCambiali::txtCentsChange);
    // The duty follows the amount however it changes: typing, a paste, a note loaded.
    connect(txtImporto, &QLineEdit::textChanged, this, &TfrmCambiali::aggiornaBollo);
    connect(txtCents, &QLineEdit::textChanged, this, &TfrmCambiali::aggiornaBollo);
    lblBollo->setAccessibleName(QStringLiteral("Imposta di bollo"));
    // The legal dates follow the due date and the paid box however they change.
    connect(txtDataSca, &QLineEdit::textChanged, this, &TfrmCambiali::aggiornaScadenzeLegali);
    connect(chkPagato, &QCheckBox::toggled, this, &TfrmCambiali::aggiornaScadenzeLegali);
    // The amount due depends on the due date, the amount and the paid tick.
    for (QLineEdit* casella : { txtDataSca, txtImporto, txtCents })
        connect(casella, &QLineEdit::textChanged, this, &TfrmCambiali::aggiornaDovuto);
    connect(chkPagato, &QCheckBox::toggled, this, &TfrmCambiali::aggiornaDovuto);
    lblDovuto->setStyleSheet(QStringLiteral("color: #B00000;"));
    // The label shows its text literally and never reads it as rich text.
    lblDovuto->setTextFormat(Qt::PlainText);
    lblScadenzeLegali->setStyleSheet(QStringLiteral("color: #1F4E79;"));
    lblScadenzeLegali->setToolTip(ScadenzeLegali::kNotaProtesto);
    lblScadenzeLegali->setAccessibleDescription(ScadenzeLegali::kNotaProtesto);
    // The first text is drawn with the closing days the screen already holds; leggiPredefiniti
    // draws it again once they have been read.
    aggiornaScadenzeLegali();
}

void TfrmCambiali::impostaPulsanti()
{
    // The rules pick their panels by object name, so renaming a panel in the form drops its style.
    panSchermo->setStyleSheet(QStringLiteral(
        "#panSchermo { background-color: white; border: 1px solid #CDDFEE; }"
        "#panFronte { background-color: #FBF6E3; border: 2px solid #C9B77A; border-radius: 10px; }"
        "#panDomiciliazione, #panDebitore, #panAvviso, #panPiano { background-color: #F4F8FC;"
        " border: 1px solid #CDDFEE; border-radius: 8px; }"
        "QLabel { color: #1F4E79; }"
        "#panFronte QLabel { color: #5A4713; }"
        "#lblBollo { font: bold 10pt 'Verdana'; }"
        "#lblPosizione { background: white; border: 1px solid #9DB8D2; border-radius: 6px; }"
        "#panInfo { background-color: #3030DD; color: white; }"));
    Grafica::immagine(imgEmblema, QStringLiteral(":/img/emblema.svg"));
    imgEmblema->setAccessibleName(QStringLiteral("Cambiale"));

    // One button per row: its icon name, its caption (empty for a picture-only button), its tip,
    // its slot and its keys.
    struct Pulsante
    {
        QPushButton* pulsante;
        const char* icona;
        const char* testo;
        const char* suggerimento;
        void (TfrmCambiali::*azione)();
        QList<QKeySequence> tasti;
    };
    using namespace Tastiera;
    // clang-format off
    const Pulsante pulsanti[] = {
        {cmdNuovo, "nuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.", &TfrmCambiali::cmdNuovoClick, {kNuovo}},
        {cmdDuplica, "duplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", &TfrmCambiali::cmdDuplicaClick, {kDuplica}},
        {cmdPianoRate, "piano", "Piano rate", "Crea in una volta le cambiali di un pagamento a rate, una per ogni rata.", &TfrmCambiali::cmdPianoRateClick, {}},
        {cmdFile, "allega", "Allega file", "Allega file alla scheda.", &TfrmCambiali::cmdFileClick, {}},
        {cmdSalva, "salva", "Salva", "Salva la scheda corrente in archivio.", &TfrmCambiali::cmdSalvaClick, {kSalva}},
        {cmdTrova, "trova", "Trova", "Trova una scheda in archivio.", &TfrmCambiali::cmdTrovaClick, {kTrova}},
        {cmdImporta, "importa", "Importa dati", "Importa i dati dall'archivio anagrafico.", &TfrmCambiali::cmdImportaClick, {}},
        {cmdStampa, "stampa", "Stampa", "Stampa la cambiale su modulo originale.", &TfrmCambiali::cmdStampaClick, {kStampa}},
        {cmdPagamenti, "pagamenti", "Pagamenti", "Registra i pagamenti della cambiale e mostra il residuo e gli interessi legali.", &TfrmCambiali::cmdPagamentiClick, {}},
        {cmdLettere, "lettere", "Lettere", "Avviso, sollecito, diffida e dichiarazione di pagamento al debitore; il protesto e i ricevimenti.", &TfrmCambiali::cmdLettereClick, {}},
        {cmdGrafici, "grafici", "Grafici", "Mostra i grafici delle cambiali da incassare: per mese e per anzianità dello scaduto.", &TfrmCambiali::cmdGraficiClick, {}},
        {cmdInScadenza, "inscadenza", "In scadenza", "Visualizza il riepilogo delle cambiali in scadenza e di quelle scadute e non pagate.", &TfrmCambiali::cmdInScadenzaClick, {}},
        {cmdScadute, "scadute", "Scadute", "Visualizza il riepilogo delle cambiali scadute e non pagate.", &TfrmCambiali::cmdScaduteClick, {}},
        {cmdEsporta, "esporta", "Esporta archivio", "Esporta l'archivio in un file di Excel.", &TfrmCambiali::cmdEsportaClick, {}},
        {cmdGuida, "guida", "Guida", "Visualizza la guida in linea.", &TfrmCambiali::cmdGuidaClick, {kGuida}},
        {cmdEsci, "esci", "Esci", "Esci da questa schermata.", &TfrmCambiali::cmdEsciClick, {kEsci}},
        {cmdPrimo, "primo", "", "Visualizza la prima scheda in archivio.", &TfrmCambiali::cmdPrimoClick, {kPrimo, kPrimoDaCasella}},
        {cmdIndietro, "indietro", "", "Visualizza la scheda precedente in archivio.", &TfrmCambiali::cmdIndietroClick, {kIndietro}},
        {cmdAvanti, "avanti", "", "Visualizza la scheda successiva in archivio.", &TfrmCambiali::cmdAvantiClick, {kAvanti}},
        {cmdUltimo, "ultimo", "", "Visualizza l'ultima scheda in archivio.", &TfrmCambiali::cmdUltimoClick, {kUltimo, kUltimoDaCasella}},
        {btnCodFisc, "controlla", "", "Controlla il codice fiscale.", &TfrmCambiali::btnCodFiscClick, {}},
        {cmdScadenzeLegali, "legali", "Scadenze legali", "Visualizza le cambiali non pagate con le date del pagamento, del protesto e della prescrizione.", &TfrmCambiali::cmdScadenzeLegaliClick, {}},
    };
    // clang-format on
    for (const Pulsante& p : pulsanti) {
        // When a button has keys, the tip gets their text appended.
        const QString suggerimento = QString::fromUtf8(p.suggerimento)
            + (p.tasti.isEmpty() ? QString() : scorciatoia(p.pulsante, p.tasti));
        // The icon path is built from the name, for example "salva" gives ":/img/ico_salva.svg".
        Grafica::pulsanteConIcona(p.pulsante,
            QStringLiteral(":/img/ico_%1.svg").arg(QLatin1String(p.icona)),
            QString::fromUtf8(p.testo), suggerimento);
        // The four arrows and btnCodFisc have no caption.
        if (QLatin1String(p.testo).isEmpty()) {
            // A picture alone: the name says what it does, the description adds its keys.
            p.pulsante->setAccessibleName(QString::fromUtf8(p.suggerimento));
            p.pulsante->setStyleSheet(p.pulsante->styleSheet()
                + QStringLiteral("QPushButton { padding-left: 0px; text-align: center; }"));
        }
        Comportamenti::suggerimento(p.pulsante, panInfo, suggerimento);
        if (p.azione)
            connect(p.pulsante, &QPushButton::clicked, this, p.azione);
    }
    // chkPagato is not in the table, so its tip is set here.
    Comportamenti::suggerimento(chkPagato, panInfo,
        QStringLiteral("Spunta questa casella per indicare che il pagamento della cambiale è "
                       "stato effettuato."));
    for (QWidget* sfondo : { static_cast<QWidget*>(panSchermo), static_cast<QWidget*>(panFronte),
             static_cast<QWidget*>(panDomiciliazione), static_cast<QWidget*>(panDebitore),
             static_cast<QWidget*>(panAvviso), static_cast<QWidget*>(panPiano) })
        Comportamenti::svuotaSuggerimento(sfondo, panInfo);

    // Tab reads the note as it is laid out, then the commands from the top, then the arrows.
    QList<QWidget*> ordine;
    // Built from caselle(), so the Tab path follows that table; btnCodFisc goes right after the
    // tax code, and chkPagato goes after the notice days.
    for (const Casella& c : caselle()) {
        ordine << c.casella;
        if (c.casella == txtCodFisc)
            ordine << btnCodFisc;
        if (c.casella == txtAvviso) // on the same row
            ordine << chkPagato;
    }
    for (const Pulsante& p : pulsanti) {
        // btnCodFisc was already placed after txtCodFisc, so it is not added a second time.
        if (p.pulsante != btnCodFisc)
            ordine << p.pulsante;
    }
    Tastiera::ordineTab(ordine);
    // The label's text is the position itself, which a screen reader reads as its name.
    lblPosizione->setAccessibleDescription(QStringLiteral("Posizione della scheda in archivio"));
}

void TfrmCambiali::cmdGuidaClick()
{
    apriGuida(this, Guida::Tema::Cambiali);
}

void TfrmCambiali::showEvent(QShowEvent* evento)
{
    SchermoPieno::showEvent(evento);
    // A spontaneous show, such as restoring the window, keeps whatever is on screen.
    if (evento->spontaneous())
        return;
    // Blank first, then write the saved defaults over the boxes that nuovaScheda left alone.
    nuovaScheda();
    leggiPredefiniti();
    m_riferimento = codifica(recordDaSchermo()); // the defaults are not changes of the user's
}

void TfrmCambiali::inChiusura()
{
    // The place of issue and domicile lines on screen when it closes become the next defaults.
    scriviPredefiniti();
}

void TfrmCambiali::leggiPredefiniti()
{
    // All settings are read again each time the screen opens; a warning comes only when the
    // discarded content differs from the content last warned about.
    const Bollo::Impostata bollo = Bollo::aliquotaImpostata(servizi().cartellaProgramma());
    m_aliquota = bollo.aliquota;
    // Said once while the program runs, not each time the register opens.
    if (bollo.scartata && m_aliquotaScartata != bollo.scartata) {
        m_aliquotaScartata = bollo.scartata;
        servizi().avviso(this, Bollo::avvisoAliquota(*bollo.scartata));
    }
    // The duty shown is recomputed at once with the rate just read.
    aggiornaBollo();
    const CalendarioLegale::Letti chiusura =
        CalendarioLegale::giorniChiusuraImpostati(servizi().cartellaProgramma());
    // Closing days move protest terms, so the legal dates are redone below.
    m_giorniChiusura = chiusura.giorni;
    // As with the rate, the same unreadable entries are reported only once.
    if (!chiusura.illeggibili.isEmpty() && m_chiusuraScartata != chiusura.illeggibili) {
        m_chiusuraScartata = chiusura.illeggibili;
        servizi().avviso(this, CalendarioLegale::avvisoGiorniChiusura(chiusura.illeggibili));
    }
    aggiornaScadenzeLegali();
    const Interessi::Letta tassi = Interessi::impostati(servizi().cartellaProgramma());
    // The rates feed the legal interest in calcolaDovuto, which aggiornaDovuto queues.
    m_tassi = tassi.tabella;
    if (!tassi.illeggibili.isEmpty() && m_tassiScartati != tassi.illeggibili) {
        m_tassiScartati = tassi.illeggibili;
        servizi().avviso(this, Interessi::avviso(tassi.illeggibili));
    }
    aggiornaDovuto();
    // Index 0 is txtLuogo, so the loop below, with i from 1 to 5, reaches txtDom01 to txtDom05
    // under the keys "Domiciliazione 1" to "Domiciliazione 5".
    QLineEdit* const caselle[] = { txtLuogo, txtDom01, txtDom02, txtDom03, txtDom04, txtDom05 };
    // An empty ini is the fallback, so valore() has a file to read even when the real one fails to
    // open.
    FileIni ini = FileIni::daByte({});
    try {
        ini = FileIni(percorsoProgramma(kFileIni));
    } catch (const ErroreIni&) {
        // An unreadable file gives empty defaults, as a missing one does.
    }
    txtLuogo->setText(ini.valore(kSezioneIni, QStringLiteral("Luogo Emissione")));
    for (int i = 1; i <= 5; ++i)
        caselle[i]->setText(ini.valore(kSezioneIni, QStringLiteral("Domiciliazione %1").arg(i)));
}

void TfrmCambiali::scriviPredefiniti()
{
    // The same indexing as in leggiPredefiniti: caselle[1] to caselle[5] are the domicile lines.
    QLineEdit* const caselle[] = { txtLuogo, txtDom01, txtDom02, txtDom03, txtDom04, txtDom05 };
    // Opening, setting or saving may throw ErroreIni; any of these gives a single warning naming
    // the file.
    try {
        FileIni ini(percorsoProgramma(kFileIni));
        // Values are trimmed before they are stored.
        ini.imposta(
            kSezioneIni, QStringLiteral("Luogo Emissione"), Testo::taglia(txtLuogo->text()));
        for (int i = 1; i <= 5; ++i)
            ini.imposta(kSezioneIni, QStringLiteral("Domiciliazione %1").arg(i),
                Testo::taglia(caselle[i]->text()));
        ini.salva();
    } catch (const ErroreIni&) {
        servizi().avviso(this, kMsgImpostazioniNonSalvate.arg(kFileIni));
    }
}

void TfrmCambiali::nuovaScheda()
{
    for (const Casella& c : caselle()) {
        // Boxes with a null value keep their text; an empty string does clear a box.
        if (c.vuota)
            c.casella->setText(QString::fromUtf8(c.vuota));
    }
    // The issue date set to "" by the table becomes today.
    txtDataEmi->setText(servizi().oggi().toString(QStringLiteral("dd/MM/yyyy")));
    for (const Etichetta& e : etichette())
        e.etichetta->clear();
    // After the labels are cleared, the sum shows zero in its usual form.
    lblSomma->setText(QStringLiteral("0,00"));
    chkPagato->setChecked(false);
    lblPosizione->clear();
    txtLuogo->setFocus(Qt::OtherFocusReason);
    // The blank note is the new reference, so it counts as unchanged.
    m_riferimento = codifica(recordDaSchermo());
}

void TfrmCambiali::mostraCambiale(const TCambiale& c)
{
    for (const Casella& casella : caselle())
        casella.casella->setText(Testo::taglia(c.*casella.campo));
    // A Pagato value that does not read leaves the tick as it was.
    if (const std::optional<bool> spunta = Pagato::spunta(c.Pagato))
        chkPagato->setChecked(*spunta);
    for (const Etichetta& e : etichette())
        e.etichetta->setText(Testo::taglia(c.*e.campo));
    // The reference is taken from the screen, not from `c`, so it matches what recordDaSchermo
    // will produce later for the same unchanged boxes.
    m_riferimento = codifica(recordDaSchermo());
    m_posizionePagamenti.reset(); // read again: another workstation may have added one
    // Resetting the position makes the queued calculation reread payments and demands and redo the
    // legal dates.
    aggiornaDovuto();
}

TCambiale TfrmCambiali::recordDaSchermo() const
{
    TCambiale c;
    for (const Casella& casella : caselle())
        c.*casella.campo = Testo::taglia(casella.casella->text());
    for (const Etichetta& e : etichette())
        c.*e.campo = Testo::taglia(e.etichetta->text());
    // Pagato comes from the tick, since no box or label holds it.
    c.Pagato = Pagato::campo(chkPagato->isChecked());
    return c;
}

void TfrmCambiali::cmdNuovoClick()
{
    nuovaScheda();
}

void TfrmCambiali::naviga(Navigazione::Verso verso)
{
    // The helper finds the record in the given direction, shows it through mostraCambiale and
    // keeps the position label up to date.
    Registro::naviga<ArchivioCambiali>(
        this, lblPosizione, verso, [this](const TCambiale& c) { mostraCambiale(c); });
}

void TfrmCambiali::cmdPrimoClick()
{
    naviga(Navigazione::Verso::Primo);
}

void TfrmCambiali::cmdUltimoClick()
{
    naviga(Navigazione::Verso::Ultimo);
}

void TfrmCambiali::cmdAvantiClick()
{
    naviga(Navigazione::Verso::Avanti);
}

void TfrmCambiali::cmdIndietroClick()
{
    naviga(Navigazione::Verso::Indietro);
}

void TfrmCambiali::cmdDuplicaClick()
{
    // An empty position means the note on screen has never been saved.
    if (lblPosizione->text().isEmpty()) {
        servizi().avviso(this, kMsgDuplicaSoloSalvata);
        return;
    }
    // The copy keeps the note's boxes but starts unpaid, with no attachments and no position, like
    // a note never saved.
    chkPagato->setChecked(false);
    for (QLabel* l : { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 })
        l->clear();
    lblPosizione->clear();
    try {
        // The archive is opened only to check that it can be reached; nothing is read from it.
        // When it fails, the screen has already dropped the position, attachments and tick.
        ArchivioCambiali archivio(servizi().cartellaProgramma());
    } catch (const ErroreArchivio&) {
        servizi().avviso(this, kMsgArchivioNonAccessibile);
        return;
    }
    txtLuogo->setFocus(Qt::OtherFocusReason);
    servizi().informazione(this, kMsgDuplicata);
}

bool TfrmCambiali::datiObbligatoriPresenti()
{
    // The order sets which missing item is reported: only the first one found is warned about and
    // focused.
    const std::pair<QLineEdit*, const QString*> obbligatori[] = {
        { txtLuogo, &kMsgMancaLuogo },
        { txtDataEmi, &kMsgMancaDataEmi },
        { txtImporto, &kMsgMancaImporto },
        { txtDataSca, &kMsgMancaDataSca },
        { txtDebitore, &kMsgMancaDebitore },
        { txtCausale, &kMsgMancaCausale },
    };
    for (const auto& [casella, messaggio] : obbligatori) {
        // The amount uses its own test, because a zero amount in the box is not empty text.
        if (casella == txtImporto ? importoMancante() : Testo::taglia(casella->text()).isEmpty()) {
            servizi().avviso(this, *messaggio);
            casella->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// An amount is missing when the euro box was left empty or the note is of zero euros and zero
// cents: a note of nothing is never saved.
bool TfrmCambiali::importoMancante() const
{
    const QString euro = Testo::taglia(txtImporto->text());
    const QString centesimi = Testo::taglia(txtCents->text());
    // An empty string counts as all zeros. So "0" with empty cents is missing, "000" with "00" is
    // missing, "0" with "50" is not, and an empty euro box is always missing.
    const auto soloZeri = [](const QString& t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0'; });
    };
    return euro.isEmpty() || (soloZeri(euro) && soloZeri(centesimi));
}

// The picture buttons take no focus, so a box still being edited has not been left yet: it is
// completed here as leaving it would, and the note is saved as the screen will then show it.
void TfrmCambiali::completaCasellaInModifica()
{
    // Only the five filtered boxes need completing; the other boxes are read as they are.
    const QWidget* fuoco = focusWidget();
    if (fuoco == txtImporto)
        txtImportoExit();
    else if (fuoco == txtCents)
        txtCentsExit();
    else if (fuoco == txtTotale)
        txtTotaleExit();
    else if (fuoco == txtAvviso)
        txtAvviso->setText(Importi::zeroSeVuoto(txtAvviso->text()));
    else if (fuoco == txtRate)
        txtRate->setText(Importi::zeroSeVuoto(txtRate->text()));
}

void TfrmCambiali::cmdSalvaClick()
{
    // The check sees the boxes as the user left them; completing comes after.
    if (!datiObbligatoriPresenti())
        return;
    completaCasellaInModifica();
    // The sum label is rebuilt from the boxes, so the saved Somma matches the amount being saved.
    lblSomma->setText(Importi::somma(txtImporto->text(), txtCents->text()));
    // The helper writes the record and puts its position in lblPosizione; it returns true only
    // when the save went through.
    if (Registro::salva<ArchivioCambiali>(this, lblPosizione, recordDaSchermo())) {
        // The saved note becomes the reference, so leaving no longer asks about changes.
        m_riferimento = codifica(recordDaSchermo());
        // The position may be new, so payments and demands are read for it.
        aggiornaDovuto();
    }
}

void TfrmCambiali::cmdEsciClick()
{
    // The helper is told whether the screen differs from the reference and decides whether the
    // screen may close.
    if (!Registro::puoUscire(this, codifica(recordDaSchermo()) != m_riferimento))
        return;
    close();
}

void TfrmCambiali::cmdStampaClick()
{
    // The note is printed as it stands on screen, saved or not.
    TfrmStampaCambiale stampa(recordDaSchermo(), this);
    servizi().mostraModale(stampa);
}

void TfrmCambiali::cmdPianoRateClick()
{
    // Every instalment is a copy of the note on the screen: it must say what a note says.
    const std::pair<QLineEdit*, const char*> necessari[] = {
        { txtLuogo, "il luogo di emissione" },
        { txtDataEmi, "la data di emissione" },
        { txtDebitore, "il debitore" },
        { txtCausale, "la causale" },
    };
    // The first missing item is warned about, named in the message, and focused.
    for (const auto& [casella, dato] : necessari) {
        if (Testo::taglia(casella->text()).isEmpty()) {
            servizi().avviso(this, kMsgPianoDatiScheda.arg(QString::fromUtf8(dato)));
            casella->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A box still being edited is completed first, so the instalments copy the note as the screen
    // will show it.
    completaCasellaInModifica();
    // An empty position reads as 0.
    TfrmPianoRate piano({ recordDaSchermo(), Testo::taglia(lblPosizione->text()).toLongLong(),
                            [this](const TCambiale& prima, qint64 posizione) {
                                // The callback gets the first instalment and its position.
                                // mostraCambiale only queues calcolaDovuto, which runs after the
                                // label is set here, so it reads the payments of the new position.
                                mostraCambiale(prima);
                                lblPosizione->setText(QString::number(posizione));
                            } },
        this);
    servizi().mostraModale(piano);
}

void TfrmCambiali::cmdFileClick()
{
    // The dialog fills the six attachment labels, which become part of the record at the next
    // save.
    TfrmAllegaCartella::apri(this, QStringLiteral("cambiali"),
        { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 });
}

void TfrmCambiali::cmdTrovaClick()
{
    TfrmTrovaCambiali trova(this);
    trova.lblMemory->setText(QStringLiteral("cambiali"));
    servizi().mostraModale(trova);
}

void TfrmCambiali::cmdImportaClick()
{
    TfrmImportaAnagrafica::apri(this, QStringLiteral("cambiali"));
}

void TfrmCambiali::cmdInScadenzaClick()
{
    TfrmCambialiInScadenza inScadenza(this);
    servizi().mostraModale(inScadenza);
}

void TfrmCambiali::cmdScaduteClick()
{
    TfrmCambialiScadute scadute(this);
    servizi().mostraModale(scadute);
}

void TfrmCambiali::cmdScadenzeLegaliClick()
{
    TfrmScadenzeLegali legali(this);
    servizi().mostraModale(legali);
}

void TfrmCambiali::cmdPagamentiClick()
{
    const QString posizione = lblPosizione->text().trimmed();
    // Payments need a saved note whose screen still matches the archive, because they are recorded
    // against its position.
    if (posizione.isEmpty() || codifica(recordDaSchermo()) != m_riferimento) {
        servizi().messaggio(this,
            QStringLiteral("Salvare la scheda prima di registrarne i pagamenti: i pagamenti si "
                           "riferiscono alla cambiale come è salvata in archivio."));
        return;
    }
    TfrmPagamenti pagamenti(posizione.toLongLong(), this);
    // When carica returns false the dialog is not shown.
    if (!pagamenti.carica())
        return;
    servizi().mostraModale(pagamenti);
    // When the dialog changed the paid tick in the archive, the screen follows it, and the
    // reference is taken again so that this does not count as a user change.
    if (pagamenti.spuntaCambiata()) {
        if (const std::optional<bool> spunta = Pagato::spunta(pagamenti.cambiale().Pagato))
            chkPagato->setChecked(*spunta);
        m_riferimento = codifica(recordDaSchermo());
    }
    // Payments are always read again after the dialog, whether or not the tick changed.
    m_posizionePagamenti.reset();
    aggiornaDovuto();
}

void TfrmCambiali::cmdLettereClick()
{
    const QString posizione = lblPosizione->text().trimmed();
    // The same condition as for payments: letters are written against the saved note.
    if (posizione.isEmpty() || codifica(recordDaSchermo()) != m_riferimento) {
        servizi().messaggio(this,
            QStringLiteral("Salvare la scheda prima di scrivere le lettere: le lettere si "
                           "riferiscono alla cambiale come è salvata in archivio."));
        return;
    }
    TfrmLettere lettere(posizione.toLongLong(), this);
    if (!lettere.carica())
        return;
    servizi().mostraModale(lettere);
    // New receipts can move the prescription, so the demands are read again only when they
    // changed.
    if (lettere.ricevuteCambiate()) {
        m_posizionePagamenti.reset();
        aggiornaDovuto();
    }
}

void TfrmCambiali::cmdGraficiClick()
{
    TfrmGrafici grafici(this);
    // When calcola returns false the charts are not shown.
    if (grafici.calcola())
        servizi().mostraModale(grafici);
}

void TfrmCambiali::aggiornaDovuto()
{
    // Several signals in one turn give one calculation. Loading a note, for example, fires
    // textChanged on the due date, euros and cents.
    if (m_dovutoInAttesa)
        return;
    m_dovutoInAttesa = true;
    // The zero timer runs the calculation once control returns to the event loop, after the caller
    // has finished setting every box.
    QTimer::singleShot(0, this, &TfrmCambiali::calcolaDovuto);
}

// What the unpaid note on screen comes to today: its residual after the payments recorded
// for its position, and the legal interest since the due date.
void TfrmCambiali::calcolaDovuto()
{
    // The flag is cleared first, so a change made during the calculation queues another one.
    m_dovutoInAttesa = false;
    const QString testoPosizione = lblPosizione->text().trimmed();
    // An empty label gives 0, meaning an unsaved note; text that does not read as a number also
    // gives 0.
    const qint64 posizione = testoPosizione.isEmpty() ? 0 : testoPosizione.toLongLong();
    // Stored payments are read again only when the position differs; after reset() the stored
    // value matches no position.
    if (m_posizionePagamenti != posizione) {
        m_posizionePagamenti = posizione;
        m_pagamenti.clear();
        m_diffide.clear();
        m_erroreDatabase.clear();
        // Only a saved note, with a position above 0, has payments or demands; for 0 the lists
        // stay empty.
        if (posizione > 0) {
            try {
                Database db(servizi().cartellaProgramma());
                m_pagamenti = Pagamenti::Registro(db).diCambiale(posizione);
                // The demands are read from the same database as the payments, for the same
                // position.
                m_diffide = Lettere::Registro(db).diffideDi(posizione);
            } catch (const ErroreDatabase& e) {
                // The message is kept and replaces the amount below for as long as this position
                // is shown.
                m_erroreDatabase = e.messaggio();
            }
        }
        // The legal dates are redone now that m_diffide belongs to the position shown.
        aggiornaScadenzeLegali();
    }
    QString breve, completo;
    // A paid note leaves both texts empty, and the label shows nothing.
    if (!chkPagato->isChecked()) {
        const QDate oggi = servizi().oggi();
        // The amount as typed: the sum field follows the boxes only when they are left.
        TCambiale cambiale = recordDaSchermo();
        cambiale.Somma = Importi::somma(txtImporto->text(), txtCents->text());
        const Pagamenti::Situazione s = Pagamenti::situazione(cambiale, m_pagamenti, oggi, m_tassi);
        completo = Pagamenti::testoDovuto(s, oggi);
        // An empty full text means there is nothing to show for this note.
        if (!completo.isEmpty()) {
            const QString data = s.scadenza.toString(QStringLiteral("dd/MM/yyyy"));
            // Past the due date the label shows the total owed with legal interest; on the due
            // date or before it shows the residual.
            breve = oggi > s.scadenza
                ? QStringLiteral("Dovuto a oggi € %1\ninteressi legali dal %2")
                      .arg(Pagamenti::testoEuro(*s.dovuto()), data)
                : QStringLiteral("Da pagare € %1\nscadenza %2")
                      .arg(Pagamenti::testoEuro(*s.residuo), data);
        }
        // A database error replaces whatever was computed, because the payments behind it could
        // not be read.
        if (!m_erroreDatabase.isEmpty()) {
            breve = QStringLiteral("Pagamenti non disponibili\n(Tirvanto.db)");
            completo = m_erroreDatabase;
        }
    }
    lblDovuto->setText(breve);
    lblDovuto->setToolTip(completo);
    lblDovuto->setAccessibleName(
        completo.isEmpty() ? QStringLiteral("Dovuto a oggi: nulla") : completo);
}

// The three legal dates of the unpaid note on screen, under the form; nothing for a paid
// note or a due date that does not read.
void TfrmCambiali::aggiornaScadenzeLegali()
{
    QString testo, breve;
    if (!chkPagato->isChecked()) {
        // A due date that does not read leaves both texts empty.
        if (auto termini = ScadenzeLegali::termini(txtDataSca->text(), m_giorniChiusura)) {
            // The demand counts for the note as saved at the position shown.
            const QString posizione = lblPosizione->text().trimmed();
            // The stored position equals the one shown only once calcolaDovuto has read m_diffide
            // for it; until then no demand is applied.
            if (!posizione.isEmpty() && m_posizionePagamenti == posizione.toLongLong())
                ScadenzeLegali::interrompi(*termini,
                    ScadenzeLegali::ricevutaDi(
                        m_diffide, posizione.toLongLong(), txtDataSca->text()));
            testo = ScadenzeLegali::testo(*termini);
            // Once a demand was received the protest is long past: the line keeps what
            // matters, the moved prescription and why, so that it fits under the form.
            if (termini->interrotta.isValid())
                breve = QStringLiteral("Prescrizione %1 (interrotta dalla diffida ricevuta il %2)")
                            .arg(termini->prescrizione.toString(QStringLiteral("dd/MM/yyyy")),
                                termini->interrotta.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    // The short form is used only when a demand moved the prescription.
    lblScadenzeLegali->setText(breve.isEmpty() ? testo : breve);
    // The tooltip always ends with the note on protest, with the dates in front when there are
    // any.
    lblScadenzeLegali->setToolTip(testo.isEmpty()
            ? ScadenzeLegali::kNotaProtesto
            : testo + QStringLiteral("\n\n") + ScadenzeLegali::kNotaProtesto);
    lblScadenzeLegali->setAccessibleName(
        testo.isEmpty() ? QStringLiteral("Scadenze legali: nessuna") : testo);
}

void TfrmCambiali::cmdEsportaClick()
{
    TfrmExpCambiali esporta(this);
    servizi().mostraModale(esporta);
}

void TfrmCambiali::btnCodFiscClick()
{
    Controlli::apriCodiceFiscale(this, txtCodFisc->text());
}

bool TfrmCambiali::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The words follow each released key in the two amount boxes, not only textEdited.
    if (evento->type() == QEvent::KeyRelease) {
        if (oggetto == txtImporto)
            txtImportoChange();
        else if (oggetto == txtCents)
            txtCentsChange();
    } else if (uscitaVera(evento)) {
        if (oggetto == txtImporto)
            txtImportoExit();
        else if (oggetto == txtCents)
            txtCentsExit();
        else if (oggetto == txtTotale)
            txtTotaleExit();
        else if (oggetto == txtAvviso || oggetto == txtRate) {
            auto* casella = static_cast<QLineEdit*>(oggetto);
            // An empty notice or instalment box becomes zero.
            casella->setText(Importi::zeroSeVuoto(casella->text()));
        }
    }
    // No event is consumed here; each one goes on to the base filter.
    return SchermoPieno::eventFilter(oggetto, evento);
}

// The stamp duty of the amount on screen, shown beside it as the user types.
void TfrmCambiali::aggiornaBollo()
{
    // The amount as typed; when it does not read, or is zero, no duty text is shown.
    const std::optional<qint64> importo =
        Importi::inCentesimi(Importi::somma(txtImporto->text(), txtCents->text()));
    const QString aliquota = Bollo::testoAliquota(m_aliquota);
    QString testo;
    if (importo && *importo > 0) {
        // When m_aliquota.cifre is 0, the line says there is no duty and gives the rate as 0 per
        // thousand.
        testo = m_aliquota.cifre == 0
            ? QStringLiteral("Imposta di bollo: nessuna (0 per mille)")
            : QStringLiteral("Imposta di bollo: € %1 (%2 per mille)")
                  .arg(Importi::daCentesimi(Bollo::centesimi(*importo, m_aliquota)), aliquota);
    }
    // Large amounts take a shorter form rather than losing the start of the line.
    QString mostrato = testo;
    const auto troppoLargo = [this](const QString& t) {
        // The text is measured in the label's own font against the label's current width.
        return lblBollo->fontMetrics().horizontalAdvance(t) > lblBollo->width();
    };
    // Three forms are tried in turn: the full line, then a short one with the ‰ sign, then the
    // duty alone.
    if (!testo.isEmpty() && troppoLargo(testo)) {
        const QString bollo = m_aliquota.cifre == 0
            ? QStringLiteral("nessuna")
            : QStringLiteral("€ ") + Importi::daCentesimi(Bollo::centesimi(*importo, m_aliquota));
        mostrato = QStringLiteral("Bollo: %1 (%2‰)").arg(bollo, aliquota);
        if (troppoLargo(mostrato))
            mostrato = QStringLiteral("Bollo: ") + bollo;
    }
    lblBollo->setText(mostrato);
    // A screen reader hears the duty itself, in full, not only what the label is for.
    lblBollo->setAccessibleName(testo.isEmpty() ? QStringLiteral("Imposta di bollo") : testo);
}

void TfrmCambiali::txtImportoChange()
{
    const QString testo = Testo::taglia(txtImporto->text());
    // The words come from the trimmed digits; an empty box leaves the words empty.
    txtImpLettere->setText(testo.isEmpty() ? QString() : Importi::inLettere(testo));
}

void TfrmCambiali::txtImportoExit()
{
    // An empty box becomes zero, and the words are then written for that value.
    txtImporto->setText(Importi::zeroSeVuoto(txtImporto->text()));
    txtImpLettere->setText(Importi::inLettere(Testo::taglia(txtImporto->text())));
}

void TfrmCambiali::txtCentsChange()
{
    const QString testo = Testo::taglia(txtCents->text());
    // The cents words repeat the digits as typed, spaces included, unless the trimmed text is
    // empty.
    txtCentLettere->setText(testo.isEmpty() ? QString() : txtCents->text());
}

void TfrmCambiali::txtCentsExit()
{
    const QString testo = txtCents->text();
    // Only an empty box or a single character is completed; two digits are left as typed.
    if (Testo::taglia(testo).isEmpty() || testo.size() == 1) {
        txtCents->setText(Importi::completaCentesimi(testo));
        txtCentLettere->setText(txtCents->text());
    }
}

void TfrmCambiali::txtTotaleExit()
{
    // The total is rewritten in its normal form on leaving the box.
    txtTotale->setText(Importi::normalizzaTotale(txtTotale->text()));
}

// A pasted amount is read the Italian way ("1.500,50" is 1500 euros and 50 cents), the euros go
// to the euro box and the cents to theirs; plain digits are typed in where the caret is.
bool TfrmCambiali::incollaImporto(const QString& prima, const QString& incollato)
{
    Q_UNUSED(prima)
    const QString t = Testo::taglia(incollato);
    // Text made only of digits returns false and goes in as an ordinary paste. Text that is empty
    // once trimmed goes on to leggiIncollato.
    if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    const std::optional<Importi::Importo> importo = Importi::leggiIncollato(incollato);
    // The capacity is checked here because the box's maxLength was raised to let whole pastes
    // through.
    if (!importo || importo->euro.size() > capacitaCambiale(&TCambiale::Importo)) {
        servizi().informazione(this, kMsgImportoInCifre);
        txtImporto->setFocus(Qt::OtherFocusReason);
        // Returning true means the paste was handled, here by refusing it, so the box stays as it
        // was.
        return true;
    }
    txtImporto->setText(importo->euro);
    // The caret goes after the last euro digit.
    txtImporto->setCursorPosition(int(importo->euro.size()));
    txtCents->setText(importo->centesimi);
    // setText does not fire textEdited, so both word boxes are updated by hand.
    txtImportoChange();
    txtCentsChange();
    return true;
}

void TfrmCambiali::txtImpLettereKeyDown()
{
    servizi().informazione(this, kMsgImportoInCifre);
    txtImporto->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiali::apriCalendario(const QString& destinazione)
{
    TfrmCalendario calendario(this);
    calendario.lblMemory->setText(destinazione);
    // Any name other than "cambiali_dataemi" fills the due date. apreSullaData is left false, so
    // the calendar always opens on today.
    calendario.destinazione =
        destinazione == QLatin1String("cambiali_dataemi") ? txtDataEmi : txtDataSca;
    servizi().mostraModale(calendario);
}
