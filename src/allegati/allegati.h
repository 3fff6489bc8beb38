#pragma once

#include <QString>

#include <functional>

// The attachments folder shared by both archives, and copying a chosen file into it.
namespace Allegati {

inline constexpr char kCartella[] = "Documenti_Allegati";

/** The attachments folder of `cartellaProgramma` (ending with a separator), with its own. */
QString cartella(const QString& cartellaProgramma);

/** How many characters a record's attachment slot holds. */
inline constexpr int kLunghezzaNome = 250;

/** The bare name under which `nomeFile` is stored: trimmed, each character Windows-1252 lacks
 *  written as "_", since the record keeps names in that code page and a name it changed would
 *  no longer find its file; control characters and backslashes (a separator where the folder
 *  is opened from Windows) are written as "_" too. */
QString nomeArchiviabile(const QString& nomeFile);

/** The path of the attachment `nome` read from a record, or an empty string when the name is
 *  not a bare file name that stays inside `cartellaAllegati`: a record from a shared folder or
 *  another workstation may hold anything, and "../../x" must never reach the desktop. */
QString percorsoSicuro(const QString& cartellaAllegati, const QString& nome);

enum class Copia
{
    Copiato,    // the file is in the folder under `nome`
    Rinunciato, // a file of that name was there and the user kept it
    Fallito,    // the folder or the copy could not be made; the folder is as it was
};

/** Copies `origine` into `cartellaAllegati` as `nome`, creating the folder when missing. When a
 *  file of that name is already there, `sovrascrivere()` decides; the stored copy is replaced
 *  only once the new one is complete, so a failed copy never loses the file other records
 *  share. Choosing the stored file itself copies nothing and asks nothing. */
Copia copia(const QString& origine, const QString& cartellaAllegati, const QString& nome,
    const std::function<bool()>& sovrascrivere);

} // namespace Allegati
