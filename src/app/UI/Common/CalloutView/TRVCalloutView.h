/*
 * Declares a popover widget and the delegate that hears of its taps and its closing. The static
 * calls create a callout, set its delegate and show it; the showAtPoint overloads do the showing
 * and all end in the one that takes a ready container. Progress, images and a new title can then
 * be put over the content until dismiss() or a tap outside ends it. After closing, the callout
 * deletes itself, so a kept pointer must be dropped by then.
 */
#pragma once

#include "core/Delegate.h"
#include "core/Image.h"
#include "core/View.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class TRVCalloutView;

namespace ui {
class ActivityIndicator;
class Label;
} // namespace ui

// Both methods do nothing by default, so a delegate overrides just what it needs.
class TRVCalloutViewDelegate
{
public:
    virtual ~TRVCalloutViewDelegate() = default;
    // selectedIndex counts from 0 in the order the items were given. The callout remains open
    // after this call.
    virtual void calloutView(TRVCalloutView* callout, int selectedIndex)
    {
        Q_UNUSED(callout);
        Q_UNUSED(selectedIndex);
    }
    // Comes at the end of the closing animation, with the callout hidden and due for deletion, so
    // the pointer must not be kept.
    virtual void calloutViewDidDismiss(TRVCalloutView* callout) { Q_UNUSED(callout); }
};

// A light box with curved corners that opens next to a point of the screen
// with a text, a small menu of strings, or views, each optionally under a
// title. It lies over the window's root view; a tap on an item is reported, a
// tap outside the box closes it.
class TRVCalloutView : public ui::View
{
    Q_OBJECT
public:
    // Opening takes AppearMs to overshoot and SettleMs to come back, 280 in all.
    static constexpr int AppearMs = 200;
    static constexpr int SettleMs = 80;
    static constexpr int DismissMs = 300;

    explicit TRVCalloutView(QWidget* parent = nullptr);

    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& text,
                                              TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                              const QString& text, TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QList<QWidget*>& viewArray,
                                              TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                              const QList<QWidget*>& viewArray, TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QStringList& stringArray,
                                              TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                              const QStringList& stringArray, TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, const QString& title,
                                              QWidget* contentView, TRVCalloutViewDelegate* delegate);
    static TRVCalloutView* showPopoverAtPoint(const QPointF& point, QWidget* view, QWidget* contentView,
                                              TRVCalloutViewDelegate* delegate);

    void showAtPoint(const QPointF& point, QWidget* view, const QString& text);
    void showAtPoint(const QPointF& point, QWidget* view, const QString& title, const QString& text);
    // The views must have their size already. They become children of a new container and are
    // deleted with it, so the caller gives them up.
    void showAtPoint(const QPointF& point, QWidget* view, const QList<QWidget*>& viewArray);
    void showAtPoint(const QPointF& point, QWidget* view, const QString& title, const QList<QWidget*>& viewArray);
    void showAtPoint(const QPointF& point, QWidget* view, const QStringList& stringArray);
    void showAtPoint(const QPointF& point, QWidget* view, const QString& title, const QStringList& stringArray);
    void showAtPoint(const QPointF& point, QWidget* view, const QString& title, QWidget* contentView);
    // Places a ready container as the content; every other show ends here.
    void showAtPoint(const QPointF& point, QWidget* view, QWidget* contentView);

    // Fades the items for good; hiding the spinner later does not bring them back.
    void showActivityIndicatorWithMessage(const QString& message);
    void hideActivityIndicatorWithMessage(const QString& message);
    void showImage(const ui::Image& image, const QString& message);
    void showError();
    void showSuccess();
    void dismiss();

    void setDelegate(TRVCalloutViewDelegate* delegate) { m_delegate = delegate; }
    // Null when there is no title or it was empty.
    QWidget* titleView() const { return m_titleView; }
    QWidget* contentView() const { return m_contentView; }
    QList<QWidget*> subviewsArray() const { return m_subviewsArray; }
    // In the host window's coordinates, as is arrowPoint(); dividerRects() is relative to the
    // content view instead.
    QRectF boxFrame() const { return m_boxFrame; }
    QPointF arrowPoint() const { return m_arrowPoint; }
    bool isAbove() const { return m_above; }
    QList<QRectF> dividerRects() const { return m_dividerRects; }
    bool showDividerRects() const { return m_showDividerRects; }
    ui::ActivityIndicator* activityIndicator() const { return m_activityIndicator; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static TRVCalloutView* made(TRVCalloutViewDelegate* delegate);
    void tapped(const QPointF& pointInCallout);
    void fadeItems(int durationMs);
    void showStateImage(const ui::Image& image, const QRect& frame, int fadeMs, int delayMs, int growMs);
    void setTitleText(const QString& message);

    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_contentView;
    // Plain pointers to widgets owned by the container: an item must not be deleted on its own
    // while the callout is up. Empty when a ready container was shown without a title.
    QList<QWidget*> m_subviewsArray;
    ui::Delegate<TRVCalloutViewDelegate> m_delegate;
    QRectF m_boxFrame;
    QPointF m_arrowPoint;
    bool m_above = false;
    QList<QRectF> m_dividerRects;
    bool m_showDividerRects = true;
    ui::ActivityIndicator* m_activityIndicator = nullptr;
    // The id of the latest opening stage, kept so that dismiss() can stop it before closing.
    quint64 m_appearing = 0;
    bool m_pressed = false;
    // Set once and never cleared; it blocks taps and a second closing.
    bool m_dismissing = false;
};
