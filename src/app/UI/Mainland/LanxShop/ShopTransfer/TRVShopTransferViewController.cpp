/*
 * Asks for the points recommended for a waybill, supplies the user's position as text, and opens
 * the route map or the search screen. The waybill number links the two ways to a point: it goes
 * into the request and is handed on to the search.
 */
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Common/Shop/TRVShopOpen.h"
#include "UI/Common/Shop/TRVShopRules.h"

TRVShopTransferViewController::TRVShopTransferViewController(QObject* parent) : TRVShopTransferBase(parent) {}

// "store.changes": the points the server recommends for this waybill.
TRVAnswerTicket TRVShopTransferViewController::requestTransferShops()
{
    TRVShopTransferListInputUIData input;
    input.setWaybillID(waybillID());
    // Only the first page is requested, so at most ten points are asked for.
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("10"));
    return DCManager().getTransferDeliveryShopListWithData(&input);
}

QString TRVShopTransferViewController::transferShopsTitle() const { return TRVLocalizedString("推荐附近服务点"); }

QString TRVShopTransferViewController::userLatitude()
{
    // Read from the shared location at each call, so a newer position is used without being stored
    // here.
    return TRVShopRules::coordinateText(DCManager().userLocationInfo().latitude());
}

QString TRVShopTransferViewController::userLongitude()
{
    return TRVShopRules::coordinateText(DCManager().userLocationInfo().longitude());
}

void TRVShopTransferViewController::showWayTo(const TRVShopItemOutputUIData& shop)
{
    TRVShopOpen::routeMap(shop, this);
}

TRVBaseViewController* TRVShopTransferViewController::makeSearch()
{
    // Created without a parent, so the caller has to take it over. Select mode and waybill number
    // are set before it is returned, since the search passes both on when a point is opened.
    auto* search = new TRVShopSearchViewController;
    search->setBSelecteShop(true);
    search->setWaybillID(waybillID());
    return search;
}
