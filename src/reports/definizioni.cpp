/*
 * Builds the report definitions that Report::prepara lays out. A note is filled into the seventeen
 * boxes of the official form, shifted by the user's margins, and a test sheet outlines the same
 * boxes with millimetre rulers so those margins can be tuned. A one-page registry card lists a
 * record's fields in label/value rows. A landscape list wraps long lines into indented
 * continuations that must stay on one page with their first line. The note and the test sheet
 * share one table of boxes, kCaselle, which also supplies the captions returned by
 * didascaliaCambiale.
 */
#include "reports/definizioni.h"

#include "archive/testo.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace Report {

namespace {

// Fill behind the list's title and footer text.
const QColor kSlateGray(0x70, 0x80, 0x90);

// One line per entry of righe. interlinea stays 0, so each line takes the object's height, and an
// invalid fondo means no fill.
Scritta oggetto(const QString& nome, const QRectF& area, const Carattere& carattere,
    const QStringList& righe, Allineamento allineamento = Allineamento::Sinistra,
    const QColor& fondo = {})
{
    Scritta t;
    t.nome = nome;
    t.area = area;
    t.carattere = carattere;
    t.righe = righe;
    t.allineamento = allineamento;
    t.riempimento = fondo;
    return t;
}

} // namespace

namespace {

// The seventeen boxes of the official form, in mm from the sheet's top-left corner, each with
// the words the user knows it by.
struct Casella
{
    const char* nome;
    // Position and width in mm; every box has the same height, kAltezzaCasella.
    double sinistra, cima, larghezza;
    const char* didascalia;
};
constexpr double kAltezzaCasella = 4.4;
// clang-format off
constexpr Casella kCaselle[] = {
    {"txtLuogo",      72.0,  7.2,  64.0, "Luogo e data di emissione"},
    {"txtImporto",   172.0, 10.2,  38.0, "Importo in cifre"},
    {"txtDataSca",    88.0, 20.2,  54.0, "Data di scadenza"},
    {"txtPago",      147.0, 20.2,  30.0, "Desinenza (pag...)"},
    {"txtCreditore",  78.0, 34.0, 132.0, "Creditore"},
    {"txtImpLettere", 95.0, 45.0, 115.0, "Importo in lettere"},
    {"txtDom01",       6.0, 57.0,  65.0, "Domiciliazione 1"  },
    {"txtDom02",       6.0, 64.0,  65.0, "Domiciliazione 2"  },
    {"txtDom03",       6.0, 71.0,  65.0, "Domiciliazione 3"  },
    {"txtDom04",       6.0, 78.0,  35.0, "Domiciliazione 4"  },
    {"txtDom05",      43.0, 78.0,  28.0, "Domiciliazione 5"  },
    {"txtDebitore",   80.0, 57.0,  80.0, "Debitore"},
    {"txtCodFisc",    80.0, 64.0,  80.0, "Codice fiscale del debitore"},
    {"txtIndirizzo",  80.0, 71.0,  80.0, "Indirizzo del debitore"},
    {"txtCap",        80.0, 78.0,  15.0, "CAP"},
    {"txtLoc",        96.0, 78.0,  46.0, "Località"},
    {"txtProv",      143.0, 78.0,  17.0, "Provincia"},
};
// clang-format on

QRectF area(const Casella& c)
{
    return QRectF(c.sinistra, c.cima, c.larghezza, kAltezzaCasella);
}

} // namespace

// Every box keeps its form position. The user's superiore and sinistro become the definition's top
// and left margins, so the whole form shifts by them. Amounts join their parts: Importo "150" and
// Cents "00" give "150,00", and the words take a "/" before the cents.
Definizione cambiale(const TCambiale& c, double superiore, double sinistro, bool orizzontale)
{
    const auto t = [](const QString& s) { return ::Testo::taglia(s); };
    // In the order of the boxes.
    const QString testi[] = {
        t(c.Luogo) + u' ' + t(c.DataEmi),
        t(c.Importo) + u',' + t(c.Cents),
        t(c.DataSca),
        t(c.Pago),
        t(c.Creditore),
        t(c.ImpLettere) + u'/' + t(c.CentLettere),
        t(c.Dom01),
        t(c.Dom02),
        t(c.Dom03),
        t(c.Dom04),
        t(c.Dom05),
        t(c.Debitore),
        t(c.CodFisc),
        t(c.Indirizzo),
        t(c.Cap),
        t(c.Loc),
        t(c.Prov),
    };
    // Keeps the texts and the box table the same length, so adding to only one of them fails to
    // compile.
    static_assert(std::size(testi) == std::size(kCaselle));
    Definizione d;
    d.nome = QStringLiteral("Cambiale");
    d.orizzontale = orizzontale;
    d.margini.superiore = superiore;
    d.margini.sinistro = sinistro;
    // Each box becomes one single-line object in the default Carattere, named as in the table so
    // Definizione::testo can find it.
    for (std::size_t i = 0; i < std::size(kCaselle); ++i)
        d.pagina.testi.push_back(oggetto(
            QLatin1String(kCaselle[i].nome), area(kCaselle[i]), Carattere {}, { testi[i] }));
    return d;
}

// A name not in the table comes back unchanged.
QString didascaliaCambiale(const QString& oggetto)
{
    for (const Casella& c : kCaselle) {
        if (oggetto == QLatin1String(c.nome))
            return QString::fromUtf8(c.didascalia);
    }
    return oggetto;
}

Definizione foglioDiProva(double superiore, double sinistro, bool orizzontale)
{
    Definizione d;
    d.nome = QStringLiteral("Foglio di prova");
    d.orizzontale = orizzontale;
    const QSizeF foglio = d.foglio();
    Banda& p = d.pagina;
    const QColor kInchiostro(0x1F, 0x4E, 0x79);
    const QColor kRighello(0x40, 0x40, 0x40);

    // Each box as the note's text would fill it: its outline, and its name where the text starts.
    std::vector<QRectF> contorni;
    for (const Casella& c : kCaselle) {
        // The test sheet keeps zero margins and shifts each outline by the trial margins itself.
        // The rulers, drawn from the sheet's edges, stay put while the outlines move, as the
        // note's boxes would.
        const QRectF contorno = area(c).translated(sinistro, superiore);
        contorni.push_back(contorno);
        p.rettangoli.push_back({ contorno, kInchiostro, 0.2, QColor() });
        p.testi.push_back(oggetto(QLatin1String(c.nome), contorno,
            { QStringLiteral("Arial"), 8, false, kInchiostro },
            { QString::fromUtf8(c.didascalia) }));
    }

    // Millimetre rulers from the sheet's top and left edges, numbered every centimetre where the
    // number does not fall on a box.
    const auto numero = [&](const QRectF& dove, int mm, Allineamento allineamento) {
        // A number that would overlap any box outline is dropped.
        if (std::any_of(contorni.begin(), contorni.end(),
                [&](const QRectF& c) { return c.intersects(dove); }))
            return;
        p.testi.push_back(oggetto(QStringLiteral("righello"), dove,
            { QStringLiteral("Arial"), 6, false, kRighello }, { QString::number(mm) },
            allineamento));
    };
    // Tick length in mm: 6 at each centimetre, 4.5 at each half, 3 otherwise; 20 gives 6, 25 gives
    // 4.5, 27 gives 3.
    const auto tacca = [](int mm) { return mm % 10 == 0 ? 6.0 : mm % 5 == 0 ? 4.5 : 3.0; };
    // 1.2 mm per digit, so 100 gets a 3.6 mm box.
    const auto larghezza = [](int mm) { return 1.2 * QString::number(mm).size(); };
    // Ticks run from 1 mm to just under the sheet's width; on A4 portrait x stops at 209.
    for (int x = 1; x < foglio.width(); ++x) {
        p.linee.push_back({ QPointF(x, 0), QPointF(x, tacca(x)), kRighello, 0.1 });
        // The number starts 0.6 mm right of its tick and 4.5 mm down from the edge.
        if (x % 10 == 0)
            numero(QRectF(x + 0.6, 4.5, larghezza(x), 2.4), x, Allineamento::Sinistra);
    }
    for (int y = 1; y < foglio.height(); ++y) {
        p.linee.push_back({ QPointF(0, y), QPointF(tacca(y), y), kRighello, 0.1 });
        if (y % 10 == 0)
            numero(QRectF(3.3, y + 0.4, larghezza(y), 2.4), y, Allineamento::Sinistra);
    }

    const Carattere normale { QStringLiteral("Arial"), 10, false, Qt::black };
    const auto testo = [&](double cima, const QString& riga, const Carattere& c) {
        p.testi.push_back(
            oggetto(QStringLiteral("istruzioni"), QRectF(20, cima, 180, 5), c, { riga }));
    };
    // Each testo call advances y before placing its line: the title at 100, the margins at 108,
    // then a 4 mm gap and the six instruction lines at 118, 124 and so on to 148.
    double y = 100;
    testo(y, QStringLiteral("Foglio di prova per la regolazione dei margini"),
        { QStringLiteral("Arial"), 12, true, kInchiostro });
    testo(y += 8,
        QStringLiteral("Margini di questa prova: superiore %1 mm, sinistro %2 mm; foglio %3.")
            .arg(superiore)
            .arg(sinistro)
            .arg(orizzontale ? QStringLiteral("orizzontale") : QStringLiteral("verticale")),
        normale);
    const char* const istruzioni[] = {
        "1. Appoggiare questo foglio su un modulo di cambiale in bianco e guardarli in controluce:",
        "    i contorni dovrebbero coprire le caselle del modulo. Leggere sui righelli di quanti",
        "    millimetri sono spostati, in verticale e in orizzontale.",
        "2. Cambiare i margini di altrettanti millimetri: se i contorni sono più in basso o più",
        "    a destra delle caselle, ridurre il margine superiore o sinistro; se sono più in alto",
        "    o più a sinistra, aumentarlo.",
    };
    y += 4;
    for (const char* riga : istruzioni)
        testo(y += 6, QString::fromUtf8(riga), normale);
    return d;
}

// One A4 portrait page with 10 mm margins: a header, 26 label/value rows, a rule between the
// columns and a footer with the print date and time.
Definizione schedaAnagrafica(const TAnagrafica& a, const QDateTime& adesso)
{
    const auto t = [](const QString& s) { return ::Testo::taglia(s); };
    // Label, object name and value of each row in printing order; the loop below indexes exactly
    // these 26 entries. The CAP parts are joined without separators.
    const std::tuple<const char*, const char*, QString> righe[] = {
        { "Cognome e nome:", "txtNome", t(a.Nome) },
        { "Codice fiscale:", "txtCodFisc", t(a.CodFisc) },
        { "Sesso:", "txtSesso", t(a.Sesso) },
        { "Data di nascita:", "txtDataNasc", t(a.DataNasc) },
        { "Luogo di nascita:", "txtLuogoNasc", t(a.LuogoNasc) },
        { "Partita IVA:", "txtPartitaIva", t(a.PartitaIva) },
        { "Via e numero civico:", "txtIndirizzo", t(a.Indirizzo) + u' ' + t(a.Num) },
        { "CAP:", "txtCap", t(a.Cap01) + t(a.Cap02) + t(a.Cap03) + t(a.Cap04) + t(a.Cap05) },
        { "Località:", "txtLocalita", t(a.Localita) + u' ' + t(a.Prov01) + t(a.Prov02) },
        { "Stato civile:", "txtCivile", t(a.Civile) },
        { "Tel.", "txtTel", t(a.Tel) },
        { "E-mail:", "txtEmail", t(a.Email) },
        { "IBAN:", "txtIban", t(a.Iban) },
        { "PEC:", "txtPec", t(a.Pec) },
        { "Carta di credito n.", "txtCarta", t(a.Carta) },
        { "Scadenza carta di credito:", "txtScadeCarta", t(a.ScadeCarta) },
        { "Tel. cellulare:", "txtCel", t(a.Cel) },
        { "Cittadinanza:", "txtCittadinanza", t(a.Cittadinanza) },
        { "Occupazione:", "txtOccupazione", t(a.Occupazione) },
        { "Documento (tipo e numero):", "txtTipoDoc", t(a.TipoDoc) },
        { "Ente di rilascio:", "txtEnteRil", t(a.EnteRil) },
        { "Data di rilascio:", "txtDataRil", t(a.DataRil) },
        { "Data di scadenza:", "txtDataSca", t(a.DataSca) },
        { "Piano cambiali concordato:", "txtProdotti", t(a.Prodotti) },
        { "Questioni in sospeso:", "txtQuestioni", t(a.Questioni) },
        { "Note:", "txtNote", t(a.Note) },
    };
    Definizione d;
    d.nome = QStringLiteral("Scheda Anagrafica");
    d.margini = { 10, 10, 10, 10 };
    Banda& p = d.pagina;
    const auto testo = [&p](const QString& nome, QRectF area, double punti,
                           const QString& contenuto,
                           Allineamento allineamento = Allineamento::Sinistra) {
        Scritta oggetto;
        oggetto.nome = nome;
        oggetto.area = area;
        oggetto.carattere = { QStringLiteral("Arial"), punti, false, Qt::black };
        oggetto.allineamento = allineamento;
        oggetto.righe = { contenuto };
        p.testi.push_back(oggetto);
    };
    p.rettangoli.push_back({ QRectF(1, 1, 188, 5.8), Qt::black, 0.2, QColor(0xB0, 0xC4, 0xDE) });
    testo(QStringLiteral("titArcataSup"), QRectF(2, 2, 185.8, 4.2), 9,
        QStringLiteral("SCHEDA ANAGRAFICA"), Allineamento::Centro);
    // Row k's box starts at 2 + 5k mm: row 1 at 7, and row 26 at 132, ending at 136.6, where the
    // column rule at x = 42 also ends (7 + 129.6).
    for (int k = 1; k <= 26; ++k) {
        const auto& [etichetta, oggetto, valore] = righe[k - 1];
        p.rettangoli.push_back({ QRectF(1, 2 + 5 * k, 188, 4.6), Qt::black, 0.2, QColor() });
        // Labels are named lbl01 to lbl26.
        testo(QStringLiteral("lbl%1").arg(k, 2, 10, QLatin1Char('0')),
            QRectF(2, 2.5 + 5 * k, 37.8, 3.5), 7, QString::fromUtf8(etichetta));
        testo(QLatin1String(oggetto), QRectF(44, 2.5 + 5 * k, 144, 3.5), 7, valore);
    }
    p.linee.push_back({ QPointF(42, 7), QPointF(42, 7 + 129.6), Qt::black, 0.2 });
    // The footer box starts at 138, just below the last row.
    p.rettangoli.push_back({ QRectF(1, 138, 188, 5.8), Qt::black, 0.2, QColor(0xFF, 0xD7, 0x00) });
    testo(QStringLiteral("txtCalce"), QRectF(2, 139, 185.8, 4.2), 8,
        QStringLiteral("Stampa eseguita in data ")
            + adesso.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" alle ore ")
            + adesso.time().toString(QStringLiteral("HH:mm:ss")),
        Allineamento::Centro);
    return d;
}

namespace {

// A list line as the lines it prints on, none longer than `larghezza` characters: cut at the
// last blank that leaves at least half a line (at the width itself when there is none), the
// blanks at a cut dropped, every continuation indented by `rientro` blanks.
QStringList aCapo(const QString& riga, int larghezza, int rientro)
{
    // The width is raised to at least 2 and the indent capped at half of it, so each continuation
    // keeps at least half a line of text. Each pass also cuts at least one character, since a cut
    // found at 0 is ruled out by stripping leading blanks.
    larghezza = std::max(larghezza, 2);
    rientro = std::min(rientro, larghezza / 2);
    QStringList pezzi;
    QStringView resto(riga);
    qsizetype spazio = larghezza;
    QString margine;
    // With width 10 and indent 4, "alfa beta gamma delta" gives "alfa beta", "    gamma" and "
    // delta". The first line may take the full width, each later one the width less the indent.
    while (resto.size() > spazio) {
        qsizetype taglio = spazio;
        // The search starts at the character just past the limit: a blank there ends the piece
        // exactly at the limit and is dropped anyway.
        for (qsizetype i = spazio; i >= spazio / 2; --i) {
            if (resto[i] == u' ') {
                taglio = i;
                break;
            }
        }
        QStringView pezzo = resto.first(taglio);
        while (pezzo.endsWith(u' '))
            pezzo.chop(1);
        pezzi << margine + pezzo.toString();
        resto = resto.sliced(taglio);
        while (resto.startsWith(u' '))
            resto = resto.sliced(1);
        margine = QString(rientro, u' ');
        spazio = larghezza - rientro;
    }
    // A remainder emptied by the stripped blanks adds no line.
    if (!resto.isEmpty())
        pezzi << margine + resto.toString();
    return pezzi;
}

} // namespace

// A landscape A4 list with a title band, a master-data band holding every line in one text object,
// and a footer with the print date.
Definizione elenco(const QString& titolo, const QStringList& righe)
{
    Definizione d;
    d.nome = QStringLiteral("Riepilogo dati");
    d.orizzontale = true;
    d.margini = { 10, 10, 10, 10 };

    Banda intestazione;
    intestazione.nome = QStringLiteral("ReportTitle");
    intestazione.altezza = 8;
    intestazione.testi.push_back(oggetto(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5),
        { QStringLiteral("Verdana"), 9, true, Qt::white }, { titolo }, Allineamento::Centro,
        kSlateGray));
    d.titolo = intestazione;

    // A line longer than the paper is wide goes on over the next lines, past the name column
    // every list begins with (28 or 30 characters), so that the names stand alone at the left
    // edge; a line and its continuations stay on one page.
    const Carattere courier { QStringLiteral("Courier New"), 8, false, Qt::black };
    constexpr double kLarghezza = 273;
    constexpr int kRientro = 30;
    // Lines no longer than this many Courier New 8 pt characters print as they are.
    const int caratteri = caratteriInLarghezza(courier, kLarghezza);
    QStringList stampate;
    std::vector<bool> seguito;
    stampate.reserve(righe.size());
    seguito.reserve(size_t(righe.size()));
    // seguito gets one flag per printed line, true only on continuations, so prepara splits the
    // band only before a list line's first piece.
    for (const QString& r : righe) {
        if (r.size() <= caratteri) {
            stampate << r;
            seguito.push_back(false);
            continue;
        }
        const QStringList pezzi = aCapo(r, caratteri, kRientro);
        for (qsizetype i = 0; i < pezzi.size(); ++i) {
            stampate << pezzi[i];
            seguito.push_back(i > 0);
        }
    }

    // Each line is 12.822 report units; the band adds 10 units below the last one.
    const double riga = daUnita(12.822);
    Banda dati;
    dati.nome = QStringLiteral("MasterData");
    dati.divisibile = true;
    Scritta txtRiepilogo = oggetto(QStringLiteral("txtRiepilogo"),
        QRectF(3, 0, kLarghezza, stampate.size() * riga), courier, stampate);
    txtRiepilogo.interlinea = riga;
    txtRiepilogo.seguito = std::move(seguito);
    dati.testi.push_back(txtRiepilogo);
    dati.altezza = txtRiepilogo.area.height() + daUnita(10);
    d.dati = dati;

    Banda piede;
    piede.nome = QStringLiteral("Footer");
    piede.altezza = 8;
    Scritta txtPagina = oggetto(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
        { QStringLiteral("Verdana"), 8, true, Qt::white },
        { QStringLiteral("Stampa eseguita in data [DATE]") }, Allineamento::Centro, kSlateGray);
    // Lets prepara replace [DATE] with the day's date.
    txtPagina.espressioni = true;
    piede.testi.push_back(txtPagina);
    d.piede = piede;
    return d;
}

// Closing lines for a list. Both labels are padded to 27 characters, so the range and the euro
// sign start in the same column.
QStringList chiusuraRiepilogo(const QString& intervallo, const QString& totale)
{
    return { QStringLiteral("- - - - - - - - - - - - - - - -"),
        QStringLiteral("INTERVALLO SELEZIONATO:    ") + ::Testo::taglia(intervallo),
        QStringLiteral("TOTALE IMPORTI:            € ") + ::Testo::taglia(totale) };
}

} // namespace Report
