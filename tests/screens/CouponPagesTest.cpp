// The partner-merchant coupon list and a coupon's page.
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"

#include "Persistence/TRVPersistentManager.h"

#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Notification/CouponDetail/TRVCouponCell.h"
#include "UI/Mainland/Notification/CouponDetail/TRVCouponPortViewController.h"
#include "UI/Mainland/Notification/CouponDetail/TRVMerchantCouponDetailViewController.h"

#include "controllers/NavigationController.h"
#include "overlays/ChoiceView.h"
#include "testing/Snapshot.h"

namespace {

// Feeds a coupon list screen with ready-made answers, without a server, and reads back its table,
// cells, alerts and the pages it opens. coupon() builds the data of one row, showList() puts a
// fresh list in the window, and answer() hands that list a status, rows and a message, so the list
// tests call them in this order. The fixture's navigation is replaced by each showList() and shows
// which page is on top. The port test at the end needs no screen and checks the cleaning of
// addresses alone.
TRVOrderPrivilegeItemOutputUIData coupon(const QString& number)
{
    TRVOrderPrivilegeItemOutputUIData item;
    item.setCouponsID(number);
    item.setExpiryDate(QStringLiteral("2026-12-31"));
    item.setActiveDesc(QStringLiteral("满50减10"));
    item.setActiveResource(QStringLiteral("合作商户"));
    // The number ends both addresses, so a page opened for the wrong row shows at once: C2 must
    // give paths ending in /activity/C2 and /coupon/C2.
    item.setActiveDetailUrl(QStringLiteral("http://127.0.0.1/activity/") + number);
    item.setCouponsURL(QStringLiteral("http://127.0.0.1/coupon/") + number);
    return item;
}

class CouponPagesTest : public ScreenTest
{
protected:
    TRVMerchantCouponDetailViewController* showList()
    {
        auto* list = new TRVMerchantCouponDetailViewController;
        navigation = new TRVNavigationController(list);
        window->setRootViewController(navigation);
        // Settling comes before the loop so that alerts raised by the list's first request are on
        // screen to be dismissed, and again after it. Tests that count the choices on screen rely
        // on starting from none.
        ui::user::settle();
        // Nobody is logged in here: whatever the facade answered is cleared away.
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            choice->dismissWithClickedButtonIndex(0, false);
        ui::user::settle();
        return list;
    }
    // The status decides what the list does with the answer: "1" replaces the rows, even with
    // none; "0" keeps the rows and shows the message; an empty status keeps them too and shows the
    // network error text.
    static void answer(TRVMerchantCouponDetailViewController* list, const QString& status,
                       const QList<TRVOrderPrivilegeItemOutputUIData>& coupons, const QString& message = {})
    {
        TRVOutSidePrivilegeListOutputUIData data;
        data.setStatus(status);
        if (!message.isEmpty())
            data.setMessage(message);
        data.setResults(coupons);
        // Handed as the answer to a request of the list's own.
        data.setTicket(list->answerTickets().hold(TRVAnswerTicket(0xC0)));
        // The list is called directly with a pointer to a local, which stays alive until the
        // events that follow have settled.
        list->TRVDataController_GetOutSidePrivilegeListDidFinished(&data);
        ui::user::settle();
    }
    ui::NavigationController* navigation = nullptr;
};

TEST_F(CouponPagesTest, EachRowOpensThePagesOfItsOwnCoupon)
{
    TRVMerchantCouponDetailViewController* list = showList();
    answer(list, QStringLiteral("1"), {coupon(QStringLiteral("C1")), coupon(QStringLiteral("C2"))});
    ASSERT_EQ(list->couponTV()->numberOfRows(0), 2);
    // The second row is used because a cell wired to the first coupon by mistake would still pass
    // on row 0.
    auto* second = qobject_cast<TRVCouponCell*>(list->couponTV()->cellForRow({0, 1}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->couponNoLbl()->text(), QStringLiteral("C2"));
    EXPECT_EQ(second->height(), TRVCouponCell::Height);
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/coupon-list.png")));

    const struct
    {
        const char* name;
        ui::Button* (TRVCouponCell::*button)() const;
        QString url;
    } pages[] = {{"coupon", &TRVCouponCell::portBtn, QStringLiteral("http://127.0.0.1/coupon/C2")},
                 {"activity", &TRVCouponCell::activityBtn, QStringLiteral("http://127.0.0.1/activity/C2")}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        // The cell is fetched again in each round, so the test does not depend on a pointer taken
        // before a page was pushed and popped.
        auto* cell = qobject_cast<TRVCouponCell*>(list->couponTV()->cellForRow({0, 1}));
        ASSERT_TRUE(ui::user::tap((cell->*page.button)()));
        // The opened page is looked for only once the page utility's delay has passed.
        advance(TRVPageUtility::DelayMs);
        auto* opened = qobject_cast<TRVCouponPortViewController*>(navigation->topViewController());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->portUrl(), page.url);
        navigation->popViewController(false);
        ui::user::settle();
    }
}

// The validity, as the server words it, reads whole beside the two buttons,
// on the mainland's 优惠券信息 and Hong Kong's 優惠券信息.
TEST_F(CouponPagesTest, TheValidityReadsWholeBesideTheButtons)
{
    for (const int region : {0, 1}) {
        SCOPED_TRACE(region);
        // The region is set before the list is made, so the screen is built with that region's
        // texts.
        TRVPersistentManager::getInstance().setM_regionType(region);
        TRVMerchantCouponDetailViewController* list = showList();
        TRVOrderPrivilegeItemOutputUIData item = coupon(QStringLiteral("C1"));
        item.setExpiryDate(QStringLiteral("2027-03-01前有效"));
        answer(list, QStringLiteral("1"), {item});
        auto* cell = qobject_cast<TRVCouponCell*>(list->couponTV()->cellForRow({0, 0}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->expiryDateLbl()->text(), QStringLiteral("2027-03-01前有效"));
        EXPECT_EQ(labelTextCut(cell->expiryDateLbl()), QString());
        EXPECT_EQ(labelTextCut(cell->sourceLbl()), QString()) << "the merchant beside the buttons";
    }
}

TEST_F(CouponPagesTest, AFailedAnswerKeepsTheRowsAndSaysWhy)
{
    TRVMerchantCouponDetailViewController* list = showList();
    answer(list, QStringLiteral("1"), {coupon(QStringLiteral("C1"))});
    answer(list, QStringLiteral("0"), {}, QStringLiteral("会员不存在"));
    EXPECT_EQ(list->couponTV()->numberOfRows(0), 1);
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("会员不存在"));
    // Dismissed so that the next count of 1 stands for the next alert alone.
    ui::user::choicesOnScreen().first()->dismissWithClickedButtonIndex(0, false);
    answer(list, QString(), {});
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("网络异常")) << "a failed exchange";
    // A successful answer without coupons empties the table, unlike the two failures before it,
    // which left the row of C1.
    answer(list, QStringLiteral("1"), {});
    EXPECT_EQ(list->couponTV()->numberOfRows(0), 0);
}

TEST(CouponPortTest, TheAddressLosesItsBlanksButNotItsLineEnds)
{
    const struct
    {
        QString given;
        QString loaded;
    } cases[] = {
        {QStringLiteral("  http://127.0.0.1/c1\t "), QStringLiteral("http://127.0.0.1/c1")},
        {QStringLiteral("http://127.0.0.1/c1"), QStringLiteral("http://127.0.0.1/c1")},
        {QStringLiteral("\nhttp://127.0.0.1/c1"), QString()},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
        {QStringLiteral("not a page"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(TRVCouponPortViewController::addressOf(c.given).toString(), c.loaded);
    }
}

} // namespace
