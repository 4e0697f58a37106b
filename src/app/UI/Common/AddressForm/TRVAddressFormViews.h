#pragma once

#include <QRect>

class QWidget;
class TRVAddressBookContectPickerDelegate;
class TRVAddressPickerViewDelegate;
class TRVBaseViewController;
namespace platform {
struct Notification;
} // namespace platform
namespace ui {
class TableViewCell;
} // namespace ui

// What every region's address form shows alike, whatever its rows look like.
namespace TRVAddressFormViews {

// The 0.5-point line above the first row of a section.
void addTopLine(ui::TableViewCell* cell, int width);
// The chooser of the number kind (mobile or landline) in a popover over the
// window, just under `rect` of `row`; the choice goes to `delegate`.
void showNumberKindChooser(QWidget* row, QRect rect, TRVAddressBookContectPickerDelegate* delegate);
// The shared region picker of `moduleType`, which reports to `delegate`.
TRVBaseViewController* regionPicker(TRVAddressPickerViewDelegate* delegate, int moduleType);
// What the keyboard covers of the screen's bottom after the change of its frame.
int keyboardHeight(const platform::Notification& notification);

} // namespace TRVAddressFormViews
