#include "AccountFixture.h"

#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Text = std::optional<QString>;
using Ask = std::function<void(TRVDataControllerManager&)>;

// ---------------------------------------------------------------------------
// What the server receives for each registration, code, password, mobile and
// nickname request, and under which names the answer is heard.

struct AccountRequestCase
{
    const char* name;
    const char* member; // "" nobody logged in
    // Fills a record and starts the request on the facade it is given. The record is local to the
    // function and ends with it, before any answer arrives.
    Ask ask;
    const char* method; // nullptr: refused before sending
    // Only the listed keys are compared, so a row may name just the parameter it is about, such as
    // codeType; further parameters in the request go unnoticed.
    std::map<QString, QString> params;
    // Listed in the order they are heard. The test waits for the last name, so that has to be the
    // final broadcast of the request.
    QStringList heard;
    // std::nullopt for a request refused on the device, otherwise the status from the server.
    // Several rows expect "0" because their codes were never requested; those rows are about the
    // parameters sent.
    Text status;
};

// The code requests that need no member share one input record, so the operation is passed as a
// member function pointer. The operation alone decides the codeType: "06" for registration, "05"
// for login and "09" for an order.
Ask publicCode(TRVAnswerTicket (TRVDataControllerManager::*operation)(const TRVGetCaptchaWithoutPwdInputUIData*),
               const char* phone)
{
    // Only the pointer to the phone text is captured, not the text. The rows pass string literals,
    // which last for the whole program; a temporary buffer would be gone when the request runs.
    return [operation, phone](TRVDataControllerManager& f) {
        TRVGetCaptchaWithoutPwdInputUIData d;
        d.setUserphone(QString::fromUtf8(phone));
        (f.*operation)(&d);
    };
}

// operationType 0, 1 and 2 are sent as codeType "1", "2" and "3". The role of phone changes with
// it: for type 0 and 2 it is the mobile that gets the code, while for type 1 it becomes oldMobile
// and newPhone is sent as mobile. Type 0 sends an empty oldMobile.
Ask secretCode(int operationType, const char* phone, const char* newPhone = "")
{
    return [=](TRVDataControllerManager& f) {
        TRVSecretCaptchaInputUIData d;
        d.setUserphone(QString::fromUtf8(phone));
        d.setUserNewPhone(QString::fromUtf8(newPhone));
        d.setMobileRegion(QStringLiteral("86"));
        d.setOperationType(operationType);
        f.getSecretCaptchaWithData(&d);
    };
}

// Here 1 is sent as codeType "1" and the other values tried, 0 and 5, as "2". This numbering
// differs from secretCode(), where operationType 1 leads to codeType "2", so the two arguments
// can't be exchanged.
Ask bind(int bindType)
{
    return [bindType](TRVDataControllerManager& f) {
        TRVPhoneBindInputUIData d;
        d.setUserPhone(QStringLiteral("13800138000"));
        d.setUserNewPhone(QStringLiteral("13900139000"));
        d.setCaptcha(QStringLiteral("654321"));
        d.setMobileRegion(QStringLiteral("86"));
        d.setBindType(bindType);
        f.bindPhoneWithData(&d);
    };
}

// The flag only affects codeType: true sends "06", the type of a registration code, and false
// sends an empty text. Both rows expect "0" from the server, since no code was requested before.
Ask resetByPhone(bool byRegistrationCode)
{
    return [byRegistrationCode](TRVDataControllerManager& f) {
        TRVResetPasswordInputUIData d;
        d.setUserphone(QStringLiteral("13800138000"));
        d.setUsermail(QStringLiteral("member@example.com"));
        d.setUserNewPassword(QStringLiteral("trelvo2"));
        d.setMobileRegion(QStringLiteral("86"));
        d.setCaptcha(QStringLiteral("000000"));
        d.setIsCaptchaByRegister(byRegistrationCode);
        f.resetPasswordByPhone(&d);
    };
}

// Each member-code answer is heard twice, first under the common name and then under the one for
// its purpose. The lists must be defined before the table, because objects in one source file are
// initialised from top to bottom and the rows copy them.
const QStringList kNewBind{"GetSecretCaptchaDidFinished", "GetSecretCaptchaForNewBindDidFinished"};
const QStringList kReBind{"GetSecretCaptchaDidFinished", "GetSecretCaptchaForReBindDidFinished"};
const QStringList kReset{"GetSecretCaptchaDidFinished", "GetSecretCaptchaForResetPasswordDidFinished"};

// A row without a method expects no traffic at all, but still a broadcast under the request's
// usual name. A screen waiting for that name therefore hears of a refusal just as it hears of an
// answer.
const AccountRequestCase kAccountRequests[] = {
    // Registration and the codes that need no member.
    {"registration code", "",
     [](TRVDataControllerManager& f) {
         TRVRegistCaptchaInputUIData d;
         d.setUserphone(QStringLiteral("85291234567"));
         d.setMobileRegion(QStringLiteral("852"));
         f.getRegistCaptchaWithData(&d);
     },
     "user.getRegisterCaptcha", {{"mobile", "85291234567"}, {"mobileRegion", "852"}},
     {"GetRegistCaptchaDidFinished"}, "1"},
    {"registration code without region is refused", "",
     [](TRVDataControllerManager& f) {
         // The number is filled in and only the region is missing, which is enough to stop the
         // request on the device.
         TRVRegistCaptchaInputUIData d;
         d.setUserphone(QStringLiteral("85291234567"));
         f.getRegistCaptchaWithData(&d);
     },
     nullptr, {}, {"GetRegistCaptchaDidFinished"}, std::nullopt},
    {"registration code without password", "",
     publicCode(&TRVDataControllerManager::getRegistCaptchaWithoutPwdWithData, "13900139000"),
     "user.sendPublicCaptcha", {{"mobile", "13900139000"}, {"codeType", "06"}},
     {"GetRegistCaptchaWithoutPwdDidFinished"}, "1"},
    {"login code", "", publicCode(&TRVDataControllerManager::getLoginCaptchaWithoutPwdWithData, "13800138000"),
     "user.sendPublicCaptcha", {{"mobile", "13800138000"}, {"codeType", "05"}},
     {"GetLoginCaptchaWithoutPwdDidFinished"}, "1"},
    {"order code", "", publicCode(&TRVDataControllerManager::getCaptchaForOrderWithoutLoginWithData, "13900139000"),
     "user.sendPublicCaptcha", {{"mobile", "13900139000"}, {"codeType", "09"}},
     {"GetOrderCaptchaWithoutLoginDidFinished"}, "1"},
    {"order code without a number is refused under its own name", "",
     publicCode(&TRVDataControllerManager::getCaptchaForOrderWithoutLoginWithData, ""), nullptr, {},
     {"GetOrderCaptchaWithoutLoginDidFinished"}, std::nullopt},
    {"password registration sends an empty image code and an empty region", "",
     [](TRVDataControllerManager& f) {
         // Unlike the request for a registration code, this one goes out without a region. The
         // unset region and image code must reach the server as empty parameters and not be left
         // out.
         TRVRegistInputUIData_HMT d;
         d.setUserphone(QStringLiteral("85298765432"));
         d.setPassword(QStringLiteral("secret1"));
         d.setCaptcha(QStringLiteral("123456"));
         f.HMT_registWithData(&d);
     },
     "user.userRegister",
     {{"username", "85298765432"}, {"password", "secret1"}, {"captcha", "123456"}, {"imgCaptcha", ""},
      {"mobileRegion", ""}},
     {"RegistDidFinished"}, "0"},
    {"registration by SMS code", "",
     [](TRVDataControllerManager& f) {
         TRVRegisterByCaptchaInputUIData d;
         d.setUserphone(QStringLiteral("13700137000"));
         d.setCaptcha(QStringLiteral("123456"));
         f.registByCaptchaWithData(&d);
     },
     "user.noPasswordRegister", {{"username", "13700137000"}, {"captcha", "123456"}},
     {"RegistByCaptchaDidFinished"}, "0"},
    {"registration by e-mail", "",
     [](TRVDataControllerManager& f) {
         // The address is set as the user name but travels under the key mail.
         TRVRegistInputUIData_OS d;
         d.setUsername(QStringLiteral("new@example.com"));
         d.setPassword(QStringLiteral("secret1"));
         f.OS_registWithData(&d);
     },
     "user.mailRegister", {{"mail", "new@example.com"}, {"password", "secret1"}}, {"OS_RegistDidFinished"}, "1"},
    {"registration by e-mail without password is refused", "",
     [](TRVDataControllerManager& f) {
         TRVRegistInputUIData_OS d;
         d.setUsername(QStringLiteral("new@example.com"));
         f.OS_registWithData(&d);
     },
     nullptr, {}, {"OS_RegistDidFinished"}, std::nullopt},
    // The member's codes: one answer, heard under the common and the purpose's name.
    {"code for a first mobile", "100000001", secretCode(0, "13900139000"), "user.sendMobileCaptcha",
     {{"memNo", "100000001"}, {"oldMobile", ""}, {"mobile", "13900139000"}, {"codeType", "1"}, {"mobileRegion", "86"}},
     kNewBind, "1"},
    {"code for a new mobile", "100000001", secretCode(1, "13800138000", "13900139000"), "user.sendMobileCaptcha",
     {{"memNo", "100000001"}, {"oldMobile", "13800138000"}, {"mobile", "13900139000"}, {"codeType", "2"}}, kReBind,
     "1"},
    {"code for a new mobile while logged out is refused", "", secretCode(1, "13800138000", "13900139000"), nullptr,
     {}, kReBind, std::nullopt},
    {"code for a password reset while logged out is sent", "", secretCode(2, "13800138000"),
     "user.sendMobileCaptcha", {{"memNo", ""}, {"mobile", "13800138000"}, {"codeType", "3"}}, kReset, "1"},
    {"code for a first mobile of a member the server lost", "999", secretCode(0, "13900139000"),
     "user.sendMobileCaptcha", {{"memNo", "999"}}, QStringList{"AuthorizeFaildDidFinished"} + kNewBind, "0"},
    // Passwords, mobile and nickname.
    {"reset by e-mail", "", [](TRVDataControllerManager& f) {
         // A phone number is set as well, though the row checks only that the address arrives as
         // mail.
         TRVResetPasswordInputUIData d;
         d.setUsermail(QStringLiteral("member@example.com"));
         d.setUserphone(QStringLiteral("13800138000"));
         f.resetPasswordByMail(&d);
     },
     "user.resetMailPassword", {{"mail", "member@example.com"}}, {"ResetPasswordByMailDidFinished"}, "1"},
    {"reset with the registration code", "", resetByPhone(true), "user.resetRetrievePassword",
     {{"mobile", "13800138000"}, {"newPassword", "trelvo2"}, {"captcha", "000000"}, {"codeType", "06"}},
     {"ResetPasswordByPhoneDidFinished"}, "0"},
    {"reset with a reset code", "", resetByPhone(false), "user.resetRetrievePassword", {{"codeType", ""}},
     {"ResetPasswordByPhoneDidFinished"}, "0"},
    {"password change", "100000001", [](TRVDataControllerManager& f) {
         // The names change on the way: oldPassword is sent as rawPassword and password as
         // newPassword. Mixing them up would ask the server to change the password in the wrong
         // direction.
         TRVUpdatePasswordInputUIData d;
         d.setOldPassword(QStringLiteral("trelvo1"));
         d.setPassword(QStringLiteral("trelvo2"));
         f.updatePasswordWithData(&d);
     },
     "user.updatePassword", {{"memNo", "100000001"}, {"rawPassword", "trelvo1"}, {"newPassword", "trelvo2"}},
     {"UpdatePasswordDidFinished"}, "1"},
    {"password change while logged out is refused", "", [](TRVDataControllerManager& f) {
         // The record is as complete as in the row before, so the refusal can only come from the
         // missing member.
         TRVUpdatePasswordInputUIData d;
         d.setOldPassword(QStringLiteral("trelvo1"));
         d.setPassword(QStringLiteral("trelvo2"));
         f.updatePasswordWithData(&d);
     },
     nullptr, {}, {"UpdatePasswordDidFinished"}, std::nullopt},
    {"bind type 1 binds a first mobile", "100000001", bind(1), "user.qubixValidModifyMobile",
     {{"memNo", "100000001"}, {"oldMobile", "13800138000"}, {"mobile", "13900139000"}, {"codeType", "1"},
      {"captcha", "654321"}, {"mobileRegion", "86"}},
     {"BindPhoneDidFinished"}, "0"},
    {"bind type 0 moves the account", "100000001", bind(0), "user.qubixValidModifyMobile", {{"codeType", "2"}},
     {"BindPhoneDidFinished"}, "0"},
    {"bind type 5 moves the account", "100000001", bind(5), "user.qubixValidModifyMobile", {{"codeType", "2"}},
     {"BindPhoneDidFinished"}, "0"},
    {"nickname", "100000001", [](TRVDataControllerManager& f) {
         // The apostrophe, the space and the Chinese characters have to survive the encoding of
         // the request unchanged.
         TRVNickNameInputDataUIData d;
         d.setNickName(QStringLiteral("Xi'an 会员"));
         f.updateNickNameWithData(&d);
     },
     "user.modifyNickName", {{"memNo", "100000001"}, {"nickName", "Xi'an 会员"}}, {"UpdateNickNameDidFinished"},
     "1"},
};

TEST_F(AccountTest, EachRequestSendsWhatTheServerExpectsAndIsHeardUnderItsOwnNames)
{
    for (const AccountRequestCase& c : kAccountRequests) {
        SCOPED_TRACE(c.name);
        // The row's member replaces the one before, and an empty text leaves nobody logged in, so
        // rows do not depend on their order.
        storeMember(c.member);
        server().requestLog().clear();
        listener.heard.clear();

        c.ask(facade());
        // If this wait fails the whole test ends, and the remaining rows are not tried.
        ASSERT_TRUE(heard(qPrintable(c.heard.last())));
        settle();
        EXPECT_EQ(accountNames(), c.heard);
        // The status is compared for every name heard, including the expired login that comes
        // ahead of the two code names for member 999.
        for (const HeardBroadcast& h : listener.heard) {
            EXPECT_EQ(h.status, c.status) << h.name.toStdString();
            EXPECT_EQ(h.record, listener.heard.front().record) << "one record under every name";
        }
        // A refused row has no request to inspect, so it ends here after checking that the log is
        // empty and that the listener was given the network text.
        if (!c.method) {
            EXPECT_TRUE(server().requestLog().requests().isEmpty());
            EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
            continue;
        }
        // One request exactly: a repeated or additional one would fail even if its parameters were
        // right.
        ASSERT_EQ(server().requestLog().requests().size(), 1);
        const auto request = server().requestLog().last(QString::fromUtf8(c.method));
        ASSERT_TRUE(request);
        for (const auto& [key, value] : c.params) {
            // The key is looked up first because a missing parameter would read as an empty text
            // and pass as equal to an expected "", for example for imgCaptcha.
            ASSERT_TRUE(request->params.contains(key)) << key.toStdString();
            EXPECT_EQ(request->params.value(key).toString(), value) << key.toStdString();
        }
    }
}

TEST_F(AccountTest, NoRecordOrNoPurposeSendsNothingAndNothingIsHeard)
{
    // A member is stored so that the silence below can't be put down to a missing login.
    storeMember("100000001");
    facade().getRegistCaptchaWithData(nullptr);
    facade().getRegistCaptchaWithoutPwdWithData(nullptr);
    facade().getLoginCaptchaWithoutPwdWithData(nullptr);
    facade().getCaptchaForOrderWithoutLoginWithData(nullptr);
    facade().HMT_registWithData(nullptr);
    facade().registWithData(nullptr);
    facade().registByCaptchaWithData(nullptr);
    facade().OS_registWithData(nullptr);
    facade().getSecretCaptchaWithData(nullptr);
    facade().resetPasswordByMail(nullptr);
    facade().resetPasswordByPhone(nullptr);
    facade().updatePasswordWithData(nullptr);
    facade().bindPhoneWithData(nullptr);
    facade().updateNickNameWithData(nullptr);
    // Types 3 and -1 lie just outside the range 0 to 2 that names a purpose. Without a purpose
    // there is no second name to broadcast, so these calls are dropped silently, while a known
    // type with a missing member is refused aloud.
    secretCode(3, "13800138000")(facade());
    secretCode(-1, "13800138000")(facade());
    // Nothing is expected, so there is no broadcast to wait for; settling gives an unwanted one
    // the chance to appear.
    settle();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}

// A member-code answer whose type is none of the three purposes is not heard
// at all; the type is read as text, so a number names its purpose too.
TEST_F(AccountTest, AMemberCodeAnswerIsRoutedByTheTypeItCarries)
{
    // The text "1" and the number 1 both lead to the first-mobile names. "4" is unknown and the
    // invalid QVariant leaves the type out of the reply; both give an empty list, so not even the
    // common name GetSecretCaptchaDidFinished is heard.
    const std::pair<QVariant, QStringList> cases[] = {
        {QStringLiteral("1"), kNewBind}, {QStringLiteral("2"), kReBind}, {QStringLiteral("3"), kReset},
        {QStringLiteral("4"), {}},       {QVariant(), {}},                {1, kNewBind},
    };
    for (const auto& [type, names] : cases) {
        SCOPED_TRACE(type.toString().toStdString());
        listener.heard.clear();
        QVariantMap reply = accountReply("1", QVariantMap{});
        if (type.isValid())
            reply.insert(QStringLiteral("type"), type);
        // The answer is handed to the service's callback without a request before it, so the type
        // in the reply is the only thing that can choose the names.
        service().TRVHttpService_OnGetCaptcha({platform::Error::success(), reply});
        // Waiting for a particular name would not work here, because some of the cases must end
        // without any broadcast.
        settle();
        EXPECT_EQ(accountNames(), names);
    }
}

} // namespace
