// The monthly-settlement card list against the stand-in server: its rows and
// the default card's colour, the empty view, both pulls, deletion of the card
// the user chose, and picking for an order with managing in between.
#include "MyCardTestSupport.h"

#include "UI/Common/PagedList/TRVPagedListIndicators.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableViewCell.h"

namespace {

const QColor kDefaultRow(200, 199, 204);

// The colour the row shows at a point of its own with no text on it.
QColor rowColour(TRVMyCardCell* cell) { return cell->grab().toImage().pixelColor(cell->width() - 4, 4); }

} // namespace

using MyCardListTest = MyCardScreenTest;

TEST_F(MyCardListTest, EachCardHasItsRowAndTheDefaultOneIsDarker)
{
    serverCard(QStringLiteral("7551112222"), QStringLiteral("仓库"));
    TRVMyCardViewController* list = openList(TRVMyCardViewController::ManageMode);
    EXPECT_EQ(list->title(), QStringLiteral("管理月结卡号"));
    // The rows are read by index below, so the order and number of cards are settled first.
    ASSERT_EQ(numbers(list), (QStringList{kSampleCard, QStringLiteral("7551112222")}));
    EXPECT_FALSE(list->placeholderView()->isVisible());
    EXPECT_FALSE(list->editView()->isVisible()) << "managing needs no bar under the list";
    ASSERT_TRUE(rightButton(list));
    EXPECT_EQ(list->tableview()->numberOfSections(), 1);
    snapshot(QStringLiteral("cards-list-rows"));

    struct Row
    {
        QString number;
        QString memo;
        bool isDefault;
    };
    const Row rows[] = {{kSampleCard, QStringLiteral("公司月结"), true}, {QStringLiteral("7551112222"), QStringLiteral("仓库"), false}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].number.toStdString());
        TRVMyCardCell* row = cell(list, i);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->height(), TRVMyCardViewController::RowHeight);
        EXPECT_EQ(row->cardNameLabel()->text(), QStringLiteral("月结卡号:"));
        EXPECT_EQ(row->memoNameLabel()->text(), QStringLiteral("备注:"));
        EXPECT_EQ(row->cardLabel()->text(), rows[i].number);
        EXPECT_EQ(row->memoLabel()->text(), rows[i].memo);
        EXPECT_EQ(row->cardNameLabel()->textColor(), QColor(109, 109, 114));
        EXPECT_EQ(row->cardLabel()->textColor(), QColor(41, 47, 60));
        EXPECT_EQ(row->memoNameLabel()->textColor(), QColor(109, 109, 114));
        EXPECT_EQ(row->memoLabel()->textColor(), QColor(41, 47, 60));
        // The loop below would pass without checking anything if the row had no lines, so their
        // presence is asserted first.
        ASSERT_FALSE(row->lines().isEmpty());
        for (QWidget* line : row->lines())
            EXPECT_EQ(static_cast<ui::View*>(line)->backgroundColor(), QColor(220, 220, 220));
        // The flag and the painted colour are checked apart, since a cell may know it shows the
        // default card and still paint the wrong background.
        EXPECT_EQ(row->isDefault(), rows[i].isDefault);
        EXPECT_EQ(rowColour(row), rows[i].isDefault ? kDefaultRow : QColor(Qt::white));
    }

    // A reused row takes the colour of the card it now shows.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE monthly_card SET isDefault = CASE cardNumber"
                                                    " WHEN '7551112222' THEN '1' ELSE '0' END")));
    // The update went straight into the store, so the list learns of it through this fetch. The
    // default moves from row 0 to row 1: one row must lose the dark colour and the other gain it.
    // The cells are asked for again below, since a reload may hand out other cell objects.
    list->loadFirstPage();
    waitIdle();
    EXPECT_EQ(rowColour(cell(list, 0)), QColor(Qt::white));
    EXPECT_EQ(rowColour(cell(list, 1)), kDefaultRow);
}

// Without cards, and without a member, the list shows its picture and text.
TEST_F(MyCardListTest, AnEmptyListShowsItsPictureAndText)
{
    struct Case
    {
        const char* what;
        bool loggedIn;
        // How many list requests opening the screen causes: one for a member, none when nobody is
        // logged in. The second case thus shows that the empty view does not depend on an answer.
        int asks;
    };
    const Case cases[] = {{"a member without cards", true, 1}, {"nobody logged in", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM monthly_card")));
        if (c.loggedIn)
            TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        else
            TRVPersistentManager::getInstance().logout();
        // Cleared before the list is opened, because opening it is what sends the request being
        // counted.
        server->requestLog().clear();
        TRVMyCardViewController* list = openList(TRVMyCardViewController::ManageMode);
        EXPECT_EQ(asked(QStringLiteral("qubix.monthlyCardList")), c.asks);
        EXPECT_TRUE(list->cardList().isEmpty());
        // An empty list has no section at all, where a list with cards has one.
        EXPECT_EQ(list->tableview()->numberOfSections(), 0);
        EXPECT_TRUE(list->placeholderView()->isVisible());
        EXPECT_TRUE(list->tipImageView()->isVisible());
        EXPECT_FALSE(list->tipImageView()->image().isNull()) << "mylanx_receiver_addressbook_none";
        EXPECT_EQ(list->tipLabel()->text(), QStringLiteral("暂无月结卡号记录"));
        EXPECT_FALSE(list->loadingView() && list->loadingView()->isVisible());
        if (c.loggedIn)
            snapshot(QStringLiteral("cards-list-empty"));
        backToOpener();
    }
}

// The server sends every card at once: either pull fetches the whole list,
// and its indicator ends with the answer, failed or not.
TEST_F(MyCardListTest, EitherPullFetchesTheWholeListAndItsIndicatorEnds)
{
    serverCard(QStringLiteral("7551112222"));
    TRVMyCardViewController* list = openList(TRVMyCardViewController::ManageMode);
    ui::TableView* table = list->tableview();
    // The pull has to begin at the edge of the content, so the table is first put at its top; the
    // finger then goes down by 150, from y 30 to y 180.
    const auto pullDown = [&] {
        table->setContentOffset(QPointF(0, 0));
        return ui::user::drag(table, QPoint(160, 30), QPoint(160, 180));
    };
    // The mirror image: from the largest offset the finger goes up by 150, from y 300 to y 150, to
    // pull at the footer.
    const auto pullUp = [&] {
        table->setContentOffset(table->maximumOffset());
        return ui::user::drag(table, QPoint(160, 300), QPoint(160, 150));
    };
    struct Case
    {
        const char* what;
        std::function<bool()> pull;
        ui::RefreshControl* indicator;
        bool fails;
    };
    const Case cases[] = {
        {"pull-down", pullDown, list->indicators()->header(), false},
        {"pull-up", pullUp, list->indicators()->footer(), false},
        {"pull-down, the server unreachable", pullDown, list->indicators()->header(), true},
        {"pull-up, the server unreachable", pullUp, list->indicators()->footer(), true},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = numbers(list);
        // The counter gives each case its own number, from 7553330001 to 7553330004. The card is
        // put in the store alone, so the list can learn of it only through the pull.
        const QString number = QStringLiteral("755333000%1").arg(++added);
        serverCard(number);
        server->faults().apply(QStringLiteral("qubix.monthlyCardList=") +
                               (c.fails ? QStringLiteral("garbage") : QStringLiteral("none")));
        server->requestLog().clear();
        ASSERT_TRUE(c.pull());
        // Checked before waitIdle(), while the answer is outstanding; afterwards the same
        // indicator must have stopped.
        EXPECT_TRUE(c.indicator->isRefreshing());
        waitIdle();
        EXPECT_EQ(asked(QStringLiteral("qubix.monthlyCardList")), 1);
        EXPECT_FALSE(c.indicator->isRefreshing());
        EXPECT_FALSE(list->loadingView() && list->loadingView()->isVisible());
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "a failed fetch says nothing";
        // In a failing case the store holds at least one card more than the screen, so unchanged
        // numbers show that nothing was taken from the spoiled answer. After a good answer the
        // list must equal the store, which also rules out a pull-up that appends the whole list a
        // second time.
        if (c.fails) {
            EXPECT_EQ(numbers(list), before) << "a failed fetch keeps the cards shown";
        } else {
            EXPECT_EQ(numbers(list), serverNumbers());
        }
    }
}

// "确定" deletes the card the user swiped, by its id: a fetch in between that
// moves another card onto its row changes nothing.
TEST_F(MyCardListTest, TheConfirmationDecidesAndDeletesTheSwipedCard)
{
    const QString b = QStringLiteral("7552220000");
    const QString c = QStringLiteral("7553330000");
    struct Case
    {
        const char* what;
        // Runs while the confirmation is open, between the swipe and the answer to it.
        std::function<void(TRVMyCardViewController*)> meanwhile;
        QString button;
        int deletes;
        QString alert;
        QStringList shown;
        // Kept apart from the shown numbers because the two can differ. When another device has
        // already removed b, the deletion is refused and the list goes on showing b, while the
        // store holds the sample card and c.
        QStringList stored;
    };
    const Case cases[] = {
        {"取消 keeps the card", [](TRVMyCardViewController*) {}, QStringLiteral("取消"), 0, QString(),
         {kSampleCard, b, c}, {kSampleCard, b, c}},
        {"确定 deletes it", [](TRVMyCardViewController*) {}, QStringLiteral("确定"), 1, QString(), {kSampleCard, c},
         {kSampleCard, c}},
        {"确定 after a fetch moved another card onto its row",
         [&](TRVMyCardViewController* list) {
             // The swiped card b is at row 1 of sample, b, c. With the sample card removed and the
             // list fetched again, row 1 holds c. Deleting by row would now take c; deleting by
             // the kept id takes b and leaves c.
             removeServerCard(kSampleCard);
             list->loadFirstPage();
             waitIdle();
             ASSERT_EQ(numbers(list), (QStringList{b, c}));
         },
         QStringLiteral("确定"), 1, QString(), {c}, {c}},
        {"确定 on a card another device took away",
         [&](TRVMyCardViewController*) { removeServerCard(b); }, QStringLiteral("确定"), 1,
         QStringLiteral("提示|月结卡号不存在|确定"), {kSampleCard, b, c}, {kSampleCard, c}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM monthly_card WHERE cardNumber <> :sample"),
                                         {{QStringLiteral("sample"), kSampleCard}}));
        // The third case removes the sample card. It is put back before b and c are added, so it
        // comes first again and b keeps row 1, the row swiped below.
        if (serverNumbers().isEmpty())
            serverCard(kSampleCard, QStringLiteral("公司月结"), true);
        serverCard(b);
        serverCard(c);
        TRVMyCardViewController* list = openList(TRVMyCardViewController::ManageMode);
        ASSERT_EQ(numbers(list), (QStringList{kSampleCard, b, c}));

        ASSERT_TRUE(ui::user::swipe(cell(list, 1), -120));
        ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        auto* alert = qobject_cast<ui::AlertView*>(ui::user::choicesOnScreen().first());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->tag(), TRVMyCardViewController::DeleteAlertTag);
        EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|确定删除?|取消,确定")});
        EXPECT_FALSE(list->tableview()->isEditing()) << "the row closes under the alert";
        // Comparing with a std::string compares the text; two plain char pointers would compare
        // addresses.
        if (each.what == std::string("确定 deletes it"))
            snapshot(QStringLiteral("cards-list-delete-confirmation"));

        each.meanwhile(list);
        server->requestLog().clear();
        ASSERT_TRUE(ui::user::pressChoiceButton(each.button));
        waitIdle();
        EXPECT_EQ(asked(QStringLiteral("qubix.deleteMonthlyCard")), each.deletes);
        EXPECT_EQ(alertsOnScreen(), each.alert.isEmpty() ? QStringList() : QStringList{each.alert});
        if (!each.alert.isEmpty()) {
            ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        }
        EXPECT_EQ(numbers(list), each.shown);
        EXPECT_EQ(serverNumbers(), each.stored);
        // The kept id is emptied after a cancel, a deletion and a refusal alike, so none is left
        // over for the next confirmation.
        EXPECT_TRUE(list->deleteID().isEmpty());
        backToOpener();
    }
}

TEST_F(MyCardListTest, ARowShowingItsDeleteButtonOpensNoForm)
{
    serverCard(QStringLiteral("7551112222"));
    TRVMyCardViewController* list = openList(TRVMyCardViewController::ManageMode);
    ASSERT_TRUE(ui::user::swipe(cell(list, 0), -120));
    ASSERT_TRUE(list->tableview()->isEditing());
    // While row 0 shows its delete button, a tap on another row just closes it. The delay is then
    // run because a form pushed by that tap would be on top by its end.
    ASSERT_TRUE(ui::user::tap(cell(list, 1)));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top(), list);

    // With no row open, a row opens its card's form.
    ASSERT_FALSE(list->tableview()->isEditing());
    ASSERT_TRUE(ui::user::tap(cell(list, 1)));
    advance(TRVPageUtility::DelayMs);
    auto* form = qobject_cast<TRVMyCardDetailViewController*>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->cardEditType(), TRVMyCardDetailViewController::ChangeType);
    EXPECT_EQ(form->cardData().cardNumber(), QStringLiteral("7551112222"));
}

// Picking for an order: "管理月结卡号" manages for the moment, "完成" and every
// list answer go back to picking; a tap hands one card over and closes the list.
TEST_F(MyCardListTest, PickModeManagesForTheMomentAndHandsOneCardBack)
{
    // With the sample card this makes three rows: row 2 is deleted while managing, and rows 1 and
    // 0 are tapped for the pick.
    serverCard(QStringLiteral("7551112222"));
    serverCard(QStringLiteral("7553330000"));
    TRVMyCardViewController* list = openList(TRVMyCardViewController::PickMode);
    QWidget* back = leftButton(list);
    ASSERT_TRUE(back);
    // Holds what must be true whenever the list is picking. It runs after opening, after "完成" and
    // after a deletion's fetch, so that all three ways into picking leave the title, the bar, the
    // left button and row editing in the same state.
    const auto picking = [&] {
        EXPECT_FALSE(list->isEditMode());
        EXPECT_EQ(list->title(), QStringLiteral("选择月结卡号"));
        EXPECT_TRUE(list->editView()->isVisible());
        // The table must end above the bar, or its last row could lie hidden under it.
        EXPECT_LE(list->tableview()->geometry().bottom(), list->editView()->geometry().top())
            << "the bar under the list is uncovered";
        EXPECT_FALSE(list->tableview()->dataSource()->canEditRow(list->tableview(), {0, 0}));
        ASSERT_TRUE(leftButton(list));
        EXPECT_NE(list->navigationItem()->leftItem()->title(), QStringLiteral("完成")) << "the way back";
    };
    picking();
    EXPECT_EQ(list->editButton()->title(), QStringLiteral("管理月结卡号"));
    snapshot(QStringLiteral("cards-list-pick"));

    ASSERT_TRUE(ui::user::tap(list->editButton()));
    EXPECT_TRUE(list->isEditMode());
    EXPECT_EQ(list->title(), QStringLiteral("管理月结卡号"));
    EXPECT_FALSE(list->editView()->isVisible());
    ASSERT_TRUE(list->navigationItem()->leftItem());
    EXPECT_EQ(list->navigationItem()->leftItem()->title(), QStringLiteral("完成"));
    snapshot(QStringLiteral("cards-list-pick-managing"));
    // While managing, the left button is "完成": the tap ends managing and the list itself stays
    // open.
    ASSERT_TRUE(ui::user::tap(leftButton(list)));
    picking();

    // Managing again, a deletion's fetch puts the list back to picking.
    ASSERT_TRUE(ui::user::tap(list->editButton()));
    ASSERT_TRUE(ui::user::swipe(cell(list, 2), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_EQ(numbers(list), (QStringList{kSampleCard, QStringLiteral("7551112222")}));
    picking();
    EXPECT_TRUE(opener->picked.isEmpty());

    // One card is handed over; a second tap before the list is gone hands nothing.
    ASSERT_TRUE(ui::user::tap(cell(list, 1)));
    // The list stays on screen until the delay has passed, so this tap still reaches it. A size of
    // 1 with the number from row 1 shows that the first tap counted and this one did not.
    ASSERT_TRUE(ui::user::tap(cell(list, 0)));
    ASSERT_EQ(opener->picked.size(), 1);
    EXPECT_EQ(opener->picked.first().cardNumber(), QStringLiteral("7551112222"));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top(), opener);
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "only the list closed";
}

TEST_F(MyCardListTest, BackAfterAPickClosesTheListAloneAndTheCardStaysPicked)
{
    // The order form that opens the cards lies above the stack's root.
    auto* form = new CardOpener;
    // With the form in between, the stack is opener, form, list. If the back tap and the delayed
    // close each took a screen away, the form would go too and the count at the end would be 1 and
    // not 2.
    TRVPageUtility::pushViewController(form, opener, false);
    auto* list = new TRVMyCardViewController(TRVMyCardViewController::PickMode);
    list->setDelegate(form);
    TRVPageUtility::pushViewController(list, form, false);
    waitIdle();
    // The pick hands the card to the form and starts the delayed close; the back tap below then
    // closes the list before that delay is over.
    ASSERT_TRUE(ui::user::tap(cell(list, 0)));
    ASSERT_TRUE(ui::user::tap(leftButton(list))) << "the list stays 0.1 s";
    EXPECT_EQ(top(), form);
    // Lets the pending close come due with the list already gone, the moment at which it could
    // take the form with it.
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(form->picked.size(), 1);
    EXPECT_EQ(form->picked.first().cardNumber(), kSampleCard);
    EXPECT_EQ(top(), form) << "the delayed close takes nothing else";
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

TEST_F(MyCardListTest, PickModeWithoutADelegateNeitherClosesNorLeavesManaging)
{
    TRVMyCardViewController* list = openList(TRVMyCardViewController::PickMode, false);
    EXPECT_FALSE(list->isEditMode());
    ASSERT_TRUE(ui::user::tap(list->editButton()));
    // With a delegate, a fetch puts the list back to picking, as the deletion in the pick test
    // shows; here the same kind of fetch must leave managing on.
    list->loadFirstPage();
    waitIdle();
    EXPECT_TRUE(list->isEditMode()) << "a list nobody picks for stays managing";
    ASSERT_TRUE(ui::user::tap(leftButton(list)));
    ASSERT_FALSE(list->isEditMode());
    // Nobody is there to receive the card, so the tap must do nothing; the delay is run because a
    // close would come at its end.
    ASSERT_TRUE(ui::user::tap(cell(list, 0)));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top(), list);
}

// The list fetches at once for a save of the form it opened; another screen's
// save (a form another card list opened) leaves a list waiting for its cards
// alone: the list fetches every time it comes into view anyway.
TEST_F(MyCardListTest, OnlyASaveOfTheFormItOpenedFetchesTheCardsAtOnce)
{
    TRVMyCardViewController* list = openList(TRVMyCardViewController::ManageMode);
    ui::TableView* table = list->tableview();
    // The fetch is held at the server so that the list is still waiting for its cards when the
    // other save is announced.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.monthlyCardList=hold")));
    table->setContentOffset(QPointF(0, 0));
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 30), QPoint(160, 180)));
    // The fault may be cleared only once the server holds the request; cleared sooner, the request
    // could be answered at once. The reply already held stays back until releaseHeld().
    ASSERT_TRUE(until([&] { return server->heldReplies() == 1; }));
    server->faults().clearAll();
    // The held fetch has been logged by now, so clearing the log leaves it out and the 0 below
    // speaks of new requests.
    server->requestLog().clear();
    TRVOutputUIData elsewhere;
    elsewhere.setStatus(QStringLiteral("1"));
    // Announces a finished save straight from the facade, with no form of this list open, which is
    // how the save of another screen's form reaches it.
    facade.facade.TRVDataController_UpdateCardDidFinished(&elsewhere);
    ui::user::settle();
    EXPECT_TRUE(list->indicators()->header()->isRefreshing()) << "it still waits for its cards";
    server->releaseHeld();
    waitIdle();
    EXPECT_EQ(asked(QStringLiteral("qubix.monthlyCardList")), 0) << "the list starts no fetch";
    EXPECT_FALSE(list->indicators()->header()->isRefreshing());
    EXPECT_EQ(numbers(list), serverNumbers());

    ASSERT_TRUE(ui::user::tap(rightButton(list)));
    auto* form = qobject_cast<TRVMyCardDetailViewController*>(top());
    ASSERT_TRUE(form);
    ASSERT_TRUE(ui::user::tap(form->cardTextfield()));
    ui::user::type(form->cardTextfield(), QStringLiteral("7554440000"));
    server->requestLog().clear();
    ASSERT_TRUE(ui::user::tap(form->completeButton()));
    waitIdle();
    // No time is advanced between the answer and these checks, so the form still covers the list.
    // The one request therefore comes from the save and not from the list coming into view.
    EXPECT_EQ(top(), form) << "the form goes back a moment later";
    EXPECT_EQ(asked(QStringLiteral("qubix.monthlyCardList")), 1) << "the list fetches for its own form's save";
    EXPECT_EQ(numbers(list), serverNumbers());
    // Equal lists would also fit a save that stored nothing, so the new number is looked for as
    // well.
    EXPECT_TRUE(numbers(list).contains(QStringLiteral("7554440000")));
}
