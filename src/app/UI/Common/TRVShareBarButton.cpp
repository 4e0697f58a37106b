/*
 * Builds the share item for a navigation bar and slides its sheet in and out. The button and the
 * sheet are kept in the caller's own pointers, so no state is held here.
 */
#include "UI/Common/TRVShareBarButton.h"

#include "UI/Common/ShareComponentActionSheet.h"

#include "controllers/BarButtonItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/Image.h"

namespace TRVShareBarButton {

ui::BarButtonItem* makeItem(QPointer<ui::Button>& button)
{
    auto* holder = new QWidget;
    holder->resize(60, 32);
    auto* picture = new ui::ImageView(ui::Image::named(QStringLiteral("share_normal")), holder);
    // In the 60 x 32 holder this puts the picture at x 44, y 8.
    picture->setGeometry(holder->width() - 16, (holder->height() - 16) / 2, 16, 16);
    // Made after the picture, so it lies above it and takes the presses.
    button = new ui::Button(ui::Button::Type::Custom, holder);
    button->setObjectName(QStringLiteral("shareButton"));
    button->setGeometry(holder->rect());
    return ui::BarButtonItem::withView(holder);
}

void toggleSheet(QPointer<ShareComponentActionSheet>& sheet, QWidget* view, ShareComponentActionSheetDelegate* delegate)
{
    // The pointer turns null when the sheet is destroyed, and the next call then builds a new one.
    if (!sheet) {
        sheet = (new ShareComponentActionSheet(view))->buildShareActionSheet();
        sheet->setShareDelegate(delegate);
        sheet->show();
    }
    sheet->raise();
    sheet->animationOfSelf();
}

} // namespace TRVShareBarButton
