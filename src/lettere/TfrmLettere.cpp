/*
 * Dialog for one note, chosen by its position in the archive: it composes one of four letters,
 * records protest data, and shows the log of letters sent with their receipt dates. carica must
 * run first. It fills m_dati with the note, its payments, its protest, the rates, the creditor and
 * the closing days, then scegliTipo preselects a letter and mostraRegistro loads the log and sets
 * diffidaRicevuta before mostra writes the summary. Every output rebuilds the letter from m_dati
 * through lettera(). Saving, printing and e-mailing are logged through registra, which reloads the
 * log. Database work goes through conDatabase, which opens a connection for each task and reports
 * its errors.
 */
#include "lettere/TfrmLettere.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "archive/pagato.h"
#include "lettere/posta.h"
#include "lettere/pulsanti.h"
#include "monitoring/scadenzelegali.h"
#include "pagamenti/database.h"
#include "reports/stampa.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString giorno(QDate data)
{
    // An invalid date, such as an empty or unset one, shows as empty text, so a missing receipt
    // gives a blank cell and a blank box.
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// What is wrong with a date typed as `testo`: a day that does not exist, or another form.
QString dataErrata(const QString& testo, const QString& cosa)
{
    // The pattern is static and compiled once. It checks only the form: text like day 31 of month
    // 02 with a four-digit year matches, so the first message says that day does not exist. Text
    // in any other form gets the second message.
    static const QRegularExpression forma(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"));
    if (forma.match(testo.trimmed()).hasMatch())
        return QStringLiteral("La %1 %2 non esiste: controllare il giorno e il mese.")
            .arg(cosa, testo.trimmed());
    return QStringLiteral("Scrivere la %1 nella forma gg/mm/aaaa.").arg(cosa);
}

QLabel* etichetta(const QString& testo, QWidget* compagno)
{
    auto* l = new QLabel(testo);
    // The buddy makes the mnemonic in the label's text move the focus to its field.
    l->setBuddy(compagno);
    return l;
}

} // namespace

TfrmLettere::TfrmLettere(qint64 posizione, QWidget* parent)
    : QDialog(parent)
    , m_posizione(posizione)
{
    setWindowTitle(QStringLiteral(" Lettere della cambiale"));
    setObjectName(QStringLiteral("TfrmLettere"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #F4F8FC; } "
                                 "QGroupBox { font-weight: bold; }"));

    lblCambiale = new QLabel;
    lblCambiale->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 11pt; color: #1F4E79;"));
    lblSituazione = new QLabel;
    lblSituazione->setStyleSheet(QStringLiteral("color: #1F4E79;"));
    for (QLabel* l : { lblCambiale, lblSituazione }) {
        l->setWordWrap(true);
        Grafica::etichettaDaLeggere(l);
    }

    // The letter.
    optAvviso = new QRadioButton(QStringLiteral("&Avviso di scadenza"));
    optSollecito = new QRadioButton(QStringLiteral("S&ollecito di pagamento"));
    optDiffida = new QRadioButton(QStringLiteral("Di&ffida ad adempiere e costituzione in mora"));
    optDichiarazione = new QRadioButton(
        QStringLiteral("Dic&hiarazione di avvenuto pagamento (cancellazione del protesto)"));
    // Button ids run 0 to 3 in this list's order. tipo() uses the id as an index into
    // Lettere::kTipi, so the order here and the order of kTipi go together.
    m_tipi = new QButtonGroup(this);
    int i = 0;
    for (QRadioButton* o : { optAvviso, optSollecito, optDiffida, optDichiarazione })
        m_tipi->addButton(o, i++);
    txtEmail = new QLineEdit;
    txtEmail->setAccessibleName(QStringLiteral("Indirizzo e-mail del debitore"));
    txtEmail->setPlaceholderText(QStringLiteral("dall'anagrafica, se registrato"));
    txtEmail->setMaxLength(120);
    cmdApri = Lettere::pulsante(QStringLiteral("A&pri PDF"),
        QStringLiteral("Apre la lettera in PDF con il programma di lettura del sistema, per "
                       "rileggerla: non la registra tra le lettere inviate."));
    cmdSalva = Lettere::pulsante(QStringLiteral("Sal&va PDF..."),
        QStringLiteral("Salva la lettera in un file PDF, nella cartella che si sceglie."));
    cmdStampa = Lettere::pulsante(QStringLiteral("S&tampa"), QStringLiteral("Stampa la lettera."));
    cmdEmail = Lettere::pulsante(QStringLiteral("&E-mail"),
        QStringLiteral("Prepara nel programma di posta una e-mail al debitore con la lettera in "
                       "PDF allegata: la si rilegge e la si invia da lì."));
    cmdModello = Lettere::pulsante(QStringLiteral("&Modifica modello"),
        QStringLiteral("Apre il testo della lettera scelta per modificarlo: vale per tutte le "
                       "lettere di questo tipo."));
    auto* riquadroLettera = new QGroupBox(QStringLiteral("Lettera"));
    auto* grigliaLettera = new QGridLayout(riquadroLettera);
    grigliaLettera->addWidget(optAvviso, 0, 0, 1, 2);
    grigliaLettera->addWidget(optSollecito, 1, 0, 1, 2);
    grigliaLettera->addWidget(optDiffida, 2, 0, 1, 2);
    grigliaLettera->addWidget(optDichiarazione, 3, 0, 1, 2);
    grigliaLettera->addWidget(etichetta(QStringLiteral("&Indirizzo e-mail"), txtEmail), 4, 0);
    grigliaLettera->addWidget(txtEmail, 4, 1);
    auto* comandiLettera = new QHBoxLayout;
    for (QPushButton* p : { cmdApri, cmdSalva, cmdStampa, cmdEmail })
        comandiLettera->addWidget(p);
    comandiLettera->addStretch();
    comandiLettera->addWidget(cmdModello);
    grigliaLettera->addLayout(comandiLettera, 5, 0, 1, 2);

    // The protest.
    txtDataProtesto = new QLineEdit;
    txtDataProtesto->setAccessibleName(QStringLiteral("Data del protesto"));
    txtDataProtesto->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    // Ten characters fit the gg/mm/aaaa form exactly.
    txtDataProtesto->setMaxLength(10);
    txtUfficiale = new QLineEdit;
    txtUfficiale->setAccessibleName(QStringLiteral("Pubblico ufficiale che ha levato il protesto"));
    txtUfficiale->setPlaceholderText(QStringLiteral("es. Notaio Mario Bianchi"));
    txtUfficiale->setMaxLength(120);
    txtRepertorio = new QLineEdit;
    txtRepertorio->setAccessibleName(QStringLiteral("Numero di repertorio del protesto"));
    txtRepertorio->setMaxLength(40);
    txtSpese = new QLineEdit;
    txtSpese->setAccessibleName(QStringLiteral("Spese del protesto in euro"));
    txtSpese->setPlaceholderText(QStringLiteral("es. 35,50"));
    txtSpese->setMaxLength(18);
    txtSpese->setAlignment(Qt::AlignRight);
    cmdSalvaProtesto = Lettere::pulsante(QStringLiteral("Sa&lva protesto"),
        QStringLiteral("Registra i dati del protesto: entrano nella diffida (spese) e nella "
                       "dichiarazione di avvenuto pagamento."));
    cmdRimuoviProtesto = Lettere::pulsante(
        QStringLiteral("Rimuovi protesto"), QStringLiteral("Cancella i dati del protesto."));
    auto* riquadroProtesto = new QGroupBox(QStringLiteral("Protesto"));
    auto* grigliaProtesto = new QGridLayout(riquadroProtesto);
    grigliaProtesto->addWidget(etichetta(QStringLiteral("&Data"), txtDataProtesto), 0, 0);
    grigliaProtesto->addWidget(txtDataProtesto, 0, 1);
    grigliaProtesto->addWidget(etichetta(QStringLiteral("&Repertorio n."), txtRepertorio), 0, 2);
    grigliaProtesto->addWidget(txtRepertorio, 0, 3);
    grigliaProtesto->addWidget(etichetta(QStringLiteral("Spese €"), txtSpese), 0, 4);
    grigliaProtesto->addWidget(txtSpese, 0, 5);
    grigliaProtesto->addWidget(etichetta(QStringLiteral("&Ufficiale"), txtUfficiale), 1, 0);
    grigliaProtesto->addWidget(txtUfficiale, 1, 1, 1, 3);
    auto* comandiProtesto = new QHBoxLayout;
    comandiProtesto->addWidget(cmdSalvaProtesto);
    comandiProtesto->addWidget(cmdRimuoviProtesto);
    grigliaProtesto->addLayout(comandiProtesto, 1, 4, 1, 2);

    // The log.
    cboMostra = new QComboBox;
    // Index 0 shows this note's letters and index 1 the debtor's. mostraRegistro tests for index
    // 1.
    cboMostra->addItems({ QStringLiteral("di questa cambiale"), QStringLiteral("del debitore") });
    cboMostra->setAccessibleName(QStringLiteral("Lettere da mostrare"));
    grdLettere = Grafica::tabellaDaLeggere(
        { QStringLiteral("Data"), QStringLiteral("Lettera"), QStringLiteral("Invio"),
            QStringLiteral("Ricevuta il"), QStringLiteral("Cambiale") },
        QStringLiteral("Lettere inviate"));
    grdLettere->horizontalHeader()->setStretchLastSection(true);
    grdLettere->setColumnWidth(0, 95);
    grdLettere->setColumnWidth(1, 230);
    grdLettere->setColumnWidth(2, 70);
    grdLettere->setColumnWidth(3, 95);
    grdLettere->setMinimumHeight(130);
    txtRicevuta = new QLineEdit;
    txtRicevuta->setAccessibleName(
        QStringLiteral("Data in cui il debitore ha ricevuto la lettera scelta"));
    txtRicevuta->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    txtRicevuta->setMaxLength(10);
    cmdRicevuta = Lettere::pulsante(QStringLiteral("Re&gistra ricevimento"),
        QStringLiteral("Registra il giorno in cui il debitore ha ricevuto la lettera scelta "
                       "(dalla ricevuta di ritorno o dalla PEC); casella vuota: lo cancella. La "
                       "diffida ricevuta interrompe la prescrizione."));
    auto* riquadroRegistro = new QGroupBox(QStringLiteral("Lettere inviate"));
    auto* colonnaRegistro = new QVBoxLayout(riquadroRegistro);
    auto* sceltaRegistro = new QHBoxLayout;
    sceltaRegistro->addWidget(etichetta(QStringLiteral("Mostra le lettere"), cboMostra));
    sceltaRegistro->addWidget(cboMostra);
    sceltaRegistro->addStretch();
    colonnaRegistro->addLayout(sceltaRegistro);
    colonnaRegistro->addWidget(grdLettere, 1);
    auto* ricevuta = new QHBoxLayout;
    ricevuta->addWidget(etichetta(QStringLiteral("Ri&cevuta il"), txtRicevuta));
    ricevuta->addWidget(txtRicevuta);
    ricevuta->addWidget(cmdRicevuta);
    ricevuta->addStretch();
    colonnaRegistro->addLayout(ricevuta);

    cmdChiudi = Lettere::pulsante(
        QStringLiteral("Chiudi"), QStringLiteral("Chiude la finestra delle lettere."));
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(cmdChiudi);

    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(lblCambiale);
    pagina->addWidget(lblSituazione);
    pagina->addWidget(riquadroLettera);
    pagina->addWidget(riquadroProtesto);
    pagina->addWidget(riquadroRegistro, 1);
    pagina->addLayout(fondo);
    resize(780, 720);
    setMinimumSize(700, 640);
    Grafica::finestraSenzaRiduzione(this);

    connect(cmdApri, &QPushButton::clicked, this, &TfrmLettere::cmdApriClick);
    connect(cmdSalva, &QPushButton::clicked, this, &TfrmLettere::cmdSalvaClick);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmLettere::cmdStampaClick);
    connect(cmdEmail, &QPushButton::clicked, this, &TfrmLettere::cmdEmailClick);
    connect(cmdModello, &QPushButton::clicked, this, &TfrmLettere::cmdModelloClick);
    connect(cmdSalvaProtesto, &QPushButton::clicked, this, &TfrmLettere::cmdSalvaProtestoClick);
    connect(cmdRimuoviProtesto, &QPushButton::clicked, this, &TfrmLettere::cmdRimuoviProtestoClick);
    connect(cmdRicevuta, &QPushButton::clicked, this, &TfrmLettere::cmdRicevutaClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(grdLettere, &QTableWidget::itemSelectionChanged, this, &TfrmLettere::rigaScelta);
    // Changing the choice reloads the log through the database.
    connect(cboMostra, &QComboBox::currentIndexChanged, this, &TfrmLettere::mostraRegistro);
    // Return in the protest boxes saves the protest; in the receipt box, records the receipt.
    for (QLineEdit* casella : { txtDataProtesto, txtUfficiale, txtRepertorio, txtSpese })
        Comportamenti::invioEsegue(casella, [this] { cmdSalvaProtestoClick(); });
    Comportamenti::invioEsegue(txtRicevuta, [this] { cmdRicevutaClick(); });
    // Return in the e-mail box prepares the e-mail, as the E-mail button does.
    Comportamenti::invioEsegue(txtEmail, [this] { cmdEmailClick(); });

    Tastiera::ordineTab({ lblCambiale, lblSituazione, optAvviso, optSollecito, optDiffida,
        optDichiarazione, txtEmail, cmdApri, cmdSalva, cmdStampa, cmdEmail, cmdModello,
        txtDataProtesto, txtRepertorio, txtSpese, txtUfficiale, cmdSalvaProtesto,
        cmdRimuoviProtesto, cboMostra, grdLettere, txtRicevuta, cmdRicevuta, cmdChiudi });
    Tastiera::mnemonici(this);
}

// Opens a connection for this task alone and runs lavoro on a registry over it. An ErroreDatabase,
// whether from opening or from lavoro, is shown in a box and turned into false. Callers use that
// false to skip updating their own state.
bool TfrmLettere::conDatabase(const std::function<void(Lettere::Registro&)>& lavoro)
{
    try {
        Database db(servizi().cartellaProgramma());
        Lettere::Registro registro(db);
        lavoro(registro);
        return true;
    } catch (const ErroreDatabase& e) {
        servizi().errore(this, e.messaggio());
    }
    return false;
}

bool TfrmLettere::carica()
{
    const QString cartella = servizi().cartellaProgramma();
    m_dati.posizione = m_posizione;
    m_dati.oggi = servizi().oggi();
    m_dati.tassi = Interessi::impostati(cartella).tabella;
    m_dati.creditore = Intestazione::impostato(cartella);
    // The closing days are used by ScadenzeLegali::termini when mostra and cmdRicevutaClick
    // compute the legal deadlines.
    m_dati.propri = CalendarioLegale::giorniChiusuraImpostati(cartella).giorni;
    try {
        m_dati.cambiale = ArchivioCambiali(cartella).leggi(m_posizione);
        // The address is only a starting value. cmdEmailClick sends to whatever the box holds, so
        // the user may correct it here.
        txtEmail->setText(Lettere::Rubrica(cartella).indirizzoDi(m_dati.cambiale));
    } catch (const ErroreArchivio&) {
        servizi().errore(parentWidget(), kMsgArchivioNonAccessibile);
        return false;
    }
    // letto is true only when both the payments and the protest were read. Otherwise the error has
    // already been shown and carica fails.
    bool letto = false;
    try {
        Database db(cartella);
        m_dati.pagamenti = Pagamenti::Registro(db).diCambiale(m_posizione);
        Lettere::Registro registro(db);
        m_dati.protesto = registro.protesto(m_posizione);
        letto = true;
    } catch (const ErroreDatabase& e) {
        servizi().errore(parentWidget(), e.messaggio());
    }
    if (!letto)
        return false;
    // The protest boxes are filled only when a protest is stored. Expenses of zero leave that box
    // empty.
    if (const auto& p = m_dati.protesto) {
        txtDataProtesto->setText(giorno(p->data));
        txtUfficiale->setText(p->ufficiale);
        txtRepertorio->setText(p->repertorio);
        txtSpese->setText(p->spese > 0 ? Pagamenti::testoEuro(p->spese) : QString());
    }
    cmdRimuoviProtesto->setEnabled(m_dati.protesto.has_value());
    // The order matters. scegliTipo needs the payments and the protest loaded above, and
    // mostraRegistro sets diffidaRicevuta before it calls mostra, which uses it.
    scegliTipo();
    mostraRegistro();
    // The letter the note calls for has the focus: Space or a click chooses another.
    m_tipi->checkedButton()->setFocus(Qt::OtherFocusReason);
    return true;
}

// The letter the note calls for today: a notice before the due date, a reminder after it, the
// declaration once paid with a protest.
void TfrmLettere::scegliTipo()
{
    const Pagamenti::Situazione s =
        Pagamenti::situazione(m_dati.cambiale, m_dati.pagamenti, m_dati.oggi, m_dati.tassi);
    // The note counts as paid when its Pagato flag reads as set, or when a residual was computed
    // and is zero or less. A flag that does not read counts as unpaid.
    const bool pagata =
        Pagato::spunta(m_dati.cambiale.Pagato).value_or(false) || (s.residuo && *s.residuo <= 0);
    if (pagata)
        (m_dati.protesto ? optDichiarazione : optSollecito)->setChecked(true);
    else if (s.scadenza.isValid() && m_dati.oggi <= s.scadenza)
        optAvviso->setChecked(true);
    else
        optSollecito->setChecked(true);
}

void TfrmLettere::mostra()
{
    const TCambiale& c = m_dati.cambiale;
    // When the amount cannot be read as cents, the raw Somma text is shown instead.
    const std::optional<qint64> importo = Pagamenti::centesimiDi(c);
    lblCambiale->setText(
        QStringLiteral("Cambiale n. %1 — %2 — € %3, scadenza %4")
            .arg(m_posizione)
            .arg(c.Debitore.simplified(),
                importo ? Pagamenti::testoEuro(*importo) : c.Somma.trimmed(), c.DataSca.trimmed()));
    QStringList righe;
    const Pagamenti::Situazione s =
        Pagamenti::situazione(c, m_dati.pagamenti, m_dati.oggi, m_dati.tassi);
    const QString dovuto = Pagamenti::testoDovuto(s, m_dati.oggi);
    if (!dovuto.isEmpty())
        righe << dovuto;
    // The legal deadlines appear only when termini gives a result for the due date. A received
    // demand, as set by mostraRegistro, interrupts them before they are shown.
    if (auto t = ScadenzeLegali::termini(c.DataSca, m_dati.propri)) {
        ScadenzeLegali::interrompi(*t, m_dati.diffidaRicevuta);
        righe << ScadenzeLegali::testo(*t);
    }
    lblSituazione->setText(righe.join(u'\n'));
    // The accessible name is never empty: with no lines it says there is nothing to pay.
    lblSituazione->setAccessibleName(
        righe.isEmpty() ? QStringLiteral("Situazione: nulla da pagare") : righe.join(u' '));
    lblCambiale->setAccessibleName(lblCambiale->text());
}

void TfrmLettere::mostraRegistro()
{
    const bool delDebitore = cboMostra->currentIndex() == 1;
    std::vector<Lettere::Voce> voci;
    ScadenzeLegali::Diffide diffide;
    // Both queries share one connection. On failure, m_voci, the table and diffidaRicevuta keep
    // their previous values.
    if (!conDatabase([&](Lettere::Registro& r) {
            voci = delDebitore ? r.diDebitore(m_dati.cambiale.Debitore, m_dati.cambiale.CodFisc)
                               : r.diCambiale(m_posizione);
            diffide = r.diffideDi(m_posizione);
        }))
        return;
    // m_voci is replaced only after success. rigaScelta and cmdRicevutaClick index it by table
    // row, so the row count is set from it right below.
    m_voci = std::move(voci);
    // The received-demand date always comes from this note's demands, whichever set of letters the
    // combo box shows.
    m_dati.diffidaRicevuta =
        ScadenzeLegali::ricevutaDi(diffide, m_posizione, m_dati.cambiale.DataSca);
    grdLettere->setRowCount(int(m_voci.size()));
    for (int r = 0; r < int(m_voci.size()); ++r) {
        const Lettere::Voce& v = m_voci[size_t(r)];
        const QString cambiale =
            QStringLiteral("n. %1, scad. %2").arg(v.posizione).arg(v.copia.scadenza);
        const QString celle[] = { giorno(v.data), Lettere::nomeTipo(v.tipo),
            Lettere::nomeCanale(v.canale), giorno(v.ricevuta), cambiale };
        for (int k = 0; k < 5; ++k)
            grdLettere->setItem(r, k, new QTableWidgetItem(celle[k]));
    }
    grdLettere->setAccessibleDescription(m_voci.empty()
            ? QStringLiteral("Nessuna lettera inviata.")
            : QStringLiteral("%1 lettere, la più recente per prima.").arg(m_voci.size()));
    // The receipt box is cleared because the table was rebuilt. rigaScelta fills the box again
    // when a row is chosen.
    txtRicevuta->clear();
    mostra();
}

void TfrmLettere::rigaScelta()
{
    const int r = grdLettere->currentRow();
    // The bounds check guards against a current row of -1 or one beyond m_voci.
    if (r >= 0 && r < int(m_voci.size()))
        txtRicevuta->setText(giorno(m_voci[size_t(r)].ricevuta));
}

Lettere::Tipo TfrmLettere::tipo() const
{
    // checkedId is -1 when no button is checked, and std::max turns that into index 0.
    return Lettere::kTipi[std::max(0, m_tipi->checkedId())];
}

std::optional<Lettere::Lettera> TfrmLettere::lettera()
{
    // m_dati.tipo is set here so that rifiuto, and afterwards pdfTemporaneo, nomeFile and
    // registra, use the letter chosen now.
    m_dati.tipo = tipo();
    if (const std::optional<QString> no = Lettere::rifiuto(m_dati)) {
        servizi().messaggio(this, *no);
        return std::nullopt;
    }
    // The template is read on every call, so an edit made through cmdModelloClick applies to the
    // next letter.
    const Lettere::Letto modello = Lettere::modelloDi(servizi().cartellaProgramma(), m_dati.tipo);
    if (!modello.modello) {
        servizi().errore(this, modello.errore);
        return std::nullopt;
    }
    return Lettere::componi(m_dati, *modello.modello);
}

// Writes the letter into the temporary folder under the name nomeFile gives for this type, note
// and day. On failure it shows the error itself and returns an empty path, which its callers test.
QString TfrmLettere::pdfTemporaneo(const Lettere::Lettera& l)
{
    const QString cartella = Lettere::cartellaTemporanea();
    const QString percorso =
        QDir(cartella).filePath(Lettere::nomeFile(m_dati.tipo, m_dati.cambiale, m_dati.oggi));
    try {
        if (!QDir().mkpath(cartella))
            throw Report::Errore("cartella temporanea");
        Report::scriviPdf(
            Lettere::pagine({ l }, m_dati.oggi), percorso, Lettere::nomeTipo(m_dati.tipo));
    } catch (const Report::Errore&) {
        servizi().errore(this,
            QStringLiteral("Non è stato possibile scrivere la lettera nella cartella temporanea "
                           "%1: verificare che il disco non sia pieno.")
                .arg(QDir::toNativeSeparators(cartella)));
        return {};
    }
    return percorso;
}

void TfrmLettere::registra(Lettere::Canale canale)
{
    // Builds a single entry for the type set by the latest lettera() call. Every caller calls
    // lettera() first. The log is reloaded only when the write succeeds.
    std::vector<Lettere::Voce> voci(1);
    voci[0].posizione = m_posizione;
    voci[0].tipo = m_dati.tipo;
    voci[0].canale = canale;
    voci[0].data = m_dati.oggi;
    voci[0].copia = Pagamenti::copiaDi(m_dati.cambiale);
    if (conDatabase([&](Lettere::Registro& r) { r.registra(voci); }))
        mostraRegistro();
}

void TfrmLettere::cmdApriClick()
{
    const std::optional<Lettere::Lettera> l = lettera();
    if (!l)
        return;
    // An empty path means pdfTemporaneo has already shown its error.
    const QString percorso = pdfTemporaneo(*l);
    if (percorso.isEmpty())
        return;
    // A look at the letter: it is logged when it is saved, printed or sent.
    servizi().apri(u'"' + QDir::toNativeSeparators(percorso) + u'"');
}

void TfrmLettere::cmdSalvaClick()
{
    const std::optional<Lettere::Lettera> l = lettera();
    if (!l)
        return;
    // The letter is logged only when salvaPdf returns true.
    if (Stampa::salvaPdf(this, Lettere::pagine({ *l }, m_dati.oggi),
            Lettere::nomeFile(m_dati.tipo, m_dati.cambiale, m_dati.oggi),
            Lettere::nomeTipo(m_dati.tipo)))
        registra(Lettere::Canale::Pdf);
}

void TfrmLettere::cmdStampaClick()
{
    const std::optional<Lettere::Lettera> l = lettera();
    if (!l)
        return;
    // The letter is logged only when Stampa::pagine returns true.
    if (Stampa::pagine(this, Lettere::pagine({ *l }, m_dati.oggi), QStringLiteral("la lettera")))
        registra(Lettere::Canale::Stampa);
}

void TfrmLettere::cmdEmailClick()
{
    const std::optional<Lettere::Lettera> l = lettera();
    if (!l)
        return;
    const QString percorso = pdfTemporaneo(*l);
    if (percorso.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The recipient is whatever the address box holds now, not the address read from the address
    // book.
    const QString errore =
        Posta::consegna({ txtEmail->text(), l->testo.oggetto, Lettere::testoEmail(*l), percorso });
    QApplication::restoreOverrideCursor();
    // A failed delivery is shown and not logged.
    if (!errore.isEmpty()) {
        servizi().errore(this, errore);
        return;
    }
    registra(Lettere::Canale::Email);
    servizi().informazione(this,
        QStringLiteral("La lettera è stata preparata come e-mail nel programma di posta, con il "
                       "PDF allegato: rileggerla e inviarla da lì."));
}

void TfrmLettere::cmdModelloClick()
{
    // The template opened is the one for the letter currently chosen, as tipo() gives it.
    const QString cartella = servizi().cartellaProgramma();
    const Lettere::Tipo t = tipo();
    Lettere::modelloDi(cartella, t); // writes the shipped text when the file is missing
    const QString percorso = Lettere::percorsoModello(cartella, t);
    // Whether the file exists is checked after modelloDi, because only its side effect is used
    // here and its result is ignored.
    if (!QFile::exists(percorso)) {
        servizi().errore(this,
            QStringLiteral("Non è stato possibile creare il file del modello nella cartella «%1» "
                           "del programma: verificare che sia accessibile in scrittura.")
                .arg(QLatin1String(Lettere::kCartellaModelli)));
        return;
    }
    // The quotes keep a path with spaces together as one argument.
    servizi().apri(u'"' + QDir::toNativeSeparators(percorso) + u'"');
}

void TfrmLettere::cmdSalvaProtestoClick()
{
    Lettere::Protesto p;
    // An empty box gives an invalid date, which is allowed here. Only text that fails to read as a
    // date is refused.
    p.data = Pagamenti::leggiData(txtDataProtesto->text());
    if (!p.data.isValid() && !txtDataProtesto->text().trimmed().isEmpty()) {
        servizi().messaggio(
            this, dataErrata(txtDataProtesto->text(), QStringLiteral("data del protesto")));
        txtDataProtesto->setFocus();
        return;
    }
    p.ufficiale = txtUfficiale->text().simplified();
    p.repertorio = txtRepertorio->text().simplified();
    // An empty expenses box leaves p.spese at the value Lettere::Protesto starts with.
    if (!txtSpese->text().trimmed().isEmpty()) {
        const std::optional<qint64> spese = Pagamenti::leggiCentesimi(txtSpese->text());
        if (!spese) {
            servizi().messaggio(this,
                QStringLiteral("Scrivere le spese del protesto in euro, come 35,50 (o lasciare "
                               "la casella vuota)."));
            txtSpese->setFocus();
            return;
        }
        p.spese = *spese;
    }
    // The due date comes from a situation built with no payments and no rates, since only its
    // scadenza is used in this check.
    if (const auto no = Lettere::rifiutoProtesto(
            p, Pagamenti::situazione(m_dati.cambiale, {}, m_dati.oggi, {}).scadenza, m_dati.oggi)) {
        servizi().messaggio(this, *no);
        return;
    }
    // m_dati.protesto changes only after the database write succeeds. The expenses box is then
    // rewritten in the form testoEuro gives.
    if (conDatabase(
            [&](Lettere::Registro& r) { r.salvaProtesto(m_posizione, m_dati.cambiale, p); })) {
        m_dati.protesto = p;
        cmdRimuoviProtesto->setEnabled(true);
        txtSpese->setText(p.spese > 0 ? Pagamenti::testoEuro(p.spese) : QString());
        servizi().informazione(this, QStringLiteral("I dati del protesto sono stati registrati."));
    }
}

void TfrmLettere::cmdRimuoviProtestoClick()
{
    // With no stored protest there is nothing to delete, so only the boxes are cleared, without a
    // question or a database call.
    if (!m_dati.protesto) {
        for (QLineEdit* c : { txtDataProtesto, txtUfficiale, txtRepertorio, txtSpese })
            c->clear();
        return;
    }
    if (!servizi().domanda(
            this, QStringLiteral("Cancellare i dati del protesto di questa cambiale?")))
        return;
    if (conDatabase([&](Lettere::Registro& r) { r.rimuoviProtesto(m_posizione); })) {
        m_dati.protesto.reset();
        for (QLineEdit* c : { txtDataProtesto, txtUfficiale, txtRepertorio, txtSpese })
            c->clear();
        cmdRimuoviProtesto->setEnabled(false);
        txtDataProtesto->setFocus();
    }
}

void TfrmLettere::cmdRicevutaClick()
{
    const int r = grdLettere->currentRow();
    // A letter must be selected, because the receipt belongs to one log entry.
    if (r < 0 || r >= int(m_voci.size())) {
        servizi().messaggio(this,
            QStringLiteral("Scegliere nell'elenco la lettera ricevuta, poi scriverne la data."));
        grdLettere->setFocus();
        return;
    }
    // The entry is copied because the mostraRegistro call below replaces m_voci.
    const Lettere::Voce voce = m_voci[size_t(r)];
    const QString scritta = txtRicevuta->text().trimmed();
    // Empty text gives an invalid date, which clears the stored receipt.
    const QDate ricevuta = Pagamenti::leggiData(scritta);
    if (!scritta.isEmpty() && !ricevuta.isValid()) {
        servizi().messaggio(this, dataErrata(scritta, QStringLiteral("data di ricevimento")));
        txtRicevuta->setFocus();
        return;
    }
    if (const auto no = Lettere::rifiutoRicevuta(voce, ricevuta, m_dati.oggi)) {
        servizi().messaggio(this, *no);
        txtRicevuta->setFocus();
        return;
    }
    bool esiste = true;
    if (!conDatabase(
            [&](Lettere::Registro& reg) { esiste = reg.impostaRicevuta(voce.id, ricevuta); }))
        return;
    // Set once the database call succeeds, whether or not the entry still existed.
    m_ricevuteCambiate = true;
    // The old date is kept so the change can be detected after mostraRegistro recomputes it.
    const QDate prima = m_dati.diffidaRicevuta;
    mostraRegistro();
    // When the entry no longer existed, the reloaded log is all that changes.
    if (!esiste)
        return;
    // The message appears only for a demand letter of this note whose reception date for the note
    // actually changed.
    if (voce.tipo == Lettere::Tipo::Diffida && voce.posizione == m_posizione
        && m_dati.diffidaRicevuta != prima) {
        auto t = ScadenzeLegali::termini(m_dati.cambiale.DataSca, m_dati.propri);
        if (t) {
            ScadenzeLegali::interrompi(*t, m_dati.diffidaRicevuta);
            // A valid interruption date gives the new prescription date. Otherwise the
            // prescription returns to the date computed from the due date alone.
            servizi().informazione(this,
                t->interrotta.isValid()
                    ? QStringLiteral("La diffida ricevuta il %1 interrompe la prescrizione "
                                     "(artt. 2943 e 2945 c.c.): l'azione contro il debitore ora "
                                     "si prescrive il %2.")
                          .arg(giorno(t->interrotta), giorno(t->prescrizione))
                    : QStringLiteral("La prescrizione torna al %1.").arg(giorno(t->prescrizione)));
        }
    }
}
