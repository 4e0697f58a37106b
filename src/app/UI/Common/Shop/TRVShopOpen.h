#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

namespace ui {
class ViewController;
}

// How the service-point screens open each other.
namespace TRVShopOpen {

// The point's detail in normal mode; nothing for a point without an id.
void detail(const TRVShopItemOutputUIData& shop, ui::ViewController* from);
// The point's detail in select mode for a waybill; a point that only takes
// shipments to send is refused with "该服务点不支持自取".
void detailToSelect(const TRVShopItemOutputUIData& shop, const QString& waybillID, ui::ViewController* from);
// The single-point map drawing the walking route from the user's first fix.
void routeMap(const TRVShopItemOutputUIData& shop, ui::ViewController* from);

} // namespace TRVShopOpen
