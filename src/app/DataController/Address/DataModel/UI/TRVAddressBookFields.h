#pragma once

// The text fields of an address-book entry, listed once as
// X(field, setter, reply key): the entry record's accessors, the reply reader's
// getters and the cache row's columns (which bear the field's name) all come
// from this list. The entry's book type, flags and mark are not texts and
// stand on their own.
#define TRV_ADDRESS_BOOK_TEXT_FIELDS(X)                        \
    X(addressBookID, setAddressBookID, "userAddressId")        \
    X(phoneType, setPhoneType, "phoneType")                    \
    X(name, setName, "fullname")                               \
    X(phone, setPhone, "phone")                                \
    X(mobile, setMobile, "mobile")                             \
    X(areaCode, setAreaCode, "qh")                             \
    X(mobilCode, setMobilCode, "mobilCode")                    \
    X(extPhoneNumber, setExtPhoneNumber, "extnumber")          \
    X(regionCode, setRegionCode, "regionCode")                 \
    X(address, setAddress, "address")                          \
    X(company, setCompany, "company")                          \
    X(postCode, setPostCode, "postCode")                       \
    X(countryID, setCountryID, "countryCode")                  \
    X(countryName, setCountryName, "countryName")              \
    X(provinceID, setProvinceID, "provinceId")                 \
    X(provinceName, setProvinceName, "provinceName")           \
    X(cityID, setCityID, "cityId")                             \
    X(cityName, setCityName, "cityName")                       \
    X(countyID, setCountyID, "countyId")                       \
    X(countyName, setCountyName, "countyName")                 \
    X(createTime, setCreateTime, "createTm")                   \
    X(updateTime, setUpdateTime, "modifiedTm")                 \
    X(lastUseTime, setLastUseTime, "lastUseTime")              \
    X(userCardID, setUserCardID, "userCardNo")                 \
    X(userTaxID, setUserTaxID, "userTaxNo")
