/*
 * Builds the overseas home page and keeps it fitted to the view. viewDidLoad makes the body, then
 * the tiles and the hidden badge on top of it, and asks the carousel for a first update. Each
 * appearance then lays the page out again and requests the banners, so what viewDidLoad sets as
 * geometry is only a start. The fill-order tile has a path of its own through goToFillOrder, while
 * the other tiles use the shared openers.
 */
#include "UI/Overseas/TRVHomeViewController_OS.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/FillOrder/TRVOrderingClosed.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/LanxService/TRVServiceViewController_HMT.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"
#include "UI/Overseas/TRVSearchWaybillViewController_OS.h"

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
    // The body comes first because the tiles and the badge are both created on the content widget
    // it returns.
    QWidget* content = buildBody();
    const int top = qRound(TRVDeviceInfo::statusBarHeight());
    m_contentScrollView->setGeometry(0, top, view()->width(), view()->height() - top);
    // Each opener gets a lambda, not a finished screen, so nothing is constructed until the lambda
    // runs.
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
    // The badge keeps a fixed text and is not shown: the services tile it sits
    // on has no count of its own (the message tab counts the unread messages).
    const QString badgeText = QString::number(999);
    m_messageNumLabel->setText(badgeText);
    // Eight pixels a character and five to spare: the three digits of 999 give 8 * 3 + 5 = 29
    // wide, and the height of 16 gives a corner radius of 8.
    m_messageNumLabel->resize(8 * int(badgeText.size()) + 5, 16);
    m_messageNumLabel->setCornerRadius(m_messageNumLabel->height() / 2.0);
    m_messageNumLabel->hide();
    registDataControllerListener();
    m_carousel->updateBannerScrollView();
}

void TRVHomeViewController_OS::updateFunSubViewLayout()
{
    const int margin = qRound(TRVDeviceInfo::statusBarHeight());
    // The strip's height moves the top down and comes off the height: a strip of 20 in a view 568
    // high leaves 548, starting at 20.
    m_contentScrollView->setGeometry(0, margin, view()->width(), view()->height() - margin);
    layoutTiles(0);
}

void TRVHomeViewController_OS::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    showStatusStrip();
    updateFunSubViewLayout();
    m_carousel->requestBanners();
}

void TRVHomeViewController_OS::goToFillOrder()
{
    // Asked before the member check: when this answers true, withMember is not reached and no form
    // is made.
    if (TRVOrderingClosed::told(this))
        return;
    withMember([this] { push(new TRVFillOrderViewController_OS); });
}
