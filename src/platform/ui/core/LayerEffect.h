#pragma once

#include <QGraphicsEffect>
#include <QPointF>

class QWidget;

namespace ui {

// What the phone's layer does to a view as a whole while it animates: a scale
// about an anchor point (given as fractions of the view's size) and an
// opacity, applied to the view and its subviews together.
class LayerEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit LayerEffect(QObject* parent = nullptr);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    QPointF anchor() const { return m_anchor; }
    void setAnchor(const QPointF& anchor);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    bool isIdentity() const { return m_scale == 1 && m_opacity >= 1; }

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_scale = 1;
    QPointF m_anchor{0.5, 0.5};
    qreal m_opacity = 1;
};

// A view's scale about its anchor (1: as laid out). Works with setAlpha.
void setScale(QWidget* view, qreal scale);
qreal scale(const QWidget* view);
void setAnchorPoint(QWidget* view, const QPointF& anchor);

// The touch feedback of the phone's tappable tiles: a shrink to 95 % in 0.3 s and
// back in 0.3 s, on the scheduler.
void pulse(QWidget* view);

} // namespace ui
