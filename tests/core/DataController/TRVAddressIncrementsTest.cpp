#include "DataControllerTestSupport.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookThreeInOneCityListOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressListOutputUIData.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentManager.h"
#include "store/Store.h"

#include "Error.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>

using platform::Error;

namespace {

// Text that does not parse gives an empty map rather than an error, so a typo in a JSON literal
// shows up as absent fields in the checks that follow.
QVariantMap incrementsJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap();
}

TRVPersistentManager& incrementsStore()
{
    return TRVPersistentManager::getInstance();
}

// Lists the name of every row stored under one county id in the language table chosen by `Table`.
// Comparing the result with a one-element list therefore proves two things: the name is right and
// no second row was added. The query asks for no order, so it suits checks that expect at most one
// row.
template <class Table> QStringList namesOfCounty(const char* county)
{
    QStringList names;
    for (const Table& row : Table::findBySQL(TRVSqlClause(QStringLiteral("where county_id = :c"),
                                                          {{QStringLiteral("c"), QString::fromUtf8(county)}})))
        names << row.county_name();
    return names;
}

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

// Base of the tests that need no server. Every test gets a new fixture and listener, while rows
// and update times are read through the singleton store.
class AddressAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    // The listener is declared after the fixture and so is destroyed before it; removing it here
    // keeps the facade from holding a pointer to a destroyed observer.
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // Delivers a reply as the service manager does and hands the record to `check`.
    template <class Record>
    void deliver(Forwarder forward, const QVariantMap& reply, const Error& error,
                 const std::function<void(const Record&)>& check)
    {
        // Set only once a record of the expected type has arrived. Without it a reply that is
        // never broadcast would pass, because `check` would simply not run.
        bool seen = false;
        // A test may deliver several replies, so the names and records it reads from the listener
        // afterwards are those of the last exchange alone.
        listener.heard.clear();
        // The callback captures locals of this call by reference, so it is valid only until
        // deliver returns.
        listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
            // An expired login is announced before the answer itself and carries the same record.
            // Skipping that notice keeps `check` from running twice for one reply.
            if (name == QLatin1String("AuthorizeFaildDidFinished"))
                return;
            const Record* record = TRVDataControllerInterface::recordAs<Record>(data);
            // A fatal assertion inside the lambda leaves only the lambda. `seen` then stays false
            // and the expectation after the delivery fails as well.
            ASSERT_TRUE(record);
            seen = true;
            check(*record);
        };
        (fixture.service.manager.*forward)({error, reply});
        // The test clock and the Qt event queue both get their turn before `seen` is examined, so
        // that a notice need not arrive within the handler call.
        testing_support::clock().settle();
        testing_support::processEvents();
        EXPECT_TRUE(seen);
        // Dropped before `seen` and `check` go out of scope; a later notice would otherwise call
        // into dead references.
        listener.onHeard = nullptr;
    }

    // Delivers a region answer as a successful exchange, so a failure can come only from the
    // status inside the JSON. The default `check` is an empty function, and calling one throws,
    // hence the test before the call.
    void changes(const char* reply, const std::function<void(const TRVAddressListOutputUIData&)>& check = {})
    {
        deliver<TRVAddressListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetAlerationAddressBook, incrementsJson(reply),
                                            Error::success(), [&](const auto& r) { if (check) check(r); });
    }
    // The counterpart of changes() for three-in-one cities, with the same optional `check`.
    void cities(const char* reply,
                const std::function<void(const TRVAddressBookThreeInOneCityListOutputUIData&)>& check = {})
    {
        deliver<TRVAddressBookThreeInOneCityListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetThreeInOneCity,
                                                              incrementsJson(reply), Error::success(),
                                                              [&](const auto& r) { if (check) check(r); });
    }

    FacadeFixture fixture;
    RecordingListener listener;
};

} // namespace

// ---------------------------------------------------------------------------
// Region changes

TEST_F(AddressAnswers, ChangesGoToTheTableOfTheirLanguageAndTheirCommandDecides)
{
    // Stops early if the English table holds no places, since the last change below is meant to
    // replace a row that already exists there.
    ASSERT_TRUE(TRVRegionPersistentData_en::allCountrys().size() > 0);
    // Each change covers one rule. r1 and r2 store with commands 1 and 3 in the sc and tc tables;
    // r3 shows that the language code ignores case. r4 deletes with command 2, and r5 deletes
    // because it has no command. r6 asks for a deletion but names no country, so it is skipped.
    // The last one has a null language and ends up in the English table, where it overwrites
    // county 310101.
    changes(R"({"status":"1","message":"","result":{"address_db_ver":"1700000000000","results":[
      {"rangeid":"r1","countryCode":"CN","countryName":"中国","provinceid":"440000","provincename":"广东省","cityid":"0755","cityname":"深圳市","countyid":"440399","countyname":"前海","langCode":"sc","cmdType":"1"},
      {"rangeid":"r2","countryCode":"CN","provinceid":"440000","cityid":"0755","countyid":"440399","countyname":"前海區","langCode":"tc","cmdType":"3"},
      {"rangeid":"r3","countryCode":"CN","provinceid":"440000","cityid":"0755","countyid":"440399","countyname":"Qianhai","langCode":"EN","cmdType":"1"},
      {"rangeid":"r4","countryCode":"CN","provinceid":"440000","cityid":"0755","countyid":"440305","langCode":"sc","cmdType":"2"},
      {"rangeid":"r5","countryCode":"CN","provinceid":"440000","cityid":"0755","countyid":"440304","langCode":"tc"},
      {"rangeid":"r6","countryCode":"","provinceid":"440000","cityid":"0755","countyid":"440304","langCode":"sc","cmdType":"2"},
      {"rangeid":7,"countryCode":"CN","provinceid":"310000","cityid":"021","countyid":"310101","countyname":"黄浦","langCode":null,"cmdType":"1"}]}})",
            [](const TRVAddressListOutputUIData& record) {
                EXPECT_EQ(record.status(), QStringLiteral("1"));
                // The answer's address_db_ver is what the record exposes as its update time.
                EXPECT_EQ(record.updateTime(), QStringLiteral("1700000000000"));
                // The record lists all seven changes, including the one without a country that is
                // not applied to a table.
                ASSERT_EQ(record.addressArr().size(), 7);
                EXPECT_EQ(record.addressArr()[0].cityname(), QStringLiteral("深圳市"));
                EXPECT_EQ(record.addressArr()[1].countryName(), std::nullopt) << "a key left out stays absent";
                EXPECT_EQ(record.addressArr()[4].cmdType(), std::nullopt);
                // A JSON number is read as text, so 7 becomes "7".
                EXPECT_EQ(record.addressArr()[6].rangeid(), QStringLiteral("7"));
                // A null value reads as an empty string, unlike a key that is left out, which
                // stays nullopt.
                EXPECT_EQ(record.addressArr()[6].langCode(), QLatin1String(""));
            });
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_zh_Hans>("440399"), QStringList{"前海"});
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_zh_Hant>("440399"), QStringList{"前海區"});
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_en>("440399"), QStringList{"Qianhai"}) << "\"EN\" is English";
    EXPECT_TRUE(namesOfCounty<TRVRegionPersistentData_zh_Hans>("440305").isEmpty()) << "command 2 deletes";
    EXPECT_TRUE(namesOfCounty<TRVRegionPersistentData_zh_Hant>("440304").isEmpty()) << "no command deletes";
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_zh_Hans>("440304"), QStringList{"福田区"})
        << "a change without a country changes nothing";
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_en>("310101"), QStringList{"黄浦"})
        << "the stored place replaced its row in place, without adding one";
    EXPECT_EQ(incrementsStore().m_AddressUpdateTime(), QStringLiteral("1700000000000"));
}

TEST_F(AddressAnswers, TheLaterChangeOfOnePlaceWinsAndAnAnswerWithoutVersionKeepsTheOldOne)
{
    // A known starting version, different from those in the answers below, so that "kept" and
    // "replaced" can be told apart.
    incrementsStore().setM_AddressUpdateTime(QStringLiteral("1600000000000"));
    // Changes are applied in list order. K is stored and then removed by command 0, so nothing
    // remains; L is removed while it does not yet exist, which does no harm, and is then stored as
    // 二. Grouping the deletions before or after the insertions would get one of the two wrong.
    changes(R"({"status":"1","result":{"results":[
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"K","countyname":"一","langCode":"sc","cmdType":"1"},
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"K","langCode":"sc","cmdType":"0"},
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"L","langCode":"sc","cmdType":"0"},
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"L","countyname":"二","langCode":"sc","cmdType":"1"}]}})");
    EXPECT_TRUE(namesOfCounty<TRVRegionPersistentData_zh_Hans>("K").isEmpty());
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_zh_Hans>("L"), QStringList{"二"});
    EXPECT_EQ(incrementsStore().m_AddressUpdateTime(), QStringLiteral("1600000000000"));

    changes(R"({"status":"1","result":{"address_db_ver":"","results":[]}})",
            [](const auto& record) { EXPECT_TRUE(record.addressArr().isEmpty()); });
    EXPECT_EQ(incrementsStore().m_AddressUpdateTime(), QStringLiteral("1600000000000")) << "an empty version is no version";
    // An empty result list with a version still moves the stored version, here from 1600000000000
    // to 1650000000000.
    changes(R"({"status":"1","result":{"address_db_ver":"1650000000000","results":[]}})");
    EXPECT_EQ(incrementsStore().m_AddressUpdateTime(), QStringLiteral("1650000000000"));
}

TEST_F(AddressAnswers, FailuresAreBroadcastAndAnExpiredLoginIsHeardFirst)
{
    incrementsStore().setM_AddressUpdateTime(QStringLiteral("1600000000000"));
    // Calls deliver directly because changes() passes a successful exchange, and this case needs a
    // transport error.
    deliver<TRVAddressListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetAlerationAddressBook,
                                        {{QStringLiteral("region_code"), QStringLiteral("0")}},
                                        Error(QStringLiteral("net"), -1001, QStringLiteral("down")),
                                        [](const auto& record) {
                                            EXPECT_EQ(record.status(), std::nullopt);
                                            // The user is told a fixed network message, not the
                                            // text "down" that the error carries.
                                            EXPECT_EQ(record.message(), QStringLiteral("网络异常"));
                                            EXPECT_EQ(record.updateTime(), std::nullopt);
                                        });
    EXPECT_EQ(incrementsStore().m_AddressUpdateTime(), QStringLiteral("1600000000000"));

    // The exchange succeeds but the answer reports status 0 with errCode 001, which is what raises
    // the login notice ahead of the normal one.
    changes(R"({"status":"0","errCode":"001","message":"请重新登录","result":{"address_db_ver":"1700000000001","results":[
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"M","countyname":"三","langCode":"sc","cmdType":"1"}]}})");
    EXPECT_EQ(listener.names(), (QStringList{"AuthorizeFaildDidFinished", "GetIncrementAddressesDidFinished"}));
    // Both notices carry the same record, so a listener to either one sees the whole answer.
    EXPECT_EQ(listener.heard.front().record, listener.heard.back().record);
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("请重新登录"));
    EXPECT_EQ(namesOfCounty<TRVRegionPersistentData_zh_Hans>("M"), QStringList{"三"})
        << "a failing answer that carries changes is applied all the same";
    // The version moves along with the applied changes even though the answer's status is a
    // failure.
    EXPECT_EQ(incrementsStore().m_AddressUpdateTime(), QStringLiteral("1700000000001"));
}

// ---------------------------------------------------------------------------
// Three-in-one cities

namespace {

// Flattens every stored row to city|code|kind|keyword|order in the order the store returns them.
// An empty keyword leaves two bars side by side, as in "021|310115|A||1". Callers compare whole
// lists, so row order counts too.
QStringList threeInOneRows()
{
    QStringList rows;
    for (const TRVThreeInOnePersistentData& row : incrementsStore().getAllThreeInOneCityInfo())
        rows << QStringList{row.city_id(), row.code(), row.codeType(), row.key_word(), row.e_Order()}.join(u'|');
    return rows;
}

} // namespace

TEST_F(AddressAnswers, ThreeInOneRowsAreKeyedOnCityKeywordAndKind)
{
    // A row is identified by city, keyword and kind together, not by its code. The first two items
    // share 0755, 科技园 and D, so the second overwrites the code 440305 with 440304; the third
    // differs in keyword and becomes a row of its own. The item with an empty city is not stored.
    // Seven items thus leave five rows. The quotes in the last item have to reach the table as
    // plain text, which they would not if values were pasted into the SQL.
    cities(R"({"status":"1","result":{"updateTime":"1700000000000","threeInOneCity":[
      {"cityCode":"0755","flag":"1","code":"440305","codeType":"D","eOrder":"1","linsheOrder":"0","selfOrder":"1","keyWord":"科技园"},
      {"cityCode":"0755","flag":"1","code":"440304","codeType":"D","eOrder":"0","linsheOrder":"0","selfOrder":"1","keyWord":"科技园"},
      {"cityCode":"0755","code":"440305","codeType":"D","eOrder":"1","keyWord":"蛇口"},
      {"cityCode":"021","code":"310115","codeType":"A","eOrder":1,"keyWord":""},
      {"cityCode":"","code":"999","codeType":"C","keyWord":""},
      {"cityCode":"010","code":"010","codeType":"C","eOrder":"1"},
      {"cityCode":"029","code":"' OR 1=1 --","codeType":"C","eOrder":"1","keyWord":"Xi'an"}]}})",
           [](const TRVAddressBookThreeInOneCityListOutputUIData& record) {
               EXPECT_EQ(record.updateTime(), QStringLiteral("1700000000000"));
               ASSERT_EQ(record.cities().size(), 7) << "the record lists every row, stored or not";
               EXPECT_EQ(record.cities()[0].keyWord(), QStringLiteral("科技园"));
               // This item sends eOrder as a number, and the record gives it as text like the
               // others.
               EXPECT_EQ(record.cities()[3].eOrder(), QStringLiteral("1"));
               // The record keeps a missing keyword apart from an empty one, although the table
               // stores both as empty.
               EXPECT_EQ(record.cities()[5].keyWord(), std::nullopt);
           });
    // The overwritten row keeps its first place in the list, which shows it was updated where it
    // stood rather than deleted and added again.
    EXPECT_EQ(threeInOneRows(), (QStringList{"0755|440304|D|科技园|0", "0755|440305|D|蛇口|1", "021|310115|A||1",
                                             "010|010|C||1", "029|' OR 1=1 --|C|Xi'an|1"}));
    EXPECT_EQ(incrementsStore().m_ThreeInOneUpdateTime(), QStringLiteral("1700000000000"));

    // A row without a keyword key matches the row stored with an empty
    // keyword: sent again it updates that row, and the reader sees the new
    // marks. An empty list only moves the update time.
    cities(R"({"status":"1","result":{"updateTime":"1700000000001","threeInOneCity":[
      {"cityCode":"010","code":"010","codeType":"C","eOrder":"0"}]}})");
    cities(R"({"status":"1","result":{"updateTime":"1700000000002","threeInOneCity":[]}})");
    EXPECT_EQ(threeInOneRows(), (QStringList{"0755|440304|D|科技园|0", "0755|440305|D|蛇口|1", "021|310115|A||1",
                                             "010|010|C||0", "029|' OR 1=1 --|C|Xi'an|1"}));
    // The lookup by city returns the new order 0; a stale duplicate left beside the updated row
    // could have been returned instead.
    EXPECT_EQ(incrementsStore().getRecordByCityIdAndCodeType(QStringLiteral("010"))->e_Order(), QStringLiteral("0"));
    EXPECT_EQ(incrementsStore().m_ThreeInOneUpdateTime(), QStringLiteral("1700000000002"));
}

TEST_F(AddressAnswers, AnItemWithAKeyLeftOutUpdatesTheRowItMadeInsteadOfAddingOne)
{
    // Covers both ways round, because a row made without a keyword has to be found by an item with
    // an empty one and the reverse. `first` and `again` differ in eOrder, so the expected row
    // proves that the second item was written and not just ignored.
    const struct
    {
        const char* name;
        const char* first;
        const char* again;
        QStringList rows;
    } cases[] = {
        {"keyword left out, then empty",
         R"({"cityCode":"110100","code":"110105","codeType":"A","eOrder":"1"})",
         R"({"cityCode":"110100","code":"110105","codeType":"A","eOrder":"0","keyWord":""})",
         {"110100|110105|A||0"}},
        {"keyword empty, then left out",
         R"({"cityCode":"110100","code":"110105","codeType":"A","eOrder":"0","keyWord":""})",
         R"({"cityCode":"110100","code":"110105","codeType":"A","eOrder":"1"})",
         {"110100|110105|A||1"}},
        {"keyword left out twice",
         R"({"cityCode":"110100","code":"110105","codeType":"A","eOrder":"1"})",
         R"({"cityCode":"110100","code":"110105","codeType":"A","eOrder":"0"})",
         {"110100|110105|A||0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table between cases. All of them use the same city and kind, so a leftover
        // row would turn the first item into an update.
        TRVThreeInOnePersistentData::deleteObjectBySQL(TRVSqlClause(QStringLiteral("where 1 = 1")));
        // The two items travel in separate answers, so the second has to match a row already in
        // the table and not merely an earlier item of its own list.
        for (const char* item : {c.first, c.again})
            cities(QByteArray(QByteArray(R"({"status":"1","result":{"threeInOneCity":[)") + item + "]}}").constData());
        EXPECT_EQ(threeInOneRows(), c.rows);
        const auto county = incrementsStore().getRecordByCountyIdAndCodeType(QStringLiteral("110105"));
        ASSERT_TRUE(county);
        // Sections count from zero, so section 4 of "110100|110105|A||0" is the order "0"; the
        // empty keyword still takes up section 3.
        EXPECT_EQ(county->e_Order(), c.rows.first().section(QLatin1Char('|'), 4)) << "the reader sees the last item";
    }
}

TEST_F(AddressAnswers, APlaceWithAnIdLeftOutUpdatesTheRowItMade)
{
    // Looks rows up by province, since the county id is the very field these changes omit. Listing
    // every name in the province would also reveal a duplicate.
    const auto namesInP = [] {
        QStringList names;
        for (const auto& row : TRVRegionPersistentData_zh_Hans::findBySQL(
                 TRVSqlClause(QStringLiteral("where province_id = :p"), {{QStringLiteral("p"), QStringLiteral("P")}})))
            names << row.county_name();
        return names;
    };
    // A missing county id and an empty one mean the same place. The three changes therefore write
    // one row in turn, and only the last name, 三, remains.
    changes(R"({"status":"1","result":{"results":[
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyname":"一","langCode":"sc","cmdType":"1"},
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyname":"二","langCode":"sc","cmdType":"1"},
      {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"","countyname":"三","langCode":"sc","cmdType":"1"}]}})");
    EXPECT_EQ(namesInP(), QStringList{"三"});
    // The deletion omits the county id as well, so it has to find the row by the same rule that
    // stored it.
    changes(R"({"status":"1","result":{"results":[
      {"countryCode":"CN","provinceid":"P","cityid":"C","langCode":"sc","cmdType":"2"}]}})");
    EXPECT_TRUE(namesInP().isEmpty()) << "the deletion finds it too";
}

TEST_F(AddressAnswers, TheOrderFormReadsThreeInOneRowsByKind)
{
    // Code 440305 appears under kinds D and A, and the city codes appear under kind C, so a lookup
    // that ignored the kind would return a wrong row in the checks below.
    cities(R"({"status":"1","result":{"updateTime":"1","threeInOneCity":[
      {"cityCode":"0755","code":"440305","codeType":"D","keyWord":"科技园"},
      {"cityCode":"0755","code":"440305","codeType":"D","keyWord":"蛇口"},
      {"cityCode":"0755","code":"440305","codeType":"A","keyWord":""},
      {"cityCode":"0755","code":"0755","codeType":"C","keyWord":""},
      {"cityCode":"029","code":"029","codeType":"C","keyWord":"Xi'an"}]}})");
    // Kind D may hold several rows for one county, told apart by keyword, so this lookup returns a
    // list where the others return a single record.
    EXPECT_EQ(incrementsStore().getRecordByCountyIdAndCodeTypeD(QStringLiteral("440305")).size(), 2);
    // The two D rows with the same code were sent first, yet the plain county lookup has to pass
    // over them to the A row.
    EXPECT_EQ(incrementsStore().getRecordByCountyIdAndCodeType(QStringLiteral("440305"))->codeType(), QStringLiteral("A"));
    // 0755 is stored as a code, but of kind C, which the county lookup leaves out; the city lookup
    // on the next line finds it.
    EXPECT_FALSE(incrementsStore().getRecordByCountyIdAndCodeType(QStringLiteral("0755")));
    EXPECT_EQ(incrementsStore().getRecordByCityIdAndCodeType(QStringLiteral("0755"))->codeType(), QStringLiteral("C"));
    EXPECT_FALSE(incrementsStore().getRecordByCityIdAndCodeType(QStringLiteral("440305")));
    EXPECT_EQ(incrementsStore().getRecordByKeyWordAndCodeType(QStringLiteral("蛇口"))->code(), QStringLiteral("440305"));
    EXPECT_FALSE(incrementsStore().getRecordByKeyWordAndCodeType(QStringLiteral("Xi'an"))) << "a C row";
    // The quotes are compared as part of the keyword. Pasted into the SQL, this text would make
    // the condition true for other rows.
    EXPECT_FALSE(incrementsStore().getRecordByKeyWordAndCodeType(QStringLiteral("' OR 1=1 --")));
}

TEST_F(AddressAnswers, AFailedThreeInOneExchangeChangesNothing)
{
    // An arbitrary marker: if the failed exchange wrote any time at all, even an empty one, the
    // check at the end would notice.
    incrementsStore().setM_ThreeInOneUpdateTime(QStringLiteral("5"));
    deliver<TRVAddressBookThreeInOneCityListOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetThreeInOneCity, {}, Error(QStringLiteral("net"), -1001, QStringLiteral("down")),
        [](const auto& record) {
            EXPECT_EQ(record.status(), std::nullopt);
            EXPECT_EQ(record.message(), QStringLiteral("网络异常"));
            EXPECT_TRUE(record.cities().isEmpty());
        });
    EXPECT_EQ(incrementsStore().m_ThreeInOneUpdateTime(), QStringLiteral("5"));
    EXPECT_TRUE(threeInOneRows().isEmpty());
}

// An answer whose rows cannot all be written is kept out whole, and its
// version stays, so that the next request asks for the same rows again.
TEST_F(AddressAnswers, AnAnswerThatCannotBeWrittenWholeLeavesItsVersionForTheNextRequest)
{
    // Holds functions instead of values because each case sends its answer twice and reads the
    // version and row count again after each attempt.
    struct Case
    {
        const char* name;
        std::function<void()> answer;
        std::function<QString()> version;
        std::function<int()> rows;
    };
    const Case cases[] = {
        {"region changes",
         [this] {
             // The two changes go to different language tables, so taking back the first row has
             // to reach across tables. The listener still gets both changes in the record, on the
             // failed attempt as well as on the repeated one.
             changes(R"({"status":"1","result":{"address_db_ver":"1700000000000","results":[
               {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"K","countyname":"一","langCode":"sc","cmdType":"1"},
               {"countryCode":"CN","provinceid":"P","cityid":"C","countyid":"L","countyname":"二","langCode":"tc","cmdType":"1"}]}})",
                     [](const auto& record) { EXPECT_EQ(record.addressArr().size(), 2) << "still told"; });
         },
         [] { return incrementsStore().m_AddressUpdateTime(); },
         [] {
             // One row is expected in each table, so a complete write counts 1 + 1 = 2.
             return int(namesOfCounty<TRVRegionPersistentData_zh_Hans>("K").size() +
                        namesOfCounty<TRVRegionPersistentData_zh_Hant>("L").size());
         }},
        {"three-in-one rows",
         [this] {
             cities(R"({"status":"1","result":{"updateTime":"1700000000000","threeInOneCity":[
               {"cityCode":"0755","code":"440305","codeType":"A","keyWord":""},
               {"cityCode":"010","code":"010","codeType":"C","keyWord":""}]}})");
         },
         [] { return incrementsStore().m_ThreeInOneUpdateTime(); }, [] { return int(incrementsStore().getAllThreeInOneCityInfo().size()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = c.version();
        // The rows must not exist beforehand: the fault counts insert statements, and a row
        // already present would be updated instead.
        ASSERT_EQ(c.rows(), 0);
        // The first row goes in; the second one's statement fails.
        int inserts = 0;
        // The counter rises only for statements that begin with "insert", and only the second of
        // these fails; other statements pass untouched.
        TRVDatabase::setStatementFault(
            [&inserts](const QString& sql) { return sql.startsWith(QLatin1String("insert")) && ++inserts == 2; });
        c.answer();
        // Removed before the table is read and the answer repeated. The fault also refers to the
        // local counter, so it must not outlive this pass of the loop.
        TRVDatabase::setStatementFault({});
        EXPECT_EQ(c.rows(), 0) << "the row that went in was taken back";
        EXPECT_EQ(c.version(), before);
        // The very same answer is sent again, now without the fault, to show that the failed
        // attempt left nothing behind that blocks a retry.
        c.answer();
        EXPECT_EQ(c.rows(), 2) << "asked again, the answer is applied";
        EXPECT_EQ(c.version(), QStringLiteral("1700000000000"));
    }
}

// ---------------------------------------------------------------------------
// What the server is sent.

class AddressIncrementRequests : public StandInServerTest
{
protected:
    // The region version the application was shipped with.
    static QString shippedVersion()
    {
        // Midnight on 1 October 2012 in local time, as milliseconds since the epoch. It is
        // computed and not written as a literal because it depends on the time zone: 1349049600000
        // in UTC, but 1349020800000 at UTC+8.
        return QString::number(QDateTime(QDate(2012, 10, 1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch());
    }
};

// Two servers asked by a guest on one home: the fixture's and `other`.
class AddressIncrementsOfTwoServers : public AddressIncrementRequests
{
protected:
    void SetUp() override
    {
        AddressIncrementRequests::SetUp();
        facade().addObserver(&listener);
        TRVPersistentManager::getInstance().logout();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can count on
        // `other` running.
        ASSERT_TRUE(other.start(0)) << other.errorString().toStdString();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the observer goes first, while the base fixture is still up.
        facade().removeObserver(&listener);
        AddressIncrementRequests::TearDown();
    }
    // Static because it supplies the initial value of `other` while the fixture is still being
    // constructed. The tests rely on the seeded cities 021 and 0755.
    static devserver::ServerConfig seeded()
    {
        devserver::ServerConfig config;
        config.seed = true;
        return config;
    }

    RecordingListener listener;
    devserver::DevServer other{seeded()};
};

TEST_F(AddressIncrementRequests, TheStoredVersionsGoOutAndTheAnswersAreKept)
{
    RecordingListener listener;
    facade().addObserver(&listener);
    // Makes the requests those of a guest, which is why memNo must be absent from the parameters
    // below.
    TRVPersistentManager::getInstance().logout();

    facade().getIncrementAddresses();
    facade().getThreeInOneCities();
    // The two answers may arrive in either order, so the wait is for their number and not for a
    // particular name.
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 2; }));
    const auto versions = server().requestLog().last(QStringLiteral("qubix.rangeAlter"));
    ASSERT_TRUE(versions);
    EXPECT_EQ(versions->params.value(QStringLiteral("address_db_ver")).toString(), shippedVersion())
        << "the first request after installation, without login";
    EXPECT_EQ(versions->params.value(QStringLiteral("countryCode")).toString(), QLatin1String(""));
    EXPECT_FALSE(versions->params.contains(QStringLiteral("memNo")));
    const auto first = server().requestLog().last(QStringLiteral("threeInOneCity"));
    ASSERT_TRUE(first);
    // With no city list received yet there is no stored time, and the request sends an empty
    // value.
    EXPECT_EQ(first->params.value(QStringLiteral("updateTime")).toString(), QLatin1String(""));
    EXPECT_EQ(TRVPersistentManager::getInstance().getAllThreeInOneCityInfo().size(), 2) << "the server's rows";
    // The time the first answer left in the store; the request that follows has to send exactly
    // this value.
    const QString stamp = TRVPersistentManager::getInstance().m_ThreeInOneUpdateTime();
    EXPECT_FALSE(stamp.isEmpty());

    facade().getThreeInOneCities();
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 3; }));
    EXPECT_EQ(server().requestLog().last(QStringLiteral("threeInOneCity"))->params.value(QStringLiteral("updateTime")).toString(),
              stamp);
    // Sorted because the order in which the first two answers came is not fixed.
    QStringList names = listener.names();
    names.sort();
    EXPECT_EQ(names, (QStringList{"GetIncrementAddressesDidFinished", "GetThreeInOneCitiesDidFinished",
                                  "GetThreeInOneCitiesDidFinished"}));
    facade().removeObserver(&listener);
}

// The versions belong to the server that gave them, as its URL table does:
// started on the same home with another server, the application asks that one
// for all its data (the shipped region version, no city-list time), and the
// city rows of the first server are gone; back on the first, it asks that one
// for all of its data again. (A process keeps one root; the tables of a root
// it comes back to stay closed until the next start, as the URL table's do.)
TEST_F(AddressIncrementsOfTwoServers, TheVersionsOfOneServerAreNotSentToAnother)
{
    const QString shipped = shippedVersion();
    // Remembered so that the test can return to the first server once the block for the second is
    // over.
    const QString firstRoot = TRVSystemURLPersistentData::builtInServerRoot();
    // Sends both requests to whichever server root is set at the time; `asked` only selects the
    // log to read, so the caller must have switched the root already. The returned pair is what
    // was sent, region version first and city time second, not what came back.
    const auto ask = [&](devserver::DevServer& asked) {
        // The listener keeps its notices for the whole test, so the wait is for two more than
        // there were and not for a fixed total.
        const std::size_t before = listener.heard.size();
        facade().getIncrementAddresses();
        facade().getThreeInOneCities();
        EXPECT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == before + 2; }));
        const auto region = asked.requestLog().last(QStringLiteral("qubix.rangeAlter"));
        const auto cities = asked.requestLog().last(QStringLiteral("threeInOneCity"));
        // A non-fatal check, since fatal assertions cannot be used in a function that returns a
        // value. The fallbacks below cover a missing log entry.
        EXPECT_TRUE(region && cities);
        return std::pair(region ? region->params.value(QStringLiteral("address_db_ver")).toString() : QString(),
                         cities ? cities->params.value(QStringLiteral("updateTime")).toString() : QString());
    };
    const auto cityIDs = [] {
        QStringList ids;
        for (const TRVThreeInOnePersistentData& row : TRVPersistentManager::getInstance().getAllThreeInOneCityInfo())
            ids << row.city_id();
        ids.sort();
        return ids;
    };

    // The first server's versions and a city only it sent.
    TRVPersistentManager::getInstance().setM_AddressUpdateTime(QStringLiteral("1600000000000"));
    // A null string and an empty one compare equal in Qt, so QString() matches the empty time in
    // the request.
    EXPECT_EQ(ask(server()), std::pair(QStringLiteral("1600000000000"), QString()));
    // City 0999 is added by hand and is not among the rows the second server sends, so finding it
    // there would mean that the first server's rows had been kept.
    TRVThreeInOnePersistentData onlyTheFirst;
    onlyTheFirst.setCity_id(QStringLiteral("0999"));
    onlyTheFirst.setCodeType(QStringLiteral("C"));
    ASSERT_TRUE(onlyTheFirst.update());
    const QString firstStamp = TRVPersistentManager::getInstance().m_ThreeInOneUpdateTime();
    ASSERT_FALSE(firstStamp.isEmpty());
    EXPECT_EQ(ask(server()), std::pair(QStringLiteral("1600000000000"), firstStamp)) << "kept for the next request";

    {
        const ServerRootGuard otherRoot(other.rootUrl());
        // Checked before any request to the second server: switching the root alone already
        // changes what the store reports.
        EXPECT_EQ(TRVPersistentManager::getInstance().m_ThreeInOneUpdateTime(), QString());
        EXPECT_EQ(TRVPersistentManager::getInstance().m_AddressUpdateTime(), shipped);
        EXPECT_EQ(ask(other), std::pair(shipped, QString())) << "all the data of the server given";
        EXPECT_EQ(cityIDs(), (QStringList{"021", "0755"})) << "its rows alone";
        const QString otherStamp = TRVPersistentManager::getInstance().m_ThreeInOneUpdateTime();
        EXPECT_FALSE(otherStamp.isEmpty());
        // After one exchange the second server has a time of its own, and that is the one sent
        // back to it.
        EXPECT_EQ(ask(other).second, otherStamp);
    }

    TRVSystemURLPersistentData::setBuiltInServerRoot(firstRoot);
    EXPECT_EQ(ask(server()), std::pair(shipped, QString())) << "back on the first: all its data again";
}

// The region data follows its server as its version does: the changes one
// server made to the bundled places are not read under another, which gets
// the bundled places and is asked for all of its own changes.
TEST_F(AddressIncrementsOfTwoServers, TheRegionChangesOfOneServerAreNotKeptUnderAnother)
{
    const QString shipped = shippedVersion();
    // A server's change to a county of Shenzhen, from `version` on.
    const auto change = [](devserver::DevServer& changing, const char* version, const char* id, const char* name) {
        // The fixed language sc and command 1 make the client store the change in the simplified
        // Chinese table, the one shenzhen() reads.
        return changing.store().exec(
            QStringLiteral("INSERT INTO region_change (version, countryCode, provinceid, provincename, cityid,"
                           " cityname, countyid, countyname, langCode, cmdType) VALUES (:version, 'CN', '440000',"
                           " '广东省', '0755', '深圳市', :id, :name, 'sc', '1')"),
            {{QStringLiteral("version"), QString::fromLatin1(version)},
             {QStringLiteral("id"), QString::fromLatin1(id)},
             {QStringLiteral("name"), QString::fromUtf8(name)}});
    };
    // Like the function of the same name in the test above, but for region changes alone, so it
    // waits for a single notice. It returns the version sent, which reflects the answer before
    // this one.
    const auto ask = [&](devserver::DevServer& asked) {
        const std::size_t before = listener.heard.size();
        facade().getIncrementAddresses();
        EXPECT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == before + 1; }));
        const auto region = asked.requestLog().last(QStringLiteral("qubix.rangeAlter"));
        return region ? region->params.value(QStringLiteral("address_db_ver")).toString() : QString();
    };
    // What the county picker lists for Shenzhen.
    const auto shenzhen = [] {
        // The lookup takes the city's name here, not its id 0755. The names are sorted so that
        // lists can be compared whatever order the rows come in.
        QStringList names;
        for (const auto& row : TRVRegionPersistentData_zh_Hans::countiesByCityID(QStringLiteral("深圳市"),
                                                                                 QStringLiteral("CN")))
            names << row.county_name();
        names.sort();
        return names;
    };
    // Builds the expected county list: one name optionally replaced, one added, then sorted as
    // shenzhen() sorts. A null `renamed` means that nothing is replaced; otherwise the name has to
    // be in the list, because its index is used unchecked.
    const auto with = [](QStringList names, const char* renamed, const char* to, const char* added) {
        if (renamed)
            names.replace(names.indexOf(QString::fromUtf8(renamed)), QString::fromUtf8(to));
        names << QString::fromUtf8(added);
        names.sort();
        return names;
    };
    const QStringList bundled = shenzhen();
    // Guards the call to with() below, which replaces 福田区 at the position where it is found.
    ASSERT_TRUE(bundled.contains(QStringLiteral("福田区")));

    // The first server renames Futian and adds a county of its own.
    EXPECT_EQ(ask(server()), shipped) << "no changes yet (the server's table comes with the request)";
    ASSERT_TRUE(change(server(), "1600000000000", "440304", "福田一"));
    ASSERT_TRUE(change(server(), "1600000000000", "440399", "第一区"));
    // This request brings both changes, yet still sends the shipped version, because the new one
    // is stored only when the answer arrives. The next request is the first to send 1600000000000.
    EXPECT_EQ(ask(server()), shipped);
    EXPECT_EQ(shenzhen(), with(bundled, "福田区", "福田一", "第一区")) << "the first server's changes";
    EXPECT_EQ(ask(server()), QStringLiteral("1600000000000"));

    {
        // The second adds another county.
        const ServerRootGuard otherRoot(other.rootUrl());
        // Read before the second server is asked anything, so the bundled names come from the
        // switch of root and not from an answer.
        EXPECT_EQ(shenzhen(), bundled) << "under another server, the bundled places";
        EXPECT_EQ(ask(other), shipped) << "asked for all of its changes";
        // Deliberately a lower version than the first server's 1600000000000, though above the
        // shipped one, so the last check can tell whose version was sent.
        EXPECT_TRUE(change(other, "1500000000000", "440398", "第二区"));
        EXPECT_EQ(ask(other), shipped);
        // 福田区 has its bundled name again here, and 第一区 is absent; either of the first server's
        // changes would make the lists differ.
        EXPECT_EQ(shenzhen(), with(bundled, nullptr, nullptr, "第二区")) << "the second server's changes alone";
        EXPECT_EQ(ask(other), QStringLiteral("1500000000000"));
    }
}

