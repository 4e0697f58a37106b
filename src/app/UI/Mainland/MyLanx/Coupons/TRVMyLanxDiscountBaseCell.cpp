/*
 * Draws one coupon as a fixed layout: amount and status on top, then code, check code and validity
 * period. The constructor makes the views once, and updateWithData refills them for each coupon,
 * using the two static text helpers for the amount and the period. Absent values become empty
 * text, so nothing of a former coupon stays behind in a reused cell.
 */
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountBaseCell.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "UI/Common/Base/TRVColors.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

namespace {

// A time the server did not give as milliseconds shows no day (rather than 1970).
QString dayOf(const QString& milliseconds)
{
    return TRVStringUtils::millisecondsText(milliseconds, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

TRVMyLanxDiscountBaseCell::TRVMyLanxDiscountBaseCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    auto label = [content](const char* name, const QString& text, int size, QRect frame) {
        auto* made = new ui::Label(text, content);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(ui::Font::system(size));
        made->setGeometry(frame);
        return made;
    };
    // Frames are fixed and do not follow the cell's width. Names take x 15 to 75, where the values
    // begin; values and the status both end at 305, and the three lower rows are 20 apart.
    m_moneyLbl = label("moneyLbl", QString(), 22, {15, 10, 120, 30});
    m_moneyLbl->setTextColor(TRVColors::kRed);
    m_statusLbl = label("statusLbl", QString(), 13, {230, 14, 75, 22});
    m_statusLbl->setTextAlignment(Qt::AlignCenter);
    m_statusImageView = new ui::ImageView(content);
    m_statusImageView->setGeometry(230, 12, 75, 26);
    // The image was added after the label and would cover it. Both are centred on y 25: 14 + 22 /
    // 2 and 12 + 26 / 2.
    m_statusLbl->raise();
    m_codeNameLabel = label("codeNameLabel", TRVLocalizedString("券   号:"), 13, {15, 45, 60, 18});
    m_codeNumLabel = label("codeNumLabel", QString(), 13, {75, 45, 230, 18});
    m_validNameLabel = label("validNameLabel", TRVLocalizedString("校验码:"), 13, {15, 65, 60, 18});
    m_validNumLabel = label("validNumLabel", QString(), 13, {75, 65, 230, 18});
    m_availableDateNameLabel = label("availableDateNameLabel", TRVLocalizedString("有效期:"), 13, {15, 85, 60, 18});
    m_availableDateLabel = label("availableDateLabel", QString(), 13, {75, 85, 230, 18});
    for (ui::Label* grey : {m_codeNameLabel, m_validNameLabel, m_availableDateNameLabel})
        grey->setTextColor(QColor(109, 109, 114));
}

// The "~" is there even when a day is missing: without a start, the text begins with it.
QString TRVMyLanxDiscountBaseCell::validityText(const QString& from, const QString& to)
{
    return dayOf(from) + QStringLiteral("~") + dayOf(to);
}

// " 12.5 " becomes "¥ 12.50". Text that is empty or not a number converts to 0 and reads "¥ 0.00".
QString TRVMyLanxDiscountBaseCell::amountText(const QString& amount)
{
    return QStringLiteral("¥ %1").arg(amount.trimmed().toDouble(), 0, 'f', 2);
}

void TRVMyLanxDiscountBaseCell::updateWithData(const TRVPrivilegeCouponsItemOutputUIData& coupon)
{
    m_codeNumLabel->setText(coupon.couponID().value_or(QString()));
    m_validNumLabel->setText(coupon.checkCode().value_or(QString()));
    m_availableDateLabel->setText(
        validityText(coupon.acquireTime().value_or(QString()), coupon.endTime().value_or(QString())));
    // Only 3 and 1 have a look of their own; every other status is shown as unused.
    switch (coupon.couponStatus()) {
    case 3:
        m_statusImageName = QStringLiteral("my_lanx_coupon_expire");
        m_statusLbl->setText(TRVLocalizedString("已过期"));
        break;
    case 1:
        m_statusImageName = QStringLiteral("my_lanx_coupon_unget");
        m_statusLbl->setText(TRVLocalizedString("已使用"));
        break;
    default:
        m_statusImageName = QStringLiteral("my_lanx_coupon_unused");
        m_statusLbl->setText(TRVLocalizedString("未使用"));
        break;
    }
    m_statusImageView->setImage(ui::Image::named(m_statusImageName));
    m_moneyLbl->setText(amountText(coupon.amount().value_or(QString())));
}
