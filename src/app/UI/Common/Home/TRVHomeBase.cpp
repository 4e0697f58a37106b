/*
 * Gives the home tabs their shared frame and passes answers on to the parts in it. A home calls
 * buildBody() first, since the strip and the tile layout both work on the scroll view made there.
 * Location fixes arrive by notification and become count requests in the strip; the data
 * controller's answers come back through the callbacks here and go to the carousel or the strip.
 * Tile taps run closures that end in push(), some of them by way of withMember().
 */
#include "UI/Common/Home/TRVHomeBase.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVMapHelper.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"

#include "NotificationCenter.h"
#include "controllers/StatusBar.h"
#include "controllers/TabBarController.h"
#include "controllers/Window.h"
#include "core/Screen.h"

TRVHomeBase::TRVHomeBase(QObject* parent) : TRVBaseViewController(parent)
{
    setHidesNavigationBar(true);
}

TRVHomeBase::~TRVHomeBase()
{
    // The location observer's closure holds a bare pointer to this home, so it must not outlive
    // it.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TRVHomeBase::viewDidDisappear(bool animated)
{
    TRVBaseViewController::viewDidDisappear(animated);
    // Null before buildBody() has run, and again once the carousel is destroyed.
    if (m_carousel)
        m_carousel->stop();
}

void TRVHomeBase::showStatusStrip()
{
    // A view that is not yet in a window has none of its own, so the key window's bar is styled
    // instead.
    if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
        window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    setStatusBackGroundColor(Qt::transparent);
}

void TRVHomeBase::push(TRVBaseViewController* screen)
{
    TRVPageUtility::pushViewController(screen, this, true);
}

void TRVHomeBase::withMember(const std::function<void()>& open)
{
    // The login is checked at the tap, not when the tile is built. Without one, `open` is dropped:
    // it is not kept to run after the login.
    if (!DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    open();
}

void TRVHomeBase::TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data)
{
    if (m_carousel)
        m_carousel->takeAnswer(data);
}

void TRVHomeBase::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData*)
{
    // Logging out comes first, so whoever hears the notification finds the member already gone.
    TRVPersistentManager::getInstance().logout();
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::AuthorizeFail);
}

void TRVHomeBase::TRVDataController_GetNearShopCountDidFinished(const TRVOutputUIData* data)
{
    if (m_strip)
        m_strip->takeAnswer(data);
}

QWidget* TRVHomeBase::buildBody()
{
    m_contentScrollView = new ui::ScrollView(view());
    m_contentScrollView->setObjectName(QStringLiteral("contentScrollView"));
    m_contentScrollView->setBounces(false);
    QWidget* content = m_contentScrollView->contentView();
    m_carousel = new TRVBannerCarousel(
        content, QRect(0, 0, view()->width(), BannerHeight),
        [this](const QString& page) { push(new TRVWebViewController(QString(), page)); });
    return content;
}

void TRVHomeBase::buildNearbyStrip(int top, bool captionLoading, const std::function<void()>& tapped)
{
    m_strip = std::make_unique<TRVHomeNearbyStrip>(m_contentScrollView->contentView(), top, view()->width(),
                                                   this, answerTickets(), tapped);
    // Observed only after the strip exists, because getUserLocationDidFinished() uses m_strip
    // without a null check.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVMapHelper::userLocationNotification(),
        [this, captionLoading](const platform::Notification& n) {
            getUserLocationDidFinished(n.object, captionLoading);
        });
}

// The tracker stops at the first fix it reports.
void TRVHomeBase::getUserLocationDidFinished(const QVariant& object, bool captionLoading)
{
    TRVMapHelper::getInstance().trackUserLocation(false);
    m_strip->requestCount(object.toMap(), captionLoading);
}

// The tiles take what the screen leaves below the banner and its block, whatever the bars are.
void TRVHomeBase::layoutTiles(int blockHeight, const TilePlacing& place)
{
    const double screenHeight = window() ? window()->height() : ui::Screen::height;
    const double tabBarHeight =
        tabBarController() ? tabBarController()->tabBarHeight() : ui::Screen::tabBarHeight;
    // At rest: an appearance while a waybill box moves the body must not take the moved margin.
    const TRVHomeRules::TileHeights heights = TRVHomeRules::tileHeights(
        screenHeight, tabBarHeight, BannerHeight, blockHeight, TRVDeviceInfo::statusBarHeight());
    // FunctionGap is also the 10 written into TRVHomeRules::tileHeights(); change both together. A
    // block of 86 puts the tiles at 150 + 86 + 10 = 246.
    const int top = BannerHeight + blockHeight + FunctionGap;
    const int width = view()->width();
    // Without `place`, m_tiles must already be set.
    const int height = place ? place(top, width, heights) : m_tiles->layout(top, width, heights);
    m_contentScrollView->setContentSize(QSize(width, top + height));
}
