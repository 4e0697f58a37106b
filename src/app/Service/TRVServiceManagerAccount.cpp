/*
 * Turns each account call into a queued request, or into a failure answer when an argument does
 * not pass its check. Both ways end at the observers: a refusal goes through handleFailedToValid
 * at once, while a request is given this manager as its target and its answer comes back through
 * the manager's forwarders. The methods return nothing and keep no state of their own, so a caller
 * learns the outcome only as an observer. The answer method named in a refusal therefore has to be
 * the one that the request's own answer reaches.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpBindMobileRequest.h"
#include "Service/details/protocolOperation/TRVHttpChangeNickNameRequest.h"
#include "Service/details/protocolOperation/TRVHttpChangePasswordRequest.h"
#include "Service/details/protocolOperation/TRVHttpEmailRegisterRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCaptchaRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCaptchaWithoutPwdRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetMyAccountInfoRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetRegisterCaptcha.h"
#include "Service/details/protocolOperation/TRVHttpLoginRequest.h"
#include "Service/details/protocolOperation/TRVHttpLoginWithoutPwdRequest.h"
#include "Service/details/protocolOperation/TRVHttpLogoutRequest.h"
#include "Service/details/protocolOperation/TRVHttpRegisterRequest.h"
#include "Service/details/protocolOperation/TRVHttpRegisterWithoutPwdRequest.h"
#include "Service/details/protocolOperation/TRVHttpResetPwdByEmailRequest.h"
#include "Service/details/protocolOperation/TRVHttpResetPwdRequest.h"
#include "Service/details/protocolOperation/TRVHttpUploadJPushIDRequest.h"

using S = TRVServiceDelegate;

// Either argument failing its check is enough for a refusal, which reaches OnLoggedIn as error
// -30000 with "region_code" and no "type".
void TRVServiceManager::loginWithUsername(const QString& userName, const QString& password)
{
    // The return matters: it ends the call after the refusal, so that one call is not both
    // answered as invalid and sent.
    if (!isValidate(userName) || !isValidate(password))
        return handleFailedToValid(&S::TRVHttpService_OnLoggedIn);
    // enqueue sets the header fields before queueing, so they describe the device as it is at this
    // call, not when the reply arrives.
    enqueue(std::make_unique<TRVHttpLoginRequest>(this, userName, password));
}

// Only the user name, password and SMS code decide whether the request goes out. The image code
// and mobile region are passed on unchecked, so an empty one does not stop the registration here.
void TRVServiceManager::registerWithUsername(const QString& userName, const QString& password,
                                             const QString& captcha, const QString& imageCaptcha,
                                             const QString& mobileRegion)
{
    if (!isValidate(userName) || !isValidate(password) || !isValidate(captcha))
        return handleFailedToValid(&S::TRVHttpService_OnRegistered);
    enqueue(std::make_unique<TRVHttpRegisterRequest>(this, userName, password, captcha, imageCaptcha,
                                                     mobileRegion));
}

void TRVServiceManager::resetPasswordWithPhone(const QString& phone, const QString& password,
                                               const QString& captcha, bool type)
{
    // Made before the checks because the refusal and the request both carry it. With type false it
    // is an empty string, not an absent value, so a refusal still holds a "type" key, with empty
    // text. The "06" is the same code type that getCaptchaForRegisterWithoutPwdWithMobile asks
    // for.
    const QString codeType = type ? QStringLiteral("06") : QString();
    if (!isValidate(phone) || !isValidate(password) || !isValidate(captcha))
        return handleFailedToValid(&S::TRVHttpService_OnResetPassword, codeType);
    enqueue(std::make_unique<TRVHttpResetPwdRequest>(this, phone, password, captcha, codeType));
}

// The three methods that follow share OnGetCaptcha, so a refusal carries "1", "2" or "3" for
// observers to tell them apart. The user ID is not checked here and goes to the request as given.
void TRVServiceManager::getCaptchaForNewBindWithUserID(const QString& userID, const QString& phone,
                                                       const QString& mobileRegion)
{
    if (!isValidate(phone) || !isValidate(mobileRegion))
        return handleFailedToValid(&S::TRVHttpService_OnGetCaptcha, QStringLiteral("1"));
    enqueue(TRVHttpGetCaptchaRequest::initBindMobileWithTarget(this, userID, phone, mobileRegion));
}

// Moving an account needs both the present and the new number, so all four arguments are checked,
// the user ID included, unlike for a first binding.
void TRVServiceManager::getCaptchaForRebindWithUserID(const QString& userID, const QString& phone,
                                                      const QString& newPhone, const QString& mobileRegion)
{
    if (!isValidate(userID) || !isValidate(phone) || !isValidate(newPhone) || !isValidate(mobileRegion))
        return handleFailedToValid(&S::TRVHttpService_OnGetCaptcha, QStringLiteral("2"));
    enqueue(
        TRVHttpGetCaptchaRequest::initRebindMobileWithTarget(this, userID, phone, newPhone, mobileRegion));
}

// Only the phone number is required. The user ID and region may be empty and are still handed to
// the request.
void TRVServiceManager::getCaptchaForResetPasswordWithUserID(const QString& userID, const QString& phone,
                                                             const QString& mobileRegion)
{
    if (!isValidate(phone))
        return handleFailedToValid(&S::TRVHttpService_OnGetCaptcha, QStringLiteral("3"));
    enqueue(TRVHttpGetCaptchaRequest::initForgetPwdWithTarget(this, userID, phone, mobileRegion));
}

// Answers through OnGetRegisterCaptcha, which no other method here uses, so the refusal needs no
// "type".
void TRVServiceManager::getRegisterCaptchaWithPhone(const QString& phone, const QString& mobileRegion)
{
    if (!isValidate(phone) || !isValidate(mobileRegion))
        return handleFailedToValid(&S::TRVHttpService_OnGetRegisterCaptcha);
    enqueue(std::make_unique<TRVHttpGetRegisterCaptcha>(this, phone, mobileRegion));
}

void TRVServiceManager::bindPhoneWithUserID(const QString& userID, const QString& phone,
                                            const QString& newPhone, const QString& captcha,
                                            const QString& mobileRegion, int type)
{
    // Converted before the range check so that a refusal reports the very type the caller gave:
    // type 3 is answered with -30000 and "type" "3".
    const QString codeType = QString::number(type);
    // The new number counts only for type 2. With type 1 an empty newPhone passes and is still
    // handed on, and the user ID is not checked for either type.
    if ((type != 1 && type != 2) || !isValidate(phone) || !isValidate(captcha) || !isValidate(mobileRegion) ||
        (type == 2 && !isValidate(newPhone)))
        return handleFailedToValid(&S::TRVHttpService_OnBindMobile, codeType);
    enqueue(std::make_unique<TRVHttpBindMobileRequest>(this, userID, phone, newPhone, codeType, captcha,
                                                       mobileRegion));
}

// The two passwords are checked one by one and not compared, so a new password equal to the
// current one is still sent.
void TRVServiceManager::changePasswordWithUserID(const QString& userID, const QString& currentPassword,
                                                 const QString& lastestPassword)
{
    if (!isValidate(userID) || !isValidate(currentPassword) || !isValidate(lastestPassword))
        return handleFailedToValid(&S::TRVHttpService_OnChangePassword);
    enqueue(std::make_unique<TRVHttpChangePasswordRequest>(this, userID, currentPassword, lastestPassword));
}

// An empty result of a failed check is heard by observers of OnChangeNickName, so a screen that
// waits for the new name must handle -30000 too.
void TRVServiceManager::changeNickNameWithMemberNo(const QString& memberNo, const QString& nickName)
{
    if (!isValidate(memberNo) || !isValidate(nickName))
        return handleFailedToValid(&S::TRVHttpService_OnChangeNickName);
    enqueue(std::make_unique<TRVHttpChangeNickNameRequest>(this, memberNo, nickName));
}

// The member number is the only input; the account data arrives later in the dictionary given to
// OnGetMyAccountInfo.
void TRVServiceManager::getAccountInfoWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetMyAccountInfo);
    enqueue(std::make_unique<TRVHttpGetMyAccountInfoRequest>(this, memberNo));
}

// Only queues the call and changes no stored login itself, so whatever has to happen locally on
// logout belongs to the code that hears OnLoggedOut.
void TRVServiceManager::logoutWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnLoggedOut);
    enqueue(std::make_unique<TRVHttpLogoutRequest>(this, memberNo));
}

// Mail registration has its own answer method, OnMailRegistered, so an observer of OnRegistered
// alone does not hear a refusal from here.
void TRVServiceManager::registerWithMail(const QString& mail, const QString& password)
{
    if (!isValidate(mail) || !isValidate(password))
        return handleFailedToValid(&S::TRVHttpService_OnMailRegistered);
    enqueue(std::make_unique<TRVHttpEmailRegisterRequest>(this, mail, password));
}

// Takes no new password and no code, only the mail address, and answers through
// OnResetPasswordByMail, apart from the reset by phone.
void TRVServiceManager::resetPasswordWithMail(const QString& mail)
{
    if (!isValidate(mail))
        return handleFailedToValid(&S::TRVHttpService_OnResetPasswordByMail);
    enqueue(std::make_unique<TRVHttpResetPwdByEmailRequest>(this, mail));
}

// The three codes without a password differ only in their code type, which
// also chooses the answer method (see TRVHttpGetCaptchaWithoutPwdRequest).
void TRVServiceManager::getCaptchaForRegisterWithoutPwdWithMobile(const QString& mobile)
{
    // The code type stands in both the refusal and the request and must stay the same in both,
    // since observers read it from "type".
    if (!isValidate(mobile))
        return handleFailedToValid(&S::TRVHttpService_OnGetRegisterCaptchaWithoutPwd, QStringLiteral("06"));
    enqueue(std::make_unique<TRVHttpGetCaptchaWithoutPwdRequest>(this, mobile, QStringLiteral("06")));
}

// Code type "05" goes with OnGetLoginCaptchaWithoutPwd. Changing one without the other would send
// a refusal and a real answer to different methods.
void TRVServiceManager::getCaptchaForLoginWithoutPwdWithMobile(const QString& mobile)
{
    if (!isValidate(mobile))
        return handleFailedToValid(&S::TRVHttpService_OnGetLoginCaptchaWithoutPwd, QStringLiteral("05"));
    enqueue(std::make_unique<TRVHttpGetCaptchaWithoutPwdRequest>(this, mobile, QStringLiteral("05")));
}

// Needs no member number, since the order it serves is placed without a login; "09" pairs with
// OnGetOrderCaptchaWithoutLogin.
void TRVServiceManager::getCaptchaForOrderWithoutLoginWithMobile(const QString& mobile)
{
    if (!isValidate(mobile))
        return handleFailedToValid(&S::TRVHttpService_OnGetOrderCaptchaWithoutLogin, QStringLiteral("09"));
    enqueue(std::make_unique<TRVHttpGetCaptchaWithoutPwdRequest>(this, mobile, QStringLiteral("09")));
}

// The SMS code takes the place of the password, so it is required here just as the user name is.
void TRVServiceManager::registerWithoutPwdWithUsername(const QString& userName, const QString& captcha)
{
    if (!isValidate(userName) || !isValidate(captcha))
        return handleFailedToValid(&S::TRVHttpService_OnRegisteredWithoutPwd);
    enqueue(std::make_unique<TRVHttpRegisterWithoutPwdRequest>(this, userName, captcha));
}

// Answers through OnLoggedInWithoutPwd, not OnLoggedIn, so an observer that follows both kinds of
// login must override both.
void TRVServiceManager::loginWithoutPwdWithUsername(const QString& userName, const QString& captcha)
{
    if (!isValidate(userName) || !isValidate(captcha))
        return handleFailedToValid(&S::TRVHttpService_OnLoggedInWithoutPwd);
    enqueue(std::make_unique<TRVHttpLoginWithoutPwdRequest>(this, userName, captcha));
}

// Carries no member number, so the call can be made whether or not anyone is logged in.
void TRVServiceManager::uploadJPushID(const QString& registerID)
{
    if (!isValidate(registerID))
        return handleFailedToValid(&S::TRVHttpService_OnUploadJPushID);
    enqueue(std::make_unique<TRVHttpUploadJPushIDRequest>(this, registerID));
}
