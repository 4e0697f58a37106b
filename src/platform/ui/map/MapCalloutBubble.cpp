#include "map/MapCalloutBubble.h"

#include "core/PaintedText.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QHash>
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

struct Texts
{
    QString title;
    QString subtitle;
    bool disclosure = false;
    qreal pixelRatio = 1; // of the picture; 1 for the layout
    bool operator==(const Texts&) const = default;
};

size_t qHash(const Texts& texts, size_t seed = 0)
{
    return qHashMulti(seed, texts.title, texts.subtitle, texts.disclosure, texts.pixelRatio);
}

struct Layout
{
    QSize size;
    qreal titleHeight = 0;
};

// A map shows the bubbles of its few points again and again (each selection,
// each opening of the map): each set of texts is measured once, and drawn once
// per pixel ratio into a picture that every paint only places.
Layout layoutOf(const Texts& texts)
{
    static QHash<Texts, Layout> kept;
    if (const auto it = kept.constFind(texts); it != kept.cend())
        return *it;
    const QSizeF titleSize = measureText(texts.title, titleFont(), MaxTextWidth, 2);
    const QSizeF subtitleSize =
        texts.subtitle.isEmpty() ? QSizeF() : measureText(texts.subtitle, subtitleFont(), MaxTextWidth, 2);
    const int textWidth = qCeil(std::max(titleSize.width(), subtitleSize.width()));
    const int textHeight = qCeil(titleSize.height() + (texts.subtitle.isEmpty() ? 0 : subtitleSize.height() + 2));
    const int extra = texts.disclosure ? DisclosureSize + Padding : 0;
    const Layout layout{QSize(textWidth + 2 * Padding + extra,
                              std::max(textHeight, texts.disclosure ? DisclosureSize : 0) + 2 * Padding +
                                  MapCalloutBubble::PointerHeight),
                        titleSize.height()};
    if (kept.size() >= 64)
        kept.clear();
    return *kept.insert(texts, layout);
}

QRect disclosureIn(const QSize& size)
{
    const int boxHeight = size.height() - MapCalloutBubble::PointerHeight - 1;
    return QRect(size.width() - Padding - DisclosureSize, (boxHeight - DisclosureSize) / 2, DisclosureSize,
                 DisclosureSize);
}

// The title and the subtitle as the bubble lays them out, in its coordinates.
QList<PaintedText> textsOf(const Texts& texts, const Layout& layout)
{
    const QSize size = layout.size;
    // The texts stand within the box's padding, above the pointer.
    const qreal textBottom = size.height() - MapCalloutBubble::PointerHeight - Padding;
    const int textWidth = size.width() - 2 * Padding - (texts.disclosure ? DisclosureSize + Padding : 0);
    QList<PaintedText> laid;
    laid.append(layOutText(texts.title, titleFont(), QRectF(Padding, Padding, textWidth, layout.titleHeight),
                           Qt::TextWordWrap));
    laid.last().colour = QColor(40, 40, 40);
    if (!texts.subtitle.isEmpty()) {
        const qreal top = Padding + layout.titleHeight + 2;
        laid.append(layOutText(texts.subtitle, subtitleFont(), QRectF(Padding, top, textWidth, textBottom - top),
                               Qt::TextWordWrap));
        laid.last().colour = QColor(118, 118, 118);
    }
    return laid;
}

void paintBubble(QPainter& painter, const Texts& texts, const Layout& layout)
{
    const QSize size = layout.size;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - MapCalloutBubble::PointerHeight - 1);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline(size));

    for (const PaintedText& text : textsOf(texts, layout))
        drawTextLines(painter, text);
    if (texts.disclosure) {
        const QRectF circle(disclosureIn(size));
        painter.setPen(QPen(QColor(0, 122, 255), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        const QPointF c = circle.center();
        painter.drawPolyline(QPolygonF({c + QPointF(-2, -5), c + QPointF(3, 0), c + QPointF(-2, 5)}));
    }
}

QImage bubblePicture(const Texts& texts, qreal pixelRatio)
{
    static QHash<Texts, QImage> kept;
    Texts key = texts;
    key.pixelRatio = pixelRatio;
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    const Layout layout = layoutOf(texts);
    QImage picture((QSizeF(layout.size) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        paintBubble(painter, texts, layout);
    }
    if (kept.size() >= 32)
        kept.clear();
    return *kept.insert(key, picture);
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
    resize(layoutOf({title, subtitle, disclosure}).size);
    update();
}

void MapCalloutBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Texts texts{m_title, m_subtitle, m_disclosure};
    painter.drawImage(QPointF(0, 0), bubblePicture(texts, devicePixelRatioF()));
    // Drawn once into the kept picture, the texts are noted at every paint of the bubble.
    if (notesDrawnTexts()) {
        for (const PaintedText& text : textsOf(texts, layoutOf(texts)))
            noteDrawnText(this, text);
    }
}

QRect MapCalloutBubble::disclosureRect() const
{
    if (!m_disclosure)
        return {};
    return disclosureIn(size());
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
