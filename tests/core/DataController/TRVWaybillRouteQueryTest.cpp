#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using RouteDetail = TRVWaybillRouteDetailOutputUIData;
using Text = std::optional<QString>;

struct Step
{
    Text address, routeMsg, scanDateTime;
};

// Steps as "address|message|time", absent parts as "-".
QStringList stepsOf(const RouteDetail& detail)
{
    // An empty part leaves nothing between the bars, which keeps it apart from an absent one:
    // "|x|" has an empty address and time, "-|x|-" has neither.
    QStringList steps;
    for (const TRVWaybillRouteItemOutputUIData& step : detail.router())
        steps << QStringList{step.address().value_or("-"), step.routeMsg().value_or("-"),
                             step.scanDateTime().value_or("-")}
                     .join(u'|');
    return steps;
}

// An invalid QVariant leaves its key out of the step, while jsonNull() is valid and puts the key
// in with a null value. The tests need both, as they convert differently.
QVariantMap entry(const QVariant& address, const QVariant& message, const QVariant& time)
{
    QVariantMap e;
    if (address.isValid())
        e.insert(QStringLiteral("address"), address);
    if (message.isValid())
        e.insert(QStringLiteral("routeMsg"), message);
    if (time.isValid())
        e.insert(QStringLiteral("scanDateTime"), time);
    return e;
}

} // namespace

TEST(WaybillRouteConversion, ReplyFieldsBecomeTheRecordsTextsAndStepsKeepTheServersOrder)
{
    // The number is a qlonglong because 612345678901 doesn't fit in 32 bits. The source city is
    // left out on purpose, and exceptTime is sent to show that it isn't taken over.
    const QVariantMap full{
        {"waybillNo", qlonglong(612345678901)}, {"waybillStatus", 4},         {"waybillMessage", jsonNull()},
        {"exceptTime", "2026-12-10 18:00"},     {"destCityName", "北京市"},    {"productType", "标准快递"},
        {"stubTag", "1"},                       {"wqsImageTag", "Y"},          {"isSms", "N"},
        {"router", QVariantList{entry("上海", "<b>快件</b> 已 揽收", "2026-12-08 09:12:40"),
                                entry(jsonNull(), "\t到达 <i>转运中心</i>\t", jsonNull()),
                                entry(QVariant(), QVariant(), "2026-12-10 11:26:09")}}};
    const RouteDetail d = TRVWaybillDataController().waybillDetailDataWithDictionary(
        waybillReply("1", full, "ok"), Error::success());

    EXPECT_EQ(d.status(), QStringLiteral("1"));
    // These fields are optionals, and one without a value never equals a text, so expecting ""
    // also asserts that the field is present.
    EXPECT_EQ(d.errorCode(), QStringLiteral(""));
    EXPECT_EQ(d.message(), QStringLiteral("ok"));
    EXPECT_EQ(d.waybillID(), QStringLiteral("612345678901")) << "a number arrives as its digits";
    EXPECT_EQ(d.waybillStatus(), QStringLiteral("4"));
    EXPECT_EQ(d.waybillMessage(), QStringLiteral("")) << "JSON null arrives as the empty text";
    EXPECT_EQ(d.exceptTime(), std::nullopt) << "this answer never fills the expected time";
    EXPECT_EQ(d.sourceCityName(), std::nullopt) << "a key left out stays absent";
    EXPECT_EQ(d.destCityName(), QStringLiteral("北京市"));
    EXPECT_EQ(d.productType(), QStringLiteral("标准快递"));
    EXPECT_EQ(d.stubTag(), QStringLiteral("1"));
    EXPECT_EQ(d.wqsImageTag(), QStringLiteral("Y"));
    EXPECT_EQ(d.isSms(), QStringLiteral("N"));
    // Messages lose their tags, tabs and inner spaces, so "<b>快件</b> 已 揽收" becomes "快件已揽收", while
    // the time keeps its space. In the second step the null address and time turn into empty
    // texts; in the third the missing keys stay absent.
    EXPECT_EQ(stepsOf(d), (QStringList{"上海|快件已揽收|2026-12-08 09:12:40", "|到达转运中心|",
                                       "-|-|2026-12-10 11:26:09"}));
    EXPECT_FALSE(d.dataDictionary());
}

TEST(WaybillRouteConversion, ARouterThatIsNoListAndAReplyWithoutResultGiveNoSteps)
{
    struct Case
    {
        const char* name;
        QVariantMap reply;
        Error error;
        Text status, message, waybillID;
    };
    // Each router case keeps a readable number, to show that an unusable router costs the steps
    // and nothing else.
    const QVariantMap number{{"waybillNo", "612345678903"}};
    auto withRouter = [&](const QVariant& router) {
        QVariantMap result = number;
        if (router.isValid())
            result.insert(QStringLiteral("router"), router);
        return waybillReply("1", result);
    };
    // An empty message stays empty when the status is "1". The last two rows have neither status
    // nor message and get "网络异常" instead; the refusal's own error text, "some params are
    // incorrect", isn't shown.
    const Case cases[] = {
        {"router as text", withRouter("none"), Error::success(), "1", "", "612345678903"},
        {"router null", withRouter(jsonNull()), Error::success(), "1", "", "612345678903"},
        {"router empty", withRouter(QVariantList()), Error::success(), "1", "", "612345678903"},
        {"router absent", withRouter(QVariant()), Error::success(), "1", "", "612345678903"},
        {"result null", waybillReply("0", jsonNull(), "查无此运单"), Error::success(), "0", "查无此运单", std::nullopt},
        {"result absent", waybillReply("0", QVariant(), "查无此运单"), Error::success(), "0", "查无此运单", std::nullopt},
        {"refused arguments", refusedReply(), refusedArguments(), std::nullopt, "网络异常", std::nullopt},
        // A failure is never shown with an empty message.
        {"a reply that could not be decoded", QVariantMap(), Error::success(), std::nullopt, "网络异常", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteDetail d = TRVWaybillDataController().waybillDetailDataWithDictionary(c.reply, c.error);
        EXPECT_EQ(d.status(), c.status);
        EXPECT_EQ(d.message(), c.message);
        EXPECT_EQ(d.waybillID(), c.waybillID);
        EXPECT_TRUE(d.router().isEmpty());
    }
}

TEST(WaybillRouteConversion, ACopyKeepsTheWaybillAndItsStepsButNotTheAnswersStatus)
{
    const RouteDetail d = TRVWaybillDataController().waybillDetailDataWithDictionary(
        waybillReply("1", QVariantMap{{"waybillNo", "612345678902"}, {"router", QVariantList{entry("广州", "揽收", "t")}}},
                     "ok"),
        Error::success());
    // The source has status "1" and message "ok", so the absent values below are the copy's doing
    // and not the reply's.
    const RouteDetail copy = ownFieldsCopy(d);
    EXPECT_EQ(copy.waybillID(), QStringLiteral("612345678902"));
    EXPECT_EQ(stepsOf(copy), QStringList{"广州|揽收|t"});
    EXPECT_EQ(copy.status(), std::nullopt);
    EXPECT_EQ(copy.message(), std::nullopt);
    EXPECT_EQ(copy.errorCode(), std::nullopt);
}

// --- Against the stand-in server --------------------------------------------

namespace {

class RouteQuery : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&listener);
    }
    // Makes the asynchronous search read like a plain call: it returns the newest record, or
    // nothing if none is heard before the wait runs out.
    std::optional<RouteDetail> query(const QString& number)
    {
        TRVWaybillRouteDetailInputUIData input;
        input.setWaybillID(number);
        // Counted before the search starts, so that a record broadcast during the call itself is
        // noticed too. With one record held from an earlier query, the wait ends when there are
        // two.
        const size_t before = listener.records.size();
        facade().searchWaybillDetailWithData(&input);
        if (!testing_support::waitUntil([&] { return listener.records.size() > before; }))
            return std::nullopt;
        return listener.records.back().record;
    }

    CapturingListener<RouteDetail> listener;
};

} // namespace

TEST_F(RouteQuery, AnyoneCanFollowAWaybillAndGetsItsWholeRouteCleaned)
{
    struct Case
    {
        const char* name;
        std::optional<QString> member;
        QString memNoSent;
    };
    // The case without a member has to come first: the ID set for the second case isn't cleared by
    // the loop.
    const Case cases[] = {{"nobody logged in", std::nullopt, ""}, {"a member", "M20001", "M20001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.member)
            TRVPersistentManager::getInstance().setM_userID(*c.member);
        const std::optional<RouteDetail> d = query(QStringLiteral("612345678901"));
        ASSERT_TRUE(d);
        const auto sent = server().requestLog().last(QStringLiteral("waybill.querywaybill"));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->params.value("memNo"), c.memNoSent);
        EXPECT_EQ(sent->params.value("waybillNo"), QStringLiteral("612345678901"));

        EXPECT_EQ(d->status(), QStringLiteral("1"));
        EXPECT_EQ(d->waybillID(), QStringLiteral("612345678901"));
        EXPECT_EQ(d->waybillStatus(), QStringLiteral("4"));
        EXPECT_EQ(d->exceptTime(), std::nullopt) << "sent by the server, never taken";
        EXPECT_EQ(d->wqsImageTag(), QStringLiteral("Y"));
        EXPECT_EQ(d->isSms(), QStringLiteral("N"));
        // Has to stop the test on a wrong size, since first() and last() need a list that isn't
        // empty.
        ASSERT_EQ(d->router().size(), 6);
        EXPECT_EQ(d->router().first().routeMsg(), QStringLiteral("快件已被张师傅揽收"));
        EXPECT_EQ(d->router().last().routeMsg(), QStringLiteral("快件已签收，签收人：本人")) << "the latest step last";
        EXPECT_EQ(listener.names().count(QStringLiteral("AuthorizeFaildDidFinished")), 0);
    }
}

TEST_F(RouteQuery, UnknownAndEmptyNumbersAreFailuresAndNoRecordMeansNoRequest)
{
    // Here the server itself answers, with status "0" and its own message. The empty number below
    // fails before a request is made, so its record has no status and the general message.
    const std::optional<RouteDetail> unknown = query(QStringLiteral("600000000000"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status(), QStringLiteral("0"));
    EXPECT_EQ(unknown->message(), QStringLiteral("查无此运单：600000000000"));
    EXPECT_TRUE(unknown->router().isEmpty());

    // The unknown number has left a request in the log; without clearing it the checks for no
    // request would fail.
    server().requestLog().clear();
    const std::optional<RouteDetail> empty = query(QString());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status(), std::nullopt);
    EXPECT_EQ(empty->message(), QStringLiteral("网络异常"));
    EXPECT_TRUE(server().requestLog().requests().isEmpty()) << "the service manager refuses an empty number";

    const size_t heard = listener.records.size();
    facade().searchWaybillDetailWithData(nullptr);
    // Nothing is expected, so there is no record to wait for. Settling the clock and processing
    // events gives a late broadcast or request the chance to show up before the counts are
    // compared.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(listener.records.size(), heard);
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}

TEST_F(RouteQuery, AnExceptionShipmentHasAnEmptyStatusAndItsMarkedUpStepsCleaned)
{
    const std::optional<RouteDetail> d = query(QStringLiteral("612345678905"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->status(), QStringLiteral("1"));
    // The status is present but empty, which is not the same as a missing one, and the query as a
    // whole still counts as a success.
    EXPECT_EQ(d->waybillStatus(), QStringLiteral(""));
    // Guards the at() calls below, which need an index inside the list; indexes 1 and 2 are the
    // second and the last step.
    ASSERT_EQ(d->router().size(), 3);
    EXPECT_EQ(d->router().at(1).routeMsg(), QStringLiteral("快件异常：收件地址不详，请联系客服"));
    EXPECT_EQ(d->router().at(2).routeMsg(), QStringLiteral("快件滞留待处理"));
}
