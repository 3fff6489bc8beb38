/*
 * Walks each screen and dialog with keyboard and mouse as a user would: Enter from box to box in a
 * fixed order, the fill colour or frame that marks the focused box, and the hint line that follows
 * the mouse. percorri shows a window, puts the focus in the first named control and presses Return
 * once per step, checking who holds the focus before each key. passaSopra moves the mouse onto
 * each control, waits for its hint, then back to a bare point of the window to clear the line.
 * Screens come from creaSchermi in init; dialogs are built on the stack over a screen and
 * destroyed when their test ends.
 */
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "debtors/TfrmAnagrafica.h"
#include "debtors/TfrmImportaAnagrafica.h"
#include "debtors/TfrmQuestioni.h"
#include "debtors/TfrmTrovaAnagrafica.h"
#include "main/schermi.h"
#include "monitoring/TfrmCambialiInScadenza.h"
#include "monitoring/TfrmCambialiScadute.h"
#include "monitoring/TfrmTrovaCambiali.h"
#include "notes/TfrmCambiali.h"
#include "reports/TfrmExpAnagrafica.h"
#include "reports/TfrmExpCambiali.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "summaries/TfrmRiepCosti.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <utility>

// Every screen walked as a user would: Enter through its boxes in the order its design gives,
// the focus colour or frame of each box, and the hint line under the mouse.
class TestPercorsi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cambiaPassword();
    void registroCambiali();
    void archivioAnagrafico();
    void trovaCambiali();
    void trovaEImportaAnagrafica();
    void dialoghiDiControllo();
    void elenchi();
    void finestreEsportazione();
    void riepiloghi();

private:
    using Suggerimenti = QList<std::pair<const char*, const char*>>;

    // Inside this void helper a failing QVERIFY returns only from mostra, so the caller goes on
    // after a window that never became active.
    void mostra(QWidget* finestra)
    {
        finestra->show();
        // Within the offscreen screen, where the mouse can reach every control.
        finestra->move(0, 0);
        QApplication::setActiveWindow(finestra);
        QVERIFY(QTest::qWaitForWindowActive(finestra));
    }
    static QColor fondo(QLineEdit* box)
    {
        // Renders the box and samples the pixel 3 points in from its top-right corner, inside the
        // frame, where the fill colour shows.
        return box->grab().toImage().pixelColor(box->width() - 3, 3);
    }
    // Enter from each name to the next one, starting with the focus in the first.
    void percorri(QWidget* finestra, const QStringList& ordine,
        const std::function<void(QLineEdit*)>& controlla = {})
    {
        mostra(finestra);
        // Controls are looked up by object name; a missing one fails with that name as the
        // message.
        auto* primo = finestra->findChild<QWidget*>(ordine.first());
        QVERIFY2(primo, qPrintable(ordine.first()));
        primo->setFocus(Qt::OtherFocusReason);
        // QTRY_VERIFY lets the event loop run until the focus actually arrives.
        QTRY_VERIFY(primo->hasFocus());
        // For n names there are n - 1 presses; the check runs before each press, so `controlla`
        // sees every box but the last, and a list ending with its first name proves Enter wraps
        // round.
        for (qsizetype i = 0; i + 1 < ordine.size(); ++i) {
            QWidget* fuoco = QApplication::focusWidget();
            QVERIFY(fuoco);
            QCOMPARE(fuoco->objectName(), ordine.at(i));
            // Only line edits go to `controlla`; buttons in the order are just checked and
            // pressed.
            if (auto* box = qobject_cast<QLineEdit*>(fuoco); box && controlla)
                controlla(box);
            QTest::keyClick(fuoco, Qt::Key_Return);
        }
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), ordine.last());
    }
    // The line starts with its design text; each control writes its hint; the background
    // (a point of `sfondo` away from every control) empties it.
    void passaSopra(QWidget* finestra, const QString& iniziale, const Suggerimenti& suggerimenti,
        QWidget* sfondo, QPoint puntoSfondo)
    {
        auto* riga = finestra->findChild<QLabel*>(QStringLiteral("panInfo"));
        QVERIFY(riga);
        // The hint line must hold its design text before any mouse move.
        QCOMPARE(riga->text(), iniziale);
        for (const auto& [nome, testo] : suggerimenti) {
            auto* controllo = finestra->findChild<QWidget*>(QLatin1String(nome));
            QVERIFY2(controllo, nome);
            QTest::mouseMove(controllo, controllo->rect().center());
            // QTRY_COMPARE waits for the hover event to reach the line.
            QTRY_COMPARE(riga->text(), QString::fromUtf8(testo));
            // The same text must also serve as the control's accessible description.
            QCOMPARE(controllo->accessibleDescription(), QString::fromUtf8(testo));
            // Going back to the background between controls proves each hint replaces an empty
            // line, not the previous hint.
            QTest::mouseMove(sfondo, puntoSfondo);
            QTRY_COMPARE(riga->text(), QString());
        }
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestPercorsi::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
}

void TestPercorsi::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestPercorsi::cambiaPassword()
{
    // The list ends on its first name, so Enter from the confirmation must return to the old
    // password.
    const QStringList ordine { "txtPasswordOld", "txtPasswordNew", "txtConferma",
        "txtPasswordOld" };
    percorri(frmCambiaPassword, ordine, [](QLineEdit* box) {
        // Only the focused box shows its frame.
        for (const char* nome : { "PasswordOld", "PasswordNew", "Conferma" }) {
            // Each frame is named eff plus the suffix of its box; only the frame of the focused
            // box may be visible.
            auto* cornice = frmCambiaPassword->findChild<QWidget*>(QStringLiteral("eff") + nome);
            QVERIFY(cornice);
            QCOMPARE(cornice->isVisible(), box->objectName() == QStringLiteral("txt") + nome);
        }
    });
}

void TestPercorsi::registroCambiali()
{
    const QStringList alice { "txtLuogo", "txtDataEmi", "txtImporto", "txtCents", "txtDataSca",
        "txtPago", "txtCreditore", "txtImpLettere", "txtCentLettere", "txtAvviso" };
    // txtImpLettere and txtCentLettere are in `alice` but not in this Enter order, which skips
    // them.
    const QStringList ordine { "txtLuogo", "txtDataEmi", "txtImporto", "txtCents", "txtDataSca",
        "txtPago", "txtCreditore", "txtDom01", "txtDom02", "txtDom03", "txtDom04", "txtDom05",
        "txtDebitore", "txtCodFisc", "txtIndirizzo", "txtCap", "txtLoc", "txtProv", "txtAvviso",
        "txtTotale", "txtRate", "txtCausale", "txtTel", "txtNote", "txtLuogo" };
    // Resting fill of every box, before any has had the focus.
    for (QLineEdit* box : frmCambiali->findChildren<QLineEdit*>()) {
        // Only boxes named txt... are checked; any other line edit inside the screen is left out.
        if (!box->objectName().startsWith(QLatin1String("txt")))
            continue;
        const bool azzurra = alice.contains(box->objectName());
        QCOMPARE(fondo(box), azzurra ? QColor(0xF0, 0xF8, 0xFF) : QColor(Qt::white));
    }
    // Every box on the way must turn yellow while it holds the focus.
    percorri(frmCambiali, ordine,
        [](QLineEdit* box) { QCOMPARE(fondo(box), QColor(0xFF, 0xFF, 0x00)); });
    // The words: Enter goes to the cents in words, which keep their fill with the focus.
    percorri(frmCambiali, { "txtImpLettere", "txtCentLettere" });
    // Unlike the boxes of the main order, txtCentLettere keeps its resting fill while it has the
    // focus.
    QCOMPARE(fondo(frmCambiali->txtCentLettere), QColor(0xF0, 0xF8, 0xFF));

    const Suggerimenti suggerimenti {
        { "cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda. (Ctrl+N)" },
        { "cmdDuplica",
            "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati "
            "correnti. (Ctrl+D)" },
        { "cmdPianoRate",
            "Crea in una volta le cambiali di un pagamento a rate, una per ogni rata." },
        { "cmdFile", "Allega file alla scheda." },
        { "cmdSalva", "Salva la scheda corrente in archivio. (Ctrl+S)" },
        { "cmdTrova", "Trova una scheda in archivio. (Ctrl+F)" },
        { "cmdImporta", "Importa i dati dall'archivio anagrafico." },
        { "cmdStampa", "Stampa la cambiale su modulo originale. (Ctrl+P)" },
        { "cmdInScadenza",
            "Visualizza il riepilogo delle cambiali in scadenza e di quelle scadute e non "
            "pagate." },
        { "cmdScadute", "Visualizza il riepilogo delle cambiali scadute e non pagate." },
        { "cmdEsporta", "Esporta l'archivio in un file di Excel." },
        { "cmdGuida", "Visualizza la guida in linea. (F1)" },
        { "cmdEsci", "Esci da questa schermata. (Esc)" },
        { "cmdPrimo", "Visualizza la prima scheda in archivio. (Ctrl+Inizio o Ctrl+Maiusc+PagSu)" },
        { "cmdIndietro", "Visualizza la scheda precedente in archivio. (Ctrl+PagSu)" },
        { "cmdAvanti", "Visualizza la scheda successiva in archivio. (Ctrl+PagGiù)" },
        { "cmdUltimo", "Visualizza l'ultima scheda in archivio. (Ctrl+Fine o Ctrl+Maiusc+PagGiù)" },
        { "btnCodFisc", "Controlla il codice fiscale." },
        { "chkPagato",
            "Spunta questa casella per indicare che il pagamento della cambiale è stato "
            "effettuato." },
    };
    // The background point is 3 points into panSchermo from its top left, away from every control.
    passaSopra(frmCambiali, QStringLiteral("Pronto per archiviare una nuova scheda..."),
        suggerimenti, frmCambiali->panSchermo, QPoint(3, 3));
}

void TestPercorsi::archivioAnagrafico()
{
    const QStringList ordine { "txtNome", "txtIndirizzo", "txtNum", "txtCap01", "txtCap02",
        "txtCap03", "txtCap04", "txtCap05", "txtLocalita", "txtProv01", "txtProv02", "txtTel",
        "txtEmail", "txtDataNasc", "txtSesso", "txtLuogoNasc", "txtCodFisc", "txtPartitaIva",
        "txtIban", "txtPec", "txtCarta", "txtScadeCarta", "txtCel", "txtCittadinanza",
        "txtOccupazione", "txtCivile", "txtTipoDoc", "txtEnteRil", "txtDataRil", "txtDataSca",
        "txtProdotti", "txtQuestioni", "txtNote", "txtNome" };
    // Every box of the debtor screen, the repeated first one included, rests with the same fill as
    // the `alice` boxes of the register.
    for (const QString& nome : ordine) {
        auto* box = frmAnagrafica->findChild<QLineEdit*>(nome);
        QCOMPARE(fondo(box), QColor(0xF0, 0xF8, 0xFF));
    }
    percorri(frmAnagrafica, ordine,
        [](QLineEdit* box) { QCOMPARE(fondo(box), QColor(0xFF, 0xFF, 0x00)); });

    const Suggerimenti suggerimenti {
        { "cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda. (Ctrl+N)" },
        { "cmdDuplica",
            "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati "
            "correnti. (Ctrl+D)" },
        { "cmdSalva", "Salva la scheda corrente in archivio. (Ctrl+S)" },
        { "cmdTrova", "Trova una scheda in archivio. (Ctrl+F)" },
        { "cmdFile", "Allega file alla scheda corrente." },
        { "cmdStampa", "Stampa la scheda corrente. (Ctrl+P)" },
        { "cmdPrimo", "Visualizza la prima scheda in archivio. (Ctrl+Inizio o Ctrl+Maiusc+PagSu)" },
        { "cmdIndietro", "Visualizza la scheda precedente in archivio. (Ctrl+PagSu)" },
        { "cmdAvanti", "Visualizza la scheda successiva in archivio. (Ctrl+PagGiù)" },
        { "cmdUltimo", "Visualizza l'ultima scheda in archivio. (Ctrl+Fine o Ctrl+Maiusc+PagGiù)" },
        { "cmdEsporta", "Esporta l'archivio in un file di Microsoft Excel." },
        { "cmdQuestioni", "Visualizza il riepilogo delle questioni in sospeso." },
        { "cmdGuida", "Visualizza la pagina della guida in linea sensibile al contesto. (F1)" },
        { "cmdEsci", "Esci da questa schermata di lavoro. (Esc)" },
        { "btnEmail", "Invia una e-mail all'indirizzo indicato." },
        { "btnCodFisc", "Controlla il codice fiscale." },
        { "btnPartitaIva", "Controlla il numero di partita IVA." },
        { "btnIban", "Controlla l'IBAN." },
        { "btnCarta", "Controlla il numero di carta di credito." },
    };
    passaSopra(frmAnagrafica, QStringLiteral("Pronto per archiviare una nuova scheda..."),
        suggerimenti, frmAnagrafica->panDati, QPoint(3, 3));
}

void TestPercorsi::trovaCambiali()
{
    // Built over the register and destroyed at the end of the test.
    TfrmTrovaCambiali trova(frmCambiali);
    trova.lblMemory->setText(QStringLiteral("cambiali"));
    const QStringList ordine { "txtDebitore", "txtCodFisc", "txtDataEmi", "txtDataSca",
        "txtCreditore", "txtCausale", "txtSomma", "txtTotale", "txtDom01", "txtNote",
        "txtDebitore" };
    const QStringList cornici { "effCampo01", "effCampo02", "effCampo03", "effCampo04",
        "effCampo05", "effCampo06", "effCampo07", "effCampo08", "effCampo09", "effCampo10" };
    percorri(&trova, ordine, [&](QLineEdit* box) {
        // A box's index in `ordine` picks its frame: txtDebitore, index 0, must show effCampo01
        // and hide the nine others.
        const qsizetype n = ordine.indexOf(box->objectName());
        for (qsizetype i = 0; i < cornici.size(); ++i)
            QCOMPARE(trova.findChild<QWidget*>(cornici.at(i))->isVisible(), i == n);
    });
    // A second walk on the same dialog: Enter in the find box moves to the find button.
    percorri(&trova, { "txtTrova", "btnTrova" });
}

void TestPercorsi::trovaEImportaAnagrafica()
{
    const QStringList ordine { "txtNome", "txtLocalita", "txtTel", "txtDataNasc", "txtCodFisc",
        "txtPartitaIva", "txtOccupazione", "txtProdotti", "txtQuestioni", "txtNote", "txtNome" };
    const auto conCornice = [](QLineEdit* box) {
        // The frame name is eff plus the box name minus its three-letter prefix, so txtNome gives
        // effNome, looked up under the box's parent.
        auto* cornice = box->parentWidget()->findChild<QWidget*>(
            QStringLiteral("eff") + box->objectName().mid(3));
        QVERIFY2(cornice && cornice->isVisible(), qPrintable(box->objectName()));
    };
    {
        // The inner scope destroys the find dialog before the import dialog is built.
        TfrmTrovaAnagrafica trova(frmAnagrafica);
        trova.lblMemory->setText(QStringLiteral("anagrafica"));
        percorri(&trova, ordine, conCornice);
        percorri(&trova, { "txtTrova", "btnTrova" });
    }
    TfrmImportaAnagrafica importa(frmCambiali);
    importa.lblMemory->setText(QStringLiteral("cambiali"));
    // The import dialog must follow the same Enter order and show the same frames as the find
    // dialog.
    percorri(&importa, ordine, conCornice);
}

void TestPercorsi::dialoghiDiControllo()
{
    TfrmCodFisc codFisc(frmAnagrafica);
    // In each check dialog Enter from the input box moves to its check button.
    percorri(&codFisc, { "txtCodFisc", "btnControlla" });
    TfrmPartitaIva partitaIva(frmAnagrafica);
    percorri(&partitaIva, { "txtPartitaIva", "btnControlla" });
    TfrmIban iban(frmAnagrafica);
    percorri(&iban, { "txtIban", "btnControlla" });
    TfrmCarta carta(frmAnagrafica);
    percorri(&carta, { "txtNumero", "btnControlla" });
}

void TestPercorsi::elenchi()
{
    TfrmCambialiInScadenza inScadenza(frmCambiali);
    // In each list dialog Enter from the find box moves to the find button.
    percorri(&inScadenza, { "txtTrova", "btnTrova" });
    TfrmCambialiScadute scadute(frmCambiali);
    percorri(&scadute, { "txtTrova", "btnTrova" });
    TfrmQuestioni questioni(frmAnagrafica);
    percorri(&questioni, { "txtTrova", "btnTrova" });
}

void TestPercorsi::finestreEsportazione()
{
    // One set of hints serves both export windows, which must show the same texts.
    const Suggerimenti suggerimenti {
        { "cmdEsporta", "Esporta l'archivio in formato Microsoft Excel." },
        { "cmdEsportaXlsx",
            "Esporta l'archivio in una cartella di lavoro di Microsoft Excel (.xlsx)." },
        { "cmdGuida", "Visualizza la pagina della guida sensibile al contesto. (F1)" },
        { "cmdEsci", "Esci da questo ambiente di lavoro." },
    };
    {
        TfrmExpCambiali cambiali(frmCambiali);
        mostra(&cambiali);
        // The background point is 3 points in from the right end of panBarra and 3 from its top.
        passaSopra(&cambiali, QStringLiteral("Esportazione archivio in Microsoft Excel."),
            suggerimenti, cambiali.panBarra, QPoint(cambiali.panBarra->width() - 3, 3));
    }
    // The notes export window has gone out of scope before this one is shown.
    TfrmExpAnagrafica anagrafica(frmAnagrafica);
    mostra(&anagrafica);
    passaSopra(&anagrafica, QStringLiteral("Esportazione archivio in Microsoft Excel."),
        suggerimenti, anagrafica.panBarra, QPoint(anagrafica.panBarra->width() - 3, 3));
}

void TestPercorsi::riepiloghi()
{
    // The walk ends on btnVisualizza and, like every walk, does not press its last control.
    percorri(frmMenuRiepCosti,
        { "txtCliente", "txtGiornoInizio", "txtMeseInizio", "txtAnnoInizio", "txtGiornoFine",
            "txtMeseFine", "txtAnnoFine", "btnVisualizza" });
    // In the statement's find box Enter does nothing special.
    TfrmRiepCosti prospetto(frmMenuRiepCosti->richiesta(), frmMenuRiepCosti);
    // A one-step list naming the same box twice: after Enter the focus must still be in txtTrova.
    percorri(&prospetto, { "txtTrova", "txtTrova" });
}

QTEST_MAIN(TestPercorsi)
#include "test_percorsi.moc"
