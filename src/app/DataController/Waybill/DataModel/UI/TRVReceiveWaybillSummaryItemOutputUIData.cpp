/*
 * Carries a received shipment between its screen object and its cache row. The base class handles
 * the summary fields in both directions, and the forwarding texts are added here from one field
 * list, so save() and fromCacheRow() stay in step. An entry read from the cache has no picture
 * texts.
 */
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillSummaryItemOutputUIData.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

namespace {

// An absent text counts as 0, so a missing image count looks the same as a count of zero.
qint64 numberOf(const std::optional<QString>& text)
{
    return text ? TRVStringUtils::integerValue(*text) : 0;
}

} // namespace

bool TRVReceiveWaybillSummaryItemOutputUIData::isUploadSuccessed() const { return m_uploadStatus == u"1"; }

qint64 TRVReceiveWaybillSummaryItemOutputUIData::imageCountNum() const { return numberOf(m_imageCount); }

TRVReceiveWaybillSummaryItemOutputUIData TRVReceiveWaybillSummaryItemOutputUIData::copy() const
{
    TRVReceiveWaybillSummaryItemOutputUIData item = ownFieldsCopy(*this);
    // Set after the copy, so the result is false whichever list this entry came from.
    item.setIsSigned(false);
    return item;
}

bool TRVReceiveWaybillSummaryItemOutputUIData::save() const
{
    TRVWaybillPersistentData row = cacheRow(kSentSide);
// A missing text goes into the row as an empty string, since the row setters get a plain text.
#define TRV_WAYBILL_ROW_TEXT(field, setter, key) row.setter(m_##field.value_or(QString()));
    TRV_WAYBILL_FORWARD_FIELDS(TRV_WAYBILL_ROW_TEXT)
#undef TRV_WAYBILL_ROW_TEXT
    return row.update();
}

TRVReceiveWaybillSummaryItemOutputUIData
TRVReceiveWaybillSummaryItemOutputUIData::fromCacheRow(const TRVWaybillPersistentData& row)
{
    TRVReceiveWaybillSummaryItemOutputUIData item;
    item.readCacheRow(row);
#define TRV_WAYBILL_READ_ROW_TEXT(field, setter, key) item.setter(row.field());
    TRV_WAYBILL_FORWARD_FIELDS(TRV_WAYBILL_READ_ROW_TEXT)
#undef TRV_WAYBILL_READ_ROW_TEXT
    return item;
}
