/*
 * Runs speech recognisers on a test clock and compares what they tell with lists of lines such as
 * "600 result 6123", where the number is the time in milliseconds. A text queued with say() is
 * heard in one recognition, cut into pieces that arrive as the clock is advanced, so nothing
 * happens until a test moves or settles the clock. The service must have accepted its parameters
 * through createUtility before start() succeeds. Most tests use the local service through one
 * fixture; the last one covers the fake, where the test itself says what is heard and when it
 * ends.
 */
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakeSpeechService.h"
#include "speech/LocalSpeechService.h"
#include "speech/SpeechRecognizer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

using namespace platform;

namespace {

// Name=value pairs parted by commas. createUtility refuses a string that has no appid.
const QString appParameters = QStringLiteral("appid=c03e9f27,timeout=20000");

// Everything a recogniser tells, as short lines with the time since the listener was made.
class Listener : public QObject, public SpeechRecognizerDelegate
{
public:
    void onBeginOfSpeech() override { note(QStringLiteral("begin")); }
    void onEndOfSpeech() override { note(QStringLiteral("end of speech")); }
    // Volume changes are only counted, as lines for them would clutter the event lists that the
    // tests compare whole.
    void onVolumeChanged(int) override { ++volumes; }
    void onResults(const QVariantList& results, bool isLast) override
    {
        // The text heard is the key of the first result's map, not its value. lastKey() needs a
        // map with at least one entry, so a recogniser must not send an empty result.
        const QString text = results.value(0).toMap().lastKey();
        note(QStringLiteral("result %1%2").arg(text, isLast ? QStringLiteral(" (last)") : QString()));
        // Called after the line is noted, so the result is on record even if the callback cancels
        // or destroys the recogniser. Nothing here touches the recogniser afterwards.
        if (afterResult)
            afterResult();
    }
    void onEnd(const Error& error) override { note(QStringLiteral("end %1").arg(error.code())); }

    void note(const QString& line)
    {
        events << QStringLiteral("%1 %2").arg(testing_support::clock().now() - origin).arg(line);
    }

    // Times are counted from here because the clock runs on between the cases of a loop: after a
    // first case has advanced it by 10000, the next one's listener still notes "200 begin".
    const qint64 origin = testing_support::clock().now();
    QStringList events;
    int volumes = 0;
    std::function<void()> afterResult;
};

// A service that is set up, with one recogniser and a listener attached. The service is declared
// first, so it is built before the recogniser it creates and destroyed after it.
struct LocalSpeech
{
    // The texts in inTurn are heard once those queued with say() are used up. Left empty, and with
    // nothing queued, a recognition meets silence.
    LocalSpeech(QStringList inTurn = {}) : service(std::move(inTurn))
    {
        service.createUtility(appParameters);
        recognizer = service.createRecognizer();
        recognizer->setDelegate(&listener);
    }

    LocalSpeechService service;
    std::unique_ptr<SpeechRecognizer> recognizer;
    Listener listener;
};

} // namespace

TEST(LocalSpeech, HearsAGivenTextPieceByPieceOnTheClock)
{
    LocalSpeech speech;
    // The text is cut at white space, and a tab parts pieces as a space does, so this one gives
    // three.
    speech.service.say(QStringLiteral("6123 4567\t8901"));
    ASSERT_TRUE(speech.recognizer->start());
    EXPECT_TRUE(speech.recognizer->isListening());
    EXPECT_FALSE(speech.recognizer->start()); // already listening

    // Stopping one millisecond short proves that nothing is told early. The next step adds that
    // millisecond and three piece times, which reaches the last piece at 200 + 3 * 400 = 1400.
    testing_support::clock().advance(LocalSpeechService::BeginMs - 1);
    EXPECT_TRUE(speech.listener.events.isEmpty());
    testing_support::clock().advance(1 + 3 * LocalSpeechService::PieceMs);
    EXPECT_EQ(speech.listener.events, (QStringList{
                                          QStringLiteral("200 begin"),
                                          QStringLiteral("600 result 6123"),
                                          QStringLiteral("1000 result 4567"),
                                          QStringLiteral("1400 result 8901 (last)"),
                                          QStringLiteral("1400 end of speech"),
                                          QStringLiteral("1400 end 0"),
                                      }));
    // Three volume changes, as many as there were pieces.
    EXPECT_EQ(speech.listener.volumes, 3);
    EXPECT_FALSE(speech.recognizer->isListening());
    // A further minute shows that a finished recognition leaves nothing on the clock that would
    // still tell something.
    testing_support::clock().advance(60'000);
    EXPECT_EQ(speech.listener.events.size(), 6);
}

TEST(LocalSpeech, LeavesPunctuationOutOnlyWhenAskedTo)
{
    // With "0" both Chinese and ASCII marks are dropped and nothing is put in their place:
    // "6123-4567!" becomes "61234567", still one piece. Any other value used here, or none, leaves
    // the text as spoken.
    const struct
    {
        const char* punctuation; // the parameter's value; nullptr: not set
        const char* spoken;
        const char* heard;
    } cases[] = {
        {"0", "上海市，浦东新区。", "上海市浦东新区"},
        {"0", "6123-4567!", "61234567"},
        {"asr_ptt", "上海市，浦东新区。", "上海市，浦东新区。"},
        {nullptr, "6123-4567!", "6123-4567!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoken);
        LocalSpeech speech;
        speech.recognizer->setParameter(QStringLiteral("iat"), SpeechRecognizer::domainKey());
        if (c.punctuation)
            speech.recognizer->setParameter(QString::fromUtf8(c.punctuation),
                                            SpeechRecognizer::punctuationKey());
        speech.service.say(QString::fromUtf8(c.spoken));
        ASSERT_TRUE(speech.recognizer->start());
        // None of the spoken texts holds white space, so each is a single piece and its first
        // result is already the last.
        testing_support::clock().advance(LocalSpeechService::BeginMs + LocalSpeechService::PieceMs);
        ASSERT_GE(speech.listener.events.size(), 2);
        // Event 0 is the begin and event 1 the result. Only the end of the line is compared, which
        // leaves its time out of this test.
        EXPECT_TRUE(speech.listener.events[1].endsWith(
            QStringLiteral("result ") + QString::fromUtf8(c.heard) + QStringLiteral(" (last)")))
            << speech.listener.events[1].toStdString();
    }
}

TEST(LocalSpeech, EndsWithNoSpeechAfterTheBeginSilence)
{
    const struct
    {
        const char* silence; // nullptr: the default
        qint64 endsAt;
    } cases[] = {{nullptr, LocalSpeechService::DefaultBeginSilenceMs}, {"3000", 3000}, {"nonsense", 5000}};
    // Nothing is queued in these cases, so the recogniser waits out the silence. A value that is
    // not a number does not end the wait at once: "nonsense" still gives 5000 ms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endsAt);
        LocalSpeech speech;
        if (c.silence)
            speech.recognizer->setParameter(QString::fromUtf8(c.silence),
                                            SpeechRecognizer::beginSilenceKey());
        ASSERT_TRUE(speech.recognizer->start());
        testing_support::clock().advance(c.endsAt - 1);
        EXPECT_TRUE(speech.listener.events.isEmpty());
        testing_support::clock().advance(1);
        // The end is the one line told: with no speech there is neither a begin nor an end of
        // speech before it.
        EXPECT_EQ(speech.listener.events,
                  QStringList{QStringLiteral("%1 end %2").arg(c.endsAt).arg(SpeechRecognizer::NoSpeech)});
    }
}

TEST(LocalSpeech, RefusesToStartBeforeTheServiceIsSetUp)
{
    LocalSpeechService service;
    EXPECT_FALSE(service.createUtility(QStringLiteral("timeout=20000"))); // no application id
    EXPECT_FALSE(service.createUtility(QString()));
    Listener listener;
    std::unique_ptr<SpeechRecognizer> recognizer = service.createRecognizer();
    recognizer->setDelegate(&listener);
    // A text is waiting, so the refusal below cannot come from a lack of speech.
    service.say(QStringLiteral("612345678901"));
    EXPECT_FALSE(recognizer->start());
    EXPECT_FALSE(recognizer->isListening());
    EXPECT_TRUE(listener.events.isEmpty()); // told at the next turn, not inside start()
    // Settling runs what is due now without moving the time, which is why the error is noted at 0.
    testing_support::clock().settle();
    EXPECT_EQ(listener.events, QStringList{QStringLiteral("0 end %1").arg(SpeechRecognizer::NotReady)});

    // Spaces around names and values are trimmed. The recogniser made before this call can start
    // after it, so set-up is judged at start() and not when the recogniser is created.
    EXPECT_TRUE(service.createUtility(QStringLiteral(" appid = c03e9f27 ,timeout=20000")));
    EXPECT_EQ(service.utilityParameter(QStringLiteral("appid")), QStringLiteral("c03e9f27"));
    EXPECT_EQ(service.utilityParameter(QStringLiteral("timeout")), QStringLiteral("20000"));
    EXPECT_TRUE(recognizer->start());
}

TEST(LocalSpeech, StopHearsTheRestAtOnceAndCancelHearsNothingMore)
{
    {
        LocalSpeech speech;
        speech.service.say(QStringLiteral("61 23 45"));
        speech.recognizer->start();
        testing_support::clock().advance(LocalSpeechService::BeginMs + LocalSpeechService::PieceMs);
        // Stopped at 600, after the first of three pieces. The other two are not lost but told at
        // the same moment, the final one marked as last, and the recognition ends with code 0 as
        // if it had run its course.
        speech.recognizer->stop();
        testing_support::clock().settle();
        EXPECT_EQ(speech.listener.events,
                  (QStringList{QStringLiteral("200 begin"), QStringLiteral("600 result 61"),
                               QStringLiteral("600 result 23"), QStringLiteral("600 result 45 (last)"),
                               QStringLiteral("600 end of speech"), QStringLiteral("600 end 0")}));
    }
    {
        LocalSpeech speech;
        speech.service.say(QStringLiteral("61 23 45"));
        speech.recognizer->start();
        testing_support::clock().advance(LocalSpeechService::BeginMs + LocalSpeechService::PieceMs);
        speech.recognizer->cancel();
        EXPECT_FALSE(speech.recognizer->isListening());
        testing_support::clock().advance(60'000);
        // The begin and the first piece are all there is: after cancel() not even an end is told,
        // so a caller must not wait for one.
        EXPECT_EQ(speech.listener.events.size(), 2);
    }
    {
        // Stopped before anything was heard: nothing was said.
        LocalSpeech speech;
        speech.recognizer->start();
        // Without a text, stop() ends the wait at time 0 with the same error that the silence
        // would have brought later.
        speech.recognizer->stop();
        testing_support::clock().settle();
        EXPECT_EQ(speech.listener.events,
                  QStringList{QStringLiteral("0 end %1").arg(SpeechRecognizer::NoSpeech)});
    }
}

TEST(LocalSpeech, ADelegateMayCancelOrDestroyTheRecognizerInsideAResult)
{
    // The recogniser calls its delegate while still working through its pieces, so after each call
    // it must find out whether it was cancelled or no longer exists before it goes on. Both ways
    // of telling are tried: piece by piece on the clock, and all the rest at once after stop().
    const struct
    {
        const char* name;
        bool destroy;    // else cancel
        bool stopAtOnce; // stop() tells the rest in one go
        // The lists end with the first result, as the second piece and the end must not follow. In
        // the stopping cases the begin stands at 0 too, since stop() comes before the 200 ms have
        // passed.
        QStringList events;
    } cases[] = {
        {"cancel", false, false, {QStringLiteral("200 begin"), QStringLiteral("600 result 61")}},
        {"destroy", true, false, {QStringLiteral("200 begin"), QStringLiteral("600 result 61")}},
        {"cancel while stopping", false, true, {QStringLiteral("0 begin"), QStringLiteral("0 result 61")}},
        {"destroy while stopping", true, true, {QStringLiteral("0 begin"), QStringLiteral("0 result 61")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalSpeech speech;
        speech.listener.afterResult = [&speech, &c] {
            // This frees the recogniser while its own call to the delegate is still running.
            if (c.destroy)
                speech.recognizer.reset();
            else
                speech.recognizer->cancel();
        };
        // Two pieces are needed, so that one is left which would wrongly be told if the recogniser
        // went on.
        speech.service.say(QStringLiteral("61 23"));
        speech.recognizer->start();
        if (c.stopAtOnce)
            speech.recognizer->stop();
        testing_support::clock().advance(10'000);
        EXPECT_EQ(speech.listener.events, c.events);
    }
}

TEST(LocalSpeech, HearsTheEnvironmentsTextsInTurnAfterTheQueuedOnes)
{
    LocalSpeech speech({QStringLiteral("one"), QStringLiteral("two")});
    speech.service.say(QStringLiteral("queued"));
    QStringList heard;
    speech.listener.afterResult = [&] {
        // The third word of a line such as "600 result one (last)" is the text itself. This works
        // because the texts here are single words.
        heard << speech.listener.events.last().section(QLatin1Char(' '), 2, 2);
    };
    // Four rounds for three texts show the order: the queued one first, then the given two, then
    // the first of those again.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(speech.recognizer->start());
        // Long enough for a single piece and its end, so the next start() is not refused as
        // already listening.
        testing_support::clock().advance(LocalSpeechService::BeginMs + LocalSpeechService::PieceMs);
    }
    EXPECT_EQ(heard, (QStringList{QStringLiteral("queued"), QStringLiteral("one"), QStringLiteral("two"),
                                  QStringLiteral("one")}));

    // The bar parts whole texts, while a space stays inside its text and later parts the pieces.
    qputenv("TRELVO_SPEECH", "612345678901|6123 4567");
    const std::unique_ptr<LocalSpeechService> fromEnvironment = LocalSpeechService::fromEnvironment();
    // The variable belongs to the whole process, so it is removed at once. The texts are still
    // there afterwards because the service has read them by now.
    qunsetenv("TRELVO_SPEECH");
    EXPECT_EQ(fromEnvironment->takeSpeech(), QStringLiteral("612345678901"));
    EXPECT_EQ(fromEnvironment->takeSpeech(), QStringLiteral("6123 4567"));
}

TEST(LocalSpeech, LogsOnlyFromLevelZeroIntoTheLogFolder)
{
    const QString folder = testing_support::homeFolder() + QStringLiteral("/Library/Caches");
    const QString logFile = folder + QStringLiteral("/speech.log");
    // The order matters: the file stays once it is written, so level 0 run first would make the
    // check for -1 fail.
    for (int level : {-1, 0}) {
        SCOPED_TRACE(level);
        LocalSpeech speech;
        speech.service.setLogLevel(level);
        speech.service.setLogFolder(folder);
        speech.service.say(QStringLiteral("61"));
        speech.recognizer->start();
        testing_support::clock().advance(10'000);
        EXPECT_EQ(QFile::exists(logFile), level >= 0);
    }
    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 2); // listening, ended
}

TEST(FakeSpeech, DeliversWhatTheTestSaysOnlyWhileListening)
{
    fakes::FakeSpeechService service;
    service.setLogLevel(-1);
    EXPECT_TRUE(service.createUtility(appParameters));
    EXPECT_EQ(service.utilityParameters(), appParameters);
    EXPECT_EQ(service.lastRecognizer(), nullptr);

    Listener listener;
    std::unique_ptr<SpeechRecognizer> recognizer = service.createRecognizer();
    recognizer->setDelegate(&listener);
    fakes::FakeSpeechRecognizer* fake = service.lastRecognizer();
    // The caller owns the recogniser and the service only points to the same object, so the
    // pointer is good only until recognizer is reset.
    ASSERT_EQ(fake, recognizer.get());

    EXPECT_FALSE(fake->hear(QStringLiteral("lost"))); // not listening yet
    recognizer->start();
    EXPECT_TRUE(fake->hear(QStringLiteral("6123")));
    EXPECT_TRUE(fake->hear(QStringLiteral("4567"), true));
    fake->finish();
    recognizer->start();
    recognizer->cancel();
    EXPECT_FALSE(fake->hear(QStringLiteral("after cancel")));
    // Only the first recognition ended with finish(), so the list below holds a single begin and a
    // single end. The second start shows no begin either, as nothing was heard before the cancel.
    fake->finish(); // nothing: the recognition was cancelled
    EXPECT_EQ(listener.events, (QStringList{QStringLiteral("0 begin"), QStringLiteral("0 result 6123"),
                                            QStringLiteral("0 result 4567 (last)"),
                                            QStringLiteral("0 end of speech"), QStringLiteral("0 end 0")}));
    EXPECT_EQ(fake->starts(), 2);
    EXPECT_EQ(fake->cancels(), 1);

    recognizer.reset();
    // A destroyed recogniser must leave the service's list, or the service would keep a pointer to
    // freed memory.
    EXPECT_TRUE(service.recognizers().isEmpty());
}
