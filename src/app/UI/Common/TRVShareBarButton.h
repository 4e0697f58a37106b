#pragma once

#include <QPointer>

class QWidget;
class ShareComponentActionSheet;
class ShareComponentActionSheetDelegate;
namespace ui {
class BarButtonItem;
class Button;
} // namespace ui

// The share button of the waybill pages' navigation bars and the sheet it opens.
namespace TRVShareBarButton {

// A clear 60 x 32 view holding the share picture at its right, under a button
// of its whole size (named "shareButton", handed back in `button`).
ui::BarButtonItem* makeItem(QPointer<ui::Button>& button);

// The sheet is made in `view` on first use and stays there; each call slides it in or out.
void toggleSheet(QPointer<ShareComponentActionSheet>& sheet, QWidget* view,
                 ShareComponentActionSheetDelegate* delegate);

} // namespace TRVShareBarButton
