/*
 * Builds the page of one courier and sends the member's flowers, eggs and impression tags.
 * viewDidLoad makes the widgets, then asks for the courier; each request is held as a ticket, and
 * an answer handler goes on only if it can take the ticket back. Answers refill
 * m_courierDetailData, whose given flags and tag list decide what the next press sends, while
 * m_data supplies the waybill and the courier's identity for the votes. Tag lists go through
 * showTags, which notes places, ranks the tags and lays out the bubbles. showName, showMobile and
 * setCountTitles need their widgets to exist first.
 */
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Courier/DataModel/UI/TRVCourierInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/BubbleButton/TRVBubbleButton.h"
#include "UI/Common/CourierReview/TRVCourierReview.h"
#include "UI/Common/TRVLoadView.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Common/Shop/TRVCallAlert.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/View.h"

#include <QRandomGenerator>

#include <limits>

namespace {

const QColor kCaption(80, 60, 20);
// The courier's header as it stands for a name on one line.
constexpr int kHeaderHeight = 110;
// The height of the name label for one line; showName counts growth from it, so it must agree with
// the fixed rows at 44 and 72 below the name.
constexpr int kNameLine = 24;

// Reads a flag sent as text: "1" and "true" in any case count as given; a missing flag, "0" or
// anything else does not.
bool given(const std::optional<QString>& flag)
{
    const QString text = flag.value_or(QString());
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A missing text, one that is no number and one too large for an int all give 0, which the callers
// show as a bare word without a count.
int integer(const std::optional<QString>& text)
{
    return text.value_or(QString()).toInt();
}

// Gives 0 to 1073741823, so the cast to int cannot overflow and the shuffle never gets a negative
// number.
int randomNumber()
{
    return static_cast<int>(QRandomGenerator::global()->bounded(1 << 30));
}

// Turns the server's tags into items one for one and in the same order, because a tag's place ties
// it to its bubble. The ranking stays 0 here and is left to sortRanking.
QList<TRVImpressionItem> itemsOf(const QList<TRVFlowerEggsTagOutputUIData>& tags)
{
    QList<TRVImpressionItem> items;
    for (const TRVFlowerEggsTagOutputUIData& tag : tags) {
        TRVImpressionItem item;
        item.title = tag.tagName().value_or(QString());
        item.tagId = tag.tagID().value_or(QString());
        item.refCount = integer(tag.employCount());
        item.isEvaluated = given(tag.memberCount());
        items.append(item);
    }
    return items;
}

} // namespace

// Seeds the courier record with what the caller already knows, so that it is not blank before the
// answer. Listening starts here and ends in the destructor; the two calls belong together.
TRVReviewCourierViewController::TRVReviewCourierViewController(const TRVCourierDetailItem& data, QObject* parent)
    : TRVBaseViewController(parent), m_data(data)
{
    m_courierDetailData.setMobile(data.mobile());
    m_courierDetailData.setEmployID(data.employeeID());
    m_courierDetailData.setEmployName(data.employeeName());
    registDataControllerListener();
}

// Stops the answers before the page is gone, as the data controller would otherwise still call it.
TRVReviewCourierViewController::~TRVReviewCourierViewController()
{
    resignDataControllerListener();
}

void TRVReviewCourierViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    auto* page = new ui::View(root);
    page->setBackgroundColor(QColor(245, 245, 245));
    page->setGeometry(root->rect());
    // Everything under the courier's header, moved down as one where a long
    // name makes the header taller.
    m_body = new QWidget(page);
    // Places inside the body count from the header's foot: the bubbles at 40 stand at 150 on the
    // page while the header is 110 high. Showing a longer name then takes a single move of the
    // body.
    m_body->setGeometry(0, kHeaderHeight, root->width(), root->height() - kHeaderHeight);
    m_impressionbuttonsView = new QWidget(m_body);
    m_impressionbuttonsView->setGeometry(0, 40, root->width(), 180);
    // The bubbles take m_impressionbuttonsView as their parent, so it has to exist by now.
    initImpressionButtons();
    setTitle(TRVLocalizedString("评价收派员"));

    m_employeeView = new ui::View(page);
    ui::View* employeeView = m_employeeView;
    employeeView->setObjectName(QStringLiteral("employeeView"));
    employeeView->setBackgroundColor(QColor(253, 183, 64));
    employeeView->setGeometry(0, 0, root->width(), kHeaderHeight);
    m_imageView = new ui::ImageView(employeeView);
    m_imageView->setGeometry(16, 15, 80, 80);
    m_nameLabel = new ui::Label(employeeView);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFont(ui::Font::boldSystem(17));
    m_nameLabel->setTextColor(Qt::white);
    m_nameLabel->setGeometry(110, 14, 200, kNameLine);
    m_employeeLabel = new ui::Label(TRVLocalizedString("工号") + QStringLiteral(":"), employeeView);
    ui::Label* employeeLabel = m_employeeLabel;
    employeeLabel->setFont(ui::Font::system(14));
    employeeLabel->setTextColor(kCaption);
    employeeLabel->setGeometry(110, 44, 44, 22);
    m_employeeContentLabel = new ui::Label(employeeView);
    m_employeeContentLabel->setObjectName(QStringLiteral("employeeContentLabel"));
    m_employeeContentLabel->setFont(ui::Font::system(14));
    m_employeeContentLabel->setGeometry(156, 44, 150, 22);
    if (!m_data.employeeID().isEmpty())
        m_employeeContentLabel->setText(m_data.employeeID());
    m_mobileLabel = new ui::Label(TRVLocalizedString("电话") + QStringLiteral(":"), employeeView);
    m_mobileLabel->setFont(ui::Font::system(14));
    m_mobileLabel->setTextColor(kCaption);
    m_mobileLabel->setGeometry(110, 72, 44, 22);
    m_mobileButton = new ui::Button(ui::Button::Type::Custom, employeeView);
    m_mobileButton->setObjectName(QStringLiteral("mobileButton"));
    m_mobileButton->setContentAlignment(ui::Button::Alignment::Left);
    m_mobileButton->setTitleColor(QColor(30, 90, 200));
    m_mobileButton->setFont(ui::Font::system(14));
    // The telephone runs to the header's edge; a number still too wide there
    // (twenty digits) takes a smaller size, one word read whole on its line.
    m_mobileButton->setGeometry(156, 72, root->width() - 156 - ui::Screen::textClearance, 22);
    connect(m_mobileButton, &ui::Button::pressed, this, &TRVReviewCourierViewController::mobileTouchDown);
    // Both calls depend on the lines above: showMobile fits the number to the button's width, so
    // the geometry must be set, and showName moves the caption and value rows, so they must all be
    // made.
    showMobile();
    showName();

    // No address means no number or a country without photos, and the stock picture is set at
    // once. Otherwise the same picture is handed to the loader together with the address.
    const QString photo = TRVCourierDetailViewController::photoAddress(m_data.employeeID());
    if (photo.isEmpty())
        m_imageView->setImage(ui::Image::named(QStringLiteral("courierImage")));
    else
        TRVWebImage::setImageWithURL(m_imageView, photo, ui::Image::named(QStringLiteral("courierImage")));
    // The mask covers exactly the photo's frame and is raised so that it lies over the photo.
    auto* mask = new ui::ImageView(ui::Image::named(QStringLiteral("mask_profile")), employeeView);
    mask->setGeometry(m_imageView->geometry());
    mask->raise();

    auto* ratingView = new ui::View(m_body);
    ratingView->setObjectName(QStringLiteral("ratingView"));
    ratingView->setBackgroundColor(QColor(254, 205, 97));
    ratingView->setGeometry(0, 0, root->width(), 6);
    auto* impressTitleLabel = new ui::Label(TRVLocalizedString("大家对他的印象..."), m_body);
    impressTitleLabel->setFont(ui::Font::system(14));
    impressTitleLabel->setTextColor(QColor(109, 109, 114));
    impressTitleLabel->setGeometry(12, 14, 296, 22);

    auto* flowersView = new ui::ImageView(ui::Image::named(QStringLiteral("flower")), m_body);
    flowersView->setGeometry(44, 238, 40, 40);
    m_flowersButton = new ui::Button(ui::Button::Type::Custom, m_body);
    m_flowersButton->setObjectName(QStringLiteral("flowersButton"));
    m_flowersButton->setGeometry(20, 282, 120, 32);
    auto* eggsView = new ui::ImageView(ui::Image::named(QStringLiteral("egg")), m_body);
    eggsView->setGeometry(220, 238, 40, 40);
    m_eggsButton = new ui::Button(ui::Button::Type::Custom, m_body);
    m_eggsButton->setObjectName(QStringLiteral("eggsButton"));
    m_eggsButton->setGeometry(180, 282, 120, 32);
    for (ui::Button* button : {m_flowersButton.data(), m_eggsButton.data()}) {
        button->setCornerRadius(16);
        button->setBorder(1, TRVColors::kRed);
        button->setTitleColor(TRVColors::kRed);
        button->setFont(ui::Font::system(14));
        button->setEnabled(false); // until the courier is known
    }
    // No totals are known yet, so the bare words stand until an answer brings counts.
    setCountTitles(TRVLocalizedString("砸蛋"), TRVLocalizedString("送花"));
    connect(m_flowersButton, &ui::Button::pressed, this, &TRVReviewCourierViewController::flowersButtonTouchDown);
    connect(m_eggsButton, &ui::Button::pressed, this, &TRVReviewCourierViewController::eggsButtonTouchDown);

    // Asked last, when the widgets that the answer fills are in place. Holding the ticket is what
    // lets the handler recognise the answer as this page's own.
    showLoadingView(true);
    answerTickets().hold(TRVCourierReview::askCourier(m_data));
}

// Sets both looks of each button, so that a pressed button shows the same count as a resting one.
// Eggs come first in the arguments, and as both are plain strings a swap would go unnoticed by the
// compiler.
void TRVReviewCourierViewController::setCountTitles(const QString& eggs, const QString& flowers)
{
    for (const auto state : {ui::Button::State::Normal, ui::Button::State::Highlighted}) {
        m_eggsButton->setTitle(eggs, state);
        m_flowersButton->setTitle(flowers, state);
    }
}

// A name too long for one line takes the lines it needs, and the staff
// number, the telephone and all under the header move down by as much.
void TRVReviewCourierViewController::showName()
{
    // The added height beyond one line, 0 for a short name. If it is 24, the staff number goes to
    // 68, the telephone to 96, and the header's foot and the body to 134. Positions are worked out
    // from the fixed ones and not from the present ones, so a second call with another name does
    // not add up.
    const int grown = TRVCourierReview::showName(m_nameLabel, m_data.employeeName(), kNameLine);
    m_employeeView->resize(m_employeeView->width(), kHeaderHeight + grown);
    for (QWidget* line : std::initializer_list<QWidget*>{m_employeeLabel, m_employeeContentLabel})
        line->move(line->x(), 44 + grown);
    for (QWidget* line : std::initializer_list<QWidget*>{m_mobileLabel, m_mobileButton})
        line->move(line->x(), 72 + grown);
    m_body->move(0, kHeaderHeight + grown);
}

// Runs once while the page is built and again when the courier's answer brings its own telephone.
// Without a number the caption is hidden and the rest is skipped.
void TRVReviewCourierViewController::showMobile()
{
    const bool known = !m_data.mobile().isEmpty();
    m_mobileLabel->setVisible(known);
    if (!known)
        return;
    m_mobileButton->setTitle(m_data.mobile());
    m_mobileButton->setFont(ui::Font::systemFitting(14, m_data.mobile(), m_mobileButton->width()));
}

// Makes the nine bubbles once, in the order of the tag places; later lists only refill them. They
// start without a title and hidden, and appear when refreshAllButtons has sized and placed them.
void TRVReviewCourierViewController::initImpressionButtons()
{
    static const int tails[TRVImpressionRanking::TagCount] = {1, 0, 1, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < TRVImpressionRanking::TagCount; ++i) {
        const QColor colour = TRVImpressionRanking::colour(i);
        auto* bubble = new TRVBubbleButton(QString(), colour, colour, tails[i], std::numeric_limits<float>::max(),
                                           ui::Font::system(12), 2, m_impressionbuttonsView);
        bubble->setObjectName(QStringLiteral("impressButton%1").arg(i));
        // The handler needs to know which bubble was pressed, so the lambda hands it over; its
        // place in m_buttonAry then leads to the tag.
        connect(bubble, &ui::Button::pressed, this, [this, bubble] { impressButtonTouchDown(bubble); });
        bubble->hide();
        m_buttonAry.append(bubble);
    }
}

// --- answers ---

// Every review hears every courier and every vote: each applies only the
// answers to its own requests.
void TRVReviewCourierViewController::TRVDataController_GetCourierDetailDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    // Comes after the ticket check, because another review's answer must not take the loading view
    // away while this page still waits for its own.
    showLoadingView(false);
    const auto* courier = recordAs<TRVCourierDetailOutputUIData>(data);
    // A missing record and a reported failure are treated alike. Flowers and eggs are enabled only
    // further down, so after a failure they stay disabled.
    if (!courier || !courier->isSuccess()) {
        showWarmingView(QStringLiteral("warming_network_error"));
        return;
    }
    m_eggsButton->setEnabled(true);
    m_flowersButton->setEnabled(true);
    // Replaces the seeded record as a whole. From here on the given flags and the tag list are the
    // server's, and the presses read them.
    m_courierDetailData = *courier;
    // showName draws the name held in m_data, so it follows learnCourier, which works on m_data.
    // Where learnCourier returns false, the number, photo, telephone, totals and tags are left as
    // they stand.
    const bool numbered = TRVCourierReview::learnCourier(m_data, *courier);
    showName();
    if (!numbered)
        return;
    m_employeeContentLabel->setText(m_data.employeeID());
    // An empty address leaves the picture that viewDidLoad set.
    const QString photo = TRVCourierDetailViewController::photoAddress(m_data.employeeID());
    if (!photo.isEmpty())
        TRVWebImage::setImageWithURL(m_imageView, photo, ui::Image::named(QStringLiteral("courierImage")));
    // The answer's telephone replaces the one the page was opened with. A missing one becomes
    // empty, and then neither mobileTouchDown nor clickedButtonAtIndex goes on to a call.
    m_data.setMobile(courier->mobile().value_or(QString()));
    showMobile();
    const int eggs = integer(courier->breakEggsCount());
    const int flowers = integer(courier->sendFlowersCount());
    // A total of 0 shows the word alone; a total of 3 shows the word, a blank and 3.
    setCountTitles(eggs ? QStringLiteral("%1 %2").arg(TRVLocalizedString("砸蛋")).arg(eggs) : TRVLocalizedString("砸蛋"),
                   flowers ? QStringLiteral("%1 %2").arg(TRVLocalizedString("送花")).arg(flowers)
                           : TRVLocalizedString("送花"));
    // An empty list is passed over here, since showTags would answer it with the alert for a list
    // that is not nine long.
    if (!courier->results().isEmpty())
        showTags(courier->results());
}

void TRVReviewCourierViewController::TRVDataController_SendFlowerEggsDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* answer = recordAs<TRVFlowerEggsOutputUIData>(data);
    if (!answer || !answer->isSuccess()) {
        showWarmingView(QStringLiteral("warming_network_error"));
        return;
    }
    // This answer is of another type than the courier record, so its totals, flags and tags are
    // copied one by one and the name, number and telephone remain. The new flags turn the next
    // press round: once flowers count as given, pressing again takes them back.
    m_courierDetailData.setSendFlowersCount(answer->sendFlowersCount());
    m_courierDetailData.setIsSendFlowerss(answer->isSendFlowerss());
    m_courierDetailData.setBreakEggsCount(answer->breakEggsCount());
    m_courierDetailData.setIsBreakEggs(answer->isBreakEggs());
    m_courierDetailData.setResults(answer->results());
    // The system's own words after an answer, not looked up.
    const int eggs = integer(m_courierDetailData.breakEggsCount());
    const int flowers = integer(m_courierDetailData.sendFlowersCount());
    const QString eggsTitle = TRVLocalizedString("砸蛋");
    const QString flowersTitle = TRVLocalizedString("送花");
    setCountTitles(eggs ? QStringLiteral("%1 %2").arg(eggsTitle).arg(eggs) : eggsTitle,
                   flowers ? QStringLiteral("%1 %2").arg(flowersTitle).arg(flowers) : flowersTitle);
    // Ranks and sizes the bubbles anew, as a vote can change the counts behind them.
    if (!answer->results().isEmpty())
        showTags(answer->results());
}

// This review gives flowers and eggs and rates no one: a rating's answer is
// another review's, and must not close this one.
void TRVReviewCourierViewController::TRVDataController_EvaluateCourierDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    // The alert is shown whether the rating succeeded or not, with the text taken from the answer
    // itself. Its tag makes clickedButtonAtIndex leave the page afterwards.
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"), {}, this);
    alert->setTag(EvaluateAlertTag);
    alert->show(this);
}

void TRVReviewCourierViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // The tag tells which alert was answered. After a rating any button leaves the page; in the
    // call alert only button 1, the one after cancel, dials. The number is read again here, so an
    // emptied one is not dialled.
    if (alert->tag() == EvaluateAlertTag && navigationController())
        TRVPageUtility::popViewController(navigationController(), true);
    else if (alert->tag() == CallAlertTag && buttonIndex == 1 && !m_data.mobile().isEmpty())
        TRVCallAlert::dial(m_data.mobile());
}

// --- tags ---

void TRVReviewCourierViewController::showTags(const QList<TRVFlowerEggsTagOutputUIData>& tags)
{
    // The places must be noted before the ranking, because sortRanking asks m_indexDict for them
    // to settle ties. An unknown id yields -1, a place whose weight is 0. The items keep the
    // answer's order up to here, which matters because a press finds its tag by place.
    QList<TRVImpressionItem> items = itemsOf(tags);
    refreshIndexDict(items);
    TRVImpressionRanking::sortRanking(items, [this](const QString& id) { return m_indexDict.value(id, -1); });
    refreshAllButtons(items);
}

// Keeps the places of the latest list of nine; a list of another length leaves the former places
// untouched. Should an id occur twice, the later place wins.
void TRVReviewCourierViewController::refreshIndexDict(const QList<TRVImpressionItem>& items)
{
    if (items.size() != TRVImpressionRanking::TagCount)
        return;
    m_indexDict.clear();
    for (int i = 0; i < items.size(); ++i)
        m_indexDict.insert(items[i].tagId, i);
}

// Fills, colours and places the bubbles from ranked items. A list that is not nine long raises an
// alert and leaves the bubbles and m_items as they were, which also keeps the item lookups below
// within 0 to 8.
void TRVReviewCourierViewController::refreshAllButtons(const QList<TRVImpressionItem>& items)
{
    if (items.size() != TRVImpressionRanking::TagCount) {
        (new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("服务器数据异常"), TRVLocalizedString("确定"),
                           {}, this))->show(this);
        return;
    }
    m_items = items;
    // Each of the nine colour indexes comes up once, so no two bubbles get the same index, and the
    // spread differs from one refresh to the next.
    const QList<int> colours = TRVImpressionRanking::shuffledColours(randomNumber);
    for (int k = 0; k < m_buttonAry.size(); ++k) {
        const QColor colour = TRVImpressionRanking::colour(colours[k]);
        // The same colour goes to all three states, so a bubble keeps it when pressed or disabled.
        for (const auto state : {ui::Button::State::Normal, ui::Button::State::Highlighted, ui::Button::State::Disabled})
            m_buttonAry[k]->setBackgroundImageColor(colour, state);
    }
    const int screenWidth = view()->width();
    // Each row takes two passes: the left edges depend on all three widths, so no bubble can be
    // moved before the whole row is measured. Row 1 covers bubbles 3, 4 and 5.
    for (int row = 0; row < 3; ++row) {
        QList<int> widths;
        for (int k = 3 * row; k < 3 * row + 3; ++k) {
            TRVBubbleButton* bubble = m_buttonAry[k];
            const TRVImpressionItem& item = items[k];
            bubble->setTitle(TRVImpressionRanking::title(item));
            bubble->setTitleFont(ui::Font::system(TRVImpressionRanking::fontSize(item.ranking)));
            bubble->setTitleColor(item.isEvaluated ? QColor(226, 226, 226) : QColor(Qt::white));
            bubble->setVerticalSpace(TRVImpressionRanking::verticalSpace(item.ranking));
            // The size follows from the title, the font and the vertical space, so it is taken
            // only after they are set.
            bubble->sizeToFit();
            widths.append(bubble->width());
        }
        const QList<int> lefts = TRVImpressionRanking::rowLefts(widths, screenWidth);
        const int centre = TRVImpressionRanking::baseY(row);
        for (int i = 0; i < 3; ++i) {
            TRVBubbleButton* bubble = m_buttonAry[3 * row + i];
            // Bubbles of different heights share one centre line: with the line at 90, a bubble 40
            // high starts at 70 and one 30 high at 75.
            bubble->move(lefts[i], centre - bubble->height() / 2);
            bubble->show();
        }
    }
}

// --- presses ---

void TRVReviewCourierViewController::impressButtonTouchDown(TRVBubbleButton* button)
{
    // The bubble's place serves as the tag's place in the latest answer. A bubble not in the array
    // gives -1, and a shorter or empty list has no such place; both end the press quietly.
    const int index = static_cast<int>(m_buttonAry.indexOf(button));
    // A local copy of the list, as the reference to the tag below points into it.
    const QList<TRVFlowerEggsTagOutputUIData> tags = m_courierDetailData.results();
    if (index < 0 || index >= tags.size())
        return;
    const TRVFlowerEggsTagOutputUIData& tag = tags[index];
    // A missing value does not equal "1", so such a tag can still be voted for.
    if (tag.memberCount() == QStringLiteral("1")) {
        (new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("您已评价过了哦!"), TRVLocalizedString("确定"),
                           {}, this))->show(this);
        return;
    }
    TRVFlowerEggsInputUIData input;
    input.setWaybillID(m_data.waybillID());
    input.setEmployID(m_data.employeeID());
    input.setEmployName(m_data.employeeName());
    // The type tells the votes apart: "3" is a tag, while sendFlowersOrEggs uses "1" for flowers
    // and "0" for eggs.
    input.setEvaluateType(QStringLiteral("3"));
    input.setTagID(tag.tagID());
    input.setTagName(tag.tagName());
    input.setWaybillType(m_data.isSendOut() ? 1 : 0);
    showLoadingView(true);
    answerTickets().hold(DCManager().sendFlowerEggsWithData(&input));
}

void TRVReviewCourierViewController::flowersButtonTouchDown()
{
    sendFlowersOrEggs(true);
}

void TRVReviewCourierViewController::eggsButtonTouchDown()
{
    sendFlowersOrEggs(false);
}

// One path for both buttons, each of which switches between giving and taking back. The button is
// not changed here; its count follows when the answer arrives.
void TRVReviewCourierViewController::sendFlowersOrEggs(bool flowers)
{
    TRVFlowerEggsInputUIData input;
    input.setWaybillID(m_data.waybillID());
    input.setEmployID(m_data.employeeID());
    input.setEmployName(m_data.employeeName());
    input.setEvaluateType(flowers ? QStringLiteral("1") : QStringLiteral("0"));
    input.setWaybillType(m_data.isSendOut() ? 1 : 0);
    // The flag from the last answer decides the direction, and a missing one counts as not given.
    // A first press on flowers sends operation "1" with the flower picture; with the flag at "1"
    // the next sends "0" with the egg picture. For eggs the pictures are the other way round.
    const bool already = given(flowers ? m_courierDetailData.isSendFlowerss() : m_courierDetailData.isBreakEggs());
    input.setOperationType(already ? QStringLiteral("0") : QStringLiteral("1"));
    showLoadingView(true);
    // Giving flowers and taking back eggs both look kind.
    showWarmingView(flowers != already ? QStringLiteral("warming_flowers") : QStringLiteral("warming_eggs"));
    // The notice is already showing before the answer comes; if the vote fails, the network notice
    // takes its place.
    answerTickets().hold(DCManager().sendFlowerEggsWithData(&input));
}

// Shows a picture over the whole page that fades by itself, one at a time.
void TRVReviewCourierViewController::showWarmingView(const QString& image)
{
    // Removes a notice that is still fading. If it has already gone, the QPointer is null and the
    // delete does nothing.
    delete m_warmingView;
    auto* notice = new TRVLoadView(ui::Image::named(image), QRect(97, 186, 125, 150));
    notice->setObjectName(QStringLiteral("warmingView"));
    // setParent hides a widget, so show has to come after it.
    notice->setParent(view());
    notice->setGeometry(view()->rect());
    notice->show();
    notice->raise();
    m_warmingView = notice;
    // Alpha runs from 1 down to 0 over NoticeMs: a quarter of the way through it is 0.75. The
    // notice deletes itself at the end, which also clears m_warmingView.
    ui::Animation::start(
        notice, NoticeMs, [notice](qreal t) { ui::setAlpha(notice, 1 - t); }, [notice] { notice->deleteLater(); });
}

// Only asks; the dialling happens in clickedButtonAtIndex, which knows this alert by CallAlertTag.
void TRVReviewCourierViewController::mobileTouchDown()
{
    // The number the alert names and calls: none (the courier's answer named no
    // one, or no number) offers nothing.
    if (m_data.mobile().trimmed().isEmpty())
        return;
    auto* alert = new ui::AlertView(m_data.mobile(), QString(), TRVLocalizedString("取消"),
                                    {TRVLocalizedString("呼叫")}, this);
    alert->setTag(CallAlertTag);
    alert->show(this);
}
