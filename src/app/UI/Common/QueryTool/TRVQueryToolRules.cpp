/*
 * Computes what the query tools send, store and show, as free functions that keep no state between
 * calls. Region records are translated to query codes and to and from the columns of history rows;
 * the other functions turn typed text, weights, dates and server answers into their sent or shown
 * form. Several come in pairs that must change together, such as joining and splitting a search
 * entry, or setting and reading back a row's end.
 */
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

#include <QRegularExpression>

#include <QTimeZone>

namespace TRVQueryToolRules {

namespace {
// Shared by joinSearchEntry and splitSearchEntry; entries joined with a different separator would
// no longer split into region and text.
const QString kSearchSeparator = QStringLiteral("$#$");
// Shared by answerText and answerLineCount, so the counted lines match the line breaks shown.
const QString kLineBreak = QStringLiteral("<br>");

// Takes the id before the name at each level. All eight arguments are strings, so the compiler
// will not notice a swapped pair.
TRVRegionPersistentData region(const QString& countryID, const QString& country, const QString& provinceID,
                               const QString& province, const QString& cityID, const QString& city,
                               const QString& countyID, const QString& county)
{
    TRVRegionPersistentData r;
    r.setCountry_id(countryID);
    r.setCountry_name(country);
    r.setProvince_id(provinceID);
    r.setProvince_name(province);
    r.setCity_id(cityID);
    r.setCity_name(city);
    r.setCounty_id(countyID);
    r.setCounty_name(county);
    return r;
}
} // namespace

TRVFreightRegionInputUIData regionCodes(const TRVRegionPersistentData& r)
{
    TRVFreightRegionInputUIData codes;
    codes.setCountryCode(r.country_id());
    codes.setProvinceCode(r.province_id());
    codes.setCityCode(r.city_id());
    // The record's county is the query's district.
    codes.setDistrictCode(r.county_id());
    return codes;
}

TRVRegionPersistentData originOf(const TRVToolRouteColumns& row)
{
    return region(row.originCountryID(), row.originCountry(), row.originProvinceID(), row.originProvince(),
                  row.originCityID(), row.originCity(), row.originCountyID(), row.originCounty());
}

TRVRegionPersistentData destinationOf(const TRVToolRouteColumns& row)
{
    return region(row.destCountryID(), row.destCountry(), row.destProvinceID(), row.destProvince(), row.destCityID(),
                  row.destCity(), row.destCountyID(), row.destCounty());
}

// Must write the same eight columns that originOf reads, or a remembered query would come back
// with a different origin.
void setOrigin(TRVToolRouteColumns& row, const TRVRegionPersistentData& r)
{
    row.setOriginCountry(r.country_name());
    row.setOriginCountryID(r.country_id());
    row.setOriginProvince(r.province_name());
    row.setOriginProvinceID(r.province_id());
    row.setOriginCity(r.city_name());
    row.setOriginCityID(r.city_id());
    row.setOriginCounty(r.county_name());
    row.setOriginCountyID(r.county_id());
}

void setDestination(TRVToolRouteColumns& row, const TRVRegionPersistentData& r)
{
    row.setDestCountry(r.country_name());
    row.setDestCountryID(r.country_id());
    row.setDestProvince(r.province_name());
    row.setDestProvinceID(r.province_id());
    row.setDestCity(r.city_name());
    row.setDestCityID(r.city_id());
    row.setDestCounty(r.county_name());
    row.setDestCountyID(r.county_id());
}

TRVRegionPersistentData placeOf(const TRVToolPlaceColumns& row)
{
    return region(row.queryCountryID(), row.queryCountry(), row.queryProvinceID(), row.queryProvince(),
                  row.queryCityID(), row.queryCity(), row.queryCountyID(), row.queryCounty());
}

void setPlace(TRVToolPlaceColumns& row, const TRVRegionPersistentData& r)
{
    row.setQueryCountry(r.country_name());
    row.setQueryCountryID(r.country_id());
    row.setQueryProvince(r.province_name());
    row.setQueryProvinceID(r.province_id());
    row.setQueryCity(r.city_name());
    row.setQueryCityID(r.city_id());
    row.setQueryCounty(r.county_name());
    row.setQueryCountyID(r.county_id());
}

QString placeText(const QString& province, const QString& city, const QString& county)
{
    // The three-argument arg() substitutes in one pass, so a "%1" inside a name is left as it is.
    // An empty name still leaves its blank.
    return QStringLiteral("%1 %2 %3").arg(province, city, county);
}

QString joinSearchEntry(const QString& region, const QString& text) { return region + kSearchSeparator + text; }

SearchEntry splitSearchEntry(const QString& entry)
{
    const QStringList parts = entry.split(kSearchSeparator);
    // "A$#$b" gives region "A" and text "b". "A$#$b$#$c" has three parts and "b" has one, so both
    // are returned whole as text with hasRegion false.
    if (parts.size() == 2)
        return {parts[0], parts[1], true};
    return {QString(), entry, false};
}

QString hotlineNumber(const QStringList& hotline) { return hotline.isEmpty() ? QString() : hotline.last(); }

QString callAddress(const QString& number) { return QStringLiteral("tel://%1").arg(number); }

OrderForm orderFormForRegion(int regionType)
{
    switch (regionType) {
    case 0:
        return OrderForm::Mainland;
    case 1:
        return OrderForm::HMT;
    case 2:
        return OrderForm::Overseas;
    default:
        return OrderForm::None;
    }
}

QList<float> freightWeights()
{
    QList<float> weights;
    // i = 0 gives 1 and i = 198 gives 1 + 99 = 100. Halves are exact in a float, so no rounding
    // error creeps in.
    for (int i = 0; i < 199; ++i)
        weights << 1.0f + 0.5f * float(i);
    return weights;
}

// The 'g' format drops trailing zeros: 1.0 becomes "1" and 1.5 stays "1.5".
QString weightText(float weight) { return QString::number(double(weight), 'g', 6); }

QString freightUnitCode(const QString& unit) { return unit == QLatin1String("kg") ? QStringLiteral("0") : QStringLiteral("1"); }

QString answerText(const QString& title)
{
    // QString::replace edits in place, so it works on a copy of the const title.
    QString text = title;
    return text.replace(kLineBreak, QStringLiteral("\n"));
}

// A title without a break splits into one part, hence the minimum of 1; "a<br>b" gives 2, and a
// trailing break counts an empty last line.
int answerLineCount(const QString& title) { return int(title.split(kLineBreak).size()); }

int rangeConditionRows(const std::optional<QString>& countryID, const QString& languageCode)
{
    if (languageCode == QLatin1String("en_US")) {
        // In this branch a missing country gives 2 rows, as do "CN" and "TW"; the list below gives
        // 1 row for all three cases.
        const bool noPostalCode = countryID && (*countryID == QLatin1String("HK") || *countryID == QLatin1String("MC"));
        return noPostalCode ? 1 : 2;
    }
    static const QStringList withoutPostalCode{QStringLiteral("CN"), QStringLiteral("HK"), QStringLiteral("MC"),
                                               QStringLiteral("TW")};
    return !countryID || withoutPostalCode.contains(*countryID) ? 1 : 2;
}

// One row gives 100, two give 146.
int rangeConditionsHeight(int rows) { return rows * 46 + 54; }

bool rangeQueryAllowed(int rows, const QString& regionText, const QString& postalCode)
{
    if (regionText.isEmpty())
        return false;
    // The postal code matters only when its row is there, so with one row an empty code does not
    // block the query.
    return rows < 2 || !postalCode.isEmpty();
}

QString rangeAnswerHtml(const QString& servedLabel, const QString& served, const QString& notServedLabel,
                        const QString& notServed)
{
    QString html = servedLabel + served;
    if (!notServed.isEmpty())
        html += QStringLiteral("<br><br>") + notServedLabel + notServed;
    return html;
}

const QList<Currency>& currencies()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<Currency> list{{"CNY", "人民币"},  {"HKD", "港币"},   {"USD", "美元"},
                                      {"NTD", "新台币"},  {"EUR", "欧元"},   {"MOP", "澳门币"},
                                      {"SGD", "新加坡元"}, {"JPY", "日元"},   {"KRW", "韩元"},
                                      {"MYR", "马来西亚令吉"}, {"THB", "泰铢"}};
    return list;
}

QStringList rateDates(const QDateTime& now)
{
    QStringList dates;
    // Steps back in whole days of 86400 seconds and converts to UTC before taking the date. At
    // 01:00 in a UTC+8 zone the UTC date is still the day before, so the list starts with that
    // earlier date.
    for (int day = 0; day < 3; ++day)
        dates << now.addSecs(-86400LL * day).toUTC().date().toString(QStringLiteral("yyyy-MM-dd"));
    return dates;
}

QString currencyLabel(const QString& code, const QString& name, const QString& languageCode)
{
    if (languageCode == QLatin1String("en_US"))
        return code;
    return QStringLiteral("%1 %2").arg(name, code);
}

std::optional<QString> convertedAmount(const QString& total)
{
    // "100 15.2" gives "15.2". Empty pieces are kept, so two blanks in a row make the second piece
    // an empty string rather than nullopt.
    const QStringList pieces = total.split(QLatin1Char(' '));
    if (pieces.size() > 1)
        return pieces[1];
    return std::nullopt;
}

QString amountToSend(const QString& typed) { return typed.isEmpty() ? QStringLiteral("0") : typed; }

} // namespace TRVQueryToolRules

namespace TRVQueryToolRules {

bool typedWeightAccepted(const QString& wouldBe)
{
    // Every part is optional so that a number can be typed character by character: "", "12",
    // "12.", ".5" and "1.234" pass, while "1.2345", "1.2.3" and "-1" do not.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]*(\\.[0-9]{0,3})?$"));
    return pattern.match(wouldBe).hasMatch();
}

bool weightSendable(const QString& typed)
{
    if (typed.isEmpty() || !typedWeightAccepted(typed))
        return false;
    // Stops a lone ".", which the typing pattern lets through; "5." has a digit and passes.
    return typed.contains(QRegularExpression(QStringLiteral("[0-9]")));
}

namespace {
bool queryToolOutsideMainland(const TRVRegionPersistentData& region)
{
    // An empty country id counts as mainland, so an end that has not been chosen does not by
    // itself ask for a goods type.
    const QString country = region.country_id();
    return !country.isEmpty() && country != QLatin1String("CN");
}
} // namespace

bool needsGoodsType(const TRVRegionPersistentData& origin, const TRVRegionPersistentData& destination)
{
    return queryToolOutsideMainland(origin) || queryToolOutsideMainland(destination);
}

bool originClearsDestination(const TRVRegionPersistentData& origin)
{
    // The test reads the province id, not the country id.
    return origin.province_id() == QLatin1String("886");
}

} // namespace TRVQueryToolRules
