/*
 * Exercises TRVBaseViewController and its helpers through small sample screens: listener
 * registration, page views, touches, the status strip, the loading view, bar buttons, leaving a
 * stack, the keyboard, and closing when the stored member changes. Most tests build a screen, put
 * it in a navigation stack at the window's root, drive it by calls or simulated taps, then compare
 * what the hooks logged or what the window holds. Later tests switch the stored member through
 * TRVPersistentManager and, where screens should close, move the test clock past
 * TRVPageUtility::DelayMs before looking. Animated or deferred work needs ui::user::settle()
 * before its result is checked.
 */
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/TRVLoadView.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

#include <QPointer>

#include <cmath>

namespace {

using Listener = TRVDataControllerInterface;

// The window, the facade and the analytics kit come from the base fixture; this class adds the
// shared steps and one log that sample screens write their hook names to.
class BaseViewControllerTest : public ScreenTest
{
protected:
    // A stack with `screen` at its root, as the window's root.
    TRVNavigationController* show(TRVBaseViewController* screen)
    {
        // Callers pass a screen made with new and never delete it themselves. The stack is
        // returned so that a test can pop it or read its contents.
        auto* navigation = TRVNavigationController::withStandardBar(screen);
        window->setRootViewController(navigation);
        return navigation;
    }
    // The record is a local, so its address is good only during the call. Callers read the log
    // straight afterwards, which relies on listeners being called before handleCallback returns.
    void broadcastLogin()
    {
        TRVOutputUIData record;
        facade.facade.handleCallback(&Listener::TRVDataController_LoginDidFinished, &record);
    }
    // Flattens the analytics records into "begin X" and "end X" lines in the order they were
    // recorded, so one list comparison checks names, order and pairing together. Records of other
    // kinds are skipped.
    QStringList pageViews() const
    {
        QStringList seen;
        for (const platform::AnalyticsRecord& r : kits.analytics.records()) {
            if (r.kind == platform::AnalyticsRecord::PageBegin)
                seen << QStringLiteral("begin ") + r.name;
            else if (r.kind == platform::AnalyticsRecord::PageEnd)
                seen << QStringLiteral("end ") + r.name;
        }
        return seen;
    }
    // Qt passes mouse events by a widget with this attribute and by its children too, so the flag
    // on the screen's root view speaks for the whole screen.
    static bool takesTouches(ui::ViewController* screen)
    {
        return !screen->view()->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Screens keep the address of this list, so entries from several screens mix in it. A test
    // that must tell one screen's hooks from another's gives that screen a list of its own.
    QStringList log;
};

// Registration has to behave as a set: a second register adds nothing and a resign without an
// entry does nothing. In "RURR" the screen joins, leaves, joins again and repeats the join, so it
// ends listed once.
TEST_F(BaseViewControllerTest, RegisteringAndResigningLeaveAtMostOneEntry)
{
    struct Case
    {
        const char* steps; // R register, U resign
        bool listed;
    };
    const Case cases[] = {{"R", true},   {"RR", true},   {"U", false},
                          {"RU", false}, {"RUU", false}, {"RURR", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The log outlives each round, so it is emptied or the count below would include the
        // previous case's broadcast.
        log.clear();
        // The screen dies at the end of each round, so no case starts with a listener left by the
        // one before.
        SampleScreen screen(&log);
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'R')
                screen.registDataControllerListener();
            else
                screen.resignDataControllerListener();
        }
        EXPECT_EQ(facade.facade.isObserver(&screen), c.listed);
        broadcastLogin();
        // isObserver only tells listed from not listed. Counting deliveries also catches a
        // duplicate: "RR" with two entries would be heard twice, not once.
        EXPECT_EQ(log.count(QStringLiteral("heard")), c.listed ? 1 : 0);
    }
}

// Both screens write to the same log, so a single "heard" proves that the broadcast reached one
// listener. An entry left behind for the deleted screen would be a dangling pointer called by the
// broadcast.
TEST_F(BaseViewControllerTest, AScreenThatNeverResignsLeavesTheListWhenFreed)
{
    auto* screen = new SampleScreen(&log);
    screen->registDataControllerListener();
    delete screen;
    SampleScreen later(&log);
    later.registDataControllerListener();
    broadcastLogin();
    EXPECT_EQ(log, QStringList{"heard"}) << "only the living screen hears";
}

// A covered screen ends its page view and begins a new one when it is uncovered, which is why
// SampleScreen begins twice. The records carry the class name and not the "first" given to the
// constructor.
TEST_F(BaseViewControllerTest, EachAppearanceIsOnePageViewUnderTheClassName)
{
    auto* first = new SampleScreen(&log, QStringLiteral("first"));
    TRVNavigationController* navigation = show(first);
    auto* second = new OtherSampleScreen;
    TRVPageUtility::pushViewController(second, first, true);
    navigation->popViewController(true);
    ui::user::settle();
    EXPECT_EQ(pageViews(), (QStringList{"begin SampleScreen", "end SampleScreen", "begin OtherSampleScreen",
                                        "end OtherSampleScreen", "begin SampleScreen"}));
    // Each begin needs a matching end except for the page now in view. After two begins and one
    // end for SampleScreen, that one alone stays open.
    EXPECT_EQ(kits.analytics.openPages(), QStringList{"SampleScreen"});
}

TEST_F(BaseViewControllerTest, TouchesReachOnlyAScreenThatIsFullyShown)
{
    auto* first = new SampleScreen(&log, QStringLiteral("first"));
    TRVNavigationController* navigation = show(first);
    EXPECT_TRUE(takesTouches(first));
    auto* second = new OtherSampleScreen;
    // Pushing and popping without animation lets the touch state be read at once, with no settling
    // in between.
    TRVPageUtility::pushViewController(second, first, false);
    EXPECT_FALSE(takesTouches(first)) << "it began to disappear";
    EXPECT_TRUE(takesTouches(second));
    navigation->popViewController(false);
    EXPECT_TRUE(takesTouches(first));
}

// The strip belongs to the window's root view and not to a screen, so a second screen must reuse
// it rather than add one.
TEST_F(BaseViewControllerTest, OneStatusStripServesEveryScreenInTheBarColour)
{
    auto* first = new SampleScreen(&log, QStringLiteral("first"));
    show(first);
    TRVPageUtility::pushViewController(new OtherSampleScreen, first, false);
    QList<QWidget*> strips;
    // findChildren searches at every depth, so a strip wrongly placed inside a screen's own view
    // would be counted as well.
    for (QWidget* child : window->rootView()->findChildren<QWidget*>()) {
        if (ui::tag(child) == TRVBaseViewController::StatusStripTag)
            strips << child;
    }
    ASSERT_EQ(strips.size(), 1);
    auto* strip = qobject_cast<ui::View*>(strips.first());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 320, 20));
    EXPECT_EQ(strip->backgroundColor(), QColor(41, 47, 60));
    // The first screen is covered by now, yet its call still recolours the shared strip. The
    // screen's own ground must keep its colour, as the last check confirms.
    first->setStatusBackGroundColor(Qt::red);
    // Qt keeps sibling widgets in stacking order in children(), and raise() moves a widget to the
    // end, so the last child is the frontmost.
    EXPECT_EQ(window->rootView()->children().last(), strip) << "brought to the front";
    EXPECT_EQ(strip->backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(qobject_cast<ui::View*>(first->view())->backgroundColor(), QColor(242, 242, 242));
}

TEST_F(BaseViewControllerTest, TheLoadingViewIsOneViewOnTopUntilTakenAway)
{
    SampleScreen screen(&log);
    screen.showLoadingView(true);
    // Asking for the loading view must not itself load the screen's view; the request is simply
    // dropped. The call to view() below is what loads it.
    EXPECT_EQ(screen.loadingView(), nullptr) << "no view loaded yet, so no loading view";
    QWidget* view = screen.view();
    auto* other = new QWidget(view);
    screen.showLoadingView(true);
    // Covers the loading view on purpose. The next call has to raise the existing one above this
    // sibling instead of creating a second.
    other->raise();
    screen.showLoadingView(true);
    EXPECT_EQ(view->findChildren<TRVLoadView*>().size(), 1);
    EXPECT_EQ(view->children().last(), screen.loadingView());
    screen.showLoadingView(false);
    // findChildren also returns hidden widgets, so an empty list means that the view was removed
    // and not merely hidden.
    EXPECT_TRUE(view->findChildren<TRVLoadView*>().isEmpty());
}

// One pass through both pictures takes 0.2 s (it used to take 0.4 s), and the
// pictures keep turning pass after pass while the screen waits.
TEST_F(BaseViewControllerTest, TheLoadingPicturesPassInAFifthOfASecond)
{
    auto* screen = new SampleScreen(&log);
    show(screen);
    ui::user::settle();
    screen->showLoadingView(true);
    ASSERT_NE(screen->loadingView(), nullptr);
    auto* pictures = screen->loadingView()->findChild<ui::ImageView*>();
    ASSERT_NE(pictures, nullptr);
    ASSERT_TRUE(pictures->isAnimating());
    const QList<ui::Image> frames = pictures->animationImages();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(pictures->width(), TRVLoadView::PictureSize);
    // Each pass starts on the first picture, shows the second after 100 ms and is back at the
    // first after 200 ms. Three passes cover the wrap-around, since the check at the top of passes
    // two and three comes after a full turn.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(pictures->displayedImage() == frames[0]);
        // Time moves only on the test clock; settling afterwards lets the picture view act on the
        // new time before it is read.
        testing_support::clock().advance(100);
        ui::user::settle();
        EXPECT_TRUE(pictures->displayedImage() == frames[1]) << "the second picture after 0.1 s";
        testing_support::clock().advance(100);
        ui::user::settle();
    }
    EXPECT_TRUE(pictures->isAnimating());
    screen->showLoadingView(false);
}

// The button is as wide as its title, rounded up, plus 27, but no wider than 80; its height is the
// text height, rounded up, plus 12. A title measuring 28 by 16 would give 55 by 28, while one 60
// wide would come to 87 and be cut to 80.
TEST_F(BaseViewControllerTest, RightBarButtonsFitTheirTitleUpTo80Points)
{
    const QFont arial = ui::Font::named(QStringLiteral("Arial"), 14);
    struct Case
    {
        const char* name;
        // An absent title is a case of its own: the button then takes the default picture's size
        // instead of one worked out from text.
        std::optional<QString> title;
        QSize expected;
    };
    const QString shortTitle = QStringLiteral("完成");
    const QSizeF shortSize = ui::measureText(shortTitle, arial);
    // The long title's height is computed from the short one, because both are a single line in
    // the same font and only the width meets the limit.
    const Case cases[] = {
        {"short title", shortTitle,
         QSize(static_cast<int>(std::ceil(shortSize.width())) + 27,
               static_cast<int>(std::ceil(shortSize.height())) + 12)},
        {"long title", QStringLiteral("这是一个非常非常长的按钮标题"),
         QSize(80, static_cast<int>(std::ceil(shortSize.height())) + 12)},
        {"no title: the default picture's size", std::nullopt, QSize(50, 30)},
    };
    SampleScreen screen(&log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same screen serves all cases, so each call must also replace the right item left by
        // the previous one.
        ui::BarButtonItem* item = screen.addRightBarButton(c.title, &screen, [] {});
        EXPECT_EQ(screen.navigationItem()->rightItem(), item);
        auto* button = qobject_cast<ui::Button*>(item->customView());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), c.expected);
        EXPECT_EQ(button->titleColor(), QColor(Qt::white));
        EXPECT_EQ(button->title(), c.title.value_or(QString()));
    }
    // Guards the table itself: if the font in use made the short title reach the limit, the first
    // case's expected width, which has no cap, would be wrong.
    EXPECT_LT(shortSize.width() + 27, 80) << "the short title must stay under the limit";
}

// One picture name is enough to drop the title, whether it is the normal or the highlighted one.
// The text colour and font are set in each case, even when no title shows.
TEST_F(BaseViewControllerTest, LeftBarButtonsShowTheirTitleOnlyWithoutPictures)
{
    struct Case
    {
        const char* name;
        std::optional<QString> normal;
        std::optional<QString> selected;
        QString shownTitle;
    };
    const Case cases[] = {
        {"no picture names", std::nullopt, std::nullopt, QStringLiteral("编辑")},
        {"a normal picture", QStringLiteral("navigationbar_button_back_normal"), std::nullopt, QString()},
        {"a highlighted picture", std::nullopt, QStringLiteral("navigationbar_button_back_selected"),
         QString()},
    };
    SampleScreen screen(&log);
    int touched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::BarButtonItem* item = screen.addLeftBarButton(
            QStringLiteral("编辑"), &screen, [&touched] { ++touched; }, c.normal, c.selected);
        auto* button = qobject_cast<ui::Button*>(item->customView());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->title(), c.shownTitle);
        EXPECT_EQ(button->titleColor(), QColor(60, 60, 60));
        EXPECT_EQ(button->font().pixelSize(), 17) << "the bar names no font: the label font";
        button->click();
    }
    // Three cases with one click each make 3. A higher count would mean that a click also ran the
    // action of a button already replaced.
    EXPECT_EQ(touched, 3);
    screen.setLeftBarButton(false);
    EXPECT_FALSE(screen.navigationItem()->leftItem()->isEnabled());
    screen.removeLeftBarButton();
    EXPECT_EQ(screen.navigationItem()->leftItem(), nullptr);
}

// Tapping back has to run the willPop hook once, take the screen off the stack and end its
// listening. The screen registers first so that the last point can be seen.
TEST_F(BaseViewControllerTest, TheBackButtonLeavesThroughTheHook)
{
    auto* first = new SampleScreen(&log, QStringLiteral("first"));
    TRVNavigationController* navigation = show(first);
    QStringList secondLog;
    auto* second = new SampleScreen(&secondLog);
    TRVPageUtility::pushViewController(second, first, true);
    second->registDataControllerListener();

    // The back button takes two items: a fixed space of negative width, then the button itself as
    // a custom view. Their order matters, since the space adjusts the position of what follows it.
    const QList<ui::BarButtonItem*> left = second->navigationItem()->leftItems();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0]->kind(), ui::BarButtonItem::Kind::FixedSpace);
    EXPECT_EQ(left[0]->width(), -16);
    ASSERT_NE(left[1]->customView(), nullptr);
    EXPECT_EQ(left[1]->customView()->size(), QSize(60, 40));

    // The pop may free the screen, so a plain pointer could dangle. The listener check runs only
    // if the object is still there.
    QPointer<SampleScreen> kept(second);
    EXPECT_TRUE(ui::user::tap(left[1]->customView()));
    EXPECT_EQ(secondLog, QStringList{"willPop"});
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{first});
    if (kept) {
        EXPECT_FALSE(facade.facade.isObserver(kept.data()));
    }
}

// The third screen is two levels above the root, so one call removes both it and the second, while
// its own hook runs just once.
TEST_F(BaseViewControllerTest, PoppingToTheRootRunsTheHookFirst)
{
    auto* first = new SampleScreen(&log, QStringLiteral("first"));
    TRVNavigationController* navigation = show(first);
    auto* second = new OtherSampleScreen;
    TRVPageUtility::pushViewController(second, first, false);
    QStringList thirdLog;
    auto* third = new SampleScreen(&thirdLog);
    TRVPageUtility::pushViewController(third, second, false);
    third->popToRootViewController();
    EXPECT_EQ(thirdLog, QStringList{"willPop"});
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{first});

    // Outside a stack only the hook runs.
    QStringList aloneLog;
    SampleScreen alone(&aloneLog);
    alone.backBarButtonTouched();
    alone.popToRootViewController();
    EXPECT_EQ(aloneLog, (QStringList{"willPop", "willPop"}));
}

// The screen is never shown and its view is never asked for, so the hooks depend on registration
// alone. The log follows the order of posting, one entry for each notification.
TEST_F(BaseViewControllerTest, KeyboardNotificationsReachTheHooksWhileListening)
{
    SampleScreen screen(&log);
    auto& center = platform::NotificationCenter::defaultCenter();
    const QStringList names{ui::Keyboard::WillShowNotification, ui::Keyboard::WillChangeFrameNotification,
                            ui::Keyboard::WillHideNotification};
    screen.registKeyboardListener();
    for (const QString& name : names)
        center.post(name);
    EXPECT_EQ(log, (QStringList{"keyboardWillShow", "keyboardWillChangeFrame", "keyboardWillHide"}));
    // Emptied before resigning, so that anything found afterwards could only come from a
    // notification that still got through.
    log.clear();
    screen.resignKeyboardListener();
    for (const QString& name : names)
        center.post(name);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(BaseViewControllerTest, ATouchOnTheScreenEndsEditing)
{
    auto* screen = new SampleScreen(&log, QStringLiteral("form"));
    show(screen);
    auto* field = new ui::TextField(screen->view());
    field->setGeometry(20, 20, 200, 30);
    // In Qt, a child added to a parent that is already visible stays hidden until it is shown, and
    // a hidden field could not take the focus.
    field->show();
    // Without this the final check would prove nothing, because a field that never had the focus
    // also reports that it is not first responder.
    ASSERT_TRUE(field->becomeFirstResponder());
    // The field covers x from 20 to 220 and y from 20 to 50, so a tap at (160, 300) lands on the
    // screen's own ground.
    EXPECT_TRUE(ui::user::tap(screen->view(), QPoint(160, 300)));
    EXPECT_FALSE(field->isFirstResponder());
}

// Switching on, off and on again shows that the selection setting follows the editing mode both
// ways and does not stick after the first change.
TEST(TRVTableViewTest, EditingModeAllowsPickingSeveralRows)
{
    TRVTableView table;
    for (bool editing : {true, false, true}) {
        table.setEditing(editing);
        EXPECT_EQ(table.allowsMultipleSelectionDuringEditing(), editing);
        EXPECT_EQ(table.isEditing(), editing);
    }
}

} // namespace

namespace {

// A picture shown alone, with no stack, as the application's picture screens
// are: its own pale ground lies under the status strip, which it asks for dark.
class PictureScreen : public TRVBaseViewController
{
public:
    void viewWillAppear(bool animated) override
    {
        // The base runs first, so the dark style set below has the last word. A screen that is not
        // in a window has no status bar to style and skips that step.
        TRVBaseViewController::viewWillAppear(animated);
        if (ui::Window* shown = window())
            shown->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    }
};

// A screen that holds nothing of a member's, as guest screens and tools say.
class GuestScreen : public TRVBaseViewController
{
public:
    // Such a screen stays when the member leaves, which makes it fit to be the root in the tests
    // below. It still goes if a screen beneath it closes.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
};

// A screen whose own holder shows a wait in progress, as a form's save does.
class SavingScreen : public GuestScreen
{
public:
    // The callback captures this safely in terms of lifetime because the holder is a member of the
    // same screen. It runs when a departure leaves nothing awaited, not for each wait that ends.
    SavingScreen()
    {
        saves.onMemberWaitsEnded([this] { saving = false; });
    }
    TRVAnswerTickets saves;
    bool saving = false;
};

} // namespace

// A screen that says nothing of what it holds was opened for the member
// stored, so it holds one object of theirs: when that member leaves it goes,
// with what was pushed over it and wherever it sits, on a stack or presented
// over another presented stack; a screen for anyone stays.
TEST_F(BaseViewControllerTest, AScreenThatSaysNothingOfWhatItHoldsClosesWhenTheMemberLeaves)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    auto* root = new GuestScreen;
    TRVNavigationController* navigation = show(root);
    // QPointer turns null when its object is destroyed, so the test can ask at the end whether
    // each screen was really freed and not just taken off display.
    QPointer<TRVBaseViewController> detail = new TRVBaseViewController;
    TRVPageUtility::pushViewController(detail, root, false);
    // This screen holds nothing of the member's and would stay by itself; it goes only because it
    // sits on top of one that closes.
    QPointer<GuestScreen> over = new GuestScreen;
    TRVPageUtility::pushViewController(over, detail, false);
    // Two pushes' screens, each on its own stack, the second over the first.
    QPointer<TRVBaseViewController> firstPushed = new TRVBaseViewController;
    QPointer<TRVBaseViewController> secondPushed = new TRVBaseViewController;
    auto* firstStack = TRVNavigationController::withStandardBar(firstPushed);
    auto* secondStack = TRVNavigationController::withStandardBar(secondPushed);
    navigation->presentViewController(firstStack, false);
    firstPushed->presentViewController(secondStack, false);
    // A picture presented alone, without a stack.
    QPointer<TRVBaseViewController> picture = new PictureScreen;
    secondPushed->presentViewController(picture, false);
    ui::user::settle();
    ASSERT_EQ(navigation->presentedViewControllers(),
              (QList<ui::ViewController*>{firstStack, secondStack, picture}));
    ASSERT_EQ(ui::screensWithin(navigation).size(), 9) << "the stack, three screens, two stacks, two screens, the picture";

    TRVPersistentManager::getInstance().logout();
    // Closing is complete only after the page delay; settling then lets the pending removals and
    // deletions finish before the pointers are read.
    advance(TRVPageUtility::DelayMs);
    ui::user::settle();
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{root});
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_TRUE(!detail && !over && !firstPushed && !secondPushed && !picture) << "all gone";
}

// A wait of a screen's own holder, asked for the member who left, ends with
// the member, and so does what shows it in progress; a guest's wait stays.
TEST_F(BaseViewControllerTest, AScreensOwnWaitsForTheMemberWhoLeftEndWithTheMember)
{
    auto* screen = new SavingScreen;
    show(screen);
    // A ticket belongs to whoever is stored when it is issued. No member has been set yet, so this
    // one is a guest's, while the same call after setM_userID yields a member's.
    const TRVAnswerTicket guests = screen->saves.hold(TRVAnswerTicket::Issuing().ticket());
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    screen->saves.hold(TRVAnswerTicket::Issuing().ticket());
    screen->saving = true;

    TRVPersistentManager::getInstance().logout();
    EXPECT_TRUE(screen->saving) << "the guest's wait is still on";
    EXPECT_TRUE(screen->saves.holds(guests));
    // Drops the guest's wait so that the second round holds a member's wait alone and its end
    // leaves the holder empty.
    screen->saves.forget(guests);

    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    screen->saves.hold(TRVAnswerTicket::Issuing().ticket());
    // Going straight from one member to another counts as the first one leaving, just as a logout
    // does. The waits end within this call, so no clock step is needed.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000002"));
    EXPECT_FALSE(screen->saving) << "the member's save is awaited no more";
    EXPECT_FALSE(screen->saves.isWaiting());
}

namespace {

// A screen that says what it holds of a member.
class KindScreen : public TRVBaseViewController
{
public:
    // The hold is fixed at construction, so one class can stand for each kind in the table of
    // combinations below.
    explicit KindScreen(MemberHold hold) : m_hold(hold) {}
    MemberHold memberHold() const override { return m_hold; }

private:
    MemberHold m_hold;
};

} // namespace

// What a screen at depth two of a stack presented (a stack of its own, a
// screen of any kind) leaves with that screen, whether it leaves by its back
// button or closes for the member who left; a presenter that stays keeps it.
TEST_F(BaseViewControllerTest, WhatAScreenPresentedLeavesWithItWhateverItsKind)
{
    using Hold = TRVBaseViewController::MemberHold;
    // Three presenter kinds, three presented kinds and two ways of leaving give 18 rounds, each
    // with a fresh stack.
    const Hold kinds[] = {Hold::Nothing, Hold::Resets, Hold::OneObject};
    for (const Hold presenterKind : kinds) {
        for (const Hold presentedKind : kinds) {
            for (const bool memberLeaves : {false, true}) {
                SCOPED_TRACE(testing::Message() << "presenter " << int(presenterKind) << ", presented "
                                                << int(presentedKind) << (memberLeaves ? ", the member leaves" : ", back"));
                // Set again in each round, because a round in which the member left ends with the
                // other member stored, and the switch below must be a real change.
                TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
                auto* root = new GuestScreen;
                TRVNavigationController* navigation = show(root);
                QPointer<KindScreen> presenter = new KindScreen(presenterKind);
                TRVPageUtility::pushViewController(presenter, root, false);
                QPointer<KindScreen> presented = new KindScreen(presentedKind);
                QPointer<TRVNavigationController> stack = TRVNavigationController::withStandardBar(presented);
                TRVPageUtility::presentModalViewController(stack, presenter, false);
                // The presentation may wait for the page delay, so the clock moves past it before
                // the test relies on the stack being up.
                advance(TRVPageUtility::DelayMs);
                ASSERT_EQ(navigation->presentedViewController(), stack.data());

                if (memberLeaves)
                    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000002"));
                else
                    presenter->backBarButtonTouched();
                advance(TRVPageUtility::DelayMs);
                // Going back always removes the presenter; a change of member removes it only if
                // it holds one object. A presenter of kind Resets therefore stays through the
                // change.
                const bool presenterLeft = !memberLeaves || presenterKind == Hold::OneObject;
                EXPECT_EQ(presenter.isNull(), presenterLeft);
                // The presented screen can also close by itself. With a presenter holding Nothing
                // and a presented OneObject, the member's leaving frees the stack but keeps the
                // presenter; with Resets for both, everything stays.
                const bool presentedCloses = memberLeaves && presentedKind == Hold::OneObject;
                EXPECT_EQ(stack.isNull(), presenterLeft || presentedCloses)
                    << "what it presented goes with it, or closes on its own";
                if (presenterLeft) {
                    EXPECT_EQ(navigation->presentedViewController(), nullptr);
                    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{root});
                }
                EXPECT_EQ(presented.isNull(), presenterLeft || presentedCloses);
                // Clears the window so that screens which survived this round are not still on
                // show when the next one stores the first member again.
                window->setRootViewController(nullptr);
                ui::user::settle();
            }
        }
    }
}
