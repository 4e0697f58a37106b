#pragma once

#include "DataController/TRVDataControllerInterface.h"
#include "Shell/MainViewController.h"
#include "Shell/TRVMessageFetchThrottle.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionDelegate.h"

#include "overlays/AlertView.h"
#include "push/PushService.h"
#include "share/WeChatShare.h"
#include "share/WeiboShare.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace platform {
struct Notification;
}
namespace ui {
class Window;
}

// The application's entry object: it registers the outside services, builds
// the window and the first screen (the region choice and the guide pages on
// the first start, the tabs otherwise), refreshes the server data shortly
// after launch, and then receives the application's events: pushes, URLs
// handed back by the share applications, and the share answers. Other screens
// reach it through shared() for the window, a tab's badge and the tab selection.
class AppDelegate : public QObject,
                    public platform::PushReceiver,
                    public platform::WeiboReceiver,
                    public platform::WeChatReceiver,
                    public TRVSettingRegionDelegate,
                    public TRVGuidePagesDelegate,
                    public ui::AlertViewDelegate,
                    public TRVDataControllerInterface
{
    Q_OBJECT
public:
    static constexpr int RefreshDelayMs = 500;
    static constexpr int RemoteNotificationTypes =
        platform::PushService::Badge | platform::PushService::Sound | platform::PushService::Alert;

    // The keys the outside services gave the application.
    static QString weiboAppKey() { return QStringLiteral("7051924317"); }
    static QString weChatAppId() { return QStringLiteral("wx3b7f09c2d5e18a6f"); }
    static QString googleMapsApiKey() { return QStringLiteral("AIzaQm4tRw8LpZ2nXc6VbJ0kHf3GdYs7aEuT1oN"); }
    static QString analyticsAppKey() { return QStringLiteral("e1f7092bb83c4d6a9f05c3e8"); }
    static QString speechAppId() { return QStringLiteral("c03e9f27"); }
    static QString weiboSourceApplication() { return QStringLiteral("com.sina.weibo"); }

    AppDelegate();
    ~AppDelegate() override;

    // The application's delegate while one exists.
    static AppDelegate* shared();
    // The application's window, on its white ground (what shows where no
    // screen is drawn yet, under the status strip's dark time).
    static std::unique_ptr<ui::Window> makeWindow();

    // The launch; the options are what the platform started the application with.
    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions);

    // Application events.
    void didRegisterForRemoteNotifications(const QByteArray& deviceToken) override;
    void didReceiveRemoteNotification(const QVariantMap& payload) override;
    bool openURL(const QUrl& url, const QString& sourceApplication);
    void didReceiveWeiboResponse(const platform::WeiboResponse& response) override;
    void onResp(const platform::WeChatResponse& response) override;

    // The push service's own events.
    void networkDidRegister(const platform::Notification& notification);
    void networkDidLogin(const platform::Notification& notification);
    void networkDidReceiveMessage(const platform::Notification& notification);

    // The first start: region choice, then guide pages, then the tabs.
    void finishedSettingCountry() override;
    void guidePagesLastPagePress(TRVGuidePagesViewController* guidePages) override;

    ui::Window* window() const { return m_window.get(); }
    MainViewController* viewController() const { return m_viewController; }
    TRVGuidePagesViewController* guidPagesVC() const { return m_guidPagesVC; }
    TRVNavigationController* setCountryNC() const { return m_setCountryNC; }

    // Tabs 1 and above: the tab's badge and the application icon's; other indexes do nothing.
    void setBadgeNum(int badgeNumber, int tabIndex, const QVariant& regionCode);
    // The number the tab's badge shows; 0 when none.
    int badgeNum(int tabIndex) const;
    // Selects the tab, now and at the next rebuild of the tab set.
    void setSelectedTabbar(int index);

    // The refresh after launch and its five fetches.
    void runLoopProcess();
    void getSystemURL();
    void getMessage();
    void getAddressBook();
    void getReceiveWaybill();
    void getOutgoingOutgoingShipmentes();

    // The URL table names pages in the chosen country's language: another
    // country's choice asks the table again.
    void TRVDataController_CountryChanged(const TRVOutputUIData* data) override;

    // For a push the application was started with, and for every push while it
    // runs: the message tab for message types, and for a member the push marked
    // read and its screen opened (goods detail, the sent list). Goods detail is
    // left to the alert when one offers "查看" for this push, so it opens once.
    void handleNotificationWhileLaunching(const std::optional<QVariantMap>& payload,
                                          bool alertOffersView = false);

private:
    void registerOutsideServices(const QVariantMap& launchOptions);
    void initJPushWhenDidFinishLaunching(const QVariantMap& launchOptions);
    void showShareSuccess();

    std::unique_ptr<ui::Window> m_window;
    QPointer<MainViewController> m_viewController;
    QPointer<TRVGuidePagesViewController> m_guidPagesVC;
    QPointer<TRVNavigationController> m_setCountryNC;
    TRVMessageFetchThrottle m_messageThrottle;
    // The country the URL table was last asked for; none before the first ask.
    std::optional<int> m_urlTableCountry;
};
