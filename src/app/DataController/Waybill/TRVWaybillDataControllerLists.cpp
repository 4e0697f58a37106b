// The waybill family's converters of the member's received and sent lists.
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Service/TRVSendWaybillOrderOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillSummaryOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderListOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputNetData_HK.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"

#include <type_traits>
#include <utility>

namespace {

constexpr int kFirstPageRows = 5;

// The countdown's seconds and the picture count are figures: one of another
// kind (a list, an object) makes the page misshapen rather than a row of 0.
template <class Entry> void readFigures(const Entry& entry, std::initializer_list<const char*> keys)
{
    // The figure returned is dropped on purpose: the read is made so that the entry's reader
    // notices a value of the wrong kind. A key not named by the caller gets no such check from
    // here.
    for (const char* key : keys)
        entry.figureWithDataDicKey(QLatin1String(key));
}

// The page texts and the entries not pending deletion, each filled by `fill`.
template <class List, class Reader, class Fill>
List summaryPage(const Reader& reply, const QStringList& pending, Fill fill)
{
    using Item = std::decay_t<decltype(std::declval<List>().results().first())>;
    // The row type is taken from what the page's results() holds, so a caller names the page type
    // alone. The expression is never evaluated, so first() on an empty list does not matter.
    QList<Item> items;
    using Entries = std::decay_t<decltype(*reply.results())>;
    // A reply without a list gives a page without rows. value_or returns a list of its own, which
    // the loop keeps alive until it ends.
    for (const auto& entry : reply.results().value_or(Entries())) {
        // An entry without a number cannot be matched and stays. With "A" pending, the entries
        // "A", "B" and one without a number leave the last two, in the server's order.
        if (entry.waybillID() && pending.contains(*entry.waybillID()))
            continue;
        Item item;
        fill(item, entry);
        items.append(item);
    }
    List page;
    // The page figures stay as the server sent them and are not lowered for the entries skipped
    // above: a page of 10 with two pending deletions has 8 rows but still reports 10. Code that
    // pages on must not take the row count for the page size.
    page.setPageNumber(reply.pageNumber());
    page.setPageSize(reply.pageSize());
    page.setTotalPage(reply.totalPage());
    page.setTotalRecord(reply.totalRecord());
    page.setResults(items);
    return page;
}

} // namespace

// Builds the received page without the numbers waiting in the incoming filter list. The kind
// decides both the signed mark of the rows and the cache list they are stored under.
TRVReceiveWaybillListOutputUIData
TRVWaybillDataController::receiveWaybillListDataWithDictionary(const QVariantMap& dictionary, int kind,
                                                               const platform::Error& error) const
{
    const TRVReceiveWaybillListOutputNetData reply(dictionary);
    TRVReceiveWaybillListOutputUIData page = summaryPage<TRVReceiveWaybillListOutputUIData>(
        reply, TRVDataControllerManager::getInstance().incomingWaybillFilterArray(),
        [kind](TRVReceiveWaybillSummaryItemOutputUIData& item, const TRVReceiveWaybillSummaryItemOutputNetData& entry) {
            // The signed mark comes from the list that was asked for, not from the entry: kind 1
            // marks the rows signed, and 0 or another number leaves them unsigned.
            item.setIsSigned(kind == 1);
// Expands to one copy per listed field, such as item.setStoreID(entry.storeID()), and ignores the
// key. It stays defined for the converters further down, so their fill functions must also call
// their parameters `item` and `entry`.
#define TRV_COPY_ENTRY_TEXT(field, setter, key) item.setter(entry.field());
            TRV_WAYBILL_SUMMARY_FIELDS(TRV_COPY_ENTRY_TEXT)
            TRV_WAYBILL_FORWARD_FIELDS(TRV_COPY_ENTRY_TEXT)
            TRV_WAYBILL_MEDIA_FIELDS(TRV_COPY_ENTRY_TEXT)
            readFigures(entry, {"remainingTime", "imageCount"});
        });
    // Comes after the rows are read, so that a misshapen figure found in an entry can still count
    // for the page.
    fillCommonFields(page, reply, error);
    // Asked last because it is given the page itself, which must have its rows and common fields
    // by then. The cache is filled from this same page, so entries pending deletion do not get
    // back into it.
    if (replacesCachedFirstPage(page, reply.pageNumber()))
        page.cacheResultsWithRange(0, kFirstPageRows, kind);
    return page;
}

// Follows the received list's path with the outgoing filter list instead. A number waiting only in
// the incoming list therefore still shows here, as the two sides are deleted separately.
TRVSendWaybillListOutputUIData TRVWaybillDataController::sendWaybillListDataWithDictionary(const QVariantMap& dictionary,
                                                                                          int kind,
                                                                                          const platform::Error& error) const
{
    const TRVSendWaybillListOutputNetData reply(dictionary);
    TRVSendWaybillListOutputUIData page = summaryPage<TRVSendWaybillListOutputUIData>(
        reply, TRVDataControllerManager::getInstance().outgoingWaybillFilterArray(),
        [kind](TRVSendWaybillSummaryItemOutputUIData& item, const TRVSendWaybillSummaryItemOutputNetData& entry) {
            item.setIsSigned(kind == 1);
            // Sent rows take neither the forwarding nor the media texts, so the picture count is
            // not checked here.
            TRV_WAYBILL_SUMMARY_FIELDS(TRV_COPY_ENTRY_TEXT)
            readFigures(entry, {"remainingTime"});
        });
    fillCommonFields(page, reply, error);
    if (replacesCachedFirstPage(page, reply.pageNumber()))
        page.cacheResultsWithRange(0, kFirstPageRows, kind);
    return page;
}

TRVReceiveWaybillListOutputUIData_HK
TRVWaybillDataController::HK_receiveWaybillListDataWithDictionary(const QVariantMap& dictionary, int kind,
                                                                  const platform::Error& error) const
{
    const TRVReceiveWaybillListOutputNetData_HK reply(dictionary);
    // The empty list turns off the skipping in summaryPage, so neither filter list affects this
    // page.
    TRVReceiveWaybillListOutputUIData_HK page = summaryPage<TRVReceiveWaybillListOutputUIData_HK>(
        reply, QStringList(),
        [kind](TRVReceiveWaybillSummaryItemOutputUIData_HK& item, const TRVReceiveWaybillSummaryItemOutputNetData_HK& entry) {
            item.setIsSigned(kind == 1);
            TRV_WAYBILL_SUMMARY_FIELDS(TRV_COPY_ENTRY_TEXT)
            TRV_WAYBILL_HK_FIELDS(TRV_COPY_ENTRY_TEXT)
            readFigures(entry, {"remainingTime"});
        });
    fillCommonFields(page, reply, error);
    // Belongs to this answer only: a page read back through getCacheDataWithType has the time
    // blanked.
    page.setServerTime(reply.serverTime());
    if (replacesCachedFirstPage(page, reply.pageNumber()))
        page.cacheResultsWithRange(0, kFirstPageRows, kind);
    return page;
}

// The list kind is ignored: order rows get no signed mark and the page is not cached. It shares
// the outgoing filter list with the sent list, so a number waiting there is missing from both.
TRVSendWaybillOrderListOutputUIData
TRVWaybillDataController::sendWaybillOrderListDataWithDictionary(const QVariantMap& dictionary, int,
                                                                 const platform::Error& error) const
{
    const TRVSendWaybillOrderListOutputNetData reply(dictionary);
    TRVSendWaybillOrderListOutputUIData page = summaryPage<TRVSendWaybillOrderListOutputUIData>(
        reply, TRVDataControllerManager::getInstance().outgoingWaybillFilterArray(),
        [](TRVSendWaybillOrderSummaryItemOutputUIData& item, const TRVSendWaybillOrderSummaryItemOutputNetData& entry) {
            TRV_SEND_WAYBILL_ORDER_FIELDS(TRV_COPY_ENTRY_TEXT)
        });
    fillCommonFields(page, reply, error);
    page.setServerTime(reply.serverTime());
    return page;
}

// Passes on the outcome alone. Unlike deleteWaybillDataWithDictionary, it leaves the filter lists
// and the cached rows as they are.
TRVOutputUIData TRVWaybillDataController::deleteWaybillOrderDataWithDictionary(const QVariantMap& dictionary, int,
                                                                              const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

#undef TRV_COPY_ENTRY_TEXT
