#include "UI/Common/ShopDetail/TRVShopDetailFiller.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Mainland/LanxShop/TRVCallAlert.h"
#include "UI/Mainland/LanxShop/TRVShopRules.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

namespace TRVShopDetailFiller {

void fill(const Views& views, const TRVShopDetailOutputUIData& detail)
{
    views.name->setText(detail.storeName().value_or(QString()));
    const bool liked = detail.isComment();
    views.commentCaption->setText(TRVShopRules::countCaption(
        liked ? TRVLocalizedString("已赞") : TRVLocalizedString("赞"), detail.commentCount()));
    views.commentIcon->setImage(
        ui::Image::named(liked ? QStringLiteral("shop_detail_comment_yes") : QStringLiteral("shop_detail_comment_no")));
    const bool followed = detail.isAttention();
    views.attentionCaption->setText(TRVShopRules::countCaption(
        followed ? TRVLocalizedString("已关注") : TRVLocalizedString("关注"), detail.attentionCount()));
    views.attentionIcon->setImage(ui::Image::named(followed ? QStringLiteral("shop_detail_attention_yes")
                                                            : QStringLiteral("shop_detail_attention_no")));
    const QStringList icons = TRVShopRules::serviceIcons(detail.serviceDisplayTemplate());
    const QStringList names = TRVShopRules::serviceNames(detail.serviceDisplayTemplate());
    for (int i = 0; i < views.serviceIcons.size() && i < views.serviceCaptions.size(); ++i) {
        views.serviceIcons[i]->setImage(i < icons.size() ? ui::Image::named(icons[i]) : ui::Image());
        views.serviceCaptions[i]->setText(i < names.size() ? names[i] : QString());
    }
    views.virtualAddr->setText(detail.virtualAddr().value_or(QString()));
    views.address->setText(detail.address().value_or(QString()));
    views.serviceTime->setText(detail.serviceTime().value_or(QString()));
}

ui::Button* iconButton(QWidget* parent, const QRect& frame, QPointer<ui::ImageView>& icon,
                       QPointer<ui::Label>& caption)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setGeometry(frame);
    icon = new ui::ImageView(button);
    icon->setGeometry(frame.width() / 2 - 40, (frame.height() - 20) / 2, 20, 20);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption = new ui::Label(button);
    caption->setFont(ui::Font::system(13));
    caption->setTextColor(QColor(118, 118, 118));
    caption->setGeometry(frame.width() / 2 - 16, 0, 80, frame.height());
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

namespace {
// A guest is sent to the login; the point must be known by its id.
std::optional<QString> askablePoint(const std::optional<TRVShopDetailOutputUIData>& detail)
{
    if (!TRVDataControllerManager::getInstance().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return std::nullopt;
    }
    const QString id = detail ? detail->storeID().value_or(QString()) : QString();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}
} // namespace

std::optional<TRVShopCommentInputUIData> likeRequest(const std::optional<TRVShopDetailOutputUIData>& detail)
{
    const std::optional<QString> id = askablePoint(detail);
    if (!id || detail->isComment())
        return std::nullopt;
    TRVShopCommentInputUIData input;
    input.setStoreID(*id);
    return input;
}

std::optional<TRVShopAttentionInputUIData> followRequest(const std::optional<TRVShopDetailOutputUIData>& detail)
{
    const std::optional<QString> id = askablePoint(detail);
    if (!id)
        return std::nullopt;
    TRVShopAttentionInputUIData input;
    input.setStoreID(*id);
    input.setIsAttention(!detail->isAttention());
    return input;
}

void offerCall(const std::optional<TRVShopDetailOutputUIData>& detail)
{
    const QString phone = detail ? detail->phone().value_or(QString()) : QString();
    if (!phone.isEmpty())
        TRVCallAlert::offer(QString(), phone, phone);
}

} // namespace TRVShopDetailFiller
