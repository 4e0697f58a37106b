#pragma once

#include "ScreenTestSupport.h"

#include "Shell/AppDelegate.h"
#include "Shell/MainViewController.h"
#include "Shell/TRVNotificationProcessor.h"

#include "server/DevServer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class TRVTabbarViewController;
namespace ui {
class NavigationController;
}

// The whole application against the seeded stand-in server of this thread.
// The server is up and the application's endpoint points at it before the test
// body runs; the test sets what its path needs (a language, a changed sample
// row) and then starts the application with `launch()`. Requests still out are
// answered before the application goes. Members end in reverse order: the
// application before the router, the facade, the kits and the server.
class EndToEndTest : public testing::Test
{
protected:
    // The seeded member's login.
    static inline const QString kMemberAccount = QStringLiteral("13800138000");
    static inline const QString kMemberPassword = QStringLiteral("trelvo1");

    void SetUp() override;
    void TearDown() override;

    // Moves the manual clock and runs what became due.
    static void advance(qint64 ms);
    // Every request out has ended and its answer has been heard (`waitForAnswers`).
    bool idle();
    // Waits for every answer, then moves the clock by `thenMs` for the pushes and
    // pops the answers started.
    void waitIdle(qint64 thenMs = 0);

    // A returning user's start (region chosen, guide pages seen before), past
    // the welcome picture; a mainland user unless another country code is
    // given. Use with ASSERT_NO_FATAL_FAILURE.
    void launch(int countryCode = 0);
    // The seeded member logs in through the facade; the login screen's own paths
    // go through the screen. Use with ASSERT_NO_FATAL_FAILURE.
    void logInAsMember();
    // The sample member of Hong Kong (91234567) or, `overseas`, of the United
    // States (abroad@example.com) logs in through the facade. Use with
    // ASSERT_NO_FATAL_FAILURE.
    void logInAsRegionalMember(bool overseas);

    // Waits for the answers, then past the pages' own delay and the animations.
    void settleDown();
    // Taps `widget` as a person does (the tap must reach it), then settles down.
    // Use with ASSERT_NO_FATAL_FAILURE.
    void tap(QWidget* widget);

    TRVTabbarViewController* tabs() const;
    // The navigation stack of the selected tab.
    ui::NavigationController* selectedStack() const;

    // Rows of the server's store for `sql` with its bound `values`; none when it fails.
    QList<QVariantMap> serverRows(const QString& sql, const QVariantMap& values = {}) const;
    // Renders the application's window into the output folder under `fileName`.
    void saveWindow(const QString& fileName) const;

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    TRVNotificationProcessor router;
    TRVNotificationProcessor::ScopedShared routerInPlace{router};
    std::unique_ptr<AppDelegate> delegate;
};
