/*
 * Fills the maker table with functions that build the mainland's screens, so that code holding the
 * table can open them without naming their classes. The lambdas capture nothing, so they may
 * outlive this call, and each call of one makes a new screen.
 */
#include "UI/Mainland/TRVMainlandScreens.h"

#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

namespace TRVMainlandScreens {

void registerMakers(TRVRegionScreens& makers)
{
    // Only slot 0 of orderForms and of waybillDetails is set here; other slots keep what they had.
    makers.orderForms[0] = [] { return new TRVFillOrderViewController; };
    makers.waybillDetails[0] = [](const QString& waybillID) { return new TRVWaybillDetailViewController(waybillID, 0); };
    makers.freightTool = &TRVFillOrderCompanions::makeFreightScreen;
    makers.rangeTool = &TRVFillOrderCompanions::makeRangeScreen;
    makers.forbiddenTool = &TRVFillOrderCompanions::makeForbiddenScreen;
    makers.shopDetail = [](const QString& storeID) { return new TRVShopDetailsViewController(storeID); };
    // The selection flag and both values are set before the screen is returned, so the caller gets
    // it fully prepared.
    makers.shopToSelect = [](const QString& storeID, const QString& waybillID, const QString& deptCode) {
        auto* detail = new TRVShopDetailsViewController(storeID);
        detail->setBSelectShop(true);
        detail->setWaybillID(waybillID);
        detail->setDeptCode(deptCode);
        return detail;
    };
    makers.shopRouteMap = [](const TRVShopItemOutputUIData& shop) {
        auto* map = new TRVShopDetailsMapViewController;
        map->setStoreSummaryItem(shop);
        map->setBShowGotoShop(true);
        return map;
    };
}

} // namespace TRVMainlandScreens
