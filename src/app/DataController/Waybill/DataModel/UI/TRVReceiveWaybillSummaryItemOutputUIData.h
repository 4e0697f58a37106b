#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryItemOutputUIData.h"

// One shipment of the member's received list, with its forwarding (a
// service point, and the seconds left in which it can still be forwarded)
// and its pictures.
class TRVReceiveWaybillSummaryItemOutputUIData : public TRVWaybillSummaryItemOutputUIData
{
public:
    static constexpr bool kSentSide = false;

    TRV_WAYBILL_FORWARD_FIELDS(TRV_WAYBILL_TEXT_ACCESSORS)
    TRV_WAYBILL_MEDIA_FIELDS(TRV_WAYBILL_TEXT_ACCESSORS)

    // Whether the pictures are uploaded (uploadStatus exactly "1").
    bool isUploadSuccessed() const;
    qint64 imageCountNum() const;

    // The entry's texts; the list kind is not carried over.
    TRVReceiveWaybillSummaryItemOutputUIData copy() const;

    // Writes the entry as the cache row of its number, without its pictures;
    // false when nothing was written.
    bool save() const;
    static TRVReceiveWaybillSummaryItemOutputUIData fromCacheRow(const TRVWaybillPersistentData& row);

private:
    TRV_WAYBILL_FORWARD_FIELDS(TRV_WAYBILL_TEXT_MEMBER)
    TRV_WAYBILL_MEDIA_FIELDS(TRV_WAYBILL_TEXT_MEMBER)
};
