#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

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
    // Line breaks and runs of blanks as one blank, so a title broken across lines still reads;
    // without hyphens, which pdftotext drops at a line's end.
    static QString semplice(QString t) { return t.remove(u'-').simplified(); }

    int m_pagine = 0;
    QString m_tutto;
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
    const QString indice = testo(2);
    QVERIFY(indice.contains(QStringLiteral("Indice")));
    // Each chapter the contents list starts on the page it names.
    const QStringList capitoli { QStringLiteral("Il Registro Cambiali"),
        QStringLiteral("L'Archivio Anagrafico"), QStringLiteral("Gli allegati"),
        QStringLiteral("I messaggi del programma") };
    for (const QString& capitolo : capitoli) {
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::escape(capitolo) + QStringLiteral("\\s+(\\d+)"))
                .match(indice);
        QVERIFY2(m.hasMatch(), qPrintable(capitolo));
        const int pagina = m.captured(1).toInt();
        QVERIFY(pagina > 2);
        const QString inizio = semplice(testo(pagina));
        QVERIFY2(inizio.contains(semplice(capitolo)),
            qPrintable(capitolo + QStringLiteral(" a pagina ") + QString::number(pagina)));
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

QTEST_APPLESS_MAIN(TestGuidaPdf)
#include "test_guida_pdf.moc"
