/*
 * Drives the tab bar controller inside a test window and checks its layout, selection, badges,
 * background and rebuilds. The fixture hands one delegate to the controller; the delegate supplies
 * pictures whose colours tell tab and state, writes the label texts, and can refuse a tab or place
 * the buttons. A test calls build, then changes the delegate or the controller and reads back
 * geometry, colours or the delegate's record of questions. The shared controller pointer is null
 * until build has run. The expected numbers rest on a window 320 wide and 568 high with a bar of
 * 50.
 */
#include "SampleScreens.h"
#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVTabbarBadgeView.h"
#include "UI/Common/Base/TRVTabbarViewController.h"

#include "controllers/TabBar.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "testing/Snapshot.h"

#include <QPointer>

namespace {

// A delegate whose pictures tell the tab and the state apart by colour.
class SampleTabDelegate : public TRVTabbarViewControllerDelegate
{
public:
    // Red carries the tab's index, green and blue carry the state: tab 2 is (12, 100, 100) when
    // normal and (12, 200, 200) when selected, so one pixel tells which picture was used.
    static QColor normalColour(int index) { return QColor(10 + index, 100, 100); }
    static QColor selectedColour(int index) { return QColor(10 + index, 200, 200); }

    ui::Image normalImageAtIndex(int index) override
    {
        return ui::Image::filled(normalColour(index), QSize(24, 24));
    }
    ui::Image selectedImageAtIndex(int index) override
    {
        return ui::Image::filled(selectedColour(index), QSize(24, 24));
    }
    void didSelectAtIndex(int index, ui::Label* label) override
    {
        label->setText(QStringLiteral("tab %1").arg(index));
        label->setTextColor(QColor(44, 182, 229));
    }
    void didDeselectAtIndex(int index, ui::Label* label) override
    {
        label->setText(QStringLiteral("tab %1").arg(index));
        label->setTextColor(Qt::white);
    }
    // Records the index before answering, so a refused tab is in the list too.
    bool shouldSelectAtIndex(int index) override
    {
        asked << index;
        return index != refused;
    }
    // An empty answer leaves the placing to the controller. Otherwise tab 2 gets x 200 to 300,
    // starting 12 above the bar's top and ending 48 below it.
    std::optional<QRectF> buttonItemRectAtIndex(int index) override
    {
        if (!useRects)
            return std::nullopt;
        return QRectF(index * 100, -12, 100, 60);
    }

    // Tab indices start at 0, so -1 refuses none.
    int refused = -1;
    bool useRects = false;
    QList<int> asked;
};

class TabbarViewControllerTest : public ScreenTest
{
protected:
    // Sets the delegate before the screens arrive, so the buttons made for them can already take
    // their pictures and rects from it. A test that wants its own rects must therefore set
    // useRects before this call.
    void build(int count)
    {
        tabs = new TRVTabbarViewController;
        tabs->setTrvDelegate(&delegate);
        window->setRootViewController(tabs);
        setScreens(count);
    }
    void setScreens(int count)
    {
        QList<ui::ViewController*> screens;
        // Each on a stack with the application's bar, as the application's tabs are.
        for (int i = 0; i < count; ++i)
            screens << TRVNavigationController::withStandardBar(new SampleScreen(nullptr, QStringLiteral("screen %1").arg(i)));
        tabs->setViewControllers(screens);
        tabs->setTabHeight(50);
        // Drops the questions raised during the set-up, so a test sees just what its own steps
        // cause. A test that watches the replacement itself has to call setViewControllers
        // directly.
        delegate.asked.clear();
    }
    // The picture a tab shows now, by its colour.
    QColor pictureColour(int index) const
    {
        // value() gives a null pointer for an index without a tab, so the index must name an
        // existing one. The pictures are filled with a single colour, so the corner pixel stands
        // for the whole.
        return tabs->tabBarImages().value(index)->image().image().pixelColor(0, 0);
    }
    // The bar's views on screen, by object name.
    QStringList visibleBarViews() const
    {
        QStringList names;
        // Direct children alone are listed, so the badges inside the buttons stay out. isVisibleTo
        // asks about visibility relative to the bar, so the answer does not depend on the window
        // being on screen.
        for (QWidget* child : tabs->tabBar()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(tabs->tabBar()))
                names << child->objectName();
        }
        // Sorted so that the expected list need not follow the order in which the views were made.
        names.sort();
        return names;
    }

    SampleTabDelegate delegate;
    TRVTabbarViewController* tabs = nullptr;
};

TEST_F(TabbarViewControllerTest, TabsLieSideBySideWithPictureAndLabel)
{
    build(4);
    const QList<ui::Button*> buttons = tabs->tabBarButtons();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(tabs->tabBar()->geometry(), QRect(0, 568 - 50, 320, 50));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->geometry(), QRect(i * 80, 0, 80, 50));
        EXPECT_EQ(ui::tag(buttons[i]), i);
        // In the button's coordinates: (80 - 24) / 2 = 28 across and (50 - 24) / 2 + 5 = 18 down.
        EXPECT_EQ(tabs->tabBarImages()[i]->geometry(), QRect(28, 18, 24, 24)) << "centred 5 points low";
        // In the bar's coordinates, hence i * 80. The label's middle is 13 + 25 = 38, which is 12
        // above the bar's foot at 50.
        EXPECT_EQ(tabs->tabBarLabels()[i]->geometry(), QRect(i * 80, 13, 80, 50))
            << "centred 12 above the bottom";
        EXPECT_EQ(tabs->tabBarLabels()[i]->text(), QStringLiteral("tab %1").arg(i));
    }
    EXPECT_EQ(pictureColour(0), SampleTabDelegate::selectedColour(0));
    EXPECT_EQ(pictureColour(1), SampleTabDelegate::normalColour(1));
    EXPECT_EQ(tabs->tabBarLabels()[0]->textColor(), QColor(44, 182, 229));
    EXPECT_EQ(tabs->tabBarLabels()[1]->textColor(), QColor(Qt::white));
}

TEST_F(TabbarViewControllerTest, TheDelegateCanPlaceTheButtons)
{
    delegate.useRects = true;
    build(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tabs->tabBarButtons()[i]->geometry(), QRect(i * 100, -12, 100, 60));
}

TEST_F(TabbarViewControllerTest, ASingleScreenGetsOneButtonAcrossTheBar)
{
    build(1);
    ASSERT_EQ(tabs->tabBarButtons().size(), 1);
    EXPECT_EQ(tabs->tabBarButtons()[0]->geometry(), QRect(0, 0, 320, 50));
}

TEST_F(TabbarViewControllerTest, ATouchDownSelectsUnlessTheDelegateRefuses)
{
    build(4);
    delegate.refused = 3;
    // The finger stays down here, so the next check passes only if the press itself switches the
    // tab.
    ASSERT_TRUE(ui::user::touchDown(tabs->tabBarButtons()[2]));
    EXPECT_EQ(tabs->selectedIndex(), 2) << "selected before the finger lifts";
    ui::user::release();
    EXPECT_EQ(pictureColour(2), SampleTabDelegate::selectedColour(2));
    EXPECT_EQ(pictureColour(0), SampleTabDelegate::normalColour(0));
    EXPECT_EQ(tabs->tabBarLabels()[2]->textColor(), QColor(44, 182, 229));

    // The tap counts as taken although the tab is refused: the button gets the touch, and the
    // refusal comes from the delegate's answer.
    EXPECT_TRUE(ui::user::tap(tabs->tabBarButtons()[3]));
    EXPECT_EQ(tabs->selectedIndex(), 2) << "refused";
    EXPECT_EQ(pictureColour(3), SampleTabDelegate::normalColour(3));
    EXPECT_EQ(pictureColour(2), SampleTabDelegate::selectedColour(2));
    EXPECT_EQ(delegate.asked, (QList<int>{2, 3}));
}

TEST_F(TabbarViewControllerTest, TheKitsOwnTabItemsNeverShow)
{
    // Placed as the application's tabs are (their buttons reach above the bar), so that the
    // labels, white on the dark picture, stand under the tab pictures, not over them.
    delegate.useRects = true;
    // Three tabs first and then two, so a view left over from the earlier build would show up in
    // the list as a third button or label.
    build(3);
    tabs->setBackgroundImage(ui::Image::named(QStringLiteral("dot_262626")));
    setScreens(2);
    ui::user::settle();
    EXPECT_EQ(visibleBarViews(), (QStringList{"tabbarBackground", "tabbarBackgroundImage", "tabbarButton0",
                                              "tabbarButton1", "tabbarLabel0", "tabbarLabel1"}));
    EXPECT_EQ(tabs->tabBar()->backgroundColor().alpha(), 0);
    auto* background =
        qobject_cast<ui::View*>(ui::viewWithTag(tabs->tabBar(), TRVTabbarViewController::BackgroundViewTag));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->backgroundColor(), QColor(252, 250, 250));
    EXPECT_EQ(background->geometry(), QRect(0, 0, 320, 50));
}

TEST_F(TabbarViewControllerTest, TheBackgroundPictureReachesAboveTheBarByTheOffset)
{
    build(2);
    const ui::Image picture = ui::Image::named(QStringLiteral("dot_262626"));
    tabs->setBackgroundImage(picture);
    QWidget* view = ui::viewWithTag(tabs->tabBar(), TRVTabbarViewController::BackgroundImageTag);
    ASSERT_NE(view, nullptr);
    // The view takes the bar's width but the picture's own height, whatever the bar's height is.
    EXPECT_EQ(view->geometry(), QRect(0, 0, 320, picture.size().height()));
    tabs->setTransOffset(6);
    EXPECT_EQ(view->geometry(), QRect(0, -6, 320, picture.size().height()));
    tabs->setBackgroundImage(ui::Image());
    // Looked up afresh by tag, because the earlier pointer must not be used once the view has been
    // removed.
    EXPECT_EQ(ui::viewWithTag(tabs->tabBar(), TRVTabbarViewController::BackgroundImageTag), nullptr);
}

TEST_F(TabbarViewControllerTest, BadgesShowPositiveCountsOnTheirTab)
{
    build(4);
    struct Case
    {
        const char* name;
        int count;
        int index;
        bool answer;
        bool shown;
    };
    // The cases share one controller and run in order: the first shows the badge on tab 1 that the
    // next has to hide. Valid indices are 0 to 3, so 4 is the first one beyond.
    const Case cases[] = {
        {"five", 5, 1, true, true},
        {"zero hides", 0, 1, true, false},
        {"negative hides", -2, 1, true, false},
        {"beyond the tabs", 5, 4, false, false},
        {"negative index", 5, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tabs->setBadge(c.count, c.index), c.answer);
        if (c.index < 0 || c.index >= 4)
            continue;
        TRVTabbarBadgeView* badge = tabs->tabBarBadgeViews()[c.index];
        EXPECT_EQ(badge->isVisibleTo(tabs->tabBar()), c.shown);
        EXPECT_EQ(badge->parentWidget(), tabs->tabBarButtons()[c.index]);
        // The count is kept even while the badge is hidden: -2 is read back as -2.
        EXPECT_EQ(badge->badgeValue(), c.count);
        EXPECT_EQ(badge->geometry().topLeft(), QPoint(35, 10));
        // Mouse events pass through the badge, so a touch on it still reaches the button it sits
        // on.
        EXPECT_TRUE(badge->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    tabs->setBadge(5, 2);
    const int five = tabs->tabBarBadgeViews()[2]->badgeWidth();
    tabs->setBadge(123, 2);
    EXPECT_GT(tabs->tabBarBadgeViews()[2]->badgeWidth(), five);
    EXPECT_GE(five, 27);

    // A rebuild makes new, hidden badges.
    tabs->reloadTabbar();
    EXPECT_FALSE(tabs->tabBarBadgeViews()[2]->isVisibleTo(tabs->tabBar()));
}

TEST_F(TabbarViewControllerTest, NoBadgeBeforeTheFirstRebuild)
{
    TRVTabbarViewController fresh;
    fresh.setViewControllers({new SampleScreen, new SampleScreen});
    // Index 1 names one of the two screens, yet the answer is false: having the screens is not
    // enough while no badge has been made for them.
    EXPECT_FALSE(fresh.setBadge(3, 1));
}

TEST_F(TabbarViewControllerTest, ARebuildKeepsTheSelectionOnlyWhileItNamesATab)
{
    build(5);
    tabs->setSelectedIndex(4);
    ASSERT_EQ(tabs->selectedIndex(), 4);
    // Index 4 is past the last of four tabs, so the selection falls back to 0. Further down, index
    // 2 is still the last of three tabs and stays.
    setScreens(4);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(pictureColour(0), SampleTabDelegate::selectedColour(0));

    tabs->setSelectedIndex(2);
    setScreens(3);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(pictureColour(2), SampleTabDelegate::selectedColour(2));
}

TEST_F(TabbarViewControllerTest, ReplacingTheScreensAsksNobody)
{
    build(3);
    tabs->setSelectedIndex(2);
    delegate.asked.clear();
    delegate.refused = 0;
    // The selected index 2 does not exist among two screens, so the selection has to move without
    // a touch.
    tabs->setViewControllers({new SampleScreen, new SampleScreen});
    EXPECT_TRUE(delegate.asked.isEmpty()) << "the kit's own move of the selection is not a switch";
    EXPECT_TRUE(tabs->initFinished());
}

TEST_F(TabbarViewControllerTest, RendersToPng)
{
    build(4);
    // As the tab controller does: the picture first, then the rebuild puts the colour beneath it.
    tabs->setBackgroundImage(ui::Image::named(QStringLiteral("dot_262626")));
    tabs->reloadTabbar();
    tabs->setBadge(12, 1);
    const QImage picture = ui::renderView(window.get());
    // x 5 lies left of the first tab's picture, which starts at 28, and y 565 lies inside the bar,
    // which starts at 518, so this pixel shows the bar's background.
    EXPECT_EQ(picture.pixelColor(5, 568 - 3), QColor(38, 38, 38)) << "the bar's picture";
    EXPECT_TRUE(ui::saveViewPng(window.get(),
                                testing_support::outputFolder() + QStringLiteral("/tabbar-sample.png")));
}

} // namespace
