/*
 * Drives the sent-shipments screen: three paged lists, one per kind, share one table, and the
 * selected segment decides which of them it reads. Rows reach the table through rowAt, which lays
 * this screen's own edits (m_changes, keyed by order number) over the server's records, and
 * rowClassOf, which picks the cell class for measuring and for drawing. A list request leaves
 * through send and returns through listAnswer, which also keeps the server time that decides the
 * order buttons. Hastening, cancelling and deleting alter the display first and hold a ticket, so
 * their answers can be told from answers to other screens' requests.
 */
#include "UI/Mainland/Send/TRVSendViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderListOutputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Send/SendCell/TRVSendOrderCells.h"
#include "UI/Mainland/Send/SendCell/TRVSendWaybillCells.h"
#include "UI/Mainland/Send/TRVSendUtils.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

#include "NotificationCenter.h"
#include "Scheduler.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "table/TableView.h"

using namespace TRVSegmentedListViews;

namespace {

using TRVOptionalText::text;

// Statuses that make a row a waybill whatever its order type. "7", which a cancel made here
// writes, is not among them, so a row cancelled here is still treated as an order.
const QStringList kWaybillStates = {QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};

bool isWaybillRow(const TRVSendWaybillOrderSummaryItemOutputUIData& item)
{
    return kWaybillStates.contains(text(item.waybillStatus()));
}

const QString kUploadNotification = QStringLiteral("TRVGoodsDetailViewControllerBeginUploadingNotification");

// The row class of a not-signed row.
enum class NotSignedRow { Waybill, Order, OrderWithoutOp, PrintWithoutOp, Print, LinShe, Other };

// The status is tested before the order type: a record of type "0" with status "8" is a waybill
// row, and its type is not looked at.
NotSignedRow notSignedRow(const TRVSendWaybillOrderSummaryItemOutputUIData& item, const std::optional<QString>& serverTime)
{
    if (isWaybillRow(item))
        return NotSignedRow::Waybill;
    const QString type = text(item.orderType());
    // One allowed operation is enough: a result of 2 (cancel only) still picks the cell that is
    // given the hasten and cancel handles.
    if (type == QStringLiteral("0") || type == QStringLiteral("1"))
        return getOperationTypeOnShipmentOrder(item, serverTime) != 0 ? NotSignedRow::Order : NotSignedRow::OrderWithoutOp;
    if (type == QStringLiteral("2"))
        return text(item.waybillStatus()) == QStringLiteral("7") ? NotSignedRow::PrintWithoutOp : NotSignedRow::Print;
    if (type == QStringLiteral("3"))
        return NotSignedRow::LinShe;
    return NotSignedRow::Other;
}

// The cell class that draws a row: its identifier, its height for the row's
// record, whether its buttons push from the list, and whether the row is of
// no kind the list knows (it shows nothing then).
struct RowClass
{
    QString identifier;
    // Used in place of a measured height when there is no record or the row shows nothing.
    int oneLineHeight = 0;
    int (*height)(const TRVSendWaybillOrderSummaryItemOutputUIData& record, int width) = nullptr;
    // When false, cellForRow hands the cell a null controller.
    bool owner = true;
    bool showsNothing = false;
};

// Takes identifier, height and measuring function from the same cell class, so they cannot
// disagree; showsNothing keeps its default of false.
template <class Cell> RowClass rowClass(bool owner = true)
{
    return {Cell::reuseIdentifier(), Cell::Height, &TRVSendCellBase::rowHeightOf<Cell>, owner};
}

// Both heightForRow and cellForRow choose through this function; with the same record and server
// time they get the same class, which keeps a row's height in step with the cell drawn in it.
RowClass rowClassOf(int kind, const std::optional<TRVSendWaybillOrderSummaryItemOutputUIData>& item,
                    const std::optional<QString>& serverTime)
{
    if (kind == TRVSendViewController::Signed)
        return rowClass<TRVSendSignedCell>();
    if (kind == TRVSendViewController::Cancelled)
        return {TRVSendCanceledCell::reuseIdentifier(), TRVSendCanceledCell::Height, &TRVSendCanceledCell::rowHeight, false};
    // A missing record is treated like an unknown kind.
    switch (item ? notSignedRow(*item, serverTime) : NotSignedRow::Other) {
    case NotSignedRow::Waybill:
        return rowClass<TRVSendUnSignedCell>();
    case NotSignedRow::Order:
        return rowClass<TRVSendUnSignedOrderCell>();
    case NotSignedRow::OrderWithoutOp:
        return rowClass<TRVSendUnSignedOrderWithoutOpCell>();
    case NotSignedRow::Print:
        return rowClass<TRVSendUnSignedPrintCell>();
    case NotSignedRow::PrintWithoutOp:
        return rowClass<TRVSendUnSignedPrintWithoutOpCell>(false);
    case NotSignedRow::LinShe:
        return rowClass<TRVSendUnSignedLinSheCell>();
    case NotSignedRow::Other:
        break;
    }
    // An unknown row borrows the plain waybill cell, because dequeuing needs a registered
    // identifier; the flag then makes cellForRow blank the cell and heightForRow use the one-line
    // height.
    RowClass nothing = rowClass<TRVSendUnSignedCell>();
    nothing.showsNothing = true;
    return nothing;
}

// What one answered upload step means for its order's row: the upload goes
// on, it ended with every piece sent, or it ended on a refused piece (no
// further piece is sent then). The text piece alone ends a text-only upload;
// otherwise the last photo does.
enum class UploadStep { GoesOn, AllSent, Failed };

UploadStep uploadStepOf(const TRVGoodsDetailUploadOutputUIData& step)
{
    if (!step.isSuccess())
        return UploadStep::Failed;
    if (text(step.mediaType()) == QStringLiteral("0"))
        return UploadStep::AllSent;
    const bool photo = text(step.curMediaType()) == QStringLiteral("1");
    // With a media count of 3, the photo of index 2 lets the upload go on and the one of index 3
    // ends it. Text that is no number reads as 0.
    return photo && text(step.mediaIndex()).toInt() >= text(step.mediaCount()).toInt() ? UploadStep::AllSent
                                                                                        : UploadStep::GoesOn;
}

} // namespace

TRVSendViewController::TRVSendViewController(QObject* parent) : TRVShipmentListBase(parent)
{
    // The order number identifies a row in its list: rowOf, idAt and hideForDeletion work with it,
    // and m_changes uses the same key.
    const auto orderID = [](const Item& item) { return text(item.orderID()); };
    // The kind is the index into m_lists as well as the number each list is built with, so the
    // values of Kind must stay 0 to 2 to fit the array.
    for (int kind : {Cancelled, Signed, NotSigned})
        m_lists[kind] = std::make_unique<List>(PageSize, orderID, TRVPagedListModel::Paging::ByTotal, kind);
}

// Segments and kinds run in opposite directions: segment 0 is kind 2, segment 1 is kind 1 and
// segment 2 is kind 0. Passing one where the other is expected compiles but swaps the outer two
// lists.
int TRVSendViewController::kindOfSegment(int segment)
{
    switch (segment) {
    case 1:
        return Signed;
    case 2:
        return Cancelled;
    default:
        return NotSigned;
    }
}

int TRVSendViewController::selectedKind() const
{
    // Before the segmented control exists, segment 0 is assumed, which gives NotSigned.
    return kindOfSegment(m_signTypeControl ? m_signTypeControl->selectedIndex() : 0);
}

void TRVSendViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("寄出快件"));
    QWidget* root = view();
    fill(root, QColor(245, 245, 245));
    auto* table = new ui::TableView(ui::TableView::Style::Plain, root);
    // Each identifier rowClassOf can return is registered here. A new row class needs its own
    // line, since cellForRow dequeues by that identifier.
    table->registerCell(TRVSendUnSignedCell::reuseIdentifier(), [] { return new TRVSendUnSignedCell; });
    table->registerCell(TRVSendSignedCell::reuseIdentifier(), [] { return new TRVSendSignedCell; });
    table->registerCell(TRVSendUnSignedPrintCell::reuseIdentifier(), [] { return new TRVSendUnSignedPrintCell; });
    table->registerCell(TRVSendUnSignedPrintWithoutOpCell::reuseIdentifier(),
                        [] { return new TRVSendUnSignedPrintWithoutOpCell; });
    table->registerCell(TRVSendUnSignedLinSheCell::reuseIdentifier(), [] { return new TRVSendUnSignedLinSheCell; });
    table->registerCell(TRVSendUnSignedOrderCell::reuseIdentifier(), [] { return new TRVSendUnSignedOrderCell; });
    table->registerCell(TRVSendUnSignedOrderWithoutOpCell::reuseIdentifier(),
                        [] { return new TRVSendUnSignedOrderWithoutOpCell; });
    table->registerCell(TRVSendCanceledCell::reuseIdentifier(), [] { return new TRVSendCanceledCell; });
    // The segment on screen is the first: the not-signed list binds the indicators.
    buildListViews({TRVLocalizedString("未签收"), TRVLocalizedString("已签收"), TRVLocalizedString("已取消")}, table,
                   QColor(245, 245, 245), QStringLiteral("backgroudView"), TRVLocalizedString("暂无相关运单信息"));
    m_signTypeControl->setFont(ui::Font::system(15));
    for (int kind : {Cancelled, Signed})
        followModel(list(kind).model());
    // The guarded pointer becomes null once the controller is destroyed, so a notification
    // delivered after that does nothing.
    QPointer<TRVSendViewController> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUploadNotification, [self](const platform::Notification& notification) {
            if (self)
                self->uploadMediaCallback(notification);
        });
    // The first page is requested last, when the table and the panel that its answer updates are
    // in place.
    headerRefreshing();
}

std::optional<TRVSendViewController::Item> TRVSendViewController::rowAt(int kind, int row) const
{
    // This is a copy: the edits below are laid on it and leave the list's own record as the server
    // sent it.
    std::optional<Item> item = list(kind).itemAt(row);
    // The changes made here are to not-signed rows; the other lists show the server's rows.
    if (!item || kind != NotSigned)
        return item;
    const auto change = m_changes.constFind(text(item->orderID()));
    if (change != m_changes.constEnd()) {
        // Only fields that were set replace the server's. A row that was just hastened has
        // isRemind overlaid and keeps its status, times and photo count.
        if (change->isRemind)
            item->setIsRemind(change->isRemind);
        if (change->waybillStatus)
            item->setWaybillStatus(change->waybillStatus);
        if (change->cannelOrderTime)
            item->setCannelOrderTime(change->cannelOrderTime);
        if (change->uploadStatus)
            item->setUploadStatus(change->uploadStatus);
        if (change->imageCount)
            item->setImageCount(change->imageCount);
    }
    return item;
}

QList<TRVSendViewController::Item> TRVSendViewController::rows(int kind) const
{
    QList<Item> shown;
    // The dereference relies on the list having a record for each row below count().
    for (int row = 0; row < list(kind).count(); ++row)
        shown << *rowAt(kind, row);
    return shown;
}

// --- Loading

void TRVSendViewController::headerRefreshing()
{
    send(list(selectedKind()).model().reload());
}

void TRVSendViewController::footerRefreshing()
{
    // The model may have no further page to ask for; then there is no request and nothing is sent.
    const std::optional<TRVPagedListModel::Request> request = list(selectedKind()).model().loadMore();
    if (request)
        send(*request);
}

// Sends one page request for the list named in the request, which need not be the selected one:
// refused changes and deletions reload their own list through here.
void TRVSendViewController::send(const TRVPagedListModel::Request& request)
{
    if (stopWhenLoggedOut(list(request.kind).model())) {
        // No answer will follow in this case, so the controls are released here instead of in
        // listAnswer.
        setControlsEnabled(true);
        return;
    }
    showLoadingView(true);
    // The controls stay disabled until listAnswer accepts the answer.
    setControlsEnabled(false);
    TRVSendWaybillOrderListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(PageSize));
    input.setIsSign(request.kind);
    // The ticket of the request goes to the model that made it, which lets takePage recognise the
    // matching answer.
    list(request.kind).model().sent(DCManager().getSendWaybillOrderListWithData(&input));
}

void TRVSendViewController::TRVDataController_GetSendWaybillOrderListUnDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer(NotSigned, data);
}

void TRVSendViewController::TRVDataController_GetSendWaybillOrderListDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer(Signed, data);
}

void TRVSendViewController::TRVDataController_GetSendWaybillOrderListCancelDidFinished(const TRVOutputUIData* data)
{
    listAnswer(Cancelled, data);
}

// The kind comes from the callback that fired, not from the selected segment, so an answer settles
// its own list even when another one is on screen.
void TRVSendViewController::listAnswer(int kind, const TRVOutputUIData* data)
{
    TRVPagedListModel::Answer answer;
    const TRVPagedListModel::Outcome outcome =
        takePage<TRVSendWaybillOrderListOutputUIData>(list(kind), kind, data, nullptr, &answer);
    // An ignored answer must not touch the loading view or the controls, as the request they
    // belong to may still be pending.
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    const bool success = answer.success;
    showLoadingView(false);
    setControlsEnabled(true);
    if (success) {
        // One server time serves all three lists. A page without a time leaves the earlier one in
        // force.
        if (const auto* page = recordAs<TRVSendWaybillOrderListOutputUIData>(data); page->serverTime())
            m_serverTime = page->serverTime();
    }
    // The server's rows are the truth again: changes made here are in them or were refused.
    if (outcome == TRVPagedListModel::Outcome::Replace && kind == NotSigned)
        m_changes.clear();
    // The page is already stored in its list; the table and the panel show another kind and are
    // left alone.
    if (kind != selectedKind())
        return;
    updateEmptyPanel(kind, success);
    m_tableview->reloadData();
}

// The changes shown on rows and the orders a question was about were the last member's.
void TRVSendViewController::forgetMemberState()
{
    m_changes.clear();
    m_serverTime.reset();
    m_cancelOrderID.clear();
    m_deleteOrderID.clear();
}

void TRVSendViewController::showRows()
{
    updateEmptyPanel(selectedKind(), true);
    m_tableview->reloadData();
}

void TRVSendViewController::updateEmptyPanel(int kind, bool answered)
{
    // A failed load hides the panel even if the list is empty, because a failure does not prove
    // that there are no shipments.
    m_emptyPanel->setVisible(answered && list(kind).isEmpty());
}

void TRVSendViewController::signTypeControlValueChanged(int index)
{
    const int kind = kindOfSegment(index);
    // The panel spoke for the segment just left. For an empty list the coming answer decides again
    // whether to show it.
    m_emptyPanel->hide();
    // A list that already has rows is shown as it stands, without a request; an empty one is asked
    // for again at each visit.
    if (list(kind).isEmpty())
        headerRefreshing();
    m_tableview->reloadData();
}

// --- Rows

// A row grows for what wraps on it (its step, a cancelled row's route), by the
// calculation its cell lays itself out with.
int TRVSendViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const int kind = selectedKind();
    const std::optional<Item> item = rowAt(kind, path.row);
    const RowClass row = rowClassOf(kind, item, m_serverTime);
    return item && !row.showsNothing ? row.height(*item, table->width()) : row.oneLineHeight;
}

// Every list grows a page at a time (the delivered and the cancelled ones for
// as long as the member's history goes back): a row is measured as it comes
// into view, placed at its kind's one-line height until then (a shipment on
// its way at the plain waybill row's, whatever class it turns out to be).
int TRVSendViewController::estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    switch (selectedKind()) {
    case Signed:
        return TRVSendSignedCell::Height;
    case Cancelled:
        return TRVSendCanceledCell::Height;
    default:
        return TRVSendUnSignedCell::Height;
    }
}

ui::TableViewCell* TRVSendViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const int kind = selectedKind();
    const std::optional<Item> item = rowAt(kind, path.row);
    const RowClass row = rowClassOf(kind, item, m_serverTime);
    // The cast holds as long as each registered cell class derives from TRVSendCellBase.
    auto* cell = static_cast<TRVSendCellBase*>(table->dequeueReusableCell(row.identifier));
    // A row of an unknown kind shows nothing, of its own or of the row the
    // cell showed before, and opens nothing.
    if (!item || row.showsNothing) {
        cell->showNothing();
        return cell;
    }
    // Set for both cases, since a reused cell may still carry the owner of the row it showed
    // before.
    cell->setOwnCtl(row.owner ? this : nullptr);
    if (auto* order = qobject_cast<TRVSendUnSignedOrderCell*>(cell)) {
        // The handles keep the order's number, never the row: a reload in between cannot hit another order.
        const QString orderID = text(item->orderID());
        QPointer<TRVSendViewController> self(this);
        // The cell receives the same server time that chose its class, before updateWithData fills
        // it.
        order->setServerTime(m_serverTime);
        order->setHastenHandle([self, orderID] {
            if (self)
                self->hastenOrderWithIndex(self->list(NotSigned).rowOf(orderID));
        });
        order->setCancelHandle([self, orderID] {
            if (self)
                self->cancelOrderWithIndex(self->list(NotSigned).rowOf(orderID));
        });
    }
    cell->updateWithData(*item);
    return cell;
}

int TRVSendViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Only the signed and cancelled lists offer the clear button, and only while they have rows.
    // viewForFooter asks this method, so the view and its height appear together.
    return selectedKind() != NotSigned && !list(selectedKind()).isEmpty() ? 25 : 0;
}

QWidget* TRVSendViewController::viewForFooter(ui::TableView* table, int section)
{
    return heightForFooter(table, section) > 0 ? clearButton() : nullptr;
}

void TRVSendViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing())
        return;
    const int kind = selectedKind();
    const std::optional<Item> item = rowAt(kind, path.row);
    if (!item)
        return;
    const QString type = text(item->orderType());
    // Signed rows open the waybill and cancelled rows the order. A not-signed row goes by status
    // first: type "2" with status "8" opens the waybill, with status "7" the order, and a type
    // outside "0" to "3" without a waybill status opens nothing.
    const bool openWaybill = kind == Signed || (kind == NotSigned && isWaybillRow(*item));
    const bool openOrder = kind == Cancelled || (kind == NotSigned && !isWaybillRow(*item) &&
                                                 QStringList{QStringLiteral("0"), QStringLiteral("1"),
                                                             QStringLiteral("2"), QStringLiteral("3")}
                                                     .contains(type));
    if (openWaybill)
        TRVPageUtility::pushViewController(new TRVWaybillDetailViewController(text(item->waybillID()), 1), this, true);
    else if (openOrder)
        TRVPageUtility::pushViewController(new TRVMySendDetailViewController(text(item->orderID())), this, true);
}

// --- Hasten and cancel: shown at once; a refusal is told and the segment reloaded.

void TRVSendViewController::hastenOrderWithIndex(int row)
{
    const std::optional<Item> item = rowAt(NotSigned, row);
    if (m_tableview->isEditing() || !item)
        return;
    const QString orderID = text(item->orderID());
    showLoadingView(true);
    // Recorded before the request is sent, so the reload at the end of this method already draws
    // the row as hastened.
    m_changes[orderID].isRemind = QStringLiteral("Y");
    TRVOrderChangeInputUIData input;
    input.setOrderID(orderID);
    input.setOperationType(1);
    answerTickets().hold(DCManager().changeOrderWithData(&input));
    m_tableview->reloadData();
}

void TRVSendViewController::cancelOrderWithIndex(int row)
{
    const std::optional<Item> item = rowAt(NotSigned, row);
    if (m_tableview->isEditing() || !item)
        return;
    // The order number is kept rather than the row, because the list can be reloaded while the
    // question is open. The request is made in clickedButtonAtIndex.
    m_cancelOrderID = text(item->orderID());
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("取消订单") + QLatin1Char('?'),
                                    TRVLocalizedString("否"), {TRVLocalizedString("是")}, this);
    alert->setTag(CancelAlertTag);
    alert->show(this);
}

void TRVSendViewController::TRVDataController_ChangeOrderDidFinished(const TRVOutputUIData* data)
{
    // Changes other screens asked for are not this list's.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    // On success the edit simply stays laid over the row until a reload replaces the list.
    if (succeeded(data))
        return;
    // After a refusal the edit is not undone by hand: the reload that follows clears m_changes
    // once its rows replace the list.
    showFailure(data);
    // The answer names no order: the server's rows tell what holds.
    send(list(NotSigned).model().reload());
}

// --- Deleting

bool TRVSendViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    return path.row < list(selectedKind()).count();
}

void TRVSendViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (style != ui::EditingStyle::Delete)
        return;
    const int kind = selectedKind();
    const QString orderID = list(kind).idAt(path.row);
    // Signed and cancelled rows are deleted without a question; a not-signed row is confirmed
    // first.
    if (kind != NotSigned) {
        if (!orderID.isEmpty())
            deleteOrders(kind, {orderID}, false);
        return;
    }
    m_deleteOrderID = orderID;
    askToDelete(DeleteAlertTag);
}

void TRVSendViewController::buttonTouchDown()
{
    askToDelete(ClearAlertTag);
}

void TRVSendViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Index 1 is the confirming button. Any other choice leaves the remembered order number in
    // place until the next question overwrites it.
    if (buttonIndex != 1)
        return;
    const int kind = selectedKind();
    if (alert->tag() == DeleteAlertTag) {
        // The segment may have changed or the order may have left the list while the question was
        // open, so both are checked again.
        if (kind == NotSigned && !m_deleteOrderID.isEmpty() && list(kind).rowOf(m_deleteOrderID) >= 0)
            deleteOrders(kind, {m_deleteOrderID}, false);
        m_deleteOrderID.clear();
    } else if (alert->tag() == ClearAlertTag) {
        if (kind == NotSigned || list(kind).isEmpty())
            return;
        // These numbers serve to hide the rows loaded here; the request itself carries none of
        // them.
        QStringList all;
        for (const Item& item : list(kind).visible())
            all << text(item.orderID());
        deleteOrders(kind, all, true);
    } else if (alert->tag() == CancelAlertTag) {
        const int row = list(NotSigned).rowOf(m_cancelOrderID);
        const QString orderID = m_cancelOrderID;
        m_cancelOrderID.clear();
        if (row < 0 || orderID.isEmpty())
            return;
        // An existing entry is extended, so a row hastened earlier keeps its isRemind beside the
        // new status and time.
        Change& change = m_changes[orderID];
        change.cannelOrderTime = TRVSendUtils::rowTimeText(platform::Scheduler::current().currentDateTime());
        change.waybillStatus = QStringLiteral("7");
        TRVOrderChangeInputUIData input;
        input.setOrderID(orderID);
        input.setOperationType(2);
        input.setMemo(QString());
        showLoadingView(true);
        answerTickets().hold(DCManager().changeOrderWithData(&input));
        m_tableview->reloadData();
    }
}

// The rows leave at once; the answer settles them.
void TRVSendViewController::deleteOrders(int kind, const QStringList& orderIDs, bool wholeList)
{
    list(kind).hideForDeletion(orderIDs);
    TRVSendWaybillOrderDeleteInputUIData input;
    input.setIsSign(kind);
    // Clearing a list sends the single entry "-1"; deleting one row sends that row's order number.
    input.setOrderIDs(wholeList ? QStringList{QStringLiteral("-1")} : orderIDs);
    answerTickets().hold(DCManager().deleteSendWaybillOrdersWithData(&input));
    m_tableview->reloadData();
}

void TRVSendViewController::TRVDataController_DeleteSendWaybillOrdersCancelDidFinished(const TRVOutputUIData* data)
{
    deleteAnswer(Cancelled, data);
}

void TRVSendViewController::TRVDataController_DeleteSendWaybillOrdersDeliveredDidFinished(const TRVOutputUIData* data)
{
    deleteAnswer(Signed, data);
}

void TRVSendViewController::TRVDataController_DeleteSendWaybillOrdersUnDeliveredDidFinished(const TRVOutputUIData* data)
{
    deleteAnswer(NotSigned, data);
}

void TRVSendViewController::deleteAnswer(int kind, const TRVOutputUIData* data)
{
    // Another list's deletion is neither settled nor told here.
    if (!answerTickets().take(data))
        return;
    const bool deleted = succeeded(data);
    // If the list has nothing to settle with this answer, neither a message nor a reload follows.
    if (!list(kind).settleDeletion(deleted))
        return;
    if (deleted) {
        if (kind == selectedKind())
            m_tableview->reloadData();
        return;
    }
    showFailure(data);
    send(list(kind).model().reload());
}

// --- Goods photos being uploaded for an order

void TRVSendViewController::uploadMediaCallback(const platform::Notification& notification)
{
    const QVariantMap object = notification.object.toMap();
    const QString orderID = object.value(QStringLiteral("orderID")).toString();
    const QString waybillID = object.value(QStringLiteral("waybillID")).toString();
    for (const Item& item : list(NotSigned).visible()) {
        // Empty numbers must not match: otherwise a notification without a waybill number would
        // mark each row that has none.
        const bool sameWaybill = !text(item.waybillID()).isEmpty() && text(item.waybillID()) == waybillID;
        const bool sameOrder = !text(item.orderID()).isEmpty() && text(item.orderID()) == orderID;
        // The edit is stored under the row's order number even when the waybill number matched,
        // since rowAt looks it up by order.
        if (sameWaybill || sameOrder)
            m_changes[text(item.orderID())].uploadStatus = QStringLiteral("1");
    }
    m_tableview->reloadData();
}

// The upload's end reaches the rows shown uploading: the photos sent (the
// server counts them so at its next list) or the failure, which the goods
// page offers to upload again.
void TRVSendViewController::TRVDataController_UploadGoodsDetailDidFinished(const TRVOutputUIData* data)
{
    const auto* step = recordAs<TRVGoodsDetailUploadOutputUIData>(data);
    if (!step || text(step->orderID()).isEmpty())
        return;
    // Looks up without inserting, so an upload for an order not marked here adds no entry.
    const auto change = m_changes.find(text(step->orderID()));
    // Only a row marked "1" is waiting for the end. Once it is "2" or "3", further steps for that
    // order change nothing.
    if (change == m_changes.end() || change->uploadStatus != QStringLiteral("1"))
        return;
    switch (uploadStepOf(*step)) {
    case UploadStep::GoesOn:
        return;
    case UploadStep::AllSent:
        change->uploadStatus = QStringLiteral("2");
        // The round trip through an integer normalises the count: "03" becomes "3", and text that
        // is no number becomes "0".
        change->imageCount = QString::number(text(step->mediaCount()).toInt());
        break;
    case UploadStep::Failed:
        change->uploadStatus = QStringLiteral("3");
        break;
    }
    if (m_tableview)
        m_tableview->reloadData();
}
