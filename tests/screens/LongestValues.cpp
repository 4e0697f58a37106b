#include "LongestValues.h"

#include "handlers/MemberSupport.h"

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

EntryPlace longestEntryPlace(Region region, Script script)
{
    const auto name = [&](platform::GazetteerPlace::Level level) {
        const QList<int> found = placesByLength(region, level, script);
        return found.isEmpty() ? QString() : nameIn(platform::Gazetteer::bundled().places().at(found.constFirst()), script);
    };
    return {name(platform::GazetteerPlace::Province), name(platform::GazetteerPlace::City),
            name(platform::GazetteerPlace::District)};
}

namespace {

// `pieces` one after the other (with a space between them where `script` is
// English) until the text has `length` characters, the last piece cut there.
QString repeatedTo(const QStringList& pieces, Script script, int length)
{
    const QString gap = script == Script::English ? QStringLiteral(" ") : QString();
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += (text.isEmpty() ? QString() : gap) + pieces.at(i % pieces.size());
    return text.left(length).trimmed();
}

} // namespace

QString longestPersonName(Script script)
{
    switch (script) {
    case Script::Simplified:
        return repeatedTo({QStringLiteral("欧阳"), QStringLiteral("慕容"), QStringLiteral("司马"), QStringLiteral("诸葛")},
                          script, devserver::kNickNameMaxLength);
    case Script::Traditional:
        return repeatedTo({QStringLiteral("歐陽"), QStringLiteral("慕容"), QStringLiteral("司馬"), QStringLiteral("諸葛")},
                          script, devserver::kNickNameMaxLength);
    case Script::English:
        return repeatedTo({QStringLiteral("Maximilian"), QStringLiteral("Alexandra"), QStringLiteral("Bartholomew")},
                          script, devserver::kNickNameMaxLength);
    }
    return QString();
}

QString longestDetailAddress(Script script)
{
    switch (script) {
    case Script::Simplified:
        return repeatedTo({QStringLiteral("科技园南区科苑路"), QStringLiteral("十五号"), QStringLiteral("创业大厦"),
                           QStringLiteral("二十八楼")},
                          script, kDetailAddressLength);
    case Script::Traditional:
        return repeatedTo({QStringLiteral("皇后大道中"), QStringLiteral("九十九號"), QStringLiteral("中環中心"),
                           QStringLiteral("二十八樓")},
                          script, kDetailAddressLength);
    case Script::English:
        return repeatedTo({QStringLiteral("Fifth"), QStringLiteral("Avenue"), QStringLiteral("350,"),
                           QStringLiteral("Empire"), QStringLiteral("State"), QStringLiteral("Building,"),
                           QStringLiteral("Floor"), QStringLiteral("86")},
                          script, kDetailAddressLength);
    }
    return QString();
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

QString longestCityName(Region region, Script script, int rank)
{
    QList<int> cities = placesByLength(region, platform::GazetteerPlace::City, script);
    if (cities.size() <= rank)
        cities = placesByLength(region, platform::GazetteerPlace::Country, script);
    Q_ASSERT(cities.size() > rank);
    return nameIn(platform::Gazetteer::bundled().places().at(cities.at(rank)), script);
}

QString longestRemark(Script script, int length)
{
    switch (script) {
    case Script::Simplified:
        return repeatedTo({QStringLiteral("请上午来取"), QStringLiteral("易碎物品"), QStringLiteral("轻拿轻放"),
                           QStringLiteral("到了先打电话")},
                          script, length);
    case Script::Traditional:
        return repeatedTo({QStringLiteral("請上午來取"), QStringLiteral("易碎物品"), QStringLiteral("輕拿輕放"),
                           QStringLiteral("到了先打電話")},
                          script, length);
    case Script::English:
        return repeatedTo({QStringLiteral("Fragile,"), QStringLiteral("please"), QStringLiteral("call"),
                           QStringLiteral("before"), QStringLiteral("coming"), QStringLiteral("in"),
                           QStringLiteral("the"), QStringLiteral("morning.")},
                          script, length);
    }
    return QString();
}

QString longestServicePointName(Region region, Script script)
{
    const EntryPlace place = longestEntryPlace(region, script);
    const QString where = !place.district.isEmpty() ? place.district : longestCityName(region, script);
    switch (script) {
    case Script::Simplified:
        return where + QStringLiteral("服务点");
    case Script::Traditional:
        return where + QStringLiteral("服務點");
    case Script::English:
        return where + QStringLiteral(" Service Point");
    }
    return QString();
}

} // namespace longest_values
