// The operations on an existing account: the member's SMS codes, password
// reset and change, binding the mobile, the nickname. Apart from hasPwd after
// a reset by SMS code they change nothing on the device.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistOutputUIData.h"
#include "DataController/UserInfo/TRVUserInfoDataController.h"
#include "Service/TRVServiceManager.h"

namespace {
using I = TRVDataControllerInterface;
}

// The member number goes as stored, also when nobody is logged in: a
// forgotten password needs none, the other codes are refused without one.
TRVAnswerTicket TRVDataControllerManager::getSecretCaptchaWithData(const TRVSecretCaptchaInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // The record is read from here on, so null has to leave first; the caller gets a ticket
    // without a request.
    if (!data)
        return issuing.ticket();
    // The operations 0, 1 and 2 come back as the answer types "1", "2" and "3", which
    // TRVHttpService_OnGetCaptcha tells apart. The two numberings are one apart, so a new purpose
    // needs an entry in both places.
    switch (data->operationType()) {
    case 0:
        service().getCaptchaForNewBindWithUserID(memberNo(), data->userphone(), data->mobileRegion());
        break;
    case 1:
        // The only case that passes two numbers, the present mobile and the one to replace it.
        service().getCaptchaForRebindWithUserID(memberNo(), data->userphone(), data->userNewPhone(),
                                                data->mobileRegion());
        break;
    case 2:
        service().getCaptchaForResetPasswordWithUserID(memberNo(), data->userphone(), data->mobileRegion());
        break;
    // An unknown operation sends nothing, and the caller gets a ticket as in the other cases.
    default:
        break;
    }
    return issuing.ticket();
}

// Reads just the mail address from the record. No member number goes along, so this works without
// a login.
TRVAnswerTicket TRVDataControllerManager::resetPasswordByMail(const TRVResetPasswordInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().resetPasswordWithMail(data->usermail());
    return issuing.ticket();
}

// The counterpart by SMS code, also without a member number: the phone and the code stand for the
// member. The answer is handled in TRVHttpService_OnResetPassword, the one place among these
// operations that changes hasPwd.
TRVAnswerTicket TRVDataControllerManager::resetPasswordByPhone(const TRVResetPasswordInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().resetPasswordWithPhone(data->userphone(), data->userNewPassword(), data->captcha(),
                                         data->isCaptchaByRegister());
    return issuing.ticket();
}

// Sends the old password beside the new one. The stored member number is passed without asking
// isLogin() first, so the number may be empty here.
TRVAnswerTicket TRVDataControllerManager::updatePasswordWithData(const TRVUpdatePasswordInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().changePasswordWithUserID(memberNo(), data->oldPassword(), data->password());
    return issuing.ticket();
}

// The bind type is narrowed to two values before it is sent: 1 stays 1, and everything else, such
// as 0 or 7, goes as 2.
TRVAnswerTicket TRVDataControllerManager::bindPhoneWithData(const TRVPhoneBindInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().bindPhoneWithUserID(memberNo(), data->userPhone(), data->userNewPhone(), data->captcha(),
                                      data->mobileRegion(), data->bindType() == 1 ? 1 : 2);
    return issuing.ticket();
}

// Follows the pattern of the other changes: the member number as stored, one value from the
// record, and no request for a null record.
TRVAnswerTicket TRVDataControllerManager::updateNickNameWithData(const TRVNickNameInputDataUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().changeNickNameWithMemberNo(memberNo(), data->nickName());
    return issuing.ticket();
}

// Sorts the code answers by the "type" text in the reply: "1" goes to binding, "2" to rebinding,
// "3" to the forgotten password. A reply without the key reads as an empty text and reaches none
// of the three.
void TRVDataControllerManager::TRVHttpService_OnGetCaptcha(const platform::Error& error, const QVariantMap& result)
{
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("1"))
        TRVHttpService_OnGetCaptchaInBinding(error, result);
    else if (type == QLatin1String("2"))
        TRVHttpService_OnGetCaptchaInRebinding(error, result);
    else if (type == QLatin1String("3"))
        TRVHttpService_OnGetCaptchaInForgettingPwd(error, result);
}

// Every code answer is heard twice: by the screens that only want to know
// that a code went out, then under the name of its purpose.
void TRVDataControllerManager::TRVHttpService_OnGetCaptchaInBinding(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    // Built once and used for both broadcasts, so the two groups of listeners see the same record.
    const TRVOutputUIData record = TRVUserInfoDataController().secretCaptchaDataWithDictionary(result, error);
    // The general broadcast goes through broadcastAnswer and so carries the authorization check.
    // The second uses plain send; otherwise a reply with status "0" and code "001" would announce
    // the authorization failure twice.
    broadcastAnswer(&I::TRVDataController_GetSecretCaptchaDidFinished, record);
    send(&I::TRVDataController_GetSecretCaptchaForNewBindDidFinished, &record);
}

// Same two steps as for a new binding, ending with the broadcast for the change of number.
void TRVDataControllerManager::TRVHttpService_OnGetCaptchaInRebinding(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    const TRVOutputUIData record = TRVUserInfoDataController().secretCaptchaDataWithDictionary(result, error);
    broadcastAnswer(&I::TRVDataController_GetSecretCaptchaDidFinished, record);
    send(&I::TRVDataController_GetSecretCaptchaForReBindDidFinished, &record);
}

// Answers operation 2 of getSecretCaptchaWithData. Listeners waiting for a reset code hear the
// second broadcast and need not look at the type themselves.
void TRVDataControllerManager::TRVHttpService_OnGetCaptchaInForgettingPwd(const platform::Error& error,
                                                                          const QVariantMap& result)
{
    const TRVOutputUIData record = TRVUserInfoDataController().secretCaptchaDataWithDictionary(result, error);
    broadcastAnswer(&I::TRVDataController_GetSecretCaptchaDidFinished, record);
    send(&I::TRVDataController_GetSecretCaptchaForResetPasswordDidFinished, &record);
}

// Leaves hasPwd as it is, unlike the reset by SMS code, whose request carries the new password
// itself.
void TRVDataControllerManager::TRVHttpService_OnResetPasswordByMail(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_ResetPasswordByMailDidFinished,
                    TRVUserInfoDataController().resetPasswordByMailDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnResetPassword(const platform::Error& error,
                                                              const QVariantMap& result)
{
    // Kept in a local variable because the changes step reads it as well as the broadcast.
    const TRVResetPasswordOutputUIData record =
        TRVUserInfoDataController().resetPasswordByPhoneDataWithDictionary(result, error);
    // After a successful reset the member has a password, even one who had logged in by code
    // without any. hasPwd is set before the screens hear the answer; a refused reset leaves it
    // alone.
    broadcastAnswer(&I::TRVDataController_ResetPasswordByPhoneDidFinished, record, [&] {
        if (record.isSuccess())
            setHasPwd(true);
    });
}

// The record is a temporary, which lives until broadcastAnswer has returned; that is long enough
// because it is not used afterwards.
void TRVDataControllerManager::TRVHttpService_OnChangePassword(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_UpdatePasswordDidFinished,
                    TRVUserInfoDataController().updatePasswordDataWithDictionary(result, error));
}

// One answer serves both bind types, so listeners cannot tell from the broadcast alone whether 1
// or 2 was asked for.
void TRVDataControllerManager::TRVHttpService_OnBindMobile(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_BindPhoneDidFinished,
                    TRVUserInfoDataController().bindPhoneDataWithDictionary(result, error));
}

// No changes step is passed. In this class the stored nickname is written by applyMemberLogin.
void TRVDataControllerManager::TRVHttpService_OnChangeNickName(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_UpdateNickNameDidFinished,
                    TRVUserInfoDataController().updateNickNameDataWithDictionary(result, error));
}
