/*
 * Builds, fills and lays out the service-point detail and sends the user's likes and follows. A
 * page calls `makeHead` once, adds its own address and time labels to the returned `Views`, then
 * uses `fill` and `growForTexts` for each record. `react` sends a request and holds its ticket in
 * the caller's `TRVAnswerTickets`, and `reactionAnswered` later uses those tickets to tell whether
 * an answer belongs to this page. The record itself stays with the caller.
 */
#include "UI/Common/ShopDetail/TRVShopDetailFiller.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Common/Shop/TRVCallAlert.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

namespace TRVShopDetailFiller {

namespace {

const QColor kShopDetailHeadLine(220, 220, 220);
const QColor kShopDetailHeadGrey(118, 118, 118);

void shopDetailHeadLine(QWidget* parent, const QRect& frame)
{
    // The parent owns the line and no pointer is kept; `growForTexts` still moves it, as a direct
    // child of the body.
    auto* line = new ui::View(parent);
    line->setBackgroundColor(kShopDetailHeadLine);
    line->setGeometry(frame);
}

// An icon and a 13-point grey caption side by side, the whole of it one button.
ui::Button* iconButton(QWidget* parent, const QRect& frame, ui::ImageView*& icon, ui::Label*& caption)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setGeometry(frame);
    icon = new ui::ImageView(button);
    // In a button 160 by 36 the icon stands at 40, 8 and the caption runs from 64 to 144.
    icon->setGeometry(frame.width() / 2 - 40, (frame.height() - 20) / 2, 20, 20);
    // Icon and caption let mouse events through, so a press on either reaches the button beneath.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption = new ui::Label(button);
    caption->setFont(ui::Font::system(13));
    caption->setTextColor(kShopDetailHeadGrey);
    caption->setGeometry(frame.width() / 2 - 16, 0, 80, frame.height());
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

// A guest is sent to the login; the point must be known by its id.
std::optional<QString> askablePoint(const std::optional<TRVShopDetailOutputUIData>& detail)
{
    // The login check comes first, so a guest is sent to log in even when the point has no id yet.
    if (!TRVDataControllerManager::getInstance().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return std::nullopt;
    }
    const QString id = detail ? detail->storeID().value_or(QString()) : QString();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

// Where a view of the page stands in the design, kept the first time it is asked.
QRect designFrame(QWidget* view)
{
    static const char* const kDesignFrame = "shopDetailDesignFrame";
    // The first call must come before anything moves the view. Later calls return that first
    // frame, so repeated layouts start from the design instead of adding growth to growth.
    const QVariant kept = view->property(kDesignFrame);
    if (kept.isValid())
        return kept.toRect();
    view->setProperty(kDesignFrame, view->geometry());
    return view->geometry();
}

} // namespace

Views makeHead(QWidget* body)
{
    // `virtualAddr`, `address` and `serviceTime` are not created here; the caller sets them before
    // `fill`, which writes to them without a check.
    Views views;
    views.name = new ui::Label(body);
    views.name->setObjectName(QStringLiteral("shopNameLabel"));
    views.name->setFont(ui::Font::boldSystem(16));
    views.name->setGeometry(10, 6, 300, 24);
    for (int i = 0; i < 3; ++i) {
        auto* icon = new ui::ImageView(body);
        // Columns are 100 apart: the first caption runs from 32 to 108, just short of the second
        // icon at 110.
        icon->setGeometry(10 + 100 * i, 34, 18, 18);
        views.serviceIcons.append(icon);
        auto* caption = new ui::Label(body);
        caption->setFont(ui::Font::system(12));
        caption->setTextColor(kShopDetailHeadGrey);
        // Centred on its icon; a longer name (the English ones) takes a second line.
        caption->setGeometry(32 + 100 * i, 29, 76, 28);
        caption->setNumberOfLines(2);
        views.serviceCaptions.append(caption);
    }
    shopDetailHeadLine(body, QRect(0, 58, 320, 1));
    views.commentButton = iconButton(body, QRect(0, 59, 160, 36), views.commentIcon, views.commentCaption);
    views.commentButton->setObjectName(QStringLiteral("commentButton"));
    views.attentionButton = iconButton(body, QRect(160, 59, 160, 36), views.attentionIcon, views.attentionCaption);
    views.attentionButton->setObjectName(QStringLiteral("attentionButton"));
    shopDetailHeadLine(body, QRect(160, 65, 1, 24));
    shopDetailHeadLine(body, QRect(0, HeadHeight - 1, 320, 1));
    views.commentIcon->setImage(ui::Image::named(QStringLiteral("shop_detail_comment_no")));
    views.attentionIcon->setImage(ui::Image::named(QStringLiteral("shop_detail_attention_no")));
    return views;
}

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
        // Places past the point's last service are emptied, so a refill leaves nothing of an
        // earlier record. Template "101" fills the first two places with sending and cash and
        // clears the third.
        views.serviceIcons[i]->setImage(i < icons.size() ? ui::Image::named(icons[i]) : ui::Image());
        views.serviceCaptions[i]->setText(i < names.size() ? names[i] : QString());
    }
    views.virtualAddr->setText(detail.virtualAddr().value_or(QString()));
    views.address->setText(detail.address().value_or(QString()));
    views.serviceTime->setText(detail.serviceTime().value_or(QString()));
}

int growForTexts(QWidget* body, const Views& views, const QList<ui::Label*>& more)
{
    struct Grown
    {
        QWidget* view;
        int top;
        int height;
        int growth;
    };
    QList<Grown> grown;
    QList<ui::Label*> texts{views.name, views.virtualAddr, views.serviceTime, views.address};
    texts += more;
    for (ui::Label* label : texts) {
        // Labels that are null or sit in another parent are left out: their tops could not be
        // compared with those of the body's children.
        if (!label || label->parentWidget() != body)
            continue;
        const QRect design = designFrame(label);
        label->setNumberOfLines(0);
        // Measured at the design width, with the design height taken as one line, whatever frame
        // an earlier call left behind.
        const int height = TRVGrowingText::height(label->text(), label->font(), design.width(), design.height());
        grown.append({label, design.top(), height, height - design.height()});
    }
    int total = 0;
    for (const Grown& g : grown)
        total += g.growth;
    // Covers buttons, icons and separator lines as well as labels. Each frame is worked out from
    // design positions, so the order of the children does not matter.
    for (QWidget* view : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QRect frame = designFrame(view);
        int shift = 0;
        for (const Grown& g : grown) {
            // Strictly above, so a label is not shifted by its own growth, nor by that of one
            // starting at the same height. If the name at top 6 grows from 24 to 48, the captions
            // at 29 move to 53 and the line at 58 moves to 82.
            if (g.top < frame.top())
                shift += g.growth;
            if (g.view == view)
                frame.setHeight(g.height);
        }
        view->setGeometry(frame.translated(0, shift));
    }
    // The sum of all the labels' growth, which the caller can add to the body's height.
    return total;
}

void forgetReactions(const Views& views, std::optional<TRVShopDetailOutputUIData>& detail)
{
    if (!detail)
        return;
    // Only the user's own marks are cleared; the like and follow counts stay as last received.
    detail->setIsComment(false);
    detail->setIsAttention(false);
    // The name label stands for the whole head: until it exists the record is changed but nothing
    // is drawn.
    if (views.name)
        fill(views, *detail);
}

bool react(Reaction reaction, const std::optional<TRVShopDetailOutputUIData>& detail, TRVAnswerTickets& tickets)
{
    // An id is returned only for a record that is present, so `detail` can be dereferenced below.
    // False means that no request was sent.
    const std::optional<QString> id = askablePoint(detail);
    if (!id)
        return false;
    TRVDataControllerManager& facade = TRVDataControllerManager::getInstance();
    if (reaction == Reaction::Like) {
        // A like cannot be taken back: a point liked is not asked again.
        if (detail->isComment())
            return false;
        TRVShopCommentInputUIData input;
        input.setStoreID(*id);
        // The held ticket is what lets `reactionAnswered` recognise the answer; a request sent
        // without it would be ignored when answered.
        tickets.hold(facade.commentShopWithData(&input));
        return true;
    }
    TRVShopAttentionInputUIData input;
    input.setStoreID(*id);
    // Sends the state wanted, the opposite of the present one: a followed point asks to be
    // unfollowed. The record is not changed here, so the screen keeps its old state until the
    // caller updates it.
    input.setIsAttention(!detail->isAttention());
    tickets.hold(facade.attentionShopWithData(&input));
    return true;
}

std::optional<bool> reactionAnswered(const TRVOutputUIData* data, TRVAnswerTickets& tickets)
{
    // Three results: no value for an answer to someone else's request, false for an own request
    // that failed, true for one that succeeded. Callers must test for a value before reading it.
    if (!tickets.take(data))
        return std::nullopt;
    return data && data->isSuccess();
}

void offerCall(const ui::AlertOwner& screen, const std::optional<TRVShopDetailOutputUIData>& detail)
{
    // A missing record and a missing or empty number both end here without an alert.
    const QString phone = detail ? detail->phone().value_or(QString()) : QString();
    if (!phone.isEmpty())
        TRVCallAlert::offer(screen, QString(), phone, phone);
}

QRect stretchedHeader(int pull)
{
    // Keeps the picture at four to one and grows it evenly about the centre of its 320 by 80
    // frame. A pull of 0 gives that frame itself; a pull of 10 gives 400 by 100 at -40, -10, so
    // top and bottom each move out by the pull.
    const int height = 2 * pull + 80;
    const int width = 4 * height;
    return {-(width - 320) / 2, -(height - 80) / 2, width, height};
}

} // namespace TRVShopDetailFiller
