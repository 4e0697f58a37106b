/*
 * Gives the shared password login the two screens it can lead to, as functions that build a new
 * screen on each call.
 */
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"

#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"

namespace {

TRVLoginPolicy hmtLoginPolicy()
{
    return {[]() -> TRVBaseViewController* { return new TRVFindPWByPhoneViewController_HMT; },
            []() -> TRVBaseViewController* {
                auto* form = new TRVRegisterViewController_HMT;
                // The registration learns that the login opened it before the caller receives it.
                form->setM_bFromLogin(true);
                return form;
            }};
}

} // namespace

TRVLoginViewController_HMT::TRVLoginViewController_HMT(QObject* parent)
    : TRVPasswordLoginViewController(hmtLoginPolicy(), parent)
{
}
