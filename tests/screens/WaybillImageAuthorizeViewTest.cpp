// The signature-picture unlock form on its own: when its buttons may be used,
// what it says about short entries, and its 90 s code countdown, driven by
// the manual clock.
#include "ScreenTestSupport.h"

#include "UI/Mainland/Search/TRVSearchWaybillImageAuthorizeView.h"

#include "controllers/NavigationController.h"
#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "text/TextField.h"

namespace {

// Puts the form on a real page and works it as a user would: text goes in through taps and typing,
// time passes only through advance(), and results are read from titles, colours and enabled
// states. The form reports outwards through two blocks, which SetUp replaces with counters, so a
// test can tell a button that merely looks right from one that really asked for something. Where a
// button cannot be touched, the tests call its handler directly, because the handler keeps its own
// length checks. Tables run many cases on one form, so each loop has to undo what the case before
// it left behind.
const QColor kAuthorizeGrey(200, 199, 204);
const QColor kBlue(51, 153, 255);
const QColor kRed(235, 29, 33);

class WaybillImageAuthorizeViewTest : public ScreenTest
{
public: // the case tables reach in through lambdas
    // The base class goes first because the window used below is not set up here. The form has to
    // be shown on a page inside that window before a simulated tap can reach its fields.
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new ui::ViewController;
        // Under a navigation bar, as on the waybill's detail screen.
        window->setRootViewController(new ui::NavigationController(host));
        form = TRVSearchWaybillImageAuthorizeView::waybillImageAuthorizeView(host->view());
        form->setCodeBlock([this] { ++codeRequests; });
        form->setSubmitBlock([this] { ++submits; });
        form->show();
        ui::user::settle();
    }
    // Adds to what the field already holds; clear the field first to replace its text. A failed
    // tap ends only this helper, since ASSERT returns from the function it stands in, and the
    // calling test goes on.
    void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // Types the number and asks for a code, which starts the countdown.
    void askForCode()
    {
        // Eleven digits are what enables the code button, so the tap below would do nothing with
        // fewer. A second call needs an empty field: twenty-two digits would not enable it.
        typeInto(form->mobileTextField(), QStringLiteral("13800138000"));
        ASSERT_TRUE(ui::user::tap(form->codeButton()));
        ASSERT_TRUE(form->isCountingDown());
    }

    ui::ViewController* host = nullptr;
    TRVSearchWaybillImageAuthorizeView* form = nullptr;
    // Counts calls of the code block. Each test gets a new fixture and so starts at zero, but
    // cases looped inside one test share the counters.
    int codeRequests = 0;
    int submits = 0;
};

TEST_F(WaybillImageAuthorizeViewTest, LooksAsSetUp)
{
    // The offered 10 by 10 is deliberately too small: the form answers with its own size and is
    // not squeezed into the offer.
    EXPECT_EQ(form->sizeThatFits(QSize(10, 10)), QSize(320, 226));
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("请输入寄件人或收件人手机号码进行验证，查看签收图片"));
    EXPECT_EQ(form->mobileTitleLabel()->text(), QStringLiteral("手机号"));
    EXPECT_EQ(form->codeTitleLabel()->text(), QStringLiteral("短信验证"));
    EXPECT_EQ(form->mobileTextField()->placeholderText(), QStringLiteral("请输入运单上的手机号"));
    EXPECT_EQ(form->codeTextField()->placeholderText(), QStringLiteral("输入验证码"));
    EXPECT_EQ(form->mobileTextFieldBackgroundView()->backgroundColor(), QColor(217, 217, 217));
    EXPECT_EQ(form->codeTextFieldBackgroundView()->backgroundColor(), QColor(242, 242, 242));
    EXPECT_EQ(form->submitButton()->title(), QStringLiteral("提交"));
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("发送验证码"));
    // Nothing typed: neither button may be used.
    EXPECT_FALSE(form->codeButton()->isEnabled());
    EXPECT_EQ(form->codeButton()->layer().backgroundColor, kAuthorizeGrey);
    EXPECT_FALSE(form->submitButton()->isEnabled());
    EXPECT_EQ(form->submitButton()->layer().backgroundColor, kAuthorizeGrey);
}

TEST_F(WaybillImageAuthorizeViewTest, CodeButtonNeedsElevenDigitsAndCountsOnce)
{
    typeInto(form->mobileTextField(), QStringLiteral("1380013800"));
    EXPECT_FALSE(form->codeButton()->isEnabled());
    form->codeButtonTouched(); // as the button's action would, were it touchable
    // The handler checks the length itself and does not rely on the button being disabled: ten
    // digits bring the complaint, and neither the block nor the countdown is reached.
    EXPECT_EQ(form->errorLabel()->text(), QStringLiteral("请重新输入手机号"));
    EXPECT_EQ(codeRequests, 0);
    EXPECT_FALSE(form->isCountingDown());

    // Added to the ten digits already there, this makes eleven, and the button changes at once,
    // without the field being left.
    ui::user::type(form->mobileTextField(), QStringLiteral("0"));
    EXPECT_TRUE(form->codeButton()->isEnabled());
    EXPECT_EQ(form->codeButton()->layer().backgroundColor, kBlue);
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    EXPECT_EQ(codeRequests, 1);
    EXPECT_TRUE(form->errorLabel()->text().isEmpty()) << "the earlier complaint goes";
    EXPECT_FALSE(form->mobileTextField()->isEditing()) << "asking for a code closes the keyboard";
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("90秒后重发"));
    EXPECT_EQ(form->codeButton()->layer().backgroundColor, kAuthorizeGrey);
    EXPECT_FALSE(form->codeButton()->isEnabled());

    // While counting the button cannot be touched: no second request.
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    // The tap is tried before and after a tick because the tick rewrites the title and must not
    // enable the button in passing. tap() reports true even on the disabled button, so only the
    // request count shows that nothing was sent.
    advance(TRVSearchWaybillImageAuthorizeView::TickMs);
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    EXPECT_EQ(codeRequests, 1);
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("89秒后重发"));
}

TEST_F(WaybillImageAuthorizeViewTest, CountdownShowsTwoDigitsAndComesBackAfterZero)
{
    askForCode();
    struct Step
    {
        // Measured from the request for a code, not from the previous step, so the steps must stay
        // in ascending order.
        qint64 elapsedMs;
        const char* title;
        // The title shows 90 less the whole seconds passed, padded to two digits: at 81'000 ms
        // that is 9, shown as "09". Zero is shown for a full second too, so counting ends at
        // 91'000 ms and not at 90'000.
        bool counting;
    } const steps[] = {
        {999, "90秒后重发", true},  {1000, "89秒后重发", true}, {80'000, "10秒后重发", true},
        {81'000, "09秒后重发", true}, {89'000, "01秒后重发", true}, {90'000, "00秒后重发", true},
        {90'999, "00秒后重发", true}, {91'000, "发送验证码", false},
    };
    qint64 now = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.elapsedMs);
        // Only the difference is advanced: from 1000 to 80'000 the clock moves by 79'000.
        advance(step.elapsedMs - now);
        now = step.elapsedMs;
        EXPECT_EQ(form->codeButton()->title(), QString::fromUtf8(step.title));
        EXPECT_EQ(form->isCountingDown(), step.counting);
        EXPECT_EQ(form->codeButton()->isEnabled(), !step.counting);
    }
    EXPECT_EQ(form->second(), TRVSearchWaybillImageAuthorizeView::CountdownSeconds);
    EXPECT_EQ(form->codeButton()->layer().backgroundColor, kBlue) << "the number is still complete";
    advance(5 * TRVSearchWaybillImageAuthorizeView::TickMs);
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("发送验证码")) << "the stopped timer ticks no more";

    // The button may be used again and counts from 90 again.
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    EXPECT_EQ(codeRequests, 2);
    advance(TRVSearchWaybillImageAuthorizeView::TickMs);
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("89秒后重发"));
}

TEST_F(WaybillImageAuthorizeViewTest, CountdownStopsOnEditResetAndLeavingTheScreen)
{
    struct Case
    {
        const char* name;
        // Takes the fixture as an argument, so the table's lambdas need no capture.
        std::function<void(WaybillImageAuthorizeViewTest&)> interrupt;
        // Hiding the form itself stops the count, while hiding the page around it does not: a user
        // who comes back from another page finds the countdown still running.
        bool stops;
    } const cases[] = {
        {"a digit typed into the code field",
         [](auto& t) { t.typeInto(t.form->codeTextField(), QStringLiteral("1")); }, true},
        {"the host resets the button", [](auto& t) { t.form->resetCodeButton(); }, true},
        {"the host takes the form off its page", [](auto& t) { t.form->hide(); }, true},
        {"the form leaves its superview", [](auto& t) { t.form->setParent(nullptr); }, true},
        {"the whole page goes under another", [](auto& t) { t.host->view()->hide(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These three calls undo the cases that detach the form, hide the page or hide the form.
        // Giving a widget a new parent leaves it hidden, so show() has to come after setParent().
        form->setParent(host->view());
        host->view()->show();
        form->show();
        // The first case leaves a digit here, and askForCode() needs the mobile field empty as
        // well.
        form->codeTextField()->clear();
        form->mobileTextField()->clear();
        askForCode();
        // Three ticks bring the count to 87, which tells a countdown that went on from one that
        // was reset to 90.
        advance(3 * TRVSearchWaybillImageAuthorizeView::TickMs);
        c.interrupt(*this);
        ui::user::settle();
        EXPECT_EQ(form->isCountingDown(), !c.stops);
        EXPECT_EQ(form->second(), c.stops ? 90 : 87);
        EXPECT_EQ(form->codeButton()->title(),
                  c.stops ? QStringLiteral("发送验证码") : QStringLiteral("87秒后重发"));
        // Ends the countdown that outlives the hidden page, so that no case hands a running timer
        // to the next.
        form->resetCodeButton();
    }
}

TEST_F(WaybillImageAuthorizeViewTest, SubmitChecksBothLengths)
{
    struct Case
    {
        const char* mobile;
        const char* code;
        const char* error;
        bool submitted;
        bool submitTouchable;
    } const cases[] = {
        {"1380013800", "123456", "请重新输入手机号", false, false},
        {"13800138000", "12345", "请重新输入验证码", false, false},
        {"13800138000", "123456", "", true, true},
        // Longer entries, which the host's rules keep out, end without a word.
        {"138001380001", "123456", "", false, false},
        {"13800138000", "1234567", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mobile) + " / " + c.code);
        // The counter outlives a case, so without this the expected 1 would depend on the cases
        // before.
        submits = 0;
        // Old text is planted so that an expected empty error proves the form removed it, not that
        // nothing was ever written.
        form->errorLabel()->setText(QStringLiteral("earlier"));
        form->mobileTextField()->clear();
        form->codeTextField()->clear();
        typeInto(form->mobileTextField(), QString::fromLatin1(c.mobile));
        typeInto(form->codeTextField(), QString::fromLatin1(c.code));
        // The lengths must match exactly, 11 and 6: twelve digits with a good code leave the
        // button as grey as ten do.
        EXPECT_EQ(form->submitButton()->isEnabled(), c.submitTouchable);
        EXPECT_EQ(form->submitButton()->layer().backgroundColor, c.submitTouchable ? kRed : kAuthorizeGrey);
        if (c.submitTouchable)
            ASSERT_TRUE(ui::user::tap(form->submitButton()));
        else
            form->submitButtonTouched(); // as the button's action would, were it touchable
        EXPECT_EQ(form->errorLabel()->text(), QString::fromUtf8(c.error));
        // For entries that are too long the error stays empty, just as on success, so this count
        // is what tells the two apart.
        EXPECT_EQ(submits, c.submitted ? 1 : 0);
    }
}

TEST_F(WaybillImageAuthorizeViewTest, WithoutACodeBlockNothingCounts)
{
    // An empty function takes the place of the counter from SetUp. The button can still be
    // touched, but the countdown starts only when there is a block to ask for the code.
    form->setCodeBlock({});
    typeInto(form->mobileTextField(), QStringLiteral("13800138000"));
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    EXPECT_FALSE(form->isCountingDown());
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("发送验证码"));
}

} // namespace
