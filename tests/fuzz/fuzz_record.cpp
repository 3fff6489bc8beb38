// Any bytes as a note and as a debtor: decoding never fails, and the record it gives is saved
// and loaded back unchanged (a record opened and saved again keeps its texts).
#include "archive/anagrafica.h"
#include "archive/cambiale.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <typename Record>
void provaRecord(QByteArrayView byte, QByteArray (*codificaRecord)(const Record&),
    Record (*decodificaRecord)(QByteArrayView), int lunghezza)
{
    const Record letto = decodificaRecord(byte);
    const QByteArray salvato = codificaRecord(letto);
    if (salvato.size() != lunghezza || !(decodificaRecord(salvato) == letto))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QByteArrayView byte(dati, qsizetype(dimensione));
    provaRecord<TCambiale>(byte, codifica, decodificaCambiale, kLunghezzaCambiale);
    provaRecord<TAnagrafica>(byte, codifica, decodificaAnagrafica, kLunghezzaAnagrafica);
    return 0;
}
