#pragma once

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ShopTransfer/TRVShopTransferBase.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"

#include "ScopedMethodAnswer.h"
#include "TestSupport.h"
#include "controllers/NavigationController.h"
#include "controllers/Window.h"
#include "handlers/Envelope.h"
#include "server/DevServer.h"
#include "table/TableView.h"
#include "testing/UserInput.h"

#include <gtest/gtest.h>

#include <functional>

// While it lives, the stand-in server refuses every request of `method` with
// `message` (status "0"), as a server refuses what it will not serve; the
// method answers as before once it goes.
class ScopedRefusal : public ScopedMethodAnswer
{
public:
    ScopedRefusal(devserver::DevServer& server, const QString& method, const QString& message)
        : ScopedMethodAnswer(server, method,
                             [message](const devserver::Call&, devserver::Store&, const devserver::Handler&) {
                                 return devserver::Envelope::failure(message);
                             })
    {
    }
};

// From a self-pickup choice on top of `navigation`, as a member goes on: once
// its points show, taps the first one of `section` (1 the proposed points, 0
// the followed ones) that keeps waybills (one that only takes shipments to
// send is refused) and answers the detail it opens in select mode once that
// shows its point; none, with the failure reported, when a step fails. `idle`
// hears out the answers under way.
inline TRVShopDetailsViewController* openFirstPointThatKeepsWaybills(TRVShopTransferBase* choice,
                                                                     ui::NavigationController* navigation,
                                                                     const std::function<bool()>& idle,
                                                                     int section = 1)
{
    const auto points = [choice, section]() -> const QList<TRVShopItemOutputUIData>& {
        return section == 0 ? choice->myShops() : choice->shops();
    };
    const auto settled = [](const std::function<bool()>& done) {
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    };
    if (!settled([&points] { return !points().isEmpty(); }) || !idle()) {
        ADD_FAILURE() << "the choice shows no point in section " << section;
        return nullptr;
    }
    int keeps = 0;
    while (keeps < points().size() && points()[keeps].serviceContent() == QStringLiteral("1"))
        ++keeps;
    if (keeps == points().size()) {
        ADD_FAILURE() << "no point of section " << section << " keeps waybills";
        return nullptr;
    }
    choice->tableView()->scrollToRow({section, keeps}, ui::TableView::ScrollPosition::Middle);
    ui::user::settle();
    if (!ui::user::tap(choice->tableView()->cellForRow({section, keeps}))) {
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
