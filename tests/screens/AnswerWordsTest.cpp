// An answer a screen tells the member about always says something: the
// server's message, or the region's "网络异常" when the answer brings none (a
// refusal without words, a reply that could not be read), whichever screen
// shows it; the plain alert of a success without words says "操作成功".
#include "MemberServerTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"

#include "controls/Button.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "overlays/AlertView.h"

#include <functional>

namespace {

class AnswerWordsTest : public MemberServerTest
{
public:
    using MemberServerTest::idle;
    using MemberServerTest::show;
    void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    void press(ui::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(ui::user::tap(button));
    }
};

struct WordsCase
{
    const char* name;
    int country;
    const char* method; // the request whose answer comes without words
    std::function<void(AnswerWordsTest&)> ask;
};

const WordsCase kCases[] = {
    {"MainlandBindPhoneCode", 0, "user.sendMobileCaptcha",
     [](AnswerWordsTest& t) {
         auto* bind = t.show(new TRVUserCreatePhoneViewController);
         t.typeInto(bind->phoneTextField(), QStringLiteral("13600136000"));
         t.press(bind->captchaButton());
     }},
    {"HongKongBindPhoneCode", 2, "user.sendMobileCaptcha",
     [](AnswerWordsTest& t) {
         auto* bind = t.show(new TRVUserCreatePhoneViewController_HMT);
         t.typeInto(bind->m_txfPhone(), QStringLiteral("61234567"));
         t.press(bind->m_btnCaptcha());
     }},
    {"MacauCourierRating", 3, "user.empEvaluate",
     [](AnswerWordsTest& t) {
         TRVCourierDetailItem courier;
         courier.setWaybillID(QStringLiteral("812345678914"));
         auto* rating = t.show(new TRVReviewCourierViewController_HMT(courier));
         ASSERT_TRUE(t.idle());
         ASSERT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "the courier is known";
         t.press(rating->button());
     }},
};

class AnswerWordsCaseTest : public AnswerWordsTest, public testing::WithParamInterface<WordsCase>
{
};

TEST_P(AnswerWordsCaseTest, AnAnswerWithoutWordsSaysTheNetworkFailed)
{
    const WordsCase& c = GetParam();
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), c.country);
    TRVPersistentManager::getInstance().setM_countryCode(c.country);
    const QString method = QString::fromLatin1(c.method);
    const auto refuseWithoutWords = [this, &method] {
        server->methods().add(method, [](const devserver::Call&, devserver::Store&) {
            return devserver::Envelope::failure(QString(), devserver::Envelope::kBadParameter);
        });
    };
    const auto replyUnreadably = [this, &method] {
        server->faults().set(method, devserver::Fault{devserver::Fault::Kind::Garbage});
    };
    const std::pair<const char*, std::function<void()>> answers[] = {
        {"a refusal without words", refuseWithoutWords}, {"a reply that cannot be read", replyUnreadably}};
    for (const auto& [answer, makeIt] : answers) {
        SCOPED_TRACE(answer);
        makeIt();
        ASSERT_NO_FATAL_FAILURE(c.ask(*this));
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        EXPECT_EQ(ui::user::choicesOnScreen().last()->message(), TRVLocalizedString("网络异常"));
        snapshot(QStringLiteral("answer-words-") + QString::fromLatin1(c.name));
        while (!ui::user::choicesOnScreen().isEmpty())
            ASSERT_TRUE(
                ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitles().value(0)));
        ASSERT_TRUE(idle());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AnswerWordsCaseTest, testing::ValuesIn(kCases), CaseName());

class AnswerWordsRuleTest : public ScreenTest
{
};

// The one rule every screen goes through, for answers that reach a screen
// without the facade's words (an answer made on the way, none at all).
TEST_F(AnswerWordsRuleTest, AFailureWithoutWordsSaysTheNetworkFailedAndAnAlertOfASuccessWithoutWordsSaysItIsDone)
{
    struct Case
    {
        const char* name;
        bool present;
        std::optional<QString> status;
        std::optional<QString> message;
        QString text;
        QString shown; // by the plain alert
    };
    const QString failed = TRVLocalizedString("网络异常");
    const Case cases[] = {
        {"refused without words", true, QStringLiteral("0"), std::nullopt, failed, failed},
        {"refused with empty words", true, QStringLiteral("0"), QString(), failed, failed},
        {"no status, no words", true, std::nullopt, std::nullopt, failed, failed},
        {"refused with words", true, QStringLiteral("0"), QStringLiteral("门店不存在"),
         QStringLiteral("门店不存在"), QStringLiteral("门店不存在")},
        {"done with words", true, QStringLiteral("1"), QStringLiteral("修改成功"),
         QStringLiteral("修改成功"), QStringLiteral("修改成功")},
        // Under a title the text may stay empty; alone, the alert says what happened.
        {"done without words", true, QStringLiteral("1"), std::nullopt, QString(), TRVLocalizedString("操作成功")},
        {"no answer at all", false, std::nullopt, std::nullopt, failed, failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVOutputUIData answer;
        answer.setStatus(c.status);
        answer.setMessage(c.message);
        const TRVOutputUIData* given = c.present ? &answer : nullptr;
        EXPECT_EQ(TRVMessageAlert::textOf(given), c.text);
        ui::AlertView* alert =
            c.present ? TRVMessageAlert::showMessageOf(answer) : TRVMessageAlert::showFailureOf(given);
        ui::user::settle();
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), c.shown);
        EXPECT_EQ(static_cast<ui::ChoiceView*>(alert), ui::user::choicesOnScreen().first());
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        ui::user::settle();
    }
}

} // namespace
