// Changes of member met on the way through the mainland screens, from the
// application's start against the stand-in server: the first sample member's
// login expires on a screen over a list, the second sample member logs in on
// the login screen "重新登录" opens, and the screens left show the second
// member's own rows, never the first member's.
#include "ScreenOpenings.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "server/FaultPlan.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

#include <QRegularExpression>

namespace {

const char* const kExpiredLogin = "提示|您的账号在其他设备上登录，请重新登录|不再提醒,重新登录";

class MemberPathsEndToEndTest : public screen_openings::ScreenOpenings
{
protected:
    template <class Done> static bool until(Done done)
    {
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    }
    // Every text the labels of the list's rows show.
    static QStringList rowTexts(ui::TableView* table)
    {
        QStringList texts;
        for (int row = 0; row < table->numberOfRows(0); ++row)
            if (ui::TableViewCell* cell = table->cellForRow({0, row}))
                for (const ui::Label* label : cell->findChildren<ui::Label*>())
                    texts << label->text();
        return texts;
    }
};

} // namespace

// An expiry met by pulling the list already brought the next member's rows.
// Met by opening one of the list's orders, the order's detail left the stack,
// the list appeared while nobody was logged in and used up its pull there:
// after the next member's login it showed "暂无相关运单信息", and so did a pull.
TEST_F(MemberPathsEndToEndTest, TheSentListShowsTheNextMembersOrdersAfterAnExpiryMetInAnOrder)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    auto* home = top<TRVHomeViewController>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("sendTile"))));
    advance(ui::Window::TransitionMs);
    auto* sent = top<TRVSendViewController>();
    ASSERT_NE(sent, nullptr);
    ASSERT_TRUE(until([sent] { return sent->rows(TRVSendViewController::NotSigned).size() == 10; }));

    // The first order's detail: its page says the login has ended.
    server->faults().set(QStringLiteral("order.getOrderDetails"), devserver::Fault{devserver::Fault::Kind::Expired});
    ASSERT_TRUE(ui::user::tap(sent->tableview()->cellForRow({0, 0}), QPoint(40, 50)));
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(until([] { return !choicesShown().isEmpty(); }));
    EXPECT_EQ(choicesShown(), QStringList{QString::fromUtf8(kExpiredLogin)});
    EXPECT_FALSE(facade.facade.isLogin());
    EXPECT_EQ(selectedStack()->topViewController(), sent) << "the first member's order left with the member";
    EXPECT_TRUE(sent->rows(TRVSendViewController::NotSigned).isEmpty());
    server->faults().clearAll();

    ASSERT_NO_FATAL_FAILURE(logInAgainAs("15800158000", "trelvo5"));
    ASSERT_EQ(selectedStack()->topViewController(), sent);
    // The next member's own order, beside the region's sample waybills every member sees.
    const auto orders = [sent] {
        QStringList numbers;
        for (const auto& item : sent->rows(TRVSendViewController::NotSigned))
            numbers << item.orderID().value_or(QString());
        return numbers;
    };
    ASSERT_TRUE(until([&orders] { return orders().contains(QStringLiteral("900000000101")); }))
        << orders().join(u',').toStdString();
    EXPECT_TRUE(orders().filter(QRegularExpression(QStringLiteral("^9000000000"))).isEmpty())
        << "the first member's orders: " << orders().join(u',').toStdString();
    EXPECT_FALSE(sent->backgroudView()->isVisible()) << "no \"暂无相关运单信息\" over the next member's order";
    const QString shown = rowTexts(sent->tableview()).join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QStringLiteral("深圳市"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("杭州市"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("上海市"))) << "the first member's orders: " << shown.toStdString();
    EXPECT_TRUE(choicesShown().isEmpty());
    saveWindow(QStringLiteral("member-paths-sent-next-member.png"));
}
