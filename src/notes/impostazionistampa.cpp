/*
 * Reads the note's print margins and sheet orientation from the settings file, and words the
 * warning for stored margins that were set aside. leggi with a folder opens the file and passes it
 * to leggi with a FileIni. That function reads each margin through margine, falls back to 0 and
 * records its caption when the value is refused. avvisoScartati turns the recorded captions into
 * one message.
 */
#include "notes/impostazionistampa.h"

#include "app/ini.h"
#include "archive/testo.h"

namespace ImpostazioniStampa {

std::optional<int> margine(const QString& testo)
{
    bool numero = false;
    // The trimmed text must be a whole number, so "12.5" or "abc" fails; the range is inclusive at
    // both ends.
    const int valore = Testo::taglia(testo).toInt(&numero);
    if (!numero || valore < kMinimo || valore > kMassimo)
        return std::nullopt;
    return valore;
}

Valori leggi(const FileIni& ini)
{
    Valori v;
    // The lambda captures v so that it can record each rejected caption in scartati while
    // returning the value to use.
    const auto leggiMargine = [&](const QString& chiave, const QString& didascalia) {
        const QString testo = ini.valore(kSezioneMargini, chiave);
        // An empty value is read as 0 and is not reported.
        if (Testo::taglia(testo).isEmpty())
            return 0;
        const std::optional<int> valore = margine(testo);
        if (!valore)
            v.scartati << didascalia;
        return valore.value_or(0);
    };
    v.superiore = leggiMargine(QStringLiteral("Superiore"), QStringLiteral("margine superiore"));
    v.sinistro = leggiMargine(QStringLiteral("Sinistro"), QStringLiteral("margine sinistro"));
    // Any text but exactly "Orizzontale" leaves the sheet in portrait.
    v.orizzontale = Testo::taglia(ini.valore(kSezioneStampa, QStringLiteral("Orientamento")))
        == QLatin1String("Orizzontale");
    return v;
}

Valori leggi(const QString& cartella)
{
    try {
        return leggi(FileIni(cartella + kFile));
    } catch (const ErroreIni&) {
        // Here scartati stays empty, so no warning follows from an unreadable file.
        return {}; // unreadable settings: the designed values
    }
}

QString avvisoScartati(const QStringList& scartati)
{
    // One caption gives the singular text naming that margin. Any other count gives the plural
    // text naming both margins, and leggi records at most those two.
    const QString quale = scartati.size() == 1
        ? QStringLiteral("il %1 salvato nel file %2 non è un numero intero di millimetri "
                         "compreso")
              .arg(scartati.front(), kFile)
        : QStringLiteral("i margini superiore e sinistro salvati nel file %1 non sono numeri "
                         "interi di millimetri compresi")
              .arg(kFile);
    // The range bounds kMinimo and kMassimo are filled in after the phrase chosen above.
    return QStringLiteral("Attenzione: %1 fra %2 e %3. Viene usato 0: controllare i margini "
                          "prima di stampare.")
        .arg(quale)
        .arg(kMinimo)
        .arg(kMassimo);
}

} // namespace ImpostazioniStampa
