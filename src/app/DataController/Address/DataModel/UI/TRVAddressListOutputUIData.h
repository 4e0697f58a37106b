#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVOutputUIData.h"

#include <QList>

// A change of the region database as X(field, setter, reply key).
#define TRV_ADDRESS_CHANGE_FIELDS(X)                       \
    X(rangeid, setRangeid, "rangeid")                      \
    X(countryCode, setCountryCode, "countryCode")          \
    X(countryName, setCountryName, "countryName")          \
    X(provinceid, setProvinceid, "provinceid")             \
    X(provincename, setProvincename, "provincename")       \
    X(cityid, setCityid, "cityid")                         \
    X(cityname, setCityname, "cityname")                   \
    X(countyid, setCountyid, "countyid")                   \
    X(countyname, setCountyname, "countyname")             \
    X(langCode, setLangCode, "langCode")                   \
    X(cmdType, setCmdType, "cmdType")

// One change the server sent: a place in one language ("sc", "tc", other
// English), stored for command "1" or "3" and deleted for any other.
class TRVAddressItemOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_CHANGE_FIELDS(TRV_ADDRESS_TEXT_ACCESSOR)
};

// The answer to the region-change request: the new version of the region data
// and the changes, in the server's order, as they were applied.
class TRVAddressListOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, updateTime, setUpdateTime)
    TRV_ADDRESS_FIELD(QList<TRVAddressItemOutputUIData>, addressArr, setAddressArr)
};
