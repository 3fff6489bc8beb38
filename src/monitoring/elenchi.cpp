/*
 * Builds the falling-due, expired and search lists of the note archive, each in one pass of
 * Scansione::scansiona over records of kLunghezzaCambiale. A record's callback first reads only
 * the fields its test needs. It fully decodes just the display fields of records that enter the
 * list, and Righe formats them. riga() turns the Scadenze verdict into Salta, Illeggibile or Riga.
 * avvisoIlleggibili turns the positions of unread records into the warning shown with a list.
 */
#include "monitoring/elenchi.h"

#include "archive/cambiale.h"
#include "monitoring/ricerca.h"
#include "monitoring/scadenze.h"

namespace Elenchi {

namespace {

using Campo = Scansione::CampoScelto<TCambiale>;

QString percorso(const QString& cartella)
{
    return cartella + QLatin1String(kFileCambiali);
}

// Picks the entries of kCampiCambiale for the given members. Callers index the result in the order
// they listed the members, as scelti[0] for DataSca below.
std::vector<Campo> campi(std::initializer_list<QString TCambiale::*> membri)
{
    return Scansione::scegli<TCambiale>(kCampiCambiale, membri);
}

// The fields of the monitoring line and of the archive line.
const std::vector<Campo>& campiMonitoraggio()
{
    // Built on the first call and kept for the rest of the run. Each set holds only the fields its
    // line prints.
    static const std::vector<Campo> scelti = campi({ &TCambiale::Debitore, &TCambiale::Tel,
        &TCambiale::DataEmi, &TCambiale::DataSca, &TCambiale::Causale, &TCambiale::Somma });
    return scelti;
}

const std::vector<Campo>& campiArchivio()
{
    static const std::vector<Campo> scelti = campi({ &TCambiale::Debitore, &TCambiale::DataEmi,
        &TCambiale::DataSca, &TCambiale::Causale, &TCambiale::Somma, &TCambiale::Pagato });
    return scelti;
}

// Excluded records are skipped and unreadable ones reported, so only records that enter the list
// pay for a partial decode into `testo`.
Scansione::Esame riga(Scadenze::Esito esito, QByteArrayView record, QString& testo)
{
    switch (esito) {
    case Scadenze::Esito::Esclusa:
        return Scansione::Esame::Salta;
    case Scadenze::Esito::Illeggibile:
        return Scansione::Esame::Illeggibile;
    case Scadenze::Esito::InElenco:
        break;
    }
    testo = Righe::rigaMonitoraggio(
        Scansione::decodificaParziale<TCambiale>(record, campiMonitoraggio()));
    return Scansione::Esame::Riga;
}

} // namespace

Scansione::Esito cambialiInScadenza(const QString& cartella, QDate oggi)
{
    // The three fields the falling-due test reads; the lambda uses scelti[0], [1] and [2] in this
    // order.
    const auto scelti = campi({ &TCambiale::DataSca, &TCambiale::Avviso, &TCambiale::Pagato });
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaCambiale, [&](QByteArrayView record, QString& testo) {
            const auto esito = Scadenze::inScadenza(Scansione::leggi(record, scelti[0]),
                Scansione::leggi(record, scelti[1]), Scansione::leggi(record, scelti[2]), oggi);
            return riga(esito, record, testo);
        });
}

Scansione::Esito cambialiScadute(const QString& cartella, QDate oggi)
{
    // The expired test needs no notice days, so only two fields are chosen.
    const auto scelti = campi({ &TCambiale::DataSca, &TCambiale::Pagato });
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaCambiale, [&](QByteArrayView record, QString& testo) {
            const auto esito = Scadenze::scaduta(
                Scansione::leggi(record, scelti[0]), Scansione::leggi(record, scelti[1]), oggi);
            return riga(esito, record, testo);
        });
}

Scansione::Esito trovaCambiali(
    const QString& cartella, const std::array<QString, kNumeroCriteri>& criteri)
{
    const auto cercati = campi({ &TCambiale::Debitore, &TCambiale::CodFisc, &TCambiale::DataEmi,
        &TCambiale::DataSca, &TCambiale::Creditore, &TCambiale::Causale, &TCambiale::Somma,
        &TCambiale::Totale, &TCambiale::Dom01, &TCambiale::Note });
    // Built once per search, outside the per-record callback. The lambda below reads field i of
    // cercati only when the filter asks for it.
    const Ricerca::Criteri filtro(criteri);
    return Scansione::scansiona(
        percorso(cartella), kLunghezzaCambiale, [&](QByteArrayView record, QString& testo) {
            if (!filtro.soddisfa([&](size_t i) { return Scansione::leggi(record, cercati[i]); }))
                return Scansione::Esame::Salta;
            testo = Righe::rigaArchivio(
                Scansione::decodificaParziale<TCambiale>(record, campiArchivio()));
            return Scansione::Esame::Riga;
        });
}

QString avvisoIlleggibili(const std::vector<qint64>& posizioni)
{
    // No unread records gives an empty text, meaning no warning.
    if (posizioni.empty())
        return {};
    if (posizioni.size() == 1) {
        return QStringLiteral("Attenzione: la scheda n. %1 non è leggibile e non compare "
                              "nell'elenco.")
            .arg(posizioni.front());
    }
    // At most ten positions are named. With 13 unread records the text lists the first ten and
    // adds " e altre 3"; with 11 it adds " e un'altra".
    constexpr size_t kMassimo = 10;
    QStringList numeri;
    for (size_t i = 0; i < std::min(kMassimo, posizioni.size()); ++i)
        numeri << QString::number(posizioni[i]);
    QString elenco = numeri.join(QStringLiteral(", "));
    if (posizioni.size() > kMassimo) {
        const qsizetype altre = qsizetype(posizioni.size() - kMassimo);
        elenco +=
            altre == 1 ? QStringLiteral(" e un'altra") : QStringLiteral(" e altre %1").arg(altre);
    }
    return QStringLiteral("Attenzione: le schede n. %1 non sono leggibili e non compaiono "
                          "nell'elenco.")
        .arg(elenco);
}

} // namespace Elenchi
