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

QString longestRouteStep(Region region, Script script)
{
    // Cities where the gazetteer names them, else the region's countries.
    QList<int> cities = placesByLength(region, platform::GazetteerPlace::City, script);
    if (cities.size() < 2)
        cities = placesByLength(region, platform::GazetteerPlace::Country, script);
    Q_ASSERT(cities.size() > 1);
    const QList<platform::GazetteerPlace>& places = platform::Gazetteer::bundled().places();
    const QString from = nameIn(places.at(cities.at(0)), script);
    const QString to = nameIn(places.at(cities.at(1)), script);
    switch (script) {
    case Script::Simplified:
        return QStringLiteral("快件已从 %1转运中心 发出，下一站 %2转运中心").arg(from, to);
    case Script::Traditional:
        return QStringLiteral("快件已從 %1轉運中心 發出，下一站 %2轉運中心").arg(from, to);
    case Script::English:
        return QStringLiteral("Departed from the %1 sorting centre, next stop the %2 sorting centre").arg(from, to);
    }
    return QString();
}

} // namespace longest_values
