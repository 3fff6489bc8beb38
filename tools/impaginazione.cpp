#include "impaginazione.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace Impaginazione {

namespace {

constexpr int kDpi = 300;
const QString kSchema = QStringLiteral("schermo:");
const QColor kBlu(0x1F, 0x4E, 0x79);
const QColor kGrigio(0x55, 0x5F, 0x6A);
const QString kCarattere = QStringLiteral("Liberation Sans");

double mm(double valore)
{
    return valore * kDpi / 25.4;
}

// Lengths in a document's formats are in pixels at 96 per inch; the layout scales them to the
// PDF's resolution.
double aDocumento(double pixelPdf)
{
    return pixelPdf * 96.0 / kDpi;
}

struct Voce
{
    QString testo;
    int livello;
    int pagina; // 0-based page of the text document
};

void impostaCarattere(QTextCursor cursore, double punti, bool grassetto, const QColor& colore)
{
    // The whole format is replaced: the Markdown reader's relative heading sizes would win over
    // a merged point size.
    QFont carattere(kCarattere);
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    QTextCharFormat formato;
    formato.setFont(carattere);
    formato.setForeground(colore);
    cursore.setCharFormat(formato);
}

QTextCursor bloccoIntero(QTextDocument& doc, const QTextBlock& blocco)
{
    QTextCursor c(&doc);
    c.setPosition(blocco.position());
    c.setPosition(blocco.position() + blocco.length() - 1, QTextCursor::KeepAnchor);
    return c;
}

bool haImmagine(const QTextBlock& blocco)
{
    for (auto it = blocco.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

// Headings in the guide's blue, a chapter on a new page, pictures centred and fitted to the text
// width with their caption (the paragraph after them) centred below, tables with thin rules.
void abbellisci(
    QTextDocument& doc, const Documento& documento, double larghezza, QStringList& mancanti)
{
    struct Immagine
    {
        int inizio, lunghezza;
        QTextImageFormat formato;
    };
    std::vector<Immagine> immagini;
    bool primoCapitolo = true;
    bool dopoImmagine = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat fb = b.blockFormat();
        const int livello = fb.headingLevel();
        if (livello > 0) {
            if (livello == 1 && !primoCapitolo)
                fb.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            primoCapitolo = primoCapitolo && livello != 1;
            fb.setTopMargin(aDocumento(mm(livello == 1 ? 2 : 5)));
            fb.setBottomMargin(aDocumento(mm(livello == 1 ? 6 : 2.5)));
            QTextCursor(b).setBlockFormat(fb);
            impostaCarattere(bloccoIntero(doc, b),
                livello == 1       ? 20
                    : livello == 2 ? 14
                                   : 12,
                true, kBlu);
            dopoImmagine = false;
            continue;
        }
        if (haImmagine(b)) {
            fb.setAlignment(Qt::AlignHCenter);
            fb.setTopMargin(aDocumento(mm(3)));
            fb.setBottomMargin(aDocumento(mm(1)));
            QTextCursor(b).setBlockFormat(fb);
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().isImageFormat())
                    immagini.push_back(
                        { f.position(), f.length(), f.charFormat().toImageFormat() });
            }
            dopoImmagine = true;
            continue;
        }
        if (dopoImmagine && !b.text().trimmed().isEmpty() && !b.textList()) {
            fb.setAlignment(Qt::AlignHCenter);
            fb.setBottomMargin(aDocumento(mm(5)));
            QTextCursor(b).setBlockFormat(fb);
            impostaCarattere(bloccoIntero(doc, b), 9.5, false, kGrigio);
        }
        dopoImmagine = false;
    }

    for (Immagine& i : immagini) {
        const QString nome = i.formato.name();
        const QString chiave = nome.startsWith(kSchema) ? nome.mid(kSchema.size()) : nome;
        const auto trovata = documento.immagini.constFind(chiave);
        if (trovata == documento.immagini.constEnd()) {
            mancanti << chiave;
            continue;
        }
        const QImage& immagine = *trovata;
        // A full screen (1016 wide) fills the text width; a dialog keeps its proportion to it.
        const double logica = immagine.width() / immagine.devicePixelRatio();
        double w = larghezza * std::min(1.0, logica / 1016.0);
        double h = w * immagine.height() / immagine.width();
        // Tall dialogs are kept within two thirds of the page.
        const double massima = mm(297 - 22 - 25) * 2 / 3;
        if (h > massima) {
            w *= massima / h;
            h = massima;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(nome), immagine);
        i.formato.setWidth(aDocumento(w));
        i.formato.setHeight(aDocumento(h));
        QTextCursor c(&doc);
        c.setPosition(i.inizio);
        c.setPosition(i.inizio + i.lunghezza, QTextCursor::KeepAnchor);
        c.setCharFormat(i.formato);
    }

    for (QTextFrame* cornice : doc.rootFrame()->childFrames()) {
        if (auto* tabella = qobject_cast<QTextTable*>(cornice)) {
            QTextTableFormat ft = tabella->format();
            ft.setBorder(0.5);
            ft.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            ft.setBorderBrush(QColor(0x9D, 0xB8, 0xD2));
            ft.setBorderCollapse(true);
            ft.setCellPadding(aDocumento(mm(1.5)));
            ft.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            tabella->setFormat(ft);
        }
    }
}

// Paints page `indice` of the text into `area`, every line on the one page it belongs to. The
// text layout paints any line touching the clip, and of a paragraph begun on an earlier page it
// also paints the line just above the clip: clipped out of sight, that text would still be in
// the page, found twice by a search and copied twice. So the lines such a paragraph has on this
// page are painted here one by one, and the layout paints what follows them, inside a clip a
// pixel in from the edges that other pages' lines touch.
void dipingiPagina(QPainter& pittore, QTextDocument& doc, int indice, const QRectF& area)
{
    const double alto = indice * area.height();
    const double basso = alto + area.height();
    pittore.save();
    pittore.translate(area.left(), area.top() - alto);
    pittore.setClipRect(QRectF(0, alto, area.width(), area.height()));
    pittore.setPen(Qt::black);
    // A line is on the page its middle is on: a line moved to the top of a page may sit a
    // rounding error above the edge. A block's lines count from its origin in the document
    // (a table cell's layout counts from the cell).
    const auto mezzo = [](QPointF origine, const QTextLine& riga) {
        return origine.y() + riga.y() + riga.height() / 2;
    };
    double inizio = alto; // where the layout takes over
    // Every block in document order, the cells of a table row after row among them: a row
    // that goes on from the page before is a paragraph begun there, cell by cell.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() == 0)
            continue; // an empty layout
        const QPointF origine =
            doc.documentLayout()->blockBoundingRect(b).topLeft() - l->boundingRect().topLeft();
        if (mezzo(origine, l->lineAt(0)) >= alto) {
            if (b.blockFormat().isTableCellFormat() || doc.frameAt(b.position()) != doc.rootFrame())
                continue; // a cell of a later row: the paragraphs after the table decide
            break;        // this block and the rest start on this page or later
        }
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine riga = l->lineAt(i);
            if (mezzo(origine, riga) >= basso) {
                if (doc.frameAt(b.position()) != doc.rootFrame())
                    break; // a cell that goes on: its row's other cells may still start here
                pittore.restore(); // the paragraph fills this page and goes on
                return;
            }
            if (mezzo(origine, riga) >= alto) {
                riga.draw(&pittore, origine);
                inizio = std::max(inizio, origine.y() + riga.y() + riga.height());
            }
        }
    }
    // An empty clip would mean no clip at all: the whole text in this page.
    if (basso - inizio > 2) {
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = QRectF(0, inizio + 1, area.width(), basso - inizio - 2);
        contesto.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&pittore, contesto);
    }
    pittore.restore();
}

QFont carattere(double punti, bool grassetto = false)
{
    QFont f(kCarattere);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

} // namespace

int scrivi(const Documento& documento, const QString& pdf, QStringList& mancanti)
{
    QPdfWriter scrittore(pdf);
    scrittore.setResolution(kDpi);
    scrittore.setPageSize(QPageSize(QPageSize::A4));
    scrittore.setPageMargins(QMarginsF(0, 0, 0, 0));
    scrittore.setTitle(documento.titolo + QStringLiteral(" - ") + documento.sottotitolo);
    scrittore.setCreator(documento.titolo);

    const QRectF pagina(0, 0, mm(210), mm(297));
    const QRectF area(mm(22), mm(24), mm(210 - 44), mm(297 - 24 - 24));

    QTextDocument testo;
    testo.documentLayout()->setPaintDevice(&scrittore);
    testo.setDefaultFont(carattere(11));
    testo.setDocumentMargin(0);
    testo.setMarkdown(documento.markdown);
    abbellisci(testo, documento, area.width(), mancanti);
    if (!mancanti.isEmpty())
        return 0;
    testo.setPageSize(area.size());

    // The table of contents: every first- and second-level heading with its page.
    std::vector<Voce> voci;
    for (QTextBlock b = testo.begin(); b.isValid(); b = b.next()) {
        const int livello = b.blockFormat().headingLevel();
        if (livello == 1 || livello == 2) {
            // Where the heading's line is: a heading at a page's foot has its top margin there,
            // its line moved on to the next page.
            const QRectF r = testo.documentLayout()->blockBoundingRect(b);
            const QTextLine riga = b.layout()->lineAt(0);
            const double mezzo = r.top() + riga.y() + riga.height() / 2;
            voci.push_back({ b.text(), livello, int(mezzo / area.height()) });
        }
    }
    QTextDocument indice;
    indice.documentLayout()->setPaintDevice(&scrittore);
    indice.setDefaultFont(carattere(11));
    indice.setDocumentMargin(0);
    indice.setPageSize(area.size());
    const auto componi = [&](int primaPagina) {
        indice.clear();
        QTextCursor c(&indice);
        QTextBlockFormat titolo;
        titolo.setBottomMargin(aDocumento(mm(6)));
        c.setBlockFormat(titolo);
        QTextCharFormat ft;
        ft.setFont(carattere(20, true));
        ft.setForeground(kBlu);
        c.insertText(QStringLiteral("Indice"), ft);
        for (const Voce& v : voci) {
            QTextBlockFormat fb;
            // Tab positions count from the block's left margin.
            const double rientro = v.livello == 1 ? 0 : mm(7);
            fb.setTabPositions(
                { QTextOption::Tab(aDocumento(area.width() - rientro), QTextOption::RightTab) });
            fb.setLeftMargin(aDocumento(rientro));
            fb.setTopMargin(aDocumento(v.livello == 1 ? mm(3) : mm(0.6)));
            QTextCharFormat fc;
            fc.setFont(carattere(v.livello == 1 ? 11.5 : 10.5, v.livello == 1));
            c.insertBlock(fb, fc);
            c.insertText(v.testo + u'\t' + QString::number(primaPagina + v.pagina), fc);
        }
    };
    componi(0);
    const int pagineIndice = indice.pageCount();
    const int primaPagina = 1 + pagineIndice + 1; // the cover, then the contents
    componi(primaPagina);
    const int totale = 1 + pagineIndice + testo.pageCount();

    QPainter pittore(&scrittore);
    if (!pittore.isActive())
        return 0;
    const auto piede = [&](int numero) {
        pittore.setFont(carattere(9));
        pittore.setPen(kGrigio);
        const QRectF riga(area.left(), pagina.height() - mm(16), area.width(), mm(6));
        pittore.drawText(riga, Qt::AlignHCenter | Qt::AlignVCenter,
            QStringLiteral("Pagina %1 di %2").arg(numero).arg(totale));
    };
    const auto testata = [&]() {
        pittore.setFont(carattere(9));
        pittore.setPen(kGrigio);
        const QRectF riga(area.left(), mm(12), area.width(), mm(6));
        pittore.drawText(riga, Qt::AlignLeft | Qt::AlignVCenter,
            documento.titolo + QStringLiteral(" – ") + documento.sottotitolo);
        pittore.setPen(QPen(QColor(0xCD, 0xDF, 0xEE), mm(0.3)));
        pittore.drawLine(QPointF(area.left(), mm(18.5)), QPointF(area.right(), mm(18.5)));
    };

    // The cover.
    pittore.fillRect(QRectF(0, 0, pagina.width(), mm(12)), kBlu);
    pittore.setPen(kBlu);
    pittore.setFont(carattere(34, true));
    pittore.drawText(
        QRectF(area.left(), mm(60), area.width(), mm(20)), Qt::AlignHCenter, documento.titolo);
    pittore.setFont(carattere(18));
    pittore.setPen(kGrigio);
    pittore.drawText(
        QRectF(area.left(), mm(82), area.width(), mm(12)), Qt::AlignHCenter, documento.sottotitolo);
    if (!documento.copertina.isNull()) {
        const double w = area.width() * 0.9;
        const double h = w * documento.copertina.height() / documento.copertina.width();
        pittore.drawImage(QRectF(pagina.width() / 2 - w / 2, mm(110), w, h), documento.copertina);
    }

    for (int p = 0; p < pagineIndice; ++p) {
        scrittore.newPage();
        dipingiPagina(pittore, indice, p, area);
        piede(2 + p);
    }
    for (int p = 0; p < testo.pageCount(); ++p) {
        scrittore.newPage();
        testata();
        dipingiPagina(pittore, testo, p, area);
        piede(primaPagina + p);
    }
    pittore.end();
    return totale;
}

} // namespace Impaginazione
