/*
 * Shows one waybill on a scrolling page: a header with its number, memo, cities, product and
 * latest step, a row of tabs, and one panel at a time below them for route, electronic stub or
 * signature picture. Each request puts up the loading view and leaves a ticket with
 * answerTickets(); its answer handler takes that ticket before it changes anything. Answers fill
 * labels and height fields, and updateViewConstraints turns the heights into positions. The views
 * must be loaded before a handler runs, since the handlers write straight into them.
 */
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillBarcodeOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillDocumentInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/WaybillRoute/TRVRouteCities.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"
#include "UI/Mainland/Search/TRVSearchWaybillImageAuthorizeView.h"
#include "UI/Mainland/Search/TRVStubsView.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Common/WaybillQuery/TRVWaybillInputRules.h"

#include "NotificationCenter.h"
#include "Scheduler.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/TextMeasure.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/View.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"
#include "text/Keyboard.h"

#include <QFontMetrics>
#include <QtMath>

namespace {

const QColor kLineGrey(220, 220, 220);
const QColor kCaptionGrey(118, 118, 118);
// The header's route: from the page's margin, its arrow larger than a list row's.
constexpr int RouteLeft = 15;
constexpr TRVRouteCities::Arrow kHeaderArrow{24, 12, 10};

QWidget* filledView(QWidget* parent, const QColor& colour)
{
    auto* view = new QWidget(parent);
    // A plain child QWidget paints no background of its own, so without this flag the palette
    // colour below would not be seen.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
    return view;
}

ui::Label* styledLabel(QWidget* parent, qreal size, const QColor& colour)
{
    auto* label = new ui::Label(parent);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    return label;
}

using TRVOptionalText::text;

// Ties a tab's tag to its two icons and to the method its click runs. A new tab needs a row in
// kTabItems and, unless the route caption suits it, a case in tabCaption.
struct TabItem
{
    int tag;
    const char* normalIcon;
    const char* selectedIcon;
    void (TRVSearchWaybillDetailViewController::*action)();
};

const TabItem kTabItems[] = {
    {TRVWaybillDetailRules::RouteTabTag, "route_info_icon_unable", "route_info_icon_enable",
     &TRVSearchWaybillDetailViewController::showRouteTableButtonTouched},
    {TRVWaybillDetailRules::StubsTabTag, "stubs_info_icon_unable", "stubs_info_icon_enable",
     &TRVSearchWaybillDetailViewController::showStubsButtonTouched},
    {TRVWaybillDetailRules::SignImageTabTag, "sign_info_icon_unable", "sign_info_icon_enable",
     &TRVSearchWaybillDetailViewController::showSignImageButtonTouched},
};

QString tabCaption(int tag)
{
    switch (tag) {
    case TRVWaybillDetailRules::StubsTabTag:
        return TRVLocalizedString("电子存根");
    case TRVWaybillDetailRules::SignImageTabTag:
        return TRVLocalizedString("签收底单");
    default:
        return TRVLocalizedString("路由信息");
    }
}

// Null for a tag outside the table. The tab builder uses the result straight away, so each tag
// passed to showRouteAnswer has to be in kTabItems.
const TabItem* tabItem(int tag)
{
    for (const TabItem& item : kTabItems) {
        if (item.tag == tag)
            return &item;
    }
    return nullptr;
}

// The stub's labels and the answer's texts that fill them.
QString stubText(const TRVWaybillEStubsOutputUIData& stub, const QString& label)
{
    // Built once, on the first call, and shared by later stubs. The lambdas therefore take the
    // stub as an argument and capture nothing, because the table outlives any single answer.
    static const QHash<QString, std::function<QString(const TRVWaybillEStubsOutputUIData&)>> fill{
        {QStringLiteral("waybillNumberLabel"), [](const auto& s) { return text(s.waybillID()); }},
        {QStringLiteral("destinationLabel"),
         [](const auto& s) {
             // Both values go into one arg call, which replaces the markers in a single pass, so a
             // percent sign inside a value is not taken for a marker.
             return QStringLiteral("%1:\n%2").arg(TRVLocalizedString("目的地"), text(s.destinationZoneCode()));
         }},
        {QStringLiteral("senderCompanyNameLabel"), [](const auto& s) { return text(s.shipperCompany()); }},
        {QStringLiteral("senderNameLabel"), [](const auto& s) { return text(s.shipperName()); }},
        {QStringLiteral("senderPhoneLabel"), [](const auto& s) { return text(s.shipperMobile()); }},
        {QStringLiteral("senderAddressLabel"), [](const auto& s) { return text(s.shipperAddress()); }},
        {QStringLiteral("receiverCompanyNameLabel"), [](const auto& s) { return text(s.consignorCompany()); }},
        {QStringLiteral("receiverNameLabel"), [](const auto& s) { return text(s.consignorName()); }},
        {QStringLiteral("receiverPhoneLabel"), [](const auto& s) { return text(s.consignorMobile()); }},
        {QStringLiteral("receiverAddressLabel"), [](const auto& s) { return text(s.consignorAddress()); }},
        {QStringLiteral("goodsInfoLabel"), [](const auto& s) { return s.goodsInfo(); }},
        {QStringLiteral("businessTypeLabel"), [](const auto& s) { return text(s.productType()); }},
        {QStringLiteral("paymentTypeLabel"), [](const auto& s) { return text(s.paymentType()); }},
        {QStringLiteral("monthNumberLabel"), [](const auto& s) { return text(s.monthCardID()); }},
        {QStringLiteral("courierLabel"), [](const auto& s) { return text(s.consigneeEmployID()); }},
        {QStringLiteral("extraLabel"), [](const auto& s) { return s.extraServices(); }},
        {QStringLiteral("countLabel"), [](const auto& s) { return text(s.waybillCount()); }},
        {QStringLiteral("weightLabel"), [](const auto& s) { return text(s.meterageWeight()); }},
        {QStringLiteral("freightLabel"), [](const auto& s) { return text(s.freight()); }},
        {QStringLiteral("totalChargeLabel"), [](const auto& s) { return s.totalCharge(); }},
        {QStringLiteral("pickupTimeLabel"), [](const auto& s) { return text(s.sendTime()); }},
    };
    const auto found = fill.constFind(label);
    // A name without an entry gives an empty text, so the label is cleared rather than left with
    // an earlier stub's content.
    return found == fill.constEnd() ? QString() : (*found)(stub);
}

} // namespace

TRVSearchWaybillDetailViewController::TRVSearchWaybillDetailViewController(const QString& waybillID, int waybillType,
                                                                           QObject* parent)
    : TRVBaseViewController(parent), m_waybillID(waybillID), m_waybillType(waybillType)
{
}

TRVSearchWaybillDetailViewController::~TRVSearchWaybillDetailViewController()
{
    // Table and text fields hold this screen as their delegate, so they are told to forget it
    // before it goes. Both checks also cover a screen whose view was never loaded, where the
    // pointers are still null.
    if (m_routeTableView) {
        m_routeTableView->setDataSource(nullptr);
        m_routeTableView->setDelegate(nullptr);
    }
    if (m_waybillImageAuthorizeView) {
        m_waybillImageAuthorizeView->mobileTextField()->setDelegate(nullptr);
        m_waybillImageAuthorizeView->codeTextField()->setDelegate(nullptr);
    }
}

void TRVSearchWaybillDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("快件详情"));
    // The views come first: answers and keyboard changes write into them, so listening starts only
    // once they exist.
    setupStyle();
    registDataControllerListener();
    registKeyboardListener();
}

// Creates every view once, with first sizes only. Positions that depend on the answer are left to
// updateViewConstraints, which runs at the end and again after each change of height.
void TRVSearchWaybillDetailViewController::setupStyle()
{
    QWidget* root = view();
    const int width = root->width();
    m_scrollView = new ui::ScrollView(root);
    m_scrollView->setGeometry(root->rect());
    m_scrollView->setAlwaysBounceVertical(true);
    QWidget* content = m_scrollView->contentView();

    m_waybillView = filledView(content, Qt::white);
    m_memoTextField = new ui::TextField(m_waybillView);
    m_memoTextField->setObjectName(QStringLiteral("memoTextField"));
    m_memoTextField->setTextColor(QColor(51, 153, 255));
    m_memoTextField->setFont(ui::Font::system(12));
    m_memoTextField->setPlaceholderText(TRVLocalizedString("添加备注，限10个字"));
    m_memoTextField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As wide as its hint or a memo of its ten characters, whichever is wider:
    // the rest of the line is the number's.
    const int memoWidth =
        qCeil(qMax(ui::textAdvance(m_memoTextField->placeholderText(), ui::Font::system(12)),
                   ui::textAdvance(QString(10, QChar(0x5B57)), ui::Font::system(12)))) + 8;
    // The field keeps 15 from the page's right edge. If it needs 128 on a page 320 wide, it starts
    // at 320 - 15 - 128 = 177, and the number label gets 177 - 30 = 147, ending at 162.
    m_memoTextField->setGeometry(width - 15 - memoWidth, 3, memoWidth, 30);
    m_memoTextField->setDelegate(this);
    m_waybillNumLabel = styledLabel(m_waybillView, 15, Qt::black);
    m_waybillNumLabel->setObjectName(QStringLiteral("waybillNumLabel"));
    // The number ends where the memo field begins.
    m_waybillNumLabel->setGeometry(15, 0, m_memoTextField->x() - 30, 36);

    m_destinationView = new QWidget(m_waybillView);
    m_leftAddressLabel = styledLabel(m_destinationView, CityTextSize, QColor(60, 60, 60));
    m_arrowImageView = new ui::ImageView(ui::Image::named(QStringLiteral("route_arrow")), m_destinationView);
    m_rightAddressLabel = styledLabel(m_destinationView, CityTextSize, QColor(60, 60, 60));

    m_productView = new QWidget(m_waybillView);
    m_productTypeNameLabel = styledLabel(m_productView, 14, kCaptionGrey);
    m_productTypeNameLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("产品类型")));
    m_productTypeNameLabel->setGeometry(15, 0, 80, 36);
    m_productTypeLabel = styledLabel(m_productView, 14, QColor(60, 60, 60));
    m_productTypeLabel->setGeometry(95, 0, width - 110, 36);

    m_latestView = new QWidget(m_waybillView);
    m_routeImageName = QStringLiteral("delivering");
    m_routeImageView = new ui::ImageView(ui::Image::named(m_routeImageName), m_latestView);
    m_routeImageView->setGeometry(15, 8, 40, 40);
    m_latestRouteLabel = styledLabel(m_latestView, 15, Qt::black);
    m_latestRouteLabel->setNumberOfLines(TRVWaybillRouteRules::RouteStepMaxLines);
    // The 80 is 65 on the left for the status picture and 15 on the right. updateViewConstraints
    // measures the text with the same width; if the two differed, the header would grow by the
    // wrong amount.
    m_latestRouteLabel->setGeometry(65, 6, width - 80, LatestLineHeight);
    m_latestRouteDatetimeLabel = styledLabel(m_latestView, 12, QColor(190, 190, 190));
    m_latestRouteDatetimeLabel->setGeometry(65, 30, width - 80, 18);

    m_functionTabView = filledView(content, Qt::white);
    m_functionTabView->resize(width, TabBarHeight);
    m_tabSeparator = filledView(m_functionTabView, kLineGrey);
    m_tabSeparator->setGeometry(0, TabBarHeight - 1, width, 1);

    m_detailView = filledView(content, Qt::white);
    m_detailView->resize(width, 0);

    m_routeTableView = new ui::TableView(ui::TableView::Style::Plain);
    m_routeTableView->resize(width, 0);
    m_routeTableView->registerCell(TRVSearchWaybillDetailBaseCell::reuseIdentifier(),
                                   [] { return new TRVSearchWaybillDetailBaseCell; });
    m_routeTableView->setDelegate(this);
    m_routeTableView->setDataSource(this);
    // The table is always given the height of all its rows, so the page's scroll view does the
    // moving; two nested scrollers would compete for the same drag.
    m_routeTableView->setScrollEnabled(false);

    m_signImageView = new ui::ImageView;
    m_signImageView->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    m_signImageView->resize(width, 0);

    m_waybillImageAuthorizeView = TRVSearchWaybillImageAuthorizeView::waybillImageAuthorizeView();
    // The form's blocks reach the screen through a QPointer, so a block that runs after the screen
    // is destroyed does nothing.
    QPointer<TRVSearchWaybillDetailViewController> self(this);
    m_waybillImageAuthorizeView->setCodeBlock([self] {
        if (self)
            self->getCaptchaOfWaybillImage();
    });
    m_waybillImageAuthorizeView->setSubmitBlock([self] {
        if (self)
            self->getWaybillImageByCaptcha();
    });
    m_waybillImageAuthorizeView->mobileTextField()->setDelegate(this);
    m_waybillImageAuthorizeView->codeTextField()->setDelegate(this);

    m_stubsView = TRVStubsView::stubsView();

    // The panels not shown live with the detail area, hidden, so that they go with the screen.
    for (QWidget* panel : {static_cast<QWidget*>(m_routeTableView.data()), static_cast<QWidget*>(m_signImageView.data()),
                           static_cast<QWidget*>(m_waybillImageAuthorizeView.data()),
                           static_cast<QWidget*>(m_stubsView.data())}) {
        panel->setParent(m_detailView);
        // Hidden explicitly, because memberDidChange reads isHidden() to tell which panel is up,
        // and a child that was never hidden would appear together with its parent.
        panel->hide();
    }
    // Until a route answer says otherwise, the signature tab shows the code form instead of asking
    // for the picture directly.
    m_isSMS = true;
    updateViewConstraints();
}

// Lays out the whole page from the stored heights, top to bottom. It reads the fields and never
// changes them, so it can be called at any time, and code that changes one of those heights has to
// call it afterwards.
void TRVSearchWaybillDetailViewController::updateViewConstraints()
{
    // Before the view is loaded there is nothing to place. A bottom bar height set that early is
    // only stored, and takes effect when setupStyle calls this method at its end.
    if (!m_scrollView)
        return;
    const int width = view()->width();
    // Keyboard margin and bottom bar both shorten the visible area, not the content, so the page's
    // foot can still be scrolled into view above them.
    m_scrollView->setGeometry(view()->rect().adjusted(0, 0, 0, -m_scrollViewBottomMargin - m_bottomBarHeight));
    // The latest step wraps between its words: the header grows by the lines it adds.
    const int latestGrowth = qMax(0, m_latestRouteLabel->heightForWidth(width - 80) - LatestLineHeight);
    // The city pair: each place as wide as its text, the arrow between; two
    // long names (autonomous prefectures) take a smaller size, and where even
    // the floor cannot hold both on the line, wrap between their words on
    // lines the header grows by, rather than run off the page.
    const QString source = m_leftAddressLabel->text();
    const QString dest = m_rightAddressLabel->text();
    const int routeRoom = width - 2 * RouteLeft;
    // Asked only while the city row is shown: the labels may still hold the names of an earlier
    // answer, and a hidden row must not lengthen the header.
    const int routeGrowth =
        m_destinationHeight > 0 ? TRVRouteCities::growth(source, dest, routeRoom, CityTextSize, kHeaderArrow) : 0;
    const int destinationHeight = m_destinationHeight + routeGrowth;
    // Both growths are added to the base height from the header rules. If the latest step needs 20
    // more than LatestLineHeight and the cities need none, the header, the date line and
    // everything below move down by 20.
    const int waybillViewHeight = m_waybillViewHeight + latestGrowth + routeGrowth;
    m_waybillView->setGeometry(0, 0, width, waybillViewHeight);
    // The first 36 belong to the number line; a row with height 0 then adds nothing, so the rows
    // below close up.
    int y = 36;
    m_destinationView->setGeometry(0, y, width, destinationHeight);
    m_destinationView->setVisible(m_destinationHeight > 0);
    TRVRouteCities::place(m_leftAddressLabel, m_arrowImageView, m_rightAddressLabel, RouteLeft,
                          (m_destinationHeight - TRVRouteCities::LineHeight) / 2, routeRoom, CityTextSize,
                          TRVRouteCities::Align::Left, kHeaderArrow);
    y += destinationHeight;
    m_productView->setGeometry(0, y, width, m_productHeight);
    m_productView->setVisible(m_productHeight > 0);
    y += m_productHeight;
    m_latestView->setGeometry(0, y, width, 56 + latestGrowth);
    m_latestRouteLabel->setGeometry(65, 6, width - 80, LatestLineHeight + latestGrowth);
    m_latestRouteDatetimeLabel->setGeometry(65, 30 + latestGrowth, width - 80, 18);

    int extra = 0;
    if (m_extraHeaderView) {
        // The extra row starts 1 below the header, and that 1 is counted in extra too. With a
        // header of 150 and a row of 44, the row sits at 151 and the tabs at 150 + 45 + 10 = 205;
        // without the row the tabs sit at 160.
        m_extraHeaderView->setGeometry(0, waybillViewHeight + 1, width, m_extraHeaderView->height());
        extra = m_extraHeaderView->height() + 1;
    }
    m_functionTabView->move(0, waybillViewHeight + extra + 10);
    // QRect::bottom() is the last line inside the rectangle, not the one after it: a box at 10
    // with height 5 has bottom 14. The + 1 gives 15, so the panel neither overlaps the tabs nor
    // loses a line of content height.
    m_detailView->setGeometry(0, m_functionTabView->geometry().bottom() + 1, width, m_detailViewHeight);
    m_scrollView->setContentSize(QSize(width, m_detailView->geometry().bottom() + 1));
}

void TRVSearchWaybillDetailViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Read on each appearance, so a memo changed on another screen shows here, and a removed one
    // leaves the field empty.
    m_memoTextField->setText(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(m_waybillID).value_or(QString()));
    // The route is asked again each time the page appears, also on return from a pushed screen; a
    // good answer rebuilds the tabs and goes back to the route tab.
    searchWaybill();
}

void TRVSearchWaybillDetailViewController::searchWaybill()
{
    // Without a number nothing is sent, and the loading view is not put up, since no answer would
    // come to take it down.
    if (m_waybillID.isEmpty())
        return;
    showLoadingView(true);
    TRVWaybillRouteDetailInputUIData input;
    input.setWaybillID(m_waybillID);
    answerTickets().hold(DCManager().searchWaybillDetailWithData(&input));
}

void TRVSearchWaybillDetailViewController::TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData* data)
{
    const auto* answer = recordAs<TRVWaybillRouteDetailOutputUIData>(data);
    // Every detail screen hears every route answer: only the answer to a query
    // of this screen's is its own, and it ends the wait whatever it says.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (!answer || !answer->isSuccess()) {
        // This alert names the screen as delegate and carries FailureAlertTag, so closing it
        // leaves the page through clickedButtonAtIndex. The other failure alerts pass no delegate
        // and the page stays.
        showFailureAlert(data, this, FailureAlertTag);
        return;
    }
    // Only a route of this screen's own waybill is shown. The number asked for
    // tells, where the answer carries it, whatever number the reply names.
    const std::optional<QString> number = answer->askedWaybillID() ? answer->askedWaybillID() : answer->waybillID();
    // An answer that carries no number at all is accepted. One for another number leaves the page
    // as it was, without an alert.
    if (number && !number->isEmpty() && *number != m_waybillID)
        return;
    // Kept for the signature tab, which chooses by it between the code form and a direct request.
    m_isSMS = TRVWaybillDetailRules::needsSms(answer->isSms());
    showRouteAnswer({answer->waybillID(), answer->waybillStatus(), answer->sourceCityName(), answer->destCityName(),
                     answer->productType(), answer->router()},
                    TRVWaybillDetailRules::tabTags(answer, m_waybillType));
    // Reached only after the checks above, so a failed query or another waybill's answer leaves no
    // entry in the history.
    TRVWaybillQueryHistoryPersistentData::recordAnswer(text(answer->waybillID()),
                                                       platform::Scheduler::current().currentDateTime());
}

// Puts an answer on the page in a fixed order: texts, then heights and layout, then tabs, and last
// the route panel, whose row heights are measured against the width already laid out.
void TRVSearchWaybillDetailViewController::showRouteAnswer(const RouteAnswer& answer, const QList<int>& tabTags)
{
    m_waybillNumLabel->setText(text(answer.waybillID));
    m_routeImageName = TRVWaybillDetailRules::statusImageName(answer.waybillStatus);
    m_routeImageView->setImage(ui::Image::named(m_routeImageName));

    m_routeArray.clear();
    // last() needs at least one step. Without steps the route list is empty and the latest-step
    // labels keep what they showed before.
    if (!answer.router.isEmpty()) {
        m_routeArray = answer.router;
        m_latestRouteLabel->setText(text(m_routeArray.last().routeMsg()));
        m_latestRouteDatetimeLabel->setText(text(m_routeArray.last().scanDateTime()));
        m_routeTableView->reloadData();
    }
    const TRVWaybillDetailRules::Header header =
        TRVWaybillDetailRules::header(answer.sourceCityName, answer.destCityName, answer.productType);
    // The rules give a row without content the height 0. Its labels are then left alone, because
    // updateViewConstraints hides the row.
    if (header.destinationHeight > 0) {
        m_leftAddressLabel->setText(text(answer.sourceCityName));
        m_rightAddressLabel->setText(text(answer.destCityName));
    }
    if (header.productHeight > 0)
        m_productTypeLabel->setText(text(answer.productType));
    m_waybillViewHeight = header.waybillViewHeight;
    m_destinationHeight = header.destinationHeight;
    m_productHeight = header.productHeight;
    updateViewConstraints();

    updateFunctionTabViewWithData(tabTags);
    // Clicking the button takes the same path as a user's tap, so selection, table and panel
    // height are set in one place. If the tags hold no route tab, nothing is clicked.
    if (auto* routeButton = qobject_cast<ui::Button*>(ui::viewWithTag(m_functionTabView, TRVWaybillDetailRules::RouteTabTag)))
        routeButton->click();
}

void TRVSearchWaybillDetailViewController::setExtraHeaderView(QWidget* row)
{
    // The scroll view must exist and the row must already have its height, which each layout pass
    // reads. From here on the row belongs to the page, as Qt children are deleted with their
    // parent.
    m_extraHeaderView = row;
    row->setParent(m_scrollView->contentView());
    // Qt hides a widget when it is given a new parent, so it has to be shown again.
    row->show();
    updateViewConstraints();
}

void TRVSearchWaybillDetailViewController::setBottomBarHeight(int height)
{
    m_bottomBarHeight = height;
    updateViewConstraints();
}

// Shows the message the answer itself carries, whether it failed or not; the captcha handler uses
// it for a success too. A null delegate means that closing the alert does nothing more.
void TRVSearchWaybillDetailViewController::showFailureAlert(const TRVOutputUIData* data,
                                                            ui::AlertViewDelegate* delegate, int tag)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"), {}, delegate);
    alert->setTag(tag);
    alert->show(this);
}

void TRVSearchWaybillDetailViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(buttonIndex);
    if (alert->tag() == FailureAlertTag)
        TRVPageUtility::popViewController(navigationController(), true);
}

void TRVSearchWaybillDetailViewController::updateFunctionTabViewWithData(const QList<int>& tags)
{
    // The buttons and captions of an earlier answer go; the separator stays.
    for (QWidget* child : m_functionTabView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Deleted at once rather than later: the new buttons carry the same tags, and viewWithTag
        // and tabTags must not find the old ones.
        if (child != m_tabSeparator)
            delete child;
    }
    const int width = m_functionTabView->width();
    const int height = m_functionTabView->height();
    // 144 is four buttons of 36, with five gaps around them. At a width of 320 the gap is 176 / 5
    // = 35, so the buttons start at 35, 106, 177 and 248. With fewer tabs the places fill from the
    // left and the rest stays empty.
    const int gap = (width - 144) / 5;
    for (int i = 0; i < tags.size(); ++i) {
        const TabItem* item = tabItem(tags.at(i));
        auto* button = new ui::Button(ui::Button::Type::Custom, m_functionTabView);
        button->setObjectName(QStringLiteral("tab%1").arg(item->tag));
        // 58 is the height of icon and caption together: the caption starts 44 below the button's
        // top and is 14 high. Centring that sum centres the pair in the bar.
        button->setGeometry(gap + i * (gap + 36), (height - 58) / 2, 36, 36);
        button->setImage(ui::Image::named(QString::fromLatin1(item->normalIcon)));
        button->setImage(ui::Image::named(QString::fromLatin1(item->selectedIcon)), ui::Button::State::Selected);
        ui::setTag(button, item->tag);
        connect(button, &ui::Button::clicked, this, item->action);
        auto* caption = styledLabel(m_functionTabView, 12, kCaptionGrey);
        caption->setTextAlignment(Qt::AlignCenter);
        caption->setText(tabCaption(item->tag));
        caption->setGeometry(button->geometry().center().x() - 35, button->y() + 44, 70, 14);
        // Children added to a parent that is already on screen stay hidden until they are shown.
        button->show();
        caption->show();
    }
}

// Reads the tags back from the buttons on the bar, left to right. The pairs sort by x first, so
// the result follows the places on screen and not the order of the child list. Captions are labels
// and are not picked up.
QList<int> TRVSearchWaybillDetailViewController::tabTags() const
{
    QList<QPair<int, int>> placed;
    for (auto* button : m_functionTabView->findChildren<ui::Button*>(QString(), Qt::FindDirectChildrenOnly))
        placed << qMakePair(button->x(), ui::tag(button));
    std::sort(placed.begin(), placed.end());
    QList<int> tags;
    for (const auto& [x, tag] : placed)
        tags << tag;
    return tags;
}

// Goes through the whole table and not just the shown tabs: a tab that was not built is skipped,
// and the others are deselected as the given one is selected.
void TRVSearchWaybillDetailViewController::updateTabViewButtonStyleWithTag(int tag)
{
    for (const TabItem& item : kTabItems) {
        if (auto* button = qobject_cast<ui::Button*>(ui::viewWithTag(m_functionTabView, item.tag)))
            button->setSelected(item.tag == tag);
    }
}

// Makes the panel the only visible one and gives the detail area its height. The area does not
// size itself to its child, so a wrong height would cut the panel off or leave blank space below
// it.
void TRVSearchWaybillDetailViewController::showPanel(QWidget* panel, int height)
{
    for (QWidget* child : m_detailView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != panel)
            child->hide();
    }
    panel->setParent(m_detailView);
    // Comes after setParent, since a change of parent would hide the panel again.
    panel->show();
    panel->raise();
    m_detailViewHeight = height;
    updateViewConstraints();
}

void TRVSearchWaybillDetailViewController::showRouteTableButtonTouched()
{
    endEditing();
    updateTabViewButtonStyleWithTag(TRVWaybillDetailRules::RouteTabTag);
    // With no steps the tab is marked, but the panel below stays as it was.
    if (m_routeArray.isEmpty())
        return;
    // The table cannot scroll, so it needs the sum of its rows: three rows of 60, 60 and 80 make a
    // panel of 200. heightForRow uses routeRowHeight as well, which keeps the sum and the drawn
    // rows equal.
    int height = 0;
    for (int row = 0; row < m_routeArray.size(); ++row)
        height += routeRowHeight(row);
    m_routeTableView->setGeometry(0, 0, m_detailView->width(), height);
    m_routeTableView->reloadData();
    showPanel(m_routeTableView, height);
}

int TRVSearchWaybillDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(m_routeArray.size());
}

ui::TableViewCell* TRVSearchWaybillDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVSearchWaybillDetailBaseCell*>(
        table->dequeueReusableCell(TRVSearchWaybillDetailBaseCell::reuseIdentifier()));
    // The latest step is the answer's last and shows on top.
    const TRVWaybillRouteItemOutputUIData& step = m_routeArray.at(m_routeArray.size() - 1 - path.row);
    // With five steps, row 0 reads index 4 and row 4 reads index 0. Only row 0 is marked as new.
    cell->updateWithDictionary({{QStringLiteral("isNew"), path.row == 0},
                                {QStringLiteral("status"), text(step.routeMsg())},
                                {QStringLiteral("datetime"), text(step.scanDateTime())}});
    return cell;
}

int TRVSearchWaybillDetailViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // routeRowHeight indexes the list directly, so a row outside it gets the standard height here
    // instead of reaching at() with a bad index.
    return path.row >= 0 && path.row < m_routeArray.size() ? routeRowHeight(path.row) : RouteRowHeight;
}

// The latest step is the answer's last and shows on top.
int TRVSearchWaybillDetailViewController::routeRowHeight(int row) const
{
    // Measured at the detail area's width, which is also the width the table is given.
    return TRVSearchWaybillDetailBaseCell::rowHeight(text(m_routeArray.at(m_routeArray.size() - 1 - row).routeMsg()),
                                                     m_detailView->width());
}

int TRVSearchWaybillDetailViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

int TRVSearchWaybillDetailViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

void TRVSearchWaybillDetailViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    endEditing();
}

bool TRVSearchWaybillDetailViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                                  const QString& replacement)
{
    // Called before an edit is applied, so the rules see the old text together with the change.
    // The memo has its own rule; the two fields of the code form take digits up to their own
    // lengths.
    if (field == m_memoTextField)
        return TRVWaybillInputRules::acceptsMemoEdit(field->text(), location, length, replacement);
    const int limit = field == m_waybillImageAuthorizeView->mobileTextField() ? TRVWaybillInputRules::MobileLength
                                                                              : TRVWaybillInputRules::CaptchaLength;
    return TRVWaybillInputRules::acceptsDigitEdit(field->text(), location, length, replacement, limit);
}

bool TRVSearchWaybillDetailViewController::shouldReturn(ui::TextField* field)
{
    if (field == m_memoTextField) {
        // Within this class the memo is stored only here, on the return key. A memo needs a
        // waybill number as its key, so without one nothing is stored and only the keyboard
        // closes.
        if (!m_waybillID.isEmpty()) {
            TRVWaybillMemoPersistentData memo;
            memo.setWaybillID(m_waybillID);
            memo.setMemo(field->text());
            memo.update();
        }
        field->resignFirstResponder();
    } else if (field == m_waybillImageAuthorizeView->mobileTextField()) {
        // Return in the mobile field moves on to the code field instead of closing the keyboard,
        // so the form can be filled in one go.
        m_waybillImageAuthorizeView->codeTextField()->becomeFirstResponder();
    } else {
        field->resignFirstResponder();
    }
    return true;
}

// The keyboard covers the page's bottom: the page ends above it, and the SMS
// form, at the page's foot, is scrolled into sight while one of its fields types.
void TRVSearchWaybillDetailViewController::keyboardWillChangeFrame(const platform::Notification& notification)
{
    // A keyboard whose end frame starts at the screen's height has left the screen and takes no
    // margin. Otherwise the larger of the two heights counts: on a screen 568 high, an end frame
    // starting at 352 with height 216 gives a margin of at least 216.
    const QRect begin = notification.userInfo.value(ui::Keyboard::FrameBeginKey).toRect();
    const QRect end = notification.userInfo.value(ui::Keyboard::FrameEndKey).toRect();
    // Keyboard frames are in window coordinates, and the window is the phone's screen.
    m_scrollViewBottomMargin = end.top() == ui::Screen::height ? 0 : qMax(begin.height(), end.height());
    // Must run before the offset is worked out, because the new margin changes the scroll view's
    // height used there.
    updateViewConstraints();
    const ui::Keyboard& keyboard = ui::Keyboard::shared();
    if (keyboard.isFirstResponder(m_waybillImageAuthorizeView->mobileTextField())
        || keyboard.isFirstResponder(m_waybillImageAuthorizeView->codeTextField())) {
        // With content of 900 in a visible height of 350 the page scrolls to 550, its very end.
        // Content shorter than the view would give a negative offset, so that is held at 0.
        const int bottom = m_scrollView->contentSize().height() - m_scrollView->height();
        m_scrollView->setContentOffset(QPointF(0, qMax(0, bottom)));
    }
}

// The server gives the free signature picture and the stub only for a member
// number: asked for a guest, the facade refuses them unsent, and the guest
// would read of a network failure that never was. The guest is led to the
// login instead, as every member-only control leads; the tab stays as it was,
// and back on the page after the login it fetches its panel.
bool TRVSearchWaybillDetailViewController::leadGuestToLogin()
{
    // True tells the caller to stop: the login has been asked for and no request may follow.
    // Callers check this before marking their tab or putting up the loading view.
    if (DCManager().isLogin())
        return false;
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
    return true;
}

// --- The signature picture ---

void TRVSearchWaybillDetailViewController::showSignImageButtonTouched()
{
    endEditing();
    const ui::Image picture = m_signImageView->image();
    // A picture fetched earlier is shown again without a request. The width check also protects
    // the division by it below.
    const bool held = !picture.isNull() && picture.size().width() > 0;
    // Without a code the picture is the member's: a guest logs in first.
    if (!held && !m_isSMS && leadGuestToLogin())
        return;
    // Marked only after the guest check, so a guest sent to the login keeps the tab that was
    // selected.
    updateTabViewButtonStyleWithTag(TRVWaybillDetailRules::SignImageTabTag);
    if (held) {
        // Fills the width and keeps the proportions: a picture of 600 by 800 in an area 300 wide
        // becomes 300 * 800 / 600 = 400 high. Multiplying first keeps the integer division from
        // losing the ratio.
        showPanel(m_signImageView, m_detailView->width() * picture.size().height() / picture.size().width());
        return;
    }
    // No code needed: the picture is asked for at once and its panel appears only when
    // pictureAnswer has it. Until then the previous panel stays under the marked tab.
    if (!m_isSMS) {
        showLoadingView(true);
        TRVWaybillImageInputUIData input;
        input.setWaybillID(m_waybillID);
        answerTickets().hold(DCManager().getWaybillImageByHomeWithData(&input));
        return;
    }
    QWidget* form = m_waybillImageAuthorizeView;
    // The form scaled to the page's width: 320 by 400 on a page 375 wide gives 468. If the space
    // from the tabs to the bottom of the visible area is larger, the form takes that instead, so
    // no bare strip is left below it.
    const int byForm = m_detailView->width() * form->height() / qMax(1, form->width());
    const int rest = m_scrollView->height() - m_detailView->y();
    form->setGeometry(0, 0, m_detailView->width(), qMax(byForm, rest));
    showPanel(form, qMax(byForm, rest));
}

void TRVSearchWaybillDetailViewController::getCaptchaOfWaybillImage()
{
    if (m_waybillID.isEmpty())
        return;
    showLoadingView(true);
    TRVWaybillImageCaptchaInputUIData input;
    input.setWaybillID(m_waybillID);
    // Sent as it stands; shouldChangeCharacters limits what is typed, but a number that is too
    // short is not held back here.
    input.setMobile(m_waybillImageAuthorizeView->mobileTextField()->text());
    answerTickets().hold(DCManager().getCaptchaOfWaybillImageWithData(&input));
}

void TRVSearchWaybillDetailViewController::getWaybillImageByCaptcha()
{
    if (m_waybillID.isEmpty())
        return;
    showLoadingView(true);
    TRVCaptchaWaybillImageInputUIData input;
    input.setWaybillID(m_waybillID);
    // Read again at submit, so a number edited after the code was requested goes out as edited.
    input.setMobile(m_waybillImageAuthorizeView->mobileTextField()->text());
    input.setCaptcha(m_waybillImageAuthorizeView->codeTextField()->text());
    answerTickets().hold(DCManager().getWaybillImageByCaptchaWithData(&input));
}

void TRVSearchWaybillDetailViewController::TRVDataController_GetCaptchaOfWaybillImageDidFinished(const TRVOutputUIData* data)
{
    // Every detail hears every panel answer: each applies only its own (an
    // unlock in one detail shows its picture there alone).
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    // A success is told in an alert and the code button is left alone. A failure is written into
    // the form's error line and the button is reset, so that a code can be requested again.
    if (data && data->isSuccess()) {
        showFailureAlert(data, nullptr, 0);
        return;
    }
    m_waybillImageAuthorizeView->errorLabel()->setText(TRVMessageAlert::textOf(data));
    m_waybillImageAuthorizeView->resetCodeButton();
}

void TRVSearchWaybillDetailViewController::TRVDataController_GetWaybillImageByCaptchaDidFinished(const TRVOutputUIData* data)
{
    pictureAnswer(data, false);
}

void TRVSearchWaybillDetailViewController::TRVDataController_GetWaybillImageByHomeDidFinished(const TRVOutputUIData* data)
{
    pictureAnswer(data, true);
}

// Common end of both ways to the picture, with a code or as the logged-in member. The two differ
// only in forTheMember, which decides whether the picture survives a change of member.
void TRVSearchWaybillDetailViewController::pictureAnswer(const TRVOutputUIData* data, bool forTheMember)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* answer = recordAs<TRVWaybillImageOutputUIData>(data);
    // A success whose picture cannot be shown is a failure: its height would
    // come from an empty picture.
    const QImage picture = answer && answer->isSuccess() ? answer->picture() : QImage();
    if (!picture.isNull() && picture.width() > 0) {
        // memberDidChange drops a picture marked as the member's and keeps one unlocked by a code.
        // The mark is set with each new picture, so it describes the one on screen.
        m_signForTheMember = forTheMember;
        showSignImage(picture);
        return;
    }
    // A success without a picture to show is a failure too.
    const QString message =
        data && !data->isSuccess() ? TRVMessageAlert::textOf(data) : TRVLocalizedString("网络异常");
    m_waybillImageAuthorizeView->errorLabel()->setText(message);
    // Without the form on screen (the picture needed no code) the error line
    // is not seen: tell the user instead.
    if (!m_waybillImageAuthorizeView->isVisible() && !m_isSMS) {
        auto* alert = new ui::AlertView(TRVLocalizedString("提示"), message, TRVLocalizedString("确定"));
        alert->show(this);
    }
}

void TRVSearchWaybillDetailViewController::showSignImage(const QImage& picture)
{
    const int width = m_detailView->width();
    // Divides by the picture's width, so the caller must have ruled out an empty picture.
    const int height = width * picture.height() / picture.width();
    // The image view is also the store: showSignImageButtonTouched looks here before it sends a
    // request.
    m_signImageView->setImage(ui::Image(picture));
    m_signImageView->setGeometry(0, 0, width, height);
    showPanel(m_signImageView, height);
}

// A guest unlocks the picture by a code again; the stub is asked again by the
// next member. The route shows meanwhile.
void TRVSearchWaybillDetailViewController::memberDidChange()
{
    if (!isViewLoaded())
        return;
    // Worked out before anything is cleared or hidden below. isHidden() tells whether the panel
    // itself was put away, even while another screen covers this one; isVisible() would be false
    // then, and the panel would be missed.
    const bool panelOfTheMember =
        (m_signForTheMember && !m_signImageView->isHidden()) || (m_stubsView->parentWidget() && !m_stubsView->isHidden());
    // The mark is read here and reset just after; the other way round the old member's picture
    // would stay.
    if (m_signForTheMember)
        m_signImageView->setImage(ui::Image());
    m_signForTheMember = false;
    for (const QString& name : TRVStubsView::labelNames())
        m_stubsView->label(name)->setText(QString());
    // Texts and barcode are cleared whether or not the stub is on screen, so the last member's
    // data does not wait in a hidden panel.
    m_stubsView->barCodeImageView()->setImage(ui::Image());
    // The route, the code form or a picture unlocked by a code stays as it is.
    if (!panelOfTheMember)
        return;
    // Hidden here as well, because showRouteTableButtonTouched returns early when there are no
    // route steps and would leave the panel up.
    m_signImageView->hide();
    m_stubsView->hide();
    showRouteTableButtonTouched();
}

// --- The electronic stub ---

void TRVSearchWaybillDetailViewController::showStubsButtonTouched()
{
    endEditing();
    if (leadGuestToLogin())
        return;
    updateTabViewButtonStyleWithTag(TRVWaybillDetailRules::StubsTabTag);
    // Unlike the signature picture, the stub is asked for again on every tap, even when its labels
    // are already filled.
    showLoadingView(true);
    TRVWaybillEStubsInputUIData input;
    input.setWaybillID(m_waybillID);
    answerTickets().hold(DCManager().getWaybillEStubsWithData(&input));
}

void TRVSearchWaybillDetailViewController::TRVDataController_GetWaybillEStubsDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    // Its own answer ends the wait whatever it says; a stub that names
    // another waybill is not shown.
    showLoadingView(false);
    const auto* stub = recordAs<TRVWaybillEStubsOutputUIData>(data);
    if (!stub || !stub->isSuccess()) {
        showFailureAlert(data, nullptr, 0);
        return;
    }
    const QString named = text(stub->waybillID());
    // A stub without a number is taken as this waybill's, since its ticket has already matched a
    // request from this screen.
    if (!named.isEmpty() && named != m_waybillID)
        return;
    const int width = m_detailView->width();
    // Scales the stub by its present proportions: 320 by 480 on a page 375 wide becomes 562 high.
    // The qMax keeps a width of 0 from being a divisor.
    const int height = width * m_stubsView->height() / qMax(1, m_stubsView->width());
    showPanel(m_stubsView, height);
    for (const QString& name : TRVStubsView::labelNames())
        m_stubsView->label(name)->setText(stubText(*stub, name));
    // The barcode picture is a second request, sent once the stub's texts are in place, so they
    // can be read while it loads. It puts up the loading view again and holds a ticket of its own.
    showWaybillBarcode();
}

void TRVSearchWaybillDetailViewController::showWaybillBarcode()
{
    showLoadingView(true);
    TRVWaybillBarcodeInputUIData input;
    input.setWaybillID(m_waybillID);
    answerTickets().hold(DCManager().getWaybillBarcodeWithData(&input));
}

void TRVSearchWaybillDetailViewController::TRVDataController_GetWaybillBarcodeDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* barcode = recordAs<TRVWaybillBarcodeOutputUIData>(data);
    const QImage picture = barcode && barcode->isSuccess() ? barcode->picture() : QImage();
    // Covers a failed answer, one of another type and a success without a picture alike. The
    // stub's texts stay on screen; only the barcode is not updated.
    if (picture.isNull()) {
        showFailureAlert(data, nullptr, 0);
        return;
    }
    m_stubsView->barCodeImageView()->setImage(ui::Image(picture));
}
