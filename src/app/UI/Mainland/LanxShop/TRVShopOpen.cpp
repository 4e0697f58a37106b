/*
 * Makes a service-point screen, fills in what it needs and then pushes it from the opener, so the
 * values are in place before the screen is shown.
 */
#include "UI/Mainland/LanxShop/TRVShopOpen.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"

#include "overlays/AlertView.h"

namespace TRVShopOpen {

void detail(const TRVShopItemOutputUIData& shop, ui::ViewController* from)
{
    const QString id = shop.storeID().value_or(QString());
    // A point without a store ID, or with an empty one, opens nothing.
    if (!id.isEmpty())
        TRVPageUtility::pushViewController(new TRVShopDetailsViewController(id), from, true);
}

void detailToSelect(const TRVShopItemOutputUIData& shop, const QString& waybillID, ui::ViewController* from)
{
    // Exactly "1" is refused with an alert before a screen is made; other values go on to the
    // detail.
    if (shop.serviceContent() == QStringLiteral("1")) {
        TRVMessageAlert::show(TRVLocalizedString("该服务点不支持自取"));
        return;
    }
    // Unlike detail(), a missing store ID does not stop the push: it goes on as an empty string.
    auto* detail = new TRVShopDetailsViewController(shop.storeID().value_or(QString()));
    detail->setBSelectShop(true);
    detail->setWaybillID(waybillID);
    detail->setDeptCode(shop.deptCode().value_or(QString()));
    TRVPageUtility::pushViewController(detail, from, true);
}

void routeMap(const TRVShopItemOutputUIData& shop, ui::ViewController* from)
{
    auto* map = new TRVShopDetailsMapViewController;
    map->setStoreSummaryItem(shop);
    map->setBShowGotoShop(true);
    TRVPageUtility::pushViewController(map, from, true);
}

} // namespace TRVShopOpen
