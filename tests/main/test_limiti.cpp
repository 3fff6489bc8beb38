/*
 * Drives the note and debtor registers and the print dialog through their real widgets under two
 * limits: a per-process cap on file size that makes writes fail as on a full disk, and a sparse
 * notes archive larger than 2 GB. Each test gets fresh test services and screens from init, and
 * cleanup destroys them after noting which archives were still open. DiscoPieno is scoped around
 * only the clicks that must fail, so the rest of each test writes normally and can check that
 * nothing half-written remained.
 */
#include "app/messaggi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "debtors/TfrmAnagrafica.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmStampaCambiale.h"
#include "supporto/serviziprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// While it lives, no file of this process grows past `byte` bytes, as on a full disk: a write
// fails with EFBIG (SIGXFSZ is ignored) and the settings of the test process come back after.
class DiscoPieno
{
public:
    // Only the soft limit changes, and the saved hard limit is kept; if setrlimit refuses,
    // attivo() reports false and the tests stop instead of passing without any cap.
    explicit DiscoPieno(qint64 byte)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_prima);
        // Ignoring SIGXFSZ matters because its default action ends the process; ignored, the
        // oversized write just returns an error.
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = m_prima;
        limite.rlim_cur = rlim_t(byte);
        m_attivo = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    // The limit is restored before the signal handler, so no write can raise SIGXFSZ while the
    // default action is back in place and the cap still holds.
    ~DiscoPieno()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    // Not copyable, so the saved limit and handler are restored exactly once.
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;
    bool attivo() const { return m_attivo; }

private:
    struct rlimit m_prima = {};
    void (*m_segnale)(int) = SIG_DFL;
    bool m_attivo = false;
};

// A missing or unreadable file yields an empty array, so it compares equal to an empty file.
QByteArray contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The registers and the print dialog on a full disk and on an archive past 2 GB, driven
// through their real widgets.
class TestLimiti : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void salvaSuDiscoPieno_data();
    void salvaSuDiscoPieno();
    void impostazioniSuDiscoPieno();
    void frecceSuArchivioEnorme();

private:
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void mostra(QWidget* schermo)
    {
        schermo->showMaximized();
        QApplication::setActiveWindow(schermo);
        // Inside this void helper a failing QVERIFY returns only from mostra; the calling test
        // carries on.
        QVERIFY(QTest::qWaitForWindowActive(schermo));
    }
    void compilaCambiale()
    {
        auto* f = frmCambiali;
        f->txtLuogo->setText(QStringLiteral("Forlì"));
        f->txtDataEmi->setText(QStringLiteral("10/03/2025"));
        f->txtImporto->setText(QStringLiteral("1500"));
        f->txtDataSca->setText(QStringLiteral("10/06/2025"));
        f->txtDebitore->setText(QStringLiteral("Rossi Mario"));
        f->txtCausale->setText(QStringLiteral("Fornitura"));
    }

    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestLimiti::init()
{
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
}

void TestLimiti::cleanup()
{
    // Taken while the screens still exist and compared only after teardown, because a failing
    // QCOMPARE returns at once and would otherwise skip destroying the screens and services.
    const QStringList conArchivioAperto = m_servizi->conArchivioAperto();
    distruggiSchermi();
    m_servizi.reset();
    QCOMPARE(conArchivioAperto, QStringList());
}

void TestLimiti::salvaSuDiscoPieno_data()
{
    // false runs the note register and true the debtor register; each row uses the matching
    // archive file, record length and widgets.
    QTest::addColumn<bool>("anagrafica");
    QTest::newRow("cambiale") << false;
    QTest::newRow("debitore") << true;
}

void TestLimiti::salvaSuDiscoPieno()
{
    QFETCH(bool, anagrafica);
    const QString archivio =
        cartella() + QLatin1String(anagrafica ? kFileAnagrafica : kFileCambiali);
    const int lunghezza = anagrafica ? kLunghezzaAnagrafica : kLunghezzaCambiale;
    // The casts give both branches of each conditional the common type QWidget*.
    QWidget* schermo = anagrafica ? static_cast<QWidget*>(frmAnagrafica) : frmCambiali;
    QWidget* salva = anagrafica ? static_cast<QWidget*>(frmAnagrafica->cmdSalva)
                                : static_cast<QWidget*>(frmCambiali->cmdSalva);
    QLabel* posizione = anagrafica ? frmAnagrafica->lblPosizione : frmCambiali->lblPosizione;
    {
        // Three records filled with 'a', 'b' and 'c'; the inner scope closes the file before its
        // bytes are read back.
        FileRecord file(archivio, lunghezza);
        for (int i = 0; i < 3; ++i)
            file.accoda(QByteArray(lunghezza, char('a' + i)));
    }
    const QByteArray prima = contenuto(archivio);
    mostra(schermo);
    if (anagrafica) {
        frmAnagrafica->txtNome->setText(QStringLiteral("Rossi Mario"));
        frmAnagrafica->txtSesso->setText(QStringLiteral("M"));
    } else {
        compilaCambiale();
    }

    {
        // Example: with 100-byte records the file holds 300 bytes and the cap is 350, so a fourth
        // record, ending at 400, cannot be written whole.
        DiscoPieno pieno(prima.size() + lunghezza / 2); // room for half a record
        QVERIFY(pieno.attivo());
        clic(salva);
    }
    // One error message, no position shown and the file byte for byte as before: the failed save
    // leaves no partial record behind.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgArchivioNonAccessibile });
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Errore);
    QCOMPARE(posizione->text(), QString()); // still a note not yet stored
    QCOMPARE(contenuto(archivio), prima);

    // With room again the same screen saves as record 4.
    m_servizi->avvisi.clear();
    // The cap ended with pieno's scope, so this click is the retry on the same filled screen.
    clic(salva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgSchedaInserita });
    QCOMPARE(posizione->text(), QStringLiteral("4"));
    const QByteArray dopo = contenuto(archivio);
    QCOMPARE(dopo.size(), 4 * lunghezza);
    QVERIFY(dopo.startsWith(prima));
}

void TestLimiti::impostazioniSuDiscoPieno()
{
    // Both settings files start with hand-written text longer than the cap used below, so any
    // rewrite of either must fail.
    const QString predefiniti = cartella() + QStringLiteral("Tirvanto.ini");
    const QString stampa = cartella() + QStringLiteral("Impostazioni.ini");
    for (const QString& percorso : { predefiniti, stampa }) {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("; scritto a mano\r\n[Altro]\r\nx=1\r\n");
    }
    mostra(frmCambiali);
    frmCambiali->txtLuogo->setText(QStringLiteral("Un luogo che non entra nel disco"));
    {
        // Eight bytes is below the size of either settings file.
        DiscoPieno pieno(8);
        QVERIFY(pieno.attivo());
        // The print dialog's "apply" button writes its settings at once.
        m_servizi->allaModale = [this](QDialog& dialogo) {
            // Runs on the dialog opened by the print button; a failing QVERIFY returns from this
            // hook only.
            auto* d = qobject_cast<TfrmStampaCambiale*>(&dialogo);
            QVERIFY(d);
            d->txtTop->setText(QStringLiteral("12"));
            clic(d->btnApplicaTop);
        };
        clic(frmCambiali->cmdStampa);
        frmCambiali->close(); // the register writes its defaults when it closes
    }
    // The print settings fail first, from the dialog's apply button, then the defaults when the
    // register closes; both files keep their hand-written text.
    QCOMPARE(m_servizi->testi(),
        QStringList({ kMsgImpostazioniNonSalvate.arg(QStringLiteral("Impostazioni.ini")),
            kMsgImpostazioniNonSalvate.arg(QStringLiteral("Tirvanto.ini")) }));
    for (const QString& percorso : { predefiniti, stampa })
        QCOMPARE(contenuto(percorso), QByteArray("; scritto a mano\r\n[Altro]\r\nx=1\r\n"));
    // Listing `*.ini*` with hidden files included catches any extra file a failed save might leave
    // beside the two settings files.
    QCOMPARE(QDir(cartella()).entryList({ QStringLiteral("*.ini*") }, QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("Impostazioni.ini"), QStringLiteral("Tirvanto.ini") }));
}

void TestLimiti::frecceSuArchivioEnorme()
{
    // Positions count from 1, so record kNote starts at (kNote - 1) times the record length,
    // beyond the 2,147,483,648 bytes a signed 32-bit offset reaches.
    constexpr qint64 kNote = 700000; // 2,289,700,000 bytes
    const QString archivio = cartella() + QLatin1String(kFileCambiali);
    {
        QFile file(archivio);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kNote * kLunghezzaCambiale)); // sparse
    }
    struct stat stato;
    QCOMPARE(::stat(QFile::encodeName(archivio).constData(), &stato), 0);
    // st_blocks counts 512-byte units; more than 1 MiB actually allocated means the resize wrote
    // real zeros, and the test skips rather than fill the disk.
    if (stato.st_blocks * 512 > (1 << 20))
        QSKIP("this filesystem does not keep sparse files");
    {
        TCambiale ultima;
        ultima.Luogo = QStringLiteral("ultima");
        // Only the last record gets content; every earlier one stays zero bytes.
        ArchivioCambiali(cartella()).sovrascrivi(kNote, ultima);
    }
    mostra(frmCambiali);
    auto* f = frmCambiali;
    clic(f->cmdUltimo);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("700000"));
    QCOMPARE(f->txtLuogo->text(), QStringLiteral("ultima"));
    // The previous record is all zero bytes and reads back with an empty place field.
    clic(f->cmdIndietro);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("699999"));
    QCOMPARE(f->txtLuogo->text(), QString());
    clic(f->cmdAvanti);
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("700000"));

    compilaCambiale();
    // Saving on position 700000 rewrites that record in place: the file keeps its size and the
    // message is the one for changes, not for a new record.
    clic(f->cmdSalva);
    QCOMPARE(m_servizi->testi(), QStringList { kMsgModificheSalvate });
    QCOMPARE(f->lblPosizione->text(), QStringLiteral("700000"));
    QFile file(archivio);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), kNote * kLunghezzaCambiale);
    QVERIFY(file.seek((kNote - 1) * kLunghezzaCambiale));
    const TCambiale salvata = decodificaCambiale(file.read(kLunghezzaCambiale));
    QCOMPARE(salvata.Luogo, QStringLiteral("Forlì"));
    QCOMPARE(salvata.Debitore, QStringLiteral("Rossi Mario"));
}

QTEST_MAIN(TestLimiti)
#include "test_limiti.moc"
