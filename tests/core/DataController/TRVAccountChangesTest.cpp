/*
 * Checks what the account answers change in the device's stored settings and in the facade's
 * password flag, and which broadcasts they cause. The first two tests walk through tables: each
 * row hands a hand-made reply straight to a forwarder of the service manager, so no request is
 * needed to produce the answer. The remaining tests go through the facade instead, filling an
 * input object, sending it and waiting for the named broadcast before the next step, since later
 * steps depend on what the server did in earlier ones. The listener's record of broadcasts and the
 * settings are shared by all steps of a test, so loops clear the record between rows and tests set
 * the starting values they later compare against.
 */
#include "AccountFixture.h"

#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"

#include "Error.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Text = std::optional<QString>;
using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

// ---------------------------------------------------------------------------
// What registration and reset answers change on the device.

struct AnswerCase
{
    // Shown by SCOPED_TRACE, so a failure inside the loop tells which row it belongs to.
    const char* name;
    // Pointer to the service manager's member function that receives the answer; the loop calls it
    // on the fixture's service with a successful transport error, so a refusal is expressed by the
    // reply alone.
    Forwarder answer;
    // The one broadcast the row may cause; any further one recorded by the listener fails the row.
    const char* broadcast;
    QVariantMap reply;
    // Chosen per row so that a change is visible: a row expecting NO from a reply starts at true,
    // one expecting YES from a reply starts at false, and the "leaves alone" rows start and end at
    // false.
    bool hasPwdBefore;
    // std::nullopt means that nothing is stored, which differs from a stored empty string.
    Text userIDAfter, bindMobileAfter;
    bool hasPwdAfter;
};

// Builds the result part of a registration reply. The mobile is the same in every row and differs
// from kOldMobile, so the stored number shows whether the reply's mobile was taken over.
QVariantMap registered(const char* memNo, const char* validated, const QVariant& hasPassword = QVariant())
{
    QVariantMap result{{"memNo", memNo}, {"mobile", "13900139000"}, {"mobileIsValidation", validated},
                       {"userName", "13900139000"}};
    // A default QVariant is invalid, so leaving the argument out omits the key altogether, while
    // "0" is a valid value and is sent. The table needs both: without the key a previous YES
    // stays, with "0" it turns to NO.
    if (hasPassword.isValid())
        result.insert(QStringLiteral("isHavePassword"), hasPassword);
    return result;
}

// Must equal the memNo used in the replies below. Both constants stand before the table because
// objects of one source file are initialised in order and the rows copy them.
const QString kNew = QStringLiteral("100000002");
const QString kOldMobile = QStringLiteral("13700000000");

// Member, mobile and password flag are expected to move independently. With validated "0" the
// member 100000002 is stored but the mobile stays 13700000000; with an empty memNo nothing
// changes, even though that reply carries a validated mobile and a password flag of "1". Password
// registration ends with the flag at true although its reply has no such key. Status 1 as a number
// has to count like the string "1".
const AnswerCase kAnswers[] = {
    {"password registration", &TRVServiceManager::TRVHttpService_OnRegistered, "RegistDidFinished",
     accountReply("1", registered("100000002", "1")), false, kNew, "13900139000", true},
    {"password registration with an unvalidated mobile", &TRVServiceManager::TRVHttpService_OnRegistered,
     "RegistDidFinished", accountReply("1", registered("100000002", "0")), false, kNew, kOldMobile, true},
    {"password registration refused", &TRVServiceManager::TRVHttpService_OnRegistered, "RegistDidFinished",
     accountReply("0", QVariant(), "该手机号已注册", "003"), false, std::nullopt, kOldMobile, false},
    {"SMS registration without the password flag keeps YES",
     &TRVServiceManager::TRVHttpService_OnRegisteredWithoutPwd, "RegistByCaptchaDidFinished",
     accountReply("1", registered("100000002", "1")), true, kNew, "13900139000", true},
    {"SMS registration with \"0\" sets NO", &TRVServiceManager::TRVHttpService_OnRegisteredWithoutPwd,
     "RegistByCaptchaDidFinished", accountReply("1", registered("100000002", "1", "0")), true, kNew, "13900139000",
     false},
    {"SMS registration with a numeric status", &TRVServiceManager::TRVHttpService_OnRegisteredWithoutPwd,
     "RegistByCaptchaDidFinished", accountReply(1, registered("100000002", "1", "1")), false, kNew, "13900139000",
     true},
    {"SMS registration naming no member", &TRVServiceManager::TRVHttpService_OnRegisteredWithoutPwd,
     "RegistByCaptchaDidFinished", accountReply("1", registered("", "1", "1")), false, std::nullopt, kOldMobile,
     false},
    {"e-mail registration leaves hasPwd alone", &TRVServiceManager::TRVHttpService_OnMailRegistered,
     "OS_RegistDidFinished", accountReply("1", QVariantMap{{"memNo", "100000002"}}), false, kNew, kOldMobile,
     false},
    {"reset by SMS code", &TRVServiceManager::TRVHttpService_OnResetPassword, "ResetPasswordByPhoneDidFinished",
     accountReply("1", QVariantMap{{"isHavePassword", "1"}}), false, std::nullopt, kOldMobile, true},
    {"reset by SMS code refused", &TRVServiceManager::TRVHttpService_OnResetPassword,
     "ResetPasswordByPhoneDidFinished", accountReply("0", QVariant(), "验证码错误", "003"), false, std::nullopt,
     kOldMobile, false},
    {"reset by e-mail leaves hasPwd alone", &TRVServiceManager::TRVHttpService_OnResetPasswordByMail,
     "ResetPasswordByMailDidFinished", accountReply("1", QVariantMap{}), false, std::nullopt, kOldMobile, false},
    {"password change leaves hasPwd alone", &TRVServiceManager::TRVHttpService_OnChangePassword,
     "UpdatePasswordDidFinished", accountReply("1", QVariantMap{}), false, std::nullopt, kOldMobile, false},
};

TEST_F(AccountTest, RegistrationAndResetAnswersChangeOnlyWhatTheyShould)
{
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.name);
        // Each row starts without a member, otherwise the ID stored by the row before would break
        // the rows that expect std::nullopt. The mobile is set after the logout, so it is present
        // whatever the logout removes.
        settings().logout();
        settings().setBindMobile(kOldMobile); // left from an earlier member
        facade().setHasPwd(c.hasPwdBefore);
        // Neighbouring rows expect the same broadcast, so an entry left from the row before could
        // pass for this row's.
        listener.heard.clear();

        (service().*c.answer)({Error::success(), c.reply});
        ASSERT_TRUE(heard(c.broadcast));
        // Gives late broadcasts and requests time to appear; the checks below that nothing else
        // happened would mean little without it.
        settle();
        EXPECT_EQ(accountNames(), QStringList{QString::fromUtf8(c.broadcast)});
        EXPECT_EQ(settings().m_userID(), c.userIDAfter);
        EXPECT_EQ(settings().bindMobile(), c.bindMobileAfter);
        EXPECT_EQ(facade().hasPwd(), c.hasPwdAfter);
        EXPECT_EQ(settings().m_userName(), std::nullopt) << "registration stores no user name";
        EXPECT_EQ(settings().m_nickName(), std::nullopt);
        EXPECT_TRUE(requestsOf("qubix.addressPage").isEmpty()) << "nor fetches address books";
    }
}

// Uses status "0" with code "001". The refused rows of the table above use "003" and expect a
// single broadcast, so it is the code, not the failed status, that brings the additional one.
TEST_F(AccountTest, AnExpiredLoginIsHeardFirstOnEveryAnswerOfTheFamily)
{
    const std::pair<Forwarder, const char*> answers[] = {
        {&TRVServiceManager::TRVHttpService_OnLoggedInWithoutPwd, "LoginByCaptchaDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetMyAccountInfo, "GetUserInfoDataDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetRegisterCaptcha, "GetRegistCaptchaDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetRegisterCaptchaWithoutPwd, "GetRegistCaptchaWithoutPwdDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetLoginCaptchaWithoutPwd, "GetLoginCaptchaWithoutPwdDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetOrderCaptchaWithoutLogin, "GetOrderCaptchaWithoutLoginDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnRegistered, "RegistDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnRegisteredWithoutPwd, "RegistByCaptchaDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnMailRegistered, "OS_RegistDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnResetPasswordByMail, "ResetPasswordByMailDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnResetPassword, "ResetPasswordByPhoneDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnChangePassword, "UpdatePasswordDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnBindMobile, "BindPhoneDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnChangeNickName, "UpdateNickNameDidFinished"},
    };
    // A member has to be stored beforehand for the last check of this test to show that the
    // answers left it in place.
    storeMember("100000001");
    for (const auto& [answer, name] : answers) {
        SCOPED_TRACE(name);
        listener.heard.clear();
        (service().*answer)({Error::success(), accountReply("0", QVariantMap{}, "登录已失效", "001")});
        ASSERT_TRUE(heard(name));
        settle();
        // ASSERT rather than EXPECT, because the next lines index two entries and would read past
        // the end of a shorter list.
        ASSERT_EQ(accountNames(), (QStringList{"AuthorizeFaildDidFinished", QString::fromUtf8(name)}));
        // Both broadcasts must carry the same record, so a listener to either sees the same reply.
        EXPECT_EQ(listener.heard[0].record, listener.heard[1].record);
        EXPECT_EQ(listener.heard[1].message, QStringLiteral("登录已失效"));
    }
    EXPECT_EQ(settings().m_userID(), QStringLiteral("100000001")) << "the screens log out, not the answer";
}

// ---------------------------------------------------------------------------
// Whole exchanges with the stand-in server.

TEST_F(AccountTest, AMainlandMemberRegistersWithTheCodeTheServerSent)
{
    storeMember("");
    // Starts at true so that the later false can only come from the registration.
    facade().setHasPwd(true);
    TRVGetCaptchaWithoutPwdInputUIData code;
    code.setUserphone(QStringLiteral("13900139000"));
    facade().getRegistCaptchaWithoutPwdWithData(&code);
    ASSERT_TRUE(heard("GetRegistCaptchaWithoutPwdDidFinished"));

    TRVRegisterByCaptchaInputUIData data;
    data.setUserphone(QStringLiteral("13900139000"));
    data.setCaptcha(QStringLiteral("123456"));
    facade().registByCaptchaWithData(&data);
    ASSERT_TRUE(heard("RegistByCaptchaDidFinished"));
    settle();

    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_TRUE(facade().isLogin());
    EXPECT_EQ(settings().bindMobile(), QStringLiteral("13900139000"));
    EXPECT_FALSE(facade().hasPwd()) << "registered without a password";

    // A first password set with the registration code.
    TRVResetPasswordInputUIData reset;
    reset.setUserphone(QStringLiteral("13900139000"));
    reset.setUserNewPassword(QStringLiteral("secret1"));
    reset.setCaptcha(QStringLiteral("123456"));
    // The registration code is used a second time here, so the reset has to say where it came
    // from. The forgotten password test below leaves this unset, as its code was requested for a
    // reset.
    reset.setIsCaptchaByRegister(true);
    facade().resetPasswordByPhone(&reset);
    ASSERT_TRUE(heard("ResetPasswordByPhoneDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    // The flag has now gone from true to false by registering and back to true by the reset.
    EXPECT_TRUE(facade().hasPwd());
}

TEST_F(AccountTest, AHongKongMemberRegistersWithPasswordAndCode)
{
    storeMember("");
    TRVRegistCaptchaInputUIData code;
    // The number already includes the region prefix, 852 followed by 91234567, and the region is
    // given separately as well; the bound mobile is expected to keep the full form.
    code.setUserphone(QStringLiteral("85291234567"));
    code.setMobileRegion(QStringLiteral("852"));
    facade().getRegistCaptchaWithData(&code);
    ASSERT_TRUE(heard("GetRegistCaptchaDidFinished"));

    TRVRegistInputUIData_HMT data;
    data.setUserphone(QStringLiteral("85291234567"));
    data.setPassword(QStringLiteral("secret1"));
    data.setCaptcha(QStringLiteral("123456"));
    data.setMobileRegion(QStringLiteral("852"));
    facade().HMT_registWithData(&data);
    ASSERT_TRUE(heard("RegistDidFinished"));
    settle();
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_TRUE(facade().isLogin());
    EXPECT_EQ(settings().bindMobile(), QStringLiteral("85291234567"));
    EXPECT_TRUE(facade().hasPwd());
}

// The overseas screen reads the login state only after it closed itself.
TEST_F(AccountTest, AnEMailRegistrationStoresTheMemberRightAfterItsBroadcast)
{
    storeMember("");
    // Three states: empty if the broadcast never reached the callback, otherwise the login state
    // at that moment. An empty optional does not equal false, so the check below also fails when
    // the callback did not run.
    std::optional<bool> loggedInWhenHeard;
    listener.onHeard = [&](const QString& name, const TRVOutputUIData*) {
        if (name == QLatin1String("OS_RegistDidFinished"))
            loggedInWhenHeard = facade().isLogin();
    };
    TRVRegistInputUIData_OS data;
    data.setUsername(QStringLiteral("o'brien@example.com"));
    data.setPassword(QStringLiteral("secret1"));
    facade().OS_registWithData(&data);
    ASSERT_TRUE(heard("OS_RegistDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_EQ(loggedInWhenHeard, false);
    // No settle() comes before this, so the member has to be stored by the time heard() returns.
    EXPECT_TRUE(facade().isLogin());
}

TEST_F(AccountTest, AForgottenPasswordIsResetWithTheCodeAndTheNewOneLogsIn)
{
    storeMember("");
    // Starts at false so that the true after the reset is a real change.
    facade().setHasPwd(false);
    TRVSecretCaptchaInputUIData code;
    code.setUserphone(QStringLiteral("13800138000"));
    // The operation type decides which broadcast answers: 2 gives the one for a password reset, 1,
    // used in the next test, the one for rebinding.
    code.setOperationType(2);
    facade().getSecretCaptchaWithData(&code);
    ASSERT_TRUE(heard("GetSecretCaptchaForResetPasswordDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));

    TRVResetPasswordInputUIData reset;
    reset.setUserphone(QStringLiteral("13800138000"));
    reset.setUserNewPassword(QStringLiteral("trelvo2"));
    reset.setCaptcha(QStringLiteral("123456"));
    facade().resetPasswordByPhone(&reset);
    ASSERT_TRUE(heard("ResetPasswordByPhoneDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_TRUE(facade().hasPwd());

    // Drops the entries of the reset steps, so the wait below looks only at what the login brings.
    listener.heard.clear();
    TRVLoginInputUIData login;
    login.setUsername(QStringLiteral("13800138000"));
    login.setPassword(QStringLiteral("trelvo2"));
    facade().loginWithData(&login);
    ASSERT_TRUE(heard("LoginDidFinished"));
    settle();
    EXPECT_EQ(settings().m_userID(), QStringLiteral("100000001"));
}

// The device keeps its bound mobile and nickname until the next login brings the server's.
TEST_F(AccountTest, ANewMobileAndNicknameReachTheDeviceOnlyWithTheNextLogin)
{
    storeMember("100000001");
    settings().setBindMobile(QStringLiteral("13800138000"));
    TRVSecretCaptchaInputUIData code;
    code.setUserphone(QStringLiteral("13800138000"));
    code.setUserNewPhone(QStringLiteral("13900139000"));
    code.setMobileRegion(QStringLiteral("86"));
    code.setOperationType(1);
    facade().getSecretCaptchaWithData(&code);
    ASSERT_TRUE(heard("GetSecretCaptchaForReBindDidFinished"));

    TRVPhoneBindInputUIData bind;
    bind.setUserPhone(QStringLiteral("13800138000"));
    bind.setUserNewPhone(QStringLiteral("13900139000"));
    bind.setCaptcha(QStringLiteral("123456"));
    bind.setMobileRegion(QStringLiteral("86"));
    bind.setBindType(2);
    facade().bindPhoneWithData(&bind);
    ASSERT_TRUE(heard("BindPhoneDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));

    TRVNickNameInputDataUIData nick;
    // A quote and a comment mark would alter an SQL statement put together from text; the nickname
    // has to come back unchanged after the login.
    nick.setNickName(QStringLiteral("' OR 1=1 --"));
    facade().updateNickNameWithData(&nick);
    ASSERT_TRUE(heard("UpdateNickNameDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    // The server has accepted both changes by now, yet the device still shows the old values.
    EXPECT_EQ(settings().bindMobile(), QStringLiteral("13800138000"));
    EXPECT_EQ(settings().m_nickName(), QStringLiteral("旧昵称"));

    TRVLoginInputUIData login;
    // Logging in with the new number also proves that the server really rebound it.
    login.setUsername(QStringLiteral("13900139000"));
    login.setPassword(QStringLiteral("trelvo1"));
    facade().loginWithData(&login);
    ASSERT_TRUE(heard("LoginDidFinished"));
    settle();
    EXPECT_EQ(settings().bindMobile(), QStringLiteral("13900139000"));
    EXPECT_EQ(settings().m_nickName(), QStringLiteral("' OR 1=1 --")) << "stored and read back as text";
}

} // namespace
