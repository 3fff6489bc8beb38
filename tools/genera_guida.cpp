// Builds the user guide: creates the program's real screens on the offscreen platform with a
// small archive of examples, photographs each one as the user sees it, and lays the guide's
// Markdown text out into a PDF around those pictures. A picture the text names that no screen
// supplies stops the build, so the guide never shows a screen that does not exist.
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "archive/archivi.h"
#include "debtors/TfrmAnagrafica.h"
#include "impaginazione.h"
#include "main/schermi.h"
#include "notes/TfrmCambiali.h"
#include "notes/importi.h"
#include "pagamenti/database.h"
#include "pagamenti/pagamenti.h"
#include "pagine/report.h"
#include "summaries/TfrmMenuRiepCosti.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <functional>

namespace {

// The pictures are keyed by dialog class name or by the name given to cattura. insert replaces an
// earlier picture of the same name, so TfrmCambiali ends up with its second capture, the one taken
// after moving to the next record.
QMap<QString, QImage> g_immagini;

// Lets the screen finish what it does after showing (lists filled, counts, repaints).
void attendi(int millisecondi = 150)
{
    // The loop waits a fixed wall time, not until idle: it processes events in slices of at most
    // 20 ms until the time has passed.
    QElapsedTimer orologio;
    orologio.start();
    while (orologio.elapsed() < millisecondi)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void cattura(QWidget* finestra, const QString& nome)
{
    attendi();
    // This grab is thrown away; only the picture taken after the second wait is kept.
    finestra->grab(); // the first painting may start work of its own (the menu's count)
    attendi();
    g_immagini.insert(nome, finestra->grab().toImage());
}

// The services of a photo session: a program folder of examples, a fixed day, no message box,
// no shell, no printer; every modal dialog is photographed and closed.
class ServiziGuida final : public Servizi
{
public:
    void messaggio(QWidget*, const QString&) override { }
    void informazione(QWidget*, const QString&) override { }
    void avviso(QWidget*, const QString&) override { }
    void errore(QWidget*, const QString&) override { }
    // Every confirmation is declined, so no photographed button can change the example archives.
    bool domanda(QWidget*, const QString&) override { return false; }
    void apri(const QString&) override { }
    QString scegliFile(QWidget*, const QString&) override { return {}; }
    QString scegliFileDaSalvare(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    // The same fixed day is passed as the registration date of the example payments.
    QDate oggi() const override { return QDate(2025, 3, 10); }
    QDateTime adesso() const override { return QDateTime(oggi(), QTime(9, 30)); }
    QString cartellaProgramma() const override { return cartella.path() + u'/'; }
    // Printing is reported as declined, so print buttons end without output.
    bool stampa(QWidget*, const Report::Pagine&) override { return false; }
    int mostraModale(QDialog& dialogo) override
    {
        dialogo.show();
        // The class name is both the key for the preparation and the picture's name, so the
        // guide's text refers to a dialog by its class.
        const QString nome = QString::fromLatin1(dialogo.metaObject()->className());
        // value() gives an empty std::function when no preparation is registered, and an empty
        // function tests false.
        if (const auto prepara = preparazioni.value(nome))
            prepara(dialogo);
        cattura(&dialogo, nome);
        // Every dialog is closed as cancelled, so the screen that opened it carries on as if the
        // user had dismissed it.
        dialogo.reject();
        return QDialog::Rejected;
    }

    QTemporaryDir cartella;
    QMap<QString, std::function<void(QDialog&)>> preparazioni;
};

// Builds a note with fixed creditor, bank and address data. The amount in euros is repeated with
// cents, so "1200" gives Somma "1200,00", and Importi::inLettere spells out the euros.
TCambiale cambiale(const QString& debitore, const QString& codFisc, const QString& emissione,
    const QString& scadenza, const QString& euro, const QString& avviso, bool pagata,
    const QString& causale)
{
    TCambiale c;
    c.Luogo = QStringLiteral("Bologna");
    c.DataEmi = emissione;
    c.DataSca = scadenza;
    c.Importo = euro;
    c.Cents = QStringLiteral("00");
    c.Somma = euro + QStringLiteral(",00");
    c.ImpLettere = Importi::inLettere(euro);
    c.CentLettere = QStringLiteral("00");
    c.Pago = QStringLiteral("herà");
    c.Creditore = QStringLiteral("Ferramenta Emiliana S.r.l.");
    c.Dom01 = QStringLiteral("Banca di Bologna");
    c.Dom02 = QStringLiteral("Filiale di via Emilia");
    c.Dom03 = QStringLiteral("IBAN IT60X0542811101000000123456");
    c.Debitore = debitore;
    c.CodFisc = codFisc;
    c.Indirizzo = QStringLiteral("Via dei Mille, 12");
    c.Cap = QStringLiteral("40121");
    c.Loc = QStringLiteral("Bologna");
    c.Prov = QStringLiteral("BO");
    c.Avviso = avviso;
    // Totale and Rate are the same for every example: 3600,00 and 3, which match Rossi's three
    // instalments of 1200.
    c.Totale = QStringLiteral("3600,00");
    c.Rate = QStringLiteral("3");
    c.Causale = causale;
    c.Tel = QStringLiteral("051 234567");
    c.Note = QStringLiteral("Fornitura di attrezzature da officina");
    c.Pagato = pagata ? QStringLiteral("Sì") : QStringLiteral("No");
    return c;
}

// Fills the program folder with eight notes in the order listed, two payments and three debtors.
void riempiArchivi(const QString& cartella)
{
    ArchivioCambiali note(cartella);
    const QString rossi = QStringLiteral("RSSMRA70A01A944K");
    const QString bianchi = QStringLiteral("BNCLRA82M41F205X");
    const QString verdi = QStringLiteral("VRDGPP65C12H501Y");
    // clang-format off
    const TCambiale esempi[] = {
        cambiale(QStringLiteral("Rossi Mario"), rossi, QStringLiteral("15/12/2024"), QStringLiteral("15/01/2025"), QStringLiteral("1200"), QStringLiteral("10"), true, QStringLiteral("Rata 1 di 3 - fattura n. 118")),
        cambiale(QStringLiteral("Rossi Mario"), rossi, QStringLiteral("15/12/2024"), QStringLiteral("15/02/2025"), QStringLiteral("1200"), QStringLiteral("10"), false, QStringLiteral("Rata 2 di 3 - fattura n. 118")),
        cambiale(QStringLiteral("Rossi Mario"), rossi, QStringLiteral("15/12/2024"), QStringLiteral("15/03/2025"), QStringLiteral("1200"), QStringLiteral("10"), false, QStringLiteral("Rata 3 di 3 - fattura n. 118")),
        cambiale(QStringLiteral("Bianchi Laura"), bianchi, QStringLiteral("20/01/2025"), QStringLiteral("20/03/2025"), QStringLiteral("850"), QStringLiteral("15"), false, QStringLiteral("Saldo fattura n. 7")),
        cambiale(QStringLiteral("Verdi Giuseppe"), verdi, QStringLiteral("01/02/2025"), QStringLiteral("30/04/2025"), QStringLiteral("2500"), QStringLiteral("7"), false, QStringLiteral("Acconto fornitura")),
        cambiale(QStringLiteral("Verdi Giuseppe"), verdi, QStringLiteral("01/02/2025"), QStringLiteral("28/02/2025"), QStringLiteral("400"), QStringLiteral("5"), true, QStringLiteral("Riparazione tornio")),
        cambiale(QStringLiteral("Neri Paolo"), QStringLiteral("NREPLA75B10A944T"), QStringLiteral("10/01/2025"), QStringLiteral("08/03/2025"), QStringLiteral("600"), QStringLiteral("5"), false, QStringLiteral("Fornitura di gennaio")),
        cambiale(QStringLiteral("Gialli Ugo"), QStringLiteral("GLLGUO60C05A944X"), QStringLiteral("01/02/2022"), QStringLiteral("01/05/2022"), QStringLiteral("900"), QStringLiteral("0"), false, QStringLiteral("Vecchio insoluto")),
    };
    // clang-format on
    for (const TCambiale& c : esempi)
        note.accoda(c);
    // Two payments of the second instalment, which the register shows first.
    {
        // The block limits the database's lifetime to the two registrations.
        Database db(cartella);
        Pagamenti::Registro pagamenti(db);
        Pagamenti::Pagamento p;
        p.data = QDate(2025, 2, 20);
        // Amounts are in cents: 40000 is 400,00 euros, and with the later 30000 (300,00) the
        // instalment has 700,00 of its 1200 paid.
        p.centesimi = 40000;
        p.modo = Pagamenti::Modo::Bonifico;
        p.nota = QStringLiteral("CRO 0045871");
        // The registration date is the same fixed day that the services report as today.
        pagamenti.registra(cartella, 2, p, QDate(2025, 3, 10));
        p.data = QDate(2025, 3, 5);
        p.centesimi = 30000;
        p.modo = Pagamenti::Modo::Contanti;
        p.nota.clear();
        pagamenti.registra(cartella, 2, p, QDate(2025, 3, 10));
    }

    ArchivioAnagrafica debitori(cartella);
    TAnagrafica a;
    a.Nome = QStringLiteral("Rossi Mario");
    a.Indirizzo = QStringLiteral("Via dei Mille");
    a.Num = QStringLiteral("12");
    const QString cap = QStringLiteral("40121");
    // The postcode is stored digit by digit: "40121" gives Cap01 "4", Cap02 "0", Cap03 "1", Cap04
    // "2" and Cap05 "1".
    QString* const cifre[] = { &a.Cap01, &a.Cap02, &a.Cap03, &a.Cap04, &a.Cap05 };
    for (int i = 0; i < 5; ++i)
        *cifre[i] = cap.at(i);
    a.Localita = QStringLiteral("Bologna");
    // The province is likewise split into its two letters.
    a.Prov01 = QStringLiteral("B");
    a.Prov02 = QStringLiteral("O");
    a.Tel = QStringLiteral("051 234567");
    a.Email = QStringLiteral("mario.rossi@esempio.it");
    a.DataNasc = QStringLiteral("01/01/1970");
    a.Sesso = QStringLiteral("M");
    a.LuogoNasc = QStringLiteral("Bologna");
    a.CodFisc = QStringLiteral("RSSMRA70A01A944K");
    a.PartitaIva = QStringLiteral("01234567897");
    a.Iban = QStringLiteral("IT60X0542811101000000123456");
    a.Cel = QStringLiteral("333 1234567");
    a.Cittadinanza = QStringLiteral("Italiana");
    a.Occupazione = QStringLiteral("Artigiano");
    a.Civile = QStringLiteral("Coniugato");
    a.TipoDoc = QStringLiteral("Carta d'identità CA12345BO");
    a.EnteRil = QStringLiteral("Comune di Bologna");
    a.DataRil = QStringLiteral("10/05/2021");
    a.DataSca = QStringLiteral("01/01/2032");
    a.Prodotti = QStringLiteral("3 cambiali mensili da 1200 euro");
    a.Questioni = QStringLiteral("Richiamare per la seconda rata");
    a.Note = QStringLiteral("Cliente dal 2019");
    debitori.accoda(a);
    // The other two debtors fill only name, town, sex and tax code, plus one open question for
    // Verdi.
    TAnagrafica b;
    b.Nome = QStringLiteral("Bianchi Laura");
    b.Localita = QStringLiteral("Modena");
    b.Sesso = QStringLiteral("F");
    b.CodFisc = QStringLiteral("BNCLRA82M41F205X");
    debitori.accoda(b);
    TAnagrafica c;
    c.Nome = QStringLiteral("Verdi Giuseppe");
    c.Localita = QStringLiteral("Parma");
    c.Sesso = QStringLiteral("M");
    c.CodFisc = QStringLiteral("VRDGPP65C12H501Y");
    c.Questioni = QStringLiteral("Contestata la fattura di febbraio");
    debitori.accoda(c);
}

// A full screen as designed: 1016 x 713.
void catturaSchermo(QWidget* schermo, const QString& nome)
{
    // showNormal comes before resize so that the screen takes the designed size rather than a
    // maximised one.
    schermo->showNormal();
    schermo->resize(1016, 713);
    cattura(schermo, nome);
}

void premiTasto(QWidget* casella, Qt::Key tasto, const QString& testo)
{
    // The text "a" goes with the key so the field receives a typed character. sendEvent delivers
    // it synchronously and sends no key release.
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(casella, &premuto);
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures at twice the screen's density stay sharp on paper.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    const QStringList argomenti = QApplication::arguments();
    // The arguments include the program's own name, so the source and the PDF make three.
    if (argomenti.size() != 3) {
        std::fprintf(stderr, "uso: genera_guida SORGENTE.md GUIDA.pdf\n");
        return 2;
    }
    QFile sorgente(argomenti.at(1));
    if (!sorgente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "genera_guida: impossibile leggere %s\n", qPrintable(argomenti.at(1)));
        return 1;
    }

    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    QTranslator traduzioneQt;
    // Loads Qt's own Italian strings for its standard dialogs. If they are not found, the build
    // goes on with the untranslated texts.
    if (traduzioneQt.load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioneQt);
    Comportamenti::installaGlobali();
    Report::registraCaratteri();

    ServiziGuida servizi;
    // Order matters: services first, then the example data in their folder, then the screens that
    // use them.
    impostaServizi(&servizi);
    riempiArchivi(servizi.cartellaProgramma());
    creaSchermi();

    // The password dialogs are shown directly rather than through mostraModale, so they are
    // captured and hidden here.
    frmPassword->show();
    cattura(frmPassword, QStringLiteral("TfrmPassword"));
    frmPassword->hide();
    frmCambiaPassword->show();
    cattura(frmCambiaPassword, QStringLiteral("TfrmCambiaPassword"));
    frmCambiaPassword->hide();

    catturaSchermo(frmAvvio, QStringLiteral("TfrmAvvio"));
    // Each click opens its dialog through mostraModale, which photographs it under its class name.
    frmAvvio->imgGuida->click();
    frmAvvio->imgInfo->click();
    frmAvvio->imgCopyright->click();
    frmAvvio->hide();

    // The preparation must be registered before the button that opens the charts is clicked.
    servizi.preparazioni.insert(
        QStringLiteral("TfrmGrafici"), [](QDialog& grafici) { grafici.resize(1000, 700); });
    catturaSchermo(frmCambiali, QStringLiteral("TfrmCambiali"));
    frmCambiali->cmdPrimo->click();
    frmCambiali->cmdAvanti->click();
    cattura(frmCambiali, QStringLiteral("TfrmCambiali"));
    // Each button's modal dialog is photographed and cancelled. Messages go nowhere and questions
    // are answered no.
    for (QPushButton* pulsante : { frmCambiali->cmdStampa, frmCambiali->cmdPianoRate,
             frmCambiali->cmdFile, frmCambiali->cmdTrova, frmCambiali->cmdImporta,
             frmCambiali->cmdPagamenti, frmCambiali->cmdLettere, frmCambiali->cmdGrafici,
             frmCambiali->cmdInScadenza, frmCambiali->cmdScadute, frmCambiali->cmdScadenzeLegali,
             frmCambiali->cmdEsporta, frmCambiali->btnCodFisc })
        pulsante->click();
    // Any modal dialog that the due-date field opens on this key is photographed like those of the
    // buttons.
    premiTasto(frmCambiali->txtDataSca, Qt::Key_A, QStringLiteral("a"));
    frmCambiali->hide();

    catturaSchermo(frmAnagrafica, QStringLiteral("TfrmAnagrafica"));
    frmAnagrafica->cmdPrimo->click();
    cattura(frmAnagrafica, QStringLiteral("TfrmAnagrafica"));
    // The list's type is spelled out because its elements are pointers of different button
    // classes, from which a braced list cannot deduce one type.
    for (QAbstractButton* pulsante :
        std::initializer_list<QAbstractButton*> { frmAnagrafica->cmdTrova,
            frmAnagrafica->cmdQuestioni, frmAnagrafica->cmdStampa, frmAnagrafica->cmdEsporta,
            frmAnagrafica->btnPartitaIva, frmAnagrafica->btnIban, frmAnagrafica->btnCarta })
        pulsante->click();
    frmAnagrafica->hide();

    // The request for the first quarter of every debtor's notes, and the statement it opens.
    catturaSchermo(frmMenuRiepCosti, QStringLiteral("TfrmMenuRiepCosti"));
    // The fields are filled with the period from 01 Gennaio 2025 to 31 Marzo 2025, so both the
    // picture and the statements the buttons open use it.
    frmMenuRiepCosti->txtGiornoInizio->setCurrentText(QStringLiteral("01"));
    frmMenuRiepCosti->txtMeseInizio->setCurrentText(QStringLiteral("Gennaio"));
    frmMenuRiepCosti->txtAnnoInizio->setText(QStringLiteral("2025"));
    frmMenuRiepCosti->txtGiornoFine->setCurrentText(QStringLiteral("31"));
    frmMenuRiepCosti->txtMeseFine->setCurrentText(QStringLiteral("Marzo"));
    frmMenuRiepCosti->txtAnnoFine->setText(QStringLiteral("2025"));
    cattura(frmMenuRiepCosti, QStringLiteral("TfrmMenuRiepCosti"));
    // The statement is shown full size like a screen instead of at its dialog size.
    servizi.preparazioni.insert(QStringLiteral("TfrmRiepCosti"), [](QDialog& prospetto) {
        prospetto.showNormal();
        prospetto.resize(1016, 713);
    });
    frmMenuRiepCosti->btnVisualizza->click();
    // The tax code selects Rossi's notes for the account statement.
    frmMenuRiepCosti->txtCliente->setText(QStringLiteral("RSSMRA70A01A944K"));
    frmMenuRiepCosti->btnEstrattoConto->click();
    frmMenuRiepCosti->hide();

    Impaginazione::Documento guida;
    guida.titolo = QStringLiteral("Tirvanto 3.0");
    guida.sottotitolo = QStringLiteral("Guida all'utilizzo del software");
    guida.markdown = QString::fromUtf8(sorgente.readAll());
    // The pictures are copied into the document before the screens are destroyed.
    guida.immagini = g_immagini;
    guida.copertina =
        Grafica::immagineSvg(QStringLiteral(":/img/notizia.svg"), QSize(625, 380), 3).toImage();
    // Screens and services are released before layout; `servizi` lives until main returns, so it
    // is uninstalled explicitly first.
    distruggiSchermi();
    impostaServizi(nullptr);

    QStringList mancanti;
    // scrivi returns 0 both when a picture is missing and when it cannot write, so `mancanti` is
    // checked first to report the missing names rather than a write error.
    const int pagine = Impaginazione::scrivi(guida, argomenti.at(2), mancanti);
    if (!mancanti.isEmpty()) {
        std::fprintf(stderr, "genera_guida: la guida mostra schermate che non esistono: %s\n",
            qPrintable(mancanti.join(QStringLiteral(", "))));
        return 1;
    }
    if (pagine == 0) {
        std::fprintf(
            stderr, "genera_guida: impossibile scrivere %s\n", qPrintable(argomenti.at(2)));
        return 1;
    }
    std::printf("Guida.pdf: %d pagine, %d schermate\n", pagine, int(g_immagini.size()));
    return 0;
}
