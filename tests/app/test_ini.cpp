/*
 * Checks FileIni, built from raw bytes with daByte or from a path, against files written the
 * Windows way. On reading, section and key names match whatever their case, blanks around a value
 * are dropped, enclosing quotes are stripped, and a missing key or section gives back the caller's
 * default. On writing, inByte returns the exact bytes read when nothing was set; imposta rewrites
 * only the touched line, adds a new key at the end of its section and a new section at the end of
 * the file, and turns line breaks inside a value into blanks. The tests that use real files cover
 * salva, the ErroreIni thrown when the path is a folder or lies in a missing folder, and a rewrite
 * in place when the folder refuses new files.
 */
#include "app/ini.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The INI reader and writer against files written the Windows way.
class TestIni : public QObject
{
    Q_OBJECT
private slots:
    void letturaComeWindows_data();
    void letturaComeWindows();
    void fileNonModificatoResoUgualeByte();
    void scritturaDiUnaChiaveConservaIlResto();
    void chiaveESezioneNuove();
    void fileMancanteEFileIlleggibile();
    void capoRigaNelValoreNonApreUnaSezione();
    void cartellaCheNonAccettaFileNuovi();
};

namespace {

// As Windows writes it: CR LF, Windows-1252, a comment, keys with blanks, odd spacing.
const QByteArray kWindows = "; impostazioni del registro\r\n"
                            "[Cambiale]\r\n"
                            "Luogo Emissione=Forl\xEC\r\n"
                            "Domiciliazione 1 = Banca di Credito \r\n"
                            "Domiciliazione 2=\"  tra virgolette  \"\r\n"
                            "\r\n"
                            "[Altro]\r\n"
                            "Chiave=valore\r\n";

} // namespace

// Each row names a section, a key and the value expected from kWindows; "predefinito" is the
// default that letturaComeWindows passes in, so a row expecting it is a lookup that must find
// nothing.
void TestIni::letturaComeWindows_data()
{
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("chiave con spazi, ì in cp1252") << "Cambiale"
                                                   << "Luogo Emissione"
                                                   << "Forlì";
    // Section and key are both given in a different case than in the file, so both lookups must
    // ignore case.
    QTest::newRow("maiuscole indifferenti") << "CAMBIALE"
                                            << "luogo emissione"
                                            << "Forlì";
    // The file line has a blank on each side of the equals sign and one after the value, and all
    // of them are dropped.
    QTest::newRow("spazi attorno tolti") << "Cambiale"
                                         << "Domiciliazione 1"
                                         << "Banca di Credito";
    // Only the enclosing double quotes go; the blanks inside the quotes stay part of the value.
    QTest::newRow("virgolette tolte") << "Cambiale"
                                      << "Domiciliazione 2"
                                      << "  tra virgolette  ";
    QTest::newRow("chiave mancante") << "Cambiale"
                                     << "Domiciliazione 3"
                                     << "predefinito";
    QTest::newRow("sezione mancante") << "Nessuna"
                                      << "Chiave"
                                      << "predefinito";
    // Chiave exists only under [Altro], so a lookup under [Cambiale] must stop at the end of its
    // own section.
    QTest::newRow("chiave di un'altra sezione") << "Cambiale"
                                                << "Chiave"
                                                << "predefinito";
}

void TestIni::letturaComeWindows()
{
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(QString, atteso);
    const FileIni ini = FileIni::daByte(kWindows);
    QCOMPARE(ini.valore(sezione, chiave, QStringLiteral("predefinito")), atteso);
}

void TestIni::fileNonModificatoResoUgualeByte()
{
    // With nothing set, inByte must give back every byte it read, including the comment, the blank
    // line, CR LF and the odd spacing; the second case shows that a last line without a line end
    // is not given one.
    QCOMPARE(FileIni::daByte(kWindows).inByte(), kWindows);
    const QByteArray senzaA_capoFinale = "[A]\r\nx=1";
    QCOMPARE(FileIni::daByte(senzaA_capoFinale).inByte(), senzaA_capoFinale);
}

void TestIni::scritturaDiUnaChiaveConservaIlResto()
{
    FileIni ini = FileIni::daByte(kWindows);
    // The section is named in lower case, yet the existing [Cambiale] is updated and no new
    // section is added; the expected bytes differ from kWindows only in that value, which keeps
    // the key's original spelling.
    ini.imposta(QStringLiteral("cambiale"), QStringLiteral("Luogo Emissione"),
        QStringLiteral("Città di Castello"));
    QByteArray atteso = kWindows;
    atteso.replace("Luogo Emissione=Forl\xEC", "Luogo Emissione=Citt\xE0 di Castello");
    QCOMPARE(ini.inByte(), atteso);
}

void TestIni::chiaveESezioneNuove()
{
    FileIni ini = FileIni::daByte(kWindows);
    ini.imposta(
        QStringLiteral("Cambiale"), QStringLiteral("Domiciliazione 3"), QStringLiteral("x"));
    ini.imposta(
        QStringLiteral("Margini Cambiale"), QStringLiteral("Superiore"), QStringLiteral("-3"));
    ini.imposta(QStringLiteral("Altro"), QStringLiteral("Seconda"), QStringLiteral("2"));
    // A new key goes after the last key of its section and before the blank line that closes it; a
    // new section goes at the end of the file after a blank separator, so [Margini Cambiale]
    // follows [Altro] even though it was set first.
    QCOMPARE(ini.inByte(),
        QByteArray("; impostazioni del registro\r\n"
                   "[Cambiale]\r\n"
                   "Luogo Emissione=Forl\xEC\r\n"
                   "Domiciliazione 1 = Banca di Credito \r\n"
                   "Domiciliazione 2=\"  tra virgolette  \"\r\n"
                   "Domiciliazione 3=x\r\n"
                   "\r\n"
                   "[Altro]\r\n"
                   "Chiave=valore\r\n"
                   "Seconda=2\r\n"
                   "\r\n"
                   "[Margini Cambiale]\r\n"
                   "Superiore=-3\r\n"));

    // Starting from empty bytes, the output holds only the new section, with no blank line before
    // it.
    FileIni vuoto = FileIni::daByte({});
    vuoto.imposta(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("AB"));
    QCOMPARE(vuoto.inByte(), QByteArray("[Accesso]\r\nValore=AB\r\n"));
}

void TestIni::capoRigaNelValoreNonApreUnaSezione()
{
    FileIni ini = FileIni::daByte(kWindows);
    // Written raw, this value's CR LF would open a second [Cambiale] section and redefine
    // Domiciliazione 1 there.
    ini.imposta(QStringLiteral("Cambiale"), QStringLiteral("Luogo Emissione"),
        QStringLiteral("Roma\r\n[Cambiale]\r\nDomiciliazione 1=\tx"));
    const FileIni riletto = FileIni::daByte(ini.inByte());
    // CR, LF and the tab each come back as one blank, so there are two blanks where each CR LF
    // stood and one where the tab stood.
    QCOMPARE(riletto.valore(QStringLiteral("Cambiale"), QStringLiteral("Luogo Emissione")),
        QStringLiteral("Roma  [Cambiale]  Domiciliazione 1= x"));
    QCOMPARE(riletto.valore(QStringLiteral("Cambiale"), QStringLiteral("Domiciliazione 1")),
        QStringLiteral("Banca di Credito"));
    // The written bytes have as many line ends as kWindows, so the value added no line.
    QCOMPARE(ini.inByte().count("\r\n"), kWindows.count("\r\n"));
}

void TestIni::fileMancanteEFileIlleggibile()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Tirvanto.ini"));
    // Opening a path that does not exist is not an error, and lookups give the default, here an
    // empty QString.
    FileIni ini(percorso);
    QCOMPARE(ini.valore(QStringLiteral("Cambiale"), QStringLiteral("Luogo Emissione")), QString());
    ini.imposta(
        QStringLiteral("Cambiale"), QStringLiteral("Luogo Emissione"), QStringLiteral("Forlì"));
    ini.salva();
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new file is created with CR LF line ends; reading it again with other letter cases still
    // finds the value.
    QCOMPARE(file.readAll(), QByteArray("[Cambiale]\r\nLuogo Emissione=Forl\xEC\r\n"));
    QCOMPARE(
        FileIni(percorso).valore(QStringLiteral("cambiale"), QStringLiteral("LUOGO EMISSIONE")),
        QStringLiteral("Forlì"));

    // A folder where the file should be: neither readable nor writable, even for root.
    const QString bloccato = cartella.filePath(QStringLiteral("Impostazioni.ini"));
    QVERIFY(QDir().mkdir(bloccato));
    // When a folder stands at the path, the constructor throws ErroreIni instead of treating the
    // file as missing.
    QVERIFY_THROWS_EXCEPTION(ErroreIni, FileIni { bloccato });
    FileIni inCartellaMancante(cartella.filePath(QStringLiteral("mancante/Tirvanto.ini")));
    inCartellaMancante.imposta(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"));
    // imposta succeeds in memory, and only salva, which cannot create the file inside a missing
    // folder, throws.
    QVERIFY_THROWS_EXCEPTION(ErroreIni, inCartellaMancante.salva());
}

// A folder that takes no new file (read-only, or immutable here, which holds even for root)
// but whose settings file can be written: the file is written in place, and what the old one
// had beyond the new, shorter end is cut.
void TestIni::cartellaCheNonAccettaFileNuovi()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Tirvanto.ini"));
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kWindows + QByteArray(500, ';') + "\r\n");
    }
    // Runs chattr on the temporary folder and reports whether it exited with 0.
    const auto chattr = [&](const char* segno) {
        return QProcess::execute(
                   QStringLiteral("chattr"), { QLatin1String(segno), cartella.path() })
            == 0;
    };
    // Making the folder immutable needs a file system and rights that allow it, so the test is
    // skipped wherever the command fails.
    if (!chattr("+i"))
        QSKIP("chattr +i is not available on this file system");
    FileIni suDisco(percorso);
    suDisco.imposta(QStringLiteral("Altro"), QStringLiteral("Chiave"), QStringLiteral("nuovo"));
    bool salvato = true;
    // The exception is caught and recorded so that chattr -i still runs; otherwise the immutable
    // folder would stay behind and QTemporaryDir might fail to remove it.
    try {
        suDisco.salva();
    } catch (const ErroreIni&) {
        salvato = false;
    }
    chattr("-i");
    QVERIFY(salvato);
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The expected bytes are the old file with "valore" replaced by the shorter "nuovo", one byte
    // less, so the file must be cut at its new end; one byte left over from the padded original
    // would fail the comparison.
    QByteArray atteso = kWindows + QByteArray(500, ';') + "\r\n";
    atteso.replace("Chiave=valore", "Chiave=nuovo");
    QCOMPARE(f.readAll(), atteso);
    // Only the settings file remains in the folder, so the save left no extra file behind, not
    // even a hidden one.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { "Tirvanto.ini" });
}

QTEST_GUILESS_MAIN(TestIni)
#include "test_ini.moc"
