/*
 * Checks that a tab bar controller, its bar and its child screens stay in step when tabs are
 * touched, replaced, badged or hidden. The fixture installs three named screens and empties the
 * event log, so a test reads just the events it causes itself. takeLog() returns the events so far
 * and clears them, which makes its place between steps matter. Gatekeeper keeps questions and
 * completed selections apart, so a refused touch shows in one list and not in the other.
 */
#include "UiTestSupport.h"

#include "controllers/NavigationController.h"
#include "controllers/TabBar.h"
#include "controllers/TabBarController.h"
#include "controllers/TabBarItem.h"
#include "core/Screen.h"

#include <QPointer>

using namespace ui;

namespace {

class Gatekeeper : public TabBarControllerDelegate
{
public:
    bool shouldSelectViewController(TabBarController*, ViewController* screen) override
    {
        asked << screen->objectName();
        return screen->objectName() != refused;
    }
    void didSelectViewController(TabBarController*, ViewController* screen) override { selected << screen->objectName(); }
    QString refused;
    QStringList asked;
    QStringList selected;
};

class TabBarTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        tabs = new TabBarController;
        tabs->setViewControllers({screen("home"), screen("messages"), screen("member")});
        window->setRootViewController(tabs);
        takeLog();
    }
    TabBarController* tabs = nullptr;
};

TEST_F(TabBarTest, TouchingATabAsksTheDelegateThenSwitches)
{
    Gatekeeper gate;
    tabs->setDelegate(&gate);
    gate.refused = QStringLiteral("member");

    EXPECT_TRUE(ui::user::tap(tabs->tabBar()->buttonAt(1)));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // messages loads only now, on its first selection. Both "will" calls then come before both
    // "did" calls, the leaving screen first in each pair.
    EXPECT_EQ(takeLog(), (QStringList{"messages:load", "home:willDisappear", "messages:willAppear", "home:didDisappear",
                                      "messages:didAppear"}));
    EXPECT_TRUE(ui::user::tap(tabs->tabBar()->buttonAt(2)));
    EXPECT_EQ(tabs->selectedIndex(), 1) << "refused";
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_EQ(gate.asked, (QStringList{"messages", "member"}));
    EXPECT_EQ(gate.selected, QStringList{"messages"});

    // Selecting from code asks no one.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(tabs->selectedViewController()->objectName(), QStringLiteral("member"));
    EXPECT_EQ(gate.asked.size(), 2);
    // gate is a local and tabs lives on past this function, so the pointer is taken back.
    tabs->setDelegate(nullptr);
}

TEST_F(TabBarTest, ReplacingTheSetKeepsTheSelectionWhileItStillNamesATab)
{
    struct Case
    {
        const char* name;
        int selectedBefore;
        int newCount;
        int selectedAfter;
    };
    // The cases share one controller, so each starts from the set the one before it left. The
    // second selects index 2 among the first's four tabs; in a set of two that index names no tab,
    // and the selection falls to 0.
    const Case cases[] = {{"kept", 1, 4, 1}, {"beyond the new set", 2, 2, 0}, {"single tab", 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabs->setSelectedIndex(c.selectedBefore);
        // A QPointer turns null when its object is destroyed, which a plain pointer could not
        // show. The name is read through it before settle(), while the screen still exists.
        QPointer<ViewController> before = tabs->selectedViewController();
        QList<ViewController*> fresh;
        for (int i = 0; i < c.newCount; ++i)
            fresh << screen(QStringLiteral("new%1").arg(i));
        // Drops the events of the selection above, so that those found below belong to the
        // replacement.
        takeLog();
        tabs->setViewControllers(fresh);
        EXPECT_EQ(tabs->selectedIndex(), c.selectedAfter);
        const QStringList events = takeLog();
        EXPECT_TRUE(events.contains(before->objectName() + ":didDisappear")) << events;
        EXPECT_TRUE(events.contains(QStringLiteral("new%1:didAppear").arg(c.selectedAfter))) << events;
        EXPECT_TRUE(tabs->selectedViewController()->view()->isVisible());
        EXPECT_EQ(tabs->tabBar()->items().size(), c.newCount);
        ui::user::settle();
        EXPECT_TRUE(before.isNull()) << "screens no longer in the set are let go";
    }
}

TEST_F(TabBarTest, BadgesFollowTheItems)
{
    // A badge set on the screen's item is read back through the bar without setting the tabs
    // again, and a null string clears it.
    TabBarItem* item = tabs->viewControllers()[1]->tabBarItem();
    item->setBadgeValue(QStringLiteral("5"));
    EXPECT_EQ(tabs->tabBar()->items()[1]->badgeValue(), QStringLiteral("5"));
    item->setBadgeValue(QString());
    EXPECT_TRUE(tabs->tabBar()->items()[1]->badgeValue().isEmpty());
    EXPECT_EQ(tabs->viewControllers()[0]->tabBarItem()->title(), QStringLiteral("home")) << "the title by default";
}

TEST_F(TabBarTest, PushedScreenThatHidesTheBottomBarGivesTheContentTheWholeHeight)
{
    auto* list = screen("list");
    list->tabBarItem()->setTitle(QStringLiteral("首页"));
    auto* nav = new NavigationController(list);
    tabs->setViewControllers({nav, screen("other")});
    EXPECT_EQ(tabs->tabBar()->items().first()->title(), QStringLiteral("首页")) << "a stack shows its root's tab";
    tabs->setSelectedIndex(0);
    QWidget* navView = nav->view();
    EXPECT_EQ(navView->height(), Screen::height - tabs->tabBarHeight());
    EXPECT_TRUE(tabs->tabBar()->isVisible());

    auto* detail = screen("detail");
    // Set before the push, since the push is what hides the bar. The stack's view grows by the
    // bar's height and gives it back on the pop.
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(detail, true);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(navView->height(), Screen::height);
    nav->popViewController(true);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_EQ(navView->height(), Screen::height - tabs->tabBarHeight());

    tabs->setTabBarHeight(60);
    EXPECT_EQ(tabs->tabBar()->geometry(), QRect(0, Screen::height - 60, Screen::width, 60));
    EXPECT_EQ(navView->height(), Screen::height - 60);
}

TEST_F(TabBarTest, AnApplicationCanDrawItsOwnTabButtons)
{
    // Removing the bar's own buttons leaves a working bar.
    delete tabs->tabBar()->buttonAt(0);
    // Index 1 still names the second button, since a deleted one leaves null in its place and the
    // rest do not move up. The switch below is between the two tabs that have lost their buttons.
    delete tabs->tabBar()->buttonAt(1);
    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->tabBar()->buttonAt(0), nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

} // namespace
