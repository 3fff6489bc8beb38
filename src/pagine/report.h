#pragma once

#include <QColor>
#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

// The program's report engine: a report definition (a page holding text objects, rectangles
// and lines, and optionally the title, master-data and footer bands of a list) is laid out by
// prepara() into pages of placed items, which dipingi() paints on any paged device. All
// positions are millimetres; report units (96 per inch) convert in one place, daUnita().
namespace Report {

inline constexpr double kUnitaPerMm = 96.0 / 25.4;

/** Report units (pixels at 96 per inch) to millimetres. */
constexpr double daUnita(double unita)
{
    return unita / kUnitaPerMm;
}

class Errore : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class Allineamento
{
    Sinistra,
    Centro,
    Destra
};

struct Carattere
{
    QString famiglia = QStringLiteral("Arial");
    double punti = 10;
    bool grassetto = false;
    QColor colore = Qt::black;
};

/** A text object: one line per entry of `righe`, each `interlinea` mm below the last, cut at
 *  the object's right edge. With `espressioni` on, "[DATE]" prints as the day's date. */
struct Scritta
{
    QString nome;
    QRectF area; // mm, from the top-left of its band or of the printable area
    Carattere carattere;
    QColor riempimento; // invalid: no fill
    Allineamento allineamento = Allineamento::Sinistra;
    QStringList righe;
    double interlinea = 0; // mm between lines; 0: the object's height
    bool espressioni = false;
    /** Per line, when given: true when the line goes on from the one before it (a list line
     *  wrapped onto the next). A band splits across pages only before a line that does not go
     *  on, unless the lines that belong together would not fit on a page of their own. */
    std::vector<bool> seguito;
};

struct Rettangolo
{
    QRectF area; // mm
    QColor bordo = Qt::black;
    double spessore = 0.2; // mm; 0: no outline
    QColor riempimento;    // invalid: no fill
};

struct Linea
{
    QPointF da, a; // mm
    QColor colore = Qt::black;
    double spessore = 0.2;
};

struct Banda
{
    QString nome;
    double altezza = 0; // mm
    bool divisibile = false;
    std::vector<Scritta> testi;
    std::vector<Rettangolo> rettangoli;
    std::vector<Linea> linee;
};

struct Margini
{
    double superiore = 0, sinistro = 0, destro = 0, inferiore = 0; // mm, negative allowed
};

struct Definizione
{
    QString nome;
    QSizeF carta = QSizeF(210, 297); // mm, portrait
    bool orizzontale = false;        // landscape swaps width and height
    Margini margini;
    Banda pagina;                // objects placed directly on the page, on every page
    std::optional<Banda> titolo; // first page only
    std::optional<Banda> dati;   // may split across pages when divisibile
    std::optional<Banda> piede;  // once, after the data

    /** The named text object, in the page or in any band; throws Errore when missing. */
    Scritta& testo(const QString& nome);
    QSizeF foglio() const { return orizzontale ? carta.transposed() : carta; }
};

/** One item placed on a page, in mm from the sheet's top-left corner. */
struct Elemento
{
    enum class Tipo
    {
        Testo,
        Rettangolo,
        Linea
    } tipo = Tipo::Testo;
    QRectF area; // text: the object's box for this line; line: from topLeft to bottomRight
    QString testo;
    Carattere carattere;
    QColor riempimento;
    QColor bordo;
    double spessore = 0;
    Allineamento allineamento = Allineamento::Sinistra;
    QString oggetto; // the text object's name
};

struct Pagina
{
    QSizeF foglio; // mm
    std::vector<Elemento> elementi;
};

using Pagine = std::vector<Pagina>;

/** A text object named `nome` in `area` (mm), Arial `punti`, its lines `righe`, each
 *  `interlinea` mm below the last (0: the area's height). */
Scritta nuovaScritta(const QString& nome, QRectF area, double punti, bool grassetto,
    QStringList righe, Allineamento allineamento = Allineamento::Sinistra, double interlinea = 0);

/** `testo` cut at its blanks into lines no wider than `larghezza` mm in Arial `punti` (bold
 *  with `grassetto`); a word longer than a line is cut too. One empty line for an empty text. */
QStringList aCapo(const QString& testo, double punti, double larghezza, bool grassetto = false);

/** Lays the report out into pages; `oggi` fills "[DATE]". */
Pagine prepara(const Definizione& definizione, QDate oggi);

/** Writes "Pagina n di m" centred at the foot of every page, `dalBasso` mm above its edge. */
void numera(Pagine& pagine, double dalBasso = 8);

/** Paints pages `da`..`a` (1-based; 0 and 0: all) on `dispositivo`, one sheet each, starting on
 *  its current page. The device's own margins must be zero. */
void dipingi(const Pagine& pagine, QPagedPaintDevice& dispositivo, int da = 0, int a = 0);

/** Paints one page on `pittore`, whose device has `k` × `ky` units per mm and whose fonts
 *  follow its logical resolution; a caller's clip and transform stay in force. */
void dipingiPagina(QPainter& pittore, const Pagina& pagina, double k, double ky);

/** The width in mm that a text item's words take on paper, in its font. */
double larghezzaTesto(const Elemento& elemento);

/** How many characters of the fixed-pitch font `carattere` fit in `larghezza` mm on paper. */
int caratteriInLarghezza(const Carattere& carattere, double larghezza);

/** True when a text item prints cut: its words run past its right edge or the sheet's. */
bool tagliato(const Elemento& elemento, const QSizeF& foglio);

/** The page layout of a sheet of `foglio` mm (A4 portrait or landscape), without margins. */
QPageLayout layoutDi(const QSizeF& foglio);

/** Renders the pages into a PDF file titled `titolo`; throws Errore when it cannot be written. */
void scriviPdf(const Pagine& pagine, const QString& percorso, const QString& titolo = {});

/** Makes the Windows font names of the report definitions resolve to their metric twins on
 *  Linux (Arial and Courier New to Liberation) and Verdana and Tahoma to DejaVu Sans. */
void registraCaratteri();

} // namespace Report
