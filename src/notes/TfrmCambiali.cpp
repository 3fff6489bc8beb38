#include "notes/TfrmCambiali.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/ini.h"
#include "app/registro.h"
#include "app/servizi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "archive/testo.h"
#include "checks/apertura.h"
#include "notes/TfrmCalendario.h"
#include "notes/TfrmStampaCambiale.h"
#include "notes/importi.h"
#include "notes/messaggi.h"

#include <QFocusEvent>
#include <QKeyEvent>

TfrmCambiali* frmCambiali = nullptr;

namespace {

const QString kFileIni = QStringLiteral("Tirvanto.ini");
const QString kSezioneIni = QStringLiteral("Cambiale");
const QString kPagato = QStringLiteral("Sì");
const QString kNonPagato = QStringLiteral("No");

// Leaving a box because another window came up (a message box, a dialog) is not leaving it.
bool uscitaVera(const QEvent* evento)
{
    if (evento->type() != QEvent::FocusOut)
        return false;
    const auto motivo = static_cast<const QFocusEvent*>(evento)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

} // namespace

TfrmCambiali::TfrmCambiali(QWidget* parent)
    : SchermoPieno(parent)
{
    setupUi(this);
    impostaPannello(panSchermo);
    impostaCaselle();
    impostaPulsanti();
}

void TfrmCambiali::impostaCaselle()
{
    using namespace Comportamenti;
    struct Casella
    {
        QLineEdit* casella;
        QString TCambiale::*campo;
        QColor riposo;
        bool fuoco;
        const char* nome; // what a screen reader says
    };
    // clang-format off
    const Casella caselle[] = {
        {txtLuogo, &TCambiale::Luogo, kAliceBlue, true, "Luogo emissione"},
        {txtDataEmi, &TCambiale::DataEmi, kAliceBlue, true, "Data emissione"},
        {txtImporto, &TCambiale::Importo, kAliceBlue, true, "Importo in euro"},
        {txtCents, &TCambiale::Cents, kAliceBlue, true, "Centesimi"},
        {txtDataSca, &TCambiale::DataSca, kAliceBlue, true, "Data di scadenza"},
        {txtPago, &TCambiale::Pago, kAliceBlue, true, "Pagherà"},
        {txtCreditore, &TCambiale::Creditore, kAliceBlue, true, "Creditore"},
        {txtImpLettere, &TCambiale::ImpLettere, kAliceBlue, false, "Importo in lettere"},
        {txtCentLettere, &TCambiale::CentLettere, kAliceBlue, false, "Centesimi in lettere"},
        {txtDom01, &TCambiale::Dom01, kBianco, true, "Domiciliazione, riga 1"},
        {txtDom02, &TCambiale::Dom02, kBianco, true, "Domiciliazione, riga 2"},
        {txtDom03, &TCambiale::Dom03, kBianco, true, "Domiciliazione, riga 3"},
        {txtDom04, &TCambiale::Dom04, kBianco, true, "Domiciliazione, riga 4"},
        {txtDom05, &TCambiale::Dom05, kBianco, true, "Domiciliazione, riga 5"},
        {txtDebitore, &TCambiale::Debitore, kBianco, true, "Cognome e nome del debitore"},
        {txtCodFisc, &TCambiale::CodFisc, kBianco, true, "Codice fiscale del debitore"},
        {txtIndirizzo, &TCambiale::Indirizzo, kBianco, true, "Indirizzo del debitore"},
        {txtCap, &TCambiale::Cap, kBianco, true, "CAP"},
        {txtLoc, &TCambiale::Loc, kBianco, true, "Località"},
        {txtProv, &TCambiale::Prov, kBianco, true, "Provincia"},
        {txtAvviso, &TCambiale::Avviso, kAliceBlue, true, "Giorni di preavviso prima della scadenza"},
        {txtTotale, &TCambiale::Totale, kBianco, true, "Totale dovuto"},
        {txtRate, &TCambiale::Rate, kBianco, true, "Numero rate"},
        {txtCausale, &TCambiale::Causale, kBianco, true, "Causale pagamento"},
        {txtTel, &TCambiale::Tel, kBianco, true, "Telefono del debitore"},
        {txtNote, &TCambiale::Note, kBianco, true, "Note"},
    };
    // clang-format on
    for (const Casella& c : caselle) {
        c.casella->setMaxLength(capacitaCambiale(c.campo));
        c.casella->setAccessibleName(QString::fromUtf8(c.nome));
        riempimentoFuoco(c.casella, c.riposo, c.fuoco);
        soloArchiviabili(c.casella);
    }

    // Enter walks the note in reading order and comes back to the start.
    QLineEdit* const ordine[] = { txtLuogo, txtDataEmi, txtImporto, txtCents, txtDataSca, txtPago,
        txtCreditore, txtDom01, txtDom02, txtDom03, txtDom04, txtDom05, txtDebitore, txtCodFisc,
        txtIndirizzo, txtCap, txtLoc, txtProv, txtAvviso, txtTotale, txtRate, txtCausale, txtTel,
        txtNote };
    const int n = int(std::size(ordine));
    for (int i = 0; i < n; ++i)
        invioPassaA(ordine[i], ordine[(i + 1) % n]);
    invioPassaA(txtImpLettere, txtCentLettere);

    soloCifre(txtImporto);
    soloCifre(txtCents);
    soloCifre(txtAvviso);
    soloCifre(txtRate);
    cifreEVirgola(txtTotale);
    trasformaTagliaMaiuscole(txtCodFisc);
    trasformaTagliaMaiuscole(txtProv);
    casellaData(txtDataEmi, [this] { apriCalendario(QStringLiteral("cambiali_dataemi")); });
    casellaData(txtDataSca, [this] { apriCalendario(QStringLiteral("cambiali_datasca")); });
    casellaParole(txtImpLettere, [this] { txtImpLettereKeyDown(); });
    txtCentLettere->setReadOnly(true);

    for (QLineEdit* c : { txtImporto, txtCents, txtTotale, txtAvviso, txtRate })
        c->installEventFilter(this);
    connect(txtImporto, &QLineEdit::textEdited, this, &TfrmCambiali::txtImportoChange);
    connect(txtCents, &QLineEdit::textEdited, this, &TfrmCambiali::txtCentsChange);
}

void TfrmCambiali::impostaPulsanti()
{
    panSchermo->setStyleSheet(QStringLiteral(
        "#panSchermo { background-color: white; border: 1px solid #CDDFEE; }"
        "#panFronte { background-color: #FBF6E3; border: 2px solid #C9B77A; border-radius: 10px; }"
        "#panDomiciliazione, #panDebitore, #panAvviso, #panPiano { background-color: #F4F8FC;"
        " border: 1px solid #CDDFEE; border-radius: 8px; }"
        "QLabel { color: #1F4E79; }"
        "#panFronte QLabel { color: #5A4713; }"
        "#lblPosizione { background: white; border: 1px solid #9DB8D2; border-radius: 6px; }"
        "#panInfo { background-color: #3030DD; color: white; }"));
    Grafica::immagine(imgEmblema, QStringLiteral(":/img/emblema.svg"));
    imgEmblema->setAccessibleName(QStringLiteral("Cambiale"));

    struct Pulsante
    {
        QPushButton* pulsante;
        const char* icona;
        const char* testo;
        const char* suggerimento;
        void (TfrmCambiali::*azione)();
    };
    // clang-format off
    const Pulsante pulsanti[] = {
        {cmdNuovo, "nuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.", &TfrmCambiali::cmdNuovoClick},
        {cmdDuplica, "duplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", &TfrmCambiali::cmdDuplicaClick},
        {cmdFile, "allega", "Allega file", "Allega file alla scheda.", nullptr},
        {cmdSalva, "salva", "Salva", "Salva la scheda corrente in archivio.", &TfrmCambiali::cmdSalvaClick},
        {cmdTrova, "trova", "Trova", "Trova una scheda in archivio.", nullptr},
        {cmdImporta, "importa", "Importa dati", "Importa i dati dall'archivio anagrafico.", nullptr},
        {cmdStampa, "stampa", "Stampa", "Stampa la cambiale su modulo originale.", &TfrmCambiali::cmdStampaClick},
        {cmdInScadenza, "inscadenza", "In scadenza", "Visualizza il riepilogo delle cambiali in scadenza e di quelle scadute e non pagate.", nullptr},
        {cmdScadute, "scadute", "Scadute", "Visualizza il riepilogo delle cambiali scadute e non pagate.", nullptr},
        {cmdEsporta, "esporta", "Esporta archivio", "Esporta l'archivio in un file di Excel.", nullptr},
        {cmdGuida, "guida", "Guida", "Visualizza la guida in linea.", nullptr},
        {cmdEsci, "esci", "Esci", "Esci da questa schermata.", &TfrmCambiali::cmdEsciClick},
        {cmdPrimo, "primo", "", "Visualizza la prima scheda in archivio.", &TfrmCambiali::cmdPrimoClick},
        {cmdIndietro, "indietro", "", "Visualizza la scheda precedente in archivio.", &TfrmCambiali::cmdIndietroClick},
        {cmdAvanti, "avanti", "", "Visualizza la scheda successiva in archivio.", &TfrmCambiali::cmdAvantiClick},
        {cmdUltimo, "ultimo", "", "Visualizza l'ultima scheda in archivio.", &TfrmCambiali::cmdUltimoClick},
        {btnCodFisc, "controlla", "", "Controlla il codice fiscale.", &TfrmCambiali::btnCodFiscClick},
    };
    // clang-format on
    for (const Pulsante& p : pulsanti) {
        const QString suggerimento = QString::fromUtf8(p.suggerimento);
        Grafica::pulsanteConIcona(p.pulsante,
            QStringLiteral(":/img/ico_%1.svg").arg(QLatin1String(p.icona)),
            QString::fromUtf8(p.testo), suggerimento);
        if (QLatin1String(p.testo).isEmpty())
            p.pulsante->setStyleSheet(p.pulsante->styleSheet()
                + QStringLiteral("QPushButton { padding-left: 0px; text-align: center; }"));
        Comportamenti::suggerimento(p.pulsante, panInfo, suggerimento);
        if (p.azione)
            connect(p.pulsante, &QPushButton::clicked, this, p.azione);
    }
    Comportamenti::suggerimento(chkPagato, panInfo,
        QStringLiteral("Spunta questa casella per indicare che il pagamento della cambiale è "
                       "stato effettuato."));
    for (QWidget* sfondo : { static_cast<QWidget*>(panSchermo), static_cast<QWidget*>(panFronte),
             static_cast<QWidget*>(panDomiciliazione), static_cast<QWidget*>(panDebitore),
             static_cast<QWidget*>(panAvviso), static_cast<QWidget*>(panPiano) })
        Comportamenti::svuotaSuggerimento(sfondo, panInfo);
}

void TfrmCambiali::showEvent(QShowEvent* evento)
{
    SchermoPieno::showEvent(evento);
    if (evento->spontaneous())
        return;
    nuovaScheda();
    leggiPredefiniti();
}

void TfrmCambiali::inChiusura()
{
    scriviPredefiniti();
}

void TfrmCambiali::leggiPredefiniti()
{
    QLineEdit* const caselle[] = { txtLuogo, txtDom01, txtDom02, txtDom03, txtDom04, txtDom05 };
    FileIni ini = FileIni::daByte({});
    try {
        ini = FileIni(percorsoProgramma(kFileIni));
    } catch (const ErroreIni&) {
        // An unreadable file gives empty defaults, as a missing one does.
    }
    txtLuogo->setText(ini.valore(kSezioneIni, QStringLiteral("Luogo Emissione")));
    for (int i = 1; i <= 5; ++i)
        caselle[i]->setText(ini.valore(kSezioneIni, QStringLiteral("Domiciliazione %1").arg(i)));
}

void TfrmCambiali::scriviPredefiniti()
{
    QLineEdit* const caselle[] = { txtLuogo, txtDom01, txtDom02, txtDom03, txtDom04, txtDom05 };
    try {
        FileIni ini(percorsoProgramma(kFileIni));
        ini.imposta(
            kSezioneIni, QStringLiteral("Luogo Emissione"), Testo::taglia(txtLuogo->text()));
        for (int i = 1; i <= 5; ++i)
            ini.imposta(kSezioneIni, QStringLiteral("Domiciliazione %1").arg(i),
                Testo::taglia(caselle[i]->text()));
        ini.salva();
    } catch (const ErroreIni&) {
        // Without write access the defaults simply stay as they were.
    }
}

void TfrmCambiali::nuovaScheda()
{
    txtDataEmi->setText(servizi().oggi().toString(QStringLiteral("dd/MM/yyyy")));
    txtImporto->setText(QStringLiteral("0"));
    txtCents->setText(QStringLiteral("00"));
    lblSomma->setText(QStringLiteral("0,00"));
    txtDataSca->clear();
    txtPago->setText(QStringLiteral("herà"));
    txtCreditore->clear();
    txtImpLettere->clear();
    txtCentLettere->setText(QStringLiteral("00"));
    for (QLineEdit* c : { txtDebitore, txtCodFisc, txtIndirizzo, txtCap, txtLoc, txtProv })
        c->clear();
    txtAvviso->setText(QStringLiteral("0"));
    txtTotale->setText(QStringLiteral("0,00"));
    txtRate->setText(QStringLiteral("0"));
    for (QLineEdit* c : { txtCausale, txtTel, txtNote })
        c->clear();
    chkPagato->setChecked(false);
    for (QLabel* l : { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 })
        l->clear();
    lblPosizione->clear();
    txtLuogo->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiali::mostraCambiale(const TCambiale& c)
{
    const std::pair<QLineEdit*, QString> caselle[] = { { txtLuogo, c.Luogo },
        { txtDataEmi, c.DataEmi }, { txtImporto, c.Importo }, { txtCents, c.Cents },
        { txtDataSca, c.DataSca }, { txtPago, c.Pago }, { txtCreditore, c.Creditore },
        { txtImpLettere, c.ImpLettere }, { txtCentLettere, c.CentLettere }, { txtDom01, c.Dom01 },
        { txtDom02, c.Dom02 }, { txtDom03, c.Dom03 }, { txtDom04, c.Dom04 }, { txtDom05, c.Dom05 },
        { txtDebitore, c.Debitore }, { txtCodFisc, c.CodFisc }, { txtIndirizzo, c.Indirizzo },
        { txtCap, c.Cap }, { txtLoc, c.Loc }, { txtProv, c.Prov }, { txtAvviso, c.Avviso },
        { txtTotale, c.Totale }, { txtRate, c.Rate }, { txtCausale, c.Causale }, { txtTel, c.Tel },
        { txtNote, c.Note } };
    for (const auto& [casella, testo] : caselle)
        casella->setText(Testo::taglia(testo));
    if (c.Pagato == kPagato)
        chkPagato->setChecked(true);
    else if (c.Pagato == kNonPagato)
        chkPagato->setChecked(false);
    const std::pair<QLabel*, QString> etichette[] = { { lblSomma, c.Somma },
        { lblFile01, c.File01 }, { lblFile02, c.File02 }, { lblFile03, c.File03 },
        { lblDesc01, c.Desc01 }, { lblDesc02, c.Desc02 }, { lblDesc03, c.Desc03 } };
    for (const auto& [etichetta, testo] : etichette)
        etichetta->setText(Testo::taglia(testo));
}

TCambiale TfrmCambiali::recordDaSchermo() const
{
    const auto t = [](const QLineEdit* c) { return Testo::taglia(c->text()); };
    const auto l = [](const QLabel* c) { return Testo::taglia(c->text()); };
    TCambiale c;
    c.Luogo = t(txtLuogo);
    c.DataEmi = t(txtDataEmi);
    c.Importo = t(txtImporto);
    c.Cents = t(txtCents);
    c.Somma = l(lblSomma);
    c.DataSca = t(txtDataSca);
    c.Pago = t(txtPago);
    c.Creditore = t(txtCreditore);
    c.ImpLettere = t(txtImpLettere);
    c.CentLettere = t(txtCentLettere);
    c.Dom01 = t(txtDom01);
    c.Dom02 = t(txtDom02);
    c.Dom03 = t(txtDom03);
    c.Dom04 = t(txtDom04);
    c.Dom05 = t(txtDom05);
    c.Debitore = t(txtDebitore);
    c.CodFisc = t(txtCodFisc);
    c.Indirizzo = t(txtIndirizzo);
    c.Cap = t(txtCap);
    c.Loc = t(txtLoc);
    c.Prov = t(txtProv);
    c.Avviso = t(txtAvviso);
    c.Totale = t(txtTotale);
    c.Rate = t(txtRate);
    c.Causale = t(txtCausale);
    c.Tel = t(txtTel);
    c.Note = t(txtNote);
    c.Pagato = chkPagato->isChecked() ? kPagato : kNonPagato;
    c.File01 = l(lblFile01);
    c.File02 = l(lblFile02);
    c.File03 = l(lblFile03);
    c.Desc01 = l(lblDesc01);
    c.Desc02 = l(lblDesc02);
    c.Desc03 = l(lblDesc03);
    return c;
}

void TfrmCambiali::cmdNuovoClick()
{
    nuovaScheda();
}

void TfrmCambiali::naviga(Navigazione::Verso verso)
{
    Registro::naviga<ArchivioCambiali>(
        this, lblPosizione, verso, [this](const TCambiale& c) { mostraCambiale(c); });
}

void TfrmCambiali::cmdPrimoClick()
{
    naviga(Navigazione::Verso::Primo);
}

void TfrmCambiali::cmdUltimoClick()
{
    naviga(Navigazione::Verso::Ultimo);
}

void TfrmCambiali::cmdAvantiClick()
{
    naviga(Navigazione::Verso::Avanti);
}

void TfrmCambiali::cmdIndietroClick()
{
    naviga(Navigazione::Verso::Indietro);
}

void TfrmCambiali::cmdDuplicaClick()
{
    if (lblPosizione->text().isEmpty()) {
        servizi().avviso(this, kMsgDuplicaSoloSalvata);
        return;
    }
    chkPagato->setChecked(false);
    for (QLabel* l : { lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03 })
        l->clear();
    lblPosizione->clear();
    try {
        ArchivioCambiali archivio(servizi().cartellaProgramma());
    } catch (const ErroreArchivio&) {
        servizi().avviso(this, kMsgArchivioNonAccessibile);
        return;
    }
    txtLuogo->setFocus(Qt::OtherFocusReason);
    servizi().informazione(this, kMsgDuplicata);
}

bool TfrmCambiali::datiObbligatoriPresenti()
{
    const std::pair<QLineEdit*, const QString*> obbligatori[] = {
        { txtLuogo, &kMsgMancaLuogo },
        { txtDataEmi, &kMsgMancaDataEmi },
        { txtImporto, &kMsgMancaImporto },
        { txtDataSca, &kMsgMancaDataSca },
        { txtDebitore, &kMsgMancaDebitore },
        { txtCausale, &kMsgMancaCausale },
    };
    for (const auto& [casella, messaggio] : obbligatori) {
        if (Testo::taglia(casella->text()).isEmpty()) {
            servizi().avviso(this, *messaggio);
            casella->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// The picture buttons take no focus, so a box still being edited has not been left yet: it is
// completed here as leaving it would, and the note is saved as the screen will then show it.
void TfrmCambiali::completaCasellaInModifica()
{
    const QWidget* fuoco = focusWidget();
    if (fuoco == txtImporto)
        txtImportoExit();
    else if (fuoco == txtCents)
        txtCentsExit();
    else if (fuoco == txtTotale)
        txtTotaleExit();
    else if (fuoco == txtAvviso)
        txtAvviso->setText(Importi::zeroSeVuoto(txtAvviso->text()));
    else if (fuoco == txtRate)
        txtRate->setText(Importi::zeroSeVuoto(txtRate->text()));
}

void TfrmCambiali::cmdSalvaClick()
{
    completaCasellaInModifica();
    if (!datiObbligatoriPresenti())
        return;
    lblSomma->setText(Importi::somma(txtImporto->text(), txtCents->text()));
    Registro::salva<ArchivioCambiali>(this, lblPosizione, recordDaSchermo());
}

void TfrmCambiali::cmdEsciClick()
{
    close();
}

void TfrmCambiali::cmdStampaClick()
{
    TfrmStampaCambiale stampa(this);
    servizi().mostraModale(stampa);
}

void TfrmCambiali::btnCodFiscClick()
{
    Controlli::apriCodiceFiscale(this, txtCodFisc->text());
}

bool TfrmCambiali::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyRelease) {
        if (oggetto == txtImporto)
            txtImportoChange();
        else if (oggetto == txtCents)
            txtCentsChange();
    } else if (uscitaVera(evento)) {
        if (oggetto == txtImporto)
            txtImportoExit();
        else if (oggetto == txtCents)
            txtCentsExit();
        else if (oggetto == txtTotale)
            txtTotaleExit();
        else if (oggetto == txtAvviso || oggetto == txtRate) {
            auto* casella = static_cast<QLineEdit*>(oggetto);
            casella->setText(Importi::zeroSeVuoto(casella->text()));
        }
    }
    return SchermoPieno::eventFilter(oggetto, evento);
}

void TfrmCambiali::txtImportoChange()
{
    const QString testo = Testo::taglia(txtImporto->text());
    txtImpLettere->setText(testo.isEmpty() ? QString() : Importi::inLettere(testo));
}

void TfrmCambiali::txtImportoExit()
{
    txtImporto->setText(Importi::zeroSeVuoto(txtImporto->text()));
    txtImpLettere->setText(Importi::inLettere(Testo::taglia(txtImporto->text())));
}

void TfrmCambiali::txtCentsChange()
{
    const QString testo = Testo::taglia(txtCents->text());
    txtCentLettere->setText(testo.isEmpty() ? QString() : txtCents->text());
}

void TfrmCambiali::txtCentsExit()
{
    const QString testo = txtCents->text();
    if (Testo::taglia(testo).isEmpty() || testo.size() == 1) {
        txtCents->setText(Importi::completaCentesimi(testo));
        txtCentLettere->setText(txtCents->text());
    }
}

void TfrmCambiali::txtTotaleExit()
{
    txtTotale->setText(Importi::normalizzaTotale(txtTotale->text()));
}

void TfrmCambiali::txtImpLettereKeyDown()
{
    servizi().informazione(this, kMsgImportoInCifre);
    txtImporto->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiali::apriCalendario(const QString& destinazione)
{
    TfrmCalendario calendario(this);
    calendario.lblMemory->setText(destinazione);
    servizi().mostraModale(calendario);
}
