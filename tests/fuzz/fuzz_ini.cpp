// Any bytes as a settings file: reading the program's keys never fails, and setting one key
// reads back as set while every other key keeps its value.
#include "app/ini.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// clang-format off
const std::pair<const char*, const char*> kChiavi[] = {
    {"Cambiale", "Luogo Emissione"}, {"Cambiale", "Domiciliazione 1"},
    {"Margini", "Superiore"},        {"Margini", "Sinistro"},
    {"Stampa", "Orientamento"},      {"Accesso", "Valore"},
};
// clang-format on

QString valore(const FileIni& ini, const std::pair<const char*, const char*>& chiave)
{
    return ini.valore(QString::fromLatin1(chiave.first), QString::fromLatin1(chiave.second),
        QStringLiteral("<assente>"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione == 0)
        return 0;
    const std::size_t scelta = dati[0] % std::size(kChiavi);
    FileIni ini = FileIni::daByte(
        QByteArray(reinterpret_cast<const char*>(dati + 1), qsizetype(dimensione - 1)));
    QString prima[std::size(kChiavi)];
    for (std::size_t i = 0; i < std::size(kChiavi); ++i)
        prima[i] = valore(ini, kChiavi[i]);

    const QString nuovo = QStringLiteral("Forlì, via Dante 12");
    ini.imposta(QString::fromLatin1(kChiavi[scelta].first),
        QString::fromLatin1(kChiavi[scelta].second), nuovo);
    const FileIni riletto = FileIni::daByte(ini.inByte());
    for (std::size_t i = 0; i < std::size(kChiavi); ++i) {
        if (valore(riletto, kChiavi[i]) != (i == scelta ? nuovo : prima[i]))
            std::abort();
    }
    return 0;
}
