// The order forms and the order detail when the member changes under them,
// from the application's start against the stand-in server: what was chosen
// for the member who left (a sender, a receiver, a card) leaves the form, and
// an order's detail leaves its stack.
#include "FillOrderEndToEndTestSupport.h"
#include "ScreenOpenings.h"

#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"

#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"

namespace {

using namespace screen_openings;

// The second mainland sample member logs in through the facade.
void logInAsTheSecondMainlandMember(ScopedFacade& facade)
{
    TRVLoginInputUIData login;
    login.setUsername(QStringLiteral("15800158000"));
    login.setPassword(QStringLiteral("trelvo5"));
    facade.facade.loginWithData(&login);
}

class RegionalFormMemberChangeTest : public ScreenOpenings
{
};

class MainlandFormMemberChangeTest : public FillOrderEndToEndTest
{
protected:
    // Every text the labels of a row of the form show.
    QStringList rowTexts(Row kind)
    {
        QStringList texts;
        if (TRVFillOrderCell* cell = row(kind))
            for (const ui::Label* label : cell->findChildren<ui::Label*>())
                if (label->isVisibleTo(cell))
                    texts << label->text();
        return texts;
    }
};

} // namespace

// The Hong Kong member's sender stayed on the form after a logout and the
// mainland member's login under it.
TEST_F(RegionalFormMemberChangeTest, TheRegionalFormForgetsTheSenderOfTheMemberWhoLeft)
{
    ASSERT_NO_FATAL_FAILURE(launch(HongKong));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(false));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(tapTile("fillOrderTile"));
    auto* form = top<TRVRegionalOrderFormViewController>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->senderInfoCell(), nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(form->senderInfoCell()));
    ASSERT_NE(top<TRVRegionalAddressBookViewController>(), nullptr) << "the sender book to pick from";
    ASSERT_NO_FATAL_FAILURE(tapListRow(0));
    ASSERT_EQ(top<TRVRegionalOrderFormViewController>(), form);
    ASSERT_TRUE(form->senderAddressBook());
    ASSERT_EQ(form->senderInfoCell()->nameLbl->text(), QStringLiteral("陳大文"));

    TRVPersistentManager::getInstance().logout();
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    settleDown();
    EXPECT_FALSE(form->senderAddressBook()) << "the sender chosen for the member who left";
    TRVFillOrderSummaryCell* sender = form->senderInfoCell();
    ASSERT_NE(sender, nullptr);
    EXPECT_TRUE(sender->promptLbl->isVisible()) << "the row asks for a sender again";
    EXPECT_FALSE(sender->nameLbl->isVisible() && sender->nameLbl->text() == QStringLiteral("陳大文"));
}

// The first member's receiver and monthly card stayed on the form after
// another member logged in under it (the sender was dropped).
TEST_F(MainlandFormMemberChangeTest, TheMainlandFormForgetsTheReceiverAndCardOfTheMemberWhoLeft)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    ASSERT_NO_FATAL_FAILURE(openForm());
    ASSERT_NO_FATAL_FAILURE(pick(Row::Receiver, QStringLiteral("李四")));
    ASSERT_TRUE(rowTexts(Row::Receiver).contains(QStringLiteral("李四")));
    ASSERT_NO_FATAL_FAILURE(choosePrintOnAccount());
    waitIdle();
    TRVFillOrderCell* card = row(Row::MonthlyCard);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->contentTF->text(), QStringLiteral("7550000001")) << "the member's default card";
    TRVFillOrderViewController* screen = form();

    TRVPersistentManager::getInstance().logout();
    logInAsTheSecondMainlandMember(facade);
    waitIdle(TRVPageUtility::DelayMs);
    ASSERT_TRUE(facade.facade.isLogin());
    ASSERT_EQ(form(), screen);
    // The receiver row comes back once the next member's sender is chosen.
    ASSERT_NO_FATAL_FAILURE(pick(Row::Sender, QStringLiteral("王五")));
    ASSERT_TRUE(row(Row::Receiver)) << "the receiver row is on the form";
    EXPECT_FALSE(rowTexts(Row::Receiver).contains(QStringLiteral("李四"))) << "the receiver chosen for the member who left";
    card = row(Row::MonthlyCard);
    EXPECT_FALSE(card && card->contentTF->text() == QStringLiteral("7550000001")) << "the card of the member who left";
}

// An order's detail is one order of the member's: it leaves its stack when
// the member changes, in every region, while what lies under it stays.
TEST_F(RegionalFormMemberChangeTest, AnOrdersDetailLeavesItsStackWhenTheMemberChanges)
{
    struct Case
    {
        const char* name;
        int country;
        std::function<TRVBaseViewController*()> detail;
    };
    const Case cases[] = {
        {"mainland", Mainland, [] { return new TRVMySendDetailViewController(QStringLiteral("900000000004")); }},
        {"Hong Kong", HongKong, [] { return new TRVMySendDetailViewController_HMT(QStringLiteral("910000000002")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (delegate) {
            ASSERT_TRUE(idle());
            delegate.reset();
            ui::user::settle();
        }
        TRVPersistentManager::getInstance().logout();
        ASSERT_NO_FATAL_FAILURE(launch(c.country));
        ScreenCase opened{c.name, c.country, Regional, {}};
        ASSERT_NO_FATAL_FAILURE(logInFor(opened));
        settleDown();
        ui::ViewController* under = selectedStack()->topViewController();
        ASSERT_NO_FATAL_FAILURE(push(c.detail()));
        ASSERT_NE(selectedStack()->topViewController(), under);

        TRVPersistentManager::getInstance().logout();
        settleDown();
        EXPECT_EQ(selectedStack()->topViewController(), under) << "the order of the member who left";
    }
}
