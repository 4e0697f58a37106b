#pragma once

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ShopTransfer/TRVShopTransferBase.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"

#include "TestSupport.h"
#include "controllers/NavigationController.h"
#include "controllers/Window.h"
#include "table/TableView.h"
#include "testing/UserInput.h"

#include <gtest/gtest.h>

#include <functional>

// From a self-pickup choice on top of `navigation`, as a member goes on: once
// its points show, taps the first proposed one that keeps waybills (one that
// only takes shipments to send is refused) and answers the detail it opens in
// select mode once that shows its point; none, with the failure reported,
// when a step fails. `idle` hears out the answers under way.
inline TRVShopDetailsViewController* openFirstPointThatKeepsWaybills(TRVShopTransferBase* choice,
                                                                     ui::NavigationController* navigation,
                                                                     const std::function<bool()>& idle)
{
    const auto settled = [](const std::function<bool()>& done) {
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    };
    if (!settled([choice] { return !choice->shops().isEmpty(); }) || !idle()) {
        ADD_FAILURE() << "the choice shows no proposed point";
        return nullptr;
    }
    int keeps = 0;
    while (keeps < choice->shops().size() && choice->shops()[keeps].serviceContent() == QStringLiteral("1"))
        ++keeps;
    if (keeps == choice->shops().size()) {
        ADD_FAILURE() << "no proposed point keeps waybills";
        return nullptr;
    }
    choice->tableView()->scrollToRow({1, keeps}, ui::TableView::ScrollPosition::Middle);
    ui::user::settle();
    if (!ui::user::tap(choice->tableView()->cellForRow({1, keeps}))) {
        ADD_FAILURE() << "the point's row cannot be tapped";
        return nullptr;
    }
    testing_support::clock().advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ui::user::settle();
    auto* detail = qobject_cast<TRVShopDetailsViewController*>(navigation->topViewController());
    if (!detail || !settled([detail] { return detail->storeDetail().has_value(); }) || !idle()) {
        ADD_FAILURE() << "the point's detail did not open with its point";
        return nullptr;
    }
    return detail;
}
