#include "monitoring/scadenzelegali.h"

#include "archive/cambiale.h"
#include "monitoring/scadenze.h"

#include <algorithm>
#include <limits>

namespace ScadenzeLegali {

namespace {

// "dd/MM/yyyy" by hand: the list writes four dates on each of tens of thousands of lines, and
// QDate::toString() with a format costs more than the rest of the line.
QString data(QDate giorno)
{
    int anno = 0, mese = 0, di = 0;
    giorno.getDate(&anno, &mese, &di);
    if (!giorno.isValid() || anno < 1000 || anno > 9999)
        return giorno.toString(QStringLiteral("dd/MM/yyyy"));
    const auto cifra = [](int n) { return char16_t(u'0' + n % 10); };
    const char16_t testo[] = { cifra(di / 10), cifra(di), u'/', cifra(mese / 10), cifra(mese), u'/',
        cifra(anno / 1000), cifra(anno / 100), cifra(anno / 10), cifra(anno) };
    return QString(reinterpret_cast<const QChar*>(testo), 10);
}

// Where a note goes in the list: its next term, then the note itself.
qint64 chiave(const Situazione& s, const Termini& t)
{
    // Both terms past: after every note with a term ahead, the earliest prescription first.
    constexpr qint64 kDopo = qint64(1) << 40;
    return s.prossimo.isValid() ? s.prossimo.toJulianDay() : kDopo + t.prescrizione.toJulianDay();
}

} // namespace

std::optional<Termini> termini(QStringView dataSca, const CalendarioLegale::GiorniChiusura& propri)
{
    const QDate scadenza = Scadenze::leggiData(dataSca);
    if (!scadenza.isValid())
        return std::nullopt;
    Termini t { scadenza, CalendarioLegale::pagabileDal(scadenza, propri),
        CalendarioLegale::protestoEntro(scadenza, propri), CalendarioLegale::prescrizione(scadenza),
        {} };
    if (!t.pagabileDal.isValid() || !t.protestoEntro.isValid() || !t.prescrizione.isValid())
        return std::nullopt;
    return t;
}

void interrompi(Termini& t, QDate ricevuta)
{
    if (!ricevuta.isValid())
        return;
    const QDate nuova = CalendarioLegale::prescrizione(ricevuta);
    if (nuova.isValid() && nuova > t.prescrizione) {
        t.prescrizione = nuova;
        t.interrotta = ricevuta;
    }
}

QDate ricevutaDi(const Diffide& diffide, qint64 posizione, QStringView dataSca)
{
    const auto trovata = diffide.find(posizione);
    if (trovata == diffide.end()
        || Testo::tagliata(dataSca) != Testo::tagliata(trovata->second.scadenza))
        return {};
    return trovata->second.ricevuta;
}

QString testo(const Termini& t)
{
    QString testo =
        QStringLiteral("Pagabile dal %1  \u00B7  Protesto entro %2  \u00B7  Prescrizione %3")
            .arg(data(t.pagabileDal), data(t.protestoEntro), data(t.prescrizione));
    if (t.interrotta.isValid())
        testo +=
            QStringLiteral(" (interrotta dalla diffida ricevuta il %1)").arg(data(t.interrotta));
    return testo;
}

Situazione situazione(const Termini& t, QDate oggi, const CalendarioLegale::GiorniChiusura& propri)
{
    Situazione s;
    // giorniLavorativi() counts the open days after today: today itself, when it is the last
    // day, counts as 0 days left, and a closed today before the term changes nothing. A term
    // past is only past: counting the days since, one by one over the years of an old note,
    // would cost the list seconds on a large archive.
    s.giorniAlProtesto = oggi > t.protestoEntro
        ? -1
        : CalendarioLegale::giorniLavorativi(oggi, t.protestoEntro, propri);
    s.giorniAllaPrescrizione = int(oggi.daysTo(t.prescrizione));
    s.protestoVicino = oggi <= t.protestoEntro && s.giorniAlProtesto <= kGiorniProtesto;
    s.prescrizioneVicina =
        s.giorniAllaPrescrizione >= 0 && s.giorniAllaPrescrizione <= kGiorniPrescrizione;
    if (oggi <= t.protestoEntro)
        s.prossimo = t.protestoEntro;
    else if (oggi <= t.prescrizione)
        s.prossimo = t.prescrizione;
    return s;
}

QString riga(const TCambiale& c, const Termini& t, const Situazione& s)
{
    // What decides comes first, so it shows without scrolling: the mark, the debtor, the two
    // terms; then the due date, the first day of payment and the amount. Built in one string:
    // the list makes tens of thousands of these lines.
    QString riga;
    riga.reserve(200);
    const auto colonna = [&riga](QStringView testo, int larghezza) {
        const QStringView tagliato = Testo::tagliata(testo).left(larghezza);
        riga += tagliato;
        for (qsizetype k = tagliato.size(); k < larghezza; ++k)
            riga += u' ';
    };
    if (s.protestoVicino)
        colonna(u"» PROTESTO", kLarghezzaSegno);
    else if (s.prescrizioneVicina)
        colonna(u"» PRESCRIVE", kLarghezzaSegno);
    else
        colonna(u"", kLarghezzaSegno);
    colonna(c.Debitore, 22);
    riga += u"  Protesto entro ";
    riga += data(t.protestoEntro);
    riga += u' ';
    colonna(s.giorniAlProtesto >= 0 ? QStringLiteral("(%1 gg lav.)").arg(s.giorniAlProtesto)
                                    : QStringLiteral("(scaduto)"),
        12);
    riga += u"  Prescrizione ";
    riga += data(t.prescrizione);
    riga += u' ';
    colonna(s.giorniAllaPrescrizione >= 0 ? QStringLiteral("(%1 gg)").arg(s.giorniAllaPrescrizione)
                                          : QStringLiteral("(prescritta)"),
        12);
    riga += u"  Scad. ";
    riga += data(t.scadenza);
    riga += u"  Pagabile dal ";
    riga += data(t.pagabileDal);
    riga += u"  \u20AC ";
    riga += Testo::tagliata(c.Somma);
    if (t.interrotta.isValid()) {
        riga += u"  Prescrizione interrotta: diffida ricevuta il ";
        riga += data(t.interrotta);
    }
    return riga;
}

QString rigaDi(
    const TCambiale& c, QDate oggi, const CalendarioLegale::GiorniChiusura& propri, QDate ricevuta)
{
    std::optional<Termini> t = termini(c.DataSca, propri);
    if (!t)
        return {};
    interrompi(*t, ricevuta);
    return riga(c, *t, situazione(*t, oggi, propri));
}

Scansione::Raccolta elenco(const QString& cartella, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri, const Diffide& diffide)
{
    const auto campi = Scansione::scegli<TCambiale>(kCampiCambiale,
        { &TCambiale::Debitore, &TCambiale::DataSca, &TCambiale::Somma, &TCambiale::Pagato });
    std::vector<qint64> chiavi;
    qint64 posizione = 0; // every record is examined, in order, from the first
    Scansione::Raccolta raccolta = Scansione::scansiona(cartella + QLatin1String(kFileCambiali),
        kLunghezzaCambiale, [&](QByteArrayView record, QString& testoRiga) {
            ++posizione;
            if (!Scadenze::nonPagata(Scansione::leggi(record, campi[3])))
                return Scansione::Esame::Salta;
            TCambiale c;
            c.DataSca = Scansione::leggi(record, campi[1]);
            std::optional<Termini> t = termini(c.DataSca, propri);
            if (!t)
                return Scansione::Esame::Illeggibile;
            if (!diffide.empty())
                interrompi(*t, ricevutaDi(diffide, posizione, c.DataSca));
            c.Debitore = Scansione::leggi(record, campi[0]);
            c.Somma = Scansione::leggi(record, campi[2]);
            const Situazione s = situazione(*t, oggi, propri);
            testoRiga = riga(c, *t, s);
            chiavi.push_back(chiave(s, *t));
            return Scansione::Esame::Riga;
        });
    // The nearest term first; notes with the same term in the order of every list.
    std::vector<size_t> ordine(raccolta.righe.size());
    for (size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) {
        if (chiavi[a] != chiavi[b])
            return chiavi[a] < chiavi[b];
        return Righe::precede(
            raccolta.righe[a].testo.sliced(15), raccolta.righe[b].testo.sliced(15));
    });
    std::vector<Righe::Riga> ordinate;
    ordinate.reserve(ordine.size());
    for (size_t i : ordine)
        ordinate.push_back(std::move(raccolta.righe[i]));
    raccolta.righe = std::move(ordinate);
    raccolta.ordinata = true;
    return raccolta;
}

void conta(Conteggi& conteggi, QStringView dataSca, QStringView pagato, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri, QDate ricevuta)
{
    if (!Scadenze::nonPagata(pagato))
        return;
    std::optional<Termini> t = termini(dataSca, propri);
    if (!t)
        return;
    interrompi(*t, ricevuta);
    const Situazione s = situazione(*t, oggi, propri);
    conteggi.daProtestare += s.protestoVicino;
    conteggi.inPrescrizione += s.prescrizioneVicina;
}

} // namespace ScadenzeLegali
