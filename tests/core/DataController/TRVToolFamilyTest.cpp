#include "DataControllerTestSupport.h"
#include "FamilyRequestCase.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/Tools/DataModel/Service/TRVToolInputNetData.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>

using platform::Error;

namespace {

// Turns a reply literal into the map the service callbacks take. Text that does not parse, or
// whose top level is not an object, gives an empty map.
QVariantMap toolJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap();
}

// Views a broadcast record as the expected kind. On a mismatch the test is marked failed and a
// shared empty record is returned, so the calling check can go on without following a null
// pointer. Otherwise the reference points into `data` and is valid only as long as that is.
template <class Record> const Record& toolAs(const TRVOutputUIData& data)
{
    const Record* record = TRVDataControllerInterface::recordAs<Record>(&data);
    EXPECT_TRUE(record) << "a record of another kind";
    static const Record empty;
    return record ? *record : empty;
}

// Sets all four codes; an empty argument stands for a level that was not chosen.
TRVFreightRegionInputUIData region(const char* country, const char* province, const char* city, const char* district)
{
    TRVFreightRegionInputUIData r;
    r.setCountryCode(QString::fromUtf8(country));
    r.setProvinceCode(QString::fromUtf8(province));
    r.setCityCode(QString::fromUtf8(city));
    r.setDistrictCode(QString::fromUtf8(district));
    return r;
}

// A complete query apart from the date, so that passing an empty date tests the refusal for that
// one field.
TRVExchangeRateInputUIData exchange(const char* date)
{
    TRVExchangeRateInputUIData d;
    d.setSourceCurrency(QStringLiteral("USD"));
    d.setDestCurrency(QStringLiteral("CNY"));
    d.setMoney(QStringLiteral("10"));
    d.setDatetime(QString::fromUtf8(date));
    return d;
}


// What a region nobody filled in looks like on the wire: the four keys are present with empty
// texts. It must stay above the request table, which copies it during static initialization, and
// that runs in order of definition.
const QVariantMap kNoRegion{{"countryCode", ""}, {"provinceCode", ""}, {"cityCode", ""}, {"districtCode", ""}};

// Each row gives the facade call, the method and parameters expected at the server, the broadcast,
// and a check of its record. Rows for refused queries have a null method and no parameters but
// still name a broadcast, since the caller gets an answer either way.
const FamilyRequestCase kToolRequests[] = {
    {"freight between two cities", false,
     [](TRVDataControllerManager& f) {
         TRVFreightInputUIData d;
         d.setUnit(QStringLiteral("0"));
         d.setWeight(QStringLiteral("2.5"));
         d.setGoodsType(QStringLiteral("1"));
         d.setSendRegion(region("CN", "310000", "310100", "310115"));
         // No district here: the code still goes out, as an empty text inside destRegion.
         d.setDestRegion(region("CN", "440000", "440300", ""));
         f.searchFreightWithData(&d);
     },
     "findProdPrice",
     {{"unit", "0"},
      {"weight", "2.5"},
      {"goodsType", "1"},
      {"sendRegion", QVariantMap{{"countryCode", "CN"}, {"provinceCode", "310000"}, {"cityCode", "310100"}, {"districtCode", "310115"}}},
      {"destRegion", QVariantMap{{"countryCode", "CN"}, {"provinceCode", "440000"}, {"cityCode", "440300"}, {"districtCode", ""}}}},
     "SearchFreightDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& quote = toolAs<TRVFreightOutputUIData>(r);
         EXPECT_EQ(quote.limitType(), QStringLiteral("1"));
         EXPECT_TRUE(quote.title()->contains(QStringLiteral("预计运费：16元")));
     }},
    {"freight without a destination sends four empty codes", false,
     [](TRVDataControllerManager& f) {
         // Unit, goods type and destination stay unset. The row lists just those three as expected
         // parameters, not the weight and origin that are set here.
         TRVFreightInputUIData d;
         d.setWeight(QStringLiteral("1"));
         d.setSendRegion(region("CN", "310000", "310100", ""));
         f.searchFreightWithData(&d);
     },
     "findProdPrice", {{"unit", ""}, {"goodsType", ""}, {"destRegion", kNoRegion}}, "SearchFreightDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_EQ(r.status(), QStringLiteral("0")) << "the server wants both cities"; }},
    {"exchange rate", false, [](TRVDataControllerManager& f) { const auto d = exchange("2026-12-12"); f.searchExchangeRateWithData(&d); },
     "exchangeRate", {{"sourceCurrency", "USD"}, {"destCurrency", "CNY"}, {"money", "10"}, {"date", "2026-12-12"}},
     "SearchExchangeRateDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_EQ(toolAs<TRVExchangeRateOutputUIData>(r).total(), QStringLiteral("10.00USD= 71.00")); }},
    {"an exchange rate without a date is refused", false,
     [](TRVDataControllerManager& f) { const auto d = exchange(""); f.searchExchangeRateWithData(&d); }, nullptr, {},
     "SearchExchangeRateDidFinished", nullptr},
    {"delivery range", false,
     [](TRVDataControllerManager& f) {
         // The postal code is left unset and expected as an empty text.
         TRVScopeInputUIData d;
         d.setCountryCode(QStringLiteral("CN"));
         d.setProvinceName(QStringLiteral("上海市"));
         d.setCityName(QStringLiteral("上海市"));
         f.searchScopeWithData(&d);
     },
     "deliveryService", {{"countryCode", "CN"}, {"provinceName", "上海市"}, {"cityName", "上海市"}, {"postalCode", ""}},
     "SearchScopeDidFinished",
     [](const TRVOutputUIData& r) {
         EXPECT_EQ(toolAs<TRVScopeOutputUIData>(r).serviceArea(),
                   QStringLiteral("<b>上海市</b>：<font color=\"#eb1d21\">全境派送</font>"));
         EXPECT_EQ(toolAs<TRVScopeOutputUIData>(r).noServiceArea(), QString()) << "a municipality is served whole";
     }},
    {"a range without a province is refused", false,
     [](TRVDataControllerManager& f) {
         // A country alone is not enough for a range query, so this one is answered without
         // reaching the server.
         TRVScopeInputUIData d;
         d.setCountryCode(QStringLiteral("CN"));
         f.searchScopeWithData(&d);
     },
     nullptr, {}, "SearchScopeDidFinished", nullptr},
    {"tool type 3 goes as 8", false, [](TRVDataControllerManager& f) { f.getToolListWithType(3); }, "qubix.toolServerList",
     {{"type", "8"}}, "ToolListDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& list = toolAs<TRVToolListOutputUIData>(r);
         // Leaves this check when the list has another size, which protects the results()[0]
         // below.
         ASSERT_EQ(list.results().size(), 1);
         EXPECT_EQ(list.results()[0].title(), QStringLiteral("包装服务"));
         EXPECT_TRUE(list.results()[0].url()->endsWith(QStringLiteral("/pages/service/2.html")));
         // The list answers to 3, the type the caller asked for, and not to the 8 that went over
         // the wire, so a screen can match it with its own request.
         EXPECT_TRUE(list.isListOfType(3)) << "the list says which kind it is";
         EXPECT_FALSE(list.isListOfType(0));
         EXPECT_FALSE(list.isListOfType(2));
     }},
    {"tool type 5 goes as 2", false, [](TRVDataControllerManager& f) { f.getToolListWithType(5); }, "qubix.toolServerList",
     {{"type", "2"}}, "ToolListDidFinished", nullptr},
};

class ToolRequests : public StandInServerTest
{
};

TEST_F(ToolRequests, EachRequestSendsTheFieldsTheServerExpectsWithoutAMember)
{
    for (const FamilyRequestCase& c : kToolRequests)
        runFamilyRequestCase(c, facade(), server());
}

// Null records and tool types outside the known ones are dropped silently, unlike an incomplete
// record, which gets a broadcast. 6 and -1 lie on either side of the types used in the table
// above.
TEST_F(ToolRequests, MissingRecordsAndUnknownToolTypesSendNothing)
{
    RecordingListener listener;
    facade().addObserver(&listener);
    facade().searchFreightWithData(nullptr);
    facade().searchExchangeRateWithData(nullptr);
    facade().searchScopeWithData(nullptr);
    facade().getToolListWithType(6);
    facade().getToolListWithType(-1);
    // Both the clock and the event queue are run before looking; otherwise an answer merely posted
    // for later would pass as silence.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    // The listener is local to this test, so it has to be taken off the facade before it is
    // destroyed.
    facade().removeObserver(&listener);
}

// Feeds answers directly into the service manager and hears what the facade broadcasts, with no
// request made first.
class ToolAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    FacadeFixture fixture;
    RecordingListener listener;
};

// The results field may be a list or a single link object. A list keeps items without a url, as
// "b" shows, while a single object counts only if its url is a non-empty text: "" and 7 both give
// no entry. Null, a plain text or a missing result read as an empty list with the status kept.
TEST_F(ToolAnswers, ToolListsTakeAListOrOneCompleteLink)
{
    struct Case
    {
        const char* reply;
        QStringList titles;
        // Defaults to "1", so only the row with an unreadable list has to name another status.
        const char* status = "1";
    } cases[] = {
        {R"({"status":"1","result":{"results":[{"itemName":"a","url":"u1"},{"itemName":"b"}]}})", {"a", "b"}},
        {R"({"status":"1","result":{"results":{"itemName":"one","url":"u","other":1}}})", {"one"}},
        {R"({"status":"1","result":{"results":{"itemName":"one","url":""}}})", {}},
        {R"({"status":"1","result":{"results":{"itemName":"one","url":7}}})", {}},
        {R"({"status":"1","result":{"results":[]}})", {}},
        {R"({"status":"1","result":{"results":null}})", {}},
        {R"({"status":"1","result":{"results":"x"}})", {}},
        // A number where the list belongs cannot be read: no list passes for an empty one.
        {R"({"status":"1","result":{"results":5}})", {}, "0"},
        {R"({"status":"1"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Fresh for each reply, so that a record from the previous row cannot stand in for one
        // that never came.
        std::optional<TRVToolListOutputUIData> heard;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            if (const auto* list = TRVDataControllerInterface::recordAs<TRVToolListOutputUIData>(data))
                heard = *list;
        };
        fixture.service.manager.TRVHttpService_OnGetToolList({Error::success(), toolJson(c.reply)});
        testing_support::clock().settle();
        ASSERT_TRUE(heard);
        QStringList titles;
        // A link without a title shows up as "-" instead of vanishing from the comparison.
        for (const TRVToolListItemOutputUIData& link : heard->results())
            titles << link.title().value_or(QStringLiteral("-"));
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(heard->status(), QLatin1String(c.status));
    }
}

// Each of the four answers gets two replies in a row: a refusal with error code 001, then a
// transport error.
TEST_F(ToolAnswers, AnExpiredLoginIsHeardFirstAndAFailedExchangeSaysNetworkError)
{
    using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);
    const std::pair<Forwarder, const char*> answers[] = {
        {&TRVServiceManager::TRVHttpService_OnQueryFreight, "SearchFreightDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetExchangeRate, "SearchExchangeRateDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetDeliveryRange, "SearchScopeDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetToolList, "ToolListDidFinished"},
    };
    for (const auto& [forward, broadcast] : answers) {
        SCOPED_TRACE(broadcast);
        listener.heard.clear();
        (fixture.service.manager.*forward)({Error::success(), toolJson(R"({"status":"0","errCode":"001","message":"请重新登录"})")});
        (fixture.service.manager.*forward)({Error(QStringLiteral("net"), -1001, QStringLiteral("down")), {}});
        testing_support::clock().settle();
        // Three broadcasts from two replies: the expired login gives the login broadcast and then
        // the operation's own, the transport error only the operation's own.
        ASSERT_EQ(listener.names(), (QStringList{"AuthorizeFaildDidFinished", broadcast, broadcast}));
        // Both broadcasts of the first reply carry the same record, not two equal ones.
        EXPECT_EQ(listener.heard[0].record, listener.heard[1].record);
        // After a transport error there is no server status to report, only the network error
        // text.
        EXPECT_EQ(listener.heard[2].status, std::nullopt);
        EXPECT_EQ(listener.heard[2].message, QStringLiteral("网络异常"));
    }
}

// Works on the request records without facade or server: regions become nested maps, and a
// destination never set equals the four empty codes.
TEST(ToolRequestParameters, RegionsNestAndMissingOnesAreEmpty)
{
    TRVFreightInputNetData freight;
    freight.setWeight(QStringLiteral("3"));
    TRVFreightRegionInputNetData from;
    from.setCityCode(QStringLiteral("310100"));
    freight.setSendRegion(from);
    const QVariantMap params = freight.paramsDictionary();
    EXPECT_EQ(params.value(QStringLiteral("weight")), QStringLiteral("3"));
    EXPECT_EQ(params.value(QStringLiteral("unit")), QString(QLatin1String("")));
    EXPECT_EQ(params.value(QStringLiteral("sendRegion")).toMap().value(QStringLiteral("cityCode")), QStringLiteral("310100"));
    EXPECT_EQ(params.value(QStringLiteral("destRegion")), kNoRegion);
    TRVExchangeRateInputNetData rate;
    rate.setDatetime(QStringLiteral("2026-12-12"));
    // The field is called datetime in the record but goes out under the key date.
    EXPECT_EQ(rate.paramsDictionary().value(QStringLiteral("date")), QStringLiteral("2026-12-12"));
    const auto copied = rate.copy();
    // copy() returns the base type; the cast to a reference throws if the copy had lost its own
    // type, so this checks the type and the value together.
    EXPECT_EQ(dynamic_cast<TRVExchangeRateInputNetData&>(*copied).datetime(), QStringLiteral("2026-12-12"));
}

} // namespace
