#include "elenchi/elencorighe.h"

#include "app/comportamenti.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "elenchi/messaggi.h"
#include "reports/stampa.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Every line is laid out as wide as the longest line of the list, so lines never wrap and the
// list scrolls sideways to the end of the longest one; never narrower than the list, so a
// selected line is marked across it. With uniform item sizes the view asks for one size per
// layout, and the longest line is the one measured: the width costs one line, however many the
// list holds.
class DelegatoRiga : public QStyledItemDelegate
{
public:
    DelegatoRiga(const ModelloRighe& modello, QListView* lista)
        : QStyledItemDelegate(lista)
        , m_modello(modello)
        , m_lista(lista)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override
    {
        const int piuLunga = m_modello.piuLunga();
        const QSize misura = QStyledItemDelegate::sizeHint(
            opzioni, piuLunga >= 0 ? m_modello.index(piuLunga) : indice);
        return { std::max(misura.width(), m_lista->viewport()->width()), misura.height() };
    }

private:
    const ModelloRighe& m_modello;
    QListView* m_lista;
};

} // namespace

ElencoRighe::ElencoRighe(QListView* lstRecords, QLineEdit* txtTrova, QPushButton* btnTrova,
    QPushButton* btnStampa, const QString& titoloStampa, QString& ultimaRicerca)
    : QObject(lstRecords->window())
    , m_lista(lstRecords)
    , m_trova(txtTrova)
    , m_titolo(titoloStampa)
    , m_ultimaRicerca(ultimaRicerca)
{
    m_lista->setModel(&m_modello);
    m_lista->setItemDelegate(new DelegatoRiga(m_modello, m_lista));
    m_lista->setUniformItemSizes(true);
    m_lista->setWrapping(false);
    m_lista->setWordWrap(false);
    m_lista->setTextElideMode(Qt::ElideNone);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Columns align only in a fixed-pitch font, whatever the style says.
    QFont carattere(QStringLiteral("Courier New"), 12);
    carattere.setStyleHint(QFont::Monospace);
    m_lista->setFont(carattere);
    QPalette colori = m_lista->palette();
    colori.setColor(QPalette::Text, Qt::black);
    m_lista->setPalette(colori);

    Comportamenti::invioPassaA(txtTrova, btnTrova);
    btnTrova->setAutoDefault(false);
    connect(btnTrova, &QPushButton::clicked, this, &ElencoRighe::btnTrovaClick);
    if (btnStampa) {
        btnStampa->setAutoDefault(false);
        connect(btnStampa, &QPushButton::clicked, this, &ElencoRighe::btnStampaClick);
    }
    connect(m_lista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& indice) {
        if (!indice.isValid())
            return;
        // A copy: opening closes the dialog, which empties the list.
        const Righe::Riga riga = m_modello.righe()[size_t(indice.row())];
        emit apri(riga);
    });

    // By keyboard: the arrows move through the lines, Return opens the line as a double-click
    // does (the find box keeps its own Enter); Ctrl+F goes to the find box, Ctrl+P prints.
    m_lista->installEventFilter(this);
    m_lista->setAccessibleDescription(
        QStringLiteral("Le frecce scorrono le righe; Invio apre la riga selezionata."));
    auto* trova = new QShortcut(Tastiera::kTrova, m_lista->window());
    connect(trova, &QShortcut::activated, m_trova, [this] {
        m_trova->setFocus(Qt::ShortcutFocusReason);
        m_trova->selectAll();
    });
    if (btnStampa)
        Tastiera::scorciatoia(btnStampa, { Tastiera::kStampa });
    // Tab: the find box and its button, then the lines, then the rest of the window.
    Tastiera::ordineTab({ m_trova, btnTrova, m_lista });
}

bool ElencoRighe::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Reached with Tab, the list shows its first line selected, ready for the arrows and Return.
    if (oggetto == m_lista && evento->type() == QEvent::FocusIn && m_modello.rowCount() > 0
        && !m_lista->selectionModel()->hasSelection())
        seleziona(std::max(0, m_lista->currentIndex().row()));
    if (oggetto == m_lista && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            const QModelIndex indice = m_lista->currentIndex();
            if (indice.isValid())
                emit m_lista->doubleClicked(indice);
            return true;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

void ElencoRighe::mostra(Scansione::Raccolta esito)
{
    m_modello.imposta(std::move(esito.righe), esito.ordinata);
    const QString avviso = Scansione::avvisoIlleggibili(esito.illeggibili);
    if (!avviso.isEmpty()) {
        QWidget* finestra = m_lista->window();
        QTimer::singleShot(0, finestra, [finestra, avviso] { servizi().avviso(finestra, avviso); });
    }
}

void ElencoRighe::svuota()
{
    m_modello.svuota();
}

void ElencoRighe::azzeraRicerca()
{
    m_ultimaRicerca.clear();
    m_trova->clear();
}

int ElencoRighe::selezionata() const
{
    const QModelIndexList scelte = m_lista->selectionModel()->selectedIndexes();
    return scelte.isEmpty() ? -1 : scelte.first().row();
}

void ElencoRighe::seleziona(int riga)
{
    const QModelIndex indice = m_modello.index(riga);
    m_lista->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    m_lista->scrollTo(indice);
}

void ElencoRighe::btnTrovaClick()
{
    if (m_modello.rowCount() == 0) {
        servizi().messaggio(m_lista->window(), kMsgRicercaNonApplicabile);
        return;
    }
    if (selezionata() < 0)
        seleziona(0);
    const QString cercato = m_trova->text();
    const int trovata =
        Righe::trovaProssima(m_modello.righe(), selezionata(), cercato, m_ultimaRicerca);
    if (trovata >= 0)
        seleziona(trovata);
    m_ultimaRicerca = Testo::minuscoleAZ(cercato);
}

void ElencoRighe::btnStampaClick()
{
    Stampa::elenco(m_lista->window(), m_titolo, m_modello.testi());
}
