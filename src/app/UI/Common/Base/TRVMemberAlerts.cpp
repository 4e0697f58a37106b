#include "UI/Common/Base/TRVMemberAlerts.h"

#include "Common/TRVNotificationNames.h"

#include "NotificationCenter.h"
#include "controllers/Window.h"
#include "overlays/AlertView.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// One watcher for the process, made with the first such alert: every change
// counts, a login after nobody was stored too, since a push that came while
// nobody was logged in was sent for the member who used the phone before.
void watchTheMember()
{
    static QPointer<QObject> watcher;
    if (watcher)
        return;
    watcher = new QObject(QCoreApplication::instance());
    platform::NotificationCenter::defaultCenter().addObserver(
        watcher, TRVNotificationNames::MemberDidChange,
        [](const platform::Notification&) { ui::Window::withdrawPersonalOverlays(); });
}

} // namespace

namespace TRVMemberAlerts {

ui::AlertOwner owner()
{
    watchTheMember();
    return ui::ApplicationAlert::Personal;
}

void show(ui::AlertView* alert)
{
    alert->show(owner());
}

} // namespace TRVMemberAlerts
