#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class FileIni;

// The note's print settings in "Impostazioni.ini": the two margins of the form in millimetres
// and the orientation of the sheet, read in one place for the print dialog and the plan.
namespace ImpostazioniStampa {

inline const QString kFile = QStringLiteral("Impostazioni.ini");
inline const QString kSezioneMargini = QStringLiteral("Margini Cambiale");
inline const QString kSezioneStampa = QStringLiteral("Stampa Cambiale");

/** The margins a sheet allows: the form (210 × 92 mm) may move this far from its designed
 *  place, up or left with a negative margin, and still touch an A4 sheet. */
inline constexpr int kMinimo = -100;
inline constexpr int kMassimo = 200;

struct Valori
{
    int superiore = 0;
    int sinistro = 0;
    bool orizzontale = false;
    /** The captions of the stored margins that were not a whole number in range, and were
     *  read as 0 ("margine superiore", "margine sinistro"). */
    QStringList scartati;
};

/** The settings stored in `ini`; a margin that is empty reads as 0 without complaint. */
Valori leggi(const FileIni& ini);

/** The same from the file in the program folder `cartella` (ending with a separator); an
 *  unreadable file gives the designed values. */
Valori leggi(const QString& cartella);

/** A margin typed by the user: its value when it is a whole number within the range. */
std::optional<int> margine(const QString& testo);

/** What the user is told about the stored margins that were set aside. */
QString avvisoScartati(const QStringList& scartati);

} // namespace ImpostazioniStampa
