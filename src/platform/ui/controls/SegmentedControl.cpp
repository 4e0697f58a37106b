/*
 * Draws titled segments in a rounded frame and selects one when a press and its release fall on
 * the same segment. segmentRect gives the geometry for both painting and touches, so the two
 * agree. paintEvent builds a cache key from what shapes the look and calls drawSegments only when
 * no picture is kept under it. Whatever else drawSegments comes to depend on has to join that key,
 * or an old picture will be shown. Setters repaint without a signal; only a touch emits
 * valueChanged.
 */
#include "controls/SegmentedControl.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace ui {

namespace {

// A title drawn from its kept layout: one plain line without spaces at its
// ends, which centring a drawn text treats apart.
bool drawsLaidOut(const QString& title)
{
    if (title.isEmpty() || title.front().isSpace() || title.back().isSpace())
        return false;
    // Tabs and line feeds lie below 0x20. A title with any of these characters is left to
    // drawText.
    for (const QChar c : title)
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Format || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar::SoftHyphen)
            return false;
    return true;
}

} // namespace

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent) : QWidget(parent), m_titles(titles)
{
    setObjectName(QStringLiteral("segmentedControl"));
    setFont(Font::system(13));
    resize(240, 29);
}

void SegmentedControl::setTitle(const QString& title, int segment)
{
    if (segment >= 0 && segment < m_titles.size()) {
        m_titles[segment] = title;
        update();
    }
}

void SegmentedControl::setSelectedIndex(int index)
{
    // An index out of range clears the selection. A disabled segment can still be selected from
    // code; only touches are held back.
    m_selected = index >= 0 && index < m_titles.size() ? index : NoSegment;
    update();
}

void SegmentedControl::setSegmentEnabled(int segment, bool enabled)
{
    if (enabled)
        m_disabled.remove(segment);
    else
        m_disabled.insert(segment);
    update();
}

void SegmentedControl::setTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void SegmentedControl::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void SegmentedControl::setWidthsByContent(bool byContent)
{
    m_byContent = byContent;
    update();
}

QRect SegmentedControl::segmentRect(int segment) const
{
    // At least 1, so that a bar without titles does not divide by zero.
    const int count = qMax(1, int(m_titles.size()));
    if (!m_byContent || m_titles.isEmpty()) {
        // Both edges come from the whole width, so rounding leaves no gaps: 100 over 3 segments
        // gives edges 0, 33, 66 and 100.
        const int left = width() * segment / count;
        const int right = width() * (segment + 1) / count;
        return QRect(left, 0, right - left, height());
    }
    qreal titles = 0;
    for (const QString& title : m_titles)
        titles += textAdvance(title, font());
    // Titles of 30, 60 and 90 in a width of 240 leave 20 each, so the edges are 0, 50, 130 and
    // 240. The share is negative when the titles outgrow the bar, and drawSegments then shortens
    // them.
    const qreal share = (width() - titles) / count;
    const auto edge = [&](int upTo) {
        // The last edge is the width itself, not a rounded sum, so the segments end exactly at the
        // bar's end.
        if (upTo >= count)
            return width();
        qreal x = 0;
        for (int i = 0; i < upTo; ++i)
            x += textAdvance(m_titles[i], font()) + share;
        return qRound(x);
    };
    const int left = edge(segment);
    // The right edge is worked out just as the next segment's left one, so neighbours meet without
    // overlap.
    return QRect(left, 0, edge(segment + 1) - left, height());
}

int SegmentedControl::segmentAt(QPoint pos) const
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (segmentRect(i).contains(pos))
            return i;
    }
    return NoSegment;
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_pressed = segmentAt(event->position().toPoint());
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    const int segment = segmentAt(event->position().toPoint());
    const bool same = segment == m_pressed;
    m_pressed = NoSegment;
    // A release on another segment than the press cancels the touch, and touching the selected
    // segment again reports nothing.
    if (!isEnabled() || !same || segment == NoSegment || m_disabled.contains(segment) || segment == m_selected)
        return;
    m_selected = segment;
    update();
    Q_EMIT valueChanged(segment);
}

// The smoothed outline, its clip and the titles under it cost about four hundred
// thousand instructions a frame; the bar stands on every list that opens, in
// few looks, so each look is drawn once and copied.
void SegmentedControl::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const qreal pixelRatio = devicePixelRatioF();
    // The pixel ratio is part of the key because a picture made for one screen density would be of
    // the wrong size on another.
    QString key = QStringLiteral("ui-segments:%1x%2:%3:%4:%5:%6:%7:%8:%9:")
                      .arg(width())
                      .arg(height())
                      .arg(pixelRatio)
                      .arg(m_selected)
                      .arg(isEnabled())
                      .arg(m_tint.rgba64().toArgb32(), 0, 16)
                      .arg(m_background.rgba64().toArgb32(), 0, 16)
                      .arg(font().key())
                      .arg(int(m_byContent));
    QList<int> disabled = m_disabled.values();
    // A set has no fixed order; sorted, the same disabled segments give the same key each time.
    std::sort(disabled.begin(), disabled.end());
    for (const int segment : std::as_const(disabled))
        key += QString::number(segment) + QLatin1Char(',');
    // The separator keeps titles apart: without it "ab", "c" and "a", "bc" would share a key.
    for (const QString& title : std::as_const(m_titles))
        key += QLatin1Char('\x1f') + title;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // Sized in device pixels, 480 by 58 for a bar of 240 by 29 at ratio 2; with the ratio set
        // on it, drawing still goes by the widget's own units.
        picture = QPixmap((QSizeF(size()) * pixelRatio).toSize());
        picture.setDevicePixelRatio(pixelRatio);
        // A new pixmap holds undefined pixels, and the corners outside the outline are never
        // painted.
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        drawSegments(onPicture);
        // The painter has to let go of the pixmap before it is shared with the cache.
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(0, 0, picture);
}

void SegmentedControl::drawSegments(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the outline's pen of width 1 lies wholly inside the widget.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(outline, 4, 4);
    painter.fillPath(path, m_background);
    // Keeps the square fills of the end segments inside the rounded corners.
    painter.setClipPath(path);
    painter.setFont(font());
    const qreal lineHeight = QFontMetricsF(font()).height();
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRect segment = segmentRect(i);
        const bool selected = i == m_selected;
        if (selected)
            painter.fillRect(segment, m_tint);
        QColor ink = selected ? QColor(Qt::white) : m_tint;
        if (m_disabled.contains(i) || !isEnabled())
            ink.setAlphaF(0.4);
        painter.setPen(ink);
        // The titles are cut and shaped once per text, font and width: a bar
        // repaints with every tap and every list that opens under it.
        const QString title = elidedLine(m_titles[i], font(), Qt::ElideRight, segment.width() - 6);
        if (drawsLaidOut(title)) {
            // Static text is placed by its top left corner, so centring is done by hand: a title
            // 50 wide in a segment from 80 to 160 starts at 95.
            const qreal x = segment.left() + (segment.width() - textAdvance(title, font())) / 2;
            painter.drawStaticText(QPointF(x, segment.top() + (segment.height() - lineHeight) / 2),
                                   laidOutLine(title, font()));
        } else {
            painter.drawText(segment, Qt::AlignCenter, title);
        }
        if (i > 0)
            painter.fillRect(QRectF(segment.left(), 0, 1, height()), m_tint);
    }
    // The clip runs along the middle of the outline and would cut off its outer half.
    painter.setClipping(false);
    painter.setPen(QPen(m_tint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace ui
