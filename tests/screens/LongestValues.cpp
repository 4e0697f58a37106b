/*
 * Builds the longest texts and places that screen tests show, by measuring real data instead of
 * keeping fixed samples. Gazetteer places are filtered by region and level in placesByLength,
 * sorted longest first, and the public functions take the head of that list or the rank asked for.
 * Places abroad for an address entry come from the region picker's language tables instead. Free
 * texts with no source to measure are filled up to a length by repeatedText. The composed texts
 * (route step, service point name and address) are built from these parts. The functions keep no
 * results, so each call measures and sorts again.
 */
#include "LongestValues.h"

#include "handlers/MemberSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>

namespace longest_values {

namespace {

// Whether `first` takes more characters than `second`, or as many and more
// room in the system font.
bool longer(const QString& first, const QString& second)
{
    // Characters decide before width, so a narrow name of twelve letters ranks above a wide one of
    // eleven. Two equal texts give false both ways round, which the sort in longestOf needs from
    // its comparison.
    if (first.size() != second.size())
        return first.size() > second.size();
    const QFont font = ui::Font::system(14);
    return ui::textAdvance(first, font) > ui::textAdvance(second, font);
}

// The region follows from the country at the top of the place's chain. A place whose chain has no
// country gets an empty id, matches neither test and counts as Overseas.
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

// The longest run of `name` that no line may break: between spaces and
// hyphens, the whole name where it has neither (a name of Chinese characters).
QString longestWord(const QString& name)
{
    QString longest;
    // Empty parts are skipped, so doubled separators do not count as words. For
    // "Stratford-upon-Avon" the parts are 9, 4 and 4 characters long and "Stratford" is returned.
    for (const QString& word : name.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts)) {
        // Only a strictly longer word replaces the one held, so the first of several equally long
        // words stays. An empty name leaves the result empty.
        if (word.size() > longest.size())
            longest = word;
    }
    return longest;
}

// The places of one region and level, longest in `script` first: by the
// length of `measure` of their names, then by its width. Each name is measured
// once, not at each of the sort's comparisons (thousands of places, each
// compared some twenty times).
QList<int> placesByLength(Region region, platform::GazetteerPlace::Level level, Script script,
                          const std::function<QString(const QString&)>& measure = [](const QString& name) { return name; })
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const QList<platform::GazetteerPlace>& places = gazetteer.places();
    // The sort moves these small records about, and the index leads back to the place in the
    // gazetteer's own list. The returned numbers therefore mean something only together with
    // places() of the same gazetteer.
    struct Measured
    {
        int index;
        qsizetype length;
        qreal advance;
    };
    const QFont font = ui::Font::system(14);
    QList<Measured> measured;
    for (int i = 0; i < places.size(); ++i) {
        if (places.at(i).level != level || regionOf(gazetteer, i) != region)
            continue;
        const QString name = nameIn(places.at(i), script);
        // A place without a name in this script is left out, so the list can be empty even where
        // the region has places at the level. Callers either assert that it is not or fall back to
        // another level.
        if (name.isEmpty())
            continue;
        const QString text = measure(name);
        measured.append({i, text.size(), ui::textAdvance(text, font)});
    }
    // As `longer` orders them.
    std::stable_sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) {
        // A length of 7 goes before a length of 6 whatever the widths, and two of length 7 go by
        // advance. The sort is stable, so places equal in both stay in the gazetteer's order and
        // the choice is the same on every run.
        return a.length != b.length ? a.length > b.length : a.advance > b.advance;
    });
    QList<int> found;
    found.reserve(measured.size());
    for (const Measured& place : measured)
        found.append(place.index);
    return found;
}

// The longest of `names`, by characters and then by width.
QString longestOf(QStringList names)
{
    // The list is taken by value, so sorting it leaves the caller's order alone. An empty list
    // gives an empty string through value(0), not an invalid access.
    std::stable_sort(names.begin(), names.end(), longer);
    return names.value(0);
}

// The region picker's places abroad in one language table of the region
// database: the names of the countries other than China, Hong Kong, Macau and
// Taiwan, and of their provinces, read with the picker's own finders.
template <class Table> std::pair<QStringList, QStringList> overseasPlaces()
{
    static const QStringList notOverseas{QStringLiteral("CN"), QStringLiteral("HK"), QStringLiteral("MC"),
                                         QStringLiteral("TW")};
    QStringList countries;
    QStringList provinces;
    for (const Table& country : Table::allCountrys()) {
        if (notOverseas.contains(country.country_id()))
            continue;
        countries << country.country_name();
        // Provinces of all the accepted countries go into one list. The longest province picked
        // from it later need not belong to the longest country.
        for (const Table& province : Table::provincesByCountryID(country.country_id()))
            provinces << province.province_name();
    }
    return {countries, provinces};
}

// The script chooses the language table, a type of its own for each, so every case calls its own
// instance of overseasPlaces. City and district stay empty, because the picker's places abroad are
// read here only down to the province.
EntryPlace longestOverseasEntryPlace(Script script)
{
    std::pair<QStringList, QStringList> places;
    switch (script) {
    case Script::Simplified:
        places = overseasPlaces<TRVRegionPersistentData_zh_Hans>();
        break;
    case Script::Traditional:
        places = overseasPlaces<TRVRegionPersistentData_zh_Hant>();
        break;
    case Script::English:
        places = overseasPlaces<TRVRegionPersistentData_en>();
        break;
    }
    return {longestOf(places.first), longestOf(places.second), QString(), QString()};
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
    // The region must have at least one named place at this level, since constFirst needs an
    // element. Callers that cannot promise this use longestEntryPlace, which gives an empty name
    // instead.
    Q_ASSERT(!found.isEmpty());
    return platform::Gazetteer::bundled().places().at(found.constFirst());
}

const platform::GazetteerPlace& placeWithLongestWord(Region region, platform::GazetteerPlace::Level level, Script script)
{
    // Here longestWord replaces the whole name as the text measured, so "New Westminster" (a word
    // of 11) ranks above "Isle of Wight" (a word of 5). The place returned still carries its whole
    // name.
    const QList<int> found = placesByLength(region, level, script, longestWord);
    Q_ASSERT(!found.isEmpty());
    return platform::Gazetteer::bundled().places().at(found.constFirst());
}

platform::GeoCoordinate farthestFrom(const platform::GeoCoordinate& place)
{
    // The latitude changes sign and the longitude moves half a turn, in the direction that keeps
    // it between -180 and 180. For 22.5, 114 the result is -22.5, -66; for a longitude of -74 it
    // is 106, and for 0 it is 180.
    return {-place.latitude, place.longitude > 0 ? place.longitude - 180 : place.longitude + 180};
}

EntryPlace longestEntryPlace(Region region, Script script)
{
    // The gazetteer holds no place abroad below the country, nor only the
    // countries a member can pick.
    if (region == Region::Overseas)
        return longestOverseasEntryPlace(script);
    // Each level is searched on its own, so the four names may come from places that do not lie
    // within one another. Use the gazetteer's chain, as longestServicePointAddress does, where
    // they must belong together.
    const auto name = [&](platform::GazetteerPlace::Level level) {
        const QList<int> found = placesByLength(region, level, script);
        return found.isEmpty() ? QString() : nameIn(platform::Gazetteer::bundled().places().at(found.constFirst()), script);
    };
    return {name(platform::GazetteerPlace::Country), name(platform::GazetteerPlace::Province),
            name(platform::GazetteerPlace::City),
            name(platform::GazetteerPlace::District)};
}

// The pieces must not be empty, as the index is taken modulo their number and the loop ends only
// when the text grows. The loop may overshoot and left() cuts the surplus: "Maximilian" and
// "Alexandra" at length 12 make 20 characters, cut to "Maximilian A". A space left at the cut is
// trimmed away.
QString repeatedText(const QStringList& pieces, Script script, int length)
{
    const QString gap = script == Script::English ? QStringLiteral(" ") : QString();
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += (text.isEmpty() ? QString() : gap) + pieces.at(i % pieces.size());
    return text.left(length).trimmed();
}

// The length is the server's own constant, so these names follow the nickname limit when it
// changes there.
QString longestPersonName(Script script)
{
    switch (script) {
    case Script::Simplified:
        return repeatedText({QStringLiteral("欧阳"), QStringLiteral("慕容"), QStringLiteral("司马"), QStringLiteral("诸葛")},
                          script, devserver::kNickNameMaxLength);
    case Script::Traditional:
        return repeatedText({QStringLiteral("歐陽"), QStringLiteral("慕容"), QStringLiteral("司馬"), QStringLiteral("諸葛")},
                          script, devserver::kNickNameMaxLength);
    case Script::English:
        return repeatedText({QStringLiteral("Maximilian"), QStringLiteral("Alexandra"), QStringLiteral("Bartholomew")},
                          script, devserver::kNickNameMaxLength);
    }
    return QString();
}

QString longestDetailAddress(Script script)
{
    switch (script) {
    case Script::Simplified:
        // One round of these pieces has 19 characters. Ten rounds make 190, and the last 10
        // characters are the first piece and two characters of the second.
        return repeatedText({QStringLiteral("科技园南区科苑路"), QStringLiteral("十五号"), QStringLiteral("创业大厦"),
                           QStringLiteral("二十八楼")},
                          script, kDetailAddressLength);
    case Script::Traditional:
        return repeatedText({QStringLiteral("皇后大道中"), QStringLiteral("九十九號"), QStringLiteral("中環中心"),
                           QStringLiteral("二十八樓")},
                          script, kDetailAddressLength);
    case Script::English:
        return repeatedText({QStringLiteral("Fifth"), QStringLiteral("Avenue"), QStringLiteral("350,"),
                           QStringLiteral("Empire"), QStringLiteral("State"), QStringLiteral("Building,"),
                           QStringLiteral("Floor"), QStringLiteral("86")},
                          script, kDetailAddressLength);
    }
    return QString();
}

QString longestCardNumber()
{
    QString number = QStringLiteral("755");
    // After the three leading digits, sixteen more are added, counting up and starting again after
    // 9: 7550123456789012345.
    for (int digit = 0; number.size() < kCardNumberLength; ++digit)
        number += QChar(u'0' + digit % 10);
    return number;
}

QString longestPoints()
{
    // This is 9223372036854775807, which a double could not hold exactly; the integer conversion
    // keeps each digit.
    return QString::number(std::numeric_limits<qint64>::max());
}

QString longestCardMemo(Script script)
{
    switch (script) {
    case Script::Simplified:
        return repeatedText({QStringLiteral("公司月结"), QStringLiteral("华南区"), QStringLiteral("财务部"),
                           QStringLiteral("寄件专用")},
                          script, kDetailAddressLength);
    case Script::Traditional:
        return repeatedText({QStringLiteral("公司月結"), QStringLiteral("華南區"), QStringLiteral("財務部"),
                           QStringLiteral("寄件專用")},
                          script, kDetailAddressLength);
    case Script::English:
        return repeatedText({QStringLiteral("Company"), QStringLiteral("account,"), QStringLiteral("South"),
                           QStringLiteral("China"), QStringLiteral("finance"), QStringLiteral("office")},
                          script, kDetailAddressLength);
    }
    return QString();
}

QString longestRouteStep(Region region, Script script)
{
    // Cities where the gazetteer names them, else the region's countries.
    QList<int> cities = placesByLength(region, platform::GazetteerPlace::City, script);
    // The step names two different places, so a region with a single named city falls back as
    // well. The country list then replaces the city list; the two are not mixed.
    if (cities.size() < 2)
        cities = placesByLength(region, platform::GazetteerPlace::Country, script);
    Q_ASSERT(cities.size() > 1);
    const QList<platform::GazetteerPlace>& places = platform::Gazetteer::bundled().places();
    // The first two entries of the sorted list are the longest and second longest names. Both are
    // passed to one arg() call below, so a percent sign and digit inside the first name would not
    // be taken for the second placeholder.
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
    // Rank counts from 0, so rank 1 needs two cities. With fewer the same rank is applied to the
    // countries, and the assertion below demands that there are enough of those.
    if (cities.size() <= rank)
        cities = placesByLength(region, platform::GazetteerPlace::Country, script);
    Q_ASSERT(cities.size() > rank);
    return nameIn(platform::Gazetteer::bundled().places().at(cities.at(rank)), script);
}

QString longestRemark(Script script, int length)
{
    switch (script) {
    case Script::Simplified:
        return repeatedText({QStringLiteral("请上午来取"), QStringLiteral("易碎物品"), QStringLiteral("轻拿轻放"),
                           QStringLiteral("到了先打电话")},
                          script, length);
    case Script::Traditional:
        return repeatedText({QStringLiteral("請上午來取"), QStringLiteral("易碎物品"), QStringLiteral("輕拿輕放"),
                           QStringLiteral("到了先打電話")},
                          script, length);
    case Script::English:
        return repeatedText({QStringLiteral("Fragile,"), QStringLiteral("please"), QStringLiteral("call"),
                           QStringLiteral("before"), QStringLiteral("coming"), QStringLiteral("in"),
                           QStringLiteral("the"), QStringLiteral("morning.")},
                          script, length);
    }
    return QString();
}

QString longestServicePointAddress(Region region, Script script)
{
    const QString detail = longestDetailAddress(script);
    QStringList places;
    if (region == Region::Overseas) {
        const EntryPlace place = longestEntryPlace(region, script);
        places = {place.country, place.province};
    } else {
        // The place the point is named after: the longest district, else the longest city.
        QList<int> found = placesByLength(region, platform::GazetteerPlace::District, script);
        // A region without named districts uses its longest city, the same fallback as
        // longestServicePointName, so that name and address speak of one place.
        if (found.isEmpty())
            found = placesByLength(region, platform::GazetteerPlace::City, script);
        Q_ASSERT(!found.isEmpty());
        const platform::GazetteerChain chain = platform::Gazetteer::bundled().chainOf(found.constFirst());
        for (const platform::GazetteerPlace* place : {chain.province, chain.city, chain.district}) {
            // A level absent from the chain is a null pointer and becomes an empty name, which the
            // test below leaves out.
            const QString name = place ? nameIn(*place, script) : QString();
            // A city that is its own province (a municipality, Hong Kong) is written once.
            if (!name.isEmpty() && !places.contains(name))
                places << name;
        }
    }
    // An empty country or province from the picker's tables would otherwise leave two commas in a
    // row in the English form.
    places.removeAll(QString());
    if (script == Script::English) {
        // The places are gathered from the largest to the smallest. English reads the other way,
        // so the result is detail, district, city, province, or detail, province, country abroad.
        std::reverse(places.begin(), places.end());
        return detail + QStringLiteral(", ") + places.join(QStringLiteral(", "));
    }
    return places.join(QString()) + detail;
}

QString longestServicePointName(Region region, Script script)
{
    const EntryPlace place = longestEntryPlace(region, script);
    // Abroad the entry has no district, so longestCityName decides, and it falls back to the
    // gazetteer's countries where no city is named.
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
