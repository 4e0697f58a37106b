/*
 * Shows one shop and lets the user like, follow, call, find or choose it. Loading builds the page
 * with empty texts and asks for the detail; showDetail fills the page, measures the texts and
 * enables the route buttons. Requests leave a ticket in answerTickets, and the finished callbacks
 * use it to pick out this page's own answers. A like or follow that succeeds asks for the detail
 * again, while a choice ends with a return to the incoming list.
 */
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "DataController/WaybillHK/TRVWaybillHKChangeInputUIData.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/ShopDetail/TRVShopDetailFiller.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

namespace {

const QColor kDetailsLineGrey(220, 220, 220);
const QColor kTextGrey(118, 118, 118);

QWidget* detailsLine(QWidget* parent, int top)
{
    auto* view = new ui::View(parent);
    view->setBackgroundColor(kDetailsLineGrey);
    view->setGeometry(0, top, 320, 1);
    return view;
}

} // namespace

TRVShopDetailsViewController::TRVShopDetailsViewController(const QString& storeID, QObject* parent)
    : TRVShopViewController(parent), m_storeID(storeID)
{
}

// Builds one row and hands its value label back through the reference, for the caller to fill
// later. A row is 30 high with its line right below: at top 100 the line lies at 130, and the next
// element can start at 132. The value spans x 80 to 250, where the route and call buttons begin.
QWidget* TRVShopDetailsViewController::buildRow(QWidget* parent, int top, const QString& caption,
                                                ui::Label*& value)
{
    auto* title = new ui::Label(caption, parent);
    title->setFont(ui::Font::system(13));
    title->setTextColor(kTextGrey);
    title->setGeometry(10, top, 70, 30);
    value = new ui::Label(parent);
    value->setFont(ui::Font::system(13));
    value->setGeometry(80, top, 170, 30);
    detailsLine(parent, top + 30);
    return title;
}

void TRVShopDetailsViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("服务点详情"));
    QWidget* root = view();
    addRightBarButton(QString(), this, [this] { goToShopMap(); }, QStringLiteral("navigationbar_button_map_normal"),
                      QStringLiteral("navigationbar_button_map_selected"));

    // The page scrolls; the header picture lies under its content, so that a
    // pull can grow it beyond the page's top edge.
    m_scrollView = new ui::ScrollView(root);
    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    m_scrollView->setGeometry(root->rect());
    // Lets the page be pulled even when its content is shorter than the screen; otherwise the
    // header picture could not grow there.
    m_scrollView->setAlwaysBounceVertical(true);
    m_scrollView->setDelegate(this);
    m_shopImageView = new ui::ImageView(ui::Image::named(QStringLiteral("lanxshop_top_bg")), m_scrollView);
    m_shopImageView->setObjectName(QStringLiteral("shopImageView"));
    m_shopImageView->setContentMode(ui::ImageView::ContentMode::AspectFill);
    m_shopImageView->lower();
    QWidget* content = m_scrollView->contentView();

    auto* body = new ui::View(content);
    m_body = body;
    body->setBackgroundColor(Qt::white);
    body->setGeometry(0, HeaderHeight, 320, BodyHeight);
    m_views = TRVShopDetailFiller::makeHead(body);
    connect(m_views.commentButton, &ui::Button::clicked, this, &TRVShopDetailsViewController::commentButtonTouched);
    connect(m_views.attentionButton, &ui::Button::clicked, this, &TRVShopDetailsViewController::attentionButtonTouched);
    m_views.commentCaption->setText(TRVLocalizedString("赞"));
    m_views.attentionCaption->setText(TRVLocalizedString("关注"));

    // The tops below are fixed positions for texts of one line. showDetail makes room for longer
    // texts afterwards, so a new row has to fit into this sequence and into BodyHeight.
    buildRow(body, 100, TRVLocalizedString("地址代码"), m_views.virtualAddr);
    m_views.virtualAddr->setTextColor(TRVColors::kRed);
    auto* desc = new ui::Label(TRVLocalizedString("地址代码可直接作为您的收件地址，寄件时无需填写详细收件地址，保护用户隐私。"), body);
    desc->setObjectName(QStringLiteral("descTextView"));
    desc->setNumberOfLines(0);
    desc->setFont(ui::Font::system(11));
    desc->setTextColor(kTextGrey);
    desc->setGeometry(10, 132, 300, 34);
    detailsLine(body, 168);
    buildRow(body, 170, TRVLocalizedString("营业时间"), m_views.serviceTime);
    buildRow(body, 202, TRVLocalizedString("地址"), m_views.address);
    // Set after buildRow, which gives its value labels size 13.
    m_views.address->setFont(ui::Font::system(12));
    auto* route = new ui::Button(ui::Button::Type::Custom, body);
    m_routeButton = route;
    route->setObjectName(QStringLiteral("routeButton"));
    route->setTitle(TRVLocalizedString("到这里去"));
    route->setTitleColor(TRVColors::kRed);
    route->setFont(ui::Font::system(13));
    route->setGeometry(250, 202, 66, 30);
    connect(route, &ui::Button::clicked, this, &TRVShopDetailsViewController::callButtonGoToShop);
    buildRow(body, 234, TRVLocalizedString("电话"), m_shopPhone);
    auto* call = new ui::Button(ui::Button::Type::Custom, body);
    call->setObjectName(QStringLiteral("callButton"));
    call->setTitle(TRVLocalizedString("呼叫"));
    call->setTitleColor(TRVColors::kRed);
    call->setFont(ui::Font::system(13));
    call->setGeometry(250, 234, 66, 30);
    connect(call, &ui::Button::clicked, this, &TRVShopDetailsViewController::callButtonTouched);

    m_sureButton = new ui::Button(ui::Button::Type::Custom, content);
    m_sureButton->setObjectName(QStringLiteral("sureButton"));
    m_sureButton->setTitle(TRVLocalizedString("选此服务点"));
    m_sureButton->setTitle(TRVLocalizedString("选此服务点"), ui::Button::State::Highlighted);
    m_sureButton->setTitleColor(Qt::white);
    m_sureButton->setGeometry(20, SureButtonTop, 280, 40);
    m_sureButton->setCornerRadius(20);
    m_sureButton->setBackgroundColor(TRVColors::kRed);
    connect(m_sureButton, &ui::Button::clicked, this, &TRVShopDetailsViewController::pressSureButton);
    // Visibility is decided once, here, so setBSelectShop has to be called before the page loads.
    m_sureButton->setVisible(m_bSelectShop);
    route->setTitleColor(kDetailsLineGrey, ui::Button::State::Disabled);
    // Stays off until showDetail has a place to lead to. The bar button this also switches was
    // added at the top of this method.
    setRouteButtonsEnabled(false);
    layoutPage();

    // The listener is registered before the request, so that the answer cannot come before anyone
    // hears it.
    registDataControllerListener();
    searchStore();
}

// Lays the page out again for the view's current size. The detail is asked again only if one was
// shown and its like and follow marks were dropped by memberDidChange; on the first appearance
// there is no detail yet, because viewDidLoad has just asked for it. A request still waiting is
// not doubled.
void TRVShopDetailsViewController::viewWillAppear(bool animated)
{
    TRVShopViewController::viewWillAppear(animated);
    layoutPage();
    if (m_storeDetail && !m_reactionsKnown && !answerTickets().isWaiting())
        searchStore();
}

// Drops only what belonged to the former member; the shop's own data stays on screen. With the
// flag down, react refuses taps until a new detail arrives, which viewWillAppear asks for.
void TRVShopDetailsViewController::memberDidChange()
{
    m_reactionsKnown = false;
    TRVShopDetailFiller::forgetReactions(m_views, m_storeDetail);
}

// Places everything that depends on the page size or on the growth of the texts; it does nothing
// while there is no scroll view. It can be called repeatedly because it starts from the fixed
// constants each time instead of adding to the current sizes.
void TRVShopDetailsViewController::layoutPage()
{
    if (!m_scrollView)
        return;
    m_scrollView->setGeometry(view()->rect());
    // The page grows by the lines the point's texts take beyond the design's.
    m_body->resize(320, BodyHeight + m_textsGrowth);
    m_sureButton->move(m_sureButton->x(), SureButtonTop + m_textsGrowth);
    // QRect::bottom() is top + height - 1. Without growth, select mode ends at 436 + 40 - 1 + 20 =
    // 495, and otherwise the body ends at 80 + 340 - 1 + 1 = 420. A growth of 30 gives 525 and
    // 450.
    const int bottom = m_bSelectShop ? m_sureButton->geometry().bottom() + 20 : m_body->geometry().bottom() + 1;
    m_scrollView->setContentSize(QSize(320, bottom));
    // No scroll event need follow a new layout, so the header picture is placed again by hand.
    scrollViewDidScroll(m_scrollView);
}

// A pull gives a negative offset, and its length sets the stretched frame: at -40, stretchedHeader
// gets 40. Scrolled up, the frame is only moved: at offset 60 the plain 80 high header goes to y
// -60 and 20 of it stay in view.
void TRVShopDetailsViewController::scrollViewDidScroll(ui::ScrollView* scrollView)
{
    const int y = qRound(scrollView->contentOffset().y());
    if (y <= 0)
        m_headerFrame = TRVShopDetailFiller::stretchedHeader(-y);
    // The picture lies under the scrolled content, so it follows the offset by hand.
    m_shopImageView->setGeometry(m_headerFrame.translated(-scrollView->contentOffset().toPoint()));
}

void TRVShopDetailsViewController::setRouteButtonsEnabled(bool enabled)
{
    m_routeButton->setEnabled(enabled);
    setRightBarButtonEnable(enabled);
}

// A point without an id is asked nothing, and nothing is left waiting: the
// page shows what it shows of a point whose detail could not be loaded.
void TRVShopDetailsViewController::searchStore()
{
    if (m_storeID.isEmpty()) {
        showLoadingView(false);
        return;
    }
    showLoadingView(true);
    TRVShopDetailInputUIData input;
    input.setStoreID(m_storeID);
    // The held ticket is what the finished callback later takes to know this answer from those
    // meant for other screens.
    answerTickets().hold(DCManager().getShopDetailByData(&input));
}

void TRVShopDetailsViewController::TRVDataController_GetShopDetailDidFinished(const TRVOutputUIData* data)
{
    // Every detail hears every point's detail: only the answer to its own
    // request is its own, and it ends the wait whatever it says. A detail that
    // names another point is not shown.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* detail = recordAs<TRVShopDetailOutputUIData>(data);
    // An answer that names no shop is accepted, since the ticket already ties it to this request.
    // With m_storeID "A1", an answer naming "A1" or nothing is shown, and one naming "B2" is
    // dropped.
    const QString point = detail ? detail->storeID().value_or(QString()) : QString();
    if (detail && detail->isSuccess() && (point.isEmpty() || point == m_storeID))
        showDetail(*detail);
}

// The order matters: the labels are filled before growForTexts measures them, and the page is laid
// out only once that growth is known. The route buttons come last, when m_storeDetail has a place
// for them to use.
void TRVShopDetailsViewController::showDetail(const TRVShopDetailOutputUIData& detail)
{
    m_storeDetail = detail;
    m_reactionsKnown = true;
    // The bundled picture is passed along as the placeholder for the shop's own.
    TRVWebImage::setImageWithURL(m_shopImageView, detail.storeImageUrl().value_or(QString()),
                                 ui::Image::named(QStringLiteral("lanxshop_top_bg")));
    TRVShopDetailFiller::fill(m_views, detail);
    m_shopPhone->setText(detail.phone().value_or(QString()));
    // The phone label is handed over separately because it is not one of the labels in m_views.
    m_textsGrowth = TRVShopDetailFiller::growForTexts(m_body, m_views, {m_shopPhone});
    layoutPage();
    setRouteButtonsEnabled(true);
}

void TRVShopDetailsViewController::commentButtonTouched()
{
    react(TRVShopDetailFiller::Reaction::Like);
}

void TRVShopDetailsViewController::attentionButtonTouched()
{
    react(TRVShopDetailFiller::Reaction::Follow);
}

// Nothing is sent while the marks on screen may belong to another member or no detail has come.
// The loading view appears only if the filler reports true, and reactionAnswered or the reloaded
// detail takes it away.
void TRVShopDetailsViewController::react(TRVShopDetailFiller::Reaction reaction)
{
    if (m_reactionsKnown && TRVShopDetailFiller::react(reaction, m_storeDetail, answerTickets()))
        showLoadingView(true);
}

void TRVShopDetailsViewController::TRVDataController_CommentShopDidFinished(const TRVOutputUIData* data)
{
    reactionAnswered(data, TRVLocalizedString("点赞失败, 请稍后再试"));
}

void TRVShopDetailsViewController::TRVDataController_AttentionShopDidFinished(const TRVOutputUIData* data)
{
    reactionAnswered(data, TRVLocalizedString("关注失败, 请稍后再试"));
}

// The new counts come with the point's detail, asked again; a refusal is
// told in this screen's own words, whatever the server says.
void TRVShopDetailsViewController::reactionAnswered(const TRVOutputUIData* data, const QString& refusal)
{
    // Three outcomes: no value means the answer is not this page's and nothing changes, true means
    // the reaction went through, false means it was refused.
    const std::optional<bool> done = TRVShopDetailFiller::reactionAnswered(data, answerTickets());
    if (!done)
        return;
    if (*done) {
        // The loading view stays up here on purpose of the flow: searchStore shows it again and
        // the detail's answer hides it.
        searchStore();
        return;
    }
    TRVMessageAlert::show(this, refusal);
    showLoadingView(false);
}

void TRVShopDetailsViewController::callButtonTouched()
{
    TRVShopDetailFiller::offerCall(this, m_storeDetail);
}

void TRVShopDetailsViewController::goToShopMap()
{
    // Hong Kong, Macau and Taiwan show the point on their own map.
    if (DCManager().regionType() != 0) {
        auto* map = new TRVShopDetailsMapViewController_HMT;
        map->setStoreDetail(m_storeDetail);
        TRVPageUtility::pushViewController(map, this, true);
        return;
    }
    // In region 0 the map button does the same as the route button, so the map opens with the
    // walking route on.
    callButtonGoToShop();
}

void TRVShopDetailsViewController::callButtonGoToShop()
{
    // Without the point's detail there is no place to show: a route would lead to (0, 0).
    if (!m_storeDetail)
        return;
    auto* map = new TRVShopDetailsMapViewController;
    map->setStoreDetail(*m_storeDetail);
    // Detail and flag are set before the push, because the map reads the detail once as it loads
    // and the flag at the first position fix.
    map->setBShowGotoShop(true);
    TRVPageUtility::pushViewController(map, this, true);
}

// Sends the waybill to this shop and waits; the matching forward callback goes back to the list.
// Without a detail the name and address code go out empty, and the shop is then named by m_storeID
// alone. The waybill id and department code are whatever the opening screen set.
void TRVShopDetailsViewController::pressSureButton()
{
    showLoadingView(true);
    const QString name = m_storeDetail ? m_storeDetail->storeName().value_or(QString()) : QString();
    const QString virtualAddr = m_storeDetail ? m_storeDetail->virtualAddr().value_or(QString()) : QString();
    // A Hong Kong waybill is held at the point through the Hong Kong change.
    if (DCManager().regionType() == 1) {
        TRVWaybillForwardInputUIData_HK input;
        input.setWaybillID(m_waybillID);
        input.setStoreID(m_storeID);
        input.setStoreName(name);
        input.setVirtualAddr(virtualAddr);
        input.setDeptCode(m_deptCode);
        input.setCountryCode(QString::fromLatin1(TRVReciveViewController_HK::CountryCode));
        answerTickets().hold(DCManager().HK_forwardWaybillWithData(&input));
        return;
    }
    // Every region other than 1 takes this way, and its answer comes to the callback without HK in
    // its name.
    TRVWaybillForwardInputUIData input;
    input.setWaybillID(m_waybillID);
    input.setStoreID(m_storeID);
    input.setStoreName(name);
    input.setVirtualAddr(virtualAddr);
    input.setDeptCode(m_deptCode);
    answerTickets().hold(DCManager().forwardWaybillWithData(&input));
}

// Goes back whether the choice was accepted or refused, since forwardAnswered returns true for
// both; only an answer to another screen's request leaves this page open.
void TRVShopDetailsViewController::TRVDataController_ForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    if (forwardAnswered(data))
        returnToList<TRVReciveViewController>();
}

void TRVShopDetailsViewController::TRVDataController_HK_ForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    if (forwardAnswered(data))
        returnToList<TRVReciveViewController_HK>();
}

// The choice is this screen's own request, which the list it goes back to
// does not hear: a refusal is told here, over that list, whose row keeps its
// buttons for another try (the list reads its rows again on its return). It
// tells of what this screen, gone by then, did: the application's notice.
bool TRVShopDetailsViewController::forwardAnswered(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return false;
    showLoadingView(false);
    // A missing answer counts as a failure, like one that reports no success.
    if (!data || !data->isSuccess())
        TRVSegmentedListViews::showFailure(ui::ApplicationAlert::Notice, data);
    return true;
}

// Searches the stack from its first screen and stops at the first match; qobject_cast also accepts
// subclasses of List. With no stack or no such screen the page stays where it is. As the template
// is defined in this .cpp, it can be used only from here.
template <class List> void TRVShopDetailsViewController::returnToList()
{
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    for (ui::ViewController* screen : stack->viewControllers()) {
        if (qobject_cast<List*>(screen)) {
            TRVPageUtility::popViewController(stack, screen, true);
            // Leaves at once: the pop changes the stack being walked.
            return;
        }
    }
}
