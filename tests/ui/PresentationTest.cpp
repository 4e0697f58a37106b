/*
 * Drives whole screens through the window and checks what they are told and what is left
 * afterwards: modal presentation, popups with a backdrop, a replaced root, and touches that fall
 * through to the screen. The exact event lists depend on takeLog() emptying the shared log once a
 * test has finished its set-up. Destruction is checked through QPointers or logged "destroyed"
 * events after settle(), and popup and transition movement by advancing the clock. A second
 * fixture nests presentations inside stacks and tabs to check that what a screen presented leaves
 * with it, while screens that stay keep theirs.
 */
#include "UiTestSupport.h"

#include "controllers/NavigationController.h"
#include "controllers/PopupPresentation.h"
#include "controllers/TabBarController.h"
#include "controls/Button.h"
#include "core/Screen.h"
#include "core/View.h"

#include <QPointer>

using namespace ui;

namespace {

// Starts each test with a plain recording screen as the window's root and an empty log.
class PresentationTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use the window and the
        // log.
        WindowTest::SetUp();
        root = screen(QStringLiteral("root"));
        window->setRootViewController(root);
        // Drops the root's own loading and appearing, so the event lists in the tests begin with
        // what the test itself causes.
        takeLog();
    }
    // A raw pointer: a test that replaces the root must not use it afterwards, and watches the old
    // one through a QPointer of its own.
    RecordingScreen* root = nullptr;
};

// Both completions are expected by the time the animated calls return, with no clock advanced,
// unlike those of the animated popups below.
TEST_F(PresentationTest, PresentCoversTheWindowAndDismissBringsTheRootBack)
{
    // Watched weakly, because dismissing is expected to destroy the stack together with this
    // screen.
    QPointer<RecordingScreen> login = screen(QStringLiteral("login"));
    auto* nav = new NavigationController(login);
    bool presented = false;
    root->presentViewController(nav, true, [&] { presented = true; });
    EXPECT_TRUE(presented);
    // The incoming screen hears willAppear before the root hears willDisappear, and didAppear
    // comes last. Dismissal below begins with the leaving screen instead.
    EXPECT_EQ(takeLog(), (QStringList{"login:load", "login:willAppear", "root:willDisappear", "root:didDisappear",
                                      "login:didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nav);
    EXPECT_EQ(login->presentingViewController(), root) << "asked from a screen inside the presented stack";
    EXPECT_TRUE(login->isPresented());
    EXPECT_EQ(nav->view()->geometry(), Screen::bounds());
    EXPECT_EQ(login->window(), window.get());

    // A touch at the middle of the window reaches the presented screen, not the root.
    EXPECT_FALSE(ui::user::tap(root->view()));

    bool dismissed = false;
    // Asked of the screen inside the stack, though it was the stack that was presented: the
    // request has to find its way up to the container.
    login->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(takeLog(), (QStringList{"login:willDisappear", "root:willAppear", "login:didDisappear", "root:didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    ui::user::settle();
    EXPECT_TRUE(login.isNull()) << "the presentation adopted the stack and let it go";
    EXPECT_TRUE(ui::user::tap(root->view()));
}

// A refused screen is neither adopted nor told anything, so it still belongs to the caller, which
// deletes it here.
TEST_F(PresentationTest, PresentingTwiceFromOneStackIsRefused)
{
    root->presentViewController(screen("first"), false);
    takeLog();
    auto* second = new RecordingScreen(QStringLiteral("second"), &log);
    root->presentViewController(second, false);
    EXPECT_EQ(root->presentedViewController()->objectName(), QStringLiteral("first"));
    EXPECT_TRUE(takeLog().isEmpty());
    delete second;
}

// With root, first and second stacked up, dismissing from the root sends disappearance events to
// second alone, the one in sight. The covered first is destroyed without hearing that it
// disappears again.
TEST_F(PresentationTest, DismissingFromTheRootTakesTheWholeChain)
{
    auto* first = screen("first");
    root->presentViewController(first, false);
    auto* second = screen("second");
    first->presentViewController(second, false);
    EXPECT_EQ(first->presentedViewController(), second);
    takeLog();
    root->dismissViewController(false);
    EXPECT_EQ(takeLog(), (QStringList{"second:willDisappear", "root:willAppear", "second:didDisappear", "root:didAppear"}));
    ui::user::settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Reads the log itself, because takeLog() would empty it before the second name was looked
    // for.
    EXPECT_TRUE(log.contains("first:destroyed") && log.contains("second:destroyed"));
}

// The completion does not run when there is nothing to dismiss, so callers cannot count on it for
// work that has to happen either way.
TEST_F(PresentationTest, DismissWithNothingPresentedDoesNothing)
{
    bool ran = false;
    root->dismissViewController(false, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(takeLog().isEmpty());
}

// A popup screen of 280 by 200 points with one button.
class PopupScreen : public RecordingScreen
{
public:
    using RecordingScreen::RecordingScreen;

protected:
    // The tests compute the popup's resting place from this 280 by 200 size. The button covers y
    // 150 to 190, which leaves the point (10, 10) free for a tap that hits no control.
    void loadView() override
    {
        auto* view = new View;
        view->resize(280, 200);
        view->setBackgroundColor(Qt::white);
        auto* button = new Button(Button::Type::System, view);
        button->setObjectName(QStringLiteral("cancelBtn"));
        button->setTitle(QStringLiteral("我知道了"));
        button->setGeometry(20, 150, 240, 40);
        setView(view);
    }
};

TEST_F(PresentationTest, PopupAnimatesOnTheClockAndTheBackdropClosesItTheWayItCame)
{
    struct Case
    {
        const char* name;
        PopupAnimation animation;
        int restingY;
    };
    // Both animations end centred, so the resting y is half the height left over: a screen 480
    // high would give (480 - 200) / 2 = 140.
    const Case cases[] = {
        {"slide", PopupAnimation::SlideFromBottom, (Screen::height - 200) / 2},
        {"fade", PopupAnimation::Fade, (Screen::height - 200) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = new PopupScreen(QStringLiteral("popup"), &log, root);
        bool shown = false;
        root->presentPopup(popup, c.animation, [&] { shown = true; });
        EXPECT_EQ(root->popupViewController(), popup);
        // An animated popup reports completion when its time has run, not when the call returns.
        EXPECT_FALSE(shown);
        if (c.animation == PopupAnimation::SlideFromBottom) {
            EXPECT_GT(popup->view()->y(), c.restingY) << "starts below its place";
        }
        advance(PopupPresentation::DurationMs);
        EXPECT_TRUE(shown);
        EXPECT_EQ(popup->view()->geometry(), QRect((Screen::width - 280) / 2, c.restingY, 280, 200));
        EXPECT_TRUE(log.contains("popup:didAppear"));
        EXPECT_FALSE(log.contains("root:willDisappear")) << "the owner stays on screen under its popup";

        // A touch inside the popup keeps it; one on the backdrop closes it.
        EXPECT_TRUE(ui::user::tap(popup->view(), QPoint(10, 10)));
        EXPECT_EQ(root->popupViewController(), popup);
        // The point lies left of the popup, whose left edge is at (Screen::width - 280) / 2, so
        // the backdrop gets the touch.
        EXPECT_TRUE(ui::user::tap(window.get(), QPoint(5, 100)));
        // The owner lets go of the popup as soon as the dismissal starts, while the view is still
        // moving out. A null popupViewController() therefore does not mean the popup has left the
        // screen.
        EXPECT_EQ(root->popupViewController(), nullptr);
        EXPECT_TRUE(popup->view()->isVisible()) << "it leaves with an animation";
        advance(PopupPresentation::DurationMs);
        EXPECT_FALSE(popup->view()->isVisible());
        EXPECT_TRUE(log.contains("popup:didDisappear"));
        EXPECT_FALSE(log.contains("popup:destroyed")) << "its owner keeps the popup for the next time";
        // The helper object that ran the popup must be gone from the window too, or one would pile
        // up with each showing.
        EXPECT_EQ(window->findChild<PopupPresentation*>(), nullptr);
        // The popup outlives its dismissal, so it is deleted by hand. Emptying the log after that
        // keeps this "popup:destroyed" from failing the same check in the next case.
        delete popup;
        takeLog();
    }
}

// Shown with a fade and dismissed with a slide: the way out follows the argument given to the
// dismissal, not the way the popup came.
TEST_F(PresentationTest, PopupOwnerDismissesWithTheAnimationItChooses)
{
    auto* popup = new PopupScreen(QStringLiteral("popup"), &log, root);
    root->presentPopup(popup, PopupAnimation::Fade);
    advance(PopupPresentation::DurationMs);
    bool done = false;
    root->dismissPopup(PopupAnimation::SlideFromBottom, [&] { done = true; });
    // Stopping halfway catches the view below its resting y with the completion still pending. The
    // two halves add up to the full duration only while DurationMs is even, as the integer
    // division drops a remainder.
    advance(PopupPresentation::DurationMs / 2);
    EXPECT_FALSE(done);
    EXPECT_GT(popup->view()->y(), (Screen::height - 200) / 2) << "leaves downwards";
    advance(PopupPresentation::DurationMs / 2);
    EXPECT_TRUE(done);
    // It can come again.
    root->presentPopup(popup, PopupAnimation::None);
    EXPECT_TRUE(popup->view()->isVisible());
    // Without an animation the view is hidden when the call returns, so the clock is not advanced.
    root->dismissPopup(PopupAnimation::None);
    EXPECT_FALSE(popup->view()->isVisible());
}

// A touch goes to the button if it lands there, and the screen hears nothing of it; elsewhere the
// screen receives it in its view's coordinates.
TEST_F(PresentationTest, TouchesNoSubviewTookReachTheScreen)
{
    class Touchy : public ViewController
    {
    public:
        void touchesBegan(QPoint pos) override { touches << pos; }
        QList<QPoint> touches;
    };
    auto* screen = new Touchy;
    window->setRootViewController(screen);
    auto* button = new Button(Button::Type::System, screen->view());
    button->setTitle(QStringLiteral("查询"));
    button->setGeometry(100, 100, 120, 44);
    button->show();
    ASSERT_TRUE(ui::user::tap(button));
    EXPECT_TRUE(screen->touches.isEmpty());
    // The point (30, 300) is clear of the button, which spans x 100 to 220 and y 100 to 144.
    ASSERT_TRUE(ui::user::tap(screen->view(), QPoint(30, 300)));
    EXPECT_EQ(screen->touches, QList<QPoint>{QPoint(30, 300)});
}

// The screens are told everything at once and the new root is in place immediately; what takes
// time is the picture sliding over it, which holds back touches until the transition ends.
TEST_F(PresentationTest, ReplacingTheRootPushesFromTheRightOnTheClock)
{
    QPointer<RecordingScreen> old = root;
    auto* next = screen("next");
    window->setRootViewController(next, Window::Transition::PushFromRight);
    EXPECT_EQ(takeLog(), (QStringList{"next:load", "root:willDisappear", "next:willAppear", "root:didDisappear",
                                      "next:didAppear"}));
    EXPECT_EQ(window->rootViewController(), next);
    EXPECT_TRUE(window->isTransitioning());
    EXPECT_FALSE(ui::user::tap(next->view())) << "the sliding picture takes the touches";
    advance(Window::TransitionMs);
    ui::user::settle();
    EXPECT_FALSE(window->isTransitioning());
    EXPECT_TRUE(ui::user::tap(next->view()));
    EXPECT_TRUE(old.isNull());
}

} // namespace

namespace {

// A window whose screens present from screens deep in their stacks.
class OwnedPresentationTest : public WindowTest
{
public:
    using WindowTest::screen;
    using WindowTest::window;

    // The window's root: tabs, or a stack; a stack of two, its second screen
    // at depth two; with `overAPresentedStack` that stack is presented over
    // the root instead of being the root's.
    void build(bool tabs, bool overAPresentedStack)
    {
        // The members are overwritten on each call, so a test that builds repeatedly has to clear
        // the window's root between runs.
        first = screen(QStringLiteral("first"));
        second = screen(QStringLiteral("second"));
        stack = new NavigationController(first);
        if (overAPresentedStack) {
            auto* home = screen(QStringLiteral("home"));
            window->setRootViewController(home);
            // The stack is presented while it holds just its first screen; the second is pushed
            // afterwards, the same way in all three arrangements.
            home->presentViewController(stack, false);
        } else if (tabs) {
            auto* tabSet = new TabBarController;
            tabSet->setViewControllers({stack, screen(QStringLiteral("otherTab"))});
            window->setRootViewController(tabSet);
        } else {
            window->setRootViewController(stack);
        }
        stack->pushViewController(second, false);
        // What `second` presents (a stack) presents another screen in turn.
        picker = new NavigationController(screen(QStringLiteral("picker")));
        second->presentViewController(picker, false);
        above = screen(QStringLiteral("above"));
        picker->topViewController()->presentViewController(above, false);
        // Two different questions: presentedBy() names the screen that asked, here second, while
        // presentingViewController() names the outermost container around it, such as the tab
        // controller when there are tabs. A failed assertion leaves only this function, hence the
        // ASSERT_NO_FATAL_FAILURE around the call.
        ASSERT_EQ(picker->presentedBy(), second.data());
        ASSERT_EQ(picker->presentingViewController(), second->rootAncestor()) << "drawn from the top-most container";
        takeLog();
    }

    // Weak pointers throughout, so a test can ask whether an object is gone without touching a
    // deleted one.
    QPointer<RecordingScreen> first;
    QPointer<RecordingScreen> second;
    QPointer<NavigationController> stack;
    QPointer<NavigationController> picker;
    QPointer<RecordingScreen> above;
};

} // namespace

// What a screen at depth two of a stack presented, and what that presented
// in turn, goes when the screen leaves its stack, however it leaves and
// wherever the stack is; the stack and the screen under it stay and show.
TEST_F(OwnedPresentationTest, WhatAScreenPresentedLeavesWithIt)
{
    struct Case
    {
        const char* name;
        bool tabs;
        bool overAPresentedStack;
        // Takes the fixture as an argument, so the table can be written once and still act on the
        // objects built afresh for each case.
        std::function<void(OwnedPresentationTest&)> leave;
    };
    const Case cases[] = {
        {"popped", false, false, [](OwnedPresentationTest& t) { t.stack->popViewController(false); }},
        {"popped to the root", false, false, [](OwnedPresentationTest& t) { t.stack->popToRootViewController(false); }},
        {"popped to a screen", false, false,
         [](OwnedPresentationTest& t) { t.stack->popToViewController(t.first, false); }},
        {"replaced", false, false,
         [](OwnedPresentationTest& t) { t.stack->setViewControllers({t.first}, false); }},
        {"popped from a tab", true, false, [](OwnedPresentationTest& t) { t.stack->popViewController(false); }},
        {"its tab taken away", true, false,
         [](OwnedPresentationTest& t) {
             // The cast relies on the root being a tab controller, so this case has to build with
             // tabs set.
             qobject_cast<TabBarController*>(t.window->rootViewController())->setViewControllers({t.screen("new")});
         }},
        {"popped from a presented stack", false, true,
         [](OwnedPresentationTest& t) { t.stack->popViewController(false); }},
        {"destroyed", false, false, [](OwnedPresentationTest& t) { delete t.second.data(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(build(c.tabs, c.overAPresentedStack));
        c.leave(*this);
        ui::user::settle();
        EXPECT_TRUE(!second && !picker && !above) << "the screen and all it presented are gone";
        // Matches "its tab taken away" but not "popped from a tab", where the stack survives.
        // Renaming a case can change which checks it gets.
        const bool tabTaken = QByteArray(c.name).contains("tab taken");
        EXPECT_EQ(stack.isNull(), tabTaken) << "the stack stays unless its tab went";
        // The stack is gone in this case, so the checks that dereference it are skipped and the
        // window is cleared here instead.
        if (tabTaken) {
            EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
            window->setRootViewController(nullptr);
            ui::user::settle();
            takeLog();
            continue;
        }
        EXPECT_EQ(stack->rootAncestor()->presentedViewController(), nullptr);
        if (c.overAPresentedStack) {
            EXPECT_EQ(stack->presentingViewController(), window->rootViewController())
                << "the stack itself was presented by the root, which stays";
        }
        // Deleted behind the stack's back, it shows nothing new.
        if (!QByteArray(c.name).contains("destroyed")) {
            EXPECT_TRUE(first->isVisible()) << "the screen under it shows again";
        }
        // Searches the whole tree under the root by name as well, which would also find a leftover
        // screen that the weak pointers do not watch.
        for (ViewController* left : screensWithin(window->rootViewController())) {
            EXPECT_FALSE(left->objectName() == QStringLiteral("picker") || left->objectName() == QStringLiteral("above"));
        }
        window->setRootViewController(nullptr);
        ui::user::settle();
        takeLog();
    }
}

// A screen that leaves takes only what it presented: a screen that stays
// keeps what it presented, and the presentation owned by the stack's
// presenter stays when a screen inside the stack leaves.
TEST_F(OwnedPresentationTest, AScreenThatStaysKeepsWhatItPresented)
{
    first = screen(QStringLiteral("first"));
    stack = new NavigationController(first);
    auto* home = screen(QStringLiteral("home"));
    window->setRootViewController(home);
    home->presentViewController(stack, false);
    second = screen(QStringLiteral("second"));
    stack->pushViewController(second, false);
    auto* third = screen(QStringLiteral("third"));
    stack->pushViewController(third, false);
    // `second` presents while it is under `third`.
    above = screen(QStringLiteral("above"));
    // The presentation belongs to the covered second, although third is on top. Popping third must
    // leave it alone, and popping second must take it, so ownership follows the asking screen and
    // not the visible one.
    second->presentViewController(above, false);
    stack->popViewController(false);
    ui::user::settle();
    // Still there and still `second`'s: compared with what the stack presents
    // only after that, since two screens gone would compare equal as well.
    ASSERT_TRUE(above) << "third presented nothing";
    EXPECT_TRUE(above->isPresented());
    EXPECT_EQ(above->presentedBy(), second.data());
    EXPECT_EQ(stack->presentedViewController(), above.data());
    EXPECT_EQ(home->presentedViewController(), stack.data());
    stack->popViewController(false);
    ui::user::settle();
    EXPECT_FALSE(above);
    EXPECT_EQ(home->presentedViewController(), stack.data()) << "the home's own presentation stays";
    EXPECT_TRUE(first->isVisible());
}
