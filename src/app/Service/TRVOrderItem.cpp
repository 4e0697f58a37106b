/*
 * Judges whether an order is complete enough, from its sender and the device's country alone.
 */
#include "Service/TRVOrderItem.h"

#include "Common/TRVDeviceInfo.h"

namespace {
bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}
} // namespace

bool TRVOrderItem::isValid() const
{
    if (!m_sender || !hasText(m_sender->contactTel()))
        return false;
    // An unknown country becomes an empty text, which matches none of the three, so no district is
    // asked for.
    const QString country = TRVDeviceInfo::getCountryCode().value_or(QString());
    if (country == QLatin1String("CN") || country == QLatin1String("HK") || country == QLatin1String("TW"))
        return hasText(m_sender->districtCode());
    return true;
}
