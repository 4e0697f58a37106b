/*
 * Builds the body of the home page once, when the view loads, and renews on each appearance what
 * may have changed since: location tracking, the status strip, the tile layout and the banners.
 * The waybill box and the nearby strip are stacked under the banners, and both lead to the same
 * nearby shop page through goToNearShop. The tiles hold factories rather than pages, so each
 * destination is made by running its factory.
 */
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Home/TRVHomeNearbyStrip.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/Home/TRVHomeWaybillBox.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillViewController_HMT.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/HKMCTW/LanxService/TRVServiceViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Image.h"
#include "core/View.h"
#include "scroll/ScrollView.h"

namespace {
// The room taken by the waybill row and the strip under it, handed to layoutTiles on each
// appearance. It has to follow the stacking done in viewDidLoad: another row put there needs its
// height added here.
constexpr int kHMTNearStoreHeight =
    TRVHomeViewController_HMT::WaybillRowHeight + TRVHomeViewController_HMT::StripHeight;
} // namespace

TRVHomeViewController_HMT::TRVHomeViewController_HMT(QObject* parent) : TRVHomeBase(parent) {}

void TRVHomeViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("首页"));
    QWidget* content = buildBody();
    // The box gets a factory for the detail page of a number and the way to the nearby shops; its
    // third callback stays empty.
    m_box = new TRVHomeWaybillBox(
        this, m_contentScrollView, BannerHeight,
        {[](const QString& number) { return new TRVSearchWaybillDetailViewController_HMT(number); },
         [this] { goToNearShop(); },
         {}});
    // The strip's top is the banner height plus one waybill row, which puts it directly under the
    // box.
    buildNearbyStrip(BannerHeight + WaybillRowHeight, false, [this] { goToNearShop(); });
    m_tiles = new TRVHomeTiles(
        content, {.fillOrder = openingForMember([] { return new TRVFillOrderViewController_HMT; }),
                  .receive = openingForMember([this]() -> TRVBaseViewController* {
                      // The country is read when the factory runs, not when the tiles are built.
                      // Code 2 opens the Hong Kong list and every other code the other one. The
                      // lambda spells out its return type because the two branches return
                      // different classes.
                      if (DCManager().countryCode() == 2)
                          return new TRVReciveViewController_HK;
                      return new TRVReciveViewController_MT;
                  }),
                  .message = opening([] { return new TRVServiceViewController_HMT; }),
                  .search = opening([] { return new TRVSearchWaybillViewController_HMT; }),
                  .send = openingForMember([] { return new TRVSendViewController_HMT; }),
                  .tool = opening([] { return new TRVToolViewController_HMT; })});

    // Comes after the box, the strip and the tiles are made, so that an answer finds the views it
    // may fill.
    registDataControllerListener();
    m_carousel->updateBannerScrollView();
}

void TRVHomeViewController_HMT::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    TRVMapHelper::getInstance().trackUserLocation(true);
    TRVGMapHelper::getInstance().trackUserLocation(true);
    showStatusStrip();
    layoutTiles(kHMTNearStoreHeight);
    m_carousel->requestBanners();
}

void TRVHomeViewController_HMT::goToNearShop()
{
    // The position is read at the moment of the tap and set before the push, so that the page
    // already has its coordinates when it is shown.
    auto* nearby = new TRVShopNearViewController_HMT;
    nearby->setLatitude(DCManager().userLocationInfo().gLatitude());
    nearby->setLongitude(DCManager().userLocationInfo().gLongitude());
    push(nearby);
}
