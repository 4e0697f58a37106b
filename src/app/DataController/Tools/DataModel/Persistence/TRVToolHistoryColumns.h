/*
 * Gives the remembered tool queries their common columns through two base classes, one for the two
 * ends of a route and one for a single place. A history record names one of them as the second
 * argument of TRVPersistentRecord and may add fields of its own, such as a weight or a postal
 * code. Each column is declared twice: as a Q_PROPERTY, which Qt's meta-object lists by name, and
 * as a TRV_RECORD_FIELD, which supplies the accessors that the property names. The two
 * declarations must agree in name and type.
 */
#pragma once

#include "DataController/Common/TRVRecordField.h"
#include "Persistence/TRVPersistentData.h"

#include <QString>

// The columns the tool query histories share, first in each of their tables.
// The screens fill the names and ids from rows of the region database.

// The two ends of a freight query: country, province, city and county, each
// by name and id; the origin province id identifies a remembered query.
class TRVToolRouteColumns : public TRVPersistentData
{
    // The origin province id is the whole key: a query from province P to city A and then one from
    // P to city B leave a single row, holding B. The freight records' update() gives the key
    // column as the text "originProvinceID", so renaming the property alone causes no compiler
    // error there and leaves that text stale.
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
};

// The place of a delivery-range query, by name and id; the province id
// identifies a remembered query.
class TRVToolPlaceColumns : public TRVPersistentData
{
    // Both range histories build on this class, and their update() finds the row by the text
    // "queryProvinceID" and the value of queryProvinceID(). City and county are plain contents, so
    // asking about a second city of the same province overwrites the first. Qt lists a base's
    // properties before those of a derived class, so the postal code of the mainland record comes
    // after these eight.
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
};
