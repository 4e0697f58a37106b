#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace ui {

// The blue of the user's position: the dot on the map and the mark of the
// control that goes there.
inline constexpr QColor UserLocationColor(0, 122, 255);

// A round control on the map, drawn by a function, that reports taps.
class MapControl : public QWidget
{
public:
    static constexpr int Size = 40;
    static constexpr int Margin = 10;
    using Glyph = std::function<void(QPainter&, const QRectF&)>;

    MapControl(const QString& name, Glyph glyph, std::function<void()> tapped, QWidget* parent);

    // The marks of the map's two controls, drawn in the control's circle.
    static void paintTarget(QPainter& painter, const QRectF& circle);
    static void paintCompass(QPainter& painter, const QRectF& circle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Glyph m_glyph;
    std::function<void()> m_tapped;
};

} // namespace ui
