/*
 * Fills the received list's rows and carries out the self-pickup actions on them. List answers go
 * to the base class's listAnswer together with the countdown; each tick then refreshes the visible
 * not-signed rows through updateCellRemainTime. Choosing, changing or cancelling a service point
 * ends in a fresh read of the first page rather than in an edit of the row. Countdown and row
 * styles are both looked up by waybill number and must be dropped together when the member
 * changes.
 */
#include "UI/Mainland/Recive/TRVReciveViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Mainland/Recive/TRVReciveRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"

namespace {

using TRVOptionalText::text;

} // namespace

TRVReciveViewController::TRVReciveViewController(QObject* parent)
    : TRVReceivedListOf(ClearAlertTag, TRVLocalizedString("暂无相关订单信息"), parent)
{
}

// The tick callback captures this and reads the rows, so the countdown is stopped before the
// members it uses are torn down.
TRVReciveViewController::~TRVReciveViewController()
{
    m_countdown.stop();
}

void TRVReciveViewController::forgetMemberState()
{
    // Both stores are keyed by waybill number alone, not by member, so they are emptied along with
    // the base class's state.
    TRVReceivedListOf::forgetMemberState();
    m_countdown.clear();
    m_styles.clear();
}

void TRVReciveViewController::registerCells(TRVTableView* table)
{
    table->registerCell(TRVReciveUnSignedCell::reuseIdentifier(), [] { return new TRVReciveUnSignedCell; });
}

void TRVReciveViewController::TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data)
{
    // The callback empties the cached styles, so that styleOf works them out again from the rows
    // that came with the answer.
    listAnswer<TRVReceiveWaybillListOutputUIData>(NotSigned, data, &m_countdown, [this] { m_styles.clear(); });
}

void TRVReciveViewController::TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer<TRVReceiveWaybillListOutputUIData>(Signed, data, &m_countdown, [this] { m_styles.clear(); });
}

void TRVReciveViewController::updateCellRemainTime()
{
    TRVTableView* table = tableview();
    // Signed rows show no time left, so a tick does nothing while they are selected or before the
    // table exists.
    if (selectedKind() != NotSigned || !table)
        return;
    for (ui::TableViewCell* visible : table->visibleCells()) {
        auto* cell = qobject_cast<TRVReciveUnSignedCell*>(visible);
        // Cells are reused, so the shipment is found through the cell's present index path. A cell
        // without a path, or a path past the end of the list, is skipped.
        const std::optional<ui::IndexPath> path = cell ? table->indexPathForCell(cell) : std::nullopt;
        const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item =
            path ? m_rows.list.itemAt(path->row) : std::nullopt;
        if (!item)
            continue;
        const qint64 left = m_countdown.remaining(text(item->waybillID()));
        cell->remainTime()->setText(TRVReciveRules::remainingTimeText(left));
        // While time is left the buttons stay as fillNotSigned set them. At 0 the rules report
        // them closed, so this is the moment to disable them without reloading the row.
        if (left == 0)
            showButtons(cell, *item);
    }
}

// --- Rows

uint TRVReciveViewController::styleOf(const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const QString id = text(item.waybillID());
    // The style is worked out on first use and then kept until the cache is emptied. A row first
    // seen with status 1 and 30 seconds left keeps its "open" style when the countdown reaches 0,
    // so its height does not jump between ticks; only its text and buttons change.
    if (!m_styles.contains(id))
        m_styles.insert(id, TRVReciveRules::rowStyle(item, m_countdown.remaining(id, item.remainingTimeNum())));
    return m_styles.value(id);
}

QString TRVReciveViewController::latestStepOf(const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    return TRVReciveCellBase::latestStepShown(item.waybillStatus(), TRVOptionalText::routeMessage(item.routeMsg()));
}

int TRVReciveViewController::notSignedHeight(int row)
{
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_rows.list.itemAt(row);
    // Measured with the same style and texts that fillNotSigned puts into the cell. A text that
    // changes in one place has to change in the other, or the row is cut off or leaves a gap.
    return item ? TRVReciveUnSignedCell::rowHeight(styleOf(*item), latestStepOf(*item), text(item->sourceCityName()),
                                                   text(item->destCityName()), text(item->storeName()),
                                                   tableview()->width())
                : 0;
}

int TRVReciveViewController::notSignedEstimate() const { return TRVReciveUnSignedCell::rowHeightWithStyle(0); }

ui::TableViewCell* TRVReciveViewController::notSignedCell(ui::TableView* table, int row)
{
    auto* cell = static_cast<TRVReciveUnSignedCell*>(table->dequeueReusableCell(TRVReciveUnSignedCell::reuseIdentifier()));
    if (const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_rows.list.itemAt(row))
        fillNotSigned(cell, *item);
    return cell;
}

// Every row sets the goods button and its block: a reused row never keeps another shipment's.
void TRVReciveViewController::fillGoods(TRVReciveCellBase* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    cell->setGoodsDetailShown(item.isUploadSuccessed());
    cell->setShowGoodsDetailBlock({});
    if (!item.isUploadSuccessed())
        return;
    cell->setGoodsImageCount(item.imageCountNum());
    // The block can run after this screen is gone; the QPointer is null by then and the tap does
    // nothing. Number and media type are captured as copies because the item is only a reference
    // for the length of this call.
    QPointer<TRVReciveViewController> self(this);
    const QString id = text(item.waybillID());
    const QString media = text(item.mediaType());
    cell->setShowGoodsDetailBlock([self, id, media] {
        if (self)
            self->showGoodsDetailWithWaybillID(id, media);
    });
}

void TRVReciveViewController::fillSigned(TRVReciveCellBase* cell, int row)
{
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_rows.list.itemAt(row);
    if (!item)
        return;
    const QString id = text(item->waybillID());
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->statusLabel()->setText(signedStepOf(*item));
    cell->datetimeLabel()->setText(text(item->scanDateTime()));
    fillGoods(cell, *item);
}

void TRVReciveViewController::fillNotSigned(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const QString id = text(item.waybillID());
    cell->setStyle(styleOf(item));
    // Comes after setStyle, so that the rules have the last word on which buttons show.
    showButtons(cell, item);
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->leftAddLabel()->setText(text(item.sourceCityName()));
    cell->rightAddLabel()->setText(text(item.destCityName()));
    cell->statusLabel()->setText(latestStepOf(item));
    // A status that is present but empty marks the exception and hides the time. A status that is
    // missing altogether is not one, and its time is shown.
    const bool exception = item.waybillStatus() && item.waybillStatus()->isEmpty();
    cell->datetimeLabel()->setText(exception ? QString() : text(item.scanDateTime()));
    cell->servicePointLabel()->setText(text(item.storeName()));
    cell->remainTime()->setText(TRVReciveRules::remainingTimeText(m_countdown.remaining(id, item.remainingTimeNum())));
    cell->setRouteImageName(TRVWaybillDetailRules::statusImageName(item.waybillStatus()));

    QPointer<TRVReciveViewController> self(this);
    const QString storeID = text(item.storeID());
    cell->setShowServicePointDetailBlock([self, storeID] {
        if (self)
            TRVPageUtility::pushViewController(new TRVShopDetailsViewController(storeID), self, true);
    });
    // The choice is sent by the point's detail, which tells a refusal itself:
    // back here the list reads its first page again, so the row shows the point.
    cell->setSelectServicePointBlock([self, id] {
        if (self)
            self->openTransfer(id, nullptr);
    });
    cell->setChangeSelectServicePointBlock([self, id] {
        // Here the screen passes itself as delegate, unlike the first choice above: the new point
        // comes back to shopTransferViewController, which sends the forward request from this
        // list.
        if (self)
            self->openTransfer(id, self);
    });
    cell->setCancelSelectServicePointBlock([self, id] {
        if (!self)
            return;
        self->showLoadingView(true);
        TRVWaybillCancelForwardInputUIData input;
        input.setWaybillID(id);
        // The ticket is what changeAnswer later checks to know that the answer belongs to this
        // list.
        self->answerTickets().hold(self->DCManager().cancelForwardWaybillWithData(&input));
    });
    fillGoods(cell, item);
}

// Shows exactly one side, either the select button or the cancel and change pair. Called when a
// row is filled and again when its time runs out, so it sets both visibility and enabled state
// each time.
void TRVReciveViewController::showButtons(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const TRVReciveRules::Buttons buttons =
        TRVReciveRules::buttons(item, m_countdown.remaining(text(item.waybillID()), item.remainingTimeNum()));
    cell->selectServicePointButton()->setVisible(buttons.selectShown);
    TRVReciveUnSignedCell::setButtonEnabled(cell->selectServicePointButton(), buttons.selectEnabled);
    cell->selectServicePointButton()->setVisible(buttons.selectShown);
    for (ui::Button* button : {cell->cancelSelectButton(), cell->changeSelectButton()}) {
        TRVReciveUnSignedCell::setButtonEnabled(button, buttons.cancelAndChangeEnabled);
        button->setVisible(buttons.cancelAndChangeShown);
    }
}

void TRVReciveViewController::openTransfer(const QString& waybillID, TRVShopTransferDelegate* delegate)
{
    auto* transfer = new TRVShopTransferViewController;
    transfer->setWaybillID(waybillID);
    transfer->setDelegate(delegate);
    // Asked for before the push, whoever the delegate is: without a delegate the list hears
    // nothing of the choice and learns of it only by reading again.
    reloadOnReturn();
    TRVPageUtility::pushViewController(transfer, this, true);
}

void TRVReciveViewController::openWaybill(const QString& waybillID)
{
    TRVPageUtility::pushViewController(new TRVWaybillDetailViewController(waybillID, 0), this, true);
}

void TRVReciveViewController::showGoodsDetailWithWaybillID(const QString& waybillID, const QString& mediaType)
{
    TRVPageUtility::pushViewController(TRVGoodsDetailViewController::showDetailWithWaybillID(waybillID, mediaType),
                                       this, true);
}

// --- Self-pickup

void TRVReciveViewController::shopTransferViewController(TRVShopTransferViewController* controller,
                                                         const TRVShopItemOutputUIData& store)
{
    // The waybill number is taken from the controller, not from a row, since the list may have
    // been reloaded while the point was being chosen.
    if (!controller)
        return;
    showLoadingView(true);
    TRVWaybillForwardInputUIData input;
    input.setWaybillID(controller->waybillID());
    input.setStoreID(text(store.storeID()));
    input.setStoreName(text(store.storeName()));
    input.setVirtualAddr(text(store.virtualAddr()));
    input.setDeptCode(text(store.deptCode()));
    answerTickets().hold(DCManager().forwardWaybillWithData(&input));
}

void TRVReciveViewController::TRVDataController_ForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

void TRVReciveViewController::TRVDataController_CancelForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

// Common end of forwarding and cancelling. The loading view is taken down only after the ticket
// matched, so a foreign answer cannot end this list's wait. A null answer counts as a failure.
void TRVReciveViewController::changeAnswer(const TRVOutputUIData* data)
{
    // Another list's pick-up choice is not this list's to reload or to tell.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (data && data->isSuccess())
        loadFirstPage();
    else
        showFailure(data);
}
