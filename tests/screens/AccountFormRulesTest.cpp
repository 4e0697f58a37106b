// The shared rules of the account forms, without widgets.
#include "ScreenTestSupport.h"

#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"

#include <optional>
#include <utility>

namespace FormRules = TRVAccountFormRules;

namespace {

// Checks the text, masking and timing rules of the account forms by calling FormRules directly.
// Most tests walk a table of inputs and expected results; SCOPED_TRACE or a streamed value names
// the failing row, and EXPECT lets the remaining rows run. The last two tests build a
// TRVCaptchaButtonCountdown, which turns a policy and elapsed time into ticks and an end. The
// final one moves time by hand through testing_support::clock(), so its steps depend on the
// advances before them.
TEST(AccountFormRules, TheTextAfterAnEditIsWhatTheButtonsFollow)
{
    struct Case
    {
        const char* name;
        QString before;
        int location, length;
        QString replacement, after;
    };
    const Case cases[] = {
        {"first character", "", 0, 0, "1", "1"},
        {"appended", "138", 3, 0, "0", "1380"},
        {"last character deleted", "1", 0, 1, "", ""},
        {"middle replaced", "13800", 1, 2, "99", "19900"},
        {"paste over all", "abc", 0, 3, "123456", "123456"},
        {"a range past the end is cut to the text", "12", 1, 9, "x", "1x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The range is removed and the replacement put in its place: "13800" from 1 for 2 loses
        // "38" and becomes "1" + "99" + "00". A length beyond the text stops at its end, so "12"
        // from 1 for 9 loses just the "2".
        EXPECT_EQ(FormRules::textAfterEdit(c.before, c.location, c.length, c.replacement), c.after);
    }
}

TEST(AccountFormRules, FilledCodeLengthAndMissingFields)
{
    EXPECT_TRUE(FormRules::isFilled(QStringLiteral(" "))) << "blanks are filled";
    EXPECT_FALSE(FormRules::isFilled(QString()));
    EXPECT_TRUE(FormRules::fitsCaptchaField(QStringLiteral("1234567890")));
    // The field holds up to ten characters, more than the six of a complete code, so the two
    // limits are checked apart.
    EXPECT_FALSE(FormRules::fitsCaptchaField(QStringLiteral("12345678901")));
    // Exactly six characters pass, and letters count as well as digits. The first pair is spelled
    // out so the list's element type can be deduced.
    for (const auto& [code, six] : {std::pair{"12345", false}, {"123456", true}, {"abcdef", true}, {"1234567", false}})
        EXPECT_EQ(FormRules::hasCaptchaLength(QString::fromLatin1(code)), six) << code;

    // The style comes last with a default, so the Chinese rows can leave it out.
    struct Case
    {
        const char* name;
        QList<FormRules::RequiredField> fields;
        QString suffix, message;
        TRVWritingStyle style = TRVWritingStyle::Chinese;
    };
    const Case cases[] = {
        {"all empty, in the given order", {{"新手机号", ""}, {"验证码", ""}, {"旧手机号", ""}}, "必填",
         "新手机号,验证码,旧手机号必填"},
        {"one empty", {{"旧密码", "x"}, {"新密码", ""}}, "必填", "新密码必填"},
        {"no suffix on the reset form", {{"手机号", ""}, {"验证码", ""}, {"密码", ""}}, "", "手机号,验证码,密码"},
        {"nothing missing", {{"旧密码", "a"}, {"新密码", "b"}}, "必填", ""},
        {"English parts its names with a comma and a blank", {{"E-mail", ""}, {"Password", ""}}, " required",
         "E-mail, Password required", TRVWritingStyle::English},
        {"English, one name", {{"Old password", "x"}, {"New password", ""}}, " required", "New password required",
         TRVWritingStyle::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names of empty fields are joined in list order and the suffix follows once. With nothing
        // missing the result is empty, without even the suffix, so "必填" never stands alone.
        EXPECT_EQ(FormRules::missingFieldsMessage(c.fields, c.suffix, c.style), c.message);
    }
}

TEST(AccountFormRules, CountdownSecondsAndTitles)
{
    // Milliseconds elapsed against seconds left. Only whole seconds count: 1999 holds one, giving
    // 60 - 1 = 59. Past the minute the result stays 0, and a slightly negative time still gives
    // 60.
    const std::pair<qint64, int> cases[] = {{0, 60}, {999, 60}, {1000, 59}, {1999, 59}, {59'000, 1}, {59'999, 1},
                                            {60'000, 0}, {90'000, 0}, {-5, 60}};
    for (const auto& [elapsed, left] : cases)
        EXPECT_EQ(FormRules::secondsLeft(elapsed), left) << elapsed;
    EXPECT_EQ(FormRules::countdownTitle(59), QStringLiteral("59秒后重发"));
    EXPECT_EQ(FormRules::countdownTitle(1), QStringLiteral("1秒后重发"));
}

// The account screen's phone row: never a stray value when the opener knows no number.
TEST(AccountFormRules, ThePhoneRowSaysWhetherANumberIsBound)
{
    struct Case
    {
        const char* name;
        bool bound;
        QString phone, row;
    };
    const Case cases[] = {
        {"bound eleven digits", true, "13800138000", "已绑定手机号138****8000"},
        {"known but not bound", false, "13800138000", "未绑定手机号"},
        {"no number from the opener", false, "", "未绑定手机号"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag decides, not the number: the same phone reads as unbound when the flag is
        // false. A bound number keeps its first three and last four digits.
        EXPECT_EQ(FormRules::phoneRowText(c.bound, c.phone), c.row);
    }
}

TEST(AccountFormRules, TheFourMobileRegionsInOrder)
{
    QStringList shown;
    for (const FormRules::MobileRegion& region : FormRules::mobileRegions())
        shown << region.name + region.prefix + region.code;
    // Comparing the whole list checks count and order along with the content.
    EXPECT_EQ(shown, (QStringList{"中国大陆+86CN", "香港+852HK", "澳门+853MC", "台湾+886TW"}));
}

TEST(AccountFormRules, OnlyHongKongMacauAndTaiwanHaveAMobileRegion)
{
    // Mainland (0) and overseas (4) give no region, and neither do values outside the known
    // countries, such as -1.
    const std::pair<int, std::optional<QString>> cases[] = {
        {0, std::nullopt}, {1, QStringLiteral("TW")}, {2, QStringLiteral("HK")}, {3, QStringLiteral("MC")},
        {4, std::nullopt}, {8, std::nullopt},      {-1, std::nullopt},
    };
    for (const auto& [country, region] : cases) {
        SCOPED_TRACE(country);
        EXPECT_EQ(FormRules::mobileRegionOfCountry(country), region);
    }
}

TEST(AccountFormRules, EachCodeButtonPolicyTitlesItsCountdown)
{
    using Policy = FormRules::CodeButtonPolicy;
    struct Case
    {
        const char* name;
        Policy policy;
        QString title;
        bool followsNumber;
    };
    const Case cases[] = {
        {"mainland", Policy::mainland(), QStringLiteral("59秒后重发"), true},
        {"regional registration", Policy::bareNumber(), QStringLiteral("59"), false},
        {"no countdown", Policy::noCountdown(), QStringLiteral("发送验证码"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same 59 seconds go to each policy; the one without a countdown ignores them and
        // keeps the send title.
        EXPECT_EQ(c.policy.title(59), c.title);
        EXPECT_EQ(c.policy.followsNumber, c.followsNumber);
    }
    // Without a countdown a request leaves the button as it was.
    TRVCaptchaButtonCountdown none(Policy::noCountdown());
    none.start();
    EXPECT_FALSE(none.isRunning());
}

// The first tick comes a full second after the start, so a 60-second run gives 59 ticks. The end
// is reported through its own callback, not as a tick of 0.
TEST(AccountFormRules, TheCountdownTicksFrom59To1OnTheSchedulerThenEnds)
{
    TRVCaptchaButtonCountdown countdown;
    QList<int> ticks;
    int ends = 0;
    countdown.setOnTick([&ticks](int left) { ticks << left; });
    countdown.setOnFinished([&ends] { ++ends; });
    countdown.start();
    EXPECT_TRUE(countdown.isRunning());
    testing_support::clock().advance(999);
    EXPECT_TRUE(ticks.isEmpty()) << "nothing before the first second";
    testing_support::clock().advance(1);
    EXPECT_EQ(ticks, QList<int>{59});
    // One long advance must still deliver each tick on the way: 1 + 58 seconds make 59 entries,
    // from 59 down to 1.
    testing_support::clock().advance(58'000);
    EXPECT_EQ(ticks.size(), 59);
    EXPECT_EQ(ticks.last(), 1);
    EXPECT_EQ(ends, 0);
    testing_support::clock().advance(1000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(countdown.isRunning());
    testing_support::clock().advance(5000);
    EXPECT_EQ(ticks.size(), 59) << "stopped for good";

    // Starting again drops the running countdown and counts from now.
    ticks.clear();
    countdown.start();
    testing_support::clock().advance(30'000);
    // Restarted 30 seconds in. Had the old run gone on, the next tick would be 29 instead of 59.
    countdown.start();
    testing_support::clock().advance(1000);
    EXPECT_EQ(ticks.last(), 59);
}

} // namespace
