/*
 * Pulses the view on a press inside it by filtering the events of the whole application. The
 * filter is installed at construction and removed at destruction.
 */
#include "UI/Common/TouchScaleView/TRVTouchScaleView.h"

#include "core/LayerEffect.h"
#include "core/MousePress.h"

#include <QApplication>
#include <QEvent>

TRVTouchScaleView::TRVTouchScaleView(QWidget* parent) : TRVTouchScaleView(QRect(), parent) {}

TRVTouchScaleView::TRVTouchScaleView(const QRect& frame, QWidget* parent) : ui::View(frame, parent)
{
    setObjectName(QStringLiteral("TRVTouchScaleView"));
    // A touch lands on the deepest subview: watching the application sees it wherever it lands.
    qApp->installEventFilter(this);
}

TRVTouchScaleView::~TRVTouchScaleView() { qApp->removeEventFilter(this); }

bool TRVTouchScaleView::eventFilter(QObject* watched, QEvent* event)
{
    // An application filter also sees events sent to objects that are not widgets, such as
    // windows, so the type is checked before the cast.
    if (ui::isPress(event) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // isAncestorOf is false for the view itself, hence the separate comparison.
        if (widget == this || isAncestorOf(widget))
            ui::pulse(this);
    }
    return ui::View::eventFilter(watched, event);
}
