/*
 * Builds the grey "nothing here" panel as one widget tree under the given parent, with a picture
 * and a line of text centred across the frame's width.
 */
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

namespace TRVShopEmptyView {

QWidget* make(QWidget* parent, const QRect& frame, const QString& text)
{
    auto* background = new ui::View(parent);
    background->setObjectName(QStringLiteral("backgroudView"));
    background->setBackgroundColor(QColor(242, 242, 242));
    background->setGeometry(frame);
    auto* tip = new ui::ImageView(ui::Image::named(QStringLiteral("lanxshop_none")), background);
    tip->setObjectName(QStringLiteral("tipImageView"));
    // Half the width less half the 80-wide picture centres it: a 320-wide frame gives x = 120. The
    // picture ends at 160, 10 above the label.
    tip->setGeometry(frame.width() / 2 - 40, 80, 80, 80);
    auto* label = new ui::Label(text, background);
    label->setObjectName(QStringLiteral("tipLabel"));
    label->setTextAlignment(Qt::AlignCenter);
    label->setTextColor(QColor(109, 109, 114));
    label->setFont(ui::Font::system(14));
    label->setGeometry(0, 170, frame.width(), 20);
    return background;
}

} // namespace TRVShopEmptyView
