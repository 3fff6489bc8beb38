/*
 * Builds the same three lists of the note archive plus the main menu's count. Fields are read as
 * views into stack buffers (Spazio) rather than as new strings. Lines are composed straight from
 * the record bytes by Righe::componi, using column placements worked out once. contaInScadenza
 * walks the file through FileRecord and applies, in the same pass over each record, both the
 * falling-due test and ScadenzeLegali::conta, so one read of the archive gives all the menu's
 * counts.
 */
#include "monitoring/elenchicambiali.h"

#include "archive/cambiale.h"
#include "elenchi/ricerca.h"
#include "monitoring/scadenze.h"

namespace ElenchiCambiali {

namespace {

using Campo = Scansione::CampoScelto<TCambiale>;

QString percorso(const QString& cartella)
{
    return cartella + QLatin1String(kFileCambiali);
}

std::vector<Campo> campi(std::initializer_list<QString TCambiale::*> membri)
{
    return Scansione::scegli<TCambiale>(kCampiCambiale, membri);
}

// The lines, located once in the record layout.
const std::vector<Righe::ColonnaPosta>& rigaMonitoraggio()
{
    static const auto poste = Righe::posiziona<TCambiale>(kCampiCambiale, Righe::kRigaMonitoraggio);
    return poste;
}

const std::vector<Righe::ColonnaPosta>& rigaArchivio()
{
    static const auto poste = Righe::posiziona<TCambiale>(kCampiCambiale, Righe::kRigaArchivio);
    return poste;
}

// Skipped and unreadable records return before any text is built; only listed ones are composed
// into `testo`.
Scansione::Esame riga(Scadenze::Qualifica esito, QByteArrayView record, QString& testo)
{
    switch (esito) {
    case Scadenze::Qualifica::Esclusa:
        return Scansione::Esame::Salta;
    case Scadenze::Qualifica::Illeggibile:
        return Scansione::Esame::Illeggibile;
    case Scadenze::Qualifica::InElenco:
        break;
    }
    testo = Righe::componi(record, rigaMonitoraggio());
    return Scansione::Esame::Riga;
}

// Room for the longest field of a note.
using Spazio = std::array<char16_t, 256>;

// Whether a note falls due by `oggi`, from the three fields the test needs.
class InScadenza
{
public:
    // Chooses the three fields once, at construction, so testing a record does no layout lookup.
    explicit InScadenza(QDate oggi)
        : m_oggi(oggi)
        , m_scelti(campi({ &TCambiale::DataSca, &TCambiale::Avviso, &TCambiale::Pagato }))
    {
    }
    Scadenze::Qualifica operator()(QByteArrayView record) const
    {
        // Three separate buffers, because all three views are passed to inScadenza together and so
        // must not share storage.
        Spazio data, avviso, pagato;
        return Scadenze::inScadenza(Scansione::leggiVista(record, m_scelti[0], data.data()),
            Scansione::leggiVista(record, m_scelti[1], avviso.data()),
            Scansione::leggiVista(record, m_scelti[2], pagato.data()), m_oggi);
    }

private:
    QDate m_oggi;
    std::vector<Campo> m_scelti;
};

} // namespace

Scansione::Raccolta cambialiInScadenza(const QString& cartella, QDate oggi)
{
    // One tester for the whole scan: its fields are chosen before the first record.
    const InScadenza inScadenza(oggi);
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaCambiale, [&](QByteArrayView record, QString& testo) {
            return riga(inScadenza(record), record, testo);
        });
}

Conto contaInScadenza(const QString& cartella, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri, const ScadenzeLegali::Diffide& diffide)
{
    const InScadenza inScadenza(oggi);
    const auto scelti = campi({ &TCambiale::DataSca, &TCambiale::Pagato });
    Conto conto;
    FileRecord file(percorso(cartella), kLunghezzaCambiale);
    // posizione comes from FileRecord and is the key that ricevutaDi looks up in the demands. A
    // demand counts only when its due date equals this record's, both trimmed.
    file.perOgni([&](qint64 posizione, QByteArrayView record) {
        // The comparison adds 1 for a listed note and 0 otherwise.
        conto.inScadenza += inScadenza(record) == Scadenze::Qualifica::InElenco;
        Spazio data, pagato;
        const QStringView dataSca = Scansione::leggiVista(record, scelti[0], data.data());
        ScadenzeLegali::conta(conto.legali, dataSca,
            Scansione::leggiVista(record, scelti[1], pagato.data()), oggi, propri,
            diffide.empty() ? QDate() : ScadenzeLegali::ricevutaDi(diffide, posizione, dataSca));
        return true;
    });
    return conto;
}

Scansione::Raccolta cambialiScadute(const QString& cartella, QDate oggi)
{
    const auto scelti = campi({ &TCambiale::DataSca, &TCambiale::Pagato });
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaCambiale, [&](QByteArrayView record, QString& testo) {
            Spazio data, pagato;
            const auto esito =
                Scadenze::scaduta(Scansione::leggiVista(record, scelti[0], data.data()),
                    Scansione::leggiVista(record, scelti[1], pagato.data()), oggi);
            return riga(esito, record, testo);
        });
}

Scansione::Raccolta trovaCambiali(
    const QString& cartella, const std::array<QString, kNumeroCriteri>& criteri)
{
    const auto cercati = campi({ &TCambiale::Debitore, &TCambiale::CodFisc, &TCambiale::DataEmi,
        &TCambiale::DataSca, &TCambiale::Creditore, &TCambiale::Causale, &TCambiale::Somma,
        &TCambiale::Totale, &TCambiale::Dom01, &TCambiale::Note });
    const Ricerca::Criteri filtro(criteri);
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaCambiale, [&](QByteArrayView record, QString& testo) {
            // The criteria see the fields in the order of cercati, which is the order of the ten
            // search boxes.
            if (!filtro.soddisfa([&](size_t i) { return Scansione::leggi(record, cercati[i]); }))
                return Scansione::Esame::Salta;
            testo = Righe::componi(record, rigaArchivio());
            return Scansione::Esame::Riga;
        });
}

} // namespace ElenchiCambiali
