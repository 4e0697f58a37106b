#include "DataControllerTestSupport.h"
#include "TestSupport.h"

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
    bool hasResults = false;
    QStringList ids;   // "province_id/city_id/county_id" of each place
    QStringList names; // the names of the place's deepest level the query asked for
};

class RegionListener : public RecordingListener
{
public:
    std::vector<RegionAnswer> answers;
    RegionListener()
    {
        onHeard = [this](const QString& name, const TRVOutputUIData* data) {
            const auto* record = TRVDataControllerInterface::recordAs<TRVRegionOutputUIData>(data);
            ASSERT_TRUE(record) << name.toStdString();
            RegionAnswer answer{name, record->status(), record->message(), record->results().has_value(), {}, {}};
            for (const TRVRegionOutputItemUIData& item : record->results().value_or(QList<TRVRegionOutputItemUIData>())) {
                answer.ids << QStringLiteral("%1/%2/%3").arg(item.provinceID().value_or(QString()),
                                                             item.cityID().value_or(QString()),
                                                             item.countyID().value_or(QString()));
                answer.names << item.provinceName().value_or(QString()) + item.cityName().value_or(QString()) +
                                    item.countyName().value_or(QString());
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
    data.setCityID(QStringLiteral("440300")); // never read
    return data;
}

class RegionQueries : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // The one answer heard inside the call (no event loop, no clock).
    RegionAnswer ask(const std::function<void(TRVDataControllerManager&)>& query)
    {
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
    QStringList ids; // in any order
};

// In a grouped answer the deeper ids come from whichever row SQLite picks.
QStringList upTo(const QStringList& ids, int level)
{
    QStringList kept;
    for (const QString& id : ids)
        kept << id.section(u'/', 0, level);
    kept.sort();
    return kept;
}

} // namespace

TEST_F(RegionQueries, EachQueryAnswersInsideTheCallFromItsLanguageTable)
{
    const QueryCase cases[] = {
        {"provinces of the mainland",
         [](auto& f) { const auto d = asking(0, "CN", "", ""); f.getProvincesWithData(&d); },
         "GetProvincesDidFinished", "1", "获取Provinces成功", 0, {"110000/110100/110105", "310000/310100/310101", "440000/440100/440106"}},
        {"cities of Guangdong",
         [](auto& f) { const auto d = asking(1, "CN", "440000", ""); f.getCitysWithData(&d); },
         "GetCitysDidFinished", "1", "获取Citys成功", 1, {"440000/440100/440106", "440000/440300/440304", "440000/441900/"}},
        {"counties by the city's name",
         [](auto& f) { const auto d = asking(2, "CN", "", "Shenzhen"); f.getCountiesWithData(&d); },
         "GetCountiesDidFinished", "1", "获取Counties成功", 2, {"440000/440300/440304", "440000/440300/440305"}},
        {"counties without a city name fail although a city id is given",
         [](auto& f) { const auto d = asking(0, "CN", "", ""); f.getCountiesWithData(&d); },
         "GetCountiesDidFinished", "0", "获取Counties失败", 2, {}},
        {"Hong Kong, Macau, Taiwan and overseas provinces",
         [](auto& f) { const auto d = asking(0, "CN", "", ""); f.getHMTProvincesWithData(&d); },
         "GetHMTProvincesDidFinished", "1", "获取Provinces成功", 0, {"810000/810100/810101", "820000/820100/820101", "710000/710100/710101", "US-CA/US-CA-LA/"}},
        {"all city ids of the mainland",
         [](auto& f) { f.getAllCitiesID(); },
         "GetCitiesIDDidFinished", "1", "获取Cities成功", 1,
         {"110000/110100/110105", "310000/310100/310101", "440000/440100/440106", "440000/440300/440304", "440000/441900/"}},
        {"provinces without a record fail",
         [](auto& f) { f.getProvincesWithData(nullptr); },
         "GetProvincesDidFinished", "0", "获取Provinces失败", 0, {}},
        {"provinces of a country no row carries",
         [](auto& f) { const auto d = asking(0, "' OR 1=1 --", "", ""); f.getProvincesWithData(&d); },
         "GetProvincesDidFinished", "0", "获取Provinces失败", 0, {}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RegionAnswer answer = ask(c.query);
        EXPECT_EQ(answer.name, QString::fromUtf8(c.broadcast));
        EXPECT_EQ(answer.status, QString::fromUtf8(c.status));
        EXPECT_EQ(answer.message, QString::fromUtf8(c.message));
        EXPECT_EQ(answer.hasResults, !c.ids.isEmpty()) << "a failure has no list at all";
        EXPECT_EQ(upTo(answer.ids, c.level), upTo(c.ids, c.level));
    }
}

TEST_F(RegionQueries, TheLanguageTypePicksTheTableAndAMissingRecordReadsAsSimplifiedChinese)
{
    struct Case
    {
        int language;
        const char* guangzhou;
    };
    const Case cases[] = {{0, "广东省广州市天河区"}, {1, "廣東省廣州市天河區"}, {2, "GuangdongGuangzhouTianhe"},
                          {-1, "GuangdongGuangzhouTianhe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const TRVRegionInputUIData data = asking(c.language, "CN", "440000", "");
        EXPECT_TRUE(ask([&](auto& f) { f.getCitysWithData(&data); }).names.contains(QString::fromUtf8(c.guangzhou)));
    }
    const RegionAnswer countries = ask([](auto& f) { f.getAllCountrysWithData(nullptr); });
    EXPECT_EQ(countries.status, QStringLiteral("1"));
    EXPECT_EQ(countries.ids.size(), 5) << "one row per country of the simplified Chinese table";
}

TEST_F(RegionQueries, AListenerAskingAgainFromItsHandlerHearsTheAnswerInsideIt)
{
    int depth = 0;
    std::vector<int> heardAtDepth;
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
    const Case cases[] = {
        {"all three", "广东省", "深圳市", "南山区",
         {{"province_id", "440000"}, {"city_id", "440300"}, {"county_id", "440305"}}},
        {"a city without districts has no county id", "", "东莞市", "",
         {{"province_id", "440000"}, {"city_id", "441900"}}},
        {"no names", "", "", "", {}},
        {"names that match nothing", "广东省", "上海市", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixture.facade.getCodesWithProvinceName(QString::fromUtf8(c.province), QString::fromUtf8(c.city),
                                                          QString::fromUtf8(c.county)),
                  c.expected);
    }
    EXPECT_TRUE(listener.heard.empty()) << "nothing is broadcast";
}
