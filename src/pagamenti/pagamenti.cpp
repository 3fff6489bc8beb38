/*
 * Records, corrects and removes a note's payments in the SQL table pagamenti, keyed by the note's
 * archive position, and derives from them the residual, the interest through Interessi::calcola
 * and the line shown to the user. Amounts move as whole cents (qint64) in the table and the forms,
 * and as Decimillesimi, 100 per cent, toward the interest code. registra and rimuovi change the
 * table inside one transaction and compare the note's paid state before and after. Only when that
 * state flips do they write the archive's Pagato field afterwards, so a failed archive write
 * leaves the payments stored and is reported in Esito.
 */
#include "pagamenti/pagamenti.h"

#include "archive/archivi.h"
#include "archive/pagato.h"
#include "pagamenti/database.h"

#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>

namespace Pagamenti {

namespace {

// Dates are stored as ISO text, so ORDER BY data sorts them by day and SQLite's julianday() in
// tutti() can read them.
const QString kFormatoData = QStringLiteral("yyyy-MM-dd");
const QString kFormatoMomento = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The index in nomiModi() is the enumerator's value, so a stored name maps back to its Modo; a
// name not in the list, an empty one included, reads as Altro.
Modo modoDa(const QString& nome)
{
    const qsizetype i = nomiModi().indexOf(nome);
    return i < 0 ? Modo::Altro : static_cast<Modo>(i);
}

// 100 Decimillesimi make one cent, so 12,34 € (123400) gives 1234 cents, while 12,345 € (123450)
// leaves a remainder and gives none. The bound of 10^18 cents keeps the result within qint64.
std::optional<qint64> inCentesimi(std::optional<Importo::Decimillesimi> valore)
{
    constexpr Importo::Decimillesimi kMassimo = Importo::Decimillesimi(1'000'000'000'000'000) * 100;
    if (!valore || *valore % 100 != 0 || *valore > kMassimo || *valore < -kMassimo)
        return std::nullopt;
    return static_cast<qint64>(*valore / 100);
}

// A text for a NOT NULL column: a null QString would bind as NULL.
QVariant testo(const QString& s)
{
    return QVariant(s.isNull() ? QStringLiteral("") : s);
}

// Each stored cent amount is scaled to Decimillesimi for Interessi::calcola; dates and order are
// kept.
std::vector<Interessi::Versamento> versamenti(const std::vector<Pagamento>& pagamenti)
{
    std::vector<Interessi::Versamento> v;
    v.reserve(pagamenti.size());
    for (const Pagamento& p : pagamenti)
        v.push_back({ p.data, Importo::Decimillesimi(p.centesimi) * 100 });
    return v;
}

// Negative when the payments exceed the note's amount; none when the amount does not read.
std::optional<qint64> residuo(const TCambiale& cambiale, const std::vector<Pagamento>& pagamenti)
{
    const std::optional<qint64> importo = centesimiDi(cambiale);
    if (!importo)
        return std::nullopt;
    return *importo - totale(pagamenti);
}

// Paid in full, or beyond (the note's amount lowered after the payments).
bool saldata(const TCambiale& cambiale, const std::vector<Pagamento>& pagamenti)
{
    // A note whose amount does not read never counts as paid.
    const std::optional<qint64> resta = residuo(cambiale, pagamenti);
    return resta && *resta <= 0;
}

// Sets or clears Pagato in the archive after the payments changed; the payments stay stored
// when the archive cannot be written, and the result says so.
void spunta(const QString& cartella, qint64 posizione, bool pagata, Esito& esito)
{
    // Only ErroreArchivio is caught: esito.spunta then stays Invariata and the error text goes to
    // the caller, while the transaction holding the payments has already ended.
    try {
        ArchivioCambiali(cartella).modifica(
            posizione, [&](TCambiale& c) { c.Pagato = Pagato::campo(pagata); });
        esito.spunta = pagata ? Spunta::Messa : Spunta::Tolta;
    } catch (const ErroreArchivio& e) {
        esito.erroreArchivio = QString::fromUtf8(e.what());
    }
}

} // namespace

const QStringList& nomiModi()
{
    // The order must match Modo, since nomeModo and modoDa index this list by the enumerator's
    // value and these names are what the table stores.
    static const QStringList nomi = { QStringLiteral("Contanti"), QStringLiteral("Bonifico"),
        QStringLiteral("Assegno"), QStringLiteral("Altro") };
    return nomi;
}

QString nomeModo(Modo modo)
{
    return nomiModi().at(static_cast<int>(modo));
}

Copia copiaDi(const TCambiale& c)
{
    // Trimmed, so differences in surrounding spaces do not make the same note look different.
    return { c.Debitore.trimmed(), c.CodFisc.trimmed(), c.DataSca.trimmed(), c.Somma.trimmed() };
}

std::optional<qint64> centesimiDi(const TCambiale& cambiale)
{
    // Zero passes here, unlike in leggiCentesimi, so a note of 0,00 has a readable amount and a
    // residual of zero or less.
    const std::optional<qint64> c = inCentesimi(Importo::leggi(cambiale.Somma));
    if (!c || *c < 0)
        return std::nullopt;
    return c;
}

// Accepts only d/m/yyyy, with one or two digits for day and month and exactly four for the year:
// "5/3/2025" gives 5 March 2025. Any other character, a missing or extra slash or an empty text
// give an invalid date, and so does an impossible day such as "31/02/2025", which QDate rejects.
QDate leggiData(QStringView testo)
{
    // Read by hand, without allocating: the scans read a date from every record.
    const QStringView t = testo.trimmed();
    int parti[3] = { 0, 0, 0 };
    int cifre[3] = { 0, 0, 0 };
    int parte = 0;
    for (const QChar c : t) {
        if (c == u'/') {
            // A third slash would make a fourth part.
            if (++parte > 2)
                return {};
        } else if (c >= u'0' && c <= u'9') {
            parti[parte] = parti[parte] * 10 + (c.unicode() - u'0');
            ++cifre[parte];
        } else {
            return {};
        }
    }
    // cifre counts the digits of each part, so "05/03/25" (two-digit year) and "5//2025" (empty
    // month) are refused here.
    if (parte != 2 || cifre[0] < 1 || cifre[0] > 2 || cifre[1] < 1 || cifre[1] > 2 || cifre[2] != 4)
        return {};
    return QDate(parti[2], parti[1], parti[0]);
}

std::optional<qint64> leggiCentesimi(QStringView testo)
{
    // Zero and negative amounts are refused, so a payment always lowers the residual.
    const std::optional<qint64> c = inCentesimi(Importo::leggi(testo));
    if (!c || *c <= 0)
        return std::nullopt;
    return c;
}

QString testoEuro(qint64 centesimi)
{
    const bool negativo = centesimi < 0;
    // Negated in unsigned arithmetic so that the smallest qint64 does not overflow.
    const quint64 assoluto = negativo ? 0 - quint64(centesimi) : quint64(centesimi);
    QString euro = QString::number(assoluto / 100);
    // A dot goes in every three digits from the right: "1234567" becomes "1.234.567"; with three
    // digits or fewer the loop does not run.
    for (qsizetype i = euro.size() - 3; i > 0; i -= 3)
        euro.insert(i, u'.');
    // Cents are padded to two digits: -125005 becomes "-1.250,05".
    return (negativo ? QStringLiteral("-") : QString()) + euro + u','
        + QStringLiteral("%1").arg(assoluto % 100, 2, 10, QLatin1Char('0'));
}

QString testoEuro(Importo::Decimillesimi valore)
{
    // Half up to the cent, for amounts that carry more decimals.
    const Importo::Decimillesimi centesimi =
        valore >= 0 ? (valore + 50) / 100 : (valore - 50) / 100;
    return testoEuro(static_cast<qint64>(centesimi));
}

qint64 totale(const std::vector<Pagamento>& pagamenti)
{
    qint64 somma = 0;
    for (const Pagamento& p : pagamenti)
        somma += p.centesimi;
    return somma;
}

// The checks run in this order and the first that fails gives the message; a payment equal to the
// residual passes, one cent more is refused.
std::optional<QString> rifiuto(const TCambiale& cambiale, const std::vector<Pagamento>& altri,
    const Pagamento& nuovo, QDate oggi)
{
    const std::optional<qint64> importo = centesimiDi(cambiale);
    if (!importo)
        return QStringLiteral("L'importo della cambiale non è leggibile: correggerlo e salvare "
                              "la scheda prima di registrare i pagamenti.");
    if (!nuovo.data.isValid())
        return QStringLiteral("Indicare la data del pagamento nella forma gg/mm/aaaa.");
    if (nuovo.centesimi <= 0)
        return QStringLiteral("Indicare l'importo del pagamento, maggiore di zero, in euro e "
                              "centesimi.");
    if (nuovo.data > oggi)
        return QStringLiteral("La data del pagamento (%1) è successiva a oggi: si possono "
                              "registrare solo pagamenti già ricevuti.")
            .arg(nuovo.data.toString(QStringLiteral("dd/MM/yyyy")));
    // An emission date that does not read skips this check instead of refusing the payment.
    if (const QDate emissione = leggiData(cambiale.DataEmi);
        emissione.isValid() && nuovo.data < emissione)
        return QStringLiteral("La data del pagamento (%1) è anteriore alla data di emissione "
                              "della cambiale (%2).")
            .arg(nuovo.data.toString(QStringLiteral("dd/MM/yyyy")),
                emissione.toString(QStringLiteral("dd/MM/yyyy")));
    // `altri` leaves out the payment being corrected, so its old amount does not count against its
    // new one.
    const qint64 resta = *importo - totale(altri);
    if (nuovo.centesimi > resta)
        return QStringLiteral("L'importo del pagamento (€ %1) supera il residuo da pagare della "
                              "cambiale (€ %2).")
            .arg(testoEuro(nuovo.centesimi), testoEuro(std::max<qint64>(resta, 0)));
    return std::nullopt;
}

std::optional<qint64> Situazione::dovuto() const
{
    if (!residuo)
        return std::nullopt;
    // interessi holds whole cents as Decimillesimi, so dividing by 100 loses nothing.
    return *residuo + static_cast<qint64>(calcolo.interessi / 100);
}

Situazione situazione(const TCambiale& cambiale, const std::vector<Pagamento>& pagamenti,
    QDate oggi, const Interessi::Tabella& tassi)
{
    Situazione s;
    s.importo = centesimiDi(cambiale);
    s.pagato = totale(pagamenti);
    s.scadenza = leggiData(cambiale.DataSca);
    // Without a readable amount, residuo and calcolo stay empty while pagato is still filled.
    if (s.importo) {
        s.residuo = *s.importo - s.pagato;
        s.calcolo = Interessi::calcola(Importo::Decimillesimi(*s.importo) * 100, s.scadenza,
            versamenti(pagamenti), oggi, tassi);
    }
    return s;
}

QString testoDovuto(const Situazione& s, QDate oggi)
{
    // Empty also for a note paid in full or beyond.
    if (!s.residuo || !s.scadenza.isValid() || *s.residuo <= 0)
        return {};
    // Up to and including the due date no interest runs, so only the residual is shown.
    if (oggi <= s.scadenza)
        return QStringLiteral("Da pagare: € %1 (scade il %2)")
            .arg(testoEuro(*s.residuo), s.scadenza.toString(QStringLiteral("dd/MM/yyyy")));
    QString testo =
        QStringLiteral("Dovuto a oggi: € %1 (residuo € %2 + interessi legali € %3 "
                       "dal %4)")
            .arg(testoEuro(*s.dovuto()), testoEuro(*s.residuo), testoEuro(s.calcolo.interessi),
                s.scadenza.toString(QStringLiteral("dd/MM/yyyy")));
    // The interest then leaves out the days from that year on, and the user is told so.
    if (s.calcolo.annoSenzaTasso)
        testo += QStringLiteral(" — tasso legale del %1 non noto").arg(*s.calcolo.annoSenzaTasso);
    return testo;
}

Registro::Registro(Database& database)
    : m_db(database)
{
}

std::vector<Pagamento> Registro::diCambiale(qint64 posizione)
{
    // Sorting on the ISO text gives date order; id breaks ties within one day.
    QSqlQuery q = m_db.prepara(QStringLiteral(
        "SELECT id, data, centesimi, modo, nota, debitore, codfisc, scadenza, somma, registrato, "
        "postazione FROM pagamenti WHERE posizione = ? ORDER BY data, id"));
    q.addBindValue(posizione);
    Database::esegui(q);
    std::vector<Pagamento> trovati;
    while (q.next()) {
        Pagamento p;
        p.id = q.value(0).toLongLong();
        // A stored text not in yyyy-MM-dd form yields an invalid QDate rather than an error.
        p.data = QDate::fromString(q.value(1).toString(), kFormatoData);
        p.centesimi = q.value(2).toLongLong();
        p.modo = modoDa(q.value(3).toString());
        p.nota = q.value(4).toString();
        p.copia = { q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
            q.value(8).toString() };
        p.registrato = QDateTime::fromString(q.value(9).toString(), kFormatoMomento);
        p.postazione = q.value(10).toString();
        trovati.push_back(std::move(p));
    }
    return trovati;
}

PerPosizione Registro::tutti()
{
    // The day as a Julian day number straight from SQLite: parsing 50,000 date texts here
    // would cost more than the query.
    QSqlQuery q = m_db.prepara(QStringLiteral(
        "SELECT posizione, CAST(julianday(data) + 0.5 AS INTEGER), centesimi FROM pagamenti "
        "ORDER BY data, id"));
    // Each row is read once, in order.
    q.setForwardOnly(true);
    Database::esegui(q);
    PerPosizione tutti;
    while (q.next()) {
        // julianday() gives a day's midnight as x.5; adding 0.5 and truncating gives the whole day
        // number QDate takes, so 2000-01-01 is 2451544.5 and becomes 2451545. operator[] starts a
        // position's vector on its first payment, and the query's date order carries into each
        // vector.
        tutti[q.value(0).toLongLong()].push_back({ QDate::fromJulianDay(q.value(1).toLongLong()),
            Importo::Decimillesimi(q.value(2).toLongLong()) * 100 });
    }
    return tutti;
}

Totali Registro::totali()
{
    QSqlQuery q = m_db.prepara(
        QStringLiteral("SELECT posizione, SUM(centesimi) FROM pagamenti GROUP BY posizione"));
    q.setForwardOnly(true);
    Database::esegui(q);
    Totali totali;
    // Positions without payments get no entry; the cent sum is scaled by 100 to Decimillesimi.
    while (q.next())
        totali.emplace(
            q.value(0).toLongLong(), Importo::Decimillesimi(q.value(1).toLongLong()) * 100);
    return totali;
}

Esito Registro::registra(const QString& cartella, qint64 posizione, Pagamento nuovo, QDate oggi)
{
    // The note is read before the transaction, so a read error throws before anything is written.
    TCambiale cambiale = ArchivioCambiali(cartella).leggi(posizione);
    Esito esito;
    bool eraSaldata = false, ora = false;
    m_db.inTransazione([&] {
        std::vector<Pagamento> presenti = diCambiale(posizione);
        // Taken before the corrected payment is dropped, so eraSaldata reflects the stored state,
        // old amount included.
        eraSaldata = saldata(cambiale, presenti);
        // Drops the stored version of the payment being corrected, so rifiuto weighs the new
        // amount against the others alone.
        std::erase_if(presenti, [&](const Pagamento& p) { return p.id == nuovo.id; });
        // A refusal returns before any write, and the non-empty esito.rifiuto also keeps the
        // archive untouched below.
        if (const std::optional<QString> no = rifiuto(cambiale, presenti, nuovo, oggi)) {
            esito.rifiuto = *no;
            return;
        }
        const Copia copia = copiaDi(cambiale);
        QSqlQuery q = m_db.prepara(nuovo.id == 0
                ? QStringLiteral("INSERT INTO pagamenti (data, centesimi, modo, nota, debitore, "
                                 "codfisc, scadenza, somma, registrato, postazione, posizione) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                : QStringLiteral(
                    "UPDATE pagamenti SET data = ?, centesimi = ?, modo = ?, nota = ?, "
                    "debitore = ?, codfisc = ?, scadenza = ?, somma = ?, "
                    "registrato = ?, postazione = ? WHERE posizione = ? AND id = ?"));
        // The bind order follows the column lists: posizione is the INSERT's last value and the
        // UPDATE's first WHERE parameter, and only the UPDATE takes id after it.
        for (const QVariant& v :
            { QVariant(nuovo.data.toString(kFormatoData)), QVariant(nuovo.centesimi),
                QVariant(nomeModo(nuovo.modo)), testo(nuovo.nota.trimmed()), testo(copia.debitore),
                testo(copia.codFisc), testo(copia.scadenza), testo(copia.somma),
                testo(QDateTime::currentDateTime().toString(kFormatoMomento)),
                testo(QSysInfo::machineHostName()), QVariant(posizione) })
            q.addBindValue(v);
        if (nuovo.id != 0)
            q.addBindValue(nuovo.id);
        Database::esegui(q);
        // No row updated means that no payment with this id exists under this position any more.
        if (nuovo.id != 0 && q.numRowsAffected() == 0) {
            esito.rifiuto = QStringLiteral("Il pagamento non esiste più: un'altra postazione lo ha "
                                           "rimosso. L'elenco viene aggiornato.");
            return;
        }
        // The payment with its new values joins the others, so ora describes the state just
        // written.
        presenti.push_back(nuovo);
        ora = saldata(cambiale, presenti);
    });
    // The archive is written only after the transaction and only when the paid state changed.
    if (esito.rifiuto.isEmpty() && ora != eraSaldata)
        spunta(cartella, posizione, ora, esito);
    return esito;
}

Esito Registro::rimuovi(const QString& cartella, qint64 posizione, qint64 id)
{
    TCambiale cambiale = ArchivioCambiali(cartella).leggi(posizione);
    Esito esito;
    bool eraSaldata = false, ora = false;
    m_db.inTransazione([&] {
        std::vector<Pagamento> presenti = diCambiale(posizione);
        eraSaldata = saldata(cambiale, presenti);
        QSqlQuery q =
            m_db.prepara(QStringLiteral("DELETE FROM pagamenti WHERE posizione = ? AND id = ?"));
        q.addBindValue(posizione);
        q.addBindValue(id);
        Database::esegui(q);
        // An id that is not found deletes nothing and leaves presenti as it was, so ora equals
        // eraSaldata and the archive is left alone.
        std::erase_if(presenti, [&](const Pagamento& p) { return p.id == id; });
        ora = saldata(cambiale, presenti);
    });
    if (ora != eraSaldata)
        spunta(cartella, posizione, ora, esito);
    return esito;
}

Spunta Registro::allinea(const QString& cartella, qint64 posizione)
{
    ArchivioCambiali archivio(cartella);
    const TCambiale cambiale = archivio.leggi(posizione);
    // Only sets the field, never clears it; a Pagato that does not read counts as not set. A note
    // already marked, or not yet fully paid, is left as it is.
    if (Pagato::spunta(cambiale.Pagato).value_or(false)
        || !saldata(cambiale, diCambiale(posizione)))
        return Spunta::Invariata;
    archivio.modifica(posizione, [](TCambiale& c) { c.Pagato = Pagato::campo(true); });
    return Spunta::Messa;
}

} // namespace Pagamenti
