#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// The running head of every page after the contents.
const QString kTestata = QStringLiteral("Tirvanto 3.0 – Guida all'utilizzo del software");

// The Guida.pdf the build lays into the program folder, read back with poppler's tools.
class TestGuidaPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void siApre();
    void indiceConLePagine();
    void nominaOgniSchermata_data();
    void nominaOgniSchermata();
    void numeriDiPagina();
    void ogniRigaSuUnaSolaPagina();
    void virgoletteAccostate();
    void nessunTestoPerso();

private:
    static QString esegui(const QString& programma, const QStringList& argomenti)
    {
        QProcess p;
        p.start(programma, argomenti);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit
            || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString testo(int pagina = 0)
    {
        QStringList argomenti { QStringLiteral("-enc"), QStringLiteral("UTF-8") };
        if (pagina > 0)
            argomenti << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
                      << QString::number(pagina);
        argomenti << QStringLiteral(GUIDA_PDF) << QStringLiteral("-");
        return esegui(QStringLiteral("pdftotext"), argomenti);
    }
    // A page laid out as poppler sees it, one printed line per line, blanks trimmed, empty lines
    // dropped; read once.
    const QStringList& righe(int pagina)
    {
        auto trovata = m_righe.find(pagina);
        if (trovata == m_righe.end()) {
            QStringList righe;
            const QString tutto = esegui(QStringLiteral("pdftotext"),
                { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                    QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                    QString::number(pagina), QStringLiteral(GUIDA_PDF), QStringLiteral("-") });
            for (const QString& riga : tutto.split(u'\n')) {
                if (!riga.trimmed().isEmpty())
                    righe << riga.trimmed();
            }
            trovata = m_righe.insert(pagina, righe);
        }
        return *trovata;
    }
    // Line breaks and runs of blanks as one blank, so a title broken across lines still reads;
    // without hyphens, which pdftotext drops at a line's end.
    static QString semplice(QString t) { return t.remove(u'-').simplified(); }

    int m_pagine = 0;
    QString m_tutto;
    QHash<int, QStringList> m_righe;
};

void TestGuidaPdf::initTestCase()
{
    QFile pdf(QStringLiteral(GUIDA_PDF));
    QVERIFY2(pdf.open(QIODevice::ReadOnly), GUIDA_PDF);
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    m_tutto = semplice(testo());
    QVERIFY(!m_tutto.isEmpty());
}

void TestGuidaPdf::siApre()
{
    const QString info = esegui(QStringLiteral("pdfinfo"), { QStringLiteral(GUIDA_PDF) });
    const QRegularExpressionMatch pagine =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pagine.hasMatch(), qPrintable(info));
    m_pagine = pagine.captured(1).toInt();
    QVERIFY2(m_pagine >= 15, qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("Guida all'utilizzo del software")));
    // The pictures are in it: one per screen at least.
    const QString immagini =
        esegui(QStringLiteral("pdfimages"), { QStringLiteral("-list"), QStringLiteral(GUIDA_PDF) });
    QVERIFY(immagini.count(u'\n') > 20);
}

void TestGuidaPdf::indiceConLePagine()
{
    QVERIFY(m_pagine > 0);
    QVERIFY(righe(2).contains(QStringLiteral("Indice")));
    // Every entry of the contents, a heading and its page number at the right margin; the
    // contents run from page 2 up to the page of the first entry.
    const QRegularExpression voce(QStringLiteral("^(\\S.*\\S)\\s{2,}(\\d+)$"));
    QList<QPair<QString, int>> voci;
    for (int p = 2; p <= m_pagine && (voci.isEmpty() || p < voci.first().second); ++p) {
        for (const QString& riga : righe(p)) {
            const QRegularExpressionMatch m = voce.match(riga);
            if (m.hasMatch())
                voci.append({ m.captured(1), m.captured(2).toInt() });
        }
    }
    QVERIFY(voci.size() > 10);
    const int primaPagina = voci.first().second;
    QVERIFY(primaPagina > 2);
    // Each heading is a line of its own on the page the contents give, and on no other page.
    for (const auto& [titolo, pagina] : voci) {
        QStringList dove;
        for (int p = primaPagina; p <= m_pagine; ++p) {
            if (righe(p).contains(titolo))
                dove << QString::number(p);
        }
        QVERIFY2(dove == QStringList { QString::number(pagina) },
            qPrintable(QStringLiteral("%1: %2 nell'indice, nel testo a pagina %3")
                           .arg(titolo)
                           .arg(pagina)
                           .arg(dove.join(u','))));
    }
    for (const char* capitolo : { "Il Registro Cambiali", "L'Archivio Anagrafico", "Gli allegati",
             "I messaggi del programma" }) {
        QVERIFY2(std::any_of(voci.cbegin(), voci.cend(),
                     [&](const auto& v) { return v.first == QLatin1String(capitolo); }),
            capitolo);
    }
}

void TestGuidaPdf::nominaOgniSchermata_data()
{
    QTest::addColumn<QString>("titolo");
    const char* const titoli[] = { "Tirvanto 3.0 - Autenticazione", "Cambia password",
        "Guida all'utilizzo del software", "Informazioni su Tirvanto 3.0",
        "Tirvanto 3.0 - Tirvanto Software", "Tirvanto 3.0 - Registro Cambiali", "Importazione data",
        "Controllo carta di credito", "Controllo IBAN", "Controllo codice fiscale",
        "Controllo partita IVA", "Allega file", "Trova cambiali in archivio",
        "Riepilogo cambiali scadute", "Riepilogo cambiali in scadenza",
        "Esporta archivio cambiali in Microsoft Excel", "Stampa cambiale",
        "Tirvanto 3.0 - Archivio Anagrafico", "Trova dati anagrafici in archivio",
        "Riepilogo questioni in sospeso", "Esporta archivio anagrafico in Microsoft Excel",
        "Stampa scheda", "Importa dati da archivio anagrafico",
        "Tirvanto 3.0 - Riepiloghi Pagamenti", "Piano rateale" };
    for (const char* t : titoli)
        QTest::newRow(t) << QString::fromUtf8(t);
}

void TestGuidaPdf::nominaOgniSchermata()
{
    QFETCH(QString, titolo);
    QVERIFY2(m_tutto.contains(semplice(titolo)), qPrintable(titolo));
}

void TestGuidaPdf::numeriDiPagina()
{
    QVERIFY(m_pagine > 0);
    for (int p = 2; p <= m_pagine; ++p) {
        const QString piede = QStringLiteral("Pagina %1 di %2").arg(p).arg(m_pagine);
        QVERIFY2(testo(p).contains(piede), qPrintable(piede));
    }
}

void TestGuidaPdf::ogniRigaSuUnaSolaPagina()
{
    // A line the layout paints on one page must not hide, clipped away, in the text of the page
    // before or after it too: searching and copying would find it twice. The running head is
    // the one line every page repeats.
    QVERIFY(m_pagine > 0);
    for (int p = 2; p < m_pagine; ++p) {
        const QStringList& questa = righe(p);
        for (const QString& riga : righe(p + 1)) {
            QVERIFY2(riga == kTestata || !questa.contains(riga),
                qPrintable(QStringLiteral("pagine %1 e %2: %3").arg(p).arg(p + 1).arg(riga)));
        }
    }
}

void TestGuidaPdf::virgoletteAccostate()
{
    // Names of windows and messages in guillemets, with no blank inside either one (window
    // titles begin with a blank, which the guide leaves out).
    const QString tutto = testo();
    const QRegularExpressionMatch storta =
        QRegularExpression(QStringLiteral("«\\s|\\s»")).match(tutto);
    QVERIFY2(!storta.hasMatch(),
        qPrintable(tutto.mid(std::max<qsizetype>(0, storta.capturedStart() - 30), 70)));
}

void TestGuidaPdf::nessunTestoPerso()
{
    // Every paragraph, list item and caption of the source is in the pages' text, running heads
    // and page numbers left out; blanks, line ends and hyphens do not count.
    const auto compatto = [](QString t) {
        return t.remove(u'-').remove(QRegularExpression(QStringLiteral("\\s")));
    };
    QVERIFY(m_pagine > 0);
    const QRegularExpression piede(QStringLiteral("^Pagina \\d+ di \\d+$"));
    QString corpo;
    for (int p = 2; p <= m_pagine; ++p) {
        for (const QString& riga : righe(p)) {
            if (riga != kTestata && !piede.match(riga).hasMatch())
                corpo += riga;
        }
    }
    corpo = compatto(corpo);
    QFile sorgente(QStringLiteral(GUIDA_MD));
    QVERIFY(sorgente.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression segno(QStringLiteral("^(#+|-|\\d+\\.)\\s+"));
    int paragrafi = 0;
    for (QString riga : QString::fromUtf8(sorgente.readAll()).split(u'\n')) {
        riga = riga.trimmed();
        if (riga.isEmpty() || riga.startsWith(u'|') || riga.startsWith(QLatin1String("![")))
            continue; // tables, read cell by cell, and pictures
        riga.remove(segno);
        if (riga.startsWith(u'*') && riga.endsWith(u'*'))
            riga = riga.mid(1, riga.size() - 2);
        ++paragrafi;
        QVERIFY2(corpo.contains(compatto(riga)), qPrintable(riga));
    }
    QVERIFY(paragrafi > 100);
}

QTEST_APPLESS_MAIN(TestGuidaPdf)
#include "test_guida_pdf.moc"
