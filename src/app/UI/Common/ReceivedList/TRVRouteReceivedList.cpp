/*
 * Turns the paged waybill entries into table rows, for lists whose undelivered rows show a route.
 * Each page answer goes to listAnswer under its kind, NotSigned or Signed, and the row methods
 * then read the entries back from m_rows.list by row number. Height and content of an undelivered
 * row are worked out apart, from the same fields of the same entry. A subclass supplies the cell's
 * identifier and the cell itself.
 */
#include "UI/Common/ReceivedList/TRVRouteReceivedList.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"

#include "controls/Button.h"
#include "controls/Label.h"

namespace {

using TRVOptionalText::text;

} // namespace

TRVRouteReceivedList::TRVRouteReceivedList(int clearAlertTag, QObject* parent)
    : TRVReceivedListOf(clearAlertTag, TRVLocalizedString("暂无相关订单信息"), parent)
{
}

void TRVRouteReceivedList::registerCells(TRVTableView* table)
{
    // The subclass's cell is made through the virtual call inside the lambda, which holds this
    // list by plain pointer.
    table->registerCell(notSignedIdentifier(), [this] { return makeNotSignedCell(); });
}

void TRVRouteReceivedList::TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer<TRVReceiveWaybillListOutputUIData>(NotSigned, data);
}

void TRVRouteReceivedList::TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer<TRVReceiveWaybillListOutputUIData>(Signed, data);
}

// Measures the very texts notSignedCell puts in the cell, so a change to either belongs in both. A
// row whose texts need 16 more is 112 + 10 + 16 = 138 high; a row without an entry gets the plain
// 122.
int TRVRouteReceivedList::notSignedHeight(int row)
{
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_rows.list.itemAt(row);
    const int width = tableview()->width();
    const int growth = item ? TRVReciveRouteCell::headerGrowth(item->waybillStatus(), TRVOptionalText::routeMessage(item->routeMsg()),
                                                              text(item->sourceCityName()), text(item->destCityName()),
                                                              width, TRVReciveRouteCell::routeRoom(width))
                            : 0;
    return TRVReciveRouteCell::ContentHeight + 10 + growth;
}

// The height of a row with no growth, given without reading the entry or measuring text.
int TRVRouteReceivedList::notSignedEstimate() const { return TRVReciveRouteCell::ContentHeight + 10; }

ui::TableViewCell* TRVRouteReceivedList::notSignedCell(ui::TableView* table, int row)
{
    // The cast is unchecked: what makeNotSignedCell returns has to be a TRVReciveRouteCell.
    auto* cell = static_cast<TRVReciveRouteCell*>(table->dequeueReusableCell(notSignedIdentifier()));
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_rows.list.itemAt(row);
    if (!item)
        return cell;
    const QString id = text(item->waybillID());
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->leftAddLabel()->setText(text(item->sourceCityName()));
    cell->rightAddLabel()->setText(text(item->destCityName()));
    cell->showState(item->waybillStatus(), TRVOptionalText::routeMessage(item->routeMsg()), text(item->scanDateTime()));
    return cell;
}

void TRVRouteReceivedList::fillSigned(TRVReciveCellBase* cell, int row)
{
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_rows.list.itemAt(row);
    if (!item)
        return;
    const QString id = text(item->waybillID());
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->statusLabel()->setText(signedStepOf(*item));
    cell->datetimeLabel()->setText(text(item->scanDateTime()));
    // A signed row here has no goods detail, so the detail is hidden and its block emptied,
    // whatever the cell carried before.
    cell->setGoodsDetailShown(false);
    cell->setShowGoodsDetailBlock({});
}
