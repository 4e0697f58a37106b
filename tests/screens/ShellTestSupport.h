/*
 * Starts the whole application inside a test and turns what the shell asks of the server into
 * lines of text. launch() writes the first-start flag to the store, builds an AppDelegate, hands
 * it the launch options and lets pending events run. After that a test looks at tabs, presented
 * screens and alerts through the delegate, so launch() has to come before those accessors. The
 * recorder and the fixture share requestLog, which takeRequests() hands over and empties between
 * steps.
 */
#pragma once

#include "ScreenTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "Shell/AppDelegate.h"
#include "Shell/MainViewController.h"
#include "Shell/TRVNotificationProcessor.h"
#include "Shell/TRVShellRequests.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVTabbarViewController.h"

#include "overlays/ChoiceView.h"

#include <QStringList>

// Writes every request of the shell into a log, as "name arg arg".
class RecordingShellRequests : public TRVShellRequests
{
public:
    // The log is borrowed, not owned, so it must outlive this object.
    explicit RecordingShellRequests(QStringList* log) : m_log(log) {}

    void getSystemURL() override { add(QStringLiteral("getSystemURL")); }
    // A ticket as the facade would give, kept for the test to stamp on the answer.
    TRVAnswerTicket checkVersion() override
    {
        add(QStringLiteral("checkVersion"));
        // The ticket is taken from an Issuing object that lives only until this call returns; the
        // copy in versionCheckTicket is what stays for the test.
        const TRVAnswerTicket::Issuing operation;
        versionCheckTicket = operation.ticket();
        return versionCheckTicket;
    }
    void getIncrementAddresses() override { add(QStringLiteral("getIncrementAddresses")); }
    void getThreeInOneCities() override { add(QStringLiteral("getThreeInOneCities")); }
    void registDevice(const QString& id) override { add(QStringLiteral("registDevice ") + id); }
    void getMessageList(const QString& page, const QString& size, int type) override
    {
        add(QStringLiteral("getMessageList %1 %2 %3").arg(page, size).arg(type));
    }
    void getSenderAddressBookList(const QString& page, const QString& size) override
    {
        add(QStringLiteral("getSenderAddressBookList %1 %2").arg(page, size));
    }
    void getReciverAddressBookList(const QString& page, const QString& size) override
    {
        add(QStringLiteral("getReciverAddressBookList %1 %2").arg(page, size));
    }
    void getReceiveWaybillList(const QString& page, const QString& size, bool delivered) override
    {
        // The bool is written as a number, so page "1", size "5" and true give
        // "getReceiveWaybillList 1 5 1".
        add(QStringLiteral("getReceiveWaybillList %1 %2 %3").arg(page, size).arg(delivered));
    }
    void getSendWaybillList(const QString& page, const QString& size, bool delivered) override
    {
        add(QStringLiteral("getSendWaybillList %1 %2 %3").arg(page, size).arg(delivered));
    }
    void markNotificationAsRead(const QString& bizID, const QString& type) override
    {
        add(QStringLiteral("markNotificationAsRead %1 %2").arg(bizID, type));
    }

    // Holds the ticket of the latest check only; a second checkVersion() overwrites it.
    TRVAnswerTicket versionCheckTicket;

private:
    void add(const QString& line) { m_log->append(line); }
    QStringList* m_log;
};

// The application as the platform starts it, with every outside service
// faked and the shell's requests written into `requestLog`.
class ShellTest : public testing::Test
{
protected:
    // The delegate goes first, and the events its end leaves behind run while the fakes, the
    // recorder and the router still exist.
    void TearDown() override
    {
        delegate.reset();
        ui::user::settle();
    }

    // Starts the application; a later start unless `firstStart`.
    void launch(const QVariantMap& launchOptions = {}, bool firstStart = false)
    {
        // Set before the delegate exists, so that the start already finds the flag in the store.
        store().setM_isFirstStartUp(firstStart);
        delegate = std::make_unique<AppDelegate>();
        delegate->didFinishLaunchingWithOptions(launchOptions);
        // The window's first frame, then what the launch left for after it.
        ui::user::settle();
        ui::user::settle();
    }
    static void advance(qint64 ms)
    {
        // The clock moves first; settling afterwards lets whatever has become due take effect
        // before the test looks.
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    static const TRVPersistentManager& store() { return TRVPersistentManager::getInstance(); }
    static void logIn() { store().setM_userID(QStringLiteral("M1001")); }
    static void chooseCountry(int countryCode) { store().setM_countryCode(countryCode); }

    MainViewController* mainController() const { return delegate->viewController(); }
    TRVTabbarViewController* tabs() const { return delegate->viewController()->tabbarViewController(); }
    // The root screen of each tab's stack, by class name.
    QStringList tabRoots() const
    {
        // The list keeps one entry for each tab, in tab order: a tab that is no navigation stack,
        // or an empty one, gives "?" instead of being skipped.
        QStringList names;
        for (ui::ViewController* tab : tabs()->viewControllers()) {
            auto* stack = qobject_cast<ui::NavigationController*>(tab);
            names << (stack && !stack->viewControllers().isEmpty()
                          ? QString::fromLatin1(stack->viewControllers().first()->metaObject()->className())
                          : QStringLiteral("?"));
        }
        return names;
    }
    // The screen on top of everything the window presents, and the root of its stack.
    ui::ViewController* topPresented() const;
    QString topPresentedRootClass() const;
    // The alerts on screen as "title|message|buttons".
    static QStringList alertsOnScreen() { return choicesShown(); }
    QStringList takeRequests()
    {
        // Emptying the log here means the next call returns only what was asked since this one.
        QStringList taken = requestLog;
        requestLog.clear();
        return taken;
    }

    // The order of these members matters: the recorder needs requestLog, the scoped replacements
    // need the objects they refer to, and the delegate, declared last, is destroyed before them
    // all.
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    QStringList requestLog;
    RecordingShellRequests requests{&requestLog};
    TRVShellRequests::ScopedShared requestsInPlace{requests};
    TRVNotificationProcessor router;
    TRVNotificationProcessor::ScopedShared routerInPlace{router};
    std::unique_ptr<AppDelegate> delegate;
};

inline ui::ViewController* ShellTest::topPresented() const
{
    // Follows the chain of presented screens from the window's root to its end.
    ui::ViewController* top = delegate->window()->rootViewController();
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    // Ending at the root means nothing is presented, which is reported as null and not as the root
    // itself.
    return top == delegate->window()->rootViewController() ? nullptr : top;
}

inline QString ShellTest::topPresentedRootClass() const
{
    // The cast of a null pointer is null, so "nothing presented" and "presented, but not a stack"
    // both end in the empty string.
    auto* stack = qobject_cast<ui::NavigationController*>(topPresented());
    if (!stack || stack->viewControllers().isEmpty())
        return QString();
    return QString::fromLatin1(stack->viewControllers().first()->metaObject()->className());
}
