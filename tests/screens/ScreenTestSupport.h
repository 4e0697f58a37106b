#pragma once

#include "DataController/TRVDataControllerManager.h"
#include "Service/TRVServiceManager.h"

#include "Scheduler.h"
#include "Shell/AppDelegate.h"
#include "TestSupport.h"
#include "controllers/Window.h"
#include "fakes/FakeKits.h"
#include "overlays/ChoiceView.h"
#include "table/IndexPath.h"
#include "table/TableView.h"
#include "testing/UserInput.h"

#include <gtest/gtest.h>

#include <QPair>
#include <QSet>
#include <QStringList>

#include <cctype>
#include <memory>
#include <string>
#include <ostream>

// A facade of the test's own, over a service manager of the test's own, in
// place of the process-wide ones while it lives. The service manager is in
// place before the facade is made, so that the facade registers with it.
class ScopedFacade
{
    struct InstalledService
    {
        InstalledService() { TRVServiceManager::setInstance(&manager); }
        ~InstalledService() { TRVServiceManager::setInstance(nullptr); }
        TRVServiceManager manager;
    };
    InstalledService m_installed;

public:
    ScopedFacade() = default;
    ScopedFacade(const ScopedFacade&) = delete;
    ScopedFacade& operator=(const ScopedFacade&) = delete;

    TRVServiceManager& service = m_installed.manager;
    TRVDataControllerManager facade;
    TRVDataControllerManager::ScopedShared shared{facade};
};

// The environment of a screen test: every kit faked, a facade of its own and
// a shown window. Members end in reverse order: the window (and its screens)
// goes before the facade and the kits.
class ScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = AppDelegate::makeWindow();
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window.reset();
        ui::user::settle();
    }
    // Moves the manual clock and runs what became due.
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }

    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
};

// Every request out has ended and its answer has been heard. A worker posts its
// answer to this thread before it counts as free, so once the count reads 0 the
// answers are queued here. Each settle runs at least one generation of what was
// posted before it (Qt leaves what a posted event posts for the next pass), and
// an answer reaches its listeners in two posts (the request's, then the service
// manager's to each observer): three settles deliver every answer queued when
// the count read 0. An answer heard may send the next request (a deletion's
// answer fetches the list again), which may start and end within those settles,
// its own answer still on its way: the wait ends only when no request was handed
// to the queue meanwhile and none runs.
inline bool waitForAnswers(TRVHttpQueue& queue, int timeoutMs = 5000)
{
    for (int chained = 0; chained < 50; ++chained) {
        if (!testing_support::waitUntil(
                [&queue] {
                    ui::user::settle();
                    return queue.activeOperationCount() == 0;
                },
                timeoutMs))
            return false;
        const quint64 added = queue.addedOperationCount();
        for (int round = 0; round < 3; ++round)
            ui::user::settle();
        if (queue.activeOperationCount() == 0 && queue.addedOperationCount() == added)
            return true;
    }
    return false;
}

// A list screen that remembers the rows its table asked the height of, and
// how many times it asked: a list of thousands asks only the rows it shows.
template <class Screen>
class HeightsAskedOf : public Screen
{
public:
    using Screen::Screen;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override
    {
        ++heightsAsked;
        asked.insert({path.section, path.row});
        return Screen::heightForRow(table, path);
    }
    QSet<QPair<int, int>> asked;
    int heightsAsked = 0;
};

// The alerts and sheets on screen, each as "title|message|buttons".
inline QStringList choicesShown()
{
    QStringList shown;
    for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
        shown << choice->title() + QLatin1Char('|') + choice->message() + QLatin1Char('|') +
                     choice->buttonTitles().join(QLatin1Char(','));
    return shown;
}

// Every control shown in the window takes a tap at its centre (the window's own hit-testing).
#define EXPECT_EVERY_CONTROL_IN_REACH(window)                                                                     \
    do {                                                                                                          \
        const QStringList outOfReach_ = ui::user::controlsOutOfReach(window);                                     \
        EXPECT_TRUE(outOfReach_.isEmpty()) << outOfReach_.join(QLatin1Char('\n')).toStdString();                 \
    } while (false)

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// The name of a table case as GoogleTest takes it: every character but a letter
// or a digit becomes '_'. For INSTANTIATE_TEST_SUITE_P over cases with a `name`.
struct CaseName
{
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};
