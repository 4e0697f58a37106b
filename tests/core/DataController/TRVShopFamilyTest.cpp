#include "DataControllerTestSupport.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Scheduler.h"
#include "UserDefaults.h"

#include "location/GeoCoordinate.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using platform::Error;

namespace {

// Text that does not parse gives a null document and so an empty map: a slip in a JSON literal
// shows up as absent fields, not as a parse error.
QVariantMap shopFamilyJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap();
}

// The absent value in the type of the fields it is compared with. An empty text that is present
// does not equal it.
std::optional<QString> none()
{
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// What the server receives for each request of the family.

struct ShopRequestCase
{
    const char* name;
    // Stored as the "CountryCode" default before the call. The cases use 0 for the mainland, 1 for
    // Taiwan and 2 for Hong Kong.
    int countryCode;
    const char* member; // "" for nobody logged in
    std::function<void(TRVDataControllerManager&)> ask;
    const char* method;                       // nullptr: refused before sending
    // Other parameters may be sent as well; the test looks at these alone and compares them as
    // exact text.
    std::map<QString, QString> params;        // the keys the case pins
    const char* broadcast;
};

// The default position lies in Shanghai, so a mainland case gets it shifted. page is text so that
// a case can pass something that is not a number.
TRVShopListInputUIData nearby(const char* city, const char* page)
{
    TRVShopListInputUIData data;
    data.setCityID(QString::fromUtf8(city));
    data.setLongitude(QStringLiteral("121.590300"));
    data.setLatitude(QStringLiteral("31.203500"));
    data.setPageNumber(QString::fromUtf8(page));
    data.setPageSize(QStringLiteral("10"));
    data.setStoreType(3); // not sent
    return data;
}

// 0 stands for no filter in both arguments. Of the values used below, kind 5 and service 3 are
// passed on, while kind 7 and service 4 go out as empty filters.
TRVShopListInputUIData_HMT search(int storeType, int serviceContent)
{
    TRVShopListInputUIData_HMT data;
    data.setCountyID(QStringLiteral("8520201"));
    data.setPageNumber(QStringLiteral("1"));
    data.setPageSize(QStringLiteral("10"));
    data.setStoreType(storeType);
    data.setServiceContent(serviceContent);
    return data;
}

// Region decides both the city code and the position. Count on the mainland takes 31.2, 121.5 and
// sends 31.197967, 121.504429 with the city 310100 kept; count in Taiwan sends 25.0, 121.5 as they
// are and puts 886 in place of the same 310100.
const ShopRequestCase kShopFamilyRequests[] = {
    {"nearby list in Hong Kong sends the region's code and the position as it is", 2, "",
     [](TRVDataControllerManager& f) {
         // Replaces the Shanghai position with one in Hong Kong. The city "3101" is set too, yet
         // "852" is expected, so the record's city does not count in this region.
         auto d = nearby("3101", "2");
         d.setLongitude(QStringLiteral("114.169400"));
         d.setLatitude(QStringLiteral("22.319300"));
         f.getShopListByData(&d);
     },
     "store.nearList",
     {{"cityCode", "852"}, {"longitude", "114.169400"}, {"latitude", "22.319300"}, {"pageNo", "2"}, {"pageSize", "10"}},
     "GetShopListDidFinished"},
    // The server keeps mainland points in the mainland map's datum: a WGS-84 position there is
    // sent shifted (the pair computed with npm's gcoord 1.0.7).
    {"nearby list on the mainland sends the position in the server's datum", 0, "",
     [](TRVDataControllerManager& f) { const auto d = nearby("021", "1"); f.getShopListByData(&d); },
     "store.nearList", {{"cityCode", "021"}, {"longitude", "121.594502"}, {"latitude", "31.201286"}},
     "GetShopListDidFinished"},
    {"nearby list on the mainland without a city sends an empty code", 0, "",
     [](TRVDataControllerManager& f) { const auto d = nearby("", "1"); f.getShopListByData(&d); },
     "store.nearList", {{"cityCode", ""}}, "GetShopListDidFinished"},
    {"a page that is not a number is refused", 0, "",
     [](TRVDataControllerManager& f) { const auto d = nearby("310100", "x1"); f.getShopListByData(&d); },
     nullptr, {}, "GetShopListDidFinished"},
    {"count in Taiwan", 1, "",
     [](TRVDataControllerManager& f) {
         // "25.0" has to arrive with its trailing zero: a position that is not shifted is passed
         // on as text and not formatted anew.
         TRVShopCountInputUIData d;
         d.setCityID(QStringLiteral("310100"));
         d.setLatitude(QStringLiteral("25.0"));
         d.setLongitude(QStringLiteral("121.5"));
         f.getNearShopCountWithData(&d);
     },
     "store.nearTotalCount", {{"cityCode", "886"}, {"latitude", "25.0"}, {"longitude", "121.5"}},
     "GetNearShopCountDidFinished"},
    {"count on the mainland keeps the city", 0, "",
     [](TRVDataControllerManager& f) {
         TRVShopCountInputUIData d;
         d.setCityID(QStringLiteral("310100"));
         d.setLatitude(QStringLiteral("31.2"));
         d.setLongitude(QStringLiteral("121.5"));
         f.getNearShopCountWithData(&d);
     },
     "store.nearTotalCount", {{"cityCode", "310100"}, {"latitude", "31.197967"}, {"longitude", "121.504429"}},
     "GetNearShopCountDidFinished"},
    {"followed list sends the stored member, not the record's", 0, "100000001",
     [](TRVDataControllerManager& f) {
         TRVMyShopListInputUIData d;
         // A decoy: the request must carry the member from the persistent manager, 100000001.
         d.setUserID(QStringLiteral("someone-else"));
         d.setLongitude(QStringLiteral("121.5"));
         d.setLatitude(QStringLiteral("31.2"));
         d.setPageNumber(QStringLiteral("1"));
         d.setPageSize(QStringLiteral("5"));
         f.getMyShopListByData(&d);
     },
     "store.attentionList", {{"memNo", "100000001"}, {"pageNo", "1"}, {"pageSize", "5"}},
     "GetMyShopListDidFinished"},
    {"followed list without a member is refused", 0, "",
     [](TRVDataControllerManager& f) {
         // Position and paging are in order, so the lack of a stored member is the one reason for
         // the refusal.
         TRVMyShopListInputUIData d;
         d.setLongitude(QStringLiteral("121.5"));
         d.setLatitude(QStringLiteral("31.2"));
         d.setPageNumber(QStringLiteral("1"));
         d.setPageSize(QStringLiteral("5"));
         f.getMyShopListByData(&d);
     },
     nullptr, {}, "GetMyShopListDidFinished"},
    {"follow sends type 0", 0, "100000001",
     [](TRVDataControllerManager& f) {
         TRVShopAttentionInputUIData d;
         d.setStoreID(QStringLiteral("S1001"));
         // The server's number runs against the flag: true is sent as "0", and a record that
         // leaves the flag alone, as in the next case, is sent as "1".
         d.setIsAttention(true);
         f.attentionShopWithData(&d);
     },
     "store.attention", {{"store_id", "S1001"}, {"memNo", "100000001"}, {"type", "0"}}, "AttentionShopDidFinished"},
    {"unfollow sends type 1", 0, "100000001",
     [](TRVDataControllerManager& f) {
         TRVShopAttentionInputUIData d;
         d.setStoreID(QStringLiteral("S1001"));
         f.attentionShopWithData(&d);
     },
     "store.attention", {{"type", "1"}}, "AttentionShopDidFinished"},
    {"like", 0, "100000001",
     [](TRVDataControllerManager& f) {
         TRVShopCommentInputUIData d;
         d.setStoreID(QStringLiteral("S1002"));
         f.commentShopWithData(&d);
     },
     "store.comment", {{"store_id", "S1002"}, {"memNo", "100000001"}}, "CommentShopDidFinished"},
    {"detail without a member still goes out", 0, "",
     [](TRVDataControllerManager& f) {
         // Unlike the followed list, the detail does not need a member, so this request has to
         // reach the server with nobody logged in.
         TRVShopDetailInputUIData d;
         d.setStoreID(QStringLiteral("S1001"));
         f.getShopDetailByData(&d);
     },
     "store.detail", {{"store_id", "S1001"}}, "GetShopDetailDidFinished"},
    {"search without filters sends empty filters", 2, "",
     [](TRVDataControllerManager& f) { const auto d = search(0, 0); f.HMT_getShopListByData(&d); },
     "store.search", {{"countyId", "8520201"}, {"storeType", ""}, {"serviceContentType", ""}},
     "HMT_GetShopListDidFinished"},
    {"search with kind 5 and service 3", 2, "",
     [](TRVDataControllerManager& f) { const auto d = search(5, 3); f.HMT_getShopListByData(&d); },
     "store.search", {{"storeType", "5"}, {"serviceContentType", "3"}}, "HMT_GetShopListDidFinished"},
    {"search with kind 7 and service 4 sends no filter", 2, "",
     [](TRVDataControllerManager& f) { const auto d = search(7, 4); f.HMT_getShopListByData(&d); },
     "store.search", {{"storeType", ""}, {"serviceContentType", ""}}, "HMT_GetShopListDidFinished"},
};

class ShopRequests : public StandInServerTest
{
};

TEST_F(ShopRequests, EachRequestSendsTheFieldsTheServerExpects)
{
    for (const ShopRequestCase& c : kShopFamilyRequests) {
        SCOPED_TRACE(c.name);
        // Region and member live in application-wide state, so both are set afresh in every round;
        // otherwise the member of one case would still be logged in for the next.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), c.countryCode);
        // Reads the first character, which is the terminating zero for "", so an empty member
        // means logging out.
        if (*c.member)
            TRVPersistentManager::getInstance().setM_userID(QString::fromUtf8(c.member));
        else
            TRVPersistentManager::getInstance().logout();
        // The log is shared by all rounds. Unless it is emptied, a refused case would find the
        // requests of earlier cases in it.
        server().requestLog().clear();
        RecordingListener listener;
        facade().addObserver(&listener);

        c.ask(facade());
        ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
        EXPECT_EQ(listener.heard.back().name, QString::fromUtf8(c.broadcast));
        if (!c.method) {
            // The refusal has been heard by now, so an empty log shows that it was decided before
            // anything went out.
            EXPECT_TRUE(server().requestLog().requests().isEmpty());
            EXPECT_EQ(listener.heard.back().status, none()) << "a refusal is a failure without status";
        } else {
            const auto request = server().requestLog().last(QString::fromUtf8(c.method));
            ASSERT_TRUE(request);
            for (const auto& [key, value] : c.params) {
                // value() gives an empty text for an absent key, which would pass for the cases
                // that expect "". The key itself is therefore required first.
                ASSERT_TRUE(request->params.contains(key)) << key.toStdString();
                EXPECT_EQ(request->params.value(key).toString(), value) << key.toStdString();
            }
            EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
        }
        // The listener belongs to this round and has to be taken off before it goes out of scope,
        // as the facade was given its address.
        facade().removeObserver(&listener);
    }
}

TEST_F(ShopRequests, AMissingRecordSendsNothingAndNothingIsHeard)
{
    RecordingListener listener;
    facade().addObserver(&listener);
    facade().getShopListByData(nullptr);
    facade().getNearShopCountWithData(nullptr);
    facade().getMyShopListByData(nullptr);
    facade().commentShopWithData(nullptr);
    facade().attentionShopWithData(nullptr);
    facade().getShopDetailByData(nullptr);
    facade().getTransferDeliveryShopListWithData(nullptr);
    facade().HMT_getShopListByData(nullptr);
    // Silence can be judged only after pending work has had its turn: the clock is settled and the
    // events are processed before both logs are checked.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    facade().removeObserver(&listener);
}

// ---------------------------------------------------------------------------
// Replies turned into records, delivered as the service manager does.

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

class ShopAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // Passes one reply to a service manager callback and runs check on the record while it is
    // being broadcast. Record has to be spelled out by the caller, because it cannot be deduced
    // from a lambda. A record of another type stops the handler before check, and the EXPECT on
    // seen then fails as well.
    template <class Record>
    void deliver(Forwarder forward, const QVariantMap& reply, const Error& error,
                 const std::function<void(const Record&)>& check)
    {
        // Without this flag a reply that is not announced at all would skip check and let the test
        // pass.
        bool seen = false;
        listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
            // The login broadcast comes in addition to the proper answer, so it must not count as
            // that answer or run check a second time.
            if (name == QLatin1String("AuthorizeFaildDidFinished"))
                return;
            const Record* record = TRVDataControllerInterface::recordAs<Record>(data);
            ASSERT_TRUE(record);
            seen = true;
            check(*record);
        };
        (fixture.service.manager.*forward)({error, reply});
        // The answer need not come inside the callback, so pending work is run before seen is
        // read.
        testing_support::clock().settle();
        EXPECT_TRUE(seen);
        // The handler refers to locals of this call, so it must not outlive it; a later broadcast
        // would reach variables that are gone.
        listener.onHeard = nullptr;
    }

    FacadeFixture fixture;
    RecordingListener listener;
};

// Each point has its own purpose. A is complete with two phone numbers; B has a null
// service_content_type and has to be left out; C has a null store_type and a phone whose part
// before the semicolon is empty. totalPage and store_type also mix numbers with texts, to show
// that both are read.
const char* kThreePoints = R"({"status":"1","message":"ok","result":{"pageNo":"1","pageSize":"10","totalPage":1,
  "totalRecord":"3","results":[
  {"store_id":"A","deptCode":"DA","virtualAddr":"VA","store_name":"a","phone":"021-1;021-2","service_content_type":"3","store_type":1,"distance":300},
  {"store_id":"B","deptCode":"DB","phone":"021-3","service_content_type":null,"store_type":"0"},
  {"store_id":"C","deptCode":"DC","phone":";021-4","service_content_type":"1","store_type":null}]}})";

struct ListCase
{
    const char* name;
    Forwarder forward;
    // Whether the phone is cut at the first semicolon: "021-1;021-2" becomes "021-1" in the nearby
    // list and stays whole in the followed one.
    bool firstNumberOnly;
};

TEST_F(ShopAnswers, ListsLeavePointsWithoutServicesOutAndCutPhonesWhereTheyShould)
{
    const ListCase cases[] = {
        {"nearby", &TRVServiceManager::TRVHttpService_OnQueryNearbyStore, true},
        {"followed", &TRVServiceManager::TRVHttpService_OnQueryFollowStore, false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        deliver<TRVShopListOutputUIData>(c.forward, shopFamilyJson(kThreePoints), Error::success(), [&](const auto& list) {
            // Asserted, not merely expected, because the lines below index both entries. B is
            // gone, so C has moved up to index 1.
            ASSERT_EQ(list.results().size(), 2);
            EXPECT_EQ(list.results()[0].storeID(), QStringLiteral("A"));
            EXPECT_EQ(list.results()[1].storeID(), QStringLiteral("C"));
            EXPECT_EQ(list.results()[0].deptCode(), QStringLiteral("DA"));
            EXPECT_EQ(list.results()[0].distance(), QStringLiteral("300"));
            EXPECT_EQ(list.results()[0].virtualAddr(), none()) << "only the redirect list copies it";
            EXPECT_EQ(list.totalRecord(), QStringLiteral("3")) << "the server's total stays";
            EXPECT_EQ(list.totalPage(), QStringLiteral("1"));
            EXPECT_EQ(list.message(), QStringLiteral("ok"));
            EXPECT_EQ(list.results()[0].phone(),
                      c.firstNumberOnly ? QStringLiteral("021-1") : QStringLiteral("021-1;021-2"));
            // Cutting ";021-4" at its first semicolon leaves an empty text. A null QString equals
            // an empty one in Qt, so QString() matches that text, but it would not match an absent
            // phone.
            EXPECT_EQ(list.results()[1].phone(), c.firstNumberOnly ? QString() : QStringLiteral(";021-4"));
            // Services "3" and store_type 1 give all three flags; the table of the last test lists
            // the other combinations.
            EXPECT_EQ(list.results()[0].serviceDisplayTemplate(), QStringLiteral("111"));
            EXPECT_EQ(list.results()[1].serviceDisplayTemplate(), none()) << "a null store_type gives none";
            const TRVShopSummaryItemOutputUIData copy = list.results()[0];
            EXPECT_EQ(copy.status(), none()) << "a copy does not carry the envelope";
        });
    }
    // Search leaves B out and cuts phones as the nearby list does.
    deliver<TRVShopSearchOutputUIData_HMT>(&TRVServiceManager::TRVHttpService_OnSearchStore, shopFamilyJson(kThreePoints),
                                           Error::success(), [](const auto& list) {
                                               ASSERT_EQ(list.results().size(), 2);
                                               EXPECT_EQ(list.results()[0].phone(), QStringLiteral("021-1"));
                                           });
    // The redirect list keeps its points under stores(), copies virtualAddr and leaves phones
    // whole, which sets it apart from the nearby list on all three counts.
    deliver<TRVShopTransferListOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetTransferDeliveryStore, shopFamilyJson(kThreePoints), Error::success(),
        [](const auto& list) {
            ASSERT_EQ(list.stores().size(), 2);
            EXPECT_EQ(list.stores()[0].virtualAddr(), QStringLiteral("VA"));
            EXPECT_EQ(list.stores()[0].phone(), QStringLiteral("021-1;021-2"));
        });
}

// Every shop answer of a failed exchange says so: the screens show its
// message in an alert, which must never be empty.
TEST_F(ShopAnswers, AFailedExchangeHasNoStatusAndSaysNetworkError)
{
    // The reply has neither status nor message, so the text heard has to come from the handling of
    // the failure.
    const QVariantMap reply{{QStringLiteral("method"), QStringLiteral("store.x")}};
    // Its own text is "down", which must not reach the screens: the expected message is the
    // general one.
    const Error down(QStringLiteral("net"), -1001, QStringLiteral("down"));
    const std::pair<const char*, Forwarder> cases[] = {
        {"nearby", &TRVServiceManager::TRVHttpService_OnQueryNearbyStore},
        {"count", &TRVServiceManager::TRVHttpService_OnGetCountOfNearbyShop},
        {"followed", &TRVServiceManager::TRVHttpService_OnQueryFollowStore},
        {"like", &TRVServiceManager::TRVHttpService_OnFavoriteStore},
        {"follow", &TRVServiceManager::TRVHttpService_OnFollowStore},
        {"detail", &TRVServiceManager::TRVHttpService_OnGetStoreDetail},
        {"redirect list", &TRVServiceManager::TRVHttpService_OnGetTransferDeliveryStore},
        {"search", &TRVServiceManager::TRVHttpService_OnSearchStore},
    };
    for (const auto& [name, forward] : cases) {
        SCOPED_TRACE(name);
        // Emptied for each callback, so that the size of 1 below speaks for this callback alone.
        listener.heard.clear();
        (fixture.service.manager.*forward)({down, reply});
        testing_support::clock().settle();
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_EQ(listener.heard[0].status, none());
        EXPECT_EQ(listener.heard[0].message, QStringLiteral("网络异常"));
    }
}

TEST_F(ShopAnswers, AnExpiredLoginIsHeardFirstAsSuch)
{
    // The callback is called directly here because deliver() skips the login broadcast, and the
    // order of the two broadcasts is the point of this test.
    listener.heard.clear();
    (fixture.service.manager.*(&TRVServiceManager::TRVHttpService_OnQueryFollowStore))(
        {Error::success(), shopFamilyJson(R"({"status":"0","errCode":"001","message":"请重新登录"})")});
    testing_support::clock().settle();
    ASSERT_EQ(listener.names(), (QStringList{QStringLiteral("AuthorizeFaildDidFinished"),
                                             QStringLiteral("GetMyShopListDidFinished")}));
    // One answer is heard under two names, so both entries have to hold the same record.
    EXPECT_EQ(listener.heard[0].record, listener.heard[1].record);
}

struct EmptyResultsCase
{
    const char* name;
    const char* reply;
    // Whether pageNumber can be read. It needs a result that is a map, whatever "results" inside
    // it holds.
    bool hasPaging;
};

TEST_F(ShopAnswers, ResultsThatAreNoListGiveAnEmptyList)
{
    // Null, text and an empty list in "results" all end as an empty list with the paging kept. In
    // the last reply the result itself is text, so there is no pageNo to take.
    const EmptyResultsCase cases[] = {
        {"empty list", R"({"status":"1","result":{"pageNo":"1","results":[]}})", true},
        {"null", R"({"status":"1","result":{"pageNo":"1","results":null}})", true},
        {"text", R"({"status":"1","result":{"pageNo":"1","results":"none"}})", true},
        {"no result", R"({"status":"1","result":"x"})", false},
    };
    for (const EmptyResultsCase& c : cases) {
        SCOPED_TRACE(c.name);
        deliver<TRVShopListOutputUIData>(&TRVServiceManager::TRVHttpService_OnQueryNearbyStore, shopFamilyJson(c.reply),
                                         Error::success(), [&](const auto& list) {
                                             EXPECT_TRUE(list.results().isEmpty());
                                             EXPECT_EQ(list.pageNumber().has_value(), c.hasPaging);
                                         });
    }
}

// Text "1" and number 1 both count as true; "0", "2" and an absent key count as false. The phone
// "1;2" is cut to "1", and services "2" with store_type "1" give the template "011".
TEST_F(ShopAnswers, DetailFlagsAreTrueOnlyForOneAndThePhoneIsCut)
{
    struct Case
    {
        const char* reply;
        bool isAttention;
        bool isComment;
    } cases[] = {
        {R"({"status":"1","result":{"isAttention":"1","commentStatus":"0","phone":"1;2","store_type":"1","service_content_type":"2"}})", true, false},
        {R"({"status":"1","result":{"isAttention":1,"commentStatus":1,"phone":"1;2","store_type":"1","service_content_type":"2"}})", true, true},
        {R"({"status":"1","result":{"commentStatus":"2","phone":"1;2","store_type":"1","service_content_type":"2"}})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        deliver<TRVShopDetailOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetStoreDetail, shopFamilyJson(c.reply),
                                           Error::success(), [&](const auto& detail) {
                                               EXPECT_EQ(detail.isAttention(), c.isAttention);
                                               EXPECT_EQ(detail.isComment(), c.isComment);
                                               EXPECT_EQ(detail.phone(), QStringLiteral("1"));
                                               EXPECT_EQ(detail.serviceDisplayTemplate(), QStringLiteral("011"));
                                               // Copying keeps the record's own flags but drops the
                                               // status of the reply, the same rule the list
                                               // entries follow above.
                                               const TRVShopDetailOutputUIData copy = detail;
                                               EXPECT_EQ(copy.isAttention(), c.isAttention);
                                               EXPECT_EQ(copy.status(), none());
                                           });
    }
}

TEST_F(ShopAnswers, CountsOfCountLikeAndFollow)
{
    // The count arrives as the number 7 and is read as text. The two replies below use names that
    // differ from the accessors: comment_total feeds commentCount(), attention_total feeds
    // attentionCount().
    deliver<TRVShopCountOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetCountOfNearbyShop,
                                      shopFamilyJson(R"({"status":"1","result":{"totalCount":7}})"), Error::success(),
                                      [](const auto& r) { EXPECT_EQ(r.totalCount(), QStringLiteral("7")); });
    deliver<TRVShopCommentOutputUIData>(&TRVServiceManager::TRVHttpService_OnFavoriteStore,
                                        shopFamilyJson(R"({"status":"1","result":{"comment_total":"129"}})"),
                                        Error::success(),
                                        [](const auto& r) { EXPECT_EQ(r.commentCount(), QStringLiteral("129")); });
    deliver<TRVShopAttentionOutputUIData>(&TRVServiceManager::TRVHttpService_OnFollowStore,
                                          shopFamilyJson(R"({"status":"1","result":{"attention_total":"57"}})"),
                                          Error::success(),
                                          [](const auto& r) { EXPECT_EQ(r.attentionCount(), QStringLiteral("57")); });
}

// Points come back in the application's datum: a mainland point the server keeps in the mainland
// map's (GCJ-02, the pair computed with npm's gcoord 1.0.7) is where it stands in WGS-84; a point of
// Hong Kong, or a text that is no position, is left as it is.
TEST_F(ShopAnswers, PointsComeBackInWgs84)
{
    // The result also has a position of its own, which is checked for the redirect list. In the
    // third point the longitude is no number, so it cannot be converted and has to stay as "east".
    const char* twoPoints = R"({"status":"1","result":{"pageNo":"1","pageSize":"10","totalPage":1,"totalRecord":"3",
      "longitude":"121.594502","latitude":"31.201286","results":[
      {"store_id":"SH","service_content_type":"3","longitude":"121.594502","latitude":"31.201286"},
      {"store_id":"HK","service_content_type":"3","longitude":"114.1694","latitude":"22.3193"},
      {"store_id":"X","service_content_type":"3","longitude":"east","latitude":"31.2"}]}})";
    // Shared by the three lists, since their entries have the same accessors. The tolerance of
    // 2e-6 degrees is a few tenths of a metre, which allows for six-decimal texts. The shift
    // itself is about 0.0042 degrees in longitude here, so a point left unconverted fails.
    const auto expectPoints = [](const auto& points) {
        ASSERT_EQ(points.size(), 3);
        EXPECT_NEAR(points[0].longitude().value_or(QString()).toDouble(), 121.5903, 2e-6);
        EXPECT_NEAR(points[0].latitude().value_or(QString()).toDouble(), 31.2035, 2e-6);
        // Compared as text: a point in Hong Kong keeps its four decimals, which a conversion and
        // back would not promise.
        EXPECT_EQ(points[1].longitude(), QStringLiteral("114.1694"));
        EXPECT_EQ(points[1].latitude(), QStringLiteral("22.3193"));
        EXPECT_EQ(points[2].longitude(), QStringLiteral("east"));
    };
    deliver<TRVShopListOutputUIData>(&TRVServiceManager::TRVHttpService_OnQueryNearbyStore, shopFamilyJson(twoPoints),
                                     Error::success(), [&](const auto& list) { expectPoints(list.results()); });
    deliver<TRVShopListOutputUIData>(&TRVServiceManager::TRVHttpService_OnQueryFollowStore, shopFamilyJson(twoPoints),
                                     Error::success(), [&](const auto& list) { expectPoints(list.results()); });
    deliver<TRVShopTransferListOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetTransferDeliveryStore, shopFamilyJson(twoPoints), Error::success(),
        [&](const auto& list) {
            expectPoints(list.stores());
            // The list's own position is converted as well, not just those of its stores.
            EXPECT_NEAR(list.longitude().value_or(QString()).toDouble(), 121.5903, 2e-6);
        });
    // The detail has its position directly in the result, without a list around it, and is held to
    // the same tolerance.
    deliver<TRVShopDetailOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetStoreDetail,
        shopFamilyJson(R"({"status":"1","result":{"store_id":"SH","longitude":"121.594502","latitude":"31.201286"}})"),
        Error::success(), [](const auto& detail) {
            EXPECT_NEAR(detail.longitude().value_or(QString()).toDouble(), 121.5903, 2e-6);
            EXPECT_NEAR(detail.latitude().value_or(QString()).toDouble(), 31.2035, 2e-6);
        });
}

// By the Shenzhen River a point's text reads two ways; the point's address decides, else the region
// whose screen asked. The Luohu port building (22.5328, 114.1169) is kept as 22.530111, 114.122002,
// which as it stands is in Hong Kong; the Lok Ma Chau point (22.5140, 114.0650) read in the mainland
// map's datum would be in Shenzhen's Futian.
TEST_F(ShopAnswers, NearTheBorderTheAddressElseTheAskingRegionTellsAPointsDatum)
{
    // The same text can stand for two places. 22.530111, 114.122002 is expected to move to
    // 22.5328, 114.1169 for a mainland screen, for a reply without a region, or with a Shenzhen
    // address; for a Hong Kong screen without an address it stays where it is.
    const struct
    {
        const char* what;
        // Goes into the reply as region_code; when empty the key is left out, which the cases
        // expect to be handled like the mainland.
        const char* region;
        const char* address; // none when empty
        const char* latitude;
        const char* longitude;
        // Where the point has to be in WGS-84 after the reply is read. It equals latitude and
        // longitude above when no shift is expected.
        double standingLatitude;
        double standingLongitude;
    } cases[] = {
        {"the port's point, for a mainland screen", "CN", "", "22.530111", "114.122002", 22.5328, 114.1169},
        {"the port's point, for a reply that names no region", "", "", "22.530111", "114.122002", 22.5328, 114.1169},
        {"the port's point by its address, for a Hong Kong screen", "HK", "深圳市羅湖區人民南路口岸大樓", "22.530111",
         "114.122002", 22.5328, 114.1169},
        {"a Hong Kong point on the port's text, for a Hong Kong screen", "HK", "", "22.530111", "114.122002",
         22.530111, 114.122002},
        {"Lok Ma Chau's point, for a Hong Kong screen", "HK", "", "22.5140", "114.0650", 22.5140, 114.0650},
        {"Lok Ma Chau's point by its address, for a mainland screen", "CN", "香港新界元朗落馬洲", "22.5140",
         "114.0650", 22.5140, 114.0650},
        // "Fu" is no word of a mainland county's here: the address names Hong Kong's North District.
        {"a Hong Kong point by its English street, for a Hong Kong screen", "HK", "Fu Tei Au Road, Sheung Shui",
         "22.5140", "114.0650", 22.5140, 114.0650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap item{{QStringLiteral("store_id"), QStringLiteral("P")},
                         {QStringLiteral("service_content_type"), QStringLiteral("3")},
                         {QStringLiteral("latitude"), QString::fromLatin1(c.latitude)},
                         {QStringLiteral("longitude"), QString::fromLatin1(c.longitude)}};
        // Left out instead of sent empty, so that the region decides in the cases without an
        // address.
        if (*c.address)
            item.insert(QStringLiteral("address"), QString::fromUtf8(c.address));
        QVariantMap reply{{QStringLiteral("status"), QStringLiteral("1")},
                          {QStringLiteral("result"), QVariantMap{{QStringLiteral("results"), QVariantList{item}}}}};
        if (*c.region)
            reply.insert(QStringLiteral("region_code"), QString::fromLatin1(c.region));
        deliver<TRVShopListOutputUIData>(
            &TRVServiceManager::TRVHttpService_OnQueryNearbyStore, reply, Error::success(), [&](const auto& list) {
                ASSERT_EQ(list.results().size(), 1);
                // An absent or unreadable coordinate becomes 0 here, which lies far from every
                // expected point and so fails the distance check.
                const platform::GeoCoordinate at{list.results()[0].latitude().value_or(QString()).toDouble(),
                                                 list.results()[0].longitude().value_or(QString()).toDouble()};
                // A wrong choice of datum cannot slip through: for the port's point the latitudes
                // alone differ by 0.002689 degrees, about 300 metres, against a limit of one
                // metre.
                EXPECT_LT(platform::distanceInMeters(at, {c.standingLatitude, c.standingLongitude}), 1);
            });
    }
}

struct TemplateCase
{
    std::optional<QString> services;
    // The lists above fill this from store_type: 1 sets the third flag, and a null there gives no
    // template.
    std::optional<QString> pay;
    std::optional<QString> expected;
};

// The first flag is set for services 1 and 3, the second for 2 and 3, and the third when the
// payment is not 0. Services "5" sets neither of the first two, so the code is not read as a bit
// mask. "x" counts as no service and gives "001", while "12", "-1", an empty text and an absent
// value give no template at all.
TEST(ShopServiceTemplate, FlagsFromTheServicesCodeAndPayment)
{
    const auto t = [](const char* s) { return std::optional<QString>(QString::fromUtf8(s)); };
    const TemplateCase cases[] = {
        {t("3"), t("1"), t("111")}, {t("1"), t("0"), t("100")}, {t("2"), t("0"), t("010")},
        {t("5"), t("0"), t("000")}, {t("5"), t("2"), t("001")}, {t("0"), t("0"), t("000")},
        {t("12"), t("1"), std::nullopt}, {t("-1"), t("1"), std::nullopt}, {t("x"), t("1"), t("001")},
        {t(""), t("1"), std::nullopt}, {t("2"), t(""), std::nullopt}, {std::nullopt, t("1"), std::nullopt},
        {t("2"), std::nullopt, std::nullopt},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.services.value_or(QStringLiteral("<none>")).toStdString() + "/" +
                     c.pay.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(TRVShopServiceDisplayTemplate(c.services, c.pay), c.expected);
    }
}

} // namespace
