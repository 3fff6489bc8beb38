/*
 * The main menu. Three columns of buttons open the registers given by Destinazioni, and the corner
 * buttons open information, the guide, product notes, the website and exit. Under the subtitle a
 * line counts the notes to collect. Each show the program asks for hides that line and sets
 * m_contaInAttesa. The next paintEvent clears the flag and queues contaDaIncassare with a
 * zero-delay timer; that function asks the daIncassare callback for the counts, shows the parts
 * that have numbers, and collocaDaIncassare centres them. A destination or callback that was never
 * set makes its button do nothing.
 */
#include "app/TfrmAvvio.h"

#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "app/applicazione.h"
#include "app/grafica.h"
#include "app/produttore.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/filerecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // The minimum size is the panel's designed size, so the centred panel is never cut.
    setMinimumSize(panMenu->size());
    panMenu->setStyleSheet(
        QStringLiteral("#panMenu { background-color: white; border: 1px solid #CDDFEE; }"));
    const QString barra = QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, stop:1 white);"
        " border: none;");
    shpBarra1->setStyleSheet(barra);
    shpBarra2->setStyleSheet(barra);
    Grafica::immagine(imgTitolo, QStringLiteral(":/img/titolo.svg"));
    imgTitolo->setAccessibleName(QStringLiteral("Tirvanto 3.0"));
    Grafica::immagine(imgSottotitolo, QStringLiteral(":/img/sottotitolo.svg"));

    // One menu column: its three buttons, the suffix of its image resources, its title and the
    // slot that opens its register.
    struct Colonna
    {
        QPushButton *immagine, *didascalia, *icona;
        const char* nome;
        QString titolo;
        void (TfrmAvvio::*apri)();
    };
    const Colonna colonne[] = {
        { imgAnagrafica, btnAnagrafica, appAnagrafica, "anagrafica",
            QStringLiteral("Archivio Anagrafico"), &TfrmAvvio::apriAnagrafica },
        { imgCambiali, btnCambiali, appCambiali, "cambiali", QStringLiteral("Registro Cambiali"),
            &TfrmAvvio::apriCambiali },
        { imgRiepiloghi, btnRiepiloghi, appRiepiloghi, "riepiloghi",
            QStringLiteral("Riepiloghi Pagamenti"), &TfrmAvvio::apriRiepiloghi },
    };
    for (const Colonna& c : colonne) {
        const QString nome = QLatin1String(c.nome);
        const QString descrizione = QStringLiteral("Apre %1.").arg(c.titolo);
        // The resources come from nome; for example "cambiali" gives ":/img/colonna_cambiali.svg",
        // ":/img/didascalia_cambiali.svg" and ":/img/app_cambiali.svg".
        Grafica::pulsanteImmagine(
            c.immagine, QStringLiteral(":/img/colonna_%1.svg").arg(nome), c.titolo, descrizione);
        Grafica::pulsanteImmagine(c.didascalia, QStringLiteral(":/img/didascalia_%1.svg").arg(nome),
            c.titolo, descrizione);
        Grafica::pulsanteImmagine(
            c.icona, QStringLiteral(":/img/app_%1.svg").arg(nome), c.titolo, descrizione);
        // All three buttons of a column open the same register.
        for (QPushButton* p : { c.immagine, c.didascalia, c.icona })
            connect(p, &QPushButton::clicked, this, c.apri);
        // One stop of the Tab key for each column: its caption.
        c.immagine->setFocusPolicy(Qt::NoFocus);
        c.icona->setFocusPolicy(Qt::NoFocus);
    }

    Grafica::pulsanteImmagine(imgInfo, QStringLiteral(":/img/info.svg"),
        QStringLiteral("Informazioni"), QStringLiteral("Informazioni su Tirvanto 3.0."));
    Grafica::pulsanteImmagine(imgGuida, QStringLiteral(":/img/guida.svg"), QStringLiteral("Guida"),
        QStringLiteral("Guida all'utilizzo del software."));
    Grafica::pulsanteImmagine(imgCopyright, QStringLiteral(":/img/copyright.svg"),
        QStringLiteral("Note sul prodotto"), QStringLiteral("Note sul prodotto."));
    // The strip reads the website's address, written only in Produttore.
    Grafica::pulsanteImmagine(imgSito, QStringLiteral(":/img/globo.svg"),
        QStringLiteral("Sito web"), QStringLiteral("Visita il sito web di Tirvanto."));
    // The globe is drawn at the widget's device pixel ratio into a 22x22 icon, so it stays sharp
    // on high-density screens.
    imgSito->setIcon(QIcon(Grafica::immagineSvg(
        QStringLiteral(":/img/globo.svg"), QSize(22, 22), imgSito->devicePixelRatioF())));
    imgSito->setIconSize(QSize(22, 22));
    // Only the host part of the address is shown, without scheme or path.
    imgSito->setText(QUrl(Produttore::kSitoWeb).host());
    imgSito->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background: transparent; padding: 0px; color: #1F4E79;"
        " font: bold 12pt 'DejaVu Sans'; }"));
    // The pictures of what is to be collected, beside the address, in the same look.
    Grafica::pulsanteImmagine(btnGrafici, QStringLiteral(":/img/ico_grafici.svg"),
        QStringLiteral("Grafici"),
        QStringLiteral("Apre il registro con i grafici delle cambiali da incassare: per mese e "
                       "per anzianità dello scaduto."));
    btnGrafici->setIcon(QIcon(Grafica::immagineSvg(
        QStringLiteral(":/img/ico_grafici.svg"), QSize(22, 22), btnGrafici->devicePixelRatioF())));
    btnGrafici->setIconSize(QSize(22, 22));
    btnGrafici->setText(QStringLiteral("Grafici"));
    // Copies imgSito's style sheet, so it must run after that sheet is set.
    btnGrafici->setStyleSheet(imgSito->styleSheet());
    Grafica::pulsanteImmagine(imgEsci, QStringLiteral(":/img/esci.svg"), QStringLiteral("Esci"),
        QStringLiteral("Esci dal programma."));

    connect(imgInfo, &QPushButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &QPushButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &QPushButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(imgSito, &QPushButton::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(btnGrafici, &QPushButton::clicked, this, &TfrmAvvio::btnGraficiClick);
    connect(imgEsci, &QPushButton::clicked, this, &TfrmAvvio::imgEsciClick);

    for (QPushButton* riga : { btnDaIncassare, btnScadenzeLegali }) {
        riga->setFlat(true);
        riga->setCursor(Qt::PointingHandCursor);
        Tastiera::focalizzabile(riga);
        riga->setStyleSheet(
            QStringLiteral("QPushButton { color: #B8860B; font: bold 10pt 'Verdana'; border: none;"
                           " background: transparent; padding: 0px 2px; }"
                           "QPushButton:hover { color: #1F4E79; text-decoration: underline; }"));
    }
    // Relies on "#B8860B" being in the sheet the loop above just set; only that colour changes, to
    // "#B22222".
    btnScadenzeLegali->setStyleSheet(btnScadenzeLegali->styleSheet().replace(
        QStringLiteral("#B8860B"), QStringLiteral("#B22222")));
    btnDaIncassare->setAccessibleDescription(
        QStringLiteral("Apre il registro con il riepilogo delle cambiali in scadenza."));
    btnScadenzeLegali->setAccessibleDescription(
        QStringLiteral("Apre il registro con l'elenco delle scadenze legali."));
    connect(btnDaIncassare, &QPushButton::clicked, this, &TfrmAvvio::btnDaIncassareClick);
    connect(btnScadenzeLegali, &QPushButton::clicked, this, &TfrmAvvio::btnScadenzeLegaliClick);

    // Tab goes through the menu in reading order; F1 opens the guide from anywhere on it.
    // From the top: the two upper corners, the line of notes to collect, the three columns,
    // the bottom row.
    QWidget* const ordine[] = { imgInfo, imgGuida, btnDaIncassare, btnScadenzeLegali, btnAnagrafica,
        btnCambiali, btnRiepiloghi, imgCopyright, btnGrafici, imgSito, imgEsci };
    // Links each pair of neighbours, so Tab follows the array from first to last.
    for (std::size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
    // The guide's shortcut is added to its accessible description.
    imgGuida->setAccessibleDescription(
        imgGuida->accessibleDescription() + Tastiera::scorciatoia(imgGuida, { Tastiera::kGuida }));
}

void TfrmAvvio::impostaDestinazioni(Destinazioni destinazioni)
{
    m_destinazioni = std::move(destinazioni);
}

void TfrmAvvio::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    Grafica::sfumatura(pittore, rect(), Grafica::kBluMenu, Qt::white);
    // The count starts once the menu has been painted, so the menu never waits for it.
    if (m_contaInAttesa) {
        m_contaInAttesa = false;
        QTimer::singleShot(0, this, &TfrmAvvio::contaDaIncassare);
    }
}

void TfrmAvvio::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Spontaneous shows from the window system keep the line as it is and do not count again.
    if (evento->spontaneous())
        return;
    // Hidden until the count ends, so numbers from an earlier showing never appear.
    btnDaIncassare->hide();
    btnScadenzeLegali->hide();
    m_contaInAttesa = true;
    update();
    // Focus goes to the first column's caption only when nothing on the menu has it.
    if (!focusWidget())
        btnAnagrafica->setFocus(Qt::OtherFocusReason);
}

// What the falling-due list would show, its unreadable records skipped; counted again only when
// the archive changed. Nothing shows for an empty archive, or one that cannot be read.
void TfrmAvvio::contaDaIncassare()
{
    DaIncassare conto;
    try {
        if (m_destinazioni.daIncassare)
            conto = m_destinazioni.daIncassare();
    } catch (const ErroreArchivio&) {
        conto = {};
    }
    btnDaIncassare->setVisible(conto.cambiali > 0);
    // The legal part shows only when there is at least one note and at least one of its two counts
    // is above zero.
    btnScadenzeLegali->setVisible(
        conto.cambiali > 0 && (conto.daProtestare > 0 || conto.inPrescrizione > 0));
    if (conto.cambiali == 0)
        return;
    // One note takes the singular; 3 gives "Da incassare: 3 cambiali in scadenza o scadute".
    btnDaIncassare->setText(conto.cambiali == 1
            ? QStringLiteral("Da incassare: 1 cambiale in scadenza o scaduta")
            : QStringLiteral("Da incassare: %1 cambiali in scadenza o scadute")
                  .arg(conto.cambiali));
    QStringList legali;
    // Each count is listed only when above zero; daProtestare 2 and inPrescrizione 0 give only "—
    // da protestare entro 2 giorni: 2".
    if (conto.daProtestare > 0)
        legali << QStringLiteral("— da protestare entro 2 giorni: %1").arg(conto.daProtestare);
    if (conto.inPrescrizione > 0)
        legali << QStringLiteral("— in prescrizione entro 90 giorni: %1").arg(conto.inPrescrizione);
    btnScadenzeLegali->setText(legali.join(u' '));
    for (QPushButton* riga : { btnDaIncassare, btnScadenzeLegali })
        riga->setAccessibleName(riga->text());
    // Runs after the texts and visibility are set, so sizeHint measures the new text.
    collocaDaIncassare();
}

// The two parts of the line side by side, centred under the subtitle.
void TfrmAvvio::collocaDaIncassare()
{
    QPushButton* const parti[] = { btnDaIncassare, btnScadenzeLegali };
    int larghezza = 0;
    for (QPushButton* p : parti) {
        // Only the parts not hidden within the panel count towards the width.
        if (p->isVisibleTo(panMenu)) {
            p->resize(p->sizeHint().width(), p->height());
            larghezza += p->width();
        }
    }
    // A 600-pixel panel with parts 300 and 200 wide starts at x 50, and the second part goes to
    // 350. max keeps the left edge at 0 when the parts are wider than the panel.
    int x = std::max(0, (panMenu->width() - larghezza) / 2);
    for (QPushButton* p : parti) {
        if (p->isVisibleTo(panMenu)) {
            p->move(x, p->y());
            x += p->width();
        }
    }
}

void TfrmAvvio::btnDaIncassareClick()
{
    // The notes register is shown first (hiding the menu), and then the callback runs.
    apriCambiali();
    if (m_destinazioni.inScadenza)
        m_destinazioni.inScadenza();
}

void TfrmAvvio::btnScadenzeLegaliClick()
{
    apriCambiali();
    if (m_destinazioni.scadenzeLegali)
        m_destinazioni.scadenzeLegali();
}

void TfrmAvvio::btnGraficiClick()
{
    apriCambiali();
    if (m_destinazioni.grafici)
        m_destinazioni.grafici();
}

void TfrmAvvio::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // The panel is centred, and max pins it to the top left when the window is smaller than the
    // panel.
    panMenu->move(std::max(0, (width() - panMenu->width()) / 2),
        std::max(0, (height() - panMenu->height()) / 2));
}

void TfrmAvvio::closeEvent(QCloseEvent* evento)
{
    // Closing is always accepted, and the program ends through terminaProgramma, the same way as
    // Esci.
    evento->accept();
    terminaProgramma();
}

void TfrmAvvio::apriSchermo(QWidget* schermo)
{
    // A destination that was not set leaves the menu shown and does nothing.
    if (!schermo)
        return;
    // The register is maximised before the menu hides.
    schermo->showMaximized();
    hide();
}

void TfrmAvvio::apriAnagrafica()
{
    apriSchermo(m_destinazioni.anagrafica);
}

void TfrmAvvio::apriCambiali()
{
    apriSchermo(m_destinazioni.cambiali);
}

void TfrmAvvio::apriRiepiloghi()
{
    apriSchermo(m_destinazioni.riepiloghi);
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives on the stack until mostraModale returns.
    TfrmInfo frmInfo(this);
    servizi().mostraModale(frmInfo);
}

void TfrmAvvio::imgGuidaClick()
{
    apriGuida(this, Guida::Tema::Generale);
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash frmSplash(this);
    servizi().mostraModale(frmSplash);
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(Produttore::kSitoWeb);
}

void TfrmAvvio::imgEsciClick()
{
    terminaProgramma();
}
