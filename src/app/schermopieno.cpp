/*
 * Paints the shared gradient and keeps the one panel centred as the window resizes. On close it
 * runs inChiusura, shows the menu maximized, then hides.
 */
#include "app/schermopieno.h"

#include "app/TfrmAvvio.h"
#include "app/grafica.h"

#include <QCloseEvent>
#include <QPainter>

SchermoPieno::SchermoPieno(QWidget* parent)
    : QWidget(parent)
{
}

void SchermoPieno::impostaPannello(QWidget* pannello)
{
    m_pannello = pannello;
    setMinimumSize(pannello->size());
}

void SchermoPieno::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    Grafica::sfumatura(pittore, rect(), Grafica::kBluMenu, Qt::white);
}

void SchermoPieno::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (m_pannello) {
        // max(0, …) pins the panel to the corner when the window is smaller; a 1000-wide window
        // with an 800-wide panel gives x = 100.
        m_pannello->move(std::max(0, (width() - m_pannello->width()) / 2),
            std::max(0, (height() - m_pannello->height()) / 2));
    }
}

void SchermoPieno::closeEvent(QCloseEvent* evento)
{
    inChiusura();
    evento->accept();
    frmAvvio->showMaximized();
    hide();
}
