// The overseas home's badge label, from the application's start against the
// stand-in server: the message tab's unread count belongs to that tab, so
// the home never draws it on its services tile. The badge keeps its fixed
// text and size and stays hidden, in every overseas country.
#include "EndToEndTestSupport.h"

#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"

#include <QRegularExpression>

namespace {

class OverseasHomeBadgeEndToEndTest : public EndToEndTest, public testing::WithParamInterface<int>
{
protected:
    void selectTab(int index)
    {
        ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons().value(index))) << "tab " << index;
        waitIdle(ui::Window::TransitionMs);
    }
    TRVHomeViewController_OS* home() const
    {
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<TRVHomeViewController_OS*>(stack->viewControllers().value(0)) : nullptr;
    }
    // The bare numbers a person sees on the home page (a badge's count).
    static QStringList numbersShown(TRVHomeViewController_OS* screen)
    {
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        QStringList shown;
        for (const ui::Label* label : screen->view()->findChildren<ui::Label*>())
            if (label->isVisible() && number.match(label->text()).hasMatch())
                shown << label->text();
        return shown;
    }
};

TEST_P(OverseasHomeBadgeEndToEndTest, TheMessageTabsUnreadCountIsNotDrawnOnTheHome)
{
    ASSERT_NO_FATAL_FAILURE(launch(GetParam()));
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    waitIdle();
    TRVHomeViewController_OS* first = home();
    ASSERT_NE(first, nullptr);

    ASSERT_NO_FATAL_FAILURE(selectTab(TRVNotificationViewController::MessageTabIndex));
    auto* messages = qobject_cast<TRVNotificationViewController*>(selectedStack()->topViewController());
    ASSERT_NE(messages, nullptr);
    ASSERT_GT(messages->unreadCount(), 0) << "the sample member has unread messages";

    ASSERT_NO_FATAL_FAILURE(selectTab(0));
    ASSERT_EQ(home(), first);
    EXPECT_EQ(numbersShown(first), QStringList()) << "no count on the services tile";
    EXPECT_FALSE(first->messageNumLabel()->isVisible());
    EXPECT_EQ(first->messageNumLabel()->text(), QStringLiteral("999"));
    EXPECT_EQ(first->messageNumLabel()->width(), 29);
    saveWindow(QStringLiteral("e2e-os-home-badge-%1.png").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(UnitedStatesAndJapan, OverseasHomeBadgeEndToEndTest, testing::Values(4, 5),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 4 ? std::string("UnitedStates") : std::string("Japan");
                         });

} // namespace
