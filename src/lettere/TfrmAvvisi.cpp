/*
 * Dialog of today's due-date notices. carica must run first: it reads the notice template and the
 * candidate notes, composes one letter for each note that Lettere::rifiuto accepts, and fills
 * m_scelte, m_lettere and m_indirizzi in step, so one index means the same note in all three. The
 * buttons then turn those letters into one PDF to open, save or print, or into one e-mail draft
 * per debtor with an address. Saving, printing and e-mailing log the notices through registra;
 * opening does not.
 */
#include "lettere/TfrmAvvisi.h"

#include "app/grafica.h"
#include "app/intestazione.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "lettere/posta.h"
#include "lettere/pulsanti.h"
#include "lettere/registro.h"
#include "pagamenti/database.h"
#include "reports/stampa.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Only builds the widgets and wires the buttons. The table and the explanation stay empty until
// carica fills them.
TfrmAvvisi::TfrmAvvisi(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Avvisi di scadenza del giorno"));
    setObjectName(QStringLiteral("TfrmAvvisi"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #F4F8FC; }"));
    lblSpiega = new QLabel;
    lblSpiega->setWordWrap(true);
    lblSpiega->setStyleSheet(QStringLiteral("color: #1F4E79;"));
    Grafica::etichettaDaLeggere(lblSpiega);
    grdAvvisi =
        Grafica::tabellaDaLeggere({ QStringLiteral("Debitore"), QStringLiteral("Scadenza"),
                                      QStringLiteral("Importo €"), QStringLiteral("E-mail") },
            QStringLiteral("Cambiali da avvisare oggi"));
    grdAvvisi->horizontalHeader()->setStretchLastSection(true);
    grdAvvisi->setColumnWidth(0, 250);
    grdAvvisi->setColumnWidth(1, 95);
    grdAvvisi->setColumnWidth(2, 110);
    cmdApri = Lettere::pulsante(QStringLiteral("A&pri PDF"),
        QStringLiteral("Apre tutti gli avvisi in un PDF, uno per pagina."));
    cmdSalva = Lettere::pulsante(QStringLiteral("Sal&va PDF..."),
        QStringLiteral("Salva tutti gli avvisi in un file PDF, uno per pagina."));
    cmdStampa =
        Lettere::pulsante(QStringLiteral("S&tampa"), QStringLiteral("Stampa tutti gli avvisi."));
    cmdEmail = Lettere::pulsante(QStringLiteral("Prepara le &e-mail"),
        QStringLiteral("Prepara nel programma di posta una e-mail per ogni debitore con "
                       "indirizzo, con il suo avviso in PDF allegato."));
    cmdChiudi = Lettere::pulsante(
        QStringLiteral("Chiudi"), QStringLiteral("Chiude la finestra degli avvisi."));
    auto* comandi = new QHBoxLayout;
    // The four output buttons are the same set that aggiornaComandi enables or disables. Chiudi
    // sits apart after the stretch and is never disabled.
    for (QPushButton* p : { cmdApri, cmdSalva, cmdStampa, cmdEmail })
        comandi->addWidget(p);
    comandi->addStretch();
    comandi->addWidget(cmdChiudi);
    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(lblSpiega);
    pagina->addWidget(grdAvvisi, 1);
    pagina->addLayout(comandi);
    resize(720, 480);
    setMinimumSize(600, 360);
    Grafica::finestraSenzaRiduzione(this);
    connect(cmdApri, &QPushButton::clicked, this, &TfrmAvvisi::cmdApriClick);
    connect(cmdSalva, &QPushButton::clicked, this, &TfrmAvvisi::cmdSalvaClick);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmAvvisi::cmdStampaClick);
    connect(cmdEmail, &QPushButton::clicked, this, &TfrmAvvisi::cmdEmailClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
    Tastiera::ordineTab(
        { lblSpiega, grdAvvisi, cmdApri, cmdSalva, cmdStampa, cmdEmail, cmdChiudi });
    Tastiera::mnemonici(this);
}

bool TfrmAvvisi::carica()
{
    const QString cartella = servizi().cartellaProgramma();
    // The day is read once and kept, so the candidates, the letters, the PDF names and the log
    // entries all use the same date for as long as the dialog stays open.
    m_oggi = servizi().oggi();
    const Lettere::Letto modello = Lettere::modelloDi(cartella, Lettere::Tipo::Avviso);
    // Without a template no letter can be composed, so the method stops before opening the
    // database.
    if (!modello.modello) {
        servizi().errore(parentWidget(), modello.errore);
        return false;
    }
    try {
        // One database connection serves both registries. An ErroreDatabase from opening it or
        // from either query lands in the first catch.
        Database db(cartella);
        Lettere::Registro registro(db);
        Pagamenti::Registro pagamenti(db);
        const std::vector<Lettere::DaAvvisare> candidate =
            Lettere::avvisiDelGiorno(cartella, m_oggi, registro.avvisate());
        const Lettere::Rubrica rubrica(cartella);
        // The fields shared by every letter are set once. The loop overwrites cambiale, posizione
        // and pagamenti for each note, so no value from the previous note carries over into the
        // next letter.
        Lettere::Dati dati;
        dati.tipo = Lettere::Tipo::Avviso;
        dati.oggi = m_oggi;
        dati.tassi = Interessi::impostati(cartella).tabella;
        dati.creditore = Intestazione::impostato(cartella);
        for (const Lettere::DaAvvisare& a : candidate) {
            dati.cambiale = a.cambiale;
            dati.posizione = a.posizione;
            dati.pagamenti = pagamenti.diCambiale(a.posizione);
            // A refused note is left out of every vector and listed with its position, debtor and
            // reason, in the form "n. 12 <debtor>: <reason>".
            if (const auto no = Lettere::rifiuto(dati)) {
                m_escluse << QStringLiteral("n. %1 %2: %3")
                                 .arg(a.posizione)
                                 .arg(a.cambiale.Debitore.simplified(), *no);
                continue;
            }
            // These three pushes must stay together. The table, the e-mail loop and registra all
            // index the vectors by the same position.
            m_scelte.push_back(a);
            m_lettere.push_back(Lettere::componi(dati, *modello.modello));
            m_indirizzi.push_back(rubrica.indirizzoDi(a.cambiale));
        }
    } catch (const ErroreDatabase& e) {
        servizi().errore(parentWidget(), e.messaggio());
        return false;
    } catch (const ErroreArchivio&) {
        servizi().errore(parentWidget(), kMsgArchivioNonAccessibile);
        return false;
    }
    // The table is filled only after the whole read has succeeded. Row r shows m_scelte[r] with
    // the address m_indirizzi[r].
    grdAvvisi->setRowCount(int(m_scelte.size()));
    for (int r = 0; r < int(m_scelte.size()); ++r) {
        const TCambiale& c = m_scelte[size_t(r)].cambiale;
        const QString celle[] = { c.Debitore.simplified(), c.DataSca.trimmed(), c.Somma.trimmed(),
            m_indirizzi[size_t(r)] };
        for (int k = 0; k < 4; ++k)
            grdAvvisi->setItem(r, k, new QTableWidgetItem(celle[k]));
    }
    // Picks the wording for zero, one or many notes. The list of excluded notes is appended after
    // it in every case.
    QString spiega = m_scelte.empty()
        ? QStringLiteral("Oggi non ci sono avvisi di scadenza da mandare.")
        : m_scelte.size() == 1
        ? QStringLiteral("Una cambiale non pagata entra oggi nel periodo di preavviso, o vi è "
                         "entrata senza che sia stato mandato l'avviso.")
        : QStringLiteral("%1 cambiali non pagate entrano oggi nel periodo di preavviso, o vi "
                         "sono entrate senza che sia stato mandato l'avviso.")
              .arg(m_scelte.size());
    if (!m_escluse.isEmpty())
        spiega +=
            QStringLiteral(" Escluse perché incomplete: ") + m_escluse.join(QStringLiteral("; "));
    lblSpiega->setText(spiega);
    lblSpiega->setAccessibleName(spiega);
    // With no chosen note the output buttons are disabled, so no click handler ever runs on empty
    // vectors.
    aggiornaComandi();
    return true;
}

void TfrmAvvisi::aggiornaComandi()
{
    for (QPushButton* p : { cmdApri, cmdSalva, cmdStampa, cmdEmail })
        p->setEnabled(!m_scelte.empty());
}

// Returns every index of the chosen notes in order. For three notes this is {0, 1, 2}. Save and
// print use it because they output every letter.
std::vector<size_t> TfrmAvvisi::tutte() const
{
    std::vector<size_t> quali(m_scelte.size());
    for (size_t i = 0; i < quali.size(); ++i)
        quali[i] = i;
    return quali;
}

// Builds one log entry per given index, with today's date, the channel and a copy of the note, and
// writes them all in one registra call. A database error is reported but not thrown on, because
// the output has already happened.
void TfrmAvvisi::registra(const std::vector<size_t>& quali, Lettere::Canale canale)
{
    std::vector<Lettere::Voce> voci;
    for (size_t i : quali) {
        Lettere::Voce v;
        v.posizione = m_scelte[i].posizione;
        v.tipo = Lettere::Tipo::Avviso;
        v.canale = canale;
        v.data = m_oggi;
        v.copia = Pagamenti::copiaDi(m_scelte[i].cambiale);
        voci.push_back(std::move(v));
    }
    try {
        Database db(servizi().cartellaProgramma());
        Lettere::Registro(db).registra(voci);
    } catch (const ErroreDatabase& e) {
        servizi().errore(this, e.messaggio());
    }
}

void TfrmAvvisi::cmdApriClick()
{
    const QString cartella = Lettere::cartellaTemporanea();
    const QString percorso =
        QDir(cartella).filePath(QStringLiteral("Avvisi di scadenza del %1.pdf")
                                    .arg(m_oggi.toString(QStringLiteral("yyyy-MM-dd"))));
    try {
        // A folder that cannot be created is thrown as the same Report::Errore. One catch then
        // reports both that case and a failed write with the same message.
        if (!QDir().mkpath(cartella))
            throw Report::Errore("cartella temporanea");
        Report::scriviPdf(Lettere::pagine(m_lettere, m_oggi), percorso,
            QStringLiteral("Avvisi di scadenza del giorno"));
    } catch (const Report::Errore&) {
        servizi().errore(this,
            QStringLiteral("Non è stato possibile scrivere gli avvisi nella cartella temporanea "
                           "%1: verificare che il disco non sia pieno.")
                .arg(QDir::toNativeSeparators(cartella)));
        return;
    }
    // A look at the notices: they are logged when saved, printed or sent.
    servizi().apri(u'"' + QDir::toNativeSeparators(percorso) + u'"');
}

void TfrmAvvisi::cmdSalvaClick()
{
    // The notices are logged only when salvaPdf returns true.
    if (Stampa::salvaPdf(this, Lettere::pagine(m_lettere, m_oggi),
            QStringLiteral("Avvisi di scadenza del %1.pdf")
                .arg(m_oggi.toString(QStringLiteral("yyyy-MM-dd"))),
            QStringLiteral("Avvisi di scadenza del giorno")))
        registra(tutte(), Lettere::Canale::Pdf);
}

void TfrmAvvisi::cmdStampaClick()
{
    // The notices are logged only when Stampa::pagine returns true.
    if (Stampa::pagine(this, Lettere::pagine(m_lettere, m_oggi), QStringLiteral("gli avvisi")))
        registra(tutte(), Lettere::Canale::Stampa);
}

// Prepares one draft per note with an address, each with its own one-page PDF. The loop stops at
// the first write or delivery failure. Example: with five notes where the second has no address
// and delivery fails on the fourth, consegnate is {0, 2}, one debtor is listed as without an
// address, the fifth note is never tried, and the summary reads "2 su 5".
void TfrmAvvisi::cmdEmailClick()
{
    const QString cartella = Lettere::cartellaTemporanea();
    std::vector<size_t> consegnate;
    QStringList senza;
    QString errore;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (size_t i = 0; i < m_scelte.size() && errore.isEmpty(); ++i) {
        const TCambiale& c = m_scelte[i].cambiale;
        // A note without an address is skipped and named in the summary. The loop goes on with the
        // next note.
        if (m_indirizzi[i].isEmpty()) {
            senza << c.Debitore.simplified();
            continue;
        }
        const QString percorso =
            QDir(cartella).filePath(Lettere::nomeFile(Lettere::Tipo::Avviso, c, m_oggi));
        try {
            if (!QDir().mkpath(cartella))
                throw Report::Errore("cartella temporanea");
            Report::scriviPdf(Lettere::pagine({ m_lettere[i] }, m_oggi), percorso,
                Lettere::nomeTipo(Lettere::Tipo::Avviso));
        } catch (const Report::Errore&) {
            errore = QStringLiteral("Non è stato possibile scrivere gli avvisi nella cartella "
                                    "temporanea %1: verificare che il disco non sia pieno.")
                         .arg(QDir::toNativeSeparators(cartella));
            break;
        }
        // errore takes the delivery result, and an empty result means the draft was made. A
        // non-empty one ends the loop through its condition.
        errore = Posta::consegna({ m_indirizzi[i], m_lettere[i].testo.oggetto,
            Lettere::testoEmail(m_lettere[i]), percorso });
        if (errore.isEmpty())
            consegnate.push_back(i);
    }
    // The wait cursor is restored before any message box is shown.
    QApplication::restoreOverrideCursor();
    // Only the drafts actually handed to the mail program are logged, all with the e-mail channel.
    if (!consegnate.empty())
        registra(consegnate, Lettere::Canale::Email);
    QString esito = QStringLiteral("E-mail preparate nel programma di posta: %1 su %2.")
                        .arg(consegnate.size())
                        .arg(m_scelte.size());
    if (!senza.isEmpty())
        esito += QStringLiteral("\nSenza indirizzo e-mail in anagrafica: ")
            + senza.join(QStringLiteral(", ")) + u'.';
    if (!errore.isEmpty())
        esito += u'\n' + errore;
    // The summary is shown either way: as information when the loop ran to the end, as an error
    // when it stopped on a failure.
    if (errore.isEmpty())
        servizi().informazione(this, esito);
    else
        servizi().errore(this, esito);
}
