/*
 * Full-screen card for one debtor record. caselle() pairs each input box with its TAnagrafica
 * field and caption, and that one table drives box setup, Enter and Tab order, clearing, loading
 * and reading back. The toolbar and the small buttons are built from tables of icon, text,
 * tooltip, action and keys. Navigation and saving go through Registro, and the check buttons open
 * the Controlli dialogs. m_riferimento holds the encoded record as last shown or saved, which
 * cmdEsciClick compares with the screen to tell whether anything changed.
 */
#include "debtors/TfrmAnagrafica.h"

#include "allegati/TfrmAllegaCartella.h"
#include "app/TfrmGuida.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/registro.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/archivi.h"
#include "archive/testo.h"
#include "checks/aperturacontrolli.h"
#include "debtors/TfrmQuestioni.h"
#include "debtors/TfrmStampaAnagrafica.h"
#include "debtors/TfrmTrovaAnagrafica.h"
#include "debtors/anagrafiche.h"
#include "debtors/messaggi.h"
#include "reports/TfrmExpAnagrafica.h"

#include <QShowEvent>

// Defined null here; nothing in this file assigns it.
TfrmAnagrafica* frmAnagrafica = nullptr;

// setupUi must come first, since every step after it uses the boxes, labels and buttons it
// creates.
TfrmAnagrafica::TfrmAnagrafica(QWidget* parent)
    : SchermoPieno(parent)
{
    setupUi(this);
    impostaPannello(panSchermo);
    impostaCaselle();
    impostaPulsanti();
    Tastiera::mnemonici(this);
}

// Rebuilt on every call. The order is the card's reading order, used for the Enter chain and the
// Tab order. The five postcode boxes share lblCap and the two province boxes share lblProv, so
// their accessible names are reset after the loop in impostaCaselle.
std::vector<TfrmAnagrafica::Casella> TfrmAnagrafica::caselle() const
{
    // clang-format off
    return {
        {txtNome, &TAnagrafica::Nome, lblNome},           {txtIndirizzo, &TAnagrafica::Indirizzo, lblIndirizzo},
        {txtNum, &TAnagrafica::Num, lblNum},              {txtCap01, &TAnagrafica::Cap01, lblCap},
        {txtCap02, &TAnagrafica::Cap02, lblCap},          {txtCap03, &TAnagrafica::Cap03, lblCap},
        {txtCap04, &TAnagrafica::Cap04, lblCap},          {txtCap05, &TAnagrafica::Cap05, lblCap},
        {txtLocalita, &TAnagrafica::Localita, lblLocalita}, {txtProv01, &TAnagrafica::Prov01, lblProv},
        {txtProv02, &TAnagrafica::Prov02, lblProv},       {txtTel, &TAnagrafica::Tel, lblTel},
        {txtEmail, &TAnagrafica::Email, lblEmail},        {txtDataNasc, &TAnagrafica::DataNasc, lblDataNasc},
        {txtSesso, &TAnagrafica::Sesso, lblSesso},        {txtLuogoNasc, &TAnagrafica::LuogoNasc, lblLuogoNasc},
        {txtCodFisc, &TAnagrafica::CodFisc, lblCodFisc},  {txtPartitaIva, &TAnagrafica::PartitaIva, lblPartitaIva},
        {txtIban, &TAnagrafica::Iban, lblIban},           {txtPec, &TAnagrafica::Pec, lblPec},
        {txtCarta, &TAnagrafica::Carta, lblCarta},        {txtScadeCarta, &TAnagrafica::ScadeCarta, lblScadeCarta},
        {txtCel, &TAnagrafica::Cel, lblCel},              {txtCittadinanza, &TAnagrafica::Cittadinanza, lblCittadinanza},
        {txtOccupazione, &TAnagrafica::Occupazione, lblOccupazione}, {txtCivile, &TAnagrafica::Civile, lblCivile},
        {txtTipoDoc, &TAnagrafica::TipoDoc, lblTipoDoc},  {txtEnteRil, &TAnagrafica::EnteRil, lblEnteRil},
        {txtDataRil, &TAnagrafica::DataRil, lblDataRil},  {txtDataSca, &TAnagrafica::DataSca, lblDataSca},
        {txtProdotti, &TAnagrafica::Prodotti, lblProdotti}, {txtQuestioni, &TAnagrafica::Questioni, lblQuestioni},
        {txtNote, &TAnagrafica::Note, lblNote},
    };
    // clang-format on
}

void TfrmAnagrafica::impostaCaselle()
{
    using namespace Comportamenti;
    const std::vector<Casella> tutte = caselle();
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        const Casella& c = tutte[i];
        // Each box's length limit comes from the record field's capacity, looked up by member
        // pointer.
        c.casella->setMaxLength(capacitaAnagrafica(c.campo));
        // The accessible name is the caption without its trailing colon, so "Nome:" becomes
        // "Nome".
        QString nome = c.didascalia->text().trimmed();
        if (nome.endsWith(u':'))
            nome.chop(1);
        c.casella->setAccessibleName(nome);
        c.didascalia->setBuddy(c.casella);
        riempimentoFuoco(c.casella, kAliceBlue);
        soloArchiviabili(c.casella);
        // Enter walks the boxes in reading order and comes back to the start.
        invioPassaA(c.casella, tutte[(i + 1) % tutte.size()].casella);
    }
    // Shared captions would give these boxes the same name, so each gets its own here.
    QLineEdit* const cap[] = { txtCap01, txtCap02, txtCap03, txtCap04, txtCap05 };
    for (int i = 0; i < 5; ++i)
        cap[i]->setAccessibleName(QStringLiteral("CAP, cifra %1").arg(i + 1));
    txtProv01->setAccessibleName(QStringLiteral("Provincia, prima lettera"));
    txtProv02->setAccessibleName(QStringLiteral("Provincia, seconda lettera"));

    // The postcode and province boxes hold one character each and move on by themselves.
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        // This pass reads maxLength, so it must follow the loop that sets it. Each one-character
        // box other than txtSesso hands on to the next box in the table.
        QLineEdit* c = tutte[i].casella;
        if (c->maxLength() == 1 && c != txtSesso)
            casellaUnCarattere(c, tutte[(i + 1) % tutte.size()].casella);
    }
    // These boxes are trimmed and upper-cased. The two mail boxes are only trimmed, and the
    // partita IVA box takes digits only.
    for (QLineEdit* c : { txtCap01, txtCap02, txtCap03, txtCap04, txtCap05, txtProv01, txtProv02,
             txtSesso, txtCodFisc, txtIban, txtCarta })
        trasformaTagliaMaiuscole(c);
    trasformaTaglia(txtEmail);
    trasformaTaglia(txtPec);
    soloCifre(txtPartitaIva);
}

void TfrmAnagrafica::impostaPulsanti()
{
    // The selectors match widgets by object name, so renaming a panel in the form drops its style.
    panSchermo->setStyleSheet(QStringLiteral(
        "#panSchermo { background: transparent; }"
        "#panBarra1, #panBarra2, #panBarra3, #panBarra4, #panBarra5, #panBarra6, #panIndirizzo,"
        " #panDati { background-color: white; border: 1px solid #9DB8D2; border-radius: 8px; }"
        "QLabel { color: #1F4E79; }"
        "#shpSeparatore { background-color: #9DB8D2; border: none; }"
        "#lblPosizione { background: #F4F8FC; border: 1px solid #9DB8D2; border-radius: 6px; }"
        "#panInfo { background-color: #3030DD; color: white; }"));
    Grafica::immagine(imgPersona, QStringLiteral(":/img/persona.svg"));

    // One toolbar button. Its icon name builds the resource path, so "salva" becomes
    // ":/img/ico_salva.svg"; tasti may be empty.
    struct Barra
    {
        QToolButton* pulsante;
        const char *icona, *testo, *suggerimento;
        void (TfrmAnagrafica::*azione)();
        QList<QKeySequence> tasti;
    };
    using namespace Tastiera;
    // clang-format off
    const Barra barra[] = {
        {cmdNuovo, "nuovo", "Nuovo", "Prepara la schermata per l'inserimento di una nuova scheda.", &TfrmAnagrafica::cmdNuovoClick, {kNuovo}},
        {cmdDuplica, "duplica", "Duplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", &TfrmAnagrafica::cmdDuplicaClick, {kDuplica}},
        {cmdSalva, "salva", "Salva", "Salva la scheda corrente in archivio.", &TfrmAnagrafica::cmdSalvaClick, {kSalva}},
        {cmdTrova, "trova", "Trova", "Trova una scheda in archivio.", &TfrmAnagrafica::cmdTrovaClick, {kTrova}},
        {cmdFile, "allega", "Allega file", "Allega file alla scheda corrente.", &TfrmAnagrafica::cmdFileClick, {}},
        {cmdStampa, "stampa", "Stampa", "Stampa la scheda corrente.", &TfrmAnagrafica::cmdStampaClick, {kStampa}},
        {cmdEsporta, "esporta", "Esporta", "Esporta l'archivio in un file di Microsoft Excel.", &TfrmAnagrafica::cmdEsportaClick, {}},
        {cmdQuestioni, "questioni", "Questioni", "Visualizza il riepilogo delle questioni in sospeso.", &TfrmAnagrafica::cmdQuestioniClick, {}},
        {cmdGuida, "guida", "Guida", "Visualizza la pagina della guida in linea sensibile al contesto.", &TfrmAnagrafica::cmdGuidaClick, {kGuida}},
        {cmdEsci, "esci", "Esci", "Esci da questa schermata di lavoro.", &TfrmAnagrafica::cmdEsciClick, {kEsci}},
    };
    // clang-format on
    for (const Barra& b : barra) {
        // Buttons with keys get scorciatoia's text appended to the tooltip, and the same text is
        // then shown in panInfo by Comportamenti::suggerimento.
        const QString suggerimento = QString::fromUtf8(b.suggerimento)
            + (b.tasti.isEmpty() ? QString() : scorciatoia(b.pulsante, b.tasti));
        Grafica::pulsanteBarra(b.pulsante,
            QStringLiteral(":/img/ico_%1.svg").arg(QLatin1String(b.icona)),
            QString::fromUtf8(b.testo), suggerimento);
        Comportamenti::suggerimento(b.pulsante, panInfo, suggerimento);
        // A null action leaves the button unconnected.
        if (b.azione)
            connect(b.pulsante, &QToolButton::clicked, this, b.azione);
    }

    // The small buttons beside the boxes and the arrows show an icon with no text, so each gets an
    // accessible name instead.
    struct Piccolo
    {
        QPushButton* pulsante;
        const char *icona, *nome, *suggerimento;
        void (TfrmAnagrafica::*azione)();
        QList<QKeySequence> tasti;
    };
    // clang-format off
    const Piccolo piccoli[] = {
        {cmdPrimo, "primo", "Prima scheda", "Visualizza la prima scheda in archivio.", &TfrmAnagrafica::cmdPrimoClick, {kPrimo, kPrimoDaCasella}},
        {cmdIndietro, "indietro", "Scheda precedente", "Visualizza la scheda precedente in archivio.", &TfrmAnagrafica::cmdIndietroClick, {kIndietro}},
        {cmdAvanti, "avanti", "Scheda successiva", "Visualizza la scheda successiva in archivio.", &TfrmAnagrafica::cmdAvantiClick, {kAvanti}},
        {cmdUltimo, "ultimo", "Ultima scheda", "Visualizza l'ultima scheda in archivio.", &TfrmAnagrafica::cmdUltimoClick, {kUltimo, kUltimoDaCasella}},
        {btnEmail, "email", "Invia e-mail", "Invia una e-mail all'indirizzo indicato.", &TfrmAnagrafica::btnEmailClick, {}},
        {btnCodFisc, "controlla", "Controlla codice fiscale", "Controlla il codice fiscale.", &TfrmAnagrafica::btnCodFiscClick, {}},
        {btnPartitaIva, "controlla", "Controlla partita IVA", "Controlla il numero di partita IVA.", &TfrmAnagrafica::btnPartitaIvaClick, {}},
        {btnIban, "controlla", "Controlla IBAN", "Controlla l'IBAN.", &TfrmAnagrafica::btnIbanClick, {}},
        {btnCarta, "controlla", "Controlla carta di credito", "Controlla il numero di carta di credito.", &TfrmAnagrafica::btnCartaClick, {}},
    };
    // clang-format on
    for (const Piccolo& p : piccoli) {
        const QString suggerimento = QString::fromUtf8(p.suggerimento)
            + (p.tasti.isEmpty() ? QString() : scorciatoia(p.pulsante, p.tasti));
        Grafica::pulsanteConIcona(p.pulsante,
            QStringLiteral(":/img/ico_%1.svg").arg(QLatin1String(p.icona)), QString(),
            suggerimento);
        p.pulsante->setAccessibleName(QString::fromUtf8(p.nome));
        // The style is appended rather than set, so whatever pulsanteConIcona already put on the
        // button is kept.
        p.pulsante->setStyleSheet(p.pulsante->styleSheet()
            + QStringLiteral("QPushButton { padding-left: 0px; text-align: center; }"));
        Comportamenti::suggerimento(p.pulsante, panInfo, suggerimento);
        connect(p.pulsante, &QPushButton::clicked, this, p.azione);
    }
    for (QWidget* sfondo : std::initializer_list<QWidget*> { panSchermo, panIndirizzo, panDati,
             imgPersona, panBarra1, panBarra2, panBarra3, panBarra4, panBarra5, panBarra6 })
        Comportamenti::svuotaSuggerimento(sfondo, panInfo);

    // Tab reads the card as it is laid out, each check beside its box, then the bar with the
    // arrows where they stand in it.
    const std::pair<QWidget*, QWidget*> controlliDopo[] = { { txtEmail, btnEmail },
        { txtCodFisc, btnCodFisc }, { txtPartitaIva, btnPartitaIva }, { txtIban, btnIban },
        { txtCarta, btnCarta } };
    // Tab order: every box from caselle() is followed by its check button if it has one, so
    // txtEmail is followed by btnEmail. The toolbar comes next, with the four arrows inserted
    // right after Stampa.
    QList<QWidget*> ordine;
    for (const Casella& c : caselle()) {
        ordine << c.casella;
        for (const auto& [casella, pulsante] : controlliDopo) {
            if (casella == c.casella)
                ordine << pulsante;
        }
    }
    for (const Barra& b : barra) {
        ordine << b.pulsante;
        if (b.pulsante == cmdStampa) // the arrows sit between Stampa and Esporta
            ordine << cmdPrimo << cmdIndietro << cmdAvanti << cmdUltimo;
    }
    Tastiera::ordineTab(ordine);
    // The label's text is the position itself, which a screen reader reads as its name.
    lblPosizione->setAccessibleDescription(QStringLiteral("Posizione della scheda in archivio"));
}

void TfrmAnagrafica::cmdGuidaClick()
{
    apriGuida(this, Guida::Tema::Anagrafica);
}

// Only a show the program asks for starts an empty card. A spontaneous show from the window system
// keeps what is on screen. The base handler runs first.
void TfrmAnagrafica::showEvent(QShowEvent* evento)
{
    SchermoPieno::showEvent(evento);
    if (!evento->spontaneous())
        nuovaScheda();
}

// Clears the boxes, the attachment labels and the position, then stores the encoded empty record
// as the reference, so leaving at once finds nothing changed.
void TfrmAnagrafica::nuovaScheda()
{
    for (const Casella& c : caselle())
        c.casella->clear();
    for (QLabel* l : { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 })
        l->clear();
    lblPosizione->clear();
    txtNome->setFocus(Qt::OtherFocusReason);
    m_riferimento = codifica(recordDaSchermo());
}

void TfrmAnagrafica::mostraAnagrafica(const TAnagrafica& a)
{
    // Stored values are trimmed on display, matching recordDaSchermo, which trims every box when
    // reading back.
    for (const Casella& c : caselle())
        c.casella->setText(Testo::taglia(a.*c.campo));
    const std::pair<QLabel*, QString> etichette[] = { { lblFile01, a.File01 },
        { lblFile02, a.File02 }, { lblFile03, a.File03 }, { lblDesc01, a.Desc01 },
        { lblDesc02, a.Desc02 }, { lblDesc03, a.Desc03 } };
    for (const auto& [etichetta, testo] : etichette)
        etichetta->setText(Testo::taglia(testo));
    // The reference is taken from the screen after display, not from a, so stored padding does not
    // count as a change.
    m_riferimento = codifica(recordDaSchermo());
}

TAnagrafica TfrmAnagrafica::recordDaSchermo() const
{
    TAnagrafica a;
    for (const Casella& c : caselle())
        a.*c.campo = Testo::taglia(c.casella->text());
    a.File01 = Testo::taglia(lblFile01->text());
    a.File02 = Testo::taglia(lblFile02->text());
    a.File03 = Testo::taglia(lblFile03->text());
    a.Desc01 = Testo::taglia(lblDesc01->text());
    a.Desc02 = Testo::taglia(lblDesc02->text());
    a.Desc03 = Testo::taglia(lblDesc03->text());
    return a;
}

void TfrmAnagrafica::naviga(Navigazione::Verso verso)
{
    // The lambda lets Registro::naviga show the record it reaches through mostraAnagrafica, which
    // also resets the reference.
    Registro::naviga<ArchivioAnagrafica>(
        this, lblPosizione, verso, [this](const TAnagrafica& a) { mostraAnagrafica(a); });
}

void TfrmAnagrafica::cmdPrimoClick()
{
    naviga(Navigazione::Verso::Primo);
}

void TfrmAnagrafica::cmdIndietroClick()
{
    naviga(Navigazione::Verso::Indietro);
}

void TfrmAnagrafica::cmdAvantiClick()
{
    naviga(Navigazione::Verso::Avanti);
}

void TfrmAnagrafica::cmdUltimoClick()
{
    naviga(Navigazione::Verso::Ultimo);
}

void TfrmAnagrafica::cmdNuovoClick()
{
    nuovaScheda();
}

void TfrmAnagrafica::cmdDuplicaClick()
{
    // An empty position label, as nuovaScheda and this method leave it, refuses duplication.
    if (lblPosizione->text().isEmpty()) {
        servizi().avviso(this, kMsgDuplicaSoloSalvata);
        return;
    }
    // The boxes keep their values while the attachments and the position are cleared;
    // m_riferimento is left as it was.
    for (QLabel* l : { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 })
        l->clear();
    lblPosizione->clear();
    txtNome->setFocus(Qt::OtherFocusReason);
    servizi().informazione(this, kMsgDuplicata);
}

void TfrmAnagrafica::cmdSalvaClick()
{
    // A name made only of blanks counts as missing.
    if (Testo::taglia(txtNome->text()).isEmpty()) {
        servizi().avviso(this, kMsgMancaNome);
        txtNome->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString sesso = Testo::taglia(txtSesso->text());
    // The sex must be exactly "M" or "F" after trimming, and the focus goes to the offending box.
    if (sesso != QLatin1String("M") && sesso != QLatin1String("F")) {
        servizi().avviso(this, kMsgMancaSesso);
        txtSesso->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The reference is refreshed only when the save succeeds, so after a failed save the card
    // still counts as changed on exit.
    if (Registro::salva<ArchivioAnagrafica>(this, lblPosizione, recordDaSchermo()))
        m_riferimento = codifica(recordDaSchermo());
}

void TfrmAnagrafica::cmdStampaClick()
{
    TfrmStampaAnagrafica stampa(recordDaSchermo(), this);
    servizi().mostraModale(stampa);
}

void TfrmAnagrafica::cmdEsciClick()
{
    // puoUscire is told whether the screen differs from the reference; a false answer keeps the
    // screen open.
    if (!Registro::puoUscire(this, codifica(recordDaSchermo()) != m_riferimento))
        return;
    close();
}

void TfrmAnagrafica::btnEmailClick()
{
    // An empty result from Anagrafiche::mailto shows a message and opens nothing. Otherwise the
    // quoted address is passed to TMisc::Open.
    const QString indirizzo = Anagrafiche::mailto(Testo::taglia(txtEmail->text()));
    if (indirizzo.isEmpty()) {
        servizi().messaggio(this, kMsgEmailNonValida);
        return;
    }
    TMisc::Open(u'"' + indirizzo + u'"');
}

void TfrmAnagrafica::btnCodFiscClick()
{
    // The raw box text is passed on. apriCodiceFiscale trims it and sends an all-digit text to the
    // partita IVA check instead.
    Controlli::apriCodiceFiscale(this, txtCodFisc->text());
}

void TfrmAnagrafica::btnPartitaIvaClick()
{
    Controlli::apriPartitaIva(this, txtPartitaIva->text());
}

void TfrmAnagrafica::btnIbanClick()
{
    Controlli::apriIban(this, txtIban->text());
}

void TfrmAnagrafica::btnCartaClick()
{
    Controlli::apriCarta(this, txtCarta->text());
}

void TfrmAnagrafica::cmdFileClick()
{
    // The attachment dialog is given the six file and description labels, which recordDaSchermo
    // reads back when saving.
    TfrmAllegaCartella::apri(this, QStringLiteral("anagrafica"),
        { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 });
}

void TfrmAnagrafica::cmdEsportaClick()
{
    TfrmExpAnagrafica esporta(this);
    servizi().mostraModale(esporta);
}

void TfrmAnagrafica::cmdTrovaClick()
{
    TfrmTrovaAnagrafica trova(this);
    trova.lblMemory->setText(QStringLiteral("anagrafica"));
    servizi().mostraModale(trova);
}

void TfrmAnagrafica::cmdQuestioniClick()
{
    TfrmQuestioni questioni(this);
    servizi().mostraModale(questioni);
}
