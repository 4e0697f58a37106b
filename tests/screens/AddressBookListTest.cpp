// The address book list: both books page by page against the stand-in server,
// answers it did not ask for left alone, deletions by entry, pick mode.
#include "AddressBookTestSupport.h"
#include "LongestValues.h"
#include "WordBreakChecks.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "Service/details/TRVHttpQueue.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "controllers/BarButtonItem.h"
#include "controls/Button.h"
#include "controls/SegmentedControl.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"

#include <algorithm>
#include <functional>

namespace {

// The id is derived from the name, so entries with different names never share an id. Kind "M"
// goes with the mobile number, the only number set here.
TRVAddressBookItemOutputUIData entryNamed(const QString& name, int book)
{
    TRVAddressBookItemOutputUIData entry;
    entry.setAddressBookID(QStringLiteral("999") + name);
    entry.setAddressBookType(book);
    entry.setName(name);
    entry.setPhoneType(QStringLiteral("M"));
    entry.setMobile(QStringLiteral("13700000000"));
    return entry;
}

// Builds a successful one-entry answer: status "1", where the expired login further down uses "0".
// The total stays at one page whatever page number is passed, so a caller varies only the book,
// the cache flag and the page number.
TRVAddressBookListOutputUIData pageOf(const QString& name, int book, bool isCache, const QString& pageNumber)
{
    TRVAddressBookListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    page.setIsCache(isCache);
    page.setPageNumber(pageNumber);
    page.setTotalPage(QStringLiteral("1"));
    page.setResults(QList<TRVAddressBookItemOutputUIData>{entryNamed(name, book)});
    return page;
}

} // namespace

using AddressBookListTest = AddressBookScreenTest;

// Book 0 is the sender's and book 1 the receiver's, and the segments of the control carry the same
// numbers. rowTexts() joins name, phone and full address with "|", so one comparison covers the
// whole row.
TEST_F(AddressBookListTest, ShowsEachBookWithItsRows)
{
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    EXPECT_EQ(list->title(), QStringLiteral("管理地址簿"));
    EXPECT_EQ(rowTexts(list), QStringList{QStringLiteral("张三|13800138000|上海市上海市浦东新区张江路88号")});
    EXPECT_FALSE(list->placeholderView()->isVisible());
    EXPECT_FALSE(list->editView()->isVisible()) << "managing needs no bottom bar";
    snapshot(QStringLiteral("addressbook-list-sender.png"));

    // The tap alone has to load the other book; nothing here asks for a reload. The rows are
    // compared only after waitIdle(), once the new book's page has been answered.
    ASSERT_TRUE(ui::user::tap(list->addressBookTypeControl(),
                              list->addressBookTypeControl()->segmentRect(1).center()));
    waitIdle();
    EXPECT_EQ(list->addressBookType(), 1);
    EXPECT_EQ(rowTexts(list), QStringList{QStringLiteral("李四|13900139000|北京市北京市朝阳区建国路1号")});
}

TEST_F(AddressBookListTest, AnEmptyBookShowsItsPlaceholder)
{
    // The store marks the receiver book "R" where the screen uses 1. The rows go before the list
    // opens, so its very first page is already answered as empty.
    ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM address_book WHERE addressType = 'R'")));
    TRVAddressBookViewController* list = openList(1, TRVAddressBookViewController::ManageMode);
    EXPECT_TRUE(list->addressBookList().isEmpty());
    EXPECT_TRUE(list->placeholderView()->isVisible());
    EXPECT_EQ(list->tipLabel()->text(), QStringLiteral("暂无地址簿记录"));
    snapshot(QStringLiteral("addressbook-list-empty.png"));
}

// An answer that could not tell is no empty book: a failure shows no placeholder.
TEST_F(AddressBookListTest, AFailedFirstPageIsNoEmptyBook)
{
    // Set before the list opens, so that the first page request is the one that fails. The list is
    // then as empty as in the test above, and only the hidden placeholder tells the two outcomes
    // apart.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.addressPage=close")));
    TRVAddressBookViewController* list = openList(1, TRVAddressBookViewController::ManageMode);
    EXPECT_TRUE(list->addressBookList().isEmpty());
    EXPECT_FALSE(list->placeholderView()->isVisible());
}

// Every listener hears every answer: the other book's pages, the pages other
// screens asked for and a cached page heard late never fill this list.
TEST_F(AddressBookListTest, TakesOnlyTheAnswersItAskedFor)
{
    struct Case
    {
        const char* what;
        // Chooses both the facade call that delivers the page and the book written into its entry,
        // so the two always agree within a case.
        bool senderBroadcast;
        bool isCache;
        QString page;
    };
    const Case cases[] = {
        {"the receiver book's first page", false, false, "1"},
        {"a sender page nobody on this screen asked for", true, false, "1"},
        {"a cached sender page heard late", true, true, "0"},
        {"the receiver book's cached page", false, true, "0"},
    };
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    // The list's own first page is in by now, so it waits for nothing when the foreign answers
    // arrive. This one name is also the state every case must leave untouched.
    ASSERT_EQ(names(list), QStringList{QStringLiteral("张三")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TRVAddressBookListOutputUIData page =
            pageOf(QStringLiteral("外来"), c.senderBroadcast ? 0 : 1, c.isCache, c.page);
        // The answers are announced straight through the facade with no request behind them. The
        // page is a local passed by address; it outlives settle(), so work queued by the call
        // still runs while it exists.
        if (c.senderBroadcast)
            facade.facade.TRVDataController_GetSenderAddressBookListDidFinished(&page);
        else
            facade.facade.TRVDataController_GetReciverAddressBookListDidFinished(&page);
        ui::user::settle();
        EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")});
    }
}

// The late sender page is delivered twice: once right after the switch, before the receiver page
// has been waited for, and once more when that page is on screen. Neither moment may let the old
// book in.
TEST_F(AddressBookListTest, AfterASwitchTheBookLeftBehindNeverFillsTheList)
{
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_TRUE(ui::user::tap(list->addressBookTypeControl(),
                              list->addressBookTypeControl()->segmentRect(1).center()));
    // The sender page asked for before the switch arrives now.
    const TRVAddressBookListOutputUIData late = pageOf(QStringLiteral("迟到"), 0, false, QStringLiteral("1"));
    facade.facade.TRVDataController_GetSenderAddressBookListDidFinished(&late);
    waitIdle();
    EXPECT_EQ(names(list), QStringList{QStringLiteral("李四")});
    facade.facade.TRVDataController_GetSenderAddressBookListDidFinished(&late);
    EXPECT_EQ(names(list), QStringList{QStringLiteral("李四")});
}

TEST_F(AddressBookListTest, PagesThroughElevenEntries)
{
    // Ten entries join the seeded one, which makes eleven. The index is padded to two digits: i =
    // 1 gives 寄01, 13700000001 and 10:59, i = 10 gives 寄10, 13700000010 and 10:50, so every entry
    // has its own time.
    for (int i = 1; i <= 10; ++i)
        serverEntry(QStringLiteral("S"), QStringLiteral("寄%1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("137000000%1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("2026-12-11 10:%1:00").arg(60 - i, 2, 10, QLatin1Char('0')));
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    // Five entries fill a page, so eleven take three pages of 5, 5 and 1. The sizes checked below,
    // 5, 10 and 11, follow from that.
    ASSERT_EQ(list->addressBookList().size(), 5);
    EXPECT_EQ(list->paging().nextPage(), 2);

    ui::TableView* table = list->tableview();
    // The table is put at its end first, so the upward drag of 150 pulls past the last row instead
    // of merely scrolling. waitIdle() then lets the further page arrive before the caller counts
    // entries.
    const auto pullUp = [&] {
        table->setContentOffset(table->maximumOffset());
        EXPECT_TRUE(ui::user::drag(table, QPoint(160, 400), QPoint(160, 250)));
        waitIdle();
    };
    pullUp();
    EXPECT_EQ(list->addressBookList().size(), 10);
    EXPECT_FALSE(list->indicators()->footer()->isRefreshing());
    pullUp();
    EXPECT_EQ(list->addressBookList().size(), 11);
    // No value means the last page has been reached; this is what must keep the next pull from
    // asking the server.
    EXPECT_EQ(list->paging().nextPage(), std::nullopt);
    // Cleared so that the lookup after the next pull can find only a request made by that pull,
    // not those of the earlier pages.
    server->requestLog().clear();
    pullUp();
    EXPECT_FALSE(list->indicators()->footer()->isRefreshing()) << "no further page: the footer stops at once";
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.addressPage"))) << "nothing is asked";

    // Pull-down starts again at page 1.
    table->setContentOffset(QPointF(0, 0));
    EXPECT_TRUE(ui::user::drag(table, QPoint(160, 50), QPoint(160, 200)));
    waitIdle();
    // The refresh replaces the eleven loaded entries with the five of page 1 instead of adding to
    // them, and paging counts on from page 2 again.
    EXPECT_EQ(list->addressBookList().size(), 5);
    EXPECT_FALSE(list->indicators()->header()->isRefreshing());
    EXPECT_EQ(list->paging().nextPage(), 2);
}

// The confirmation deletes the entry the user swiped, even when a reload has
// moved another entry onto its row meanwhile.
TEST_F(AddressBookListTest, DeleteConfirmationDeletesTheSwipedEntry)
{
    serverEntry(QStringLiteral("S"), QStringLiteral("王五"), QStringLiteral("13700000001"),
                QStringLiteral("2026-12-11 09:00:00"));
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_EQ(names(list), (QStringList{QStringLiteral("张三"), QStringLiteral("王五")}));
    ui::TableView* table = list->tableview();
    // Each entry is a section of its own with a single row, so {1, 0} is the second entry and not
    // the second row of a section.
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({1, 0}), -120));
    ASSERT_TRUE(ui::user::tap(table->deleteConfirmationButton()));
    EXPECT_EQ(alertText(), QStringLiteral("提示/确定删除?"));

    // Before the answer, an entry added elsewhere comes in at the top.
    serverEntry(QStringLiteral("S"), QStringLiteral("新来"), QStringLiteral("13700000002"),
                QStringLiteral("2026-12-12 09:00:00"));
    // The new entry lands at index 1, under the seeded one, and pushes the swiped entry from index
    // 1 to 2. A confirmation that remembered the row number would now delete the newcomer.
    list->loadFirstPage();
    waitIdle();
    ASSERT_EQ(names(list), (QStringList{QStringLiteral("张三"), QStringLiteral("新来"), QStringLiteral("王五")}));

    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // Checked before any waiting: the row disappears as soon as the choice is made. The server's
    // rows are compared only after waitIdle(), when the deletion has been answered.
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("张三"), QStringLiteral("新来")})) << "hidden while pending";
    waitIdle();
    EXPECT_EQ(serverNames(QStringLiteral("S")), (QStringList{QStringLiteral("张三"), QStringLiteral("新来")}));
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("张三"), QStringLiteral("新来")}));
}

TEST_F(AddressBookListTest, CancellingTheConfirmationDeletesNothing)
{
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    // Emptied after the confirmation is open and before it is answered, so a deletion request
    // found afterwards could only come from pressing cancel.
    server->requestLog().clear();
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    waitIdle();
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.deleteAddress")));
    EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")});
}

// The entry leaves the store while the confirmation is open, so the swipe still finds its row but
// the deletion is refused. A pending deletion hides its row, so the name seen at the end also
// shows that the refusal brought the row back.
TEST_F(AddressBookListTest, ARefusedDeletionShowsTheMessageAndKeepsTheEntry)
{
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    // Another device took the entry away meanwhile: the server refuses.
    ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM address_book WHERE fullname = '张三'")));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_EQ(alertText(), QStringLiteral("提示/地址不存在"));
    EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")}) << "the list stays as it was";
}

// Two deletions are under way at once: the list's own, whose reply is held back, and one sent
// directly through the facade for an unknown id. Both answers reach the same listeners, so the
// list has to tell them apart.
TEST_F(AddressBookListTest, AnotherScreensRefusedDeletionLeavesTheListsOwnWaiting)
{
    serverEntry(QStringLiteral("S"), QStringLiteral("王五"), QStringLiteral("13700000001"),
                QStringLiteral("2026-12-11 09:00:00"));
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_EQ(names(list), (QStringList{QStringLiteral("张三"), QStringLiteral("王五")}));
    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.deleteAddress=hold")));
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({1, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // The hold must have caught the list's reply before the faults are cleared below; otherwise
    // that deletion could be answered normally and there would be nothing left waiting.
    ASSERT_TRUE(testing_support::waitUntil([this] { return server->heldReplies() == 1; }));

    // Another screen deletes an entry that is no more: the server refuses it.
    server->faults().clearAll();
    TRVAddressBookDeleteInputUIData other;
    other.setAddressBookID(QStringLiteral("404404"));
    facade.facade.deleteAddressBookWithData(&other);
    TRVHttpQueue& queue = facade.service.httpQueue();
    // The held deletion keeps one operation active all the time, so a count of 1 means that the
    // other screen's request has finished. settle() then lets its answer reach the listeners.
    ASSERT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 1; }));
    ui::user::settle();
    EXPECT_EQ(alertText(), QString()) << "not this list's answer";
    // The swiped entry is still hidden because its own deletion is unanswered. Had the list taken
    // the refusal as its own, the alert would show and the row would be back.
    EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")}) << "its own deletion still waits";

    // Now the list's own reply arrives and is a success: the entry is gone from the server too,
    // and the row that was hidden stays away without an alert.
    server->releaseHeld();
    waitIdle();
    EXPECT_EQ(alertText(), QString());
    EXPECT_EQ(serverNames(QStringLiteral("S")), QStringList{QStringLiteral("张三")});
    EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")});
}

TEST_F(AddressBookListTest, PickModeHandsTheChosenEntryBackAndCloses)
{
    // The added entry is listed before the seeded receiver entry, so the seeded one sits at index
    // 1. Picking {1, 0} therefore shows that the tapped row is handed over and not simply the
    // first one.
    serverEntry(QStringLiteral("R"), QStringLiteral("赵六"), QStringLiteral("13700000003"),
                QStringLiteral("2026-12-12 09:00:00"));
    TRVAddressBookViewController* list = openList(1, TRVAddressBookViewController::PickMode);
    EXPECT_EQ(list->title(), QStringLiteral("选择地址"));
    EXPECT_TRUE(list->editView()->isVisible());
    EXPECT_FALSE(list->tableview()->dataSource()->canEditRow(list->tableview(), {0, 0})) << "picking deletes nothing";
    snapshot(QStringLiteral("addressbook-list-pick.png"));

    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({1, 0})));
    ASSERT_EQ(opener->picked.size(), 1);
    EXPECT_EQ(opener->picked.first().name(), QStringLiteral("李四"));
    EXPECT_EQ(opener->picked.first().addressBookType(), 1);
    // The entry is handed over at once, but the list closes only after DelayMs, so time is moved
    // on before the top of the stack is checked.
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top(), opener);
}

// Covers the short time between the pick and the closing, when the list is still on screen and
// takes touches. A second tap then must neither hand over another entry nor close a further
// screen.
TEST_F(AddressBookListTest, PickModeHandsOverOneEntryAndClosesOnlyItself)
{
    serverEntry(QStringLiteral("R"), QStringLiteral("赵六"), QStringLiteral("13700000003"),
                QStringLiteral("2026-12-12 09:00:00"));
    const struct
    {
        const char* second;
        // A function rather than a widget, because each round creates its own list. The target is
        // looked up at the moment of the second tap, when the first has already been handled.
        std::function<QWidget*(TRVAddressBookViewController*)> target;
    } cases[] = {
        {"the same row", [](TRVAddressBookViewController* list) { return list->tableview()->cellForRow({1, 0}); }},
        {"another row", [](TRVAddressBookViewController* list) { return list->tableview()->cellForRow({0, 0}); }},
        {"the back button", [](TRVAddressBookViewController* list) { return list->navigationItem()->leftItem()->view(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        // The order form that opens the book lies above the stack's root.
        auto* form = new AddressOpener;
        // With the form in between, the stack is opener, form, list. Closing once leaves two
        // screens with the form on top; closing twice would leave the opener alone, which the
        // checks below would notice.
        TRVPageUtility::pushViewController(form, opener, false);
        auto* list = new TRVAddressBookViewController(1, TRVAddressBookViewController::PickMode);
        list->setDelegate(form);
        TRVPageUtility::pushViewController(list, form, false);
        waitIdle();
        ASSERT_EQ(list->addressBookList().size(), 2);

        ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({1, 0})));
        ASSERT_TRUE(ui::user::tap(c.target(list))) << "the book stays 0.1 s";
        advance(TRVPageUtility::DelayMs);
        // The second tap came before the delay ran out. In the "another row" case a second
        // hand-over would have added the entry at index 0, so both the count and the name matter.
        ASSERT_EQ(form->picked.size(), 1);
        EXPECT_EQ(form->picked.first().name(), QStringLiteral("李四"));
        EXPECT_EQ(top(), form) << "only the book closed";
        EXPECT_EQ(navigation->viewControllers().size(), 2);
        // Takes the form off again, so that the next round starts with the opener alone and the
        // expected stack size of 2 holds for every case.
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(AddressBookListTest, ManagingFromPickModeReturnsToPickingAfterAReload)
{
    serverEntry(QStringLiteral("R"), QStringLiteral("赵六"), QStringLiteral("13700000003"),
                QStringLiteral("2026-12-12 09:00:00"));
    TRVAddressBookViewController* list = openList(1, TRVAddressBookViewController::PickMode);
    // The edit button turns the picking list into a managing one in place: the title changes and
    // rows can be swiped, which picking does not allow. Only then can the deletion below start.
    ASSERT_TRUE(ui::user::tap(list->editButton()));
    EXPECT_TRUE(list->isEditMode());
    EXPECT_EQ(list->title(), QStringLiteral("管理地址簿"));
    ASSERT_TRUE(list->navigationItem()->leftItem());
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_EQ(serverNames(QStringLiteral("R")), QStringList{QStringLiteral("李四")});
    // Nothing taps a finish button here. The successful deletion reloads the list, and the answer
    // to that reload ends managing.
    EXPECT_FALSE(list->isEditMode()) << "the reload puts the list back to picking";
    EXPECT_EQ(list->title(), QStringLiteral("选择地址"));
    EXPECT_TRUE(opener->picked.isEmpty());
}

// Every page answer, a failed one too, brings a list that picks for someone
// back to picking from managing; the failure shows no empty book over what
// the list shows (the page it had, or nothing yet of a book just chosen).
TEST_F(AddressBookListTest, AFailedPageTooReturnsManagingToPicking)
{
    // Six receiver entries: a second page to ask for.
    for (int i = 1; i <= 5; ++i)
        serverEntry(QStringLiteral("R"), QStringLiteral("收%1").arg(i), QStringLiteral("1370000010%1").arg(i),
                    QStringLiteral("2026-12-12 09:0%1:00").arg(i));
    const struct
    {
        const char* what;
        bool switchBook; // to the sender book, else a pull-up of the receiver book
        // Entries left after the failure. A failed further page leaves the 5 of page one; a switch
        // drops the old book's entries at once, and the failure puts nothing in their place, hence
        // 0.
        int shown;
    } cases[] = {
        {"a further page that fails", false, 5},
        {"the other book's first page failing", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRVAddressBookViewController* list = openList(1, TRVAddressBookViewController::PickMode);
        ASSERT_EQ(list->addressBookList().size(), 5);
        ASSERT_TRUE(ui::user::tap(list->editButton()));
        ASSERT_TRUE(list->isEditMode());
        ASSERT_EQ(list->navigationItem()->leftItem()->title(), QStringLiteral("完成"));

        // Applied only now because the list needs a good first page to start from. It is cleared
        // at the end of the round for the same reason: the next round opens a new list.
        ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.addressPage=close")));
        server->requestLog().clear();
        if (c.switchBook) {
            ASSERT_TRUE(ui::user::tap(list->addressBookTypeControl(),
                                      list->addressBookTypeControl()->segmentRect(0).center()));
        } else {
            ui::TableView* table = list->tableview();
            table->setContentOffset(table->maximumOffset());
            ASSERT_TRUE(ui::user::drag(table, QPoint(160, 400), QPoint(160, 250)));
        }
        waitIdle();
        // These two checks keep the rest meaningful: without them a gesture that asked for
        // nothing, or an answer still on its way, could be mistaken for the effect of a failed
        // page.
        ASSERT_TRUE(server->requestLog().last(QStringLiteral("qubix.addressPage"))) << "a page was asked";
        ASSERT_FALSE(list->paging().waiting()) << "and answered";
        EXPECT_FALSE(list->isEditMode()) << "back to picking";
        EXPECT_EQ(list->title(), QStringLiteral("选择地址"));
        EXPECT_TRUE(list->editView()->isVisible()) << "\"管理地址簿\" under the list again";
        ASSERT_NE(list->navigationItem()->leftItem(), nullptr);
        EXPECT_NE(list->navigationItem()->leftItem()->title(), QStringLiteral("完成"));
        EXPECT_EQ(list->addressBookList().size(), c.shown);
        // One section per entry, so the table must show the same number as the list holds; a
        // difference would mean the table was not reloaded after the change.
        EXPECT_EQ(list->tableview()->numberOfSections(), c.shown);
        EXPECT_FALSE(list->placeholderView()->isVisible()) << "a failure is no empty book";
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
        EXPECT_TRUE(opener->picked.isEmpty());
        server->faults().clearAll();
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

// Two situations in turn: the login expires while a refresh is running, then the user pulls down
// when already logged out. In both no indicator may keep turning, since no page will come to stop
// it.
TEST_F(AddressBookListTest, LoggedOutTheIndicatorsStop)
{
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    ui::TableView* table = list->tableview();

    // The login expires while the header waits for its page (the page's own
    // answer is not heard before the expiry).
    list->indicators()->header()->beginRefreshing();
    ASSERT_TRUE(list->indicators()->header()->isRefreshing());
    TRVOutputUIData expired;
    expired.setStatus(QStringLiteral("0"));
    expired.setErrorCode(QStringLiteral("001"));
    facade.facade.TRVDataController_AuthorizeFaildDidFinished(&expired);
    // Checked before waiting, so it is the expiry itself that stops the header. The second check
    // after waitIdle() makes sure that the page's own late answer does not set it going again.
    EXPECT_FALSE(list->indicators()->header()->isRefreshing());
    waitIdle();
    EXPECT_FALSE(list->indicators()->header()->isRefreshing());

    // Logged out, a pull-down asks nothing and stops at once.
    TRVPersistentManager::getInstance().logout();
    // Emptied after the logout, so the lookup at the end covers only what happens once the user is
    // logged out.
    server->requestLog().clear();
    table->setContentOffset(QPointF(0, 0));
    // The placeholder shown over the list takes the touch: the pull reaches no list.
    EXPECT_FALSE(ui::user::drag(table, QPoint(160, 50), QPoint(160, 200)));
    EXPECT_FALSE(list->indicators()->header()->isRefreshing());
    EXPECT_TRUE(list->placeholderView()->isVisible());
    waitIdle();
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.addressPage")));
}

TEST(AddressBookRowsTest, ShowsTheNumberOfItsKind)
{
    struct Case
    {
        const char* what;
        QString phoneType;
        QString mobile;
        QString areaCode;
        QString phone;
        QString shown;
    };
    // The first and last cases fill in both numbers on purpose: the kind decides, not which field
    // has a value. With "M" the mobile number shows although a landline is set; with no kind the
    // mobile number is passed over and 010-8888 shows.
    const Case cases[] = {
        {"mobile", "M", "13800138000", "0755", "1234567", "13800138000"},
        {"landline with area code", "P", "", "0755", "12345678", "0755-12345678"},
        {"landline without area code", "P", "", "", "12345678", "12345678"},
        {"no kind counts as landline", "", "13800138000", "010", "8888", "010-8888"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVAddressBookItemOutputUIData entry;
        entry.setPhoneType(c.phoneType);
        entry.setMobile(c.mobile);
        entry.setAreaCode(c.areaCode);
        entry.setPhone(c.phone);
        EXPECT_EQ(TRVAddressBookRows::phoneText(entry), c.shown);
    }
    TRVAddressBookItemOutputUIData entry;
    entry.setIsDefault(true);
    EXPECT_EQ(TRVAddressBookRows::accessoryImageName(entry, false), QStringLiteral("address_default_mark"));
    entry.setIsDefault(false);
    // The second argument matters here for an entry that is not the default: true gives the arrow,
    // false gives an empty name, that is, no image.
    EXPECT_EQ(TRVAddressBookRows::accessoryImageName(entry, true), QStringLiteral("right-arrow-gray"));
    EXPECT_EQ(TRVAddressBookRows::accessoryImageName(entry, false), QString());
}

// The first page kept from an earlier visit shows at once and stays when the
// server cannot be reached.
TEST_F(AddressBookListTest, TheCachedFirstPageShowsWhileTheServerIsAsked)
{
    // This first visit, answered normally, is what fills the cache. The fault is set only after
    // it, so the second list has nothing but the kept page to show.
    TRVAddressBookViewController* first = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_EQ(names(first), QStringList{QStringLiteral("张三")});
    navigation->popToRootViewController(false);
    ui::user::settle();

    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.addressPage=close")));
    // Pushed directly, so that the names can be compared with no waiting in between. Since paging
    // still waits for the server at that point, the row can only come from the cache.
    auto* list = new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode);
    TRVPageUtility::pushViewController(list, opener, false);
    EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")}) << "shown before the server answers";
    EXPECT_TRUE(list->paging().waiting()) << "still waiting for the server's page";
    waitIdle();
    EXPECT_EQ(names(list), QStringList{QStringLiteral("张三")}) << "a failure keeps what the list shows";
    EXPECT_FALSE(list->paging().waiting());
    // The loading view may not exist at all, so the pointer is tested before its visibility is
    // asked.
    EXPECT_FALSE(list->loadingView() && list->loadingView()->isVisible());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no alert for a failed page";
}

// A member with thousands of cached entries: the book opens on them, reading
// and measuring about a screenful, its rows still as tall as their texts need,
// also scrolled far down.
TEST_F(AddressBookListTest, FiveThousandCachedEntriesOpenAScreenfulMeasured)
{
    constexpr int kCached = 5000;
    // One entry near the top and one far down stand at the longest address.
    constexpr int kLongestRows[] = {2, 4000};
    const QString longestAddress = longest_values::longestDetailAddress(longest_values::Script::Simplified);
    // A failed save returns false from the function, and the assertion then stops the test, so the
    // counts below never run on a partly filled cache.
    ASSERT_TRUE(TRVAddressBookCachePersistentData::inTransaction([&] {
        for (int i = 0; i < kCached; ++i) {
            TRVAddressBookCachePersistentData entry;
            // In the book's order: ids as texts, so all of one length.
            entry.setAddressBookID(QString::number(100000 + i));
            entry.setAddressBookType(TRVAddressBookCachePersistentData::bookText(0));
            entry.setCountryCode(QString::number(TRVPersistentManager::getInstance().m_countryCode()));
            entry.setPhoneType(QStringLiteral("M"));
            entry.setName(QStringLiteral("联系人%1").arg(i));
            entry.setMobile(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
            const bool longest = std::find(std::begin(kLongestRows), std::end(kLongestRows), i) != std::end(kLongestRows);
            entry.setAddress(longest ? longestAddress : QStringLiteral("科苑路%1号").arg(i));
            if (!entry.save())
                return false;
        }
        return true;
    }));
    // The server cannot be reached: the book shows its cached entries, and a failed page keeps them.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.addressPage=close")));
    auto* list = new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode);
    TRVPageUtility::pushViewController(list, opener, false);
    ui::user::settle();
    ui::TableView* table = list->tableview();
    ASSERT_EQ(table->numberOfSections(), kCached) << "the cached entries";
    const int screenful = int(TRVCachedRows<TRVAddressBookItemOutputUIData>::Window);
    // All 5000 sections are counted above, yet no more rows than the window holds may have been
    // read. Measuring every row to lay out the table would push this number far beyond it.
    EXPECT_LE(list->rowsRead(), screenful) << "laid out with the rows it shows read and measured";
    list->refreshUI();
    EXPECT_LE(list->rowsRead(), screenful) << "also when laid out again";

    // Between two entries' rows: a section's footer and the next one's header.
    const int gap = table->rectForRow({1, 0}).top() - table->rectForRow({0, 0}).bottom();
    for (const int row : kLongestRows) {
        SCOPED_TRACE(row);
        table->scrollToRow({row, 0}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        // The cast gives null when the row has no cell or one of another class; the assertion ends
        // the test before the label is read.
        auto* cell = qobject_cast<TRVAddressBookCell*>(table->cellForRow({row, 0}));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->addressLabel()->text().contains(longestAddress)) << cell->addressLabel()->text().toStdString();
        EXPECT_GT(table->rectForRow({row, 0}).height(), TRVAddressBookViewController::RowHeight)
            << "the row grows for the address it shows";
        // The cell on screen and the table's own layout must agree once the tall row is measured.
        // If only one of them took the new height, the cell would overlap the next row or leave a
        // hole above it.
        EXPECT_EQ(cell->geometry(), table->rectForRow({row, 0}));
        EXPECT_EQ(table->rectForRow({row + 1, 0}).top() - table->rectForRow({row, 0}).bottom(), gap)
            << "the row under it follows it";
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}
