/*
 * The payment summary's menu screen. The user gives a debtor's codice fiscale (typed or imported)
 * and a date range, and the screen opens TfrmRiepCosti for that range, or the debtor's account
 * statement. Day and month boxes are pick-only lists driven by CasellaElenco; years are digit-only
 * line edits. btnVisualizzaClick checks the six boxes through Riepiloghi::verifica and shows the
 * dates it derives in two labels. richiesta() reads those labels, so the check must run before it.
 * formShow resets every box each time the program shows the screen.
 */
#include "summaries/TfrmMenuRiepCosti.h"

#include "app/TfrmGuida.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "debtors/TfrmImportaAnagrafica.h"
#include "pagamenti/TfrmEstrattoConto.h"
#include "summaries/TfrmRiepCosti.h"
#include "summaries/messaggi.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QShowEvent>

TfrmMenuRiepCosti* frmMenuRiepCosti = nullptr;

namespace {

// A day or month box: its value is picked from the drop-down list and nothing can be typed.
// Backspace and Delete empty it, Left and Right pass, F4 and Alt+Up/Down open the list, Enter
// moves on; any other key is swallowed. A text that is not one of the list's (set by the
// program, or left from earlier) is emptied when the focus leaves the box, and each time the
// box gets the focus its list loses its selected entry, so picking the same one again counts.
class CasellaElenco : public QObject
{
public:
    // The filter goes on both the combo box and its line edit, because key and focus events reach
    // the line edit. Being the box's child, the object lives and dies with it. A day box is
    // recognised by its validity function being Riepiloghi::giornoValido.
    CasellaElenco(QComboBox* box, QWidget* prossimo, bool (*valido)(QStringView))
        : QObject(box)
        , m_box(box)
        , m_prossimo(prossimo)
        , m_valido(valido)
    {
        // A text is never added to the list as a new entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(12);
        box->lineEdit()->setReadOnly(true);
        box->lineEdit()->setMaxLength(valido == Riepiloghi::giornoValido ? 2 : 9);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn: {
            const QString testo = m_box->currentText();
            // Blocks the box's signals, so clearing the index and putting the text back notify no
            // one.
            const QSignalBlocker blocco(m_box);
            m_box->setCurrentIndex(-1);
            m_box->setEditText(testo);
            return false;
        }
        case QEvent::FocusOut:
            // Skipped while the box's own drop-down list is showing, so opening the list does not
            // empty the text.
            if (!m_box->view()->isVisible() && !m_valido(m_box->currentText()))
                m_box->setEditText(QString());
            return false;
        case QEvent::KeyPress:
            return tasto(*static_cast<QKeyEvent*>(evento));
        default:
            return false;
        }
    }

private:
    // Returns true to swallow the key, false to let the box or the window handle it.
    bool tasto(const QKeyEvent& tasto)
    {
        switch (tasto.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_prossimo->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_box->setCurrentIndex(-1);
            m_box->setEditText(QString());
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_F4:
        case Qt::Key_Tab: // moving on, closing and help belong to the window
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_F1:
            return false;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Plain Up and Down are swallowed, so the value cannot be stepped through the list.
            // With Alt they pass and open the list.
            return !(tasto.modifiers() & Qt::AltModifier);
        default:
            // Everything else, printable keys included, is swallowed unless Ctrl is held.
            return !(tasto.modifiers() & Qt::ControlModifier); // the shortcuts pass
        }
    }

    QComboBox* m_box;
    QWidget* m_prossimo;
    bool (*m_valido)(QStringView);
};

} // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget* parent)
    : SchermoPieno(parent)
{
    setupUi(this);
    impostaPannello(panSchermo);
    panSchermo->setStyleSheet(QStringLiteral(
        "#panSchermo { background-color: white; border: 1px solid #CDDFEE; }"
        " QLabel, QGroupBox { color: #1F4E79; }"
        " QGroupBox { border: 1px solid #9DB8D2; border-radius: 6px; margin-top: 10px; }"
        " QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 2px; }"));
    lblAttendere->setStyleSheet(QStringLiteral("color: #008B8B;"));

    Grafica::immagine(icoTitolo, QStringLiteral(":/img/banner_riepiloghi.svg"));
    icoTitolo->setAccessibleName(QStringLiteral("Riepilogo pagamenti"));
    Grafica::immagine(icoIstruzioni, QStringLiteral(":/img/istruzioni_riepilogo.svg"));
    icoIstruzioni->setAccessibleName(kIstruzioniRichiesta);
    Grafica::immagine(icoGirl, QStringLiteral(":/img/figura_donna.svg"));
    Grafica::immagine(icoOmino, QStringLiteral(":/img/persona.svg"));
    Grafica::pulsanteImmagine(impCliente, QStringLiteral(":/img/freccia_importa.svg"),
        QStringLiteral("Importa codice fiscale"), kSuggerimentoImporta);
    impCliente->setToolTip(kSuggerimentoImporta);

    txtCliente->setAccessibleName(lblCampo01->text());
    Comportamenti::trasformaTagliaMaiuscole(txtCliente);
    Comportamenti::soloArchiviabili(txtCliente);
    Comportamenti::invioPassaA(txtCliente, txtGiornoInizio);

    // One day or month box, the widget that Enter moves to, whether it takes days or months, and
    // its accessible name.
    struct Elenco
    {
        QComboBox* box;
        QWidget* prossimo;
        bool giorno;
        const char* nome;
    };
    // clang-format off
    const Elenco elenchi[] = {
        { txtGiornoInizio, txtMeseInizio, true,  "Giorno di inizio intervallo" },
        { txtMeseInizio,   txtAnnoInizio, false, "Mese di inizio intervallo" },
        { txtGiornoFine,   txtMeseFine,   true,  "Giorno di fine intervallo" },
        { txtMeseFine,     txtAnnoFine,   false, "Mese di fine intervallo" },
    };
    // clang-format on
    for (const Elenco& e : elenchi) {
        e.box->addItems(e.giorno ? Riepiloghi::giorni() : Riepiloghi::mesi());
        // Owned by the box, as its child.
        new CasellaElenco(
            e.box, e.prossimo, e.giorno ? Riepiloghi::giornoValido : Riepiloghi::meseValido);
        e.box->setAccessibleName(QString::fromUtf8(e.nome));
    }
    txtAnnoInizio->setAccessibleName(QStringLiteral("Anno di inizio intervallo"));
    txtAnnoFine->setAccessibleName(QStringLiteral("Anno di fine intervallo"));
    Comportamenti::soloCifre(txtAnnoInizio);
    Comportamenti::soloCifre(txtAnnoFine);
    Comportamenti::invioPassaA(txtAnnoInizio, txtGiornoFine);
    Comportamenti::invioPassaA(txtAnnoFine, btnVisualizza);

    // The click handler builds and shows the summary before returning to the event loop, so the
    // waiting label is shown and repainted on press, before clicked arrives.
    connect(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepCosti::btnVisualizzaMouseDown);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
    connect(
        btnEstrattoConto, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEstrattoContoClick);
    btnEstrattoConto->setAccessibleDescription(
        QStringLiteral("Mostra l'estratto conto del debitore con questo codice fiscale: le "
                       "cambiali non pagate, il residuo e gli interessi a oggi."));
    btnEstrattoConto->setToolTip(btnEstrattoConto->accessibleDescription());
    // A name imported without a codice fiscale stands until the box is typed in.
    connect(txtCliente, &QLineEdit::textEdited, this, [this] { m_nomeImportato.clear(); });
    connect(impCliente, &QPushButton::clicked, this, &TfrmMenuRiepCosti::impClienteClick);

    btnEsci->setAccessibleDescription(
        Tastiera::scorciatoia(btnEsci, { Tastiera::kEsci }).trimmed());
    // The tab order matches the Enter chain: client, start day, month, year, end day, month, year,
    // then the buttons.
    Tastiera::ordineTab({ txtCliente, impCliente, txtGiornoInizio, txtMeseInizio, txtAnnoInizio,
        txtGiornoFine, txtMeseFine, txtAnnoFine, btnVisualizza, btnEstrattoConto, btnEsci });
    // F1: the guide's topic of this screen, as on the screens with a Guida button.
    auto* guida = new QShortcut(Tastiera::kGuida, this);
    connect(
        guida, &QShortcut::activated, this, [this] { apriGuida(this, Guida::Tema::Riepilogo); });
    Tastiera::mnemonici(this);
}

// Only shows from the program, not ones from the window system, reset the screen, so every opening
// starts blank.
void TfrmMenuRiepCosti::showEvent(QShowEvent* evento)
{
    SchermoPieno::showEvent(evento);
    if (!evento->spontaneous())
        formShow();
}

void TfrmMenuRiepCosti::formShow()
{
    txtCliente->clear();
    m_nomeImportato.clear();
    for (QComboBox* box : { txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine }) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    // Both years start at the current year from servizi().oggi(); days and months start empty.
    const QString anno = QString::number(servizi().oggi().year());
    txtAnnoInizio->setText(anno);
    txtAnnoFine->setText(anno);
    lblAttendere->hide();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// Maps the field a verdict points to onto its widget; Nessuna gives nullptr, which leaves the
// focus where it is.
QWidget* TfrmMenuRiepCosti::casella(Riepiloghi::Casella quale) const
{
    using Riepiloghi::Casella;
    switch (quale) {
    case Casella::GiornoInizio:
        return txtGiornoInizio;
    case Casella::MeseInizio:
        return txtMeseInizio;
    case Casella::AnnoInizio:
        return txtAnnoInizio;
    case Casella::GiornoFine:
        return txtGiornoFine;
    case Casella::MeseFine:
        return txtMeseFine;
    case Casella::AnnoFine:
        return txtAnnoFine;
    case Casella::Nessuna:
        break;
    }
    return nullptr;
}

void TfrmMenuRiepCosti::impClienteClick()
{
    // The import dialog writes the chosen debtor's codice fiscale into txtCliente.
    TfrmImportaAnagrafica::apri(this, QStringLiteral("riepilogo"));
}

void TfrmMenuRiepCosti::btnVisualizzaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    // Cleared first, so after a failed check the labels show only what verifica returned.
    lblDataInizio->clear();
    lblDataFine->clear();
    const Riepiloghi::Verdetto verdetto = Riepiloghi::verifica(
        { txtGiornoInizio->currentText(), txtMeseInizio->currentText(), txtAnnoInizio->text() },
        { txtGiornoFine->currentText(), txtMeseFine->currentText(), txtAnnoFine->text() });
    lblDataInizio->setText(verdetto.dataInizio);
    lblDataFine->setText(verdetto.dataFine);
    if (!verdetto.valida()) {
        lblAttendere->hide();
        if (verdetto.avviso)
            servizi().avviso(this, verdetto.messaggio);
        else
            servizi().messaggio(this, verdetto.messaggio);
        if (QWidget* fuoco = casella(verdetto.fuoco))
            fuoco->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        // Built from richiesta(), which reads the labels just set. Any std::exception while
        // building or showing it hides the waiting label and reports kMsgFileNonAccessibile.
        TfrmRiepCosti prospetto(richiesta(), this);
        servizi().mostraModale(prospetto);
        lblAttendere->hide();
    } catch (const std::exception&) {
        lblAttendere->hide();
        servizi().messaggio(this, kMsgFileNonAccessibile);
    }
}

void TfrmMenuRiepCosti::btnEsciClick()
{
    close();
}

// Takes the verified dates from the labels, not the raw boxes.
TfrmRiepCosti::Richiesta TfrmMenuRiepCosti::richiesta() const
{
    return { txtCliente->text(), lblDataInizio->text(), lblDataFine->text() };
}

void TfrmMenuRiepCosti::debitoreImportato(const QString& nome, const QString& codFisc)
{
    // setText does not emit textEdited, so the name kept here survives this change of the box.
    txtCliente->setText(codFisc);
    m_nomeImportato = nome.simplified();
}

void TfrmMenuRiepCosti::btnEstrattoContoClick()
{
    const QString codFisc = txtCliente->text().trimmed();
    if (codFisc.isEmpty() && m_nomeImportato.isEmpty()) {
        servizi().avviso(this,
            QStringLiteral("Per l'estratto conto indicare il codice fiscale del debitore, oppure "
                           "importare il debitore dall'archivio anagrafico con il pulsante "
                           "accanto alla casella."));
        txtCliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    TfrmEstrattoConto estratto(this);
    // The codice fiscale wins when present; the imported name is passed only when the box is
    // empty. When calcola returns false, nothing is shown.
    if (!estratto.calcola({ codFisc.isEmpty() ? m_nomeImportato : QString(), codFisc }))
        return;
    servizi().mostraModale(estratto);
}
