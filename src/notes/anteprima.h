#pragma once

#include "pagine/report.h"

#include <QSvgRenderer>
#include <QWidget>

#include <optional>

// The note as it will land on the official form: the drawing of the form and, over it, the
// prepared page painted by the report renderer itself. Texts that will print cut are marked.
class AnteprimaCambiale : public QWidget
{
    Q_OBJECT
public:
    explicit AnteprimaCambiale(QWidget* parent = nullptr);

    /** The page to show; none: the bare form. */
    void mostra(std::optional<Report::Pagina> pagina);
    const std::optional<Report::Pagina>& pagina() const { return m_pagina; }
    /** The names of the text objects that will print cut, in the page's order. */
    QStringList tagliati() const;

    /** The part of the sheet on view, in mm from its top-left corner: the form and a rim. */
    static constexpr QRectF kVista = QRectF(-6, -6, 228, 102);
    /** Size of the drawing of the form, in mm. */
    static constexpr QSizeF kModulo = QSizeF(210, 92);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::optional<Report::Pagina> m_pagina;
    QSvgRenderer m_modulo;
};
