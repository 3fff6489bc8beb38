/*
 * Checks the help topics returned by `Guida::argomento`: their titles, their paragraph layout, how
 * the general topic includes the others, and that each button a topic names exists on that topic's
 * screens. It also opens the viewer `TfrmGuida` from every screen and follows each link to the
 * exact command handed to the shell. Modal dialogs are intercepted through the services'
 * `allaModale` callback, which inspects and closes them while they are shown. Data rows carry
 * `Apri` callables, so each row decides which screen or link is clicked.
 */
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmPassword.h"
#include "app/TfrmSplash.h"
#include "app/comportamenti.h"
#include "app/guida.h"
#include "debtors/TfrmAnagrafica.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "reports/TfrmExpAnagrafica.h"
#include "reports/TfrmExpCambiali.h"
#include "summaries/TfrmMenuRiepCosti.h"
#include "summaries/TfrmRiepCosti.h"
#include "supporto/serviziprova.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

// Registers the topic enum as a metatype so it can be used as a QTest column.
Q_DECLARE_METATYPE(Guida::Tema)

// The help topics, the viewer as each screen opens it, and what the links hand to the shell.
class TestGuida : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void argomenti_data();
    void argomenti();
    void argomentoGeneraleRaccoglieGliAltri();
    void pulsantiComeSulloSchermo_data();
    void pulsantiComeSulloSchermo();
    void apertoDaOgniSchermo_data();
    void apertoDaOgniSchermo();
    void collegamenti_data();
    void collegamenti();
    void coloreDelCollegamento();
    void informazioniENotizia();

private:
    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestGuida::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
}

void TestGuida::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestGuida::argomenti_data()
{
    QTest::addColumn<Guida::Tema>("tema");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("paragrafi");
    QTest::addColumn<QString>("nominato"); // a word the first paragraph must hold
    // The general topic's 30 paragraphs are 3 + 9 + 10 + 4 + 4, the counts traced in
    // `argomentoGeneraleRaccoglieGliAltri`.
    QTest::newRow("generale") << Guida::Tema::Generale << "Uno sguardo a Tirvanto 3.0" << 30
                              << "cambiali tratte";
    QTest::newRow("cambiali") << Guida::Tema::Cambiali << "App Registro Cambiali" << 10
                              << "moduli ufficiali";
    QTest::newRow("anagrafica") << Guida::Tema::Anagrafica << "App Archivio Anagrafico" << 9
                                << "debitori";
    QTest::newRow("riepilogo") << Guida::Tema::Riepilogo << "App Riepilogo Pagamenti" << 4
                               << "codice fiscale";
    QTest::newRow("esporta cambiali")
        << Guida::Tema::EsportaCambiali << "Esportazione archivio cambiali in Microsoft Excel" << 3
        << "l'archivio delle cambiali";
    QTest::newRow("esporta anagrafica")
        << Guida::Tema::EsportaAnagrafica << "Esportazione archivio anagrafico in Microsoft Excel"
        << 3 << "l'archivio anagrafico";
}

void TestGuida::argomenti()
{
    QFETCH(Guida::Tema, tema);
    QFETCH(QString, titolo);
    QFETCH(int, paragrafi);
    QFETCH(QString, nominato);
    const Guida::Argomento a = Guida::argomento(tema);
    QCOMPARE(a.titolo, titolo);
    // Paragraphs are separated by exactly one empty line, CR LF twice, and hold no break.
    const QStringList parti = a.testo().split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(parti.size(), paragrafi);
    for (const QString& p : parti) {
        QVERIFY2(!p.trimmed().isEmpty(), qPrintable(titolo));
        QVERIFY2(p == p.trimmed(), qPrintable(p));
        QVERIFY2(!p.contains(u'\n') && !p.contains(u'\r'), qPrintable(p));
        // Every paragraph must be non-blank, carry no surrounding whitespace or line breaks, and
        // end with a full stop.
        QVERIFY2(p.endsWith(u'.'), qPrintable(p));
    }
    QVERIFY2(parti.first().contains(nominato), qPrintable(parti.first()));
}

void TestGuida::argomentoGeneraleRaccoglieGliAltri()
{
    // 3 of its own, the registry's 9, the register's 10, the statement's 4, then 4 more.
    const QStringList generale = Guida::argomento(Guida::Tema::Generale).paragrafi;
    // `mid(3, 9)` covers indices 3–11, `mid(12, 10)` covers 12–21 and `mid(22, 4)` covers 22–25,
    // leaving 26–29 for the closing four, of which 26–28 are checked by content.
    QCOMPARE(generale.mid(3, 9), Guida::argomento(Guida::Tema::Anagrafica).paragrafi);
    QCOMPARE(generale.mid(12, 10), Guida::argomento(Guida::Tema::Cambiali).paragrafi);
    QCOMPARE(generale.mid(22, 4), Guida::argomento(Guida::Tema::Riepilogo).paragrafi);
    QVERIFY(generale.at(26).contains(QStringLiteral("rete locale")));
    QVERIFY(generale.at(27).contains(
        QStringLiteral("\"pergolatorbidi\": digitarla senza le virgolette")));
    QVERIFY(generale.at(28).contains(QStringLiteral("chiavetta USB")));
}

void TestGuida::pulsantiComeSulloSchermo_data()
{
    QTest::addColumn<Guida::Tema>("tema");
    QTest::addColumn<QStringList>("schermi"); // where the topic's buttons are
    // Every screen key, since the general topic may name a button on any of them.
    const QStringList tutti { "accesso", "menu", "registro", "anagrafica", "richiesta", "riepilogo",
        "esporta cambiali", "esporta anagrafica" };
    QTest::newRow("generale") << Guida::Tema::Generale << tutti;
    QTest::newRow("cambiali") << Guida::Tema::Cambiali << QStringList { "registro" };
    QTest::newRow("anagrafica") << Guida::Tema::Anagrafica << QStringList { "anagrafica" };
    QTest::newRow("riepilogo") << Guida::Tema::Riepilogo
                               << QStringList { "richiesta", "riepilogo" };
    QTest::newRow("esporta cambiali")
        << Guida::Tema::EsportaCambiali << QStringList { "registro", "esporta cambiali" };
    QTest::newRow("esporta anagrafica")
        << Guida::Tema::EsportaAnagrafica << QStringList { "anagrafica", "esporta anagrafica" };
}

// "Il pulsante X" names X as the button reads. The register and the debtor registry read
// differently for the same command ("Esporta archivio", "Esporta"): the longest caption of any
// screen that follows "pulsante " is the button meant, and it must be on the topic's screens.
void TestGuida::pulsantiComeSulloSchermo()
{
    QFETCH(Guida::Tema, tema);
    QFETCH(QStringList, schermi);
    // The summary and the two export windows are built locally; the other screens are the globals
    // made by `creaSchermi`.
    TfrmRiepCosti riepilogo(frmMenuRiepCosti->richiesta(), frmMenuRiepCosti);
    TfrmExpCambiali esportaCambiali(frmCambiali);
    TfrmExpAnagrafica esportaAnagrafica(frmAnagrafica);
    const QMap<QString, QWidget*> schermo { { "accesso", frmPassword }, { "menu", frmAvvio },
        { "registro", frmCambiali }, { "anagrafica", frmAnagrafica },
        { "richiesta", frmMenuRiepCosti }, { "riepilogo", &riepilogo },
        { "esporta cambiali", &esportaCambiali }, { "esporta anagrafica", &esportaAnagrafica } };
    // Collects every non-empty button caption on a screen, with the `&` mnemonic markers removed
    // and whitespace collapsed.
    const auto scritte = [](QWidget* w) {
        QStringList s;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const QString t = QString(b->text()).remove(u'&').simplified();
            if (!t.isEmpty())
                s << t;
        }
        return s;
    };
    // `ovunque` holds the captions of all screens and is used to recognise a name; `qui` holds
    // only the topic's screens and is used to check it.
    QStringList ovunque, qui;
    for (auto it = schermo.cbegin(); it != schermo.cend(); ++it) {
        ovunque += scritte(it.value());
        if (schermi.contains(it.key()))
            qui += scritte(it.value());
    }

    const QString testo = Guida::argomento(tema).paragrafi.join(u' ');
    const QString pulsante = QStringLiteral("pulsante ");
    int nominati = 0;
    // Visits every occurrence of "pulsante ", restarting the search one character past the
    // previous hit.
    for (qsizetype i = testo.indexOf(pulsante); i >= 0; i = testo.indexOf(pulsante, i + 1)) {
        const QString dopo = testo.mid(i + pulsante.size());
        QString nome;
        for (const QString& s : std::as_const(ovunque)) {
            // A caption matches only when the text continues with a non-alphanumeric character or
            // ends, so a short caption never matches inside a longer word. When "Esporta" and
            // "Esporta archivio" both match, the longer one wins.
            const bool intera = dopo.startsWith(s)
                && (dopo.size() == s.size() || !dopo.at(s.size()).isLetterOrNumber());
            if (intera && s.size() > nome.size())
                nome = s;
        }
        if (nome.isEmpty())
            continue; // a button of a dialog, or one described rather than named
        ++nominati;
        QVERIFY2(qui.contains(nome), qPrintable(pulsante + dopo.left(60)));
    }
    // Requires at least one recognised button, so a topic that names none cannot pass the check by
    // default.
    QVERIFY(nominati > 0);
}

// Which screen opens the viewer: the test clicks its help control.
using Apri = std::function<void()>;
// Registers the callable type so data rows can carry it.
Q_DECLARE_METATYPE(Apri)

void TestGuida::apertoDaOgniSchermo_data()
{
    QTest::addColumn<Apri>("apri");
    QTest::addColumn<Guida::Tema>("tema");
    QTest::newRow("menu") << Apri([] { frmAvvio->imgGuida->click(); }) << Guida::Tema::Generale;
    QTest::newRow("registro") << Apri([] { frmCambiali->cmdGuida->click(); })
                              << Guida::Tema::Cambiali;
    QTest::newRow("anagrafica") << Apri([] { frmAnagrafica->cmdGuida->click(); })
                                << Guida::Tema::Anagrafica;
    QTest::newRow("riepilogo") << Apri([] {
        // The summary window is built from the menu's current request, and the click opens the
        // viewer before the window goes out of scope.
        TfrmRiepCosti prospetto(frmMenuRiepCosti->richiesta(), frmMenuRiepCosti);
        prospetto.imgGuida->click();
    }) << Guida::Tema::Riepilogo;
    QTest::newRow("esporta cambiali") << Apri([] {
        TfrmExpCambiali finestra(frmCambiali);
        finestra.cmdGuida->click();
    }) << Guida::Tema::EsportaCambiali;
    QTest::newRow("esporta anagrafica") << Apri([] {
        TfrmExpAnagrafica finestra(frmAnagrafica);
        finestra.cmdGuida->click();
    }) << Guida::Tema::EsportaAnagrafica;
}

void TestGuida::apertoDaOgniSchermo()
{
    QFETCH(Apri, apri);
    QFETCH(Guida::Tema, tema);
    const Guida::Argomento atteso = Guida::argomento(tema);
    int aperture = 0;
    // Runs while the dialog is shown modally: it checks the viewer's contents and then closes it,
    // so the click that opened it can return.
    m_servizi->allaModale = [&](QDialog& d) {
        auto* guida = qobject_cast<TfrmGuida*>(&d);
        QVERIFY(guida);
        ++aperture;
        QCOMPARE(guida->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        QCOMPARE(guida->lblTitolo->text(), atteso.titolo);
        const QString mostrato = guida->txtGuida->toPlainText();
        QVERIFY(mostrato.startsWith(atteso.paragrafi.first()));
        // The viewer's plain text separates paragraphs with "\n\n", unlike the CR LF pairs of
        // `testo()`, and the split must reproduce the topic's paragraphs exactly.
        QCOMPARE(mostrato.split(QStringLiteral("\n\n")), atteso.paragrafi);
        QVERIFY(guida->txtGuida->isReadOnly());
        guida->btnChiudi->click();
        QVERIFY(!guida->isVisible());
    };
    apri();
    // Exactly one modal viewer per click.
    QCOMPARE(aperture, 1);
}

// The test clicks a link's text or picture; the shell receives exactly this.
void TestGuida::collegamenti_data()
{
    QTest::addColumn<Apri>("clic");
    QTest::addColumn<QString>("comando");
    const QString sito = QStringLiteral("https://www.tirvanto.it");
    // The mail command is handed over as a single string wrapped in double quotes, while the site
    // address is passed unquoted.
    const QString posta = QStringLiteral(
        "\"mailto:info@tirvanto.it?subject=Software Tirvanto 3.0&body=Salve, desidererei avere "
        "le seguenti informazioni sul software in oggetto:\"");
    QTest::newRow("striscia del menu") << Apri([] { frmAvvio->imgSito->click(); }) << sito;
    QTest::newRow("notizia, testo") << Apri([] {
        TfrmSplash f(frmAvvio);
        QTest::mouseClick(f.lnkWeb, Qt::LeftButton);
    }) << sito;
    QTest::newRow("notizia, globo") << Apri([] {
        TfrmSplash f(frmAvvio);
        f.imgWeb->click();
    }) << sito;
    QTest::newRow("informazioni, testo") << Apri([] {
        TfrmInfo f(frmAvvio);
        QTest::mouseClick(f.lnkWeb, Qt::LeftButton);
    }) << posta;
    QTest::newRow("informazioni, busta") << Apri([] {
        TfrmInfo f(frmAvvio);
        f.imgEmail->click();
    }) << posta;
    QTest::newRow("guida, testo") << Apri([] {
        TfrmGuida f(frmAvvio);
        QTest::mouseClick(f.lnkWeb, Qt::LeftButton);
    }) << QStringLiteral("PDF");
    QTest::newRow("guida, immagine") << Apri([] {
        TfrmGuida f(frmAvvio);
        f.imgPDF->click();
    }) << QStringLiteral("PDF");
}

void TestGuida::collegamenti()
{
    QFETCH(Apri, clic);
    QFETCH(QString, comando);
    // The "PDF" marker becomes the quoted path of the guide file in the program folder, built here
    // from the services because that path is not fixed.
    if (comando == QLatin1String("PDF"))
        comando = u'"' + m_servizi->cartellaProgramma() + QStringLiteral("Guida.pdf\"");
    clic();
    QCOMPARE(m_servizi->aperti, QStringList { comando });
    // Nothing is said, whether or not the target exists (the guide is missing here).
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestGuida::coloreDelCollegamento()
{
    TfrmGuida f(frmAvvio);
    f.show();
    const auto colore = [&] { return f.lnkWeb->palette().color(QPalette::WindowText); };
    QCOMPARE(colore(), Comportamenti::kBluScuro);
    QVERIFY(f.lnkWeb->font().underline());
    // Pressing alone only recolours the link; opening happens only when the button is released
    // over it.
    QTest::mousePress(f.lnkWeb, Qt::LeftButton);
    QCOMPARE(colore(), QColor(0xFF, 0xA5, 0x00)); // orange while pressed
    QVERIFY(m_servizi->aperti.isEmpty());
    // Released away from the link: dark blue again, and nothing opens.
    QTest::mouseRelease(f.lnkWeb, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(colore(), QColor(0x00, 0x00, 0x8B));
    QVERIFY(m_servizi->aperti.isEmpty());
}

void TestGuida::informazioniENotizia()
{
    QStringList titoli;
    // Both dialogs pass through this callback in the order they are opened, each closed through
    // its child named `btnChiudi`.
    m_servizi->allaModale = [&](QDialog& d) {
        titoli << d.windowTitle();
        QVERIFY(qobject_cast<TfrmInfo*>(&d) || qobject_cast<TfrmSplash*>(&d));
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("btnChiudi")));
        d.findChild<QPushButton*>(QStringLiteral("btnChiudi"))->click();
        QVERIFY(!d.isVisible());
    };
    frmAvvio->imgInfo->click();
    frmAvvio->imgCopyright->click();
    QCOMPARE(titoli,
        (QStringList { QStringLiteral(" Informazioni su Tirvanto 3.0"),
            QStringLiteral(" Tirvanto 3.0 - Tirvanto Software") }));
    QVERIFY(m_servizi->aperti.isEmpty());
}

QTEST_MAIN(TestGuida)
#include "test_guida.moc"
