#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Address/DataModel/UI/TRVRegionInputUIData.h"

#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class TRVRegionOutputUIData;

// The region picker's rules, without widgets: which lists it shows, what a tap
// on an item or a header button does, when the choice is complete. The screen
// (TRVAddressPickerViewController) feeds it the user's intents and the region
// answers, and draws what it says.
//
// Region queries answer inside the call: `ask` hands a query to the data
// facade, whose answer comes back (through the screen) to one of the
// `...Answered` operations before `ask` returns.
class TRVAddressPickerRules
{
public:
    enum class Query { Provinces, HMTProvinces, Cities, Counties };
    using Ask = std::function<void(Query, const TRVRegionInputUIData&)>;

    // First section: hot cities or the hot city's counties; second: the level's list.
    enum Section { HotSection = 0, ListSection = 1 };
    enum Tab { MainlandTab = 0, HMTTab = 1, OverseasTab = 2 };

    struct Setup
    {
        int moduleType = 0;
        int addressOwner = 0;
        std::optional<QString> firstOwnerProvinceID; // province of the shipment's other end
        QString deviceLanguageCode;                  // "zh_CN", "zh_TW", anything else
        QString deviceCountryID;                     // "CN", "US", ...
        // The table the hot cities' names are written in: the region string
        // table's language (0 mainland, 1 Hong Kong/Macau/Taiwan, 2 overseas).
        std::optional<int> hotCityLanguageType;
    };

    explicit TRVAddressPickerRules(Ask ask);

    // The view loaded: tabs, hot cities, the first request.
    void load(const Setup& setup);

    // -- user intents
    void tabChanged(int tab);
    void tapItem(int section, int row);
    void hotCityButtonPressed();
    void provinceButtonPressed();
    void cityButtonPressed();

    // -- answers of the region queries; only the answer to this picker's own
    // request in flight is taken
    void provincesAnswered(const TRVRegionOutputUIData& answer);
    void hmtProvincesAnswered(const TRVRegionOutputUIData& answer);
    void citiesAnswered(const TRVRegionOutputUIData& answer);
    void countiesAnswered(const TRVRegionOutputUIData& answer);

    // -- what to show
    // The segment titles; empty: no tabs (and the grid moves up).
    QStringList tabTitles() const { return tabTitlesOf(m_setup.moduleType); }
    static QStringList tabTitlesOf(int moduleType);
    int selectedIndex() const { return m_selectedIndex; }
    int numberOfItems(int section) const;
    QString itemText(int section, int row) const;
    QSize headerSize(int section) const;
    QString headerTitle(int section) const;
    // Back buttons in a header, by their place; none when not shown.
    std::optional<QString> hotCityButtonTitle() const;
    std::optional<QString> provinceButtonTitle() const;
    std::optional<QString> cityButtonTitle() const;

    // The choice so far; complete once `finished()`.
    const TRVRegionPersistentData& address() const { return m_address; }
    bool finished() const { return m_finished; }
    int addressOwner() const { return m_setup.addressOwner; }
    const TRVRegionInputUIData& regionUIData() const { return m_regionUIData; }

    // The language table a device language reads: 0 simplified, 1 traditional, 2 English.
    static int languageTypeOf(const QString& languageCode);
    // The overseas countries of the picker, in their order: (localised name, code).
    static QList<std::pair<QString, QString>> overseasCountries();
    static bool isOverseasCode(const QString& countryID);
    // The hot cities: (localised name, city code).
    static QList<std::pair<QString, QString>> hotCities();

    // The lists, parallel where they share a stem.
    QStringList hotCityArr, hotCityIDArr;
    QStringList hotCountryArr, hotCountryIDArr, hotProvinceArr, hotProvinceIDArr, hotCountyArr, hotCountyIDArr;
    QStringList countryArr, countryIDArr, provinceArr, provinceIDArr;
    QStringList cityArr, cityIDArr, countyArr, countyIDArr;
    QStringList cacheProvinceArr, cacheHotCityArr;

private:
    void request(Query query);
    void tapListItem(int row);
    void tapHotItem(int row);
    void chooseProvinceEntry(int row);
    void openCities();
    void finish();
    void appendProvinces(const TRVRegionOutputUIData& answer);
    void clearHotCounties();
    void clearSecondSection();
    void restoreCaches();
    void fillOverseas();
    void removeProvinceRows(const std::function<bool(int)>& drop);

    Ask m_ask;
    Setup m_setup;
    TRVRegionPersistentData m_address;
    TRVRegionInputUIData m_regionUIData;
    int m_selectedIndex = 0;
    int m_lastTappedSection = ListSection;
    std::optional<Query> m_pending;
    QString m_sectionTitle;
    bool m_finished = false;
};
