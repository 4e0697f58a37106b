/*
 * Sets up the shared password login with two factories, one for the password reset form and one
 * for the registration form. A new form is made on each call.
 */
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"

#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Overseas/Authorization/Register/TRVRegisterViewController_OS.h"

namespace {

TRVLoginPolicy overseasLoginPolicy()
{
    // The two factories have the same return type and are told apart by position alone: reset
    // first, registration second. Swapped, they would still compile.
    return {[]() -> TRVBaseViewController* { return new TRVFindPWByMailViewController; },
            []() -> TRVBaseViewController* {
                auto* form = new TRVRegisterViewController_OS;
                form->setM_bFromLogin(true);
                return form;
            }};
}

} // namespace

TRVLoginViewController_OS::TRVLoginViewController_OS(QObject* parent)
    : TRVPasswordLoginViewController(overseasLoginPolicy(), parent)
{
}
