#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVInputUIData.h"

// What a region picker asks for: the language of the answer (0 simplified
// Chinese, 1 traditional Chinese, any other value English) and the place it
// has reached. The county query matches the city by its name.
class TRVRegionInputUIData : public TRVInputUIData
{
    TRV_ADDRESS_FIELD(int, regionLanguageType, setRegionLanguageType)
    TRV_ADDRESS_FIELD(QString, countryID, setCountryID)
    TRV_ADDRESS_FIELD(QString, countryName, setCountryName)
    TRV_ADDRESS_FIELD(QString, provinceID, setProvinceID)
    TRV_ADDRESS_FIELD(QString, provinceName, setProvinceName)
    TRV_ADDRESS_FIELD(QString, cityID, setCityID)
    TRV_ADDRESS_FIELD(QString, cityName, setCityName)
    TRV_ADDRESS_FIELD(QString, countyID, setCountyID)
    TRV_ADDRESS_FIELD(QString, countyName, setCountyName)
};
