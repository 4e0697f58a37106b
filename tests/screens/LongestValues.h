#pragma once

#include "location/Gazetteer.h"
#include "location/GeoCoordinate.h"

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

// The place of `region` at `level` whose name in `script` holds the longest
// word, a run no line may break (the widest in the system font among those):
// where English names run a name and its kind together, the longest name need
// not be the one with the longest word.
const platform::GazetteerPlace& placeWithLongestWord(Region region, platform::GazetteerPlace::Level level, Script script);

// A place's name in `script`.
QString nameIn(const platform::GazetteerPlace& place, Script script);

// Where on Earth one stands farthest from `place`: its antipode, half the
// Earth's circumference away, the longest distance a server can measure
// between a member and a service point.
platform::GeoCoordinate farthestFrom(const platform::GeoCoordinate& place);

// The place of an address-book entry at its longest: the longest country,
// province, city and district names of `region` in `script` (empty for a
// level the region has no places of). Abroad these are the region picker's:
// the region database's countries of the region choice and their provinces
// (states, prefectures), the most particular place a member picks there.
struct EntryPlace
{
    QString country;
    QString province;
    QString city;
    QString district;
};
EntryPlace longestEntryPlace(Region region, Script script);

// `pieces` one after the other (with a space between them where `script` is
// English) until the text has `length` characters, the last piece cut there.
QString repeatedText(const QStringList& pieces, Script script, int length);

// A person's name in `script` at the longest a member's name can be (the
// stand-in server's nickname limit): given names of the script one after the
// other, with spaces between them in English. No form and no server bounds a
// contact's name in an address book or an order: the screens show one as long.
QString longestPersonName(Script script);

// No form and no server bounds the detail address of an entry: screens are
// opened with one as long as the address book's end-to-end test saves and
// reads back whole, which takes several lines in every row that shows it.
inline constexpr int kDetailAddressLength = 200;
// A detail address of kDetailAddressLength characters in `script`: streets and
// house numbers, words apart in English.
QString longestDetailAddress(Script script);

// No form, no server method and no screen bounds a monthly-settlement card's
// number (the card form takes any text): the longest number a card carries
// in the world is a payment card's, nineteen digits (ISO/IEC 7812).
inline constexpr int kCardNumberLength = 19;
// A card number of kCardNumberLength digits, from the stand-in server's
// sample card's area code on.
QString longestCardNumber();
// Nor is a card's memo bounded: screens show one as long as the detail
// address (kDetailAddressLength), words apart in English.
QString longestCardMemo(Script script);

// The replies carry a member's points as whole numbers of no stated bound,
// which the application reads exactly as 64-bit figures (a JSON number past
// a double's 53 bits included) and shows as their decimal text; the check-in
// and the points history hand the server's text on as it is. A balance counts
// what a member holds, never less than nothing, so the longest total a reply
// can give is the largest 64-bit count, nineteen digits.
QString longestPoints();

// A route step as the stand-in server words one ("快件已从 广州转运中心 发出，
// 下一站 成都转运中心"), from the longest city of `region` in `script` to the
// second longest.
QString longestRouteStep(Region region, Script script);

} // namespace longest_values

namespace longest_values {

// The name of the city of `region` whose name in `script` is the `rank`th
// longest (0 the longest), or of its country where the gazetteer names no
// cities of the region.
QString longestCityName(Region region, Script script, int rank = 0);

// A text of `length` characters in `script`, such as a member writes in an
// order's remark: words apart in English.
QString longestRemark(Script script, int length);

// A service point as the server names one, after its district: the region's
// longest district name (its longest city's where it has no districts) with
// "服务点" after it.
QString longestServicePointName(Region region, Script script);

// The address of that service point as the server writes one: the province
// and city its district lies in (as the gazetteer chains them, so the places
// are real together), the district, then the longest detail address
// (longestDetailAddress); in English from the street out, with commas. Abroad,
// where the gazetteer names no place below the country, the region picker's
// longest province and country.
QString longestServicePointAddress(Region region, Script script);

} // namespace longest_values
