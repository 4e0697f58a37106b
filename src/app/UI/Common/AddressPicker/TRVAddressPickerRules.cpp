/*
 * Keeps the state of a region picker as it goes from province to city to county, or from a hot
 * city straight to its counties. load and tabChanged fill the first level; a tap copies the row
 * into m_address and either finishes or asks for the next level through m_ask and empties the one
 * just left. Answers go into parallel string lists, where one row index ties a name to its id.
 * Which list of a section is filled tells the level, for display and taps alike. The back buttons
 * restore a level from the caches or ask for it again.
 */
#include "UI/Common/AddressPicker/TRVAddressPickerRules.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"

namespace {

constexpr int kHeaderWidth = 320;
constexpr int kHeaderHeight = 30;

// An answer without results reads as an empty list, so the loops over it add nothing.
QList<TRVRegionOutputItemUIData> itemsOf(const TRVRegionOutputUIData& answer)
{
    return answer.results().value_or(QList<TRVRegionOutputItemUIData>());
}

using TRVOptionalText::text;

} // namespace

TRVAddressPickerRules::TRVAddressPickerRules(Ask ask)
    : m_ask(std::move(ask))
{
}

// The match is exact: any other code, "zh_HK" or an empty one included, gives 2.
int TRVAddressPickerRules::languageTypeOf(const QString& languageCode)
{
    if (languageCode == QLatin1String("zh_CN"))
        return 0;
    if (languageCode == QLatin1String("zh_TW"))
        return 1;
    return 2;
}

// The city ids are the area codes the region database gives these cities, so
// that a hot city is the same place as the one chosen through its province
// (a bare "755" would name no city the order form or the server knows).
QList<std::pair<QString, QString>> TRVAddressPickerRules::hotCities()
{
    return {{TRVLocalizedString("北京市"), QStringLiteral("010")},  {TRVLocalizedString("上海市"), QStringLiteral("021")},
            {TRVLocalizedString("广州市"), QStringLiteral("020")},  {TRVLocalizedString("深圳市"), QStringLiteral("0755")},
            {TRVLocalizedString("苏州市"), QStringLiteral("0512")}, {TRVLocalizedString("东莞市"), QStringLiteral("0769")},
            {TRVLocalizedString("杭州市"), QStringLiteral("0571")}, {TRVLocalizedString("嘉兴市"), QStringLiteral("0573")},
            {TRVLocalizedString("温州市"), QStringLiteral("0577")}, {TRVLocalizedString("泉州市"), QStringLiteral("0595")},
            {TRVLocalizedString("佛山市"), QStringLiteral("0757")}, {TRVLocalizedString("宁波市"), QStringLiteral("0574")}};
}

// Each code serves as the country id and, in fillOverseas, as the province id too.
QList<std::pair<QString, QString>> TRVAddressPickerRules::overseasCountries()
{
    return {{TRVLocalizedString("韩国"), QStringLiteral("KR")},     {TRVLocalizedString("日本"), QStringLiteral("JP")},
            {TRVLocalizedString("马来西亚"), QStringLiteral("MY")}, {TRVLocalizedString("新加坡"), QStringLiteral("SG")},
            {TRVLocalizedString("泰国"), QStringLiteral("TH")},     {TRVLocalizedString("越南"), QStringLiteral("VN")},
            {TRVLocalizedString("美国"), QStringLiteral("US")},     {TRVLocalizedString("澳洲"), QStringLiteral("AU")}};
}

bool TRVAddressPickerRules::isOverseasCode(const QString& countryID)
{
    for (const auto& [name, code] : overseasCountries())
        if (code == countryID)
            return true;
    return false;
}

// Module 3 goes without the overseas tab. Modules outside 1 to 3 get no tabs; load gives them the
// device's own country instead.
QStringList TRVAddressPickerRules::tabTitlesOf(int moduleType)
{
    const QStringList all{TRVLocalizedString("中国大陆"), TRVLocalizedString("港澳台"), TRVLocalizedString("海外")};
    if (moduleType == 1 || moduleType == 2)
        return all;
    if (moduleType == 3)
        return all.mid(0, 2);
    return {};
}

// Expects empty lists: hot cities and answered provinces are appended to whatever is there.
void TRVAddressPickerRules::load(const Setup& setup)
{
    m_setup = setup;
    m_sectionTitle = TRVLocalizedString("选择省份");
    m_selectedIndex = MainlandTab;
    for (const auto& [name, code] : hotCities()) {
        hotCityArr << name;
        hotCityIDArr << code;
    }
    m_regionUIData.setRegionLanguageType(languageTypeOf(setup.deviceLanguageCode));
    if (setup.moduleType >= 1 && setup.moduleType <= 3) {
        m_regionUIData.setCountryID(QStringLiteral("CN"));
    } else {
        m_regionUIData.setCountryID(setup.deviceCountryID);
        // The hot cities are all mainland ones, so they go, ids included, when the provinces are
        // another country's.
        if (setup.deviceCountryID != QLatin1String("CN")) {
            hotCityArr.clear();
            hotCityIDArr.clear();
        }
    }
    request(Query::Provinces);
}

// Every listener hears every region answer, so a picker takes only the answer
// to its own request, which comes inside the call.
void TRVAddressPickerRules::request(Query query)
{
    m_pending = query;
    // m_ask has to deliver the answer before it returns: a later one would find m_pending empty
    // and be dropped by the check that opens each answer method.
    if (m_ask)
        m_ask(query, m_regionUIData);
    m_pending.reset();
}

// ---------------------------------------------------------------------------
// Tabs

void TRVAddressPickerRules::tabChanged(int tab)
{
    m_selectedIndex = tab;
    // The old tab's choice and rows go before anything is asked, because the answers append to the
    // lists.
    m_address = TRVRegionPersistentData();
    clearSecondSection();
    clearHotCounties();
    switch (tab) {
    case MainlandTab:
        // Only the names are refilled. The ids that load stored stay in place, and hotCities gives
        // the same order each time, so row 3 is again 深圳市 with "0755".
        hotCityArr.clear();
        for (const auto& hot : hotCities())
            hotCityArr << hot.first;
        m_regionUIData.setCountryID(QStringLiteral("CN"));
        request(Query::Provinces);
        break;
    case HMTTab:
        // An empty list is not cached, so going between the two tabs without hot cities keeps the
        // names cached before.
        if (!hotCityArr.isEmpty())
            cacheHotCityArr = hotCityArr;
        hotCityArr.clear();
        m_regionUIData.setCountryID(QStringLiteral("CN"));
        request(Query::HMTProvinces);
        break;
    case OverseasTab:
        if (!hotCityArr.isEmpty())
            cacheHotCityArr = hotCityArr;
        hotCityArr.clear();
        fillOverseas();
        break;
    default:
        break;
    }
}

void TRVAddressPickerRules::fillOverseas()
{
    // No query is needed here. Each country is entered as its own province too, so a tap takes the
    // province branch of tapListItem and finishes there.
    for (const auto& [name, code] : overseasCountries()) {
        countryArr << name;
        provinceArr << name;
        countryIDArr << code;
        provinceIDArr << code;
    }
    m_sectionTitle = TRVLocalizedString("选择国家");
    // The origin of a freight query abroad is one of four countries.
    if (m_setup.addressOwner == 0 && m_setup.moduleType == 1) {
        static const QStringList farther{QStringLiteral("TH"), QStringLiteral("VN"), QStringLiteral("AU"),
                                         QStringLiteral("US")};
        // Of the eight countries this leaves KR, JP, MY and SG.
        removeProvinceRows([this](int i) { return farther.contains(countryIDArr.value(i)); });
    }
}

// Removes whole rows of the four parallel lists, so that names and ids stay paired.
void TRVAddressPickerRules::removeProvinceRows(const std::function<bool(int)>& drop)
{
    // Goes from the last row to the first, so a removal never moves a row still to be tested: with
    // rows 2 and 4 to drop, 4 goes first and 2 keeps its index. drop(i) is asked before any list
    // loses row i, since it reads those same lists.
    for (int i = int(provinceArr.size()) - 1; i >= 0; --i) {
        if (!drop(i))
            continue;
        for (QStringList* list : {&countryArr, &countryIDArr, &provinceArr, &provinceIDArr})
            if (i < list->size())
                list->removeAt(i);
    }
}

// ---------------------------------------------------------------------------
// Answers

void TRVAddressPickerRules::appendProvinces(const TRVRegionOutputUIData& answer)
{
    // Every item adds one entry to each of the four lists, so a row index means the same place in
    // all of them.
    for (const TRVRegionOutputItemUIData& item : itemsOf(answer)) {
        countryArr << text(item.countryName());
        countryIDArr << text(item.countryID());
        provinceArr << text(item.provinceName());
        provinceIDArr << text(item.provinceID());
    }
}

void TRVAddressPickerRules::provincesAnswered(const TRVRegionOutputUIData& answer)
{
    if (m_pending != Query::Provinces)
        return;
    // Only missing results lead to the fallback; an empty result list simply adds no rows. For
    // "KR" without results, the one row is 韩国, with KR as both country and province id.
    if (answer.results()) {
        appendProvinces(answer);
    } else if (isOverseasCode(m_regionUIData.countryID())) {
        // A country without rows stands for its only province.
        const QString code = m_regionUIData.countryID();
        for (const auto& [name, overseasCode] : overseasCountries()) {
            if (overseasCode != code)
                continue;
            countryArr << name;
            countryIDArr << code;
            provinceArr = QStringList{name};
            provinceIDArr = QStringList{code};
        }
    }
    m_sectionTitle = TRVLocalizedString("选择省份");
}

void TRVAddressPickerRules::hmtProvincesAnswered(const TRVRegionOutputUIData& answer)
{
    if (m_pending != Query::HMTProvinces)
        return;
    appendProvinces(answer);
    // The database answers every country but the mainland; this tab is Hong
    // Kong's, Macau's and Taiwan's only, not the overseas countries' provinces.
    static const QStringList hmt{QStringLiteral("HK"), QStringLiteral("MC"), QStringLiteral("TW")};
    removeProvinceRows([this](int i) { return !hmt.contains(countryIDArr.value(i)); });
    // No shipment from Taiwan to Taiwan through this tab.
    if (m_setup.firstOwnerProvinceID == QLatin1String("886")) {
        const QString taiwan = TRVLocalizedString("台湾");
        // One matching field is enough, so a row is dropped by its name even where its ids differ,
        // and the other way round.
        removeProvinceRows([&](int i) {
            return countryArr.value(i) == taiwan || provinceArr.value(i) == taiwan ||
                   countryIDArr.value(i) == QLatin1String("TW") || provinceIDArr.value(i) == QLatin1String("886");
        });
    }
    m_sectionTitle = TRVLocalizedString("选择省份");
}

// Appends to cityArr, which is empty at both requests: openCities runs from the province level,
// and a city tap has cleared it before cityButtonPressed asks again.
void TRVAddressPickerRules::citiesAnswered(const TRVRegionOutputUIData& answer)
{
    if (m_pending != Query::Cities)
        return;
    for (const TRVRegionOutputItemUIData& item : itemsOf(answer)) {
        cityArr << text(item.cityName());
        cityIDArr << text(item.cityID());
    }
    m_sectionTitle = TRVLocalizedString("选择城市");
}

void TRVAddressPickerRules::countiesAnswered(const TRVRegionOutputUIData& answer)
{
    if (m_pending != Query::Counties)
        return;
    for (const TRVRegionOutputItemUIData& item : itemsOf(answer)) {
        // tapItem has noted the section before the request. Rows for a hot city keep country and
        // province as well, because tapping a hot city puts only the city into m_address.
        if (m_lastTappedSection == ListSection) {
            countyArr << text(item.countyName());
            countyIDArr << text(item.countyID());
        } else {
            hotCountryArr << text(item.countryName());
            hotCountryIDArr << text(item.countryID());
            hotProvinceArr << text(item.provinceName());
            hotProvinceIDArr << text(item.provinceID());
            hotCountyArr << text(item.countyName());
            hotCountyIDArr << text(item.countyID());
        }
    }
    m_sectionTitle = TRVLocalizedString("选择县区");
}

// ---------------------------------------------------------------------------
// Taps

void TRVAddressPickerRules::tapItem(int section, int row)
{
    // Once a place is chosen further taps do nothing, and the range check lets the handlers below
    // index by row.
    if (m_finished || row < 0 || row >= numberOfItems(section))
        return;
    m_lastTappedSection = section;
    if (section == HotSection)
        tapHotItem(row);
    else
        tapListItem(row);
}

void TRVAddressPickerRules::chooseProvinceEntry(int row)
{
    m_address.setCountry_name(countryArr.value(row));
    m_address.setCountry_id(countryIDArr.value(row));
    m_address.setProvince_name(provinceArr.value(row));
    m_address.setProvince_id(provinceIDArr.value(row));
}

void TRVAddressPickerRules::tapListItem(int row)
{
    const bool hmtTab = m_selectedIndex == HMTTab;
    // Module 1 ends at the province on this tab, without a query. City and county are emptied so
    // that nothing below the province remains in the result.
    if (m_setup.moduleType == 1 && hmtTab) {
        chooseProvinceEntry(row);
        m_address.setCity_name({});
        m_address.setCity_id({});
        m_address.setCounty_name({});
        m_address.setCounty_id({});
        finish();
        return;
    }
    // The first filled list, from province down to county, is the level on screen. itemText tests
    // in the same order, and the two must stay alike or a tap would choose something other than
    // the text shown.
    if (!provinceArr.isEmpty()) {
        chooseProvinceEntry(row);
        const QString country = m_address.country_id();
        // For module 2 Hong Kong and Macau end here, while Taiwan goes on to its cities and ends
        // at the city branch below.
        if (m_setup.moduleType == 2 && hmtTab &&
            (country == QLatin1String("HK") || country == QLatin1String("MC"))) {
            m_address.setCity_name({});
            m_address.setCity_id({});
            m_address.setCounty_name({});
            m_address.setCounty_id({});
            finish();
            return;
        }
        m_regionUIData.setCountryID(country);
        m_regionUIData.setProvinceID(m_address.province_id());
        // An overseas place is complete with its province; any other goes on to its cities.
        if (isOverseasCode(country))
            finish();
        else
            openCities();
        return;
    }
    if (!cityArr.isEmpty()) {
        m_address.setCity_name(cityArr.value(row));
        m_address.setCity_id(cityIDArr.value(row));
        if (m_setup.moduleType == 2 && hmtTab) {
            // The delivery range of Taiwan ends at the city.
            m_address.setCounty_name({});
            m_address.setCounty_id({});
            finish();
            return;
        }
        m_regionUIData.setCityID(m_address.city_id());
        m_regionUIData.setCityName(m_address.city_name());
        request(Query::Counties);
        // Counties are reached only when cityArr is empty; left filled, it would make the next tap
        // count as a city again.
        cityArr.clear();
        cityIDArr.clear();
        return;
    }
    m_address.setCounty_name(countyArr.value(row));
    m_address.setCounty_id(countyIDArr.value(row));
    finish();
}

// Only the province names are cached and cleared. countryArr, countryIDArr and provinceIDArr keep
// their rows, so the names fit their ids again once restoreCaches puts them back.
void TRVAddressPickerRules::openCities()
{
    request(Query::Cities);
    cacheProvinceArr = provinceArr;
    cacheHotCityArr = hotCityArr;
    provinceArr.clear();
    hotCityArr.clear();
}

void TRVAddressPickerRules::tapHotItem(int row)
{
    // Filled hot cities mean the tap is on a city; otherwise the section shows the counties of the
    // one tapped before.
    if (!hotCityArr.isEmpty()) {
        m_address.setCity_name(hotCityArr.value(row));
        m_address.setCity_id(hotCityIDArr.value(row));
        m_regionUIData.setCityID(m_address.city_id());
        m_regionUIData.setCityName(m_address.city_name());
        // The counties are found by the city's name, and the hot cities' names
        // come from the region's string table: ask the table of that language,
        // or a phone in another language finds no county at all.
        const int deviceLanguage = m_regionUIData.regionLanguageType();
        m_regionUIData.setRegionLanguageType(m_setup.hotCityLanguageType.value_or(deviceLanguage));
        request(Query::Counties);
        // Only the county query uses the other language; later province and city queries go on in
        // the device's.
        m_regionUIData.setRegionLanguageType(deviceLanguage);
        cacheHotCityArr = hotCityArr;
        cacheProvinceArr = provinceArr;
        // Both first-level lists give way, leaving only the counties to show. hotCityIDArr stays,
        // to match the names when they return.
        hotCityArr.clear();
        provinceArr.clear();
        return;
    }
    // A county of the hot city: the rest of the place comes from the county's row.
    m_address.setCountry_name(hotCountryArr.value(row));
    m_address.setCountry_id(hotCountryIDArr.value(row));
    m_address.setProvince_name(hotProvinceArr.value(row));
    m_address.setProvince_id(hotProvinceIDArr.value(row));
    m_address.setCounty_name(hotCountyArr.value(row));
    m_address.setCounty_id(hotCountyIDArr.value(row));
    finish();
}

// Only raises the flag that stops tapItem, so m_address has to be filled in before the call.
void TRVAddressPickerRules::finish()
{
    m_finished = true;
}

// ---------------------------------------------------------------------------
// Back buttons

void TRVAddressPickerRules::clearHotCounties()
{
    for (QStringList* list : {&hotCountryArr, &hotCountryIDArr, &hotProvinceArr, &hotProvinceIDArr, &hotCountyArr,
                              &hotCountyIDArr})
        list->clear();
}

// Leaves the hot cities and the caches alone.
void TRVAddressPickerRules::clearSecondSection()
{
    for (QStringList* list : {&countryArr, &countryIDArr, &provinceArr, &provinceIDArr, &cityArr, &cityIDArr,
                              &countyArr, &countyIDArr})
        list->clear();
}

// Emptying the names also takes the titles off the back buttons. The country stays in m_address
// until the next choice overwrites it. The caches are those of the last openCities or tapHotItem.
void TRVAddressPickerRules::restoreCaches()
{
    m_address.setProvince_id({});
    m_address.setProvince_name({});
    m_address.setCity_id({});
    m_address.setCity_name({});
    provinceArr = cacheProvinceArr;
    hotCityArr = cacheHotCityArr;
    m_sectionTitle = TRVLocalizedString("选择省份");
}

void TRVAddressPickerRules::hotCityButtonPressed()
{
    clearHotCounties();
    restoreCaches();
}

void TRVAddressPickerRules::provinceButtonPressed()
{
    cityArr.clear();
    cityIDArr.clear();
    countyArr.clear();
    countyIDArr.clear();
    restoreCaches();
}

// The city tap cleared the cities without caching them, so they are asked for again, by the
// country and province that tapListItem left in m_regionUIData. The province names are still
// empty, which makes the cities the level shown.
void TRVAddressPickerRules::cityButtonPressed()
{
    m_address.setCity_id({});
    m_address.setCity_name({});
    countyArr.clear();
    countyIDArr.clear();
    request(Query::Cities);
}

// ---------------------------------------------------------------------------
// Display

int TRVAddressPickerRules::numberOfItems(int section) const
{
    // The taps empty one level once the next is in, so the sum is the size of the level shown.
    if (section == HotSection)
        return int(hotCityArr.size() + hotCountyArr.size());
    return int(provinceArr.size() + cityArr.size() + countyArr.size());
}

QString TRVAddressPickerRules::itemText(int section, int row) const
{
    if (section == HotSection)
        return (hotCityArr.isEmpty() ? hotCountyArr : hotCityArr).value(row);
    if (!provinceArr.isEmpty())
        return provinceArr.value(row);
    if (!cityArr.isEmpty())
        return cityArr.value(row);
    return countyArr.value(row);
}

// The hot header goes when its section has nothing to show; the list's header goes while a hot
// city's counties are shown.
QSize TRVAddressPickerRules::headerSize(int section) const
{
    if (section == HotSection)
        return hotCityArr.isEmpty() && hotCountyArr.isEmpty() ? QSize(0, 0) : QSize(kHeaderWidth, kHeaderHeight);
    return hotCountyArr.isEmpty() ? QSize(kHeaderWidth, kHeaderHeight) : QSize(0, 0);
}

QString TRVAddressPickerRules::headerTitle(int section) const
{
    if (section == HotSection)
        return TRVLocalizedString("热门城市");
    // The Hong Kong, Macau and Taiwan tab shows no title.
    return m_selectedIndex == HMTTab ? QString() : m_sectionTitle;
}

std::optional<QString> TRVAddressPickerRules::hotCityButtonTitle() const
{
    // Tests for null, not empty: null means that no city is chosen and the button has no title.
    if (m_address.city_name().isNull())
        return std::nullopt;
    return m_address.city_name();
}

std::optional<QString> TRVAddressPickerRules::provinceButtonTitle() const
{
    if (m_address.province_name().isNull() || m_selectedIndex == OverseasTab)
        return std::nullopt;
    return m_address.province_name();
}

std::optional<QString> TRVAddressPickerRules::cityButtonTitle() const
{
    // m_address holds one city, whichever section it was tapped in, so both buttons share the
    // title.
    return hotCityButtonTitle();
}
