#pragma once

#include <QString>

// How the record arrows of both registers move through an archive, as plain logic: from the
// position label's text and the archive's count to what the screen must do.
namespace Navigazione {

enum class Verso
{
    Primo,
    Indietro,
    Avanti,
    Ultimo
};

struct Spostamento
{
    enum class Tipo
    {
        Niente,        // nothing changes and nothing is said
        ArchivioVuoto, // "L'archivio non contiene nessuna scheda."
        Mostra,        // show the record at `posizione`
    } tipo = Tipo::Niente;
    qint64 posizione = 0;
    bool svuotaPosizione = false; // with ArchivioVuoto: the label is emptied
};

Spostamento calcola(Verso verso, const QString& posizione, qint64 conta);

} // namespace Navigazione
