#pragma once

#include <QString>
#include <QStringList>

// The help topics: a title and paragraphs of fixed Italian prose, one topic per screen that
// offers help, and the general one that the main menu opens.
namespace Guida {

enum class Tema
{
    Generale,
    Cambiali,
    Anagrafica,
    Riepilogo,
    EsportaCambiali,
    EsportaAnagrafica
};

/** Paragraphs of a topic's text are separated by one empty line (CR LF twice). */
inline const QString kSeparatore = QStringLiteral("\r\n\r\n");

struct Argomento
{
    QString titolo;
    QStringList paragrafi;

    /** The paragraphs joined by kSeparatore. */
    QString testo() const { return paragrafi.join(kSeparatore); }
};

Argomento argomento(Tema tema);

/** The user guide's file name in the program folder. */
inline const QString kFilePdf = QStringLiteral("Guida.pdf");

} // namespace Guida
