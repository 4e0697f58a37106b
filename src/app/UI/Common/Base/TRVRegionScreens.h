#pragma once

#include <QString>

#include <functional>

class SubmitSuccedViewDelegate_HMT;
class TRVBaseViewController;
class TRVShopItemOutputUIData;

// The screens of a region's folder that the shared engines open (an order form
// from a query tool, the tools and the result screen of the regional order
// form, a service point's detail). Each region hands in its makers at start-up
// (`TRVRegisterRegionScreens`, in the shell), so that no shared source includes a
// region's headers. A maker no region handed in opens nothing.
struct TRVRegionScreens
{
    using Maker = std::function<TRVBaseViewController*()>;

    // The order form of a region type: 0 mainland, 1 Hong Kong/Macau/Taiwan, 2 overseas.
    Maker orderForms[3];
    // The tools an order form's panel opens.
    Maker freightTool;
    Maker rangeTool;
    Maker forbiddenTool;
    // The screen after an accepted order of the regional form, with the order's
    // number, the booked pick-up time (empty: none) and the form as its delegate.
    // `shown` is the one made for an earlier order of the same form while it
    // still exists, which is reused.
    std::function<TRVBaseViewController*(TRVBaseViewController* shown, const QString& orderID,
                                         const QString& bookTime, SubmitSuccedViewDelegate_HMT* delegate)>
        orderAccepted;
    // The member's detail of one waybill by region type (0 mainland, 1 Hong
    // Kong/Macau/Taiwan, 2 overseas), as a push about the waybill opens it.
    std::function<TRVBaseViewController*(const QString& waybillID)> waybillDetails[3];
    // A service point's detail by its id.
    std::function<TRVBaseViewController*(const QString& storeID)> shopDetail;
    // The detail in select mode: picking the point for a waybill.
    std::function<TRVBaseViewController*(const QString& storeID, const QString& waybillID, const QString& deptCode)>
        shopToSelect;
    // The single-point map drawing the walking route from the user's first fix.
    std::function<TRVBaseViewController*(const TRVShopItemOutputUIData& shop)> shopRouteMap;

    static TRVRegionScreens& makers();
    // What a maker makes, or nothing when no region handed it in.
    template <typename F, typename... Args>
    static TRVBaseViewController* make(const F& maker, Args&&... args)
    {
        return maker ? maker(std::forward<Args>(args)...) : nullptr;
    }
};
