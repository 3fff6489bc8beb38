/*
 * Drives the attachments dialog through its real widgets, opening it from the debtor register or
 * the bills register through that register's cmdFile button. ServiziDiProva stands in for the
 * desktop services: the test scripts the file picked in Sfoglia (fileScelto) and the answers to
 * questions (risposte), then reads back the messages shown, the paths opened and the modal hook.
 * conDialogo installs the hook, clicks the button and runs each test's checks while the dialog is
 * shown. After it returns, each test checks the register's labels, the messages and the files
 * actually copied into Documenti_Allegati.
 */
#include "allegati/TfrmAllegaCartella.h"
#include "debtors/TfrmAnagrafica.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "supporto/discopieno.h"
#include "supporto/serviziprova.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// The expected messages are compared verbatim with the texts that ServiziDiProva recorded, so any
// change of wording in the dialog must be made here too.
const QString kMsgEsistente = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\n\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kMsgNonCopiato = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.");
const QString kMsgNomeNonValido = QStringLiteral(
    "Attenzione: il nome del file allegato non è valido, perché indica un percorso fuori dalla "
    "cartella dei documenti allegati. Il file non viene aperto.");

// Creates the parent folders first, so a file can be placed inside Documenti_Allegati before the
// dialog has created that folder.
void scrivi(const QString& percorso, const QByteArray& testo)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    // QVERIFY inside this helper returns only from the helper; the failure is still recorded, but
    // the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testo);
}

// A file that is missing or cannot be read gives an empty array, so it never matches the expected
// contents.
QByteArray leggi(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The attachments dialog driven through its real widgets, opened as the registers open it.
class TestAllegati : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aperturaERitorno_data();
    void aperturaERitorno();
    void sfogliaCopia();
    void stessoNome_data();
    void stessoNome();
    void copiaFallita_data();
    void copiaFallita();
    void gommaEApri();
    void nomeDaUnAltraPostazione_data();
    void nomeDaUnAltraPostazione();
    void nomeOltreLaCasella();
    void discoPieno_data();
    void discoPieno();

private:
    QString cartella() const { return m_servizi->cartellaProgramma(); }
    // Built by plain concatenation, so the path from cartellaProgramma() must already end with a
    // separator.
    QString allegati() const { return cartella() + QStringLiteral("Documenti_Allegati/"); }
    /** Opens the dialog for `modo` and runs `azione` on it while it is shown. */
    template <typename Azione>
    void conDialogo(const QString& modo, Azione azione)
    {
        // Set only by the hook, so the QVERIFY after the click fails if clicking the button never
        // showed a modal dialog.
        bool aperto = false;
        // A QVERIFY or QCOMPARE that fails in here returns from the lambda only, skipping the rest
        // of azione, and the test is still marked as failed.
        m_servizi->allaModale = [&](QDialog& dialogo) {
            auto* d = qobject_cast<TfrmAllegaCartella*>(&dialogo);
            QVERIFY(d);
            aperto = true;
            QCOMPARE(d->windowTitle(), QStringLiteral(" Allega file"));
            // lblMemory carries the mode the dialog was opened with, the same string that chooses
            // the button below.
            QCOMPARE(d->lblMemory->text(), modo);
            azione(*d);
        };
        (modo == QLatin1String("anagrafica") ? static_cast<QAbstractButton*>(frmAnagrafica->cmdFile)
                                             : frmCambiali->cmdFile)
            ->click();
        // Any mode other than "anagrafica" clicks the bills register's button; the cast gives both
        // branches of the conditional one pointer type.
        QVERIFY(aperto);
    }
    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // A member, so a single temporary folder serves every test function and is removed only with
    // the test object; files written there stay from one test to the next.
    QTemporaryDir m_altrove; // where the user's own files are
    std::unique_ptr<ServiziDiProva> m_servizi;
};

void TestAllegati::init()
{
    // Services are made before the screens and released after them, in the reverse order, in
    // cleanup.
    m_servizi = std::make_unique<ServiziDiProva>();
    creaSchermi();
}

void TestAllegati::cleanup()
{
    distruggiSchermi();
    m_servizi.reset();
}

void TestAllegati::aperturaERitorno_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<bool>("applica");
    QTest::newRow("cambiali, Applica e chiudi") << QStringLiteral("cambiali") << true;
    QTest::newRow("anagrafica, Applica e chiudi") << QStringLiteral("anagrafica") << true;
    QTest::newRow("cambiali, Annulla") << QStringLiteral("cambiali") << false;
}

void TestAllegati::aperturaERitorno()
{
    QFETCH(QString, modo);
    QFETCH(bool, applica);
    // The register under test gets the starting texts and the other register gets "x", so it can
    // be seen that the dialog writes back only to the register that opened it.
    const bool cambiali = modo == QLatin1String("cambiali");
    // Three file-name labels followed by three descriptions, in the same order as iniziali and
    // attese.
    auto etichette = [&](bool registroCambiali) {
        if (registroCambiali)
            return std::array<QLabel*, 6> { frmCambiali->lblFile01, frmCambiali->lblFile02,
                frmCambiali->lblFile03, frmCambiali->lblDesc01, frmCambiali->lblDesc02,
                frmCambiali->lblDesc03 };
        return std::array<QLabel*, 6> { frmAnagrafica->lblFile01, frmAnagrafica->lblFile02,
            frmAnagrafica->lblFile03, frmAnagrafica->lblDesc01, frmAnagrafica->lblDesc02,
            frmAnagrafica->lblDesc03 };
    };
    // Slot 3 holds only blanks, so it arrives empty and its Apri button stays disabled.
    const QStringList iniziali = { "  contratto.pdf ", "", "   ", " Contratto firmato ", "",
        "Vecchia descrizione" };
    for (bool registro : { true, false })
        for (int i = 0; i < 6; ++i)
            etichette(registro)[i]->setText(
                registro == cambiali ? iniziali[i] : QStringLiteral("x"));

    conDialogo(modo, [&](TfrmAllegaCartella& d) {
        // The labels arrive trimmed; Apri follows the name.
        QCOMPARE(d.txtFile01->text(), QStringLiteral("contratto.pdf"));
        QCOMPARE(d.txtDesc01->text(), QStringLiteral("Contratto firmato"));
        // The blank-only name in slot 3 trims to an empty string.
        QCOMPARE(d.txtFile03->text(), QString());
        QVERIFY(d.btnApri01->isEnabled());
        QVERIFY(!d.btnApri02->isEnabled());
        QVERIFY(!d.btnApri03->isEnabled());
        // The name box is read-only to the user; setText on txtFile02 below bypasses that, in the
        // way a program would.
        QVERIFY(d.txtFile01->isReadOnly());

        d.txtDesc02->setText(QStringLiteral(" Ricevuta "));
        d.txtFile02->setText(QStringLiteral("ricevuta.jpg"));
        // With Applica the values go back trimmed: " Ricevuta " becomes "Ricevuta". With Annulla
        // the labels keep their untrimmed starting texts.
        clic(applica ? d.btnApplica : d.btnAnnulla);
        QVERIFY(!d.isVisible());
    });

    // After Applica, the description in slot 3 keeps "Vecchia descrizione" even though its name
    // slot is now empty.
    const QStringList attese = applica ? QStringList { "contratto.pdf", "ricevuta.jpg", "",
        "Contratto firmato", "Ricevuta", "Vecchia descrizione" }
                                       : iniziali;
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(etichette(cambiali)[i]->text(), attese[i]);
        QCOMPARE(etichette(!cambiali)[i]->text(), QStringLiteral("x")); // the other register
    }
}

void TestAllegati::sfogliaCopia()
{
    // A fresh installation: the first Sfoglia creates the folder.
    QVERIFY(!QFileInfo::exists(allegati()));
    // fileScelto plays the part of the file picked in the open-file dialog that Sfoglia shows.
    m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("contratto.pdf"));
    scrivi(m_servizi->fileScelto, "contratto");
    conDialogo(QStringLiteral("cambiali"), [&](TfrmAllegaCartella& d) {
        clic(d.btnSfoglia02);
        QCOMPARE(d.txtFile02->text(), QStringLiteral("contratto.pdf"));
        QVERIFY(d.btnApri02->isEnabled());
        // Sfoglia on slot 2 fills only slot 2.
        QVERIFY(d.txtFile01->text().isEmpty());

        // A name the record could not store is kept with "_" for what the code page lacks, and
        // the copy carries that name, so the attachment still finds its file.
        m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("Łódź città.pdf"));
        scrivi(m_servizi->fileScelto, "lodz");
        clic(d.btnSfoglia03);
        QCOMPARE(d.txtFile03->text(), QStringLiteral("_ód_ città.pdf"));

        // Cancelling the file dialog changes nothing.
        m_servizi->fileScelto.clear();
        clic(d.btnSfoglia01);
        QVERIFY(d.txtFile01->text().isEmpty());
    });
    // Both copies sit in the attachments folder under the names shown in the slots.
    QCOMPARE(leggi(allegati() + QStringLiteral("contratto.pdf")), QByteArray("contratto"));
    QCOMPARE(leggi(allegati() + QStringLiteral("_ód_ città.pdf")), QByteArray("lodz"));
    // Copying into a folder that does not exist yet raises no message.
    QVERIFY(m_servizi->avvisi.isEmpty());
}

void TestAllegati::stessoNome_data()
{
    QTest::addColumn<bool>("sovrascrivi");
    QTest::newRow("Sì: la copia nuova sostituisce la vecchia") << true;
    QTest::newRow("No: resta la vecchia") << false;
}

void TestAllegati::stessoNome()
{
    QFETCH(bool, sovrascrivi);
    // An attachment with the same name is already stored before the dialog opens.
    scrivi(allegati() + QStringLiteral("contratto.pdf"), "vecchio");
    // A different source file with the same bare name, taken from a subfolder.
    m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("altra/contratto.pdf"));
    scrivi(m_servizi->fileScelto, "nuovo");
    // A single scripted answer to the overwrite question: true answers yes.
    m_servizi->risposte = { sovrascrivi };
    conDialogo(QStringLiteral("anagrafica"), [&](TfrmAllegaCartella& d) {
        clic(d.btnSfoglia03);
        // Either way the name is in the slot: it names the stored file.
        QCOMPARE(d.txtFile03->text(), QStringLiteral("contratto.pdf"));
    });
    QCOMPARE(m_servizi->testi(), QStringList { kMsgEsistente });
    QCOMPARE(leggi(allegati() + QStringLiteral("contratto.pdf")),
        sovrascrivi ? QByteArray("nuovo") : QByteArray("vecchio"));
    // Exactly one file remains either way: no second copy is made under another name.
    QCOMPARE(QDir(allegati()).entryList(QDir::Files), QStringList { "contratto.pdf" });
}

void TestAllegati::copiaFallita_data()
{
    QTest::addColumn<bool>("cartellaImpossibile");
    QTest::newRow("il file scelto non si legge") << false;
    QTest::newRow("la cartella non si crea") << true;
}

void TestAllegati::copiaFallita()
{
    QFETCH(bool, cartellaImpossibile);
    // A plain file at the folder's path keeps the folder from being created.
    if (cartellaImpossibile) {
        scrivi(
            cartella() + QStringLiteral("Documenti_Allegati"), "un file al posto della cartella");
        m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("ricevuta.jpg"));
        scrivi(m_servizi->fileScelto, "ricevuta");
    } else {
        // This file is never written, so the copy has nothing to read.
        m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("sparito.jpg"));
    }
    // A name already in slot 1 must survive a failed Sfoglia on that slot.
    frmCambiali->lblFile01->setText(QStringLiteral("precedente.pdf"));
    conDialogo(QStringLiteral("cambiali"), [&](TfrmAllegaCartella& d) {
        clic(d.btnSfoglia01);
        QCOMPARE(d.txtFile01->text(), QStringLiteral("precedente.pdf"));
        clic(d.btnSfoglia02);
        QCOMPARE(d.txtFile02->text(), QString());
        QVERIFY(!d.btnApri02->isEnabled());
    });
    // One message for each of the two failed Sfoglia clicks.
    QCOMPARE(m_servizi->testi(), QStringList({ kMsgNonCopiato, kMsgNonCopiato }));
    QCOMPARE(m_servizi->avvisi.first().tipo, ServiziDiProva::Tipo::Errore);
}

void TestAllegati::gommaEApri()
{
    scrivi(allegati() + QStringLiteral("foto casa.jpg"), "foto");
    frmAnagrafica->lblFile02->setText(QStringLiteral("foto casa.jpg"));
    frmAnagrafica->lblDesc02->setText(QStringLiteral("Foto della casa"));
    conDialogo(QStringLiteral("anagrafica"), [&](TfrmAllegaCartella& d) {
        clic(d.btnApri02);
        // The path is opened whole, in double quotes, so the blank in "foto casa.jpg" stays part
        // of the name.
        QCOMPARE(m_servizi->aperti,
            QStringList { u'"' + allegati() + QStringLiteral("foto casa.jpg\"") });

        // The eraser button clears the name only; the description is kept.
        clic(d.imgCancella02);
        QCOMPARE(d.txtFile02->text(), QString());
        QCOMPARE(d.txtDesc02->text(), QStringLiteral("Foto della casa"));
        QVERIFY(!d.btnApri02->isEnabled());
        QCOMPARE(d.imgCancella02->accessibleName(),
            QStringLiteral("Cancella il nome del 2° file allegato"));
        clic(d.btnApplica);
    });
    QCOMPARE(frmAnagrafica->lblFile02->text(), QString());
    QCOMPARE(frmAnagrafica->lblDesc02->text(), QStringLiteral("Foto della casa"));
    QVERIFY(QFile::exists(allegati() + QStringLiteral("foto casa.jpg"))); // never deleted
}

void TestAllegati::nomeDaUnAltraPostazione_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("risale le cartelle") << "../../../../etc/passwd";
    QTest::newRow("percorso assoluto") << "/etc/passwd";
    QTest::newRow("sottocartella") << "sotto/contratto.pdf";
    QTest::newRow("separatore di Windows") << "..\\..\\boot.ini";
    QTest::newRow("la cartella madre") << "..";
    QTest::newRow("carattere di controllo") << "contratto\n.pdf";
    QTest::newRow("collegamento che esce") << "collegamento.pdf";
}

// A record from a shared folder or another workstation may name any path: only a bare name
// that stays inside the attachments folder reaches the desktop.
void TestAllegati::nomeDaUnAltraPostazione()
{
    QFETCH(QString, nome);
    // The folder is made here because QFile::link needs it to exist.
    QDir().mkpath(allegati());
    // QFile::link fails when the link name already exists, so this needs a folder without
    // collegamento.pdf. The link points outside the folder, which is the case the "collegamento
    // che esce" row tests.
    QVERIFY(QFile::link(
        QStringLiteral("/etc/hostname"), allegati() + QStringLiteral("collegamento.pdf")));
    // The label and the box hold the same raw name, so the check runs on the name as the record
    // stores it.
    frmCambiali->lblFile01->setText(nome);
    conDialogo(QStringLiteral("cambiali"), [&](TfrmAllegaCartella& d) {
        d.txtFile01->setText(nome); // as the record holds it, whatever the box would accept
        clic(d.btnApri01);
    });
    // Exactly one refusal, and nothing handed to the desktop for opening.
    QCOMPARE(m_servizi->testi(), QStringList { kMsgNomeNonValido });
    QVERIFY(m_servizi->aperti.isEmpty());
}

// A name longer than the record's slot would be stored cut and never find its file again: it
// is refused before anything is copied. A name that just fits is stored and replaced whole.
void TestAllegati::nomeOltreLaCasella()
{
    const QString troppo = QString(247, u'a') + QStringLiteral(".pdf"); // 251 characters
    const QString giusto = QString(246, u'b') + QStringLiteral(".pdf"); // 250 characters
    scrivi(m_altrove.filePath(troppo), "troppo");
    scrivi(m_altrove.filePath(giusto), "giusto");
    // An older copy stored under the name that just fits, so that Sfoglia on slot 2 asks to
    // overwrite it.
    scrivi(allegati() + giusto, "vecchio");
    m_servizi->risposte = { true }; // overwrite the stored one
    conDialogo(QStringLiteral("cambiali"), [&](TfrmAllegaCartella& d) {
        m_servizi->fileScelto = m_altrove.filePath(troppo);
        clic(d.btnSfoglia01);
        QCOMPARE(d.txtFile01->text(), QString());
        m_servizi->fileScelto = m_altrove.filePath(giusto);
        clic(d.btnSfoglia02);
        QCOMPARE(d.txtFile02->text(), giusto);
        // A line break in a chosen name never reaches the record.
        m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("riga\nrotta.pdf"));
        scrivi(m_servizi->fileScelto, "rotta");
        clic(d.btnSfoglia03);
        QCOMPARE(d.txtFile03->text(), QStringLiteral("riga_rotta.pdf"));
    });
    // Two messages: the refusal of the 251-character name and the overwrite question.
    // riga_rotta.pdf is new, so nothing is asked about it.
    QCOMPARE(m_servizi->testi().size(), 2);
    // The refusal quotes the length of the name that was turned down.
    QVERIFY(m_servizi->testi().first().contains(QStringLiteral("251 caratteri")));
    QCOMPARE(m_servizi->testi().last(), kMsgEsistente);
    QCOMPARE(leggi(allegati() + giusto), QByteArray("giusto"));
    // The name that was too long was never copied; the newline in the third name became "_".
    QCOMPARE(QDir(allegati()).entryList(QDir::Files), (QStringList { giusto, "riga_rotta.pdf" }));
}

void TestAllegati::discoPieno_data()
{
    QTest::addColumn<bool>("sopraUnoSalvato");
    QTest::newRow("sopra un allegato salvato") << true;
    QTest::newRow("allegato nuovo") << false;
}

// On a full disk the copy fails and says so: the stored file stays whole, no empty or partial
// file is left for a record to point to.
void TestAllegati::discoPieno()
{
    QFETCH(bool, sopraUnoSalvato);
    // The stored file is larger than the new one, so a partly written file could never match it.
    const QByteArray vecchio(3000, 'v');
    // Without a stored copy, the folder is still created so that the listing below has a folder to
    // read.
    if (sopraUnoSalvato)
        scrivi(allegati() + QStringLiteral("ricevuta.pdf"), vecchio);
    else
        QVERIFY(QDir().mkpath(allegati()));
    m_servizi->fileScelto = m_altrove.filePath(QStringLiteral("ricevuta.pdf"));
    scrivi(m_servizi->fileScelto, QByteArray(2000, 'n')); // small: it sits in the write buffer
    m_servizi->risposte = { true };
    conDialogo(QStringLiteral("cambiali"), [&](TfrmAllegaCartella& d) {
        {
            // The inner braces keep the DiscoPieno guard alive only during the Sfoglia click; the
            // checks that follow run after it has been destroyed.
            DiscoPieno disco(1000);
            clic(d.btnSfoglia01);
        }
        // A failed copy leaves the slot empty, in both rows.
        QCOMPARE(d.txtFile01->text(), QString());
    });
    QCOMPARE(m_servizi->testi().last(), kMsgNonCopiato);
    // Hidden entries are listed too, so a temporary file left behind by the copy would also show
    // up.
    const QStringList rimasti = QDir(allegati()).entryList(QDir::Files | QDir::Hidden);
    if (sopraUnoSalvato) {
        QCOMPARE(rimasti, QStringList { "ricevuta.pdf" });
        QCOMPARE(leggi(allegati() + QStringLiteral("ricevuta.pdf")), vecchio);
    } else {
        QCOMPARE(rimasti, QStringList());
    }
}

// QTEST_MAIN builds the QApplication and runs every private slot, with init before each test and
// cleanup after each one.
QTEST_MAIN(TestAllegati)
#include "test_allegati.moc"
