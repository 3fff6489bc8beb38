#include "app/password.h"

#include "app/cifrario.h"
#include "app/ini.h"
#include "archive/cp1252.h"
#include "archive/testo.h"

namespace {

const QString kSezione = QStringLiteral("Accesso");
const QString kChiave = QStringLiteral("Valore");

QString percorso(const QString& cartella)
{
    return cartella + QLatin1String(Password::kFile);
}

// The cipher takes each character's low 8 bits. Feeding it the Windows-1252 byte of each
// character, rather than its Unicode code, lets every character of that code page (the euro
// sign included) come back as it was typed, as in the Windows program's own store.
QString comeByte(const QString& testo)
{
    return QString::fromLatin1(Cp1252::codifica(testo));
}

} // namespace

namespace Password {

QString leggi(const QString& cartella)
{
    try {
        const FileIni ini(percorso(cartella));
        const auto chiaro = Cifrario::decifra(ini.valore(kSezione, kChiave));
        if (!chiaro)
            throw Errore("valore non esadecimale");
        return Testo::taglia(Cp1252::decodifica(chiaro->toLatin1()));
    } catch (const ErroreIni& e) {
        throw Errore(e.what());
    }
}

void scrivi(const QString& cartella, const QString& chiara)
{
    try {
        FileIni ini(percorso(cartella));
        ini.imposta(kSezione, kChiave, Testo::taglia(Cifrario::cifra(comeByte(chiara))));
        ini.salva();
    } catch (const ErroreIni& e) {
        throw Errore(e.what());
    }
}

QString normalizza(const QString& digitata)
{
    return Testo::taglia(Testo::maiuscoleAZ(digitata));
}

bool memorizzabile(QChar carattere)
{
    return Cp1252::rappresentabile(carattere);
}

} // namespace Password
