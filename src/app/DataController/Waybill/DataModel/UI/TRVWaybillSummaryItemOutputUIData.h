#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryFields.h"

#include <QString>

#include <optional>

class TRVWaybillPersistentData;

// What the received and the sent list entries share: the waybill's texts as
// the server sent them (none for a key it left out), and whether the entry
// came with a delivered list. Its base fields stay none.
class TRVWaybillSummaryItemOutputUIData : public TRVOutputUIData
{
public:
    // The waybill's state: 1 to 4 for exactly "1" to "4" (4 signed for), 5
    // (shown as abnormal) for anything else or nothing.
    enum WaybillStatus { Status1 = 1, Status2, Status3, Signed, Abnormal };

    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_TEXT_ACCESSORS)
    bool isSigned() const { return m_isSigned; }
    void setIsSigned(bool isSigned) { m_isSigned = isSigned; }

    int waybillStatusEnum() const;

    // The seconds left to forward the shipment; 0 when none are given.
    qint64 remainingTimeNum() const;
    // The seconds left as "hh:mm:ss" (hours not capped at a day: 90000 is
    // "25:00:00"); the region's "转寄逾时" when none are left.
    QString remainingTimeDescription() const;

protected:
    // The cache row of the shared texts, under the entry's kind and side, in
    // the current country.
    TRVWaybillPersistentData cacheRow(bool sentSide) const;
    // The shared texts of a cache row.
    void readCacheRow(const TRVWaybillPersistentData& row);

private:
    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_TEXT_MEMBER)
    bool m_isSigned = false;
};
