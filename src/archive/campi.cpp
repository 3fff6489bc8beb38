/*
 * Reads and writes one length-prefixed field inside a record buffer, the step that codificaCampi
 * and decodificaCampi repeat for each table entry.
 */
#include "archive/campi.h"

#include "archive/cp1252.h"
#include "archive/testo.h"

#include <algorithm>

QByteArrayView byteCampo(QByteArrayView record, int offset, int capacita)
{
    if (offset >= record.size())
        return {};
    const int dichiarata = static_cast<unsigned char>(record[offset]);
    const qsizetype disponibili = record.size() - offset - 1;
    // The smallest of the three wins: a declared length of 200, with capacity 120 and 50 bytes
    // left in the record, reads 50 bytes.
    const qsizetype lunghezza = std::min<qsizetype>({ dichiarata, capacita, disponibili });
    // Trimmed before decoding (lists decode hundreds of thousands of fields).
    return Testo::tagliataByte(record.sliced(offset + 1, lunghezza));
}

QString leggiCampo(QByteArrayView record, int offset, int capacita)
{
    return Cp1252::decodifica(byteCampo(record, offset, capacita));
}

void scriviCampo(QByteArray& record, int offset, int capacita, const QString& testo)
{
    const QByteArray byte = Cp1252::codifica(Testo::taglia(testo)).left(capacita);
    // Stores the byte count after the cut, so it never exceeds capacita.
    record[offset] = static_cast<char>(byte.size());
    std::copy(byte.begin(), byte.end(), record.begin() + offset + 1);
}
