#pragma once

#include "lettere/registro.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The texts of the letters: one template file per kind in the folder "Modelli lettere" of the
// program folder, which the user may edit. A template is plain text: lines starting with "#"
// are notes for whoever edits it, the first line starting with "Oggetto:" is the subject of the
// letter and of the e-mail, the rest is the body as it prints, line by line. A word in braces,
// as {scadenza}, is a placeholder for a figure of the note; an unknown one refuses the template.
namespace Lettere {

inline constexpr char kCartellaModelli[] = "Modelli lettere";

/** A placeholder and what it stands for, as the guide lists them. */
struct Segnaposto
{
    const char* nome;
    const char* significato;
};
const std::vector<Segnaposto>& segnaposti();

/** The values of the placeholders; one left out is empty. */
using Valori = QHash<QString, QString>;

struct Modello
{
    QString oggetto;   // with its placeholders
    QStringList righe; // the body, with its placeholders
};

/** A letter filled in. */
struct Scritto
{
    QString oggetto;
    QStringList righe; // an empty entry is a blank line
};

/** The name of the template file of `tipo`: "Avviso di scadenza.txt" and so on. */
QString fileModello(Tipo tipo);

/** The shipped text of the template of `tipo`. */
QString modelloDiSerie(Tipo tipo);

struct Letto
{
    std::optional<Modello> modello;
    QString errore; // why the template was refused
};

/** Reads the text of a template named `nomeFile`; refused when it names a placeholder this
 *  program does not know (the message names it, with its line) or has no body. */
Letto leggiModello(const QString& testo, const QString& nomeFile);

/** The template of `tipo` from the folder "Modelli lettere" of `cartella` (ending with a
 *  separator). A missing file is written there from the shipped text, so the user finds it to
 *  edit; when it cannot be written the shipped text is used all the same. A file that is not
 *  UTF-8 is read as Windows-1252 (as Notepad may save it). */
Letto modelloDi(const QString& cartella, Tipo tipo);

/** The path of the template file of `tipo` in `cartella`. */
QString percorsoModello(const QString& cartella, Tipo tipo);

/** The template with `valori` put in. A line with placeholders that all came out empty is left
 *  out (the protest costs of a note never protested, a domicile never written); blank lines
 *  never come two in a row, nor first or last. */
Scritto compila(const Modello& modello, const Valori& valori);

} // namespace Lettere
