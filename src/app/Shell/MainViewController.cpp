/*
 * Runs the launch sequence and keeps the tab set, the message tab and the login stack matched to
 * the region and the login state. viewDidLoad builds the tabs at once or leaves them until the
 * first frame; after that a region notification comes back through
 * updateViewCotrollerWithRegionType, while login, logout and authorization events come back
 * through handleNotificationTabView. A rebuild fills m_tabbarConfigArray and m_regionLocalTable
 * before it reloads the bar, because the delegate methods answer from those two.
 * m_loginViewController holds the one login stack, which is dropped at each rebuild so that the
 * next is made for the new region.
 */
#include "Shell/MainViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "Shell/AppDelegate.h"
#include "Shell/TRVShellRequests.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVMyLanxViewController_HMT.h"
#include "UI/HKMCTW/Setup/TRVSetupViewController_HMT.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Notification/TRVNotifyLoginViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"
#include "UI/Overseas/MyLanx/TRVMyLanxViewController_OS.h"
#include "UI/Overseas/Setup/TRVSetupViewController_OS.h"

#include "NotificationCenter.h"
#include "Scheduler.h"
#include "controllers/TabBar.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "core/AfterNextFrame.h"
#include "core/Screen.h"

namespace {

// The stems end in an underscore because the region's table name is appended to them later: with a
// table named "X" the normal picture is "tabbar_item_home_normal_X". The title is looked up again
// at each rebuild, since the function runs anew.
MainViewController::TabConfig homeTab()
{
    return {QStringLiteral("tabbar_item_home_normal_"), QStringLiteral("tabbar_item_home_selected_"),
            TRVLocalizedString("首页")};
}
MainViewController::TabConfig messageTab()
{
    return {QStringLiteral("tabbar_item_message_normal_"), QStringLiteral("tabbar_item_message_selected_"),
            TRVLocalizedString("消息通知")};
}
MainViewController::TabConfig exploreTab()
{
    return {QStringLiteral("tabbar_item_explore_normal_"), QStringLiteral("tabbar_item_explore_selected_"),
            TRVLocalizedString("发现")};
}
MainViewController::TabConfig memberTab()
{
    return {QStringLiteral("tabbar_item_mylanx_normal_"), QStringLiteral("tabbar_item_mylanx_selected_"),
            TRVLocalizedString("我的澜迅")};
}
MainViewController::TabConfig settingsTab()
{
    return {QStringLiteral("tabbar_item_setting_normal_"), QStringLiteral("tabbar_item_setting_selected_"),
            TRVLocalizedString("设置")};
}

} // namespace

MainViewController::MainViewController(QObject* parent) : ui::ViewController(parent) {}

MainViewController::~MainViewController()
{
    // The handlers registered in viewDidLoad capture this, so a notification posted after
    // destruction would call into a dead object if they stayed.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

TRVTabbarViewController* MainViewController::tabbarViewController()
{
    // Built on first use and owned through the QObject parent. The QPointer turns null if the
    // controller is destroyed elsewhere, so no dangling pointer is returned.
    if (!m_tabbarViewController)
        m_tabbarViewController = new TRVTabbarViewController(this);
    return m_tabbarViewController;
}

TRVDataControllerManager& MainViewController::DCManager()
{
    return TRVDataControllerManager::getInstance();
}

void MainViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The delegate is set before either path can build the tabs, so it is in place when the bar is
    // first reloaded.
    tabbarViewController()->setTrvDelegate(this);
    // At launch the start-up picture below covers the whole window for its 3 s:
    // the home under it and the start-up requests wait until the picture's first
    // frame is up, which then comes sooner.
    m_tabsAwaitFirstFrame = m_tabsAfterFirstFrame && m_indexOfTabInLaunch == HomeTabIndex;
    if (!m_tabsAwaitFirstFrame)
        updateViewCotrollerWithRegionType(DCManager().regionType());

    // The start-up picture covers the screen for its 3 s, then stays empty;
    // touches pass through it all along.
    m_welcomeIV = new ui::ImageView(view());
    m_welcomeIV->setObjectName(QStringLiteral("welcomeIV"));
    m_welcomeIV->setGeometry(ui::Screen::bounds());
    // A single picture is run as an animation so that its end is timed: one pass of 3000 ms.
    // viewWillAppear relies on isAnimating() to know whether the picture still covers the screens.
    m_welcomeIV->setAnimationImages({ui::Image::named(QStringLiteral("u4_normal"))});
    m_welcomeIV->setAnimationDuration(WelcomeImageMs);
    m_welcomeIV->setAnimationRepeatCount(1);
    m_welcomeIV->startAnimating();
    m_welcomeIV->show();
    // When the tabs were built above, their view is already a child of the same host, and the
    // picture has to lie over it.
    m_welcomeIV->raise();
    // The picture's strip goes with the picture: the screens' own comes back.
    platform::Scheduler::current().schedule(WelcomeImageMs, [this] { showStripOverPicture(false); }, this);

    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, TRVNotificationNames::LoginViewControllerTransfer,
                       [this](const platform::Notification& n) { goToLoginWithObject(n); });
    center.addObserver(this, TRVNotificationNames::AuthorizeFail,
                       [this](const platform::Notification&) { goToAuthorize(); });
    center.addObserver(this, TRVNotificationNames::RegionTypeDidChanged,
                       [this](const platform::Notification& n) { regionTypeDidChanged(n); });
    center.addObserver(this, TRVNotificationNames::MemberCachesUnclaimed,
                       [](const platform::Notification&) { tellMemberCachesUnclaimed(); });

    // Registration comes before the start-up requests on both paths below, so the version answer
    // finds this controller listening. The test keeps a controller that is already registered from
    // being added twice.
    if (!DCManager().isObserver(this))
        DCManager().addObserver(this);

    if (m_tabsAwaitFirstFrame)
        ui::afterNextFrame(view(), [this] { showTabsAfterFirstFrame(); });
    else
        sendStartupRequests();
}

void MainViewController::sendStartupRequests()
{
    TRVShellRequests& requests = TRVShellRequests::shared();
    // The ticket is held so that the answer to this check can be told from the answer to a check
    // sent by another screen. The two requests after it have no answer method in this class.
    m_versionCheck.hold(requests.checkVersion());
    requests.getIncrementAddresses();
    requests.getThreeInOneCities();
}

// What the launch left for after the first frame, in the order a launch without
// the wait has it: the tab set, then the requests.
void MainViewController::showTabsAfterFirstFrame()
{
    // A region change may have built the tabs before the first frame came. The flag is then
    // already cleared, and building again would throw away the new set; the requests are still
    // due.
    if (m_tabsAwaitFirstFrame)
        updateViewCotrollerWithRegionType(DCManager().regionType());
    sendStartupRequests();
}

void MainViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Until the home is there the strip over the start-up picture is the one
    // the home of every region shows.
    if (m_tabsAwaitFirstFrame) {
        // This screen may not be in a window yet, so the key window stands in; with neither, the
        // strip is left alone.
        if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
            window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    }
    // Every appearance sets this afresh. Coming back from a presented screen 10 s after launch,
    // the picture no longer animates, so false is passed and the override is taken off.
    showStripOverPicture(m_welcomeIV && m_welcomeIV->isAnimating());
    // The login may have changed while another screen covered this one. Before the tabs exist the
    // call returns without doing anything.
    handleNotificationTabView();
}

// The start-up picture is dark: while it covers the screens the strip's time
// is white over it, whatever the screen under it asks for (the home's dark
// time, for its pale banner), which the strip takes once the picture is over.
void MainViewController::showStripOverPicture(bool shown)
{
    ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow();
    if (!window)
        return;
    // Passing no style, instead of a dark one, lifts the override, so this method need not know
    // which style the current screen wants.
    window->statusBar()->setStyleOverScreens(shown ? std::optional(ui::StatusBar::Style::Light) : std::nullopt);
}

// --- the tab set ---

void MainViewController::updateViewCotrollerWithRegionType(int regionType)
{
    // A region type outside 0 to 2 leaves the present tabs, the login stack and the waiting flag
    // untouched.
    if (regionType < 0 || regionType > 2)
        return;
    // Cleared as soon as a valid region type arrives, so that showTabsAfterFirstFrame does not
    // build a second set after a region change that came first.
    m_tabsAwaitFirstFrame = false;
    // The table name is part of every tab picture's name. Without one the method stops here,
    // before anything of the old set is cleared.
    const std::optional<QString> table = DCManager().regionLocalTable();
    if (!table || table->isEmpty())
        return;
    m_regionLocalTable = *table;
    m_tabbarConfigArray.clear();
    // A login stack built earlier belongs to the former region, and loginViewController() would go
    // on returning it.
    forgetLogin();

    // Roots and configs must have the same length and order, since one index addresses both.
    // Messages must stay second in every region, as MessageTabIndex is 1. Region 0 has five tabs;
    // the others have four, without the explorer.
    QList<ui::ViewController*> roots;
    switch (regionType) {
    case 0:
        m_tabbarConfigArray = {homeTab(), messageTab(), exploreTab(), memberTab(), settingsTab()};
        // The message root starts as the message centre whatever the login state;
        // handleNotificationTabView replaces it with the login invitation when nobody is logged
        // in.
        roots = {new TRVHomeViewController, new TRVNotificationViewController, new TRVExplorerViewController,
                 new TRVMyLanxViewController, new TRVSetupViewController};
        break;
    case 1:
        m_tabbarConfigArray = {homeTab(), messageTab(), memberTab(), settingsTab()};
        roots = {new TRVHomeViewController_HMT, new TRVNotificationViewController,
                 new TRVMyLanxViewController_HMT, new TRVSetupViewController_HMT};
        break;
    // Only region type 2 gets here, since the range check above has turned away everything else.
    default:
        m_tabbarConfigArray = {homeTab(), messageTab(), memberTab(), settingsTab()};
        roots = {new TRVHomeViewController_OS, new TRVNotificationViewController,
                 new TRVMyLanxViewController_OS, new TRVSetupViewController_OS};
        break;
    }
    QList<ui::ViewController*> containers;
    // Each root gets a navigation stack of its own. handleNotificationTabView casts the message
    // tab to that type and gives up if it is something else.
    for (ui::ViewController* root : roots)
        containers << TRVNavigationController::withStandardBar(root);

    TRVTabbarViewController* tabs = tabbarViewController();
    tabs->setViewControllers(containers);
    tabs->setBackgroundImage(ui::Image::named(QStringLiteral("dot_262626")));
    QWidget* host = view();
    tabs->view()->setGeometry(0, 0, host->width(), host->height());
    // The tab controller outlives a rebuild, so it is made a child only the first time; later
    // rebuilds just swap its screens.
    if (!tabs->parentViewController()) {
        addChildViewController(tabs);
        tabs->didMoveToParentViewController(this);
    }
    // True only in the call that puts the tab view into the host. It decides below whether the
    // appearance calls have to be made up for.
    const bool attached = !tabs->view()->parentWidget();
    if (attached) {
        tabs->view()->setParent(host);
        tabs->view()->show();
        // Under the start-up picture, when the set comes after it.
        if (m_welcomeIV)
            m_welcomeIV->raise();
    }
    tabs->tabBar()->setBackgroundColor(Qt::transparent);
    tabs->setTabHeight(TabHeight);
    // The second call takes the height the bar has after the first, so the tab height follows the
    // bar should that differ from 50.
    tabs->setTabHeight(tabs->tabBar()->height());
    // Has to follow the filling of the config array and the table name, from which the delegate
    // methods give pictures and titles.
    tabs->reloadTabbar();
    // The launch index is checked against the new set: index 4 exists among region 0's five tabs
    // but falls back to 0 where there are four. A rebuild returns to this tab, not to the one last
    // selected.
    tabs->setSelectedIndex(
        m_indexOfTabInLaunch >= 0 && m_indexOfTabInLaunch < containers.size() ? m_indexOfTabInLaunch : 0);
    // When the set is attached during viewDidLoad, before the screen is visible, this is skipped
    // and viewWillAppear brings the message tab into step.
    if (attached && isVisible()) {
        // Set up after this screen appeared: the set appears now, as it would have with it.
        handleNotificationTabView();
        tabs->beginAppearanceTransition(true, false);
        tabs->endAppearanceTransition();
    }
}

void MainViewController::regionTypeDidChanged(const platform::Notification& notification)
{
    bool isNumber = false;
    // toInt() gives 0 for something like "abc", and 0 is a valid region. The isNumber flag keeps
    // such an object from switching the tabs to region 0.
    const int regionType = notification.object.toInt(&isNumber);
    if (notification.object.isValid() && isNumber && regionType >= 0 && regionType <= 2)
        updateViewCotrollerWithRegionType(regionType);
}

// The message tab shows the message centre to a member and the login invitation to everyone else.
void MainViewController::handleNotificationTabView()
{
    const bool loggedIn = DCManager().isLogin();
    TRVTabbarViewController* tabs = tabbarViewController();
    QList<ui::ViewController*> screens = tabs->viewControllers();
    // With no tabs built yet there is no message tab to change; this is the case when the screen
    // appears before the first frame.
    if (screens.size() <= MessageTabIndex)
        return;
    auto* navigation = qobject_cast<TRVNavigationController*>(screens[MessageTabIndex]);
    if (!navigation || navigation->viewControllers().isEmpty())
        return;
    // The root decides, not the top screen, so a detail pushed over the message centre does not
    // count as a mismatch.
    ui::ViewController* root = navigation->viewControllers().first();
    ui::ViewController* fresh = nullptr;
    if (loggedIn) {
        // The tab already matches the login, so it is left alone; replacing it would lose whatever
        // is pushed on its stack.
        if (qobject_cast<TRVNotificationViewController*>(root))
            return;
        fresh = new TRVNotificationViewController;
    } else {
        if (qobject_cast<TRVNotifyLoginViewController*>(root))
            return;
        fresh = new TRVNotifyLoginViewController;
        // Reached only on the change to the invitation: the message tab's badge number is set to
        // 0. A missing country code is passed as an empty string.
        if (AppDelegate* delegate = AppDelegate::shared())
            delegate->setBadgeNum(0, MessageTabIndex, TRVDeviceInfo::getCountryCode().value_or(QString()));
    }
    // The whole stack is replaced, not just its root, so screens pushed for the former login state
    // go with it. The list is a local copy and takes effect through setViewControllers.
    screens[MessageTabIndex] = TRVNavigationController::withStandardBar(fresh);
    tabs->setViewControllers(screens, true);
    tabs->reloadTabbar();
}

// --- the tab bar's delegate ---

ui::Image MainViewController::normalImageAtIndex(int index)
{
    // Also covers the time before the first build, when the config array is empty; the caller then
    // gets an empty picture.
    if (index < 0 || index >= m_tabbarConfigArray.size())
        return {};
    return ui::Image::named(m_tabbarConfigArray[index].normalImage + m_regionLocalTable);
}

ui::Image MainViewController::selectedImageAtIndex(int index)
{
    if (index < 0 || index >= m_tabbarConfigArray.size())
        return {};
    return ui::Image::named(m_tabbarConfigArray[index].selectedImage + m_regionLocalTable);
}

void MainViewController::didSelectAtIndex(int index, ui::Label* label)
{
    label->setTextColor(QColor(44, 182, 229));
    // value() gives an empty config for an index out of range, so the label is blanked instead of
    // the list being read past its end.
    label->setText(m_tabbarConfigArray.value(index).title);
}

void MainViewController::didDeselectAtIndex(int index, ui::Label* label)
{
    label->setTextColor(Qt::white);
    label->setText(m_tabbarConfigArray.value(index).title);
}

bool MainViewController::shouldSelectAtIndex(int index)
{
    // The login state is checked again just before the message tab opens, so the tab shows the
    // right root even if no notification announced the change. No tab is refused.
    if (index == MessageTabIndex)
        handleNotificationTabView();
    return true;
}

std::optional<QRectF> MainViewController::buttonItemRectAtIndex(int index)
{
    TRVTabbarViewController* tabs = tabbarViewController();
    const int count = tabs->numberOfViewControllers();
    // Returning here also keeps the division below from dividing by zero.
    if (count == 0)
        return std::nullopt;
    // The bar is split evenly and fractions are kept: a width of 390 with four tabs gives 97.5, so
    // index 2 starts at 195. Each rectangle begins 12 above the bar's top and, being 60 high, ends
    // at 48.
    const qreal w = static_cast<qreal>(tabs->tabBar()->width()) / count;
    return QRectF(index * w, -12, w, 60);
}

// --- logins ---

TRVNavigationController* MainViewController::getLoginViewControllerWithRegionType(int regionType)
{
    return getLoginViewControllerWithRegionType(regionType, std::nullopt);
}

TRVNavigationController*
MainViewController::getLoginViewControllerWithRegionType(int regionType,
                                                         const std::optional<QString>& modelType)
{
    // Any region type other than 1 or 2, even one out of range, gets the mainland login, so the
    // result is not left null. The model goes to the mainland login only.
    TRVBaseViewController* login = nullptr;
    if (regionType == 1) {
        login = new TRVLoginViewController_HMT;
    } else if (regionType == 2) {
        login = new TRVLoginViewController_OS;
    } else {
        auto* mainland = new TRVLoginViewController;
        if (modelType)
            mainland->setModelStr(*modelType);
        login = mainland;
    }
    return TRVNavigationController::withStandardBar(login);
}

TRVNavigationController* MainViewController::loginViewController()
{
    // Builds a stack but does not present it. If it is still not shown when the next login or
    // rebuild comes, forgetLogin deletes it.
    if (!m_loginViewController)
        m_loginViewController = getLoginViewControllerWithRegionType(DCManager().regionType());
    return m_loginViewController;
}

bool MainViewController::isLoginUp() const
{
    const TRVNavigationController* login = m_loginViewController;
    // A login that has presented a screen of its own still counts as up, so no second login is put
    // over that screen.
    return login && (login->isPresented() || login->presentedViewController());
}

// A login stack that was built but never shown belongs to no one else.
void MainViewController::forgetLogin()
{
    // Deleted only when it is neither on screen nor owned by a QObject parent. Otherwise just the
    // reference is let go, as whoever shows or owns the stack still uses it.
    if (m_loginViewController && !m_loginViewController->isPresented() && !m_loginViewController->parent())
        delete m_loginViewController.data();
    m_loginViewController = nullptr;
}

void MainViewController::goToLoginWithObject(const platform::Notification& notification)
{
    std::optional<QString> model;
    // An invalid object means that no model was given, which is kept apart from an empty model
    // string: the latter is still handed to the mainland login.
    if (notification.object.isValid())
        model = notification.object.toString();
    presentLogin(model);
}

void MainViewController::goToLogin()
{
    presentLogin(std::nullopt);
}

// One login at a time. It goes over whatever is on screen, so that a screen
// presented above the tabs can ask for a login as well.
void MainViewController::presentLogin(const std::optional<QString>& modelType)
{
    if (isLoginUp())
        return;
    // A stack built by loginViewController() carries no model and is not up, so it gives way to
    // one built for this request.
    forgetLogin();
    m_loginViewController = getLoginViewControllerWithRegionType(DCManager().regionType(), modelType);
    TRVPageUtility::topPresentedViewController(this)->presentViewController(m_loginViewController, false);
}

void MainViewController::goToAuthorize()
{
    // With a login already up there is nothing to ask. Otherwise the alert needs the reminder to
    // be on and no earlier alert to be open.
    if (!isLoginUp()) {
        TRVDataControllerManager& manager = DCManager();
        if (manager.reLoginRemind() && !manager.isReLoginRemindPoped()) {
            auto* alert = new ui::AlertView(
                TRVLocalizedString("提示"), TRVLocalizedString("您的账号在其他设备上登录，请重新登录"),
                TRVLocalizedString("不再提醒"), {TRVLocalizedString("重新登录")}, this);
            // Marks the alert as open, so that further AuthorizeFail notifications do not pile up
            // more of them; clickedButtonAtIndex clears the mark.
            manager.setIsReLoginRemindPoped(true);
            alert->show(this);
        }
    }
    // Done with or without an alert, so the message tab follows the login state even when the
    // reminder is turned off.
    handleNotificationTabView();
}

// The login went on, but the rows another member left could not be emptied:
// the member is told why the lists start empty (decided by the store).
void MainViewController::tellMemberCachesUnclaimed()
{
    (new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("手机存储出错，本机保存的列表暂不显示，将从服务器重新读取"),
                       TRVLocalizedString("确定")))
        ->show(ui::ApplicationAlert::Notice);
}

// --- answers ---

void MainViewController::TRVDataController_LoginDidFinished(const TRVOutputUIData* data)
{
    // A failed or absent answer leaves the message tab as it is.
    if (data && data->isSuccess())
        handleNotificationTabView();
}

void MainViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    if (data && data->isSuccess())
        handleNotificationTabView();
}

void MainViewController::TRVDataController_CheckVersionDidFinished(const TRVOutputUIData* data)
{
    // The ticket is tested before the result, so an answer to another screen's check neither
    // replaces m_responseData nor brings up an offer here.
    if (!m_versionCheck.take(data))
        return;
    const auto* answer = recordAs<TRVCheckVersionOutputUIData>(data);
    if (!answer || !answer->isSuccess())
        return;
    // Stored by value, and only on success, so a later failed check leaves the last good answer in
    // place.
    m_responseData = *answer;
    TRVUpdateOffer::showIfOffered(*answer);
}

void MainViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    // Index 0 is the cancel button, "不再提醒", which turns the reminder off; index 1 is "重新登录".
    if (buttonIndex == 0)
        DCManager().setReLoginRemind(false);
    else if (buttonIndex == 1)
        goToLogin();
    // Cleared for either button, so the next authorization failure can ask again as long as the
    // reminder is still on.
    DCManager().setIsReLoginRemindPoped(false);
}
