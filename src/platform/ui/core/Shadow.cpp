/*
 * Paints blurred shadows of shapes and keeps one behind a widget. paintShadow fills the shape into
 * an image, blurs its alpha, tints it and draws it at the offset. castShadow attaches a sibling
 * widget that watches the view's events, copies its geometry, visibility and stacking, and paints
 * through paintShadow. The sibling is remembered in a property on the view, so later calls restyle
 * it.
 */
#include "core/Shadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// Three box-blur passes come close to a Gaussian; on the alpha channel only.
void blurAlpha(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width(), h = image.height();
    // The passes work on a separate array of alpha values, so the image is read once and written
    // once.
    std::vector<int> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y) * w + x] = qAlpha(line[x]);
    }
    std::vector<int> tmp(alpha.size());
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> int& {
                return horizontal ? alpha[static_cast<size_t>(o) * w + i] : alpha[static_cast<size_t>(i) * w + o];
            };
            auto out = [&](int i) -> int& {
                return horizontal ? tmp[static_cast<size_t>(o) * w + i] : tmp[static_cast<size_t>(i) * w + o];
            };
            // Starts with the window centred on pixel 0. Pixels beyond the edge count as 0.
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < inner) ? at(i) : 0;
            for (int i = 0; i < inner; ++i) {
                // The divisor is the full window even at the edges, so alpha fades out there. With
                // radius 2, a lone 255 becomes 51 on five pixels.
                out(i) = sum / (2 * radius + 1);
                // The window slides by one pixel, adding one value and dropping one, so the cost
                // per pixel does not grow with the radius.
                const int leaving = i - radius, entering = i + radius + 1;
                sum += (entering < inner ? at(entering) : 0) - (leaving >= 0 ? at(leaving) : 0);
            }
        }
        // The result becomes the input of the next pass.
        alpha.swap(tmp);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = alpha[static_cast<size_t>(y) * w + x];
            line[x] = qRgba(0, 0, 0, a);
        }
    }
}

} // namespace

void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, const QPointF& offset, qreal blur)
{
    // Blur 3 gives radius 2 and margin 8: three passes spread the shape by up to 2 pixels each, 6
    // in all, and 2 are spare. A smaller margin could cut the soft edge off.
    const int radius = static_cast<int>(std::ceil(blur / 2));
    const int margin = 3 * radius + 2;
    const QRect bounds = shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (bounds.isEmpty())
        return;
    QImage image(bounds.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image's pixels are read and changed.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft());
        p.fillPath(shape, Qt::black);
    }
    blurAlpha(image, radius);
    // Colour the blurred alpha.
    QImage tinted(image.size(), QImage::Format_ARGB32_Premultiplied);
    // The colour's own alpha is left out here and applied once, as painter opacity, when the
    // result is drawn.
    tinted.fill(QColor(color.red(), color.green(), color.blue()));
    {
        QPainter p(&tinted);
        // DestinationIn keeps the tint only as far as the blurred alpha covers it; the black in
        // that image has no effect.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, image);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawImage(bounds.topLeft() + offset, tinted);
    painter.restore();
}

namespace {

// Has no Q_OBJECT macro, which is why castShadow finds it with dynamic_cast. It is a sibling of
// the view, so the view must have a parent when it is built.
class ShadowCaster final : public QWidget
{
public:
    ShadowCaster(QWidget* view, const LayerShadow& shadow) : QWidget(view->parentWidget()), m_view(view)
    {
        setObjectName(view->objectName() + QStringLiteral("Shadow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyle(shadow);
        view->installEventFilter(this);
        QObject::connect(view, &QObject::destroyed, this, &QObject::deleteLater);
        follow();
    }

    void setStyle(const LayerShadow& shadow)
    {
        m_shadow = shadow;
        // A new radius or offset changes the margin, so the geometry is updated before repainting.
        follow();
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            // A view hidden or shown before its window first showed hears no
            // Hide or Show, only these.
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
            case QEvent::ZOrderChange:
                follow();
                break;
            default:
                break;
            }
        }
        // The view must still receive its own events.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        // The caster is deleted through the event loop after the view is destroyed, so it can
        // outlive the view for a moment.
        if (!m_view)
            return;
        QPainter painter(this);
        QPainterPath shape;
        // The widget is larger than the view by the margin on each side, so the view's top left
        // corner lies at (margin, margin) here.
        shape.addRoundedRect(QRectF(QPointF(margin(), margin()), QSizeF(m_view->size())), m_shadow.cornerRadius,
                             m_shadow.cornerRadius);
        paintShadow(painter, shape, m_shadow.color, m_shadow.offset, m_shadow.radius);
    }

private:
    int margin() const
    {
        // Radius 3 with offset (0, 2) gives 9 + 2, plus 2 spare: 13 on every side. The larger
        // offset component is used all round, so the shadow fits whichever way it is moved.
        return int(std::ceil(3 * m_shadow.radius + std::max(std::abs(m_shadow.offset.x()), std::abs(m_shadow.offset.y())))) + 2;
    }

    void follow()
    {
        // The flag stops follow() from entering itself again through events that its own changes
        // set off.
        if (!m_view || m_following)
            return;
        m_following = true;
        const int m = margin();
        setGeometry(m_view->geometry().adjusted(-m, -m, m, m));
        // Asks whether the view would show along with its parent, so a caster made before the
        // window is shown is not left hidden.
        setVisible(m_view->isVisibleTo(parentWidget()));
        stackUnder(m_view);
        m_following = false;
    }

    QPointer<QWidget> m_view;
    LayerShadow m_shadow;
    bool m_following = false;
};

} // namespace

QWidget* castShadow(QWidget* view, const LayerShadow& shadow)
{
    if (!view || !view->parentWidget())
        return nullptr;
    static const char* const kCaster = "trvShadowCaster";
    // Without an earlier caster the property is empty and the cast gives null.
    if (auto* caster = dynamic_cast<ShadowCaster*>(view->property(kCaster).value<QObject*>())) {
        caster->setStyle(shadow);
        return caster;
    }
    auto* caster = new ShadowCaster(view, shadow);
    view->setProperty(kCaster, QVariant::fromValue<QObject*>(caster));
    return caster;
}

} // namespace ui
