#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// Lays a Markdown guide out into a PDF: a cover, a table of contents with page numbers, one
// chapter per first-level heading starting on a new page, the pictures it names, a running
// head and "Pagina N di M" at the foot of every page after the cover.
namespace Impaginazione {

struct Documento
{
    QString titolo;
    QString sottotitolo;
    QString markdown;
    /** The pictures the Markdown names as ![caption](schermo:NAME), by NAME. */
    QMap<QString, QImage> immagini;
    /** The cover's picture. */
    QImage copertina;
};

/** Writes `pdf`; the names of the pictures the text asks for and nobody supplied go into
 *  `mancanti` (the PDF is then not written). Returns the page count, 0 on failure. */
int scrivi(const Documento& documento, const QString& pdf, QStringList& mancanti);

} // namespace Impaginazione
