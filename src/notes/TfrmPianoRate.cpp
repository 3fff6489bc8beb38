/*
 * Builds an instalment plan from the register's note out of a total, a number of instalments, a
 * first due date and an interval. Every change of these fields redraws a read-only preview with
 * each instalment's amount, its words and its stamp duty, followed by a totals row. btnCreaClick
 * checks the fields in turn and writes the series to the archive, replacing the register's note
 * when it has a position. It then passes the first note back through m_registro.mostra and offers
 * to print the series. m_ultimeRate keeps the last valid count, which is restored when an
 * out-of-range count is entered.
 */
#include "notes/TfrmPianoRate.h"

#include "app/TfrmGuida.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/ini.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "archive/testo.h"
#include "notes/TfrmCalendario.h"
#include "notes/controllolegale.h"
#include "notes/importi.h"
#include "notes/impostazionistampa.h"
#include "notes/messaggi.h"
#include "reports/definizioni.h"

#include <QHeaderView>
#include <QShortcut>
#include <QShowEvent>

namespace {

// These are the column indices of the preview, in the order of its header labels.
enum Colonna
{
    kRata,
    kScadenza,
    kImporto,
    kLettere,
    kBollo
};

// Cells are only enabled, neither selectable nor editable, so the preview cannot be changed by
// hand.
QTableWidgetItem* cella(const QString& testo, Qt::Alignment allineamento = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(testo);
    item->setTextAlignment(allineamento | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfrmPianoRate::TfrmPianoRate(Registro registro, QWidget* parent)
    : QDialog(parent)
    , m_registro(std::move(registro))
    , m_aliquota(Bollo::aliquotaImpostata(servizi().cartellaProgramma()).aliquota)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgLogo, QStringLiteral(":/img/banner_piano.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Piano rateale"));
    for (auto [etichetta, casella] :
        { std::pair<QLabel*, QWidget*> { lblTotale, txtTotale }, { lblRate, spnRate },
            { lblPrimaScadenza, txtPrimaScadenza }, { lblIntervallo, cboIntervallo } }) {
        etichetta->setBuddy(casella);
        etichetta->setStyleSheet(QStringLiteral("color: #1F4E79; font: bold 9pt 'Verdana';"));
        // The box's accessible name is its label's text without the last character.
        casella->setAccessibleName(etichetta->text().chopped(1));
    }
    lblSpiegazione->setStyleSheet(QStringLiteral("color: #5A4713;"));

    using namespace Comportamenti;
    riempimentoFuoco(txtTotale, kBianco);
    riempimentoFuoco(txtPrimaScadenza, kBianco);
    // Twelve integer digits, a comma and two decimals make the fifteen characters allowed below.
    cifreEVirgola(txtTotale);
    limiteCifreIntere(txtTotale, 12);
    txtTotale->setMaxLength(15);
    // The calendar writes the chosen date straight into the box, whose textChanged then redraws
    // the preview.
    casellaData(txtPrimaScadenza, [this] {
        TfrmCalendario calendario(this);
        calendario.destinazione = txtPrimaScadenza;
        calendario.apreSullaData = true;
        servizi().mostraModale(calendario);
    });
    invioPassaA(txtTotale, spnRate);
    invioPassaA(txtPrimaScadenza, cboIntervallo);
    cboIntervallo->addItems(Piano::nomiIntervalli());
    cboIntervallo->setCurrentIndex(int(Piano::Intervallo::UnMese));

    tblAnteprima->setColumnCount(5);
    tblAnteprima->setHorizontalHeaderLabels(
        { QStringLiteral("Rata"), QStringLiteral("Scadenza"), QStringLiteral("Importo (€)"),
            QStringLiteral("Importo in lettere"), QStringLiteral("Bollo (€)") });
    tblAnteprima->verticalHeader()->hide();
    tblAnteprima->setSelectionMode(QAbstractItemView::NoSelection);
    tblAnteprima->setFocusPolicy(Qt::TabFocus); // read line by line with a screen reader
    tblAnteprima->setTabKeyNavigation(false);   // the arrows move in it, Tab moves on
    tblAnteprima->setAlternatingRowColors(true);
    auto* intestazione = tblAnteprima->horizontalHeader();
    intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
    intestazione->setSectionResizeMode(kLettere, QHeaderView::Stretch);
    tblAnteprima->setAccessibleName(QStringLiteral("Anteprima del piano"));

    // The register's note is the model: its total owed (or, without one, its amount), its
    // instalments and its due date start the plan.
    const TCambiale& nota = m_registro.nota;
    // A total that is unreadable or zero falls back to the amount plus its cents; if that too is
    // unreadable, the box starts from zero.
    std::optional<qint64> partenza = Importi::inCentesimi(nota.Totale);
    if (!partenza || *partenza == 0)
        partenza = Importi::inCentesimi(Importi::somma(nota.Importo, nota.Cents));
    txtTotale->setText(Importi::daCentesimi(partenza.value_or(0)));
    const int rate = nota.Rate.toInt();
    // A count stored in the note outside kMinimoRate..kMassimoRate is replaced by 2, which also
    // becomes the value to restore.
    m_ultimeRate = rate >= Piano::kMinimoRate && rate <= Piano::kMassimoRate ? rate : 2;
    spnRate->setValue(m_ultimeRate);
    txtPrimaScadenza->setText(nota.DataSca);

    // The connections come after the initial values, so filling the boxes above draws no preview;
    // the single explicit call below draws the first one.
    connect(txtTotale, &QLineEdit::textChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    connect(txtPrimaScadenza, &QLineEdit::textChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    // Typed numbers are taken when the box is left or Enter is pressed, so that "150" is seen
    // whole and refused rather than cut to "15"; the arrows stop at the range's ends.
    spnRate->setKeyboardTracking(false);
    // The range is wider than the allowed counts, so a typed 150 reaches rateValide, which warns
    // and restores the count, instead of being clamped by the spin box.
    spnRate->setRange(0, 999);
    connect(spnRate, &QSpinBox::valueChanged, this, [this] {
        if (rateValide())
            aggiornaAnteprima();
    });
    connect(txtTotale, &QLineEdit::editingFinished, this, [this] {
        // Only a non-empty text that does not read gives a warning; an empty box, and any edit
        // while the dialog is not visible, pass silently.
        if (!totale() && !Testo::taglia(txtTotale->text()).isEmpty() && isVisible())
            servizi().avviso(this, kMsgPianoTotaleNonValido);
    });
    connect(
        cboIntervallo, &QComboBox::currentIndexChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    connect(btnCrea, &QPushButton::clicked, this, &TfrmPianoRate::btnCreaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    btnCrea->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    aggiornaAnteprima();
    // F1: the guide's topic of this screen, as on the screens with a Guida button.
    auto* guida = new QShortcut(Tastiera::kGuida, this);
    connect(guida, &QShortcut::activated, this, [this] { apriGuida(this, Guida::Tema::Cambiali); });
    Tastiera::mnemonici(this);
}

void TfrmPianoRate::showEvent(QShowEvent* evento)
{
    // The dialog is centred only when the program shows it, not when the window system shows it
    // again; the total box gets the focus each time.
    if (!evento->spontaneous())
        Grafica::centraSulPadre(this);
    QDialog::showEvent(evento);
    txtTotale->setFocus(Qt::OtherFocusReason);
}

std::optional<qint64> TfrmPianoRate::totale() const
{
    return Importi::inCentesimi(txtTotale->text());
}

// An unreadable total gives an empty plan. A date that does not read is passed on as an invalid
// QDate, and btnCreaClick takes an empty plan with a valid total as a date problem. The combo's
// index is cast to Piano::Intervallo, so the names must keep the enum's order.
std::vector<Piano::Rata> TfrmPianoRate::piano() const
{
    const std::optional<qint64> centesimi = totale();
    if (!centesimi)
        return {};
    return Piano::calcola(*centesimi, spnRate->value(),
        QDate::fromString(txtPrimaScadenza->text().trimmed(), QStringLiteral("dd/MM/yyyy")),
        Piano::Intervallo(cboIntervallo->currentIndex()));
}

void TfrmPianoRate::aggiornaAnteprima()
{
    const std::vector<Piano::Rata> rate = piano();
    tblAnteprima->setRowCount(0);
    // The explanation is refreshed even when the plan is empty, so its count always follows the
    // spin box.
    QString spiegazione = kMsgPianoSpiegazione.arg(spnRate->value());
    if (const qint64 posizione = m_registro.posizione; posizione > 0)
        spiegazione += QStringLiteral(" La scheda n. %1 dell'archivio sarà sostituita dalla prima "
                                      "rata.")
                           .arg(posizione);
    lblSpiegazione->setText(spiegazione);
    // An empty plan leaves the table with no rows.
    if (rate.empty())
        return;
    const int n = int(rate.size());
    // The extra row holds the totals.
    tblAnteprima->setRowCount(n + 1);
    qint64 somma = 0, bolli = 0;
    const Qt::Alignment destra = Qt::AlignRight;
    for (int i = 0; i < n; ++i) {
        const Piano::Rata& r = rate[std::size_t(i)];
        // The stamp is computed for each instalment on its own, and the totals row sums the
        // stamps.
        const qint64 bollo = Bollo::centesimi(r.centesimi, m_aliquota);
        somma += r.centesimi;
        bolli += bollo;
        // Integer division drops the cents: 125050 cents give "1250" for the words, and the cents
        // come from the text after the comma of the formatted amount.
        const QString euro = QString::number(r.centesimi / 100);
        tblAnteprima->setItem(i, kRata, cella(QStringLiteral("%1/%2").arg(r.numero).arg(n)));
        tblAnteprima->setItem(
            i, kScadenza, cella(r.scadenza.toString(QStringLiteral("dd/MM/yyyy"))));
        tblAnteprima->setItem(i, kImporto, cella(Importi::daCentesimi(r.centesimi), destra));
        tblAnteprima->setItem(i, kLettere,
            cella(Importi::inLettere(euro) + u'/'
                + Importi::daCentesimi(r.centesimi).section(u',', 1)));
        tblAnteprima->setItem(i, kBollo, cella(Importi::daCentesimi(bollo), destra));
    }
    QFont grassetto = tblAnteprima->font();
    grassetto.setBold(true);
    const QString etichette[] = { QStringLiteral("Totale"), QString(), Importi::daCentesimi(somma),
        QString(), Importi::daCentesimi(bolli) };
    for (int c = 0; c < 5; ++c) {
        auto* item = cella(etichette[c], c == kImporto || c == kBollo ? destra : Qt::AlignLeft);
        item->setFont(grassetto);
        tblAnteprima->setItem(n, c, item);
    }
}

void TfrmPianoRate::btnCreaClick()
{
    // The checks run in this order and stop at the first failure, each moving the focus to the box
    // at fault.
    if (!rateValide())
        return;
    const std::optional<qint64> centesimi = totale();
    if (!centesimi && !Testo::taglia(txtTotale->text()).isEmpty()) {
        servizi().avviso(this, kMsgPianoTotaleNonValido);
        txtTotale->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A total smaller in cents than the count is refused: 3 instalments need at least 3 cents.
    if (!centesimi || *centesimi < spnRate->value()) {
        servizi().avviso(this, kMsgPianoTotale);
        txtTotale->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::vector<Piano::Rata> rate = piano();
    if (rate.empty()) {
        servizi().avviso(this, kMsgPianoData);
        txtPrimaScadenza->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The register's amount box holds ten digits of euros: a larger note would be stored cut
    // while its words say the whole amount.
    if (rate.front().centesimi >= Piano::kMassimoCentesimiRata) {
        servizi().avviso(
            this, kMsgPianoRataTroppoGrande.arg(Importi::daCentesimi(rate.front().centesimi)));
        spnRate->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A note already in the archive becomes the first instalment: left in place, its debt
    // would be counted twice.
    const qint64 sostituita = m_registro.posizione;
    if (sostituita > 0 && !servizi().domanda(this, kMsgPianoSostituzione.arg(sostituita)))
        return;

    const std::vector<TCambiale> serie = Piano::cambiali(m_registro.nota, rate, *centesimi);
    qint64 primo = 0;
    try {
        ArchivioCambiali archivio(servizi().cartellaProgramma());
        primo = sostituita > 0 ? archivio.sostituisciEAccoda(sostituita, serie)
                               : archivio.accodaTutti(serie);
    } catch (const ErroreArchivio&) {
        servizi().errore(this, kMsgArchivioNonAccessibile);
        return;
    }
    // The register is told only when it supplied a callback. It receives the first note with the
    // replaced position, or else with the first appended one.
    if (m_registro.mostra)
        m_registro.mostra(serie.front(), sostituita > 0 ? sostituita : primo);
    // With a replaced note, say position 7, and 4 notes, one note takes position 7 and 3 are
    // appended, so aggiunte is 3 and, with primo 20, ultimo is 22. Without a replacement all 4 are
    // appended, and primo 20 gives ultimo 23.
    const qint64 aggiunte = qint64(serie.size()) - (sostituita > 0 ? 1 : 0);
    const qint64 ultimo = primo + aggiunte - 1;
    const QString creato = sostituita > 0
        ? kMsgPianoCreatoSostituita.arg(serie.size()).arg(sostituita).arg(primo).arg(ultimo)
        : kMsgPianoCreato.arg(serie.size()).arg(primo).arg(ultimo);
    // Printing is offered only after the archive is written, and the dialog closes whether or not
    // the user prints.
    if (servizi().domanda(this, creato))
        stampaSerie(serie);
    accept();
}

bool TfrmPianoRate::rateValide()
{
    const int rate = spnRate->value();
    if (rate >= Piano::kMinimoRate && rate <= Piano::kMassimoRate) {
        // A valid count is remembered as the one to restore.
        m_ultimeRate = rate;
        return true;
    }
    servizi().avviso(this, kMsgPianoNumeroRate.arg(Piano::kMinimoRate).arg(Piano::kMassimoRate));
    // The blocker keeps the restored value from firing valueChanged. The preview never showed the
    // refused count, so it needs no redraw.
    const QSignalBlocker silenzio(spnRate);
    spnRate->setValue(m_ultimeRate);
    spnRate->setFocus(Qt::OtherFocusReason);
    spnRate->selectAll();
    return false;
}

// One print job, one form a page, with the margins and orientation of the note's print
// settings. Texts too long for their boxes are named once for the whole series first.
void TfrmPianoRate::stampaSerie(const std::vector<TCambiale>& serie)
{
    // An empty question means the legal check found nothing to ask. Declining cancels only the
    // printing, not the series already written.
    if (const QString domanda = ControlloLegale::domandaSerie(serie, m_aliquota);
        !domanda.isEmpty() && !servizi().domanda(this, domanda))
        return;
    const ImpostazioniStampa::Valori impostazioni =
        ImpostazioniStampa::leggi(servizi().cartellaProgramma());
    // Discarded print settings are reported, but printing goes on.
    if (!impostazioni.scartati.isEmpty())
        servizi().avviso(this, ImpostazioniStampa::avvisoScartati(impostazioni.scartati));
    try {
        Report::Pagine pagine;
        QStringList caselle;
        QStringList rateTagliate;
        for (std::size_t i = 0; i < serie.size(); ++i) {
            Report::Pagine una =
                Report::prepara(Report::cambiale(serie[i], impostazioni.superiore,
                                    impostazioni.sinistro, impostazioni.orizzontale),
                    servizi().oggi());
            bool tagliata = false;
            for (const Report::Pagina& pagina : una) {
                for (const Report::Elemento& e : pagina.elementi) {
                    if (!Report::tagliato(e, pagina.foglio))
                        continue;
                    tagliata = true;
                    const QString riga =
                        QStringLiteral("- ") + Report::didascaliaCambiale(e.oggetto);
                    // Each cut box is listed once however many instalments cut it, while
                    // rateTagliate names the instalments, as "2/5".
                    if (!caselle.contains(riga))
                        caselle << riga;
                }
            }
            if (tagliata)
                rateTagliate << QStringLiteral("%1/%2").arg(i + 1).arg(serie.size());
            pagine.insert(pagine.end(), una.begin(), una.end());
        }
        // When every instalment has a cut box, the text says so instead of listing them all.
        if (!caselle.isEmpty()
            && !servizi().domanda(this,
                kMsgTestiTagliatiSerie.arg(caselle.join(u'\n'),
                    rateTagliate.size() == qsizetype(serie.size())
                        ? QStringLiteral("in tutte le rate")
                        : QStringLiteral("nelle rate ") + rateTagliate.join(QStringLiteral(", ")))))
            return;
        servizi().stampa(this, pagine);
    } catch (const std::exception&) {
        // Any std::exception from preparing or printing the pages ends in this one failure
        // message.
        servizi().avviso(this, kMsgStampaNonRiuscita);
    }
}
