#include "ScreenTestSupport.h"

#include "Common/TRVMapHelper.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"

#include "NotificationCenter.h"
#include "overlays/ChoiceView.h"
#include "testing/Snapshot.h"

namespace {

class HomeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        home = new TRVHomeViewController;
        stack = TRVNavigationController::withStandardBar(home);
        window->setRootViewController(stack);
        ui::user::settle();
    }
    void banners(const QStringList& pages, const char* status = "1")
    {
        TRVAdvertisementImagesOutputUIData answer;
        answer.setStatus(QString::fromUtf8(status));
        QList<TRVAdvertisementImageItemOutputUIData> items;
        for (const QString& page : pages) {
            TRVAdvertisementImageItemOutputUIData item;
            item.setPicUrl(QStringLiteral("http://127.0.0.1/img/") + page + QStringLiteral(".png"));
            item.setPageUrl(page.isEmpty() ? QString() : QStringLiteral("http://example.org/") + page);
            items << item;
        }
        answer.setAdPicUrls(items);
        home->TRVDataController_GetAdvertisementImagesDidFinished(&answer);
    }
    int bannerPage() const
    {
        return static_cast<int>(home->bannerScrollView()->contentOffset().x()) / home->bannerScrollView()->width();
    }
    QString topClass() const
    {
        return QString::fromLatin1(stack->topViewController()->metaObject()->className());
    }
    TRVHomeViewController* home = nullptr;
    TRVNavigationController* stack = nullptr;
};

TEST_F(HomeTest, TwoBannersTurnEveryThreeSecondsThroughTheCopyOfTheFirst)
{
    banners({QStringLiteral("a"), QStringLiteral("b")});
    ASSERT_TRUE(home->isBannerTurning());
    struct Step
    {
        int page;
        int dot;
    } steps[] = {{1, 1}, {0, 0}, {1, 1}}; // the copy of banner 1 jumps back to page 0
    for (const Step& s : steps) {
        advance(TRVHomeViewController::BannerIntervalMs - 1);
        advance(1);
        advance(1000); // the scroll animation
        EXPECT_EQ(bannerPage(), s.page);
        EXPECT_EQ(home->bannerPageControl()->currentPage(), s.dot);
    }
}

TEST_F(HomeTest, ABannerAnswerThatFailsKeepsTheBannersAndNoBannersShowThePlaceholder)
{
    EXPECT_FALSE(home->isBannerTurning()) << "no banners, no timer";
    banners({QStringLiteral("a")});
    banners({}, "0");
    EXPECT_EQ(home->bannerArray().size(), 1);
    EXPECT_TRUE(home->isBannerTurning());
    advance(TRVHomeViewController::BannerIntervalMs);
    advance(1000);
    EXPECT_EQ(home->bannerPageControl()->currentPage(), 0) << "one banner: the dot stays";
}

TEST_F(HomeTest, TappingABannerOpensItsPageOnlyWhenItHasOne)
{
    banners({QStringLiteral(""), QStringLiteral("b")});
    auto* first = home->view()->findChild<ui::Button*>(QStringLiteral("bannerButton0"));
    ASSERT_TRUE(ui::user::tap(first));
    EXPECT_EQ(stack->topViewController(), home) << "no page to open";
    home->bannerScrollView()->setContentOffset(QPointF(640, 0));
    home->bannerScrollView()->setContentOffset(QPointF(0, 0));
    home->bannerScrollView()->setContentOffset(QPointF(320, 0));
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("bannerButton1"))));
    ASSERT_EQ(topClass(), QStringLiteral("TRVWebViewController"));
    EXPECT_EQ(qobject_cast<TRVWebViewController*>(stack->topViewController())->urlStr(),
              QStringLiteral("http://example.org/b"));
}

TEST_F(HomeTest, TheBoxSearchesTwelveDigitsAndWarnsOtherwise)
{
    ui::TextField* box = home->waybillTextField();
    ui::user::tap(box);
    ui::user::type(box, QStringLiteral("61a2"));
    EXPECT_EQ(box->text(), QStringLiteral("612")) << "keys that are no digit are refused";
    ui::user::type(box, QStringLiteral("3456789012345"));
    EXPECT_EQ(box->text(), QStringLiteral("612345678901")) << "a 13th digit is refused";
    ui::user::pressKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("61234567890")) << "deleting works at twelve";
    home->searchWaybill();
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("请输入12位运单号"));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    ui::user::type(box, QStringLiteral("1"));
    home->searchWaybill();
    ASSERT_EQ(topClass(), QStringLiteral("TRVSearchWaybillDetailViewController"));
    EXPECT_EQ(qobject_cast<TRVSearchWaybillDetailViewController*>(stack->topViewController())->waybillID(),
              QStringLiteral("612345678901"));
}

TEST_F(HomeTest, AScanForThisScreenSearchesOneAndAHalfSecondsLater)
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(TRVNotificationNames::CodeScanFinished, QVariantList{QStringLiteral("612345678902")},
                {{QStringLiteral("className"), QStringLiteral("TRVSearchWaybillViewController")}});
    EXPECT_EQ(home->waybillTextField()->text(), QString()) << "another screen's scan";
    center.post(TRVNotificationNames::CodeScanFinished, QVariantList{QStringLiteral("612345678902")},
                {{QStringLiteral("className"), QStringLiteral("TRVHomeViewController")}});
    EXPECT_EQ(home->waybillTextField()->text(), QStringLiteral("612345678902"));
    advance(TRVHomeViewController::ScanSearchDelayMs - 1);
    EXPECT_EQ(stack->topViewController(), home);
    advance(1);
    EXPECT_EQ(topClass(), QStringLiteral("TRVSearchWaybillDetailViewController"));
}

TEST_F(HomeTest, TheCameraButtonOpensTheSharedScannerForThisScreen)
{
    auto* button = home->view()->findChild<ui::Button*>(QStringLiteral("scanButton"));
    ASSERT_NE(button, nullptr);
    ui::user::tap(button);
    EXPECT_EQ(topClass(), QStringLiteral("TRVCodeScanViewController"));
    EXPECT_EQ(TRVCodeScanViewController::shared()->requesterClassName(), QStringLiteral("TRVHomeViewController"));
}

TEST_F(HomeTest, SpokenDigitsAreAddedUpToTwelve)
{
    home->waybillTextField()->setText(QStringLiteral("1234567890"));
    home->showMic();
    ui::user::settle();
    ASSERT_TRUE(kits.speech.lastRecognizer()->hear(QStringLiteral("五 12345")));
    ui::user::settle();
    EXPECT_EQ(home->waybillTextField()->text(), QStringLiteral("123456789012"));
}

TEST_F(HomeTest, TheNearbyStripShowsTheCountNearTheFix)
{
    platform::NotificationCenter::defaultCenter().post(
        TRVMapHelper::userLocationNotification(),
        QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0310100")},
                    {QStringLiteral("latitude"), 31.2035},
                    {QStringLiteral("longitude"), 121.5903}});
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("加载中..."));
    struct Case
    {
        const char* status;
        const char* total;
        const char* number;
        const char* caption;
    } cases[] = {
        {"1", "3", "发现3个", "您附近共有3家澜迅服务点"},
        {"1", "0", "暂未发现", "附近服务点"},
        {"0", "", "网络不给力啊，亲!", "附近服务点"},
        {"", "", "网络不给力啊，亲!", "附近服务点"}, // a failed exchange changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TRVShopCountOutputUIData answer;
        if (*c.status)
            answer.setStatus(QString::fromUtf8(c.status));
        answer.setTotalCount(QString::fromUtf8(c.total));
        home->TRVDataController_GetNearShopCountDidFinished(&answer);
        EXPECT_EQ(home->shopNumLabel()->text(), QString::fromUtf8(c.number));
        EXPECT_EQ(home->shopLabel()->text(), QString::fromUtf8(c.caption));
    }
}

TEST_F(HomeTest, MemberTilesAskForALoginAndTheOthersOpenTheirScreens)
{
    struct Case
    {
        const char* tile;
        const char* opens; // nullptr: the login is asked for
    } cases[] = {
        {"fillOrderTile", "TRVFillOrderViewController"}, {"receiveTile", nullptr},
        {"messageTile", "TRVServiceWebController"},      {"searchTile", "TRVSearchWaybillViewController"},
        {"sendTile", nullptr},                           {"toolTile", "TRVToolViewController"},
        {"storeView", "TRVShopMapViewController"},
    };
    int loginAsks = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, TRVNotificationNames::LoginViewControllerTransfer,
        [&](const platform::Notification&) { ++loginAsks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const int before = loginAsks;
        ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QString::fromLatin1(c.tile))));
        if (c.opens) {
            EXPECT_EQ(topClass(), QString::fromLatin1(c.opens));
            stack->popToRootViewController(false);
            ui::user::settle();
        } else {
            EXPECT_EQ(loginAsks, before + 1);
            EXPECT_EQ(stack->topViewController(), home);
        }
    }
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("sendTile"))));
    EXPECT_EQ(topClass(), QStringLiteral("TRVSendViewController"));
}

TEST_F(HomeTest, AnExpiredLoginLogsOutAndTellsTheShell)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    int fails = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, TRVNotificationNames::AuthorizeFail,
                                                              [&](const platform::Notification&) { ++fails; });
    TRVOutputUIData expired;
    home->TRVDataController_AuthorizeFaildDidFinished(&expired);
    EXPECT_FALSE(facade.facade.isLogin());
    EXPECT_EQ(fails, 1);
}

} // namespace
