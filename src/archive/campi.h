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

/** Where a field lies in a record: the offset of its length byte and its capacity. */
struct PostoCampo
{
    int offset = -1; // -1: the layout has no such field
    int capacita = 0;
};

/** The place of `membro` in the layout `campi`, every field taking its capacity + 1 bytes. */
template <typename Record>
constexpr PostoCampo postoCampo(std::span<const CampoRecord<Record>> campi, QString Record::*membro)
{
    int offset = 0;
    for (const auto& campo : campi) {
        if (campo.membro == membro)
            return { offset, campo.capacita };
        offset += campo.capacita + 1;
    }
    return {};
}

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
