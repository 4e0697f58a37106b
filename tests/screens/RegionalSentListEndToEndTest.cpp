// A Hong Kong member, from the application's start against the stand-in
// server, clears the delivered tab of the sent list: every delivered waybill
// goes, those of the page not loaded as well, and the waybills still on their
// way stay, on both tabs, after the application is started again. Every screen
// is rendered to PNG.
#include "EndToEndTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/SegmentedControl.h"
#include "store/Store.h"
#include "table/TableView.h"

namespace {

constexpr int kHongKong = 2;

class RegionalSentListEndToEndTest : public EndToEndTest
{
protected:
    void snapshot(const char* name) const
    {
        saveWindow(QStringLiteral("e2e-hk-sent-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    // The member 61234567 of the seed, with a password of the old, short kind.
    void logInAsHongKongMember()
    {
        TRVLoginInputUIData login;
        login.setUsername(QStringLiteral("61234567"));
        login.setPassword(QStringLiteral("hk123"));
        facade.facade.loginWithData(&login);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(facade.facade.isLogin());
        // The login may ask for a stronger password: not what this walk is about.
        while (!ui::user::choicesOnScreen().isEmpty())
            ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0));
    }
    // The regional home's "寄出快件" opens the sent list, its first tab loaded.
    TRVSendViewController_HMT* openSentList()
    {
        ui::NavigationController* stack = selectedStack();
        auto* home = stack ? qobject_cast<TRVHomeViewController_HMT*>(stack->topViewController()) : nullptr;
        EXPECT_NE(home, nullptr);
        if (!home)
            return nullptr;
        EXPECT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("sendTile"))));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        auto* sent = qobject_cast<TRVSendViewController_HMT*>(stack->topViewController());
        EXPECT_NE(sent, nullptr);
        waitIdle();
        return sent;
    }
    static QStringList numbers(const TRVSendViewController_HMT* sent, int kind)
    {
        QStringList shown;
        for (const auto& row : sent->rows(kind))
            shown << row.waybillID().value_or(QString());
        return shown;
    }
    void showTab(TRVSendViewController_HMT* sent, int kind)
    {
        ui::SegmentedControl* segments = sent->signTypeControl();
        ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * (kind == 1 ? 3 : 1) / 4, 15)));
        waitIdle();
    }
};

} // namespace

TEST_F(RegionalSentListEndToEndTest, ClearingTheDeliveredTabKeepsTheWaybillsOnTheirWayThroughARestart)
{
    // Eleven more delivered waybills: the delivered tab has a second page.
    for (int i = 0; i < 11; ++i) {
        const QString number = QStringLiteral("5000000000%1").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO waybill (waybillNo, waybillStatus, sourceCityName, destCityName)"
                           " VALUES (:no, '4', '香港', '九龍')"),
            {{"no", number}}));
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO member_waybill (list, waybillNo) VALUES ('SHMT', :no)"), {{"no", number}}));
    }
    const QStringList onTheirWay{"912345678904", "812345678901"};

    ASSERT_NO_FATAL_FAILURE(launch(kHongKong));
    ASSERT_NO_FATAL_FAILURE(logInAsHongKongMember());
    waitIdle();
    snapshot("1-home");
    TRVSendViewController_HMT* sent = openSentList();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(numbers(sent, TRVSendViewController_HMT::NotSigned), onTheirWay);
    snapshot("2-not-delivered");

    ASSERT_NO_FATAL_FAILURE(showTab(sent, TRVSendViewController_HMT::Signed));
    ASSERT_EQ(numbers(sent, TRVSendViewController_HMT::Signed).size(), 10) << "the first page of thirteen";
    snapshot("3-delivered");
    // The clear button is the footer under the rows: scrolled to, not pulled past.
    sent->tableview()->setContentOffset(sent->tableview()->maximumOffset());
    ui::user::settle();
    snapshot("3b-delivered-footer");
    ASSERT_TRUE(ui::user::touchDown(sent->clearButton()));
    ui::user::release();
    snapshot("4-clear-alert");
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    waitIdle();
    EXPECT_TRUE(numbers(sent, TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    snapshot("5-delivered-cleared");
    ASSERT_NO_FATAL_FAILURE(showTab(sent, TRVSendViewController_HMT::NotSigned));
    EXPECT_EQ(numbers(sent, TRVSendViewController_HMT::NotSigned), onTheirWay);

    // The application starts again: the server kept what the member did.
    delegate.reset();
    ui::user::settle();
    ASSERT_NO_FATAL_FAILURE(launch(kHongKong));
    waitIdle();
    ASSERT_TRUE(facade.facade.isLogin()) << "the member stays logged in";
    sent = openSentList();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(numbers(sent, TRVSendViewController_HMT::NotSigned), onTheirWay);
    EXPECT_FALSE(sent->backgroudView()->isVisible());
    snapshot("6-after-restart-not-delivered");
    ASSERT_NO_FATAL_FAILURE(showTab(sent, TRVSendViewController_HMT::Signed));
    EXPECT_TRUE(numbers(sent, TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(sent->backgroudView()->isVisible()) << "暂无相关运单信息";
    snapshot("7-after-restart-delivered");
}
