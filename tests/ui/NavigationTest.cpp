/*
 * Drives a navigation controller inside a test window and checks its stack, the appearance calls
 * its screens hear, its delegate and its bar. The fixture sets a one-screen stack as the window's
 * root, and recording screens write their life-cycle events to a log it shares with the cases.
 * Taking the log also empties it, so a case first takes what its preparation wrote, then acts and
 * compares what the action added. Where deletion or layout may come later, a case settles or
 * advances time before it looks.
 */
#include "UiTestSupport.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

#include "Scheduler.h"
#include "TextLookup.h"

#include <QtMath>

#include <QPointer>

using namespace ui;

namespace {

// Keeps the delegate calls as one list of strings, so that a single comparison covers both which
// screens were announced and the order of will and did.
class ShowRecorder : public NavigationControllerDelegate
{
public:
    void willShowViewController(NavigationController* nav, ViewController* screen, bool) override
    {
        events << QStringLiteral("willShow:") + screen->objectName();
        touchesDuringShow = nav->topViewController() == screen;
    }
    void didShowViewController(NavigationController*, ViewController* screen, bool) override
    {
        events << QStringLiteral("didShow:") + screen->objectName();
    }
    QStringList events;
    bool touchesDuringShow = false;
};

// Starts a case with a screen named "root" at the bottom of the stack and an empty log.
class NavigationTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        nav = new NavigationController(screen(QStringLiteral("root")));
        window->setRootViewController(nav);
        // Drops what the root wrote while it was loaded and shown; the exact log comparisons in
        // the cases would otherwise begin with those entries.
        takeLog();
    }
    // Names run from the bottom of the stack to the top, so the root comes first.
    QStringList stackNames() const
    {
        QStringList names;
        for (ViewController* s : nav->viewControllers())
            names << s->objectName();
        return names;
    }
    NavigationController* nav = nullptr;
};

TEST_F(NavigationTest, PushThenDelayedPopRunsTheLifeCycleInOrder)
{
    // The stack deletes this screen when it is popped, so a guarded pointer is held: it turns null
    // on deletion, which the end of the case checks.
    QPointer<ViewController> detail = screen(QStringLiteral("detail"));
    nav->pushViewController(detail, true);
    // The whole exchange is expected as soon as the push returns, animated or not: the new view
    // loads before the old screen hears that it will disappear, and both "will" calls come before
    // both "did" calls.
    EXPECT_EQ(takeLog(), (QStringList{"detail:load", "root:willDisappear", "detail:willAppear", "root:didDisappear",
                                      "detail:didAppear"}));
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_TRUE(detail->view()->isVisible());

    // The screens ask for pops a tenth of a second later, through the scheduler.
    platform::after(100, [this] { nav->popViewController(true); });
    // One millisecond short of the 100 ms delay nothing may have happened; the next one brings the
    // pop, and the popped screen's deletion falls within that same step.
    advance(99);
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_TRUE(takeLog().isEmpty());
    advance(1);
    EXPECT_EQ(takeLog(), (QStringList{"detail:willDisappear", "root:willAppear", "detail:didDisappear",
                                      "root:didAppear", "detail:destroyed"}));
    EXPECT_TRUE(detail.isNull()) << "a popped screen the stack adopted is deleted";
    EXPECT_EQ(stackNames(), QStringList{"root"});
}

// Starts from root, a, b, c with c showing. The screens passed over on the way down must not
// appear in the log: popping to a names c and a, but not b.
TEST_F(NavigationTest, PopsToRootOrToAScreenTellOnlyTheEndsAboutAppearance)
{
    struct Case
    {
        const char* name;
        // Zero or more is an index into the stack counted from the root, so 1 is a and 3 is c, the
        // top itself, where nothing is popped and the log stays empty.
        int target; // -1: pop to root; -2: pop one
        QStringList stack;
        QStringList log;
    };
    const Case cases[] = {
        {"to root", -1, {"root"}, {"c:willDisappear", "root:willAppear", "c:didDisappear", "root:didAppear"}},
        {"to a", 1, {"root", "a"}, {"c:willDisappear", "a:willAppear", "c:didDisappear", "a:didAppear"}},
        {"one", -2, {"root", "a", "b"}, {"c:willDisappear", "b:willAppear", "c:didDisappear", "b:didAppear"}},
        {"to the top", 3, {"root", "a", "b", "c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The root is kept and three new screens go above it, so a round begins with the same four
        // names whatever the last one popped. Settling and taking the log then clears the events
        // of this exchange.
        nav->setViewControllers({nav->viewControllers().first(), screen("a"), screen("b"), screen("c")});
        ui::user::settle();
        takeLog();
        if (c.target == -1)
            nav->popToRootViewController(false);
        else if (c.target == -2)
            nav->popViewController(false);
        else
            nav->popToViewController(nav->viewControllers().value(c.target), false);
        QStringList log = takeLog();
        // Loading and deletion are left out of the comparison, which concerns appearance calls
        // alone.
        log.removeIf([](const QString& e) { return e.endsWith(QLatin1String(":destroyed")) || e.endsWith(":load"); });
        EXPECT_EQ(stackNames(), c.stack);
        EXPECT_EQ(log, c.log);
    }
}

// With nothing to pop, the single pop answers null and the other two an empty list, and neither
// the stack nor the log changes.
TEST_F(NavigationTest, PoppingTheRootOrAStrangerDoesNothing)
{
    EXPECT_EQ(nav->popViewController(true), nullptr);
    EXPECT_TRUE(nav->popToRootViewController(true).isEmpty());
    RecordingScreen stranger(QStringLiteral("stranger"), nullptr);
    EXPECT_TRUE(nav->popToViewController(&stranger, true).isEmpty());
    EXPECT_EQ(stackNames(), QStringList{"root"});
    EXPECT_TRUE(takeLog().isEmpty());
}

// Ownership follows the parent a screen has when pushed: one without a parent becomes the
// controller's child and is deleted on being popped, while one that has a parent keeps it and
// merely leaves the stack.
TEST_F(NavigationTest, AScreenWithAParentIsDetachedNotDeleted)
{
    auto* owner = new QObject;
    auto* owned = new RecordingScreen(QStringLiteral("owned"), &log, owner);
    QPointer<RecordingScreen> adopted = screen(QStringLiteral("adopted"));
    nav->pushViewController(owned, false);
    nav->pushViewController(adopted, false);
    EXPECT_EQ(adopted->parent(), nav);
    nav->popToRootViewController(false);
    // Gives a deferred deletion its turn, so that a missing "owned:destroyed" means the screen was
    // really spared.
    ui::user::settle();
    EXPECT_TRUE(adopted.isNull());
    EXPECT_FALSE(log.contains("owned:destroyed"));
    EXPECT_EQ(owned->parent(), owner);
    EXPECT_EQ(owned->navigationController(), nullptr);
    // Takes the owned screen with it, as its child, while the log that screen writes to still
    // exists.
    delete owner;
}

// A screen kept by another object (a shared one) outlives the stack it was on
// top of: it leaves the screen with the stack, and shown on the next stack it
// appears again, running what it does on each appearance.
TEST_F(NavigationTest, AKeptScreenLeavesWithItsStackAndAppearsOnTheNext)
{
    QObject keeper;
    auto* kept = new RecordingScreen(QStringLiteral("kept"), &log, &keeper);
    nav->pushViewController(kept, false);
    ui::user::settle();
    takeLog();

    delete nav;
    nav = nullptr;
    // The kept screen was the one showing, so it alone hears of disappearing. The root lay covered
    // beneath it and, having no other owner, is deleted with the stack.
    EXPECT_EQ(takeLog(), (QStringList{"kept:willDisappear", "kept:didDisappear", "root:destroyed"}));
    EXPECT_EQ(kept->appearance(), ViewController::Appearance::Disappeared);

    nav = new NavigationController(screen(QStringLiteral("next")));
    window->setRootViewController(nav);
    ui::user::settle();
    nav->pushViewController(kept, false);
    ui::user::settle();
    // Looks for one entry instead of comparing the list, since the log also holds the events of
    // the new stack's own root.
    EXPECT_TRUE(takeLog().contains(QStringLiteral("kept:willAppear")));
    EXPECT_EQ(kept->appearance(), ViewController::Appearance::Appeared);
    EXPECT_TRUE(kept->view()->isVisible());
}

TEST_F(NavigationTest, DelegateHearsWillAndDidShowAroundEachChange)
{
    ShowRecorder recorder;
    nav->setDelegate(&recorder);
    nav->pushViewController(screen("a"), true);
    nav->popViewController(true);
    EXPECT_EQ(recorder.events, (QStringList{"willShow:a", "didShow:a", "willShow:root", "didShow:root"}));
    // The recorder is a local and the controller outlives it, so the delegate is cleared before
    // the recorder goes.
    nav->setDelegate(nullptr);
}

// The title stays centred on the bar while it fits between the items of both
// sides; a longer one uses the room a side without items leaves, is drawn
// smaller (down to a floor) where even that is too short, and is cut only
// beyond the floor.
TEST_F(NavigationTest, BarTitleTakesTheRoomItsItemsLeave)
{
    NavigationBar* bar = nav->navigationBar();
    // A back title a little under a third of the bar leaves the left side little room.
    nav->viewControllers().first()->navigationItem()->setTitle(QStringLiteral("Accounts"));
    auto* detail = screen("detail");
    nav->pushViewController(detail, false);
    ASSERT_EQ(bar->backButton()->title(), QStringLiteral("Accounts"));
    // The cases below rest on this: with the back button past a quarter of the bar, a title must
    // be short to fit centred.
    ASSERT_GT(bar->backButton()->width(), Screen::width / 4);
    // Taken while a short title is showing, as the full size that the "smaller" column is measured
    // against.
    const QFont font = bar->titleFontInUse();
    const struct
    {
        const char* title;
        bool centred;
        bool smaller;
    } cases[] = {{"Short", true, false},
                 {"Exchange Rate", false, false},
                 {"Sent shipments", false, false},
                 {"A new receiver address", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        detail->navigationItem()->setTitle(QString::fromUtf8(c.title));
        const QRect room = bar->titleRect();
        const QFont shown = bar->titleFontInUse();
        EXPECT_EQ(shown.pixelSize() < font.pixelSize(), c.smaller);
        EXPECT_GE(shown.pixelSize(), NavigationBar::SmallestTitleSize);
        EXPECT_GE(room.width(), qCeil(textAdvance(bar->title(), shown))) << "shown whole";
        EXPECT_GT(room.left(), bar->backButton()->geometry().right()) << "clear of the back button";
        EXPECT_LE(room.right(), Screen::width - NavigationBar::Margin);
        // One pixel is allowed because QRect::center() rounds down: a room from 100 to 219 is 120
        // wide with its middle at 160, yet center() gives 159.
        EXPECT_EQ(qAbs(room.center().x() - Screen::width / 2) <= 1, c.centred);
    }
    // Too long for the whole bar at the smallest size: it takes all of it and is cut.
    detail->navigationItem()->setTitle(QStringLiteral("A title much too long to be shown whole on any bar"));
    EXPECT_EQ(bar->titleFontInUse().pixelSize(), NavigationBar::SmallestTitleSize);
    EXPECT_LT(bar->titleRect().width(), textAdvance(bar->title(), bar->titleFontInUse()));
    EXPECT_GT(bar->titleRect().left(), bar->backButton()->geometry().right());
}

// A back title is never cut: one wider than a third of the bar gives way to
// the generic back text, and where even that does not fit the chevron stands alone.
TEST_F(NavigationTest, ALongBackTitleGivesWayToTheGenericOne)
{
    NavigationBar* bar = nav->navigationBar();
    // Looked up instead of written out, so the expected text follows whatever the lookup returns.
    const QString generic = platform::lookUpText(QStringLiteral("返回"));
    const struct
    {
        const char* previous;
        int barWidth;
        QString shown;
    } cases[] = {
        {"Accounts", Screen::width, QStringLiteral("Accounts")},
        {"Received shipments", Screen::width, generic},
        {"", Screen::width, generic},
        {"Received shipments", 120, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        nav->viewControllers().first()->navigationItem()->setTitle(QString::fromUtf8(c.previous));
        nav->pushViewController(screen("detail"), false);
        // Narrowed after the push, so the bar has to choose its back title again on a resize. At
        // 120 wide a third is 40, too little for the generic text, and the title becomes empty.
        bar->resize(c.barWidth, bar->height());
        Button* back = bar->backButton();
        ASSERT_TRUE(back->isVisible());
        EXPECT_EQ(back->title(), c.shown);
        EXPECT_LE(back->sizeThatFits().width(), back->width()) << "the title reads whole";
        EXPECT_LE(back->width(), c.barWidth / 3 + 1);
        // The full width returns before the tap, which pops the screen and leaves the root alone
        // on the stack for the next round.
        bar->resize(Screen::width, bar->height());
        EXPECT_TRUE(ui::user::tap(back)) << "the back button still goes back";
        ui::user::settle();
        EXPECT_EQ(nav->viewControllers().size(), 1);
    }
}

TEST_F(NavigationTest, BarShowsTheTopScreensItemsAndItsOwnBackButton)
{
    NavigationBar* bar = nav->navigationBar();
    EXPECT_EQ(bar->title(), QStringLiteral("root"));
    EXPECT_FALSE(bar->backButton()->isVisible());

    auto* detail = screen("detail");
    nav->pushViewController(detail, true);
    EXPECT_EQ(bar->title(), QStringLiteral("detail"));
    ASSERT_TRUE(bar->backButton()->isVisible());
    EXPECT_EQ(bar->backButton()->title(), QStringLiteral("root"));

    // A left item of the screen's own replaces the bar's back button.
    int touched = 0;
    detail->navigationItem()->setLeftItems({BarButtonItem::fixedSpace(-16), BarButtonItem::withTitle("关闭", [&] { ++touched; })});
    EXPECT_FALSE(bar->backButton()->isVisible());
    // The spacer comes first in the list, yet leftItem() gives the titled item: its view is the
    // one tapped below.
    QWidget* close = detail->navigationItem()->leftItem()->view();
    EXPECT_EQ(close->x(), NavigationBar::Margin - 16) << "a negative spacer pulls the item to the edge";
    EXPECT_TRUE(ui::user::tap(close));
    EXPECT_EQ(touched, 1);

    bar->setTintColor(Qt::white);
    auto* right = BarButtonItem::withTitle("完成");
    detail->navigationItem()->setRightItem(right);
    EXPECT_EQ(qobject_cast<Button*>(right->view())->titleColor(), QColor(Qt::white)) << "items take the bar's tint";
    // QRect's right() is the last pixel inside, one less than the edge, hence the added 1.
    EXPECT_EQ(right->view()->geometry().right() + 1, Screen::width - NavigationBar::Margin);
    right->setEnabled(false);
    EXPECT_FALSE(right->view()->isEnabled());

    detail->navigationItem()->setLeftItems({});
    ASSERT_TRUE(bar->backButton()->isVisible());
    EXPECT_TRUE(ui::user::tap(bar->backButton()));
    EXPECT_EQ(stackNames(), QStringList{"root"});
    EXPECT_FALSE(right->view()->isVisible()) << "the popped screen's items leave the bar";
}

TEST_F(NavigationTest, ContentLiesBelowTheBarUnlessItIsHidden)
{
    QWidget* content = nav->topViewController()->view();
    EXPECT_EQ(content->geometry(), QRect(0, 64, Screen::width, Screen::height - 64));
    // Hiding or showing the bar lays the content out at once: its top moves between 64 and 0, and
    // while the bar is hidden the view fills the screen.
    nav->setNavigationBarHidden(true);
    EXPECT_EQ(content->geometry(), QRect(0, 0, Screen::width, Screen::height));
    EXPECT_FALSE(nav->navigationBar()->isVisible());
    nav->setNavigationBarHidden(false);
    EXPECT_EQ(content->y(), 64);
}

// The bar covers the screens of its stack, pushed or shown again, and nothing
// that was brought to the front of the stack's view over all of them (the
// application's status-strip ground, as on the phone).
TEST_F(NavigationTest, TheBarCoversItsScreensButNotWhatWasBroughtToTheFront)
{
    QWidget* host = nav->view();
    auto* strip = new QWidget(host);
    strip->setGeometry(0, 0, Screen::width, Screen::statusBarHeight);
    strip->show();
    strip->raise();
    // Qt paints later siblings over earlier ones and raise() moves a widget to the end of its
    // parent's children, so list position stands for depth. Both widgets must be direct children
    // of the host, as indexOf() gives -1 for others.
    const auto above = [host](const QWidget* upper, const QWidget* lower) {
        return host->children().indexOf(upper) > host->children().indexOf(lower);
    };
    QPointer<ViewController> detail = screen(QStringLiteral("detail"));
    nav->pushViewController(detail, false);
    EXPECT_TRUE(above(nav->navigationBar(), detail->view())) << "the bar over the pushed screen";
    EXPECT_TRUE(above(strip, nav->navigationBar())) << "the strip still in front";
    nav->popViewController(false);
    // Lets work that is already due run, without time passing, before the order is checked again.
    advance(0);
    EXPECT_TRUE(above(nav->navigationBar(), nav->topViewController()->view()));
    EXPECT_TRUE(above(strip, nav->navigationBar()));
}

// The pushed screen is given neither the controller nor the window directly; it must reach both
// through the stack it was put on.
TEST_F(NavigationTest, NavigationControllerIsFoundFromAnyScreenInIt)
{
    auto* detail = screen("detail");
    nav->pushViewController(detail, false);
    EXPECT_EQ(detail->navigationController(), nav);
    EXPECT_EQ(detail->window(), window.get());
    EXPECT_EQ(nav->visibleViewController(), detail);
}

} // namespace
