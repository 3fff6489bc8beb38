/*
 * Paints the note's preview in layers: a plain background, the sheet scaled to fit the kVista
 * window, the form drawing, and then the prepared page drawn by the report painter and clipped to
 * the sheet. On top of that, each text the report reports as cut gets a red mark. mostra stores
 * the page and schedules a repaint, and tagliati gives the same cut texts by name.
 */
#include "notes/anteprima.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kScrivania(0xDD, 0xE6, 0xEE);
const QColor kTaglio(0xDC, 0x14, 0x3C);

} // namespace

AnteprimaCambiale::AnteprimaCambiale(QWidget* parent)
    : QWidget(parent)
    , m_modulo(QStringLiteral(":/img/modulo_cambiale.svg"))
{
    // Each paint fills the whole widget first, so Qt does not need to clear it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Anteprima della cambiale sul modulo"));
}

void AnteprimaCambiale::mostra(std::optional<Report::Pagina> pagina)
{
    m_pagina = std::move(pagina);
    update();
}

QStringList AnteprimaCambiale::tagliati() const
{
    QStringList nomi;
    if (!m_pagina)
        return nomi;
    for (const Report::Elemento& e : m_pagina->elementi) {
        if (Report::tagliato(e, m_pagina->foglio))
            nomi << e.oggetto;
    }
    return nomi;
}

void AnteprimaCambiale::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), kScrivania);
    pittore.setRenderHint(QPainter::Antialiasing);

    // From here on the painter works in millimetres of the sheet.
    const double scala = std::min(width() / kVista.width(), height() / kVista.height());
    pittore.translate((width() - kVista.width() * scala) / 2 - kVista.left() * scala,
        (height() - kVista.height() * scala) / 2 - kVista.top() * scala);
    pittore.scale(scala, scala);

    // With no page, an upright A4 sheet is drawn under the bare form.
    const QSizeF foglio = m_pagina ? m_pagina->foglio : QSizeF(210, 297);
    // Cut to the view, so only the part of the sheet around the form is filled.
    const QRectF carta = QRectF(QPointF(0, 0), foglio).intersected(kVista);
    // A faint shadow, offset down and to the right, drawn before the white sheet.
    pittore.fillRect(carta.translated(0.8, 0.8), QColor(0, 0, 0, 40));
    pittore.fillRect(carta, Qt::white);
    m_modulo.render(&pittore, QRectF(QPointF(0, 0), kModulo));
    if (!m_pagina)
        return;

    // The texts as the printer paints them, and, like paper, nothing beyond the sheet's edge.
    pittore.save();
    pittore.setClipRect(carta);
    // dipingiPagina takes pixel-per-mm factors; scaling down by them lets it paint in device units
    // while the result still lands in the painter's millimetres.
    const double k = logicalDpiX() / 25.4, ky = logicalDpiY() / 25.4;
    pittore.scale(1 / k, 1 / ky);
    Report::dipingiPagina(pittore, *m_pagina, k, ky);
    // Restored so the cut marks below are drawn in millimetres and are not clipped.
    pittore.restore();

    // A cut text: a dashed frame around its box and a bar where its words stop.
    for (const Report::Elemento& e : m_pagina->elementi) {
        if (!Report::tagliato(e, m_pagina->foglio))
            continue;
        // Limited to the sheet, so the dashed frame and the bar stay on the paper.
        const QRectF area = e.area.intersected(carta);
        QPen tratteggio(kTaglio, 0.3, Qt::DashLine);
        pittore.setPen(tratteggio);
        pittore.setBrush(Qt::NoBrush);
        pittore.drawRect(area.adjusted(-0.6, -0.5, 0.6, 0.5));
        pittore.fillRect(
            QRectF(area.right() - 0.3, area.top() - 1.2, 1.2, area.height() + 2.4), kTaglio);
    }
}
