/*
 * Shows the payment statement of one request in a maximized dialog. Each time the program itself
 * shows it, formShow reads the note archive through Riepiloghi::prospetto with the request's
 * filter and two dates, fills the ElencoRighe list, and sets the interval and total labels. The
 * list handles find and holds the line model. Printing reads that model and the two labels, so it
 * prints whatever the last formShow left. Every close goes through done, which empties the list.
 */
#include "summaries/TfrmRiepCosti.h"

#include "app/TfrmGuida.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"
#include "elenchi/messaggi.h"
#include "monitoring/scadenze.h"
#include "reports/definizioni.h"
#include "reports/stampa.h"
#include "summaries/messaggi.h"
#include "summaries/riepiloghi.h"

#include <QPainter>
#include <QShowEvent>

// Static, so one text is shared by every statement window and outlives each of them; it is handed
// to the list when the list is built.
QString TfrmRiepCosti::s_ultimaRicerca;

TfrmRiepCosti::TfrmRiepCosti(Richiesta richiesta, QWidget* parent)
    : QDialog(parent)
    , m_richiesta(std::move(richiesta))
{
    setupUi(this);
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    // The panel's designed size becomes the window's minimum, so the centring in resizeEvent never
    // needs to shrink the panel.
    setMinimumSize(panSchermo->size());
    panSchermo->setStyleSheet(
        QStringLiteral("#panSchermo { background-color: white; border: 1px solid #CDDFEE; }"
                       " QLabel { color: #1F4E79; }"));

    Grafica::immagine(imgLogo, QStringLiteral(":/img/banner_riepiloghi.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Riepilogo pagamenti"));
    Grafica::immagine(imgLente, QStringLiteral(":/img/ico_trova.svg"));
    Grafica::immagine(icoIstruzioni, QStringLiteral(":/img/istruzioni_trova.svg"));
    icoIstruzioni->setAccessibleName(kIstruzioniTrova);
    Grafica::pulsanteImmagine(imgGuida, QStringLiteral(":/img/ico_guida.svg"),
        QStringLiteral("Guida"), QStringLiteral("Visualizza la guida in linea."));
    imgGuida->setToolTip(imgGuida->accessibleDescription());
    lstRecords->setAccessibleName(QStringLiteral("Riepilogo pagamenti"));
    txtTrova->setAccessibleName(btnTrova->text());

    // The statement prints by itself (question, closing lines); the list does the rest.
    m_elenco = new ElencoRighe(lstRecords, txtTrova, btnTrova, nullptr, {}, s_ultimaRicerca);
    Comportamenti::invioPassaA(txtTrova, nullptr); // Enter in the find box does nothing here
    btnStampa->setAutoDefault(false);
    btnEsci->setAutoDefault(false);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::reject);
    connect(imgGuida, &QPushButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);

    // pulsanteImmagine set the plain description and it was copied to the tooltip first, so the
    // tooltip keeps the plain text while the accessible description also names the shortcut.
    imgGuida->setAccessibleDescription(
        imgGuida->accessibleDescription() + Tastiera::scorciatoia(imgGuida, { Tastiera::kGuida }));
    btnStampa->setAccessibleDescription(
        Tastiera::scorciatoia(btnStampa, { Tastiera::kStampa }).trimmed());
    // The figures are read with what they are.
    lblIntervallo->setAccessibleDescription(QStringLiteral("Intervallo di date del riepilogo"));
    lblTotCosti->setAccessibleDescription(QStringLiteral("Totale degli importi in euro"));
    // The tab order runs from find, through the list and print, to help and exit.
    Tastiera::ordineTab({ txtTrova, btnTrova, lstRecords, btnStampa, imgGuida, btnEsci });
    Tastiera::mnemonici(this);
}

void TfrmRiepCosti::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    Grafica::sfumatura(pittore, rect(), Grafica::kBluMenu, Qt::white);
}

void TfrmRiepCosti::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Centres the panel, and the max with zero pins it to the top-left corner when the window is
    // smaller: a width of 1000 with a panel of 800 gives x 100, and a width of 700 gives 0 rather
    // than -50.
    panSchermo->move(std::max(0, (width() - panSchermo->width()) / 2),
        std::max(0, (height() - panSchermo->height()) / 2));
}

void TfrmRiepCosti::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Only shows the program asks for run the query. A spontaneous show from the window system,
    // such as restoring after minimising, keeps the statement as it was.
    if (!evento->spontaneous())
        formShow();
}

void TfrmRiepCosti::formShow()
{
    // The filter goes to prospetto as typed. Only the title uses the trimmed text, and it shows
    // the dash placeholder when that text is blank.
    const QString& filtro = m_richiesta.cliente;
    const QString debitore = Testo::taglia(filtro);
    titTipologia->setText(debitore.isEmpty() ? kNessunDebitore : debitore);
    // Search and rows are cleared first, so a failed read leaves an empty list rather than the
    // rows of an earlier statement.
    m_elenco->azzeraRicerca();
    m_elenco->svuota();

    const QString dal = Testo::taglia(m_richiesta.dal);
    const QString al = Testo::taglia(m_richiesta.al);
    // Stays zero when the archive cannot be read, so the labels then show the interval with a zero
    // total.
    Riepiloghi::Decimillesimi totale = 0;
    try {
        Riepiloghi::Prospetto prospetto = Riepiloghi::prospetto(servizi().cartellaProgramma(),
            filtro, Scadenze::leggiData(dal), Scadenze::leggiData(al));
        totale = prospetto.totale;
        m_elenco->mostra(std::move(prospetto.esito));
    } catch (const ErroreArchivio&) {
        servizi().messaggio(this, kMsgArchivioNonAccessibile);
    }
    lblIntervallo->setText(kIntervallo.arg(dal, al));
    lblTotCosti->setText(Riepiloghi::formattaTotale(totale));
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepCosti::btnStampaClick()
{
    // An empty statement is refused before the print question is asked.
    if (m_elenco->modello().rowCount() == 0) {
        servizi().avviso(this, kMsgStampaNonApplicabile);
        return;
    }
    if (!servizi().domanda(this, kDomandaStampa))
        return;
    // The title takes the trimmed title label, so a blank filter prints the dash placeholder. The
    // closing lines repeat the two labels exactly as shown.
    Stampa::elenco(this, kTitoloStampaRiepilogo.arg(Testo::taglia(titTipologia->text())),
        m_elenco->modello().testi(),
        Report::chiusuraRiepilogo(lblIntervallo->text(), lblTotCosti->text()));
}

void TfrmRiepCosti::imgGuidaClick()
{
    apriGuida(this, Guida::Tema::Riepilogo);
}

// Reached by accept and by reject alike, including the exit button wired to reject, so the rows
// are released on every close.
void TfrmRiepCosti::done(int risultato)
{
    m_elenco->svuota();
    QDialog::done(risultato);
}
