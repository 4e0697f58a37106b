#pragma once

#include "Common/TRVProcessWide.h"

#include "overlays/AlertView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class TRVBaseViewController;
class TRVNavigationController;

// Routes pushes to screens. A push that arrives while the application runs
// shows an alert with "取消" and "查看"; "查看" opens the screen of the push's
// type above everything, in a stack of its own with a "返回" button. The push
// that reports a login on another device ("001") logs the member out instead.
class TRVNotificationProcessor : public QObject, public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int PushAlertTag = 1003;

    // Type codes of the payload's "type".
    enum PushType
    {
        None = 0,
        Logout = 1,        // "001"
        Courier = 2,       // "101"
        ReceiveList = 3,   // "642"
        MessageList = 4,   // "130"
        MessageList2 = 5,  // "002"
        Courier2 = 6,      // "44"
        ReceiveList2 = 7,  // "50"
        WaybillDetail = 8, // "80"
        GoodsDetail = 9,   // "005"
    };

    TRVNotificationProcessor();

    // The process-wide router (a test puts its own in place with ScopedShared).
    static TRVNotificationProcessor& shared() { return TRVProcessWide<TRVNotificationProcessor>::instance(); }
    using ScopedShared = TRVProcessWide<TRVNotificationProcessor>::Scoped;

    // Forgotten when the member changes, with the alerts of the member's pushes.
    QVariantMap lastNotification() const { return m_lastNotification; }
    int pushType() const { return m_pushType; }
    // The stacks the router presented and that are still there, newest last.
    QList<TRVNavigationController*> viewStack() const;

    // Keeps the payload as the last one and, when it carries an alert text,
    // answers it; true when an alert now offers "查看" for it.
    bool showNotificationAlert(const QVariantMap& payload);
    bool showAlertWhenPush(const QVariantMap& payload);
    static int pushTypeByString(const QString& type);
    // Opens the screen of the payload's type, if it has one.
    void notificationProcess(const QVariantMap& payload);

    void presentToCourier(const QVariantMap& payload);
    void presentToReciveList(const QVariantMap& payload);
    void presentToNotificationList(const QVariantMap& payload);
    void presentToWaybillDetail(const QVariantMap& payload);
    void presentToGoodsDetail(const QVariantMap& payload);
    void presentToSendView(const QVariantMap& payload);
    // Shows the screen above everything on screen, in its own stack with "返回".
    void presentToMainCtrl(TRVBaseViewController* screen);
    // "返回": closes the newest stack the router presented.
    void presentViewCtrl();

    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

private:
    QVariantMap m_lastNotification;
    QList<QPointer<TRVNavigationController>> m_viewStack;
    int m_pushType = None;
};
