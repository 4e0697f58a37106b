/*
 * Fills the two tabs of received waybills and carries a booking from the tapped button to the
 * server. A booking runs in two rounds: askSlots requests the free times and slotAnswer opens the
 * picker with them, then reserveDatePicker sends the choice and changeAnswer reloads the list.
 * m_reserveWaybillID ties the rounds together, and m_serviceTickets lets through only answers to
 * requests held here. Row heights and cell contents are worked out from the same entry, style and
 * measured message, so they must be changed together.
 */
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListInputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillHKChangeInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/Recive/TRVReciveRules_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"

#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "text/TextView.h"

using Item = TRVReceiveWaybillSummaryItemOutputUIData_HK;
using namespace TRVReciveRules_HK;

namespace {

using TRVOptionalText::text;

// Each part of a change is optional: an unset one leaves the button as it stands, which is not the
// same as setting it to false.
void applyChange(ui::Button* button, const ViewChange& change)
{
    if (change.hidden)
        button->setHidden(*change.hidden);
    if (change.enabled)
        TRVReciveUnSignedCell_HK::setButtonEnabled(button, *change.enabled);
}

} // namespace

TRVReciveViewController_HK::TRVReciveViewController_HK(QObject* parent)
    : TRVReceivedListOf(ClearAlertTag, TRVLocalizedString("暂无相关运单信息"), parent)
{
    // The countdown takes the index of a first page's waybills the list makes as it checks them.
    m_rows.list.setIndexesWholePages(true);
}

// The ticket of the request goes back to the caller, and the answer arrives in one of the two list
// callbacks below, according to the tab asked for.
TRVAnswerTicket TRVReciveViewController_HK::requestPage(int kind, int page)
{
    TRVReceiveWaybillListInputUIData_HK input;
    input.setPageNumber(QString::number(page));
    input.setPageSize(QString::number(PageSize));
    input.setIsDelivered(kind == Signed);
    return DCManager().HK_getReceiveWaybillListWithData(&input);
}

void TRVReciveViewController_HK::registerCells(TRVTableView* table)
{
    // notSignedCell casts what it dequeues under this identifier without a check, so the factory
    // must go on making this class.
    table->registerCell(TRVReciveUnSignedCell_HK::reuseIdentifier(), [] { return new TRVReciveUnSignedCell_HK; });
}

void TRVReciveViewController_HK::TRVDataController_HK_GetReceiveWaybillListUnDeliveredDidFinished(
    const TRVOutputUIData* data)
{
    // The callback empties the measured heights, since a newly loaded entry may bring another
    // message for the same waybill ID.
    listAnswer<TRVReceiveWaybillListOutputUIData_HK>(NotSigned, data, &m_countdown,
                                                     [this] { m_messageHeights.clear(); });
}

void TRVReciveViewController_HK::TRVDataController_HK_GetReceiveWaybillListDeliveredDidFinished(
    const TRVOutputUIData* data)
{
    listAnswer<TRVReceiveWaybillListOutputUIData_HK>(Signed, data, &m_countdown,
                                                     [this] { m_messageHeights.clear(); });
}

qint64 TRVReciveViewController_HK::remainingSeconds(const QString& waybillID) const
{
    // A waybill the list does not hold is still looked up in the countdown, with 0 in place of the
    // entry's own number.
    const std::optional<Item> item = m_rows.list.itemWithID(waybillID);
    return item ? remainingSecondsOf(*item) : m_countdown.remaining(waybillID, 0);
}

qint64 TRVReciveViewController_HK::remainingSecondsOf(const Item& item) const
{
    return m_countdown.remaining(text(item.waybillID()), item.remainingTimeNum());
}

// --- Rows

int TRVReciveViewController_HK::messageHeight(const QString& text) const
{
    // Measured with the cell's own font size, or the text would not fit the room kept for it. The
    // width is the table's less 30; before there is a table 320 is taken, which gives 290.
    return ui::TextView::measureHeight(text, ui::Font::system(TRVReciveUnSignedCell_HK::MessageFontSize),
                                       (tableview() ? tableview()->width() : 320) - 30);
}

int TRVReciveViewController_HK::messageHeightOf(const Item& item)
{
    const QString id = text(item.waybillID());
    // Each message is measured once per waybill ID and then reused, as both the row height and the
    // cell ask for it. The heights are dropped with a list answer or when the member leaves.
    if (!m_messageHeights.contains(id))
        m_messageHeights.insert(id, messageHeight(text(item.notifacationContent())));
    return m_messageHeights.value(id);
}

int TRVReciveViewController_HK::notSignedHeight(int row)
{
    const std::optional<Item> item = m_rows.list.itemAt(row);
    // The row may no longer have an entry when the table asks; it then takes no room.
    if (!item)
        return 0;
    // The cell's height for its style and message, plus what the route header needs beyond its
    // usual size for this status, route message and pair of cities. Style and message height must
    // be those notSignedCell passes to setStyle.
    return TRVReciveUnSignedCell_HK::rowHeightWithStyle(rowStyle(*item), messageHeightOf(*item)) +
           TRVReciveRouteCell::headerGrowth(item->waybillStatus(), TRVOptionalText::routeMessage(item->routeMsg()),
                                            text(item->sourceCityName()), text(item->destCityName()),
                                            tableview()->width(),
                                            TRVReciveUnSignedCell_HK::routeRoom(tableview()->width()));
}

// Style 0 without a message, so that no entry is read and no text measured for a row not yet
// shown.
int TRVReciveViewController_HK::notSignedEstimate() const { return TRVReciveUnSignedCell_HK::rowHeightWithStyle(0, 0); }

ui::TableViewCell* TRVReciveViewController_HK::notSignedCell(ui::TableView* table, int row)
{
    auto* cell = static_cast<TRVReciveUnSignedCell_HK*>(
        table->dequeueReusableCell(TRVReciveUnSignedCell_HK::reuseIdentifier()));
    const std::optional<Item> found = m_rows.list.itemAt(row);
    // The table needs a cell even when the entry is gone, so the cell goes back unfilled.
    if (!found)
        return cell;
    const Item& item = *found;
    const QString id = text(item.waybillID());
    cell->setStyle(rowStyle(item), messageHeightOf(item));
    showBands(cell, item);
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->leftAddLabel()->setText(text(item.sourceCityName()));
    cell->rightAddLabel()->setText(text(item.destCityName()));
    cell->showState(item.waybillStatus(), TRVOptionalText::routeMessage(item.routeMsg()), millisecondsText(item.scanDateTime()));
    cell->servicePointLabel()->setText(text(item.storeName()));
    cell->remainTime()->setText(remainingTimeText(remainingSecondsOf(item)));

    // Every block names the waybill of its row, not a row number.
    QPointer<TRVReciveViewController_HK> self(this);
    // Copied out of the entry: the block runs long after this call, when the local item no longer
    // exists.
    const QString storeID = text(item.storeID());
    cell->setShowServicePointDetailBlock([self, storeID] {
        if (self)
            TRVPageUtility::pushViewController(new TRVShopDetailsViewController_HMT(storeID), self, true);
    });
    cell->setSelectServicePointBlock([self, id] {
        if (!self)
            return;
        auto* transfer = new TRVShopTransferViewController_HK;
        transfer->setWaybillID(id);
        // Asked for before the transfer page covers the list, because the service point chosen
        // there changes what this row has to show.
        self->reloadOnReturn();
        TRVPageUtility::pushViewController(transfer, self, true);
    });
    // The row is looked up at the tap, not when the cell is filled: a waybill filled in at row 3
    // that has since moved to row 1 is asked for as row 1.
    cell->setBookSeekTimeBlock([self, id] {
        if (self)
            self->askSlots(self->m_rows.list.rowOf(id), false);
    });
    cell->setBookDeliveryTimeBlock([self, id] {
        if (self)
            self->askSlots(self->m_rows.list.rowOf(id), true);
    });
    return cell;
}

void TRVReciveViewController_HK::showBands(TRVReciveUnSignedCell_HK* cell, const Item& item)
{
    const qint64 left = remainingSecondsOf(item);
    const BandViews views = bandViews(item, left);
    // Any other value leaves the text view as it is.
    if (views.message == Message::Content)
        cell->messageTextView()->setText(text(item.notifacationContent()));
    else if (views.message == Message::Empty)
        cell->messageTextView()->setText(QString());
    if (views.detail.hidden)
        cell->showServicePointButton()->setHidden(*views.detail.hidden);
    applyChange(cell->selectServicePointButton(), views.selfPickUp);
    applyChange(cell->bookSeekTimeButton(), views.reservation);
    applyChange(cell->bookDeliveryTimeButton(), views.delivery);
    if (views.countdownShown) {
        cell->sandglassImageView()->setVisible(*views.countdownShown);
        cell->remainTime()->setVisible(*views.countdownShown);
    }
    // Keep touches neither the text nor the visibility of the tip.
    if (views.tip != Tip::Keep) {
        cell->tipLabel()->setVisible(views.tip != Tip::Hidden);
        cell->tipLabel()->setText(tipText(views.tip, item));
    }
    // Has to come after the three applyChange calls: they may have just enabled a button that the
    // countdown rules out, and the last setting stands.
    if (countdownDisablesButtons(item, left)) {
        for (ui::Button* button :
             {cell->selectServicePointButton(), cell->bookSeekTimeButton(), cell->bookDeliveryTimeButton()})
            TRVReciveUnSignedCell_HK::setButtonEnabled(button, false);
    }
}

// Runs from m_countdown's callback and touches the visible undelivered cells alone; the others get
// their time when notSignedCell fills them. It renews the time text and may disable buttons, but
// never enables one or changes the bands.
void TRVReciveViewController_HK::updateCellRemainTime()
{
    if (selectedKind() != NotSigned || !tableview())
        return;
    for (ui::TableViewCell* visible : tableview()->visibleCells()) {
        auto* cell = qobject_cast<TRVReciveUnSignedCell_HK*>(visible);
        // A cell of another class, a cell without a path and a row without an entry all end in an
        // empty item, so the one test below covers the three.
        const std::optional<ui::IndexPath> path = cell ? tableview()->indexPathForCell(cell) : std::nullopt;
        const std::optional<Item> item = path ? m_rows.list.itemAt(path->row) : std::nullopt;
        if (!item)
            continue;
        const qint64 left = remainingSecondsOf(*item);
        cell->remainTime()->setText(remainingTimeText(left));
        if (countdownDisablesButtons(*item, left)) {
            for (ui::Button* button :
                 {cell->selectServicePointButton(), cell->bookSeekTimeButton(), cell->bookDeliveryTimeButton()})
                TRVReciveUnSignedCell_HK::setButtonEnabled(button, false);
        }
    }
}

void TRVReciveViewController_HK::fillSigned(TRVReciveCellBase* cell, int row)
{
    const std::optional<Item> item = m_rows.list.itemAt(row);
    if (!item)
        return;
    const QString id = text(item->waybillID());
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->statusLabel()->setText(signedStepOf(*item));
    cell->datetimeLabel()->setText(millisecondsText(item->scanDateTime()));
    // A cell may be reused, so the goods detail is hidden and its block replaced by an empty one;
    // otherwise a callback set for an earlier row could remain.
    cell->setGoodsDetailShown(false);
    cell->setShowGoodsDetailBlock({});
}

void TRVReciveViewController_HK::openWaybill(const QString& waybillID)
{
    TRVPageUtility::pushViewController(new TRVWaybillDetailViewController_HK(waybillID, 0), this, true);
}

// --- The receive-side services

void TRVReciveViewController_HK::getReservePickupTimeListWithIndex(int row)
{
    askSlots(row, false);
}

void TRVReciveViewController_HK::getReserveDeliveryTimeListWithIndex(int row)
{
    askSlots(row, true);
}

void TRVReciveViewController_HK::askSlots(int row, bool delivery)
{
    // Slots belong to undelivered waybills; on the delivered tab the same row number would name a
    // different one.
    if (selectedKind() == Signed)
        return;
    const QString id = m_rows.list.idAt(row);
    if (id.isEmpty())
        return;
    // The booking goes to this waybill, whatever the list shows by the time it is chosen.
    m_reserveWaybillID = id;
    showLoadingView(true);
    if (delivery) {
        TRVBookDeliverTimeListInputUIData_HK input;
        input.setWaybillID(id);
        // The held ticket is what slotAnswer later takes. Without it the answer would be dropped
        // and the loading view left up.
        m_serviceTickets.hold(DCManager().HK_getBookDeliverTimeListWithData(&input));
    } else {
        TRVBookPickupTimeListInputUIData input;
        input.setWaybillID(id);
        m_serviceTickets.hold(DCManager().getBookPickupTimeListWithData(&input));
    }
}

void TRVReciveViewController_HK::TRVDataController_GetBookPickupTimeListDidFinished(const TRVOutputUIData* data)
{
    slotAnswer(data, false);
}

void TRVReciveViewController_HK::TRVDataController_HK_GetBookDeliverTimeListDidFinished(const TRVOutputUIData* data)
{
    slotAnswer(data, true);
}

void TRVReciveViewController_HK::slotAnswer(const TRVOutputUIData* data, bool delivery)
{
    // An answer to a request not held here is left alone, before the loading view is touched,
    // since that view may be waiting for another answer.
    if (!m_serviceTickets.take(data))
        return;
    showLoadingView(false);
    const auto* pickup = recordAs<TRVBookPickupTimeListOutputUIData>(data);
    const auto* days = recordAs<TRVBookDeliverTimeListOutputUIData_HK>(data);
    // A successful answer without the record for the kind asked for is treated as a failure. For a
    // delivery only days counts, for a pick-up only pickup, so the dereference below never meets a
    // null.
    if (!data->isSuccess() || (delivery ? !days : !pickup)) {
        showFailure(data);
        return;
    }
    // Type 0 stands for the pick-up and 1 for the delivery, in line with the test of type in
    // reserveDatePicker.
    TRVReserveDatePickerView* picker = TRVReserveDatePickerView::reserveDatePickerViewWithType(delivery ? 1 : 0);
    if (delivery)
        picker->setBookDeliverTimeListData(*days);
    else
        picker->setBookPickupTimeListData(*pickup);
    picker->setDelegate(this);
    auto* popover = new TRVPopoverView(picker);
    // Kept so that forgetMemberState can close the picker; the QPointer turns null by itself once
    // the popover is destroyed.
    m_slotPicker = popover;
    // Over the whole window, above a list presented from a push as well:
    // under it the picker could not be touched. It is the list's, and goes with it.
    raiseOverlay(popover);
    popover->setHorizontalAlignment(1);
    popover->setVorizontalAlignment(1);
    popover->setCornerRadius(5);
}

void TRVReciveViewController_HK::reserveDatePicker(TRVReserveDatePickerView* picker, const QVariantMap& choice,
                                                   int type)
{
    Q_UNUSED(picker);
    // The waybill the slots were asked for, while it is still among the undelivered rows.
    const QString id = m_reserveWaybillID;
    // The choice is dropped without a message when the member has left, which empties the ID, when
    // the other tab is shown, or when a reload has taken the waybill off the list.
    if (id.isEmpty() || selectedKind() != NotSigned || m_rows.list.rowOf(id) < 0)
        return;
    const QString date = choice.value(QStringLiteral("date")).toString();
    if (type == 0) {
        // Both parts must be in the choice; with one missing nothing is sent and no loading view
        // appears. The test is for presence, so an empty text would pass.
        if (!choice.contains(QStringLiteral("date")) || !choice.contains(QStringLiteral("timeRange")))
            return;
        TRVReservePickUpInputUIData_HK input;
        input.setWaybillID(id);
        input.setReserveDate(date);
        input.setReserveTimeRange(choice.value(QStringLiteral("timeRange")).toString());
        showLoadingView(true);
        m_serviceTickets.hold(DCManager().HK_reservePickUpWithData(&input));
        return;
    }
    const QString key = QStringLiteral("bookDeliveryTimeKey");
    const QString value = QStringLiteral("bookDeliveryTimeValue");
    // A delivery slot is a key with its value, and both go to the server beside the date, so all
    // three must be present.
    if (!choice.contains(QStringLiteral("date")) || !choice.contains(key) || !choice.contains(value))
        return;
    TRVWaybillBookDeliverInputUIData_HK input;
    input.setWaybillID(id);
    input.setBookDeliveryDate(date);
    input.setBookDeliveryTimeKey(choice.value(key).toString());
    input.setBookDeliveryTimeValue(choice.value(value).toString());
    input.setCountryCode(QString::fromLatin1(CountryCode));
    showLoadingView(true);
    // The booking's answer comes back through changeAnswer, which takes this ticket and ends the
    // loading view.
    m_serviceTickets.hold(DCManager().HK_bookDeliverWithData(&input));
}

void TRVReciveViewController_HK::TRVDataController_HK_ReservePickUpDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

void TRVReciveViewController_HK::TRVDataController_HK_BookDeliverDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

void TRVReciveViewController_HK::TRVDataController_HK_ForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

// The bookings asked for the member who left go with the rows: no slot is
// booked for the next member from a picker opened for the last.
void TRVReciveViewController_HK::forgetMemberState()
{
    TRVReceivedListOf::forgetMemberState();
    m_countdown.clear();
    m_messageHeights.clear();
    // With the ID empty, reserveDatePicker returns at its first test, so a late choice books
    // nothing.
    m_reserveWaybillID.clear();
    // Answers still on their way no longer match a ticket, so they neither open a picker nor
    // reload the list for the next member.
    m_serviceTickets.clear();
    if (m_slotPicker)
        m_slotPicker->close(false);
}

void TRVReciveViewController_HK::changeAnswer(const TRVOutputUIData* data)
{
    // Changes other screens made are theirs to tell.
    if (!m_serviceTickets.take(data))
        return;
    showLoadingView(false);
    // The list is loaded again from its first page rather than patched in place, so that status,
    // message and remaining time all come from the server. After a failure the rows stay as they
    // were.
    if (data->isSuccess())
        loadFirstPage();
    else
        showFailure(data);
}
