#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace ui {

// A picture as the screens use it: a bitmap, optionally stretchable. A
// stretchable image keeps its left and top caps (and the same widths on the
// right and bottom) and stretches the one-point band between them, so that a
// small button picture can back a button of any size.
class Image
{
public:
    Image() = default;
    explicit Image(QImage image) : m_image(std::move(image)) {}

    // The bundled picture of that name; a null image when there is none.
    static Image named(const QString& name);
    // A picture of one colour (1 by 1 unless a size is given).
    static Image filled(const QColor& color, QSize size = QSize(1, 1));

    bool isNull() const { return m_image.isNull(); }
    QSize size() const { return m_image.size(); }
    const QImage& image() const { return m_image; }

    Image stretchable(int leftCap, int topCap) const;
    bool isStretchable() const { return m_leftCap > 0 || m_topCap > 0; }
    int leftCap() const { return m_leftCap; }
    int topCap() const { return m_topCap; }

    // The picture's shape in one colour (its alpha kept, its colours replaced).
    Image tinted(const QColor& color) const;

    // Draws into `target`: stretched by its caps when stretchable, else scaled to fill.
    void draw(QPainter& painter, const QRectF& target) const;

    friend bool operator==(const Image& a, const Image& b)
    {
        return a.m_image == b.m_image && a.m_leftCap == b.m_leftCap && a.m_topCap == b.m_topCap;
    }

private:
    QImage m_image;
    int m_leftCap = 0;
    int m_topCap = 0;
};

// Runs `paint` once for each band of `area` lower than the raster engine hands
// to its worker threads (a blend of 96 scanlines or more: a translucent fill, a
// picture with alpha or scaled), clipped to the band, so that a tall blend is
// drawn on this thread rather than waking those threads and waiting for them.
// The pixels are the same. Once, unclipped, for a lower area or a turned painter.
void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint);

} // namespace ui
