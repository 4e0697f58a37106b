/*
 * Places one content widget on a layer the size of the screen and paints a shadow beneath it. The
 * alignment and origin setters move the content, and each asks for a repaint because the shadow is
 * drawn by the layer, not by the content. The shadow's size is stored when content is set, while
 * its position is read at each paint.
 */
#include "UI/Common/Popup/TRVPopoverView.h"

#include "UI/Common/Popup/TRVPopoverAlignment.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Screen.h"
#include "core/Shadow.h"
#include "core/View.h"

#include <QPainter>
#include <QPainterPath>

TRVPopoverView::TRVPopoverView(QWidget* contentView) : ui::Overlay(contentView)
{
    setObjectName(QStringLiteral("TRVPopoverView"));
    // The screen's bounds, whatever it is added to.
    setGeometry(ui::Screen::bounds());
    setFollowsHost(false);
    setDimColor(QColor(0, 0, 0, 51));
    // Null content leaves the rectangle empty, and paintEvent then draws no shadow.
    if (contentView)
        m_shadowRect = contentView->rect();
}

void TRVPopoverView::setContentView(QWidget* contentView)
{
    setContent(contentView);
    m_shadowRect = contentView ? contentView->rect() : QRect();
    update();
}

void TRVPopoverView::setHorizontalAlignment(int alignment)
{
    QWidget* view = content();
    if (!view)
        return;
    // Uses the content's present width, so size it before aligning. A layer 400 wide with content
    // of 280 and alignment 1 gives x = 60; an unknown number keeps x.
    if (const auto x = TRVPopoverAlignment::alignedPosition(alignment, width(), view->width()))
        view->move(*x, view->y());
    update();
}

void TRVPopoverView::setVorizontalAlignment(int alignment)
{
    QWidget* view = content();
    if (!view)
        return;
    if (const auto y = TRVPopoverAlignment::alignedPosition(alignment, height(), view->height()))
        view->move(view->x(), *y);
    update();
}

QPoint TRVPopoverView::contentViewOrigin() const { return content() ? content()->pos() : QPoint(); }

void TRVPopoverView::setContentViewOrigin(const QPoint& origin)
{
    setContentOrigin(origin);
    update();
}

void TRVPopoverView::setCornerRadius(double radius)
{
    // The corners are the content's own: its subviews are not clipped.
    QWidget* view = content();
    // Only these three kinds take a radius here; other widgets, and null content, are passed over.
    if (auto* plain = qobject_cast<ui::View*>(view))
        plain->setCornerRadius(radius);
    else if (auto* label = qobject_cast<ui::Label*>(view))
        label->setCornerRadius(radius);
    else if (auto* image = qobject_cast<ui::ImageView*>(view))
        image->setCornerRadius(radius);
}

void TRVPopoverView::paintEvent(QPaintEvent* event)
{
    ui::Overlay::paintEvent(event);
    QWidget* view = content();
    if (!view || m_shadowRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The stored rectangle starts at the content's own origin, so adding the position brings it
    // into the layer's coordinates.
    shape.addRect(QRectF(m_shadowRect.translated(view->pos())));
    ui::paintShadow(painter, shape, QColor::fromRgbF(0, 0, 0, ShadowOpacity), QPointF(ShadowOffset, ShadowOffset),
                    ShadowRadius * 2);
}
