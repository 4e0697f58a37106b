// Registration in the three regional forms and the SMS codes that need no
// member. A registration that succeeds logs the new member in on the device
// by storing the member number; name and nickname come with the next login.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistOutputUIData.h"
#include "DataController/UserInfo/TRVUserInfoDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"

namespace {

using I = TRVDataControllerInterface;

// The member number, and the mobile when the server says it is validated.
void storeRegisteredMember(const TRVRegistOutputUIData& record)
{
    // The store is reached through a const reference, which works because its setters are const
    // members; a const store here does not mean that nothing is written.
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // A reply without a member number writes a null text rather than keeping the former number.
    // isLogin counts an absent or empty number as logged out, so a success record that lacks the
    // number does not log anyone in.
    store.setM_userID(record.userID().value_or(QString()));
    // Only the exact text "1" counts as validated. With "0", "true" or no value the bound mobile
    // is not written and the store keeps what it had.
    if (record.mobileIsValidation() == QLatin1String("1"))
        store.setBindMobile(record.mobilePhone().value_or(QString()));
}

} // namespace

// Takes the same path as the base form: the input converts to TRVRegistInputUIData, and a null
// pointer passes through to the check in registWithData. The ticket returned by that inner call is
// dropped; the caller gets the one from this method's own Issuing object, whose scope also
// encloses the service call.
TRVAnswerTicket TRVDataControllerManager::HMT_registWithData(const TRVRegistInputUIData_HMT* data)
{
    const TRVAnswerTicket::Issuing issuing;
    registWithData(data);
    return issuing.ticket();
}

// The image captcha of older forms is no longer asked for: it goes empty.
TRVAnswerTicket TRVDataControllerManager::registWithData(const TRVRegistInputUIData* data)
{
    // The Issuing object has to exist before the service is called, and its ticket is read after
    // the call, so that the request falls within its lifetime. The other requests of the facade
    // keep the same order.
    const TRVAnswerTicket::Issuing issuing;
    // Null input makes no service call, yet the caller still receives a ticket.
    if (data)
        service().registerWithUsername(data->userphone(), data->password(), data->captcha(), QString(),
                                       data->mobileRegion());
    return issuing.ticket();
}

// Registers with the phone and the SMS code alone. No password is sent, so whether the member has
// one must be learnt from the reply, in TRVHttpService_OnRegisteredWithoutPwd.
TRVAnswerTicket TRVDataControllerManager::registByCaptchaWithData(const TRVRegisterByCaptchaInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().registerWithoutPwdWithUsername(data->userphone(), data->captcha());
    return issuing.ticket();
}

// The overseas form identifies the member by the mail address held in username(), and needs no SMS
// code or mobile region.
TRVAnswerTicket TRVDataControllerManager::OS_registWithData(const TRVRegistInputUIData_OS* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().registerWithMail(data->username(), data->password());
    return issuing.ticket();
}

// The region goes along with the phone here, unlike in the three code requests below, which send
// the phone alone.
TRVAnswerTicket TRVDataControllerManager::getRegistCaptchaWithData(const TRVRegistCaptchaInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getRegisterCaptchaWithPhone(data->userphone(), data->mobileRegion());
    return issuing.ticket();
}

// This request and the next two take the same input type and differ only in the service call. The
// compiler cannot catch a mix-up between them: the method chosen decides what the code is asked
// for.
TRVAnswerTicket TRVDataControllerManager::getRegistCaptchaWithoutPwdWithData(const TRVGetCaptchaWithoutPwdInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getCaptchaForRegisterWithoutPwdWithMobile(data->userphone());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getLoginCaptchaWithoutPwdWithData(const TRVGetCaptchaWithoutPwdInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getCaptchaForLoginWithoutPwdWithMobile(data->userphone());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getCaptchaForOrderWithoutLoginWithData(const TRVGetCaptchaWithoutPwdInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getCaptchaForOrderWithoutLoginWithMobile(data->userphone());
    return issuing.ticket();
}

// The converter folds the error and the reply into one record, so from here on success is judged
// by isSuccess() alone. The record goes out on failure too; only the storing is skipped.
void TRVDataControllerManager::TRVHttpService_OnRegistered(const platform::Error& error, const QVariantMap& result)
{
    const TRVRegistOutputUIData record = TRVUserInfoDataController().registDataWithDictionary(result, error);
    // The lambda captures the local record by reference, so it may run only while this method is
    // still active and must not be kept for later.
    broadcastAnswer(&I::TRVDataController_RegistDidFinished, record, [&] {
        if (!record.isSuccess())
            return;
        storeRegisteredMember(record);
        // This form sent a password with the request, so the flag is set without asking the reply.
        setHasPwd(true);
    });
}

// Without "isHavePassword" in the reply hasPwd keeps what it knew.
void TRVDataControllerManager::TRVHttpService_OnRegisteredWithoutPwd(const platform::Error& error,
                                                                     const QVariantMap& result)
{
    const TRVRegisterByCaptchaOutputUIData record =
        TRVUserInfoDataController().registDataWithoutPwdWithDictionary(result, error);
    broadcastAnswer(&I::TRVDataController_RegistByCaptchaDidFinished, record, [&] {
        if (!record.isSuccess())
            return;
        // The captcha record is accepted as a TRVRegistOutputUIData, so both forms store the
        // number and the mobile by the same rules.
        storeRegisteredMember(record);
        // A missing and an empty text are both skipped before truthValue is asked, so that an
        // empty text is not read as an answer about the password.
        if (record.hasPwd() && !record.hasPwd()->isEmpty())
            setHasPwd(TRVUserInfoDataController::truthValue(*record.hasPwd()));
    });
}

// The overseas screen closes itself a moment after a success; the member is
// stored only after its listeners heard the answer.
void TRVDataControllerManager::TRVHttpService_OnMailRegistered(const platform::Error& error,
                                                               const QVariantMap& result)
{
    const TRVRegistOutputUIData_OS record = TRVUserInfoDataController().OS_registDataWithDictionary(result, error);
    // A listener that calls isLogin or compareUserID while handling this answer still sees the
    // state from before the registration.
    broadcastAnswer(&I::TRVDataController_OS_RegistDidFinished, record);
    // Only the member number is written here; the bound mobile and the password flag stay as they
    // are.
    if (record.isSuccess())
        TRVPersistentManager::getInstance().setM_userID(record.userID().value_or(QString()));
}

// The code replies pass no storing lambda, as they change nothing about the member. The converted
// record is a temporary that lives until broadcastAnswer returns, so a listener that needs it
// later has to copy it.
void TRVDataControllerManager::TRVHttpService_OnGetRegisterCaptcha(const platform::Error& error,
                                                                   const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetRegistCaptchaDidFinished,
                    TRVUserInfoDataController().registCaptchaDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetRegisterCaptchaWithoutPwd(const platform::Error& error,
                                                                             const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetRegistCaptchaWithoutPwdDidFinished,
                    TRVUserInfoDataController().registCaptchaDataWithoutPwdWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetLoginCaptchaWithoutPwd(const platform::Error& error,
                                                                          const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetLoginCaptchaWithoutPwdDidFinished,
                    TRVUserInfoDataController().loginCaptchaDataWithoutPwdWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetOrderCaptchaWithoutLogin(const platform::Error& error,
                                                                            const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetOrderCaptchaWithoutLoginDidFinished,
                    TRVUserInfoDataController().orderCaptchaWithoutLoginWithDictionary(result, error));
}
