#include "app/grafica.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace Grafica {

QPixmap immagineSvg(const QString& risorsa, const QSize& dimensione, qreal scala)
{
    QPixmap pixmap(dimensione * scala);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(risorsa);
    QPainter pittore(&pixmap);
    pittore.setRenderHint(QPainter::Antialiasing);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&pittore);
    pittore.end();
    pixmap.setDevicePixelRatio(scala);
    return pixmap;
}

void immagine(QLabel* etichetta, const QString& risorsa)
{
    etichetta->setPixmap(immagineSvg(risorsa, etichetta->size(), etichetta->devicePixelRatioF()));
    etichetta->setAlignment(Qt::AlignCenter);
}

void pulsanteImmagine(QAbstractButton* pulsante, const QString& risorsa, const QString& nome,
    const QString& descrizione)
{
    const QSize dimensione = pulsante->size();
    pulsante->setIcon(QIcon(immagineSvg(risorsa, dimensione, pulsante->devicePixelRatioF())));
    pulsante->setIconSize(dimensione);
    pulsante->setFocusPolicy(Qt::NoFocus);
    pulsante->setCursor(Qt::PointingHandCursor);
    pulsante->setStyleSheet(
        QStringLiteral("QAbstractButton { border: none; background: transparent; padding: 0px; }"));
    pulsante->setAccessibleName(nome);
    if (!descrizione.isEmpty())
        pulsante->setAccessibleDescription(descrizione);
}

void sfumatura(QPainter& pittore, const QRect& area, const QColor& alto, const QColor& basso)
{
    QLinearGradient gradiente(area.topLeft(), area.bottomLeft());
    gradiente.setColorAt(0, alto);
    gradiente.setColorAt(1, basso);
    pittore.fillRect(area, gradiente);
}

} // namespace Grafica

namespace Grafica {
void centraSulloSchermo(QWidget* finestra)
{
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        QRect area = finestra->frameGeometry();
        area.moveCenter(schermo->availableGeometry().center());
        finestra->move(area.topLeft());
    }
}
} // namespace Grafica
