// A change of member as a person meets it, from the application's start
// against the stand-in server: the first sample member fills the order form,
// chooses to pay on account (the server holds the card list back) and opens
// the receiver book to pick from, whose page the server answers by saying the
// login has ended ("您的账号在其他设备上登录，请重新登录"); the second sample member
// logs in on the login screen "重新登录" opens. Nothing of the first member
// shows on either open screen, the cards asked for the first member come
// afterwards and show nowhere, and the second member's next order form
// presets the second member's own sender.
#include "FillOrderEndToEndTestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"

#include "server/FaultPlan.h"

namespace {

const QString kNextAccount = QStringLiteral("15800158000");
const QString kNextPassword = QStringLiteral("trelvo5");
const QString kBookPage = QStringLiteral("qubix.addressPage");

class MemberChangeEndToEndTest : public FillOrderEndToEndTest
{
protected:
    bool untilHeld(int replies)
    {
        return testing_support::waitUntil([this, replies] {
            ui::user::settle();
            return server->heldReplies() == replies;
        });
    }
    // The name shown on the form's sender row.
    static QString senderShown(TRVFillOrderViewController* screen)
    {
        auto* sender = qobject_cast<TRVFillOrderSummaryCell*>(rowOf(screen, Row::Sender));
        if (!sender)
            return QStringLiteral("(no sender row)");
        return sender->nameLbl->isHidden() ? QString() : sender->nameLbl->text();
    }
    void goBack()
    {
        ui::BarButtonItem* back = top()->navigationItem()->leftItem();
        ASSERT_TRUE(back);
        ASSERT_TRUE(ui::user::tap(back->view()));
        advance(TRVPageUtility::DelayMs);
        waitIdle();
    }
    static QStringList cachedBookNames()
    {
        QStringList names;
        for (const TRVAddressBookCachePersistentData& row : TRVAddressBookCachePersistentData::findBySQL())
            names << row.name();
        return names;
    }
};

} // namespace

TEST_F(MemberChangeEndToEndTest, TheNextMemberSeesNothingOfTheLastOnAnyOpenScreen)
{
    ASSERT_NO_FATAL_FAILURE(start(true));

    // The order form, with the first member's sender.
    ASSERT_NO_FATAL_FAILURE(openForm());
    TRVFillOrderViewController* firstForm = form();
    if (senderShown(firstForm) != QStringLiteral("张三")) {
        ASSERT_NO_FATAL_FAILURE(pick(Row::Sender, QStringLiteral("张三")));
    }
    ASSERT_EQ(senderShown(firstForm), QStringLiteral("张三"));

    // Paying on account asks for the member's cards: the server holds them back.
    server->faults().set(QStringLiteral("qubix.monthlyCardList"), devserver::Fault{devserver::Fault::Kind::Hold});
    ASSERT_NO_FATAL_FAILURE(choosePrintOnAccount());
    ASSERT_TRUE(untilHeld(1)) << "the form asks for the first member's cards";

    // The receiver book over the form: its page says the login has ended.
    server->faults().set(kBookPage, devserver::Fault{devserver::Fault::Kind::Expired});
    TRVFillOrderCell* receiver = row(Row::Receiver);
    ASSERT_TRUE(receiver);
    ASSERT_TRUE(ui::user::tap(receiver));
    advance(TRVPageUtility::DelayMs);
    auto* book = qobject_cast<TRVAddressBookViewController*>(top());
    ASSERT_TRUE(book);
    ASSERT_TRUE(testing_support::waitUntil([] {
        ui::user::settle();
        return !choicesShown().isEmpty();
    }));
    EXPECT_FALSE(facade.facade.isLogin());
    EXPECT_EQ(choicesShown(), QStringList{"提示|您的账号在其他设备上登录，请重新登录|不再提醒,重新登录"});
    EXPECT_TRUE(names(book).isEmpty()) << "the book shows none of the entries of the member who left";
    EXPECT_FALSE(book->loadingView() && book->loadingView()->isVisible());
    EXPECT_NE(senderShown(firstForm), QStringLiteral("张三")) << "nor the form under it";
    snapshot(QStringLiteral("m2-login-ended"));

    // "重新登录": the second member logs in on the login screen it opens.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("重新登录")));
    advance(ui::Window::TransitionMs);
    auto* presented =
        qobject_cast<ui::NavigationController*>(delegate->window()->rootViewController()->presentedViewController());
    ASSERT_TRUE(presented);
    auto* login = qobject_cast<TRVLoginViewController*>(presented->topViewController());
    ASSERT_TRUE(login);
    server->faults().clear(kBookPage);
    server->faults().clear(QStringLiteral("qubix.monthlyCardList"));
    for (const auto& [name, text] : {std::pair{"pwdAccountTextField", kNextAccount}, std::pair{"pwdPasswordTextField", kNextPassword}}) {
        auto* field = login->view()->findChild<ui::TextField*>(QString::fromLatin1(name));
        ASSERT_TRUE(field) << name;
        typeInto(field, text);
    }
    ASSERT_TRUE(ui::user::tap(login->view()->findChild<ui::Button*>(QStringLiteral("pwdLoginButton"))));
    ASSERT_TRUE(testing_support::waitUntil([this] {
        advance(TRVPageUtility::DelayMs);
        return facade.facade.isLogin() && !delegate->window()->rootViewController()->presentedViewController();
    }));
    EXPECT_EQ(TRVPersistentManager::getInstance().m_userID(), QStringLiteral("100000002"));

    // The cards asked for the first member come now, and show nowhere; the
    // book shows the second member's own receivers.
    server->faults().clearAll();
    server->releaseHeld();
    waitIdle();
    ASSERT_EQ(top(), book);
    EXPECT_EQ(names(book), QStringList{QStringLiteral("赵六")});
    EXPECT_FALSE(cachedBookNames().contains(QStringLiteral("李四")));
    snapshot(QStringLiteral("m3-next-member-book"));

    // Back on the form: nothing of the first member's.
    ASSERT_NO_FATAL_FAILURE(goBack());
    ASSERT_EQ(form(), firstForm);
    EXPECT_NE(senderShown(firstForm), QStringLiteral("张三"));
    TRVFillOrderCell* card = row(Row::MonthlyCard);
    EXPECT_FALSE(card && card->contentTF->text() == QStringLiteral("7550000001")) << "the first member's card";
    snapshot(QStringLiteral("m4-next-member-form"));

    // The second member's next order form presets the second member's sender.
    ASSERT_NO_FATAL_FAILURE(goBack());
    ASSERT_NO_FATAL_FAILURE(openForm());
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(senderShown(form()), QStringLiteral("王五"));
    EXPECT_FALSE(cachedBookNames().contains(QStringLiteral("张三")));
    snapshot(QStringLiteral("m5-next-form"));
}
