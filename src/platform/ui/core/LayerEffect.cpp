/*
 * Draws a widget and its children as one pixmap, scaled about a pivot and faded. The free
 * functions look up the view's effect and install one when it is missing; setScale removes it
 * again once scale, opacity and anchor are back at their defaults. pulse drives setScale from a
 * scheduled animation and keeps that animation's handle in a property on the view.
 */
#include "core/LayerEffect.h"

#include "core/Animation.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QWidget>

namespace ui {

LayerEffect::LayerEffect(QObject* parent) : QGraphicsEffect(parent) {}

void LayerEffect::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

void LayerEffect::setAnchor(const QPointF& anchor)
{
    m_anchor = anchor;
    update();
}

void LayerEffect::setOpacity(qreal opacity)
{
    m_opacity = qBound<qreal>(0, opacity, 1);
    update();
}

void LayerEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const QRectF bounds = boundingRect();
    const QPointF pivot(bounds.left() + bounds.width() * m_anchor.x(), bounds.top() + bounds.height() * m_anchor.y());
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Points go through these transforms last to first: pivot to the origin, scale, then back.
    // With the pivot at x 50 and scale 0.95, an edge at 0 lands at 2.5.
    painter->translate(pivot);
    painter->scale(m_scale, m_scale);
    painter->translate(-pivot);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

namespace {

LayerEffect* layerEffect(QWidget* view)
{
    if (auto* effect = qobject_cast<LayerEffect*>(view->graphicsEffect()))
        return effect;
    auto* effect = new LayerEffect(view);
    // setGraphicsEffect deletes the effect it replaces, so the opacity has to be read before that;
    // without it a faded view would jump to full opacity.
    if (auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect()))
        effect->setOpacity(opacity->opacity());
    view->setGraphicsEffect(effect);
    return effect;
}

const char* const PulseProperty = "ui_pulse";

} // namespace

void setScale(QWidget* view, qreal value)
{
    if (!view)
        return;
    LayerEffect* effect = layerEffect(view);
    effect->setScale(value);
    // A moved anchor keeps the effect installed, since the anchor is stored nowhere else.
    if (effect->isIdentity() && effect->anchor() == QPointF(0.5, 0.5))
        view->setGraphicsEffect(nullptr);
}

qreal scale(const QWidget* view)
{
    auto* effect = view ? qobject_cast<LayerEffect*>(view->graphicsEffect()) : nullptr;
    return effect ? effect->scale() : 1.0;
}

void setAnchorPoint(QWidget* view, const QPointF& anchor)
{
    if (view)
        layerEffect(view)->setAnchor(anchor);
}

void pulse(QWidget* view)
{
    if (!view)
        return;
    // An earlier pulse is cancelled first, so that two do not drive the same scale.
    Animation::cancel(view->property(PulseProperty).toULongLong());
    constexpr int HalfMs = 300;
    const quint64 handle = Animation::start(
        view, 2 * HalfMs,
        [view](qreal t) {
            // Down to 95 % in the first half, back in the second.
            const qreal depth = t < 0.5 ? t * 2 : (1 - t) * 2;
            // The timeline itself is linear, so each half is eased separately: t 0.25 and t 0.75
            // both give depth 0.5.
            setScale(view, 1 - 0.05 * Animation::ease(depth, Animation::Curve::EaseInOut));
        },
        [view] {
            setScale(view, 1);
            view->setProperty(PulseProperty, QVariant());
        },
        Animation::Curve::Linear);
    view->setProperty(PulseProperty, QVariant::fromValue(handle));
}

} // namespace ui
