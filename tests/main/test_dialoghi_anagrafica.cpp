/*
 * Drives the debtor search, pending-issues and import dialogs through mouse and key events over a
 * four-debtor archive that init writes before each test. Each test sets a hook with allaModale, or
 * directly on m_servizi, before the click or call that shows a modal dialog. The checks and clicks
 * then run inside that dialog while it is shown. The outcome is read back from the calling screen,
 * from the archive reopened from disk, or from the messages and printouts the test services
 * collect. cleanup notes which archives were still open before tearing the screens down, and fails
 * the test if any were.
 */
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "debtors/TfrmAnagrafica.h"
#include "debtors/TfrmImportaAnagrafica.h"
#include "debtors/TfrmQuestioni.h"
#include "debtors/TfrmTrovaAnagrafica.h"
#include "debtors/messaggi.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "supporto/digita.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScrollBar>
#include <QTest>

// The debtor search, the pending-issues list and the import, opened as their screens open
// them and driven through their real widgets, over a small crafted debtor archive.
class TestDialoghiAnagrafica : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ricercaEApertura();
    void gemelleApronoQuellaCliccata_data();
    void gemelleApronoQuellaCliccata();
    void importaInNuovaCambiale();
    void importaNelRiepilogo();
    void questioniLasciaLElenco();
    void questioniLungheLeggibiliIntere();
    void stampa_data();
    void stampa();
    void archivioInaccessibile();

private:
    // Positions: 1 Verdi (no pending issues), 2 and 3 twin Rossi Mario (same line, different
    // address), 4 Bianchi (pending issues).
    void riempiArchivio()
    {
        // Positions follow append order, so the ids 1 to 4 that the tests look up come from the
        // order of these accoda calls; reordering them shifts every expected position.
        ArchivioAnagrafica archivio(m_servizi->cartellaProgramma());
        archivio.accoda(debitore(QStringLiteral("Verdi Luca"), {}));
        TAnagrafica gemello = debitore(QStringLiteral("Rossi Mario"), QStringLiteral("Rata"));
        gemello.CodFisc = QStringLiteral("RSSMRA85T10H501Z");
        gemello.Tel = QStringLiteral("06 1234567");
        gemello.Indirizzo = QStringLiteral("Via Roma");
        gemello.Num = QStringLiteral("12");
        // The five postcode digits are stored one per field; the import joins them into 00184, as
        // importaInNuovaCambiale expects.
        gemello.Cap01 = QStringLiteral("0");
        gemello.Cap02 = QStringLiteral("0");
        gemello.Cap03 = QStringLiteral("1");
        gemello.Cap04 = QStringLiteral("8");
        gemello.Cap05 = QStringLiteral("4");
        gemello.Localita = QStringLiteral("Roma");
        gemello.Prov01 = QStringLiteral("R");
        gemello.Prov02 = QStringLiteral("M");
        archivio.accoda(gemello);
        // Only street and number change before the second accoda, so records 2 and 3 give
        // identical list lines and the tests can tell whether the row clicked, not the first
        // match, is opened.
        gemello.Indirizzo = QStringLiteral("Via Milano");
        gemello.Num = QStringLiteral("3");
        archivio.accoda(gemello);
        TAnagrafica bianchi = debitore(QStringLiteral("Bianchi Anna"), QStringLiteral("Assegno"));
        bianchi.CodFisc = QStringLiteral("BNCNNA80A41H501U");
        archivio.accoda(bianchi);
    }
    // Fills only name, sex and pending issues; an empty questioni keeps the debtor out of the
    // pending-issues list, as Verdi shows.
    static TAnagrafica debitore(const QString& nome, const QString& questioni)
    {
        TAnagrafica a;
        a.Nome = nome;
        a.Sesso = QStringLiteral("M");
        a.Questioni = questioni;
        return a;
    }
    // Takes the first 28 characters of each line as the name column, trimmed, so a longer name
    // would be cut.
    static QStringList nomi(const ElencoRighe* elenco)
    {
        QStringList n;
        for (const auto& riga : elenco->modello().righe())
            n << riga.testo.left(28).trimmed();
        return n;
    }
    // Maps an archive position to the row that shows it, or -1 when no row does; tests need it
    // because the lists order rows by their own rule, not by position.
    static int rigaDi(const ElencoRighe* elenco, qint64 posizione)
    {
        const auto& righe = elenco->modello().righe();
        for (size_t i = 0; i < righe.size(); ++i) {
            if (righe[i].posizione == posizione)
                return int(i);
        }
        return -1;
    }
    // Clicks once to select and then double-clicks, both at the centre of the row's rectangle;
    // riga must be a real row, which is why -1 from rigaDi is rejected.
    static void doppioClic(QListView* lista, int riga)
    {
        QVERIFY(riga >= 0);
        const QRect area = lista->visualRect(lista->model()->index(riga, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, area.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, area.center());
    }
    // Every text of a screen's boxes, labels and check boxes, by name, but the hint line.
    static QMap<QString, QString> testi(QWidget* schermo)
    {
        // Keys are object names, so a later widget kind with the same name overwrites an earlier
        // one (edits, then labels, then check boxes), and every unnamed widget lands on the empty
        // key removed below.
        QMap<QString, QString> t;
        for (auto* e : schermo->findChildren<QLineEdit*>())
            t[e->objectName()] = e->text();
        for (auto* l : schermo->findChildren<QLabel*>())
            t[l->objectName()] = l->text();
        for (auto* c : schermo->findChildren<QCheckBox*>())
            t[c->objectName()] = c->isChecked() ? QStringLiteral("sì") : QStringLiteral("no");
        t.remove(QString());
        t.remove(QStringLiteral("panInfo")); // the hint line follows the mouse
        return t;
    }
    // Lists each widget whose text differs from the snapshot as name=value, in QMap key order; a
    // widget missing from the snapshot counts as changed, one that vanished is not reported.
    static QStringList cambiati(const QMap<QString, QString>& prima, QWidget* schermo)
    {
        QStringList diversi;
        const auto dopo = testi(schermo);
        for (auto i = dopo.cbegin(); i != dopo.cend(); ++i) {
            if (prima.value(i.key()) != i.value())
                diversi << i.key() + u'=' + i.value();
        }
        return diversi;
    }
    // The next modal dialog, of class Dialogo, is handed to `azione` while it is shown.
    template <typename Dialogo, typename Azione>
    void allaModale(Azione azione)
    {
        // The lambda copies azione because the hook runs after allaModale has returned; activating
        // the dialog and waiting for it lets focus checks and key clicks reach it.
        m_servizi->allaModale = [azione](QDialog& d) {
            auto* dlg = qobject_cast<Dialogo*>(&d);
            QVERIFY(dlg);
            QApplication::setActiveWindow(dlg);
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            azione(*dlg);
        };
    }
    // Opens a fresh archive on every call, so it reads what was last written to disk rather than
    // what a screen holds.
    TAnagrafica leggi(qint64 posizione) const
    {
        return ArchivioAnagrafica(m_servizi->cartellaProgramma()).leggi(posizione);
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestDialoghiAnagrafica::init()
{
    // Services come first because the screens are created after them and the archive is written
    // into their program folder; each test starts from the same four debtors.
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    riempiArchivio();
}

void TestDialoghiAnagrafica::cleanup()
{
    // Taken before the screens are destroyed, since destroying them could close an archive left
    // open; the comparison runs last so the teardown happens even when it fails.
    const QStringList conArchivioAperto = m_servizi->conArchivioAperto();
    distruggiSchermi();
    m_servizi.reset();
    QCOMPARE(conArchivioAperto, QStringList());
}

void TestDialoghiAnagrafica::ricercaEApertura()
{
    frmAnagrafica->show();
    bool chiuso = false;
    // The hook must be in place before the click on cmdTrova, which shows the dialog modally and
    // returns only once the lambda has closed it.
    allaModale<TfrmTrovaAnagrafica>([&](TfrmTrovaAnagrafica& dlg) {
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Trova dati anagrafici in archivio"));
        QVERIFY(dlg.panAvvio->isVisible());
        QVERIFY(!dlg.panContainer->isVisible());
        QVERIFY(dlg.txtNome->hasFocus());
        auto* cornice = dlg.findChild<QWidget*>(QStringLiteral("effNome"));
        QVERIFY(cornice && cornice->isVisible());

        // Enter goes round the ten boxes; each frame shows only with its box's focus.
        QStringList giro;
        // Ten presses from txtNome visit the other nine boxes in turn, the tenth bringing focus
        // back to txtNome.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            giro << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(giro,
            (QStringList { "txtLocalita", "txtTel", "txtDataNasc", "txtCodFisc", "txtPartitaIva",
                "txtOccupazione", "txtProdotti", "txtQuestioni", "txtNote", "txtNome" }));
        // One more Return leaves txtNome, so its frame hides and the Località frame shows.
        QTest::keyClick(dlg.txtNome, Qt::Key_Return);
        QVERIFY(!cornice->isVisible());
        QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("effLocalita"))->isVisible());

        // Upper-case "ROSS" must match both Rossi twins; the blank note box must add no filter, or
        // the count below would fall to zero.
        digita(dlg.txtNome, QStringLiteral("ROSS"));
        dlg.txtNote->setText(QStringLiteral("   ")); // blanks only: not a criterion
        QVERIFY(!dlg.lblAttendere->isVisible());
        // The waiting label appears on press, while the results appear only after release, as the
        // checks that follow show.
        QTest::mousePress(dlg.btnCerca, Qt::LeftButton);
        QVERIFY(dlg.lblAttendere->isVisible());
        QTest::mouseRelease(dlg.btnCerca, Qt::LeftButton);

        QVERIFY(dlg.panContainer->isVisible());
        QVERIFY(!dlg.panAvvio->isVisible());
        QVERIFY(dlg.txtTrova->hasFocus());
        QCOMPARE(dlg.lblConta->text(), QStringLiteral("1"));
        QCOMPARE(dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede"));
        QCOMPARE(nomi(dlg.elenco()), (QStringList { "Rossi Mario", "Rossi Mario" }));
        // Return in the find box moves focus to btnTrova instead of opening a row.
        QTest::keyClick(dlg.txtTrova, Qt::Key_Return);
        QVERIFY(dlg.btnTrova->hasFocus());
        // Opens position 3, the Via Milano twin, on whichever row the list placed it.
        doppioClic(dlg.lstRecords, rigaDi(dlg.elenco(), 3));
        chiuso = !dlg.isVisible();
    });
    QTest::mouseClick(frmAnagrafica->cmdTrova, Qt::LeftButton);
    QVERIFY(chiuso);
    // lblPosizione shows the archive position the screen loaded; the street and Cap03 confirm the
    // whole record came with it.
    QCOMPARE(frmAnagrafica->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(frmAnagrafica->txtIndirizzo->text(), QStringLiteral("Via Milano"));
    QCOMPARE(frmAnagrafica->txtCap03->text(), QStringLiteral("1"));

    // Saving then overwrites the debtor opened, and only that one.
    frmAnagrafica->txtNote->setText(QStringLiteral("richiamato"));
    // Saving must rewrite record 3 in place: the count stays 4, record 2 keeps its empty note, and
    // the only message is the saved-changes one.
    QTest::mouseClick(frmAnagrafica->cmdSalva, Qt::LeftButton);
    QCOMPARE(ArchivioAnagrafica(m_servizi->cartellaProgramma()).conta(), 4);
    QCOMPARE(leggi(3).Note, QStringLiteral("richiamato"));
    QCOMPARE(leggi(3).Indirizzo, QStringLiteral("Via Milano"));
    QCOMPARE(leggi(2).Note, QString());
    QCOMPARE(m_servizi->testi(), QStringList { kMsgModificheSalvate });
}

void TestDialoghiAnagrafica::gemelleApronoQuellaCliccata_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<qint64>("posizione");
    // Six rows: each of the three dialogs paired with each twin.
    for (const char* dialogo : { "ricerca", "questioni", "importa" }) {
        for (const qint64 posizione : { 2, 3 }) {
            QTest::addRow("%s, scheda %lld", dialogo, static_cast<long long>(posizione))
                << QString::fromLatin1(dialogo) << posizione;
        }
    }
}

void TestDialoghiAnagrafica::gemelleApronoQuellaCliccata()
{
    QFETCH(QString, dialogo);
    QFETCH(qint64, posizione);
    // Generic so one body serves every dialog type; 5 - posizione is the other twin (2 gives 3, 3
    // gives 2), and the equal texts prove the choice cannot come from the line's text.
    const auto sceglie = [&](auto& dlg) {
        const auto& righe = dlg.elenco()->modello().righe();
        const int riga = rigaDi(dlg.elenco(), posizione);
        const int gemella = rigaDi(dlg.elenco(), 5 - posizione);
        QCOMPARE(righe[size_t(riga)].testo, righe[size_t(gemella)].testo);
        doppioClic(dlg.lstRecords, riga);
    };
    const QString via = posizione == 2 ? QStringLiteral("Via Roma") : QStringLiteral("Via Milano");
    if (dialogo == QLatin1String("questioni")) {
        frmAnagrafica->show();
        allaModale<TfrmQuestioni>([&](TfrmQuestioni& dlg) { sceglie(dlg); });
        QTest::mouseClick(frmAnagrafica->cmdQuestioni, Qt::LeftButton);
    } else {
        // Cerca on an untouched form lists every debtor, twins included, so no criterion is typed.
        const auto cerca = [&](DialogoTrovaAnagrafica& dlg) {
            QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
            sceglie(dlg);
        };
        if (dialogo == QLatin1String("ricerca")) {
            frmAnagrafica->show();
            allaModale<TfrmTrovaAnagrafica>(cerca);
            QTest::mouseClick(frmAnagrafica->cmdTrova, Qt::LeftButton);
        } else {
            // The import fills the note screen, joining street and number in one box, so it
            // returns before the debtor-screen checks.
            frmCambiali->show();
            allaModale<TfrmImportaAnagrafica>(cerca);
            QTest::mouseClick(frmCambiali->cmdImporta, Qt::LeftButton);
            QCOMPARE(frmCambiali->txtIndirizzo->text(),
                posizione == 2 ? QStringLiteral("Via Roma 12") : QStringLiteral("Via Milano 3"));
            return;
        }
    }
    QCOMPARE(frmAnagrafica->lblPosizione->text(), QString::number(posizione));
    QCOMPARE(frmAnagrafica->txtIndirizzo->text(), via);
}

void TestDialoghiAnagrafica::importaInNuovaCambiale()
{
    frmCambiali->show();
    // Set beforehand so the snapshot shows which boxes the import overwrites: Tel is replaced,
    // Causale is left alone.
    frmCambiali->txtCausale->setText(QStringLiteral("Fornitura"));
    frmCambiali->txtTel->setText(QStringLiteral("0543 999"));
    const auto prima = testi(frmCambiali);
    QVERIFY(frmCambiali->lblPosizione->text().isEmpty());
    allaModale<TfrmImportaAnagrafica>([&](TfrmImportaAnagrafica& dlg) {
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Importa dati da archivio anagrafico"));
        QCOMPARE(dlg.lblMemory->text(), QStringLiteral("cambiali"));
        QVERIFY(dlg.txtNome->hasFocus());
        QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("effNome"))->isVisible());
        // A lower-case fragment of the fiscal code matches both twins, as the count of 2 shows.
        dlg.txtCodFisc->setText(QStringLiteral("rssmra"));
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        QCOMPARE(dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede"));
        doppioClic(dlg.lstRecords, rigaDi(dlg.elenco(), 2));
    });
    QTest::mouseClick(frmCambiali->cmdImporta, Qt::LeftButton);
    // Only the debtor boxes change: the postcode joins five digits, the province two letters, the
    // address street and number; the exact list fails if any other box is touched.
    QCOMPARE(cambiati(prima, frmCambiali),
        (QStringList { "txtCap=00184", "txtCodFisc=RSSMRA85T10H501Z", "txtDebitore=Rossi Mario",
            "txtIndirizzo=Via Roma 12", "txtLoc=Roma", "txtProv=RM", "txtTel=06 1234567" }));
    QVERIFY(frmCambiali->lblPosizione->text().isEmpty()); // still a new note

    // A debtor without address or telephone empties those boxes.
    allaModale<TfrmImportaAnagrafica>([&](TfrmImportaAnagrafica& dlg) {
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        doppioClic(dlg.lstRecords, rigaDi(dlg.elenco(), 1));
    });
    QTest::mouseClick(frmCambiali->cmdImporta, Qt::LeftButton);
    QCOMPARE(frmCambiali->txtDebitore->text(), QStringLiteral("Verdi Luca"));
    // An empty street and number still join with a space, so the box holds one blank, while Tel is
    // emptied although the screen held a number.
    QCOMPARE(frmCambiali->txtIndirizzo->text(), QStringLiteral(" "));
    QCOMPARE(frmCambiali->txtTel->text(), QString());
    QCOMPARE(frmCambiali->txtCausale->text(), QStringLiteral("Fornitura"));
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestDialoghiAnagrafica::importaNelRiepilogo()
{
    frmMenuRiepCosti->show();
    // A name in the register screen lets the test show that importing into the summary leaves the
    // register's boxes unchanged.
    frmCambiali->txtDebitore->setText(QStringLiteral("Nessuno"));
    const auto riepilogo = testi(frmMenuRiepCosti);
    const auto registro = testi(frmCambiali);
    allaModale<TfrmImportaAnagrafica>([&](TfrmImportaAnagrafica& dlg) {
        QCOMPARE(dlg.lblMemory->text(), QStringLiteral("riepilogo"));
        dlg.txtNome->setText(QStringLiteral("bianchi"));
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        doppioClic(dlg.lstRecords, 0);
    });
    // Called directly with mode "riepilogo", which the dialog shows in lblMemory; only txtCliente
    // changes, and it receives the fiscal code rather than the name.
    TfrmImportaAnagrafica::apri(frmMenuRiepCosti, QStringLiteral("riepilogo"));
    QCOMPARE(cambiati(riepilogo, frmMenuRiepCosti), QStringList { "txtCliente=BNCNNA80A41H501U" });
    QCOMPARE(cambiati(registro, frmCambiali), QStringList());
}

void TestDialoghiAnagrafica::questioniLasciaLElenco()
{
    frmAnagrafica->show();
    allaModale<TfrmQuestioni>([&](TfrmQuestioni& dlg) {
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Riepilogo questioni in sospeso"));
        // Only debtors with pending issues are listed, so Verdi is absent; each line ends with the
        // issue text after two spaces.
        QCOMPARE(
            nomi(dlg.elenco()), (QStringList { "Bianchi Anna", "Rossi Mario", "Rossi Mario" }));
        QVERIFY(dlg.elenco()->modello().righe()[0].testo.endsWith(QStringLiteral("  Assegno")));
        QVERIFY(dlg.txtTrova->hasFocus());
        QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("lblTrovate"))); // no count
        doppioClic(dlg.lstRecords, 0);
    });
    QTest::mouseClick(frmAnagrafica->cmdQuestioni, Qt::LeftButton);
    QCOMPARE(frmAnagrafica->lblPosizione->text(), QStringLiteral("4"));
    QCOMPARE(frmAnagrafica->txtQuestioni->text(), QStringLiteral("Assegno"));

    // Clearing the issues and saving must drop Bianchi from the list opened next.
    frmAnagrafica->txtQuestioni->clear();
    QTest::mouseClick(frmAnagrafica->cmdSalva, Qt::LeftButton);
    QStringList dopo;
    allaModale<TfrmQuestioni>([&](TfrmQuestioni& dlg) { dopo = nomi(dlg.elenco()); });
    QTest::mouseClick(frmAnagrafica->cmdQuestioni, Qt::LeftButton);
    QCOMPARE(dopo, (QStringList { "Rossi Mario", "Rossi Mario" }));
}

void TestDialoghiAnagrafica::questioniLungheLeggibiliIntere()
{
    const QString questioni = QStringLiteral(
        "Contesta la fattura 118 del 12/02: merce consegnata in ritardo e in parte danneggiata; "
        "chiede uno sconto del 15% prima di pagare la rata di marzo. Sollecito telefonico il "
        "03/03, raccomandata il 10/03, nessuna risposta: valutare il legale.");
    // Appended as position 5, after the four debtors init wrote.
    ArchivioAnagrafica(m_servizi->cartellaProgramma())
        .accoda(debitore(QStringLiteral("Gialli Pietro"), questioni));
    frmAnagrafica->show();
    QString lunga;
    allaModale<TfrmQuestioni>([&](TfrmQuestioni& dlg) {
        const int riga = rigaDi(dlg.elenco(), 5);
        lunga = dlg.elenco()->modello().righe()[size_t(riga)].testo;
        QVERIFY(lunga.endsWith(questioni));
        // Scrolled to the end, the list shows the line's last word.
        QListView* lista = dlg.lstRecords;
        // Scrolled fully right, the row's left edge plus the text width must fall inside the
        // viewport and past its middle, so the scroll range covers the whole line without much
        // spare room.
        lista->horizontalScrollBar()->setValue(lista->horizontalScrollBar()->maximum());
        const int fine = lista->visualRect(lista->model()->index(riga, 0)).left()
            + QFontMetrics(lista->font()).horizontalAdvance(lunga);
        QVERIFY2(fine <= lista->viewport()->width(), qPrintable(QString::number(fine)));
        QVERIFY(fine > lista->viewport()->width() / 2);
        QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    });
    QTest::mouseClick(frmAnagrafica->cmdQuestioni, Qt::LeftButton);

    // On paper the line goes on, indented past the names, over the next lines: no word is cut
    // at the paper's edge, and the pieces read the whole line.
    QCOMPARE(m_servizi->stampe.size(), 1u);
    const Report::Pagina& pagina = m_servizi->stampe.back().at(0);
    QStringList corpo;
    for (const Report::Elemento& e : pagina.elementi) {
        if (e.oggetto == QLatin1String("txtRiepilogo")) {
            QVERIFY2(!Report::tagliato(e, pagina.foglio), qPrintable(e.testo));
            corpo << e.testo;
        }
    }
    // Six pieces: Bianchi, Gialli's line split over three, and the two Rossi twins.
    QCOMPARE(corpo.size(), 6);
    QVERIFY(corpo[0].startsWith(QStringLiteral("Bianchi Anna")));
    QVERIFY(corpo[1].startsWith(QStringLiteral("Gialli Pietro")));
    // Continuations start with exactly 30 spaces; trimming them and joining with single spaces
    // must rebuild the screen line, so breaks fall on single spaces.
    const QString rientro(30, u' ');
    QVERIFY(corpo[2].startsWith(rientro) && corpo[2][30] != u' ');
    QVERIFY(corpo[3].startsWith(rientro) && corpo[3][30] != u' ');
    QCOMPARE(corpo[1] + u' ' + corpo[2].trimmed() + u' ' + corpo[3].trimmed(), lunga);
    QVERIFY(corpo[4].startsWith(QStringLiteral("Rossi Mario")));
}

void TestDialoghiAnagrafica::stampa_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("righe");
    // Search and import with an empty form list all four debtors; pending issues lists the three
    // that have some.
    QTest::newRow("ricerca") << "ricerca" << kTitoloDatiAnagrafici << 4;
    QTest::newRow("importa") << "importa" << kTitoloImporta << 4;
    QTest::newRow("questioni") << "questioni" << kTitoloQuestioni << 3;
}

void TestDialoghiAnagrafica::stampa()
{
    QFETCH(QString, dialogo);
    QFETCH(QString, titolo);
    QFETCH(int, righe);
    QStringList mostrate;
    const auto stampa = [&](auto& dlg) {
        mostrate = dlg.elenco()->modello().testi();
        QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    };
    const auto cercaEStampa = [&](DialogoTrovaAnagrafica& dlg) {
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        stampa(dlg);
    };
    if (dialogo == QLatin1String("ricerca")) {
        // Search and pending issues are built here and shown through the services, so the hook
        // captures this dialog by reference; import goes through apri as the note screen does.
        TfrmTrovaAnagrafica dlg(frmAnagrafica);
        m_servizi->allaModale = [&](QDialog&) { cercaEStampa(dlg); };
        servizi().mostraModale(dlg);
    } else if (dialogo == QLatin1String("importa")) {
        allaModale<TfrmImportaAnagrafica>(cercaEStampa);
        TfrmImportaAnagrafica::apri(frmCambiali, QStringLiteral("cambiali"));
    } else {
        TfrmQuestioni dlg(frmAnagrafica);
        m_servizi->allaModale = [&](QDialog&) { stampa(dlg); };
        servizi().mostraModale(dlg);
    }
    QCOMPARE(m_servizi->stampe.size(), 1u);
    QStringList intestazione, corpo;
    // The first page must carry exactly one title element with the dialog's title, and body
    // elements equal, line for line, to the texts shown.
    for (const Report::Elemento& e : m_servizi->stampe.back().at(0).elementi) {
        if (e.oggetto == QLatin1String("txtTitolo"))
            intestazione << e.testo;
        else if (e.oggetto == QLatin1String("txtRiepilogo"))
            corpo << e.testo;
    }
    QCOMPARE(intestazione, QStringList { titolo });
    QCOMPARE(corpo, mostrate);
    QCOMPARE(corpo.size(), righe);
}

void TestDialoghiAnagrafica::archivioInaccessibile()
{
    const QString archivio = m_servizi->cartellaProgramma() + QLatin1String(kFileAnagrafica);
    QVERIFY(QFile::remove(archivio));
    QVERIFY(QDir().mkdir(archivio)); // a folder where the file should be: it cannot be opened

    {
        // A failed search must show a single message and keep the start panel and the typed name.
        TfrmTrovaAnagrafica dlg(frmAnagrafica);
        m_servizi->allaModale = [&](QDialog&) {
            dlg.txtNome->setText(QStringLiteral("rossi"));
            QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
            QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
            QVERIFY(dlg.panAvvio->isVisible()); // the search can be run again
            QVERIFY(!dlg.lblAttendere->isVisible());
            QCOMPARE(dlg.txtNome->text(), QStringLiteral("rossi"));
        };
        servizi().mostraModale(dlg);
    }
    // Cleared so the second check sees only the pending-issues dialog's message.
    m_servizi->avvisi.clear();
    {
        TfrmQuestioni dlg(frmAnagrafica);
        // The pending-issues dialog reads the archive as it opens, so the message is already there
        // and the list empty when the hook runs.
        m_servizi->allaModale = [&](QDialog&) {
            QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
            QCOMPARE(dlg.elenco()->modello().rowCount(), 0);
        };
        servizi().mostraModale(dlg);
    }
    // rmdir succeeds only on an empty folder, so this also checks that nothing was written into
    // it.
    QVERIFY(QDir().rmdir(archivio));
}

QTEST_MAIN(TestDialoghiAnagrafica)
#include "test_dialoghi_anagrafica.moc"
