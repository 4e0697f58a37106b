// The monthly-settlement card form against the stand-in server: its texts,
// the Return key's way through the fields, what a save sends, and the "完成"
// button held while a save is on its way.
#include "MyCardTestSupport.h"

#include "Persistence/TRVPersistentManager.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "server/FaultPlan.h"
#include "text/TextField.h"

#include <QPointer>

namespace {

// Builds the card a change form is opened with, without writing it to the server, so a test can
// hand the form an id the store does not hold, such as "999". The default flag is text, "1" or
// "0", as in the monthly_card table.
TRVCardItemOutputUIData storedCard(const QString& id, const QString& number, const QString& memo,
                                   const QString& isDefault)
{
    TRVCardItemOutputUIData card;
    card.setCardID(id);
    card.setCardNumber(number);
    card.setMemo(memo);
    card.setIsDefault(isDefault);
    return card;
}

} // namespace

// Fixture for the form tests: they type as a user does and read the outcome from the server's
// store and request log. A test that expects an exact number of saves clears the log right before
// the tap or key press it measures, or compares with a count taken earlier.
class MyCardFormTest : public MyCardScreenTest
{
protected:
    // The id the server gave the card with that number.
    QString serverID(const QString& number)
    {
        // A failed query and a number no card has both give an empty string, which is also how
        // these tests write the missing id of a new card.
        const auto rows = server->store().select(QStringLiteral("SELECT id FROM monthly_card WHERE cardNumber = :n"),
                                                 {{QStringLiteral("n"), number}});
        return rows && !rows->isEmpty() ? rows->first().value(QStringLiteral("id")).toString() : QString();
    }
    // The tap gives the field the keyboard; typed text is then added to what the field holds and
    // does not replace it. The helper must return void, because a failing ASSERT_TRUE returns from
    // it without a value and ends the helper, not the calling test.
    static void fill(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // Takes the last save because earlier cases of the same test may have left theirs in the log.
    // With no save it gives an empty map, whose values read as empty strings, so last() is not
    // called on an empty list.
    QVariantMap lastSave() const
    {
        const QList<QVariantMap> saves = requestsOf(QStringLiteral("qubix.addMonthlyCard"));
        return saves.isEmpty() ? QVariantMap() : saves.last();
    }
};

TEST_F(MyCardFormTest, TitlesLabelsAndTheCardShown)
{
    struct Case
    {
        const char* what;
        int type;
        std::optional<TRVCardItemOutputUIData> card;
        QString title;
        QString number;
        QString memo;
        bool isDefault;
    };
    const Case cases[] = {
        {"a new card", TRVMyCardDetailViewController::AddType, std::nullopt, QStringLiteral("新增月结卡号"), QString(),
         QString(), false},
        {"a default card to change", TRVMyCardDetailViewController::ChangeType,
         storedCard(QStringLiteral("1"), kSampleCard, QStringLiteral("公司月结"), QStringLiteral("1")),
         QStringLiteral("编辑月结卡号"), kSampleCard, QStringLiteral("公司月结"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVMyCardDetailViewController* form = openForm(c.type, c.card);
        EXPECT_EQ(form->title(), c.title);
        QStringList names;
        for (const char* name : {"cardNameLabel", "memoNameLabel", "defaultNameLabel"}) {
            auto* label = form->view()->findChild<ui::Label*>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            EXPECT_EQ(label->textColor(), QColor(109, 109, 114));
            names << label->text();
        }
        EXPECT_EQ(names, (QStringList{QStringLiteral("月结卡号:"), QStringLiteral("卡号备注:"), QStringLiteral("设为默认")}));
        EXPECT_EQ(form->cardTextfield()->placeholderText(), QStringLiteral("输入月结卡号"));
        EXPECT_EQ(form->memoTextfield()->placeholderText(), QStringLiteral("输入备注信息"));
        EXPECT_EQ(form->cardTextfield()->text(), c.number);
        EXPECT_EQ(form->memoTextfield()->text(), c.memo);
        EXPECT_EQ(form->defaultSwitch()->isOn(), c.isDefault);
        ASSERT_TRUE(rightButton(form));
        EXPECT_EQ(qobject_cast<ui::Button*>(rightButton(form))->title(), QStringLiteral("完成"));
        EXPECT_EVERY_CONTROL_IN_REACH(window.get());
        snapshot(QStringLiteral("cards-form-%1").arg(c.type));
        backToOpener();
    }
}

// Return in the number field moves on to the memo once a number is typed;
// Return in the memo saves once a number is typed; otherwise Return leaves the
// keyboard where it is and sends nothing.
TEST_F(MyCardFormTest, TheReturnKeyMovesOnOrSavesOnlyWithANumber)
{
    // Where the keyboard is after Return. The two hasKeyboard() checks below each compare with one
    // value, so Gone means that both must be false.
    enum class Keyboard { InNumber, InMemo, Gone };
    struct Case
    {
        const char* what;
        QString number;
        bool inMemo;
        Keyboard keyboard;
        bool saved;
    };
    const Case cases[] = {
        {"number typed, Return in the number", QStringLiteral("7554440000"), false, Keyboard::InMemo, false},
        {"no number, Return in the number", QString(), false, Keyboard::InNumber, false},
        {"number typed, Return in the memo", QStringLiteral("7554440000"), true, Keyboard::Gone, true},
        {"no number, Return in the memo", QString(), true, Keyboard::InMemo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVMyCardDetailViewController* form = openForm(TRVMyCardDetailViewController::AddType);
        // The memo is filled in all cases, so the two without a number show that a memo alone does
        // not let Return save.
        fill(form->memoTextfield(), QStringLiteral("备"));
        ASSERT_TRUE(ui::user::tap(form->cardTextfield()));
        ui::user::type(form->cardTextfield(), c.number);
        ui::TextField* field = c.inMemo ? form->memoTextfield() : form->cardTextfield();
        // Typing the number left the keyboard in the number field; this tap moves it to the memo
        // for the cases that press Return there.
        ASSERT_TRUE(ui::user::tap(field));
        server->requestLog().clear();
        ui::user::pressKey(field, Qt::Key_Return);
        waitIdle();
        EXPECT_EQ(ui::user::hasKeyboard(form->cardTextfield()), c.keyboard == Keyboard::InNumber);
        EXPECT_EQ(ui::user::hasKeyboard(form->memoTextfield()), c.keyboard == Keyboard::InMemo);
        EXPECT_EQ(asked(QStringLiteral("qubix.addMonthlyCard")), c.saved ? 1 : 0);
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
        if (c.saved) {
            EXPECT_EQ(lastSave().value(QStringLiteral("cardNumber")).toString(), c.number);
            EXPECT_EQ(lastSave().value(QStringLiteral("note")).toString(), QStringLiteral("备"));
            advance(TRVPageUtility::DelayMs);
            EXPECT_EQ(top(), opener) << "a stored card closes the form";
        }
        backToOpener();
    }
}

TEST_F(MyCardFormTest, WithoutANumberNothingIsSent)
{
    TRVMyCardDetailViewController* form = openForm(TRVMyCardDetailViewController::AddType);
    fill(form->memoTextfield(), QStringLiteral("仓库"));
    server->requestLog().clear();
    ASSERT_TRUE(ui::user::tap(rightButton(form)));
    waitIdle();
    // An alert is written as title, message and buttons with bars between them, so this one
    // comparison also shows that a single alert is up and that it offers one button.
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|月结卡号必填|确定")});
    snapshot(QStringLiteral("cards-form-number-required"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(asked(QStringLiteral("qubix.addMonthlyCard")), 0);
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->memoTextfield()->text(), QStringLiteral("仓库"));
}

// A new card goes without an id, a changed one with its own; the default flag
// goes as the switch was left, and the server keeps one default.
TEST_F(MyCardFormTest, WhatASaveSends)
{
    // The cases run against one store and build on each other. The sample card and the two added
    // ones make three cards, and both change cases save the sample card again, which is why the
    // final list has three numbers and not five.
    struct Case
    {
        const char* what;
        bool change;
        QString number;
        QString memo;
        // Each tap flips the switch from where the form starts it. It starts off for a new card,
        // so 0 taps send "0" and 1 sends "1"; it starts on for the change cases, so 1 tap sends
        // "0" and 2 send "1".
        int switchTaps;
        QString sentDefault;
    };
    const Case cases[] = {
        {"a new card", false, QStringLiteral("7555550000"), QStringLiteral("新仓"), 0, QStringLiteral("0")},
        {"a new default card", false, QStringLiteral("7556660000"), QString(), 1, QStringLiteral("1")},
        {"the default card no longer default", true, kSampleCard, QStringLiteral("公司月结"), 1, QStringLiteral("0")},
        {"a card switched on and off again", true, kSampleCard, QStringLiteral("公司月结"), 2, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id is read from the store and later serves as the expected value. For a new card it
        // is empty, and the check on the sent id then holds whether the request leaves the field
        // out or sends it blank.
        const QString id = c.change ? serverID(c.number) : QString();
        // The changed card is handed over as the default whatever the store says by then: the
        // second case made 7556660000 the default, yet the form must start from the card it is
        // given.
        TRVMyCardDetailViewController* form =
            c.change ? openForm(TRVMyCardDetailViewController::ChangeType,
                                storedCard(id, c.number, c.memo, QStringLiteral("1")))
                     : openForm(TRVMyCardDetailViewController::AddType);
        if (!c.change) {
            fill(form->cardTextfield(), c.number);
            if (!c.memo.isEmpty())
                fill(form->memoTextfield(), c.memo);
        }
        for (int tap = 0; tap < c.switchTaps; ++tap)
            ASSERT_TRUE(ui::user::tap(form->defaultSwitch()));
        ASSERT_TRUE(ui::user::tap(rightButton(form)));
        waitIdle();
        const QVariantMap sent = lastSave();
        EXPECT_EQ(sent.value(QStringLiteral("id")).toString(), id);
        EXPECT_EQ(sent.value(QStringLiteral("cardNumber")).toString(), c.number);
        EXPECT_EQ(sent.value(QStringLiteral("note")).toString(), c.memo);
        EXPECT_EQ(sent.value(QStringLiteral("isDefault")).toString(), c.sentDefault);
        // Saving a card as "0" need not name another default, so having none is allowed. After a
        // save with "1" there must be exactly one, and it must be the card just saved.
        const auto defaults = server->store().select(
            QStringLiteral("SELECT cardNumber FROM monthly_card WHERE isDefault = '1'"));
        ASSERT_TRUE(defaults);
        EXPECT_LE(defaults->size(), 1) << "one default card at most";
        if (c.sentDefault == QLatin1String("1")) {
            ASSERT_EQ(defaults->size(), 1);
            EXPECT_EQ(defaults->first().value(QStringLiteral("cardNumber")).toString(), c.number);
        }
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(top(), opener);
    }
    EXPECT_EQ(serverNumbers(), (QStringList{kSampleCard, QStringLiteral("7555550000"), QStringLiteral("7556660000")}))
        << "changes add no card";
}

// While a save is on its way "完成" is off and a second tap saves nothing more; a
// refused save says why under the form's own title and keeps what was typed.
TEST_F(MyCardFormTest, ASaveHoldsTheButtonAndARefusalKeepsTheForm)
{
    struct Case
    {
        const char* what;
        bool change;
        QString fault;
        QString alert;
    };
    // The two refusals come about differently. "garbage" spoils the answer, which the form reports
    // as a network error; "none" sets no fault, so the server itself refuses id 999, which no
    // stored card has.
    const Case cases[] = {
        {"adding, the server unreachable", false, QStringLiteral("qubix.addMonthlyCard=garbage"),
         QStringLiteral("添加月结卡号失败|网络异常|确定")},
        {"changing a card another device took away", true, QStringLiteral("qubix.addMonthlyCard=none"),
         QStringLiteral("修改月结卡号失败|月结卡号不存在|确定")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Applied in each case because a fault outlasts the case that set it: without "none" the
        // second save would still meet the first one's spoiled answer.
        ASSERT_TRUE(server->faults().apply(c.fault));
        TRVMyCardDetailViewController* form =
            c.change ? openForm(TRVMyCardDetailViewController::ChangeType,
                                storedCard(QStringLiteral("999"), QStringLiteral("7557770000"), QString(),
                                           QStringLiteral("0")))
                     : openForm(TRVMyCardDetailViewController::AddType);
        if (!c.change)
            fill(form->cardTextfield(), QStringLiteral("7557770000"));
        fill(form->memoTextfield(), QStringLiteral("三号"));
        server->requestLog().clear();
        ASSERT_TRUE(ui::user::tap(rightButton(form)));
        // These checks stand before waitIdle(), while the answer is still outstanding; once it has
        // come and its alert is dismissed, the button is on again and the loading view is gone.
        EXPECT_FALSE(form->completeButton()->isEnabled()) << "held while the save is on its way";
        EXPECT_TRUE(form->loadingView() && form->loadingView()->isVisible());
        // The loading view covers the fields; the bar's button is still in reach.
        EXPECT_FALSE(ui::user::tap(form->memoTextfield()));
        EXPECT_TRUE(ui::user::tap(rightButton(form))) << "the button is there, switched off";
        waitIdle();
        EXPECT_EQ(asked(QStringLiteral("qubix.addMonthlyCard")), 1) << "one save only";
        EXPECT_EQ(alertsOnScreen(), QStringList{c.alert});
        if (c.change)
            snapshot(QStringLiteral("cards-form-refused"));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        EXPECT_TRUE(form->completeButton()->isEnabled());
        EXPECT_FALSE(form->loadingView() && form->loadingView()->isVisible());
        // A stored card would close the form within this delay, so the form must still be on top
        // once it has passed.
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(top(), form) << "the form stays";
        EXPECT_EQ(form->cardTextfield()->text(), QStringLiteral("7557770000"));
        EXPECT_EQ(form->memoTextfield()->text(), QStringLiteral("三号"));
        backToOpener();
    }
    EXPECT_EQ(serverNumbers(), QStringList{kSampleCard});
}

// A new card is the member's as much as a changed one: when the member leaves
// and another comes, the form goes with what the first member typed, so that
// the next member's "完成" cannot save it to the next member's account; a save
// the first member sent, answered late, raises nothing and moves nothing.
TEST_F(MyCardFormTest, ANewCardFormClosesWithTheMemberWhoTypedIt)
{
    struct Case
    {
        const char* what;
        bool saveOnItsWay;
        // Each case needs its own number: the second starts with 100000002 still logged in from
        // the first, so the same number again would be no change of member.
        const char* nextMember;
    };
    const Case cases[] = {
        {"typed", false, "100000002"},
        {"its save on its way", true, "100000003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the save is tapped, so the server takes the request but keeps its answer
        // until releaseHeld().
        if (c.saveOnItsWay)
            server->faults().set(QStringLiteral("qubix.addMonthlyCard"), devserver::Fault{devserver::Fault::Kind::Hold});
        // A QPointer turns null when the form is destroyed, which the check further down relies
        // on; a plain pointer would be left dangling there.
        QPointer<TRVMyCardDetailViewController> form = openForm(TRVMyCardDetailViewController::AddType);
        fill(form->cardTextfield(), QStringLiteral("7557770000"));
        if (c.saveOnItsWay) {
            ASSERT_TRUE(ui::user::tap(rightButton(form)));
            ASSERT_FALSE(form->completeButton()->isEnabled()) << "held while the save is on its way";
            // The tap returns before the request has arrived. Without this wait the member could
            // change before the server holds anything, and no late answer would be tested.
            ASSERT_TRUE(until([this] { return server->heldReplies() == 1; })) << "the save reached the server";
        }
        // None in the first case and the held one in the second; the same count at the end shows
        // that the change of member sent no further save.
        const int sent = asked(QStringLiteral("qubix.addMonthlyCard"));

        TRVPersistentManager::getInstance().logout();
        TRVPersistentManager::getInstance().setM_userID(QString::fromLatin1(c.nextMember));
        ui::user::settle();
        // Checked before the delay is run, because the form has to leave the stack at once; that
        // the object itself is destroyed is asked for only after DelayMs.
        EXPECT_EQ(top(), opener) << "the form went with the member who typed in it";
        advance(TRVPageUtility::DelayMs);
        EXPECT_FALSE(form);
        // The held answer is let go only now, with the form already gone, so it arrives for a
        // screen that no longer exists.
        server->faults().clearAll();
        server->releaseHeld();
        waitIdle();
        EXPECT_EQ(top(), opener);
        EXPECT_EQ(asked(QStringLiteral("qubix.addMonthlyCard")), sent) << "nothing more is sent";
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << alertsOnScreen().join(QLatin1Char('\n')).toStdString();
    }
}
