#include "DataControllerTestSupport.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "Common/TRVDeviceInfo.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVLanxShareOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVServerTimeOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"
#include "DataController/Push/DataModel/UI/TRVJPushInputUIData.h"
#include "DataController/Setting/DataModel/UI/TRVAdviceInputUIData.h"
#include "DataController/Welcome/DataModel/UI/TRVWelcomeOutputUIData.h"

#include "Scheduler.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

namespace {

const QString kFamilySampleMember = QStringLiteral("100000001"); // the stand-in server's sample member
const QString kSampleUserName = QStringLiteral("13800138000");

// The system family's operations against the stand-in server.
class SystemFamily : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&listener);
    }
    // Waits for `count` broadcasts, then lets every request end and whatever
    // else was posted be heard, so that a broadcast too many shows.
    void awaitAnswers(size_t count)
    {
        // EXPECT rather than ASSERT: after a missing broadcast the queue is still drained, and the
        // caller's comparison of names then shows what did arrive. With a count of 0 this passes
        // at once, so the silent cases rely entirely on the draining below.
        EXPECT_TRUE(hears(count));
        TRVHttpQueue& queue = service().httpQueue();
        // An ASSERT in a helper leaves only the helper, so the calling test still runs its own
        // checks after a timeout here.
        ASSERT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        testing_support::processEvents();
        testing_support::clock().settle();
    }
    // At least `count`, not exactly: one broadcast too many must not turn into a timeout, since
    // the comparison of names reports it more clearly.
    bool hears(size_t count)
    {
        return testing_support::waitUntil([&] { return listener.heard.size() >= count; });
    }
    // What the server received of `method`: its parameters; none when it was not sent.
    std::optional<QVariantMap> sent(const QString& method)
    {
        // Only the latest request of that name is looked up, so a test running several cases has
        // to clear the log or it would see an earlier case's request.
        const auto request = server().requestLog().last(method);
        return request ? std::optional<QVariantMap>(request->params) : std::nullopt;
    }

    RecordingListener listener;
};

// Writes the three member fields the share link is built from. An absent value removes its key
// instead of storing an empty text, so nothing of the previous case's member is left behind.
void storeMember(const std::optional<QString>& userID, const std::optional<QString>& userName,
                 const std::optional<QString>& nickName)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    const std::pair<QString, std::optional<QString>> fields[] = {
        {QStringLiteral("UserID"), userID}, {QStringLiteral("UserName"), userName}, {QStringLiteral("NickName"), nickName}};
    for (const auto& [key, value] : fields) {
        if (value)
            defaults.setString(key, *value);
        else
            defaults.remove(key);
    }
}

} // namespace

// Hears the refresh as a record holding the table's keys, then reads the same table back through
// the persistent class, which shows that it was stored and not just broadcast.
TEST_F(SystemFamily, TheURLTableRefreshIsStoredAndHeardWithoutAnExpiredLoginCheck)
{
    std::vector<QString> keys;
    listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
        // The listener gets the base type; recordAs yields null for a record of another kind,
        // which is skipped here and leaves the keys empty.
        if (const auto* urls = TRVDataControllerInterface::recordAs<TRVSystemURLListOutputUIData>(data))
            for (const auto& item : urls->results())
                keys.push_back(item.key());
    };
    facade().getSystemURL();
    ASSERT_TRUE(hears(1));
    EXPECT_EQ(listener.names(), QStringList{"GetSystemURLDidFinished"});
    // This broadcast carries no status at all, which differs from a status of "0" or "1".
    EXPECT_EQ(listener.heard.front().status, std::nullopt);
    EXPECT_EQ(keys, (std::vector<QString>{"QUBIXurl", "LanxADurl", "Lanxempurl", "Lanxtime", "LanxFWurl"}));
    EXPECT_EQ(TRVSystemURLPersistentData::getAvailableUrlWithKey(QStringLiteral("QUBIXurl")), server().rootUrl());
    EXPECT_EQ(TRVSystemURLPersistentData::getEmpUrl(), server().rootUrl() + QStringLiteral("emp/pic"));
}

// Runs the share link through complete, partial and unknown members. A missing user ID or user
// name ends in silence, a missing nickname is answered without a request, and a member the server
// does not know is asked for and then reported as an expired login.
TEST_F(SystemFamily, TheShareLinkIsAskedForTheStoredMember)
{
    struct Case
    {
        const char* name;
        std::optional<QString> userID;
        std::optional<QString> userName;
        std::optional<QString> nickName;
        // Kept apart from `heard` because the two can differ: without a nickname a broadcast comes
        // although no request went out.
        bool sent;
        QStringList heard;
        std::optional<QString> status;
        bool hasUrl;
    };
    const Case cases[] = {
        {"the sample member", kFamilySampleMember, kSampleUserName, QStringLiteral("小蓝"), true,
         {"GetLanxShareURLDidFinished"}, QStringLiteral("1"), true},
        {"logged out", std::nullopt, std::nullopt, std::nullopt, false, {}, std::nullopt, false},
        {"no user name", kFamilySampleMember, std::nullopt, QStringLiteral("小蓝"), false, {}, std::nullopt, false},
        {"no nickname: refused before sending", kFamilySampleMember, kSampleUserName, std::nullopt, false,
         {"GetLanxShareURLDidFinished"}, std::nullopt, false},
        {"a member the server no longer knows", QStringLiteral("199999999"), kSampleUserName, QStringLiteral("小蓝"), true,
         {"AuthorizeFaildDidFinished", "GetLanxShareURLDidFinished"}, QStringLiteral("0"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().requestLog().clear();
        listener.heard.clear();
        // Declared inside the loop, so a link from an earlier case cannot satisfy this one; the
        // callback is replaced each time because it captures this variable by reference.
        std::optional<QString> url;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            if (const auto* share = TRVDataControllerInterface::recordAs<TRVLanxShareOutputUIData>(data))
                url = share->url();
        };
        // The call below takes no arguments, so the stored fields are the only way to choose the
        // member.
        storeMember(c.userID, c.userName, c.nickName);

        facade().getLanxShareURL();
        EXPECT_TRUE(listener.heard.empty()) << "answers come later, never inside the call";
        awaitAnswers(c.heard.size());
        ASSERT_EQ(listener.names(), c.heard);
        const auto params = sent(QStringLiteral("qubix.getLanxShareUrl"));
        ASSERT_EQ(params.has_value(), c.sent);
        if (params) {
            // The whole map is compared, so an extra parameter fails as well as a missing one. The
            // user ID goes out as memNo and the nickname as name.
            EXPECT_EQ(*params, (QVariantMap{{"memNo", *c.userID}, {"username", kSampleUserName}, {"name", QStringLiteral("小蓝")}}));
        }
        // Nothing was heard, and back() on an empty list would be undefined.
        if (c.heard.isEmpty())
            continue;
        // The last broadcast is the operation's own; for the unknown member the login broadcast
        // stands before it.
        EXPECT_EQ(listener.heard.back().status, c.status);
        EXPECT_EQ(url.has_value(), c.hasUrl);
        if (c.hasUrl) {
            EXPECT_TRUE(url->startsWith(server().rootUrl() + QStringLiteral("share/"))) << url->toStdString();
        }
        // A refusal before sending still reaches the listener, with the network error text and no
        // status.
        if (!c.sent) {
            EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
        }
    }
}

// Starts two requests together and sorts the names before comparing, because either answer may
// come first. The records are copied out in the callback so that they can be examined after both
// broadcasts.
TEST_F(SystemFamily, ServerTimeAndVersionCheck)
{
    std::optional<QString> serverTime;
    std::optional<TRVCheckVersionOutputUIData> version;
    listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
        if (const auto* time = TRVDataControllerInterface::recordAs<TRVServerTimeOutputUIData>(data))
            serverTime = time->serverTime();
        if (const auto* check = TRVDataControllerInterface::recordAs<TRVCheckVersionOutputUIData>(data))
            version = *check;
    };
    facade().getServerTime();
    facade().checkVersion();
    awaitAnswers(2);
    QStringList heard = listener.names();
    heard.sort();
    EXPECT_EQ(heard, (QStringList{"CheckVersionDidFinished", "GetServerTimeDidFinished"})) << "in the order they came";
    ASSERT_TRUE(serverTime);
    // The time changes with each run, so only a lower bound is checked. Text that is not a number
    // converts to 0 and fails too.
    EXPECT_GT(serverTime->toLongLong(), 1704067200000LL);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status(), QStringLiteral("1"));
    EXPECT_EQ(version->currentVersion(), QStringLiteral("1.0.0"));
    EXPECT_EQ(version->platform(), QStringLiteral("iOS"));
    EXPECT_FALSE(version->offersUpdateOver(TRVDeviceInfo::clientVersion()));
    // 0.9.10 is older than the server's 1.0.0, yet no update is offered: an older client version
    // alone is not enough.
    EXPECT_FALSE(version->offersUpdateOver(QStringLiteral("0.9.10"))) << "the server says no update is needed";
    ASSERT_TRUE(sent(QStringLiteral("mobile.checkVersion")));
    // Sent without parameters is an empty map; not sent would be no map, which the line before
    // rules out.
    EXPECT_TRUE(sent(QStringLiteral("mobile.checkVersion"))->isEmpty());
}

// Runs three operations through one table. A null record is ignored without a broadcast, an
// incomplete record is answered with the network error text and no request, and a complete one is
// sent and gets the server's status and message.
TEST_F(SystemFamily, PushRegistrationWelcomeImagesAndFeedback)
{
    // The lambdas in the table hold these records by reference, so they have to be declared before
    // it and outlive the loop.
    TRVJPushInputUIData emptyID;
    TRVJPushInputUIData registration;
    registration.setRegistrationID(QStringLiteral("1a0018970a1b2c3d"));
    TRVAdviceInputUIData noText;
    noText.setName(QStringLiteral("张三"));
    TRVAdviceInputUIData textOnly;
    textOnly.setContext(QStringLiteral("查件很方便"));

    struct Case
    {
        const char* name;
        std::function<void(TRVDataControllerManager&)> call;
        const char* method;
        std::optional<QVariantMap> params; // none: nothing sent
        QStringList heard;
        std::optional<QString> status;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {"no registration record", [](TRVDataControllerManager& f) { f.registDeviceWithData(nullptr); }, "user.registrationId",
         std::nullopt, {}, std::nullopt, std::nullopt},
        {"empty registration id", [&](TRVDataControllerManager& f) { f.registDeviceWithData(&emptyID); }, "user.registrationId",
         std::nullopt, {"RegistDeviceDidFinished"}, std::nullopt, QStringLiteral("网络异常")},
        {"registration id", [&](TRVDataControllerManager& f) { f.registDeviceWithData(&registration); }, "user.registrationId",
         QVariantMap{{"registrationId", "1a0018970a1b2c3d"}}, {"RegistDeviceDidFinished"}, QStringLiteral("1"), QStringLiteral("")},
        {"welcome images", [](TRVDataControllerManager& f) { f.getWelcomeImages(); }, "welcome.getWelcomeImage",
         QVariantMap{{"code", "2"}}, {"GetWelcomeImagesDidFinished"}, QStringLiteral("1"), QStringLiteral("")},
        {"no feedback record", [](TRVDataControllerManager& f) { f.giveAdviceWithData(nullptr); }, "advice", std::nullopt, {},
         std::nullopt, std::nullopt},
        {"feedback without text", [&](TRVDataControllerManager& f) { f.giveAdviceWithData(&noText); }, "advice",
         std::nullopt, {"GiveAdviceDidFinished"}, std::nullopt, QStringLiteral("网络异常")},
        {"feedback text only", [&](TRVDataControllerManager& f) { f.giveAdviceWithData(&textOnly); }, "advice",
         QVariantMap{{"context", "查件很方便"}, {"name", ""}, {"contactDetail", ""}, {"type", ""}}, {"GiveAdviceDidFinished"},
         QStringLiteral("1"), QStringLiteral("感谢您的反馈")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().requestLog().clear();
        listener.heard.clear();
        // Starts at -1 so that no welcome record at all can be told from a record with 0 images.
        int images = -1;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            if (const auto* welcome = TRVDataControllerInterface::recordAs<TRVWelcomeOutputUIData>(data))
                images = static_cast<int>(welcome->images().size());
        };

        c.call(facade());
        awaitAnswers(c.heard.size());
        // One comparison covers both outcomes: no value means nothing was sent, otherwise the map
        // must match exactly. Feedback with text only therefore has to send name, contactDetail
        // and type as empty texts.
        EXPECT_EQ(sent(QString::fromLatin1(c.method)), c.params);
        ASSERT_EQ(listener.names(), c.heard);
        if (c.heard.isEmpty())
            continue;
        EXPECT_EQ(listener.heard.back().status, c.status);
        EXPECT_EQ(listener.heard.back().message, c.message);
        if (QLatin1String(c.method) == QLatin1String("welcome.getWelcomeImage")) {
            EXPECT_EQ(images, 2);
        }
    }
}
