#pragma once

#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "Persistence/TRVPersistentRecord.h"

// The place of a Hong Kong, Macau and Taiwan delivery-range query, one row
// per province, kept across restarts and logout.
class TRVToolRangeQueryHistoryPersistentData_HMT : public TRVPersistentRecord<TRVToolRangeQueryHistoryPersistentData_HMT, TRVToolPlaceColumns>
{
    Q_GADGET

public:
    // Every row, oldest remembered province first.
    static QList<TRVToolRangeQueryHistoryPersistentData_HMT> findAllRangeQueryHistoryCacheData() { return findBySQL(); }
    // Stores the record as the row of its `queryProvinceID`: that province's row
    // takes every field in place, or a new row is added last. False without
    // a province id (nothing stored) or when the statement failed.
    bool update();
};
