#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Order/TRVOrderField.h"

// One party of an order as the order form fills it. "provice" is spelled as
// the order forms know it.
class TRVOrderContactInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, countryName, setCountryName)
    TRV_ORDER_FIELD(TRVOrderText, countryCode, setCountryCode)
    TRV_ORDER_FIELD(TRVOrderText, proviceName, setProviceName)
    TRV_ORDER_FIELD(TRVOrderText, proviceCode, setProviceCode)
    TRV_ORDER_FIELD(TRVOrderText, cityName, setCityName)
    TRV_ORDER_FIELD(TRVOrderText, cityCode, setCityCode)
    TRV_ORDER_FIELD(TRVOrderText, districtName, setDistrictName)
    TRV_ORDER_FIELD(TRVOrderText, districtCode, setDistrictCode)
    TRV_ORDER_FIELD(TRVOrderText, address, setAddress)
    TRV_ORDER_FIELD(TRVOrderText, companyName, setCompanyName)
    TRV_ORDER_FIELD(TRVOrderText, contactName, setContactName)
    TRV_ORDER_FIELD(TRVOrderText, contactTel, setContactTel)
    TRV_ORDER_FIELD(TRVOrderText, postalCode, setPostalCode)
    // The address is the default entry of the member's address book.
    TRV_ORDER_FIELD(bool, isDefault, setIsDefault)
};
