/*
 * Builds the mainland's home screen as a stack inside one scroll view: banner, waybill row, nearby
 * strip and two columns of tiles. viewDidLoad creates the parts from top to bottom, and
 * viewWillAppear lays the tiles out again and asks for fresh banners. Tiles and strip lead to
 * other screens that are pushed from here. Speech is a loop through this class: showMic starts the
 * recognizer, onResults writes into the waybill field and onEnd gives that field the focus again.
 */
#include "UI/Mainland/Home/TRVHomeViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Home/TRVHomeNearbyStrip.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/Home/TRVHomeWaybillBox.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"

#include "Kits.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controls/ImageView.h"
#include "core/View.h"
#include "speech/SpeechService.h"

namespace {

// Taken from the widgets' own constants, so the tiles below move along if either height changes.
constexpr int kWaybillRowHeight = TRVHomeWaybillBox::RowHeight;
constexpr int kStripHeight = TRVHomeNearbyStrip::Height;
// The block under the banner: the waybill row and the nearby strip.
constexpr int kNearStoreHeight = kWaybillRowHeight + kStripHeight;

} // namespace

TRVHomeViewController::TRVHomeViewController(QObject* parent) : TRVHomeBase(parent) {}

TRVHomeViewController::~TRVHomeViewController()
{
    // The recognizer member is destroyed only after this body has run. Clearing the delegate first
    // keeps a late callback from reaching a controller that is already being torn down.
    if (m_speechRecognizer)
        m_speechRecognizer->setDelegate(nullptr);
}

void TRVHomeViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    navigationItem()->setTitle(TRVLocalizedString("首页"));
    buildBody();
    buildWaybillBox();
    // The strip starts where the banner and the waybill row end. It has to be built before the two
    // lines below, which fetch its labels from m_strip.
    buildNearbyStrip(BannerHeight + kWaybillRowHeight, true, [this] { goToNearShop(); });
    m_shopLabel = m_strip->shopLabel();
    m_shopNumLabel = m_strip->shopNumLabel();
    buildTiles();

    registDataControllerListener();
    m_carousel->updateBannerScrollView();
}

// The bar above the keyboard: speech input, and a search that keeps the keyboard up.
void TRVHomeViewController::buildWaybillBox()
{
    // The box receives its behaviour as callbacks: how to make the detail screen for a number,
    // what the nearby action does, and the bar items. The icon and the text beside it both start
    // speech input.
    m_box = new TRVHomeWaybillBox(
        this, m_contentScrollView, BannerHeight,
        {[](const QString& number) { return new TRVSearchWaybillDetailViewController(number); },
         [this] { goToNearShop(); },
         {ui::BarButtonItem::withImage(ui::Image::named(QStringLiteral("microphone")), [this] { showMic(); }),
          ui::BarButtonItem::withTitle(TRVLocalizedString("试试语音输入吧！"), [this] { showMic(); })}});
}

void TRVHomeViewController::buildTiles()
{
    // Tiles are given factories, not finished screens. Receiving and sending go through
    // openingForMember, while the other four use the plain opening.
    m_tiles = new TRVHomeTiles(m_contentScrollView->contentView(),
                               {.fillOrder = opening([] { return new TRVFillOrderViewController; }),
                                .receive = openingForMember([] { return new TRVReciveViewController; }),
                                .message = opening([] {
                                    auto* web = new TRVServiceWebController;
                                    web->setTitleStr(TRVLocalizedString("澜迅服务"));
                                    return web;
                                }),
                                .search = opening([] { return new TRVSearchWaybillViewController; }),
                                .send = openingForMember([] { return new TRVSendViewController; }),
                                .tool = opening([] { return new TRVToolViewController; })});
    updateFunSubViewLayout();
}

// The mainland's columns: the tiles of the left one and the right one take
// the heights of the other's rows.
void TRVHomeViewController::updateFunSubViewLayout()
{
    // Both columns use the same three heights in a different order, so they add up to the same
    // total. With 100 for fillOrder, 80 for message and 60 for receive, the left is 100 + 80 + 60
    // and the right 60 + 100 + 80, both 240.
    layoutTiles(kNearStoreHeight, [this](int top, int width, const TRVHomeRules::TileHeights& h) {
        return m_tiles->layoutColumns(top, width,
                                      {{QStringLiteral("fillOrderTile"), h.fillOrder},
                                       {QStringLiteral("messageTile"), h.message},
                                       {QStringLiteral("sendTile"), h.receive}},
                                      {{QStringLiteral("receiveTile"), h.receive},
                                       {QStringLiteral("searchTile"), h.fillOrder},
                                       {QStringLiteral("toolTile"), h.message}});
    });
}

void TRVHomeViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    showStatusStrip();
    // Repeated on each appearance, not just after loading, so the tiles fit the size the screen
    // has now.
    updateFunSubViewLayout();
    TRVMapHelper::getInstance().trackUserLocation(true);
    m_carousel->requestBanners();
}

void TRVHomeViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    // Listening stops when the screen is left. The recognizer exists only after the first use of
    // speech, hence the test.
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
    // The keyboard is put away while listening; onEnd brings it back.
    endEditing();
    // One recognizer is created on first use and kept. Its parameters are set again before every
    // start.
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
    // The field's present text is passed in with the results, so the rule decides how the two
    // combine. The flag for the last batch is ignored, and each batch is written as it arrives.
    waybillTextField()->setText(TRVHomeRules::waybillAfterSpeech(waybillTextField()->text(), results));
}

void TRVHomeViewController::onEnd(const platform::Error&)
{
    // The error is not looked at: after a failure as after a success, the user can go on typing.
    waybillTextField()->becomeFirstResponder();
}
