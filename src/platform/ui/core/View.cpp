/*
 * Paints a widget's background and border from a layer value, and attaches a tag, an alpha and a
 * laid-over mark to widgets. Changes to the layer go through layerChanged(), which refreshes the
 * opaque attribute and schedules a repaint; paintEvent() then draws the layer. The free functions
 * hold no state of their own: tags and marks live in dynamic properties, alpha in the widget's
 * graphics effect, so they take any QWidget, not just a View.
 */
#include "core/View.h"

#include "core/LayerEffect.h"

#include <QGraphicsOpacityEffect>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

namespace {
const char* const TagProperty = "ui_tag";
}

View::View(QWidget* parent) : QWidget(parent) {}

View::View(const QRect& frame, QWidget* parent) : QWidget(parent) { setGeometry(frame); }

void View::setLayer(const Layer& layer)
{
    m_layer = layer;
    layerChanged();
}

void View::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    layerChanged();
}

void View::setCornerRadius(qreal radius)
{
    m_layer.cornerRadius = radius;
    layerChanged();
}

void View::setBorder(qreal width, const QColor& color)
{
    m_layer.borderWidth = width;
    m_layer.borderColor = color;
    layerChanged();
}

void View::layerChanged()
{
    // Must follow every layer change: left set after a colour turns translucent, Qt would not
    // prepare what lies beneath, and stale pixels would show through.
    setAttribute(Qt::WA_OpaquePaintEvent, m_layer.fillsOpaque());
    update();
}

void View::setUserInteractionEnabled(bool enabled) { setAttribute(Qt::WA_TransparentForMouseEvents, !enabled); }

bool View::isUserInteractionEnabled() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

void View::paintEvent(QPaintEvent* event)
{
    if (!m_layer.isVisible())
        return;
    QPainter painter(this);
    m_layer.paint(painter, rect(), event->region());
}

void setTag(QWidget* view, int tag)
{
    if (view)
        view->setProperty(TagProperty, tag);
}

// An unset property reads as 0, so viewWithTag(root, 0) returns root itself when root is untagged.
int tag(const QWidget* view) { return view ? view->property(TagProperty).toInt() : 0; }

QWidget* viewWithTag(QWidget* root, int wanted)
{
    if (!root)
        return nullptr;
    if (tag(root) == wanted)
        return root;
    for (QObject* child : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            if (QWidget* found = viewWithTag(widget, wanted))
                return found;
        }
    }
    return nullptr;
}

void setAlpha(QWidget* view, qreal value)
{
    if (!view)
        return;
    value = qBound<qreal>(0, value, 1);
    // A view that is also scaled keeps one effect for both.
    if (auto* layer = qobject_cast<LayerEffect*>(view->graphicsEffect())) {
        layer->setOpacity(value);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (value >= 1) {
        // The widget owns its effect and deletes it here, sparing an opaque view the offscreen
        // rendering; alpha() then reads 1.0 from its absence.
        if (effect)
            view->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(value);
}

qreal alpha(const QWidget* view)
{
    if (auto* layer = view ? qobject_cast<LayerEffect*>(view->graphicsEffect()) : nullptr)
        return layer->opacity();
    auto* effect = view ? qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}

namespace {
constexpr char kLaidOverScreen[] = "laidOverScreen";
} // namespace

void setLaidOverScreen(QWidget* panel)
{
    if (panel)
        panel->setProperty(kLaidOverScreen, true);
}

bool isLaidOverScreen(const QWidget* view)
{
    // A widget never marked has no such property, and the invalid variant reads as false.
    return view && view->property(kLaidOverScreen).toBool();
}

} // namespace ui
