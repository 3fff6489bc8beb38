/*
 * Drives the note list dialogs (due soon, expired, note search and legal terms) through real
 * clicks and keys over a six-note archive whose due dates init sets relative to the services' day.
 * apri builds each dialog on the note screen and can set its mode label. It then shows the dialog
 * modally through the services, with a hook that activates it and runs the test's checks while it
 * is shown. Results are read from the note screen, the archive or the collected messages and
 * printouts. The twins at positions 2 and 3 give identical lines, so several tests check that the
 * row clicked is the one opened.
 */
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "elenchi/messaggi.h"
#include "main/schermi.h"
#include "monitoring/TfrmCambialiInScadenza.h"
#include "monitoring/TfrmCambialiScadute.h"
#include "monitoring/TfrmScadenzeLegali.h"
#include "monitoring/TfrmTrovaCambiali.h"
#include "notes/TfrmCambiali.h"
#include "supporto/digita.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

// The three list dialogs driven through their real widgets, opened from the register as the
// register opens them, over a small crafted archive.
class TestDialoghiElenco : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void righeDeiDueElenchi();
    void doppioClicApreLaSchedaCliccata_data();
    void doppioClicApreLaSchedaCliccata();
    void schedaIlleggibileNonNascondeLeSeguenti();
    void trovaNelDialogo();
    void stampa();
    void ricerca();
    void ricercaInAltraModalita();
    void archivioInaccessibile();
    void scadenzeLegali();

private:
    // Positions: 1 Verdi (expired), 2 and 3 twins Rossi (expired, same line), 4 Bianchi (paid),
    // 5 Neri (falls due in 2 days, notice 5), 6 Gialli (due in 30 days).
    void riempiArchivio()
    {
        // Append order fixes the positions; Bianchi is expired but paid, and neither list shows
        // it.
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        archivio.accoda(nota(QStringLiteral("Verdi Sara"), -10, QStringLiteral("0")));
        TCambiale gemella = nota(QStringLiteral("Rossi Mario"), -1, QStringLiteral("0"));
        gemella.Note = QStringLiteral("prima gemella");
        archivio.accoda(gemella);
        gemella.Note = QStringLiteral("seconda gemella");
        archivio.accoda(gemella);
        TCambiale pagata = nota(QStringLiteral("Bianchi Anna"), -5, QStringLiteral("0"));
        pagata.Pagato = QStringLiteral("Sì");
        archivio.accoda(pagata);
        archivio.accoda(nota(QStringLiteral("Neri Paolo"), 2, QStringLiteral("5")));
        archivio.accoda(nota(QStringLiteral("Gialli Ugo"), 30, QStringLiteral("0")));
    }
    // Due dates count from m_servizi->oggi(), so a negative giorni gives an expired note and a
    // small positive one a note falling due soon, whatever day that returns.
    TCambiale nota(const QString& debitore, int giorni, const QString& avviso) const
    {
        TCambiale c;
        c.Luogo = QStringLiteral("Forlì");
        c.Debitore = debitore;
        c.DataEmi = QStringLiteral("01/12/2024");
        c.DataSca = m_servizi->oggi().addDays(giorni).toString(QStringLiteral("dd/MM/yyyy"));
        c.Avviso = avviso;
        c.Causale = QStringLiteral("Fornitura");
        c.Importo = QStringLiteral("1500");
        c.Cents = QStringLiteral("00");
        c.Somma = QStringLiteral("1500,00");
        c.Pagato = QStringLiteral("No");
        return c;
    }
    // Takes the first 30 characters of each line as the debtor column, trimmed.
    static QStringList debitori(const ElencoRighe* elenco)
    {
        QStringList nomi;
        for (const auto& riga : elenco->modello().righe())
            nomi << riga.testo.left(30).trimmed();
        return nomi;
    }
    static void doppioClic(QListView* lista, int riga)
    {
        const QRect area = lista->visualRect(lista->model()->index(riga, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, area.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, area.center());
    }
    // Opens the dialog as the register does and runs `azione` on it while it is shown.
    template <typename Dialogo, typename Azione>
    void apri(Azione azione, const QString& modo = {})
    {
        Dialogo dlg(frmCambiali);
        // An empty modo leaves lblMemory as the dialog's constructor set it.
        if (!modo.isEmpty())
            dlg.lblMemory->setText(modo);
        m_servizi->allaModale = [&](QDialog&) {
            QApplication::setActiveWindow(&dlg);
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            azione(dlg);
        };
        servizi().mostraModale(dlg);
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestDialoghiElenco::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
    frmCambiali->show();
    riempiArchivio();
}

void TestDialoghiElenco::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestDialoghiElenco::righeDeiDueElenchi()
{
    // Gialli, due in 30 days, and the paid Bianchi are left out; Neri, due in 2 days, is listed
    // first.
    apri<TfrmCambialiInScadenza>([&](TfrmCambialiInScadenza& dlg) {
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Riepilogo cambiali in scadenza"));
        QCOMPARE(debitori(dlg.elenco()),
            (QStringList { "Neri Paolo", "Rossi Mario", "Rossi Mario", "Verdi Sara" }));
        QVERIFY(dlg.txtTrova->hasFocus());
        QVERIFY(dlg.lstRecords->uniformItemSizes());
        QCOMPARE(QFontInfo(dlg.lstRecords->font()).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(dlg.lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Lines never wrap: the list is as wide as its longest line.
        const auto& righe = dlg.elenco()->modello().righe();
        // Measured with the list's own font: the column hint must cover the longest line with at
        // most 20 pixels to spare, and the horizontal scroll bar must have a range.
        const int piuLunga = QFontMetrics(dlg.lstRecords->font())
                                 .horizontalAdvance(std::max_element(
                                     righe.begin(), righe.end(), [](const auto& a, const auto& b) {
                                         return a.testo.size() < b.testo.size();
                                     })->testo);
        QVERIFY(dlg.lstRecords->sizeHintForColumn(0) >= piuLunga);
        QVERIFY(dlg.lstRecords->sizeHintForColumn(0) <= piuLunga + 20);
        QVERIFY(dlg.lstRecords->horizontalScrollBar()->maximum() > 0);
    });
    apri<TfrmCambialiScadute>([&](TfrmCambialiScadute& dlg) {
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Riepilogo cambiali scadute"));
        QCOMPARE(
            debitori(dlg.elenco()), (QStringList { "Rossi Mario", "Rossi Mario", "Verdi Sara" }));
        QCOMPARE(dlg.lblRigo03->text(),
            QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
    });
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestDialoghiElenco::doppioClicApreLaSchedaCliccata_data()
{
    QTest::addColumn<qint64>("posizione");
    QTest::newRow("la prima delle due gemelle") << qint64(2);
    QTest::newRow("la seconda delle due gemelle") << qint64(3);
}

void TestDialoghiElenco::doppioClicApreLaSchedaCliccata()
{
    QFETCH(qint64, posizione);
    apri<TfrmCambialiScadute>([&](TfrmCambialiScadute& dlg) {
        const auto& righe = dlg.elenco()->modello().righe();
        QCOMPARE(righe[0].testo, righe[1].testo); // the two lines read the same
        // The row is chosen by position because both lines read the same; the next check confirms
        // it.
        const int riga = righe[0].posizione == posizione ? 0 : 1;
        QCOMPARE(righe[size_t(riga)].posizione, posizione);
        doppioClic(dlg.lstRecords, riga);
        // The double click closes the dialog before the note is loaded into the register.
        QVERIFY(!dlg.isVisible());
    });
    QCOMPARE(frmCambiali->lblPosizione->text(), QString::number(posizione));
    QCOMPARE(frmCambiali->txtNote->text(),
        posizione == 2 ? QStringLiteral("prima gemella") : QStringLiteral("seconda gemella"));

    // Saving then overwrites the note opened, and only that one.
    frmCambiali->txtNote->setText(QStringLiteral("sollecitata"));
    QTest::mouseClick(frmCambiali->cmdSalva, Qt::LeftButton);
    ArchivioCambiali archivio(m_servizi->cartellaProgramma());
    // The count stays 6, so the note was overwritten in place; 5 - posizione is the other twin,
    // which keeps its own note.
    QCOMPARE(archivio.conta(), 6);
    QCOMPARE(archivio.leggi(posizione).Note, QStringLiteral("sollecitata"));
    QCOMPARE(archivio.leggi(5 - posizione).Note,
        posizione == 2 ? QStringLiteral("seconda gemella") : QStringLiteral("prima gemella"));
}

void TestDialoghiElenco::schedaIlleggibileNonNascondeLeSeguenti()
{
    {
        // The block ends this archive object's life before the dialog reads the file.
        ArchivioCambiali archivio(m_servizi->cartellaProgramma());
        TCambiale guasta = nota(QStringLiteral("Guasti Ivo"), -3, QStringLiteral("0"));
        // 32 is no day of January, so record 3 cannot be read; the records after it must still
        // appear.
        guasta.DataSca = QStringLiteral("32/01/2025");
        archivio.sovrascrivi(3, guasta);
    }
    apri<TfrmCambialiInScadenza>([&](TfrmCambialiInScadenza& dlg) {
        QCOMPARE(
            debitori(dlg.elenco()), (QStringList { "Neri Paolo", "Rossi Mario", "Verdi Sara" }));
        // QTRY_COMPARE polls, so the warning may arrive after the list is filled; it must name
        // position 3 and come as a warning, not a plain message.
        QTRY_COMPARE(m_servizi->testi(),
            QStringList {
                "Attenzione: la scheda n. 3 non è leggibile e non compare nell'elenco." });
        QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Avviso);
    });
}

void TestDialoghiElenco::trovaNelDialogo()
{
    apri<TfrmCambialiScadute>([&](TfrmCambialiScadute& dlg) {
        // Return on the empty find box moves focus to btnTrova.
        QTest::keyClick(dlg.txtTrova, Qt::Key_Return);
        QVERIFY(dlg.btnTrova->hasFocus());

        // Each Trova press moves to the next matching row and wraps from the last back to the
        // first; "rossi" and "VERDI" show that case is ignored.
        digita(dlg.txtTrova, QStringLiteral("rossi"));
        QTest::mouseClick(dlg.btnTrova, Qt::LeftButton);
        QCOMPARE(dlg.elenco()->selezionata(), 0);
        QTest::mouseClick(dlg.btnTrova, Qt::LeftButton);
        QCOMPARE(dlg.elenco()->selezionata(), 1);
        QTest::mouseClick(dlg.btnTrova, Qt::LeftButton);
        QCOMPARE(dlg.elenco()->selezionata(), 0); // around again
        dlg.txtTrova->setText(QStringLiteral("VERDI"));
        QTest::mouseClick(dlg.btnTrova, Qt::LeftButton);
        QCOMPARE(dlg.elenco()->selezionata(), 2);
        QVERIFY(m_servizi->avvisi.isEmpty());
    });

    // With the file gone the list opens empty, and Trova answers with a plain message that the
    // search does not apply.
    QFile::remove(m_servizi->cartellaProgramma() + QLatin1String(kFileCambiali));
    apri<TfrmCambialiScadute>([&](TfrmCambialiScadute& dlg) {
        QCOMPARE(dlg.elenco()->modello().rowCount(), 0);
        QTest::mouseClick(dlg.btnTrova, Qt::LeftButton);
        QCOMPARE(m_servizi->testi(), QStringList { kMsgRicercaNonApplicabile });
        QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Messaggio);
    });
}

void TestDialoghiElenco::stampa()
{
    // Reads the last printout, so each call sees the most recent Stampa.
    const auto corpo = [&](const QString& oggetto) {
        QStringList testi;
        for (const Report::Elemento& e : m_servizi->stampe.back().at(0).elementi) {
            if (e.oggetto == oggetto)
                testi << e.testo;
        }
        return testi;
    };
    QStringList righe;
    apri<TfrmCambialiInScadenza>([&](TfrmCambialiInScadenza& dlg) {
        righe = dlg.elenco()->modello().testi();
        QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    });
    QCOMPARE(m_servizi->stampe.size(), 1u);
    QCOMPARE(corpo(QStringLiteral("txtTitolo")), QStringList { kTitoloInScadenza });
    QCOMPARE(corpo(QStringLiteral("txtRiepilogo")), righe);
    QCOMPARE(righe.size(), 4);

    apri<TfrmCambialiScadute>(
        [&](TfrmCambialiScadute& dlg) { QTest::mouseClick(dlg.btnStampa, Qt::LeftButton); });
    QCOMPARE(corpo(QStringLiteral("txtTitolo")), QStringList { kTitoloScadute });
    // Note search with no criteria lists all six notes, the paid one and those not yet due
    // included.
    apri<TfrmTrovaCambiali>([&](TfrmTrovaCambiali& dlg) {
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    });
    QCOMPARE(corpo(QStringLiteral("txtTitolo")), QStringList { kTitoloInArchivio });
    QCOMPARE(corpo(QStringLiteral("txtRiepilogo")).size(), 6);
}

void TestDialoghiElenco::ricerca()
{
    apri<TfrmTrovaCambiali>(
        [&](TfrmTrovaCambiali& dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral(" Trova cambiali in archivio"));
            QVERIFY(dlg.panAvvio->isVisible());
            QVERIFY(!dlg.panContainer->isVisible());
            QVERIFY(dlg.txtDebitore->hasFocus());
            auto* cornice = dlg.findChild<QWidget*>(QStringLiteral("effCampo01"));
            QVERIFY(cornice && cornice->isVisible());

            // Enter goes round the ten boxes; each frame shows only with its box's focus.
            QStringList giro;
            for (int i = 0; i < 10; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                giro << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(giro,
                (QStringList { "txtCodFisc", "txtDataEmi", "txtDataSca", "txtCreditore",
                    "txtCausale", "txtSomma", "txtTotale", "txtDom01", "txtNote", "txtDebitore" }));
            // The tenth Return brought focus back to txtDebitore, so its frame shows again.
            QVERIFY(cornice->isVisible());
            QTest::keyClick(dlg.txtDebitore, Qt::Key_Return);
            QVERIFY(!cornice->isVisible());
            QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("effCampo02"))->isVisible());

            digita(dlg.txtDebitore, QStringLiteral("ROSSI"));
            // The partial due date keeps both twins, and the count below is 2.
            dlg.txtDataSca->setText(QStringLiteral("/2025"));
            dlg.txtNote->setText(QStringLiteral("   ")); // blanks only: not a criterion
            QVERIFY(!dlg.lblAttendere->isVisible());
            QTest::mousePress(dlg.btnCerca, Qt::LeftButton);
            QVERIFY(dlg.lblAttendere->isVisible());
            QTest::mouseRelease(dlg.btnCerca, Qt::LeftButton);

            QVERIFY(dlg.panContainer->isVisible());
            QVERIFY(!dlg.panAvvio->isVisible());
            QVERIFY(dlg.txtTrova->hasFocus());
            QCOMPARE(
                dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede"));
            const auto& righe = dlg.elenco()->modello().righe();
            // Each line ends with the amount and the paid state.
            QVERIFY(
                righe[0].testo.endsWith(QStringLiteral("Importo: 1500,00          Pagato: No")));
            // Picks whichever row holds position 3.
            doppioClic(dlg.lstRecords, righe[0].posizione == 3 ? 0 : 1);
            QVERIFY(!dlg.isVisible());
        },
        QStringLiteral("cambiali"));
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(frmCambiali->txtNote->text(), QStringLiteral("seconda gemella"));
    QVERIFY(m_servizi->avvisi.isEmpty());

    // One note found: the count line keeps the plural.
    apri<TfrmTrovaCambiali>([&](TfrmTrovaCambiali& dlg) {
        dlg.txtDebitore->setText(QStringLiteral("neri"));
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        QCOMPARE(dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede"));
    });
}

void TestDialoghiElenco::ricercaInAltraModalita()
{
    // Set by hand so that an unchanged label shows no note was loaded.
    frmCambiali->lblPosizione->setText(QStringLiteral("1"));
    bool chiuso = false;
    apri<TfrmTrovaCambiali>(
        [&](TfrmTrovaCambiali& dlg) {
            QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
            QCOMPARE(
                dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 6 schede"));
            doppioClic(dlg.lstRecords, 0);
            chiuso = !dlg.isVisible();
        },
        QStringLiteral("anagrafica"));
    QVERIFY(chiuso);
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("1")); // nothing loaded

    apri<TfrmTrovaCambiali>([&](TfrmTrovaCambiali& dlg) {
        // Annulla closes the dialog without a search.
        QTest::mouseClick(dlg.btnAnnulla, Qt::LeftButton);
        chiuso = !dlg.isVisible();
    });
    QVERIFY(chiuso);
}

void TestDialoghiElenco::archivioInaccessibile()
{
    const QString archivio = m_servizi->cartellaProgramma() + QLatin1String(kFileCambiali);
    QVERIFY(QFile::remove(archivio));
    QVERIFY(QDir().mkdir(archivio)); // a folder where the file should be: it cannot be opened

    apri<TfrmCambialiInScadenza>([&](TfrmCambialiInScadenza& dlg) {
        QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
        QCOMPARE(dlg.elenco()->modello().rowCount(), 0);
        QVERIFY(dlg.isVisible());
    });
    m_servizi->avvisi.clear();
    apri<TfrmTrovaCambiali>([&](TfrmTrovaCambiali& dlg) {
        dlg.txtDebitore->setText(QStringLiteral("rossi"));
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
        QVERIFY(dlg.panAvvio->isVisible()); // the search can be run again
        QCOMPARE(dlg.txtDebitore->text(), QStringLiteral("rossi"));
        QVERIFY(!dlg.lblAttendere->isVisible());

        // Once the folder is removed, the same dialog's next search succeeds, so one failure does
        // not block later searches.
        QVERIFY(QDir().rmdir(archivio));
        QTest::mouseClick(dlg.btnCerca, Qt::LeftButton);
        QVERIFY(dlg.panContainer->isVisible());
    });
}

// The legal terms on Monday 10/03/2025, opened by the register's button: the nearest term
// first, the twins marked (due Sunday, protest by Wednesday 12/03), the paid note out; Return
// on a line opens its note.
void TestDialoghiElenco::scadenzeLegali()
{
    bool aperto = false;
    // Set directly because the register's button creates and shows the dialog itself.
    m_servizi->allaModale = [&](QDialog& dialogo) {
        auto* dlg = qobject_cast<TfrmScadenzeLegali*>(&dialogo);
        QVERIFY(dlg);
        aperto = true;
        QCOMPARE(dlg->windowTitle(), QStringLiteral(" Scadenze legali"));
        const auto& righe = dlg->elenco()->modello().righe();
        QStringList nomi;
        for (const auto& riga : righe)
            nomi << riga.testo.mid(12, 22).trimmed();
        QCOMPARE(nomi,
            (QStringList {
                "Rossi Mario", "Rossi Mario", "Neri Paolo", "Gialli Ugo", "Verdi Sara" }));
        // The twins, whose protest term is nearest, come first and are marked; Neri is not.
        QVERIFY(righe[0].testo.startsWith(u"» PROTESTO"));
        QVERIFY(righe[0].testo.contains(u"Protesto entro 12/03/2025 (2 gg lav.)"));
        QVERIFY(!righe[2].testo.startsWith(u"»"));
        // Verdi, ten days past due, has its protest term already passed.
        QVERIFY(righe[4].testo.contains(u"Protesto entro 04/03/2025 (scaduto)"));
        QVERIFY(righe[4].testo.contains(u"Prescrizione 28/02/2028"));
        QApplication::setActiveWindow(dlg);
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        // Return on the current row, Neri at row 2, opens its note as a double click would.
        dlg->lstRecords->setFocus();
        dlg->lstRecords->setCurrentIndex(dlg->lstRecords->model()->index(2, 0));
        QTest::keyClick(dlg->lstRecords, Qt::Key_Return);
        QVERIFY(!dlg->isVisible());
    };
    QTest::mouseClick(frmCambiali->cmdScadenzeLegali, Qt::LeftButton);
    QVERIFY(aperto);
    QCOMPARE(frmCambiali->lblPosizione->text(), QStringLiteral("5"));
    QCOMPARE(frmCambiali->txtDebitore->text(), QStringLiteral("Neri Paolo"));
    // Neri falls due on 12/03/2025, two days after 10/03; the register's term line is built from
    // that date.
    QCOMPARE(frmCambiali->lblScadenzeLegali->text(),
        QStringLiteral("Pagabile dal 12/03/2025  \u00B7  Protesto entro 14/03/2025  \u00B7  "
                       "Prescrizione 13/03/2028")); // 12/03/2028 is a Sunday
    QVERIFY(m_servizi->avvisi.isEmpty());
}

QTEST_MAIN(TestDialoghiElenco)
#include "test_dialoghi_elenco.moc"
