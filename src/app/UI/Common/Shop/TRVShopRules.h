#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The widget-free rules of the service-point screens: service icons, distance
// texts, city codes, when a position counts as settled, the search history's
// entries and the like and follow captions.
namespace TRVShopRules {

// The pictures of the three-flag services template, filled from the first
// place; any template but the seven known ones gives none.
QStringList serviceIcons(const std::optional<QString>& displayTemplate);
// The captions under those pictures, in the same order.
QStringList serviceNames(const std::optional<QString>& displayTemplate);

// A list row's distance: metres up to 1000, kilometres with one decimal above.
QString listDistanceText(const QString& distance);
// A near row's distance: the server's metres as given, however far (the list
// row alone turns them into kilometres); nothing for an empty distance (the
// row then shows no distance rather than the one it showed before).
QString nearDistanceText(const QString& distance);

// The map sends its city code without the first character (0755 -> 755).
QString mapCityID(const QString& cityCode);
// The search drops the first character of four-character codes only (010 stays).
QString searchCityID(const QString& cityCode);

// Two successive fixes this many metres apart settle the position.
bool fixesSettle(double metresApart);

// "%f" of a coordinate, as the server takes positions.
QString coordinateText(double degrees);

// The search history: the region, "$#$", the text.
QString historyEntry(const QString& region, const QString& text);
struct HistoryParts
{
    bool hasRegion = false; // exactly two parts
    QString region;
    QString text; // the whole entry when it has no region part
};
HistoryParts splitHistoryEntry(const QString& entry);
// The last blank-separated word of a region ("广东省 深圳市 南山区" -> "南山区").
QString lastRegionWord(const QString& region);
// The region of the user's position: province, city and district joined by blanks.
QString regionOfLocation(const QString& province, const QString& city, const QString& district);

// "已赞 12": a word, one blank and the count (0 for a missing or empty count).
QString countCaption(const QString& word, const std::optional<QString>& count);

// The followed list's next page: the page after `page`, or "0" after the last.
QString nextPageNumber(const QString& page, const std::optional<QString>& totalPage);

// The service filter of the regional search, by code: 0 every point, 1 those
// that take parcels to send, 2 those that keep parcels for self pick-up, 3
// those that do both (codes outside 1 to 3 are every point).
enum ServiceFilter { AnyService = 0, Sending = 1, SelfPickUp = 2, SendingAndPickUp = 3 };
// Whether a point whose services code is `pointServices` ("1" sending only,
// "2" self pick-up only, "3" both) passes the filter `serviceCode`. A point
// without a known code is refused nothing, as the self-pick-up choice does.
bool offersService(const std::optional<QString>& pointServices, int serviceCode);

} // namespace TRVShopRules
