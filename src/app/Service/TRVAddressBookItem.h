/*
 * Holds one contact's details as optional texts and compares them, without parsing, trimming or
 * linking them. A caller fills a default-made record through the setters, in whatever order suits
 * it, and may then ask isValid() whether a phone field was given; readers take the fields back
 * through the getters. Nothing is computed or cached, so a getter shows what its setter last
 * stored. The record owns its texts, and a copy can be changed without touching the first.
 */
#pragma once

#include <QString>

#include <optional>

// One entry of the member's sender ("S") or receiver ("R") address book as it
// travels to the server. None and "" differ for the phones: an entry needs
// a landline or a mobile field, even an empty one.
class TRVAddressBookItem
{
public:
    // Tests presence, not content: phone "" with no mobile gives true, while a fresh record, or
    // one where both were set back to std::nullopt, gives false. The other fields, name and
    // address among them, do not count.
    bool isValid() const { return m_phone.has_value() || m_mobile.has_value(); }

    // Returns a reference into this record, as the getters below do. A later setType() changes
    // what it shows, and it must not be used once the record is gone, so copy the value if it has
    // to last longer.
    const std::optional<QString>& type() const { return m_type; }
    // Taking the argument by value and moving it in lets a caller hand over a temporary without
    // copying its text. Passing std::nullopt makes the field none again.
    void setType(std::optional<QString> type) { m_type = std::move(type); }
    const std::optional<QString>& addressBookId() const { return m_addressBookId; }
    void setAddressBookId(std::optional<QString> addressBookId)
    {
        m_addressBookId = std::move(addressBookId);
    }
    const std::optional<QString>& name() const { return m_name; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    const std::optional<QString>& phone() const { return m_phone; }
    void setPhone(std::optional<QString> phone) { m_phone = std::move(phone); }
    const std::optional<QString>& districtCode() const { return m_districtCode; }
    void setDistrictCode(std::optional<QString> districtCode) { m_districtCode = std::move(districtCode); }
    const std::optional<QString>& extensionNumber() const { return m_extensionNumber; }
    void setExtensionNumber(std::optional<QString> extensionNumber)
    {
        m_extensionNumber = std::move(extensionNumber);
    }
    const std::optional<QString>& mobile() const { return m_mobile; }
    void setMobile(std::optional<QString> mobile) { m_mobile = std::move(mobile); }
    const std::optional<QString>& countryName() const { return m_countryName; }
    void setCountryName(std::optional<QString> countryName) { m_countryName = std::move(countryName); }
    const std::optional<QString>& countryCode() const { return m_countryCode; }
    void setCountryCode(std::optional<QString> countryCode) { m_countryCode = std::move(countryCode); }
    const std::optional<QString>& provinceName() const { return m_provinceName; }
    void setProvinceName(std::optional<QString> provinceName) { m_provinceName = std::move(provinceName); }
    // Kept apart from the province name: setting one leaves the other as it was, so a caller that
    // changes the place must set both. The same holds for the city and county pairs.
    const std::optional<QString>& provinceId() const { return m_provinceId; }
    void setProvinceId(std::optional<QString> provinceId) { m_provinceId = std::move(provinceId); }
    const std::optional<QString>& cityName() const { return m_cityName; }
    void setCityName(std::optional<QString> cityName) { m_cityName = std::move(cityName); }
    const std::optional<QString>& cityId() const { return m_cityId; }
    void setCityId(std::optional<QString> cityId) { m_cityId = std::move(cityId); }
    const std::optional<QString>& countyName() const { return m_countyName; }
    void setCountyName(std::optional<QString> countyName) { m_countyName = std::move(countyName); }
    const std::optional<QString>& countyId() const { return m_countyId; }
    void setCountyId(std::optional<QString> countyId) { m_countyId = std::move(countyId); }
    const std::optional<QString>& address() const { return m_address; }
    void setAddress(std::optional<QString> address) { m_address = std::move(address); }
    // A text, not a flag: none, "" and "0" are three different values here, and has_value() tells
    // only that something was set.
    const std::optional<QString>& isDefault() const { return m_isDefault; }
    void setIsDefault(std::optional<QString> isDefault) { m_isDefault = std::move(isDefault); }
    const std::optional<QString>& company() const { return m_company; }
    void setCompany(std::optional<QString> company) { m_company = std::move(company); }
    const std::optional<QString>& postCode() const { return m_postCode; }
    void setPostCode(std::optional<QString> postCode) { m_postCode = std::move(postCode); }
    const std::optional<QString>& userCardNo() const { return m_userCardNo; }
    void setUserCardNo(std::optional<QString> userCardNo) { m_userCardNo = std::move(userCardNo); }
    const std::optional<QString>& userTaxNo() const { return m_userTaxNo; }
    void setUserTaxNo(std::optional<QString> userTaxNo) { m_userTaxNo = std::move(userTaxNo); }

    // Compares member by member, so a field added later is covered without a change here. The id
    // takes part too: the same contact details under two ids are unequal.
    friend bool operator==(const TRVAddressBookItem&, const TRVAddressBookItem&) = default;

private:
    std::optional<QString> m_type;
    std::optional<QString> m_addressBookId;
    std::optional<QString> m_name;
    std::optional<QString> m_phone;
    std::optional<QString> m_districtCode;
    std::optional<QString> m_extensionNumber;
    std::optional<QString> m_mobile;
    std::optional<QString> m_countryName;
    std::optional<QString> m_countryCode;
    std::optional<QString> m_provinceName;
    std::optional<QString> m_provinceId;
    std::optional<QString> m_cityName;
    std::optional<QString> m_cityId;
    std::optional<QString> m_countyName;
    std::optional<QString> m_countyId;
    std::optional<QString> m_address;
    std::optional<QString> m_isDefault;
    std::optional<QString> m_company;
    std::optional<QString> m_postCode;
    std::optional<QString> m_userCardNo;
    std::optional<QString> m_userTaxNo;
};
