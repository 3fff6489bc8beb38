/*
 * Drives the printing and PDF-saving calls of Stampa against ServiziDiProva. The fields of
 * ServiziDiProva steer the outcome: a printer that fails, a dialog the user refuses, or the path
 * the save dialog returns. They also record what happened: print jobs and messages shown. Each
 * test builds its own ServiziDiProva, then changes one field at a time and checks the return
 * value, the recorded messages and whether a file appeared on disk.
 */
#include "app/messaggi.h"
#include "reports/definizioni.h"
#include "reports/stampa.h"
#include "supporto/serviziprova.h"

#include <QFile>
#include <QTest>

// What a list screen's print button hands to the printer.
class TestStampaElenco : public QObject
{
    Q_OBJECT
private slots:
    void righeEChiusura();
    void pagineStampateOSalvate();
};

// Prepared pages: a printer that fails, a PDF saved, a save cancelled, a folder that is missing.
void TestStampaElenco::pagineStampateOSalvate()
{
    ServiziDiProva servizi;
    const Report::Pagine pagine = Report::prepara(
        Report::elenco(QStringLiteral("Prova"), { QStringLiteral("riga") }), servizi.oggi());
    servizi.stampaFallisce = true;
    // The third argument is the subject of the failure message; it appears word for word after the
    // fixed opening checked below.
    QVERIFY(!Stampa::pagine(nullptr, pagine, QStringLiteral("il grafico")));
    QCOMPARE(servizi.avvisi.last().tipo, ServiziDiProva::Tipo::Errore);
    QVERIFY(servizi.testi().last().startsWith(
        QStringLiteral("Non è stato possibile stampare il grafico:")));

    // With fileDaSalvare not yet set, the save dialog returns no path, so salvaPdf gives false;
    // the suggested name still reached the dialog, as the next check shows.
    QVERIFY(
        !Stampa::salvaPdf(nullptr, pagine, QStringLiteral("prova.pdf"), QStringLiteral("Prova")));
    QCOMPARE(servizi.nomeProposto, QStringLiteral("prova.pdf"));
    servizi.fileDaSalvare = servizi.cartellaProgramma() + QStringLiteral("prova.pdf");
    QVERIFY(
        Stampa::salvaPdf(nullptr, pagine, QStringLiteral("prova.pdf"), QStringLiteral("Prova")));
    QVERIFY(QFile::exists(servizi.fileDaSalvare));
    QCOMPARE(servizi.testi().last(),
        QStringLiteral("«Prova» è stato salvato nel file %1.").arg(servizi.fileDaSalvare));
    // A folder that does not exist inside the program folder makes the write fail, so the user
    // gets the save error instead of the success message.
    servizi.fileDaSalvare = servizi.cartellaProgramma() + QStringLiteral("manca/prova.pdf");
    QVERIFY(
        !Stampa::salvaPdf(nullptr, pagine, QStringLiteral("prova.pdf"), QStringLiteral("Prova")));
    QVERIFY(
        servizi.testi().last().startsWith(QStringLiteral("Non è stato possibile salvare il file")));
}

void TestStampaElenco::righeEChiusura()
{
    ServiziDiProva servizi;
    // With pdfStampa set, the print job is written to this PDF file, so its size can be checked at
    // the end.
    servizi.pdfStampa = servizi.cartellaProgramma() + QStringLiteral("elenco.pdf");
    const QStringList righe = { QStringLiteral("  1  Rossi Mario      1500,00"),
        QStringLiteral("  2  Bianchi Anna      200,50") };
    Stampa::elenco(nullptr,
        QStringLiteral("Riepilogo cambiali   -   C.F. debitore:  RSSMRA85T10A562S"), righe,
        Report::chiusuraRiepilogo(
            QStringLiteral("01/01/2025 - 31/12/2025"), QStringLiteral("1700,50")));

    // stampe holds one entry per print call; stampe[0].at(0) is the first page of that job, and
    // its elements are grouped here by the object they belong to.
    QCOMPARE(servizi.stampe.size(), 1u);
    QStringList corpo;
    QString titolo, piede;
    for (const Report::Elemento& e : servizi.stampe[0].at(0).elementi) {
        if (e.oggetto == QLatin1String("txtRiepilogo"))
            corpo << e.testo;
        else if (e.oggetto == QLatin1String("txtTitolo"))
            titolo = e.testo;
        else if (e.oggetto == QLatin1String("txtPagina"))
            piede = e.testo;
    }
    QCOMPARE(titolo, QStringLiteral("Riepilogo cambiali   -   C.F. debitore:  RSSMRA85T10A562S"));
    // Five body lines: the two rows as given, plus three added by chiusuraRiepilogo, the last of
    // which is the total with the euro sign.
    QCOMPARE(corpo.size(), 5);
    QCOMPARE(corpo.mid(0, 2), righe);
    QCOMPARE(corpo.last(), QStringLiteral("TOTALE IMPORTI:            € 1700,50"));
    // An exact date can be expected only because the test services supply a fixed day in place of
    // the real clock.
    QCOMPARE(piede, QStringLiteral("Stampa eseguita in data 10/03/2025"));
    // Over 1000 bytes shows that a real PDF was written, not an empty file.
    QVERIFY(QFile(servizi.pdfStampa).size() > 1000);

    // Cancel in the print dialog: nothing is written.
    servizi.stampanteAccettata = false;
    QFile::remove(servizi.pdfStampa);
    QVERIFY(!Stampa::elenco(nullptr, QStringLiteral("Riepilogo"), righe));
    // The refused dialog still counts as a print call, so stampe grows from 1 to 2, but the PDF
    // removed just above is not written again.
    QCOMPARE(servizi.stampe.size(), 2u);
    QVERIFY(!QFile::exists(servizi.pdfStampa));
    QVERIFY(servizi.avvisi.isEmpty());

    // A printer that fails: the user is told, with the error's own words, and nothing throws.
    servizi.stampaFallisce = true;
    QVERIFY(!Stampa::elenco(nullptr, QStringLiteral("Riepilogo"), righe));
    // testi holds exactly this one message: the generic unexpected-error text filled with the
    // printer's own error, and nothing from the cancelled call.
    QCOMPARE(servizi.testi(),
        QStringList {
            kMsgErroreImprevisto.arg(QStringLiteral("il driver della stampante non risponde")) });
    QCOMPARE(servizi.avvisi.first().tipo, ServiziDiProva::Tipo::Errore);
}

QTEST_MAIN(TestStampaElenco)
#include "test_stampa_elenco.moc"
