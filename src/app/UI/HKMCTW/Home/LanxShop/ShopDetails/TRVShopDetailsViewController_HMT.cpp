/*
 * Builds a 320-wide detail page for one service point and keeps it in step with the server.
 * viewDidLoad lays out the head, the captioned rows and the buttons, then searchStore raises the
 * cover and asks for the detail. An answer is matched through the answer tickets before it is
 * used, and an accepted detail goes to showDetail, which stores it and fills the labels. A like or
 * follow runs the same way and, once granted, leads back to searchStore. m_reactionsKnown and
 * m_mapWanted carry state between requests, member changes and button presses.
 */
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ShopDetail/TRVShopDetailFiller.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "text/TextView.h"

#include <QtMath>

namespace {
const QColor kShopDetailHmtLine(220, 220, 220);
const QColor kShopDetailHmtGrey(118, 118, 118);
using TRVColors::kRed;

void shopDetailHmtLine(QWidget* parent, int top)
{
    auto* view = new ui::View(parent);
    view->setBackgroundColor(kShopDetailHmtLine);
    view->setGeometry(0, top, 320, 1);
}

ui::Label* shopDetailHmtLabel(QWidget* parent, const QRect& frame, int size, const QColor& colour = Qt::black)
{
    auto* label = new ui::Label(parent);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    label->setGeometry(frame);
    return label;
}

} // namespace

// The id is set only here; with an empty one the page is built but searchStore sends nothing.
TRVShopDetailsViewController_HMT::TRVShopDetailsViewController_HMT(const QString& storeID, QObject* parent)
    : TRVShopViewController_HMT(parent), m_storeID(storeID)
{
}

void TRVShopDetailsViewController_HMT::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("服务点详情"));
    QWidget* root = view();

    // The map button: a white box with a thin grey border, a pin and "地图".
    auto* box = new ui::View;
    box->resize(60, 32);
    box->setBackgroundColor(Qt::white);
    box->setBorder(1, kShopDetailHmtLine);
    box->setCornerRadius(2);
    auto* pin = new ui::ImageView(ui::Image::named(QStringLiteral("shop_map")), box);
    pin->setGeometry(6, 8, 13, 16);
    // Created after the pin and as large as the box, the button lies over the pin, so a press on
    // either counts.
    m_mapButton = new ui::Button(ui::Button::Type::Custom, box);
    m_mapButton->setObjectName(QStringLiteral("mapButton"));
    m_mapButton->setGeometry(0, 0, 60, 32);
    m_mapButton->setTitle(TRVLocalizedString("地图"));
    // The title is centred in the room right of the pin; a title wider than
    // that room less its clearance on both sides ("Map") takes a smaller size.
    constexpr int pinRoom = 16;
    // The box is 60 wide, so 60 - 16 = 44 remain right of the pin, less framedTextInset on each
    // side.
    m_mapButton->setFont(ui::fontFittingWidth(ui::Font::system(16), {m_mapButton->title()},
                                              box->width() - pinRoom - 2 * ui::Screen::framedTextInset,
                                              ui::Screen::smallestTextSize));
    m_mapButton->setTitleColor(kRed);
    m_mapButton->setTitleInsets(TRVButtonUtility::centredEdgeInsets(QMargins(pinRoom, 0, 0, 0)));
    connect(m_mapButton, &ui::Button::clicked, this, &TRVShopDetailsViewController_HMT::goToShopMap);
    navigationItem()->setRightItem(ui::BarButtonItem::withView(box));

    m_scrollView = new ui::ScrollView(root);
    m_scrollView->setObjectName(QStringLiteral("contentScrollView"));
    m_scrollView->setGeometry(ui::Screen::contentBounds());
    m_scrollView->setDelegate(this);
    QWidget* content = m_scrollView->contentView();
    m_shopImageView = new ui::ImageView(ui::Image::named(QStringLiteral("lanxshop_top_bg")), content);
    m_shopImageView->setObjectName(QStringLiteral("shopImageView"));
    m_shopImageView->setGeometry(0, 0, 320, 80);

    auto* body = new ui::View(content);
    m_body = body;
    body->setBackgroundColor(Qt::white);
    body->setGeometry(0, 80, 320, 330);
    // makeHead has to run before the connects, which use the buttons it puts in m_views. The
    // address code, hours and address labels are added to the same struct further down, so that
    // one fill() call can reach them all.
    m_views = TRVShopDetailFiller::makeHead(body);
    connect(m_views.commentButton, &ui::Button::clicked, this, &TRVShopDetailsViewController_HMT::commentButtonTouched);
    connect(m_views.attentionButton, &ui::Button::clicked, this,
            &TRVShopDetailsViewController_HMT::attentionButtonTouched);

    // The captions' column is as wide as its widest caption (at least 70): the
    // English ones are longer; the values start after it.
    const QStringList captions = {TRVLocalizedString("地址代码"), TRVLocalizedString("服务时间"),
                                  TRVLocalizedString("地址")};
    // If the widest caption measures 65.3, it rounds up to 66 and with 8 of clearance gives 74:
    // the values then start at 84 and are 226 wide. At the minimum of 70 they start at 80 and are
    // 230 wide. Either way they end at 310.
    int captionWidth = 70;
    for (const QString& caption : captions)
        captionWidth = qMax(captionWidth, qCeil(ui::textAdvance(caption, ui::Font::system(13))) + 8);
    const int valueLeft = 10 + captionWidth;
    const int valueWidth = 310 - valueLeft;
    shopDetailHmtLabel(body, QRect(10, 102, captionWidth, 24), 13, kShopDetailHmtGrey)->setText(captions.at(0));
    m_views.virtualAddr = shopDetailHmtLabel(body, QRect(valueLeft, 102, valueWidth, 24), 15, kRed);
    m_views.virtualAddr->setObjectName(QStringLiteral("virtualAddrLabel"));
    m_descTextView = new ui::TextView(body);
    m_descTextView->setObjectName(QStringLiteral("descTextView"));
    m_descTextView->setEditable(false);
    m_descTextView->setFont(ui::Font::system(12));
    m_descTextView->setTextColor(kShopDetailHmtGrey);
    m_descTextView->setText(
        TRVLocalizedString("地址代码可直接作为您的收件地址，寄件时无需填写详细收件地址，保护用户隐私。"));
    // The explanation is as high as its text in this region's words (English
    // takes more lines); what lies below moves down with it.
    const int descHeight = m_descTextView->heightForWidth(DescWidth);
    m_descTextView->setGeometry(6, 126, DescWidth, descHeight);
    // Everything below hangs on this position. With an explanation 40 high it is 170: hours at
    // 176, second line at 206, address at 212, third line at 260 and the call button at 270. A new
    // row has to be placed relative to it too.
    const int line = 126 + descHeight + 4;
    shopDetailHmtLine(body, line);
    shopDetailHmtLabel(body, QRect(10, line + 6, captionWidth, 30), 13, kShopDetailHmtGrey)->setText(captions.at(1));
    m_views.serviceTime = shopDetailHmtLabel(body, QRect(valueLeft, line + 6, valueWidth, 30), 13);
    m_views.serviceTime->setObjectName(QStringLiteral("serviceTimeLabel"));
    shopDetailHmtLine(body, line + 36);
    shopDetailHmtLabel(body, QRect(10, line + 42, captionWidth, 30), 13, kShopDetailHmtGrey)->setText(captions.at(2));
    m_views.address = shopDetailHmtLabel(body, QRect(valueLeft, line + 42, valueWidth, 30), 13);
    m_views.address->setObjectName(QStringLiteral("addressLabel"));
    shopDetailHmtLine(body, line + 90);
    m_callButton = new ui::Button(ui::Button::Type::Custom, body);
    m_callButton->setObjectName(QStringLiteral("callButton"));
    m_callButton->setGeometry(10, line + 100, 300, 40);
    m_callButton->setCornerRadius(4);
    m_callButton->setBorder(1, kRed);
    m_callButton->setTitle(TRVLocalizedString("电话"));
    m_callButton->setTitleColor(kRed);
    m_callButton->setFont(ui::Font::system(15));
    connect(m_callButton, &ui::Button::clicked, this, &TRVShopDetailsViewController_HMT::callButtonTouched);
    // Replaces the provisional height of 330. QRect::bottom() is the last row inside the
    // rectangle, so a button from 270 with height 40 has its bottom at 309, and adding 11 makes
    // the body 320 high with 10 free under the button.
    body->resize(320, m_callButton->geometry().bottom() + 11);
    // The height before any point's texts are filled in. showDetail adds the growth to this value
    // and not to the current height, so showing a detail again does not make the page longer each
    // time.
    m_bodyHeight = body->height();
    m_scrollView->setContentSize(QSize(320, body->geometry().bottom() + 10));
    m_scrollView->show();

    // Made before searchStore, which raises it for the first request.
    makeCover(ui::Screen::contentBounds(), Qt::white);

    searchStore();
}

void TRVShopDetailsViewController_HMT::viewWillAppear(bool animated)
{
    TRVShopViewController_HMT::viewWillAppear(animated);
    // Asks again only when a detail is on show whose like and follow were dropped by
    // memberDidChange. On the first appearance there is no detail yet, so the request made in
    // viewDidLoad is not doubled, and a request already under way is not repeated.
    if (m_storeDetail && !m_reactionsKnown && !answerTickets().isWaiting())
        searchStore();
}

// The cover stays only for what is still awaited: what was asked for the
// member who left is not.
void TRVShopDetailsViewController_HMT::memberDidChange()
{
    // From here until the next showDetail, react() ignores the like and follow buttons, so nothing
    // is sent on the strength of the former member's state.
    m_reactionsKnown = false;
    TRVShopDetailFiller::forgetReactions(m_views, m_storeDetail);
    if (isViewLoaded())
        showCoverView(answerTickets().isWaiting());
}

// A point without an id is asked nothing, and nothing is left waiting.
void TRVShopDetailsViewController_HMT::searchStore()
{
    if (m_storeID.isEmpty()) {
        showCoverView(false);
        return;
    }
    showCoverView(true);
    TRVShopDetailInputUIData input;
    input.setStoreID(m_storeID);
    // The ticket kept here is what lets the finished callback tell this screen's answer from one
    // asked for elsewhere.
    answerTickets().hold(DCManager().getShopDetailByData(&input));
}

void TRVShopDetailsViewController_HMT::TRVDataController_GetShopDetailDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return; // another screen's point
    // Comes before the success check, so a failed answer lifts the cover as well, unless another
    // request of this screen is still waiting.
    showCoverView(answerTickets().isWaiting());
    const auto* detail = recordAs<TRVShopDetailOutputUIData>(data);
    if (!detail || !detail->isSuccess())
        return;
    // An answer that names a different point is dropped, while one that carries no id is accepted.
    // With m_storeID "A1", an answer for "B2" is ignored.
    const QString id = detail->storeID().value_or(QString());
    if (!id.isEmpty() && id != m_storeID)
        return;
    showDetail(*detail);
    if (m_mapWanted) {
        // Cleared before the map opens; otherwise the reload after a like or follow would open the
        // map again.
        m_mapWanted = false;
        goToShopMap();
    }
}

void TRVShopDetailsViewController_HMT::showDetail(const TRVShopDetailOutputUIData& detail)
{
    // The detail and the flag are set together: react() needs both, and goToShopMap and
    // callButtonTouched read the stored copy later.
    m_storeDetail = detail;
    m_reactionsKnown = true;
    TRVShopDetailFiller::fill(m_views, detail);
    // There may be fewer captions than labels. QStringList::value gives an empty string past the
    // end, so with two captions the third label is blanked and keeps nothing from an earlier
    // detail.
    const QStringList captions = serviceCaptions(detail.serviceDisplayTemplate());
    for (int i = 0; i < m_views.serviceCaptions.size(); ++i)
        m_views.serviceCaptions[i]->setText(captions.value(i));
    // The page grows by the lines the point's texts take beyond the design's.
    m_body->resize(320, m_bodyHeight + TRVShopDetailFiller::growForTexts(m_body, m_views));
    // Follows the resize above, because the scrollable height is taken from the body's new bottom
    // edge.
    m_scrollView->setContentSize(QSize(320, m_body->geometry().bottom() + 10));
}

QStringList TRVShopDetailsViewController_HMT::serviceCaptions(const std::optional<QString>& displayTemplate)
{
    // An absent template does not compare equal to "001" and goes on to the shared names. The list
    // returned here holds one empty string, which leaves the first caption blank.
    if (displayTemplate == QLatin1String("001"))
        return {QString()};
    return TRVShopRules::serviceNames(displayTemplate);
}

void TRVShopDetailsViewController_HMT::commentButtonTouched()
{
    react(TRVShopDetailFiller::Reaction::Like);
}

void TRVShopDetailsViewController_HMT::attentionButtonTouched()
{
    react(TRVShopDetailFiller::Reaction::Follow);
}

void TRVShopDetailsViewController_HMT::react(TRVShopDetailFiller::Reaction reaction)
{
    // Without a known state the press does nothing. The filler gets the stored detail and the
    // tickets, and the cover goes up only when it reports true; the outcome then arrives in one of
    // the two reaction callbacks below.
    if (m_reactionsKnown && TRVShopDetailFiller::react(reaction, m_storeDetail, answerTickets()))
        showCoverView(true);
}

// The new counts come with the point's detail, asked again under the cover.
// A refusal says why (the server's words, or "网络异常"): the old counts
// alone would not tell the member that nothing changed.
void TRVShopDetailsViewController_HMT::TRVDataController_CommentShopDidFinished(const TRVOutputUIData* data)
{
    // Three outcomes: no value means there is nothing to do here and the cover is left alone, true
    // means the server accepted, false means it refused or the request failed.
    const std::optional<bool> done = TRVShopDetailFiller::reactionAnswered(data, answerTickets());
    if (!done)
        return;
    if (*done) {
        // The cover is not lowered in between: searchStore keeps it up until the fresh detail has
        // arrived.
        searchStore();
        return;
    }
    showCoverView(answerTickets().isWaiting());
    TRVMessageAlert::showFailureOf(this, data);
}

void TRVShopDetailsViewController_HMT::TRVDataController_AttentionShopDidFinished(const TRVOutputUIData* data)
{
    // A follow needs the same handling as a like, since the reload brings back both states at
    // once.
    TRVDataController_CommentShopDidFinished(data);
}

void TRVShopDetailsViewController_HMT::callButtonTouched()
{
    // The optional is handed over as it is, and is empty until a first detail has been shown.
    TRVShopDetailFiller::offerCall(this, m_storeDetail);
}

// The map shows the point once its detail is known: pressed before, it opens
// when the detail arrives.
void TRVShopDetailsViewController_HMT::goToShopMap()
{
    if (!m_storeDetail) {
        m_mapWanted = true;
        return;
    }
    auto* map = new TRVShopDetailsMapViewController_HMT;
    // Set before the push, because the map screen reads the detail in its viewDidLoad to place the
    // centre and the marker.
    map->setStoreDetail(m_storeDetail);
    TRVPageUtility::pushViewController(map, this, true);
}

void TRVShopDetailsViewController_HMT::scrollViewDidScroll(ui::ScrollView* scrollView)
{
    const double y = scrollView->contentOffset().y();
    // Pulled down past the top, the offset is negative: -30 stretches the picture for a pull of
    // 30. Zero is included so that the picture returns to its resting size; scrolling further into
    // the page leaves it alone.
    if (y <= 0)
        m_shopImageView->setGeometry(TRVShopDetailFiller::stretchedHeader(qRound(-y)));
}
