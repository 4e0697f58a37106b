#pragma once

#include "DataController/Common/TRVRecordField.h"
#include "Persistence/TRVPersistentRecord.h"

#include <QString>

// The conditions of a Hong Kong, Macau and Taiwan freight query, one row per
// origin province, kept across restarts and logout.
class TRVToolFreightQueryHistoryPersistentData_HMT : public TRVPersistentRecord<TRVToolFreightQueryHistoryPersistentData_HMT>
{
    Q_GADGET
    Q_PROPERTY(QString originCountry READ originCountry WRITE setOriginCountry)
    Q_PROPERTY(QString originCountryID READ originCountryID WRITE setOriginCountryID)
    Q_PROPERTY(QString originProvince READ originProvince WRITE setOriginProvince)
    Q_PROPERTY(QString originProvinceID READ originProvinceID WRITE setOriginProvinceID)
    Q_PROPERTY(QString originCity READ originCity WRITE setOriginCity)
    Q_PROPERTY(QString originCityID READ originCityID WRITE setOriginCityID)
    Q_PROPERTY(QString originCounty READ originCounty WRITE setOriginCounty)
    Q_PROPERTY(QString originCountyID READ originCountyID WRITE setOriginCountyID)
    Q_PROPERTY(QString destCountry READ destCountry WRITE setDestCountry)
    Q_PROPERTY(QString destCountryID READ destCountryID WRITE setDestCountryID)
    Q_PROPERTY(QString destProvince READ destProvince WRITE setDestProvince)
    Q_PROPERTY(QString destProvinceID READ destProvinceID WRITE setDestProvinceID)
    Q_PROPERTY(QString destCity READ destCity WRITE setDestCity)
    Q_PROPERTY(QString destCityID READ destCityID WRITE setDestCityID)
    Q_PROPERTY(QString destCounty READ destCounty WRITE setDestCounty)
    Q_PROPERTY(QString destCountyID READ destCountyID WRITE setDestCountyID)
    Q_PROPERTY(QString goodsType READ goodsType WRITE setGoodsType)
    Q_PROPERTY(QString goodsTypeDes READ goodsTypeDes WRITE setGoodsTypeDes)
    Q_PROPERTY(QString weightNum READ weightNum WRITE setWeightNum)
    Q_PROPERTY(QString weightUnit READ weightUnit WRITE setWeightUnit)

    TRV_RECORD_FIELD(QString, originCountry, setOriginCountry)
    TRV_RECORD_FIELD(QString, originCountryID, setOriginCountryID)
    TRV_RECORD_FIELD(QString, originProvince, setOriginProvince)
    TRV_RECORD_FIELD(QString, originProvinceID, setOriginProvinceID)
    TRV_RECORD_FIELD(QString, originCity, setOriginCity)
    TRV_RECORD_FIELD(QString, originCityID, setOriginCityID)
    TRV_RECORD_FIELD(QString, originCounty, setOriginCounty)
    TRV_RECORD_FIELD(QString, originCountyID, setOriginCountyID)
    TRV_RECORD_FIELD(QString, destCountry, setDestCountry)
    TRV_RECORD_FIELD(QString, destCountryID, setDestCountryID)
    TRV_RECORD_FIELD(QString, destProvince, setDestProvince)
    TRV_RECORD_FIELD(QString, destProvinceID, setDestProvinceID)
    TRV_RECORD_FIELD(QString, destCity, setDestCity)
    TRV_RECORD_FIELD(QString, destCityID, setDestCityID)
    TRV_RECORD_FIELD(QString, destCounty, setDestCounty)
    TRV_RECORD_FIELD(QString, destCountyID, setDestCountyID)
    TRV_RECORD_FIELD(QString, goodsType, setGoodsType)
    TRV_RECORD_FIELD(QString, goodsTypeDes, setGoodsTypeDes)
    TRV_RECORD_FIELD(QString, weightNum, setWeightNum)
    TRV_RECORD_FIELD(QString, weightUnit, setWeightUnit)

public:
    // Every row, oldest remembered province first.
    static QList<TRVToolFreightQueryHistoryPersistentData_HMT> findAllFreightQueryHistoryCacheData() { return findBySQL(); }
    // Stores the record as the row of its `originProvinceID`: that province's row takes
    // every field in place, or a new row is added last. False without a
    // province id (nothing stored) or when the statement failed.
    bool update();
};
