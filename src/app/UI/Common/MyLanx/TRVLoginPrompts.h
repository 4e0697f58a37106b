#pragma once

namespace ui {
class AlertViewDelegate;
}
class TRVLoginOutputUIData;

// After a password login a member tab asks the member to bind a mobile number
// ("确定" in the alert tagged `bindPhoneTag`) when it is not validated, and
// then, in a second alert tagged `weakPasswordTag`, to change a weak password
// with the server's words. Both tell `delegate` the button pressed. They are
// the application's, about the member (the tab lies under the login as it
// goes): they go when the member changes.
void TRVShowLoginPrompts(const TRVLoginOutputUIData& login, ui::AlertViewDelegate* delegate, int bindPhoneTag,
                         int weakPasswordTag);
