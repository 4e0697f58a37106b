#pragma once

#include "location/GeoCoordinate.h"

#include <optional>

// When a location tracker takes an update of its map view as the user's
// position. A tracker keeps one of these for the whole process: the previous
// location and the first-fix step survive stops and restarts of tracking, so
// in every later tracking period a position unchanged since the last one is
// taken at once.
class TRVLocationFixRules
{
public:
    enum class Step
    {
        // Only remembered as the location the next update is measured against.
        Stored,
        // The second update of the process: taken as the user's position, but
        // tracking goes on.
        FirstFix,
        // Within 4 whole metres of the previous location: the fix.
        Accepted,
    };

    // What an update means; `fixTaken` says whether the tracker already holds
    // an accepted fix (or was stopped), in which case nothing is accepted.
    Step take(const platform::GeoCoordinate& update, bool fixTaken);

    bool isFristLocation() const { return m_isFristLocation; }
    const std::optional<platform::GeoCoordinate>& previousLocation() const { return m_previousLocation; }

    // The distance in single precision, cut to whole metres: 4.9 m counts as
    // 4, 5.0 m does not. A distance that cannot be measured is never near.
    static bool isNear(const platform::GeoCoordinate& a, const platform::GeoCoordinate& b);

private:
    std::optional<platform::GeoCoordinate> m_previousLocation;
    bool m_isFristLocation = true;
};
