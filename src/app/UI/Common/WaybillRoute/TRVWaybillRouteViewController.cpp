/*
 * Runs a waybill's route page, from the request to the list of steps. viewDidLoad builds the
 * views; each appearance then refreshes the memo line, greys the rating button and sends a new
 * query, whose ticket takeRouteAnswer checks before it shows anything. An accepted answer fills
 * the header and m_routeArray, the list from which the table rows, their heights and the shared
 * text are all drawn. Changes of height or rating state go through layoutPage, which sets every
 * frame afresh from the stored heights.
 */
#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVShareBarButton.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell_HMT.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"

#include "NotificationCenter.h"
#include "Scheduler.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"

namespace {

const QColor kRouteLineGrey(220, 220, 220);

ui::Label* routePageLabel(QWidget* parent, int size, const QColor& colour)
{
    auto* label = new ui::Label(parent);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    return label;
}

QWidget* routePageLine(QWidget* parent)
{
    auto* line = new ui::View(parent);
    line->setBackgroundColor(kRouteLineGrey);
    return line;
}

} // namespace

TRVWaybillRouteViewController::TRVWaybillRouteViewController(const QString& waybillID, int waybillType,
                                                             const Options& options, QObject* parent)
    : TRVBaseViewController(parent), m_waybillID(waybillID), m_waybillType(waybillType), m_options(options),
      m_waybillViewHeight(options.initialWaybillViewHeight)
{
}

TRVWaybillRouteViewController::~TRVWaybillRouteViewController()
{
    // The sheet may still be there when the page goes, so it must not keep a delegate pointer to
    // it.
    if (m_shareSheet)
        m_shareSheet->setShareDelegate(nullptr);
}

void TRVWaybillRouteViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("快件详情"));
    QWidget* root = view();
    const int width = root->width();

    m_scrollView = new ui::ScrollView(root);
    m_scrollView->setObjectName(QStringLiteral("routeScrollView"));
    QWidget* content = m_scrollView->contentView();

    m_waybillView = new ui::View(content);
    m_waybillView->setObjectName(QStringLiteral("waybillView"));
    m_waybillView->setBackgroundColor(Qt::white);
    m_waybillNumLabel = routePageLabel(m_waybillView, 15, Qt::black);
    m_waybillNumLabel->setObjectName(QStringLiteral("waybillNumLabel"));
    m_waybillNumLabel->setGeometry(15, 0, width - 30, 36);
    routePageLine(m_waybillView)->setGeometry(0, 36, width, 1);
    m_routeImageView = new ui::ImageView(ui::Image::named(m_routeImageName), m_waybillView);
    m_routeImageView->setObjectName(QStringLiteral("routeImageView"));
    m_routeImageView->setGeometry(15, 44, 24, 24);
    m_latestRouteLabel = routePageLabel(m_waybillView, 15, Qt::black);
    m_latestRouteLabel->setObjectName(QStringLiteral("latestRouteLabel"));
    m_latestRouteLabel->setNumberOfLines(TRVWaybillRouteRules::RouteStepMaxLines);
    m_latestRouteDatetimeLabel = routePageLabel(m_waybillView, 12, QColor(190, 190, 190));
    m_latestRouteDatetimeLabel->setObjectName(QStringLiteral("latestRouteDatetimeLabel"));
    m_latestLine = routePageLine(m_waybillView);
    m_memoImageView = new ui::ImageView(ui::Image::named(QStringLiteral("memo_pen")), m_waybillView);
    m_memoLabel = routePageLabel(m_waybillView, 12, QColor(51, 153, 255));
    m_memoLabel->setObjectName(QStringLiteral("memoLabel"));
    // The whole memo line opens the editor.
    m_memoButton = new ui::Button(ui::Button::Type::Custom, m_waybillView);
    m_memoButton->setObjectName(QStringLiteral("memoButton"));
    connect(m_memoButton, &ui::Button::clicked, this, &TRVWaybillRouteViewController::memoButtonTouched);
    m_waybillExtraView = new QWidget(m_waybillView);
    m_waybillExtraView->setObjectName(QStringLiteral("waybillExtraView"));

    m_middleRow = new ui::View(content);
    m_middleRow->setObjectName(QStringLiteral("middleRow"));
    // m_middleRow is held as a plain widget; the cast goes back to the ui::View created just
    // above, which has the background setter.
    static_cast<ui::View*>(m_middleRow.data())->setBackgroundColor(Qt::white);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, content);
    m_tableview->setObjectName(QStringLiteral("routeTableView"));
    m_tableview->setSeparatorStyle(ui::TableView::Separator::None);
    // The table is given the full height of its rows in layoutPage, and the page around it does
    // the scrolling.
    m_tableview->setScrollEnabled(false);
    m_tableview->registerCell(TRVSearchWaybillDetailBaseCell_HMT::reuseIdentifier(),
                              [] { return new TRVSearchWaybillDetailBaseCell_HMT; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    if (m_options.rating) {
        m_evaluateBar = std::make_unique<TRVEvaluateBar>(root);
        m_evaluateButton = m_evaluateBar->button();
        connect(m_evaluateButton, &ui::Button::clicked, this, &TRVWaybillRouteViewController::evaluateButtonTouched);
    }
    if (m_options.share)
        addShareBarButtonItem();
    registDataControllerListener();
    // Comes last, since it sets the frames of nearly everything built above, and these views have
    // no frame before it.
    layoutPage();
}

void TRVWaybillRouteViewController::addShareBarButtonItem()
{
    removeRightBarButton();
    navigationItem()->setRightItem(TRVShareBarButton::makeItem(m_shareButton));
    connect(m_shareButton, &ui::Button::clicked, this, &TRVWaybillRouteViewController::shareButtonTouched);
}

void TRVWaybillRouteViewController::layoutPage()
{
    // The height setters may be called before the view is loaded; they then just store their
    // value, and the layout at the end of viewDidLoad uses it.
    if (!m_scrollView)
        return;
    const int width = view()->width();
    // The rating bar stays at the foot, grey, while rating is off: the page ends above it either way.
    const int bottomBar = m_options.rating ? EvaluateBarHeight : 0;
    m_scrollView->setGeometry(0, 0, width, view()->height() - bottomBar);
    // The latest step wraps between its words: what stands under it moves
    // down by the lines it adds, and the header grows by as much.
    const int growth = qMax(0, m_latestRouteLabel->heightForWidth(width - 65) - LatestLineHeight);
    m_latestRouteLabel->setGeometry(50, 40, width - 65, LatestLineHeight + growth);
    m_latestRouteDatetimeLabel->setGeometry(50, 60 + growth, width - 65, 14);
    m_latestLine->setGeometry(15, 78 + growth, width - 15, 1);
    m_memoImageView->setGeometry(15, 87 + growth, 18, 18);
    m_memoLabel->setGeometry(40, 79 + growth, width - 55, 33);
    m_memoButton->setGeometry(0, 79 + growth, width, 33);
    // Must be set before the row heights are summed below, because routeRowHeight measures the
    // steps against this view's width.
    m_waybillView->setGeometry(0, 0, width, m_waybillViewHeight + growth);
    // The extra view gets what the header has beyond its answered height: with the two equal it is
    // 0 high, and a header set 40 higher gives it 40.
    m_waybillExtraView->setGeometry(0, AnsweredWaybillViewHeight + growth, width,
                                    qMax(0, m_waybillViewHeight - AnsweredWaybillViewHeight));
    // Blocks are 10 apart. A middle row of 50 moves the table down by 60, its own height and one
    // more gap; a height of 0 hides the row and adds no gap.
    int y = m_waybillViewHeight + growth + 10;
    m_middleRow->setGeometry(0, y, width, m_middleRowHeight);
    m_middleRow->setVisible(m_middleRowHeight > 0);
    y += m_middleRowHeight > 0 ? m_middleRowHeight + 10 : 0;
    // This sum must match what heightForHeader and heightForRow report: the table does not scroll
    // by itself, so a smaller height would cut off the last steps.
    int tableHeight = RouteHeaderHeight;
    for (int row = 0; row < m_routeArray.size(); ++row)
        tableHeight += routeRowHeight(row);
    m_tableview->setGeometry(0, y, width, tableHeight);
    m_scrollView->setContentSize(QSize(width, y + tableHeight));
    // The bar reads the host's size only when told its state, so the state is repeated on each
    // layout to keep it at the foot and above the page.
    if (m_evaluateBar)
        m_evaluateBar->setEnabled(m_evaluateEnabled);
}

void TRVWaybillRouteViewController::setWaybillViewHeight(int height)
{
    m_waybillViewHeight = height;
    layoutPage();
}

void TRVWaybillRouteViewController::setMiddleRowHeight(int height)
{
    m_middleRowHeight = height;
    layoutPage();
}

void TRVWaybillRouteViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Read again on every appearance, so a memo just changed in the editor shows on the way back.
    m_memoLabel->setText(TRVWaybillRouteRules::memoLine(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(m_waybillID),
                                                        TRVLocalizedString("添加备注")));
    // Rating is closed until the new answer arrives, as the state left from an earlier answer may
    // no longer hold.
    if (m_options.rating)
        setEvaluateButtonEnbale(false);
    searchWaybill();
}

void TRVWaybillRouteViewController::searchWaybill()
{
    // Without a number there is nothing to ask, and the loading view must not appear, as no answer
    // would come to hide it.
    if (m_waybillID.isEmpty())
        return;
    showLoadingView(true);
    // Only the latest request's answer is the page's own.
    answerTickets().clear();
    answerTickets().hold(sendQuery());
}

// Takes one answer and returns true only when it was shown. The ticket is taken first, then the
// number is compared, and a failure of the page's own request ends in an alert. `answer` may be
// null, which counts as a failure even when `data` reports success.
bool TRVWaybillRouteViewController::takeRouteAnswer(const TRVOutputUIData* data, const RouteAnswer* answer)
{
    const bool held = answerTickets().take(data);
    const bool success = data && answer && data->isSuccess();
    // The number asked for wins over the number answered. If a query for A returns a record
    // numbered B with A as its asked number, the answer is still compared as A and accepted on A's
    // page.
    const std::optional<QString> named =
        !answer ? std::nullopt : answer->askedWaybillID ? answer->askedWaybillID : answer->waybillID;
    if (!TRVWaybillRouteRules::isOwnAnswer(held, success, named, m_waybillID)) {
        // Another screen's answer, or one naming another waybill: nothing of it is shown.
        if (held)
            showLoadingView(false);
        return false;
    }
    showLoadingView(false);
    if (!success) {
        showFailureAlert(data, this, m_options.failureAlertTag);
        return false;
    }
    m_waybillNumLabel->setText(answer->waybillID.value_or(QString()));
    m_routeImageName = TRVWaybillRouteRules::statusImageName(answer->waybillStatus);
    m_routeImageView->setImage(ui::Image::named(m_routeImageName));
    m_routeArray = answer->router;
    // The steps come oldest first, so last() is the newest; it may not be called on an empty list.
    if (!m_routeArray.isEmpty()) {
        m_latestRouteLabel->setText(m_routeArray.last().routeMsg().value_or(QString()));
        m_latestRouteDatetimeLabel->setText(m_routeArray.last().scanDateTime().value_or(QString()));
    }
    m_tableview->reloadData();
    // This already lays the page out once, still with the old header height; the layout below,
    // after the height is set, gives the final frames.
    if (m_options.rating)
        setEvaluateButtonEnbale(
            TRVWaybillRouteRules::ratingEnabled(m_waybillType, DCManager().isLogin(), answer->waybillStatus));
    // The header falls back to its answered height, which leaves the extra view 0 high until
    // setWaybillViewHeight is called with more.
    m_waybillViewHeight = AnsweredWaybillViewHeight;
    layoutPage();
    // Reached only by an accepted, successful answer, so failures and answers for other waybills
    // leave no entry in the query history.
    TRVWaybillQueryHistoryPersistentData::recordAnswer(answer->waybillID.value_or(QString()),
                                                       platform::Scheduler::current().currentDateTime());
    return true;
}

void TRVWaybillRouteViewController::showFailureAlert(const TRVOutputUIData* data, ui::AlertViewDelegate* delegate,
                                                     int tag)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"), {}, delegate);
    // The tag is how clickedButtonAtIndex tells which alert was answered, so it has to be set
    // before the alert is shown.
    alert->setTag(tag);
    alert->show(this);
}

void TRVWaybillRouteViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(buttonIndex);
    // Only the alert of a failed route query closes the page; alerts with another tag leave it
    // open.
    if (alert->tag() == m_options.failureAlertTag)
        TRVPageUtility::popViewController(navigationController(), true);
}

void TRVWaybillRouteViewController::setEvaluateButtonEnbale(bool enabled)
{
    // A page without the rating option has no button, and the call then changes nothing.
    if (!m_evaluateButton)
        return;
    m_evaluateEnabled = enabled;
    layoutPage();
}

// The default gives no screen, and evaluateButtonTouched then opens nothing; a page that offers
// rating overrides this to return the screen to push.
TRVBaseViewController* TRVWaybillRouteViewController::courierRatingScreen(const TRVCourierDetailItem& item)
{
    Q_UNUSED(item);
    return nullptr;
}

void TRVWaybillRouteViewController::evaluateButtonTouched()
{
    // Login has to be checked here as well: for a waybill type other than 0, ratingEnabled opens
    // the button without it. The press then asks for the login page and stops, and the member has
    // to press again afterwards.
    if (!DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    TRVCourierDetailItem item;
    item.setWaybillID(m_waybillID);
    item.setIsSendOut(m_waybillType == 1);
    if (TRVBaseViewController* screen = courierRatingScreen(item))
        TRVPageUtility::pushViewController(screen, this, true);
}

void TRVWaybillRouteViewController::memoButtonTouched()
{
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailMemoEditViewController(m_waybillID), this, true);
}

// With no steps yet the text is just the caption and number, followed by a line break and an empty
// body.
QString TRVWaybillRouteViewController::shareText() const
{
    return TRVWaybillRouteRules::shareText(TRVLocalizedString("运单号"), m_waybillID,
                                           m_routeArray.isEmpty() ? QString()
                                                                  : TRVWaybillRouteRules::shareLine(m_routeArray.last()));
}

void TRVWaybillRouteViewController::shareButtonTouched()
{
    // The sheet opens only when there is a step to share, so a press before the first answer does
    // nothing.
    if (m_waybillID.isEmpty() || m_routeArray.isEmpty())
        return;
    TRVShareBarButton::toggleSheet(m_shareSheet, view(), this);
}

// The sheet asks for its text through this call; the text is built at that moment from the current
// steps and is the same for every share type.
QString TRVWaybillRouteViewController::shareComponentActionSheet(ShareComponentActionSheet* sheet, int type)
{
    Q_UNUSED(type);
    sheet->setBaseVC(this);
    return shareText();
}

// --- route list

int TRVWaybillRouteViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(m_routeArray.size());
}

ui::TableViewCell* TRVWaybillRouteViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast relies on viewDidLoad registering this same class under this identifier;
    // registering another class there would break it.
    auto* cell = static_cast<TRVSearchWaybillDetailBaseCell_HMT*>(
        table->dequeueReusableCell(TRVSearchWaybillDetailBaseCell_HMT::reuseIdentifier()));
    // A reused cell still carries its former row, so both the step and the separator are set on
    // each call.
    cell->updateWithDictionary(TRVWaybillRouteRules::routeCellDictionary(m_routeArray, path.row));
    // The last row's separator spans the list; the others start under the route line.
    cell->setSeparatorLeft(path.row == m_routeArray.size() - 1 ? 0 : 36);
    return cell;
}

int TRVWaybillRouteViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // Rows outside the list get the fixed height, so routeRowHeight is asked only for steps that
    // exist.
    return path.row >= 0 && path.row < m_routeArray.size() ? routeRowHeight(path.row) : RouteRowHeight;
}

int TRVWaybillRouteViewController::routeRowHeight(int row) const
{
    // Goes through the same dictionary as the cell, so the newest-first order is applied once and
    // the height belongs to the text shown on that row.
    const QString step =
        TRVWaybillRouteRules::routeCellDictionary(m_routeArray, row).value(QStringLiteral("status")).toString();
    return TRVSearchWaybillDetailBaseCell::rowHeight(step, m_waybillView->width());
}

int TRVWaybillRouteViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return RouteHeaderHeight;
}

int TRVWaybillRouteViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

QWidget* TRVWaybillRouteViewController::viewForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(section);
    auto* header = new ui::View;
    header->setBackgroundColor(Qt::white);
    header->setBorder(1, kRouteLineGrey);
    // Sized before the label is added, because the label's width is taken from the header's: 20 in
    // from the left, up to the right edge.
    header->resize(table->width(), RouteHeaderHeight);
    auto* label = new ui::Label(TRVLocalizedString("物流详情"), header);
    label->setGeometry(20, 0, header->width() - 20, RouteHeaderHeight);
    return header;
}

// Sends the private detail query for the page's number and returns its ticket, in the form
// searchWaybill holds; the answer is then read by takePrivateDetail.
TRVAnswerTicket TRVWaybillRouteViewController::askPrivateDetail()
{
    TRVWaybillPrivateDetailInputUIData input;
    input.setWaybillID(waybillID());
    return DCManager().getWaybillPrivateDetailWithData(&input);
}

void TRVWaybillRouteViewController::takePrivateDetail(const TRVOutputUIData* data)
{
    // If the data is no private detail record, the null answer is still passed on, so the ticket
    // is taken and a failure of the page's own request is reported.
    const auto* answer = recordAs<TRVWaybillPrivateDetailOutputUIData>(data);
    RouteAnswer route;
    // This record has no separate asked number, so the last field stays empty and takeRouteAnswer
    // compares the number the record itself names.
    if (answer)
        route = {answer->waybillID(), answer->waybillStatus(), answer->router(), std::nullopt};
    takeRouteAnswer(data, answer ? &route : nullptr);
}
