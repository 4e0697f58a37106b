/*
 * Pins down how the facade keeps its list of listeners and passes broadcasts on to them. A test
 * registers listeners, calls one of the facade's own broadcast methods, which relays to the list,
 * and compares the order in which names were logged. The list may change while a broadcast runs:
 * departures count at once, arrivals only from the next broadcast. Other tests cover the relay
 * methods one by one, the picture callback, nested broadcasts and the facade's links to the
 * service manager and upload queue.
 */
#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "Service/TRVUploadMediaQueue.h"

#include "Scheduler.h"

#include <gtest/gtest.h>

namespace {

// A listener that writes its name into a shared log and may act while it hears.
struct LoggingListener : TRVDataControllerInterface
{
    LoggingListener(QString name, QStringList& log) : name(std::move(name)), log(log) {}
    void TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData*) override
    {
        log << name;
        // Runs after the name is logged, so whatever the action triggers appears behind this
        // listener's own entry.
        if (whileHearing)
            whileHearing();
    }
    QString name;
    QStringList& log;
    std::function<void()> whileHearing;
};

// Something with a virtual table that is not a listener, as a screen that
// does not take answers would be.
struct PlainScreen
{
    virtual ~PlainScreen() = default;
};
// Both bases have virtual tables, so the PlainScreen part and the listener part of one object lie
// at different addresses. The registry has to recognise the object through either pointer.
struct ListeningScreen : PlainScreen, RecordingListener
{
};

class Registry : public testing::Test
{
protected:
    // The record lives on the stack and is gone when this returns, which is enough because
    // listeners are called before the relay returns.
    void broadcast()
    {
        TRVOutputUIData record;
        facade().TRVDataController_SearchWaybillDetailDidFinished(&record);
    }
    TRVDataControllerManager& facade() { return fixture.facade; }

    // Being fixture members, the facade and the log outlive the listeners that the tests create as
    // locals and that point into them.
    FacadeFixture fixture;
    QStringList log;
};

} // namespace

TEST_F(Registry, OnlyListenersAreRegisteredAndEachOnce)
{
    PlainScreen plain;
    ListeningScreen screen;
    PlainScreen* screenAsPlain = &screen;
    RecordingListener listener;

    // Six calls leave two listeners: the screen and the plain RecordingListener. The second
    // registration of the latter must not count, so the broadcast below reaches it once.
    facade().addObserver(&plain);
    facade().addObserver(nullptr);
    facade().addObserver(screenAsPlain); // declares the protocol, seen through another base
    facade().addObserver(&listener);
    facade().addObserver(&listener);
    facade().addObserver(&facade()); // it relays: as its own listener it would never stop

    EXPECT_FALSE(facade().isObserver(&plain));
    EXPECT_FALSE(facade().isObserver(nullptr));
    EXPECT_TRUE(facade().isObserver(&screen));
    EXPECT_TRUE(facade().isObserver(screenAsPlain));
    EXPECT_TRUE(facade().isObserver(&listener));
    EXPECT_FALSE(facade().isObserver(&facade()));

    broadcast();
    EXPECT_EQ(listener.names(), QStringList{QStringLiteral("SearchWaybillDetailDidFinished")});
    EXPECT_EQ(screen.names(), QStringList{QStringLiteral("SearchWaybillDetailDidFinished")});

    facade().removeObserver(&plain); // ignored
    facade().removeObserver(nullptr);
    facade().removeObserver(screenAsPlain);
    EXPECT_FALSE(facade().isObserver(&screen));
    EXPECT_TRUE(facade().isObserver(&listener));
    broadcast();
    // The listener heard both broadcasts; the screen heard only the one before its removal,
    // although it was removed through its other base.
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(screen.heard.size(), 1u);
}

TEST_F(Registry, BroadcastsAreSynchronousAndInRegistrationOrder)
{
    LoggingListener a(QStringLiteral("a"), log), b(QStringLiteral("b"), log), c(QStringLiteral("c"), log);
    facade().addObserver(&c);
    facade().addObserver(&a);
    facade().addObserver(&b);
    broadcast();
    EXPECT_EQ(log, (QStringList{"c", "a", "b"})) << "heard before the broadcast returns, nothing queued";

    // Leaving and coming back puts a listener at the end.
    facade().removeObserver(&c);
    facade().addObserver(&c);
    broadcast();
    // The first three entries belong to the earlier broadcast and are skipped.
    EXPECT_EQ(log.mid(3), (QStringList{"a", "b", "c"}));
}

TEST_F(Registry, ListenersLeavingOrJoiningDuringABroadcast)
{
    struct Case
    {
        const char* name;
        // What the first listener does while it hears the first broadcast.
        std::function<void(TRVDataControllerManager&, LoggingListener& first, std::unique_ptr<LoggingListener>& later,
                           LoggingListener& newcomer)>
            act;
        QStringList firstBroadcast;
        QStringList secondBroadcast;
    };
    // The list starts as first, later, last, and the action runs while first is hearing. Removing
    // or destroying later silences it within the same broadcast, and the walk still reaches last.
    // The newcomer is absent from the first result and last in the second. A listener that removes
    // itself has already been heard once and is missing from then on.
    const Case cases[] = {
        {"removes a later listener",
         [](TRVDataControllerManager& t, LoggingListener&, std::unique_ptr<LoggingListener>& later, LoggingListener&) {
             t.removeObserver(later.get());
         },
         {"first", "last"},
         {"first", "last"}},
        {"destroys a later listener",
         [](TRVDataControllerManager&, LoggingListener&, std::unique_ptr<LoggingListener>& later, LoggingListener&) { later.reset(); },
         {"first", "last"},
         {"first", "last"}},
        {"adds a new listener",
         [](TRVDataControllerManager& t, LoggingListener&, std::unique_ptr<LoggingListener>&, LoggingListener& newcomer) {
             t.addObserver(&newcomer);
         },
         {"first", "later", "last"},
         {"first", "later", "last", "new"}},
        {"removes itself",
         [](TRVDataControllerManager& t, LoggingListener& first, std::unique_ptr<LoggingListener>&, LoggingListener&) {
             t.removeObserver(&first);
         },
         {"first", "later", "last"},
         {"later", "last"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList heard;
        LoggingListener first(QStringLiteral("first"), heard), last(QStringLiteral("last"), heard);
        LoggingListener newcomer(QStringLiteral("new"), heard);
        // Held by pointer so that a case can destroy it in the middle of a broadcast.
        auto later = std::make_unique<LoggingListener>(QStringLiteral("later"), heard);
        facade().addObserver(&first);
        facade().addObserver(later.get());
        facade().addObserver(&last);
        // Limits the action to the first broadcast; the second one then shows only its lasting
        // effect on the list.
        bool acted = false;
        first.whileHearing = [&] {
            if (!acted)
                c.act(facade(), first, later, newcomer);
            acted = true;
        };

        broadcast();
        EXPECT_EQ(heard, c.firstBroadcast);
        heard.clear();
        broadcast();
        EXPECT_EQ(heard, c.secondBroadcast);

        // The facade is shared by all cases, so the list has to be emptied before the next one.
        // Removing a newcomer that was never added does nothing.
        for (TRVDataControllerInterface* l : std::initializer_list<TRVDataControllerInterface*>{&first, &last, &newcomer})
            facade().removeObserver(l);
        if (later)
            facade().removeObserver(later.get());
    }
}

TEST_F(Registry, ADestroyedListenerLeavesOnItsOwn)
{
    LoggingListener staying(QStringLiteral("staying"), log);
    std::optional<LoggingListener> slot; // one place in memory for two listeners in turn
    slot.emplace(QStringLiteral("going"), log);
    const LoggingListener* address = &*slot;
    facade().addObserver(&*slot);
    facade().addObserver(&staying);
    slot.reset(); // never told the facade

    broadcast();
    EXPECT_EQ(log, QStringList{"staying"});

    // A newcomer at the very same address is a stranger to the list until it registers, then last in line.
    slot.emplace(QStringLiteral("new"), log);
    // The check after this one means something only if the new object really took the old one's
    // place in memory.
    ASSERT_EQ(&*slot, address);
    EXPECT_FALSE(facade().isObserver(&*slot));
    broadcast();
    EXPECT_EQ(log.mid(1), QStringList{"staying"});
    facade().addObserver(&*slot);
    broadcast();
    EXPECT_EQ(log.mid(2), (QStringList{"staying", "new"}));
}

TEST_F(Registry, EveryBroadcastReachesTheListenersMethodOfTheSameNameThroughItsRelay)
{
    struct Relay
    {
        QString name;
        void (TRVDataControllerManager::*relay)(const TRVOutputUIData*);
    };
// Expands to one table row per entry of the broadcast list: the name as text and a pointer to the
// facade method with that name. A broadcast added to the list is therefore tested without touching
// this code.
#define TRV_RELAY_ROW(name) Relay{QStringLiteral(#name), &TRVDataControllerManager::TRVDataController_##name},
    const Relay relays[] = {TRV_DATA_CONTROLLER_BROADCASTS(TRV_RELAY_ROW)};
#undef TRV_RELAY_ROW
    RecordingListener listener;
    facade().addObserver(&listener);
    for (const Relay& r : relays) {
        SCOPED_TRACE(r.name.toStdString());
        listener.heard.clear();
        TRVOutputUIData record;
        record.setMessage(r.name);
        (facade().*r.relay)(&record);
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_EQ(listener.heard.front().name, r.name);
        // Comparing addresses shows that the listener got the very record that was passed in, not
        // a copy.
        EXPECT_EQ(listener.heard.front().record, reinterpret_cast<quintptr>(&record));
        EXPECT_EQ(listener.heard.front().message, r.name);
    }
}

TEST_F(Registry, AListenerHearsOnlyWhatItOverrides)
{
    // The order form takes the captcha answer of an order, which only some listeners handle.
    struct OrderForm : TRVDataControllerInterface
    {
        int captchaAnswers = 0;
        void TRVDataController_SubmitOrderByCaptchaDidFinished(const TRVOutputUIData*) override { ++captchaAnswers; }
    };
    struct Silent : TRVDataControllerInterface
    {
    };
    OrderForm form;
    Silent silent;
    facade().addObserver(&silent);
    facade().addObserver(&form);
    EXPECT_TRUE(facade().isObserver(&silent)) << "overriding nothing is still a listener";

    TRVOutputUIData record;
    facade().TRVDataController_SubmitOrderByCaptchaDidFinished(&record);
    // Neither listener overrides this one, so the call must pass without effect and leave the
    // count at 1.
    facade().TRVDataController_SubmitOrderDidFinished(&record);
    EXPECT_EQ(form.captchaAnswers, 1);
}

TEST_F(Registry, PicturesReachEveryListenerWithTheURLFirstAndThePathSecond)
{
    RecordingListener first, second;
    facade().addObserver(&first);
    facade().addObserver(&second);

    // The callback is invoked directly, so no download takes place. The answer is only queued
    // here, and settling the clock below delivers it.
    fixture.service.manager.handleRequestImageCallback(QStringLiteral("http://pics.example/a.png"),
                                                       QStringLiteral("/cache/A.png"));
    EXPECT_TRUE(first.pictures.empty()) << "the service manager answers on the main queue";
    testing_support::clock().settle();
    const std::vector<std::pair<QString, QString>> expected{{"http://pics.example/a.png", "/cache/A.png"}};
    EXPECT_EQ(first.pictures, expected);
    EXPECT_EQ(second.pictures, expected);
    EXPECT_TRUE(first.heard.empty());

    // An empty URL is answered at once from the cache side, with no path.
    facade().getImageWithURL(QString());
    testing_support::clock().settle();
    EXPECT_EQ(first.pictures.back(), (std::pair<QString, QString>{QString(), QString()}));
    EXPECT_EQ(first.pictures.size(), 2u);
}

TEST_F(Registry, ABroadcastStartedWhileHearingAnotherRunsWholeBeforeTheFirstGoesOn)
{
    struct Screen : TRVDataControllerInterface
    {
        Screen(QString name, QStringList& log) : name(std::move(name)), log(log) {}
        void TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData*) override
        {
            log << name + ":detail";
            if (onDetail)
                onDetail();
        }
        void TRVDataController_CountryChanged(const TRVOutputUIData*) override { log << name + ":country"; }
        QString name;
        QStringList& log;
        std::function<void()> onDetail;
    };
    Screen a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
    // Country changes do not call onDetail, so the nesting stops at one level. Listener a starts
    // the second broadcast while b still waits for the first, which is why b logs the country
    // before the detail.
    a.onDetail = [this] { facade().setCountryCode(2); };
    facade().addObserver(&a);
    facade().addObserver(&b);
    broadcast();
    EXPECT_EQ(log, (QStringList{"a:detail", "a:country", "b:country", "b:detail"}));
}

TEST_F(Registry, TheFacadeHearsTheServiceManagerInPlaceAndTellsItsUploadQueue)
{
    EXPECT_TRUE(fixture.service.manager.isObserver(&facade()));
    // The cast selects the delegate part of the facade, giving both sides of the comparison the
    // same pointer type.
    EXPECT_EQ(facade().uploadMediaQueue().delegate(), static_cast<TRVUploadMediaQueueDelegate*>(&facade()));
    EXPECT_EQ(&TRVDataControllerManager::getInstance(), &facade());
}
