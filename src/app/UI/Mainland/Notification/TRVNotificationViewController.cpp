/*
 * Runs the message screen: two paged lists, shipment messages and others, share one table, one
 * pair of refresh indicators and one tab badge. The selected segment picks the list that the table
 * callbacks read. A pull or a change of segment leads to getMessagesForPage, and the answer comes
 * back through the data controller callbacks to handleGetMessage, which feeds the list, the table
 * and the badge. Answers go to a list by message type, not by what is selected when they arrive.
 * Deleting, clearing and reading change the held list without waiting for the server.
 */
#include "UI/Mainland/Notification/TRVNotificationViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Shell/AppDelegate.h"
#include "Common/TRVDeviceInfo.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Mainland/Notification/CouponDetail/TRVMerchantCouponDetailViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"
#include "UI/Mainland/Notification/TRVMessageRules.h"
#include "UI/Mainland/Notification/TRVNotificationCell.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"

#include <QEvent>
#include <utility>

namespace {

constexpr int kSegmentBarHeight = 44;
constexpr int kClearButtonHeight = 25;

QString idOf(const TRVMessageItemOutputUIData& message) { return message.messageID().value_or(QString()); }

} // namespace

// The last argument of each list is its message type, 1 or 4. It must agree with
// messageTypeOfSegment, because getMessagesForPage finds the list of a request by this kind and
// handleGetMessage labels each answer with it.
TRVNotificationViewController::TRVNotificationViewController(QObject* parent)
    : TRVBaseViewController(parent)
    , m_shipmentData(PageSize, idOf, TRVPagedListModel::Paging::ByTotal, 1)
    , m_otherData(PageSize, idOf, TRVPagedListModel::Paging::ByTotal, 4)
{
    // The tab hears message answers from the moment it exists.
    registDataControllerListener();
}

// Ends the registration made in the constructor, so that no answer is sent to a destroyed screen.
TRVNotificationViewController::~TRVNotificationViewController() { resignDataControllerListener(); }

QList<TRVMessageItemOutputUIData> TRVNotificationViewController::messages(int segment) const
{
    return listOf(segment).visible();
}

const TRVPagedListModel& TRVNotificationViewController::paging(int segment) const { return listOf(segment).model(); }

// Before the view is loaded there is no control yet, and the shipment list, segment 0, counts as
// selected. Any index but 1 also gives 0, so the result always fits the two-entry arrays.
int TRVNotificationViewController::selectedSegment() const
{
    return m_segmentedControl && m_segmentedControl->selectedIndex() == 1 ? 1 : 0;
}

void TRVNotificationViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("消息通知"));
    QWidget* root = view();
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(245, 245, 245));
    root->setPalette(palette);
    root->setAutoFillBackground(true);

    m_segmentedControl =
        new ui::SegmentedControl({TRVLocalizedString("快件消息"), TRVLocalizedString("其他消息")}, root);
    m_segmentedControl->setObjectName(QStringLiteral("segmentedControl"));
    m_segmentedControl->setTintColor(TRVColors::kRed);
    m_segmentedControl->setBackgroundColor(Qt::white);
    m_segmentedControl->setSelectedIndex(0);
    connect(m_segmentedControl, &ui::SegmentedControl::valueChanged, this,
            &TRVNotificationViewController::segmentedControlValueChanged);

    m_tableView = new ui::TableView(ui::TableView::Style::Plain, root);
    // The screen's views at the points of its design, for the view's size.
    ui::layoutOnResize(root, [this] { layoutViews(); });
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSeparatorStyle(ui::TableView::Separator::None);
    // A message's row stands at the least height until it comes into view,
    // where its texts are measured: a long list measures a screenful as it shows.
    m_tableView->setEstimatedRowHeight(RowTop);
    m_tableView->registerCell(TRVNotificationCell::reuseIdentifier(), [] { return new TRVNotificationCell; });
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);

    m_backgroudView = new QWidget(root);
    m_backgroudView->setObjectName(QStringLiteral("backgroudView"));
    m_backgroudView->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, QColor(242, 242, 242));
    m_backgroudView->setPalette(palette);
    m_imageView = new ui::ImageView(ui::Image::named(QStringLiteral("message_none")), m_backgroudView);
    m_textLabel = new ui::Label(TRVLocalizedString("暂无消息通知, 寄个快件试试吧"), m_backgroudView);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setTextAlignment(Qt::AlignCenter);
    m_textLabel->setTextColor(QColor(109, 109, 114));
    m_textLabel->setFont(ui::Font::system(14));
    m_backgroudView->hide();

    // Made hidden under the root view. It comes into sight only when viewForFooter shows it and
    // hands it to the table as the footer of a list that is not empty.
    m_clearButton = new ui::Button(ui::Button::Type::Custom, root);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setGeometry(0, 0, root->width(), kClearButtonHeight);
    m_clearButton->setTitleColor(QColor(109, 109, 114));
    m_clearButton->setBackgroundColor(QColor(242, 242, 242));
    m_clearButton->setFont(ui::Font::system(12));
    m_clearButton->setTitle(TRVLocalizedString("清空全部"));
    m_clearButton->setImage(ui::Image::named(QStringLiteral("trash")));
    m_clearButton->hide();
    connect(m_clearButton, &ui::Button::pressed, this, &TRVNotificationViewController::buttonTouchDown);

    // The two callbacks read the selected segment when they run, so one pair of indicators serves
    // whichever list is on show.
    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableView, m_shipmentData.model(), [this] { headerRefreshing(); }, [this] { footerRefreshing(); });
    // Both lists end the one pair of indicators of the table.
    m_indicators->follow(m_otherData.model());
    // Called by hand once all the views exist, since layoutViews uses the note's image and label
    // without testing them. The first request follows, for segment 0.
    layoutViews();
    headerRefreshing();
}

void TRVNotificationViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    // Both lists are ended, not just the selected one, because they share the table's indicators
    // and either may have a request open.
    m_shipmentData.model().endIndicators();
    m_otherData.model().endIndicators();
}

// Drops what belonged to the former member. With the loaded flags and totals cleared, the next
// segment change or pull at the foot starts again from a reload instead of going on from the old
// pages.
void TRVNotificationViewController::memberDidChange()
{
    m_loaded[0] = m_loaded[1] = false;
    m_total[0].clear();
    m_total[1].clear();
    m_unreadCount = 0;
    // Without a view there is nothing to reset on screen, and no reload needs to be noted:
    // viewDidLoad asks for the first messages itself.
    if (!isViewLoaded())
        return;
    m_tableView->setEditing(false, false);
    m_shipmentData.model().stop();
    m_otherData.model().stop();
    // A request under way had switched the controls off. Its answer may now be ignored, and
    // handleGetMessage returns on an ignored answer before it would switch them on again.
    setEnable(true);
    m_backgroudView->show();
    m_tableView->reloadData();
    refreshBadgeNum();
    // The request itself waits for viewWillAppear, which sends it only when someone is logged in.
    m_reloadOnAppear = true;
}

void TRVNotificationViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Asked again once someone is logged in, not used up on an appearance to nobody.
    if (m_reloadOnAppear && DCManager().isLogin()) {
        m_reloadOnAppear = false;
        headerRefreshing();
    }
}

// Places the bar, the table and the empty note, which covers exactly the table's area. In a view
// of 320 by 480 the control is 300 by 28 at (10, 8), the table and note start at 44 and are 436
// high, and the note's image begins at 160 - 40 = 120. The clear button only has its size set
// here, as its position is the table's matter once it is a footer.
void TRVNotificationViewController::layoutViews()
{
    const int width = view()->width();
    const int height = view()->height();
    m_segmentedControl->setGeometry(10, 8, width - 20, kSegmentBarHeight - 16);
    m_tableView->setGeometry(0, kSegmentBarHeight, width, height - kSegmentBarHeight);
    m_backgroudView->setGeometry(0, kSegmentBarHeight, width, height - kSegmentBarHeight);
    m_imageView->setGeometry(width / 2 - 40, 80, 80, 80);
    m_textLabel->setGeometry(0, 170, width, 20);
    if (m_clearButton)
        m_clearButton->resize(width, kClearButtonHeight);
}

// Switches everything that could change or empty the list while a request runs. Each way out of a
// request has to call it with true, or the segments stay locked.
void TRVNotificationViewController::setEnable(bool enabled)
{
    m_segmentedControl->setEnabled(enabled);
    setRightBarButtonEnable(enabled);
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
}

void TRVNotificationViewController::headerRefreshing()
{
    getMessagesForPage(listOf(selectedSegment()).model().reload());
}

// Asks for the next page of the selected list, and falls back to a reload when the server has not
// yet answered for it.
void TRVNotificationViewController::footerRefreshing()
{
    List& list = listOf(selectedSegment());
    // The flag is set only by a successful answer from the server. Rows from the cache alone do
    // not count, so a pull at the foot then begins anew rather than asking for a page after them.
    if (!m_loaded[selectedSegment()]) {
        getMessagesForPage(list.model().reload());
        return;
    }
    if (const auto request = list.model().loadMore()) {
        // No request comes back in two cases: everything is held, or an answer is still awaited.
        // In the second nothing is touched here, and the controls stay off until that answer
        // arrives.
        getMessagesForPage(*request);
    } else if (!list.model().waiting()) {
        // Everything is held: nothing more to ask.
        setEnable(true);
        showLoadingView(false);
    }
}

// Sends one page request for the list whose kind it carries. Loading view and disabled controls
// last until the server's answer reaches handleGetMessage.
void TRVNotificationViewController::getMessagesForPage(const TRVPagedListModel::Request& request)
{
    if (!DCManager().isLogin()) {
        // With nobody logged in no request goes out, so no answer will come to end the waiting:
        // the list is stopped, the note shown and the controls freed right here.
        listOf(selectedSegment()).model().stop();
        m_backgroudView->show();
        showLoadingView(false);
        setEnable(true);
        return;
    }
    // Set before the call, as answers can arrive inside it. Done afterwards, these lines could
    // switch the waiting state back on after an answer had ended it.
    showLoadingView(true);
    setEnable(false);
    TRVMessageListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(request.pageSize));
    input.setMessageType(request.kind);
    // Page 1 brings the cached first page inside this call.
    const TRVAnswerTicket ticket = DCManager().getMessageListWithData(&input);
    // The ticket goes to the list of the request's own kind. Looking up the selected segment
    // instead could give it to the wrong list if the selection had changed.
    for (List* list : {&m_shipmentData, &m_otherData})
        if (list->model().kind() == request.kind)
            list->model().sent(ticket);
}

void TRVNotificationViewController::TRVDataController_GetShipmentMessageListDidFinished(const TRVOutputUIData* data)
{
    handleGetMessage(0, data);
}

void TRVNotificationViewController::TRVDataController_GetOtherMessageListDidFinished(const TRVOutputUIData* data)
{
    handleGetMessage(1, data);
}

// Common end of both answer callbacks. It rewrites the page's text fields as an answer for the
// paging model, lets the list decide whether to take it, and only then updates controls, table and
// badge. A null pointer or data of another type is dropped at the cast.
void TRVNotificationViewController::handleGetMessage(int segment, const TRVOutputUIData* data)
{
    const auto* page = dynamic_cast<const TRVMessageListOutputUIData*>(data);
    if (!page)
        return;
    auto answer = TRVPagedListModel::Answer::to(page);
    // The kind comes from the callback that was called, not from the page or the selected segment.
    answer.kind = TRVMessageRules::messageTypeOfSegment(segment);
    // A failed exchange gives no paging fields.
    answer.success = page->totalPage().has_value();
    answer.isCache = page->isCache();
    answer.page = TRVPagedListModel::number(page->pageNumber());
    answer.totalPage = TRVPagedListModel::number(page->totalPage());
    answer.totalRecord = TRVPagedListModel::number(page->totalRecordCount());
    List& list = listOf(segment);
    const auto outcome = list.take(answer, page->results());
    // Must stay ahead of the lines below: an ignored answer may belong to an older request, and
    // must not end the loading state of a newer one.
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    // A cached page fills the rows but leaves the loading view and the disabled controls as they
    // are, because the server's answer is still to come.
    if (!page->isCache()) {
        showLoadingView(false);
        setEnable(true);
    }
    // After a failure the controls work again, but the loaded flag and total keep their former
    // values, so a list that never loaded is asked for again at the next chance.
    if (outcome == TRVPagedListModel::Outcome::Failed)
        return;
    // Only the server's answer sets these. After cached rows alone, going back to this segment
    // still sends a request.
    if (!page->isCache()) {
        m_loaded[segment] = true;
        m_total[segment] = page->totalRecordCount().value_or(QString());
    }
    // An answer for the segment not on show updates its list and the badge below, but leaves the
    // table and note alone.
    if (isViewLoaded() && segment == selectedSegment()) {
        // The note needs a successful answer from the server with no total or "0". Any other
        // answer taken here hides it, a cached page among them, even one without rows.
        const bool empty = page->isSuccess() && !page->isCache() &&
                           (m_total[segment].isEmpty() || m_total[segment] == QLatin1String("0"));
        m_backgroudView->setVisible(empty);
        m_tableView->reloadData();
    }
    refreshUnreadCount();
    refreshBadgeNum();
}

// Counts over both lists whatever segment is selected: 3 unread shipment messages and 2 others
// give 5. Only rows held and not hidden count, so the number can grow as further pages load.
void TRVNotificationViewController::refreshUnreadCount()
{
    m_unreadCount = TRVMessageRules::unreadCount(m_shipmentData.visible()) +
                    TRVMessageRules::unreadCount(m_otherData.visible());
}

void TRVNotificationViewController::refreshBadgeNum()
{
    if (AppDelegate* delegate = AppDelegate::shared())
        delegate->setBadgeNum(m_unreadCount, MessageTabIndex, TRVDeviceInfo::getCountryCode().value_or(QString()));
}

// Shows the other list, asking the server only if that list never loaded or its last total was
// empty or "0". A loaded list with messages appears at once from what is held.
void TRVNotificationViewController::segmentedControlValueChanged(int segment)
{
    const QString total = m_total[segment == 1 ? 1 : 0];
    if (!m_loaded[segment == 1 ? 1 : 0] || total.isEmpty() || total == QLatin1String("0"))
        headerRefreshing();
    // The note may be left from the segment just quitted. If the new list is empty too, the
    // server's answer brings it back.
    m_backgroudView->hide();
    refreshUnreadCount();
    // Needed even without a request, since every table callback reads the selected segment and the
    // rows on show still belong to the other list.
    m_tableView->reloadData();
    refreshBadgeNum();
}

int TRVNotificationViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return listOf(selectedSegment()).count();
}

int TRVNotificationViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const auto message = listOf(selectedSegment()).itemAt(path.row);
    // A row the list no longer holds takes no room.
    if (!message)
        return 0;
    // The text's height and the top 40 points, with the lines a long title
    // takes beyond its first.
    return TRVMessageRules::contentHeight(message->content().value_or(QString())) + RowTop +
           TRVNotificationCell::titleGrowth(message->title().value_or(QString()),
                                            TRVMessageRules::timeText(message->createTime().value_or(QString())),
                                            table->width());
}

ui::TableViewCell* TRVNotificationViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast relies on viewDidLoad having registered TRVNotificationCell under this identifier.
    auto* cell = static_cast<TRVNotificationCell*>(table->dequeueReusableCell(TRVNotificationCell::reuseIdentifier()));
    if (const auto message = listOf(selectedSegment()).itemAt(path.row)) {
        cell->updateWithData(*message, DCManager().countryCode());
        // Comes after updateWithData, because it lays the cell out at once and the title's height
        // depends on the title and time just set.
        cell->setContentHeight(TRVMessageRules::contentHeight(message->content().value_or(QString())));
    }
    return cell;
}

int TRVNotificationViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Uses the same test for an empty list as viewForFooter, so that no gap is left where there is
    // no button.
    return listOf(selectedSegment()).isEmpty() ? 0 : kClearButtonHeight;
}

QWidget* TRVNotificationViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    if (listOf(selectedSegment()).isEmpty() || !m_clearButton)
        return nullptr;
    // The one button made in viewDidLoad is handed out each time, and it was hidden there, so it
    // has to be shown here.
    m_clearButton->show();
    return m_clearButton;
}

bool TRVNotificationViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return true;
}

void TRVNotificationViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                       const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (style == ui::EditingStyle::Delete)
        deleteMessage(selectedSegment(), path.row);
}

// Takes one message off the screen first and then asks for its deletion, so the row goes without
// waiting for the server. The badge is counted anew, since the message may have been unread.
void TRVNotificationViewController::deleteMessage(int segment, int row)
{
    List& list = listOf(segment);
    // Read before the message is hidden: afterwards the same row number stands for the next
    // message.
    const QString id = list.idAt(row);
    // A message without an id cannot be deleted on the server: nothing is removed.
    if (id.isEmpty())
        return;
    // Hidden until the facade settles it; the facade keeps the id out of later pages.
    list.hide(id);
    TRVMessageDeleteInputUIData input;
    input.setMessageIDs({id});
    input.setType(TRVMessageRules::messageTypeOfSegment(segment));
    DCManager().deleteMessageWithData(&input);
    refreshUnreadCount();
    m_tableView->reloadData();
    refreshBadgeNum();
}

void TRVNotificationViewController::buttonTouchDown()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("确定删除") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    // The tag tells clickedButtonAtIndex which alert was answered. Nothing is deleted until then.
    alert->setTag(ClearAlertTag);
    alert->show(this);
}

void TRVNotificationViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Index 1 is the confirming button, the first after cancel. Any other index or alert leaves
    // the list as it is.
    if (alert->tag() != ClearAlertTag || buttonIndex != 1)
        return;
    const int segment = selectedSegment();
    List& list = listOf(segment);
    // Rows may have gone since the alert was shown; with none left no request is sent.
    if (list.isEmpty())
        return;
    list.clear();
    TRVMessageDeleteInputUIData input;
    input.setType(TRVMessageRules::messageTypeOfSegment(segment));
    // One request with the single id "-1" and the segment's type goes out, in place of the ids of
    // all the messages.
    input.setMessageIDs({QStringLiteral("-1")});
    DCManager().deleteMessageWithData(&input);
    refreshUnreadCount();
    m_tableView->reloadData();
    refreshBadgeNum();
}

// Greys the tapped row, marks its message as read where needed, and opens the screen that belongs
// to it. In editing mode a tap does nothing.
void TRVNotificationViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing())
        return;
    // The row lets go of its selection once tapped: a read message's pale
    // texts do not read on the selection's grey, and the row stays in view
    // when its message opens nothing.
    table->deselectRow(path, true);
    const int segment = selectedSegment();
    // Only the cell's look changes here, and it does so even for a message without a type or id,
    // which goes no further below.
    if (auto* cell = qobject_cast<TRVNotificationCell*>(table->cellForRow(path)))
        cell->setRead(true);
    const auto message = listOf(segment).itemAt(path.row);
    if (!message || !message->messageType() || !message->messageID())
        return;
    // Only a mark that is present and reads as 0 is sent. A message without a mark, or one already
    // read, goes straight on to its screen.
    if (message->isRead() && !message->isRead()->isEmpty() && message->isRead()->toInt() == 0) {
        // One less without counting both lists again: 3 becomes 2. The floor keeps the badge from
        // going below 0.
        m_unreadCount = std::max(0, m_unreadCount - 1);
        refreshBadgeNum();
        TRVMessageMarkInputUIData mark;
        mark.setMessageID(*message->messageID());
        DCManager().markMessageAsReadWithData(&mark);
        // The held message changes as well, so a reused cell draws it as read, the next count
        // leaves it out, and a second tap sends no mark.
        listOf(segment).update(*message->messageID(),
                               [](TRVMessageItemOutputUIData& item) { item.setIsRead(QStringLiteral("1")); });
    }
    openMessage(segment, *message);
}

// Picks the screen for a message and pushes it. The pointer stays null where the type and country
// lead nowhere, and the list then simply stays in view.
void TRVNotificationViewController::openMessage(int segment, const TRVMessageItemOutputUIData& message)
{
    using TRVMessageRules::Destination;
    const int country = DCManager().countryCode();
    const QString waybillID = message.waybillID().value_or(QString());
    TRVBaseViewController* screen = nullptr;
    if (segment == 1) {
        // Whatever its type, another message opens the merchant coupons.
        TRVPageUtility::pushViewController(new TRVMerchantCouponDetailViewController, this, true);
        return;
    }
    switch (TRVMessageRules::destinationOf(message.messageType().value_or(QString()), country)) {
    case Destination::CourierCard: {
        TRVCourierDetailItem courier;
        courier.setEmployeeID(message.employeeID().value_or(QString()));
        courier.setEmployeeName(message.employeeName().value_or(QString()));
        courier.setWaybillID(waybillID);
        courier.setMobile(message.employeeMobile().value_or(QString()));
        screen = new TRVCourierDetailViewController(courier);
        break;
    }
    case Destination::ReceivedList:
        // The received list differs by country: 2, 0, then 1 and 3 together, then all above 3. A
        // negative country matches none of them and opens nothing.
        if (country == 2)
            screen = new TRVReciveViewController_HK;
        else if (country == 0)
            screen = new TRVReciveViewController;
        else if (country == 1 || country == 3)
            screen = new TRVReciveViewController_MT;
        else if (country > 3)
            screen = new TRVReciveViewController_OS;
        break;
    case Destination::ReceivedListHK:
        screen = new TRVReciveViewController_HK;
        break;
    case Destination::SentList:
        screen = new TRVSendViewController;
        break;
    case Destination::GoodsDetail:
        screen = TRVGoodsDetailViewController::showDetailWithWaybillID(waybillID, message.mediaType());
        break;
    case Destination::WaybillDetail:
        screen = new TRVSearchWaybillDetailViewController(waybillID);
        break;
    case Destination::OwnWaybillDetailHK:
        screen = new TRVWaybillDetailViewController_HK(waybillID, 0);
        break;
    case Destination::WaybillDetailHMT:
        screen = new TRVSearchWaybillDetailViewController_HMT(
            waybillID, TRVSearchWaybillDetailViewController_HMT::Opened::ForTheMember);
        break;
    case Destination::None:
        break;
    }
    // One push serves all the cases above, so a new destination only has to set the pointer.
    if (screen)
        TRVPageUtility::pushViewController(screen, this, true);
}
