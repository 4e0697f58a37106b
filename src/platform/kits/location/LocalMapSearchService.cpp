/*
 * Gives each caller its own search, which does not receive the API key.
 */
#include "location/LocalMapSearchService.h"

#include "location/LocalMapSearch.h"

namespace platform {

std::unique_ptr<MapSearch> LocalMapSearchService::createSearch()
{
    return std::make_unique<LocalMapSearch>();
}

} // namespace platform
