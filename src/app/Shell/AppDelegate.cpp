#include "Shell/AppDelegate.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "Shell/MainViewController.h"
#include "Shell/TRVNotificationProcessor.h"
#include "Shell/TRVRegisterRegionScreens.h"
#include "Shell/TRVShellRequests.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVTabbarBadgeView.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "Folders.h"
#include "Kits.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "TextLookup.h"
#include "analytics/Analytics.h"
#include "controllers/Window.h"
#include "location/WebGeocoder.h"
#include "speech/SpeechService.h"

namespace {

AppDelegate*& current()
{
    static AppDelegate* delegate = nullptr;
    return delegate;
}

const QString kFirstPage = QString::number(1);
const QString kPageSize = QString::number(5);

// Message types of the refresh: shipment messages and other messages.
constexpr int kShipmentMessages = 1;
constexpr int kOtherMessages = 4;

} // namespace

AppDelegate::AppDelegate()
{
    current() = this;
    TRVRegisterRegionScreens();
}

AppDelegate::~AppDelegate()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (current() == this) {
        current() = nullptr;
        platform::setTextLookup({});
    }
}

std::unique_ptr<ui::Window> AppDelegate::makeWindow()
{
    auto window = std::make_unique<ui::Window>();
    window->setWindowTitle(QStringLiteral("Trelvo"));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    return window;
}

AppDelegate* AppDelegate::shared()
{
    return current();
}

// --- launch ---

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions)
{
    // The kits' own texts (a list's pull titles, a search bar's cancel, a date
    // picker's days) read in the region's language, looked up as each is made.
    platform::setTextLookup([](const QString& text) { return TRVDataController::localizedText(text); });
    registerOutsideServices(launchOptions);
    TRVDataControllerManager::getInstance().addObserver(this);

    // A process that ended while the re-login prompt was up left it marked as
    // shown; kept, that mark would silence the prompt for good.
    TRVDataControllerManager::getInstance().setIsReLoginRemindPoped(false);

    m_window = makeWindow();

    m_viewController = new MainViewController(this);

    ui::ViewController* root = m_viewController;
    const bool firstStart = TRVPersistentManager::getInstance().m_isFirstStartUp();
    // On a first start the tabs come after the guide pages, when the window has long been up.
    m_viewController->setTabsAfterFirstFrame(!firstStart);
    if (firstStart) {
        auto* region = new TRVSettingRegionViewController;
        region->setDelegate(this);
        m_setCountryNC = TRVNavigationController::withStandardBar(region);
        m_setCountryNC->setParent(this);
        root = m_setCountryNC;
    }

    if (!launchOptions.isEmpty()) {
        const QVariant push = launchOptions.value(platform::PushService::remoteNotificationLaunchKey());
        handleNotificationWhileLaunching(push.isValid() ? std::optional<QVariantMap>(push.toMap())
                                                        : std::nullopt);
    }

    // The root's screens are built when it goes on screen, after the launch
    // push chose the tab to open on.
    m_window->setRootViewController(root);
    m_window->makeKeyAndVisible();
    platform::after(
        RefreshDelayMs, [this] { runLoopProcess(); }, this);
    return true;
}

// In the order the services expect: the share services, the push service, the
// map key, analytics, speech.
void AppDelegate::registerOutsideServices(const QVariantMap& launchOptions)
{
    platform::Kits::push().setReceiver(this);

    platform::WeiboShare& weibo = platform::Kits::weibo();
    weibo.enableDebugMode(true);
    weibo.registerApp(weiboAppKey());

    platform::Kits::weChat().registerApp(weChatAppId());

    initJPushWhenDidFinishLaunching(launchOptions);

    platform::Kits::webGeocoder().provideAPIKey(googleMapsApiKey());

    platform::Analytics& analytics = platform::Kits::analytics();
    analytics.setAppVersion(TRVDeviceInfo::clientVersion());
    analytics.setCrashReportEnabled(true);
    analytics.startWithAppKey(analyticsAppKey());

    platform::SpeechService& speech = platform::Kits::speech();
    speech.setLogLevel(-1);
    speech.setShowLog(true);
    speech.setLogFolder(platform::Folders::caches());
    speech.createUtility(QStringLiteral("appid=%1,timeout=%2").arg(speechAppId(), QStringLiteral("20000")));
}

void AppDelegate::initJPushWhenDidFinishLaunching(const QVariantMap& launchOptions)
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::PushService::networkDidRegisterNotification(),
                       [this](const platform::Notification& n) { networkDidRegister(n); });
    center.addObserver(this, platform::PushService::networkDidLoginNotification(),
                       [this](const platform::Notification& n) { networkDidLogin(n); });
    center.addObserver(this, platform::PushService::networkDidReceiveMessageNotification(),
                       [this](const platform::Notification& n) { networkDidReceiveMessage(n); });
    platform::PushService& push = platform::Kits::push();
    push.registerForRemoteNotificationTypes(RemoteNotificationTypes);
    push.setupWithLaunchOptions(launchOptions);
    push.setApplicationIconBadgeNumber(0);
}

// --- application events ---

void AppDelegate::didRegisterForRemoteNotifications(const QByteArray& deviceToken)
{
    platform::Kits::push().registerDeviceToken(deviceToken);
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap& payload)
{
    const bool alertOffersView = TRVNotificationProcessor::shared().showNotificationAlert(payload);
    platform::Kits::push().handleRemoteNotification(payload);
    handleNotificationWhileLaunching(payload, alertOffersView);
    getMessage();
}

bool AppDelegate::openURL(const QUrl& url, const QString& sourceApplication)
{
    if (sourceApplication == weiboSourceApplication())
        return platform::Kits::weibo().handleOpenURL(url, this);
    return platform::Kits::weChat().handleOpenURL(url, this);
}

void AppDelegate::didReceiveWeiboResponse(const platform::WeiboResponse& response)
{
    if (response.statusCode == 0)
        showShareSuccess();
}

void AppDelegate::onResp(const platform::WeChatResponse& response)
{
    if (response.errCode == 0)
        showShareSuccess();
}

void AppDelegate::showShareSuccess()
{
    auto* alert =
        new ui::AlertView(QString(), TRVLocalizedString("分享成功！"), TRVLocalizedString("确定"), {}, this);
    alert->show(ui::ApplicationAlert::Notice);
}

void AppDelegate::networkDidRegister(const platform::Notification&) {}

// The server learns this installation's registration id; nobody waits for the answer.
void AppDelegate::networkDidLogin(const platform::Notification&)
{
    TRVShellRequests::shared().registDevice(platform::Kits::push().registrationID());
}

void AppDelegate::networkDidReceiveMessage(const platform::Notification& notification)
{
    TRVNotificationProcessor::shared().showNotificationAlert(notification.userInfo);
}

// --- first start ---

void AppDelegate::finishedSettingCountry()
{
    m_guidPagesVC = new TRVGuidePagesViewController(this);
    m_guidPagesVC->setDelegate(this);
    m_window->setRootViewController(m_guidPagesVC, TRVBaseViewController::welcomePageAnimation());
}

void AppDelegate::guidePagesLastPagePress(TRVGuidePagesViewController*)
{
    TRVPersistentManager::getInstance().setM_isFirstStartUp(false);
    m_window->setRootViewController(m_viewController, TRVBaseViewController::welcomePageAnimation());
}

// --- services for other screens ---

void AppDelegate::setBadgeNum(int badgeNumber, int tabIndex, const QVariant& regionCode)
{
    Q_UNUSED(regionCode);
    TRVTabbarViewController* tabs = m_viewController ? m_viewController->tabbarViewController() : nullptr;
    if (!tabs || tabIndex < 1 || tabIndex >= tabs->numberOfViewControllers())
        return;
    tabs->setBadge(badgeNumber, tabIndex);
    platform::Kits::push().setApplicationIconBadgeNumber(badgeNumber);
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::UnreadMessageCountChanged,
                                                       qMax(0, badgeNumber));
}

int AppDelegate::badgeNum(int tabIndex) const
{
    TRVTabbarViewController* tabs = m_viewController ? m_viewController->tabbarViewController() : nullptr;
    const TRVTabbarBadgeView* badge = tabs ? tabs->tabBarBadgeViews().value(tabIndex) : nullptr;
    return badge ? qMax(0, badge->badgeValue()) : 0;
}

void AppDelegate::setSelectedTabbar(int index)
{
    TRVTabbarViewController* tabs = m_viewController ? m_viewController->tabbarViewController() : nullptr;
    if (tabs && index >= 0 && tabs->numberOfViewControllers() == 0) {
        // The tab set waits for the first frame: it opens on this tab.
        m_viewController->setIndexOfTabInLaunch(index);
        return;
    }
    if (!tabs || index < 0 || index >= tabs->numberOfViewControllers())
        return;
    m_viewController->setIndexOfTabInLaunch(index);
    tabs->setSelectedIndex(index);
}

// --- the refresh after launch ---

void AppDelegate::runLoopProcess()
{
    getSystemURL();
    getMessage();
    getAddressBook();
    getReceiveWaybill();
    getOutgoingOutgoingShipmentes();
}

void AppDelegate::getSystemURL()
{
    m_urlTableCountry = TRVDataControllerManager::getInstance().countryCode();
    TRVShellRequests::shared().getSystemURL();
}

// The table asked at launch may have been asked before the country was chosen
// (the first start's region choice, a change in the settings): its pages would
// read in the language of the country before. An answer asked for a country no
// longer chosen is not stored (TRVCommonDataController).
void AppDelegate::TRVDataController_CountryChanged(const TRVOutputUIData*)
{
    if (m_urlTableCountry && *m_urlTableCountry != TRVDataControllerManager::getInstance().countryCode())
        getSystemURL();
}

void AppDelegate::getMessage()
{
    if (!TRVDataControllerManager::getInstance().isLogin() || !m_messageThrottle.shouldFetch())
        return;
    TRVShellRequests& requests = TRVShellRequests::shared();
    requests.getMessageList(kFirstPage, kPageSize, kShipmentMessages);
    requests.getMessageList(kFirstPage, kPageSize, kOtherMessages);
}

void AppDelegate::getAddressBook()
{
    if (!TRVDataControllerManager::getInstance().isLogin())
        return;
    TRVShellRequests& requests = TRVShellRequests::shared();
    requests.getSenderAddressBookList(kFirstPage, kPageSize);
    requests.getReciverAddressBookList(kFirstPage, kPageSize);
}

void AppDelegate::getReceiveWaybill()
{
    if (TRVDataControllerManager::getInstance().isLogin())
        TRVShellRequests::shared().getReceiveWaybillList(kFirstPage, kPageSize, true);
}

void AppDelegate::getOutgoingOutgoingShipmentes()
{
    if (TRVDataControllerManager::getInstance().isLogin())
        TRVShellRequests::shared().getSendWaybillList(kFirstPage, kPageSize, true);
}

// --- pushes ---

void AppDelegate::handleNotificationWhileLaunching(const std::optional<QVariantMap>& payload,
                                                   bool alertOffersView)
{
    if (!payload)
        return;
    const QString type = payload->value(QStringLiteral("type")).toString();
    const QString waybill = payload->value(QStringLiteral("bno")).toString();
    if (type == QLatin1String("3") || type == QLatin1String("002") || type == QLatin1String("130")) {
        if (m_viewController)
            m_viewController->setIndexOfTabInLaunch(MainViewController::MessageTabIndex);
    }
    if (!TRVDataControllerManager::getInstance().isLogin() || type.isEmpty() ||
        type == QLatin1String("001") || waybill.isEmpty())
        return;
    TRVShellRequests::shared().markNotificationAsRead(waybill, type);
    TRVNotificationProcessor& router = TRVNotificationProcessor::shared();
    if (type == QLatin1String("005") && !alertOffersView)
        router.presentToGoodsDetail(*payload);
    if (type == QLatin1String("004"))
        router.presentToSendView(*payload);
}
