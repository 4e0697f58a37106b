/*
 * Sorts three of an entry's texts into classes and carries the entry to and from its cache row.
 * The two directions differ: save writes all the Hong Kong texts, while fromCacheRow reads back
 * only the cached group.
 */
#include "DataController/WaybillHK/TRVReceiveWaybillSummaryItemOutputUIData_HK.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

#include <initializer_list>

namespace {

// The position of `text` among `codes` when it is one of them, else their count.
int codeClass(const std::optional<QString>& text, std::initializer_list<const char*> codes, int first)
{
    // Counting starts at `first`: the courier codes "1" and "2" with first 1 give 1 and 2, and no
    // match runs on to 3.
    int value = first;
    for (const char* code : codes) {
        if (text && *text == QLatin1String(code))
            return value;
        ++value;
    }
    return value;
}

} // namespace

int TRVReceiveWaybillSummaryItemOutputUIData_HK::operationTypeEnum() const
{
    return codeClass(m_operationType, {"0", "1", "2"}, 0);
}

int TRVReceiveWaybillSummaryItemOutputUIData_HK::notifacationTypeEnum() const
{
    return codeClass(m_notifacationType, {"0", "1", "2"}, 0);
}

int TRVReceiveWaybillSummaryItemOutputUIData_HK::courierTypeEnum() const
{
    return codeClass(m_courierType, {"1", "2"}, 1);
}

TRVReceiveWaybillSummaryItemOutputUIData_HK TRVReceiveWaybillSummaryItemOutputUIData_HK::copy() const
{
    TRVReceiveWaybillSummaryItemOutputUIData_HK item = ownFieldsCopy(*this);
    // Must follow the copy, so that an entry from the delivered list does not stay signed.
    item.setIsSigned(false);
    return item;
}

bool TRVReceiveWaybillSummaryItemOutputUIData_HK::save() const
{
    // The shared part fills the row first; blanking the seconds before it could let the old count
    // back in.
    TRVWaybillPersistentData row = cacheRow(kSentSide);
    // The seconds left are only true at the answer; a cached count would be stale.
    row.setRemainingTime(QString());
// An absent text is stored as empty, so the row no longer tells the two apart.
#define TRV_WAYBILL_ROW_TEXT(field, setter, key) row.setter(m_##field.value_or(QString()));
    TRV_WAYBILL_HK_FIELDS(TRV_WAYBILL_ROW_TEXT)
#undef TRV_WAYBILL_ROW_TEXT
    return row.update();
}

TRVReceiveWaybillSummaryItemOutputUIData_HK
TRVReceiveWaybillSummaryItemOutputUIData_HK::fromCacheRow(const TRVWaybillPersistentData& row)
{
    TRVReceiveWaybillSummaryItemOutputUIData_HK item;
    item.readCacheRow(row);
    // Follows readCacheRow so that the blank text written by save ends as none.
    item.setRemainingTime(std::nullopt);
#define TRV_WAYBILL_READ_ROW_TEXT(field, setter, key) item.setter(row.field());
    TRV_WAYBILL_HK_CACHED_FIELDS(TRV_WAYBILL_READ_ROW_TEXT)
#undef TRV_WAYBILL_READ_ROW_TEXT
    return item;
}
