/*
 * Drives courier requests through the facade against a local server and checks what is sent and
 * what listeners hear back. Fixture tests log a member in, call the facade, wait for a broadcast,
 * then look at the request log or the record that came with it. Refusals take two paths: a bad
 * flower or egg record is dropped in silence, while a rating without a member is still answered,
 * but without a status. The converter test needs neither server nor facade and feeds reply maps in
 * directly.
 */
#include "OrderTestSupport.h"

#include "DataController/Courier/DataModel/UI/TRVCourierInputUIData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "DataController/Courier/TRVCourierDataController.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

const QString kCourierWaybill = QStringLiteral("612345678901"); // carried by E1001

// Side 0 is expected to go out as type R and side 1 as type S, while side 2 is refused. Tag fields
// are filled for evaluation 3 alone, so the flower and egg cases run without them.
TRVFlowerEggsInputUIData mark(const char* evaluateType, std::optional<QString> operationType, int side = 0)
{
    TRVFlowerEggsInputUIData data;
    data.setUserID(QStringLiteral("someone-else")); // never sent
    data.setWaybillID(kCourierWaybill);
    data.setEmployID(QStringLiteral("E1001"));
    data.setEmployName(QStringLiteral("张师傅"));
    data.setEvaluateType(QString::fromUtf8(evaluateType));
    data.setOperationType(operationType);
    data.setWaybillType(side);
    // Wrapping the pointer in a QByteArray compares characters; a bare == would compare two
    // addresses.
    if (QByteArray(evaluateType) == "3") {
        data.setTagID(QStringLiteral("T2"));
        data.setTagName(QStringLiteral("速度快"));
    }
    return data;
}

// The base SetUp comes first so that login and registration act on the environment it prepares.
// Nothing removes the listener by hand, because a destroyed listener drops out of the facade's
// list by itself.
class CourierFamily : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        logInAs(kSampleMember);
        facade().addObserver(&listener);
    }
    RecordingListener listener;
};

TEST_F(CourierFamily, EachRequestSendsWhatTheServerExpectsOrNothingAtAll)
{
    struct Case
    {
        const char* name;
        std::function<void(TRVDataControllerManager&)> ask;
        const char* method; // nullptr: nothing is sent and nothing is heard
        // Only the keys listed here are compared. An expected empty string also matches an absent
        // key, since a missing value turns into an empty string.
        std::map<QString, QString> params;
        const char* broadcast;
    };
    const auto detail = [](bool sendOut) {
        return [sendOut](TRVDataControllerManager& f) {
            TRVCourierDetailInputUIData d;
            d.setWaybillID(kCourierWaybill);
            d.setIsSendOut(sendOut);
            f.getCourierDetailWithData(&d);
        };
    };
    // The closure holds its own copy of the record, so the address given to the facade stays valid
    // while the loop waits for the answer.
    const auto give = [](TRVFlowerEggsInputUIData d) {
        return [d](TRVDataControllerManager& f) { f.sendFlowerEggsWithData(&d); };
    };
    // The first five rows are sent, the last five are dropped. Flowers (1) and eggs (0) are
    // refused without an operation or with operation 2, while a tag (3) passes with none.
    const Case cases[] = {
        {"the courier of a sent waybill", detail(true), "user.getEmpInfo",
         {{"memNo", "100000001"}, {"waybillNo", "612345678901"}, {"type", "S"}}, "GetCourierDetailDidFinished"},
        {"the courier of a received waybill", detail(false), "user.getEmpInfo", {{"type", "R"}},
         "GetCourierDetailDidFinished"},
        {"flowers taken back", give(mark("1", QStringLiteral("0"))), "user.sendFlowersEggs",
         {{"memNo", "100000001"}, {"evaluateType", "1"}, {"isAdd", "0"}, {"empNo", "E1001"}, {"type", "R"}},
         "SendFlowerEggsDidFinished"},
        {"eggs given on a sent waybill", give(mark("0", QStringLiteral("1"), 1)), "user.sendFlowersEggs",
         {{"evaluateType", "0"}, {"isAdd", "1"}, {"type", "S"}}, "SendFlowerEggsDidFinished"},
        {"a tag needs no operation", give(mark("3", std::nullopt)), "user.sendFlowersEggs",
         {{"evaluateType", "3"}, {"isAdd", ""}, {"tagId", "T2"}, {"tagName", "速度快"}}, "SendFlowerEggsDidFinished"},
        {"flowers without an operation", give(mark("1", std::nullopt)), nullptr, {}, ""},
        {"eggs with an unknown operation", give(mark("0", QStringLiteral("2"))), nullptr, {}, ""},
        {"an unknown evaluation", give(mark("2", QStringLiteral("1"))), nullptr, {}, ""},
        {"an unknown side", give(mark("1", QStringLiteral("1"), 2)), nullptr, {}, ""},
        {"no record", [](TRVDataControllerManager& f) { f.sendFlowerEggsWithData(nullptr); }, nullptr, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers from the previous case would end the wait below at once and be judged as this
        // case's result.
        server().requestLog().clear();
        listener.heard.clear();
        c.ask(facade());
        if (!c.method) {
            // Silence cannot be waited for, so pending events are run to give a queued request or
            // broadcast its chance to appear before the checks.
            testing_support::processEvents();
            EXPECT_TRUE(listener.heard.empty());
            EXPECT_TRUE(server().requestLog().requests().isEmpty());
            continue;
        }
        ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
        EXPECT_EQ(listener.names(), QStringList{QString::fromUtf8(c.broadcast)});
        const auto request = server().requestLog().last(QString::fromUtf8(c.method));
        ASSERT_TRUE(request);
        for (const auto& [key, value] : c.params)
            EXPECT_EQ(request->params.value(key).toString(), value) << key.toStdString();
        EXPECT_EQ(listener.heard.back().status, QStringLiteral("1")) << listener.heard.back().message->toStdString();
    }
}

TEST_F(CourierFamily, TheCourierCardCarriesTheCountsAndTags)
{
    // Keeps the typed record, not just the broadcast's name. The wait below is on this listener's
    // own list, since the fixture's listener fills a different one.
    CapturingListener<TRVCourierDetailOutputUIData> cards;
    facade().addObserver(&cards);
    TRVCourierDetailInputUIData request;
    request.setWaybillID(kCourierWaybill);
    facade().getCourierDetailWithData(&request);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !cards.records.empty(); }));
    const TRVCourierDetailOutputUIData& card = cards.records.front().record;
    EXPECT_EQ(card.employID(), QStringLiteral("E1001"));
    EXPECT_EQ(card.employName(), QStringLiteral("张师傅"));
    EXPECT_EQ(card.sendFlowersCount(), QStringLiteral("2"));
    EXPECT_EQ(card.breakEggsCount(), QStringLiteral("1"));
    EXPECT_FALSE(card.results().isEmpty());
}

// One rating is submitted twice, first with nobody logged in and then by a member. The first pass
// must end in a broadcast, so that a caller waiting for it is released, yet leave the request log
// empty.
TEST_F(CourierFamily, ARatingWithoutMemberIsRefusedAndStillAnswered)
{
    logInAs(QString());
    TRVEvaluateCourierInputUIData rating;
    rating.setWaybillID(kCourierWaybill);
    rating.setEmployID(QStringLiteral("E1001"));
    rating.setEmployImage(QStringLiteral("5"));
    rating.setEmployManner(QStringLiteral("5"));
    rating.setEmploySpeed(QStringLiteral("4"));
    rating.setEmployProficiency(QStringLiteral("5"));
    facade().evaluateCourierWithData(&rating);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
    EXPECT_EQ(listener.names(), QStringList{QStringLiteral("EvaluateCourierDidFinished")});
    EXPECT_EQ(listener.heard.back().status, std::nullopt);
    EXPECT_TRUE(server().requestLog().requests().isEmpty());

    logInAs(kSampleMember);
    // Without this, the wait below would be satisfied by the refusal already heard.
    listener.heard.clear();
    facade().evaluateCourierWithData(&rating);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
    const auto sent = server().requestLog().last(QStringLiteral("user.empEvaluate"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params.value(QStringLiteral("empImage")).toString(), QStringLiteral("5"));
    EXPECT_EQ(sent->params.value(QStringLiteral("sendSpeed")).toString(), QStringLiteral("4"));
    EXPECT_EQ(sent->params.value(QStringLiteral("empCooperate")).toString(), QStringLiteral(""));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
}

TEST_F(CourierFamily, ThePicturePrefixIsKeptBySettings)
{
    CapturingListener<TRVCourierImagePrefixOutputUIData> prefixes;
    facade().addObserver(&prefixes);
    facade().getCourierImageURLPrefix();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !prefixes.records.empty(); }));
    const auto prefix = prefixes.records.front().record.urlPrefix();
    // An empty prefix would make the comparison with the stored one prove nothing.
    ASSERT_TRUE(prefix && !prefix->isEmpty());
    EXPECT_EQ(TRVPersistentManager::getInstance().m_courierImageUrlPrefix(), *prefix);
}

TEST(CourierConversion, TagsKeepTheServersOrderAndAnUnusableListIsEmpty)
{
    // T3 stands before T1 so that sorting by ID would be noticed. In the second tag the JSON null
    // count becomes an empty string, while the name that is not there stays nullopt.
    const QVariantList tags{QVariantMap{{QStringLiteral("tagId"), QStringLiteral("T3")},
                                        {QStringLiteral("tagName"), QStringLiteral("很专业")},
                                        {QStringLiteral("empCount"), 4},
                                        {QStringLiteral("memCount"), 1}},
                            QVariantMap{{QStringLiteral("tagId"), QStringLiteral("T1")},
                                        {QStringLiteral("empCount"), jsonNull()}}};
    const TRVCourierDetailOutputUIData card = TRVCourierDataController().courierDetailDataWithDictionary(
        waybillReply(QStringLiteral("1"), QVariantMap{{QStringLiteral("empNo"), QStringLiteral("E9")},
                                                      {QStringLiteral("breakEggsSum"), 0},
                                                      {QStringLiteral("results"), tags}}),
        Error());
    ASSERT_EQ(card.results().size(), 2);
    EXPECT_EQ(card.results()[0].tagID(), QStringLiteral("T3"));
    EXPECT_EQ(card.results()[0].employCount(), QStringLiteral("4"));
    EXPECT_EQ(card.results()[0].memberCount(), QStringLiteral("1"));
    EXPECT_EQ(card.results()[1].employCount(), QStringLiteral(""));
    EXPECT_EQ(card.results()[1].tagName(), std::nullopt);
    EXPECT_EQ(card.breakEggsCount(), QStringLiteral("0"));
    EXPECT_EQ(card.mobile(), std::nullopt);

    // The invalid QVariant stands for a reply without the key, as it is not inserted. In each case
    // the count of 3 is still read, so a bad list does not spoil the rest.
    for (const QVariant& unusable : {QVariant(), jsonNull(), QVariant(QStringLiteral("x")), QVariant(QVariantList())}) {
        QVariantMap result{{QStringLiteral("sendFlowersSum"), 3}};
        if (unusable.isValid())
            result.insert(QStringLiteral("results"), unusable);
        const TRVFlowerEggsOutputUIData counts =
            TRVCourierDataController().flowerEggsDataWithDictionary(waybillReply(QStringLiteral("1"), result), Error());
        EXPECT_TRUE(counts.results().isEmpty());
        EXPECT_EQ(counts.sendFlowersCount(), QStringLiteral("3"));
    }
}

} // namespace
