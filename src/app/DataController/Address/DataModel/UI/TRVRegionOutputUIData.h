#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVOutputUIData.h"

#include <QList>

// The region row's fields as X(item field, setter, row column).
#define TRV_REGION_ITEM_FIELDS(X)                         \
    X(countryID, setCountryID, country_id)                \
    X(countryName, setCountryName, country_name)          \
    X(provinceID, setProvinceID, province_id)             \
    X(provinceName, setProvinceName, province_name)       \
    X(cityID, setCityID, city_id)                         \
    X(cityName, setCityName, city_name)                   \
    X(countyID, setCountyID, county_id)                   \
    X(countyName, setCountyName, county_name)

// One place of a region answer.
class TRVRegionOutputItemUIData : public TRVOutputUIData
{
    TRV_REGION_ITEM_FIELDS(TRV_ADDRESS_TEXT_ACCESSOR)
};

// A region answer, read from the local region database: status "1" with the
// places in the database's order, or "0" without any list when none was found.
class TRVRegionOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_FIELD(std::optional<QList<TRVRegionOutputItemUIData>>, results, setResults)
};
