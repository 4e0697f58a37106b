// The overseas home's message badge, from the application's start against the
// stand-in server: hidden until the message tab has counted the member's
// unread messages, then that count, and hidden again after a logout.
#include "EndToEndTestSupport.h"

#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"

namespace {

class OverseasHomeBadgeEndToEndTest : public EndToEndTest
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
};

} // namespace

TEST_F(OverseasHomeBadgeEndToEndTest, TheBadgeShowsTheUnreadMessagesTheMessageTabCounted)
{
    ASSERT_NO_FATAL_FAILURE(launch(5));
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    waitIdle();
    TRVHomeViewController_OS* first = home();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->messageNumLabel()->isVisible()) << "nothing counted yet: no made-up number";

    ASSERT_NO_FATAL_FAILURE(selectTab(TRVNotificationViewController::MessageTabIndex));
    auto* messages = qobject_cast<TRVNotificationViewController*>(selectedStack()->topViewController());
    ASSERT_NE(messages, nullptr);
    const int unread = messages->unreadCount();
    ASSERT_GT(unread, 0) << "the sample member has unread messages";

    ASSERT_NO_FATAL_FAILURE(selectTab(0));
    ASSERT_EQ(home(), first);
    EXPECT_TRUE(first->messageNumLabel()->isVisible());
    EXPECT_EQ(first->messageNumLabel()->text(), QString::number(unread));
    EXPECT_EQ(first->messageNumLabel()->width(), 8 * int(QString::number(unread).size()) + 5);
    QWidget* tile = first->tiles()->tile(QStringLiteral("messageTile"));
    EXPECT_TRUE(tile->rect().contains(first->messageNumLabel()->mapTo(tile->window(), QPoint()) -
                                      tile->mapTo(tile->window(), QPoint())))
        << "on the tile it counts for";
    saveWindow(QStringLiteral("e2e-os-home-badge.png"));

    facade.facade.logout();
    waitIdle();
    EXPECT_FALSE(first->messageNumLabel()->isVisible()) << "no member, no badge";
}
