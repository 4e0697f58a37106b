/*
 * Puts region lookups to the facade and checks what a registered listener hears. A query travels
 * as an input record into the facade and comes back as a broadcast name with an output record,
 * which the listener flattens into plain strings while the callback runs. ask() demands one answer
 * before the query call returns, so these tests spin no event loop. The last test differs: it
 * looks codes up by place names, takes them as a return value and expects no broadcast.
 */
#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/Address/DataModel/UI/TRVRegionInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"

#include <gtest/gtest.h>

namespace {

// What a picker heard: the broadcast, status, message and the places' fields.
struct RegionAnswer
{
    QString name;
    std::optional<QString> status;
    std::optional<QString> message;
    // Tells an absent list from an empty one, since ids and names are empty in both cases.
    bool hasResults = false;
    QStringList ids;   // "province_id/city_id/county_id" of each place
    QStringList names; // province and city name of each place
};

class RegionListener : public RecordingListener
{
public:
    std::vector<RegionAnswer> answers;
    RegionListener()
    {
        // The record is reduced to copies inside the callback, so nothing depends on how long data
        // lives. On a record of another type ASSERT_TRUE leaves the lambda, no answer is stored,
        // and ask() then fails with a count of 0.
        onHeard = [this](const QString& name, const TRVOutputUIData* data) {
            const auto* record = TRVDataControllerInterface::recordAs<TRVRegionOutputUIData>(data);
            ASSERT_TRUE(record) << name.toStdString();
            RegionAnswer answer{name, record->status(), record->message(), record->results().has_value(), {}, {}};
            for (const TRVRegionOutputItemUIData& item : record->results().value_or(QList<TRVRegionOutputItemUIData>())) {
                // Absent ids become empty text, which keeps both slashes in place for upTo(): an
                // item with province 852 alone gives "852//".
                answer.ids << QStringLiteral("%1/%2/%3").arg(item.provinceID().value_or(QString()),
                                                             item.cityID().value_or(QString()),
                                                             item.countyID().value_or(QString()));
                answer.names << item.provinceName().value_or(QString()) + item.cityName().value_or(QString());
            }
            answers.push_back(answer);
        };
    }
};

TRVRegionInputUIData asking(int language, const char* country, const char* province, const char* cityName)
{
    TRVRegionInputUIData data;
    data.setRegionLanguageType(language);
    data.setCountryID(QString::fromUtf8(country));
    data.setProvinceID(QString::fromUtf8(province));
    data.setCityName(QString::fromUtf8(cityName));
    data.setCityID(QStringLiteral("0755")); // never read
    return data;
}

class RegionQueries : public testing::Test
{
protected:
    // The facade is handed a pointer, so TearDown takes the listener off before the members are
    // destroyed.
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // The one answer heard inside the call (no event loop, no clock).
    RegionAnswer ask(const std::function<void(TRVDataControllerManager&)>& query)
    {
        // Cleared first so that the count covers this query alone. Without an answer the EXPECT
        // fails and an empty RegionAnswer is returned, so front() is not called on an empty
        // vector.
        listener.answers.clear();
        query(fixture.facade);
        EXPECT_EQ(listener.answers.size(), 1u);
        return listener.answers.empty() ? RegionAnswer{} : listener.answers.front();
    }

    FacadeFixture fixture;
    RegionListener listener;
};

struct QueryCase
{
    const char* name;
    std::function<void(TRVDataControllerManager&)> query;
    const char* broadcast;
    const char* status;
    const char* message;
    int level;       // the ids compared: up to the province (0), city (1) or county (2)
    qsizetype count; // places in the answer
    QStringList ids; // some of them
};

// In a grouped answer the deeper ids come from whichever row SQLite picks.
QStringList upTo(const QStringList& ids, int level)
{
    QStringList kept;
    // Both field numbers are inclusive, so level 1 turns "440000/0755/440304" into "440000/0755".
    // Duplicates stay; sorting merely steadies the failure text, as containsAll() ignores order.
    for (const QString& id : ids)
        kept << id.section(u'/', 0, level);
    kept.sort();
    return kept;
}

// Surplus entries are allowed, and an empty some passes at once, which the failure cases rely on.
bool containsAll(const QStringList& all, const QStringList& some)
{
    for (const QString& one : some)
        if (!all.contains(one))
            return false;
    return true;
}

} // namespace

TEST_F(RegionQueries, EachQueryAnswersInsideTheCallFromItsLanguageTable)
{
    // The language number has to suit the text searched for: the county case uses 2 because it
    // names the city in English. The totals are exact, while the ids are samples of the answer.
    const QueryCase cases[] = {
        {"provinces of the mainland",
         [](auto& f) { const auto d = asking(0, "CN", "", ""); f.getProvincesWithData(&d); },
         "GetProvincesDidFinished", "1", "获取Provinces成功", 0, 31, {"110000", "310000", "440000", "650000"}},
        {"cities of Guangdong, by their area codes",
         [](auto& f) { const auto d = asking(1, "CN", "440000", ""); f.getCitysWithData(&d); },
         "GetCitysDidFinished", "1", "获取Citys成功", 1, 21, {"440000/020", "440000/0755", "440000/0769"}},
        {"counties by the city's name",
         [](auto& f) { const auto d = asking(2, "CN", "", "Shenzhen"); f.getCountiesWithData(&d); },
         "GetCountiesDidFinished", "1", "获取Counties成功", 2, 9, {"440000/0755/440304", "440000/0755/440305"}},
        {"counties without a city name fail although a city id is given",
         [](auto& f) { const auto d = asking(0, "CN", "", ""); f.getCountiesWithData(&d); },
         "GetCountiesDidFinished", "0", "获取Counties失败", 2, 0, {}},
        {"Hong Kong, Macau, Taiwan and overseas provinces",
         [](auto& f) { const auto d = asking(0, "CN", "", ""); f.getHMTProvincesWithData(&d); },
         "GetHMTProvincesDidFinished", "1", "获取Provinces成功", 0, 124, {"852", "853", "886", "US-CA", "JP-13", "KR"}},
        {"all city ids of the mainland",
         [](auto& f) { f.getAllCitiesID(); },
         "GetCitiesIDDidFinished", "1", "获取Cities成功", 1, 321, {"110000/010", "310000/021", "440000/0755", "510000/028"}},
        {"provinces without a record fail",
         [](auto& f) { f.getProvincesWithData(nullptr); },
         "GetProvincesDidFinished", "0", "获取Provinces失败", 0, 0, {}},
        {"provinces of a country no row carries",
         [](auto& f) { const auto d = asking(0, "' OR 1=1 --", "", ""); f.getProvincesWithData(&d); },
         "GetProvincesDidFinished", "0", "获取Provinces失败", 0, 0, {}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RegionAnswer answer = ask(c.query);
        EXPECT_EQ(answer.name, QString::fromUtf8(c.broadcast));
        EXPECT_EQ(answer.status, QString::fromUtf8(c.status));
        EXPECT_EQ(answer.message, QString::fromUtf8(c.message));
        EXPECT_EQ(answer.hasResults, c.count > 0) << "a failure has no list at all";
        EXPECT_EQ(answer.ids.size(), c.count);
        EXPECT_TRUE(containsAll(upTo(answer.ids, c.level), c.ids)) << qPrintable(upTo(answer.ids, c.level).join(u' '));
    }
}

TEST_F(RegionQueries, TheLanguageTypePicksTheTableAndAMissingRecordReadsAsSimplifiedChinese)
{
    struct Case
    {
        int language;
        const char* guangzhou;
    };
    // Names are province and city joined, as the listener stores them. -1 is none of the three
    // table numbers and is expected to read like 2, while the null record further down reads like
    // 0.
    const Case cases[] = {{0, "广东省广州市"}, {1, "廣東省廣州市"}, {2, "GuangdongGuangzhou"}, {-1, "GuangdongGuangzhou"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const TRVRegionInputUIData data = asking(c.language, "CN", "440000", "");
        EXPECT_TRUE(ask([&](auto& f) { f.getCitysWithData(&data); }).names.contains(QString::fromUtf8(c.guangzhou)));
    }
    const RegionAnswer countries = ask([](auto& f) { f.getAllCountrysWithData(nullptr); });
    EXPECT_EQ(countries.status, QStringLiteral("1"));
    EXPECT_EQ(countries.ids.size(), 9) << "one row per country of the simplified Chinese table";
}

TEST_F(RegionQueries, AListenerAskingAgainFromItsHandlerHearsTheAnswerInsideIt)
{
    int depth = 0;
    std::vector<int> heardAtDepth;
    // Replaces the handler the listener was built with, so answers stays empty in this test. depth
    // is 1 just while the nested call runs: a nested answer arriving inside it records 1, one
    // arriving later would record 0. The depth check also stops the handler from asking without
    // end.
    listener.onHeard = [&](const QString&, const TRVOutputUIData*) {
        heardAtDepth.push_back(depth);
        if (depth == 0) {
            ++depth;
            fixture.facade.getAllCitiesID();
            --depth;
        }
    };
    fixture.facade.getAllCitiesID();
    EXPECT_EQ(heardAtDepth, (std::vector<int>{0, 1}));
}

TEST_F(RegionQueries, CodesByNamesKeepOnlyTheIdsThatAreThere)
{
    struct Case
    {
        const char* name;
        const char* province;
        const char* city;
        const char* county;
        QVariantMap expected;
    };
    // The last case pairs Guangdong with Shanghai: the names have to hold for one place together,
    // so the result is empty.
    const Case cases[] = {
        {"all three", "广东省", "深圳市", "南山区",
         {{"province_id", "440000"}, {"city_id", "0755"}, {"county_id", "440305"}}},
        {"a place whose county id is empty", "", "新城", "",
         {{"province_id", "440000"}, {"city_id", "0769"}}},
        {"no names", "", "", "", {}},
        {"names that match nothing", "广东省", "上海市", "", {}},
    };
    // A place the server added without a county.
    TRVRegionPersistentData_zh_Hans added;
    added.setCountry_id(QStringLiteral("CN"));
    added.setProvince_id(QStringLiteral("440000"));
    added.setCity_id(QStringLiteral("0769"));
    added.setCity_name(QStringLiteral("新城"));
    // The row has to be stored before the loop, as the second case looks for it. Its county_id is
    // unset, so the expected map has two keys; a county_id key with empty text would make the maps
    // unequal.
    ASSERT_TRUE(added.update());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixture.facade.getCodesWithProvinceName(QString::fromUtf8(c.province), QString::fromUtf8(c.city),
                                                          QString::fromUtf8(c.county)),
                  c.expected);
    }
    EXPECT_TRUE(listener.heard.empty()) << "nothing is broadcast";
}
