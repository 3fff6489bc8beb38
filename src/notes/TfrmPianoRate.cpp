#include "notes/TfrmPianoRate.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/ini.h"
#include "app/servizi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "notes/TfrmCalendario.h"
#include "notes/TfrmCambiali.h"
#include "notes/importi.h"
#include "notes/messaggi.h"
#include "reports/definizioni.h"

#include <QHeaderView>
#include <QShowEvent>

namespace {

enum Colonna
{
    kRata,
    kScadenza,
    kImporto,
    kLettere,
    kBollo
};

QTableWidgetItem* cella(const QString& testo, Qt::Alignment allineamento = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(testo);
    item->setTextAlignment(allineamento | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfrmPianoRate::TfrmPianoRate(QWidget* parent)
    : QDialog(parent)
    , m_aliquota(Bollo::aliquotaImpostata(servizi().cartellaProgramma()))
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
        casella->setAccessibleName(etichetta->text().chopped(1));
    }
    lblSpiegazione->setStyleSheet(QStringLiteral("color: #5A4713;"));

    using namespace Comportamenti;
    riempimentoFuoco(txtTotale, kBianco);
    riempimentoFuoco(txtPrimaScadenza, kBianco);
    cifreEVirgola(txtTotale);
    limiteCifreIntere(txtTotale, 12);
    txtTotale->setMaxLength(15);
    casellaData(txtPrimaScadenza, [this] {
        TfrmCalendario calendario(this);
        calendario.destinazione = txtPrimaScadenza;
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
    tblAnteprima->setFocusPolicy(Qt::NoFocus);
    tblAnteprima->setAlternatingRowColors(true);
    auto* intestazione = tblAnteprima->horizontalHeader();
    intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
    intestazione->setSectionResizeMode(kLettere, QHeaderView::Stretch);
    tblAnteprima->setAccessibleName(QStringLiteral("Anteprima del piano"));

    // The register's note is the model: its total owed (or, without one, its amount), its
    // instalments and its due date start the plan.
    const TCambiale nota = frmCambiali->recordDaSchermo();
    std::optional<qint64> partenza = Importi::inCentesimi(nota.Totale);
    if (!partenza || *partenza == 0)
        partenza = Importi::inCentesimi(Importi::somma(nota.Importo, nota.Cents));
    txtTotale->setText(Importi::daCentesimi(partenza.value_or(0)));
    const int rate = nota.Rate.toInt();
    spnRate->setValue(rate >= Piano::kMinimoRate && rate <= Piano::kMassimoRate ? rate : 2);
    txtPrimaScadenza->setText(nota.DataSca);

    connect(txtTotale, &QLineEdit::textChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    connect(txtPrimaScadenza, &QLineEdit::textChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    connect(spnRate, &QSpinBox::valueChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    connect(
        cboIntervallo, &QComboBox::currentIndexChanged, this, &TfrmPianoRate::aggiornaAnteprima);
    connect(btnCrea, &QPushButton::clicked, this, &TfrmPianoRate::btnCreaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    btnCrea->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    aggiornaAnteprima();
}

void TfrmPianoRate::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous())
        Grafica::centraSulPadre(this);
    QDialog::showEvent(evento);
    txtTotale->setFocus(Qt::OtherFocusReason);
}

std::optional<qint64> TfrmPianoRate::totale() const
{
    return Importi::inCentesimi(txtTotale->text());
}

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
    lblSpiegazione->setText(kMsgPianoSpiegazione.arg(spnRate->value()));
    if (rate.empty())
        return;
    const int n = int(rate.size());
    tblAnteprima->setRowCount(n + 1);
    qint64 somma = 0, bolli = 0;
    const Qt::Alignment destra = Qt::AlignRight;
    for (int i = 0; i < n; ++i) {
        const Piano::Rata& r = rate[std::size_t(i)];
        const qint64 bollo = Bollo::centesimi(r.centesimi, m_aliquota);
        somma += r.centesimi;
        bolli += bollo;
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
    const std::optional<qint64> centesimi = totale();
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
    const std::vector<TCambiale> serie =
        Piano::cambiali(frmCambiali->recordDaSchermo(), rate, *centesimi);
    qint64 primo = 0;
    try {
        ArchivioCambiali archivio(servizi().cartellaProgramma());
        primo = archivio.accodaTutti(serie);
    } catch (const ErroreArchivio&) {
        servizi().errore(this, kMsgArchivioNonAccessibile);
        return;
    }
    frmCambiali->mostraCambiale(serie.front());
    frmCambiali->lblPosizione->setText(QString::number(primo));
    const qint64 ultimo = primo + qint64(serie.size()) - 1;
    if (servizi().domanda(this, kMsgPianoCreato.arg(serie.size()).arg(primo).arg(ultimo)))
        stampaSerie(serie);
    accept();
}

// One print job, one form a page, with the margins and orientation of the note's print settings.
void TfrmPianoRate::stampaSerie(const std::vector<TCambiale>& serie)
{
    FileIni ini = FileIni::daByte({});
    try {
        ini = FileIni(percorsoProgramma(QStringLiteral("Impostazioni.ini")));
    } catch (const ErroreIni&) {
        // Unreadable settings: the designed margins.
    }
    const int superiore =
        ini.valore(QStringLiteral("Margini Cambiale"), QStringLiteral("Superiore")).toInt();
    const int sinistro =
        ini.valore(QStringLiteral("Margini Cambiale"), QStringLiteral("Sinistro")).toInt();
    const bool orizzontale =
        ini.valore(QStringLiteral("Stampa Cambiale"), QStringLiteral("Orientamento")).trimmed()
        == QLatin1String("Orizzontale");
    try {
        Report::Pagine pagine;
        for (const TCambiale& c : serie) {
            Report::Pagine una = Report::prepara(
                Report::cambiale(c, superiore, sinistro, orizzontale), servizi().oggi());
            pagine.insert(pagine.end(), una.begin(), una.end());
        }
        servizi().stampa(this, pagine);
    } catch (const std::exception&) {
        servizi().avviso(this, kMsgStampaNonRiuscita);
    }
}
