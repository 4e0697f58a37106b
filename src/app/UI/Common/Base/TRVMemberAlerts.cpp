#include "UI/Common/Base/TRVMemberAlerts.h"

#include "Common/TRVNotificationNames.h"
#include "Persistence/TRVMemberChange.h"

#include "NotificationCenter.h"
#include "controllers/Window.h"
#include "overlays/AlertView.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace {

// An alert that came while nobody was logged in, with the member it was meant
// for (the one who left; "" when nobody has logged out on the device since
// the last login, or ever).
struct HeldAlert
{
    QPointer<ui::AlertView> alert;
    QString member;
};

QList<HeldAlert>& heldAlerts()
{
    static QList<HeldAlert> held;
    return held;
}

// A login decides the held alerts: the member they were meant for reads them
// now, anyone else never does.
void releaseHeldAlerts()
{
    const QString member = TRVMemberChange::stored();
    if (member.isEmpty())
        return;
    const QList<HeldAlert> held = std::exchange(heldAlerts(), {});
    for (const HeldAlert& entry : held) {
        if (!entry.alert)
            continue;
        if (!entry.member.isEmpty() && entry.member == member)
            entry.alert->show(ui::ApplicationAlert::Personal);
        else
            entry.alert->withdraw();
    }
}

// One watcher for the process, made with the first such alert: every change
// counts, a login after nobody was stored too, since an alert that came while
// nobody was logged in was held for the member who used the phone before.
void watchTheMember()
{
    static QPointer<QObject> watcher;
    if (watcher)
        return;
    watcher = new QObject(QCoreApplication::instance());
    platform::NotificationCenter::defaultCenter().addObserver(
        watcher, TRVNotificationNames::MemberDidChange, [](const platform::Notification&) {
            ui::Window::withdrawPersonalOverlays();
            releaseHeldAlerts();
        });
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
    const ui::AlertOwner personal = owner();
    if (!TRVMemberChange::stored().isEmpty()) {
        alert->show(personal);
        return;
    }
    // Nobody is logged in: whoever holds the phone is not the member it is
    // about. It waits, out of sight, inside the window it would show in, and
    // goes with that window.
    ui::Window* window = ui::Window::keyWindow();
    if (!window) {
        alert->withdraw();
        return;
    }
    alert->setParent(window);
    alert->hide();
    heldAlerts().append({alert, TRVMemberChange::lastLeft()});
}

} // namespace TRVMemberAlerts
