/*
 * Fills in the Hong Kong side of TRVShopTransferBase: the nearby request and its title, the
 * member's coordinates, the way to a point and the search screen. The data controller's user
 * location feeds the request, the coordinate texts and the start of the walking directions alike.
 * Tracking is switched on and off with the screen's appearing and disappearing.
 */
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"

#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"

TRVShopTransferViewController_HK::TRVShopTransferViewController_HK(QObject* parent) : TRVShopTransferBase(parent) {}

QString TRVShopTransferViewController_HK::cityIDOf(const QString& citycode)
{
    // Whatever character stands first is dropped unchecked, so the code must carry its leading
    // prefix. Only an empty code takes the fallback.
    return citycode.isEmpty() ? QStringLiteral("852") : citycode.mid(1);
}

// The member's place is followed while the choice shows: the requests and
// the walking directions start from it.
void TRVShopTransferViewController_HK::viewWillAppear(bool animated)
{
    // Tracking goes on first, so whatever the base does on appearing already runs with it;
    // viewWillDisappear undoes the two steps in reverse order.
    TRVGMapHelper::getInstance().trackUserLocation(true);
    TRVShopTransferBase::viewWillAppear(animated);
}

void TRVShopTransferViewController_HK::viewWillDisappear(bool animated)
{
    TRVShopTransferBase::viewWillDisappear(animated);
    TRVGMapHelper::getInstance().trackUserLocation(false);
}

// "store.nearList": the ten points nearest the member's last Google fix.
TRVAnswerTicket TRVShopTransferViewController_HK::requestTransferShops()
{
    TRVShopListInputUIData input;
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("10"));
    input.setLatitude(userLatitude());
    input.setLongitude(userLongitude());
    input.setCityID(cityIDOf(DCManager().userLocationInfo().citycode()));
    return DCManager().getShopListByData(&input);
}

QString TRVShopTransferViewController_HK::transferShopsTitle() const { return TRVLocalizedString("附近服务点"); }

QString TRVShopTransferViewController_HK::userLatitude()
{
    // Six decimals with a point: 22.3 becomes "22.300000".
    return QString::asprintf("%f", DCManager().userLocationInfo().gLatitude());
}

QString TRVShopTransferViewController_HK::userLongitude()
{
    return QString::asprintf("%f", DCManager().userLocationInfo().gLongitude());
}

void TRVShopTransferViewController_HK::showWayTo(const TRVShopItemOutputUIData& shop)
{
    // The plain numbers are passed on, as openWalkingDirections formats them itself.
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    TRVShopViewController_HMT::openWalkingDirections(this, here.gLatitude(), here.gLongitude(),
                                                     shop.latitude().value_or(QString()),
                                                     shop.longitude().value_or(QString()));
}

TRVBaseViewController* TRVShopTransferViewController_HK::makeSearch()
{
    // Made without a parent, so the caller takes it over, already set to selecting and to this
    // screen's waybill.
    auto* search = new TRVShopSearchViewController_HMT;
    search->setBSelecteShop(true);
    search->setWaybillID(waybillID());
    return search;
}
