/*
 * Builds a popover box that points at a spot in a window. Text, strings and views become item
 * widgets, are stacked in one container with the help of TRVCalloutLayout, and go to the last
 * showAtPoint overload, which lays the callout over the window and starts the opening animation.
 * The callout paints the box, arrow, title band and dividers itself, while the items and the title
 * are child widgets in the container. A press and release leads to tapped(), which reports an item
 * or closes the callout. Closing is final: the widget deletes itself once that animation ends.
 */
#include "UI/Common/CalloutView/TRVCalloutView.h"

#include "UI/Common/CalloutView/TRVCalloutLayout.h"

#include "controllers/ViewController.h"
#include "controllers/Window.h"
#include "controls/ActivityIndicator.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/LayerEffect.h"
#include "core/Screen.h"
#include "core/Shadow.h"
#include "core/TextMeasure.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr qreal Corner = 4;
constexpr qreal CornerControl = 2.2; // 1.8 nearer the corner than the curve's ends
constexpr qreal ArrowCurvature = 6;
constexpr int TextLimitHeight = 1000;

QColor textColor() { return QColor::fromRgbF(0.329f, 0.341f, 0.353f, 1); }
QFont textFont() { return ui::Font::named(QStringLiteral("HelveticaNeue"), 20); }
QFont titleFont() { return ui::Font::named(QStringLiteral("HelveticaNeue"), 22); }

QSize ceilSize(const QSizeF& size) { return QSize(qCeil(size.width()), qCeil(size.height())); }

ui::Label* makeLabel(const QString& text, const QFont& font, const QSize& size)
{
    auto* label = new ui::Label(text);
    label->setFont(font);
    label->setTextColor(textColor());
    label->setTextAlignment(Qt::AlignCenter);
    label->resize(size);
    return label;
}

// Wraps at 40 less than the screen's width, so a screen 320 wide gives lines of up to 280.
ui::Label* textLabel(const QString& text)
{
    const qreal limit = ui::Screen::width - 40;
    const QSize size = text.isEmpty() ? QSize() : ceilSize(ui::measureText(text, textFont(), limit));
    ui::Label* label = makeLabel(text, textFont(), QSize(size.width(), std::min(size.height(), TextLimitHeight)));
    // Any count but 1 also makes stackItem() mark the label as wrapping.
    label->setNumberOfLines(0);
    label->setLineBreak(ui::Label::LineBreak::WordWrap);
    return label;
}

// Measured without a width limit, so a long string gives a wide label rather than several lines.
ui::Label* stringLabel(const QString& text)
{
    ui::Label* label = makeLabel(text, textFont(), ceilSize(ui::measureText(text, textFont())));
    label->setCornerRadius(4);
    return label;
}

// An empty title still yields a label, of size 0 x 0; the titled showAtPoint takes its zero height
// to mean there is no title.
ui::Label* titleLabel(const QString& title)
{
    const QSize size = title.isEmpty() ? QSize(0, 0) : ceilSize(ui::measureText(title, titleFont()));
    return makeLabel(title, titleFont(), size);
}

QList<QWidget*> stringLabels(const QStringList& strings)
{
    QList<QWidget*> labels;
    for (const QString& string : strings)
        labels.append(stringLabel(string));
    return labels;
}

// Describes a widget to the layout by its present size, so a view passed in must have been sized
// already.
TRVCalloutLayout::Item stackItem(const QWidget* item)
{
    const auto* label = qobject_cast<const ui::Label*>(item);
    return {QSizeF(item->size()), label != nullptr, label && label->numberOfLines() != 1};
}

} // namespace

TRVCalloutView::TRVCalloutView(QWidget* parent) : ui::View(parent)
{
    setObjectName(QStringLiteral("TRVCalloutView"));
}

TRVCalloutView* TRVCalloutView::made(TRVCalloutViewDelegate* delegate)
{
    auto* callout = new TRVCalloutView;
    callout->setDelegate(delegate);
    return callout;
}

// Each showPopoverAtPoint overload creates a callout and passes the rest to the showAtPoint of the
// same shape. The callout is returned even if that found no window to lie over.
TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& text,
                                                   TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, text);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                                   const QString& text, TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, title, text);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view,
                                                   const QList<QWidget*>& viewArray, TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, viewArray);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                                   const QList<QWidget*>& viewArray, TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, title, viewArray);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view,
                                                   const QStringList& stringArray, TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, stringArray);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                                   const QStringList& stringArray, TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, title, stringArray);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                                   QWidget* contentView, TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, title, contentView);
    return callout;
}

TRVCalloutView* TRVCalloutView::showPopoverAtPoint(const QPointF& point, QWidget* view, QWidget* contentView,
                                                   TRVCalloutViewDelegate* delegate)
{
    TRVCalloutView* callout = made(delegate);
    callout->showAtPoint(point, view, contentView);
    return callout;
}

// The text becomes the single item, so a tap on it is reported as index 0.
void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QString& text)
{
    showAtPoint(point, view, QList<QWidget*>{textLabel(text)});
}

void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QString& title, const QString& text)
{
    showAtPoint(point, view, title, QList<QWidget*>{textLabel(text)});
}

void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QStringList& stringArray)
{
    showAtPoint(point, view, stringLabels(stringArray));
}

void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                 const QStringList& stringArray)
{
    showAtPoint(point, view, title, stringLabels(stringArray));
}

// The view becomes item 0 of a new container and its taps are reported, unlike with the untitled
// overload, which records no items.
void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QString& title, QWidget* contentView)
{
    showAtPoint(point, view, title, QList<QWidget*>{contentView});
}

// Lays the items out in a new container that takes them over, and records items and dividers for
// tapped() and paintEvent() before the container is placed.
void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QList<QWidget*>& viewArray)
{
    auto* container = new QWidget;
    QList<TRVCalloutLayout::Item> items;
    for (QWidget* item : viewArray)
        items.append(stackItem(item));
    const auto stack = TRVCalloutLayout::stack(std::nullopt, items);
    for (qsizetype i = 0; i < viewArray.size(); ++i) {
        // Qt moves a widget to 0, 0 when its parent changes, so the geometry has to follow.
        viewArray.at(i)->setParent(container);
        viewArray.at(i)->setGeometry(stack.itemFrames.at(i).toRect());
    }
    m_dividerRects = stack.dividers;
    container->resize(ceilSize(stack.size));
    m_subviewsArray = viewArray;
    showAtPoint(point, view, container);
}

// Works as the untitled list does, with the title's size given to the layout as well. The title is
// not in m_subviewsArray, so a tap on it reports nothing.
void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                 const QList<QWidget*>& viewArray)
{
    auto* container = new QWidget;
    ui::Label* label = titleLabel(title);
    QList<TRVCalloutLayout::Item> items;
    for (QWidget* item : viewArray)
        items.append(stackItem(item));
    const auto stack = TRVCalloutLayout::stack(QSizeF(label->size()), items);
    for (qsizetype i = 0; i < viewArray.size(); ++i) {
        viewArray.at(i)->setParent(container);
        viewArray.at(i)->setGeometry(stack.itemFrames.at(i).toRect());
    }
    m_dividerRects = stack.dividers;
    label->setParent(container);
    label->setGeometry(stack.titleFrame->toRect());
    // Null for an empty title, so that paintEvent() draws no band and setTitleText() changes
    // nothing.
    m_titleView = label->height() > 0 ? label : nullptr;
    container->resize(ceilSize(stack.size));
    m_subviewsArray = viewArray;
    showAtPoint(point, view, container);
}

// Places the finished container and opens the callout out of the arrow's tip. Called directly on a
// new callout it leaves m_subviewsArray empty, so a tap on the content neither reports nor closes.
void TRVCalloutView::showAtPoint(const QPointF& point, QWidget* view, QWidget* contentView)
{
    // It lies over the whole window, and belongs to the screen that holds the
    // view it points at: it goes when that screen goes.
    ui::ViewController* owner = ui::ViewController::holding(view);
    QWidget* host = owner ? owner->window() : nullptr;
    // Nothing is placed without a window or content: m_boxFrame stays empty and paintEvent() draws
    // nothing.
    if (!host || !contentView)
        return;
    m_contentView = contentView;
    const QPointF inHost = QPointF(view->mapTo(host, point));
    const auto placement = TRVCalloutLayout::place(inHost, QRectF(host->rect()), QSizeF(contentView->size()));
    m_arrowPoint = placement.anchor;
    m_boxFrame = placement.box;
    m_above = placement.above;
    contentView->setParent(this);
    // The frame is in the host's coordinates, which fit the callout as long as it covers the host
    // from its top left corner.
    contentView->setGeometry(placement.contentFrame.toRect());
    contentView->show();

    // Scaling works around this point: an anchor at 80, 240 in a host of 320 x 480 gives 0.25,
    // 0.5.
    ui::setAnchorPoint(this, TRVCalloutLayout::anchorFraction(m_arrowPoint, QSizeF(host->size())));
    // Set before the callout is raised, or it could flash up at full size first.
    ui::setAlpha(this, 0);
    ui::setScale(this, 0.1);
    owner->raiseOverlay(this);
    update();
    // The scale runs from 0.1 to 1.05, a little past full size, and is 0.575 when t is 0.5; a
    // second animation brings it back to 1.
    m_appearing = ui::Animation::start(
        this, AppearMs,
        [this](qreal t) {
            ui::setAlpha(this, t);
            ui::setScale(this, 0.1 + (1.05 - 0.1) * t);
        },
        [this] {
            // The second stage's id replaces the first's, so dismiss() can cancel whichever stage
            // is running.
            m_appearing =
                ui::Animation::start(this, SettleMs, [this](qreal t) { ui::setScale(this, 1.05 - 0.05 * t); });
        },
        ui::Animation::Curve::EaseInOut);
}

void TRVCalloutView::mousePressEvent(QMouseEvent* event)
{
    // Touches on the items come here too: the items take none of their own.
    event->accept();
    m_pressed = true;
}

void TRVCalloutView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!std::exchange(m_pressed, false))
        return;
    tapped(mapFromGlobal(event->globalPosition()));
}

// Does nothing without content or while closing, so the delegate hears of no selection after
// dismiss() was called.
void TRVCalloutView::tapped(const QPointF& pointInCallout)
{
    if (!m_contentView || m_dismissing)
        return;
    // Items have their geometry within the container: with the container at 50, 120, a tap at 60,
    // 150 becomes 10, 30.
    const QPointF inContent = pointInCallout - QPointF(m_contentView->pos());
    for (qsizetype i = 0; i < m_subviewsArray.size(); ++i) {
        QWidget* item = m_subviewsArray.at(i);
        if (!item->geometry().contains(inContent.toPoint()))
            continue;
        // Nothing here restores the colours, so a chosen label stays marked while the callout is
        // up.
        if (auto* label = qobject_cast<ui::Label*>(item)) {
            label->setBackgroundColor(textColor());
            label->setTextColor(Qt::white);
        }
        // The index is the item's place in the list passed in. The callout stays open unless the
        // delegate calls dismiss().
        if (m_delegate)
            m_delegate->calloutView(this, static_cast<int>(i));
        return;
    }
    // A tap between items or on the title does nothing. The limit is the container and not the
    // painted box, so the box's narrow edge around it counts as outside.
    if (!m_contentView->rect().contains(inContent.toPoint()))
        dismiss();
}

// Runs once: m_dismissing is never reset, so further calls return at once and the callout cannot
// be used again.
void TRVCalloutView::dismiss()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    // Closed while still opening: the closing takes over from where it is.
    ui::Animation::cancel(m_appearing);
    // Read after the cancel, so closing starts from what is on screen: from an alpha of 0.5 it
    // passes 0.3 at t 0.5 and ends at 0.1.
    const qreal fromAlpha = ui::alpha(this);
    const qreal fromScale = ui::scale(this);
    ui::Animation::start(
        this, DismissMs,
        [this, fromAlpha, fromScale](qreal t) {
            ui::setAlpha(this, fromAlpha + (0.1 - fromAlpha) * t);
            ui::setScale(this, fromScale + (0.1 - fromScale) * t);
        },
        [this] {
            hide();
            setParent(nullptr);
            // Deletion waits for the event loop, so the pointer is still valid in the delegate
            // call below, when the callout has already left the window.
            deleteLater();
            if (m_delegate)
                m_delegate->calloutViewDidDismiss(this);
        });
}

// Nothing is laid out again, so the box keeps the size it got from the first title. Without a
// title the call does nothing.
void TRVCalloutView::setTitleText(const QString& message)
{
    if (auto* label = qobject_cast<ui::Label*>(m_titleView.data()))
        label->setText(message);
}

// Makes the items transparent but keeps them in place and in m_subviewsArray. The dividers are
// painted by the callout and do not fade: they go at once, and nothing brings them back.
void TRVCalloutView::fadeItems(int durationMs)
{
    if (m_subviewsArray.isEmpty())
        return;
    QList<QPointer<QWidget>> items;
    for (QWidget* item : m_subviewsArray)
        items.append(item);
    ui::Animation::start(this, durationMs, [items](qreal t) {
        for (const auto& item : items)
            if (item)
                ui::setAlpha(item, 1 - t);
    });
    if (m_showDividerRects) {
        m_showDividerRects = false;
        update();
    }
}

void TRVCalloutView::showActivityIndicatorWithMessage(const QString& message)
{
    setTitleText(message);
    fadeItems(200);
    if (!m_contentView)
        return;
    // A second call replaces the spinner, so at most one is held.
    delete m_activityIndicator;
    m_activityIndicator = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray, m_contentView);
    const QPoint centre = m_contentView->rect().center();
    // Centred across, with its top 10 below the middle: content of 200 x 100 has its centre at 99,
    // 49, which puts the spinner at 89, 59.
    m_activityIndicator->setGeometry(centre.x() - 10, centre.y() + 10, 20, 20);
    m_activityIndicator->show();
    m_activityIndicator->startAnimating();
}

void TRVCalloutView::hideActivityIndicatorWithMessage(const QString& message)
{
    setTitleText(message);
    if (!m_activityIndicator)
        return;
    // The member is cleared before the fade, so a new spinner can be shown meanwhile without
    // deleting the one fading out.
    ui::ActivityIndicator* spinner = std::exchange(m_activityIndicator, nullptr);
    spinner->stopAnimating();
    ui::Animation::start(
        spinner, 100, [spinner](qreal t) { ui::setAlpha(spinner, 1 - t); }, [spinner] { spinner->deleteLater(); });
}

void TRVCalloutView::showStateImage(const ui::Image& image, const QRect& frame, int fadeMs, int delayMs, int growMs)
{
    if (!m_contentView)
        return;
    auto* imageView = new ui::ImageView(image, m_contentView);
    imageView->setContentMode(ui::ImageView::ContentMode::AspectFit);
    imageView->setGeometry(frame);
    ui::setAlpha(imageView, 0);
    ui::setScale(imageView, 0.1);
    imageView->show();
    fadeItems(fadeMs);
    // The image is a child of the container and can be deleted with it during the wait, so the
    // callback checks it first.
    QPointer<ui::ImageView> target(imageView);
    // The mark grows in after the items have begun to fade.
    ui::Animation::start(imageView, delayMs, {}, [target, growMs] {
        if (!target)
            return;
        ui::Animation::start(
            target, growMs,
            [target](qreal t) {
                ui::setAlpha(target, t);
                ui::setScale(target, 0.1 + 0.9 * t);
            },
            {}, ui::Animation::Curve::EaseOut);
    });
}

// The image keeps its own size and sits 20 below the middle: 40 x 40 in content of 200 x 100 lands
// at 79, 49.
void TRVCalloutView::showImage(const ui::Image& image, const QString& message)
{
    if (!m_contentView)
        return;
    const QPoint centre = m_contentView->rect().center();
    const QSize size = image.size();
    showStateImage(image, QRect(centre.x() - size.width() / 2, centre.y() - size.height() / 2 + 20, size.width(),
                                size.height()),
                   200, 200, 200);
    if (!message.isEmpty())
        setTitleText(message);
}

// The picture is 40 x 40 with its top at the content's middle. The callout stays open afterwards;
// closing it is left to the caller.
void TRVCalloutView::showError()
{
    if (!m_contentView)
        return;
    const QPoint centre = m_contentView->rect().center();
    showStateImage(ui::Image::named(QStringLiteral("error")), QRect(centre.x() - 20, centre.y(), 40, 40), 100, 100,
                   100);
}

void TRVCalloutView::showSuccess()
{
    if (!m_contentView)
        return;
    const QPoint centre = m_contentView->rect().center();
    showStateImage(ui::Image::named(QStringLiteral("success")), QRect(centre.x() - 20, centre.y(), 40, 40), 100, 100,
                   100);
}

namespace {

// The box's outline: cubic corners, and on the edge facing the anchor a
// flat arrow segment that curves into the anchor point and back out.
QPainterPath boxOutline(const QRectF& box, const QPointF& anchor, bool above, std::optional<qreal> bandBottom = {})
{
    const qreal xMin = box.left(), xMax = box.right(), yMin = box.top(), yMax = box.bottom();
    const qreal c = CornerControl;
    QPainterPath path;
    // With bandBottom the path covers just the strip from the box's top to that height, with a
    // straight lower edge, for the title's background.
    if (bandBottom) {
        path.moveTo(xMin, *bandBottom);
        path.lineTo(xMin, yMin + Corner);
    } else {
        path.moveTo(xMin, yMin + Corner);
    }
    path.cubicTo(xMin, yMin + c, xMin + c, yMin, xMin + Corner, yMin);
    // The box is below the point, so the arrow rises from the top edge and belongs to the band
    // too.
    if (!above) {
        // For an anchor at x 100 the arrow leaves the edge at 94, meets its tip at 100 and returns
        // at 106.
        path.lineTo(anchor.x() - ArrowCurvature, yMin);
        path.cubicTo(anchor.x() - ArrowCurvature, yMin, anchor.x(), anchor.y(), anchor.x(), anchor.y());
        path.cubicTo(anchor.x(), anchor.y(), anchor.x() + ArrowCurvature, yMin, anchor.x() + ArrowCurvature, yMin);
    }
    path.lineTo(xMax - Corner, yMin);
    path.cubicTo(xMax - c, yMin, xMax, yMin + c, xMax, yMin + Corner);
    if (bandBottom) {
        path.lineTo(xMax, *bandBottom);
        path.closeSubpath();
        return path;
    }
    path.lineTo(xMax, yMax - Corner);
    path.cubicTo(xMax, yMax - c, xMax - c, yMax, xMax - Corner, yMax);
    // This edge is drawn from right to left, so the arrow's right side comes first.
    if (above) {
        path.lineTo(anchor.x() + ArrowCurvature, yMax);
        path.cubicTo(anchor.x() + ArrowCurvature, yMax, anchor.x(), anchor.y(), anchor.x(), anchor.y());
        path.cubicTo(anchor.x(), anchor.y(), anchor.x() - ArrowCurvature, yMax, anchor.x() - ArrowCurvature, yMax);
    }
    path.lineTo(xMin + Corner, yMax);
    path.cubicTo(xMin + c, yMax, xMin, yMax - c, xMin, yMax - Corner);
    path.closeSubpath();
    return path;
}

// Runs from white to the grey endWhite. Beyond the two ends Qt keeps the end colours, so an arrow
// sticking out above the box is white.
QLinearGradient verticalGradient(qreal top, qreal bottom, qreal x, qreal endWhite)
{
    QLinearGradient gradient(QPointF(x, top), QPointF(x, bottom));
    gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.95f));
    gradient.setColorAt(1, QColor::fromRgbF(endWhite, endWhite, endWhite, 0.95f));
    return gradient;
}

} // namespace

void TRVCalloutView::paintEvent(QPaintEvent*)
{
    if (m_boxFrame.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = boxOutline(m_boxFrame, m_arrowPoint, m_above);
    ui::paintShadow(painter, outline, QColor::fromRgbF(0, 0, 0, 0.4f), QPointF(0, 1), 10);
    painter.fillPath(outline, verticalGradient(m_boxFrame.top(), m_boxFrame.bottom(), m_boxFrame.center().x(), 0.98));

    // The band goes over the finished box: a title 27 high gives a band of 31, closed by a
    // half-point line.
    if (m_titleView && m_titleView->height() + TRVCalloutLayout::TitleGap > 0) {
        const qreal band = m_titleView->height() + TRVCalloutLayout::TitleGap;
        const QPainterPath bandPath = boxOutline(m_boxFrame, m_arrowPoint, m_above, m_boxFrame.top() + band);
        painter.fillPath(bandPath, verticalGradient(m_boxFrame.top(), m_boxFrame.top() + band,
                                                    m_boxFrame.center().x(), 0.93));
        painter.fillRect(QRectF(m_boxFrame.left(), m_boxFrame.top() + band, m_boxFrame.width(), 0.5),
                         QColor::fromRgbF(0.741f, 0.741f, 0.741f, 0.5f));
    }
    if (m_showDividerRects && m_contentView) {
        // Dividers are kept in the container's coordinates and are moved here to the callout's.
        const QPointF origin = m_contentView->pos();
        for (const QRectF& divider : m_dividerRects)
            painter.fillRect(divider.translated(origin), QColor::fromRgbF(0.329f, 0.341f, 0.353f, 0.15f));
    }
}
