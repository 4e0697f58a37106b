#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVInputUIData.h"

// An entry to add (no id) or change (its id), or whose id and book to make the
// default. Book type 0 sender, any other value receiver.
class TRVAddressBookItemInputUIData : public TRVInputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, addressBookID, setAddressBookID)
    TRV_ADDRESS_FIELD(int, type, setType)
    TRV_ADDRESS_FIELD(TRVAddressText, name, setName)
    TRV_ADDRESS_FIELD(TRVAddressText, phone, setPhone)
    TRV_ADDRESS_FIELD(TRVAddressText, mobile, setMobile)
    TRV_ADDRESS_FIELD(TRVAddressText, areaCode, setAreaCode)
    TRV_ADDRESS_FIELD(TRVAddressText, extPhoneNumber, setExtPhoneNumber)
    TRV_ADDRESS_FIELD(TRVAddressText, address, setAddress)
    TRV_ADDRESS_FIELD(TRVAddressText, company, setCompany)
    TRV_ADDRESS_FIELD(TRVAddressText, postCode, setPostCode)
    TRV_ADDRESS_FIELD(TRVAddressText, countryID, setCountryID)
    TRV_ADDRESS_FIELD(TRVAddressText, countryName, setCountryName)
    TRV_ADDRESS_FIELD(TRVAddressText, provinceID, setProvinceID)
    TRV_ADDRESS_FIELD(TRVAddressText, provinceName, setProvinceName)
    TRV_ADDRESS_FIELD(TRVAddressText, cityID, setCityID)
    TRV_ADDRESS_FIELD(TRVAddressText, cityName, setCityName)
    TRV_ADDRESS_FIELD(TRVAddressText, countyID, setCountyID)
    TRV_ADDRESS_FIELD(TRVAddressText, countyName, setCountyName)
    TRV_ADDRESS_FIELD(bool, isDefault, setIsDefault)
    TRV_ADDRESS_FIELD(TRVAddressText, userCardID, setUserCardID)
    TRV_ADDRESS_FIELD(TRVAddressText, userTaxID, setUserTaxID)
};

// The entry to delete.
class TRVAddressBookDeleteInputUIData : public TRVInputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, addressBookID, setAddressBookID)
};

// A page of a book: page "1" is the first; the page and size are read as the
// numbers their texts begin with. The search fields are not sent.
class TRVAddressBookListInputUIData : public TRVInputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, pageNumber, setPageNumber)
    TRV_ADDRESS_FIELD(TRVAddressText, pageSize, setPageSize)
    TRV_ADDRESS_FIELD(TRVAddressText, countryID, setCountryID)
    TRV_ADDRESS_FIELD(TRVAddressText, keywords, setKeywords)
    TRV_ADDRESS_FIELD(bool, sorted, setSorted)
};
