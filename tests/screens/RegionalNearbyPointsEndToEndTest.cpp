// Users standing in Macau and Taipei, from the application's start against the
// stand-in server, with the map-search kit of this machine (its gazetteer) naming
// where they stand: the home counts the points near them, its strip opens the
// list of those points, and in Taipei the point search finds the points of the
// district chosen in the region picker.
#include "EndToEndTestSupport.h"
#include "ShopTestSupport.h"
#include "TextFitTestSupport.h"
#include "ToolScreensTestSupport.h"

#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"

#include "Kits.h"
#include "UserDefaults.h"
#include "location/HttpWebGeocoder.h"
#include "location/LocalMapSearchService.h"
#include "controllers/NavigationController.h"
#include "controls/Label.h"
#include "text/TextField.h"

#include <memory>

using namespace shop_testing;

namespace {

const platform::GeoCoordinate kNearSenadoSquare{22.1987, 113.5439};
const platform::GeoCoordinate kNearTaipei101{25.0330, 121.5654};

class RegionalNearbyPointsEndToEndTest : public EndToEndTest
{
protected:
    ~RegionalNearbyPointsEndToEndTest() override
    {
        platform::Kits::setMapSearch(&kits.mapSearch);
        platform::Kits::setWebGeocoder(&kits.webGeocoder);
    }

    // A returning user of `country` whose phone stands at `where`: the trackers are
    // made anew over this test's kits, the map search is this machine's own.
    void startAt(int country, const platform::GeoCoordinate& where)
    {
        // A phone set to traditional Chinese.
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hant")});
        platform::Kits::setMapSearch(&gazetteerSearch);
        // The web geocoder asks the stand-in server, as the run script points it.
        geocoder = std::make_unique<platform::HttpWebGeocoder>(QUrl(server->rootUrl()));
        platform::Kits::setWebGeocoder(geocoder.get());
        mapHelper = std::make_unique<TRVMapHelper>();
        mapHelperInPlace = std::make_unique<TRVMapHelper::ScopedShared>(*mapHelper);
        gMapHelper = std::make_unique<TRVGMapHelper>();
        gMapHelperInPlace = std::make_unique<TRVProcessWide<TRVGMapHelper>::Scoped>(*gMapHelper);
        ASSERT_NO_FATAL_FAILURE(launch(country));
        waitIdle();
        home = top<TRVHomeViewController_HMT>();
        ASSERT_NE(home, nullptr);
        // Two fixes at one place: the first is reverse-geocoded, the second settles it.
        kits.location.deliver(where);
        ui::user::settle();
        kits.location.deliver(where);
        ui::user::settle();
        waitIdle();
    }
    template <class Screen> Screen* top() const
    {
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<Screen*>(stack->topViewController()) : nullptr;
    }
    void openNearby(TRVShopNearViewController_HMT*& list, int points)
    {
        ASSERT_TRUE(ui::user::tap(home->storeView()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        list = top<TRVShopNearViewController_HMT>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitFor([list, points] { return list->aryShops().size() == points; }))
            << list->aryShops().size() << " points listed";
        advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
        EXPECT_FALSE(ui::user::isReachable(list->backgroudView())) << "暫無附近服務點信息";
    }
    QStringList listed(const QList<TRVShopSummaryItemOutputUIData>& shops) const
    {
        QStringList ids;
        for (const auto& shop : shops)
            ids << shop.storeID().value_or(QString());
        return ids;
    }
    void save(const char* name) const
    {
        saveWindow(QStringLiteral("e2e-nearby-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    platform::LocalMapSearchService gazetteerSearch;
    std::unique_ptr<platform::HttpWebGeocoder> geocoder;
    std::unique_ptr<TRVMapHelper> mapHelper;
    std::unique_ptr<TRVMapHelper::ScopedShared> mapHelperInPlace;
    std::unique_ptr<TRVGMapHelper> gMapHelper;
    std::unique_ptr<TRVProcessWide<TRVGMapHelper>::Scoped> gMapHelperInPlace;
    TRVHomeViewController_HMT* home = nullptr;
};

TEST_F(RegionalNearbyPointsEndToEndTest, AUserInMacauIsCountedAndListedThePointsAroundHim)
{
    ASSERT_NO_FATAL_FAILURE(startAt(3, kNearSenadoSquare));
    const TRVUserLocationInfo& here = TRVDataControllerManager::getInstance().userLocationInfo();
    EXPECT_EQ(here.province(), QStringLiteral("澳門"));
    EXPECT_EQ(here.city(), QStringLiteral("澳門半島"));
    EXPECT_EQ(here.citycode(), QStringLiteral("1853"));
    ASSERT_TRUE(waitFor([this] { return home->shopNumLabel()->text() == QStringLiteral("發現2個"); }))
        << home->shopNumLabel()->text().toStdString();
    const auto count = server->requestLog().last(QStringLiteral("store.nearTotalCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("853"));
    save("mo-home");

    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    EXPECT_EQ(listed(list->aryShops()), (QStringList{QStringLiteral("M3001"), QStringLiteral("M3002")}))
        << "the one by Senado Square first, then Taipa's";
    save("mo-list");

    // The search starts in the district he stands in, named whole.
    ASSERT_TRUE(ui::user::tap(list->searchButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* search = top<TRVShopSearchViewController_HMT>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("聖安多尼堂區"));
    EXPECT_EQ(labelTextCut(search->regionLabel()), QString());
    save("mo-search");
}

TEST_F(RegionalNearbyPointsEndToEndTest, AUserInTaipeiSeesThePointsNearHimAndFindsThoseOfTheDistrictHeChooses)
{
    ASSERT_NO_FATAL_FAILURE(startAt(1, kNearTaipei101));
    const TRVUserLocationInfo& here = TRVDataControllerManager::getInstance().userLocationInfo();
    EXPECT_EQ(here.city(), QStringLiteral("臺北市"));
    EXPECT_EQ(here.district(), QStringLiteral("信義區"));
    EXPECT_EQ(here.citycode(), QStringLiteral("1886"));
    ASSERT_TRUE(waitFor([this] { return home->shopNumLabel()->text() == QStringLiteral("發現2個"); }))
        << home->shopNumLabel()->text().toStdString();
    save("tw-home");

    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    EXPECT_EQ(listed(list->aryShops()), (QStringList{QStringLiteral("T4001"), QStringLiteral("T4002")}));
    save("tw-list");

    // The search starts in the district he stands in; he chooses Zhongshan instead.
    ASSERT_TRUE(ui::user::tap(list->searchButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* search = top<TRVShopSearchViewController_HMT>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("信義區"));
    ASSERT_TRUE(ui::user::tap(search->regionButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_NE(top<TRVAddressPickerViewController>(), nullptr);
    ASSERT_TRUE(choosePlaces(selectedStack(), {"台灣", "臺北市", "中山區"}, 1));
    ASSERT_EQ(top<TRVShopSearchViewController_HMT>(), search);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("中山區"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("南京東路"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    ui::user::settle();
    EXPECT_EQ(listed(search->aryShops()), (QStringList{QStringLiteral("T4002"), QStringLiteral("T4001")}))
        << "Zhongshan's point first";
    EXPECT_FALSE(ui::user::isReachable(search->backgroudView()));
    save("tw-search");
}

} // namespace
