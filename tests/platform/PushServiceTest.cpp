/*
 * Checks how push services hand tokens and payloads to a PushReceiver and announce registration,
 * login and messages on the notification centre. LocalPushService is fed through files in an inbox
 * folder, FakePushService by direct calls. Answers arrive through the main queue, so a test makes
 * its calls, turns the shared test clock, and then compares what the two recorders collected. A
 * second service object stands for the next start of the application: what it still knows was kept
 * outside the first one.
 */
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakePushService.h"
#include "push/LocalPushService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace platform;

namespace {

// Keeps tokens and payloads in order of arrival, so a test can check the count as well as the
// content and notice a double delivery.
class RecordingReceiver : public QObject, public PushReceiver
{
public:
    void didRegisterForRemoteNotifications(const QByteArray& deviceToken) override
    {
        tokens.append(deviceToken);
    }
    void didReceiveRemoteNotification(const QVariantMap& payload) override { payloads.append(payload); }

    QList<QByteArray> tokens;
    QList<QVariantMap> payloads;
};

// Everything the push service announces on the notification centre, in order.
class Announcements
{
public:
    // Observing starts here, so an instance has to exist before the service under test acts, or
    // earlier announcements are missed.
    Announcements()
    {
        for (const QString& name :
             {PushService::networkDidRegisterNotification(), PushService::networkDidLoginNotification(),
              PushService::networkDidReceiveMessageNotification()}) {
            NotificationCenter::defaultCenter().addObserver(
                &m_receiver, name, [this](const Notification& n) { seen.append(n); });
        }
    }
    QStringList names() const
    {
        QStringList out;
        for (const Notification& n : seen)
            out << n.name;
        return out;
    }

    QList<Notification> seen;

private:
    // Declared after seen and so destroyed before it. As a QObject it also makes the class
    // uncopyable, which keeps the this captured by the observers pointing at the right object.
    QObject m_receiver;
};

// Returns void because ASSERT_TRUE needs it; a failed open ends this helper but not the calling
// test. The file is closed on return, so the bytes are written out before the clock moves on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create its folder, and the inbox may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(LocalPushService, AnswersARegistrationWithATokenOfThisDevice)
{
    RecordingReceiver receiver;
    LocalPushService push;
    push.setReceiver(&receiver);
    push.registerForRemoteNotificationTypes(PushService::Badge | PushService::Sound | PushService::Alert);
    EXPECT_TRUE(receiver.tokens.isEmpty()); // the platform answers later, on the main queue
    testing_support::clock().settle();
    // Badge, Sound and Alert combined give 7, so the whole mask is kept and not just one of its
    // flags.
    EXPECT_EQ(push.registeredNotificationTypes(), 7);

    // Another service object asking for other types must still get the same 32 bytes: the token
    // depends on neither the object nor the mask.
    LocalPushService again;
    again.setReceiver(&receiver);
    again.registerForRemoteNotificationTypes(PushService::Alert);
    testing_support::clock().settle();
    ASSERT_EQ(receiver.tokens.size(), 2);
    EXPECT_EQ(receiver.tokens[0].size(), 32);
    EXPECT_EQ(receiver.tokens[0], receiver.tokens[1]);
}

TEST(LocalPushService, LogsInOnlyOnceSetUpWithATokenAndKeepsItsRegistrationID)
{
    Announcements announcements;
    // Lives outside the block so the ID can be compared after the first service is destroyed,
    // which plays the end of a run.
    QString firstID;
    {
        LocalPushService push;
        EXPECT_TRUE(push.registrationID().isEmpty());
        // The token comes before the setup here and after it in the restarted service below. Login
        // needs both, and the token given early is remembered, since the setup alone completes it.
        push.registerDeviceToken(QByteArrayLiteral("token"));
        testing_support::clock().settle();
        EXPECT_TRUE(announcements.seen.isEmpty()); // not set up yet
        push.setupWithLaunchOptions({});
        testing_support::clock().settle();
        EXPECT_EQ(announcements.names(), (QStringList{PushService::networkDidRegisterNotification(),
                                                      PushService::networkDidLoginNotification()}));
        firstID = push.registrationID();
        EXPECT_EQ(firstID.size(), 19);
        EXPECT_FALSE(firstID.contains(QRegularExpression(QStringLiteral("[^0-9a-f]"))));
        push.registerDeviceToken(QByteArrayLiteral("token")); // a second token does not log in again
        testing_support::clock().settle();
        EXPECT_EQ(announcements.seen.size(), 2);
    }
    LocalPushService restarted; // the next start of the application
    // Known before any setup or token, so the ID was read back from storage and not issued again
    // by a login.
    EXPECT_EQ(restarted.registrationID(), firstID);
    restarted.setupWithLaunchOptions({});
    restarted.registerDeviceToken(QByteArrayLiteral("token"));
    testing_support::clock().settle();
    EXPECT_EQ(restarted.registrationID(), firstID);
}

TEST(LocalPushService, DeliversWhatIsDroppedIntoItsInbox)
{
    RecordingReceiver receiver;
    Announcements announcements;
    LocalPushService push;
    push.setReceiver(&receiver);
    push.setupWithLaunchOptions({});
    testing_support::clock().settle();
    // Drops whatever the setup announced, so the counts below cover the inbox alone.
    announcements.seen.clear();

    const QString inbox = LocalPushService::inboxFolder();
    // The last field is the file's name after one pass over the inbox. A plain .json object goes
    // to the receiver, a .message.json to the notification centre; both are renamed to .delivered.
    // Broken JSON is rejected, and so is "[1,2]", which parses but is a list and not an object.
    // The last two files keep their names.
    const struct
    {
        const char* name;
        QByteArray content;
        const char* becomes;
    } files[] = {
        {"1-route.json", R"({"type":"80","bno":"612345678901","aps":{"alert":"已签收"}})",
         "1-route.json.delivered"},
        {"2-courier.message.json", R"({"type":"101","employeeCode":"E7"})",
         "2-courier.message.json.delivered"},
        {"3-broken.json", "{\"type\":", "3-broken.json.rejected"},
        {"4-list.json", "[1,2]", "4-list.json.rejected"},
        {"launch.json", R"({"type":"002"})", "launch.json"}, // only read at start
        {"notes.txt", "not for the service", "notes.txt"},
    };
    for (const auto& f : files)
        writeFile(inbox + QLatin1Char('/') + QLatin1String(f.name), f.content);

    // Pins the period from both sides: nothing has arrived one millisecond early, and the next
    // millisecond brings the pass that takes the files.
    testing_support::clock().advance(LocalPushService::InboxPeriodMs - 1);
    EXPECT_TRUE(receiver.payloads.isEmpty());
    testing_support::clock().advance(1);

    ASSERT_EQ(receiver.payloads.size(), 1);
    EXPECT_EQ(receiver.payloads[0].value(QStringLiteral("bno")), QStringLiteral("612345678901"));
    EXPECT_EQ(receiver.payloads[0].value(QStringLiteral("aps")).toMap().value(QStringLiteral("alert")),
              QStringLiteral("已签收"));
    // Comparing the whole list shows that the courier message was announced once and that the
    // route payload, which went to the receiver, was not announced too.
    ASSERT_EQ(announcements.names(), QStringList{PushService::networkDidReceiveMessageNotification()});
    EXPECT_EQ(announcements.seen[0].userInfo.value(QStringLiteral("employeeCode")), QStringLiteral("E7"));
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(QFile::exists(inbox + QLatin1Char('/') + QLatin1String(f.becomes)));
    }

    testing_support::clock().advance(LocalPushService::InboxPeriodMs * 3); // nothing is taken twice
    EXPECT_EQ(receiver.payloads.size(), 1);
    EXPECT_EQ(announcements.seen.size(), 1);
}

TEST(LocalPushService, ReadsTheLaunchPayloadOnceAndOnlyAtStart)
{
    {
        LocalPushService push;
        EXPECT_TRUE(push.launchOptions().isEmpty()); // an ordinary start
    }
    // Written before the next service is constructed, because the file counts as part of that
    // service's start.
    writeFile(LocalPushService::inboxFolder() + QStringLiteral("/launch.json"),
              R"({"type":"002","bno":"1"})");
    LocalPushService push;
    const QVariantMap options = push.launchOptions();
    // The file's content sits one level down, under the launch key, in the form
    // setupWithLaunchOptions() is given.
    EXPECT_EQ(options.value(PushService::remoteNotificationLaunchKey()).toMap().value(QStringLiteral("type")),
              QStringLiteral("002"));
    EXPECT_EQ(push.launchOptions(), options); // the same start, asked again
    EXPECT_FALSE(QFile::exists(LocalPushService::inboxFolder() + QStringLiteral("/launch.json")));
    EXPECT_TRUE(LocalPushService().launchOptions().isEmpty()); // the next start
}

TEST(PushService, DeliversNothingToAReceiverOrFromAServiceThatIsGone)
{
    // Held by pointer so it can be destroyed between the delivery and the turn of the queue. This
    // half has no expectation of its own: it passes when settle() returns without a call into the
    // dead receiver.
    auto receiver = std::make_unique<RecordingReceiver>();
    RecordingReceiver survivor;
    fakes::FakePushService push;
    push.setReceiver(receiver.get());
    push.deliverRemoteNotification({{QStringLiteral("type"), QStringLiteral("3")}});
    receiver.reset(); // a receiver destroyed without clearing itself is not called
    testing_support::clock().settle();

    // The reverse case: the service goes while a payload and a token answer are pending. The
    // receiver lives on, so a late call would be recorded in it.
    auto gone = std::make_unique<fakes::FakePushService>();
    gone->setReceiver(&survivor);
    gone->deliverRemoteNotification({{QStringLiteral("type"), QStringLiteral("3")}});
    gone->registerForRemoteNotificationTypes(PushService::Alert);
    gone.reset();
    testing_support::clock().settle();
    EXPECT_TRUE(survivor.payloads.isEmpty());
    EXPECT_TRUE(survivor.tokens.isEmpty());
}

TEST(FakePushService, RecordsTheApplicationsCallsAndDeliversTheTestsPayloads)
{
    RecordingReceiver receiver;
    Announcements announcements;
    fakes::FakePushService push;
    // Has to be set before launchOptions() is read for the setup below.
    push.setLaunchNotification({{QStringLiteral("type"), QStringLiteral("002")}});
    push.setReceiver(&receiver);
    push.registerForRemoteNotificationTypes(7);
    push.setupWithLaunchOptions(push.launchOptions());
    push.setApplicationIconBadgeNumber(0);
    testing_support::clock().settle();
    ASSERT_EQ(receiver.tokens, QList<QByteArray>{fakes::FakePushService::platformToken()});
    // The test plays the application here, handing the token it received back to the service.
    push.registerDeviceToken(receiver.tokens[0]);
    EXPECT_TRUE(push.isSetUp());
    EXPECT_EQ(push.deviceToken(), fakes::FakePushService::platformToken());
    EXPECT_TRUE(push.setupOptions().contains(PushService::remoteNotificationLaunchKey()));
    // Unlike the local service, the fake does not log in by itself once it has a setup and a
    // token; the ID stays empty until the test calls login().
    EXPECT_TRUE(push.registrationID().isEmpty());

    push.login(QStringLiteral("reg-1"));
    // The two deliveries take different ways: this one is announced on the notification centre,
    // the next goes to the receiver, hence one payload there and three announcements in all.
    push.deliverMessage({{QStringLiteral("type"), QStringLiteral("130")}});
    push.deliverRemoteNotification({{QStringLiteral("type"), QStringLiteral("80")}});
    testing_support::clock().settle();
    EXPECT_EQ(push.registrationID(), QStringLiteral("reg-1"));
    EXPECT_EQ(announcements.names(), (QStringList{PushService::networkDidRegisterNotification(),
                                                  PushService::networkDidLoginNotification(),
                                                  PushService::networkDidReceiveMessageNotification()}));
    ASSERT_EQ(receiver.payloads.size(), 1);
    // The recording receiver does not pass payloads on, so the test reports this one as handled
    // itself.
    push.handleRemoteNotification(receiver.payloads[0]);
    EXPECT_EQ(push.handledPayloads(), receiver.payloads);
}
