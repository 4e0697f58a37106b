/*
 * Feeds hand-built server replies and errors straight to the converters of
 * TRVUserInfoDataController and reads the typed records they return; no device state or server
 * takes part. A reply has two layers: an envelope with status, error code and message, and a
 * nested result map with the member's fields. Field getters return optional text, so an absent
 * value and an empty one are different outcomes, and the expectations depend on that. The cases
 * also cover how a status can be rewritten during conversion, what a record's copy leaves behind,
 * and how texts become numbers or truth values.
 */
#include "AccountTestSupport.h"
#include "WaybillTestSupport.h"

#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "DataController/UserInfo/TRVUserInfoDataController.h"

#include "Error.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Text = std::optional<QString>;

} // namespace

TEST(AccountConversion, ALoginReplyFillsEveryFieldFromResult)
{
    // The member number goes in as a 64-bit number although servers may also send text; the record
    // holds text either way, so 12345 must come out as "12345".
    QVariantMap result = loginResult(qlonglong(12345));
    result.insert(QStringLiteral("name"), jsonNull());
    result.insert(QStringLiteral("isHavePassword"), QStringLiteral("0"));
    // No error code is passed here, and the record is still expected to hold an empty text rather
    // than no value. The case table of the next test relies on the same default.
    const auto reply = accountReply("1", result, "登录成功");

    const TRVLoginByCaptchaOutputUIData r = TRVUserInfoDataController().loginByCaptchaWithDictionary(reply, Error::success());
    EXPECT_EQ(r.status(), QStringLiteral("1"));
    EXPECT_EQ(r.errorCode(), QStringLiteral(""));
    EXPECT_EQ(r.message(), QStringLiteral("登录成功")) << "the envelope's message";
    EXPECT_EQ(r.loginMessage(), QStringLiteral("密码过于简单")) << "the message inside result";
    EXPECT_EQ(r.userID(), QStringLiteral("12345")) << "a number arrives as its digits";
    EXPECT_EQ(r.nickName(), QStringLiteral("")) << "null arrives as the empty text";
    EXPECT_EQ(r.username(), QStringLiteral("13800138000"));
    EXPECT_EQ(r.mobilePhone(), QStringLiteral("13800138000"));
    EXPECT_EQ(r.telePhone(), QStringLiteral("021-5555"));
    EXPECT_EQ(r.mail(), QStringLiteral("member@example.com"));
    EXPECT_EQ(r.mobileIsValidation(), QStringLiteral("1"));
    EXPECT_EQ(r.isStrongPass(), QStringLiteral("0"));
    EXPECT_EQ(r.isMonthlyCard(), QStringLiteral("N"));
    EXPECT_EQ(r.hasPwd(), QStringLiteral("0"));
    EXPECT_FALSE(r.dataDictionary());

    // The same reply goes through the password login converter, which must read the shared fields
    // exactly as the SMS code converter does.
    const TRVLoginOutputUIData plain = TRVUserInfoDataController().loginDataWithWithDictionary(reply, Error::success());
    EXPECT_EQ(plain.userID(), r.userID());
    EXPECT_EQ(plain.loginMessage(), r.loginMessage());
}

// Every converter of the family shares the envelope rule; the cases run through
// the login, the summary, a registration and a plain answer.
TEST(AccountConversion, TheEnvelopeRuleHoldsForFailuresAndMissingParts)
{
    // In the expected texts std::nullopt means the record has no value, while "" means it has one
    // that is empty. The comparison keeps the two apart, so they can't be swapped in the table.
    struct Case
    {
        const char* name;
        QVariantMap reply;
        Error error;
        Text status, errorCode, message;
    };
    // The network text steps in for the message in two situations: an error came with the reply,
    // or the reply brought no message. Only the message is replaced. In the transport error case
    // the reply's status "1" and empty error code pass through unchanged beside 网络异常, so the
    // status alone does not tell a screen that the exchange failed.
    const Case cases[] = {
        {"refused arguments: no reply at all", {}, refusedArguments(), std::nullopt, std::nullopt, "网络异常"},
        {"a transport error hides the server's message",
         accountReply("1", loginResult("100000001"), "ok"), Error(QStringLiteral("net"), 99, QStringLiteral("x")),
         "1", "", "网络异常"},
        {"a refusal keeps the server's message", accountReply("0", QVariant(), "用户名或密码错误", "003"),
         Error::success(), "0", "003", "用户名或密码错误"},
        {"an expired login", accountReply("0", QVariantMap{}, "登录已失效", "001"), Error::success(), "0", "001",
         "登录已失效"},
        {"a refusal without a message tells of the network", QVariantMap{{"status", "0"}}, Error::success(), "0",
         std::nullopt, "网络异常"},
        {"a reply that could not be read (only what the request adds)",
         QVariantMap{{"method", "user.userLogin"}, {"region_code", "CN"}}, Error::success(), std::nullopt,
         std::nullopt, "网络异常"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRVUserInfoDataController converter;
        // The array stores base-class values, so whatever fields a converter adds are cut off on
        // the way in. That does no harm here because only the envelope getters are compared.
        const TRVOutputUIData records[] = {
            converter.loginDataWithWithDictionary(c.reply, c.error),
            converter.userInfoWithDictionary(c.reply, c.error),
            converter.registDataWithoutPwdWithDictionary(c.reply, c.error),
            converter.bindPhoneDataWithDictionary(c.reply, c.error),
        };
        // A failing expectation reports the case name but not which of the converters produced the
        // record.
        for (const TRVOutputUIData& r : records) {
            EXPECT_EQ(r.status(), c.status);
            EXPECT_EQ(r.errorCode(), c.errorCode);
            EXPECT_EQ(r.message(), c.message);
        }
    }
}

TEST(AccountConversion, AReplyWithoutResultLeavesEveryFieldAbsent)
{
    // An invalid QVariant stands for a missing result. Every member field must then be
    // std::nullopt, unlike a null inside an existing result, which becomes the empty text in the
    // first test.
    const auto reply = accountReply("0", QVariant(), "失败", "003");
    const TRVLoginOutputUIData r = TRVUserInfoDataController().loginDataWithWithDictionary(reply, Error::success());
    EXPECT_EQ(r.status(), QStringLiteral("0"));
    EXPECT_EQ(r.message(), QStringLiteral("失败"));
    for (const Text& field : {r.userID(), r.username(), r.nickName(), r.mobilePhone(), r.telePhone(), r.mail(),
                              r.mobileIsValidation(), r.isStrongPass(), r.isMonthlyCard(), r.loginMessage()})
        EXPECT_EQ(field, std::nullopt);
}

// A screen closes the login or registration form on "1"; without a member
// number the device is not logged in, so such a reply must not read as success.
TEST(AccountConversion, ASuccessThatNamesNoMemberIsAFailure)
{
    // An invalid memNo means the key is left out of the result altogether; the other values are
    // inserted as they are.
    struct Case
    {
        const char* name;
        QVariant memNo;
        QString message;
        Text status, expectedMessage;
    };
    // The envelope always arrives with status "1". Without a usable memNo it is turned into "0",
    // and the message follows the failure rule: an empty one becomes 网络异常, while 注册成功 is kept even
    // though the status now says failure. With "100000009" nothing is rewritten, so the message
    // stays empty and no network text appears.
    const Case cases[] = {
        {"no memNo, no message", QVariant(), "", "0", "网络异常"},
        {"empty memNo keeps the server's message", QString(""), "注册成功", "0", "注册成功"},
        {"null memNo", jsonNull(), "", "0", "网络异常"},
        {"a member number", QStringLiteral("100000009"), "", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap result{{"mobile", "13900139000"}, {"mobileIsValidation", "1"}};
        if (c.memNo.isValid())
            result.insert(QStringLiteral("memNo"), c.memNo);
        // The error code "000" is sent on purpose: the rewritten failure has to drop it, which an
        // empty code would show less clearly.
        const auto reply = accountReply("1", result, c.message, "000");
        const TRVUserInfoDataController converter;
        const TRVOutputUIData records[] = {
            converter.loginDataWithWithDictionary(reply, Error::success()),
            converter.loginByCaptchaWithDictionary(reply, Error::success()),
            converter.registDataWithDictionary(reply, Error::success()),
            converter.registDataWithoutPwdWithDictionary(reply, Error::success()),
            converter.OS_registDataWithDictionary(reply, Error::success()),
        };
        for (const TRVOutputUIData& r : records) {
            EXPECT_EQ(r.status(), c.status);
            EXPECT_EQ(r.message(), c.expectedMessage);
            // Error code "001" is how an expired login is told in these tests, so a failure made
            // up by the converter must carry no code at all. The code is not checked for the real
            // success.
            if (c.status == QLatin1String("0")) {
                EXPECT_EQ(r.errorCode(), std::nullopt) << "never mistaken for an expired login";
            }
        }
    }
}

TEST(AccountConversion, TheSummaryTurnsPointsAndAmountsIntoWholeNumbers)
{
    // pointVal is a QVariant because the server may send text, a number, null or nothing, and each
    // has to end as a plain qint64 without an absent state.
    struct Case
    {
        const char* name;
        QVariant pointVal;
        qint64 expected;
    };
    // Text is read from its leading digits and stops at the first other character: "42分" gives 42
    // and "abc" gives 0. The last case, 5000000000, lies above the 32-bit limit of 2147483647, so
    // narrowing the field or an intermediate value to int would break it.
    const Case cases[] = {
        {"missing", QVariant(), 0},          {"text", QStringLiteral("35"), 35},
        {"number", 120, 120},                {"empty text", QStringLiteral(""), 0},
        {"null", jsonNull(), 0},             {"leading digits", QStringLiteral("42分"), 42},
        {"no digits", QStringLiteral("abc"), 0}, {"beyond 32 bits", qlonglong(5000000000), 5000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other amounts mix forms deliberately: sumAmt is the text "3" while effeAmt is the
        // number 2, and both must arrive as numbers.
        QVariantMap result{{"name", "示例会员"},    {"mobile", "13800138000"}, {"totalPointVal", 360},
                           {"gradeCode", "G1"},     {"gradeName", "银卡"},     {"sumAmt", "3"},
                           {"effeAmt", 2},          {"mobileIsValidation", "Y"}, {"isMonthlyCard", "N"},
                           {"isHavePassword", "1"}};
        if (c.pointVal.isValid())
            result.insert(QStringLiteral("pointVal"), c.pointVal);
        const TRVUserInfoOutputUIData r =
            TRVUserInfoDataController().userInfoWithDictionary(accountReply("1", result), Error::success());
        EXPECT_EQ(r.availableRecord(), c.expected);
        EXPECT_EQ(r.totalRecord(), 360);
        EXPECT_EQ(r.totalAmount(), 3);
        EXPECT_EQ(r.effectAmount(), 2);
        EXPECT_EQ(r.nickName(), QStringLiteral("示例会员"));
        EXPECT_EQ(r.mobile(), QStringLiteral("13800138000"));
        EXPECT_EQ(r.gradeCode(), QStringLiteral("G1"));
        EXPECT_EQ(r.gradeName(), QStringLiteral("银卡"));
        EXPECT_EQ(r.mobileIsValidation(), QStringLiteral("Y")) << "carried as the server writes it";
        EXPECT_EQ(r.isMonthlyCard(), QStringLiteral("N"));
        EXPECT_EQ(r.hasPwd(), QStringLiteral("1"));
    }
}

TEST(AccountConversion, RegistrationAndResetRecordsCarryTheirFields)
{
    // One result serves all the registration converters, so differences between the records come
    // from the converters and not from the input.
    const QVariantMap result{{"memNo", "100000002"}, {"mobile", "13900139000"}, {"mobileIsValidation", "0"},
                             {"isHavePassword", "0"}, {"userName", "13900139000"}};
    const auto reply = accountReply("1", result);
    const TRVUserInfoDataController converter;

    const TRVRegistOutputUIData regist = converter.registDataWithDictionary(reply, Error::success());
    EXPECT_EQ(regist.userID(), QStringLiteral("100000002"));
    EXPECT_EQ(regist.mobilePhone(), QStringLiteral("13900139000"));
    EXPECT_EQ(regist.mobileIsValidation(), QStringLiteral("0"));

    const TRVRegisterByCaptchaOutputUIData byCode = converter.registDataWithoutPwdWithDictionary(reply, Error::success());
    EXPECT_EQ(byCode.userID(), QStringLiteral("100000002"));
    EXPECT_EQ(byCode.hasPwd(), QStringLiteral("0"));

    EXPECT_EQ(converter.OS_registDataWithDictionary(reply, Error::success()).userID(), QStringLiteral("100000002"));
    // The reply does name a member, yet this converter leaves userID absent and still reports "1".
    // The rule that a success needs a member number therefore does not apply to it.
    const TRVRegistOutputUIData_HMT hmt = converter.HMT_registDataWithDictionary(reply, Error::success());
    EXPECT_EQ(hmt.status(), QStringLiteral("1"));
    EXPECT_EQ(hmt.userID(), std::nullopt) << "this form carries the envelope only";

    // The result holds no memNo. Under the login rule this status would turn into "0"; here it
    // must stay "1".
    const auto reset = converter.resetPasswordByPhoneDataWithDictionary(
        accountReply("1", QVariantMap{{"isHavePassword", "1"}}), Error::success());
    EXPECT_EQ(reset.hasPassword(), QStringLiteral("1"));
    EXPECT_EQ(reset.status(), QStringLiteral("1")) << "the reset names no member and needs none";
}

TEST(AccountConversion, ACopyKeepsTheMembersFieldsButNotTheAnswer)
{
    // The original is given a refusal with code and message, so an envelope carried over by
    // mistake would show up in the copy instead of looking like an unset one.
    QVariantMap result = loginResult("100000001");
    result.insert(QStringLiteral("isHavePassword"), QStringLiteral("1"));
    const TRVLoginByCaptchaOutputUIData original = TRVUserInfoDataController().loginByCaptchaWithDictionary(
        accountReply("0", result, "登录已失效", "001"), Error::success());

    const TRVLoginByCaptchaOutputUIData copy = original.copy();
    EXPECT_EQ(copy.hasPwd(), QStringLiteral("1"));
    EXPECT_EQ(copy.loginMessage(), QStringLiteral("密码过于简单"));
    EXPECT_EQ(copy.userID(), QStringLiteral("100000001"));
    EXPECT_EQ(copy.isMonthlyCard(), original.isMonthlyCard());
    EXPECT_EQ(copy.status(), std::nullopt);
    EXPECT_EQ(copy.errorCode(), std::nullopt);
    EXPECT_EQ(copy.message(), std::nullopt);

    // Calling through the base reference selects the plain login record's own copy(), which has to
    // drop the envelope in the same way.
    const TRVLoginOutputUIData plain = static_cast<const TRVLoginOutputUIData&>(original).copy();
    EXPECT_EQ(plain.username(), original.username());
    EXPECT_EQ(plain.status(), std::nullopt);
}

// The table fits one reading rule: skip leading blanks, one sign and zeros, then look at the next
// character. A digit from 1 to 9 or a letter such as Y or T means true, anything else or the end
// of the text means false. So "  +007" reaches 7 and is true, "000" runs out and is false, and
// "0x1" stops at x and is false.
TEST(AccountConversion, TruthTextsReadAsTheServerMeansThem)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true},   {"0", false},   {"Y", true},    {"yes", true},  {"true", true}, {"T", true},
        {"N", false},  {"false", false}, {"", false},  {"  +007", true}, {"-1", true}, {"000", false},
        {"0x1", false}, {" 9", true},  {"abc", false}, {"+", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TRVUserInfoDataController::truthValue(QString::fromUtf8(text)), expected);
    }
}
