#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

// The field convention shared by both archives: a length byte, then up to N bytes of
// Windows-1252 text; the bytes past the length are not significant.
template <typename Record>
struct CampoRecord
{
    const char* nome;
    QString Record::*membro;
    int capacita;
};

/** Reads the field of capacity `capacita` at `offset`: a length over capacity counts as
 *  capacity, the text is decoded and trimmed. */
QString leggiCampo(QByteArrayView record, int offset, int capacita);

/** The bytes of the same field, trimmed but not decoded: one character per byte. */
QByteArrayView byteCampo(QByteArrayView record, int offset, int capacita);

/** Writes `testo` trimmed, encoded and cut to `capacita` bytes at `offset`; the bytes after
 *  the text are left as they are. */
void scriviCampo(QByteArray& record, int offset, int capacita, const QString& testo);

/** Sum of (capacity + 1) over the fields: the record length the table describes. */
template <typename Record>
constexpr int lunghezzaCampi(std::span<const CampoRecord<Record>> campi)
{
    int totale = 0;
    for (const auto& campo : campi)
        totale += campo.capacita + 1;
    return totale;
}

template <typename Record>
QByteArray codificaCampi(const Record& record, std::span<const CampoRecord<Record>> campi)
{
    QByteArray byte(lunghezzaCampi(campi), '\0');
    int offset = 0;
    for (const auto& campo : campi) {
        scriviCampo(byte, offset, campo.capacita, record.*campo.membro);
        offset += campo.capacita + 1;
    }
    return byte;
}

template <typename Record>
Record decodificaCampi(QByteArrayView byte, std::span<const CampoRecord<Record>> campi)
{
    Record record;
    int offset = 0;
    for (const auto& campo : campi) {
        record.*campo.membro = leggiCampo(byte, offset, campo.capacita);
        offset += campo.capacita + 1;
    }
    return record;
}
