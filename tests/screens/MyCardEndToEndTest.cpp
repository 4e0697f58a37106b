// The monthly-settlement cards from the application's start against the
// stand-in server: a member with settlement cards opens them from the member
// tab, is told the number is required, adds a card through the form and sees
// it in the list, changes it from its row, and deletes the cards one by one
// until the list is empty. Every screen is rendered to PNG.
#include "EndToEndTestSupport.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardCell.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "overlays/AlertView.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

namespace {

class MyCardEndToEndTest : public EndToEndTest
{
protected:
    // Answers here start pushes and pops: let them run their course.
    void waitIdle() { EndToEndTest::waitIdle(TRVPageUtility::DelayMs); }
    ui::ViewController* top() const { return selectedStack()->topViewController(); }
    static QWidget* rightButton(ui::ViewController* screen)
    {
        ui::BarButtonItem* item = screen->navigationItem()->rightItem();
        return item ? item->view() : nullptr;
    }
    // The sample member's cards as the server keeps them.
    QStringList serverNumbers()
    {
        QStringList numbers;
        for (const QVariantMap& row : serverRows(QStringLiteral("SELECT cardNumber FROM monthly_card ORDER BY id")))
            numbers << row.value(QStringLiteral("cardNumber")).toString();
        return numbers;
    }
    // Swipes the row open and taps its delete button: the confirmation asks.
    static void askToDelete(TRVMyCardViewController* list, int row)
    {
        ui::TableViewCell* cell = list->tableview()->cellForRow({0, row});
        ASSERT_TRUE(cell);
        ASSERT_TRUE(ui::user::swipe(cell, -120));
        ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QStringLiteral("提示"));
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("确定删除?"));
    }
    // Taps the field (which takes the keyboard), then types.
    static void fill(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(ui::user::tap(field));
        ASSERT_TRUE(field->isFirstResponder());
        ui::user::type(field, text);
    }
    static QStringList shownNumbers(const TRVMyCardViewController* list)
    {
        QStringList numbers;
        for (const TRVCardItemOutputUIData& card : list->cardList())
            numbers << card.cardNumber().value_or(QString());
        return numbers;
    }
};

TEST_F(MyCardEndToEndTest, AMemberAddsChangesAndDeletesCardsFromTheMemberTab)
{
    // The sample member holds a settlement card as seeded: nothing is changed on the server first.
    ASSERT_NO_FATAL_FAILURE(launch());
    waitIdle();
    // The login screen is another screen's work: the member logs in through the facade.
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    advance(TRVPageUtility::DelayMs);
    while (!ui::user::choicesOnScreen().isEmpty())
        ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));

    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons().value(3)));
    waitIdle();
    auto* member = qobject_cast<TRVMyLanxViewController*>(selectedStack()->viewControllers().first());
    ASSERT_TRUE(member);
    auto* cardsRow = qobject_cast<TRVMyLanxBaseCell*>(member->tableview()->cellForRow({1, 2}));
    ASSERT_TRUE(cardsRow);
    ASSERT_EQ(cardsRow->cellTitle()->text(), QStringLiteral("我的月结卡号"));
    saveWindow(QStringLiteral("cards-00-member-tab.png"));
    ASSERT_TRUE(ui::user::tap(cardsRow));
    waitIdle();

    auto* list = qobject_cast<TRVMyCardViewController*>(top());
    ASSERT_TRUE(list) << "the member tab opens the cards";
    EXPECT_EQ(list->mode(), TRVMyCardViewController::ManageMode);
    EXPECT_EQ(list->title(), QStringLiteral("管理月结卡号"));
    EXPECT_EQ(shownNumbers(list), QStringList{QStringLiteral("7550000001")});
    saveWindow(QStringLiteral("cards-01-list.png"));

    ASSERT_TRUE(ui::user::tap(rightButton(list))) << "添加";
    auto* form = qobject_cast<TRVMyCardDetailViewController*>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), QStringLiteral("新增月结卡号"));
    saveWindow(QStringLiteral("cards-02-new-form.png"));

    // Without a number the form names the missing field and sends nothing.
    fill(form->memoTextfield(), QStringLiteral("仓库"));
    ASSERT_TRUE(ui::user::tap(rightButton(form))) << "完成";
    waitIdle();
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QStringLiteral("提示"));
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("月结卡号必填"));
    saveWindow(QStringLiteral("cards-03-number-required.png"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(serverNumbers(), QStringList{QStringLiteral("7550000001")}) << "nothing sent";
    EXPECT_EQ(top(), form);

    fill(form->cardTextfield(), QStringLiteral("7559990002"));
    ASSERT_TRUE(ui::user::tap(form->defaultSwitch()));
    EXPECT_TRUE(form->defaultSwitch()->isOn());
    saveWindow(QStringLiteral("cards-04-filled-form.png"));
    ASSERT_TRUE(ui::user::tap(rightButton(form))) << "完成";
    waitIdle();
    waitIdle();
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    ASSERT_EQ(top(), list) << "a stored card closes the form";
    const QList<QVariantMap> stored = serverRows(QStringLiteral("SELECT * FROM monthly_card WHERE cardNumber = '7559990002'"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().value(QStringLiteral("cardNumber")).toString(), QStringLiteral("7559990002"));
    EXPECT_EQ(stored.first().value(QStringLiteral("note")).toString(), QStringLiteral("仓库"));
    EXPECT_EQ(stored.first().value(QStringLiteral("isDefault")).toString(), QStringLiteral("1"));
    EXPECT_EQ(shownNumbers(list), (QStringList{QStringLiteral("7550000001"), QStringLiteral("7559990002")}));
    auto* added = qobject_cast<TRVMyCardCell*>(list->tableview()->cellForRow({0, 1}));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->cardLabel()->text(), QStringLiteral("7559990002"));
    EXPECT_EQ(added->memoLabel()->text(), QStringLiteral("仓库"));
    EXPECT_TRUE(added->isDefault()) << "the new default is set off";
    auto* sample = qobject_cast<TRVMyCardCell*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(sample);
    EXPECT_FALSE(sample->isDefault()) << "the server keeps one default";
    saveWindow(QStringLiteral("cards-05-list-with-new-card.png"));

    // A row opens the card's form, filled; a changed memo is stored on the same card.
    ASSERT_TRUE(ui::user::tap(added));
    form = qobject_cast<TRVMyCardDetailViewController*>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->cardEditType(), TRVMyCardDetailViewController::ChangeType);
    EXPECT_EQ(form->title(), QStringLiteral("编辑月结卡号"));
    EXPECT_EQ(form->cardTextfield()->text(), QStringLiteral("7559990002"));
    EXPECT_EQ(form->memoTextfield()->text(), QStringLiteral("仓库"));
    EXPECT_TRUE(form->defaultSwitch()->isOn());
    saveWindow(QStringLiteral("cards-06-change-form.png"));
    fill(form->memoTextfield(), QStringLiteral("二号"));
    ASSERT_TRUE(ui::user::tap(rightButton(form))) << "完成";
    waitIdle();
    waitIdle();
    ASSERT_EQ(top(), list);
    const QList<QVariantMap> changed = serverRows(QStringLiteral("SELECT * FROM monthly_card WHERE cardNumber = '7559990002'"));
    ASSERT_EQ(changed.size(), 1) << "a change is not a second card";
    EXPECT_EQ(serverNumbers().size(), 2);
    EXPECT_EQ(changed.first().value(QStringLiteral("note")).toString(), QStringLiteral("仓库二号"));
    ASSERT_EQ(list->cardList().size(), 2);
    EXPECT_EQ(list->cardList()[1].memo().value_or(QString()), QStringLiteral("仓库二号"));

    // Swiped away: "取消" keeps the card, "确定" deletes it on the server.
    askToDelete(list, 1);
    saveWindow(QStringLiteral("cards-07-delete-confirmation.png"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    waitIdle();
    EXPECT_EQ(serverNumbers(), (QStringList{QStringLiteral("7550000001"), QStringLiteral("7559990002")}));
    EXPECT_EQ(shownNumbers(list), serverNumbers());
    askToDelete(list, 1);
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_EQ(serverNumbers(), QStringList{QStringLiteral("7550000001")});
    EXPECT_EQ(shownNumbers(list), serverNumbers());

    // The last card gone, the list says it has none.
    auto* placeholder = list->view()->findChild<QWidget*>(QStringLiteral("placeholderView"));
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->isVisible());
    askToDelete(list, 0);
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_TRUE(serverNumbers().isEmpty());
    EXPECT_TRUE(list->cardList().isEmpty());
    EXPECT_TRUE(placeholder->isVisible());
    auto* tip = placeholder->findChild<ui::Label*>(QStringLiteral("tipLabel"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), QStringLiteral("暂无月结卡号记录"));
    auto* picture = placeholder->findChild<ui::ImageView*>(QStringLiteral("tipImageView"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisible());
    saveWindow(QStringLiteral("cards-08-no-cards.png"));
}

} // namespace
