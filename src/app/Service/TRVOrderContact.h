/*
 * Keeps the place and person of one order end as optional texts, set and read back unchanged. It
 * judges nothing itself: TRVOrderItem::isValid() reads contactTel and districtCode from the
 * sender's contact. The order holds its contacts by value, so changing a contact after handing it
 * over does not change the order.
 */
#pragma once

#include <QString>

#include <optional>

// One end of an order: where and who. "proviceName" and "proviceCode" are
// spelled as the order forms know them; the body names them "province...".
class TRVOrderContact
{
public:
    // The reference points into this contact. When the contact was reached through an order's
    // sender() or receiver(), replacing or clearing that end changes or ends what the reference
    // shows.
    const std::optional<QString>& countryName() const { return m_countryName; }
    void setCountryName(std::optional<QString> countryName) { m_countryName = std::move(countryName); }
    const std::optional<QString>& countryCode() const { return m_countryCode; }
    void setCountryCode(std::optional<QString> countryCode) { m_countryCode = std::move(countryCode); }
    const std::optional<QString>& proviceName() const { return m_proviceName; }
    void setProviceName(std::optional<QString> proviceName) { m_proviceName = std::move(proviceName); }
    // Independent of proviceName: neither setter touches the other field, so name and code must be
    // changed together. City and district work the same way.
    const std::optional<QString>& proviceCode() const { return m_proviceCode; }
    void setProviceCode(std::optional<QString> proviceCode) { m_proviceCode = std::move(proviceCode); }
    const std::optional<QString>& cityName() const { return m_cityName; }
    void setCityName(std::optional<QString> cityName) { m_cityName = std::move(cityName); }
    const std::optional<QString>& cityCode() const { return m_cityCode; }
    void setCityCode(std::optional<QString> cityCode) { m_cityCode = std::move(cityCode); }
    const std::optional<QString>& districtName() const { return m_districtName; }
    void setDistrictName(std::optional<QString> districtName) { m_districtName = std::move(districtName); }
    // For a sender, none and "" both count as missing when the device's country is CN, HK or TW,
    // and the order is then invalid.
    const std::optional<QString>& districtCode() const { return m_districtCode; }
    void setDistrictCode(std::optional<QString> districtCode) { m_districtCode = std::move(districtCode); }
    const std::optional<QString>& address() const { return m_address; }
    void setAddress(std::optional<QString> address) { m_address = std::move(address); }
    const std::optional<QString>& companyName() const { return m_companyName; }
    void setCompanyName(std::optional<QString> companyName) { m_companyName = std::move(companyName); }
    const std::optional<QString>& contactName() const { return m_contactName; }
    void setContactName(std::optional<QString> contactName) { m_contactName = std::move(contactName); }
    // A sender without this text makes the order invalid in every country. Only emptiness is
    // tested, not whether the text is a telephone number.
    const std::optional<QString>& contactTel() const { return m_contactTel; }
    void setContactTel(std::optional<QString> contactTel) { m_contactTel = std::move(contactTel); }
    const std::optional<QString>& postalCode() const { return m_postalCode; }
    void setPostalCode(std::optional<QString> postalCode) { m_postalCode = std::move(postalCode); }
    const std::optional<QString>& isDefault() const { return m_isDefault; }
    void setIsDefault(std::optional<QString> isDefault) { m_isDefault = std::move(isDefault); }

    // None and "" are unequal here, although isValid() of the order treats them alike.
    friend bool operator==(const TRVOrderContact&, const TRVOrderContact&) = default;

private:
    std::optional<QString> m_countryName;
    std::optional<QString> m_countryCode;
    std::optional<QString> m_proviceName;
    std::optional<QString> m_proviceCode;
    std::optional<QString> m_cityName;
    std::optional<QString> m_cityCode;
    std::optional<QString> m_districtName;
    std::optional<QString> m_districtCode;
    std::optional<QString> m_address;
    std::optional<QString> m_companyName;
    std::optional<QString> m_contactName;
    std::optional<QString> m_contactTel;
    std::optional<QString> m_postalCode;
    std::optional<QString> m_isDefault;
};
