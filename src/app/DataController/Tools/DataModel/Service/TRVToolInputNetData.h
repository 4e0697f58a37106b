/*
 * Names the request keys for freight, exchange-rate and delivery-range queries and lays the field
 * values out under them. Each record's paramsDictionary() takes the map of its TRVInputNetData
 * base by reference, passes it with its own key and value pairs to extendInputNetParams, and
 * returns the result as a reference. The freight record nests two region records, storing the maps
 * they return as values. A new field needs both a TRV_RECORD_FIELD line and a pair in that list to
 * reach the map.
 */
#pragma once

#include "DataController/Common/TRVInputNetDataCopy.h"
#include "DataController/Common/TRVInputNetParams.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// Descriptions of the tool requests' parameters. The requests of the service
// layer build their own; these records name the keys ("" for a text not set,
// an empty region for a region not set). A copy carries the fields.

class TRVFreightRegionInputNetData : public TRVFieldCopyInputNetData<TRVFreightRegionInputNetData>
{
    TRV_RECORD_FIELD(QString, countryCode, setCountryCode)
    TRV_RECORD_FIELD(QString, provinceCode, setProvinceCode)
    TRV_RECORD_FIELD(QString, cityCode, setCityCode)
    TRV_RECORD_FIELD(QString, districtCode, setDistrictCode)

public:
    // Not const, as it works on the map the base hands out by reference; a const record must be
    // copied before it can be asked for its parameters.
    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("countryCode"), m_countryCode},
                                     {QStringLiteral("provinceCode"), m_provinceCode},
                                     {QStringLiteral("cityCode"), m_cityCode},
                                     {QStringLiteral("districtCode"), m_districtCode}});
    }
};

class TRVFreightInputNetData : public TRVFieldCopyInputNetData<TRVFreightInputNetData>
{
    TRV_RECORD_FIELD(QString, unit, setUnit)
    TRV_RECORD_FIELD(QString, weight, setWeight)
    TRV_RECORD_FIELD(QString, goodsType, setGoodsType)
    TRV_RECORD_FIELD(std::optional<TRVFreightRegionInputNetData>, sendRegion, setSendRegion)
    TRV_RECORD_FIELD(std::optional<TRVFreightRegionInputNetData>, destRegion, setDestRegion)

public:
    QVariantMap& paramsDictionary() override
    {
        // An unset region becomes a default record, so both region keys get a map with the four
        // code keys either way. With only sendRegion set, to province "P", its map holds "P" under
        // "provinceCode", and destRegion still gets a map with the same keys. Working on local
        // copies leaves the two members unchanged.
        TRVFreightRegionInputNetData send = m_sendRegion.value_or(TRVFreightRegionInputNetData());
        TRVFreightRegionInputNetData dest = m_destRegion.value_or(TRVFreightRegionInputNetData());
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("unit"), m_unit},
                                     {QStringLiteral("weight"), m_weight},
                                     {QStringLiteral("goodsType"), m_goodsType},
                                     {QStringLiteral("sendRegion"), send.paramsDictionary()},
                                     {QStringLiteral("destRegion"), dest.paramsDictionary()}});
    }
};

class TRVExchangeRateInputNetData : public TRVFieldCopyInputNetData<TRVExchangeRateInputNetData>
{
    TRV_RECORD_FIELD(QString, sourceCurrency, setSourceCurrency)
    TRV_RECORD_FIELD(QString, destCurrency, setDestCurrency)
    TRV_RECORD_FIELD(QString, money, setMoney)
    TRV_RECORD_FIELD(QString, datetime, setDatetime)

public:
    QVariantMap& paramsDictionary() override
    {
        // The keys follow the field names except for datetime, which goes out as "date". The
        // amount is a text and is passed on as it was set, with no rounding or number format
        // applied here.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("sourceCurrency"), m_sourceCurrency},
                                     {QStringLiteral("destCurrency"), m_destCurrency},
                                     {QStringLiteral("money"), m_money},
                                     {QStringLiteral("date"), m_datetime}});
    }
};

class TRVScopeInputNetData : public TRVFieldCopyInputNetData<TRVScopeInputNetData>
{
    TRV_RECORD_FIELD(QString, provinceName, setProvinceName)
    TRV_RECORD_FIELD(QString, cityName, setCityName)
    TRV_RECORD_FIELD(QString, postalCode, setPostalCode)
    TRV_RECORD_FIELD(QString, countryCode, setCountryCode)

public:
    QVariantMap& paramsDictionary() override
    {
        // Province and city go by name here, whereas a freight region sends codes for them; only
        // the country is given by its code.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("provinceName"), m_provinceName},
                                     {QStringLiteral("cityName"), m_cityName},
                                     {QStringLiteral("postalCode"), m_postalCode},
                                     {QStringLiteral("countryCode"), m_countryCode}});
    }
};
