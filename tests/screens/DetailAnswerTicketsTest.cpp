// Two screens of one kind alive at once, the first one's request held at the
// stand-in server: the second one's answer comes first and leaves the first
// as it was; the first moves only when its own answer comes.
#include "MemberServerTestSupport.h"
#include "ShopTestSupport.h"

#include "Common/TRVMapHelper.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "map/MapView.h"

#include <functional>

namespace {

using namespace shop_testing;

const platform::GeoCoordinate kZhangjiang{31.2035, 121.5903};

class DetailAnswerTicketsTest : public MemberServerTest
{
protected:
    // Holds the replies of `method`, lets `ask` start the first screen's
    // request and waits until the server keeps it back; later requests are answered.
    void holdFirst(const char* method, const std::function<void()>& ask)
    {
        ASSERT_TRUE(server->faults().apply(QString::fromLatin1(method) + QStringLiteral("=hold")));
        ask();
        ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
        server->faults().clearAll();
    }
    void push(TRVBaseViewController* screen)
    {
        navigation->pushViewController(screen, false);
        ui::user::settle();
    }
    void locate(const QString& citycode) { settleAt(kits, kZhangjiang, citycode); }
};

struct Pair
{
    std::function<void()> first;  // opens the first screen, whose request is held
    std::function<void()> second; // opens the second screen and waits for its answer
    std::function<bool()> firstMoved;
    std::function<void()> checkSecond;
    std::function<void()> checkFirst; // after its own answer
};

// The courier reviews: the second review's courier is not the first's.
TEST_F(DetailAnswerTicketsTest, EachScreenTakesOnlyTheAnswerToItsOwnRequest)
{
    const auto review = [](const char* waybill) {
        TRVCourierDetailItem item;
        item.setWaybillID(QString::fromLatin1(waybill));
        return new TRVReviewCourierViewController(item);
    };
    TRVReviewCourierViewController* firstReview = nullptr;
    TRVReviewCourierViewController* secondReview = nullptr;
    TRVHomeViewController* firstHome = nullptr;
    TRVHomeViewController* secondHome = nullptr;
    TRVMySendDetailViewController* firstOrder = nullptr;
    TRVMySendDetailViewController* secondOrder = nullptr;

    const struct
    {
        const char* name;
        const char* method;
        Pair pair;
    } cases[] = {
        {"courier review", "user.getEmpInfo",
         {[&] { firstReview = show(review("612345678901")); },
          [&] {
              push(secondReview = review("612345678902"));
              ASSERT_TRUE(until([&] { return secondReview->flowersButton()->isEnabled(); }));
          },
          [&] { return firstReview->flowersButton()->isEnabled() || !firstReview->nameLabel()->text().isEmpty(); },
          [&] { EXPECT_EQ(secondReview->nameLabel()->text(), QStringLiteral("李师傅")); },
          [&] {
              EXPECT_EQ(firstReview->nameLabel()->text(), QStringLiteral("张师傅"));
              EXPECT_TRUE(firstReview->flowersButton()->isEnabled());
          }}},
        {"home banners", "getAdPicUrls",
         {[&] { firstHome = show(new TRVHomeViewController); },
          [&] {
              push(secondHome = new TRVHomeViewController);
              ASSERT_TRUE(until([&] { return !secondHome->bannerArray().isEmpty(); }));
          },
          [&] { return !firstHome->bannerArray().isEmpty(); },
          [&] { EXPECT_TRUE(secondHome->isBannerTurning() || secondHome->bannerArray().size() == 1); },
          [&] { EXPECT_EQ(firstHome->bannerArray().size(), secondHome->bannerArray().size()); }}},
        {"order detail", "order.getOrderDetails",
         {[&] {
              auto* root = show(new TRVBaseViewController);
              firstOrder = new TRVMySendDetailViewController(QStringLiteral("900000000003"));
              TRVPageUtility::pushViewController(firstOrder, root, false);
              ui::user::settle();
          },
          [&] {
              // The second order is unknown: its refusal is its own.
              push(secondOrder = new TRVMySendDetailViewController(QStringLiteral("900000009999")));
              ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
          },
          [&] {
              return firstOrder->coverView()->isHidden() || ui::user::choicesOnScreen().size() > 1 ||
                     firstOrder->tableview()->numberOfRows(0) != 4;
          },
          [&] {
              EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|订单不存在|确定")}) << "told once";
              ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
              advance(TRVPageUtility::DelayMs);
              EXPECT_EQ(navigation->topViewController(), firstOrder) << "only the refused detail closes";
          },
          [&] {
              EXPECT_TRUE(firstOrder->coverView()->isHidden());
              EXPECT_EQ(firstOrder->tableview()->numberOfRows(0), 5);
              EXPECT_EQ(firstOrder->orderDetailData().orderID(), QStringLiteral("900000000003"));
              EXPECT_TRUE(alertsOnScreen().isEmpty());
          }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(holdFirst(c.method, c.pair.first));
        ASSERT_NO_FATAL_FAILURE(c.pair.second());
        ui::user::settle();
        EXPECT_FALSE(c.pair.firstMoved()) << "another screen's answer";
        ASSERT_NO_FATAL_FAILURE(c.pair.checkSecond());

        server->releaseHeld();
        ASSERT_TRUE(idle());
        ASSERT_TRUE(until([&] { return c.pair.firstMoved(); })) << "its own answer";
        c.pair.checkFirst();
    }
}

// Two maps in two windows, both listening: the second map's points do not
// move the first one's pins, which come with its own list.
TEST_F(DetailAnswerTicketsTest, AMapPinsOnlyThePointsItAskedFor)
{
    auto* first = show(new TRVShopMapViewController);
    ASSERT_NO_FATAL_FAILURE(holdFirst("store.nearList", [this] { locate(QStringLiteral("021")); }));

    ui::Window other;
    other.makeKeyAndVisible();
    auto* second = new TRVShopMapViewController;
    other.setRootViewController(new TRVNavigationController(second));
    ui::user::settle();
    ASSERT_NO_FATAL_FAILURE(locate(QStringLiteral("021")));
    ASSERT_TRUE(until([second] { return !second->nearAnnotations().isEmpty(); }));
    EXPECT_TRUE(first->nearAnnotations().isEmpty()) << "another map's points";
    EXPECT_TRUE(first->mapView()->annotations().isEmpty());
    EXPECT_TRUE(first->coverView()->isVisible()) << "still waiting for its own";

    server->releaseHeld();
    ASSERT_TRUE(until([first] { return !first->nearAnnotations().isEmpty(); }));
    EXPECT_EQ(first->aryNearShops().size(), 2);
    EXPECT_FALSE(first->coverView()->isVisible());
}

// The nearby count of another home's request leaves the strip as it is.
TEST_F(DetailAnswerTicketsTest, TheNearbyStripShowsOnlyTheCountOfItsOwnRequest)
{
    auto* home = show(new TRVHomeViewController);
    ASSERT_TRUE(idle());
    const QVariantMap fix{{QStringLiteral("cityID"), QStringLiteral("0310100")},
                          {QStringLiteral("latitude"), 31.2035},
                          {QStringLiteral("longitude"), 121.5903}};
    ASSERT_NO_FATAL_FAILURE(holdFirst("store.nearTotalCount", [&] {
        platform::NotificationCenter::defaultCenter().post(TRVMapHelper::userLocationNotification(), fix);
    }));
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("加载中..."));

    // Another screen asks for the count elsewhere and hears it first.
    TRVShopCountInputUIData count;
    count.setCityID(QStringLiteral("10"));
    count.setLatitude(QStringLiteral("39.900000"));
    count.setLongitude(QStringLiteral("116.400000"));
    TRVDataControllerManager::getInstance().getNearShopCountWithData(&count);
    // Only the first home's request is still out once the other's answer is heard.
    TRVHttpQueue& queue = facade.service.httpQueue();
    ASSERT_TRUE(until([&] {
        return requestsOf(QStringLiteral("store.nearTotalCount")).size() == 2 && queue.activeOperationCount() == 1;
    }));
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("加载中...")) << "another request's count";

    server->releaseHeld();
    ASSERT_TRUE(until([home] { return home->shopNumLabel()->text() != QStringLiteral("加载中..."); }));
    EXPECT_TRUE(home->shopNumLabel()->text().startsWith(QStringLiteral("发现")));
}

} // namespace
