/*
 * Builds the export dialog. The constructor sets up the toolbar buttons and their hints, loads the
 * archive's cells from the program folder through the given loader into a ModelloEsportazione
 * shown in the grid, and sizes the grid's columns from the sheet's widths. Both export buttons
 * lead to esporta(). It refuses when the model reports an incomplete load, asks for confirmation,
 * writes the file the sheet names for the chosen format under a wait cursor, and offers to open
 * it. The help button opens the topic given at construction, and Esci rejects the dialog.
 */
#include "reports/TfrmEsporta.h"

#include "app/TfrmGuida.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/messaggi.h"
#include "reports/messaggi.h"
#include "reports/modelloesportazione.h"

#include <QApplication>
#include <QHeaderView>
#include <QShowEvent>

namespace {

// The wait cursor while a long operation blocks the window.
class CursoreAttesa
{
public:
    // The cursor is set on construction and restored on destruction, so every exit from the scope
    // puts it back, a thrown exception included. Copying is deleted because a copy would restore
    // it twice.
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

} // namespace

TfrmEsporta::TfrmEsporta(const Esportazione::Foglio& foglio, Caricatore carica,
    const QString& titolo, Guida::Tema tema, QWidget* parent)
    : QDialog(parent)
    , m_tema(tema)
{
    setupUi(this);
    setWindowTitle(titolo);
    Grafica::finestraFissa(this);
    setStyleSheet(
        QStringLiteral("#panBarra { background: white; border-bottom: 1px solid #CDDFEE; }"
                       "#panInfo { background-color: #6A5ACD; color: white; }"));

    Grafica::immagine(imgLogo, QStringLiteral(":/img/logo.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Tirvanto 3.0"));
    Grafica::immagine(imgMano, QStringLiteral(":/img/mano.svg"));
    imgMano->setAccessibleName(QStringLiteral("Scegliere il formato del file da esportare"));

    // One row per toolbar button: its icon's resource name (used as :/img/ico_<name>.svg), its
    // caption and its hint.
    struct Pulsante
    {
        QToolButton* pulsante;
        const char* icona;
        const char* testo;
        const char* suggerimento;
    };
    // clang-format off
    const Pulsante pulsanti[] = {
        {cmdEsporta, "excel", "Excel (.xls)", "Esporta l'archivio in formato Microsoft Excel."},
        {cmdEsportaXlsx, "xlsx", "Excel (.xlsx)", "Esporta l'archivio in una cartella di lavoro di Microsoft Excel (.xlsx)."},
        {cmdGuida, "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
        {cmdEsci, "esci", "Esci", "Esci da questo ambiente di lavoro."},
    };
    // clang-format on
    for (const Pulsante& p : pulsanti) {
        // Only the help button's hint gets its keyboard shortcut appended. The same text goes to
        // the button and to the info panel.
        const QString suggerimento = QString::fromUtf8(p.suggerimento)
            + (p.pulsante == cmdGuida ? Tastiera::scorciatoia(cmdGuida, { Tastiera::kGuida })
                                      : QString());
        Grafica::pulsanteBarra(p.pulsante,
            QStringLiteral(":/img/ico_%1.svg").arg(QLatin1String(p.icona)),
            QString::fromUtf8(p.testo), suggerimento);
        Comportamenti::suggerimento(p.pulsante, panInfo, suggerimento);
    }
    // Each background area is tied to panInfo through svuotaSuggerimento, the counterpart of the
    // per-button hints above. For the grid this is its viewport rather than the grid itself.
    for (QWidget* sfondo : { static_cast<QWidget*>(this), static_cast<QWidget*>(panBarra),
             static_cast<QWidget*>(imgLogo), static_cast<QWidget*>(imgMano), grdRecords->viewport(),
             static_cast<QWidget*>(panInfo) })
        Comportamenti::svuotaSuggerimento(sfondo, panInfo);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmEsporta::cmdEsportaClick);
    connect(cmdEsportaXlsx, &QToolButton::clicked, this, &TfrmEsporta::cmdEsportaXlsxClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmEsporta::cmdGuidaClick);
    // Esci closes the dialog through reject(), so exec() returns Rejected.
    connect(cmdEsci, &QToolButton::clicked, this, &QDialog::reject);

    {
        // The loader runs inside this block so the wait cursor covers only the loading. It is
        // restored before any error message below appears.
        CursoreAttesa attesa;
        // The model is parented to the dialog, which deletes it.
        m_modello = new ModelloEsportazione(foglio, carica(servizi().cartellaProgramma()), this);
    }
    // A partial load is reported once at opening and the grid still shows what was read. esporta()
    // checks the same flag again before writing.
    if (m_modello->righe().incompleto())
        servizi().errore(this, kMsgArchivioNonAccessibile);
    grdRecords->setModel(m_modello);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdRecords->horizontalHeader()->setHighlightSections(false);
    // Column 0 is fixed at 60 px; the sheet's columns start at grid column 1, hence the +1 below.
    // A sheet width of 150 becomes 100.
    grdRecords->setColumnWidth(0, 60);
    // The files' widths are generous pixel counts; two thirds of them suit the screen.
    for (std::size_t c = 0; c < foglio.colonne.size(); ++c)
        grdRecords->setColumnWidth(int(c) + 1, foglio.colonne[c].larghezza * 2 / 3);
    Tastiera::mnemonici(this);
}

void TfrmEsporta::showEvent(QShowEvent* evento)
{
    // Only a show the program asked for centres the window. A spontaneous one, coming from the
    // window system, keeps the current position.
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QDialog::showEvent(evento);
}

void TfrmEsporta::cmdEsportaClick()
{
    esporta(false);
}

void TfrmEsporta::cmdEsportaXlsxClick()
{
    esporta(true);
}

void TfrmEsporta::cmdGuidaClick()
{
    apriGuida(this, m_tema);
}

// Shared by both export buttons. xlsx picks the sheet's .xlsx file name and writer; false picks
// the .xls ones.
void TfrmEsporta::esporta(bool xlsx)
{
    if (m_modello->righe().incompleto()) {
        // What is on screen is not the whole archive: the previous files stay as they are.
        servizi().errore(this, kMsgArchivioNonAccessibile);
        return;
    }
    // Declining the confirmation leaves the files untouched.
    if (!servizi().domanda(this, kMsgDomandaEsporta))
        return;
    const Esportazione::Foglio& foglio = m_modello->foglio();
    const QString percorso =
        percorsoProgramma(QString::fromUtf8(xlsx ? foglio.fileXlsx : foglio.fileXls));
    try {
        // The cursor lives inside the try, so it is already restored when the failure message
        // shows.
        CursoreAttesa attesa;
        if (xlsx)
            Esportazione::esportaXlsx(percorso, foglio, m_modello->righe());
        else
            Esportazione::esportaXls(percorso, foglio, m_modello->righe());
    } catch (const std::exception&) {
        // Any std::exception from either writer ends in this one message, and the offer to open
        // the file is skipped.
        servizi().messaggio(this, kMsgEsportazioneFallita);
        return;
    }
    // The written file is opened only after a yes to the success question. Its path goes to
    // TMisc::Open wrapped in double quotes.
    if (servizi().domanda(this, kMsgEsportazioneRiuscita))
        TMisc::Open(u'"' + percorso + u'"');
}
