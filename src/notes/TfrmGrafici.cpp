/*
 * Draws the charts of notes still to be collected and lets the user work through them.
 * VistaGrafico paints one report page scaled onto a millimetre sheet and keeps the chosen bar,
 * which changes by click or keys. TfrmGrafici fills m_dati and m_pagati in calcola, and ridisegna
 * then hands the view its page, bar areas and names. A chosen bar opens CambialiDelGrafico, a list
 * of that bar's notes; opening a note there closes the charts. g_aperto points at the open
 * TfrmGrafici, which sets it when built and clears it when destroyed.
 */
#include "notes/TfrmGrafici.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/filerecord.h"
#include "archive/messaggi.h"
#include "debtors/TfrmImportaAnagrafica.h"
#include "elenchi/DialogoMonitoraggio.h"
#include "monitoring/aperturacambiale.h"
#include "pagamenti/database.h"
#include "reports/stampa.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Set by each TfrmGrafici constructor and cleared only by the destructor of the same dialog, so
// aperto() returns the most recently built dialog that is still alive, or null.
TfrmGrafici* g_aperto = nullptr;

// The notes of one bar, on the list every list shares; a note opens in the register, and
// then the pictures give way to it.
class CambialiDelGrafico : public DialogoMonitoraggio
{
public:
    // The title gets a leading space for the window caption, matching the charts window's own
    // title. s_ultimaRicerca is one static string that every instance passes to the base.
    CambialiDelGrafico(QWidget* parent, const QString& titolo, std::vector<Righe::Riga> righe,
        const Pagamenti::Totali& pagati)
        : DialogoMonitoraggio(parent,
            { QStringLiteral("frmCambialiDelGrafico"), u' ' + titolo,
                QStringLiteral(":/img/banner_grafici.svg"), titolo },
            s_ultimaRicerca)
        , m_righe(std::move(righe))
        , m_pagati(pagati)
    {
    }

    // True once a double-click has gone through lstRecordsDblClick; apriBarra then closes the
    // charts.
    bool cambialeAperta() const { return m_aperta; }

protected:
    // Ignores the search text and the date: the list always holds the fixed rows of the bar it was
    // built with.
    Scansione::Raccolta costruisci(const QString&, QDate) const override
    {
        return { m_righe, {}, true };
    }
    // The paid amount for the row's position is looked up once, so the row rebuilt from the opened
    // note carries the same paid figure as the list. The lambda captures by reference and is only
    // valid during this call.
    void lstRecordsDblClick(const Righe::Riga& riga) override
    {
        const Grafici::Decimillesimi pagato = Grafici::pagatoDi(m_pagati, riga.posizione);
        AperturaCambiale::apriNelRegistro(
            this, riga, [&](const TCambiale& c) { return Grafici::rigaDi(c, pagato); });
        m_aperta = true;
    }

private:
    static QString s_ultimaRicerca;
    std::vector<Righe::Riga> m_righe;
    // A reference: the totals must outlive this dialog. In apriBarra they are the charts dialog's
    // own m_pagati, which does.
    const Pagamenti::Totali& m_pagati;
    bool m_aperta = false;
};

QString CambialiDelGrafico::s_ultimaRicerca;

} // namespace

// StrongFocus lets the view take focus by Tab and by click, which the arrow and Return keys need.
VistaGrafico::VistaGrafico(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(600, 420);
    setAccessibleName(QStringLiteral("Grafico"));
    Tastiera::segnoDelFuoco(this);
}

// Replaces the page, areas and names, then clamps the current choice into the new range. For
// example, bar 7 with five bars becomes 4, and with no bars it becomes 0. nomi needs an entry for
// each area, since the chosen index reads it.
void VistaGrafico::mostra(
    const Report::Pagina& pagina, std::vector<QRectF> aree, std::vector<QString> nomi)
{
    m_pagina = pagina;
    m_aree = std::move(aree);
    m_nomi = std::move(nomi);
    m_scelta = std::clamp(m_scelta, 0, std::max(0, int(m_aree.size()) - 1));
    setAccessibleDescription(m_nomi.empty() ? QString() : m_nomi[std::size_t(m_scelta)]);
    update();
}

// Out-of-range and unchanged indexes are ignored, so arrow keys at either end do nothing and emit
// no signal. The view itself does not repaint here: sceltaCambiata reaches ridisegna, whose call
// to mostra repaints.
void VistaGrafico::scegli(int barra)
{
    if (barra < 0 || barra >= int(m_aree.size()) || barra == m_scelta)
        return;
    m_scelta = barra;
    setAccessibleDescription(m_nomi[std::size_t(barra)]);
    QAccessibleEvent evento(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
    emit sceltaCambiata(barra);
}

// Fits the 297×192 mm sheet with one scale for both axes and centres it. For example, a 1188×600
// widget gives min(4, 3.125) = 3.125. The sheet is then about 928 pixels wide, so x is offset by
// about 130 and y by 0.
QTransform VistaGrafico::inMillimetri() const
{
    // The sheet down to its foot line: the rest of the page is blank.
    const QSizeF foglio(297, 192);
    const double scala = std::min(width() / foglio.width(), height() / foglio.height());
    QTransform t;
    t.translate((width() - foglio.width() * scala) / 2, (height() - foglio.height() * scala) / 2);
    t.scale(scala, scala);
    return t;
}

// Maps the click back to millimetres. Each bar's area is widened by a third of its width on each
// side, and any height from 40 to 180 mm counts. For example, an area at 50 mm that is 9 mm wide
// takes x from 47 to 62. Where widened areas overlap, the earlier bar wins. The result is -1
// outside every area.
int VistaGrafico::barraIn(QPointF punto) const
{
    const QPointF mm = inMillimetri().inverted().map(punto);
    for (std::size_t i = 0; i < m_aree.size(); ++i) {
        // The whole column counts, so a short bar is as easy to hit as a tall one.
        const QRectF& a = m_aree[i];
        if (mm.x() >= a.left() - a.width() / 3 && mm.x() <= a.right() + a.width() / 3
            && mm.y() >= 40 && mm.y() <= 180)
            return int(i);
    }
    return -1;
}

// The shadow is the sheet shifted 0.8 mm. k and ky are pixels per millimetre at the logical DPI:
// the painter is scaled down by them, and the same factors go to Report::dipingiPagina. Clipping
// keeps the page on the sheet, and save/restore undoes both for the next paint.
void VistaGrafico::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), QColor(0xE8, 0xEE, 0xF4));
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setTransform(inMillimetri());
    const QRectF carta(QPointF(0, 0), QSizeF(297, 192));
    pittore.fillRect(carta.translated(0.8, 0.8), QColor(0, 0, 0, 40));
    pittore.fillRect(carta, Qt::white);
    const double k = logicalDpiX() / 25.4, ky = logicalDpiY() / 25.4;
    pittore.save();
    pittore.setClipRect(carta);
    pittore.scale(1 / k, 1 / ky);
    Report::dipingiPagina(pittore, m_pagina, k, ky);
    pittore.restore();
}

void VistaGrafico::mousePressEvent(QMouseEvent* evento)
{
    // Focus is taken before the button test, so any click lets the keys work afterwards.
    setFocus(Qt::MouseFocusReason);
    if (evento->button() != Qt::LeftButton)
        return;
    // A click on a bar opens the list of its notes, as Return does on the chosen one.
    if (const int barra = barraIn(evento->position()); barra >= 0) {
        scegli(barra);
        emit apri(barra);
    }
}

void VistaGrafico::keyPressEvent(QKeyEvent* evento)
{
    // Arrow, Home and End only propose an index, and scegli drops invalid ones (End with no bars
    // gives -1). Return emits apri even with no bars, and apriBarra checks the range. Other keys
    // go to QWidget, so Tab still moves on.
    switch (evento->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        scegli(m_scelta - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        scegli(m_scelta + 1);
        return;
    case Qt::Key_Home:
        scegli(0);
        return;
    case Qt::Key_End:
        scegli(int(m_aree.size()) - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit apri(m_scelta);
        return;
    default:
        QWidget::keyPressEvent(evento);
    }
}

// No data is computed here; calcola fills m_dati and m_pagati, and until then ridisegna has
// nothing to draw.
TfrmGrafici::TfrmGrafici(QWidget* parent)
    : QDialog(parent)
{
    g_aperto = this;
    setWindowTitle(QStringLiteral(" Grafici delle cambiali da incassare"));
    setObjectName(QStringLiteral("TfrmGrafici"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #F4F8FC; }"));
    Grafica::finestraSenzaRiduzione(this);

    btnPerMese = new QPushButton(QStringLiteral("&Da incassare per mese"));
    btnAnzianita = new QPushButton(QStringLiteral("Scaduto per a&nzianità"));
    // The two type buttons are not in an exclusive group: scegliTipo sets both check states
    // itself.
    for (QPushButton* p : { btnPerMese, btnAnzianita })
        p->setCheckable(true);
    btnPerMese->setChecked(true);
    txtCodFisc = new QLineEdit;
    txtCodFisc->setMaxLength(16);
    txtCodFisc->setPlaceholderText(QStringLiteral("tutti i debitori"));
    txtCodFisc->setAccessibleName(QStringLiteral("Codice fiscale del debitore"));
    Comportamenti::trasformaTagliaMaiuscole(txtCodFisc);
    auto* lblCodFisc = new QLabel(QStringLiteral("&Codice fiscale:"));
    lblCodFisc->setBuddy(txtCodFisc);
    btnImporta = new QPushButton(QStringLiteral("Importa"));
    btnImporta->setToolTip(QStringLiteral("Importa il codice fiscale dall'archivio anagrafico."));
    btnAggiorna = new QPushButton(QStringLiteral("Aggiorna"));
    btnAggiorna->setToolTip(
        QStringLiteral("Disegna i grafici per il debitore indicato, o per tutti."));

    vista = new VistaGrafico;
    lblBarra = new QLabel;
    lblBarra->setTextFormat(Qt::PlainText);
    lblBarra->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F4E79;"));
    lblAvviso = new QLabel;
    lblAvviso->setTextFormat(Qt::PlainText);
    lblAvviso->setWordWrap(true);
    lblAvviso->setStyleSheet(QStringLiteral("color: #B00000;"));

    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnPdf = new QPushButton(QStringLiteral("Salva PDF"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    btnStampa->setToolTip(QStringLiteral("Stampa il grafico mostrato."));
    btnPdf->setToolTip(QStringLiteral("Salva il grafico mostrato in un file PDF."));

    auto* scelte = new QHBoxLayout;
    scelte->addWidget(btnPerMese);
    scelte->addWidget(btnAnzianita);
    scelte->addSpacing(24);
    scelte->addWidget(lblCodFisc);
    scelte->addWidget(txtCodFisc);
    scelte->addWidget(btnImporta);
    scelte->addWidget(btnAggiorna);
    scelte->addStretch();
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(btnStampa);
    comandi->addWidget(btnPdf);
    comandi->addStretch();
    comandi->addWidget(btnChiudi);
    auto* pagina = new QVBoxLayout(this);
    pagina->addLayout(scelte);
    pagina->addWidget(vista, 1);
    pagina->addWidget(lblBarra);
    pagina->addWidget(lblAvviso);
    pagina->addLayout(comandi);
    for (QPushButton* p :
        { btnPerMese, btnAnzianita, btnImporta, btnAggiorna, btnStampa, btnPdf, btnChiudi }) {
        // Enter presses the button that has the focus, never one elsewhere in the window.
        p->setAutoDefault(false);
        p->setMinimumHeight(30);
        // Screen readers get the tooltip text as the button's description.
        if (!p->toolTip().isEmpty())
            p->setAccessibleDescription(p->toolTip());
    }
    // Large screens get a large picture; small ones as much as they have.
    QSize misura(1000, 700);
    if (const QScreen* schermo = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize disponibile = schermo->availableGeometry().size();
        misura = misura.expandedTo(disponibile * 0.8).boundedTo(disponibile - QSize(24, 48));
    }
    resize(misura);
    setMinimumSize(760, 560);
    vista->setFocus(Qt::OtherFocusReason);

    connect(
        btnPerMese, &QPushButton::clicked, this, [this] { scegliTipo(Grafici::Tipo::PerMese); });
    connect(btnAnzianita, &QPushButton::clicked, this,
        [this] { scegliTipo(Grafici::Tipo::Anzianita); });
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGrafici::calcola);
    // Return in the code field recomputes for that debtor.
    Comportamenti::invioEsegue(txtCodFisc, [this] { calcola(); });
    connect(btnImporta, &QPushButton::clicked, this,
        [this] { TfrmImportaAnagrafica::apri(this, QStringLiteral("grafici")); });
    connect(btnStampa, &QPushButton::clicked, this, &TfrmGrafici::btnStampaClick);
    connect(btnPdf, &QPushButton::clicked, this, &TfrmGrafici::btnPdfClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(vista, &VistaGrafico::sceltaCambiata, this, &TfrmGrafici::ridisegna);
    connect(vista, &VistaGrafico::apri, this, &TfrmGrafici::apriBarra);
    Tastiera::ordineTab({ btnPerMese, btnAnzianita, txtCodFisc, btnImporta, btnAggiorna, vista,
        btnStampa, btnPdf, btnChiudi });
    Tastiera::mnemonici(this);
}

TfrmGrafici::~TfrmGrafici()
{
    if (g_aperto == this)
        g_aperto = nullptr;
}

TfrmGrafici* TfrmGrafici::aperto()
{
    return g_aperto;
}

// Messages go over this dialog once it is visible, otherwise over its parent, so a failure before
// showing appears over the caller. A database failure clears the totals and warns only once per
// dialog, through m_erroreDatoDatabase. An archive failure returns false and leaves the previous
// m_dati in place. The warning label is hidden when there is nothing to say.
bool TfrmGrafici::calcola()
{
    const QString cartella = servizi().cartellaProgramma();
    QWidget* const padre = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    // Without the payments the pictures still show the notes, at their whole amounts, and say so.
    bool senzaPagamenti = false;
    try {
        Database db(cartella);
        m_pagati = Pagamenti::Registro(db).totali();
    } catch (const ErroreDatabase& e) {
        m_pagati.clear();
        senzaPagamenti = true;
        if (!m_erroreDatoDatabase) {
            m_erroreDatoDatabase = true;
            servizi().errore(padre, e.messaggio());
        }
    }
    try {
        m_dati = Grafici::calcola(cartella, txtCodFisc->text(), m_pagati, servizi().oggi());
    } catch (const ErroreArchivio&) {
        servizi().errore(padre, kMsgArchivioNonAccessibile);
        return false;
    }
    m_dati.senzaPagamenti = senzaPagamenti;
    QStringList avvisi;
    if (senzaPagamenti)
        avvisi.append(QStringLiteral("Attenzione: i pagamenti registrati non sono disponibili "
                                     "(Tirvanto.db); gli importi sono quelli delle cambiali."));
    if (!m_dati.illeggibili.empty())
        avvisi.append(Grafici::avvisoIlleggibili(m_dati.illeggibili));
    lblAvviso->setText(avvisi.join(u' '));
    lblAvviso->setVisible(!avvisi.isEmpty());
    ridisegna();
    return true;
}

// The field is compared trimmed and upper-cased with the code the data was computed for, and
// recomputed only when they differ.
void TfrmGrafici::applicaFiltro()
{
    // What is printed or saved is always what the box asks for.
    if (txtCodFisc->text().trimmed().toUpper() != m_dati.codFisc)
        calcola();
}

// Both check states are set explicitly, because clicking an already checked button would otherwise
// uncheck it. The choice goes back to the first bar of the new type.
void TfrmGrafici::scegliTipo(Grafici::Tipo tipo)
{
    m_tipo = tipo;
    btnPerMese->setChecked(tipo == Grafici::Tipo::PerMese);
    btnAnzianita->setChecked(tipo == Grafici::Tipo::Anzianita);
    vista->scegli(0);
    ridisegna();
    vista->setFocus(Qt::OtherFocusReason);
}

// With no bars the previous picture stays. The view's choice may come from the other type, so it
// is clamped again here. Only the first page built for the chosen bar is shown.
void TfrmGrafici::ridisegna()
{
    const std::vector<Grafici::Barra>& barre = m_dati.barre(m_tipo);
    if (barre.empty())
        return;
    std::vector<QString> nomi;
    for (const Grafici::Barra& b : barre)
        nomi.push_back(Grafici::testoBarra(b));
    const int scelta = std::clamp(vista->scelta(), 0, int(barre.size()) - 1);
    vista->mostra(
        Grafici::pagina(m_dati, m_tipo, scelta).front(), Grafici::aree(m_dati, m_tipo), nomi);
    vista->setAccessibleName(m_tipo == Grafici::Tipo::PerMese
            ? QStringLiteral("Grafico da incassare per mese")
            : QStringLiteral("Grafico dello scaduto per anzianità"));
    lblBarra->setText(nomi[std::size_t(scelta)]
        + QStringLiteral(" — Invio o clic sulla barra per l'elenco delle cambiali"));
}

// The bar index is checked again because Return emits apri without a range test. A bar with no
// positions shows a message instead of an empty list.
void TfrmGrafici::apriBarra(int barra)
{
    const std::vector<Grafici::Barra>& barre = m_dati.barre(m_tipo);
    if (barra < 0 || barra >= int(barre.size()))
        return;
    const Grafici::Barra& b = barre[std::size_t(barra)];
    if (b.posizioni.empty()) {
        servizi().messaggio(this,
            QStringLiteral("Nessuna cambiale da incassare in questa barra (%1).")
                .arg(b.descrizione));
        return;
    }
    std::vector<Righe::Riga> righe;
    try {
        righe = Grafici::righe(servizi().cartellaProgramma(), b.posizioni, m_pagati);
    } catch (const ErroreArchivio&) {
        servizi().errore(this, kMsgArchivioNonAccessibile);
        return;
    }
    // m_pagati is a member of this dialog, so the reference held by the list outlives the modal
    // run.
    CambialiDelGrafico elenco(this, QStringLiteral("Cambiali da incassare: %1").arg(b.descrizione),
        std::move(righe), m_pagati);
    servizi().mostraModale(elenco);
    // The note opened waits in the register: the pictures make way for it.
    if (elenco.cambialeAperta())
        accept();
}

// Prints every page from Grafici::pagina for the current type, without the chosen-bar index the
// view uses.
void TfrmGrafici::btnStampaClick()
{
    applicaFiltro();
    Stampa::pagine(this, Grafici::pagina(m_dati, m_tipo), QStringLiteral("il grafico"));
}

// The title keeps the accent; the file name drops it. The name takes the form "Scaduto per
// anzianita <code> <yyyy-MM-dd>.pdf", with the code left out when the filter is empty.
void TfrmGrafici::btnPdfClick()
{
    applicaFiltro();
    const QString titolo = m_tipo == Grafici::Tipo::PerMese
        ? QStringLiteral("Da incassare per mese")
        : QStringLiteral("Scaduto per anzianità");
    const QString nome =
        (m_tipo == Grafici::Tipo::PerMese ? QStringLiteral("Da incassare per mese")
                                          : QStringLiteral("Scaduto per anzianita"))
        + (m_dati.codFisc.isEmpty() ? QString() : u' ' + m_dati.codFisc) + u' '
        + m_dati.oggi.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
    Stampa::salvaPdf(this, Grafici::pagina(m_dati, m_tipo), nome, titolo);
}
