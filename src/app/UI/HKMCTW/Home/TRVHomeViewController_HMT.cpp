#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/HKMCTW/Home/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVServiceViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controllers/TabBarController.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "scroll/ScrollView.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {
constexpr int kHMTNearStoreHeight = TRVHomeViewController_HMT::WaybillRowHeight + TRVHomeViewController_HMT::StripHeight;
constexpr int kHMTFunctionGap = 10;
} // namespace

TRVHomeViewController_HMT::TRVHomeViewController_HMT(QObject* parent) : TRVBaseViewController(parent) {}

TRVHomeViewController_HMT::~TRVHomeViewController_HMT()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TRVHomeViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("首页"));
    m_contentScrollView = new ui::ScrollView(view());
    m_contentScrollView->setObjectName(QStringLiteral("contentScrollView"));
    m_contentScrollView->setBounces(false);
    QWidget* content = m_contentScrollView->contentView();
    m_carousel = new TRVBannerCarousel(content, QRect(0, 0, view()->width(), BannerHeight),
                                       [this](const QString& page) { push(new TRVWebViewController(QString(), page)); });
    buildWaybillBox(content);
    buildNearbyStrip(content);
    const auto open = [this](auto make) { return [this, make] { push(make()); }; };
    const auto member = [this](auto make) { return [this, make] { withMember([this, make] { push(make()); }); }; };
    m_tiles = new TRVHomeTiles(
        content,
        {{QStringLiteral("fillOrderTile"), TRVLocalizedString("我要寄件"), QStringLiteral("home_fill_order"),
          member([] { return new TRVFillOrderViewController_HMT; })},
         {QStringLiteral("receiveTile"), TRVLocalizedString("寄来快件"), QStringLiteral("home_receive"),
          member([this]() -> TRVBaseViewController* {
              if (DCManager().countryCode() == 2)
                  return new TRVReciveViewController_HK;
              return new TRVReciveViewController_MT;
          })},
         {QStringLiteral("messageTile"), TRVLocalizedString("澜迅服务"), QStringLiteral("home_service"),
          open([] { return new TRVServiceViewController_HMT; })},
         {QStringLiteral("searchTile"), TRVLocalizedString("我要查件"), QStringLiteral("home_search"),
          open([] { return new TRVSearchWaybillViewController_HMT; })},
         {QStringLiteral("sendTile"), TRVLocalizedString("寄出快件"), QStringLiteral("home_send"),
          member([] { return new TRVSendViewController_HMT; })},
         {QStringLiteral("toolTile"), TRVLocalizedString("工具"), QStringLiteral("home_tool"),
          open([] { return new TRVToolViewController_HMT; })}});

    // Over everything below the box while it is edited; a tap ends the editing.
    m_coverView = new ui::Button(ui::Button::Type::Custom, view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(Qt::black);
    m_coverView->hide();
    connect(m_coverView, &ui::Button::clicked, this, [this] { endEditing(); });
    setTopMargin(TRVDeviceInfo::statusBarHeight());

    registDataControllerListener();
    m_carousel->updateBannerScrollView();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, TRVMapHelper::userLocationNotification(),
                       [this](const platform::Notification& n) { getUserLocationDidFinished(n.object); });
    center.addObserver(this, TRVNotificationNames::CodeScanFinished,
                       [this](const platform::Notification& n) { scanCodeFinished(n); });
}

void TRVHomeViewController_HMT::buildWaybillBox(QWidget* content)
{
    const int width = view()->width();
    auto* row = new ui::View(content);
    row->setObjectName(QStringLiteral("waybillView"));
    row->setBackgroundColor(Qt::white);
    row->setGeometry(0, BannerHeight, width, WaybillRowHeight);
    auto* frame = new ui::View(row);
    frame->setObjectName(QStringLiteral("waybillBackgroundView"));
    frame->setGeometry(10, 8, width - 80, 34);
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
    // "搜索" is the bar's own word, not looked up.
    m_toolbar = new ui::Toolbar;
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setGeometry(0, 0, width, ui::Screen::toolbarHeight);
    m_toolbar->setItems({ui::BarButtonItem::flexibleSpace(),
                         ui::BarButtonItem::withTitle(QStringLiteral("搜索"), [this] { searchWaybill(); })});
    m_waybillTextField->setInputAccessoryView(m_toolbar);

    m_scanButton = new ui::Button(ui::Button::Type::Custom, frame);
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setGeometry(frame->width() - 51, 0, 51, 34);
    m_scanButton->setImage(ui::Image::named(QStringLiteral("home_waybill_camera")));
    m_scanButton->setImageInsets(QMargins(13, 7, 13, 7));
    connect(m_scanButton, &ui::Button::clicked, this, [this] {
        TRVCodeScanViewController* scanner = TRVCodeScanViewController::shared();
        scanner->setRequesterClassName(className());
        TRVPageUtility::pushViewController(scanner, this, true);
    });

    m_waybillViewRightButton = new ui::Button(ui::Button::Type::Custom, row);
    m_waybillViewRightButton->setObjectName(QStringLiteral("waybillViewRightButton"));
    m_waybillViewRightButton->setGeometry(width - 66, 0, 60, WaybillRowHeight);
    setRightButtonEditing(false);
    connect(m_waybillViewRightButton, &ui::Button::clicked, this, [this] {
        if (m_waybillTextField->isEditing())
            endEditing();
        else
            goToNearShop();
    });
}

void TRVHomeViewController_HMT::setRightButtonEditing(bool editing)
{
    ui::Button* button = m_waybillViewRightButton;
    if (editing) {
        button->setFont(ui::Font::system(15));
        button->setTitle(TRVLocalizedString("取消"));
        button->setImage(ui::Image());
        button->setImageInsets(QMargins());
        button->setTitleInsets(QMargins());
    } else {
        const QString title = TRVLocalizedString("附近服务点");
        const ui::Image pin = ui::Image::named(QStringLiteral("home_waybill_location"));
        button->setFont(ui::Font::system(10));
        button->setTitle(title);
        button->setImage(pin);
        // The pin centred above the title (this kit sets the two side by side).
        const int titleWidth =
            qMin(button->width(), qCeil(QFontMetricsF(ui::Font::system(10)).horizontalAdvance(title)));
        button->setImageInsets(QMargins(titleWidth / 2, 0, 0, 5));
        button->setTitleInsets(QMargins(0, 12, pin.size().width() / 2, 0));
    }
    button->setTitleColor(QColor(190, 190, 190));
}

void TRVHomeViewController_HMT::buildNearbyStrip(QWidget* content)
{
    const int width = view()->width();
    m_storeView = new ui::Button(ui::Button::Type::Custom, content);
    m_storeView->setObjectName(QStringLiteral("storeView"));
    m_storeView->setGeometry(0, BannerHeight + WaybillRowHeight, width, StripHeight);
    m_storeView->setBackgroundColor(QColor(59, 59, 59));
    connect(m_storeView, &ui::Button::clicked, this, [this] { goToNearShop(); });
    m_shopLabel = new ui::Label(TRVLocalizedString("附近服务点"), m_storeView);
    m_shopLabel->setObjectName(QStringLiteral("shopLabel"));
    m_shopLabel->setGeometry(12, 0, 200, StripHeight);
    m_shopLabel->setTextColor(QColor(147, 147, 147));
    m_shopLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shopNumLabel = new ui::Label(m_storeView);
    m_shopNumLabel->setObjectName(QStringLiteral("shopNumLabel"));
    m_shopNumLabel->setGeometry(width - 132, 0, 120, StripHeight);
    m_shopNumLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shopNumLabel->setTextColor(Qt::white);
    m_shopNumLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRVHomeViewController_HMT::setTopMargin(double margin)
{
    m_topMargin = margin;
    const int top = qRound(margin);
    m_contentScrollView->setGeometry(0, top, view()->width(), view()->height() - top);
    const int coverTop = top + BannerHeight + WaybillRowHeight;
    m_coverView->setGeometry(0, coverTop, view()->width(), qMax(0, view()->height() - coverTop));
}

// The tiles take what the screen leaves below the nearby strip, whatever the bars are.
void TRVHomeViewController_HMT::updateFunSubViewLayout()
{
    const double screenHeight = window() ? window()->height() : ui::Screen::height;
    const double tabBarHeight = tabBarController() ? tabBarController()->tabBarHeight() : ui::Screen::tabBarHeight;
    const TRVHomeRules::TileHeights heights = TRVHomeRules::tileHeights(
        screenHeight, tabBarHeight, BannerHeight, kHMTNearStoreHeight, TRVDeviceInfo::statusBarHeight());
    const int top = BannerHeight + kHMTNearStoreHeight + kHMTFunctionGap;
    const int height = m_tiles->layout(top, view()->width(), heights);
    m_contentScrollView->setContentSize(QSize(view()->width(), top + height));
}

void TRVHomeViewController_HMT::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    TRVMapHelper::getInstance().trackUserLocation(true);
    TRVGMapHelper::getInstance().trackUserLocation(true);
    if (navigationController())
        navigationController()->setNavigationBarHidden(true, false);
    if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
        window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    setStatusBackGroundColor(Qt::transparent);
    setTopMargin(m_topMargin);
    updateFunSubViewLayout();
    m_bannerTickets.clear();
    m_bannerTickets.hold(DCManager().getAdvertisementImage());
}

void TRVHomeViewController_HMT::viewDidDisappear(bool animated)
{
    TRVBaseViewController::viewDidDisappear(animated);
    m_carousel->stop();
}

void TRVHomeViewController_HMT::push(TRVBaseViewController* screen)
{
    TRVPageUtility::pushViewController(screen, this, true);
    if (navigationController())
        navigationController()->setNavigationBarHidden(false, false);
}

void TRVHomeViewController_HMT::withMember(const std::function<void()>& open)
{
    if (!DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    open();
}

void TRVHomeViewController_HMT::goToNearShop()
{
    auto* nearby = new TRVShopNearViewController_HMT;
    nearby->setLatitude(DCManager().userLocationInfo().gLatitude());
    nearby->setLongitude(DCManager().userLocationInfo().gLongitude());
    push(nearby);
}

// The banners cached on the device come within the request and name no
// request; the server's answer is this screen's only when it asked.
void TRVHomeViewController_HMT::TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data)
{
    if (data->ticket() && !m_bannerTickets.take(data))
        return;
    m_carousel->takeAnswer(data);
}

// --- waybill box

bool TRVHomeViewController_HMT::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                       const QString& replacement)
{
    if (field != m_waybillTextField)
        return true;
    return TRVHomeRules::acceptsWaybillChange(field->text(), location, length, replacement);
}

void TRVHomeViewController_HMT::didBeginEditing(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return;
    m_scanButton->hide();
    setRightButtonEditing(true);
    animateEditing(true);
}

void TRVHomeViewController_HMT::didEndEditing(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return;
    m_scanButton->show();
    setRightButtonEditing(false);
    animateEditing(false);
}

// While the box is edited the body moves up over the banner and the cover
// dims the rest; the reverse afterwards.
void TRVHomeViewController_HMT::animateEditing(bool editing)
{
    ui::Animation::cancel(m_editingAnimation);
    const double rest = TRVDeviceInfo::statusBarHeight();
    const double fromMargin = m_topMargin;
    const double toMargin = editing ? rest - BannerHeight : rest;
    const qreal fromAlpha = editing ? 0 : CoverAlpha;
    const qreal toAlpha = editing ? CoverAlpha : 0;
    ui::setAlpha(m_coverView, fromAlpha);
    m_coverView->show();
    m_coverView->raise();
    QPointer<TRVHomeViewController_HMT> self(this);
    m_editingAnimation = ui::Animation::start(
        this, EditingAnimationMs,
        [self, fromMargin, toMargin, fromAlpha, toAlpha](qreal t) {
            if (!self)
                return;
            self->setTopMargin(fromMargin + (toMargin - fromMargin) * t);
            ui::setAlpha(self->m_coverView, fromAlpha + (toAlpha - fromAlpha) * t);
        },
        [self, editing] {
            if (!self)
                return;
            self->m_editingAnimation = 0;
            if (!editing)
                self->m_coverView->hide();
        });
}

bool TRVHomeViewController_HMT::shouldReturn(ui::TextField* field)
{
    if (field != m_waybillTextField)
        return true;
    field->resignFirstResponder();
    searchWaybill();
    return true;
}

void TRVHomeViewController_HMT::searchWaybill()
{
    const QString number = m_waybillTextField->text();
    if (number.size() == TRVHomeRules::kWaybillLength) {
        push(new TRVSearchWaybillDetailViewController_HMT(number));
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("请输入12位运单号"),
                                    TRVLocalizedString("确定"));
    alert->show();
}

void TRVHomeViewController_HMT::scanCodeFinished(const platform::Notification& notification)
{
    if (notification.userInfo.value(QStringLiteral("className")).toString() != className() ||
        notification.object.isNull())
        return;
    const QVariantList codes = notification.object.toList();
    if (codes.isEmpty())
        return;
    m_waybillTextField->setText(codes.last().toString());
    platform::after(ScanSearchDelayMs, [this] { searchWaybill(); }, this);
}

// --- nearby count

void TRVHomeViewController_HMT::getUserLocationDidFinished(const QVariant& object)
{
    TRVMapHelper::getInstance().trackUserLocation(false);
    const QVariantMap fix = object.toMap();
    const QString cityID = fix.value(QStringLiteral("cityID")).toString();
    if (cityID.isEmpty())
        return;
    m_shopNumLabel->setText(TRVLocalizedString("加载中..."));
    TRVShopCountInputUIData count;
    count.setCityID(cityID.mid(1));
    count.setLatitude(QString::asprintf("%f", fix.value(QStringLiteral("latitude")).toDouble()));
    count.setLongitude(QString::asprintf("%f", fix.value(QStringLiteral("longitude")).toDouble()));
    m_countTickets.clear();
    m_countTickets.hold(DCManager().getNearShopCountWithData(&count));
}

void TRVHomeViewController_HMT::TRVDataController_GetNearShopCountDidFinished(const TRVOutputUIData* data)
{
    if (!m_countTickets.take(data))
        return;
    const auto* count = recordAs<TRVShopCountOutputUIData>(data);
    if (!count)
        return;
    const TRVHomeRules::NearbyStrip strip =
        TRVHomeRules::nearbyStrip(count->status().value_or(QString()), count->totalCount().value_or(QString()));
    if (!strip.changes)
        return;
    m_shopNumLabel->setText(strip.numberText);
    m_shopLabel->setText(strip.count > 0 ? TRVLocalizedString("您附近共有%d家澜迅服务点")
                                               .replace(QLatin1String("%d"), QString::number(strip.count))
                                         : TRVLocalizedString("附近服务点"));
}

void TRVHomeViewController_HMT::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData*)
{
    TRVPersistentManager::getInstance().logout();
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::AuthorizeFail);
}
