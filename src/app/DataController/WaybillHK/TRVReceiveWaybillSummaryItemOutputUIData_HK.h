#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryItemOutputUIData.h"
#include "DataController/WaybillHK/TRVWaybillHKFields.h"

// One shipment of a Hong Kong member's received list: the shared waybill
// texts with what was done to it (forwarded to a service point, delivery
// booked), its courier, the latest notice and the pickup reservation.
class TRVReceiveWaybillSummaryItemOutputUIData_HK : public TRVWaybillSummaryItemOutputUIData
{
public:
    static constexpr bool kSentSide = false;

    TRV_WAYBILL_HK_FIELDS(TRV_WAYBILL_TEXT_ACCESSORS)

    // Each compares its text with fixed codes; anything else (none
    // included) is the last class.
    int operationTypeEnum() const;    // "0", "1", "2"; else 3
    int notifacationTypeEnum() const; // "0", "1", "2"; else 3
    int courierTypeEnum() const;      // "1", "2"; else 3

    // The entry's texts; the list kind is not carried over.
    TRVReceiveWaybillSummaryItemOutputUIData_HK copy() const;

    // Writes the entry as the cache row of its number, without the seconds
    // left; false when nothing was written (no waybill number).
    bool save() const;
    // The kept texts of a cache row: no seconds left, no reservation, not signed.
    static TRVReceiveWaybillSummaryItemOutputUIData_HK fromCacheRow(const TRVWaybillPersistentData& row);

private:
    TRV_WAYBILL_HK_FIELDS(TRV_WAYBILL_TEXT_MEMBER)
};
