/*
 * Builds two bar charts of what is still to be collected from the note archive and lays them out
 * as landscape report pages. calcola scans every record once, drops notes of other debtors, notes
 * whose Pagato field is ticked and notes with nothing left after the payments, and sets unreadable
 * ones aside. Each remaining residual goes to a monthly bar or to the undrawn oltre total, and,
 * when overdue, also to an age bar; the notes behind each bar are then sorted by due date. pagina
 * draws a chart and aree returns its bar rectangles; both use the same scala and
 * kSinistra/kDestra/kAlto/kBasso geometry, so a click found in aree matches the drawn bar. righe
 * and rigaDi re-read a bar's notes by position to list them.
 */
#include "pagamenti/grafici.h"

#include "archive/archivi.h"
#include "archive/pagato.h"
#include "elenchi/scansione.h"

#include <algorithm>
#include <cmath>

namespace Grafici {

namespace {

using namespace Report;

const char* const kMesi[] = { "Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
    "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre" };

// The drawing area of the bars on the landscape sheet, in mm.
constexpr double kSinistra = 42, kDestra = 282, kAlto = 48, kBasso = 160;

QString euro(Decimillesimi valore)
{
    return QStringLiteral("€ ") + Pagamenti::testoEuro(valore);
}

// A figure of the axis: whole euros when it has no cents ("€ 5.000"), else with them.
QString asse(double valore)
{
    const auto centesimi = static_cast<qint64>(std::llround(valore * 100));
    QString testo = Pagamenti::testoEuro(centesimi);
    if (centesimi % 100 == 0)
        testo.chop(3);
    return QStringLiteral("€ ") + testo;
}

QString cambiali(std::size_t quante)
{
    return quante == 1 ? QStringLiteral("1 cambiale") : QStringLiteral("%1 cambiali").arg(quante);
}

// The top of the euro axis: a round figure (1, 2 or 5 times a power of ten) times the number
// of its steps, at or above the tallest bar.
std::pair<double, double> scala(Decimillesimi massimo)
{
    // Converts ten-thousandths to euros and never goes below 1 000 €, so an empty chart still gets
    // an axis: with massimo 0, grezzo is 200, potenza 100, passo 200 and the top 1 000.
    const double euro = std::max(1000.0, double(massimo) / 10000.0);
    // Aims at about five steps between zero and the top.
    const double grezzo = euro / 5;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    double passo = potenza;
    // Picks the first of 1, 2 or 5 times the power of ten that reaches the raw step. For a tallest
    // bar of 3 700 €: grezzo 740, potenza 100, and 100, 200 and 500 fall short, so passo is 1 000
    // and the top is 4 000.
    for (const double m : { 1.0, 2.0, 5.0, 10.0 }) {
        passo = m * potenza;
        if (passo >= grezzo)
            break;
    }
    // The small epsilon keeps a quotient that floating point lands just above a whole number from
    // adding one more step.
    return { passo, passo * std::ceil(euro / passo - 1e-9) };
}

Scritta scritta(const QString& nome, QRectF area, double punti, bool grassetto,
    const QStringList& righe, Allineamento allineamento = Allineamento::Centro,
    QColor colore = Qt::black)
{
    Scritta s;
    s.nome = nome;
    s.area = area;
    s.carattere.punti = punti;
    s.carattere.grassetto = grassetto;
    s.carattere.colore = colore;
    s.righe = righe;
    s.allineamento = allineamento;
    // With more than one line, the line spacing is the area's own height, so callers size the area
    // for a single line: labels pass 4.6 mm for two or three lines. A single line leaves the
    // spacing at 0.
    s.interlinea = righe.size() > 1 ? area.height() : 0;
    return s;
}

} // namespace

QString avvisoIlleggibili(const std::vector<qint64>& posizioni)
{
    // Reuses the list's warning and swaps the phrase naming the list for one naming the chart; if
    // the phrase is absent, the text is left unchanged.
    return Scansione::avvisoIlleggibili(posizioni).replace(
        QStringLiteral("nell'elenco"), QStringLiteral("nel grafico"));
}

int barraDelMese(QDate scadenza, QDate oggi)
{
    // Only dates strictly before today count as overdue; a note due today falls in bar 1.
    if (scadenza < oggi)
        return 0;
    // Counts calendar months and ignores the day. With today in March, a note due next February
    // gives 12 + 2 − 3 = 11, so bar 12; one due next March gives 12, so -1.
    const int mesi = (scadenza.year() - oggi.year()) * 12 + scadenza.month() - oggi.month();
    return mesi <= 11 ? mesi + 1 : -1;
}

int barraDellAnzianita(int giorni)
{
    if (giorni <= 0)
        return -1;
    // Subtracting one first makes each band close on a multiple of 30: 30 days gives 29/30 = 0, 31
    // gives 1, 45 gives 1, and anything from 91 on is capped at 3.
    return std::min(3, (giorni - 1) / 30);
}

QString rigaDi(const TCambiale& c, Decimillesimi pagato)
{
    const QString somma = c.Somma.trimmed();
    // When the amount does not read, the raw text is printed in its column and the residual column
    // stays empty. Negative widths left-align the date and debtor; the figures are right-aligned
    // in 12 characters.
    const std::optional<Decimillesimi> importo = Importo::leggi(somma);
    return QStringLiteral("%1  %2  %3  resta %4")
        .arg(c.DataSca.trimmed(), -10)
        .arg(c.Debitore.simplified().left(24), -24)
        .arg(importo ? euro(*importo) : somma, 12)
        .arg(importo ? euro(*importo - pagato) : QString(), 12);
}

Decimillesimi pagatoDi(const Pagamenti::Totali& pagati, qint64 posizione)
{
    const auto trovato = pagati.find(posizione);
    return trovato == pagati.end() ? 0 : trovato->second;
}

Dati calcola(
    const QString& cartella, const QString& codFisc, const Pagamenti::Totali& pagati, QDate oggi)
{
    Dati d;
    d.oggi = oggi;
    // Normalised once here so that each record only needs a case-insensitive compare; an empty
    // filter keeps every debtor.
    d.codFisc = codFisc.trimmed().toUpper();
    d.perMese.resize(13);
    d.perMese[0].etichetta = QStringLiteral("Già\nscaduto");
    d.perMese[0].descrizione = QStringLiteral("Già scaduto");
    for (int m = 1; m <= 12; ++m) {
        // Bar m is the month m−1 after today's, the same count barraDelMese uses, so each label
        // names the month whose notes it holds.
        const QDate mese = oggi.addMonths(m - 1);
        const QString nome = QString::fromLatin1(kMesi[mese.month() - 1]);
        d.perMese[m].etichetta = nome + u'\n' + QString::number(mese.year());
        d.perMese[m].descrizione = nome + u' ' + QString::number(mese.year());
    }
    d.anzianita.resize(4);
    const char* const eta[] = { "da 1 a 30 giorni", "da 31 a 60 giorni", "da 61 a 90 giorni",
        "oltre 90 giorni" };
    const char* const brevi[] = { "1–30\ngiorni", "31–60\ngiorni", "61–90\ngiorni",
        "oltre 90\ngiorni" };
    for (int i = 0; i < 4; ++i) {
        d.anzianita[std::size_t(i)].etichetta = QString::fromUtf8(brevi[i]);
        d.anzianita[std::size_t(i)].descrizione =
            QStringLiteral("Scaduto ") + QString::fromUtf8(eta[i]);
    }

    // The four field descriptors are resolved once, in this order; campi[0] to campi[3] below
    // depend on it.
    const auto campi = Scansione::scegli<TCambiale>(kCampiCambiale,
        { &TCambiale::CodFisc, &TCambiale::Pagato, &TCambiale::DataSca, &TCambiale::Somma });
    // One scratch buffer, allocated once and passed to every field read of the scan.
    std::vector<char16_t> spazio(256);
    // Each bar's notes with their due dates, to put them in order.
    std::vector<std::vector<std::pair<qint64, qint64>>> mesi(13), anni(4);
    // A record is skipped only when its Pagato field equals this text exactly.
    const QString pagato = Pagato::campo(true);
    ArchivioCambiali archivio(cartella);
    archivio.perOgniByte([&](qint64 posizione, QByteArrayView record) {
        if (!d.codFisc.isEmpty()
            && Scansione::leggiVista(record, campi[0], spazio.data())
                    .trimmed()
                    .compare(d.codFisc, Qt::CaseInsensitive)
                != 0)
            return true;
        if (Scansione::leggiVista(record, campi[1], spazio.data()) == pagato)
            return true;
        const QDate scadenza =
            Pagamenti::leggiData(Scansione::leggiVista(record, campi[2], spazio.data()));
        const std::optional<Decimillesimi> importo =
            Importo::leggi(Scansione::leggiVista(record, campi[3], spazio.data()));
        // This check comes before the payments are applied, so a note with an unreadable date or
        // amount is reported even when its payments would have cleared it.
        if (!scadenza.isValid() || !importo || *importo < 0) {
            d.illeggibili.push_back(posizione);
            return true;
        }
        Decimillesimi residuo = *importo;
        if (const auto pagato = pagati.find(posizione); pagato != pagati.end())
            residuo -= pagato->second;
        // Notes paid in full or overpaid fall out of every bar, out of oltre and out of the
        // counts.
        if (residuo <= 0)
            return true;
        // Every kept note lands in exactly one place: a monthly bar or oltre.
        if (const int m = barraDelMese(scadenza, oggi); m >= 0) {
            d.perMese[std::size_t(m)].importo += residuo;
            mesi[std::size_t(m)].push_back({ scadenza.toJulianDay(), posizione });
        } else {
            d.oltre.importo += residuo;
            d.oltre.posizioni.push_back(posizione);
        }
        // daysTo is positive only for notes due before today, the same notes as monthly bar 0, so
        // the four age bars add up to that bar.
        if (const int a = barraDellAnzianita(int(scadenza.daysTo(oggi))); a >= 0) {
            d.anzianita[std::size_t(a)].importo += residuo;
            anni[std::size_t(a)].push_back({ scadenza.toJulianDay(), posizione });
        }
        return true;
    });
    const auto ordina = [](std::vector<std::pair<qint64, qint64>>& note, Barra& barra) {
        // The stable sort keeps the scan order for notes with the same due date.
        std::stable_sort(note.begin(), note.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        barra.posizioni.reserve(note.size());
        for (const auto& [giorno, posizione] : note)
            barra.posizioni.push_back(posizione);
    };
    for (std::size_t i = 0; i < mesi.size(); ++i)
        ordina(mesi[i], d.perMese[i]);
    for (std::size_t i = 0; i < anni.size(); ++i)
        ordina(anni[i], d.anzianita[i]);
    return d;
}

std::vector<Righe::Riga> righe(
    const QString& cartella, const std::vector<qint64>& posizioni, const Pagamenti::Totali& pagati)
{
    std::vector<Righe::Riga> trovate;
    trovate.reserve(posizioni.size());
    // One archive is opened for all the reads, and the lines come out in the order of posizioni.
    ArchivioCambiali archivio(cartella);
    for (const qint64 posizione : posizioni)
        trovate.push_back(
            { rigaDi(archivio.leggi(posizione), pagatoDi(pagati, posizione)), posizione });
    return trovate;
}

QString testoBarra(const Barra& barra)
{
    return QStringLiteral("%1: %2, %3")
        .arg(barra.descrizione, euro(barra.importo), cambiali(barra.posizioni.size()));
}

std::vector<QRectF> aree(const Dati& dati, Tipo tipo)
{
    const std::vector<Barra>& barre = dati.barre(tipo);
    Decimillesimi massimo = 0;
    for (const Barra& b : barre)
        massimo = std::max(massimo, b.importo);
    // Same scale as pagina, so the rectangles match the drawn bars.
    const double cima = scala(massimo).second;
    // Each bar gets an equal column; the bar takes its middle 60 %. With 13 monthly bars the
    // column is about 18.5 mm and the bar about 11.1 mm; with 4 age bars they are 60 and 36 mm.
    const double posto = (kDestra - kSinistra) / double(barre.size());
    std::vector<QRectF> rettangoli;
    for (std::size_t i = 0; i < barre.size(); ++i) {
        // A bar with a zero amount gets height 0; pagina then draws no rectangle for it.
        const double altezza = double(barre[i].importo) / 10000.0 / cima * (kBasso - kAlto);
        rettangoli.emplace_back(
            kSinistra + (double(i) + 0.2) * posto, kBasso - altezza, posto * 0.6, altezza);
    }
    return rettangoli;
}

Pagine pagina(const Dati& dati, Tipo tipo, int scelta)
{
    Definizione d;
    d.nome = QStringLiteral("Grafico");
    d.orizzontale = true;
    Banda& foglio = d.pagina;
    const std::vector<Barra>& barre = dati.barre(tipo);

    // The totals cover only the drawn bars: oltre is left out, and for the age chart only overdue
    // notes count.
    Decimillesimi totale = 0;
    std::size_t quante = 0;
    for (const Barra& b : barre) {
        totale += b.importo;
        quante += b.posizioni.size();
    }
    foglio.testi.push_back(scritta(QStringLiteral("titolo"), QRectF(15, 12, 267, 10), 18, true,
        { tipo == Tipo::PerMese ? QStringLiteral("Da incassare per mese")
                                : QStringLiteral("Scaduto per anzianità") },
        Allineamento::Sinistra, QColor(0x1F, 0x4E, 0x79)));
    foglio.testi.push_back(scritta(QStringLiteral("sottotitolo"), QRectF(15, 24, 267, 6), 10, false,
        { QStringLiteral("Situazione al %1 — %2 — totale %3 in %4")
                .arg(dati.oggi.toString(QStringLiteral("dd/MM/yyyy")),
                    dati.codFisc.isEmpty()
                        ? QStringLiteral("tutti i debitori")
                        : QStringLiteral("debitore con codice fiscale %1").arg(dati.codFisc),
                    euro(totale), cambiali(quante)) },
        Allineamento::Sinistra));
    foglio.testi.push_back(scritta(QStringLiteral("nota"), QRectF(15, 31, 267, 5), 8, false,
        { tipo == Tipo::PerMese
                ? QStringLiteral("Residuo delle cambiali non pagate per mese di scadenza; la "
                                 "prima barra è ciò che è già scaduto.")
                : QStringLiteral("Residuo delle cambiali scadute e non pagate per giorni di "
                                 "ritardo.") },
        Allineamento::Sinistra, QColor(0x40, 0x40, 0x40)));

    Decimillesimi massimo = 0;
    for (const Barra& b : barre)
        massimo = std::max(massimo, b.importo);
    const auto [passo, cima] = scala(massimo);
    const QColor griglia(0xC8, 0xD3, 0xDE);
    // Draws a grid line every step from zero to the top; the epsilon keeps the top line despite
    // rounding (top 4 000 and step 1 000 give five lines).
    for (int i = 0; i * passo <= cima + 1e-9; ++i) {
        const double valore = i * passo;
        const double y = kBasso - valore / cima * (kBasso - kAlto);
        // The zero line is black and thicker; the others are thin and light.
        foglio.linee.push_back({ QPointF(kSinistra, y), QPointF(kDestra, y),
            i == 0 ? QColor(Qt::black) : griglia, i == 0 ? 0.3 : 0.15 });
        foglio.testi.push_back(
            scritta(QStringLiteral("asse%1").arg(i), QRectF(10, y - 2.5, kSinistra - 12, 5), 8,
                false, { asse(valore) }, Allineamento::Destra));
    }
    // The vertical axis starts 2 mm above the drawing area.
    foglio.linee.push_back({ QPointF(kSinistra, kAlto - 2), QPointF(kSinistra, kBasso) });

    const std::vector<QRectF> rettangoli = aree(dati, tipo);
    const double posto = (kDestra - kSinistra) / double(barre.size());
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const Barra& b = barre[i];
        const QRectF& r = rettangoli[i];
        // The first monthly bar and every age bar hold overdue money and are red; the other months
        // are blue.
        const bool scaduta = tipo == Tipo::Anzianita || i == 0;
        QColor colore = scaduta ? QColor(0xC0, 0x50, 0x4D) : QColor(0x4F, 0x81, 0xBD);
        // scelta -1 matches no bar, so nothing is highlighted.
        const bool evidenziata = int(i) == scelta;
        if (evidenziata)
            colore = colore.darker(135);
        if (r.height() > 0)
            foglio.rettangoli.push_back(
                { r, evidenziata ? QColor(Qt::black) : colore, evidenziata ? 0.6 : 0, colore });
        const QRectF colonna(kSinistra + double(i) * posto, 0, posto, 0);
        if (b.importo > 0)
            foglio.testi.push_back(scritta(QStringLiteral("importo%1").arg(i),
                QRectF(colonna.left(), r.top() - 5.5, posto, 5), posto < 20 ? 8 : 10, evidenziata,
                { Pagamenti::testoEuro(b.importo) }));
        QStringList etichetta = b.etichetta.split(u'\n');
        // The note count becomes the last line of the label.
        etichetta.append(cambiali(b.posizioni.size()));
        foglio.testi.push_back(scritta(QStringLiteral("etichetta%1").arg(i),
            QRectF(colonna.left(), kBasso + 2, posto, 4.6), posto < 20 ? 8.5 : 10, evidenziata,
            etichetta));
    }

    QStringList piede;
    // Only the monthly chart mentions oltre, naming the last drawn month, lowercased, as the
    // limit.
    if (tipo == Tipo::PerMese && !dati.oltre.posizioni.empty())
        piede.append(QStringLiteral("Non mostrate: %1 in scadenza dopo %2, per %3.")
                         .arg(cambiali(dati.oltre.posizioni.size()),
                             barre.back().descrizione.toLower(), euro(dati.oltre.importo)));
    if (dati.senzaPagamenti)
        piede.append(QStringLiteral("Attenzione: i pagamenti registrati non sono disponibili; gli "
                                    "importi sono quelli delle cambiali, senza i pagamenti."));
    if (!dati.illeggibili.empty())
        piede.append(avvisoIlleggibili(dati.illeggibili));
    piede.append(
        QStringLiteral("Stampato il %1.").arg(dati.oggi.toString(QStringLiteral("dd/MM/yyyy"))));
    foglio.testi.push_back(scritta(QStringLiteral("piede"), QRectF(15, 182, 267, 5), 8, false,
        piede, Allineamento::Sinistra, QColor(0x40, 0x40, 0x40)));
    // quante counts only the drawn bars, so the age chart can show this message while notes not
    // yet due exist.
    if (quante == 0)
        foglio.testi.push_back(
            scritta(QStringLiteral("vuoto"), QRectF(kSinistra, 95, kDestra - kSinistra, 10), 14,
                true, { QStringLiteral("Nessuna cambiale da incassare") }, Allineamento::Centro,
                QColor(0x1F, 0x4E, 0x79)));
    return prepara(d, dati.oggi);
}

} // namespace Grafici
