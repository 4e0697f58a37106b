#pragma once

#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "Persistence/TRVPersistentRecord.h"

// The place of a mainland delivery-range query, one row per province, kept
// across restarts and logout.
class TRVToolRangeQueryHistoryPersistentData : public TRVPersistentRecord<TRVToolRangeQueryHistoryPersistentData, TRVToolPlaceColumns>
{
    Q_GADGET
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode)

    TRV_RECORD_FIELD(QString, postalCode, setPostalCode)

public:
    // Every row, oldest remembered province first.
    static QList<TRVToolRangeQueryHistoryPersistentData> findAllRangeQueryHistoryCacheData() { return findBySQL(); }
    // Stores the record as the row of its `queryProvinceID`: that province's row
    // takes every field in place, or a new row is added last. False without
    // a province id (nothing stored) or when the statement failed.
    bool update();
};
