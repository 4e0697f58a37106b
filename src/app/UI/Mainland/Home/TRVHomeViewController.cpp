#include "UI/Mainland/Home/TRVHomeViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Common/Home/TRVHomeNearbyStrip.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/Home/TRVHomeWaybillBox.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controllers/TabBarController.h"
#include "controllers/Window.h"
#include "controllers/BarButtonItem.h"
#include "core/Screen.h"
#include "controls/ImageView.h"
#include "core/View.h"
#include "speech/SpeechService.h"



namespace {

constexpr int kWaybillRowHeight = TRVHomeWaybillBox::RowHeight;
constexpr int kStripHeight = TRVHomeNearbyStrip::Height;
// The block under the banner: the waybill row and the nearby strip.
constexpr int kNearStoreHeight = kWaybillRowHeight + kStripHeight;
constexpr int kFunctionGap = 10;

} // namespace

TRVHomeViewController::TRVHomeViewController(QObject* parent) : TRVHomeBase(parent) {}

TRVHomeViewController::~TRVHomeViewController()
{
    if (m_speechRecognizer)
        m_speechRecognizer->setDelegate(nullptr);
}

void TRVHomeViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    navigationItem()->setTitle(TRVLocalizedString("首页"));
    buildBody();

    registDataControllerListener();
    m_carousel->updateBannerScrollView();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, TRVMapHelper::userLocationNotification(),
                       [this](const platform::Notification& n) { getUserLocationDidFinished(n.object); });
}

void TRVHomeViewController::buildBody()
{
    m_contentScrollView = new ui::ScrollView(view());
    m_contentScrollView->setObjectName(QStringLiteral("contentScrollView"));
    m_contentScrollView->setBounces(false);
    QWidget* content = m_contentScrollView->contentView();
    buildBanner(content);
    buildWaybillBox();
    buildNearbyStrip(content);
    buildTiles(content);
}

void TRVHomeViewController::buildBanner(QWidget* content)
{
    m_carousel = new TRVBannerCarousel(content, QRect(0, 0, view()->width(), m_bannerHeight),
                                       [this](const QString& page) { push(new TRVWebViewController(QString(), page)); });
}

// The bar above the keyboard: speech input, and a search that keeps the keyboard up.
void TRVHomeViewController::buildWaybillBox()
{
    m_box = new TRVHomeWaybillBox(
        this, m_contentScrollView, m_bannerHeight,
        {[](const QString& number) { return new TRVSearchWaybillDetailViewController(number); },
         [this] { goToNearShop(); },
         {ui::BarButtonItem::withImage(ui::Image::named(QStringLiteral("microphone")), [this] { showMic(); }),
          ui::BarButtonItem::withTitle(TRVLocalizedString("试试语音输入吧！"), [this] { showMic(); })}});
}

void TRVHomeViewController::buildNearbyStrip(QWidget* content)
{
    m_strip = std::make_unique<TRVHomeNearbyStrip>(content, m_bannerHeight + kWaybillRowHeight, view()->width(), this,
                                                   answerTickets(), [this] { goToNearShop(); });
    m_shopLabel = m_strip->shopLabel();
    m_shopNumLabel = m_strip->shopNumLabel();
}

void TRVHomeViewController::buildTiles(QWidget* content)
{
    m_tiles = new TRVHomeTiles(
        content,
        {{QStringLiteral("fillOrderTile"), TRVLocalizedString("我要寄件"), QStringLiteral("home_fill_order"),
          opening([] { return new TRVFillOrderViewController; })},
         {QStringLiteral("receiveTile"), TRVLocalizedString("寄来快件"), QStringLiteral("home_receive"),
          openingForMember([] { return new TRVReciveViewController; })},
         {QStringLiteral("messageTile"), TRVLocalizedString("澜迅服务"), QStringLiteral("home_service"),
          opening([] {
              auto* web = new TRVServiceWebController;
              web->setTitleStr(TRVLocalizedString("澜迅服务"));
              return web;
          })},
         {QStringLiteral("searchTile"), TRVLocalizedString("我要查件"), QStringLiteral("home_search"),
          opening([] { return new TRVSearchWaybillViewController; })},
         {QStringLiteral("sendTile"), TRVLocalizedString("寄出快件"), QStringLiteral("home_send"),
          openingForMember([] { return new TRVSendViewController; })},
         {QStringLiteral("toolTile"), TRVLocalizedString("工具"), QStringLiteral("home_tool"),
          opening([] { return new TRVToolViewController; })}});
    updateFunSubViewLayout();
}

// The tiles take what the screen leaves below the box, whatever the bars are.
void TRVHomeViewController::updateFunSubViewLayout()
{
    const double screenHeight = window() ? window()->height() : ui::Screen::height;
    const double tabBarHeight = tabBarController() ? tabBarController()->tabBarHeight() : ui::Screen::tabBarHeight;
    // At rest: an appearance while the box moves must not take the moved margin.
    const double margin = TRVDeviceInfo::statusBarHeight();
    const TRVHomeRules::TileHeights h =
        TRVHomeRules::tileHeights(screenHeight, tabBarHeight, m_bannerHeight, kNearStoreHeight, margin);
    const int functionTop = m_bannerHeight + kNearStoreHeight + kFunctionGap;
    const int functionHeight = m_tiles->layoutColumns(
        functionTop, view()->width(),
        {{QStringLiteral("fillOrderTile"), h.fillOrder}, {QStringLiteral("messageTile"), h.message},
         {QStringLiteral("sendTile"), h.receive}},
        {{QStringLiteral("receiveTile"), h.receive}, {QStringLiteral("searchTile"), h.fillOrder},
         {QStringLiteral("toolTile"), h.message}});
    m_contentScrollView->setContentSize(QSize(view()->width(), functionTop + functionHeight));
}

void TRVHomeViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    showStatusStrip();
    updateFunSubViewLayout();
    TRVMapHelper::getInstance().trackUserLocation(true);
    m_carousel->requestBanners();
}

void TRVHomeViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    if (m_speechRecognizer)
        m_speechRecognizer->cancel();
}

void TRVHomeViewController::goToNearShop()
{
    // One map screen for the home's lifetime, pushed again each time.
    if (!m_shopMapCtrl)
        m_shopMapCtrl = new TRVShopMapViewController(this);
    push(m_shopMapCtrl);
}

// --- voice ---

void TRVHomeViewController::showMic()
{
    endEditing();
    if (!m_speechRecognizer) {
        m_speechRecognizer = platform::Kits::speech().createRecognizer();
        m_speechRecognizer->setDelegate(this);
    }
    m_speechRecognizer->setParameter(QStringLiteral("iat"), platform::SpeechRecognizer::domainKey());
    m_speechRecognizer->setParameter(QStringLiteral("plain"), platform::SpeechRecognizer::resultTypeKey());
    m_speechRecognizer->setParameter(QStringLiteral("0"), platform::SpeechRecognizer::punctuationKey());
    m_speechRecognizer->start();
}

void TRVHomeViewController::onResults(const QVariantList& results, bool)
{
    waybillTextField()->setText(TRVHomeRules::waybillAfterSpeech(waybillTextField()->text(), results));
}

void TRVHomeViewController::onEnd(const platform::Error&)
{
    waybillTextField()->becomeFirstResponder();
}

// --- nearby count ---

void TRVHomeViewController::getUserLocationDidFinished(const QVariant& object)
{
    TRVMapHelper::getInstance().trackUserLocation(false);
    m_strip->requestCount(object.toMap(), true);
}

void TRVHomeViewController::TRVDataController_GetNearShopCountDidFinished(const TRVOutputUIData* data)
{
    m_strip->takeAnswer(data);
}

