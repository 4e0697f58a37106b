#pragma once

#include "location/Gazetteer.h"

#include <QString>
#include <QStringList>

// The longest values the screens' data sources hold, read from the sources
// themselves (never picked by hand): a screen test opens a screen that shows
// such a text with them, and the checks of every settle judge it there.
namespace longest_values {

enum class Region
{
    Mainland,  // the mainland's provinces, cities and districts
    HMT,       // Hong Kong's, Macau's and Taiwan's
    Overseas,  // the countries of the region choice and the rest of the world
};

enum class Script
{
    Simplified,
    Traditional,
    English,
};

// The place of `region` at `level` whose name in `script` takes the most
// characters (the widest in the system font among those): the region
// database's places as the gazetteer carries them, with the countries.
const platform::GazetteerPlace& longestPlace(Region region, platform::GazetteerPlace::Level level, Script script);

// A place's name in `script`.
QString nameIn(const platform::GazetteerPlace& place, Script script);

// A route step as the stand-in server words one ("快件已从 广州转运中心 发出，
// 下一站 成都转运中心"), from the longest city of `region` in `script` to the
// second longest.
QString longestRouteStep(Region region, Script script);

} // namespace longest_values
