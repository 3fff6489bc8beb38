/*
 * Runs one pass over a record file, handing each whole record and its position to a
 * caller-supplied builder whose answer decides whether the record is skipped, kept as a list line,
 * or noted as unreadable. A second function turns the unreadable positions into a user warning
 * that names at most ten of them.
 */
#include "elenchi/scansione.h"

#include <QStringList>

#include <algorithm>

namespace Scansione {

Raccolta scansiona(const QString& percorso, int lunghezzaRecord, const Costruttore& costruisci)
{
    Raccolta esito;
    FileRecord file(percorso, lunghezzaRecord);
    // One string is reused for every record. After it is moved into a line, it is reset so the
    // next record starts from an empty string rather than a moved-from one.
    QString riga;
    file.perOgni([&](qint64 posizione, QByteArrayView record) {
        switch (costruisci(record, riga)) {
        case Esame::Salta:
            break;
        case Esame::Riga:
            esito.righe.push_back({ std::move(riga), posizione });
            riga = QString();
            break;
        case Esame::Illeggibile:
            esito.illeggibili.push_back(posizione);
            break;
        }
        return true;
    });
    return esito;
}

QString avvisoIlleggibili(const std::vector<qint64>& posizioni)
{
    if (posizioni.empty())
        return {};
    if (posizioni.size() == 1) {
        return QStringLiteral("Attenzione: la scheda n. %1 non è leggibile e non compare "
                              "nell'elenco.")
            .arg(posizioni.front());
    }
    // With 13 positions the first ten are joined and " e altre 3" follows. With 11 the tail is " e
    // un'altra". With ten or fewer there is no tail.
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

} // namespace Scansione
