/*
 * Builds one debtor's statement of unpaid notes and lays it out for printing. calcola scans every
 * archive record, keeps the notes matching the debtor by tax code (or by name when the code is
 * blank) and not marked paid. For each it works out residual, interest and days late from the
 * recorded payments and the legal rates. It then sorts the notes by due date and sums the totals
 * and the age bands. stampa turns an Estratto into a report definition with a title band, a data
 * band made of one text per column, and a footer holding totals, bands and notes, then prepares
 * and numbers the pages. fasciaDi and nomeFascia give the bands used both here and on screen.
 */
#include "pagamenti/estrattoconto.h"

#include "archive/archivi.h"
#include "archive/pagato.h"
#include "elenchi/scansione.h"

#include <algorithm>

namespace EstrattoConto {

namespace {

using namespace Report;

// The column widths in kColonne add up to exactly this: 14+24+25+23+25+15+24+30 = 180.
constexpr double kLarghezza = 180; // mm between the margins
// Height in mm of one printed line. It serves as both row height and line spacing for the
// multi-line column texts.
constexpr double kInterlinea = 5;

struct Colonna
{
    const char* titolo;
    double larghezza;
    Allineamento allineamento;
};
// clang-format off
constexpr Colonna kColonne[] = {
    {"N.", 14, Allineamento::Destra},          {"Scadenza", 24, Allineamento::Centro},
    {"Importo", 25, Allineamento::Destra},     {"Pagato", 23, Allineamento::Destra},
    {"Residuo", 25, Allineamento::Destra},     {"Giorni", 15, Allineamento::Destra},
    {"Interessi", 24, Allineamento::Destra},   {"Dovuto", 30, Allineamento::Destra},
};
// clang-format on

QString euro(Decimillesimi valore)
{
    return Pagamenti::testoEuro(valore);
}

// Fills a Scritta in one call. An interlinea of 0 suits single-line texts.
Scritta scritta(const QString& nome, QRectF area, double punti, bool grassetto,
    Allineamento allineamento, QStringList righe, double interlinea = 0)
{
    Scritta s;
    s.nome = nome;
    s.area = area;
    s.carattere.punti = punti;
    s.carattere.grassetto = grassetto;
    s.allineamento = allineamento;
    s.righe = std::move(righe);
    s.interlinea = interlinea;
    return s;
}

// One text object per column, side by side, `righe[c]` the lines of column c.
void colonne(Banda& banda, double y, const std::vector<QStringList>& righe, bool grassetto,
    const QString& prefisso)
{
    // x adds up the column widths. Each text is inset 1 mm on each side so neighbouring columns
    // never touch, and is named prefix plus index, e.g. "colonna0" to "colonna7". righe needs one
    // entry per column.
    double x = 0;
    for (std::size_t c = 0; c < std::size(kColonne); ++c) {
        banda.testi.push_back(scritta(prefisso + QString::number(c),
            QRectF(x + 1, y, kColonne[c].larghezza - 2, kInterlinea), 9, grassetto,
            kColonne[c].allineamento, righe[c], kInterlinea));
        x += kColonne[c].larghezza;
    }
}

} // namespace

// Bounds are inclusive: 0 or fewer days is "a scadere", 30 is Da1a30, 31 is Da31a60, 90 is Da61a90
// and 91 is Oltre90.
Fascia fasciaDi(int giorniRitardo)
{
    if (giorniRitardo <= 0)
        return AScadere;
    if (giorniRitardo <= 30)
        return Da1a30;
    if (giorniRitardo <= 60)
        return Da31a60;
    if (giorniRitardo <= 90)
        return Da61a90;
    return Oltre90;
}

QString nomeFascia(Fascia fascia)
{
    switch (fascia) {
    case AScadere:
        return QStringLiteral("a scadere");
    case Da1a30:
        return QStringLiteral("da 1 a 30 giorni");
    case Da31a60:
        return QStringLiteral("da 31 a 60 giorni");
    case Da61a90:
        return QStringLiteral("da 61 a 90 giorni");
    case Oltre90:
    // Oltre90 and the kFasce count both fall through to the last label, so every value gets a
    // name.
    case kFasce:
        break;
    }
    return QStringLiteral("oltre 90 giorni");
}

Estratto calcola(const QString& cartella, const Debitore& debitore,
    const Pagamenti::PerPosizione& pagamenti, QDate oggi, const Interessi::Tabella& tassi)
{
    Estratto e;
    e.debitore = debitore;
    e.oggi = oggi;
    // With a tax code, records match on it, ignoring case. Only when it is blank do they match on
    // the trimmed name, so with both blank the records with a blank debtor match.
    const QString codFisc = debitore.codFisc.trimmed();
    const QString nome = debitore.nome.trimmed();
    // campi follows the order of this list: 0 tax code, 1 debtor, 2 paid mark, 3 due date, 4
    // amount.
    const auto campi = Scansione::scegli<TCambiale>(kCampiCambiale,
        { &TCambiale::CodFisc, &TCambiale::Debitore, &TCambiale::Pagato, &TCambiale::DataSca,
            &TCambiale::Somma });
    // Scratch buffer for leggiVista, reused for every record.
    std::vector<char16_t> spazio(256);
    // Gives versati something to refer to when a note has no payments.
    static const std::vector<Interessi::Versamento> nessuno;
    ArchivioCambiali archivio(cartella);
    // Every path returns true, so the scan visits each record.
    archivio.perOgniByte([&](qint64 posizione, QByteArrayView record) {
        if (!codFisc.isEmpty()) {
            if (Scansione::leggiVista(record, campi[0], spazio.data())
                    .trimmed()
                    .compare(codFisc, Qt::CaseInsensitive)
                != 0)
                return true;
        } else if (Scansione::leggiVista(record, campi[1], spazio.data())
                       .trimmed()
                       .compare(nome, Qt::CaseInsensitive)
            != 0) {
            return true;
        }
        // An unreadable paid mark counts as not paid.
        if (Pagato::spunta(Scansione::leggi(record, campi[2])).value_or(false))
            return true;
        const QDate scadenza = Pagamenti::leggiData(Scansione::leggi(record, campi[3]));
        const std::optional<Decimillesimi> importo =
            Importo::leggi(Scansione::leggi(record, campi[4]));
        // Only the debtor's own records reach this point. An invalid date, or a missing or
        // negative amount, lists the position among the unreadable ones and keeps it out of the
        // rows and totals.
        if (!scadenza.isValid() || !importo || *importo < 0) {
            e.illeggibili.push_back(posizione);
            return true;
        }
        const auto trovati = pagamenti.find(posizione);
        const std::vector<Interessi::Versamento>& versati =
            trovati == pagamenti.end() ? nessuno : trovati->second;
        Riga r;
        r.posizione = posizione;
        r.debitore = Scansione::leggi(record, campi[1]).trimmed();
        r.scadenza = scadenza;
        r.importo = *importo;
        const Interessi::Calcolo calcolo =
            Interessi::calcola(*importo, scadenza, versati, oggi, tassi);
        r.residuo = calcolo.residuo;
        // Paid is worked out as the amount minus the residual after Interessi::calcola, not summed
        // from the payments: an amount of 500 with 200 left shows 300 paid.
        r.pagato = r.importo - r.residuo;
        r.interessi = calcolo.interessi;
        r.annoSenzaTasso = calcolo.annoSenzaTasso;
        // Days late never go below zero: a note due in 10 days gives daysTo -10, which becomes 0
        // and falls in "a scadere".
        r.giorniRitardo = std::max<qint64>(0, scadenza.daysTo(oggi));
        e.righe.push_back(std::move(r));
        return true;
    });
    // A stable sort keeps archive order for notes due on the same day.
    std::stable_sort(e.righe.begin(), e.righe.end(),
        [](const Riga& a, const Riga& b) { return a.scadenza < b.scadenza; });
    for (const Riga& r : e.righe) {
        e.importo += r.importo;
        e.pagato += r.pagato;
        e.residuo += r.residuo;
        e.interessi += r.interessi;
        const Fascia f = fasciaDi(r.giorniRitardo);
        // Bands hold residuals, not face amounts: a note 45 days late adds its residual and one
        // count to Da31a60.
        e.fasce[f] += r.residuo;
        ++e.conteggi[f];
    }
    // When the search used the tax code and no name, the name comes from the earliest-due note.
    if (e.debitore.nome.trimmed().isEmpty() && !e.righe.empty())
        e.debitore.nome = e.righe.front().debitore;
    return e;
}

Pagine stampa(const Estratto& e, const QString& creditore)
{
    Definizione d;
    d.nome = QStringLiteral("EstrattoConto");
    d.margini = { 15, 15, 15, 18 };

    Banda titolo;
    double y = 0;
    // The creditor line appears only when one is set, and pushes the rest down 7 mm. With it, the
    // title sits at 7, the debtor at 18, the date at 25 and the column headers at 34, so the band
    // is 34+5+2 = 41 mm.
    if (!creditore.trimmed().isEmpty()) {
        titolo.testi.push_back(scritta(QStringLiteral("creditore"), QRectF(0, y, kLarghezza, 5), 9,
            false, Allineamento::Sinistra, { creditore.simplified() }));
        y += 7;
    }
    titolo.testi.push_back(scritta(QStringLiteral("titolo"), QRectF(0, y, kLarghezza, 9), 16, true,
        Allineamento::Sinistra, { QStringLiteral("Estratto conto del debitore") }));
    y += 11;
    QString chi = e.debitore.nome.simplified();
    if (!e.debitore.codFisc.trimmed().isEmpty())
        chi += (chi.isEmpty() ? QStringLiteral("Codice fiscale ")
                              : QStringLiteral(" — codice fiscale "))
            + e.debitore.codFisc.trimmed().toUpper();
    titolo.testi.push_back(scritta(QStringLiteral("debitore"), QRectF(0, y, kLarghezza, 6), 11,
        true, Allineamento::Sinistra, { chi }));
    y += 7;
    titolo.testi.push_back(scritta(QStringLiteral("data"), QRectF(0, y, kLarghezza, 5), 9, false,
        Allineamento::Sinistra,
        { QStringLiteral("Situazione al %1 delle cambiali non pagate; interessi al tasso legale "
                         "dal giorno della scadenza (art. 1282 e 1284 c.c.).")
                .arg(e.oggi.toString(QStringLiteral("dd/MM/yyyy"))) }));
    y += 9;
    std::vector<QStringList> intestazioni;
    for (const Colonna& c : kColonne)
        intestazioni.push_back({ QString::fromUtf8(c.titolo) });
    colonne(titolo, y, intestazioni, true, QStringLiteral("intestazione"));
    // Rule half a millimetre below the header row.
    titolo.linee.push_back(
        { QPointF(0, y + kInterlinea + 0.5), QPointF(kLarghezza, y + kInterlinea + 0.5) });
    titolo.altezza = y + kInterlinea + 2;
    d.titolo = titolo;

    // Each column collects one line per note, so the data band holds eight multi-line texts rather
    // than a text per cell.
    std::vector<QStringList> righe(std::size(kColonne));
    for (const Riga& r : e.righe) {
        righe[0].append(QString::number(r.posizione));
        righe[1].append(r.scadenza.toString(QStringLiteral("dd/MM/yyyy")));
        righe[2].append(euro(r.importo));
        righe[3].append(euro(r.pagato));
        righe[4].append(euro(r.residuo));
        righe[5].append(QString::number(r.giorniRitardo));
        righe[6].append(euro(r.interessi) + (r.annoSenzaTasso ? QStringLiteral("*") : QString()));
        righe[7].append(euro(r.dovuto()));
    }
    if (e.righe.empty())
        righe[1].append(QString());
    Banda dati;
    dati.divisibile = true;
    colonne(dati, 0, righe, false, QStringLiteral("colonna"));
    if (e.righe.empty())
        dati.testi.push_back(scritta(QStringLiteral("nessuna"),
            QRectF(0, 0, kLarghezza, kInterlinea), 9, false, Allineamento::Sinistra,
            { QStringLiteral("Nessuna cambiale non pagata per questo debitore.") }));
    // One line per note plus 1 mm, with room for at least one line for the "nessuna" message: 3
    // notes give 16 mm, none gives 6.
    dati.altezza = std::max<qsizetype>(1, e.righe.size()) * kInterlinea + 1;
    d.dati = dati;

    Banda piede;
    piede.linee.push_back({ QPointF(0, 0.5), QPointF(kLarghezza, 0.5) });
    std::vector<QStringList> totali(std::size(kColonne));
    // Due date and days late (columns 1 and 5) have no total and stay empty.
    totali[0] = QStringList { QStringLiteral("Totale") };
    totali[2] = QStringList { euro(e.importo) };
    totali[3] = QStringList { euro(e.pagato) };
    totali[4] = QStringList { euro(e.residuo) };
    totali[6] = QStringList { euro(e.interessi) };
    totali[7] = QStringList { euro(e.dovuto()) };
    colonne(piede, 1.5, totali, true, QStringLiteral("totale"));
    // piede.testi[0] is column 0's text, since the footer had no texts before. It widens over
    // columns 0 and 1 (14+24-2 = 36 mm) and aligns left so "Totale" fits.
    piede.testi[0].area.setWidth(kColonne[0].larghezza + kColonne[1].larghezza - 2);
    piede.testi[0].allineamento = Allineamento::Sinistra;
    double yp = 12;
    piede.testi.push_back(scritta(QStringLiteral("anzianita"), QRectF(0, yp, kLarghezza, 6), 11,
        true, Allineamento::Sinistra, { QStringLiteral("Residuo per anzianità dello scaduto") }));
    yp += 7;
    QStringList fasce, conteggi, importi;
    for (int f = 0; f < kFasce; ++f) {
        fasce.append(nomeFascia(Fascia(f)));
        // The count takes the singular only for exactly one note.
        conteggi.append(e.conteggi[f] == 1 ? QStringLiteral("1 cambiale")
                                           : QStringLiteral("%1 cambiali").arg(e.conteggi[f]));
        importi.append(QStringLiteral("€ ") + euro(e.fasce[f]));
    }
    piede.testi.push_back(scritta(QStringLiteral("fasce"), QRectF(0, yp, 50, kInterlinea), 9, false,
        Allineamento::Sinistra, fasce, kInterlinea));
    piede.testi.push_back(scritta(QStringLiteral("conteggi"), QRectF(50, yp, 30, kInterlinea), 9,
        false, Allineamento::Destra, conteggi, kInterlinea));
    piede.testi.push_back(scritta(QStringLiteral("importiFasce"), QRectF(80, yp, 40, kInterlinea),
        9, false, Allineamento::Destra, importi, kInterlinea));
    // Skips the five band lines plus a 4 mm gap: 19 + 25 + 4 = 48.
    yp += int(kFasce) * kInterlinea + 4;
    QStringList note;
    // The asterisk footnote appears only when some row carries the asterisk.
    if (std::any_of(e.righe.begin(), e.righe.end(), [](const Riga& r) { return r.annoSenzaTasso; }))
        note.append(QStringLiteral("* Per alcuni anni il tasso legale non è noto al programma: "
                                   "quei giorni non sono conteggiati."));
    if (!e.illeggibili.empty())
        note.append(Scansione::avvisoIlleggibili(e.illeggibili));
    note.append(
        QStringLiteral("Stampato il %1.").arg(e.oggi.toString(QStringLiteral("dd/MM/yyyy"))));
    piede.testi.push_back(scritta(QStringLiteral("note"), QRectF(0, yp, kLarghezza, kInterlinea), 8,
        false, Allineamento::Sinistra, note, kInterlinea));
    // With just the printing date in the notes, the footer is 48 + 5 + 2 = 55 mm.
    piede.altezza = yp + note.size() * kInterlinea + 2;
    d.piede = piede;

    Pagine pagine = prepara(d, e.oggi);
    numera(pagine);
    return pagine;
}

} // namespace EstrattoConto
