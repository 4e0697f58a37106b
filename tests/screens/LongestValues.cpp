#include "LongestValues.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <algorithm>

namespace longest_values {

namespace {

Region regionOf(const platform::Gazetteer& gazetteer, int index)
{
    const platform::GazetteerChain chain = gazetteer.chainOf(index);
    const QString country = chain.country ? chain.country->id : QString();
    if (country == QLatin1String("CN"))
        return Region::Mainland;
    if (country == QLatin1String("HK") || country == QLatin1String("MC") || country == QLatin1String("TW"))
        return Region::HMT;
    return Region::Overseas;
}

// The places of one region and level, longest name in `script` first.
QList<int> placesByLength(Region region, platform::GazetteerPlace::Level level, Script script)
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const QList<platform::GazetteerPlace>& places = gazetteer.places();
    const QFont font = ui::Font::system(14);
    QList<int> found;
    for (int i = 0; i < places.size(); ++i) {
        if (places.at(i).level == level && regionOf(gazetteer, i) == region && !nameIn(places.at(i), script).isEmpty())
            found.append(i);
    }
    std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
        const QString first = nameIn(places.at(a), script);
        const QString second = nameIn(places.at(b), script);
        if (first.size() != second.size())
            return first.size() > second.size();
        return ui::textAdvance(first, font) > ui::textAdvance(second, font);
    });
    return found;
}

} // namespace

QString nameIn(const platform::GazetteerPlace& place, Script script)
{
    switch (script) {
    case Script::Simplified:
        return place.simplified;
    case Script::Traditional:
        return place.traditional;
    case Script::English:
        return place.english;
    }
    return QString();
}

const platform::GazetteerPlace& longestPlace(Region region, platform::GazetteerPlace::Level level, Script script)
{
    const QList<int> found = placesByLength(region, level, script);
    Q_ASSERT(!found.isEmpty());
    return platform::Gazetteer::bundled().places().at(found.constFirst());
}

platform::GeoCoordinate farthestFrom(const platform::GeoCoordinate& place)
{
    return {-place.latitude, place.longitude > 0 ? place.longitude - 180 : place.longitude + 180};
}

} // namespace longest_values
