#pragma once

#include <QString>

#include <optional>

// One end of a freight query: the codes of the chosen country, province, city
// and district. None stands for a code never chosen.
class TRVRegion
{
public:
    const std::optional<QString>& countryCode() const { return m_countryCode; }
    void setCountryCode(std::optional<QString> countryCode) { m_countryCode = std::move(countryCode); }
    const std::optional<QString>& provinceCode() const { return m_provinceCode; }
    void setProvinceCode(std::optional<QString> provinceCode) { m_provinceCode = std::move(provinceCode); }
    const std::optional<QString>& cityCode() const { return m_cityCode; }
    void setCityCode(std::optional<QString> cityCode) { m_cityCode = std::move(cityCode); }
    const std::optional<QString>& districtCode() const { return m_districtCode; }
    void setDistrictCode(std::optional<QString> districtCode) { m_districtCode = std::move(districtCode); }

    friend bool operator==(const TRVRegion&, const TRVRegion&) = default;

private:
    std::optional<QString> m_countryCode;
    std::optional<QString> m_provinceCode;
    std::optional<QString> m_cityCode;
    std::optional<QString> m_districtCode;
};
