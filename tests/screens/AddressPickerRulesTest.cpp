/*
 * Taps through the region picker's rules by the names shown and checks the lists, titles and final
 * place for each module, tab, language and starting country. A harness passes the rules' queries
 * to the facade and feeds its answers back, and since these arrive before the query returns, a
 * test can read the next list right after a tap. The answers go to all registered harnesses, so
 * two pickers alive at once also test that each ignores the other's. The fixture's facade outlives
 * the harnesses, which are local to a test and unregister when they go.
 */
#include "ScreenTestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerRules.h"

#include <gtest/gtest.h>

#include <QObject>

// The picker's rules over the bundled region database, without widgets: the
// harness does what the screen does, asking the facade and handing the
// answers (heard inside the call) to the rules.
namespace {

using PickerRules = TRVAddressPickerRules;

// Plays the part of the screen on both sides: as an observer it receives the facade's answers, and
// through the function given to `rules` it sends the queries.
class Harness : public QObject, public TRVDataControllerInterface
{
public:
    explicit Harness(const PickerRules::Setup& setup)
    {
        // Registering has to come before load(): the answers to the queries that load() sends
        // arrive inside that call, and a harness not yet listening would miss them and show empty
        // lists.
        TRVDataControllerManager::getInstance().addObserver(this);
        rules.load(setup);
    }
    // Harnesses live for one turn of a loop while the facade lives for the whole test, so without
    // this a later answer would go to a destroyed object.
    ~Harness() override { TRVDataControllerManager::getInstance().removeObserver(this); }

    void TRVDataController_GetProvincesDidFinished(const TRVOutputUIData* data) override
    {
        // Passed on without asking who sent the query, because a harness also hears answers meant
        // for another picker. Telling them apart is left to the rules.
        rules.provincesAnswered(*recordAs<TRVRegionOutputUIData>(data));
    }
    void TRVDataController_GetHMTProvincesDidFinished(const TRVOutputUIData* data) override
    {
        rules.hmtProvincesAnswered(*recordAs<TRVRegionOutputUIData>(data));
    }
    void TRVDataController_GetCitysDidFinished(const TRVOutputUIData* data) override
    {
        rules.citiesAnswered(*recordAs<TRVRegionOutputUIData>(data));
    }
    void TRVDataController_GetCountiesDidFinished(const TRVOutputUIData* data) override
    {
        rules.countiesAnswered(*recordAs<TRVRegionOutputUIData>(data));
    }

    // Taps the item that shows `name` in a section; false when none does.
    bool tap(int section, const QString& name)
    {
        for (int row = 0; row < rules.numberOfItems(section); ++row) {
            if (rules.itemText(section, row) == name) {
                // A tap can replace the list this loop is walking, so the function returns at once
                // and does not look at further rows.
                rules.tapItem(section, row);
                return true;
            }
        }
        return false;
    }
    bool tap(const char* name) { return tap(PickerRules::ListSection, QString::fromUtf8(name)); }
    bool tapHot(const char* name) { return tap(PickerRules::HotSection, QString::fromUtf8(name)); }
    QStringList shown(int section) const
    {
        QStringList names;
        for (int row = 0; row < rules.numberOfItems(section); ++row)
            names << rules.itemText(section, row);
        return names;
    }
    // All eight fields are joined, the empty ones too, so a place that ends early shows its
    // missing levels as bare bars: JP|日本|JP|日本|||| has neither city nor county.
    QString chosen() const
    {
        const TRVRegionPersistentData& a = rules.address();
        return QStringList{a.country_id(), a.country_name(), a.province_id(), a.province_name(), a.city_id(),
                           a.city_name(), a.county_id(), a.county_name()}
            .join(u'|');
    }

    // The facade gets a pointer to data that the rules only lend for this call, which suffices
    // because the answer comes before the call returns.
    PickerRules rules{[](PickerRules::Query query, const TRVRegionInputUIData& data) {
        TRVDataControllerManager& facade = TRVDataControllerManager::getInstance();
        switch (query) {
        case PickerRules::Query::Provinces: facade.getProvincesWithData(&data); break;
        case PickerRules::Query::HMTProvinces: facade.getHMTProvincesWithData(&data); break;
        case PickerRules::Query::Cities: facade.getCitysWithData(&data); break;
        case PickerRules::Query::Counties: facade.getCountiesWithData(&data); break;
        }
    }};
};

// The defaults describe a simplified Chinese phone in the mainland. Without a first owner's
// province the field is left as Setup starts it, which stands for no other end being chosen.
PickerRules::Setup setupOf(int module, int owner = 0, const char* firstOwnerProvince = nullptr, const char* country = "CN")
{
    PickerRules::Setup setup;
    setup.moduleType = module;
    setup.addressOwner = owner;
    if (firstOwnerProvince)
        setup.firstOwnerProvinceID = QString::fromUtf8(firstOwnerProvince);
    setup.deviceLanguageCode = QStringLiteral("zh_CN");
    setup.deviceCountryID = QString::fromUtf8(country);
    return setup;
}

class AddressPickerRules : public testing::Test
{
protected:
    // Built anew for each test, so no observer or answer carries over from one test to the next.
    ScopedFacade facade;
};

} // namespace

// Where a choice ends, by module and tab: each case taps through names and
// expects the picker done after the last one with this place.
TEST_F(AddressPickerRules, EachModuleAndTabEndsAtItsOwnLevel)
{
    // `module` is 0 for the address book, 1 for freight, 2 for the range and 3 for service points;
    // `tab` counts from the mainland tab at 0. The last entry of `taps` must be the one that
    // finishes.
    struct Case
    {
        const char* name;
        int module;
        int tab;
        std::vector<const char*> taps;
        const char* expected; // the chosen place, its eight fields joined by '|'
    };
    // The same region can end at different depths: 台湾 is complete after one tap for freight, after
    // the city for the range and after the district for service points. Where no province is
    // chosen below an overseas country, the country's id and name fill the province fields too.
    const Case cases[] = {
        {"address book: down to the county", 0, 0, {"广东省", "深圳市", "南山区"},
         "CN|中国|440000|广东省|0755|深圳市|440305|南山区"},
        {"freight, mainland tab: down to the county", 1, 0, {"北京市", "北京市", "朝阳区"},
         "CN|中国|110000|北京市|010|北京市|110105|朝阳区"},
        {"freight, Hong Kong/Macau/Taiwan tab: the region itself", 1, 1, {"台湾"}, "TW|台湾|886|台湾||||"},
        {"freight, overseas tab: the country", 1, 2, {"日本"}, "JP|日本|JP|日本||||"},
        {"range, Hong Kong ends at once", 2, 1, {"香港"}, "HK|香港|852|香港||||"},
        {"range, Macau ends at once", 2, 1, {"澳门"}, "MC|澳门|853|澳门||||"},
        {"range, Taiwan ends at the city", 2, 1, {"台湾", "台北市"}, "TW|台湾|886|台湾|88601|台北市||"},
        {"range, overseas tab: the country", 2, 2, {"美国"}, "US|美国|US|美国||||"},
        {"service points, Taiwan down to the district", 3, 1, {"台湾", "台北市", "大安区"},
         "TW|台湾|886|台湾|88601|台北市|8860101|大安区"},
        {"service points, mainland down to the county", 3, 0, {"浙江省", "杭州市", "西湖区"},
         "CN|中国|330000|浙江省|0571|杭州市|330106|西湖区"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness picker(setupOf(c.module, 1));
        // A picker starts on the mainland tab, so the first tab is used as it is loaded, without a
        // change of tab.
        if (c.tab != 0)
            picker.rules.tabChanged(c.tab);
        for (size_t i = 0; i < c.taps.size(); ++i) {
            // Checked before each tap, so a picker that finishes one level too early fails here
            // and not only in the final comparison. 北京市 is tapped twice in one row, first as the
            // province and then as the city.
            EXPECT_FALSE(picker.rules.finished()) << "done before " << c.taps[i];
            // Stops the test, because the remaining taps would otherwise search the list of the
            // wrong level.
            ASSERT_TRUE(picker.tap(c.taps[i])) << c.taps[i] << " not in " << picker.shown(PickerRules::ListSection).join(u' ').toStdString();
        }
        EXPECT_TRUE(picker.rules.finished());
        EXPECT_EQ(picker.chosen(), QString::fromUtf8(c.expected));
    }
}

TEST_F(AddressPickerRules, TabsAndTheOverseasListFollowTheModuleAndOwner)
{
    // `owner` is 0 for the origin and 1 for the destination. It makes the difference between the
    // first two rows: the same module offers four countries for one and eight for the other.
    struct Case
    {
        const char* name;
        int module;
        int owner;
        QStringList tabs;
        QStringList overseas; // the overseas tab's countries; none without that tab
    };
    const QStringList four{"韩国", "日本", "马来西亚", "新加坡"};
    const QStringList eight{"韩国", "日本", "马来西亚", "新加坡", "泰国", "越南", "美国", "澳洲"};
    const Case cases[] = {
        {"freight origin: four countries", 1, 0, {"中国大陆", "港澳台", "海外"}, four},
        {"freight destination: eight", 1, 1, {"中国大陆", "港澳台", "海外"}, eight},
        {"range: eight", 2, 0, {"中国大陆", "港澳台", "海外"}, eight},
        {"service points: no overseas tab", 3, 0, {"中国大陆", "港澳台"}, {}},
        {"address book: no tabs", 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness picker(setupOf(c.module, c.owner));
        EXPECT_EQ(picker.rules.tabTitles(), c.tabs);
        // The overseas tab is the third, so a module with fewer tabs has none to switch to.
        if (c.tabs.size() < 3)
            continue;
        picker.rules.tabChanged(PickerRules::OverseasTab);
        EXPECT_EQ(picker.shown(PickerRules::ListSection), c.overseas);
        // Names and ids are kept in separate lists and paired by row. If one were shortened
        // without the other, a tap would choose the id of a different country.
        EXPECT_EQ(picker.rules.countryIDArr.size(), c.overseas.size()) << "names and codes stay paired";
        EXPECT_EQ(picker.rules.headerTitle(PickerRules::ListSection), QStringLiteral("选择国家"));
        // The rows on this tab are countries, so there is no province to go back to yet.
        EXPECT_FALSE(picker.rules.provinceButtonTitle());
    }
}

TEST_F(AddressPickerRules, TheHongKongMacauTaiwanTabListsOnlyThemAndLeavesTaiwanOutForATaiwaneseOrigin)
{
    // The other end of the shipment is given by its province id. Only 886 removes a row: a
    // shipment from Taiwan cannot choose Taiwan again, while one from Hong Kong, 852, still sees
    // all three.
    struct Case
    {
        const char* name;
        const char* firstOwnerProvince;
        QStringList shown;
    };
    const Case cases[] = {
        {"no other end", nullptr, {"香港", "澳门", "台湾"}},
        {"from Hong Kong", "852", {"香港", "澳门", "台湾"}},
        {"from Taiwan", "886", {"香港", "澳门"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness picker(setupOf(1, 1, c.firstOwnerProvince));
        picker.rules.tabChanged(PickerRules::HMTTab);
        QStringList shown = picker.shown(PickerRules::ListSection);
        QStringList expected = c.shown;
        // Both lists are sorted because the test is about which regions appear and not about their
        // order.
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected) << "no overseas province on this tab";
        // The ids must shrink together with the names, so leaving out Taiwan leaves two ids and
        // not three.
        EXPECT_EQ(picker.rules.provinceIDArr.size(), c.shown.size());
        EXPECT_EQ(picker.rules.headerTitle(PickerRules::ListSection), QString()) << "this tab shows no title";
        EXPECT_EQ(picker.rules.numberOfItems(PickerRules::HotSection), 0);
    }
}

TEST_F(AddressPickerRules, AHotCityTakesItsAreaCodeAndTheCountyRowGivesCountryAndProvince)
{
    // A hot city is reached without choosing a province, so country and province can only come
    // from the row of the county tapped after it. For 深圳市 that row supplies CN and 440000.
    struct Case
    {
        const char* hot;
        const char* county;
        const char* expected;
    };
    // 东莞市 has a county row of the same name. The first tap finds the city and the second finds the
    // county with id 441900, because the hot section has changed its content in between.
    const Case cases[] = {
        {"北京市", "朝阳区", "CN|中国|110000|北京市|010|北京市|110105|朝阳区"},
        {"深圳市", "南山区", "CN|中国|440000|广东省|0755|深圳市|440305|南山区"},
        {"东莞市", "东莞市", "CN|中国|440000|广东省|0769|东莞市|441900|东莞市"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hot);
        Harness picker(setupOf(1));
        EXPECT_EQ(picker.shown(PickerRules::HotSection).size(), 12);
        ASSERT_TRUE(picker.tapHot(c.hot));
        EXPECT_EQ(picker.rules.hotCityButtonTitle(), QString::fromUtf8(c.hot));
        EXPECT_EQ(picker.rules.headerSize(PickerRules::ListSection), QSize(0, 0)) << "only the hot city's counties";
        // The counties of a hot city take the place of the cities in the hot section, so the
        // second tap searches that section and not the ordinary list.
        ASSERT_TRUE(picker.tapHot(c.county)) << picker.shown(PickerRules::HotSection).join(u' ').toStdString();
        EXPECT_TRUE(picker.rules.finished());
        EXPECT_EQ(picker.chosen(), QString::fromUtf8(c.expected));
    }

    // Every hot city is the database's city of that name, under the same id.
    for (const auto& [name, id] : PickerRules::hotCities()) {
        SCOPED_TRACE(name.toStdString());
        // Looked up by the city's name alone. The hot list carries its own ids, and one that
        // differed from the table's would put a wrong area code into the chosen place.
        const auto row = TRVRegionPersistentData_zh_Hans::findFirstByProvinceName(QString(), name, QString());
        ASSERT_TRUE(row);
        EXPECT_EQ(row->city_id(), id);
    }

    // After a tab change the hot counties start empty: another hot city's county is its own.
    Harness picker(setupOf(1));
    // Loads the counties of 北京市 without choosing one. If they outlived the two tab changes, the
    // tap after 上海市 would work on a list that belongs to another city.
    ASSERT_TRUE(picker.tapHot("北京市"));
    picker.rules.tabChanged(PickerRules::HMTTab);
    picker.rules.tabChanged(PickerRules::MainlandTab);
    ASSERT_TRUE(picker.tapHot("上海市"));
    ASSERT_TRUE(picker.tapHot("浦东新区"));
    EXPECT_EQ(picker.chosen(), QStringLiteral("CN|中国|310000|上海市|021|上海市|310115|浦东新区"));
}

TEST_F(AddressPickerRules, TheAddressBookStartsInTheDevicesCountryAndACountryWithoutRowsStandsForItsProvince)
{
    // `firstProvinces` is compared with the start of the list only, and a null `expected` means
    // that the tap must not finish the picker.
    struct Case
    {
        const char* country;
        int hotCities;
        QStringList firstProvinces;
        const char* tap;
        const char* expected;
    };
    // In the mainland a province is only the first level, so 北京市 leaves the picker open. Japan
    // ends at the prefecture, which gives JP-13. Korea and Thailand show one row that stands for
    // the country, and its id serves as the province id as well.
    const Case cases[] = {
        {"CN", 12, {"北京市"}, "北京市", nullptr},
        {"JP", 0, {"北海道"}, "东京都", "JP|日本|JP-13|东京都||||"},
        {"KR", 0, {"韩国"}, "韩国", "KR|韩国|KR|韩国||||"},
        {"TH", 0, {"泰国"}, "泰国", "TH|泰国|TH|泰国||||"}, // no rows: the fallback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Harness picker(setupOf(0, 0, nullptr, c.country));
        // The hot cities belong to the mainland, so a phone set to another country starts with
        // that section empty.
        EXPECT_EQ(picker.rules.numberOfItems(PickerRules::HotSection), c.hotCities);
        EXPECT_EQ(picker.shown(PickerRules::ListSection).mid(0, c.firstProvinces.size()), c.firstProvinces);
        ASSERT_TRUE(picker.tap(c.tap));
        EXPECT_EQ(picker.rules.finished(), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(picker.chosen(), QString::fromUtf8(c.expected));
        }
    }
}

TEST_F(AddressPickerRules, BackButtonsPutTheCachedListsBackAndForgetTheLevelsLeft)
{
    Harness picker(setupOf(3));
    // Both lists are copied before the first tap and serve as the measure for what the back
    // buttons must bring back.
    const QStringList provinces = picker.shown(PickerRules::ListSection);
    const QStringList hot = picker.shown(PickerRules::HotSection);
    ASSERT_EQ(provinces.size(), 31);
    ASSERT_TRUE(picker.tap("广东省"));
    EXPECT_EQ(picker.rules.headerTitle(PickerRules::ListSection), QStringLiteral("选择城市"));
    EXPECT_EQ(picker.rules.provinceButtonTitle(), QStringLiteral("广东省"));
    // The hot cities are offered beside the provinces only; one level further down their section
    // is empty.
    EXPECT_EQ(picker.rules.numberOfItems(PickerRules::HotSection), 0);
    ASSERT_TRUE(picker.tap("深圳市"));
    EXPECT_EQ(picker.rules.cityButtonTitle(), QStringLiteral("深圳市"));
    EXPECT_EQ(picker.shown(PickerRules::ListSection).size(), 9);

    // The steps run in order on the same picker: the first goes from counties to cities, and the
    // second goes on from there to the provinces. Swapping them would press the city button with
    // no city chosen.
    struct Step
    {
        const char* name;
        std::function<void()> press;
        QStringList list;
        QStringList hot;
        bool provinceButton;
        bool cityButton;
        const char* title;
    };
    // The expected cities come from a second picker that never went down to a county. Its answers
    // also reach the first picker, which is showing counties at that moment and must not take
    // them.
    const QStringList guangdong = [&] {
        Harness other(setupOf(3));
        other.tap("广东省");
        return other.shown(PickerRules::ListSection);
    }();
    const Step steps[] = {
        {"city button: the province's cities again", [&] { picker.rules.cityButtonPressed(); }, guangdong, {}, true,
         false, "选择城市"},
        {"province button: provinces and hot cities again", [&] { picker.rules.provinceButtonPressed(); }, provinces,
         hot, false, false, "选择省份"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.press();
        EXPECT_EQ(picker.shown(PickerRules::ListSection), s.list);
        EXPECT_EQ(picker.shown(PickerRules::HotSection), s.hot);
        EXPECT_EQ(picker.rules.provinceButtonTitle().has_value(), s.provinceButton);
        EXPECT_EQ(picker.rules.cityButtonTitle().has_value(), s.cityButton);
        EXPECT_EQ(picker.rules.headerTitle(PickerRules::ListSection), QString::fromUtf8(s.title));
    }
    // Province, city and county are gone, but the country remains, since going back to the
    // provinces does not leave it.
    EXPECT_EQ(picker.chosen(), QStringLiteral("CN|中国||||||")) << "the levels left are forgotten";

    // The hot city's button.
    ASSERT_TRUE(picker.tapHot("广州市"));
    // While a hot city is open its counties fill the hot section and the ordinary list is empty.
    // The button has to restore both.
    EXPECT_TRUE(picker.shown(PickerRules::ListSection).isEmpty());
    picker.rules.hotCityButtonPressed();
    EXPECT_EQ(picker.shown(PickerRules::ListSection), provinces);
    EXPECT_EQ(picker.shown(PickerRules::HotSection), hot);
    EXPECT_FALSE(picker.rules.hotCityButtonTitle());
    EXPECT_FALSE(picker.rules.finished());
}

TEST_F(AddressPickerRules, EnglishAndTraditionalDevicesReadTheirOwnTables)
{
    // `type` is the number the rules derive from the language code. The three names have to be
    // written as that language's table has them, because tap() compares the text exactly.
    struct Case
    {
        const char* language;
        int type;
        const char* province;
        const char* city;
        const char* county;
    };
    const Case cases[] = {{"zh_CN", 0, "广东省", "深圳市", "南山区"},
                          {"zh_TW", 1, "廣東省", "深圳市", "南山區"},
                          {"en_US", 2, "Guangdong", "Shenzhen", "Nanshan District"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(PickerRules::languageTypeOf(QString::fromUtf8(c.language)), c.type);
        PickerRules::Setup setup = setupOf(3);
        // Set before the harness is built, since its constructor loads the provinces and the table
        // must be settled by then.
        setup.deviceLanguageCode = QString::fromUtf8(c.language);
        Harness picker(setup);
        ASSERT_TRUE(picker.tap(c.province));
        ASSERT_TRUE(picker.tap(c.city));
        ASSERT_TRUE(picker.tap(c.county));
        // The names differ between the tables but the county's id does not, so one id proves that
        // all three routes lead to the same place.
        EXPECT_EQ(picker.rules.address().county_id(), QStringLiteral("440305"));
    }
}

TEST_F(AddressPickerRules, APickerTakesOnlyTheAnswersToItsOwnRequests)
{
    // Brought down to the cities first, so that it already has a list which a foreign answer could
    // overwrite.
    Harness first(setupOf(3));
    ASSERT_TRUE(first.tap("广东省"));
    const QStringList cities = first.shown(PickerRules::ListSection);
    Harness second(setupOf(1)); // its provinces answer reaches every listener
    // Makes the second picker send another kind of query while the first still shows the cities of
    // 广东省.
    second.rules.tabChanged(PickerRules::HMTTab);
    ASSERT_TRUE(second.tap("台湾"));
    EXPECT_EQ(first.shown(PickerRules::ListSection), cities);
    // The ids of the 31 provinces stay stored after the picker has moved on to the cities. Rows
    // added by the other picker's answers would change this count even if the visible list looked
    // right.
    EXPECT_EQ(first.rules.countryIDArr.size(), 31) << "the provinces it left, and no other";
    // The first picker must also remain usable: its next tap still leads to the nine counties of
    // 深圳市.
    ASSERT_TRUE(first.tap("深圳市"));
    EXPECT_EQ(first.shown(PickerRules::ListSection).size(), 9);
}

TEST_F(AddressPickerRules, AHotCitysCountiesComeFromTheTableItsNameIsWrittenIn)
{
    // `hotCityLanguage` names the table for the counties of hot cities. Without a value the
    // phone's own table is used.
    struct Case
    {
        const char* device;
        std::optional<int> hotCityLanguage;
        QStringList firstCounties;
    };
    // The hot cities are named in simplified Chinese on an English phone too, so 北京市 can be tapped
    // in all four rows. Its counties are searched by that name, which finds nothing in the English
    // table and leaves the last row empty.
    const Case cases[] = {
        {"en_US", 0, {"东城区", "西城区"}},        // an English phone in the mainland region
        {"zh_TW", 0, {"东城区", "西城区"}},        // a traditional-Chinese phone there
        {"zh_CN", std::nullopt, {"东城区", "西城区"}}, // the phone's own table
        {"en_US", std::nullopt, {}},               // the English table has no "北京市"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        PickerRules::Setup setup = setupOf(1);
        setup.deviceLanguageCode = QString::fromUtf8(c.device);
        setup.hotCityLanguageType = c.hotCityLanguage;
        Harness picker(setup);
        ASSERT_TRUE(picker.tapHot("北京市"));
        // Two names are enough to recognise the table, and an empty expectation matches only when
        // no county is shown at all.
        EXPECT_EQ(picker.shown(PickerRules::HotSection).mid(0, 2), c.firstCounties);
        // For en_US with hot city table 0 the counties are Chinese, yet the type stays 2. The
        // other table must not be written into the data that the remaining queries share.
        EXPECT_EQ(picker.rules.regionUIData().regionLanguageType(), PickerRules::languageTypeOf(QString::fromUtf8(c.device)))
            << "the other lists keep the phone's language";
    }
}
