#include "UI/Mainland/Notification/CouponDetail/TRVCouponCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"

#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"

#include <QtMath>

namespace {

ui::Label* line(QWidget* parent, const QRect& frame, int size, const QColor& colour)
{
    auto* label = new ui::Label(parent);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    label->setGeometry(frame);
    return label;
}

// A framed button ending at `right`, at least `width` wide, wider where its
// title needs it to keep clear of the frame on both sides ("Coupon").
ui::Button* pageButton(const QString& title, QWidget* parent, int right, int width)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(title);
    button->setTitleColor(TRVColors::kRed);
    button->setFont(ui::Font::system(12));
    button->setBorder(1, TRVColors::kRed);
    button->setCornerRadius(2);
    constexpr int side = 1 + ui::Screen::textClearance + 1;
    width = qMax(width, qCeil(ui::textAdvance(title, button->font())) + 2 * side);
    button->setGeometry(right - width, 60, width, 22);
    return button;
}

} // namespace

TRVCouponCell::TRVCouponCell() : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    auto* card = new ui::View(content);
    card->setBackgroundColor(Qt::white);
    card->setBorder(1, QColor(220, 220, 220));
    card->setGeometry(8, 5, 304, 90);
    m_couponIV = new ui::ImageView(card);
    m_couponIV->setGeometry(8, 8, 74, 74);
    m_couponNoLbl = line(card, QRect(90, 6, 206, 18), 14, Qt::black);
    m_descriptLbl = line(card, QRect(90, 26, 206, 16), 12, QColor(109, 109, 114));
    // The validity ("2027-03-01前有效") takes the card's width; the merchant's
    // short name stands beside the two buttons.
    m_expiryDateLbl = line(card, QRect(90, 44, 206, 16), 11, QColor(109, 109, 114));
    m_portBtn = pageButton(TRVLocalizedString("优惠券"), card, 298, 50);
    m_portBtn->setObjectName(QStringLiteral("portBtn"));
    m_activityBtn = pageButton(TRVLocalizedString("活动详情"), card, m_portBtn->x() - 4, 60);
    m_activityBtn->setObjectName(QStringLiteral("activityBtn"));
    m_sourceLbl = line(card, QRect(90, 64, m_activityBtn->x() - 4 - 90, 16), 11, QColor(109, 109, 114));
}
