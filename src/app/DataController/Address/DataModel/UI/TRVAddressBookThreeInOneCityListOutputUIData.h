#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVOutputUIData.h"

#include <QList>

// A three-in-one row as X(field, setter, reply key, table column).
#define TRV_THREE_IN_ONE_FIELDS(X)                               \
    X(cityID, setCityID, "cityCode", setCity_id)                 \
    X(flag, setFlag, "flag", setFlag)                            \
    X(code, setCode, "code", setCode)                            \
    X(codeType, setCodeType, "codeType", setCodeType)            \
    X(eOrder, setEOrder, "eOrder", setE_Order)                   \
    X(selfOrder, setSelfOrder, "selfOrder", setSelf_Order)       \
    X(linsheOrder, setLinsheOrder, "linsheOrder", setLinshe_Order) \
    X(keyWord, setKeyWord, "keyWord", setKey_word)

// One place of the three-in-one answer and the order kinds offered there.
class TRVAddressBookThreeInOneCityItemOutputUIData : public TRVOutputUIData
{
    TRV_THREE_IN_ONE_FIELDS(TRV_ADDRESS_TEXT_ACCESSOR)
};

// The answer to the three-in-one request: the server's new update time and the
// rows, in its order, as they were stored.
class TRVAddressBookThreeInOneCityListOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, updateTime, setUpdateTime)
    TRV_ADDRESS_FIELD(QList<TRVAddressBookThreeInOneCityItemOutputUIData>, cities, setCities)
};
