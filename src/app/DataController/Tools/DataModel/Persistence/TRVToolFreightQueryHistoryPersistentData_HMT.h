#pragma once

#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "Persistence/TRVPersistentRecord.h"

// The conditions of a Hong Kong, Macau and Taiwan freight query, one row per
// origin province, kept across restarts and logout. `goodsTypeDes` is the
// goods type as the screen showed it.
class TRVToolFreightQueryHistoryPersistentData_HMT : public TRVPersistentRecord<TRVToolFreightQueryHistoryPersistentData_HMT, TRVToolRouteColumns>
{
    Q_GADGET
    Q_PROPERTY(QString goodsType READ goodsType WRITE setGoodsType)
    Q_PROPERTY(QString goodsTypeDes READ goodsTypeDes WRITE setGoodsTypeDes)
    Q_PROPERTY(QString weightNum READ weightNum WRITE setWeightNum)
    Q_PROPERTY(QString weightUnit READ weightUnit WRITE setWeightUnit)

    TRV_RECORD_FIELD(QString, goodsType, setGoodsType)
    TRV_RECORD_FIELD(QString, goodsTypeDes, setGoodsTypeDes)
    TRV_RECORD_FIELD(QString, weightNum, setWeightNum)
    TRV_RECORD_FIELD(QString, weightUnit, setWeightUnit)

public:
    // Every row, oldest remembered province first.
    static QList<TRVToolFreightQueryHistoryPersistentData_HMT> findAllFreightQueryHistoryCacheData() { return findBySQL(); }
    // Stores the record as the row of its `originProvinceID`: that province's row
    // takes every field in place, or a new row is added last. False without
    // a province id (nothing stored) or when the statement failed.
    bool update();
};
