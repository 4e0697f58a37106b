#include "map/MapCalloutBubble.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QList>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace ui {

namespace {
constexpr int Padding = 8;
constexpr int DisclosureSize = 20;
constexpr int MaxTextWidth = 220;

QFont titleFont() { return Font::boldSystem(14); }
QFont subtitleFont() { return Font::system(12); }

// The bubble's outline, a rounded box with its pointer joined on. Joining the
// two is the dearest part of a paint, and a map's bubbles come in few sizes
// (one per title), so the last outlines are kept.
QPainterPath outline(const QSize& size)
{
    static QList<std::pair<QSize, QPainterPath>> kept;
    for (const auto& [keptSize, path] : kept)
        if (keptSize == size)
            return path;
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - MapCalloutBubble::PointerHeight - 1);
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    QPainterPath pointer;
    const qreal mid = size.width() / 2.0;
    pointer.moveTo(mid - MapCalloutBubble::PointerHeight, box.bottom() - 1);
    pointer.lineTo(mid, size.height() - 0.5);
    pointer.lineTo(mid + MapCalloutBubble::PointerHeight, box.bottom() - 1);
    pointer.closeSubpath();
    path = path.united(pointer);
    if (kept.size() == 8)
        kept.removeFirst();
    kept.append({size, path});
    return path;
}
} // namespace

MapCalloutBubble::MapCalloutBubble(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mapCallout"));
}

void MapCalloutBubble::setTexts(const QString& title, const QString& subtitle, bool disclosure)
{
    m_title = title;
    m_subtitle = subtitle;
    m_disclosure = disclosure;
    const QSizeF titleSize = measureText(title, titleFont(), MaxTextWidth, 2);
    const QSizeF subtitleSize = subtitle.isEmpty() ? QSizeF() : measureText(subtitle, subtitleFont(), MaxTextWidth, 2);
    const int textWidth = qCeil(std::max(titleSize.width(), subtitleSize.width()));
    const int textHeight = qCeil(titleSize.height() + (subtitle.isEmpty() ? 0 : subtitleSize.height() + 2));
    const int extra = disclosure ? DisclosureSize + Padding : 0;
    resize(textWidth + 2 * Padding + extra, std::max(textHeight, disclosure ? DisclosureSize : 0) + 2 * Padding
                                                + PointerHeight);
    update();
}

void MapCalloutBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, width() - 1, height() - PointerHeight - 1);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline(size()));

    const int textWidth = width() - 2 * Padding - (m_disclosure ? DisclosureSize + Padding : 0);
    painter.setPen(QColor(40, 40, 40));
    painter.setFont(titleFont());
    const QSizeF titleSize = measureText(m_title, titleFont(), MaxTextWidth, 2);
    painter.drawText(QRectF(Padding, Padding, textWidth, titleSize.height()), Qt::TextWordWrap, m_title);
    if (!m_subtitle.isEmpty()) {
        painter.setPen(QColor(118, 118, 118));
        painter.setFont(subtitleFont());
        painter.drawText(QRectF(Padding, Padding + titleSize.height() + 2, textWidth, box.height()),
                         Qt::TextWordWrap, m_subtitle);
    }
    if (m_disclosure) {
        const QRectF circle(disclosureRect());
        painter.setPen(QPen(QColor(0, 122, 255), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        const QPointF c = circle.center();
        painter.drawPolyline(QPolygonF({c + QPointF(-2, -5), c + QPointF(3, 0), c + QPointF(-2, 5)}));
    }
}

QRect MapCalloutBubble::disclosureRect() const
{
    if (!m_disclosure)
        return {};
    const int boxHeight = height() - PointerHeight - 1;
    return QRect(width() - Padding - DisclosureSize, (boxHeight - DisclosureSize) / 2, DisclosureSize, DisclosureSize);
}

void MapCalloutBubble::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A finger is wider than the mark: the whole right end of the bubble takes it.
    const QRect target = disclosureRect().adjusted(-Padding, -Padding, Padding, Padding);
    m_pressedOnDisclosure = m_disclosure && target.contains(event->position().toPoint());
}

void MapCalloutBubble::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QRect target = disclosureRect().adjusted(-Padding, -Padding, Padding, Padding);
    const bool tapped = m_pressedOnDisclosure && target.contains(event->position().toPoint());
    m_pressedOnDisclosure = false;
    if (tapped)
        Q_EMIT accessoryTapped();
}

} // namespace ui
