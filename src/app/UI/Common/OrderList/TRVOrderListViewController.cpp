/*
 * Runs the order screen around two paged lists, one for each segment, with a single table that
 * draws whichever is selected. A page request goes out through sendPageRequest, its answer returns
 * through a listener callback to takeListAnswer, and refreshUI then makes the table read its rows
 * again from the list. Reminders, cancels and deletions travel the same data controller but are
 * matched to their answers by held tickets, and a successful one reloads the first page. The views
 * exist only after viewDidLoad, so the answer callbacks check for that before they touch them.
 */
#include "UI/Common/OrderList/TRVOrderListViewController.h"

#include "Persistence/TRVRegionWritingStyle.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/OrderList/TRVOrderListRules.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/OrderList/TRVMySendCells_HMT.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"

#include <QEvent>

namespace {

using namespace TRVOrderListRules;

// An order without a number gives an empty text, which the row actions below take as nothing to
// act on. Both paged lists are given this function too.
QString orderNumber(const TRVOrderSummaryItemOutputUIData& order) { return order.orderID().value_or(QString()); }

using TRVOptionalText::text;

} // namespace

TRVOrderListViewController::TRVOrderListViewController(QObject* parent)
    : TRVBaseViewController(parent)
    , m_unfinished(PageSize, orderNumber, TRVPagedListModel::Paging::ByPage, orderTypeOf(UnfinishedSegment))
    , m_historical(PageSize, orderNumber, TRVPagedListModel::Paging::ByPage, orderTypeOf(HistorySegment))
{
}

// Undoes the registration made at the end of viewDidLoad, so that no answer is delivered to a
// destroyed controller.
TRVOrderListViewController::~TRVOrderListViewController() { resignDataControllerListener(); }

// Every value other than the unfinished segment leads to the history list, so a third segment
// would need its own branch here and in currentSegment.
TRVOrderListViewController::OrderList& TRVOrderListViewController::list(int segment)
{
    return segment == UnfinishedSegment ? m_unfinished : m_historical;
}

const TRVOrderListViewController::OrderList& TRVOrderListViewController::list(int segment) const
{
    return segment == UnfinishedSegment ? m_unfinished : m_historical;
}

// Before viewDidLoad has made the control there is no selection to read, and the unfinished
// segment is the answer.
int TRVOrderListViewController::currentSegment() const
{
    return m_sendTypeControl && m_sendTypeControl->selectedIndex() != UnfinishedSegment ? HistorySegment
                                                                                          : UnfinishedSegment;
}

QList<TRVOrderSummaryItemOutputUIData> TRVOrderListViewController::orders(int segment) const
{
    return list(segment).visible();
}

const TRVPagedListModel& TRVOrderListViewController::paging(int segment) const { return list(segment).model(); }

void TRVOrderListViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的订单"));
    QWidget* root = view();
    m_sendTypeControl = TRVSegmentedListViews::segmentBand(
        root, {segmentTitle(UnfinishedSegment, 0), segmentTitle(HistorySegment, 0)});
    m_sendTypeControl->setObjectName(QStringLiteral("sendTypeControl"));
    connect(m_sendTypeControl, &ui::SegmentedControl::valueChanged, this,
            &TRVOrderListViewController::sendTypeControlValueChaned);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    // The screen's views at the points of its design, for the view's size.
    ui::layoutOnResize(root, [this] { layoutViews(); });
    TRVSegmentedListViews::placeTable(m_tableview, root, QColor(242, 242, 242));
    // cellForRow dequeues by these identifiers and casts the result without a check, so each
    // identifier must go on making the class it is paired with here.
    m_tableview->registerCell(TRVMySendBaseCell_HMT::reuseIdentifier(), [] { return new TRVMySendBaseCell_HMT; });
    m_tableview->registerCell(TRVMySendHistoryCell_HMT::reuseIdentifier(),
                              [] { return new TRVMySendHistoryCell_HMT; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    const TRVSegmentedListViews::EmptyPanel empty = TRVSegmentedListViews::emptyPanel(
        root, m_tableview, QStringLiteral("placeholderView"), TRVLocalizedString("暂无相关订单信息"));
    m_placeholderView = empty.panel;
    m_tipImageView = empty.picture;
    m_tipImageView->setImage(ui::Image::named(QStringLiteral("mylanx_order_none")));
    m_tipLabel = empty.tip;

    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_unfinished.model(), [this] { loadFirstPage(); }, [this] { loadMorePage(); });
    // One table serves both lists, so the same indicators follow the second model as well.
    m_indicators->follow(m_historical.model());
    // Comes last: an answer can lead straight to refreshUI, which needs the control, the table and
    // the placeholder made above.
    registDataControllerListener();
}

void TRVOrderListViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // The current list's model decides which page to ask for. When it offers none, loadMorePage
    // only draws the loaded orders again, so coming back from a detail does not force a reload.
    loadMorePage();
}

void TRVOrderListViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    // Both lists are told, not just the one on screen: switching segments does not stop a request
    // the other list has already sent.
    m_unfinished.model().endIndicators();
    m_historical.model().endIndicators();
}

void TRVOrderListViewController::layoutViews()
{
    QWidget* root = view();
    m_tableview->setGeometry(0, TRVSegmentedListViews::BandHeight, root->width(),
                             root->height() - TRVSegmentedListViews::BandHeight);
    // Copied after the table has its new size, so that the message for an empty list covers
    // exactly the table's area.
    m_placeholderView->setGeometry(m_tableview->geometry());
}

// --- Pages ----------------------------------------------------------------------------

void TRVOrderListViewController::showLoggedOut()
{
    // The logout and authorisation callbacks and memberDidChange check isViewLoaded before they
    // come here, because the placeholder is null until viewDidLoad.
    m_placeholderView->show();
    showLoadingView(false);
    // Nothing is awaited any more, and the indicators end.
    m_unfinished.model().stop();
    m_historical.model().stop();
}

void TRVOrderListViewController::memberDidChange()
{
    // Done even when no view is loaded. A cancel question still open then finds no number in
    // clickedButtonAtIndex, so a late yes sends nothing for the next member.
    m_cancelID.clear();
    if (!isViewLoaded())
        return;
    m_tableview->setEditing(false, false);
    showLoggedOut();
    // Both titles are reset by hand because refreshUI recounts only the segment on screen; the
    // other would keep the count of the member who left.
    setSendTypeControlOrderCount(0, UnfinishedSegment);
    setSendTypeControlOrderCount(0, HistorySegment);
    refreshUI();
}

void TRVOrderListViewController::loadFirstPage()
{
    m_tableview->setEditing(false, true);
    if (!DCManager().isLogin()) {
        showLoggedOut();
        return;
    }
    // Unlike loadMore, reload always hands back a request, so each call made while logged in sends
    // one.
    sendPageRequest(list(currentSegment()).model().reload());
}

void TRVOrderListViewController::loadMorePage()
{
    m_tableview->setEditing(false, true);
    if (!DCManager().isLogin()) {
        showLoggedOut();
        return;
    }
    OrderList& orders = list(currentSegment());
    if (const auto request = orders.model().loadMore()) {
        sendPageRequest(*request);
        return;
    }
    // With no request to send, the loading view goes only if the list awaits nothing. Otherwise
    // the answer still on its way takes it down in takeListAnswer.
    if (!orders.model().waiting())
        showLoadingView(false);
    refreshUI();
}

void TRVOrderListViewController::sendPageRequest(const TRVPagedListModel::Request& request)
{
    // The message for an empty list is hidden while a page is on its way; refreshUI decides again
    // once the answer is in.
    m_placeholderView->hide();
    showLoadingView(true);
    TRVOrderListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(request.pageSize));
    input.setOrderType(request.kind);
    // The cached first page may be heard inside the call.
    const TRVAnswerTicket ticket = DCManager().getOrderListWithData(&input);
    // The list is found from the request's own kind, 2 for unfinished and otherwise history, not
    // from the selected segment, so the ticket reaches the model of the list that asked.
    list(request.kind == orderTypeOf(UnfinishedSegment) ? UnfinishedSegment : HistorySegment).model().sent(ticket);
}

void TRVOrderListViewController::TRVDataController_GetUnfinishedOrderListDidFinished(const TRVOutputUIData* data)
{
    takeListAnswer(UnfinishedSegment, data);
}

void TRVOrderListViewController::TRVDataController_GetHistoricalOrderListDidFinished(const TRVOutputUIData* data)
{
    takeListAnswer(HistorySegment, data);
}

void TRVOrderListViewController::takeListAnswer(int segment, const TRVOutputUIData* data)
{
    // The cast gives null for missing data as well as for another type, and both end here without
    // touching the lists.
    const auto* page = dynamic_cast<const TRVOrderListOutputUIData*>(data);
    if (!page || !isViewLoaded())
        return;
    auto answer = TRVPagedListModel::Answer::to(page);
    answer.kind = orderTypeOf(segment);
    answer.success = page->isSuccess();
    answer.isCache = page->isCache();
    // A cached page brings rows but no paging figures; those are read only from an answer that did
    // not come from the cache.
    if (!page->isCache())
        answer.readPaging(*page);
    const auto outcome = list(segment).take(answer, page->orders().value_or(QList<TRVOrderSummaryItemOutputUIData>()));
    // An answer the list does not accept must leave the screen as it is, the loading view
    // included.
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    // A cached answer keeps the loading view up, since the server's own answer is still to come.
    // An answer for the other segment keeps it too, as the view then belongs to the segment on
    // screen.
    if (!page->isCache() && segment == currentSegment())
        showLoadingView(false);
    // The table shows only the selected list, so an answer for the other one changes nothing but
    // the count in its title.
    if (segment == currentSegment())
        refreshUI();
    else
        setSendTypeControlOrderCount(list(segment).count(), segment);
}

// Placeholder, title and rows are all derived from the current list, so call this after each
// change to that list; otherwise the table's row count and the list drift apart.
void TRVOrderListViewController::refreshUI()
{
    const int segment = currentSegment();
    m_placeholderView->setVisible(list(segment).isEmpty());
    setSendTypeControlOrderCount(list(segment).count(), segment);
    m_tableview->reloadData();
}

void TRVOrderListViewController::setSendTypeControlOrderCount(int count, int segment)
{
    // The segment number doubles as the control's index, so a value outside the two is dropped
    // before it reaches setTitle.
    if (segment == UnfinishedSegment || segment == HistorySegment)
        m_sendTypeControl->setTitle(segmentTitle(segment, count), segment);
}

void TRVOrderListViewController::sendTypeControlValueChaned(int segment)
{
    // The parameter is not needed because the calls below read the control's selection through
    // currentSegment. A pending cancel question is dropped, the orders already loaded for the new
    // segment are drawn at once, and then its first page is asked for afresh.
    Q_UNUSED(segment);
    m_cancelID.clear();
    refreshUI();
    loadFirstPage();
}

// --- Rows -----------------------------------------------------------------------------

int TRVOrderListViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return list(currentSegment()).count();
}

int TRVOrderListViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    const auto order = list(currentSegment()).itemAt(path.row);
    // Must pick the same cell kind as cellForRow, or a row gets the wrong height. Both use 9 for a
    // row without an order, which cellKind turns into the base cell (155) for unfinished orders
    // and the history cell (115) in the history.
    return rowHeight(cellKind(currentSegment(), order ? order->orderStatusEnum() : 9));
}

int TRVOrderListViewController::estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    // Only an estimate: an unfinished order of status 7 is counted as 155 here, while heightForRow
    // gives it 115.
    return rowHeight(currentSegment() == HistorySegment ? CellKind::History : CellKind::Base);
}

int TRVOrderListViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

int TRVOrderListViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Has to agree with viewForFooter, which makes a footer for the history segment alone.
    return currentSegment() == HistorySegment ? FooterHeight : 0;
}

QWidget* TRVOrderListViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(section);
    if (currentSegment() != HistorySegment)
        return nullptr;
    // Made for each reload: the table owns the footer it is given.
    m_footView = new QWidget;
    m_footView->setObjectName(QStringLiteral("footView"));
    m_footView->resize(table->width(), FooterHeight);
    TRVSegmentedListViews::fill(m_footView, QColor(245, 245, 245));
    ui::Button* clear = TRVButtonUtility::clearFooterButton(m_footView, TRVLocalizedString("清空全部"));
    clear->setObjectName(QStringLiteral("clearButton"));
    connect(clear, &ui::Button::clicked, this, &TRVOrderListViewController::clearButtonTouched);
    return m_footView;
}

// Cells are reused, so whatever depends on the order has to be set on each pass, the empty cases
// included; a value left out would show the previous row's. The captions come first because a row
// without an order returns with them alone.
ui::TableViewCell* TRVOrderListViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const int segment = currentSegment();
    const auto order = list(segment).itemAt(path.row);
    const int status = order ? order->orderStatusEnum() : 9;
    const QString id = order ? orderNumber(*order) : QString();
    // The blocks stay with the cell, which may outlive this controller; the guarded pointer turns
    // null then and the tap does nothing.
    QPointer<TRVOrderListViewController> self(this);
    if (cellKind(segment, status) == CellKind::History) {
        auto* cell = static_cast<TRVMySendHistoryCell_HMT*>(
            table->dequeueReusableCell(TRVMySendHistoryCell_HMT::reuseIdentifier()));
        cell->setCaption(cell->orderNameLabel(), TRVCaptionText(TRVLocalizedString("订单号")));
        cell->setCaption(cell->orderDateTimeNameLabel(), TRVCaptionText(TRVLocalizedString("下单时间")));
        cell->setCaption(cell->cancelDateTimeNameLabel(), TRVCaptionText(TRVLocalizedString("消单时间")));
        cell->setCaption(cell->waybillNameLabel(), TRVCaptionText(TRVLocalizedString("运单号")));
        if (!order)
            return cell;
        cell->orderNumLabel()->setText(id);
        cell->orderDateTimeLabel()->setText(text(order->orderTime()));
        cell->cancelDateTimeLabel()->setText(text(order->cancelTime()));
        cell->setOrderStatus(text(order->orderStatus()));
        const QString waybill = text(order->waybillID());
        // A cancelled order (status 7) gets the text for no waybill even when it carries a number,
        // and its waybill cannot be opened.
        if (status != 7 && !waybill.isEmpty()) {
            cell->waybillNumLabel()->setText(waybill);
            cell->waybillNumLabel()->setTextColor(QColor(51, 153, 255));
            cell->setShowWaybillDetailBlock([self, waybill] {
                if (self)
                    self->showWaybillDetail(waybill);
            });
        } else {
            cell->waybillNumLabel()->setText(TRVLocalizedString("暂无相关运单信息"));
            cell->waybillNumLabel()->setTextColor(QColor(60, 60, 60));
            // The empty block replaces the one a reused cell may still hold, which would open
            // another order's waybill.
            cell->setShowWaybillDetailBlock({});
        }
        return cell;
    }
    auto* cell = static_cast<TRVMySendBaseCell_HMT*>(
        table->dequeueReusableCell(TRVMySendBaseCell_HMT::reuseIdentifier()));
    cell->setCaption(cell->orderNameLabel(), TRVCaptionText(TRVLocalizedString("订单号")));
    // Status 5 labels the same order time as a booking time; the other codes call it the time of
    // ordering.
    cell->setCaption(cell->orderDatetimeNameLabel(),
                     TRVCaptionText(status == 5 ? TRVLocalizedString("预约时间") : TRVLocalizedString("下单时间")));
    if (!order)
        return cell;
    cell->orderNumLabel()->setText(id);
    cell->orderDatetimeLabel()->setText(text(order->orderTime()));
    cell->leftButton()->show();
    cell->setIsCancel(status == 7);
    // Just the exact text "Y" counts as reminded; a lower-case "y" does not.
    cell->setIsRemain(text(order->isRemind()) == QLatin1String("Y"));
    cell->setOrderStatus(text(order->orderStatus()));
    // The buttons keep the order's number, not the row.
    cell->setCancelBlock([self, id](bool) {
        if (self)
            self->askToCancel(id);
    });
    cell->setRemindBlock([self, id](bool) {
        if (self)
            self->remindOrder(id);
    });
    // Set for each row in both directions, as a reused cell may come with the button shown or
    // hidden.
    cell->rightButton()->setVisible(
        showsRemind(status, text(order->orderTime()), text(order->updatetime()), remindAllowed()));
    return cell;
}

bool TRVOrderListViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return currentSegment() == HistorySegment;
}

void TRVOrderListViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                    const ui::IndexPath& path)
{
    if (style == ui::EditingStyle::Delete && currentSegment() == HistorySegment) {
        // The row is turned into a number at once, because deleteOrders hides rows and shifts the
        // positions after them. A row without a number deletes nothing, but editing still ends
        // below.
        const QString id = m_historical.idAt(path.row);
        if (!id.isEmpty())
            deleteOrders({id});
    }
    table->setEditing(false);
}

void TRVOrderListViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    // While the table is being edited, a tap only clears the selection and opens no detail.
    if (table->isEditing())
        return;
    const QString id = list(currentSegment()).idAt(path.row);
    // The region's makeOrderDetail may return null, and then nothing is pushed.
    if (TRVBaseViewController* detail = id.isEmpty() ? nullptr : makeOrderDetail(id))
        TRVPageUtility::pushViewController(detail, this, true);
}

void TRVOrderListViewController::showWaybillDetail(const QString& waybillID)
{
    if (TRVBaseViewController* detail = makeWaybillDetail(waybillID))
        TRVPageUtility::pushViewController(detail, this, true);
}

// --- Remind, cancel, delete -----------------------------------------------------------

void TRVOrderListViewController::remindOrderWithIndex(int row) { remindOrder(m_unfinished.idAt(row)); }

void TRVOrderListViewController::cancelOrderWithIndex(int row) { askToCancel(m_unfinished.idAt(row)); }

void TRVOrderListViewController::remindOrder(const QString& orderID)
{
    if (orderID.isEmpty())
        return;
    showLoadingView(true);
    TRVOrderChangeInputUIData input;
    input.setOrderID(orderID);
    // One request type serves two actions: 1 here reminds, 2 in clickedButtonAtIndex cancels. Both
    // tickets go to m_changeTickets, and both answers end in changeAnswered.
    input.setOperationType(1);
    m_changeTickets.hold(DCManager().changeOrderWithData(&input));
}

void TRVOrderListViewController::askToCancel(const QString& orderID)
{
    // There is one slot for the order in question, so a second question replaces the first. An
    // empty number is caught when the alert is answered.
    m_cancelID = orderID;
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("取消订单") + QStringLiteral("?"),
                                    TRVLocalizedString("否"), {TRVLocalizedString("是")}, this);
    // Both questions answer to the same delegate method, which tells them apart by this tag alone.
    alert->setTag(CancelAlertTag);
    alert->show(this);
}

void TRVOrderListViewController::clearButtonTouched()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("清空全部") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    alert->setTag(ClearAlertTag);
    alert->show(this);
}

void TRVOrderListViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (alert->tag() == CancelAlertTag) {
        // Copied and cleared before any check, so that yes and no alike end the question and a
        // second answer finds nothing to cancel.
        const QString id = m_cancelID;
        m_cancelID.clear();
        // The order chosen, by its number: a reload since the tap cannot cancel another order.
        if (buttonIndex != 1 || id.isEmpty() || !m_unfinished.itemWithID(id))
            return;
        showLoadingView(true);
        TRVOrderChangeInputUIData input;
        input.setOrderID(id);
        input.setOperationType(2);
        input.setMemo(QString());
        m_changeTickets.hold(DCManager().changeOrderWithData(&input));
    } else if (alert->tag() == ClearAlertTag && buttonIndex == 1) {
        // The history orders loaded so far; the ones not loaded stay.
        QStringList ids;
        // Orders without a number cannot be named in the request and are skipped; if none is left,
        // no request is sent.
        for (const TRVOrderSummaryItemOutputUIData& order : m_historical.visible())
            if (!orderNumber(order).isEmpty())
                ids << orderNumber(order);
        if (!ids.isEmpty())
            deleteOrders(ids);
    }
}

void TRVOrderListViewController::deleteOrders(const QStringList& orderIDs)
{
    showLoadingView(true);
    TRVOrderDeleteInputUIData input;
    input.setOrderIDs(orderIDs);
    m_deleteTickets.hold(DCManager().deleteOrderWithData(&input));
    // The rows vanish before the server has answered. The list keeps the deletion open until
    // TRVDataController_DeleteOrderDidFinished settles it as done or failed.
    m_historical.hideForDeletion(orderIDs);
    refreshUI();
}

void TRVOrderListViewController::TRVDataController_ChangeOrderDidFinished(const TRVOutputUIData* data)
{
    if (!isViewLoaded() || !m_changeTickets.take(data))
        return;
    changeAnswered(data);
}

void TRVOrderListViewController::TRVDataController_DeleteOrderDidFinished(const TRVOutputUIData* data)
{
    if (!isViewLoaded() || !m_deleteTickets.take(data))
        return;
    // Settled before changeAnswered, which on success reloads the list; refreshUI in between shows
    // the outcome even when the deletion failed and no reload follows.
    m_historical.settleDeletion(data && data->isSuccess());
    refreshUI();
    changeAnswered(data);
}

void TRVOrderListViewController::changeAnswered(const TRVOutputUIData* data)
{
    // Has to come before loadFirstPage, which puts the loading view up again for its own request;
    // the other way round that page would load with no sign of it.
    showLoadingView(false);
    // The reload is for the segment now on screen, which may not be the one the changed order
    // belongs to.
    if (data && data->isSuccess())
        loadFirstPage();
    // Shown for success and failure alike. No delegate is passed, so closing it does not reach
    // clickedButtonAtIndex.
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"));
    alert->show(this);
}

void TRVOrderListViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    // The login state decides, not the answer: while the member is still logged in, the list stays
    // as it is.
    if (isViewLoaded() && !DCManager().isLogin())
        showLoggedOut();
}

void TRVOrderListViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    // Here the login state is not asked, unlike after a logout: a failed authorisation is enough
    // to stop both lists and show the placeholder.
    if (isViewLoaded())
        showLoggedOut();
}
