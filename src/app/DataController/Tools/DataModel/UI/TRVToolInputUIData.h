#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// The records a tool screen fills. None of the tools needs a member.

// The region codes of one end of a freight query.
class TRVFreightRegionInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, countryCode, setCountryCode)
    TRV_RECORD_FIELD(QString, provinceCode, setProvinceCode)
    TRV_RECORD_FIELD(QString, cityCode, setCityCode)
    TRV_RECORD_FIELD(QString, districtCode, setDistrictCode)
};

// A freight quote for a weight and goods type between two regions; a region
// not chosen goes with empty codes.
class TRVFreightInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, unit, setUnit)
    TRV_RECORD_FIELD(QString, weight, setWeight)
    TRV_RECORD_FIELD(QString, goodsType, setGoodsType)
    TRV_RECORD_FIELD(std::optional<TRVFreightRegionInputUIData>, sendRegion, setSendRegion)
    TRV_RECORD_FIELD(std::optional<TRVFreightRegionInputUIData>, destRegion, setDestRegion)
};

// An amount to convert on a date; every text is required.
class TRVExchangeRateInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, sourceCurrency, setSourceCurrency)
    TRV_RECORD_FIELD(QString, destCurrency, setDestCurrency)
    TRV_RECORD_FIELD(QString, money, setMoney)
    TRV_RECORD_FIELD(QString, datetime, setDatetime)
};

// A place whose delivery range is asked for; country and province are required.
class TRVScopeInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, countryCode, setCountryCode)
    TRV_RECORD_FIELD(QString, provinceName, setProvinceName)
    TRV_RECORD_FIELD(QString, cityName, setCityName)
    TRV_RECORD_FIELD(QString, postalCode, setPostalCode)
};
