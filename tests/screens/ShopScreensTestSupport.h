#pragma once

// The service-point screen tests' fixtures: the seeded stand-in server, the
// faked location and map search, a shown window; the member's one logs in first.
#include "ShopTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"

#include "UserDefaults.h"
#include "controllers/NavigationController.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "testing/Snapshot.h"
#include "web/UrlOpener.h"

#include <memory>

namespace shop_screens_testing {

using namespace shop_testing;

// Standing at the Zhangjiang point, as a receiver there gives it (WGS-84); the server keeps the
// point as the mainland map shows it, 31.2035, 121.5903 (converted with npm's gcoord 1.0.7).
const platform::GeoCoordinate kZhangjiang{31.205711, 121.586095};
// The Zhangjiang point where the server keeps it.
const platform::GeoCoordinate kZhangjiangOnTheMap{31.2035, 121.5903};

inline QStringList alertsOnScreen()
{
    QStringList shown;
    for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
        shown << choice->title() + QLatin1Char('|') + choice->message();
    return shown;
}

class ShopScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        ui::UrlOpener::setShared(&opener);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // A reply a failed test still holds back goes out, so that every request ends.
        server->faults().clearAll();
        server->releaseHeld();
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        ui::UrlOpener::setShared(nullptr);
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // A stack with `root` at its bottom, shown.
    void show(TRVBaseViewController* root)
    {
        navigation = new TRVNavigationController(root);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    void save(const char* name) const
    {
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QLatin1Char('/') +
                                                      QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    // The card's service icons on screen, in their order; a place shown without a picture is a fault.
    static int shownServiceIcons(TRVShopMapViewController* map)
    {
        int shown = 0;
        for (ui::ImageView* icon : map->shopContentImageViews()) {
            if (!icon->isVisible())
                continue;
            EXPECT_FALSE(icon->image().isNull()) << "an icon place shown empty";
            EXPECT_EQ(icon, map->shopContentImageViews().value(shown)) << "the icons fill their places in order";
            ++shown;
        }
        return shown;
    }
    // Two fixes at one place settle the position; the city answer brings the points.
    void locateAt(TRVShopMapViewController* map, const platform::GeoCoordinate& where, const QString& citycode)
    {
        ASSERT_NO_FATAL_FAILURE(settleAt(kits, where, citycode));
        ASSERT_TRUE(waitFor([map] { return !map->nearAnnotations().isEmpty(); })) << "the points near the user";
    }

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    ui::RecordingUrlOpener opener;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* navigation = nullptr;
};

class MemberShopScreensTest : public ShopScreensTest
{
protected:
    // The self-pickup choice of the incoming waybill 612345678902, opened over
    // the incoming list, once both its sections (the followed points and the
    // points recommended for the waybill) have come.
    TRVShopTransferViewController* openSelfPickupChoice()
    {
        auto* incoming = new TRVReciveViewController;
        show(incoming);
        auto* choice = new TRVShopTransferViewController;
        choice->setWaybillID(QStringLiteral("612345678902"));
        TRVPageUtility::pushViewController(choice, incoming, false);
        advance(TRVPageUtility::DelayMs);
        EXPECT_TRUE(waitFor([choice] { return !choice->shops().isEmpty() && !choice->myShops().isEmpty(); }));
        ui::user::settle();
        return choice;
    }
    void SetUp() override
    {
        ShopScreensTest::SetUp();
        TRVLoginInputUIData login;
        login.setUsername(QStringLiteral("13800138000"));
        login.setPassword(QStringLiteral("trelvo1"));
        facade.facade.loginWithData(&login);
        ASSERT_TRUE(waitFor([this] { return facade.facade.isLogin(); }));
    }
};

} // namespace shop_screens_testing
