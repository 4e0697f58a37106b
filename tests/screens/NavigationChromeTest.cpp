/*
 * Pins down the shared navigation helpers: how the bar is styled and sized, which stack changes
 * happen at once and which wait 100 ms, and how buttons and stretchable pictures are built. Stack
 * tests put a controller in the window through show() and step time with advance(), often 99 ms
 * and then 1 more, so that both an early and a late change fail. The button and picture tests need
 * no window and count callbacks in a captured integer. The bar height is static state, so the test
 * that changes it must put it back.
 */
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/Base/TRVImageUtility.h"
#include "UI/Common/Base/TRVNavigationBarCustom.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "controllers/TabBarController.h"
#include "controls/Button.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/View.h"

#include <QPointer>

#include <cmath>

namespace {

class NavigationChromeTest : public ScreenTest
{
protected:
    // A stack of `root` as the window's root.
    TRVNavigationController* show(ui::ViewController* root)
    {
        // The window is given the stack as its root, so tests use the returned pointer without
        // deleting it.
        auto* navigation = TRVNavigationController::withStandardBar(root);
        window->setRootViewController(navigation);
        return navigation;
    }
    // Screens are given this list's address, so it belongs to the fixture: a local in the test
    // body would be gone before screens still in the window.
    QStringList log;
};

TEST_F(NavigationChromeTest, TheStandardBarIsWhiteOnTheBarPictureWithoutATitleFont)
{
    TRVNavigationController* navigation = show(new SampleScreen(&log, QStringLiteral("title")));
    ui::NavigationBar* bar = navigation->navigationBar();
    EXPECT_TRUE(TRVNavigationBarCustom::isUsedCustomerBackground(bar));
    // A picture that failed to load is caught here too, since pixelColor() on a null image gives
    // an invalid colour, which doesn't equal this one.
    EXPECT_EQ(bar->backgroundImage().image().pixelColor(0, 0), QColor(41, 47, 60));
    EXPECT_EQ(bar->tintColor(), QColor(Qt::white));
    EXPECT_EQ(bar->titleColor(), QColor(Qt::white));
    EXPECT_FALSE(bar->titleFont().has_value());

    // The flag follows the picture: setting a null image turns the custom background off again.
    TRVNavigationBarCustom::setBackgroundImage(bar, ui::Image());
    EXPECT_FALSE(TRVNavigationBarCustom::isUsedCustomerBackground(bar));
}

TEST_F(NavigationChromeTest, TouchesAreOffWhileTheStackChangesItsTopScreen)
{
    auto* root = new SampleScreen(&log);
    TRVNavigationController* navigation = show(root);
    auto* pushed = new OtherSampleScreen;
    // The two notifications are called by hand so the state between them can be seen. The pushed
    // screen never joins the stack, which is why the test deletes it at the end.
    navigation->willShowViewController(navigation, pushed, true);
    EXPECT_TRUE(navigation->view()->testAttribute(Qt::WA_TransparentForMouseEvents));
    navigation->didShowViewController(navigation, pushed, true);
    EXPECT_FALSE(navigation->view()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(navigation->delegate(), navigation);
    delete pushed;
}

TEST_F(NavigationChromeTest, StylingAStackLeavesItsScreensUnloaded)
{
    auto* root = new SampleScreen(&log);
    // The stack stays out of the window, because showing it would load the root's view and hide
    // whether styling did. The test therefore owns it.
    std::unique_ptr<TRVNavigationController> navigation(TRVNavigationController::withStandardBar(root));
    EXPECT_FALSE(root->isViewLoaded());
    EXPECT_TRUE(TRVNavigationBarCustom::isUsedCustomerBackground(navigation->navigationBar()));
}

TEST_F(NavigationChromeTest, BarsReportTheStandardHeightUntilAHeightIsSet)
{
    TRVNavigationController* navigation = show(new SampleScreen(&log));
    ui::NavigationBar* bar = navigation->navigationBar();
    EXPECT_TRUE(TRVNavigationBarCustom::isInitialized());
    EXPECT_FALSE(TRVNavigationBarCustom::customInitialize()) << "once per process";

    struct Case
    {
        const char* name;
        bool picture;
        qreal height;
        qreal fit;
        qreal reported;
    };
    // The third row is the one that tells the two sizes apart: at 64 with a picture the bar
    // reports 64 but is fitted to 54. Without a picture the 64 is ignored and both stay at 44.
    const Case cases[] = {
        {"default height, picture", true, 44, 44, 44},
        {"default height, no picture", false, 44, 44, 44},
        {"taller, picture", true, 64, 54, 64},
        {"taller, no picture", false, 64, 44, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVNavigationController::setBarHeight(c.height);
        TRVNavigationBarCustom::setBackgroundImage(
            bar, c.picture ? ui::Image::named(TRVNavigationController::standardBarImageName()) : ui::Image());
        EXPECT_EQ(TRVNavigationBarCustom::fitHeight(bar), c.fit);
        // The offered width of 320 is kept, while the offered height of 100 plays no part in the
        // result.
        const QSizeF size = TRVNavigationBarCustom::sizeThatFits2(bar, QSizeF(320, 100));
        EXPECT_EQ(size, QSizeF(320, c.reported));
        // The real bar also covers the strip above its content: with a barTop() of 20, a fit of 54
        // would make it 74 high.
        EXPECT_EQ(bar->height(), bar->barTop() + c.fit);
    }
    // The height is static and would carry over into later tests in the same process. The checks
    // above are EXPECTs, so a failing case still reaches this line.
    TRVNavigationController::setBarHeight(TRVNavigationBarCustom::StandardHeight);
}

TEST_F(NavigationChromeTest, APushHappensAtOnceWithTheBackButtonAndNoTabBar)
{
    auto* home = new SampleScreen(&log, QStringLiteral("首页"));
    auto* tabs = new ui::TabBarController;
    // The stack sits inside a tab bar controller so that the push can be seen hiding the tab bar
    // and the pop bringing it back.
    tabs->setViewControllers({TRVNavigationController::withStandardBar(home)});
    window->setRootViewController(tabs);

    struct Case
    {
        const char* name;
        std::optional<QString> backTitle;
        std::optional<QString> expected;
    };
    // An unset title and an empty one differ: nullopt is filled in with the pushing screen's
    // title, while an optional holding an empty string counts as chosen and is left alone.
    const Case cases[] = {{"takes the pushing screen's title", std::nullopt, QStringLiteral("首页")},
                          {"keeps its own", QStringLiteral("上一页"), QStringLiteral("上一页")},
                          {"keeps its own empty one", QString(), QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pushed = new OtherSampleScreen;
        pushed->setBackBarButtonTitle(c.backTitle);
        TRVPageUtility::pushViewController(pushed, home, true);
        EXPECT_EQ(home->navigationController()->topViewController(), pushed);
        EXPECT_EQ(pushed->backBarButtonTitle(), c.expected);
        EXPECT_EQ(pushed->navigationItem()->leftItems().size(), 2) << "the standard back button";
        EXPECT_TRUE(tabs->isTabBarHidden());
        // Each case pushes from home, so the stack has to be back at its root before the next one
        // starts.
        home->navigationController()->popToRootViewController(false);
        EXPECT_FALSE(tabs->isTabBarHidden());
    }

    // From a screen outside any stack: the back button and the title, nothing more.
    SampleScreen alone(&log, QStringLiteral("alone"));
    auto* pushed = new OtherSampleScreen(&alone);
    TRVPageUtility::pushViewController(pushed, &alone, false);
    EXPECT_EQ(pushed->backBarButtonTitle(), QStringLiteral("alone"));
    EXPECT_EQ(pushed->navigationController(), nullptr);
}

TEST_F(NavigationChromeTest, DelayedChangesRunATenthOfASecondLaterInTheOrderAsked)
{
    auto* root = new SampleScreen(&log, QStringLiteral("root"));
    TRVNavigationController* navigation = show(root);
    auto* second = new OtherSampleScreen;
    auto* third = new OtherSampleScreen;
    TRVPageUtility::pushViewController(second, root, false);
    TRVPageUtility::pushViewController(third, second, false);

    // Both pops are asked for before either runs. After 99 ms the stack still holds root, second
    // and third; the next millisecond runs both, leaving root and second, then root alone.
    TRVPageUtility::popViewController(navigation, true);
    TRVPageUtility::popViewController(navigation, true);
    advance(99);
    EXPECT_EQ(navigation->viewControllers().size(), 3) << "not yet";
    advance(1);
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{root}) << "both pops, in order";

    auto* again = new OtherSampleScreen;
    TRVPageUtility::pushViewController(again, root, false);
    TRVPageUtility::pushViewController(new OtherSampleScreen, again, false);
    // This overload names the screen to end on: from root, again and one more, it leaves root and
    // again. The pop to the root below then has one screen left to remove.
    TRVPageUtility::popViewController(navigation, again, false);
    advance(100);
    EXPECT_EQ(navigation->topViewController(), again);
    TRVPageUtility::popRootViewController(navigation, false);
    advance(100);
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>{root});

    // Nothing for a missing stack.
    TRVPageUtility::popViewController(nullptr, true);
    TRVPageUtility::popRootViewController(nullptr, true);
    // Going past the delay matters, because a change wrongly queued for the null stack would only
    // run now.
    advance(100);
}

TEST_F(NavigationChromeTest, PresentationsAndDismissalsWaitATenthOfASecond)
{
    auto* root = new SampleScreen(&log, QStringLiteral("root"));
    show(root);
    auto* modal = TRVNavigationController::withStandardBar(new OtherSampleScreen);
    int presented = 0;
    int dismissed = 0;
    // The callback is counted rather than flagged, so running it twice would fail as well. It has
    // run by the time the modal is up at 100 ms, even though animation was asked for.
    TRVPageUtility::presentModalViewController(modal, root, true, [&presented] { ++presented; });
    advance(99);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    advance(1);
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(presented, 1);

    // A QPointer turns null when its object is destroyed, so it can show that the stack was
    // deleted, where the raw pointer would merely dangle.
    QPointer<ui::ViewController> kept(modal);
    TRVPageUtility::dismissModalViewController(modal, true, [&dismissed] { ++dismissed; });
    advance(99);
    EXPECT_EQ(root->presentedViewController(), modal);
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(dismissed, 1);
    // Deletion is expected only once pending work has settled, not at the moment of dismissal, so
    // the check on kept comes after this.
    ui::user::settle();
    EXPECT_TRUE(kept.isNull()) << "the dismissed stack is let go";
}

TEST_F(NavigationChromeTest, APresentationWhosePresenterIsGoneLetsTheScreenGo)
{
    auto* presenter = new SampleScreen(&log);
    QPointer<ui::ViewController> modal(new OtherSampleScreen);
    TRVPageUtility::presentModalViewController(modal, presenter, false);
    // The presenter dies inside the 100 ms wait, before the modal has been presented by anyone.
    // The helper has to delete the modal itself when the time comes, or it would leak.
    delete presenter;
    advance(100);
    EXPECT_TRUE(modal.isNull());
}

TEST(TRVButtonUtilityTest, TheTitledButtonFitsItsTitleAndPicture)
{
    const QFont font = ui::Font::system(15);
    const QSizeF shortSize = ui::measureText(QStringLiteral("好"), font);
    const QSizeF longSize = ui::measureText(QStringLiteral("查看全部的运单"), font);
    struct Case
    {
        const char* name;
        QString image;
        std::optional<QString> title;
        QSize expected;
    };
    // A title's width is rounded up and given 15 more, with 40 as the minimum: a text 105.2 wide
    // makes a button of 106 + 15 = 121. The height is the larger of the picture's and the text's,
    // and a missing picture adds nothing.
    const Case cases[] = {
        {"no title, a 30-point picture", QStringLiteral("navigationbar_button_normal"), std::nullopt,
         QSize(40, 30)},
        {"short title: at least 40 wide", QStringLiteral("navigationbar_button_normal"), QStringLiteral("好"),
         QSize(40, qMax(30, static_cast<int>(std::ceil(shortSize.height()))))},
        {"long title, missing picture", QStringLiteral("no_such_picture"), QStringLiteral("查看全部的运单"),
         QSize(static_cast<int>(std::ceil(longSize.width())) + 15,
               static_cast<int>(std::ceil(longSize.height())))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int touched = 0;
        // With a null target the callback still runs on a click. That differs from a target that
        // existed and was destroyed, which silences the button.
        std::unique_ptr<ui::Button> button(TRVButtonUtility::customButtonWithImageName(
            c.image, c.image, c.title, font, QMargins(), QMargins(), nullptr, [&touched] { ++touched; }));
        EXPECT_EQ(button->size(), c.expected);
        EXPECT_EQ(button->titleColor(ui::Button::State::Normal), QColor(235, 29, 33));
        EXPECT_EQ(button->titleColor(ui::Button::State::Highlighted), QColor(235, 29, 33));
        EXPECT_EQ(button->title(ui::Button::State::Highlighted), c.title.value_or(QString()));
        button->click();
        EXPECT_EQ(touched, 1);
    }
    // Guards the short-title case against font differences: a text 25 wide or more would reach 40
    // by itself, and the case would no longer test the minimum.
    EXPECT_LT(shortSize.width() + 15, 40) << "the short title must be under the minimum";
}

TEST(TRVButtonUtilityTest, AButtonNeverCallsATargetThatIsGone)
{
    int touched = 0;
    auto target = std::make_unique<QObject>();
    // The callback captures only the counter, not the target, so a wrong call after the target is
    // gone shows up as a count of 2 instead of touching freed memory.
    std::unique_ptr<ui::Button> button(TRVButtonUtility::customButtonWithImageName(
        QStringLiteral("navigationbar_button_normal"), QStringLiteral("navigationbar_button_selected"),
        QRect(0, 0, 50, 30), target.get(), [&touched] { ++touched; }));
    button->click();
    target.reset();
    button->click();
    EXPECT_EQ(touched, 1);
}

TEST(TRVButtonUtilityTest, TheViewFormsHoldTheirButtonAtTheOrigin)
{
    int touched = 0;
    const auto touch = [&touched] { ++touched; };
    const QString normal = QStringLiteral("navigationbar_button_normal");
    const QString selected = QStringLiteral("navigationbar_button_selected");
    struct Case
    {
        const char* name;
        // A raw pointer, because the array is const and the loop below takes each view into a
        // unique_ptr in turn.
        QWidget* view;
        QSize size;
        int tag;
    };
    // Only the size of the frame counts: 5, 6, 33, 22 gives a 33 by 22 view with its button at 0,
    // 0. The titled form without a title falls back to 40 by 30, and is the one form that tags its
    // button.
    const Case cases[] = {
        {"pictures in a frame",
         TRVButtonUtility::customButtonViewWithImageName(normal, selected, QRect(5, 6, 33, 22), nullptr,
                                                         touch),
         QSize(33, 22), 0},
        {"titled",
         TRVButtonUtility::customButtonViewWithImageName(normal, selected, std::nullopt, std::nullopt,
                                                         nullptr, touch),
         QSize(40, 30), 110},
        {"back and front pictures",
         TRVButtonUtility::customButtonViewWithBackImageName(normal, QStringLiteral("loading1"), selected,
                                                             QStringLiteral("loading2"), nullptr, touch),
         QSize(50, 30), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> view(c.view);
        auto* button = view->findChild<ui::Button*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pos(), QPoint(0, 0));
        EXPECT_EQ(button->size(), c.size);
        EXPECT_EQ(view->size(), c.size);
        EXPECT_EQ(ui::tag(button), c.tag);
        button->click();
    }
    // The counter is shared by the three views, so this total means one callback for each click.
    EXPECT_EQ(touched, 3);
}

TEST(TRVImageUtilityTest, OnlyTheMiddleOfAPictureStretches)
{
    const ui::Image image =
        TRVImageUtility::imageStretchByName(QStringLiteral("navigationbar_button_back_normal"));
    EXPECT_EQ(image.size(), QSize(60, 40));
    // Each cap is half the side less one: 60 / 2 - 1 = 29 and 40 / 2 - 1 = 19. The edges before
    // the caps keep their size when the picture is stretched.
    EXPECT_EQ(image.leftCap(), 29);
    EXPECT_EQ(image.topCap(), 19);
    // An unknown name gives a null image, so a caller can test for it with isNull().
    EXPECT_TRUE(TRVImageUtility::imageStretchByName(QStringLiteral("no_such_picture")).isNull());
}

} // namespace
