#pragma once

#include "location/MapSearch.h"

namespace platform {

// Map searches answered on this machine from the bundled gazetteer: an address
// finds the province, city or district it names (nothing found: no geocodes);
// a point finds its district, or abroad its country (out at sea: an address
// without parts); a route goes
// along the two sides of a right angle, east or west first, then north or
// south. Requests without an address or with a point off the earth fail.
class LocalMapSearchService final : public MapSearchService
{
public:
    void setApiKey(const QString& key) override { m_apiKey = key; }
    QString apiKey() const override { return m_apiKey; }
    std::unique_ptr<MapSearch> createSearch() override;

private:
    QString m_apiKey;
};

} // namespace platform
