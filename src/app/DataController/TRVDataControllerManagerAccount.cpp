// The member's login by password or SMS code, the account summary and the
// logout. Logged in means a stored member number; hasPwd lives in memory only.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "DataController/UserInfo/TRVUserInfoDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"

namespace {

using I = TRVDataControllerInterface;

// The setters below are called through this const reference, so a const store here does not mean
// an unchanged account.
const TRVPersistentManager& accountStore()
{
    return TRVPersistentManager::getInstance();
}

} // namespace

// A null record sends no request, but the caller still gets a ticket. The outcome arrives later
// through TRVHttpService_OnLoggedIn.
TRVAnswerTicket TRVDataControllerManager::loginWithData(const TRVLoginInputUIData* data)
{
    // Stands before the service call, and the ticket is read from it last, so the request is made
    // while this object lives. The other request methods keep the same order.
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().loginWithUsername(data->username(), data->password());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::loginByCaptchaWithData(const TRVLoginByCaptchaInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().loginWithoutPwdWithUsername(data->username(), data->captcha());
    return issuing.ticket();
}

// Asks only for a logged-in member; otherwise the ticket comes back with no request behind it.
TRVAnswerTicket TRVDataControllerManager::getUserInfo()
{
    const TRVAnswerTicket::Issuing issuing;
    if (isLogin())
        service().getAccountInfoWithMemberNo(memberNo());
    return issuing.ticket();
}

// Only sends the request. The stored account is cleared in TRVHttpService_OnLoggedOut once the
// server has agreed, so isLogin() is not changed by this call.
TRVAnswerTicket TRVDataControllerManager::logout()
{
    const TRVAnswerTicket::Issuing issuing;
    if (isLogin())
        service().logoutWithMemberNo(memberNo());
    return issuing.ticket();
}

// Runs as the changes step of broadcastAnswer for both kinds of login, so the account is stored
// before the screens hear the result. An empty hasPassword means the reply did not say.
void TRVDataControllerManager::applyMemberLogin(const TRVLoginOutputUIData& record, std::optional<bool> hasPassword)
{
    // The clearing has to come before the setters below; after them it would act on the account
    // just stored.
    if (!compareUserID(record.userID())) {
        accountStore().logout();
        setReLoginRemind(true);
    }
    // A refused login ends here, so names, mobile and hasPwd are not overwritten and no address
    // book is fetched.
    if (!record.isSuccess())
        return;
    // A field missing from the reply is stored as an empty string, so no value of an earlier login
    // stays in its place.
    accountStore().setM_userID(record.userID().value_or(QString()));
    accountStore().setM_userName(record.username().value_or(QString()));
    accountStore().setM_nickName(record.nickName().value_or(QString()));
    // The mobile is stored only when the reply marks it with "1"; with any other mark this step
    // leaves the stored number alone.
    if (record.mobileIsValidation() == QLatin1String("1"))
        accountStore().setBindMobile(record.mobilePhone().value_or(QString()));
    if (hasPassword)
        setHasPwd(*hasPassword);
    // Asked after the new id is stored, so the address books are requested with that member's
    // number.
    if (isLogin())
        prefetchAddressBooks();
}

// One page record serves both books, as the screens would ask for them.
void TRVDataControllerManager::prefetchAddressBooks()
{
    // A local record is enough, because requestAddressBookPage turns the page texts into numbers
    // before it returns. Page "1" also makes it send the cached entries first.
    TRVAddressBookListInputUIData page;
    page.setPageNumber(QString::number(1));
    page.setPageSize(QString::number(5));
    getSenderAddressBookListWithData(&page);
    getReciverAddressBookListWithData(&page);
}

// A login by password shows that the member has one, hence the fixed true. After a refusal
// applyMemberLogin returns before it uses the value.
void TRVDataControllerManager::TRVHttpService_OnLoggedIn(const platform::Error& error, const QVariantMap& result)
{
    const TRVLoginOutputUIData record = TRVUserInfoDataController().loginDataWithWithDictionary(result, error);
    broadcastAnswer(&I::TRVDataController_LoginDidFinished, record, [&] { applyMemberLogin(record, true); });
}

// The reply tells whether the member has a password; without that, hasPwd keeps what it knew.
void TRVDataControllerManager::TRVHttpService_OnLoggedInWithoutPwd(const platform::Error& error,
                                                                   const QVariantMap& result)
{
    const TRVLoginByCaptchaOutputUIData record = TRVUserInfoDataController().loginByCaptchaWithDictionary(result, error);
    std::optional<bool> hasPassword;
    // An empty text counts as no statement, not as "no password", so hasPassword stays unset and
    // applyMemberLogin skips setHasPwd.
    if (record.hasPwd() && !record.hasPwd()->isEmpty())
        hasPassword = TRVUserInfoDataController::truthValue(*record.hasPwd());
    broadcastAnswer(&I::TRVDataController_LoginByCaptchaDidFinished, record,
                    [&] { applyMemberLogin(record, hasPassword); });
}

// Passes no changes, so the summary is only broadcast and the account stored at login is not
// rewritten here.
void TRVDataControllerManager::TRVHttpService_OnGetMyAccountInfo(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetUserInfoDataDidFinished,
                    TRVUserInfoDataController().userInfoWithDictionary(result, error));
}

// A refused logout keeps the member logged in here as on the server.
void TRVDataControllerManager::TRVHttpService_OnLoggedOut(const platform::Error& error, const QVariantMap& result)
{
    const TRVOutputUIData record = TRVUserInfoDataController().logoutDataWithWithDictionary(result, error);
    // The lambda may capture the record by reference because broadcastAnswer runs it before
    // returning.
    broadcastAnswer(&I::TRVDataController_LogoutDidFinished, record, [&] {
        if (!record.isSuccess())
            return;
        accountStore().logout();
        setHasPwd(false);
    });
}

// The common way out for server answers: first the authorization failure if there is one, then the
// changes, then the answer's own broadcast. The record is handed on as a pointer to the caller's
// object, which lives until this call returns.
void TRVDataControllerManager::broadcastAnswer(TRVBroadcast sel, const TRVOutputUIData& record,
                                               const std::function<void()>& changes)
{
    // Both fields must match. Status "0" with code "001" gives two broadcasts, while status "0"
    // with another code gives just the answer's own.
    if (record.status() == QLatin1String("0") && record.errorCode() == QLatin1String("001"))
        send(&I::TRVDataController_AuthorizeFaildDidFinished, &record);
    // Must stay before the send, so that a screen which asks isLogin() or hasPwd on hearing the
    // answer sees the new state.
    changes();
    send(sel, &record);
}
