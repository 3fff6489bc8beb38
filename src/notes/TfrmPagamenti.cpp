/*
 * Shows and changes the payments recorded for the note at one archive position. carica must run
 * before the dialog is shown: it opens the database, lets the register align the note's Pagato
 * field, reads the note and its payments and hands them to mostra, which rebuilds the list and the
 * situation labels. Choosing a row copies that payment into the boxes. Adding, correcting and
 * removing go through cambia, which opens a fresh database for the one change, and then through
 * dopo, which records any change of Pagato in m_spuntaCambiata and reloads everything through
 * carica.
 */
#include "notes/TfrmPagamenti.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/intestazione.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "archive/pagato.h"
#include "notes/quietanza.h"
#include "pagamenti/TfrmEstrattoConto.h"
#include "pagamenti/database.h"
#include "reports/stampa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Dates go out in the day/month/year form that leggiData reads back from the date box; an invalid
// QDate gives an empty string.
QString giorno(QDate data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// The buddy lets the label's & mnemonic move the focus to its box.
QLabel* etichetta(const QString& testo, QWidget* compagno)
{
    auto* l = new QLabel(testo);
    l->setBuddy(compagno);
    return l;
}

} // namespace

TfrmPagamenti::TfrmPagamenti(qint64 posizione, QWidget* parent)
    : QDialog(parent)
    , m_posizione(posizione)
{
    setWindowTitle(QStringLiteral(" Pagamenti della cambiale"));
    setObjectName(QStringLiteral("TfrmPagamenti"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #F4F8FC; } "
                                 "QGroupBox { font-weight: bold; }"));

    lblCambiale = new QLabel;
    lblCambiale->setWordWrap(true);
    lblCambiale->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 11pt; color: #1F4E79;"));
    lblCopia = new QLabel;
    lblCopia->setWordWrap(true);
    lblCopia->setStyleSheet(QStringLiteral("color: #B00000;"));
    // It stays hidden unless mostra finds payments recorded against other note data.
    lblCopia->hide();
    // Names come from the archive, perhaps written elsewhere: never read as markup.
    for (QLabel* l : { lblCambiale, lblCopia })
        l->setTextFormat(Qt::PlainText);

    grdPagamenti = Grafica::tabellaDaLeggere({ QStringLiteral("Data"), QStringLiteral("Importo €"),
                                                 QStringLiteral("Modo"), QStringLiteral("Nota") },
        QStringLiteral("Pagamenti registrati"));
    grdPagamenti->horizontalHeader()->setStretchLastSection(true);
    // Date, amount and mode get fixed widths; the last column, the note, takes the rest.
    grdPagamenti->setColumnWidth(0, 100);
    grdPagamenti->setColumnWidth(1, 110);
    grdPagamenti->setColumnWidth(2, 100);
    grdPagamenti->setMinimumHeight(170);

    txtData = new QLineEdit;
    txtData->setAccessibleName(QStringLiteral("Data del pagamento"));
    txtData->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    // Ten characters is exactly the gg/mm/aaaa form.
    txtData->setMaxLength(10);
    txtImporto = new QLineEdit;
    txtImporto->setAccessibleName(QStringLiteral("Importo del pagamento in euro"));
    txtImporto->setPlaceholderText(QStringLiteral("es. 250,00"));
    txtImporto->setMaxLength(18);
    txtImporto->setAlignment(Qt::AlignRight);
    cboModo = new QComboBox;
    // The items must stay in the order of Pagamenti::Modo, because rigaScelta picks the item by
    // the mode's integer value and pagamentoDalleCaselle casts the index back to a mode.
    cboModo->addItems(Pagamenti::nomiModi());
    cboModo->setAccessibleName(QStringLiteral("Modo del pagamento"));
    txtNota = new QLineEdit;
    txtNota->setAccessibleName(QStringLiteral("Nota del pagamento"));
    txtNota->setPlaceholderText(
        QStringLiteral("es. numero dell'assegno o riferimento del bonifico"));
    txtNota->setMaxLength(200);

    auto* riquadro = new QGroupBox(QStringLiteral("Pagamento"));
    auto* griglia = new QGridLayout(riquadro);
    griglia->addWidget(etichetta(QStringLiteral("&Data"), txtData), 0, 0);
    griglia->addWidget(txtData, 0, 1);
    griglia->addWidget(etichetta(QStringLiteral("&Importo €"), txtImporto), 0, 2);
    griglia->addWidget(txtImporto, 0, 3);
    griglia->addWidget(etichetta(QStringLiteral("&Modo"), cboModo), 0, 4);
    griglia->addWidget(cboModo, 0, 5);
    griglia->addWidget(etichetta(QStringLiteral("&Nota"), txtNota), 1, 0);
    // The note box spans the five columns to the right of its label on the second row.
    griglia->addWidget(txtNota, 1, 1, 1, 5);

    cmdAggiungi = new QPushButton(QStringLiteral("Aggiungi"));
    cmdCorreggi = new QPushButton(QStringLiteral("Correggi"));
    cmdRimuovi = new QPushButton(QStringLiteral("Rimuovi"));
    cmdQuietanza = new QPushButton(QStringLiteral("Quietanza"));
    cmdEstratto = new QPushButton(QStringLiteral("Estratto conto"));
    cmdChiudi = new QPushButton(QStringLiteral("Chiudi"));
    cmdAggiungi->setToolTip(QStringLiteral("Registra il pagamento scritto nelle caselle."));
    cmdCorreggi->setToolTip(
        QStringLiteral("Sostituisce il pagamento scelto nell'elenco con quello delle caselle."));
    cmdRimuovi->setToolTip(QStringLiteral("Rimuove il pagamento scelto nell'elenco."));
    cmdQuietanza->setToolTip(QStringLiteral("Stampa la quietanza del pagamento scelto."));
    cmdEstratto->setToolTip(QStringLiteral(
        "Mostra l'estratto conto del debitore: tutte le sue cambiali non pagate, a oggi."));
    for (QPushButton* p :
        { cmdAggiungi, cmdCorreggi, cmdRimuovi, cmdQuietanza, cmdEstratto, cmdChiudi }) {
        // cmdChiudi has no tooltip, so this loop gives it an empty description, which is replaced
        // just below.
        p->setAccessibleDescription(p->toolTip());
        p->setMinimumHeight(30);
        // Enter presses the button that has the focus, never one elsewhere in the window.
        p->setAutoDefault(false);
    }
    cmdChiudi->setAccessibleDescription(QStringLiteral("Chiude la finestra dei pagamenti."));
    auto* comandi = new QHBoxLayout;
    // Estratto conto and Chiudi are left out here because they go in the bottom row, under the
    // situation box.
    for (QPushButton* p : { cmdAggiungi, cmdCorreggi, cmdRimuovi, cmdQuietanza })
        comandi->addWidget(p);
    comandi->addStretch();

    lblImporto = new QLabel;
    lblPagato = new QLabel;
    lblResiduo = new QLabel;
    lblDovuto = new QLabel;
    lblDovuto->setWordWrap(true);
    lblResiduo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblDovuto->setStyleSheet(QStringLiteral("font-weight: bold; color: #B00000;"));
    auto* situazione = new QGroupBox(QStringLiteral("Situazione"));
    auto* righe = new QVBoxLayout(situazione);
    // These labels are also in the tab order set below, so the figures can be reached one by one
    // from the keyboard.
    for (QLabel* l : { lblImporto, lblPagato, lblResiduo, lblDovuto }) {
        Grafica::etichettaDaLeggere(l);
        righe->addWidget(l);
    }

    auto* fondo = new QHBoxLayout;
    fondo->addWidget(cmdEstratto);
    fondo->addStretch();
    fondo->addWidget(cmdChiudi);

    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(lblCambiale);
    pagina->addWidget(lblCopia);
    pagina->addWidget(grdPagamenti, 1);
    pagina->addWidget(riquadro);
    pagina->addLayout(comandi);
    pagina->addWidget(situazione);
    pagina->addLayout(fondo);
    resize(720, 620);
    setMinimumSize(660, 560);
    Grafica::finestraSenzaRiduzione(this);

    connect(cmdAggiungi, &QPushButton::clicked, this, &TfrmPagamenti::cmdAggiungiClick);
    connect(cmdCorreggi, &QPushButton::clicked, this, &TfrmPagamenti::cmdCorreggiClick);
    connect(cmdRimuovi, &QPushButton::clicked, this, &TfrmPagamenti::cmdRimuoviClick);
    connect(cmdQuietanza, &QPushButton::clicked, this, &TfrmPagamenti::cmdQuietanzaClick);
    connect(cmdEstratto, &QPushButton::clicked, this, &TfrmPagamenti::cmdEstrattoClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Any change of selection, clearing included, refreshes the buttons and the boxes.
    connect(grdPagamenti, &QTableWidget::itemSelectionChanged, this, &TfrmPagamenti::rigaScelta);
    // Return in a box corrects the payment chosen in the list, or else adds one; on the list it
    // goes to the boxes, which hold the chosen payment; Delete there removes it (after asking).
    for (QLineEdit* casella : { txtData, txtImporto, txtNota })
        Comportamenti::invioEsegue(casella, [this] {
            // scelto reads the list's selection, so with a row chosen Return replaces that payment
            // instead of adding one.
            if (scelto())
                cmdCorreggiClick();
            else
                cmdAggiungiClick();
        });
    // The filter routes the list's key presses through eventFilter, which takes Return and Delete.
    grdPagamenti->installEventFilter(this);

    Tastiera::ordineTab(
        { grdPagamenti, txtData, txtImporto, cboModo, txtNota, cmdAggiungi, cmdCorreggi, cmdRimuovi,
            cmdQuietanza, lblImporto, lblPagato, lblResiduo, lblDovuto, cmdEstratto, cmdChiudi });
    Tastiera::mnemonici(this);
}

// The tax table is read again on every load, so interest follows the current settings. Errors go
// to the parent widget, which is on screen even when this dialog is not yet.
bool TfrmPagamenti::carica()
{
    const QString cartella = servizi().cartellaProgramma();
    m_tassi = Interessi::impostati(cartella).tabella;
    try {
        Database db(cartella);
        Pagamenti::Registro registro(db);
        // allinea comes first in the ||, so it runs on every load; written the other way round, a
        // flag already true would skip it. Once true, the flag stays true.
        m_spuntaCambiata = registro.allinea(cartella, m_posizione) != Pagamenti::Spunta::Invariata
            || m_spuntaCambiata;
        // The note is read after allinea, so m_cambiale holds whatever Pagato the alignment left
        // in the archive.
        m_cambiale = ArchivioCambiali(cartella).leggi(m_posizione);
        m_pagamenti = registro.diCambiale(m_posizione);
    } catch (const ErroreDatabase& e) {
        servizi().errore(parentWidget(), e.messaggio());
        return false;
    } catch (const ErroreArchivio&) {
        servizi().errore(parentWidget(), kMsgArchivioNonAccessibile);
        return false;
    }
    // After every successful load, including the reloads after a change, the date box is reset to
    // today and the cursor goes to the amount box.
    mostra();
    txtData->setText(giorno(servizi().oggi()));
    txtImporto->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfrmPagamenti::mostra()
{
    // s carries the amount, the paid total, the residue and the interest computed up to today with
    // the loaded tax table.
    const Pagamenti::Situazione s =
        Pagamenti::situazione(m_cambiale, m_pagamenti, servizi().oggi(), m_tassi);
    QString cambiale = QStringLiteral("Cambiale n. %1 — %2")
                           .arg(m_posizione)
                           .arg(m_cambiale.Debitore.simplified().isEmpty()
                                   ? QStringLiteral("debitore non indicato")
                                   : m_cambiale.Debitore.simplified());
    cambiale += QStringLiteral(" — scadenza %1").arg(m_cambiale.DataSca.trimmed());
    lblCambiale->setText(cambiale);
    lblCambiale->setAccessibleName(cambiale);

    // Payments entered while the position held another note (written over since).
    const Pagamenti::Copia attuale = Pagamenti::copiaDi(m_cambiale);
    int altre = 0;
    const Pagamenti::Pagamento* primaAltra = nullptr;
    for (const Pagamenti::Pagamento& p : m_pagamenti) {
        if (p.copia != attuale && !(p.copia == Pagamenti::Copia {})) {
            ++altre;
            if (!primaAltra)
                primaAltra = &p;
        }
    }
    // Only the first flagged payment's data is quoted. With 3 flagged payments the text reads "3
    // pagamenti sono stati registrati … riguardino"; with 1 it takes the singular endings.
    if (primaAltra) {
        const Pagamenti::Copia& c = primaAltra->copia;
        lblCopia->setText(
            QStringLiteral("Attenzione: %1 registrat%2 quando la scheda riportava dati diversi "
                           "(debitore %3, scadenza %4, importo %5). Verificare che riguardi%6 "
                           "questa cambiale.")
                .arg(altre == 1 ? QStringLiteral("1 pagamento è stato")
                                : QStringLiteral("%1 pagamenti sono stati").arg(altre),
                    altre == 1 ? QStringLiteral("o") : QStringLiteral("i"),
                    c.debitore.isEmpty() ? QStringLiteral("non indicato") : c.debitore, c.scadenza,
                    c.somma, altre == 1 ? QStringLiteral("") : QStringLiteral("no")));
        lblCopia->setAccessibleName(lblCopia->text());
    }
    lblCopia->setVisible(primaAltra != nullptr);

    // The chosen payment's id is kept, 0 standing for none, so the same payment is chosen again
    // after the rows are rebuilt.
    const qint64 scelto = this->scelto() ? this->scelto()->id : 0;
    grdPagamenti->setRowCount(int(m_pagamenti.size()));
    for (int r = 0; r < int(m_pagamenti.size()); ++r) {
        const Pagamenti::Pagamento& p = m_pagamenti[std::size_t(r)];
        const QString celle[] = { giorno(p.data), Pagamenti::testoEuro(p.centesimi),
            Pagamenti::nomeModo(p.modo), p.nota };
        for (int c = 0; c < 4; ++c) {
            auto* cella = new QTableWidgetItem(celle[c]);
            if (c == 1)
                cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Only payments with a valid registration time get a tooltip, and the workstation is
            // added only when one was recorded.
            if (p.registrato.isValid())
                cella->setToolTip(
                    QStringLiteral("Registrato il %1 alle %2%3")
                        .arg(giorno(p.registrato.date()),
                            p.registrato.toString(QStringLiteral("HH:mm")),
                            p.postazione.isEmpty()
                                ? QString()
                                : QStringLiteral(" dalla postazione %1").arg(p.postazione)));
            grdPagamenti->setItem(r, c, cella);
        }
        if (p.id == scelto)
            grdPagamenti->selectRow(r);
    }

    // An amount that cannot be read shows as "non leggibile" rather than as zero.
    const auto importo = [](std::optional<qint64> c) {
        return c ? QStringLiteral("€ ") + Pagamenti::testoEuro(*c)
                 : QStringLiteral("non leggibile");
    };
    lblImporto->setText(QStringLiteral("Importo della cambiale: %1").arg(importo(s.importo)));
    lblPagato->setText(
        QStringLiteral("Pagato finora: € %1 (%2)")
            .arg(Pagamenti::testoEuro(s.pagato))
            .arg(m_pagamenti.size() == 1 ? QStringLiteral("1 pagamento")
                                         : QStringLiteral("%1 pagamenti").arg(m_pagamenti.size())));
    lblResiduo->setText(QStringLiteral("Residuo da pagare: %1").arg(importo(s.residuo)));
    QString dovuto = Pagamenti::testoDovuto(s, servizi().oggi());
    // One message wins, in this order: paid too much, paid exactly, Pagato ticked by hand, and
    // otherwise testoDovuto's text. A residue of -1500 cents, for example, reports the excess as
    // testoEuro(1500).
    if (s.residuo && *s.residuo < 0) {
        dovuto = QStringLiteral("I pagamenti registrati superano l'importo della cambiale di "
                                "€ %1: verificare l'importo della scheda o correggere i "
                                "pagamenti.")
                     .arg(Pagamenti::testoEuro(-*s.residuo));
    } else if (s.residuo && *s.residuo == 0) {
        dovuto = QStringLiteral("La cambiale è interamente pagata.");
        // Paid after the due date: the interest of the days before the payment is still owed.
        if (s.calcolo.interessi > 0)
            dovuto += QStringLiteral(" Interessi legali maturati fino al saldo: € %1.")
                          .arg(Pagamenti::testoEuro(s.calcolo.interessi));
    } else if (Pagato::spunta(m_cambiale.Pagato).value_or(false)) {
        // The user's own word that the note is paid stands: nothing is shown as owed.
        dovuto = QStringLiteral("La cambiale è segnata come pagata nella scheda (casella Pagato).");
    }
    lblDovuto->setText(dovuto);
    // An empty text hides the label, so nothing is read out for it.
    lblDovuto->setVisible(!dovuto.isEmpty());
    for (QLabel* l : { lblImporto, lblPagato, lblResiduo, lblDovuto })
        l->setAccessibleName(l->text());
    // The selection may have been restored or lost by the rebuild, so the buttons and boxes follow
    // it again.
    rigaScelta();
}

// The pointer goes into m_pagamenti and holds only until the next carica replaces that vector, so
// callers that reload copy what they need first. A row outside the vector gives nullptr.
const Pagamenti::Pagamento* TfrmPagamenti::scelto() const
{
    const QList<QTableWidgetItem*> scelte = grdPagamenti->selectedItems();
    if (scelte.isEmpty())
        return nullptr;
    const int riga = scelte.front()->row();
    return riga >= 0 && riga < int(m_pagamenti.size()) ? &m_pagamenti[std::size_t(riga)] : nullptr;
}

void TfrmPagamenti::rigaScelta()
{
    const Pagamenti::Pagamento* p = scelto();
    // Correggi, Rimuovi and Quietanza need a chosen payment.
    for (QPushButton* b : { cmdCorreggi, cmdRimuovi, cmdQuietanza })
        b->setEnabled(p != nullptr);
    if (!p)
        return;
    // Choosing a row overwrites whatever was typed in the boxes.
    txtData->setText(giorno(p->data));
    txtImporto->setText(Pagamenti::testoEuro(p->centesimi));
    cboModo->setCurrentIndex(static_cast<int>(p->modo));
    txtNota->setText(p->nota);
}

// On each refusal the message is shown, the box at fault gets the focus with its text selected,
// and nothing is returned. The returned payment carries no id, like a new one.
std::optional<Pagamenti::Pagamento> TfrmPagamenti::pagamentoDalleCaselle()
{
    const auto rifiuta = [this](QLineEdit* casella, const QString& testo) {
        servizi().messaggio(this, testo);
        casella->setFocus();
        casella->selectAll();
        return std::nullopt;
    };
    Pagamenti::Pagamento p;
    p.data = Pagamenti::leggiData(txtData->text());
    if (!p.data.isValid()) {
        // The pattern only chooses the message. "31/02/2026" has the right shape, so it is
        // reported as a day that does not exist, while "31-02-2026" gets the format hint.
        static const QRegularExpression forma(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"));
        const QString data = txtData->text().trimmed();
        return rifiuta(txtData,
            forma.match(data).hasMatch()
                ? QStringLiteral("La data %1 non esiste: correggere il giorno o il mese.").arg(data)
                : QStringLiteral("La data del pagamento non è valida: scriverla nella forma "
                                 "gg/mm/aaaa (per esempio 05/03/2026)."));
    }
    const std::optional<qint64> centesimi = Pagamenti::leggiCentesimi(txtImporto->text());
    if (!centesimi) {
        // Importo::leggi is read only to tell why leggiCentesimi refused: unreadable text, an
        // amount of zero or less, or else too many digits after the comma.
        const std::optional<Importo::Decimillesimi> letto = Importo::leggi(txtImporto->text());
        QString motivo;
        if (!letto)
            motivo = QStringLiteral("L'importo del pagamento non è valido: scriverlo in euro, con "
                                    "la virgola prima dei centesimi (per esempio 250,00).");
        else if (*letto <= 0)
            motivo = QStringLiteral("L'importo del pagamento deve essere maggiore di zero.");
        else
            motivo = QStringLiteral("L'importo del pagamento può avere al massimo due cifre di "
                                    "centesimi.");
        return rifiuta(txtImporto, motivo);
    }
    p.centesimi = *centesimi;
    // max turns the index -1 of an empty combo box into the first mode.
    p.modo = static_cast<Pagamenti::Modo>(std::max(0, cboModo->currentIndex()));
    // simplified trims the note and collapses inner runs of white space.
    p.nota = txtNota->text().simplified();
    return p;
}

bool TfrmPagamenti::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == grdPagamenti && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        // Return moves to the amount box only when a row is chosen, and it is consumed either way,
        // so it never presses a button.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (scelto()) {
                txtImporto->setFocus(Qt::TabFocusReason);
                txtImporto->selectAll();
            }
            return true;
        // Delete goes to cmdRimuoviClick, which does nothing without a chosen row and asks before
        // removing.
        case Qt::Key_Delete:
            cmdRimuoviClick();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TfrmPagamenti::cmdAggiungiClick()
{
    const std::optional<Pagamenti::Pagamento> p = pagamentoDalleCaselle();
    if (!p)
        return;
    // The same payment twice is more often a slip than two payments.
    const bool doppio =
        std::any_of(m_pagamenti.begin(), m_pagamenti.end(), [&](const Pagamenti::Pagamento& altro) {
            // Mode and note are not compared, so two payments of the same day and cents count as
            // the same whatever their mode.
            return altro.data == p->data && altro.centesimi == p->centesimi;
        });
    // Declining the question leaves the boxes as typed.
    if (doppio
        && !servizi().domanda(this,
            QStringLiteral("Un pagamento di € %1 del %2 è già registrato. Registrarne un altro "
                           "uguale?")
                .arg(Pagamenti::testoEuro(p->centesimi), giorno(p->data))))
        return;
    registra(*p);
}

void TfrmPagamenti::cmdCorreggiClick()
{
    // vecchio points into m_pagamenti and is used only before registra, whose reload replaces the
    // vector.
    const Pagamenti::Pagamento* vecchio = scelto();
    if (!vecchio)
        return;
    std::optional<Pagamenti::Pagamento> p = pagamentoDalleCaselle();
    if (!p)
        return;
    // The old id travels with the new values to registra; it is the only thing that sets a
    // correction apart from an added payment.
    p->id = vecchio->id;
    if (!servizi().domanda(this,
            QStringLiteral("Correggere il pagamento del %1 di € %2 con il pagamento del %3 di "
                           "€ %4?")
                .arg(giorno(vecchio->data), Pagamenti::testoEuro(vecchio->centesimi),
                    giorno(p->data), Pagamenti::testoEuro(p->centesimi))))
        return;
    registra(*p);
}

void TfrmPagamenti::registra(Pagamenti::Pagamento pagamento)
{
    const std::optional<Pagamenti::Esito> fatto =
        cambia([&](Pagamenti::Registro& registro, const QString& cartella) {
            return registro.registra(cartella, m_posizione, pagamento, servizi().oggi());
        });
    // A nullopt means cambia has already reported the database or archive error.
    if (!fatto)
        return;
    const Pagamenti::Esito& esito = *fatto;
    // A refusal leaves the boxes as typed so they can be corrected.
    if (!esito.rifiuto.isEmpty()) {
        servizi().messaggio(this, esito.rifiuto);
        // A refusal naming a payment that no longer exists reloads the list. The focus goes to the
        // date box when the text mentions "data", and otherwise to the amount box.
        if (esito.rifiuto.contains(QStringLiteral("non esiste più")))
            carica();
        (esito.rifiuto.contains(QStringLiteral("data")) ? txtData : txtImporto)->setFocus();
        return;
    }
    // Clearing the selection first means the reload chooses no row, and the boxes start empty for
    // the next payment.
    grdPagamenti->clearSelection();
    txtImporto->clear();
    txtNota->clear();
    txtData->setText(giorno(servizi().oggi()));
    dopo(esito);
    txtImporto->setFocus();
}

void TfrmPagamenti::cmdRimuoviClick()
{
    const Pagamenti::Pagamento* p = scelto();
    if (!p)
        return;
    if (!servizi().domanda(this,
            QStringLiteral("Rimuovere il pagamento del %1 di € %2?")
                .arg(giorno(p->data), Pagamenti::testoEuro(p->centesimi))))
        return;
    // The id is copied because dopo reloads and replaces m_pagamenti, after which p no longer
    // points at a valid element.
    const qint64 id = p->id;
    const std::optional<Pagamenti::Esito> fatto =
        cambia([&](Pagamenti::Registro& registro, const QString& cartella) {
            return registro.rimuovi(cartella, m_posizione, id);
        });
    if (!fatto)
        return;
    grdPagamenti->clearSelection();
    dopo(*fatto);
    grdPagamenti->setFocus();
}

// Every change opens its own Database and Registro, which close when this call returns. Unlike
// carica, errors go to this dialog, which is on screen by then.
std::optional<Pagamenti::Esito> TfrmPagamenti::cambia(
    const std::function<Pagamenti::Esito(Pagamenti::Registro&, const QString&)>& cambiamento)
{
    const QString cartella = servizi().cartellaProgramma();
    try {
        Database db(cartella);
        Pagamenti::Registro registro(db);
        return cambiamento(registro, cartella);
    } catch (const ErroreDatabase& e) {
        servizi().errore(this, e.messaggio());
    } catch (const ErroreArchivio&) {
        servizi().errore(this, kMsgArchivioNonAccessibile);
    }
    return std::nullopt;
}

void TfrmPagamenti::dopo(const Pagamenti::Esito& esito)
{
    // The flag is set before the reload, so the caller learns of the change even when the reload
    // fails.
    if (esito.spunta != Pagamenti::Spunta::Invariata)
        m_spuntaCambiata = true;
    // A failed reload has already told the user, so no further message follows.
    if (!carica())
        return;
    // erroreArchivio means the payment itself was stored but the note's Pagato box could not be
    // written.
    if (esito.erroreArchivio) {
        servizi().errore(this,
            QStringLiteral("Il pagamento è stato registrato, ma non è stato possibile aggiornare "
                           "la casella Pagato della cambiale: l'archivio delle cambiali non è "
                           "accessibile. La casella verrà aggiornata alla prossima apertura dei "
                           "pagamenti di questa cambiale."));
    } else if (esito.spunta == Pagamenti::Spunta::Messa) {
        servizi().informazione(this,
            QStringLiteral("La cambiale è interamente pagata: la casella Pagato è stata "
                           "spuntata e la scheda salvata in archivio."));
    } else if (esito.spunta == Pagamenti::Spunta::Tolta) {
        servizi().informazione(this,
            QStringLiteral("La cambiale non è più interamente pagata: la spunta della casella "
                           "Pagato è stata tolta e la scheda salvata in archivio."));
    }
}

void TfrmPagamenti::cmdQuietanzaClick()
{
    const Pagamenti::Pagamento* p = scelto();
    if (!p)
        return;
    Quietanza::Dati dati;
    dati.cambiale = m_cambiale;
    dati.posizione = m_posizione;
    dati.pagamento = *p;
    // The residue after this payment starts from the note's amount in cents, 0 when it cannot be
    // read, and from the recorded payments.
    dati.residuoDopo =
        Quietanza::residuoDopo(Pagamenti::centesimiDi(m_cambiale).value_or(0), m_pagamenti, p->id);
    dati.creditore = Intestazione::impostato(servizi().cartellaProgramma());
    Stampa::pagine(this, Quietanza::pagine(dati, servizi().oggi()), QStringLiteral("la quietanza"));
}

void TfrmPagamenti::cmdEstrattoClick()
{
    // With neither a tax code nor a debtor name, the statement has nothing to look the debtor up
    // by.
    if (m_cambiale.CodFisc.trimmed().isEmpty() && m_cambiale.Debitore.trimmed().isEmpty()) {
        servizi().messaggio(this,
            QStringLiteral("La cambiale non indica il debitore: non c'è "
                           "un estratto conto da mostrare."));
        return;
    }
    TfrmEstrattoConto estratto(this);
    // The statement is shown only when calcola returns true.
    if (estratto.calcola({ m_cambiale.Debitore, m_cambiale.CodFisc }))
        servizi().mostraModale(estratto);
}
