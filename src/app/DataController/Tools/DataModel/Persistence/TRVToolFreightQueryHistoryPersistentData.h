#pragma once

#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "Persistence/TRVPersistentRecord.h"

// The conditions of a mainland freight query, one row per origin province
// (its latest query), kept across restarts and logout.
class TRVToolFreightQueryHistoryPersistentData : public TRVPersistentRecord<TRVToolFreightQueryHistoryPersistentData, TRVToolRouteColumns>
{
    Q_GADGET
    Q_PROPERTY(QString weightNum READ weightNum WRITE setWeightNum)
    Q_PROPERTY(QString weightUnit READ weightUnit WRITE setWeightUnit)

    TRV_RECORD_FIELD(QString, weightNum, setWeightNum)
    TRV_RECORD_FIELD(QString, weightUnit, setWeightUnit)

public:
    // Every row, oldest remembered province first.
    static QList<TRVToolFreightQueryHistoryPersistentData> findAllFreightQueryHistoryCacheData() { return findBySQL(); }
    // Stores the record as the row of its `originProvinceID`: that province's row
    // takes every field in place, or a new row is added last. False without
    // a province id (nothing stored) or when the statement failed.
    bool update();
};
