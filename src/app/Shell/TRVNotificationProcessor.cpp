/*
 * Turns a push payload into an alert and, once the member agrees, into a screen over whatever is
 * showing. showNotificationAlert turns away pushes without text, showAlertWhenPush carries out a
 * logout push or shows the alert, and clickedButtonAtIndex hands the alert's own payload to
 * notificationProcess, which picks a route by type code. The routes end in presentToMainCtrl,
 * which records each presented stack in m_viewStack; the back button closes the newest entry
 * through presentViewCtrl.
 */
#include "Shell/TRVNotificationProcessor.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVMemberAlerts.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "NotificationCenter.h"
#include "core/Alive.h"

namespace {

// Each alert keeps the payload it shows, so that "查看" opens that push's screen.
const char* const kAlertPayload = "trv_pushPayload";

TRVDataControllerManager& facade()
{
    return TRVDataControllerManager::getInstance();
}

QString text(const QVariantMap& payload, const char* key)
{
    return payload.value(QString::fromLatin1(key)).toString();
}

} // namespace

// A push is about the member it was sent for: nothing of it is routed for the next.
TRVNotificationProcessor::TRVNotificationProcessor()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::MemberDidChange, [this](const platform::Notification&) { m_lastNotification.clear(); });
}

QList<TRVNavigationController*> TRVNotificationProcessor::viewStack() const
{
    return ui::alive(m_viewStack);
}

int TRVNotificationProcessor::pushTypeByString(const QString& type)
{
    // Codes are compared as whole strings: "44" is found, "044" is not. An unknown or absent type
    // gives None, for which the alert still appears but "查看" opens nothing.
    static const QHash<QString, int> codes{
        {QStringLiteral("001"), Logout},       {QStringLiteral("101"), Courier},
        {QStringLiteral("642"), ReceiveList},  {QStringLiteral("130"), MessageList},
        {QStringLiteral("002"), MessageList2}, {QStringLiteral("44"), Courier2},
        {QStringLiteral("50"), ReceiveList2},  {QStringLiteral("80"), WaybillDetail},
        {QStringLiteral("005"), GoodsDetail},
    };
    return codes.value(type, None);
}

bool TRVNotificationProcessor::showNotificationAlert(const QVariantMap& payload)
{
    m_lastNotification = payload;
    // A payload without "aps", or with an alert that is a dictionary instead of a string, fails
    // the type check below and is handled like one without words.
    const QVariant alert = payload.value(QStringLiteral("aps")).toMap().value(QStringLiteral("alert"));
    // A push without words is not put to the member.
    if (alert.typeId() != QMetaType::QString || alert.toString().trimmed().isEmpty())
        return false;
    return showAlertWhenPush(payload);
}

bool TRVNotificationProcessor::showAlertWhenPush(const QVariantMap& payload)
{
    m_pushType = pushTypeByString(text(payload, "type"));
    // A logout push is carried out without asking. The logout comes before the notification, so
    // that observers which check the login state, as MainViewController does, do so after it.
    // False tells the caller that no alert was shown.
    if (m_pushType == Logout) {
        TRVPersistentManager::getInstance().logout();
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::AuthorizeFail);
        return false;
    }
    const QString message =
        payload.value(QStringLiteral("aps")).toMap().value(QStringLiteral("alert")).toString();
    auto* alert = new ui::AlertView(text(payload, "title"), message, TRVLocalizedString("取消"),
                                    {TRVLocalizedString("查看")}, this);
    alert->setTag(PushAlertTag);
    // m_lastNotification could not serve here: a second push overwrites it while the first alert
    // is still open.
    alert->setProperty(kAlertPayload, payload);
    // About the member's parcel or courier: it goes when the member changes.
    TRVMemberAlerts::show(alert);
    return true;
}

void TRVNotificationProcessor::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (alert->tag() != PushAlertTag)
        return;
    // The button is compared with the alert's own cancel index, so whatever is not "取消" opens the
    // screen. The last payload is forgotten either way.
    if (buttonIndex != alert->cancelButtonIndex())
        notificationProcess(alert->property(kAlertPayload).toMap());
    m_lastNotification.clear();
}

void TRVNotificationProcessor::notificationProcess(const QVariantMap& payload)
{
    // Worked out again from this payload, because m_pushType may by now hold the type of a push
    // that arrived while the alert was open.
    m_pushType = pushTypeByString(text(payload, "type"));
    switch (m_pushType) {
    case Courier:
    case Courier2:
        presentToCourier(payload);
        break;
    case ReceiveList:
    case ReceiveList2:
        presentToReciveList(payload);
        break;
    case MessageList:
    case MessageList2:
        presentToNotificationList(payload);
        break;
    case WaybillDetail:
        presentToWaybillDetail(payload);
        break;
    case GoodsDetail:
        presentToGoodsDetail(payload);
        break;
    default:
        break;
    }
}

// --- routes ---

void TRVNotificationProcessor::presentToCourier(const QVariantMap& payload)
{
    TRVCourierDetailItem courier;
    // A key absent from the payload gives an empty string, so the courier screen opens even with
    // incomplete details.
    courier.setEmployeeID(text(payload, "employeeCode"));
    courier.setEmployeeName(text(payload, "employeeName"));
    courier.setMobile(text(payload, "emptel"));
    presentToMainCtrl(new TRVCourierDetailViewController(courier));
}

void TRVNotificationProcessor::presentToReciveList(const QVariantMap&)
{
    switch (facade().regionType()) {
    case 0:
        presentToMainCtrl(new TRVReciveViewController);
        break;
    case 1:
        // Hong Kong's list has its own server list; Macau's and Taiwan's is the plain one.
        if (facade().countryCode() == 2)
            presentToMainCtrl(new TRVReciveViewController_HK);
        else
            presentToMainCtrl(new TRVReciveViewController_MT);
        break;
    case 2:
        presentToMainCtrl(new TRVReciveViewController_OS);
        break;
    default:
        break;
    }
}

void TRVNotificationProcessor::presentToNotificationList(const QVariantMap&)
{
    presentToMainCtrl(new TRVNotificationViewController);
}

void TRVNotificationProcessor::presentToWaybillDetail(const QVariantMap& payload)
{
    const int regionType = facade().regionType();
    // The region type indexes the waybillDetails table just below, so a value outside 0 to 2 has
    // to stop here.
    if (regionType < 0 || regionType > 2)
        return;
    if (TRVBaseViewController* detail =
            TRVRegionScreens::make(TRVRegionScreens::makers().waybillDetails[regionType], text(payload, "bno")))
        presentToMainCtrl(detail);
}

void TRVNotificationProcessor::presentToGoodsDetail(const QVariantMap& payload)
{
    // Goods details open only for country code 0; elsewhere the push opens nothing.
    if (facade().countryCode() != 0)
        return;
    presentToMainCtrl(TRVGoodsDetailViewController::showDetailWithWaybillID(text(payload, "bno"),
                                                                            text(payload, "mediaType")));
}

void TRVNotificationProcessor::presentToSendView(const QVariantMap&)
{
    if (facade().countryCode() == 0)
        presentToMainCtrl(new TRVSendViewController);
}

// Over whatever is on top when the screen comes up: presented from the root
// alone, a second router screen (or one above a login) would be refused, and
// "返回" would close a screen other than the one it was pressed on.
void TRVNotificationProcessor::presentToMainCtrl(TRVBaseViewController* screen)
{
    if (!screen)
        return;
    // The back button calls this object, not the screen, because the stack to dismiss is known
    // only from m_viewStack.
    screen->addLeftBarButton(
        TRVLocalizedString("返回"), this, [this] { presentViewCtrl(); },
        QStringLiteral("navigationbar_button_back_normal"),
        QStringLiteral("navigationbar_button_back_selected"));
    TRVNavigationController* container = TRVNavigationController::withStandardBar(screen);
    // The newest stack goes to the end of the list, which is where presentViewCtrl takes from.
    m_viewStack.append(container);
    TRVPageUtility::presentOverTopViewController(container, true);
}

void TRVNotificationProcessor::presentViewCtrl()
{
    // Null entries go first; otherwise takeLast could return one while a live stack lies below it.
    m_viewStack.removeAll(nullptr);
    if (m_viewStack.isEmpty())
        return;
    // Last in, first out: with A opened and then B above it, the first "返回" closes B and the next
    // closes A.
    TRVNavigationController* newest = m_viewStack.takeLast();
    TRVPageUtility::dismissModalViewController(newest, true);
}
