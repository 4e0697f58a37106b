// The account screens of Hong Kong, Macau, Taiwan and overseas against the
// stand-in server: what each form sends for the device's country, and the
// faults that would leave a user stuck or told the wrong thing.
#include "MemberServerTestSupport.h"
#include "TextFitTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/AccountForm/TRVRegisterFormViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVMyLanxViewController_HMT.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVMyLanxViewController_HMT.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Overseas/Authorization/TRVUserInfoViewController_OS.h"
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"
#include "UI/Overseas/MyLanx/TRVMyLanxViewController_OS.h"

#include "Common/TRVNotificationNames.h"
#include "NotificationCenter.h"

#include <QPointer>

#include "controls/Button.h"
#include "store/Store.h"
#include "controls/Label.h"
#include "UI/Overseas/Authorization/Register/TRVRegisterViewController_OS.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

#include <functional>
#include <tuple>

namespace {

// Fixture for the account screen tests. A test sets the country, opens a screen with show(), works
// it through typeInto() and press() as a user would, then compares the alerts, the button state
// and the requests the server logged. Besides the codes 1 to 8 the tests set country 0 for the
// mainland forms. The country comes before the screen is made, so that the form is built and
// filled under it.
class RegionalAccountScreensTest : public MemberServerTest
{
protected:
    // The device's country (the region type follows it: 1 to 3 Hong Kong, Macau, Taiwan; 4 to 8 overseas).
    static void setCountry(int code) { TRVPersistentManager::getInstance().setM_countryCode(code); }
    // Taps the field before typing, so a field that cannot be tapped fails here instead of taking
    // text no user could enter. ASSERT_* needs a void function and returns from this helper alone:
    // after a fatal failure the calling test still runs its next line.
    static void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // Settles after the tap, so an alert raised directly by the press can be checked on the next
    // line. An answer from the server needs its own wait, with until() or idle().
    static void press(ui::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(ui::user::tap(button));
        ui::user::settle();
    }
    // False both when the screen has no loading view and when it has a hidden one; a test that
    // expects false accepts either.
    static bool loadingUp(TRVBaseViewController* screen)
    {
        return screen->loadingView() && screen->loadingView()->isVisible();
    }
    // Counts the requests of one method in the server's log. To prove that nothing was sent, call
    // idle() first where a request could still be on its way, or a zero may be read too early.
    int sent(const char* method) const { return int(requestsOf(QString::fromLatin1(method)).size()); }
    // The text alertsOnScreen() gives for a plain notice: title, message and button joined by '|'.
    // The parts are looked up at the call, so call it after setCountry().
    static QString notice(const char* key)
    {
        return TRVLocalizedString("消息") + QLatin1Char('|') + TRVLocalizedString(key) + QLatin1Char('|') +
               TRVLocalizedString("确定");
    }
};

// A code press outside Hong Kong, Macau and Taiwan says so at once: nothing is
// sent, the button stays usable and no loading view is left over the form.
TEST_F(RegionalAccountScreensTest, ACodePressOutsideTheThreeRegionsSaysSoAndLeavesTheFormUsable)
{
    // One row per form, all driven through the base class. fill and codeButton cast back with
    // static_cast, which checks nothing at run time, so the class they name must be the one make
    // creates.
    struct Case
    {
        const char* form;
        std::function<TRVBaseViewController*()> make;
        std::function<void(TRVBaseViewController*)> fill;
        std::function<ui::Button*(TRVBaseViewController*)> codeButton;
        const char* method;
    };
    // A valid number is filled in for each form, so that the notice cannot be the one about a
    // missing number, which the binding form shows for an empty field.
    const Case cases[] = {
        {"registration", [] { return new TRVRegisterViewController_HMT; },
         [](TRVBaseViewController* s) {
             typeInto(static_cast<TRVRegisterViewController_HMT*>(s)->m_txfUserPhone(), "61234568");
         },
         [](TRVBaseViewController* s) {
             return static_cast<TRVRegisterViewController_HMT*>(s)->m_btnCaptcha();
         },
         "user.getRegisterCaptcha"},
        {"password reset by phone", [] { return new TRVFindPWByPhoneViewController_HMT; },
         [](TRVBaseViewController* s) {
             typeInto(static_cast<TRVFindPWByPhoneViewController_HMT*>(s)->m_txfUserPhone(), "61234567");
         },
         [](TRVBaseViewController* s) {
             return static_cast<TRVFindPWByPhoneViewController_HMT*>(s)->m_btnCaptcha();
         },
         "user.sendMobileCaptcha"},
        {"phone binding", [] { return new TRVUserCreatePhoneViewController_HMT; },
         [](TRVBaseViewController* s) {
             typeInto(static_cast<TRVUserCreatePhoneViewController_HMT*>(s)->m_txfPhone(), "61234568");
         },
         [](TRVBaseViewController* s) {
             return static_cast<TRVUserCreatePhoneViewController_HMT*>(s)->m_btnCaptcha();
         },
         "user.sendMobileCaptcha"},
        {"phone change",
         [] {
             // The change form is given its old number before show() gets it, so this row needs a
             // lambda with a body where the others just create the form.
             auto* form = new TRVUserChangePhoneViewController_HMT;
             form->setUserOldPhone(QStringLiteral("13800138000"));
             return form;
         },
         [](TRVBaseViewController* s) {
             typeInto(static_cast<TRVUserChangePhoneViewController_HMT*>(s)->m_txfBindPhone(), "61234568");
         },
         [](TRVBaseViewController* s) {
             return static_cast<TRVUserChangePhoneViewController_HMT*>(s)->m_btnCaptcha();
         },
         "user.sendMobileCaptcha"},
    };
    // 4 is the lowest overseas code. It is set once for the four forms, before the first of them
    // is made.
    setCountry(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TRVBaseViewController* screen = show(c.make());
        c.fill(screen);
        ui::Button* button = c.codeButton(screen);
        press(button);
        // The whole list is compared, so a second alert would fail, as would one left open by the
        // row before. That is why the notice is answered within the same pass.
        EXPECT_EQ(alertsOnScreen(), QStringList{notice("当前国家或地区不能使用手机号")});
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(loadingUp(screen));
        // Waits until no request is under way; without this the count of zero would also pass for
        // a request that had not yet reached the log.
        ASSERT_TRUE(idle());
        EXPECT_EQ(sent(c.method), 0);
    }
}

// Goes through one registration per region: press, success alert, logged request, then the full
// minute of the countdown. The request must carry the number as typed, with no country prefix, and
// the region in a field of its own.
TEST_F(RegionalAccountScreensTest, TheRegistrationCodeCarriesTheCountrysRegionAndCountsDownTheBareNumber)
{
    struct Case
    {
        int country;
        const char* number;
        const char* region;
    };
    // Country 1 must send TW, 2 HK and 3 MC. The numbers must be ones the server has not
    // registered: 61234567, for one, is refused with another alert title, so the Hong Kong row
    // uses 61234568.
    const Case cases[] = {{1, "0912345678", "TW"}, {2, "61234568", "HK"}, {3, "66123456", "MC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        setCountry(c.country);
        auto* form = show(new TRVRegisterViewController_HMT);
        typeInto(form->m_txfUserPhone(), QString::fromLatin1(c.number));
        press(form->m_btnCaptcha());
        // Checked before the wait for the answer, because on this form the button goes grey with
        // the press and not with the server's reply.
        EXPECT_FALSE(form->m_btnCaptcha()->isEnabled());
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        // section(..., 0, 0) takes the part before the first '|', the title, and leaves the
        // message unchecked. value(0) yields an empty string if the list is empty, so a missing
        // alert fails the comparison instead of reading out of range.
        EXPECT_EQ(alertsOnScreen().value(0).section(QLatin1Char('|'), 0, 0),
                  TRVLocalizedString("验证码获取成功"));
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        const QVariantMap asked = requestsOf(QStringLiteral("user.getRegisterCaptcha")).value(0);
        EXPECT_EQ(asked.value("mobile").toString(), QString::fromLatin1(c.number));
        EXPECT_EQ(asked.value("mobileRegion").toString(), QString::fromLatin1(c.region));
        // Times are in milliseconds. After 1'000 the title reads 59; 59'000 more make the 60
        // seconds at which the button must serve again.
        advance(1000);
        EXPECT_EQ(form->m_btnCaptcha()->title(), QStringLiteral("59"));
        advance(59'000);
        EXPECT_TRUE(form->m_btnCaptcha()->isEnabled()) << "usable again after 60 s";
        EXPECT_EQ(form->m_btnCaptcha()->title(), TRVLocalizedString("发送验证码"));
        // value(0) above reads the oldest logged request. Without clearing the log, the second and
        // third rows would compare their number and region with the request of the first.
        server->requestLog().clear();
    }
}

// Sends a known and an unknown address through the same form. Both answers come as an alert in the
// server's own words, and in both cases the loading view must be gone, so the user can try again.
TEST_F(RegionalAccountScreensTest, TheMailResetShowsTheServersAnswerEitherWay)
{
    setCountry(1);
    struct Case
    {
        const char* address;
        const char* message;
    };
    // The messages are the server's texts and not keys of the app, so they are compared literally
    // and do not go through TRVLocalizedString().
    const Case cases[] = {{"member@example.com", "重置密碼的郵件已發送，請查收"},
                          {"nobody@example.com", "該郵箱未註冊"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        auto* form = show(new TRVFindPWByMailViewController_HMT);
        typeInto(form->m_txfUserMail(), QString::fromLatin1(c.address));
        press(form->m_btnSubmit());
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        // The expected text starts with '|' because this alert has no title: an empty part, the
        // server's message, then the button.
        EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("|") + QString::fromUtf8(c.message) +
                                                QLatin1Char('|') + TRVLocalizedString("确定")});
        EXPECT_FALSE(loadingUp(form));
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    }
}

// The sentence after the reset mail went out names the address after one
// colon: the English text ends in its own, the Chinese one keeps its
// full-width colon before the plain one; English puts a blank after the
// colon and the comma, Chinese none.
TEST_F(RegionalAccountScreensTest, TheSentMailSentenceNamesTheAddressAfterOneColon)
{
    // The sentences are written out in full and not built from localized pieces. A comparison
    // built from the same pieces could not notice a doubled colon or a missing blank.
    const struct
    {
        int country;
        const char* sentence;
    } cases[] = {
        {0, "邮件已发送至：:member@example.com,请你按照邮件中的相关说明进行操作。"},
        {4, "Mail sent to: member@example.com, please follow the instructions in the mail."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        setCountry(c.country);
        // The form without a region suffix serves country 0 and the overseas countries alike; the
        // overseas login opens this same class for a forgotten password.
        auto* form = show(new TRVFindPWByMailViewController);
        typeInto(form->userMailTextField(), QStringLiteral("member@example.com"));
        press(form->submitButton());
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        // The button's title is read from the alert itself, so the same line answers it in Chinese
        // and in English.
        EXPECT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
        EXPECT_TRUE(form->sendedMailLabel()->isVisible());
        EXPECT_EQ(form->sendedMailLabel()->text(), QString::fromUtf8(c.sentence));
    }
}

// The sentence reads whole on its label: English wraps at its blanks
// ("please" stays one word), and an address too long for a line, which has no
// blank of its own, breaks where it must and still shows to its end.
TEST_F(RegionalAccountScreensTest, TheSentMailSentenceReadsWholeWithItsWordsKept)
{
    // Has dots and a hyphen but no blank, so wrapping at blanks cannot make it fit a line.
    const QString longAddress = QStringLiteral("registered.member.of.lanxun.express@mail.example-company.com");
    const struct
    {
        int country;
        QString address;
    } cases[] = {
        {0, QStringLiteral("member@example.com")},
        {0, longAddress},
        {4, QStringLiteral("member@example.com")},
        {5, longAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.country) + " " + c.address.toStdString());
        setCountry(c.country);
        // Gives the row's address to some member who already has a mail, so the server knows it
        // and the form goes on to the sentence. Which member it is does not matter. It must happen
        // before the submit.
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET mail = :mail WHERE memNo = "
                                                        "(SELECT memNo FROM member WHERE mail <> '' LIMIT 1)"),
                                         {{QStringLiteral("mail"), c.address}}));
        auto* form = show(new TRVFindPWByMailViewController);
        typeInto(form->userMailTextField(), c.address);
        press(form->submitButton());
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        EXPECT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
        const ui::Label* sentence = form->sendedMailLabel();
        ASSERT_TRUE(sentence->isVisible());
        // The search for the address further down needs it to be in the text; otherwise indexOf()
        // would give -1 and the bounds of the address would be wrong.
        ASSERT_TRUE(sentence->text().contains(c.address)) << "the server took the address";
        const QStringList lines = sentence->shownLines();
        // A wrapped line may drop the blank at its break, so blanks are taken out of both sides
        // before comparing. What is left must match character for character, and text cut at the
        // end of a line shows up as a difference. The label's text is copied first, because
        // remove() changes the string it is called on.
        QString shown = lines.join(QString());
        EXPECT_EQ(shown.remove(QLatin1Char(' ')), QString(sentence->text()).remove(QLatin1Char(' ')))
            << "nothing cut: " << lines.join(QLatin1Char('|')).toStdString();
        // The text can be laid out whole and still be clipped by a frame that is too low, which
        // the comparison of the lines would not show.
        EXPECT_GE(sentence->height(), sentence->heightForWidth(sentence->width())) << "every line in the frame";
        // The sentence's own words each stay on one line; only the address may break.
        const QString text = sentence->text();
        const qsizetype at = text.indexOf(c.address);
        const qsizetype end = at + c.address.size();
        qsizetype from = 0;
        // Looks at each break between two lines, so it stops before the last line, which has none
        // after it. This also keeps text.at(lineEnd) within the string.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // Searching from the end of the previous line skips a dropped blank and keeps a short
            // line from being found at an earlier place. lineEnd is the position just after the
            // line: the characters at lineEnd - 1 and lineEnd are the two sides of the break.
            const qsizetype lineEnd = text.indexOf(lines.at(i), from) + lines.at(i).size();
            const QChar before = text.at(lineEnd - 1);
            const QChar after = text.at(lineEnd);
            // Chinese may break between two characters, so the rule is limited to breaks after a
            // Latin letter. "plea" / "se" counts as a broken word, "进" / "行" does not, and neither
            // does a break after a colon or a blank.
            const bool inWord = before.script() == QChar::Script_Latin && before.isLetterOrNumber() &&
                                after.isLetterOrNumber();
            // Breaks strictly inside the address are allowed. Those at its edges are still
            // checked: with at 14 and end 32, a break at 14 or 32 is tested and one at 20 is not.
            if (lineEnd <= at || lineEnd >= end) {
                EXPECT_FALSE(inWord) << "a word broken: " << lines.at(i).toStdString() << " / "
                                     << lines.at(i + 1).toStdString();
            }
            from = lineEnd;
        }
        // The long address leaves a picture for each country, sent-mail-long-0 and
        // sent-mail-long-5; the country in the name keeps the second from replacing the first.
        if (c.address == longAddress) {
            snapshot(QStringLiteral("sent-mail-long-%1").arg(c.country));
        } else {
            EXPECT_TRUE(labelTextCut(sentence).isEmpty()) << labelTextCut(sentence).toStdString();
        }
    }
}

// The missing fields are named as the region writes a list: English parts
// them with a comma and a blank ("E-mail, Password required").
TEST_F(RegionalAccountScreensTest, TheOverseasRegistrationNamesTheMissingFieldsAsEnglishWritesThem)
{
    setCountry(4);
    auto* form = show(new TRVRegisterViewController_OS);
    // Nothing has been typed, so both fields are missing and the message must join two names. With
    // a single one the separator would not show.
    press(form->m_btnSubmit());
    // Title and button are looked up, but the message is a literal: the comma, the blank and the
    // word order are what is tested, and a looked-up text could not vouch for them.
    EXPECT_EQ(alertsOnScreen(),
              QStringList{TRVLocalizedString("消息") + QLatin1Char('|') + QStringLiteral("E-mail, Password required") +
                          QLatin1Char('|') + TRVLocalizedString("确定")});
    EXPECT_EQ(sent("user.mailRegister"), 0);
}

// Presses the code button of an untouched form. The notice must name the phone number, and as no
// request goes out there must be neither a loading view nor a log entry.
TEST_F(RegionalAccountScreensTest, TheBindFormNamesAMissingNumberInsteadOfANetworkFailure)
{
    // Hong Kong may use phone numbers, so the notice for countries outside the three regions
    // cannot be the one that appears.
    setCountry(2);
    auto* form = show(new TRVUserCreatePhoneViewController_HMT);
    press(form->m_btnCaptcha());
    EXPECT_EQ(alertsOnScreen(), QStringList{notice("手机号必填")});
    EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    EXPECT_FALSE(loadingUp(form));
    ASSERT_TRUE(idle());
    EXPECT_EQ(sent("user.sendMobileCaptcha"), 0);
}

// The masked display of a short old number is empty; the number sent is the bound one in full.
TEST_F(RegionalAccountScreensTest, TheChangeFormSendsAnOldNumberTooShortToShowMasked)
{
    setCountry(2);
    auto* form = new TRVUserChangePhoneViewController_HMT;
    // "123" is too short for the masked display. The number is set before show(), so it is there
    // when the form fills its fields.
    form->setUserOldPhone(QStringLiteral("123"));
    show(form);
    // The empty field is what gives the test its force: a form that read the old number back from
    // it would send an empty oldMobile, while the request below must carry "123".
    EXPECT_EQ(form->m_txfPhone()->text(), QString());
    typeInto(form->m_txfBindPhone(), QStringLiteral("61234568"));
    typeInto(form->m_txfCaptcha(), QStringLiteral("1234"));
    press(form->m_btnSubmit());
    ASSERT_TRUE(idle());
    const QList<QVariantMap> asked = requestsOf(QStringLiteral("user.qubixValidModifyMobile"));
    // Fatal, because the lines below index asked[0], which must not be done on an empty list.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].value("oldMobile").toString(), QStringLiteral("123"));
    EXPECT_EQ(asked[0].value("mobileRegion").toString(), QStringLiteral("HK"));
    EXPECT_EQ(asked[0].value("codeType").toString(), QStringLiteral("2"));
}

// Before the first summary the tab shows "加载中..." but hands the account
// screen the member as known; configuring a row again and again keeps one line.
TEST_F(RegionalAccountScreensTest, TheLoadingPlaceholderStaysInTheDisplay)
{
    setCountry(2);
    // A member the server does not know: no summary ever comes.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("999999999"));
    auto* tab = show(new TRVMyLanxViewController_HMT);
    // Fatal, since the rest has meaning only while the summary is outstanding. With a summary
    // loaded, the placeholder would be gone and the account screen would have real data.
    ASSERT_TRUE(tab->isLoadingSummary());
    // Section 0, row 0 is the member row. The Hong Kong tab has a cell class of its own for it,
    // which derives from this one, so the cast accepts it.
    auto* member = qobject_cast<TRVMyLanxUserInfoCell*>(tab->tableview()->cellForRow({0, 0}));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->userlevelLabel()->text(), TRVLocalizedString("加载中..."));
    ASSERT_TRUE(ui::user::tap(tab->tableview()->cellForRow({0, 0})));
    advance(1000);
    auto* account = top<TRVMyAccountViewContrller_HMT>();
    ASSERT_NE(account, nullptr);
    // The tab's label reads "加载中..." at this moment. An account screen filled from the label would
    // take that text for a phone number and could pass it on as the number to be changed.
    EXPECT_EQ(account->userPhone(), QString()) << "never the placeholder as the old mobile";
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("未绑定手机号"));

    // Goes back without an animation to the same tab object, so the count below is made on a table
    // that has already been in use.
    navigation->popViewController(false);
    ui::user::settle();
    auto* row = tab->tableview()->cellForRow({1, 0});
    ASSERT_NE(row, nullptr);
    // Counts the views in the row once it has been shown. If configuring the cell added a line
    // each time, five reloads would raise the count by five; it must stay the same.
    const int once = int(row->contentView()->children().size());
    for (int i = 0; i < 5; ++i) {
        tab->tableview()->reloadData();
        ui::user::settle();
    }
    // Fetched anew, because a reload may put another cell in this place and the pointer from
    // before would not be the row on screen.
    row = tab->tableview()->cellForRow({1, 0});
    EXPECT_EQ(int(row->contentView()->children().size()), once);
}

// Each row is tried twice in one pass. Logged in, the tap must push the named screen; logged out,
// on a new tab, the same tap must leave the navigation alone and post one notification.
TEST_F(RegionalAccountScreensTest, EachMenuRowOpensItsScreenAndLoggedOutAsksForTheLogin)
{
    struct Case
    {
        int country;
        std::function<TRVBaseViewController*()> make;
        ui::IndexPath row;
        const char* opens;
        const char* cells; // the rows' class names end so: Hong Kong, Macau and Taiwan have their own
    };
    const Case cases[] = {
        {2, [] { return new TRVMyLanxViewController_HMT; }, {1, 0}, "TRVMySendViewContrller_HMT", "Cell_HMT"},
        {2, [] { return new TRVMyLanxViewController_HMT; }, {1, 1}, "TRVAddressBookViewController_HMT", "Cell_HMT"},
        {2, [] { return new TRVMyLanxViewController_HMT; }, {1, 2}, "TRVMyServicePointViewController", "Cell_HMT"},
        {4, [] { return new TRVMyLanxViewController_OS; }, {1, 0}, "TRVMySendViewContrller_OS", "Cell"},
        {4, [] { return new TRVMyLanxViewController_OS; }, {1, 1}, "TRVAddressBookViewController_OS", "Cell"},
    };
    // Compares exact class names, since a qobject_cast would also accept a derived class and could
    // not tell the regional cells from the common ones. A missing cell gives an empty name, which
    // fails the comparison without a null access.
    const auto className = [](ui::TableView* table, const ui::IndexPath& path) {
        ui::TableViewCell* cell = table->cellForRow(path);
        return cell ? std::string(cell->metaObject()->className()) : std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        setCountry(c.country);
        // Needed in every pass, because the logout in the second half of the previous pass leaves
        // no member set.
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = show(c.make());
        auto* table = tab->view()->findChild<ui::TableView*>(QStringLiteral("tableview"));
        ASSERT_NE(table, nullptr);
        // The name is put together from the row's ending: with "Cell_HMT" the member row must be
        // TRVMyLanxUserInfoCell_HMT and the menu row TRVMyLanxBaseCell_HMT, with "Cell" the same
        // names without the suffix.
        EXPECT_EQ(className(table, {0, 0}), "TRVMyLanxUserInfo" + std::string(c.cells));
        EXPECT_EQ(className(table, c.row), "TRVMyLanxBase" + std::string(c.cells));
        ASSERT_TRUE(ui::user::tap(table->cellForRow(c.row)));
        // Gives the transition to the new screen a second to finish before the top of the stack is
        // read.
        advance(1000);
        ASSERT_NE(navigation->topViewController(), tab);
        EXPECT_EQ(navigation->topViewController()->metaObject()->className(), std::string(c.opens));
        // Lets the requests of the opened screen end while the member is still logged in, so they
        // do not run into the logout that follows.
        ASSERT_TRUE(idle());

        // Logged out the same row opens nothing: the shell is asked for the login.
        TRVPersistentManager::getInstance().logout();
        auto* again = show(c.make());
        EXPECT_EQ(className(again->view()->findChild<ui::TableView*>(QStringLiteral("tableview")), {0, 0}),
                  "TRVMyLanxLogin" + std::string(c.cells));
        int asked = 0;
        QObject listener;
        // The observer writes to a counter that lives for this pass alone, so it is removed again
        // before the pass ends. If it stayed registered, a later notification would write to a
        // variable that is gone.
        platform::NotificationCenter::defaultCenter().addObserver(
            &listener, TRVNotificationNames::LoginViewControllerTransfer,
            [&asked](const platform::Notification&) { ++asked; });
        ASSERT_TRUE(ui::user::tap(
            again->view()->findChild<ui::TableView*>(QStringLiteral("tableview"))->cellForRow(c.row)));
        advance(1000);
        platform::NotificationCenter::defaultCenter().removeObserver(&listener);
        // Exactly one: a tap that asked twice for the login would be wrong as well.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(navigation->topViewController(), again);
    }
}

// Works one login form through its states: three incomplete inputs, each with one message and the
// button in its not-ready colour, then a complete one sent with the Return key. The wrong password
// makes the server refuse, which shows what the form keeps afterwards.
TEST_F(RegionalAccountScreensTest, TheLoginChecksOneFieldAtATimeAndReturnLogsIn)
{
    setCountry(2);
    TRVPersistentManager::getInstance().logout();
    auto* login = show(new TRVLoginViewController_HMT);
    struct Case
    {
        const char* name;
        const char* password;
        const char* message;
        bool ready;
    };
    // The name is checked first: with both fields empty only the message about the name appears,
    // and the one about the password needs a name to be there.
    const Case cases[] = {{"", "", "用户名为空", false},
                          {"", "secret", "用户名为空", false},
                          {"61234567", "", "密码不能为空", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        // The same form serves all three rows, so the texts of the row before have to go first.
        login->m_txfUserName()->clear();
        login->m_txfPassword()->clear();
        if (*c.name)
            typeInto(login->m_txfUserName(), QString::fromLatin1(c.name));
        if (*c.password)
            typeInto(login->m_txfPassword(), QString::fromLatin1(c.password));
        EXPECT_EQ(login->m_btnLogin()->layer().backgroundColor, TRVPasswordLoginViewController::kNotReady);
        press(login->m_btnLogin());
        EXPECT_EQ(alertsOnScreen(),
                  QStringList{TRVLocalizedString("输入错误") + QLatin1Char('|') +
                              TRVLocalizedString(c.message) + QLatin1Char('|') + TRVLocalizedString("确定")});
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    }
    ASSERT_TRUE(idle());
    // Checked once for the three presses together. It also makes sure that the first userLogin in
    // the log, read further down, is the one sent by Return.
    EXPECT_EQ(sent("user.userLogin"), 0);

    // Both filled: red, and Return in the password field sends the texts as typed.
    login->m_txfUserName()->clear();
    // The leading blank is deliberate: it must arrive at the server, which shows that the form
    // does not trim the name.
    typeInto(login->m_txfUserName(), QStringLiteral(" 61234567"));
    typeInto(login->m_txfPassword(), QStringLiteral("wrong"));
    EXPECT_EQ(login->m_btnLogin()->layer().backgroundColor, TRVAccountFormViews::kSubmitRed);
    ui::user::pressKey(login->m_txfPassword(), Qt::Key_Return);
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(requestsOf(QStringLiteral("user.userLogin")).value(0).value("username").toString(),
              QStringLiteral(" 61234567"));
    // The title alone is compared; the message below it is left open.
    EXPECT_EQ(alertsOnScreen().value(0).section(QLatin1Char('|'), 0, 0), TRVLocalizedString("登陆失败"));
    EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    EXPECT_EQ(login->m_txfPassword()->text(), QStringLiteral("wrong")) << "what was typed stays";
    EXPECT_FALSE(loadingUp(login));
}

// Follows both ways out of each login screen, the forgotten password and the registration, and
// checks the exact class reached, since the screens differ by region.
TEST_F(RegionalAccountScreensTest, EachLoginLeadsToItsRegionsResetAndRegistration)
{
    struct Case
    {
        int country;
        std::function<TRVPasswordLoginViewController*()> make;
        const char* forgot;
        const char* registration;
    };
    const Case cases[] = {
        {1, [] { return new TRVLoginViewController_HMT; }, "TRVFindPWByPhoneViewController_HMT",
         "TRVRegisterViewController_HMT"},
        {6, [] { return new TRVLoginViewController_OS; }, "TRVFindPWByMailViewController",
         "TRVRegisterViewController_OS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forgot);
        setCountry(c.country);
        TRVPasswordLoginViewController* login = show(c.make());
        if (c.country == 6) {
            EXPECT_NE(qobject_cast<TRVUserInfoViewController_OS*>(login), nullptr) << "an overseas account form";
        }
        press(login->m_btnForgetPW());
        advance(1000);
        EXPECT_EQ(navigation->topViewController()->metaObject()->className(), std::string(c.forgot));
        // The registration is opened from the bar button of the login, so the login has to be on
        // top again first.
        navigation->popViewController(false);
        ui::user::settle();
        press(navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton")));
        advance(1000);
        // The cast to the common base makes m_bFromLogin() readable for both regions; the exact
        // class is checked by name right after.
        auto* form = qobject_cast<TRVRegisterFormViewController*>(navigation->topViewController());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->metaObject()->className(), std::string(c.registration));
        EXPECT_TRUE(form->m_bFromLogin());
    }
}

} // namespace

// One rule for the code buttons: a refused or failed code request gives the
// button back at once (no code is on its way, so the member may ask again);
// a code sent starts the countdown, at whose end the button serves again
// (on the mainland only while a number is typed). Forms without a countdown
// keep the button usable throughout. The Hong Kong, Macau and Taiwan
// registration alone keeps the minute from the press after a failure too,
// telling the failure all the same.
TEST_F(RegionalAccountScreensTest, EachCodeButtonComesBackAsItsFormSaysWhenItsRequestFails)
{
    // What the checks need from a form, whatever its class: the screen for the countdown and
    // loading view, the number field and the code button.
    struct Form
    {
        TRVBaseViewController* screen = nullptr;
        ui::TextField* number = nullptr;
        ui::Button* button = nullptr;
    };
    // isCountingDown() is called on the concrete classes, so each one is tried in turn. A screen
    // that matches none counts as not counting down. A new form with a countdown must be added
    // here, or its row fails once a code has been sent.
    const auto countingDown = [](TRVBaseViewController* screen) {
        if (auto* s = qobject_cast<TRVLoginViewController*>(screen))
            return s->isCountingDown();
        if (auto* s = qobject_cast<TRVRegisterViewController*>(screen))
            return s->isCountingDown();
        if (auto* s = qobject_cast<TRVSetPwdWithoutCaptchaViewController*>(screen))
            return s->isCountingDown();
        if (auto* s = qobject_cast<TRVFindPWByPhoneViewController*>(screen))
            return s->isCountingDown();
        if (auto* s = qobject_cast<TRVRegisterViewController_HMT*>(screen))
            return s->isCountingDown();
        return false;
    };
    struct Case
    {
        const char* name;
        int country;
        const char* number;
        bool countsDown;
        bool followsNumber; // the countdown's end gives the button back only while a number is typed
        bool keepsTheMinute; // a failure leaves the button disabled until 60 s after the press
        std::function<Form()> open;
    };
    // The numbers suit the request: a registration needs one the server does not have yet
    // (13900139000, 61234568), a reset one it knows (13800138000, 61234567). Otherwise the second
    // press would be refused and no code would come. The lambdas capture this because they call
    // show() themselves.
    const Case cases[] = {
        {"mainland login by code", 0, "13800138000", true, true, false,
         [this] {
             auto* s = show(new TRVLoginViewController);
             // Segments count from 0, so this taps the second one, login by code, whose account
             // field and code button are the ones returned.
             EXPECT_TRUE(ui::user::tap(s->segmentedControl(), s->segmentedControl()->segmentRect(1).center()));
             ui::user::settle();
             return Form{s, s->captchaAccountTextField(), s->captchaButton()};
         }},
        {"mainland registration", 0, "13900139000", true, true, false,
         [this] {
             auto* s = show(new TRVRegisterViewController);
             return Form{s, s->mobileTextField(), s->captchaButton()};
         }},
        {"mainland password by code", 0, "13800138000", true, true, false,
         [this] {
             auto* s = show(new TRVSetPwdWithoutCaptchaViewController);
             return Form{s, s->mobileTextField(), s->captchaButton()};
         }},
        {"mainland reset by phone", 0, "13800138000", true, true, false,
         [this] {
             auto* s = show(new TRVFindPWByPhoneViewController);
             return Form{s, s->userPhoneTextField(), s->captchaButton()};
         }},
        {"mainland phone binding", 0, "13600136000", false, false, false,
         [this] {
             auto* s = show(new TRVUserCreatePhoneViewController);
             return Form{s, s->phoneTextField(), s->captchaButton()};
         }},
        {"Hong Kong registration", 2, "61234568", true, false, true,
         [this] {
             auto* s = show(new TRVRegisterViewController_HMT);
             return Form{s, s->m_txfUserPhone(), s->m_btnCaptcha()};
         }},
        {"Hong Kong reset by phone", 2, "61234567", false, false, false,
         [this] {
             auto* s = show(new TRVFindPWByPhoneViewController_HMT);
             return Form{s, s->m_txfUserPhone(), s->m_btnCaptcha()};
         }},
        {"Hong Kong phone binding", 2, "61234569", false, false, false,
         [this] {
             auto* s = show(new TRVUserCreatePhoneViewController_HMT);
             return Form{s, s->m_txfPhone(), s->m_btnCaptcha()};
         }},
    };
    // Used after a failed request and after a successful one, so it takes whatever button the
    // alert has. The empty case is caught before last(), which must not be called on an empty
    // list; the test then records a failure and goes on.
    const auto answerAlert = [] {
        EXPECT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        const QStringList buttons = ui::user::choicesOnScreen().isEmpty()
                                        ? QStringList()
                                        : ui::user::choicesOnScreen().last()->buttonTitles();
        EXPECT_TRUE(ui::user::pressChoiceButton(buttons.value(0)));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCountry(c.country);
        // The forms ask for their code through different methods, so the fault is set on all three
        // and the loop need not know which one a form uses. The later clearAll() takes them all
        // off again.
        for (const char* method : {"user.sendPublicCaptcha", "user.sendMobileCaptcha", "user.getRegisterCaptcha"})
            server->faults().set(QString::fromLatin1(method), devserver::Fault{devserver::Fault::Kind::Close});
        const Form form = c.open();
        ASSERT_NE(form.button, nullptr);
        typeInto(form.number, QString::fromLatin1(c.number));
        ASSERT_TRUE(form.button->isEnabled());
        // Kept from before the first press, as the title to which the button must return after the
        // failure and after the countdown.
        const QString title = form.button->title();

        // A lost connection.
        press(form.button);
        // Checked before the answer comes, and only for forms with a countdown; the others never
        // grey the button.
        if (c.countsDown) {
            EXPECT_FALSE(form.button->isEnabled()) << "grey while asked";
        }
        answerAlert();
        if (c.keepsTheMinute) {
            EXPECT_TRUE(countingDown(form.screen)) << "the failure told, the minute runs on";
            EXPECT_FALSE(form.button->isEnabled());
            // The minute counts from the press and not from the failure: at 59 s the title reads
            // 1, and one more second ends it.
            advance(59'000);
            EXPECT_FALSE(form.button->isEnabled());
            EXPECT_EQ(form.button->title(), QStringLiteral("1"));
            advance(1000);
            EXPECT_FALSE(countingDown(form.screen));
            EXPECT_TRUE(form.button->isEnabled()) << "60 s after the press";
            EXPECT_EQ(form.button->title(), TRVLocalizedString("发送验证码"));
            EXPECT_EQ(form.button->layer().backgroundColor, TRVAccountFormViews::kCodeAgainBlue);
        } else {
            EXPECT_FALSE(countingDown(form.screen));
            EXPECT_TRUE(form.button->isEnabled()) << "usable at once";
            EXPECT_EQ(form.button->title(), title);
            // A countdown stopped only on the surface would give itself away here, since its next
            // tick would change the title within the second.
            advance(1000);
            EXPECT_EQ(form.button->title(), title) << "no tick comes";
        }
        EXPECT_FALSE(loadingUp(form.screen));

        // Asked again, the code comes.
        server->faults().clearAll();
        // The same form and number as before, so this also shows that the failed request left
        // nothing behind that would block a new one.
        press(form.button);
        answerAlert();
        ASSERT_TRUE(idle());
        EXPECT_EQ(countingDown(form.screen), c.countsDown);
        EXPECT_EQ(form.button->isEnabled(), !c.countsDown);
        if (c.followsNumber) {
            // Emptied during the countdown, the number leaves the button unusable at its end.
            ASSERT_TRUE(ui::user::tap(form.number));
            // Selecting all and pressing Backspace empties the field through key input, so the
            // form notices the change as it would with a user.
            form.number->selectAll();
            ui::user::pressKey(form.number, Qt::Key_Backspace);
            advance(60'000);
            EXPECT_EQ(form.button->title(), TRVLocalizedString("发送验证码"));
            EXPECT_FALSE(form.button->isEnabled());
            // One character is enough to bring the button back: it depends on the field having
            // text, not on a complete number.
            typeInto(form.number, QStringLiteral("1"));
        } else {
            // The minute passes for the forms without a countdown too; their button must be just
            // as usable after it.
            advance(60'000);
        }
        EXPECT_TRUE(form.button->isEnabled()) << "the countdown is over";
        EXPECT_EQ(form.button->title(), title);
        ASSERT_TRUE(idle());
    }
}

// A code the server refuses (a number already registered, or one it does not
// know) is told with the server's reason, and leaves the button as a lost
// connection does: back at once, or on the registration of Hong Kong, Macau
// and Taiwan only when the minute from the press is over.
TEST_F(RegionalAccountScreensTest, ARefusedCodeGivesTheButtonBack)
{
    struct Case
    {
        const char* name;
        int country;
        const char* number;
        const char* title; // the form's own title over the server's reason
        const char* reason;
        bool keepsTheMinute;
        // Returns the field, the button and a function that asks the concrete form for its
        // countdown, so no chain of casts is needed here. The order must match the names bound in
        // the loop.
        std::function<std::tuple<ui::TextField*, ui::Button*, std::function<bool()>>()> open;
    };
    const Case cases[] = {
        {"Hong Kong registration, a registered number", 2, "61234567", "验证码获取失败", nullptr, true,
         [this] {
             auto* s = show(new TRVRegisterViewController_HMT);
             return std::tuple{s->m_txfUserPhone(), s->m_btnCaptcha(),
                               std::function<bool()>([s] { return s->isCountingDown(); })};
         }},
        {"mainland registration, a registered number", 0, "13800138000", "验证码获取失败", "该手机号已注册", false,
         [this] {
             auto* s = show(new TRVRegisterViewController);
             return std::tuple{s->mobileTextField(), s->captchaButton(),
                               std::function<bool()>([s] { return s->isCountingDown(); })};
         }},
        {"mainland reset by phone, an unknown number", 0, "13911112222", "", "该手机号未注册", false,
         [this] {
             auto* s = show(new TRVFindPWByPhoneViewController);
             return std::tuple{s->userPhoneTextField(), s->captchaButton(),
                               std::function<bool()>([s] { return s->isCountingDown(); })};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCountry(c.country);
        const auto [number, button, countingDown] = c.open();
        typeInto(number, QString::fromLatin1(c.number));
        press(button);
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        const QString alert = alertsOnScreen().value(0);
        EXPECT_EQ(alert.section(QLatin1Char('|'), 0, 0), *c.title ? TRVLocalizedString(c.title) : QString());
        // A row may leave the reason out with a null pointer; then only the title is compared.
        if (c.reason) {
            EXPECT_EQ(alert.section(QLatin1Char('|'), 1, 1), QString::fromUtf8(c.reason));
        }
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        // Like after a lost connection, this form counts on from the press. Once the 60'000 ms are
        // over, the checks below are the same for all rows.
        if (c.keepsTheMinute) {
            EXPECT_TRUE(countingDown());
            EXPECT_FALSE(button->isEnabled());
            advance(60'000);
        }
        EXPECT_FALSE(countingDown());
        EXPECT_TRUE(button->isEnabled());
        ASSERT_TRUE(idle());
    }
}

// A Hong Kong member's short nickname keeps its first character on the member
// tab; the rest is masked, as a longer name's middle is.
TEST_F(RegionalAccountScreensTest, AShortNicknameShowsItsFirstCharacterOnTheMemberTab)
{
    // Up to three characters only the first is kept, "陳大文" giving "陳**"; with four the last is
    // kept as well, "香港会员" giving "香**员". The later rows need whole characters to be counted:
    // "😀😁😂😃" is four characters but eight QChars, and cutting by QChar would split a pair.
    const struct
    {
        const char* nickname;
        const char* shown;
    } cases[] = {{"陳大文", "陳**"}, {"阿明", "阿*"}, {"香港会员", "香**员"},
                 // Characters outside the basic plane are masked or kept whole.
                 {"😀😁😂😃", "😀**😃"}, {"𠀀大文𠀁", "𠀀**𠀁"}};
    setCountry(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        // The name is written to the server's store before the tab is made, so the summary the tab
        // asks for already carries it.
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET name = :name WHERE memNo = :no"),
                                         {{"name", QString::fromUtf8(c.nickname)}, {"no", kMemberNo}}));
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = show(new TRVMyLanxViewController_HMT);
        // Until the summary has arrived the row shows no nickname, so the label is read only after
        // the requests are done.
        ASSERT_TRUE(idle());
        auto* table = tab->view()->findChild<ui::TableView*>(QStringLiteral("tableview"));
        ASSERT_NE(table, nullptr);
        auto* member = qobject_cast<TRVMyLanxUserInfoCell*>(table->cellForRow({0, 0}));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->usernameLabel()->text(), QString::fromUtf8(c.shown));
    }
}

// The member row is a reused cell: a member whose nickname the server leaves
// empty, logging in after one with a name, sees no trace of the earlier name.
TEST_F(RegionalAccountScreensTest, AMemberWithoutANicknameSeesNoEarlierMembersNameOnTheMemberTab)
{
    setCountry(2);
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET name = :name WHERE memNo = :no"),
                                     {{"name", QStringLiteral("香港会员")}, {"no", kMemberNo}}));
    // The second member, found by the user name that the login below uses. The two names are set
    // before the tab opens, so the login is the only change while it is shown.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET name = '' WHERE userName = '91234567'")));
    auto* tab = show(new TRVMyLanxViewController_HMT);
    ASSERT_TRUE(idle());
    auto* table = tab->view()->findChild<ui::TableView*>(QStringLiteral("tableview"));
    ASSERT_NE(table, nullptr);
    // Asks the table for the cell on each call, as the row may be another one after the login. If
    // there is no member row it returns a text of its own, because the last check expects an empty
    // name and a missing row must not pass for one.
    auto nameRow = [table] {
        auto* member = qobject_cast<TRVMyLanxUserInfoCell*>(table->cellForRow({0, 0}));
        return member ? member->usernameLabel()->text() : QStringLiteral("(no member row)");
    };
    // Fatal: if the first member's name had never been in the row, an empty row at the end would
    // prove nothing.
    ASSERT_EQ(nameRow(), QStringLiteral("香**员"));

    TRVLoginInputUIData login;
    login.setUsername(QStringLiteral("91234567"));
    login.setPassword(QStringLiteral("trelvo3"));
    // Logs in past the screens while the tab stays open. No new tab is made and the test reloads
    // nothing, so the row has to follow the change of member by itself. The login data stays in
    // scope until the end of the test, past the waits below.
    facade.facade.loginWithData(&login);
    ASSERT_TRUE(idle());
    // The row is read only after the member number has changed; before that it would still rightly
    // belong to the first member.
    ASSERT_TRUE(until([] { return TRVPersistentManager::getInstance().m_userID() != kMemberNo; }));
    EXPECT_EQ(nameRow(), QString()) << "the nameless member's row";
}
