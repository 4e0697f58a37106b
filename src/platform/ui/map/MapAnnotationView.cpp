#include "map/MapAnnotationView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace ui {

MapAnnotationView::MapAnnotationView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                                     QWidget* parent)
    : QWidget(parent), m_annotation(annotation), m_reuseIdentifier(reuseIdentifier)
{
    setObjectName(QStringLiteral("mapAnnotationView"));
    resize(16, 16);
}

void MapAnnotationView::setAnnotation(const MapAnnotationPtr& annotation) { m_annotation = annotation; }

void MapAnnotationView::setImage(const Image& image)
{
    m_image = image;
    if (!image.isNull())
        resize(image.size());
    update();
    Q_EMIT imageChanged(this);
}

void MapAnnotationView::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void MapAnnotationView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_image.draw(painter, rect());
}

void MapAnnotationView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    event->accept();
}

void MapAnnotationView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    if (std::exchange(m_pressed, false) && inside)
        Q_EMIT tapped(this);
}

MapPinView::MapPinView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier, QWidget* parent)
    : MapAnnotationView(annotation, reuseIdentifier, parent)
{
    setObjectName(QStringLiteral("mapPinView"));
    resize(pinWidth, pinHeight);
}

void MapPinView::setPinColor(PinColor color)
{
    m_color = color;
    update();
}

void MapPinView::paintEvent(QPaintEvent* event)
{
    if (!image().isNull()) {
        MapAnnotationView::paintEvent(event);
        return;
    }
    static const QColor colors[] = {QColor(222, 48, 42), QColor(52, 168, 83), QColor(142, 68, 173)};
    const QColor color = colors[static_cast<int>(m_color)];
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal r = w / 2 - 1;
    // A round head over a needle that ends on the coordinate.
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.drawLine(QPointF(w / 2, r * 2), QPointF(w / 2, height()));
    painter.setPen(QPen(color.darker(140), 1));
    painter.setBrush(isSelected() ? color.lighter(115) : color);
    painter.drawEllipse(QPointF(w / 2, r + 1), r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(w / 2 - r / 3, r + 1 - r / 3), r / 3, r / 3);
}

} // namespace ui
