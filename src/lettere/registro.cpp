/*
 * Keeps the letter log and the protests in the tables lettere and protesti through the Database
 * wrapper. Kinds and channels are written as fixed text keys and dates as yyyy-MM-dd text; reading
 * maps them back, with defaults for unknown keys. registra and salvaProtesto run inside a
 * transaction; the other statements run one at a time. leggi and leggiDiffide put a WHERE
 * condition into the query with arg() and bind its values as parameters. The file also holds the
 * names shown for kinds and channels and the checks on protests and receipt days.
 */
#include "lettere/registro.h"

#include "pagamenti/database.h"

#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

namespace Lettere {

namespace {

// Year-month-day text compares like the dates themselves, which the ORDER BY on data and ricevuta
// relies on.
const QString kFormatoData = QStringLiteral("yyyy-MM-dd");
const QString kFormatoMomento = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The names stored: they never change, whatever the program calls the letters on screen.
const char* const kChiaviTipo[] = { "avviso", "sollecito", "diffida", "dichiarazione" };
// Each key's index is the enum value it stands for, so these arrays follow the order of Tipo and
// Canale.
const char* const kChiaviCanale[] = { "pdf", "stampa", "email" };

// Returns the enum whose index holds chiave: "stampa" gives index 1, Canale::Stampa; an unknown or
// empty key gives altrimenti.
template <typename Enum, size_t N>
Enum daChiave(const QString& chiave, const char* const (&chiavi)[N], Enum altrimenti)
{
    for (size_t i = 0; i < N; ++i) {
        if (chiave == QLatin1String(chiavi[i]))
            return static_cast<Enum>(i);
    }
    return altrimenti;
}

// A text for a NOT NULL column: a null QString would bind as NULL.
QVariant testo(const QString& s)
{
    // Binds an empty, non-null string instead.
    return QVariant(s.isNull() ? QStringLiteral("") : s);
}

QString giorno(QDate data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Dichiarazione and any value outside the enum reach the last name, so every path returns one.
QString nomeTipo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Avviso:
        return QStringLiteral("Avviso di scadenza");
    case Tipo::Sollecito:
        return QStringLiteral("Sollecito di pagamento");
    case Tipo::Diffida:
        return QStringLiteral("Diffida ad adempiere");
    case Tipo::Dichiarazione:
        break;
    }
    return QStringLiteral("Dichiarazione di avvenuto pagamento");
}

QString nomeCanale(Canale canale)
{
    switch (canale) {
    case Canale::Pdf:
        return QStringLiteral("PDF");
    case Canale::Stampa:
        return QStringLiteral("Stampa");
    case Canale::Email:
        break;
    }
    return QStringLiteral("E-mail");
}

// The checks run in order and the first that fails is returned. A protest dated on the due date
// itself passes, the due date is checked only when valid, and zero costs are accepted.
std::optional<QString> rifiutoProtesto(const Protesto& p, QDate scadenza, QDate oggi)
{
    if (!p.data.isValid())
        return QStringLiteral("Scrivere la data del protesto nella forma gg/mm/aaaa.");
    if (p.data > oggi)
        return QStringLiteral("La data del protesto (%1) è successiva a oggi.").arg(giorno(p.data));
    if (scadenza.isValid() && p.data < scadenza)
        return QStringLiteral("La data del protesto (%1) precede la scadenza della cambiale (%2): "
                              "il protesto si leva dopo la scadenza.")
            .arg(giorno(p.data), giorno(scadenza));
    if (p.ufficiale.trimmed().isEmpty())
        return QStringLiteral("Scrivere il pubblico ufficiale (notaio, ufficiale giudiziario o "
                              "segretario comunale) che ha levato il protesto.");
    if (p.repertorio.trimmed().isEmpty())
        return QStringLiteral("Scrivere il numero di repertorio dell'atto di protesto.");
    if (p.spese < 0)
        return QStringLiteral("Le spese del protesto non possono essere negative.");
    return std::nullopt;
}

// An invalid day is always accepted, as it clears the receipt; a day equal to the letter's date or
// to today passes.
std::optional<QString> rifiutoRicevuta(const Voce& voce, QDate ricevuta, QDate oggi)
{
    if (!ricevuta.isValid())
        return std::nullopt;
    if (ricevuta < voce.data)
        return QStringLiteral("La lettera è del %1: non può essere stata ricevuta il %2.")
            .arg(giorno(voce.data), giorno(ricevuta));
    if (ricevuta > oggi)
        return QStringLiteral("La data di ricevimento (%1) è successiva a oggi.")
            .arg(giorno(ricevuta));
    return std::nullopt;
}

Registro::Registro(Database& database)
    : m_db(database)
{
}

// One moment and one host name serve every letter of the call. Each insert writes back the new id,
// moment and workstation into the caller's vector, hence the non-const reference.
void Registro::registra(std::vector<Voce>& voci)
{
    const QDateTime adesso = QDateTime::currentDateTime();
    const QString postazione = QSysInfo::machineHostName();
    m_db.inTransazione([&] {
        for (Voce& v : voci) {
            QSqlQuery q = m_db.prepara(
                QStringLiteral("INSERT INTO lettere (posizione, tipo, canale, data, ricevuta, "
                               "debitore, codfisc, scadenza, somma, registrato, postazione) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            // Values follow the column list; an invalid receipt day is stored as ''.
            for (const QVariant& valore :
                { QVariant(v.posizione), QVariant(QLatin1String(kChiaviTipo[int(v.tipo)])),
                    QVariant(QLatin1String(kChiaviCanale[int(v.canale)])),
                    QVariant(v.data.toString(kFormatoData)),
                    testo(v.ricevuta.isValid() ? v.ricevuta.toString(kFormatoData) : QString()),
                    testo(v.copia.debitore), testo(v.copia.codFisc), testo(v.copia.scadenza),
                    testo(v.copia.somma), testo(adesso.toString(kFormatoMomento)),
                    testo(postazione) })
                q.addBindValue(valore);
            Database::esegui(q);
            v.id = q.lastInsertId().toLongLong();
            v.registrato = adesso;
            v.postazione = postazione;
        }
    });
}

// Latest first by date text; letters of the same day come by descending id, the one inserted later
// first.
std::vector<Voce> Registro::leggi(const QString& condizione, const QVariantList& valori)
{
    QSqlQuery q = m_db.prepara(
        QStringLiteral("SELECT id, posizione, tipo, canale, data, ricevuta, debitore, codfisc, "
                       "scadenza, somma, registrato, postazione FROM lettere WHERE %1 "
                       "ORDER BY data DESC, id DESC")
            .arg(condizione));
    for (const QVariant& v : valori)
        q.addBindValue(v);
    Database::esegui(q);
    std::vector<Voce> voci;
    while (q.next()) {
        Voce v;
        v.id = q.value(0).toLongLong();
        v.posizione = q.value(1).toLongLong();
        // An unknown kind reads as Sollecito and an unknown channel as Pdf; an empty or malformed
        // date reads as an invalid QDate, so an unset receipt stays invalid.
        v.tipo = daChiave(q.value(2).toString(), kChiaviTipo, Tipo::Sollecito);
        v.canale = daChiave(q.value(3).toString(), kChiaviCanale, Canale::Pdf);
        v.data = QDate::fromString(q.value(4).toString(), kFormatoData);
        v.ricevuta = QDate::fromString(q.value(5).toString(), kFormatoData);
        // Filled by position, in the column order debitore, codfisc, scadenza, somma.
        v.copia = { q.value(6).toString(), q.value(7).toString(), q.value(8).toString(),
            q.value(9).toString() };
        v.registrato = QDateTime::fromString(q.value(10).toString(), kFormatoMomento);
        v.postazione = q.value(11).toString();
        voci.push_back(std::move(v));
    }
    return voci;
}

std::vector<Voce> Registro::diCambiale(qint64 posizione)
{
    return leggi(QStringLiteral("posizione = ?"), { posizione });
}

// With a tax code, the match is done in SQL on the trimmed, uppercased column. Without one, only
// rows with an empty codfisc are read and then filtered by name here; an empty name returns
// nothing.
std::vector<Voce> Registro::diDebitore(const QString& debitore, const QString& codFisc)
{
    const QString codice = codFisc.simplified().toUpper();
    if (!codice.isEmpty())
        return leggi(QStringLiteral("upper(trim(codfisc)) = ?"), { codice });
    // SQLite's upper() knows only ASCII: names are compared as the program folds them.
    std::vector<Voce> voci = leggi(QStringLiteral("trim(codfisc) = ''"), {});
    // Simplified and case-folded on both sides, so "  ROSSI   Mario " matches "Rossi Mario".
    const QString nome = debitore.simplified().toCaseFolded();
    std::erase_if(voci, [&](const Voce& v) {
        return nome.isEmpty() || v.copia.debitore.simplified().toCaseFolded() != nome;
    });
    return voci;
}

// An invalid day is stored as '', which leggiDiffide then excludes. False when no row has that id.
bool Registro::impostaRicevuta(qint64 id, QDate ricevuta)
{
    QSqlQuery q = m_db.prepara(QStringLiteral("UPDATE lettere SET ricevuta = ? WHERE id = ?"));
    q.addBindValue(testo(ricevuta.isValid() ? ricevuta.toString(kFormatoData) : QString()));
    q.addBindValue(id);
    Database::esegui(q);
    return q.numRowsAffected() > 0;
}

ScadenzeLegali::Diffide Registro::diffide()
{
    // "1" lets every row through, leaving only the formal-demand filter.
    return leggiDiffide(QStringLiteral("1"), {});
}

ScadenzeLegali::Diffide Registro::diffideDi(qint64 posizione)
{
    return leggiDiffide(QStringLiteral("posizione = ?"), { posizione });
}

// Rows come by ascending receipt day and then id, and each assignment overwrites the note's entry,
// so the latest received stays. Demands received on 2026-01-10 and 2026-03-02 for one note keep
// the March one. Cleared receipts ('') are never read.
ScadenzeLegali::Diffide Registro::leggiDiffide(
    const QString& condizione, const QVariantList& valori)
{
    QSqlQuery q = m_db.prepara(
        QStringLiteral("SELECT posizione, ricevuta, scadenza FROM lettere "
                       "WHERE tipo = 'diffida' AND ricevuta <> '' AND %1 ORDER BY ricevuta, id")
            .arg(condizione));
    q.setForwardOnly(true);
    for (const QVariant& v : valori)
        q.addBindValue(v);
    Database::esegui(q);
    ScadenzeLegali::Diffide diffide;
    while (q.next()) {
        const QDate ricevuta = QDate::fromString(q.value(1).toString(), kFormatoData);
        // Text that does not parse as a date is skipped.
        if (ricevuta.isValid())
            diffide[q.value(0).toLongLong()] = { ricevuta, q.value(2).toString() };
    }
    return diffide;
}

std::set<std::pair<qint64, QString>> Registro::avvisate()
{
    QSqlQuery q = m_db.prepara(QStringLiteral(
        "SELECT DISTINCT posizione, trim(scadenza) FROM lettere WHERE tipo = 'avviso'"));
    q.setForwardOnly(true);
    Database::esegui(q);
    std::set<std::pair<qint64, QString>> avvisate;
    while (q.next())
        avvisate.emplace(q.value(0).toLongLong(), q.value(1).toString());
    return avvisate;
}

// Only the first row found is read; costs come back as integer cents.
std::optional<Protesto> Registro::protesto(qint64 posizione)
{
    QSqlQuery q = m_db.prepara(QStringLiteral(
        "SELECT data, ufficiale, repertorio, spese FROM protesti WHERE posizione = ?"));
    q.addBindValue(posizione);
    Database::esegui(q);
    if (!q.next())
        return std::nullopt;
    return Protesto { QDate::fromString(q.value(0).toString(), kFormatoData), q.value(1).toString(),
        q.value(2).toString(), q.value(3).toLongLong() };
}

void Registro::salvaProtesto(qint64 posizione, const TCambiale& cambiale, const Protesto& p)
{
    // The identifying copy of the note is taken before the transaction and stored with the
    // protest.
    const Pagamenti::Copia copia = Pagamenti::copiaDi(cambiale);
    m_db.inTransazione([&] {
        QSqlQuery q = m_db.prepara(QStringLiteral(
            "INSERT OR REPLACE INTO protesti (posizione, data, ufficiale, repertorio, spese, "
            "debitore, codfisc, scadenza, somma, registrato, postazione) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Officer and act number are stored simplified; moment and workstation are taken as in
        // registra.
        for (const QVariant& valore : { QVariant(posizione),
                 QVariant(p.data.toString(kFormatoData)), testo(p.ufficiale.simplified()),
                 testo(p.repertorio.simplified()), QVariant(p.spese), testo(copia.debitore),
                 testo(copia.codFisc), testo(copia.scadenza), testo(copia.somma),
                 testo(QDateTime::currentDateTime().toString(kFormatoMomento)),
                 testo(QSysInfo::machineHostName()) })
            q.addBindValue(valore);
        Database::esegui(q);
    });
}

// A note without a protest deletes no row, and nothing else happens.
void Registro::rimuoviProtesto(qint64 posizione)
{
    QSqlQuery q = m_db.prepara(QStringLiteral("DELETE FROM protesti WHERE posizione = ?"));
    q.addBindValue(posizione);
    Database::esegui(q);
}

} // namespace Lettere
