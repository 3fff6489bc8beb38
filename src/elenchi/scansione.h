#pragma once

#include "archive/campi.h"
#include "archive/cp1252.h"
#include "archive/filerecord.h"
#include "elenchi/righe.h"

#include <QByteArrayView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// One pass over a record file that turns records into list lines. The file is read in large
// blocks and each list decodes only the fields its line and its test need.
namespace Scansione {

struct Raccolta
{
    std::vector<Righe::Riga> righe;  // in file order
    std::vector<qint64> illeggibili; // positions of records left out because they do not read
    /** The lines are already in the order to show (the list keeps it rather than sorting). */
    bool ordinata = false;
};

enum class Esame
{
    Salta,
    Riga,
    Illeggibile
};

/** Gets the raw record; writes the line into `riga` when it answers Esame::Riga. */
using Costruttore = std::function<Esame(QByteArrayView record, QString& riga)>;

/** Opens (or creates empty) the file, examines every whole record in order, closes it.
 *  Throws ErroreArchivio when the file cannot be opened or read. */
Raccolta scansiona(const QString& percorso, int lunghezzaRecord, const Costruttore& costruisci);

/** A field of a record layout, located once for a scan. */
template <typename Record>
struct CampoScelto
{
    QString Record::*membro;
    int offset;
    int capacita;
};

template <typename Record>
std::vector<CampoScelto<Record>> scegli(
    std::span<const CampoRecord<Record>> campi, std::initializer_list<QString Record::*> membri)
{
    std::vector<CampoScelto<Record>> scelti;
    for (QString Record::*membro : membri) {
        if (const PostoCampo posto = postoCampo(campi, membro); posto.offset >= 0)
            scelti.push_back({ membro, posto.offset, posto.capacita });
    }
    return scelti;
}

template <typename Record>
QString leggi(QByteArrayView record, const CampoScelto<Record>& campo)
{
    return leggiCampo(record, campo.offset, campo.capacita);
}

/** The field decoded into `spazio` (room for the field's capacity) without allocating, for
 *  the tests a list makes on every record. */
template <typename Record>
QStringView leggiVista(QByteArrayView record, const CampoScelto<Record>& campo, char16_t* spazio)
{
    const QByteArrayView byte = byteCampo(record, campo.offset, campo.capacita);
    Cp1252::decodificaIn(byte, spazio);
    return QStringView(spazio, byte.size());
}

/** The record behind a list line that the user opened: the record at the line's position when
 *  it still gives the same line (both trimmed), otherwise (the archive changed since the list
 *  was built) the last record in file order that does; nothing when none does. With `poste`
 *  (the same line located in the record's bytes) that scan builds lines straight from the
 *  bytes and decodes only the record it keeps. */
template <typename Record, typename Archivio>
std::optional<std::pair<qint64, Record>> ritrova(Archivio& archivio, const Righe::Riga& riga,
    const std::function<QString(const Record&)>& costruisci,
    std::span<const Righe::ColonnaPosta> poste = {})
{
    const QString cercata = riga.testo.trimmed();
    if (riga.posizione >= 1 && riga.posizione <= archivio.conta()) {
        Record r = archivio.leggi(riga.posizione);
        if (costruisci(r).trimmed() == cercata)
            return std::pair { riga.posizione, std::move(r) };
    }
    std::optional<std::pair<qint64, Record>> trovato;
    if (!poste.empty()) {
        qint64 ultima = 0;
        archivio.perOgniByte([&](qint64 posizione, QByteArrayView byte) {
            if (Righe::componi(byte, poste).trimmed() == cercata)
                ultima = posizione;
            return true;
        });
        if (ultima > 0)
            trovato = std::pair { ultima, archivio.leggi(ultima) };
        return trovato;
    }
    archivio.perOgni([&](qint64 posizione, const Record& r) {
        if (costruisci(r).trimmed() == cercata)
            trovato = std::pair { posizione, r };
        return true;
    });
    return trovato;
}

/** The warning naming the records left out of a list (at most the first ten), or an empty
 *  text when none was. */
QString avvisoIlleggibili(const std::vector<qint64>& posizioni);

} // namespace Scansione
