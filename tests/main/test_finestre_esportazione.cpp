/*
 * Drives the two spreadsheet export windows, one for notes and one for debtors, through their real
 * widgets. Each test builds a window on one of the global screens and fills the archives in the
 * program folder of the test services. It then clicks the window's buttons or hovers over its
 * controls. The services stand in for user interaction: `risposte` queues the answers to
 * questions, `testi()` and `avvisi` report the notices shown, and `aperti` records what is handed
 * to the shell. `init` creates the services before the screens, and `cleanup` tears them down in
 * reverse order.
 */
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "debtors/TfrmAnagrafica.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "reports/TfrmExpAnagrafica.h"
#include "reports/TfrmExpCambiali.h"
#include "reports/messaggi.h"
#include "reports/modelloesportazione.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include <memory>

// The two export windows driven through their real widgets.
class TestFinestreEsportazione : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void griglia_data();
    void griglia();
    void esporta_data();
    void esporta();
    void esportazioneFallita();
    void archivioIlleggibile();
    void suggerimenti();

private:
    // File names are appended directly to this folder, so the paths built from it depend on it
    // ending in a separator.
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    // Writes three notes and one debtor. Note 2 is the only paid one, so the last row of the notes
    // grid (note 3) reads "No". The sums run "100,00", "200,00", "300,00".
    void riempiArchivi()
    {
        ArchivioCambiali note(cartella());
        for (int i = 1; i <= 3; ++i) {
            TCambiale c;
            c.Luogo = QStringLiteral("Luogo %1").arg(i);
            c.Somma = QStringLiteral("%1,00").arg(i * 100);
            c.Pagato = i == 2 ? QStringLiteral("Sì") : QStringLiteral("No");
            // Each `accoda` appends one record, so the row order in the grids follows the loop
            // order.
            note.accoda(c);
        }
        ArchivioAnagrafica debitori(cartella());
        TAnagrafica a;
        a.Nome = QStringLiteral("Verdi Anna");
        a.EnteRil = QStringLiteral("Comune di Forlì");
        debitori.accoda(a);
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestFinestreEsportazione::init()
{
    // Fresh services for every test, so answers, notices and opened commands never carry from one
    // test to the next.
    m_servizi = std::make_unique<ServiziDiProva>();
    // Builds the global screens such as `frmCambiali` and `frmAnagrafica`, which the export
    // windows take as parents.
    creaSchermi();
}

void TestFinestreEsportazione::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestFinestreEsportazione::griglia_data()
{
    // One row per window: its title, the size of its grid, and one sample column whose header and
    // last-row cell are checked.
    QTest::addColumn<bool>("anagrafica");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonnaProva");
    QTest::addColumn<QString>("intestazione");
    QTest::addColumn<QString>("cellaUltimaRiga");
    // The notes grid has 23 columns and 3 rows. Column 22 is headed "Pagato", and the last row's
    // value comes from the third note written by `riempiArchivi`.
    QTest::newRow("cambiali") << false
                              << QStringLiteral(" Esporta archivio cambiali in Microsoft Excel")
                              << 23 << 3 << 22 << QStringLiteral("Pagato") << QStringLiteral("No");
    // The debtors grid has 26 columns and a single row, and column 21 shows the issuing body
    // written by `riempiArchivi`.
    QTest::newRow("anagrafica") << true
                                << QStringLiteral(" Esporta archivio anagrafico in Microsoft Excel")
                                << 26 << 1 << 21 << QStringLiteral("Ente di rilascio")
                                << QStringLiteral("Comune di Forlì");
}

void TestFinestreEsportazione::griglia()
{
    QFETCH(bool, anagrafica);
    QFETCH(QString, titolo);
    QFETCH(int, colonne);
    QFETCH(int, righe);
    QFETCH(int, colonnaProva);
    QFETCH(QString, intestazione);
    QFETCH(QString, cellaUltimaRiga);
    riempiArchivi();
    // Both windows are handled through their common base, so the same checks apply to each.
    std::unique_ptr<TfrmEsporta> f;
    if (anagrafica)
        f = std::make_unique<TfrmExpAnagrafica>(frmAnagrafica);
    else
        f = std::make_unique<TfrmExpCambiali>(frmCambiali);
    QCOMPARE(f->windowTitle(), titolo);
    QAbstractItemModel* m = f->grdRecords->model();
    QCOMPARE(m->columnCount(), colonne);
    QCOMPARE(m->rowCount(), righe);
    // Column 0 numbers the rows from 1, so the last row's cell equals the row count: "3" for
    // notes, "1" for debtors.
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(m->headerData(colonnaProva, Qt::Horizontal).toString(), intestazione);
    QCOMPARE(m->data(m->index(righe - 1, 0)).toString(), QString::number(righe));
    QCOMPARE(m->data(m->index(righe - 1, colonnaProva)).toString(), cellaUltimaRiga);
    QVERIFY(f->grdRecords->alternatingRowColors());
    // Row height 21 and first-column width 60 are the fixed pixel sizes the grids are expected to
    // set.
    QCOMPARE(f->grdRecords->verticalHeader()->defaultSectionSize(), 21);
    QCOMPARE(f->grdRecords->columnWidth(0), 60);
    QCOMPARE(f->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
}

void TestFinestreEsportazione::esporta_data()
{
    // Each format has its own button and writes its own file name.
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("Excel (.xls)") << false;
    QTest::newRow("Excel (.xlsx)") << true;
}

void TestFinestreEsportazione::esporta()
{
    QFETCH(bool, xlsx);
    riempiArchivi();
    TfrmExpCambiali f(frmCambiali);
    QToolButton* pulsante = xlsx ? f.cmdEsportaXlsx : f.cmdEsporta;
    const QString percorso = cartella()
        + (xlsx ? QStringLiteral("Archivio_Cambiali.xlsx")
                : QStringLiteral("Archivio_Cambiali.xls"));

    // No to the first question: nothing is written.
    m_servizi->risposte = { false };
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgDomandaEsporta });
    QVERIFY(!QFile::exists(percorso));

    // Yes, then No to opening: the file is there and nothing is opened.
    m_servizi->avvisi.clear();
    m_servizi->risposte = { true, false };
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QCOMPARE(m_servizi->testi(), QStringList({ kMsgDomandaEsporta, kMsgEsportazioneRiuscita }));
    // A non-empty file shows that the export actually wrote content, not just that it created the
    // file.
    QVERIFY(QFileInfo(percorso).size() > 0);
    QVERIFY(m_servizi->aperti.isEmpty());

    // Yes twice: the file opens through the shell, its full path in double quotes, and the
    // window stays open.
    m_servizi->risposte = { true, true };
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QCOMPARE(m_servizi->aperti, QStringList { u'"' + percorso + u'"' });
    // The third export overwrites the same file, and only one name matches the pattern, so the
    // other format's file was never written.
    QCOMPARE(QDir(cartella()).entryList({ QStringLiteral("Archivio_Cambiali.xls*") }, QDir::Files),
        QStringList { QFileInfo(percorso).fileName() });
}

void TestFinestreEsportazione::esportazioneFallita()
{
    TfrmExpAnagrafica f(frmAnagrafica);
    // Directories holding the export names block writing the files, forcing both formats to fail.
    QVERIFY(QDir(cartella()).mkdir(QStringLiteral("Anagrafica.xls")));
    QVERIFY(QDir(cartella()).mkdir(QStringLiteral("Anagrafica.xlsx")));
    for (QToolButton* pulsante : { f.cmdEsporta, f.cmdEsportaXlsx }) {
        m_servizi->avvisi.clear();
        QTest::mouseClick(pulsante, Qt::LeftButton);
        QCOMPARE(m_servizi->testi(), QStringList({ kMsgDomandaEsporta, kMsgEsportazioneFallita }));
        // A failed write is reported with the `Messaggio` kind, unlike the `Errore` used for an
        // unreadable archive.
        QCOMPARE(m_servizi->avvisi.last().tipo, ServiziDiProva::Tipo::Messaggio);
    }
    QVERIFY(m_servizi->aperti.isEmpty());
}

// An archive that cannot be read is named when the window opens, and no export replaces the
// previous files with what little was read.
void TestFinestreEsportazione::archivioIlleggibile()
{
    // A directory in place of the notes archive file makes the archive unreadable.
    QVERIFY(QDir(cartella()).mkdir(QLatin1String(kFileCambiali)));
    // Seeds both export files with known content so the test can later prove they were left
    // untouched.
    for (const char* nome : { "Archivio_Cambiali.xls", "Archivio_Cambiali.xlsx" }) {
        QFile precedente(cartella() + QLatin1String(nome));
        QVERIFY(precedente.open(QIODevice::WriteOnly));
        precedente.write("esportazione precedente");
    }
    TfrmExpCambiali f(frmCambiali);
    // The window reports the problem once, while it is being built, before any click.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
    for (QToolButton* pulsante : { f.cmdEsporta, f.cmdEsportaXlsx }) {
        m_servizi->avvisi.clear();
        QTest::mouseClick(pulsante, Qt::LeftButton);
        // Each click repeats the same error and asks no question, so no export is attempted.
        QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
        QCOMPARE(m_servizi->avvisi.last().tipo, ServiziDiProva::Tipo::Errore);
    }
    for (const char* nome : { "Archivio_Cambiali.xls", "Archivio_Cambiali.xlsx" }) {
        QFile precedente(cartella() + QLatin1String(nome));
        QVERIFY(precedente.open(QIODevice::ReadOnly));
        QCOMPARE(precedente.readAll(), QByteArray("esportazione precedente"));
    }
}

void TestFinestreEsportazione::suggerimenti()
{
    TfrmExpCambiali f(frmCambiali);
    f.show();
    // Simulates hovering by sending an enter event and then a move event to the centre of the
    // widget.
    const auto sopra = [](QWidget* w) {
        const QPoint punto = w->rect().center();
        QEnterEvent entra(punto, punto, w->mapToGlobal(punto));
        QApplication::sendEvent(w, &entra);
        QMouseEvent muovi(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &muovi);
    };
    // The grid's viewport and the status bar clear the info text. The order matters because each
    // entry replaces the text left by the one before it.
    const std::pair<QWidget*, QString> attesi[] = {
        { f.cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.") },
        { f.grdRecords->viewport(), QString() },
        { f.cmdGuida,
            QStringLiteral("Visualizza la pagina della guida sensibile al contesto. (F1)") },
        { f.panBarra, QString() },
        { f.cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.") },
    };
    for (const auto& [controllo, testo] : attesi) {
        sopra(controllo);
        QCOMPARE(f.panInfo->text(), testo);
    }
    // The hover text doubles as the button's accessible description.
    QCOMPARE(f.cmdEsporta->accessibleDescription(),
        QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    // The exit button only hides the window; the test object itself lives on until the end of the
    // scope.
    QTest::mouseClick(f.cmdEsci, Qt::LeftButton);
    QVERIFY(!f.isVisible());
}

QTEST_MAIN(TestFinestreEsportazione)
#include "test_finestre_esportazione.moc"
