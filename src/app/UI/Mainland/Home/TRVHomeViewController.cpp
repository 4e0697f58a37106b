#include "UI/Mainland/Home/TRVHomeViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/Home/TRVHomeRules.h"
#include "UI/Mainland/Home/TRVReciveViewController.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Home/TRVSendViewController.h"
#include "UI/Mainland/Home/TRVServiceWebController.h"
#include "UI/Mainland/Home/TRVShopMapViewController.h"
#include "UI/Mainland/Home/TRVToolViewController.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/ImageView.h"
#include "core/Font.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "speech/SpeechService.h"

#include <QUrl>

namespace {

constexpr int kBannerHeight = 150;
constexpr int kWaybillRowHeight = 50;
constexpr int kStripHeight = 36;
constexpr int kTileTag = 1000;

} // namespace

TRVHomeViewController::TRVHomeViewController(QObject* parent) : TRVBaseViewController(parent) {}

TRVHomeViewController::~TRVHomeViewController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_speechRecognizer)
        m_speechRecognizer->setDelegate(nullptr);
}

void TRVHomeViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    navigationItem()->setTitle(TRVLocalizedString("首页"));
    buildBanner();
    buildWaybillBox();
    buildNearbyStrip();
    buildTiles();

    m_bannerArray.clear();
    registDataControllerListener();
    updateBannerScrollView();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, TRVMapHelper::userLocationNotification(),
                       [this](const platform::Notification& n) { getUserLocationDidFinished(n.object); });
    center.addObserver(this, TRVNotificationNames::CodeScanFinished,
                       [this](const platform::Notification& n) { scanCodeFinished(n.object, n.userInfo); });
}

void TRVHomeViewController::buildBanner()
{
    m_bannerWidth = view()->width();
    m_bannerHeight = kBannerHeight;
    m_bannerScrollView = new ui::ScrollView(view());
    m_bannerScrollView->setObjectName(QStringLiteral("bannerScrollView"));
    m_bannerScrollView->setGeometry(0, 0, m_bannerWidth, m_bannerHeight);
    m_bannerScrollView->setPagingEnabled(true);
    m_bannerScrollView->setDelegate(this);
    m_bannerPageControl = new ui::PageControl(view());
    m_bannerPageControl->setObjectName(QStringLiteral("bannerPageControl"));
    m_bannerPageControl->setGeometry(0, m_bannerHeight - 20, m_bannerWidth, 20);
    m_bannerPageControl->setHidesForSinglePage(true);
}

void TRVHomeViewController::buildWaybillBox()
{
    m_waybillView = new ui::View(view());
    m_waybillView->setObjectName(QStringLiteral("waybillView"));
    m_waybillView->setGeometry(0, m_bannerHeight, view()->width(), kWaybillRowHeight);
    ui::Layer white;
    white.backgroundColor = Qt::white;
    static_cast<ui::View*>(m_waybillView.data())->setLayer(white);

    auto* frame = new ui::View(m_waybillView);
    frame->setObjectName(QStringLiteral("waybillBackgroundView"));
    frame->setGeometry(10, 8, view()->width() - 80, 34);
    ui::Layer box;
    box.backgroundColor = QColor(242, 242, 242);
    box.borderWidth = 0.5;
    box.borderColor = QColor(200, 199, 204);
    box.cornerRadius = 4;
    frame->setLayer(box);

    m_waybillTextField = new ui::TextField(frame);
    m_waybillTextField->setObjectName(QStringLiteral("waybillTextField"));
    m_waybillTextField->setGeometry(6, 0, frame->width() - 6 - 51, 34);
    m_waybillTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_waybillTextField->setPlaceholderText(TRVLocalizedString("请输入12位运单号"));
    m_waybillTextField->setDelegate(this);

    m_scanButton = new ui::Button(ui::Button::Type::Custom, frame);
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setGeometry(frame->width() - 51, 0, 51, 34);
    m_scanButton->setImage(ui::Image::named(QStringLiteral("home_waybill_camera")));
    m_scanButton->setImageInsets(QMargins(13, 7, 13, 7));
    // The shared scanner answers by notification, naming this screen as the requester.
    connect(m_scanButton, &ui::Button::clicked, this, [this] {
        TRVCodeScanViewController* scanner = TRVCodeScanViewController::shared();
        scanner->setRequesterClassName(className());
        TRVPageUtility::pushViewController(scanner, this, true);
    });

    m_waybillViewRightButton = new ui::Button(ui::Button::Type::Custom, m_waybillView);
    m_waybillViewRightButton->setObjectName(QStringLiteral("waybillViewRightButton"));
    m_waybillViewRightButton->setGeometry(view()->width() - 66, 0, 60, kWaybillRowHeight);
    setRightButtonEditing(false);
    connect(m_waybillViewRightButton, &ui::Button::clicked, this, [this] {
        if (m_waybillTextField->hasFocus())
            m_waybillTextField->clearFocus();
        else
            goToNearShop();
    });

    m_coverView = new ui::Button(ui::Button::Type::Custom, view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(QColor(0, 0, 0, 77));
    m_coverView->hide();
    connect(m_coverView, &ui::Button::clicked, this, [this] { m_waybillTextField->clearFocus(); });
}

void TRVHomeViewController::setRightButtonEditing(bool editing)
{
    const int w = m_waybillViewRightButton->width();
    if (editing) {
        m_waybillViewRightButton->setFont(ui::Font::system(15));
        m_waybillViewRightButton->setTitle(TRVLocalizedString("取消"));
        m_waybillViewRightButton->setImage(ui::Image());
        m_waybillViewRightButton->setImageInsets(QMargins());
        m_waybillViewRightButton->setTitleInsets(QMargins());
    } else {
        m_waybillViewRightButton->setFont(ui::Font::system(10));
        m_waybillViewRightButton->setTitle(TRVLocalizedString("附近服务点"));
        m_waybillViewRightButton->setImage(ui::Image::named(QStringLiteral("home_waybill_location")));
        m_waybillViewRightButton->setImageInsets(QMargins((w - 15) / 2, 0, (w - 15) / 2, 10));
        // Title under the picture; the phone's -28 left inset made room beside an image this kit lays over.
        m_waybillViewRightButton->setTitleInsets(QMargins(0, 25, 0, 0));
    }
    m_waybillViewRightButton->setTitleColor(QColor(190, 190, 190));
}

void TRVHomeViewController::buildNearbyStrip()
{
    auto* strip = new ui::Button(ui::Button::Type::Custom, view());
    strip->setObjectName(QStringLiteral("storeView"));
    strip->setGeometry(0, m_bannerHeight + kWaybillRowHeight, view()->width(), kStripHeight);
    strip->setBackgroundColor(QColor(59, 59, 59));
    connect(strip, &ui::Button::clicked, this, [this] { goToNearShop(); });
    m_shopLabel = new ui::Label(TRVLocalizedString("附近服务点"), strip);
    m_shopLabel->setObjectName(QStringLiteral("shopLabel"));
    m_shopLabel->setGeometry(12, 0, 200, kStripHeight);
    m_shopLabel->setTextColor(QColor(147, 147, 147));
    m_shopLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shopNumLabel = new ui::Label(strip);
    m_shopNumLabel->setObjectName(QStringLiteral("shopNumLabel"));
    m_shopNumLabel->setGeometry(view()->width() - 132, 0, 120, kStripHeight);
    m_shopNumLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shopNumLabel->setTextColor(Qt::white);
    m_shopNumLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRVHomeViewController::buildTiles()
{
    struct Tile
    {
        const char* name;
        QString title;
        const char* image;
        bool needsMember;
        std::function<TRVBaseViewController*()> make;
    };
    const Tile tiles[] = {
        {"fillOrderTile", TRVLocalizedString("我要寄件"), "home_fill_order", false,
         [] { return new TRVFillOrderViewController; }},
        {"receiveTile", TRVLocalizedString("寄来快件"), "home_receive", true,
         [] { return new TRVReciveViewController; }},
        {"messageTile", TRVLocalizedString("澜迅服务"), "home_service", false,
         [] {
             auto* web = new TRVServiceWebController;
             web->setTitleStr(TRVLocalizedString("澜迅服务"));
             return web;
         }},
        {"searchTile", TRVLocalizedString("我要查件"), "home_search", false,
         [] { return new TRVSearchWaybillViewController; }},
        {"sendTile", TRVLocalizedString("寄出快件"), "home_send", true, [] { return new TRVSendViewController; }},
        {"toolTile", TRVLocalizedString("工具"), "home_tool", false, [] { return new TRVToolViewController; }},
    };
    const int top = m_bannerHeight + kWaybillRowHeight + kStripHeight + 10;
    const int width = view()->width() / 2;
    constexpr int kTabBarHeight = 49; // the tabs cover the bottom of the view
    const int height = qMax(60, (view()->height() - kTabBarHeight - top - 4) / 3);
    int index = 0;
    for (const Tile& tile : tiles) {
        auto* button = new ui::Button(ui::Button::Type::Custom, view());
        button->setObjectName(QString::fromLatin1(tile.name));
        button->setBackgroundColor(Qt::white);
        button->setBorder(0.5, QColor(220, 220, 220));
        button->setGeometry((index % 2) * width, top + (index / 2) * height, width, height);
        button->setImage(ui::Image::named(QString::fromLatin1(tile.image)));
        button->setImageInsets(QMargins(0, 0, 0, 24));
        button->setProperty("tileTag", kTileTag + index);
        auto* title = new ui::Label(tile.title, button);
        title->setObjectName(QString::fromLatin1(tile.name) + QStringLiteral("Title"));
        title->setGeometry(0, height - 34, width, 24);
        title->setTextAlignment(Qt::AlignCenter);
        title->setTextColor(QColor(109, 109, 114));
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(button, &ui::Button::clicked, this, [this, needsMember = tile.needsMember, make = tile.make] {
            if (needsMember && !DCManager().isLogin()) {
                goToLogin();
                return;
            }
            push(make());
        });
        ++index;
    }
}

void TRVHomeViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (navigationController())
        navigationController()->setNavigationBarHidden(true, animated);
    setStatusBackGroundColor(Qt::transparent);
    TRVMapHelper::getInstance().trackUserLocation(true);
    DCManager().getAdvertisementImage();
}

void TRVHomeViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    if (m_speechRecognizer)
        m_speechRecognizer->cancel();
}

void TRVHomeViewController::viewDidDisappear(bool animated)
{
    TRVBaseViewController::viewDidDisappear(animated);
    m_scrollTimer.stop();
}

void TRVHomeViewController::push(TRVBaseViewController* screen)
{
    TRVPageUtility::pushViewController(screen, this, true);
    if (navigationController())
        navigationController()->setNavigationBarHidden(false, true);
}

void TRVHomeViewController::goToLogin()
{
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
}

void TRVHomeViewController::goToNearShop()
{
    // One map screen for the home's lifetime, pushed again each time.
    if (!m_shopMapCtrl)
        m_shopMapCtrl = new TRVShopMapViewController(this);
    push(m_shopMapCtrl);
}

// --- banner ---

void TRVHomeViewController::updateBannerScrollView()
{
    const int n = static_cast<int>(m_bannerArray.size());
    QWidget* content = m_bannerScrollView->contentView();
    const int w = m_bannerWidth;
    const int h = m_bannerHeight;
    if (n < 1) {
        if (content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
            auto* placeholder = new ui::ImageView(ui::Image::named(QStringLiteral("mylanx_top_bg")), content);
            placeholder->setGeometry(0, 0, w, h);
            placeholder->show();
        }
        return;
    }
    m_bannerPageControl->setNumberOfPages(n);
    m_bannerScrollView->setContentOffset(QPointF(0, 0));
    for (QWidget* old : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete old;
    // The pictures load through the image cache elsewhere; the placeholder stands for each until then.
    const auto addPage = [&](int page, int record) {
        auto* picture = new ui::ImageView(ui::Image::named(QStringLiteral("mylanx_top_bg")), content);
        picture->setObjectName(QStringLiteral("banner%1").arg(page));
        picture->setProperty("picUrl", m_bannerArray[record].picUrl());
        picture->setGeometry(page * w, 0, w, h);
        picture->show();
        auto* button = new ui::Button(ui::Button::Type::Custom, content);
        const int tag = 1000 * record + 1000;
        button->setObjectName(QStringLiteral("bannerButton%1").arg(page));
        button->setProperty("tag", tag);
        button->setGeometry(page * w, 0, w, h);
        button->show();
        connect(button, &ui::Button::clicked, this, [this, tag] { bannerButtonTouched(tag); });
    };
    for (int i = 0; i < n; ++i)
        addPage(i, i);
    addPage(n, 0); // the copy of the first makes the turn from the last seamless
    m_bannerScrollView->setContentSize(QSize(w * n + w, h));
    if (!m_scrollTimer.isActive())
        m_scrollTimer.start(BannerIntervalMs, [this] { showNextBanner(); }, true);
}

void TRVHomeViewController::showNextBanner()
{
    const int next = TRVHomeRules::nextBannerPage(m_bannerScrollView->contentOffset().x(), m_bannerWidth,
                                                  static_cast<int>(m_bannerArray.size()));
    m_bannerScrollView->setContentOffset(QPointF(next * m_bannerWidth, 0), true);
}

void TRVHomeViewController::scrollViewDidScroll(ui::ScrollView* scrollView)
{
    if (scrollView != m_bannerScrollView)
        return;
    const int n = static_cast<int>(m_bannerArray.size());
    const double x = scrollView->contentOffset().x();
    if (n > 0 && x == double(m_bannerWidth) * n) {
        scrollView->setContentOffset(QPointF(0, 0));
        m_bannerPageControl->setCurrentPage(0);
        return;
    }
    m_bannerPageControl->setCurrentPage(TRVHomeRules::bannerDot(x, m_bannerWidth, n));
}

void TRVHomeViewController::bannerButtonTouched(int tag)
{
    const int index = TRVHomeRules::bannerIndexForTag(tag, static_cast<int>(m_bannerArray.size()));
    if (index < 0)
        return;
    const QString page = m_bannerArray[index].pageUrl();
    const QUrl url(page, QUrl::StrictMode);
    if (page.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return;
    push(new TRVWebViewController(QString(), page));
}

void TRVHomeViewController::TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data)
{
    const auto* images = recordAs<TRVAdvertisementImagesOutputUIData>(data);
    if (images && images->status() == QStringLiteral("1"))
        m_bannerArray = images->adPicUrls();
    updateBannerScrollView();
}

// --- waybill box ---

bool TRVHomeViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                   const QString& replacement)
{
    if (field != m_waybillTextField)
        return true;
    return TRVHomeRules::acceptsWaybillChange(field->text(), location, length, replacement);
}

void TRVHomeViewController::didBeginEditing(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return;
    m_scanButton->hide();
    m_coverView->setGeometry(0, m_bannerHeight + kWaybillRowHeight, view()->width(),
                             view()->height() - m_bannerHeight - kWaybillRowHeight);
    m_coverView->show();
    m_coverView->raise();
    setRightButtonEditing(true);
}

void TRVHomeViewController::didEndEditing(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return;
    m_scanButton->show();
    m_coverView->hide();
    setRightButtonEditing(false);
}

bool TRVHomeViewController::shouldReturn(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return true;
    field->clearFocus();
    searchWaybill();
    return true;
}

void TRVHomeViewController::searchWaybill()
{
    const QString number = m_waybillTextField->text();
    if (number.size() == TRVHomeRules::kWaybillLength) {
        push(new TRVSearchWaybillDetailViewController(number));
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("请输入12位运单号"),
                                    TRVLocalizedString("确定"));
    alert->show();
}

void TRVHomeViewController::scanCodeFinished(const QVariant& object, const QVariantMap& userInfo)
{
    if (userInfo.value(QStringLiteral("className")).toString() != className() || object.isNull())
        return;
    const QVariantList codes = object.toList();
    if (codes.isEmpty())
        return;
    m_waybillTextField->setText(codes.last().toString());
    platform::after(ScanSearchDelayMs, [this] { searchWaybill(); }, this);
}

// --- voice ---

void TRVHomeViewController::showMic()
{
    m_waybillTextField->clearFocus();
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
    m_waybillTextField->setText(TRVHomeRules::waybillAfterSpeech(m_waybillTextField->text(), results));
}

void TRVHomeViewController::onEnd(const platform::Error&)
{
    m_waybillTextField->setFocus();
}

// --- nearby count ---

void TRVHomeViewController::getUserLocationDidFinished(const QVariant& object)
{
    TRVMapHelper::getInstance().trackUserLocation(false);
    const QVariantMap fix = object.toMap();
    const QString cityID = fix.value(QStringLiteral("cityID")).toString();
    if (cityID.isEmpty())
        return;
    m_shopNumLabel->setText(TRVLocalizedString("加载中..."));
    m_shopLabel->setText(TRVLocalizedString("加载中..."));
    TRVShopCountInputUIData count;
    count.setCityID(cityID.mid(1));
    count.setLatitude(QString::asprintf("%f", fix.value(QStringLiteral("latitude")).toDouble()));
    count.setLongitude(QString::asprintf("%f", fix.value(QStringLiteral("longitude")).toDouble()));
    DCManager().getNearShopCountWithData(&count);
}

void TRVHomeViewController::TRVDataController_GetNearShopCountDidFinished(const TRVOutputUIData* data)
{
    const auto* count = recordAs<TRVShopCountOutputUIData>(data);
    if (!count)
        return;
    const TRVHomeRules::NearbyStrip strip =
        TRVHomeRules::nearbyStrip(count->status().value_or(QString()), count->totalCount().value_or(QString()));
    if (!strip.changes)
        return;
    m_shopNumLabel->setText(strip.numberText);
    m_shopLabel->setText(strip.count > 0 ? TRVLocalizedString("您附近共有%d家澜迅服务点").replace(QLatin1String("%d"), QString::number(strip.count))
                                         : TRVLocalizedString("附近服务点"));
}

void TRVHomeViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData*)
{
    TRVPersistentManager::getInstance().logout();
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::AuthorizeFail);
}
