/*
 * Ties the two record types to their field tables. Each codec passes its type's table to the
 * shared field encoder and decoder, and each capacity lookup finds a member's place in that same
 * table.
 */
#include "archive/anagrafica.h"
#include "archive/cambiale.h"

namespace {

template <typename Record, std::size_t N>
int capacitaDi(const std::array<CampoRecord<Record>, N>& campi, QString Record::*membro)
{
    // The fixed array is viewed as a span, so one postoCampo serves tables of any length; only the
    // capacity of the place found is returned.
    return postoCampo(std::span<const CampoRecord<Record>>(campi), membro).capacita;
}

} // namespace

QByteArray codifica(const TCambiale& cambiale)
{
    return codificaCampi<TCambiale>(cambiale, kCampiCambiale);
}

TCambiale decodificaCambiale(QByteArrayView byte)
{
    return decodificaCampi<TCambiale>(byte, kCampiCambiale);
}

int capacitaCambiale(QString TCambiale::*membro)
{
    return capacitaDi(kCampiCambiale, membro);
}

QByteArray codifica(const TAnagrafica& anagrafica)
{
    return codificaCampi<TAnagrafica>(anagrafica, kCampiAnagrafica);
}

TAnagrafica decodificaAnagrafica(QByteArrayView byte)
{
    return decodificaCampi<TAnagrafica>(byte, kCampiAnagrafica);
}

int capacitaAnagrafica(QString TAnagrafica::*membro)
{
    return capacitaDi(kCampiAnagrafica, membro);
}
