/*
 * Keeps the state of one marker and turns each change of its look into a repaint of the map it
 * lies on. A new image first goes through resize, which tells the map when the size differs, then
 * through update, which hands the map the marker's frame to redraw. Neither reaches a map until
 * placeAt has set one.
 */
#include "map/MapAnnotationView.h"

#include "map/MapView.h"

#include <QPainter>

namespace ui {

MapAnnotationView::MapAnnotationView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                                     QObject* parent)
    : QObject(parent), m_annotation(annotation), m_reuseIdentifier(reuseIdentifier)
{
}

void MapAnnotationView::setAnnotation(const MapAnnotationPtr& annotation) { m_annotation = annotation; }

void MapAnnotationView::setImage(const Image& image)
{
    m_image = image;
    // A null image keeps the last size, so a pin that loses its picture draws its needle-head at
    // that picture's size.
    if (!image.isNull())
        resize(image.size());
    update();
}

void MapAnnotationView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void MapAnnotationView::resize(const QSize& size)
{
    if (size == m_frame.size())
        return;
    // Stored before the map is told, so the frame already has its new size during that call.
    m_frame.setSize(size);
    // A picture of another size stands on the coordinate again (and its callout above it).
    if (m_map)
        m_map->annotationViewChanged(this);
}

void MapAnnotationView::update()
{
    if (m_map)
        m_map->update(m_frame);
}

void MapAnnotationView::placeAt(MapView* map, const QPoint& topLeft)
{
    m_map = map;
    // Only the corner moves: the size stays, and no repaint is asked for here.
    m_frame.moveTopLeft(topLeft);
}

void MapAnnotationView::paint(QPainter& painter) const
{
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_image.draw(painter, rect());
}

QImage MapAnnotationView::picture(qreal pixelRatio) const
{
    Q_UNUSED(pixelRatio);
    return {};
}

MapPinView::MapPinView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier, QObject* parent)
    : MapAnnotationView(annotation, reuseIdentifier, parent)
{
    resize(QSize(pinWidth, pinHeight));
}

void MapPinView::setPinColor(PinColor color)
{
    m_color = color;
    update();
}

void MapPinView::paint(QPainter& painter) const
{
    if (!image().isNull()) {
        MapAnnotationView::paint(painter);
        return;
    }
    // In the order of PinColor, whose value is the index, so a colour added there needs its entry
    // here.
    static const QColor colors[] = {QColor(222, 48, 42), QColor(52, 168, 83), QColor(142, 68, 173)};
    const QColor color = colors[static_cast<int>(m_color)];
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size().width();
    // At the pin's own width of 22, r is 10: the head spans 1 to 21, and the needle starts at 20,
    // under the head's lower edge, and ends at 33.
    const qreal r = w / 2 - 1;
    // A round head over a needle that ends on the coordinate.
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.drawLine(QPointF(w / 2, r * 2), QPointF(w / 2, size().height()));
    painter.setPen(QPen(color.darker(140), 1));
    painter.setBrush(isSelected() ? color.lighter(115) : color);
    painter.drawEllipse(QPointF(w / 2, r + 1), r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(w / 2 - r / 3, r + 1 - r / 3), r / 3, r / 3);
}

} // namespace ui
