/*
 * Checks the platform layer's basic services against real files, threads and the Qt event loop:
 * errors, start-up environment, folders, home lock, stored defaults, notifications, timers and
 * resources. Much of what is checked is process-wide state (the home folder, the standard
 * defaults, the default notification center, the installed scheduler, the resource root), so a
 * test that swaps one of these puts the usual one back before it ends. Timer tests mostly move a
 * manual clock by exact amounts, while the Qt scheduler tests install the real one and wait on the
 * event loop. Tests of persistence write, synchronize, drop the standard instance and read again,
 * so that the values come from the file and not from memory.
 */
#include "Error.h"
#include "EventLoop.h"
#include "Folders.h"
#include "HomeLock.h"
#include "NotificationCenter.h"
#include "Resources.h"
#include "Scheduler.h"
#include "StartupEnvironment.h"
#include "TestSupport.h"
#include "UserDefaults.h"
#include "media/MediaEngine.h"
#include "photos/FolderPhotoLibrary.h"
#include "photos/MediaMoviePlayer.h"
#include "sound/LocalSoundPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcessEnvironment>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(Error, SuccessIsCodeZeroAndNotAnError)
{
    // A success still carries its domain, and its text is compared letter for letter, so the
    // spelling "successed" is part of what callers get.
    const Error ok = Error::success(QStringLiteral("HttpEngine"));
    EXPECT_EQ(ok.code(), 0);
    EXPECT_EQ(ok.description(), QStringLiteral("successed"));
    EXPECT_FALSE(ok.isError());

    // A negative code counts as an error too: -10001 here, so isError() cannot be a test for codes
    // above zero.
    const Error timeout(QStringLiteral("HttpEngine"), -10001, QStringLiteral("http engine is timeout"));
    EXPECT_TRUE(timeout.isError());
    EXPECT_EQ(timeout.domain(), QStringLiteral("HttpEngine"));
}

// The tests' main sets the environment as the program's does: the main thread
// runs on Qt's own loop, which wakes once for all the events posted before it
// runs, and so do threads started later; events posted from either reach the
// main thread.
TEST(EventLoop, TheMainThreadAndLaterThreadsRunOnQtsOwnLoop)
{
    EXPECT_TRUE(platform::usesQtEventLoop());

    int delivered = 0;
    bool workerOnQtsLoop = false;
    QObject receiver;
    // These 50 calls are queued before the main loop turns; with the one the worker posts, 51 must
    // arrive.
    for (int i = 0; i < 50; ++i)
        QMetaObject::invokeMethod(&receiver, [&delivered] { ++delivered; }, Qt::QueuedConnection);
    QThread* worker = QThread::create([&] {
        workerOnQtsLoop = platform::usesQtEventLoop();
        QMetaObject::invokeMethod(&receiver, [&delivered] { ++delivered; }, Qt::QueuedConnection);
    });
    worker->start();
    // Waiting blocks the main thread without running its loop, so the queued calls stay pending
    // until processEvents(). It also ensures that the worker has finished writing workerOnQtsLoop
    // before it is read below.
    worker->wait();
    delete worker;
    testing_support::processEvents();
    EXPECT_EQ(delivered, 51);
    EXPECT_TRUE(workerOnQtsLoop);
}

// The start-up step sets the media backend, the event loop and, as root, the
// web engine's sandbox flag; whatever the user set is kept as it is.
TEST(StartupEnvironment, SetsWhatTheProgramNeedsAndKeepsWhatTheUserSet)
{
    using Settings = QList<StartupEnvironment::Setting>;
    // The expected settings are compared as a list, so their order counts: backend, event loop,
    // then engine flags. The rows also fix what counts as set: an empty QT_NO_GLIB is the user's
    // choice and is kept, but an empty QT_MEDIA_BACKEND is replaced. For root, --no-sandbox is
    // added after flags that lack it ("--disable-gpu" becomes "--disable-gpu --no-sandbox"), and
    // flags that already have it are left alone.
    const struct
    {
        const char* name;
        QStringList inherited; // NAME=value
        bool root;
        Settings expected;
    } cases[] = {
        {"nothing set, a user", {}, false, {{"QT_MEDIA_BACKEND", "ffmpeg"}, {"QT_NO_GLIB", "1"}}},
        {"nothing set, root",
         {},
         true,
         {{"QT_MEDIA_BACKEND", "ffmpeg"}, {"QT_NO_GLIB", "1"}, {"QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox"}}},
        {"the user's choices",
         {"QT_MEDIA_BACKEND=gstreamer", "QT_NO_GLIB=", "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --v=1"},
         true,
         {}},
        {"an empty backend is no choice", {"QT_MEDIA_BACKEND=", "QT_NO_GLIB=yes"}, false,
         {{"QT_MEDIA_BACKEND", "ffmpeg"}}},
        {"root with other engine flags",
         {"QT_MEDIA_BACKEND=ffmpeg", "QT_NO_GLIB=1", "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"},
         true,
         {{"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox"}}},
        {"engine flags of a user", {"QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu"}, false,
         {{"QT_MEDIA_BACKEND", "ffmpeg"}, {"QT_NO_GLIB", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A default-constructed environment is empty, so the variables of the process running the
        // tests cannot leak into a case.
        QProcessEnvironment inherited;
        // The entry is split at its first equals sign only:
        // "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --v=1" keeps "--no-sandbox --v=1" whole as its
        // value.
        for (const QString& entry : c.inherited)
            inherited.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        const Settings settings = StartupEnvironment::settings(inherited, c.root);
        EXPECT_EQ(settings, c.expected);
        // Once they are set, the step has nothing more to set.
        for (const StartupEnvironment::Setting& setting : settings)
            inherited.insert(QString::fromLatin1(setting.name), QString::fromLocal8Bit(setting.value));
        EXPECT_TRUE(StartupEnvironment::settings(inherited, c.root).isEmpty());
    }
}

// The tests' main ran the step before the application object existed; the
// application's start-up functions, the media library, the photo library's
// readers and players have changed nothing of it since.
TEST(StartupEnvironment, NothingChangesTheEnvironmentAfterTheStep)
{
    // Taken before anything below is built, as the state the final comparison must find unchanged.
    const QStringList before = QProcessEnvironment::systemEnvironment().toStringList();
    EXPECT_TRUE(StartupEnvironment::settings(QProcessEnvironment::systemEnvironment(), ::geteuid() == 0).isEmpty())
        << "the environment is the one the step made";
    // Being set is enough for this variable, even if empty, while the backend must also have a
    // value; the step draws the same distinction.
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    EXPECT_FALSE(qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"));
    {
        // The objects live in a block of their own so that their destructors have run, too, before
        // the environment is compared.
        FolderPhotoLibrary library;
        MediaMoviePlayer player(QUrl::fromLocalFile(testing_support::homeFolder() + QStringLiteral("/none.avi")));
        LocalSoundPlayer sounds;
        sounds.playSystemSound(QStringLiteral(":/resources/sounds/beep.wav"));
        ASSERT_NE(mediaEngine(), nullptr);
    }
    // Work the objects left queued on the main thread gets its turn first, so a change made late
    // would still be seen.
    testing_support::processEvents();
    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), before);
}

TEST(Folders, AllFoldersLieUnderTheHomeAndExist)
{
    const QString home = testing_support::homeFolder();
    // Folders::home() answers with an absolute path, so the expected one is made absolute before
    // the two are compared.
    EXPECT_EQ(Folders::home(), QDir(home).absolutePath());
    for (const QString& folder : {Folders::documents(), Folders::caches(), Folders::preferences()}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(folder.startsWith(Folders::home()));
        EXPECT_TRUE(QDir(folder).exists());
    }
}

// A home is held by one lock at a time, whoever else asks (the lock is taken
// through a descriptor of its own, so a second claim in this same process is
// refused as another program's would be); letting go frees it. A lock file
// left behind, naming a process that is alive (the first one), holds nothing.
TEST(HomeLock, OneHolderPerHomeAndALeftFileHoldsNothing)
{
    const QString home = testing_support::homeFolder() + QStringLiteral("/held");
    const QString other = testing_support::homeFolder() + QStringLiteral("/other");
    // Opening a file for writing does not create its folder, so Library must exist before the
    // leftover lock file can be written there.
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Library")));
    {
        // The inner block closes the file, which flushes the "1" to disk before the first claim is
        // made.
        QFile left(HomeLock::lockFilePath(home));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("1\n");
    }
    {
        const HomeLock first(home);
        ASSERT_EQ(first.outcome(), HomeLock::Outcome::Held) << first.refusal().toStdString();
        EXPECT_TRUE(first.refusal().isEmpty());

        // The same folder spelled with a trailing "/." must meet the same lock; otherwise two
        // spellings of one path would give two holders.
        const HomeLock second(home + QStringLiteral("/."));
        EXPECT_EQ(second.outcome(), HomeLock::Outcome::InUse);
        // The holder is reported as this process, not as process 1, whose number the leftover file
        // contained.
        EXPECT_EQ(second.holder(), static_cast<qint64>(::getpid()));
        EXPECT_TRUE(second.refusal().contains(QDir(home).absolutePath())) << second.refusal().toStdString();
        EXPECT_TRUE(second.refusal().contains(QString::number(::getpid()))) << second.refusal().toStdString();

        // Nothing here creates this home beforehand, so a held lock also means that the claim made
        // the folders it needed.
        const HomeLock elsewhere(other);
        EXPECT_EQ(elsewhere.outcome(), HomeLock::Outcome::Held) << "another home is another lock";
    }
    // The first holder was destroyed at the end of the block above, which is what frees the home
    // for this claim.
    const HomeLock again(home);
    EXPECT_EQ(again.outcome(), HomeLock::Outcome::Held) << "let go with its holder";

    // A home that cannot hold the lock file (a file where its Library folder goes) is not taken either.
    const QString blocked = testing_support::homeFolder() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkpath(blocked));
    {
        QFile file(blocked + QStringLiteral("/Library"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const HomeLock refused(blocked);
    // A lock that cannot be made is told apart from one that somebody else holds: Failed here,
    // InUse above.
    EXPECT_EQ(refused.outcome(), HomeLock::Outcome::Failed);
    EXPECT_TRUE(refused.refusal().contains(blocked)) << refused.refusal().toStdString();
}

TEST(UserDefaults, KeepsEachKindOfValueAcrossReopening)
{
    {
        UserDefaults& defaults = UserDefaults::standard();
        // The text mixes an apostrophe, a comma, quotes and an equals sign, characters a text file
        // format may use for its own syntax. The lists below do the same for structure: "a,b" must
        // stay one element, a single element must stay a list, and an empty list must not turn
        // into an absent key.
        defaults.setString(QStringLiteral("UserID"), QStringLiteral("Xi'an, \"quoted\" = 1"));
        defaults.setBoolean(QStringLiteral("IsFirstStartUp"), false);
        defaults.setInteger(QStringLiteral("CountryCode"), 7);
        defaults.setStringList(QStringLiteral("History"), {QStringLiteral("a,b"), QStringLiteral("c")});
        defaults.setStringList(QStringLiteral("One"), {QStringLiteral("only")});
        defaults.setStringList(QStringLiteral("None"), {});
        ASSERT_TRUE(defaults.synchronize());
    }
    // Drops the instance in memory, so the next standard() has to read the file. The earlier
    // reference was confined to its block because it must not be used after this.
    UserDefaults::resetStandard();
    UserDefaults& reopened = UserDefaults::standard();
    // The getters return optionals, and an empty optional equals no plain value. The checks for
    // false and for the empty list therefore fail if the key was lost, instead of passing by
    // default.
    EXPECT_EQ(reopened.string(QStringLiteral("UserID")), QStringLiteral("Xi'an, \"quoted\" = 1"));
    EXPECT_EQ(reopened.boolean(QStringLiteral("IsFirstStartUp")), false);
    EXPECT_EQ(reopened.integer(QStringLiteral("CountryCode")), 7);
    EXPECT_EQ(reopened.stringList(QStringLiteral("History")), (QStringList{QStringLiteral("a,b"), QStringLiteral("c")}));
    EXPECT_EQ(reopened.stringList(QStringLiteral("One")), QStringList{QStringLiteral("only")});
    EXPECT_EQ(reopened.stringList(QStringLiteral("None")), QStringList{});
}

TEST(UserDefaults, AbsentKeysHaveNoValueAndRemoveForgets)
{
    UserDefaults& defaults = UserDefaults::standard();
    EXPECT_FALSE(defaults.string(QStringLiteral("missing")).has_value());
    EXPECT_FALSE(defaults.boolean(QStringLiteral("missing")).has_value());
    EXPECT_FALSE(defaults.integer(QStringLiteral("missing")).has_value());
    EXPECT_FALSE(defaults.stringList(QStringLiteral("missing")).has_value());

    defaults.setString(QStringLiteral("k"), QString());
    EXPECT_EQ(defaults.string(QStringLiteral("k")), QString()); // present but empty is not absent
    defaults.remove(QStringLiteral("k"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("k")));
}

TEST(UserDefaults, ReadsIntegersAndBooleansStoredAsEachOther)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setBoolean(QStringLiteral("b"), true);
    defaults.setInteger(QStringLiteral("i"), 0);
    // A flag reads as 1 when asked for as a number. The other way round zero is false and a
    // nonzero number is true, shown with 2 so that it is not only 1 that counts.
    EXPECT_EQ(defaults.integer(QStringLiteral("b")), 1);
    EXPECT_EQ(defaults.boolean(QStringLiteral("i")), false);
    defaults.setInteger(QStringLiteral("i"), 2);
    EXPECT_EQ(defaults.boolean(QStringLiteral("i")), true);
}

TEST(UserDefaults, ANewHomeHasItsOwnStore)
{
    UserDefaults::standard().setString(QStringLiteral("k"), QStringLiteral("v"));
    // The value has to be in the first home's file before the home changes, since it is read back
    // from there at the end.
    UserDefaults::standard().synchronize();
    const QString first = Folders::home();
    QTemporaryDir other;
    // Changing the home is enough to change the store. That is why standard() is called afresh
    // each time here and no reference is kept across the change.
    Folders::setHome(other.path());
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("k")));
    // The first home comes back while the temporary folder still exists; that folder is deleted
    // when the test ends.
    Folders::setHome(first);
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("k")), QStringLiteral("v"));
}

namespace {

// Which file is in place: the store writes a new file and renames it over the old one.
ino_t fileInPlace(const QString& path)
{
    // The inode number tells a replaced file from an untouched one. The new file exists beside the
    // old one until the rename, so the two cannot share a number. Zero stands for a file that
    // could not be examined, which the caller rejects before comparing.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// A rewrite is two synced writes, and the launch sets several values to what
// the file already holds; read back from the file, as on a later launch.
TEST(UserDefaults, SettingWhatTheFileHoldsLeavesItInPlaceAndAChangeRewritesIt)
{
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setString(QStringLiteral("s"), QStringLiteral("Xi'an"));
        defaults.setBoolean(QStringLiteral("b"), false);
        defaults.setInteger(QStringLiteral("i"), 7);
        defaults.setStringList(QStringLiteral("l"), {QStringLiteral("a"), QStringLiteral("b")});
        defaults.setStringList(QStringLiteral("one"), {QStringLiteral("a")});
        defaults.setStringList(QStringLiteral("none"), {});
        ASSERT_TRUE(defaults.synchronize());
    }
    UserDefaults::resetStandard();
    UserDefaults& defaults = UserDefaults::standard();
    // The cases run in order on one store, and each sees what the earlier ones left. The rows that
    // set an equal value come first, because later rows change the same keys: "one" grows to two
    // elements, "i" goes from 7 to 8, and "s" turns from a text into a number.
    struct Case
    {
        const char* name;
        std::function<void()> set;
        bool rewrites;
    };
    const Case cases[] = {
        {"the same text", [&] { defaults.setString(QStringLiteral("s"), QStringLiteral("Xi'an")); }, false},
        {"the same flag", [&] { defaults.setBoolean(QStringLiteral("b"), false); }, false},
        {"the same number", [&] { defaults.setInteger(QStringLiteral("i"), 7); }, false},
        {"the same list", [&] { defaults.setStringList(QStringLiteral("l"), {QStringLiteral("a"), QStringLiteral("b")}); }, false},
        {"the same one-element list", [&] { defaults.setStringList(QStringLiteral("one"), {QStringLiteral("a")}); }, false},
        {"the same empty list", [&] { defaults.setStringList(QStringLiteral("none"), {}); }, false},
        {"a list where one text was", [&] { defaults.setStringList(QStringLiteral("one"), {QStringLiteral("a"), QString()}); }, true},
        {"a text where an empty list was", [&] { defaults.setString(QStringLiteral("none"), QString()); }, true},
        {"another flag", [&] { defaults.setBoolean(QStringLiteral("b"), true); }, true},
        {"another number", [&] { defaults.setInteger(QStringLiteral("i"), 8); }, true},
        {"a number where a text was", [&] { defaults.setInteger(QStringLiteral("s"), 7); }, true},
        {"a new key", [&] { defaults.setString(QStringLiteral("n"), QString()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, since a rewrite in the previous one has already put another
        // file in place.
        const ino_t before = fileInPlace(defaults.filePath());
        ASSERT_NE(before, 0u);
        c.set();
        // Synchronizing must report success even when there was nothing to write.
        ASSERT_TRUE(defaults.synchronize());
        EXPECT_EQ(fileInPlace(defaults.filePath()) != before, c.rewrites);
    }
    // The last reading comes from the file again, so it shows that the rewrites stored the new
    // values and that "l", which no case changed, came through them.
    UserDefaults::resetStandard();
    UserDefaults& reopened = UserDefaults::standard();
    EXPECT_EQ(reopened.boolean(QStringLiteral("b")), true);
    EXPECT_EQ(reopened.integer(QStringLiteral("i")), 8);
    EXPECT_EQ(reopened.integer(QStringLiteral("s")), 7);
    EXPECT_EQ(reopened.stringList(QStringLiteral("l")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(reopened.string(QStringLiteral("n")), QString());
    EXPECT_EQ(reopened.stringList(QStringLiteral("one")), (QStringList{QStringLiteral("a"), QString()}));
    EXPECT_EQ(reopened.string(QStringLiteral("none")), QString());
}

TEST(NotificationCenter, DeliversByNameWithObjectAndUserInfo)
{
    QObject receiver;
    QList<Notification> seen;
    NotificationCenter::defaultCenter().addObserver(&receiver, QStringLiteral("TRVUserLocationNotification"),
                                                    [&](const Notification& n) { seen.append(n); });
    // A post under another name must not reach the observer; the size check below would find two
    // notifications if it did.
    NotificationCenter::defaultCenter().post(QStringLiteral("Other"));
    NotificationCenter::defaultCenter().post(QStringLiteral("TRVUserLocationNotification"),
                                             QVariantMap{{QStringLiteral("cityID"), QStringLiteral("7")}},
                                             {{QStringLiteral("k"), 1}});
    // Read straight after the post with no turn of the event loop: on the main thread, delivery
    // happens inside post(). The check is an ASSERT because the lines after it index the first
    // element.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].object.toMap().value(QStringLiteral("cityID")), QStringLiteral("7"));
    EXPECT_EQ(seen[0].userInfo.value(QStringLiteral("k")), 1);
    // The callback writes to a local list that is destroyed before the receiver is, so the
    // observer is taken off while both still exist.
    NotificationCenter::defaultCenter().removeObserver(&receiver);
}

TEST(NotificationCenter, ADestroyedReceiverIsNeverCalled)
{
    int calls = 0;
    {
        QObject receiver;
        NotificationCenter::defaultCenter().addObserver(&receiver, QStringLiteral("N"), [&](const Notification&) { ++calls; });
        NotificationCenter::defaultCenter().post(QStringLiteral("N"));
    }
    NotificationCenter::defaultCenter().post(QStringLiteral("N"));
    EXPECT_EQ(calls, 1);
    // The registration goes with the receiver, without a call to removeObserver(), so dead entries
    // do not pile up under the name.
    EXPECT_EQ(NotificationCenter::defaultCenter().observerCount(QStringLiteral("N")), 0);
}

TEST(NotificationCenter, AnObserverRemovedDuringDeliveryIsSkipped)
{
    QObject first;
    // Held by pointer so that the first callback can destroy it in the middle of a delivery.
    auto second = std::make_unique<QObject>();
    QStringList order;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(&first, QStringLiteral("N"), [&](const Notification&) {
        order << QStringLiteral("first");
        second.reset();
    });
    center.addObserver(second.get(), QStringLiteral("N"), [&](const Notification&) { order << QStringLiteral("second"); });
    center.post(QStringLiteral("N"));
    // Observers are called in the order they were added, so the first one runs in time to remove
    // the second. Delivery has to check each observer just before calling it, or it would call
    // into a destroyed object.
    EXPECT_EQ(order, QStringList{QStringLiteral("first")});
    center.removeObserver(&first);
}

TEST(NotificationCenter, APostFromAnotherThreadArrivesOnTheMainThread)
{
    QObject receiver;
    QThread* deliveredOn = nullptr;
    NotificationCenter::defaultCenter().addObserver(&receiver, QStringLiteral("N"),
                                                    [&](const Notification&) { deliveredOn = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(QThread::create([] { NotificationCenter::defaultCenter().post(QStringLiteral("N")); }));
    worker->start();
    // Once the worker has finished, the post is made but not yet delivered; it needs a turn of the
    // main loop, which waitUntil() gives it.
    worker->wait();
    ASSERT_TRUE(testing_support::waitUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    NotificationCenter::defaultCenter().removeObserver(&receiver);
}

TEST(ManualScheduler, FiresDueTimersInTimeOrderAndRepeats)
{
    ManualScheduler& clock = testing_support::clock();
    QStringList fired;
    after(300, [&] { fired << QStringLiteral("300"); });
    after(100, [&] { fired << QStringLiteral("100a"); });
    after(100, [&] { fired << QStringLiteral("100b"); });
    // Runs at 250, 500 and so on, counted from the moment of scheduling.
    const auto repeating = clock.schedule(250, [&] { fired << QStringLiteral("every250"); }, nullptr, true);

    clock.advance(99);
    EXPECT_TRUE(fired.isEmpty());
    // Completes the 100 ms: a timer fires when its time is reached, not after it, and two due at
    // the same time fire in the order they were scheduled.
    clock.advance(1);
    EXPECT_EQ(fired, (QStringList{QStringLiteral("100a"), QStringLiteral("100b")}));
    // Moves the clock from 100 to 500, which passes 250, 300 and 500. The runs must come in that
    // order, although the 300 ms timer was scheduled first, and the one due exactly at the end is
    // included.
    clock.advance(400);
    EXPECT_EQ(fired, (QStringList{QStringLiteral("100a"), QStringLiteral("100b"), QStringLiteral("every250"),
                                  QStringLiteral("300"), QStringLiteral("every250")}));
    clock.cancel(repeating);
    // Without the cancel, this would add runs at 750, 1000, 1250 and 1500.
    clock.advance(1000);
    EXPECT_EQ(fired.size(), 5);
    // 99 + 1 + 400 + 1000 = 1500, which also needs the clock to stand at zero when the test
    // begins.
    EXPECT_EQ(clock.now(), 1500);
}

TEST(ManualScheduler, ATimerScheduledByATimerFiresWithinTheSameAdvance)
{
    ManualScheduler& clock = testing_support::clock();
    qint64 firedAt = -1;
    // During a callback the clock shows that timer's own due time, not the end of the advance. The
    // inner 100 ms therefore count from 100 and end at 200, still within the 250 that are
    // advanced.
    after(100, [&] { after(100, [&] { firedAt = clock.now(); }); });
    clock.advance(250);
    EXPECT_EQ(firedAt, 200);
}

TEST(ManualScheduler, DropsTimersWhoseContextIsGoneAndRunsMainQueuePosts)
{
    ManualScheduler& clock = testing_support::clock();
    int calls = 0;
    {
        QObject context;
        // The context is destroyed at the end of the block, before the 10 ms have passed, so the
        // timer must be dropped without running.
        after(10, [&] { ++calls; }, &context);
    }
    bool posted = false;
    Scheduler::post([&] { posted = true; });
    EXPECT_FALSE(posted); // a post runs when the main queue turns, never inside the call
    clock.advance(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(posted);
}

TEST(ManualScheduler, WallClockMovesWithTheManualTime)
{
    ManualScheduler& clock = testing_support::clock();
    const QDateTime start = clock.currentDateTime();
    clock.advance(30'000);
    // The date and time are as exact as the timers: 30 seconds advanced are 30 seconds on the wall
    // clock, with no real time mixed in.
    EXPECT_EQ(start.msecsTo(clock.currentDateTime()), 30'000);
}

TEST(Timer, RestartReplacesTheRunAndStopsWhenDestroyed)
{
    ManualScheduler& clock = testing_support::clock();
    int ticks = 0;
    {
        Timer countdown;
        countdown.start(1000, [&] { ++ticks; }, true);
        // Ticks at 1000 and 2000; the third would be due at 3000.
        clock.advance(2500);
        EXPECT_EQ(ticks, 2);
        // Starting again drops that third tick. The new single run is due at 3500 and adds 10,
        // giving 12; had the old run gone on as well, the count would be 13.
        countdown.start(1000, [&] { ticks += 10; });
        EXPECT_TRUE(countdown.isActive());
        clock.advance(1000);
        EXPECT_EQ(ticks, 12);
        EXPECT_FALSE(countdown.isActive());
        // Left running on purpose, so that the end of the block destroys an active timer.
        countdown.start(1000, [&] { ++ticks; }, true);
    }
    clock.advance(5000);
    EXPECT_EQ(ticks, 12);
    // The destroyed timer has also left the scheduler's list, instead of waiting there to be
    // skipped.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(Timer, OutlivingItsSchedulerIsHarmless)
{
    // Declared outside the block so that it is still alive after the scheduler it was started on
    // is gone.
    Timer timer;
    {
        ManualScheduler local;
        Scheduler::install(&local);
        timer.start(10, [] {});
        // The usual clock is installed again before the local scheduler is destroyed, so the
        // current scheduler never points to a dead object.
        Scheduler::install(&testing_support::clock());
    }
    EXPECT_FALSE(timer.isActive());
    // Stopping after the scheduler's end must not reach back to it.
    timer.stop();
}

TEST(QtScheduler, RunsADelayedTaskOnTheEventLoop)
{
    // With no scheduler installed, after() falls back to real timers on Qt's event loop, so the
    // test has to wait and cannot advance a clock.
    Scheduler::install(nullptr);
    bool fired = false;
    after(5, [&] { fired = true; });
    EXPECT_TRUE(testing_support::waitUntil([&] { return fired; }));
    Scheduler::install(&testing_support::clock());
}

// A timer whose owner is gone ends with it, a long one as much as a short one,
// repeating or not; the owner's other timers and timers without one run on.
TEST(QtScheduler, TheTimersOfAnOwnerThatIsGoneEndAtOnce)
{
    Scheduler::install(nullptr);
    Scheduler& scheduler = Scheduler::current();
    auto owner = std::make_unique<QObject>();
    QObject survivor;
    int ownerRuns = 0;
    bool survivorRan = false;
    bool freeRan = false;
    const Scheduler::TimerId minute = scheduler.schedule(60'000, [&] { ++ownerRuns; }, owner.get(), false);
    // Due after 1 ms, but no events are processed between here and the owner's end, so it gets no
    // chance to run before that.
    const Scheduler::TimerId ticking = scheduler.schedule(1, [&] { ++ownerRuns; }, owner.get(), true);
    const Scheduler::TimerId kept = scheduler.schedule(1, [&] { survivorRan = true; }, &survivor, false);
    const Scheduler::TimerId free = scheduler.schedule(1, [&] { freeRan = true; }, nullptr, false);
    EXPECT_TRUE(scheduler.isScheduled(minute));
    EXPECT_TRUE(scheduler.isScheduled(ticking));

    owner.reset();
    EXPECT_FALSE(scheduler.isScheduled(minute)) << "not left waiting for its minute";
    EXPECT_FALSE(scheduler.isScheduled(ticking));
    EXPECT_TRUE(scheduler.isScheduled(kept));
    EXPECT_TRUE(scheduler.isScheduled(free));
    // Waiting for the two surviving 1 ms timers turns the loop long enough for the owner's
    // repeating one to have shown itself, had it still been there.
    EXPECT_TRUE(testing_support::waitUntil([&] { return survivorRan && freeRan; }));
    EXPECT_EQ(ownerRuns, 0);
    Scheduler::install(&testing_support::clock());
}

// Points the resource root at the fixture folder for each test and back to the built-in resources
// afterwards, because the root is shared by the whole process.
class ResourcesTest : public testing::Test
{
protected:
    void SetUp() override { Resources::setRoot(testing_support::fixture(QStringLiteral("platform/fixtures/resources"))); }
    void TearDown() override { Resources::setRoot(QStringLiteral(":/resources")); }
};

TEST_F(ResourcesTest, LooksTextsUpPerRegionTableAndFallsBackToTheKey)
{
    struct Case
    {
        const char* key;
        const char* table;
        const char* expected;
    } cases[] = {
        {"首页", "HMT", "首頁"},
        {"首页", "Mainland", "首页"},
        {"未知", "HMT", "未知"},         // missing key
        {"首页", "Overseas", "首页"},    // missing table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Resources::localizedString(QString::fromUtf8(c.key), QString::fromUtf8(c.table)),
                  QString::fromUtf8(c.expected));
    }
    // The lookup answers with the key when it finds nothing, so its result alone cannot show that
    // a text is missing; this query can.
    EXPECT_FALSE(Resources::hasLocalizedString(QStringLiteral("未知"), QStringLiteral("HMT")));
}

TEST_F(ResourcesTest, FindsPicturesByNameWithOrWithoutExtension)
{
    EXPECT_TRUE(Resources::hasImage(QStringLiteral("dot")));
    EXPECT_EQ(Resources::image(QStringLiteral("dot.svg")).size(), QSize(4, 2));
    // An unknown name gives a null picture, which callers can test for.
    EXPECT_TRUE(Resources::image(QStringLiteral("no_such_picture")).isNull());
}

// Run alone, in a process of its own, by the test below.
TEST(Resources, DISABLED_PictureReaderProbe)
{
    // A library stays mapped once it has been loaded, so in a shared process an earlier test could
    // already have brought in the plugins. The DISABLED_ prefix keeps this one out of ordinary
    // runs.
    Resources::setRoot(testing_support::fixture(QStringLiteral("platform/fixtures/resources")));
    EXPECT_EQ(Resources::image(QStringLiteral("tile")).pixelColor(5, 3), QColor(0, 128, 128));
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("imageformats")))
        << "a PNG is read without loading Qt's image plugins";
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("libQt6Svg")));

    // The drawing comes after the checks on the PNG, since reading it loads the very library that
    // had to be absent until now.
    EXPECT_EQ(Resources::image(QStringLiteral("dot")).size(), QSize(4, 2)) << "a drawing, by the SVG plugin";
    EXPECT_TRUE(testing_support::libraryMapped(QStringLiteral("libQt6Svg")));
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("libqjpeg"))) << "the SVG plugin alone";
    Resources::setRoot(QStringLiteral(":/resources"));
}

// Pictures are read as their names' suffixes say: no image plugin is loaded
// for one that Qt reads itself, and only the SVG one for a drawing.
TEST(Resources, APictureIsReadByItsSuffixsReaderAlone)
{
    QString output;
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("Resources.DISABLED_PictureReaderProbe"), &output))
        << output.toStdString();
}

// Each picture is read once per root: the screens ask for the same icons many
// times on launch. A caller's changes stay in its own copy; a new root reads afresh.
TEST(Resources, APictureIsReadOncePerRootAndACallersChangeStaysItsOwn)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("images")));
    const QString file = root.filePath(QStringLiteral("images/pic.png"));
    // Overwrites the same file with one plain colour, so a single pixel tells which version was
    // read.
    const auto draw = [&file](QColor colour) {
        QImage image(3, 3, QImage::Format_ARGB32);
        image.fill(colour);
        return image.save(file);
    };
    ASSERT_TRUE(draw(Qt::red));
    Resources::setRoot(root.path());

    QImage first = Resources::image(QStringLiteral("pic"));
    ASSERT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    first.fill(Qt::green);
    // From here on three colours are in play: red is the picture as first read, green the caller's
    // change, blue the file on disk. Getting red again rules out both a second reading and a
    // shared copy.
    ASSERT_TRUE(draw(Qt::blue));
    EXPECT_EQ(Resources::image(QStringLiteral("pic")).pixelColor(0, 0), QColor(Qt::red))
        << "read once; the caller's change stayed in its copy";

    // Setting the root forgets the pictures even when the path is the same as before, so the blue
    // file is read now.
    Resources::setRoot(root.path());
    EXPECT_EQ(Resources::image(QStringLiteral("pic")).pixelColor(0, 0), QColor(Qt::blue));
    // Put back before the temporary folder is deleted, so that later tests do not look for
    // pictures in a folder that is gone.
    Resources::setRoot(QStringLiteral(":/resources"));
}
