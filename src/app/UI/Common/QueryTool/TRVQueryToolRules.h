#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules the query tools of every region share (freight, delivery range,
// exchange rate, the service-point search history), without widgets: what a
// region choice sends, how a history row comes back into the form, the
// answers' texts, the hot line and which order form a tool opens.
namespace TRVQueryToolRules {

// --- Regions and their history rows
// The codes a query sends for a region: country, province, city, county ids.
TRVFreightRegionInputUIData regionCodes(const TRVRegionPersistentData& region);
// The ends of a remembered freight query, and the other way round.
TRVRegionPersistentData originOf(const TRVToolRouteColumns& row);
TRVRegionPersistentData destinationOf(const TRVToolRouteColumns& row);
void setOrigin(TRVToolRouteColumns& row, const TRVRegionPersistentData& region);
void setDestination(TRVToolRouteColumns& row, const TRVRegionPersistentData& region);
// The place of a remembered range query, and the other way round.
TRVRegionPersistentData placeOf(const TRVToolPlaceColumns& row);
void setPlace(TRVToolPlaceColumns& row, const TRVRegionPersistentData& region);
// A history row's place as shown: province, city and county joined by blanks.
QString placeText(const QString& province, const QString& city, const QString& county);

// --- Service-point search history: "<region>$#$<text>"
QString joinSearchEntry(const QString& region, const QString& text);
struct SearchEntry
{
    QString region; // empty for an entry that is shown whole
    QString text;
    bool hasRegion = false;
};
// Exactly two parts give region and text; anything else is text alone.
SearchEntry splitSearchEntry(const QString& entry);

// --- Hot line and order form
// The number the tools call: the last of the hot-line list, "" without one.
QString hotlineNumber(const QStringList& hotline);
QString callAddress(const QString& number); // "tel://<number>"
enum class OrderForm { None, Mainland, HMT, Overseas };
// The order form of a region type: 0 mainland, 1 Hong Kong, Macau and Taiwan, 2 overseas.
OrderForm orderFormForRegion(int regionType);

// --- Freight
// The weights offered: 1 to 100 in steps of 0.5 (199 values).
QList<float> freightWeights();
// A weight as shown and sent: 1, 1.5, ..., 100.
QString weightText(float weight);
// "0" for kilograms, "1" for anything else (pounds).
QString freightUnitCode(const QString& unit);
// The answer's lines, split at "<br>", and their count (at least 1).
QString answerText(const QString& title);
int answerLineCount(const QString& title);

// --- Freight of Hong Kong, Macau and Taiwan
// Whether a typed weight may stand: empty (being typed), or a number of
// digits with at most one "." and at most three digits after it.
bool typedWeightAccepted(const QString& wouldBe);
// Whether the weight may go to the server: an accepted text with a digit ("." alone is no number).
bool weightSendable(const QString& typed);
// A goods type is asked for when either end lies outside the mainland
// (a missing country counts as mainland).
bool needsGoodsType(const TRVRegionPersistentData& origin, const TRVRegionPersistentData& destination);
// An origin in Taiwan leaves the shown destination empty (the picker then
// offers no Taiwan destination).
bool originClearsDestination(const TRVRegionPersistentData& origin);

// --- Delivery range
// How many condition rows a chosen region gives: 2 where it needs a postal code.
int rangeConditionRows(const std::optional<QString>& countryID, const QString& languageCode);
// The condition list's height for its rows: 46 a row and 54 for the button.
int rangeConditionsHeight(int rows);
bool rangeQueryAllowed(int rows, const QString& regionText, const QString& postalCode);
// The answer as HTML: "<served label><served>", then the places not served
// after two line breaks when there are any.
QString rangeAnswerHtml(const QString& servedLabel, const QString& served, const QString& notServedLabel,
                        const QString& notServed);

// --- Exchange rate
struct Currency
{
    const char* code;
    const char* name; // looked up for display
};
// The currencies the chooser lists, in order.
const QList<Currency>& currencies();
// The three dates offered: today, yesterday, the day before, as UTC calendar dates (yyyy-MM-dd).
QStringList rateDates(const QDateTime& now);
// "<name> <code>", or the code alone on an "en_US" device.
QString currencyLabel(const QString& code, const QString& name, const QString& languageCode);
// The converted amount: the second blank-separated piece of the answer's total.
std::optional<QString> convertedAmount(const QString& total);
// The amount a query sends: "0" for an empty field.
QString amountToSend(const QString& typed);

} // namespace TRVQueryToolRules
