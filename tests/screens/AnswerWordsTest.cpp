// An answer a screen tells the member about always says something: the
// server's message, or the region's "网络异常" when the answer brings none (a
// reply that could not be read, an empty one), whichever screen shows it.
#include "MemberServerTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailItem.h"

#include "controls/Button.h"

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
    const char* method; // the request whose reply comes without words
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
    for (const devserver::Fault::Kind kind : {devserver::Fault::Kind::Empty, devserver::Fault::Kind::Garbage}) {
        SCOPED_TRACE(devserver::Fault{kind}.toString().toStdString());
        server->faults().set(QString::fromLatin1(c.method), devserver::Fault{kind});
        ASSERT_NO_FATAL_FAILURE(c.ask(*this));
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        EXPECT_EQ(ui::user::choicesOnScreen().last()->message(), TRVLocalizedString("网络异常"));
        snapshot(QStringLiteral("answer-words-") + QString::fromLatin1(c.name));
        while (!ui::user::choicesOnScreen().isEmpty())
            ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitles().value(0)));
        ASSERT_TRUE(idle());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AnswerWordsCaseTest, testing::ValuesIn(kCases), CaseName());

} // namespace
