/*
 * Feeds hand-made answers straight into the service manager's handlers and checks what the
 * facade's observers then hear. Each fixture test goes through one path: a pointer to a handler is
 * called with an error and a result map, the test clock is settled, and the listener registered on
 * the facade has by then received the broadcasts and their records. One table pairs handlers with
 * broadcast names so that the expired-login rule can be tried on them all, while the later tests
 * look inside the typed records. The last test needs no facade and exercises the version
 * comparison on a record filled by hand.
 */
#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVLanxShareOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVServerTimeOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"
#include "DataController/Welcome/DataModel/UI/TRVWelcomeOutputUIData.h"

#include "Error.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

struct Answer
{
    // The broadcast and handler names don't always match, as with RegistDeviceDidFinished and
    // OnUploadJPushID, so the pairing is written out by hand in the table.
    const char* broadcast;
    Forwarder forward;
    // True where a reply with status 0 and errCode 001 must also raise AuthorizeFaildDidFinished.
    // Only the system URL row has false: the same reply there gives just its own broadcast.
    bool expiredLoginRule;
};

const Answer kAnswers[] = {
    {"GetSystemURLDidFinished", &TRVServiceManager::TRVHttpService_OnGetSystemUrl, false},
    {"GetLanxShareURLDidFinished", &TRVServiceManager::TRVHttpService_OnGetLanxShareUrl, true},
    {"GetServerTimeDidFinished", &TRVServiceManager::TRVHttpService_OnGetServerTime, true},
    {"CheckVersionDidFinished", &TRVServiceManager::TRVHttpService_OnCheckVersion, true},
    {"RegistDeviceDidFinished", &TRVServiceManager::TRVHttpService_OnUploadJPushID, true},
    {"GetWelcomeImagesDidFinished", &TRVServiceManager::TRVHttpService_OnGetWelcomeImage, true},
    {"GiveAdviceDidFinished", &TRVServiceManager::TRVHttpService_OnReceiveAdvice, true},
    {"GetAdvertisementImagesDidFinished", &TRVServiceManager::TRVHttpService_OnGetAdvertisementImage, true},
};

// Answers as the service manager delivers them, to a facade of the test's own.
class SystemAnswers : public testing::Test
{
protected:
    // The listener joins before the test body runs, so observers added inside a test come after it
    // in registration order.
    void SetUp() override { fixture.facade.addObserver(&listener); }
    // The error defaults to success, which leaves the status inside the result to decide the
    // outcome. Pass an error to imitate a request that failed before any server reply.
    void deliver(Forwarder forward, const QVariantMap& result, const Error& error = Error::success())
    {
        (fixture.service.manager.*forward)({error, result});
        // Callers check what was heard right after this returns, so scheduled work has to be run
        // to its end here.
        testing_support::clock().settle();
    }
    // Delivers the reply and hands the one record the listener heard to `check`, while it lives.
    template <class Record>
    void expectRecord(Forwarder forward, const QVariantMap& result, const Error& error,
                      const std::function<void(const Record&)>& check)
    {
        // Counts every broadcast, whatever its name. A reply that triggers the expired-login rule
        // would count 2 and fail, so such replies go through deliver instead.
        int seen = 0;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            ++seen;
            const Record* record = TRVDataControllerInterface::recordAs<Record>(data);
            // A fatal assertion leaves only the lambda. A record of the wrong kind is therefore
            // still counted in seen, but check is skipped rather than given a null pointer.
            ASSERT_TRUE(record) << "a record of the family's own kind";
            check(*record);
        };
        deliver(forward, result, error);
        EXPECT_EQ(seen, 1);
        // The callback holds references to seen and check, which end with this call. Clearing it
        // keeps a later delivery in the same test from reaching them.
        listener.onHeard = nullptr;
    }

    FacadeFixture fixture;
    RecordingListener listener;
    const Error refused{QStringLiteral("TRVServiceManager"), -30000, QStringLiteral("some params are incorrect")};
};

} // namespace

// Runs 8 handlers against 5 replies, 40 deliveries through a single fixture. Only the first two
// replies count as expired, so 7 handlers broadcast twice for each of them.
TEST_F(SystemAnswers, AnExpiredLoginIsBroadcastFirstWithTheSameRecord)
{
    struct Reply
    {
        const char* name;
        // A QVariant, so that the number 0 and the text "0" can both be tried; the two must be
        // treated alike.
        QVariant status;
        // An invalid QVariant means the key is left out of the result altogether.
        QVariant errCode;
        bool expired;
    };
    // Both halves of the rule are needed: status 0 with 002 isn't an expired login, and neither is
    // 001 with status 1.
    const Reply replies[] = {
        {"0 with 001", QStringLiteral("0"), QStringLiteral("001"), true},
        {"status as a number", 0, QStringLiteral("001"), true},
        {"another error code", QStringLiteral("0"), QStringLiteral("002"), false},
        {"no error code", QStringLiteral("0"), QVariant(), false},
        {"success with 001", QStringLiteral("1"), QStringLiteral("001"), false},
    };
    for (const Answer& answer : kAnswers) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(std::string(answer.broadcast) + ", " + reply.name);
            QVariantMap result{{QStringLiteral("status"), reply.status}, {QStringLiteral("message"), QStringLiteral("请重新登录")}};
            if (reply.errCode.isValid())
                result.insert(QStringLiteral("errCode"), reply.errCode);
            // The list of heard broadcasts carries over between deliveries, and the comparison
            // below covers the whole of it.
            listener.heard.clear();
            deliver(answer.forward, result);

            const QString own = QString::fromLatin1(answer.broadcast);
            const bool twice = reply.expired && answer.expiredLoginRule;
            // List equality includes order, so the login broadcast arriving second would fail as
            // surely as its being missing.
            const QStringList expected = twice ? QStringList{QStringLiteral("AuthorizeFaildDidFinished"), own} : QStringList{own};
            EXPECT_EQ(listener.names(), expected);
            if (twice) {
                EXPECT_EQ(listener.heard.front().record, listener.heard.back().record);
            }
        }
    }
}

// The order runs by broadcast, not by observer: everyone hears the logout before anyone hears the
// version answer.
TEST_F(SystemAnswers, ExpiredLoginListenersFinishBeforeTheAnswersOwnListeners)
{
    // Both screens write to one shared log, which is what makes the interleaving between them
    // visible. Separate logs would show only each screen's own order.
    struct Screen : TRVDataControllerInterface
    {
        Screen(QString name, QStringList& log) : name(std::move(name)), log(log) {}
        void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData*) override { log << name + ":logout"; }
        void TRVDataController_CheckVersionDidFinished(const TRVOutputUIData*) override { log << name + ":version"; }
        QString name;
        QStringList& log;
    };
    // Declared ahead of the screens because they keep a reference to it and must not outlive it.
    QStringList log;
    Screen settings(QStringLiteral("settings"), log), home(QStringLiteral("home"), log);
    fixture.facade.addObserver(&settings);
    fixture.facade.addObserver(&home);
    deliver(&TRVServiceManager::TRVHttpService_OnCheckVersion,
            {{QStringLiteral("status"), QStringLiteral("0")}, {QStringLiteral("errCode"), QStringLiteral("001")}});
    // Notifying one observer completely before the next would give settings:logout,
    // settings:version, home:logout, home:version and fail here.
    EXPECT_EQ(log, (QStringList{"settings:logout", "home:logout", "settings:version", "home:version"}));
}

TEST_F(SystemAnswers, ShareLinkServerTimeAndVersionAreReadFromTheResult)
{
    expectRecord<TRVLanxShareOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetLanxShareUrl,
        {{"status", "1"}, {"errCode", ""}, {"message", "ok"}, {"result", QVariantMap{{"LanxShareUrl", "https://s.example/m/1"}}}},
        Error::success(), [](const TRVLanxShareOutputUIData& share) {
            EXPECT_EQ(share.status(), QStringLiteral("1"));
            EXPECT_EQ(share.errorCode(), QStringLiteral(""));
            EXPECT_EQ(share.message(), QStringLiteral("ok"));
            EXPECT_EQ(share.url(), QStringLiteral("https://s.example/m/1"));
            EXPECT_FALSE(share.dataDictionary());
        });
    // A refused nickname comes back as the service manager's own error: no status, no link.
    expectRecord<TRVLanxShareOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetLanxShareUrl,
                                           {{"region_code", "CN"}}, refused, [](const TRVLanxShareOutputUIData& share) {
                                               EXPECT_EQ(share.status(), std::nullopt);
                                               EXPECT_EQ(share.url(), std::nullopt);
                                               // The text carried by the error, "some params are
                                               // incorrect", doesn't reach the record; listeners
                                               // get this general network message in its place.
                                               EXPECT_EQ(share.message(), QStringLiteral("网络异常"));
                                           });
    // The status is sent as a number here and read back as text, so screens can compare it with
    // "1" in either case. The time lies far above the 32-bit limit of 2147483647, so any narrowing
    // on the way would change its digits.
    expectRecord<TRVServerTimeOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetServerTime,
        {{"status", 1}, {"result", QVariantMap{{"serverTime", qint64(1765512000123)}}}}, Error::success(),
        [](const TRVServerTimeOutputUIData& time) {
            EXPECT_EQ(time.status(), QStringLiteral("1"));
            EXPECT_EQ(time.serverTime(), QStringLiteral("1765512000123")) << "milliseconds read whole";
        });
    const QVariantMap version{{"platform", "iOS"},       {"currentVersion", "2.10"},  {"isNeedUpdate", 1},
                              {"updateType", "0"},       {"languageCode", "zh_CN"},   {"regionCode", "CN"},
                              {"updateMessage", "新版本"}, {"updateUrl", "https://apps.example/trelvo"}};
    expectRecord<TRVCheckVersionOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnCheckVersion, {{"status", "1"}, {"result", version}}, Error::success(),
        [](const TRVCheckVersionOutputUIData& v) {
            EXPECT_EQ(v.platform(), QStringLiteral("iOS"));
            EXPECT_EQ(v.currentVersion(), QStringLiteral("2.10"));
            EXPECT_EQ(v.isNeedUpdate(), QStringLiteral("1"));
            EXPECT_EQ(v.updateType(), QStringLiteral("0"));
            EXPECT_EQ(v.languageCode(), QStringLiteral("zh_CN"));
            EXPECT_EQ(v.regionCode(), QStringLiteral("CN"));
            EXPECT_EQ(v.updateMessage(), QStringLiteral("新版本"));
            EXPECT_EQ(v.updateUrl(), QStringLiteral("https://apps.example/trelvo"));
            // Version parts compare as numbers: 10 is above 9, so 2.10 is newer than 2.9. Compared
            // as plain text, "2.10" would sort before "2.9" and no update would be offered.
            EXPECT_TRUE(v.offersUpdateOver(QStringLiteral("2.9")));
        });
}

TEST_F(SystemAnswers, WelcomeImagesKeepTheirValuesAsSentAndAnyOtherImagesValueGivesNone)
{
    // The two entries differ on purpose: code is a number in one and text in the other, endTM is
    // an explicit null in the first, and the second has no startTM at all.
    const QVariantList two{QVariantMap{{"code", 2}, {"startTM", "1765512000000"}, {"endTM", QVariant::fromValue(nullptr)},
                                       {"regionCode", "CN"}, {"imageUrl", "https://img.example/w1.png"}},
                           QVariantMap{{"code", "3"}, {"imageUrl", "https://img.example/w2.png"}}};
    struct Case
    {
        const char* name;
        QVariant images;
        int count;
    };
    // Anything but a filled list must yield zero images without spoiling the answer: the record
    // still arrives, with its status intact.
    const Case cases[] = {
        {"two images", two, 2},
        {"null", QVariant::fromValue(nullptr), 0},
        {"text", QStringLiteral("none"), 0},
        {"empty list", QVariantList(), 0},
        {"absent", QVariant(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap result;
        if (c.images.isValid())
            result.insert(QStringLiteral("images"), c.images);
        expectRecord<TRVWelcomeOutputUIData>(&TRVServiceManager::TRVHttpService_OnGetWelcomeImage,
                                             {{"status", "1"}, {"result", result}}, Error::success(),
                                             [&](const TRVWelcomeOutputUIData& welcome) {
                                                 EXPECT_EQ(welcome.status(), QStringLiteral("1"));
                                                 // Fatal, so that front() and back() below are never
                                                 // reached on a list of the wrong size.
                                                 ASSERT_EQ(welcome.images().size(), c.count);
                                                 if (c.count != 2)
                                                     return;
                                                 const auto& first = welcome.images().front();
                                                 EXPECT_EQ(first.code(), QVariant(2)) << "a number stays a number";
                                                 EXPECT_EQ(first.beginTime(), QVariant(QStringLiteral("1765512000000")));
                                                 // An explicit null reads as a null value, whereas
                                                 // the key missing from the second image gives an
                                                 // invalid QVariant, checked further down.
                                                 EXPECT_TRUE(first.endTime().isNull());
                                                 EXPECT_EQ(first.regionCode(), QVariant(QStringLiteral("CN")));
                                                 EXPECT_EQ(first.imageUrl().toString(), QStringLiteral("https://img.example/w1.png"));
                                                 EXPECT_FALSE(welcome.images().back().beginTime().isValid());
                                                 EXPECT_EQ(welcome.images().back().code(), QVariant(QStringLiteral("3")));
                                             });
    }
}

// The error code is 003 rather than 001, so although both handlers follow the expired-login rule,
// each reply produces the single broadcast that expectRecord demands.
TEST_F(SystemAnswers, PushRegistrationAndFeedbackCarryTheCommonFieldsOnly)
{
    for (const Forwarder forward : {&TRVServiceManager::TRVHttpService_OnUploadJPushID, &TRVServiceManager::TRVHttpService_OnReceiveAdvice}) {
        expectRecord<TRVOutputUIData>(forward, {{"status", "0"}, {"errCode", "003"}, {"message", "内容不能为空"}}, Error::success(),
                                      [](const TRVOutputUIData& record) {
                                          EXPECT_EQ(record.status(), QStringLiteral("0"));
                                          EXPECT_EQ(record.errorCode(), QStringLiteral("003"));
                                          EXPECT_EQ(record.message(), QStringLiteral("内容不能为空"));
                                      });
        // With an error set, the result map isn't a server reply, so no status is taken from it
        // and the message is the general network one.
        expectRecord<TRVOutputUIData>(forward, {{"region_code", "CN"}}, refused, [](const TRVOutputUIData& record) {
            EXPECT_EQ(record.status(), std::nullopt);
            EXPECT_EQ(record.message(), QStringLiteral("网络异常"));
        });
    }
}

// The check runs inside the listener's callback, so reading the persistent data there shows what
// was stored at the moment of the broadcast. Read after delivery, it would pass with either order.
TEST_F(SystemAnswers, TheRefreshedURLTableIsStoredBeforeItIsHeard)
{
    const QVariantMap item{{"urlName", "接口地址"}, {"urlKey", "QUBIXurl"}, {"urlValue", "https://rpc.example/"},
                           {"effectTm", "1704067200000"}, {"presentTm", "1765512000000"}};
    expectRecord<TRVSystemURLListOutputUIData>(
        &TRVServiceManager::TRVHttpService_OnGetSystemUrl,
        {{"status", "1"}, {"result", QVariantMap{{"results", QVariantList{item}}}}}, Error::success(),
        [](const TRVSystemURLListOutputUIData& urls) {
            ASSERT_EQ(urls.results().size(), 1);
            EXPECT_EQ(urls.results().front().url(), QStringLiteral("https://rpc.example/"));
            // The reply did have status 1, so a listener can't use this record's status to tell
            // success.
            EXPECT_EQ(urls.status(), std::nullopt) << "the table's record carries no status";
            // The stored getter returns the sent urlValue with appTrv appended, while url() on the
            // record gives the value as sent.
            EXPECT_EQ(TRVSystemURLPersistentData::getQUBIXUrl(), QStringLiteral("https://rpc.example/appTrv"));
        });
}

// An offer needs three things together: status "1", isNeedUpdate "1" and a current version newer
// than the installed one.
TEST(CheckVersion, AnUpdateIsOfferedOnlyOverAnOlderVersionWhenTheServerAsks)
{
    struct Case
    {
        const char* installed;
        // An empty optional stands for a field the server never sent; a missing status or current
        // version means no offer.
        std::optional<QString> status;
        std::optional<QString> current;
        std::optional<QString> isNeedUpdate;
        bool offered;
    };
    // The first row is the only one that offers. The next two fail on the comparison, the second
    // of them because 2.10.0 equals 2.10, a trailing zero adding nothing. The other four keep 2.9
    // installed and spoil one field each.
    const Case cases[] = {
        {"2.9", QStringLiteral("1"), QStringLiteral("2.10"), QStringLiteral("1"), true},
        {"2.10", QStringLiteral("1"), QStringLiteral("2.9"), QStringLiteral("1"), false},
        {"2.10", QStringLiteral("1"), QStringLiteral("2.10.0"), QStringLiteral("1"), false},
        {"2.9", QStringLiteral("1"), QStringLiteral("2.10"), QStringLiteral("0"), false},
        {"2.9", QStringLiteral("0"), QStringLiteral("2.10"), QStringLiteral("1"), false},
        {"2.9", std::nullopt, QStringLiteral("2.10"), QStringLiteral("1"), false},
        {"2.9", QStringLiteral("1"), std::nullopt, QStringLiteral("1"), false},
    };
    for (const Case& c : cases) {
        // Four rows print the same "2.9 -> 2.10", since status and isNeedUpdate aren't in the
        // trace.
        SCOPED_TRACE(c.installed + std::string(" -> ") + c.current.value_or(QStringLiteral("none")).toStdString());
        TRVCheckVersionOutputUIData version;
        version.setStatus(c.status);
        version.setCurrentVersion(c.current);
        version.setIsNeedUpdate(c.isNeedUpdate);
        EXPECT_EQ(version.offersUpdateOver(QString::fromLatin1(c.installed)), c.offered);
    }
}
