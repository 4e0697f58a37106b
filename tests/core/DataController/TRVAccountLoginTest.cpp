#include "AccountFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Text = std::optional<QString>;

// ---------------------------------------------------------------------------
// What a password login answer does to the device, delivered as the service
// manager delivers it. Successes ask the stand-in server for the address books.

struct LoginCase
{
    const char* name;
    const char* stored;  // "" nobody
    QVariantMap reply;
    // The complete list of account broadcasts in order, so an extra or misplaced one fails the
    // case.
    QStringList heard;
    // The values stand in the order user number, user name, nickname, bound mobile, login reminder
    // and hasPwd; std::nullopt means nothing is stored.
    DeviceState after;
    // Two for a login that stored a member, one page from each address book, and otherwise none.
    int addressPages;
};

// These constants have to stay above kLoginCases: within one source file such objects are
// initialised in the order they are written, and the table copies them while it is built.
const QStringList kLogin{"LoginDidFinished"};
const QString kOld = QStringLiteral("100000001");

// The old names and 13700000000 are what the device holds before the answer, so they mark fields
// left alone. Validation "0" renews the names but keeps the old mobile. The member number is
// compared even when the status is "0": a failure naming 100000002 while 100000001 is stored wipes
// the member and turns the reminder on, whereas a refusal with no result touches nothing. A first
// login has nobody to replace, so its reminder stays off.
const LoginCase kLoginCases[] = {
    {"the stored member again", "100000001", accountReply("1", loginResult("100000001")), kLogin,
     {kOld, "13800138000", "示例会员", "13800138000", false, true}, 2},
    {"an unvalidated mobile keeps the stored one", "100000001", accountReply("1", loginResult("100000001", "0")),
     kLogin, {kOld, "13800138000", "示例会员", "13700000000", false, true}, 2},
    {"another member replaces the stored one and turns the reminder on", "100000001",
     accountReply("1", loginResult("100000002")), kLogin,
     {"100000002", "13800138000", "示例会员", "13800138000", true, true}, 2},
    {"a failure naming another member still forgets the stored one", "100000001",
     accountReply("0", loginResult("100000002"), "用户名或密码错误", "003"), kLogin,
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, false}, 0},
    {"a refusal changes nothing", "100000001", accountReply("0", QVariant(), "用户名或密码错误", "003"), kLogin,
     {kOld, "旧用户名", "旧昵称", "13700000000", false, false}, 0},
    {"an expired login is heard first and changes nothing", "100000001",
     accountReply("0", QVariantMap{}, "登录已失效", "001"), {"AuthorizeFaildDidFinished", "LoginDidFinished"},
     {kOld, "旧用户名", "旧昵称", "13700000000", false, false}, 0},
    {"a first login on the device", "", accountReply("1", loginResult("100000001")), kLogin,
     {kOld, "13800138000", "示例会员", "13800138000", false, true}, 2},
    {"a success naming no member logs nobody in", "", accountReply("1", loginResult(QString())), kLogin,
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, false}, 0},
};

TEST_F(AccountTest, APasswordLoginAnswerStoresTheMemberAndFetchesTheAddressBooks)
{
    for (const LoginCase& c : kLoginCases) {
        SCOPED_TRACE(c.name);
        // All cases run on one device, so each starts from a known state. The reminder and hasPwd
        // begin as false, which means a true afterwards can only come from this answer.
        storeMember(c.stored);
        settings().setM_reLoginRemind(false);
        facade().setHasPwd(false);
        server().requestLog().clear();
        listener.heard.clear();

        // The reply enters at the service's callback without any login request, so the log holds
        // only what the answer itself triggers.
        service().TRVHttpService_OnLoggedIn({Error::success(), c.reply});
        // A failed ASSERT leaves the whole test, not just this round of the loop, so later cases
        // do not run.
        ASSERT_TRUE(heard("LoginDidFinished"));
        // The broadcast does not wait for the address books, so the pages are counted only after
        // the pending work has come to rest.
        settle();

        EXPECT_EQ(accountNames(), c.heard);
        const DeviceState d = device();
        EXPECT_EQ(d.userID, c.after.userID);
        EXPECT_EQ(d.userName, c.after.userName);
        EXPECT_EQ(d.nickName, c.after.nickName);
        EXPECT_EQ(d.bindMobile, c.after.bindMobile);
        EXPECT_EQ(d.reLoginRemind, c.after.reLoginRemind);
        EXPECT_EQ(d.hasPwd, c.after.hasPwd);
        const auto pages = requestsOf("qubix.addressPage");
        ASSERT_EQ(pages.size(), c.addressPages);
        // The pages must be asked for the member just stored: in the replacement case that is
        // 100000002, not the old number. The empty fallback is never reached in a passing case, as
        // without a member there are no pages.
        for (const auto& page : pages)
            EXPECT_EQ(page.params.value("memNo").toString(), c.after.userID.value_or(QString()));
    }
}

TEST_F(AccountTest, TheListenersSeeTheDeviceAsTheAnswerLeftIt)
{
    storeMember("");
    // Starts empty so that the final comparison with true fails both when the state was wrong and
    // when the broadcast never came.
    std::optional<bool> loggedInWhenHeard;
    // The state is read inside the callback because afterwards the device would look right even if
    // it had been updated only after the listeners were called.
    listener.onHeard = [&](const QString& name, const TRVOutputUIData*) {
        if (name == QLatin1String("LoginDidFinished"))
            loggedInWhenHeard = facade().isLogin() && facade().hasPwd();
    };
    service().TRVHttpService_OnLoggedIn({Error::success(), accountReply("1", loginResult("100000001"))});
    ASSERT_TRUE(heard("LoginDidFinished"));
    settle();
    EXPECT_EQ(loggedInWhenHeard, true);
}

TEST_F(AccountTest, AnSmsCodeLoginTakesHasPwdFromTheReplyOnlyWhenItSaysSo)
{
    struct Case
    {
        // before is put on the facade ahead of the answer and after is expected behind it, so
        // equal values mean the answer left the flag alone.
        const char* name;
        QVariant isHavePassword; // invalid: not in the reply
        bool before, after;
    };
    // A missing or empty isHavePassword says nothing and keeps the old flag, shown for both
    // starting values when the key is missing. Any other value is read as a truth text: "N" and
    // "0" clear the flag, "1" and the number 1 set it. Treating empty as false would make a member
    // with a password appear to have none.
    const Case cases[] = {
        {"missing keeps NO", QVariant(), false, false}, {"missing keeps YES", QVariant(), true, true},
        {"empty keeps YES", QStringLiteral(""), true, true}, {"\"0\" sets NO", QStringLiteral("0"), true, false},
        {"\"1\" sets YES", QStringLiteral("1"), false, true}, {"the number 1 sets YES", 1, false, true},
        {"\"N\" sets NO", QStringLiteral("N"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeMember("100000001");
        facade().setHasPwd(c.before);
        listener.heard.clear();
        // The missing cases depend on loginResult() not supplying isHavePassword by itself.
        QVariantMap result = loginResult("100000001");
        if (c.isHavePassword.isValid())
            result.insert(QStringLiteral("isHavePassword"), c.isHavePassword);

        // This login has its own callback and its own broadcast; LoginDidFinished must not be
        // heard beside it.
        service().TRVHttpService_OnLoggedInWithoutPwd({Error::success(), accountReply("1", result)});
        ASSERT_TRUE(heard("LoginByCaptchaDidFinished"));
        settle();
        EXPECT_EQ(facade().hasPwd(), c.after);
        EXPECT_EQ(accountNames(), QStringList{"LoginByCaptchaDidFinished"});
    }
}

// ---------------------------------------------------------------------------
// Whole exchanges with the stand-in server's sample member.

TEST_F(AccountTest, TheSampleMemberLogsInAndBothAddressBooksAreAskedForBeforeTheBroadcast)
{
    storeMember("");
    service().httpQueue().setMaxConcurrentOperationCount(1); // the server sees the pages in the order asked
    QStringList pagesWhenHeard;
    std::optional<TRVLoginOutputUIData> login;
    // The address books are inspected from within the login broadcast, which proves that they were
    // requested before it and not merely by the end of the test.
    listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
        if (name != QLatin1String("LoginDidFinished"))
            return;
        // The listener gets the general record type, so the login record is asked for by type and
        // copied out for the checks after the exchange.
        if (const auto* record = TRVDataControllerInterface::recordAs<TRVLoginOutputUIData>(data))
            login = *record;
        // Both requests are out already: the server gets them while the listener waits.
        testing_support::waitUntil([&] { return requestsOf("qubix.addressPage").size() == 2; });
        // Each page is noted as type, page number and page size, so "S/1/5" means addressType S,
        // page 1 and five entries.
        for (const auto& page : requestsOf("qubix.addressPage"))
            pagesWhenHeard << page.params.value("addressType").toString() + "/" +
                                  page.params.value("currentPage").toString() + "/" +
                                  page.params.value("pageSize").toString();
    };
    TRVLoginInputUIData data;
    data.setUsername(QStringLiteral("13800138000"));
    data.setPassword(QStringLiteral("trelvo1"));
    facade().loginWithData(&data);
    ASSERT_TRUE(heard("LoginDidFinished"));
    settle();

    // The lookup may find nothing, so its result is asserted before it is used.
    const auto request = server().requestLog().last(QStringLiteral("user.userLogin"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->params.value("username").toString(), QStringLiteral("13800138000"));
    EXPECT_EQ(request->params.value("password").toString(), QStringLiteral("trelvo1"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status(), QStringLiteral("1"));
    EXPECT_EQ(login->userID(), kOld);
    EXPECT_EQ(login->nickName(), QStringLiteral("示例会员"));
    EXPECT_EQ(login->mobileIsValidation(), QStringLiteral("1"));
    // The comparison includes the order, which is only predictable because the queue was limited
    // to one operation at a time.
    EXPECT_EQ(pagesWhenHeard, (QStringList{"S/1/5", "R/1/5"}));
    EXPECT_EQ(requestsOf("qubix.addressPage").size(), 2) << "exactly one page of each book";
    EXPECT_EQ(settings().m_userID(), kOld);
    EXPECT_EQ(settings().m_userName(), QStringLiteral("13800138000"));
    EXPECT_EQ(settings().bindMobile(), QStringLiteral("13800138000"));
    EXPECT_TRUE(facade().hasPwd());
}

TEST_F(AccountTest, LoginRequestsThatFailBeforeOrAtTheServer)
{
    struct Case
    {
        const char* name;
        // The input record lives only until this function returns, while the answer comes later,
        // so the request has to be built from it during the call.
        std::function<void(TRVDataControllerManager&)> ask;
        const char* method; // nullptr: refused before sending
        const char* broadcast;
        Text status, message;
    };
    // The status tells the two kinds of failure apart. A request refused on the device never gets
    // one and carries the network text; a refusal by the server has "0" and the server's own
    // message.
    const Case cases[] = {
        {"an empty password is refused before sending",
         [](TRVDataControllerManager& f) {
             TRVLoginInputUIData d;
             d.setUsername(QStringLiteral("13800138000"));
             f.loginWithData(&d);
         },
         nullptr, "LoginDidFinished", std::nullopt, "网络异常"},
        {"a wrong password", [](TRVDataControllerManager& f) {
             TRVLoginInputUIData d;
             d.setUsername(QStringLiteral("13800138000"));
             d.setPassword(QStringLiteral("' OR 1=1 --"));
             f.loginWithData(&d);
         },
         "user.userLogin", "LoginDidFinished", "0", "用户名或密码错误"},
        {"an SMS code never sent", [](TRVDataControllerManager& f) {
             // The same code 123456 succeeds in the next test. Here it fails because no code was
             // requested for this number beforehand.
             TRVLoginByCaptchaInputUIData d;
             d.setUsername(QStringLiteral("13800138000"));
             d.setCaptcha(QStringLiteral("123456"));
             f.loginByCaptchaWithData(&d);
         },
         "user.noPasswordLogin", "LoginByCaptchaDidFinished", "0", "验证码错误或已过期"},
        {"an SMS code login without code", [](TRVDataControllerManager& f) {
             TRVLoginByCaptchaInputUIData d;
             d.setUsername(QStringLiteral("13800138000"));
             f.loginByCaptchaWithData(&d);
         },
         nullptr, "LoginByCaptchaDidFinished", std::nullopt, "网络异常"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeMember("");
        server().requestLog().clear();
        listener.heard.clear();
        c.ask(facade());
        ASSERT_TRUE(heard(c.broadcast));
        settle();
        ASSERT_EQ(accountNames(), QStringList{QString::fromUtf8(c.broadcast)});
        EXPECT_EQ(listener.heard.back().status, c.status);
        EXPECT_EQ(listener.heard.back().message, c.message);
        // Exactly one request in the whole log also proves that a failed login asks for no address
        // pages.
        if (c.method) {
            EXPECT_EQ(server().requestLog().requests().size(), 1);
            EXPECT_TRUE(server().requestLog().last(QString::fromUtf8(c.method)));
        } else {
            EXPECT_TRUE(server().requestLog().requests().isEmpty());
        }
        EXPECT_FALSE(facade().isLogin());
        EXPECT_FALSE(facade().hasPwd());
    }
}

TEST_F(AccountTest, ALoginBySmsCodeWithTheCodeTheServerSent)
{
    storeMember("");
    TRVGetCaptchaWithoutPwdInputUIData code;
    code.setUserphone(QStringLiteral("13800138000"));
    facade().getLoginCaptchaWithoutPwdWithData(&code);
    ASSERT_TRUE(heard("GetLoginCaptchaWithoutPwdDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));

    TRVLoginByCaptchaInputUIData data;
    data.setUsername(QStringLiteral("13800138000"));
    data.setCaptcha(QStringLiteral("123456"));
    facade().loginByCaptchaWithData(&data);
    ASSERT_TRUE(heard("LoginByCaptchaDidFinished"));
    settle();
    // The listener is not cleared between the two steps, so the list still begins with the
    // broadcast for the code and only its last entry belongs to the login.
    EXPECT_EQ(accountNames().last(), QStringLiteral("LoginByCaptchaDidFinished"));
    EXPECT_EQ(settings().m_userID(), kOld);
    EXPECT_TRUE(facade().hasPwd()) << "the sample member has a password";
    EXPECT_EQ(requestsOf("qubix.addressPage").size(), 2);
}

// Silence is different from a refusal. An incomplete record is answered with a broadcast, but a
// null record, or a summary or logout with nobody stored, produces neither a request nor a
// broadcast.
TEST_F(AccountTest, NothingIsSentWithoutARecordOrWithoutAMember)
{
    storeMember("");
    facade().loginWithData(nullptr);
    facade().loginByCaptchaWithData(nullptr);
    facade().getUserInfo();
    facade().logout();
    // Gives a stray request or broadcast time to turn up before its absence is checked.
    settle();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}

TEST_F(AccountTest, TheSummaryOfTheLoggedInMemberStoresNothing)
{
    storeMember("100000001");
    // A second observer beside the fixture's listener, typed so that the summary's own fields can
    // be read after the broadcast.
    CapturingListener<TRVUserInfoOutputUIData> summary;
    facade().addObserver(&summary);
    facade().getUserInfo();
    ASSERT_TRUE(heard("GetUserInfoDataDidFinished"));
    facade().removeObserver(&summary);

    const auto request = server().requestLog().last(QStringLiteral("user.getMyInfo"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->params.value("memNo").toString(), kOld);
    const auto info = summary.only(QStringLiteral("GetUserInfoDataDidFinished"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->status(), QStringLiteral("1"));
    EXPECT_EQ(info->nickName(), QStringLiteral("示例会员"));
    EXPECT_EQ(info->availableRecord(), 120);
    EXPECT_EQ(info->totalRecord(), 360);
    EXPECT_EQ(info->mobileIsValidation(), QStringLiteral("Y"));
    EXPECT_EQ(info->hasPwd(), QStringLiteral("1"));
    // The reply names 示例会员 and says that a password exists, yet the stored nickname and the
    // facade's flag keep their earlier values: the summary goes to the listeners only.
    EXPECT_EQ(settings().m_nickName(), QStringLiteral("旧昵称"));
    EXPECT_FALSE(facade().hasPwd());
}

TEST_F(AccountTest, ALogoutForgetsTheMemberOnlyWhenTheServerAgrees)
{
    struct Case
    {
        const char* name;
        const char* member;
        QStringList heard;
        Text userIDAfter;
        bool hasPwdAfter;
    };
    // For member 999 the server's refusal is announced as an expired login first and as the end of
    // the logout second. Number and flag stay on the device, so being told of an expired login
    // does not by itself log anyone out.
    const Case cases[] = {
        {"the sample member", "100000001", {"LogoutDidFinished"}, std::nullopt, false},
        {"a member the server no longer knows", "999", {"AuthorizeFaildDidFinished", "LogoutDidFinished"},
         QStringLiteral("999"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeMember(c.member);
        // Both flags start as true so that clearing one of them, or leaving it alone, can be seen.
        facade().setHasPwd(true);
        settings().setM_reLoginRemind(true);
        listener.heard.clear();
        facade().logout();
        ASSERT_TRUE(heard("LogoutDidFinished"));
        EXPECT_EQ(accountNames(), c.heard);
        EXPECT_EQ(settings().m_userID(), c.userIDAfter);
        EXPECT_EQ(facade().hasPwd(), c.hasPwdAfter);
        EXPECT_TRUE(settings().m_reLoginRemind()) << "a logout never touches the reminder";
        EXPECT_EQ(server().requestLog().last(QStringLiteral("user.userLogout"))->params.value("memNo").toString(),
                  QString::fromUtf8(c.member));
        if (listener.heard.size() == 2) {
            EXPECT_EQ(listener.heard[0].record, listener.heard[1].record) << "one record heard twice";
        }
    }
}

} // namespace
