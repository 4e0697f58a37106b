#include "UI/Overseas/TRVHomeViewController_OS.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "Shell/AppDelegate.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/FillOrder/TRVOrderingClosed.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/LanxService/TRVServiceViewController_HMT.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"
#include "UI/Overseas/TRVSearchWaybillViewController_OS.h"

#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controllers/StatusBar.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "overlays/AlertView.h"
#include "scroll/ScrollView.h"

TRVHomeViewController_OS::TRVHomeViewController_OS(QObject* parent) : TRVHomeBase(parent) {}

void TRVHomeViewController_OS::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("首页"));
    QWidget* content = buildBody();
    const int top = qRound(TRVDeviceInfo::statusBarHeight());
    m_contentScrollView->setGeometry(0, top, view()->width(), view()->height() - top);
    m_tiles =
        new TRVHomeTiles(content, {.fillOrder = [this] { goToFillOrder(); },
                                   .receive = openingForMember([] { return new TRVReciveViewController_OS; }),
                                   .message = opening([] { return new TRVServiceViewController_HMT; }),
                                   .search = opening([] { return new TRVSearchWaybillViewController_OS; }),
                                   .send = openingForMember([] { return new TRVSendViewController_HMT; }),
                                   .tool = opening([] { return new TRVToolViewController; })});
    m_messageNumLabel = new ui::Label(content);
    m_messageNumLabel->setObjectName(QStringLiteral("messageNumLabel"));
    m_messageNumLabel->setFont(ui::Font::system(11));
    m_messageNumLabel->setTextColor(Qt::white);
    m_messageNumLabel->setBackgroundColor(TRVColors::kRed);
    m_messageNumLabel->setTextAlignment(Qt::AlignCenter);
    m_messageNumLabel->hide();
    registDataControllerListener();
    m_carousel->updateBannerScrollView();
    // The message tab counts, whether or not this tab is on screen.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::UnreadMessageCountChanged,
        [this](const platform::Notification& n) { setMessageNum(n.object.toInt()); });
    const AppDelegate* app = AppDelegate::shared();
    setMessageNum(app ? app->badgeNum(TRVNotificationViewController::MessageTabIndex) : 0);
}

void TRVHomeViewController_OS::setMessageNum(int count)
{
    m_messageNum = qMax(0, count);
    if (!m_messageNumLabel)
        return;
    const bool shown = m_messageNum > 0 && DCManager().isLogin();
    m_messageNumLabel->setVisible(shown);
    if (!shown)
        return;
    const QString text = QString::number(m_messageNum);
    m_messageNumLabel->setText(text);
    // 8 points a digit and 5 more, round at the ends; at the tile's upper right.
    const int width = 8 * int(text.size()) + 5;
    const int height = 16;
    m_messageNumLabel->setCornerRadius(height / 2.0);
    const QWidget* messageTile = m_tiles->tile(QStringLiteral("messageTile"));
    const QRect tile(messageTile->mapTo(m_messageNumLabel->parentWidget(), QPoint()), messageTile->size());
    m_messageNumLabel->setGeometry(tile.right() - width - 10, tile.top() + 10, width, height);
    m_messageNumLabel->raise();
}

void TRVHomeViewController_OS::updateFunSubViewLayout()
{
    const int margin = qRound(TRVDeviceInfo::statusBarHeight());
    m_contentScrollView->setGeometry(0, margin, view()->width(), view()->height() - margin);
    layoutTiles(0);
}

void TRVHomeViewController_OS::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    showStatusStrip();
    updateFunSubViewLayout();
    // Placed on the tile as laid out now; gone after a logout.
    setMessageNum(m_messageNum);
    m_carousel->requestBanners();
}

void TRVHomeViewController_OS::goToFillOrder()
{
    if (TRVOrderingClosed::told())
        return;
    withMember([this] { push(new TRVFillOrderViewController_OS); });
}
