/*
 * Gives the regional address forms their shared pieces: a line on top of a cell, the popover that
 * asks for the number kind, the region picker and the height the keyboard takes. They are free
 * functions that keep no state between calls, and choices travel back through the delegate the
 * caller passes in. The popover is raised here, while showing the picker is left to the caller.
 */
#include "UI/Common/AddressForm/TRVAddressFormViews.h"

#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"

#include "NotificationCenter.h"
#include "controllers/ViewController.h"
#include "controllers/Window.h"
#include "core/Screen.h"
#include "table/TableViewCell.h"
#include "text/Keyboard.h"

#include <QPalette>

namespace TRVAddressFormViews {

void addTopLine(ui::TableViewCell* cell, int width)
{
    // A reused cell already has its line, so it is found by name and resized instead of adding a
    // second one.
    auto* line = cell->findChild<QWidget*>(QStringLiteral("topLine"), Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new QWidget(cell);
        line->setObjectName(QStringLiteral("topLine"));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, QColor(220, 220, 220));
        line->setPalette(palette);
    }
    line->setGeometry(0, 0, width, 1);
    line->raise();
}

void showNumberKindChooser(QWidget* row, QRect rect, TRVAddressBookContectPickerDelegate* delegate)
{
    // The form that holds the row raises it, and takes it away as it leaves.
    ui::ViewController* form = ui::ViewController::holding(row);
    ui::Window* window = form ? form->window() : nullptr;
    if (!window)
        return;
    // QRect::bottom() is top + height - 1, so a rect at 0 of height 44 needs the + 1 to reach 44,
    // just below it.
    const QPoint below = row->mapToGlobal(QPoint(rect.left(), rect.bottom() + 1));
    auto* chooser = TRVAddressBookContectPickerView::addressBookContectPickerView();
    chooser->setDelegate(delegate);
    auto* popover = new TRVPopoverView(chooser);
    form->raiseOverlay(popover);
    popover->setContentViewOrigin(window->mapFromGlobal(below));
    popover->setCornerRadius(2);
}

TRVBaseViewController* regionPicker(TRVAddressPickerViewDelegate* delegate, int moduleType)
{
    auto* picker = new TRVAddressPickerViewController;
    picker->setDelegate(delegate);
    picker->setModuleType(moduleType);
    return picker;
}

int keyboardHeight(const platform::Notification& notification)
{
    const QRect begin = notification.userInfo.value(ui::Keyboard::FrameBeginKey).toRect();
    const QRect end = notification.userInfo.value(ui::Keyboard::FrameEndKey).toRect();
    // An end frame that starts at the screen's height is a hidden keyboard. Frames missing from
    // the notification read as empty rectangles and give 0 too.
    return end.top() == ui::Screen::height ? 0 : qMax(begin.height(), end.height());
}

} // namespace TRVAddressFormViews
