#include "DataControllerTestSupport.h"
#include "FamilyRequestCase.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Privilege/DataModel/Service/TRVPrivilegeInputNetData.h"
#include "DataController/Privilege/DataModel/UI/TRVOrderPrivilegeOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeInputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>

using platform::Error;

namespace {

using testing_support::kSampleMember;

// The checks in the table return nothing and cannot hand a failure back. On a record of the wrong
// kind this notes the failure and returns a shared empty record, so the caller still holds a valid
// reference and runs on instead of dereferencing null. The empty record is static because a
// reference to a local one would dangle.
template <class Record> const Record& as(const TRVOutputUIData& data)
{
    const Record* record = TRVDataControllerInterface::recordAs<Record>(&data);
    EXPECT_TRUE(record) << "a record of another kind";
    static const Record empty;
    return record ? *record : empty;
}

// The status is the app's own filter number, not the server's. As the table below shows, 0 is sent
// as "1", 1 as "0", 3 as "2" and 4 as "3". The number 2 is refused but still answered, while
// numbers outside 0 to 4 are dropped without an answer.
void coupons(TRVDataControllerManager& f, int status)
{
    TRVPrivilegeCouponsListInputUIData d;
    d.setCouponStatus(status);
    f.getCouponsListWithData(&d);
}

void points(TRVDataControllerManager& f, const char* page, const char* size, int type)
{
    TRVPointDetailListInputUIData d;
    // A null page leaves the field unset, which is different from sending an empty text; the table
    // expects it to go out as "0".
    if (page)
        d.setPageNumber(QString::fromUtf8(page));
    d.setPageSize(QString::fromUtf8(size));
    d.setPointType(type);
    // A foreign member number is put in on purpose. The table expects memNo to be the stored
    // member, so a request that trusted this field would fail there.
    d.setUserID(QStringLiteral("someone-else"));
    f.getPointDetailListWithData(&d);
}

// ---------------------------------------------------------------------------
// What the server receives and what the listener hears, request by request.

const FamilyRequestCase kPrivilegeRequests[] = {
    {"new coupons", true, [](TRVDataControllerManager& f) { coupons(f, 0); }, "coupon.couponList",
     {{"memNo", kSampleMember}, {"status", "1"}}, "GetCouponsListDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& list = as<TRVPrivilegeCouponsListOutputUIData>(r);
         // Leaves the check before element 0 is read from an empty list.
         ASSERT_EQ(list.coupons().size(), 1);
         // The filter went out as "1", yet the coupon in the reply has to come back as the app's
         // 0, so the translation is checked in both directions.
         EXPECT_EQ(list.coupons()[0].couponStatus(), 0);
         EXPECT_EQ(list.coupons()[0].couponType(), 1);
         EXPECT_EQ(list.coupons()[0].sourceOriginDescription(), QStringLiteral("注册"));
         EXPECT_EQ(list.coupons()[0].amount(), QStringLiteral("10"));
     }},
    {"used coupons", true, [](TRVDataControllerManager& f) { coupons(f, 1); }, "coupon.couponList",
     {{"status", "0"}}, "GetCouponsListDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_EQ(as<TRVPrivilegeCouponsListOutputUIData>(r).coupons()[0].couponStatus(), 1); }},
    {"expired coupons", true, [](TRVDataControllerManager& f) { coupons(f, 3); }, "coupon.couponList",
     {{"status", "2"}}, "GetCouponsListDidFinished", nullptr},
    {"the fifth filter", true, [](TRVDataControllerManager& f) { coupons(f, 4); }, "coupon.couponList",
     {{"status", "3"}}, "GetCouponsListDidFinished", nullptr},
    {"coupons in effect have no list and are refused", true, [](TRVDataControllerManager& f) { coupons(f, 2); },
     nullptr, {}, "GetCouponsListDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_TRUE(as<TRVPrivilegeCouponsListOutputUIData>(r).coupons().isEmpty()); }},
    {"points", true, [](TRVDataControllerManager& f) { f.getScore(); }, "userPoint", {{"memNo", kSampleMember}},
     "GetScoreDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& score = as<TRVPrivilegeScoreOutputUIData>(r);
         EXPECT_FALSE(score.availableScore().isEmpty());
         // With a member the level has to be there; the row without a member expects none. Only
         // the two point totals fall back to "0".
         EXPECT_NE(score.level(), std::nullopt);
     }},
    {"points without a member: whole numbers are 0", false, [](TRVDataControllerManager& f) { f.getScore(); },
     nullptr, {}, "GetScoreDidFinished",
     [](const TRVOutputUIData& r) {
         // No request leaves without a stored member, but a record is still broadcast. Its whole
         // numbers read "0", so a screen can show them as they are, while the level, a plain text,
         // stays none.
         const auto& score = as<TRVPrivilegeScoreOutputUIData>(r);
         EXPECT_EQ(score.totalScore(), QStringLiteral("0"));
         EXPECT_EQ(score.availableScore(), QStringLiteral("0"));
         EXPECT_EQ(score.level(), std::nullopt);
     }},
    {"history of points added, stored member and pages", true,
     [](TRVDataControllerManager& f) { points(f, "2", "10", 0); }, "user.getPointDetail",
     {{"memNo", kSampleMember}, {"currentPage", "2"}, {"pageSize", "10"}, {"type", "ADD"}}, "GetPointDetailListDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& list = as<TRVPointDetailListOutputUIData>(r);
         ASSERT_EQ(list.results().size(), 1);
         EXPECT_EQ(list.results()[0].waybillID(), QStringLiteral("612345678901"));
         // The page asked for comes back in the record, so a listener can tell which page it was
         // given.
         EXPECT_EQ(list.pageNumber(), QStringLiteral("2"));
     }},
    {"a missing page goes as 0", true, [](TRVDataControllerManager& f) { points(f, nullptr, "10", 1); },
     "user.getPointDetail", {{"currentPage", "0"}, {"pageSize", "10"}, {"type", "SUB"}},
     "GetPointDetailListDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_TRUE(as<TRVPointDetailListOutputUIData>(r).results().isEmpty()); }},
    {"a negative page is refused", true, [](TRVDataControllerManager& f) { points(f, "-1", "10", 2); }, nullptr, {},
     "GetPointDetailListDidFinished", nullptr},
    {"the rules go signed, without a member", false, [](TRVDataControllerManager& f) { f.getScoreRule(); },
     "pointRule", {{"timestamp", "138895623569"}}, "GetScoreRuleDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_TRUE(as<TRVPrivilegeScoreRuleOutputUIData>(r).rule()->startsWith("1.")); }},
    {"check-in status", true, [](TRVDataControllerManager& f) { f.getCheckStatus(); }, "user.getsignInStatus",
     {{"memNo", kSampleMember}}, "GetCheckStatusDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& status = as<TRVCheckInStatusOutputUIData>(r);
         // The flag is a bool here, not the server's text; the exact rule for it is tested with
         // TheCheckInFlagIsSetOnlyByOne.
         EXPECT_FALSE(status.checkInStatus());
         EXPECT_EQ(status.maxCheckInScore(), QStringLiteral("30"));
     }},
    {"check in", true, [](TRVDataControllerManager& f) { f.earnScoreByCheckin(); }, "user.signIn",
     {{"memNo", kSampleMember}}, "EarnScoreByCheckinDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& point = as<TRVCheckInPointOutputUIData>(r);
         EXPECT_EQ(point.todayCheckInScore(), QStringLiteral("5"));
         EXPECT_EQ(point.message(), QStringLiteral("签到成功"));
     }},
    {"coupon usage", true, [](TRVDataControllerManager& f) { f.getUsageOfCoupon(); }, "coupon.couponUseDetail",
     {{"memNo", kSampleMember}}, "GetUsageOfCouponDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& usage = as<TRVPrivilegeUsageOfCouponOutputUIData>(r);
         EXPECT_EQ(usage.totalAmount(), QStringLiteral("40"));
         EXPECT_EQ(usage.effeCount(), QStringLiteral("1")) << "the one coupon in effect";
     }},
    {"one partner privilege", true,
     [](TRVDataControllerManager& f) {
         // The coupon number set here has to travel under the key couponsNo, and the same number
         // has to come back in the record.
         TRVOrderPrivilegeDetailInputUIData d;
         d.setCouponsID(QStringLiteral("PT0009"));
         f.getOrderPrivilegeDetailWithData(&d);
     },
     "coupons.userCoupons", {{"memNo", kSampleMember}, {"couponsNo", "PT0009"}}, "GetOrderPrivilegeDetailDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& detail = as<TRVOrderPrivilegeDetailOutputUIData>(r);
         EXPECT_EQ(detail.couponsID(), QStringLiteral("PT0009"));
         EXPECT_EQ(detail.title(), QStringLiteral("示例咖啡"));
         EXPECT_EQ(detail.expiryDate(), QStringLiteral("2027-03-01前有效"));
     }},
    {"partner privileges", true, [](TRVDataControllerManager& f) { f.getOutSidePrivilegeList(); },
     "coupons.myCoupons", {{"memNo", kSampleMember}}, "GetOutSidePrivilegeListDidFinished",
     [](const TRVOutputUIData& r) {
         const auto& list = as<TRVOutSidePrivilegeListOutputUIData>(r);
         ASSERT_EQ(list.results().size(), 1);
         EXPECT_EQ(list.results()[0].couponsURL(), QStringLiteral("http://127.0.0.1/privilege/use"));
     }},
};

// Adds nothing to the server fixture; it only gives these tests a suite name of their own.
class PrivilegeRequests : public StandInServerTest
{
};

TEST_F(PrivilegeRequests, EachRequestSendsTheFieldsTheServerExpects)
{
    // Rows with a null method name are calls refused before sending that are nevertheless answered
    // with a broadcast. Calls that stay entirely silent do not fit that pattern and have the next
    // test to themselves.
    for (const FamilyRequestCase& c : kPrivilegeRequests)
        runFamilyRequestCase(c, facade(), server());
}

// The counterpart to the refused rows in the table: a null record, a number outside its range or a
// missing coupon number gives neither a request nor a broadcast.
TEST_F(PrivilegeRequests, RecordsOutOfRangeSendNothingAndNothingIsHeard)
{
    // A member is stored so that the silence can only come from the records, not from a missing
    // login.
    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    RecordingListener listener;
    facade().addObserver(&listener);
    // Its coupon number is never set, which has to count the same as passing no record.
    TRVOrderPrivilegeDetailInputUIData noCoupon;
    facade().getCouponsListWithData(nullptr);
    // The closest values outside the range, as 0 and 4 are both accepted. The filter 2 is left out
    // because it does get an answer.
    coupons(facade(), 5);
    coupons(facade(), -1);
    facade().getPointDetailListWithData(nullptr);
    // Page and size are valid in both calls, so the type is the only possible reason for dropping
    // them. Compare the negative page in the table, which is refused with a broadcast.
    points(facade(), "1", "10", 3);
    points(facade(), "1", "10", -1);
    facade().getOrderPrivilegeDetailWithData(nullptr);
    facade().getOrderPrivilegeDetailWithData(&noCoupon);
    // Gives anything scheduled or queued the chance to arrive first. Without these two steps the
    // empty lists below could simply mean that the test looked too early.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    // The listener is a local of this test, so the facade must let go of it before it is
    // destroyed.
    facade().removeObserver(&listener);
}

// ---------------------------------------------------------------------------
// Replies turned into records, delivered as the service manager does.

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

class PrivilegeAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    // The listener is declared after the fixture and so is destroyed before it. Removing it here
    // keeps the facade from holding a pointer to a dead object.
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // Feeds one reply to the given callback and returns the record of the wanted type that was
    // broadcast for it. Broadcasts with another kind of record are passed over, and the last
    // matching one wins. The result is empty if none came, so tests assert on it before using it.
    template <class Record> std::optional<Record> deliver(Forwarder forward, const QVariantMap& reply)
    {
        std::optional<Record> heard;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            if (const auto* record = TRVDataControllerInterface::recordAs<Record>(data))
                heard = *record;
        };
        (fixture.service.manager.*forward)({Error::success(), reply});
        // Lets the broadcast that follows the callback happen before heard is returned.
        testing_support::clock().settle();
        // The lambda refers to the local heard, so it must not stay installed once this function
        // has returned.
        listener.onHeard = nullptr;
        return heard;
    }

    FacadeFixture fixture;
    RecordingListener listener;
};

// The key names mislead here. The record's couponType comes from the reply's "type", while the
// reply's "couponType" decides sourceOrigin and its description. In the first row "6" gives type 6
// and POINT_COUPON gives origin 5.
TEST_F(PrivilegeAnswers, CouponCodesBecomeNumbersWithTheirFallbacks)
{
    struct Case
    {
        const char* element;
        // "6" and the number 2 are taken as they are. "7", "x", an empty text and a missing key
        // all become 0.
        int couponType;
        // NEW is 0, USED is 1 and EFFE is 2. Everything else becomes 3, which covers an empty or
        // missing status and also "used", since case matters.
        int couponStatus;
        int sourceOrigin;
        const char* description;
    } cases[] = {
        {R"({"type":"6","status":"USED","couponType":"POINT_COUPON"})", 6, 1, 5, "积分兑换"},
        {R"({"type":"7","status":"used","couponType":"SALES_REC"})", 0, 3, 2, "促销收件赠送"},
        {R"({"type":"x","status":"","couponType":"OTHER"})", 0, 3, 0, "注册"},
        {R"({"type":2,"status":"EFFE","couponType":"ADDITIONAL"})", 2, 2, 4, "偏远附加费"},
        {R"({"status":"NEW","couponType":"INSURE"})", 0, 0, 3, "保价"},
        {R"({"type":"","couponType":"SALES_SEND"})", 0, 3, 1, "促销寄件赠送"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Wraps the single element in the smallest reply that still counts as a success.
        const QVariantMap reply{{QStringLiteral("status"), QStringLiteral("1")},
                                {QStringLiteral("result"),
                                 QVariantMap{{QStringLiteral("coupons"), QVariantList{json(c.element)}}}}};
        const auto list = deliver<TRVPrivilegeCouponsListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetCoupon, reply);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->coupons().size(), 1);
        const TRVPrivilegeCouponsItemOutputUIData& coupon = list->coupons()[0];
        EXPECT_EQ(coupon.couponType(), c.couponType);
        EXPECT_EQ(coupon.couponStatus(), c.couponStatus);
        EXPECT_EQ(coupon.sourceOrigin(), c.sourceOrigin);
        EXPECT_EQ(coupon.sourceOriginDescription(), QString::fromUtf8(c.description));
        // No row has a coupon number. Unlike the numeric codes it has no fallback and stays none.
        EXPECT_EQ(coupon.couponID(), std::nullopt);
    }
}

// Whole numbers are cut, not rounded: 120.7 becomes "120", not "121". A text that is no number,
// like "abc", becomes "0".
TEST_F(PrivilegeAnswers, WholeNumbersAreCutAndMissingOnesAreZero)
{
    const auto score = deliver<TRVPrivilegeScoreOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetUserPoint,
        json(R"({"status":"1","result":{"pointVal":120.7,"totalPointVal":"abc","gradeName":null}})"));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->availableScore(), QStringLiteral("120"));
    EXPECT_EQ(score->totalScore(), QStringLiteral("0"));
    // The reply has gradeName as null, which turns into an empty text, whereas the level code
    // below has no value in the reply and stays none. Null and missing are thus two different
    // results.
    EXPECT_EQ(score->level(), QString(QLatin1String("")));
    EXPECT_EQ(score->levelCode(), std::nullopt);

    const auto usage = deliver<TRVPrivilegeUsageOfCouponOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetUsageOfCoupon, json(R"({"status":"1","result":{"allCount":3,"usedAmt":5}})"));
    ASSERT_TRUE(usage);
    // Missing from the reply, yet "0", while expiAmount is missing too and stays none. The
    // fallback belongs to particular fields, so a reader cannot count on it for all of them.
    EXPECT_EQ(usage->totalAmount(), QStringLiteral("0"));
    EXPECT_EQ(usage->totalCount(), QStringLiteral("3"));
    EXPECT_EQ(usage->usedAmount(), QStringLiteral("5"));
    EXPECT_EQ(usage->expiAmount(), std::nullopt);
}

TEST_F(PrivilegeAnswers, ListsThatAreNoListAreEmptyAndPagesAreStillCopied)
{
    // Each text holds the list keys data, coupons and results side by side, so the same reply can
    // be given to three different callbacks. Null, a plain text and a truly empty array all have
    // to end as an empty list.
    const char* replies[] = {
        R"({"status":"1","result":{"currentPage":"3","totalNum":"0","curPoint":"88","data":null,"coupons":null,"results":null}})",
        R"({"status":"1","result":{"currentPage":"3","totalNum":"0","curPoint":"88","data":"x","coupons":[],"results":"x"}})",
    };
    for (const char* text : replies) {
        SCOPED_TRACE(text);
        const auto history = deliver<TRVPointDetailListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetPointDetail, json(text));
        ASSERT_TRUE(history);
        EXPECT_TRUE(history->results().isEmpty());
        // The page fields are read independently of the list, so a broken list does not cost the
        // listener its page number or point total.
        EXPECT_EQ(history->pageNumber(), QStringLiteral("3"));
        EXPECT_EQ(history->currentTotalPoint(), QStringLiteral("88"));
        // The copy takes the fields of the history record itself but not the status and message it
        // shares with other records. The reply's status is "1", and still the copy's status has to
        // be none.
        const TRVPointDetailListOutputUIData copy = ownFieldsCopy(*history);
        EXPECT_EQ(copy.pageNumber(), QStringLiteral("3"));
        EXPECT_EQ(copy.status(), std::nullopt);
        EXPECT_EQ(copy.message(), std::nullopt);
        EXPECT_TRUE(deliver<TRVPrivilegeCouponsListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetCoupon, json(text))
                        ->coupons()
                        .isEmpty());
        EXPECT_TRUE(deliver<TRVOutSidePrivilegeListOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetMyCoupons, json(text))
                        ->results()
                        .isEmpty());
    }
}

// The text "1" and the number 1 both count as checked in. Everything else, including "Y" and a
// missing key, counts as not checked in, so an unclear reply never shows a check-in that the
// server did not confirm.
TEST_F(PrivilegeAnswers, TheCheckInFlagIsSetOnlyByOne)
{
    struct Case
    {
        const char* reply;
        bool checkedIn;
    } cases[] = {
        {R"({"status":"1","result":{"signInStatus":"1"}})", true},
        {R"({"status":"1","result":{"signInStatus":1}})", true},
        {R"({"status":"1","result":{"signInStatus":"0"}})", false},
        {R"({"status":"1","result":{}})", false},
        {R"({"status":"1","result":{"signInStatus":"Y"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto status = deliver<TRVCheckInStatusOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetCheckinStatus, json(c.reply));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->checkInStatus(), c.checkedIn);
    }
}

// Runs the same three answers through each callback. Code "001" is broadcast twice, first as an
// expired login and then under the call's own name. Code "002" and a failed exchange are broadcast
// once each, which makes four in total. The guest order behaves differently, as its expired login
// is heard alone.
TEST_F(PrivilegeAnswers, AnExpiredLoginIsHeardFirstOnlyForItsCodeAndAFailedExchangeSaysNetworkError)
{
    // Ties each callback to its broadcast name, so two callbacks mixed up would show in the names
    // compared below.
    const std::pair<Forwarder, const char*> answers[] = {
        {&TRVServiceManager::TRVHttpService_OnGetCoupon, "GetCouponsListDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetUserPoint, "GetScoreDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetPointDetail, "GetPointDetailListDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetPointRule, "GetScoreRuleDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetCheckinStatus, "GetCheckStatusDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnCheckin, "EarnScoreByCheckinDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetUsageOfCoupon, "GetUsageOfCouponDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetUserCoupons, "GetOrderPrivilegeDetailDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetMyCoupons, "GetOutSidePrivilegeListDidFinished"},
    };
    for (const auto& [forward, broadcast] : answers) {
        SCOPED_TRACE(broadcast);
        // One listener serves all rounds, and the comparison expects exactly the four broadcasts
        // of this one.
        listener.heard.clear();
        (fixture.service.manager.*forward)({Error::success(), json(R"({"status":"0","errCode":"001","message":"请重新登录"})")});
        (fixture.service.manager.*forward)({Error::success(), json(R"({"status":"0","errCode":"002","message":"失败"})")});
        (fixture.service.manager.*forward)({Error(QStringLiteral("net"), -1001, QStringLiteral("down")), {}});
        // All three answers are handed in before the clock settles, so the comparison also shows
        // that their order is kept.
        testing_support::clock().settle();
        ASSERT_EQ(listener.names(), (QStringList{"AuthorizeFaildDidFinished", broadcast, broadcast, broadcast}));
        EXPECT_EQ(listener.heard[0].record, listener.heard[1].record);
        EXPECT_EQ(listener.heard[2].message, QStringLiteral("失败"));
        // A failed exchange has no reply to take a status from, so it is none rather than "0".
        // That is how a listener can tell it from a refusal, which brings the server's own
        // message.
        EXPECT_EQ(listener.heard[3].status, std::nullopt);
        EXPECT_EQ(listener.heard[3].message, QStringLiteral("网络异常"));
    }
}

// Fields never set still appear as keys with empty texts, as the history record shows with only
// its page filled in. The coupon list record is the exception: its dictionary is empty, so the
// keys seen in the coupon requests are not taken from it.
TEST(PrivilegeRequestParameters, EveryKeyIsThereAndACopyCarriesTheFields)
{
    TRVPointDetailListInputNetData history;
    history.setPageNumber(QStringLiteral("2"));
    EXPECT_EQ(history.paramsDictionary(),
              (QVariantMap{{"memNo", ""}, {"currentPage", "2"}, {"pageSize", ""}, {"type", ""}}));
    TRVPrivilegeScoreInputNetData score;
    score.setUserID(QStringLiteral("100000001"));
    EXPECT_EQ(score.paramsDictionary(), (QVariantMap{{"memNo", "100000001"}}));
    TRVPrivilegeCouponsListInputNetData couponList;
    EXPECT_TRUE(couponList.paramsDictionary().isEmpty()) << "the coupon list record names no key";
    TRVOrderPrivilegeDetailInputNetData detail;
    detail.setCouponsID(QStringLiteral("PT1"));
    const auto copied = detail.copy();
    // The cast checks that the copy kept its full type and was not cut down to a base. The pointer
    // does not own the object, so copied has to stay in scope while it is used.
    auto* copy = dynamic_cast<TRVOrderPrivilegeDetailInputNetData*>(copied.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->couponsID(), QStringLiteral("PT1"));
}

} // namespace
