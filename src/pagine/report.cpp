/*
 * Lays out a printed report in millimetres and paints it. prepara turns a Definizione's bands into
 * Pagine: the page band goes at the top of every page, then the title, the data band and the
 * footer, each as a flat list of Elemento with absolute areas. A divisible data band is split line
 * by line across pages. numera adds page numbers once the page count is known; dipingi or
 * scriviPdf then paint the pages, converting millimetres to device units. Text widths are measured
 * at 1200 dpi, the resolution scriviPdf gives the PDF, so aCapo's wrapping and tagliato's check
 * agree with the written file.
 */
#include "pagine/report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace Report {

namespace {

// The band's first text object with that name, or nullptr.
Scritta* cerca(Banda& banda, const QString& nome)
{
    for (Scritta& t : banda.testi) {
        if (t.nome == nome)
            return &t;
    }
    return nullptr;
}

// Every "[DATE]" becomes today as dd/MM/yyyy, but only in objects flagged for expressions; the
// others keep the brackets as text.
QString sostituisciData(const QString& testo, bool espressioni, QDate oggi)
{
    if (!espressioni)
        return testo;
    QString risultato = testo;
    return risultato.replace(QLatin1String("[DATE]"), oggi.toString(QStringLiteral("dd/MM/yyyy")));
}

double interlinea(const Scritta& t)
{
    return t.interlinea > 0 ? t.interlinea : t.area.height();
}

// Places the text lines [daRiga, aRiga) of each of the band's text objects, the first of them
// where the band's top at `origine` puts its object's top; the band's other items and fills
// go with its first part only.
void posa(
    Pagina& pagina, const Banda& banda, QPointF origine, QDate oggi, int daRiga = 0, int aRiga = -1)
{
    // A later part (daRiga > 0) carries only text lines: the band's rectangles and lines were
    // placed with the first part.
    for (const Rettangolo& r : banda.rettangoli) {
        if (daRiga > 0)
            break;
        Elemento e;
        e.tipo = Elemento::Tipo::Rettangolo;
        e.area = r.area.translated(origine);
        e.bordo = r.bordo;
        e.spessore = r.spessore;
        e.riempimento = r.riempimento;
        pagina.elementi.push_back(e);
    }
    for (const Linea& l : banda.linee) {
        if (daRiga > 0)
            break;
        Elemento e;
        e.tipo = Elemento::Tipo::Linea;
        e.area = QRectF(l.da + origine, l.a + origine);
        e.bordo = l.colore;
        e.spessore = l.spessore;
        pagina.elementi.push_back(e);
    }
    for (const Scritta& t : banda.testi) {
        // aRiga < 0 means up to the last line; both ends are clamped to the object's own count, so
        // an object with fewer lines than daRiga adds nothing to later parts.
        const int fine =
            aRiga < 0 ? int(t.righe.size()) : std::min<int>(aRiga, int(t.righe.size()));
        const int inizio = std::min<int>(daRiga, fine);
        // A one-line object with no spacing of its own fills its whole box; any other steps down
        // by interlinea.
        const bool multiriga = t.righe.size() > 1 || t.interlinea > 0;
        // The background goes with the part that holds the object's first line, over the object's
        // full box.
        if (inizio == 0 && t.riempimento.isValid()) {
            Elemento fondo;
            fondo.tipo = Elemento::Tipo::Rettangolo;
            fondo.area = t.area.translated(origine);
            fondo.riempimento = t.riempimento;
            pagina.elementi.push_back(fondo);
        }
        for (int i = inizio; i < fine; ++i) {
            Elemento e;
            e.oggetto = t.nome;
            e.testo = sostituisciData(t.righe[i], t.espressioni, oggi);
            e.carattere = t.carattere;
            e.allineamento = t.allineamento;
            const double alto = multiriga ? interlinea(t) : t.area.height();
            e.area = QRectF(t.area.left(), t.area.top() + (i - inizio) * (multiriga ? alto : 0),
                t.area.width(), alto)
                         .translated(origine);
            pagina.elementi.push_back(e);
        }
    }
}

} // namespace

Scritta& Definizione::testo(const QString& nome)
{
    // Searched in this order, so a name in the page band wins over the same name in a later band;
    // a name found nowhere throws Errore.
    for (Banda* banda : { &pagina, titolo ? &*titolo : nullptr, dati ? &*dati : nullptr,
             piede ? &*piede : nullptr }) {
        if (!banda)
            continue;
        if (Scritta* t = cerca(*banda, nome))
            return *t;
    }
    throw Errore(("oggetto mancante: " + nome).toStdString());
}

Scritta nuovaScritta(const QString& nome, QRectF area, double punti, bool grassetto,
    QStringList righe, Allineamento allineamento, double interlinea)
{
    Scritta s;
    s.nome = nome;
    s.area = area;
    s.carattere.punti = punti;
    s.carattere.grassetto = grassetto;
    s.righe = std::move(righe);
    s.allineamento = allineamento;
    s.interlinea = interlinea;
    return s;
}

// Greedy wrap: words join the line while it fits the width in mm, and runs of spaces collapse. A
// word wider than a line is cut into the longest prefixes that fit, one character at least, and
// its last piece starts the next line. An empty text gives one empty line, so the result is never
// empty.
QStringList aCapo(const QString& testo, double punti, double larghezza, bool grassetto)
{
    Elemento prova;
    prova.carattere.punti = punti;
    prova.carattere.grassetto = grassetto;
    auto entra = [&](const QString& t) {
        prova.testo = t;
        return larghezzaTesto(prova) <= larghezza;
    };
    QStringList righe;
    QString riga;
    for (QString parola : testo.split(u' ', Qt::SkipEmptyParts)) {
        const QString unita = riga.isEmpty() ? parola : riga + u' ' + parola;
        if (entra(unita)) {
            riga = unita;
            continue;
        }
        if (!riga.isEmpty())
            righe.append(riga);
        riga.clear();
        // Stops when the rest fits or is a single character, so a character wider than the line
        // still goes out alone.
        while (!entra(parola) && parola.size() > 1) {
            qsizetype n = parola.size() - 1;
            while (n > 1 && !entra(parola.left(n)))
                --n;
            righe.append(parola.left(n));
            parola = parola.mid(n);
        }
        riga = parola;
    }
    if (!riga.isEmpty() || righe.isEmpty())
        righe.append(riga);
    return righe;
}

Pagine prepara(const Definizione& d, QDate oggi)
{
    // All measures are millimetres; basso is the lowest y that content may reach.
    const QSizeF foglio = d.foglio();
    const double sinistra = d.margini.sinistro;
    const double alto = d.margini.superiore;
    const double basso = foglio.height() - d.margini.inferiore;
    if (basso - alto <= 1)
        throw Errore("pagina senza spazio stampabile");

    Pagine pagine;
    // Each new page gets the page band at the top margin, and y restarts at that margin.
    const auto nuovaPagina = [&] {
        Pagina p;
        p.foglio = foglio;
        posa(p, d.pagina, QPointF(sinistra, alto), oggi);
        pagine.push_back(std::move(p));
        return alto;
    };
    double y = nuovaPagina();

    // The title is placed with no check against the page bottom.
    if (d.titolo) {
        posa(pagine.back(), *d.titolo, QPointF(sinistra, y), oggi);
        y += d.titolo->altezza;
    }
    if (d.dati) {
        const Banda& banda = *d.dati;
        // The band's text objects advance line by line; a band that does not fit continues
        // at the top of the next page, never losing or repeating a line.
        int righe = 0;
        double passo = 0, cima = 0;
        const Scritta* guida = nullptr;
        // The object with the most lines sets the step and the top offset; on a tie the first
        // found wins.
        for (const Scritta& t : banda.testi) {
            if (t.righe.size() > righe) {
                righe = int(t.righe.size());
                passo = interlinea(t);
                cima = t.area.top();
                guida = &t;
            }
        }
        // Whether line `i` goes on from the line before, so that no page break falls before it.
        const auto seguito = [&](int i) {
            return guida && size_t(i) < guida->seguito.size() && guida->seguito[size_t(i)];
        };
        // A band that cannot split, has no lines or fits whole goes as one block: to a new page
        // when it overflows, unless already at a page top, where it is placed anyway.
        if (!banda.divisibile || righe == 0 || y + banda.altezza <= basso) {
            if (y + banda.altezza > basso && y > alto)
                y = nuovaPagina();
            posa(pagine.back(), banda, QPointF(sinistra, y), oggi);
            y += banda.altezza;
        } else {
            int riga = 0;
            while (riga < righe) {
                // The first part starts at the guiding object's top within the band; on later
                // pages the lines start at the top margin, and the origin is moved up by cima so
                // the text, not the band, lands there.
                const double inizioRighe = riga == 0 ? y + cima : y;
                // With basso 287, the first line at 250 and a 5 mm step, 37 / 5 = 7,4 gives 7
                // lines; the epsilon keeps an exact fit computed as 6,9999… counting as 7.
                int entrano = int(std::floor((basso - inizioRighe) / passo + 1e-9));
                if (entrano <= 0) {
                    // If no line fits even at a page top, a new page would never help.
                    if (y <= alto)
                        throw Errore("una riga non entra nella pagina");
                    y = nuovaPagina();
                    continue;
                }
                entrano = std::min(entrano, righe - riga);
                int intere = entrano;
                // The break moves back while the line after it continues the one before, keeping
                // groups whole: with 7 lines fitting and line riga+7 a continuation, only 6 go
                // here.
                while (riga + intere < righe && intere > 0 && seguito(riga + intere))
                    --intere;
                // When no whole group fits, it moves to a new page; at a page top it is split
                // after all, as it would fit on no page.
                if (intere > 0)
                    entrano = intere;
                else if (inizioRighe > alto + cima + 1e-9) {
                    y = nuovaPagina(); // lines that belong together start on the next page
                    continue;
                }
                posa(pagine.back(), banda, QPointF(sinistra, inizioRighe - cima), oggi, riga,
                    riga + entrano);
                riga += entrano;
                // y ends below the last line placed; with lines left, a new page begins.
                y = inizioRighe + entrano * passo;
                if (riga < righe)
                    y = nuovaPagina();
            }
            // What the band holds below its text (its bottom padding) follows the last line.
            y += std::max(0.0, banda.altezza - cima - righe * passo);
        }
    }
    if (d.piede) {
        // The footer moves to a new page when it does not fit below the last content.
        if (y + d.piede->altezza > basso)
            y = nuovaPagina();
        posa(pagine.back(), *d.piede, QPointF(sinistra, y), oggi);
    }
    return pagine;
}

void numera(Pagine& pagine, double dalBasso)
{
    // Every page must already be laid out, as each number shows the total.
    const int totale = int(pagine.size());
    for (int n = 1; n <= totale; ++n) {
        Pagina& p = pagine[size_t(n - 1)];
        Elemento e;
        e.oggetto = QStringLiteral("numeroPagina");
        e.testo = QStringLiteral("Pagina %1 di %2").arg(n).arg(totale);
        e.carattere.punti = 8;
        e.carattere.colore = QColor(0x40, 0x40, 0x40);
        e.allineamento = Allineamento::Centro;
        // A 4 mm strip across the full sheet width, its bottom dalBasso mm above the sheet's
        // bottom edge.
        e.area = QRectF(0, p.foglio.height() - dalBasso - 4, p.foglio.width(), 4);
        p.elementi.push_back(e);
    }
}

QFont carattere(const Carattere& c)
{
    QFont font(c.famiglia);
    font.setPointSizeF(c.punti);
    font.setBold(c.grassetto);
    return font;
}

double larghezzaTesto(const Elemento& e)
{
    // Measured at the PDF's resolution, where the font's hinting no longer rounds the advances.
    static const QImage misura = [] {
        QImage immagine(1, 1, QImage::Format_Mono);
        // 1200 dots per inch expressed per metre, the unit QImage takes.
        const int puntiPerMetro = int(std::lround(1200 / 0.0254));
        immagine.setDotsPerMeterX(puntiPerMetro);
        immagine.setDotsPerMeterY(puntiPerMetro);
        return immagine;
    }();
    const QFontMetricsF metriche(carattere(e.carattere), &misura);
    // The advance is in 1200-dpi device pixels, and 1200 of them make 25,4 mm.
    return metriche.horizontalAdvance(e.testo) * 25.4 / 1200;
}

int caratteriInLarghezza(const Carattere& carattere, double larghezza)
{
    Elemento campione;
    campione.carattere = carattere;
    constexpr int kCampione = 100;
    campione.testo = QString(kCampione, u'0');
    // Averages 100 zeros, so the count suits digit-wide text: if they measure 200 mm, each takes 2
    // mm and 50 mm hold 25; the epsilon keeps an exact fit from rounding down.
    return int(std::floor(larghezza / (larghezzaTesto(campione) / kCampione) + 1e-9));
}

bool tagliato(const Elemento& e, const QSizeF& foglio)
{
    // Only non-empty text can be cut; rectangles and lines never are.
    if (e.tipo != Elemento::Tipo::Testo || e.testo.isEmpty())
        return false;
    // The sheet's right edge cuts too when the box runs past it.
    const double fine = std::min(e.area.right(), foglio.width());
    // Left-aligned text starts at the box's left, so it is cut when it runs past the right edge;
    // centred or right-aligned text is cut when wider than the box or than the room left to the
    // sheet's edge. The 0,01 mm margin absorbs rounding.
    if (e.allineamento == Allineamento::Sinistra)
        return e.area.left() + larghezzaTesto(e) > fine + 0.01;
    return larghezzaTesto(e) > std::min(e.area.width(), fine - e.area.left()) + 0.01;
}

void dipingiPagina(QPainter& pittore, const Pagina& pagina, double k, double ky)
{
    // k and ky are device units per mm, one for each direction.
    const auto inPunti = [&](const QRectF& mm) {
        return QRectF(mm.left() * k, mm.top() * ky, mm.width() * k, mm.height() * ky);
    };
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    for (const Elemento& e : pagina.elementi) {
        switch (e.tipo) {
        case Elemento::Tipo::Rettangolo:
            // A zero thickness draws no border, and an invalid fill colour gives no fill.
            pittore.setPen(e.spessore > 0 ? QPen(e.bordo, e.spessore * k) : QPen(Qt::NoPen));
            pittore.setBrush(e.riempimento.isValid() ? QBrush(e.riempimento) : QBrush());
            pittore.drawRect(inPunti(e.area));
            break;
        case Elemento::Tipo::Linea:
            pittore.setPen(QPen(e.bordo, e.spessore * k));
            pittore.drawLine(QPointF(e.area.left() * k, e.area.top() * ky),
                QPointF(e.area.right() * k, e.area.bottom() * ky));
            break;
        case Elemento::Tipo::Testo: {
            pittore.setFont(carattere(e.carattere));
            pittore.setPen(e.carattere.colore);
            const QRectF area = inPunti(e.area);
            const Qt::Alignment orizzontale = e.allineamento == Allineamento::Centro
                ? Qt::AlignHCenter
                : e.allineamento == Allineamento::Destra ? Qt::AlignRight
                                                         : Qt::AlignLeft;
            pittore.save();
            // Within whatever clip the caller set (the sheet's edge in the preview).
            pittore.setClipRect(area, pittore.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            // Single line, cut at the right edge: laid out in a box as wide as it needs.
            QRectF riga = area;
            // Only left-aligned text gets the wide box: centred and right-aligned text needs the
            // real width to place itself, while the clip still cuts whatever passes the area.
            if (orizzontale == Qt::AlignLeft)
                riga.setWidth(std::max(area.width(), 1e6));
            pittore.drawText(riga, int(orizzontale | Qt::AlignTop | Qt::TextSingleLine), e.testo);
            pittore.restore();
            break;
        }
        }
    }
    pittore.restore();
}

void dipingi(const Pagine& pagine, QPagedPaintDevice& dispositivo, int da, int a)
{
    // Page numbers are 1-based and inclusive; da at 0 or less means the first page, and a at 0 or
    // less or beyond the end means the last.
    if (da <= 0)
        da = 1;
    if (a <= 0 || a > int(pagine.size()))
        a = int(pagine.size());
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        throw Errore("il dispositivo di stampa non si apre");
    // Logical dpi over 25,4 mm per inch gives device units per mm: at 1200 dpi one mm is about
    // 47,24 units.
    const double k = dispositivo.logicalDpiX() / 25.4; // device units per mm
    const double ky = dispositivo.logicalDpiY() / 25.4;
    for (int n = da; n <= a; ++n) {
        // The device opens on its first page, so a new page is asked for only between pages.
        if (n > da && !dispositivo.newPage())
            throw Errore("nuova pagina non riuscita");
        dipingiPagina(pittore, pagine[n - 1], k, ky);
    }
    pittore.end();
}

QPageLayout layoutDi(const QSizeF& foglio)
{
    // QPageSize takes the portrait size and the orientation turns it; a sheet wider than tall
    // becomes landscape.
    const bool orizzontale = foglio.width() > foglio.height();
    const QSizeF verticale = orizzontale ? foglio.transposed() : foglio;
    // Zero margins, because element positions already include the definition's margins.
    return QPageLayout(QPageSize(verticale, QPageSize::Millimeter),
        orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void scriviPdf(const Pagine& pagine, const QString& percorso, const QString& titolo)
{
    if (pagine.empty())
        throw Errore("nessuna pagina");
    // Every page is painted on the first page's layout, as dipingi sets no other.
    QPdfWriter pdf(percorso);
    pdf.setTitle(titolo);
    pdf.setCreator(QStringLiteral("Tirvanto"));
    // The resolution larghezzaTesto measures at, so widths used in layout match the written text.
    pdf.setResolution(1200);
    pdf.setPageLayout(layoutDi(pagine.front().foglio));
    dipingi(pagine, pdf);
}

void registraCaratteri()
{
    // QFont uses these families when the named one is not available.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

} // namespace Report
