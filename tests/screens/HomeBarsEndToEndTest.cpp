// The homes draw their own top and hide their stack's navigation bar: every
// screen that comes over a home gets the bar back, with its title and its way
// back, whichever control of the home pushed it.
#include "EndToEndTestSupport.h"
#include "ShopTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"

#include "NotificationCenter.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "map/MapCalloutBubble.h"
#include "map/MapView.h"
#include "table/TableView.h"

namespace {

class HomeBarsEndToEndTest : public EndToEndTest
{
protected:
    template <class Screen> Screen* top() const
    {
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<Screen*>(stack->topViewController()) : nullptr;
    }
    // A control of the window that a person sees, by its name.
    ui::Button* shown(const char* name) const
    {
        for (ui::Button* button : delegate->window()->findChildren<ui::Button*>(QString::fromLatin1(name)))
            if (button->isVisible())
                return button;
        return nullptr;
    }
    void tapAndSettle(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(ui::user::tap(widget));
        waitIdle(TRVPageUtility::DelayMs);
        waitIdle(500);
    }
    // The bar shows `title` and a back button a person can reach.
    void expectBar(const QString& title)
    {
        ui::NavigationController* stack = selectedStack();
        ASSERT_NE(stack, nullptr);
        EXPECT_FALSE(stack->isNavigationBarHidden());
        EXPECT_TRUE(stack->navigationBar()->isVisible());
        EXPECT_EQ(stack->navigationBar()->title(), title);
        ui::Button* back = shown("backBarButton");
        ASSERT_NE(back, nullptr) << "no way back";
        EXPECT_TRUE(ui::user::isReachable(back));
    }
    // The scanner pushed by the home's camera button used to come without the
    // bar that its home hides: no title, and no way back but to scan a code.
    void scannerComesWithItsBar(int country)
    {
        ASSERT_NO_FATAL_FAILURE(launch(country));
        waitIdle(500);
        ui::NavigationController* stack = selectedStack();
        ASSERT_NE(stack, nullptr);
        ui::ViewController* home = stack->topViewController();
        EXPECT_TRUE(stack->isNavigationBarHidden()) << "the home draws its own top";
        ASSERT_NO_FATAL_FAILURE(tapAndSettle(home->view()->findChild<ui::Button*>(QStringLiteral("scanButton"))));
        ASSERT_NE(top<TRVCodeScanViewController>(), nullptr);
        ASSERT_NO_FATAL_FAILURE(expectBar(TRVLocalizedString("运单扫描")));
        saveWindow(QStringLiteral("bars-scanner-%1.png").arg(country));

        ASSERT_NO_FATAL_FAILURE(tapAndSettle(shown("backBarButton")));
        EXPECT_EQ(stack->topViewController(), home);
        EXPECT_TRUE(stack->isNavigationBarHidden()) << "the home draws its own top again";
        EXPECT_FALSE(TRVCodeScanViewController::shared()->isScanning()) << "the camera stops with the scanner";
    }
};

TEST_F(HomeBarsEndToEndTest, TheScannerFromTheMainlandHomeHasItsBarAndItsWayBack)
{
    scannerComesWithItsBar(0);
}

TEST_F(HomeBarsEndToEndTest, TheScannerFromTheHongKongHomeHasItsBarAndItsWayBack)
{
    scannerComesWithItsBar(2);
}

// From the Hong Kong home's nearby strip to a point's detail and its map: each
// shows its bar with its title and way back, and back from the map is the
// detail again.
TEST_F(HomeBarsEndToEndTest, APointsMapFromTheHongKongHomeHasItsBarAndLeadsBackToTheDetail)
{
    ASSERT_NO_FATAL_FAILURE(launch(2));
    const TRVUserLocationInfo here = shop_testing::inMongKok();
    facade.facade.setUserLocationInfo(here);
    platform::NotificationCenter::defaultCenter().post(
        TRVMapHelper::userLocationNotification(),
        QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0852")},
                    {QStringLiteral("latitude"), here.gLatitude()},
                    {QStringLiteral("longitude"), here.gLongitude()}});
    waitIdle(500);
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr);

    ASSERT_NO_FATAL_FAILURE(tapAndSettle(home->storeView()));
    auto* list = top<TRVShopNearViewController_HMT>();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectBar(TRVLocalizedString("附近服务点")));
    ASSERT_GT(list->tableview()->numberOfRows(0), 0);
    ASSERT_NO_FATAL_FAILURE(tapAndSettle(list->tableview()->cellForRow({0, 0})));
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->storeDetail());
    ASSERT_NO_FATAL_FAILURE(expectBar(TRVLocalizedString("服务点详情")));

    // The detail's map button opens the point on the map.
    ui::Button* mapButton = shown("rightBarButton");
    ASSERT_NE(mapButton, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapAndSettle(mapButton));
    auto* map = top<TRVShopDetailsMapViewController_HMT>();
    ASSERT_NE(map, nullptr) << "the map button opens the point's map";
    ASSERT_TRUE(map->storeDetail());
    EXPECT_EQ(map->storeDetail()->storeID(), detail->storeDetail()->storeID());
    EXPECT_NEAR(map->mapView()->centerCoordinate().latitude,
                detail->storeDetail()->latitude().value_or(QString()).toDouble(), 1e-4);
    ASSERT_NO_FATAL_FAILURE(expectBar(TRVLocalizedString("地图")));
    EXPECT_TRUE(ui::user::isReachable(map->mapView()->compassButton()));
    saveWindow(QStringLiteral("bars-point-map.png"));

    // The map shows the point alone: the member's position is neither shown
    // nor followed, not even from the my-location button, and the marker is
    // a plain pin whose tap opens no callout.
    const double pointLatitude = detail->storeDetail()->latitude().value_or(QString()).toDouble();
    EXPECT_FALSE(map->mapView()->showsUserLocation());
    const platform::GeoCoordinate elsewhere{22.3300, 114.1600};
    kits.location.deliver(elsewhere);
    waitIdle(500);
    EXPECT_FALSE(map->mapView()->userLocation().has_value()) << "no position on the map";
    EXPECT_NEAR(map->mapView()->centerCoordinate().latitude, pointLatitude, 1e-4);
    ASSERT_NO_FATAL_FAILURE(tapAndSettle(map->mapView()->myLocationButton()));
    waitIdle(ui::MapView::AnimationMs);
    EXPECT_NEAR(map->mapView()->centerCoordinate().latitude, pointLatitude, 1e-4) << "the map stays on the point";
    ASSERT_EQ(map->mapView()->annotations().size(), 1);
    const ui::MapAnnotationPtr marker = map->mapView()->annotations().first();
    EXPECT_TRUE(marker->title.isEmpty()) << "a plain marker";
    map->mapView()->selectAnnotation(marker);
    ui::user::settle();
    EXPECT_EQ(map->mapView()->findChildren<ui::MapCalloutBubble*>().size(), 0) << "no callout over the marker";

    ASSERT_NO_FATAL_FAILURE(tapAndSettle(shown("backBarButton")));
    EXPECT_EQ(top<TRVShopDetailsViewController>(), detail) << "back on the point's detail";
    ASSERT_NO_FATAL_FAILURE(expectBar(TRVLocalizedString("服务点详情")));
}

} // namespace
