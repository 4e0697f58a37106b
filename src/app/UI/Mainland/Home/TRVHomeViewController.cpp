#include "UI/Mainland/Home/TRVHomeViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Mainland/LanxService/TRVServiceWebController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controllers/TabBarController.h"
#include "controllers/Window.h"
#include "controls/Toolbar.h"
#include "controllers/BarButtonItem.h"
#include "core/Animation.h"
#include "core/Screen.h"
#include "controls/ImageView.h"
#include "core/Font.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "speech/SpeechService.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>
#include <QUrl>

#include <cmath>

namespace {

constexpr int kWaybillRowHeight = 50;
constexpr int kStripHeight = 36;
// The block under the banner: the waybill row and the nearby strip.
constexpr int kNearStoreHeight = kWaybillRowHeight + kStripHeight;
constexpr int kFunctionGap = 10;
constexpr int kTileGap = 2;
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
    buildBody();

    registDataControllerListener();
    m_carousel->updateBannerScrollView();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, TRVMapHelper::userLocationNotification(),
                       [this](const platform::Notification& n) { getUserLocationDidFinished(n.object); });
    center.addObserver(this, TRVNotificationNames::CodeScanFinished,
                       [this](const platform::Notification& n) { scanCodeFinished(n.object, n.userInfo); });
}

void TRVHomeViewController::buildBody()
{
    m_contentScrollView = new ui::ScrollView(view());
    m_contentScrollView->setObjectName(QStringLiteral("contentScrollView"));
    m_contentScrollView->setBounces(false);
    QWidget* content = m_contentScrollView->contentView();
    buildBanner(content);
    buildWaybillBox(content);
    buildNearbyStrip(content);
    buildTiles(content);

    // Over everything below the box while it is edited; a tap ends the editing.
    m_coverView = new ui::Button(ui::Button::Type::Custom, view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(Qt::black);
    m_coverView->hide();
    connect(m_coverView, &ui::Button::clicked, this, [this] { endEditing(); });

    setTopMargin(TRVDeviceInfo::statusBarHeight());
    // The navigation bar comes and goes with the pushes: the body follows the view's height.
    view()->installEventFilter(this);
}

bool TRVHomeViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        setTopMargin(m_topMargin);
    return TRVBaseViewController::eventFilter(watched, event);
}

void TRVHomeViewController::setTopMargin(double margin)
{
    m_topMargin = margin;
    const int top = qRound(margin);
    m_contentScrollView->setGeometry(0, top, view()->width(), view()->height() - top);
    const int coverTop = top + m_bannerHeight + kWaybillRowHeight;
    m_coverView->setGeometry(0, coverTop, view()->width(), qMax(0, view()->height() - coverTop));
}

void TRVHomeViewController::buildBanner(QWidget* content)
{
    m_carousel = new TRVBannerCarousel(content, QRect(0, 0, view()->width(), m_bannerHeight),
                                       [this](const QString& page) { push(new TRVWebViewController(QString(), page)); });
}

void TRVHomeViewController::buildWaybillBox(QWidget* content)
{
    m_waybillView = new ui::View(content);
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
    buildToolbar();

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
        if (m_waybillTextField->isEditing())
            endEditing();
        else
            goToNearShop();
    });
}

// The bar above the keyboard: speech input, and a search that keeps the keyboard up.
void TRVHomeViewController::buildToolbar()
{
    m_toolbar = new ui::Toolbar;
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setGeometry(0, 0, view()->width(), ui::Screen::toolbarHeight);
    m_toolbar->setItems({
        ui::BarButtonItem::withImage(ui::Image::named(QStringLiteral("microphone")), [this] { showMic(); }),
        ui::BarButtonItem::withTitle(QStringLiteral("试试语音输入吧！"), [this] { showMic(); }),
        ui::BarButtonItem::flexibleSpace(),
        ui::BarButtonItem::withTitle(QStringLiteral("搜索"), [this] { searchWaybill(); }),
    });
    m_waybillTextField->setInputAccessoryView(m_toolbar);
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
        const QString title = TRVLocalizedString("附近服务点");
        const ui::Image pin = ui::Image::named(QStringLiteral("home_waybill_location"));
        m_waybillViewRightButton->setFont(ui::Font::system(10));
        m_waybillViewRightButton->setTitle(title);
        m_waybillViewRightButton->setImage(pin);
        // The pin centred above the title. This kit moves a picture or title by the
        // whole difference of its insets (the phone by half of it) and sets the
        // two side by side, so each moves half the other's width towards the middle.
        const int titleWidth = qMin(w, qCeil(QFontMetricsF(ui::Font::system(10)).horizontalAdvance(title)));
        m_waybillViewRightButton->setImageInsets(QMargins(titleWidth / 2, 0, 0, 5));
        m_waybillViewRightButton->setTitleInsets(QMargins(0, 12, pin.size().width() / 2, 0));
    }
    m_waybillViewRightButton->setTitleColor(QColor(190, 190, 190));
}

void TRVHomeViewController::buildNearbyStrip(QWidget* content)
{
    auto* strip = new ui::Button(ui::Button::Type::Custom, content);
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

void TRVHomeViewController::buildTiles(QWidget* content)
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
    m_functionView = new ui::View(content);
    m_functionView->setObjectName(QStringLiteral("functionView"));
    static_cast<ui::View*>(m_functionView.data())->setBackgroundColor(QColor(220, 220, 220));
    int index = 0;
    for (const Tile& tile : tiles) {
        const QString name = QString::fromLatin1(tile.name);
        auto* button = new ui::Button(ui::Button::Type::Custom, m_functionView);
        button->setObjectName(name);
        button->setBackgroundColor(Qt::white);
        button->setImage(ui::Image::named(QString::fromLatin1(tile.image)));
        button->setImageInsets(QMargins(0, 0, 0, 24));
        button->setProperty("tileTag", kTileTag + index);
        auto* title = new ui::Label(tile.title, button);
        title->setObjectName(name + QStringLiteral("Title"));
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
        m_tiles.insert(name, button);
        ++index;
    }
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
    // Two columns of three; the fractions are rounded where the tiles meet.
    const QList<QPair<QString, double>> columns[] = {
        {{QStringLiteral("fillOrderTile"), h.fillOrder}, {QStringLiteral("messageTile"), h.message},
         {QStringLiteral("sendTile"), h.receive}},
        {{QStringLiteral("receiveTile"), h.receive}, {QStringLiteral("searchTile"), h.fillOrder},
         {QStringLiteral("toolTile"), h.message}},
    };
    const int width = view()->width();
    const int columnWidth = (width - kTileGap) / 2;
    int functionHeight = 0;
    for (int column = 0; column < 2; ++column) {
        const int x = column == 0 ? 0 : width - columnWidth;
        double y = 0;
        for (const auto& [name, height] : columns[column]) {
            ui::Button* tile = m_tiles.value(name);
            const int top = qRound(y);
            tile->setGeometry(x, top, columnWidth, qRound(y + height) - top);
            if (auto* title = tile->findChild<ui::Label*>(name + QStringLiteral("Title")))
                title->setGeometry(0, tile->height() - 30, columnWidth, 24);
            y += height + kTileGap;
        }
        functionHeight = qMax(functionHeight, qRound(y - kTileGap));
    }
    const int functionTop = m_bannerHeight + kNearStoreHeight + kFunctionGap;
    m_functionView->setGeometry(0, functionTop, width, functionHeight);
    m_contentScrollView->setContentSize(QSize(width, functionTop + functionHeight));
}

void TRVHomeViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (navigationController())
        navigationController()->setNavigationBarHidden(true, animated);
    if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
        window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    setStatusBackGroundColor(Qt::transparent);
    updateFunSubViewLayout();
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
    m_carousel->stop();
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

void TRVHomeViewController::TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data)
{
    m_carousel->takeAnswer(data);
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
    setRightButtonEditing(true);
    animateEditing(true);
}

void TRVHomeViewController::didEndEditing(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return;
    m_scanButton->show();
    setRightButtonEditing(false);
    animateEditing(false);
}

// While the box is edited the body moves up over the banner, so the box sits
// under the status strip, and the cover dims the rest; the reverse afterwards.
void TRVHomeViewController::animateEditing(bool editing)
{
    ui::Animation::cancel(m_editingAnimation);
    const double rest = TRVDeviceInfo::statusBarHeight();
    const double fromMargin = m_topMargin;
    const double toMargin = editing ? rest - m_bannerHeight : rest;
    const qreal fromAlpha = editing ? 0 : CoverAlpha;
    const qreal toAlpha = editing ? CoverAlpha : 0;
    ui::setAlpha(m_coverView, fromAlpha);
    m_coverView->show();
    m_coverView->raise();
    m_editingAnimation = ui::Animation::start(
        this, EditingAnimationMs,
        [this, fromMargin, toMargin, fromAlpha, toAlpha](qreal t) {
            setTopMargin(fromMargin + (toMargin - fromMargin) * t);
            ui::setAlpha(m_coverView, fromAlpha + (toAlpha - fromAlpha) * t);
        },
        [this, editing] {
            m_editingAnimation = 0;
            if (!editing)
                m_coverView->hide();
        });
}

bool TRVHomeViewController::shouldReturn(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return true;
    field->resignFirstResponder();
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
    m_waybillTextField->setText(TRVHomeRules::waybillAfterSpeech(m_waybillTextField->text(), results));
}

void TRVHomeViewController::onEnd(const platform::Error&)
{
    m_waybillTextField->becomeFirstResponder();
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
