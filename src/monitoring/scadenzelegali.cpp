#include "monitoring/scadenzelegali.h"

#include "archive/cambiale.h"
#include "monitoring/scadenze.h"

#include <algorithm>
#include <limits>

namespace ScadenzeLegali {

namespace {

QString data(QDate giorno)
{
    return giorno.toString(QStringLiteral("dd/MM/yyyy"));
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
    s.giorniAlProtesto = CalendarioLegale::giorniLavorativi(oggi, t.protestoEntro, propri);
    // giorniLavorativi() counts the open days after today: today itself, when it is the last
    // day, counts as 0 days left, and a closed today before the term changes nothing.
    if (oggi > t.protestoEntro)
        s.giorniAlProtesto = std::min(s.giorniAlProtesto, -1);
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
    // terms; then the due date, the first day of payment and the amount.
    QString segno(kLarghezzaSegno, u' ');
    if (s.protestoVicino)
        segno = Righe::colonna(QStringLiteral("» PROTESTO"), kLarghezzaSegno);
    else if (s.prescrizioneVicina)
        segno = Righe::colonna(QStringLiteral("» PRESCRIVE"), kLarghezzaSegno);
    const QString protesto = s.giorniAlProtesto >= 0
        ? QStringLiteral("(%1 gg lav.)").arg(s.giorniAlProtesto)
        : QStringLiteral("(scaduto)");
    const QString prescrizione = s.giorniAllaPrescrizione >= 0
        ? QStringLiteral("(%1 gg)").arg(s.giorniAllaPrescrizione)
        : QStringLiteral("(prescritta)");
    return segno + Righe::colonna(c.Debitore, 22) + QStringLiteral("  Protesto entro ")
        + data(t.protestoEntro) + u' ' + Righe::colonna(protesto, 12)
        + QStringLiteral("  Prescrizione ") + data(t.prescrizione) + u' '
        + Righe::colonna(prescrizione, 12) + QStringLiteral("  Scad. ") + data(t.scadenza)
        + QStringLiteral("  Pagabile dal ") + data(t.pagabileDal) + QStringLiteral("  \u20AC ")
        + Testo::taglia(c.Somma)
        + (t.interrotta.isValid()
                ? QStringLiteral("  Prescrizione interrotta: diffida ricevuta il ")
                    + data(t.interrotta)
                : QString());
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
