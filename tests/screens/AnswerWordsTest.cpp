// An answer a screen tells the member about always says something: the
// server's message, or the region's "网络异常" when the answer brings none (a
// refusal without words, a reply that could not be read), whichever screen
// shows it; the plain alert of a success without words says "操作成功".
#include "MemberServerTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"
#include "UI/Common/Shop/TRVCallAlert.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"

#include "controls/Button.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QJsonObject>

#include <functional>

namespace {

// The rule under test is the words; whose the alert is does not change them.
constexpr ui::ApplicationAlert kNotice = ui::ApplicationAlert::Notice;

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
    void fillThenPress(std::initializer_list<std::pair<ui::TextField*, const char*>> entries,
                       ui::Button* button)
    {
        for (const auto& [field, text] : entries)
            ASSERT_NO_FATAL_FAILURE(typeInto(field, QString::fromUtf8(text)));
        press(button);
    }
    // The server answers `method` with its own answer made over by `change`.
    void answerChanged(const QString& method, std::function<QJsonObject(QJsonObject)> change)
    {
        const devserver::MethodEntry* entry = server->methods().find(method);
        ASSERT_NE(entry, nullptr) << method.toStdString();
        const devserver::Handler own = entry->handler;
        server->methods().add(method, [own, change](const devserver::Call& call, devserver::Store& store) {
            return change(own(call, store));
        });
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

// An alert without a title whose words the server sends: sent blank or
// without any, it still says something, the words of its case.
struct UntitledCase
{
    const char* name;
    int country;
    const char* method;
    std::function<QJsonObject(QJsonObject)> withoutWords; // the server's own answer made over
    std::function<void(AnswerWordsTest&)> ask;
    const char* words; // what the alert says, in the region's table
};

QJsonObject refusedWithBlankWords(const QJsonObject&)
{
    return devserver::Envelope::failure(QStringLiteral("  "), devserver::Envelope::kBadParameter);
}

// The server's own answer with these fields of its result changed.
std::function<QJsonObject(QJsonObject)> resultWith(const QJsonObject& changes)
{
    return [changes](QJsonObject answer) {
        QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            result.insert(it.key(), it.value());
        answer.insert(QStringLiteral("result"), result);
        return answer;
    };
}

const UntitledCase kUntitledCases[] = {
    {"MainlandPasswordResetRefused", 0, "user.resetRetrievePassword", refusedWithBlankWords,
     [](AnswerWordsTest& t) {
         auto* reset = t.show(new TRVFindPWByPhoneViewController);
         t.fillThenPress({{reset->userPhoneTextField(), "13800138000"},
                          {reset->captchaTextField(), "123456"},
                          {reset->newPasswordTextField(), "Stronger1"}},
                         reset->submitButton());
     },
     "网络异常"},
    {"HongKongPasswordResetRefused", 2, "user.resetRetrievePassword", refusedWithBlankWords,
     [](AnswerWordsTest& t) {
         auto* reset = t.show(new TRVFindPWByPhoneViewController_HMT);
         t.fillThenPress({{reset->m_txfUserPhone(), "61234567"},
                          {reset->m_txfCaptcha(), "123456"},
                          {reset->m_txfPWNew(), "Stronger1"}},
                         reset->m_btnSubmit());
     },
     "网络异常"},
    // A login that calls the password weak but says nothing more.
    {"MainlandWeakPasswordNamedWithoutWords", 0, "user.userLogin",
     resultWith({{QStringLiteral("isStrongPass"), QStringLiteral("0")},
                 {QStringLiteral("mobileIsValidation"), QStringLiteral("1")},
                 {QStringLiteral("message"), QString()}}),
     [](AnswerWordsTest& t) {
         auto* member = t.show(new TRVMyLanxViewController);
         auto* login = new TRVLoginViewController;
         TRVPageUtility::pushViewController(login, member, false);
         ui::user::settle();
         t.fillThenPress(
             {{login->pwdAccountTextField(), "13800138000"}, {login->pwdPasswordTextField(), "trelvo1"}},
             login->pwdLoginButton());
     },
     "密码要求：大写字母、小写字母、符号（不能有空格），至少包含三种，总长度6-16位"},
    // A newer version offered without a word about it.
    {"MainlandUpdateOfferedWithoutWords", 0, "mobile.checkVersion",
     resultWith({{QStringLiteral("currentVersion"), QStringLiteral("99.0")},
                 {QStringLiteral("isNeedUpdate"), QStringLiteral("1")},
                 {QStringLiteral("updateMessage"), QString()}}),
     [](AnswerWordsTest& t) {
         auto* setup = t.show(new TRVSetupViewController);
         ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 2})));
     },
     "发现新版本"},
};

class UntitledAlertWordsTest : public AnswerWordsTest, public testing::WithParamInterface<UntitledCase>
{
};

TEST_P(UntitledAlertWordsTest, AnAnswerWithoutWordsSaysTheWordsOfItsCase)
{
    const UntitledCase& c = GetParam();
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), c.country);
    TRVPersistentManager::getInstance().setM_countryCode(c.country);
    ASSERT_NO_FATAL_FAILURE(answerChanged(QString::fromLatin1(c.method), c.withoutWords));
    ASSERT_NO_FATAL_FAILURE(c.ask(*this));
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    ASSERT_TRUE(idle());
    ui::ChoiceView* alert = ui::user::choicesOnScreen().last();
    EXPECT_TRUE(alert->title().isEmpty());
    EXPECT_EQ(alert->message(), TRVLocalizedString(c.words));
    snapshot(QStringLiteral("untitled-words-") + QString::fromLatin1(c.name));
}

INSTANTIATE_TEST_SUITE_P(Screens, UntitledAlertWordsTest, testing::ValuesIn(kUntitledCases), CaseName());

// The courier's number is the call question's only words: a courier the server
// answers without naming (no staff number, so the number it sends is not taken)
// shows no number, and a tap where it would stand asks nothing.
TEST_F(AnswerWordsTest, ACourierWithoutANumberShownOffersNoCall)
{
    ASSERT_NO_FATAL_FAILURE(answerChanged(QStringLiteral("user.getEmpInfo"), [](QJsonObject answer) {
        QJsonObject courier = answer.value(QStringLiteral("result")).toObject();
        EXPECT_FALSE(courier.value(QStringLiteral("empTel")).toString().isEmpty()) << "the number is sent";
        courier.remove(QStringLiteral("empNo"));
        answer.insert(QStringLiteral("result"), courier);
        return answer;
    }));
    TRVCourierDetailItem item;
    item.setWaybillID(QStringLiteral("612345678902"));
    item.setIsSendOut(false);
    auto* review = show(new TRVReviewCourierViewController(item));
    ASSERT_TRUE(until([review] { return review->flowersButton()->isEnabled(); }));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(review->mobileLabel()->isVisible());
    ASSERT_TRUE(ui::user::tap(review->mobileButton()));
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
}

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
        {"refused with blank words", true, QStringLiteral("0"), QStringLiteral(" \n"), failed, failed},
        {"no status, no words", true, std::nullopt, std::nullopt, failed, failed},
        {"refused with words", true, QStringLiteral("0"), QStringLiteral("门店不存在"),
         QStringLiteral("门店不存在"), QStringLiteral("门店不存在")},
        {"done with words", true, QStringLiteral("1"), QStringLiteral("修改成功"), QStringLiteral("修改成功"),
         QStringLiteral("修改成功")},
        // Under a title the text may stay empty; alone, the alert says what happened.
        {"done without words", true, QStringLiteral("1"), std::nullopt, QString(),
         TRVLocalizedString("操作成功")},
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
            c.present ? TRVMessageAlert::showMessageOf(kNotice, answer) : TRVMessageAlert::showFailureOf(kNotice, given);
        ui::user::settle();
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), c.shown);
        EXPECT_EQ(static_cast<ui::ChoiceView*>(alert), ui::user::choicesOnScreen().first());
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        ui::user::settle();
    }
}

// The call question's words are the number (as title or message): a number
// the server sent blank asks nothing; one it sent is asked about.
TEST_F(AnswerWordsRuleTest, TheCallQuestionIsAskedOnlyWithANumber)
{
    for (const QString& number : {QString(), QStringLiteral("  "), QStringLiteral("0755-86668808")}) {
        SCOPED_TRACE(number.toStdString());
        TRVCallAlert::offer(kNotice, QString(), number, number);
        ui::user::settle();
        ASSERT_EQ(ui::user::choicesOnScreen().size(), number.trimmed().isEmpty() ? 0 : 1);
        for (ui::ChoiceView* asked : ui::user::choicesOnScreen()) {
            EXPECT_EQ(asked->message(), number);
            ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("取消")));
        }
        ui::user::settle();
    }
}

} // namespace
