// Every control a built screen shows is reached by a tap, and every text field it
// shows takes the keyboard from one tap and types, through the window's own hit-testing.
#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "scroll/ScrollView.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

#include <functional>

namespace {

// Runs one test over a table of screens, each row giving a function that puts its screen in the
// window and the number of text fields a person should find there. The screen is given time to
// come to rest, then all its controls are tried, then each visible field is tapped and typed into.
// The fixture is declared ahead because the rows' functions take it, while it is itself
// parameterised by the row type.
class ReachTest;

struct ScreenCase
{
    const char* name;
    // Puts the screen in the window, at rest.
    std::function<void(ReachTest&)> show;
    // The text fields a person sees on it.
    int fields;
};

class ReachTest : public ScreenTest, public testing::WithParamInterface<ScreenCase>
{
public:
    void TearDown() override
    {
        // The keyboard and the shared scanner outlive a single test, so both are let go here,
        // while the window is still there, and the next screen starts without them.
        ui::Keyboard::shared().resignWithin(window.get());
        TRVCodeScanViewController::setShared(nullptr);
        ScreenTest::TearDown();
    }
    void setRoot(ui::ViewController* screen) { window->setRootViewController(screen); }
    // The screen pushed over a plain first screen, so that its back button shows.
    void pushed(ui::ViewController* screen)
    {
        auto* stack = TRVNavigationController::withStandardBar(new TRVBaseViewController);
        window->setRootViewController(stack);
        stack->pushViewController(screen, false);
    }
    QObject keeper;
};

TEST_P(ReachTest, EveryControlTakesATapAndEveryFieldTheKeyboardAndTyping)
{
    GetParam().show(*this);
    ui::user::settle();
    // Lets a running transition end, so that the controls are tapped at their final places.
    advance(ui::Window::TransitionMs);

    EXPECT_EVERY_CONTROL_IN_REACH(window.get());

    int fields = 0;
    for (ui::TextField* field : window->findChildren<ui::TextField*>()) {
        if (!field->isVisible())
            continue;
        SCOPED_TRACE(field->objectName().toStdString());
        ++fields;
        ASSERT_TRUE(ui::user::tap(field));
        EXPECT_TRUE(ui::user::hasKeyboard(field));
        // A field may open with text in it, so the typed character is expected after whatever was
        // there.
        const QString before = field->text();
        ui::user::type(field, QStringLiteral("1"));
        EXPECT_EQ(field->text(), before + QStringLiteral("1"));
    }
    // Without the count, a screen that had lost its field would pass, as the loop would have
    // nothing to check.
    EXPECT_EQ(fields, GetParam().fields);
}

const ScreenCase screens[] = {
    {"MainlandHome",
     [](ReachTest& t) { t.setRoot(TRVNavigationController::withStandardBar(new TRVHomeViewController)); },
     1},
    {"TrackingQuery", [](ReachTest& t) { t.pushed(new TRVSearchWaybillViewController); }, 1},
    {"CodeScanner",
     [](ReachTest& t) {
         TRVCodeScanViewController::setShared(new TRVCodeScanViewController(&t.keeper));
         t.pushed(TRVCodeScanViewController::shared());
     },
     0},
    {"RegionChoiceAtFirstStart",
     [](ReachTest& t) { t.setRoot(TRVNavigationController::withStandardBar(new TRVSettingRegionViewController)); },
     0},
    {"RegionChoiceFromSettings", [](ReachTest& t) { t.pushed(new TRVSettingRegionViewController); }, 0},
    {"GuidePagesLastPage",
     [](ReachTest& t) {
         auto* guide = new TRVGuidePagesViewController;
         t.setRoot(guide);
         ui::user::settle();
         ui::ScrollView* pages = guide->m_scrView();
         // The last page begins one page width before the end of the content: three pages of 375
         // would give 1125 - 375 = 750. The screen is settled first, so that both widths are those
         // of the finished layout.
         pages->setContentOffset(QPointF(pages->contentSize().width() - pages->width(), 0));
     },
     0},
};

// The row's name becomes the end of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(BuiltScreens, ReachTest, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
