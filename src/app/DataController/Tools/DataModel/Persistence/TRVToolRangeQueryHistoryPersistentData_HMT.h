#pragma once

#include "DataController/Common/TRVRecordField.h"
#include "Persistence/TRVPersistentRecord.h"

#include <QString>

// The place of a Hong Kong, Macau and Taiwan delivery-range query, one row
// per province, kept across restarts and logout.
class TRVToolRangeQueryHistoryPersistentData_HMT : public TRVPersistentRecord<TRVToolRangeQueryHistoryPersistentData_HMT>
{
    Q_GADGET
    Q_PROPERTY(QString queryCountry READ queryCountry WRITE setQueryCountry)
    Q_PROPERTY(QString queryCountryID READ queryCountryID WRITE setQueryCountryID)
    Q_PROPERTY(QString queryProvince READ queryProvince WRITE setQueryProvince)
    Q_PROPERTY(QString queryProvinceID READ queryProvinceID WRITE setQueryProvinceID)
    Q_PROPERTY(QString queryCity READ queryCity WRITE setQueryCity)
    Q_PROPERTY(QString queryCityID READ queryCityID WRITE setQueryCityID)
    Q_PROPERTY(QString queryCounty READ queryCounty WRITE setQueryCounty)
    Q_PROPERTY(QString queryCountyID READ queryCountyID WRITE setQueryCountyID)

    TRV_RECORD_FIELD(QString, queryCountry, setQueryCountry)
    TRV_RECORD_FIELD(QString, queryCountryID, setQueryCountryID)
    TRV_RECORD_FIELD(QString, queryProvince, setQueryProvince)
    TRV_RECORD_FIELD(QString, queryProvinceID, setQueryProvinceID)
    TRV_RECORD_FIELD(QString, queryCity, setQueryCity)
    TRV_RECORD_FIELD(QString, queryCityID, setQueryCityID)
    TRV_RECORD_FIELD(QString, queryCounty, setQueryCounty)
    TRV_RECORD_FIELD(QString, queryCountyID, setQueryCountyID)

public:
    // Every row, oldest remembered province first.
    static QList<TRVToolRangeQueryHistoryPersistentData_HMT> findAllRangeQueryHistoryCacheData() { return findBySQL(); }
    // Stores the record as the row of its `queryProvinceID`: that province's row takes
    // every field in place, or a new row is added last. False without a
    // province id (nothing stored) or when the statement failed.
    bool update();
};
