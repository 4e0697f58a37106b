#pragma once

#include "overlays/AlertOwner.h"

namespace ui {
class AlertView;
}

// The application's alerts about a member's data that no screen raised (a
// push about the member's parcel or courier): they go, unanswered, when the
// stored member changes (a logout, an expired login, another member's login),
// so that the next person at the phone neither reads nor answers them.
namespace TRVMemberAlerts {

// Shows it while a member is logged in. One that comes while nobody is is
// meant for the member who left: it is held out of sight, shown when that
// member logs in again and dropped when another member does.
void show(ui::AlertView* alert);
// The owner to show such an alert with (ApplicationAlert::Personal), once the
// member is watched.
ui::AlertOwner owner();

} // namespace TRVMemberAlerts
