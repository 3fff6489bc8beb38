/*
 * Shows one debtor's statement and lets the user print it or save it as PDF. calcola reads every
 * recorded payment through a short-lived Database connection, then has EstrattoConto::calcola scan
 * the archive and build the statement, which it keeps in m_estratto and shows through mostra.
 * Stampa and Salva PDF rebuild the pages from m_estratto on each click, so calcola has to run
 * first. When the database or the archive cannot be read, calcola reports the error and returns
 * false, and neither m_estratto nor the widgets change.
 */
#include "pagamenti/TfrmEstrattoConto.h"

#include "app/grafica.h"
#include "app/intestazione.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/filerecord.h"
#include "archive/messaggi.h"
#include "elenchi/scansione.h"
#include "pagamenti/database.h"
#include "reports/stampa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Adds a new item to the cell and hands it to the table. Text is right-aligned unless told
// otherwise, since most columns hold amounts or counts.
void cella(QTableWidget* t, int riga, int colonna, const QString& testo, bool destra = true)
{
    auto* c = new QTableWidgetItem(testo);
    c->setTextAlignment((destra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    t->setItem(riga, colonna, c);
}

// Amounts are in decimillesimi and are formatted exactly as the payment screens format them.
QString euro(EstrattoConto::Decimillesimi valore)
{
    return Pagamenti::testoEuro(valore);
}

} // namespace

TfrmEstrattoConto::TfrmEstrattoConto(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Estratto conto del debitore"));
    setObjectName(QStringLiteral("TfrmEstrattoConto"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #F4F8FC; }"));
    lblDebitore = new QLabel;
    lblDebitore->setWordWrap(true);
    lblDebitore->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 12pt; color: #1F4E79;"));
    grdCambiali = Grafica::tabellaDaLeggere(
        { QStringLiteral("N."), QStringLiteral("Scadenza"), QStringLiteral("Importo €"),
            QStringLiteral("Pagato €"), QStringLiteral("Residuo €"), QStringLiteral("Giorni"),
            QStringLiteral("Interessi €"), QStringLiteral("Dovuto €") },
        QStringLiteral("Cambiali non pagate del debitore"));
    grdCambiali->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lblTotali = new QLabel;
    lblTotali->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblTotali->setWordWrap(true);
    lblTotali->setFocusPolicy(Qt::TabFocus);
    grdFasce =
        Grafica::tabellaDaLeggere({ QStringLiteral("Anzianità dello scaduto"),
                                      QStringLiteral("Cambiali"), QStringLiteral("Residuo €") },
            QStringLiteral("Residuo per anzianità dello scaduto"));
    grdFasce->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Six 28-pixel rows plus 4 (172 px): the header and the five age bands, which mostra always
    // fills.
    grdFasce->setFixedHeight(6 * 28 + 4);
    lblAvviso = new QLabel;
    lblAvviso->setWordWrap(true);
    lblAvviso->setStyleSheet(QStringLiteral("color: #B00000;"));
    // Names come from the archive, perhaps written elsewhere: never read as markup.
    for (QLabel* l : { lblDebitore, lblTotali, lblAvviso })
        l->setTextFormat(Qt::PlainText);
    // lblTotali can take focus and comes second in the tab order, so the keyboard can reach the
    // totals after the table.
    Tastiera::segnoDelFuoco(lblTotali);

    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnPdf = new QPushButton(QStringLiteral("Salva PDF"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    btnStampa->setAccessibleDescription(QStringLiteral("Stampa l'estratto conto."));
    btnPdf->setAccessibleDescription(QStringLiteral("Salva l'estratto conto in un file PDF."));
    auto* comandi = new QHBoxLayout;
    // Enter presses the button that has the focus, never one elsewhere in the window.
    for (QPushButton* p : { btnStampa, btnPdf, btnChiudi })
        p->setAutoDefault(false);
    for (QPushButton* p : { btnStampa, btnPdf }) {
        p->setToolTip(p->accessibleDescription());
        p->setMinimumHeight(30);
        comandi->addWidget(p);
    }
    btnChiudi->setMinimumHeight(30);
    comandi->addStretch();
    comandi->addWidget(btnChiudi);

    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(lblDebitore);
    pagina->addWidget(grdCambiali, 1);
    pagina->addWidget(lblTotali);
    pagina->addWidget(grdFasce);
    pagina->addWidget(lblAvviso);
    pagina->addLayout(comandi);
    resize(900, 640);
    setMinimumSize(760, 520);
    Grafica::finestraSenzaRiduzione(this);

    connect(btnStampa, &QPushButton::clicked, this, &TfrmEstrattoConto::btnStampaClick);
    connect(btnPdf, &QPushButton::clicked, this, &TfrmEstrattoConto::btnPdfClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // The tab order runs from top to bottom: notes table, totals, bands, then the commands.
    Tastiera::ordineTab({ grdCambiali, lblTotali, grdFasce, btnStampa, btnPdf, btnChiudi });
    Tastiera::mnemonici(this);
}

bool TfrmEstrattoConto::calcola(const EstrattoConto::Debitore& debitore)
{
    // One folder is used for the payments database, the note archive and the interest rates.
    const QString cartella = servizi().cartellaProgramma();
    try {
        Pagamenti::PerPosizione pagamenti;
        {
            Database db(cartella);
            pagamenti = Pagamenti::Registro(db).tutti();
        }
        // Only a successful calcola overwrites m_estratto; a throw leaves the previous statement
        // as it was.
        m_estratto = EstrattoConto::calcola(cartella, debitore, pagamenti, servizi().oggi(),
            Interessi::impostati(cartella).tabella);
    } catch (const ErroreDatabase& e) {
        // Errors are shown over the parent widget. Archive errors lose their detail and use one
        // fixed message.
        servizi().errore(parentWidget(), e.messaggio());
        return false;
    } catch (const ErroreArchivio&) {
        servizi().errore(parentWidget(), kMsgArchivioNonAccessibile);
        return false;
    }
    mostra();
    return true;
}

void TfrmEstrattoConto::mostra()
{
    const EstrattoConto::Estratto& e = m_estratto;
    // Builds the debtor line: the simplified name, then the tax code trimmed and in capitals. With
    // a blank name the line starts "Codice fiscale " plus the code; with both it reads "name —
    // codice fiscale CODE".
    QString chi = e.debitore.nome.simplified();
    if (!e.debitore.codFisc.trimmed().isEmpty())
        chi += (chi.isEmpty() ? QStringLiteral("Codice fiscale ")
                              : QStringLiteral(" — codice fiscale "))
            + e.debitore.codFisc.trimmed().toUpper();
    lblDebitore->setText(QStringLiteral("%1\nSituazione al %2")
                             .arg(chi, e.oggi.toString(QStringLiteral("dd/MM/yyyy"))));
    // The accessible name repeats both lines, so a screen reader reads the date as well.
    lblDebitore->setAccessibleName(lblDebitore->text());

    // Rows follow e.righe, which calcola has sorted by due date. Each call resizes the table and
    // rewrites every cell.
    grdCambiali->setRowCount(int(e.righe.size()));
    for (int r = 0; r < int(e.righe.size()); ++r) {
        const EstrattoConto::Riga& riga = e.righe[std::size_t(r)];
        cella(grdCambiali, r, 0, QString::number(riga.posizione));
        cella(grdCambiali, r, 1, riga.scadenza.toString(QStringLiteral("dd/MM/yyyy")), false);
        cella(grdCambiali, r, 2, euro(riga.importo));
        cella(grdCambiali, r, 3, euro(riga.pagato));
        cella(grdCambiali, r, 4, euro(riga.residuo));
        cella(grdCambiali, r, 5, QString::number(riga.giorniRitardo));
        // The asterisk marks a note where some year had no legal rate; those days earn no
        // interest.
        cella(grdCambiali, r, 6,
            euro(riga.interessi) + (riga.annoSenzaTasso ? QStringLiteral("*") : QString()));
        cella(grdCambiali, r, 7, euro(riga.dovuto()));
    }
    // Selecting the first row gives keyboard focus a row to start on.
    if (!e.righe.empty())
        grdCambiali->selectRow(0);
    const QString totali = e.righe.empty()
        ? QStringLiteral("Nessuna cambiale non pagata per questo debitore.")
        : QStringLiteral("Totale: importo € %1 — pagato € %2 — residuo € %3 — interessi € %4 — "
                         "dovuto a oggi € %5")
              .arg(euro(e.importo), euro(e.pagato), euro(e.residuo), euro(e.interessi),
                  euro(e.dovuto()));
    lblTotali->setText(totali);
    lblTotali->setAccessibleName(totali);

    // All five bands always show, with zero amounts included.
    grdFasce->setRowCount(EstrattoConto::kFasce);
    for (int f = 0; f < EstrattoConto::kFasce; ++f) {
        cella(grdFasce, f, 0, EstrattoConto::nomeFascia(EstrattoConto::Fascia(f)), false);
        cella(grdFasce, f, 1, QString::number(e.conteggi[std::size_t(f)]));
        cella(grdFasce, f, 2, euro(e.fasce[std::size_t(f)]));
    }
    lblAvviso->setText(Scansione::avvisoIlleggibili(e.illeggibili));
    // The warning about unreadable records shows only when some exist.
    lblAvviso->setVisible(!e.illeggibili.empty());
}

void TfrmEstrattoConto::btnStampaClick()
{
    // The creditor name comes from the settings at each click, so a change made while the dialog
    // is open is printed.
    Stampa::pagine(this,
        EstrattoConto::stampa(
            m_estratto, Intestazione::impostato(servizi().cartellaProgramma()).nome),
        QStringLiteral("l'estratto conto"));
}

void TfrmEstrattoConto::btnPdfClick()
{
    // The file is named by the tax code, or by the simplified name when the code is blank. Every
    // character that is not a letter or digit becomes '_': "A. B." becomes "A__B_".
    QString nome = m_estratto.debitore.codFisc.trimmed().toUpper();
    if (nome.isEmpty())
        nome = m_estratto.debitore.nome.simplified();
    // Only characters every file system takes.
    for (QChar& c : nome) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    Stampa::salvaPdf(this,
        EstrattoConto::stampa(
            m_estratto, Intestazione::impostato(servizi().cartellaProgramma()).nome),
        QStringLiteral("Estratto conto %1 %2.pdf")
            .arg(nome, m_estratto.oggi.toString(QStringLiteral("yyyy-MM-dd"))),
        QStringLiteral("Estratto conto del debitore"));
}
