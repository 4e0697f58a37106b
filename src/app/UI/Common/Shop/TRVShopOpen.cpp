/*
 * Opens the service-point screens by pushing them from the calling controller. The screens come
 * from the makers in `TRVRegionScreens`, so no concrete screen class is named here. Missing fields
 * of a point are passed on as empty strings where a maker takes strings.
 */
#include "UI/Common/Shop/TRVShopOpen.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "overlays/AlertView.h"

namespace TRVShopOpen {

void detail(const TRVShopItemOutputUIData& shop, ui::ViewController* from)
{
    const QString id = shop.storeID().value_or(QString());
    if (!id.isEmpty())
        TRVPageUtility::pushViewController(TRVRegionScreens::make(TRVRegionScreens::makers().shopDetail, id), from,
                                           true);
}

void detailToSelect(const TRVShopItemOutputUIData& shop, const QString& waybillID, ui::ViewController* from)
{
    // Checked before a screen is made, so a refused point leaves the user on the current one.
    // Services code "1" is refused; "2", "3" and a missing code go through.
    if (!TRVShopRules::offersService(shop.serviceContent(), TRVShopRules::SelfPickUp)) {
        TRVMessageAlert::show(from, TRVLocalizedString("该服务点不支持自取"));
        return;
    }
    TRVPageUtility::pushViewController(TRVRegionScreens::make(TRVRegionScreens::makers().shopToSelect,
                                                              shop.storeID().value_or(QString()), waybillID,
                                                              shop.deptCode().value_or(QString())),
                                       from, true);
}

void routeMap(const TRVShopItemOutputUIData& shop, ui::ViewController* from)
{
    TRVPageUtility::pushViewController(TRVRegionScreens::make(TRVRegionScreens::makers().shopRouteMap, shop), from,
                                       true);
}

} // namespace TRVShopOpen
