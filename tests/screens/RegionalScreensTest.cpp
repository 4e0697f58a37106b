// The Hong Kong, Macau and Taiwan and the overseas address books, forms,
// order lists, order details and order forms against the stand-in server:
// each takes only its own answers, row actions keep their item, and what is
// started stops when the member is gone.
#include "ScreenTestSupport.h"
#include "WeightStepperChecks.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookAddOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemInputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"
#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/Mainland/Home/FillOrder/SubmitSuccessViewController.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"
#include "UI/Common/OrderList/TRVMySendCells_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "UI/Common/TRVLoadView.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "scroll/RefreshHeader.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "table/TableView.h"
#include "testing/Snapshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <functional>

namespace {

// SetUp logs this member in, and the inserting helpers write the same number as memNo, so added
// rows land beside the seeded ones. The tests count on that seed: one sender entry, 陳大文, and one
// order in the first segment, 910000000001.
const QString kHongKongMember = QStringLiteral("100000021");

class RegionalScreensTest : public testing::Test
{
public:
    // Public, unlike the rest of the fixture, because pickFirstSender is a free function and
    // reaches the fixture only through a pointer.
    TRVHttpQueue& httpQueue() { return facade.service.httpQueue(); }

protected:
    // The server has to be running before its root URL can be handed on, and the country and
    // member are set before the first screen is made. A fatal failure here skips the test body,
    // but TearDown still runs, with window still null.
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        TRVPersistentManager::getInstance().setM_countryCode(3); // Macau: the reminder is offered
        TRVPersistentManager::getInstance().setM_userID(kHongKongMember);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        root = new TRVBaseViewController;
        navigation = TRVNavigationController::withStandardBar(root);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    // Requests still on their way are answered while the screens exist, then the window goes. The
    // server root is a static setting that outlives the fixture, so it is set back last, when no
    // screen is left to ask for anything.
    void TearDown() override
    {
        waitIdle();
        window.reset();
        ui::user::settle();
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    // Time in these tests moves only by this clock. Screens change a moment after a tap, so a test
    // advances by DelayMs to see the next screen, and leaves that out to look at the moment before
    // it. Settling afterwards lets whatever has come due run.
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // The check is an EXPECT, so a queue that never empties is reported and the test still goes
    // on. advance(0) moves no time: it only settles, so that what the answers changed is on screen
    // before the caller looks.
    void waitIdle()
    {
        EXPECT_TRUE(waitForAnswers(facade.service.httpQueue()));
        advance(0);
    }
    // Pushes without animation from whichever screen is on top and waits for the requests the new
    // screen makes, so the caller gets it loaded. A test that must see a screen before its answers
    // pushes by hand, as TheCachedFirstPageShowsUntilTheServersPageReplacesIt does. The template
    // hands back the caller's own type, so no cast is needed.
    template <class Screen> Screen* open(Screen* screen)
    {
        TRVPageUtility::pushViewController(screen, navigation->topViewController(), false);
        waitIdle();
        return screen;
    }
    ui::ViewController* top() const { return navigation->topViewController(); }
    // A new sender entry's form, Hong Kong's or the overseas one, in its region's table.
    TRVRegionalAddressFormViewController* openNewAddressForm(bool overseas)
    {
        // Set before the form is made, since the texts depend on it: with 4 the alerts read
        // "Notice/…", with 3 "提示/…". The code stays set after the call, so a loop over both
        // regions must come through here for every form.
        TRVPersistentManager::getInstance().setM_countryCode(overseas ? 4 : 3);
        if (overseas)
            return open(new TRVAddressBookDetailViewController_OS(0, 0));
        return open(new TRVAddressBookDetailViewController_HMT(0, 0));
    }
    // The tap gives the field the focus. Typing adds to what the field holds and does not replace
    // it. A failed ASSERT leaves only this helper, so the caller goes on unless it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    static void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // Taps the order form's submit button and answers the order the server
    // was sent (none when the tap did not reach the button or nothing went).
    auto submitOrder(TRVRegionalOrderFormViewController* form)
    {
        const bool tapped = ui::user::tap(form->submitBtn());
        waitIdle();
        // The submitted screen comes up a moment after the answer, so once this has run the caller
        // can look for it on top.
        advance(TRVPageUtility::DelayMs);
        auto sent = server->requestLog().last(QStringLiteral("order.callNewOrder"));
        // Both branches must have one type for the deduced return, so the empty result is built
        // from the type of the log's own answer. Callers test it with has_value() before reading
        // the parameters.
        return tapped ? sent : decltype(sent){};
    }
    // Goes the way a person does: the title button of the number row opens a chooser, which is
    // looked up in the window because the form does not hand it out. Afterwards the number belongs
    // in the area code and telephone fields, no longer in the mobile one.
    void chooseLandline(TRVRegionalAddressFormViewController* form)
    {
        ASSERT_TRUE(ui::user::tap(form->mobeilCell()->titleButton()));
        auto* chooser = window->findChild<TRVAddressBookContectPickerView*>();
        ASSERT_TRUE(chooser);
        ASSERT_TRUE(ui::user::tap(chooser->phoneButton()));
        ui::user::settle();
    }
    // What the region picker hands back: Hong Kong, or Tokyo overseas.
    static void choosePlace(TRVRegionalAddressFormViewController* form, bool overseas)
    {
        // No picker screen is opened. The place is filled in by hand and given to the form through
        // the method the picker would call, so the tests depend on the form alone.
        TRVRegionPersistentData place;
        place.setCountry_id(overseas ? QStringLiteral("JP") : QStringLiteral("HK"));
        place.setCountry_name(overseas ? QStringLiteral("Japan") : QStringLiteral("香港"));
        place.setProvince_id(overseas ? QStringLiteral("JP-13") : QStringLiteral("852"));
        place.setProvince_name(overseas ? QStringLiteral("Tokyo") : QStringLiteral("香港"));
        form->didFinishedSelectedAddress(place, 0);
    }
    void tapDone(TRVRegionalAddressFormViewController* form)
    {
        // "完成" is a button wrapped in the navigation item's custom view. The helper does not wait
        // after the tap: a refused save shows its alert at once, and a caller that expects a save
        // waits for the answer itself.
        auto* done = qobject_cast<ui::Button*>(form->navigationItem()->rightItem()->customView());
        ASSERT_TRUE(done);
        ASSERT_TRUE(ui::user::tap(done));
    }
    static QStringList names(TRVRegionalAddressBookViewController* list)
    {
        QStringList names;
        // An entry without a name still adds an empty string, so the list keeps the length and
        // order of the book and a position in it is the entry's position on screen.
        for (const auto& entry : list->addressBookList())
            names << entry.name().value_or(QString());
        return names;
    }
    static QStringList orderNumbers(const TRVOrderListViewController* list, int segment)
    {
        // Segment 0 holds the unfinished orders and segment 1 the history. As with names(), an
        // order without a number keeps its place as an empty string.
        QStringList numbers;
        for (const auto& order : list->orders(segment))
            numbers << order.orderID().value_or(QString());
        return numbers;
    }
    QString alertText() const
    {
        // Joins title and message of the first alert, for example "提示/選擇地區必填". The slash is there
        // whenever an alert is, so an empty result can only mean that no alert is on screen, and
        // not one with empty words.
        const auto choices = ui::user::choicesOnScreen();
        return choices.isEmpty() ? QString() : choices.first()->title() + QLatin1Char('/') + choices.first()->message();
    }
    void addEntry(const QString& name, const QString& modified)
    {
        // Type 'S' puts the row in the sender book; 'R' would be a receiver. The same time goes
        // into createTm and modifiedTm, and it decides the place in the book: with 2026-12-12 the
        // entry comes before the seeded 陳大文.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO address_book (memNo, addressType, fullname, mobile, countryCode, provinceName,"
                           " address, isDefault, createTm, modifiedTm) VALUES (:no, 'S', :name, '61110000', 'HK',"
                           " '香港', '彌敦道1號', '1', :modified, :modified)"),
            {{QStringLiteral("no"), kHongKongMember}, {QStringLiteral("name"), name},
             {QStringLiteral("modified"), modified}}));
    }
    void addOrder(const QString& number, const QString& time)
    {
        // Status '2' with finished '0' lists the order in the first segment; the history rows
        // further down use '8' and '1'. The time decides the row, so a test that wants the order
        // on top passes the present moment.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO member_order (orderNo, memNo, orderTm, orderType, orderStatus, finished)"
                           " VALUES (:order, :no, :time, '0', '2', '0')"),
            {{QStringLiteral("order"), number}, {QStringLiteral("no"), kHongKongMember},
             {QStringLiteral("time"), time}}));
    }
    QString serverOrderStatus(const QString& number)
    {
        // Reads the server's own table, so a test sees what was really changed and not what the
        // list shows. A failed query or an unknown number falls through the defaults to an empty
        // string, which makes the comparison fail without a crash.
        return server->store()
            .select(QStringLiteral("SELECT orderStatus FROM member_order WHERE orderNo = :o"),
                    {{QStringLiteral("o"), number}})
            .value_or(QList<QVariantMap>())
            .value(0)
            .value(QStringLiteral("orderStatus"))
            .toString();
    }

    // Members are destroyed in reverse order of declaration, so the server, declared first, goes
    // last: the window and the facade with its request queue are gone before it. Keep it above
    // them.
    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    // Screens send their requests through this facade. A test that calls facade.facade directly
    // plays another screen: the answer comes while the screen under test is listening, and that
    // screen has to tell it from its own.
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
    TRVBaseViewController* root = nullptr;
    TRVNavigationController* navigation = nullptr;
};

} // namespace

TEST_F(RegionalScreensTest, TheBookTakesOnlyItsSenderPagesAndDeletesTheEntryChosen)
{
    auto* list = open(new TRVAddressBookViewController_HMT);
    ASSERT_EQ(names(list), QStringList{QStringLiteral("陳大文")});

    // The receiver book of the same member, asked by another screen (the shell's fetch after a login).
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("INSERT INTO address_book (memNo, addressType, fullname, mobile) VALUES (:no, 'R', '收件人甲',"
                       " '61234000')"),
        {{QStringLiteral("no"), kHongKongMember}}));
    TRVAddressBookListInputUIData page;
    page.setPageNumber(QStringLiteral("1"));
    page.setPageSize(QStringLiteral("5"));
    facade.facade.getReciverAddressBookListWithData(&page);
    waitIdle();
    EXPECT_EQ(names(list), QStringList{QStringLiteral("陳大文")}) << "a receiver page is not the sender book";

    // The swipe chooses 陳大文; a reload puts another entry in its row before "确定".
    addEntry(QStringLiteral("新來的"), QStringLiteral("2026-12-12 12:00:00"));
    // The leftward swipe uncovers the row's delete button. Tapping that button only asks for
    // confirmation, so the entry is chosen now and deleted later, with room for a reload in
    // between.
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_FALSE(alertText().isEmpty());
    // The reload runs while the question is still open, which moves 陳大文 out of row 0 before the
    // answer is given.
    list->loadFirstPage();
    waitIdle();
    ASSERT_EQ(names(list).value(0), QStringLiteral("新來的")) << "the newer entry comes first now";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    waitIdle();
    // Had the screen remembered the row and not the entry, 新來的 would have been deleted, since it
    // stands in row 0 by now, and 陳大文 would be the one left.
    EXPECT_EQ(names(list), QStringList{QStringLiteral("新來的")});
}

// The book reads its first page again at once for a save of the form it
// opened; another screen's save shows when the book next comes into view.
TEST_F(RegionalScreensTest, TheBookReloadsForItsOwnFormsSaveAndShowsOtherSavesWhenItAppears)
{
    auto* list = open(new TRVAddressBookViewController_HMT);
    ASSERT_EQ(names(list), QStringList{QStringLiteral("陳大文")});

    addEntry(QStringLiteral("新來的"), QStringLiteral("2026-12-12 12:00:00"));
    // last() looks back over the whole log, and opening the book has already asked for a page.
    // Only with an emptied log does finding none show that nothing was asked since.
    server->requestLog().clear();
    TRVAddressBookAddOutputUIData elsewhere;
    elsewhere.setStatus(QStringLiteral("1"));
    // The finished save is announced directly, with no request behind it, so any page request in
    // the log afterwards could only be the book's own reaction.
    facade.facade.TRVDataController_AddAddressBookDidFinished(&elsewhere);
    waitIdle();
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.addressPage"))) << "another screen's save";
    EXPECT_EQ(names(list), QStringList{QStringLiteral("陳大文")});
    // Each entry is a section of its own with a single row, so openRow(1) opens the second entry.
    // The lambda returns a value, which rules out ASSERT inside it; callers check the returned
    // form, which is null when the top screen is of another class.
    const auto openRow = [&](int section) {
        EXPECT_TRUE(ui::user::tap(list->tableview()->cellForRow({section, 0})));
        return qobject_cast<TRVAddressBookDetailViewController_HMT*>(top());
    };
    auto* form = openRow(0);
    ASSERT_TRUE(form);
    ASSERT_TRUE(ui::user::tap(form->navigationItem()->leftItem()->view()));
    // Going back takes DelayMs. The book asks for its page only when it is in view again, hence a
    // second wait for the answer.
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("新來的"), QStringLiteral("陳大文")})) << "back in view";

    // "完成" on 陳大文 as it stands: the book asks at once, the form still on top.
    form = openRow(1);
    ASSERT_TRUE(form);
    server->requestLog().clear();
    ASSERT_TRUE(ui::user::tap(form->completeBarButton()));
    // The answer to the save is awaited without moving the clock, so the form's delayed return has
    // not come due. That separates the two events: the book must have asked already while the form
    // is still on top.
    waitIdle();
    EXPECT_EQ(top(), form) << "the form goes back a moment later";
    const auto asked = server->requestLog().last(QStringLiteral("qubix.addressPage"));
    ASSERT_TRUE(asked) << "the book asks again for its own form's save";
    // A save can change the order of the whole book, so it has to start again from page 1 and not
    // carry on with the next page.
    EXPECT_EQ(asked->params.value(QStringLiteral("currentPage")).toString(), QStringLiteral("1"));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    EXPECT_EQ(top(), list);
}

// A first page that failed tells nothing of the book: the books show no
// "暂无地址簿记录" for it, as the mainland book does not.
TEST_F(RegionalScreensTest, AFailedFirstPageShowsNoEmptyBook)
{
    // Set once before the loop, so both books meet the same failure.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.addressPage=close")));
    for (const bool overseas : {false, true}) {
        SCOPED_TRACE(overseas ? "overseas" : "Hong Kong, Macau and Taiwan");
        TRVAddressBookListBase* list = nullptr;
        if (overseas)
            list = open(new TRVAddressBookViewController_OS);
        else
            list = open(new TRVAddressBookViewController_HMT);
        ASSERT_TRUE(server->requestLog().last(QStringLiteral("qubix.addressPage"))) << "the page was asked";
        // Without this the hidden placeholder below would prove nothing, because it might only
        // mean that the answer is still due.
        EXPECT_FALSE(list->paging().waiting()) << "and answered";
        EXPECT_TRUE(list->addressBookList().isEmpty());
        EXPECT_FALSE(list->placeholderView()->isVisible());
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
        // Each turn begins from the root again, so the second book is not pushed on top of the
        // first.
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(RegionalScreensTest, LoggedOutThePullDownEndsAtOnce)
{
    for (const bool orders : {false, true}) {
        SCOPED_TRACE(orders);
        // The turn before ended logged out, so the member has to be logged in again for the screen
        // to load and have a header to pull.
        TRVPersistentManager::getInstance().setM_userID(kHongKongMember);
        TRVPagedListIndicators* indicators = nullptr;
        if (orders)
            indicators = open(new TRVMySendViewContrller_HMT)->indicators();
        else
            indicators = open(new TRVAddressBookViewController_HMT)->indicators();
        ASSERT_TRUE(indicators);
        // The logout comes after the screen has loaded, as when a session ends while the list is
        // open.
        TRVPersistentManager::getInstance().logout();
        server->requestLog().clear();
        indicators->header()->beginRefreshing();
        // Checked before any waiting: with no member there will be no answer to end the refresh,
        // so the header must have stopped by the time beginRefreshing() returns.
        EXPECT_FALSE(indicators->header()->isRefreshing());
        waitIdle();
        EXPECT_TRUE(server->requestLog().requests().isEmpty()) << "nothing is asked for";
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(RegionalScreensTest, TheFormTakesOnlyItsOwnAnswersAndChecksTheChosenRegion)
{
    open(new TRVAddressBookViewController_HMT);
    auto* form = open(new TRVAddressBookDetailViewController_HMT(0, 0));
    ASSERT_TRUE(ui::user::tap(form->nameCell()->textField()));
    ui::user::type(form->nameCell()->textField(), QStringLiteral("李小龍"));
    ASSERT_TRUE(ui::user::tap(form->mobeilCell()->textField()));
    ui::user::type(form->mobeilCell()->textField(), QStringLiteral("61234567"));
    ASSERT_TRUE(ui::user::tap(form->addressCell()->textField()));
    ui::user::type(form->addressCell()->textField(), QStringLiteral("德輔道中1號"));

    // The region row reads "選擇地區" in this table; no region was chosen.
    EXPECT_EQ(form->regionCell()->regionLabel()->text(), QStringLiteral("選擇地區"));
    {
        // Name, mobile and address are filled by now, so the region is the only thing the form can
        // miss. Judging by the label would not do, because "選擇地區" is text as well; the form must
        // look at the region actually chosen.
        auto* done = qobject_cast<ui::Button*>(form->navigationItem()->rightItem()->customView());
        ASSERT_TRUE(done);
        ASSERT_TRUE(ui::user::tap(done));
    }
    EXPECT_EQ(alertText(), QStringLiteral("提示/選擇地區必填"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));

    // Another screen deletes an entry: its answer is not this form's.
    const QString id = server->store()
                           .select(QStringLiteral("SELECT userAddressId FROM address_book WHERE memNo = :no"),
                                   {{QStringLiteral("no"), kHongKongMember}})
                           .value_or(QList<QVariantMap>())
                           .value(0)
                           .value(QStringLiteral("userAddressId"))
                           .toString();
    TRVAddressBookDeleteInputUIData deletion;
    deletion.setAddressBookID(id);
    facade.facade.deleteAddressBookWithData(&deletion);
    waitIdle();
    // The form leaves DelayMs after an answer of its own. Without this step a form that had
    // wrongly taken the answer would still be on top, and the check below would pass.
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top(), form) << "the form stays with what was typed";
    EXPECT_EQ(form->nameCell()->textField()->text(), QStringLiteral("李小龍"));
    EXPECT_TRUE(alertText().isEmpty());
}

TEST_F(RegionalScreensTest, CancelKeepsTheOrderChosenAndOtherScreensChangesReloadNothing)
{
    // The seeded order is three hours old, so an order added with the present time sorts above it.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    auto* list = open(new TRVMySendViewContrller_HMT);
    ASSERT_EQ(orderNumbers(list, 0), QStringList{QStringLiteral("910000000001")});
    auto* cell = qobject_cast<TRVMySendBaseCell_HMT*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->rightButton()->isVisible()) << "three hours since the order: it may be hastened in Macau";

    // "取消订单" on 910000000001; a newer order takes its row before "是".
    ASSERT_TRUE(ui::user::tap(cell->leftButton()));
    addOrder(QStringLiteral("910000000009"), now);
    // The question about 910000000001 is still open while the list is read again, and row 0 now
    // belongs to 910000000009.
    list->loadFirstPage();
    waitIdle();
    ASSERT_EQ(orderNumbers(list, 0).value(0), QStringLiteral("910000000009"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
    waitIdle();
    // The two states are read from the server: 7 for the order whose button was pressed, still 2
    // for the one that has taken its row. A cancellation by row would have them the other way
    // round.
    EXPECT_EQ(serverOrderStatus(QStringLiteral("910000000001")), QStringLiteral("7"));
    EXPECT_EQ(serverOrderStatus(QStringLiteral("910000000009")), QStringLiteral("2"));
    // This is a second alert, which tells the outcome of the cancellation. The cancelled order has
    // left the list by the time it is dismissed.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    EXPECT_EQ(orderNumbers(list, 0), QStringList{QStringLiteral("910000000009")});

    // Another screen hastens an order: no alert here, no reload.
    server->requestLog().clear();
    TRVOrderChangeInputUIData remind;
    remind.setOrderID(QStringLiteral("910000000009"));
    remind.setOperationType(1);
    facade.facade.changeOrderWithData(&remind);
    TRVOrderDeleteInputUIData deletion;
    deletion.setOrderIDs({QStringLiteral("910000000002")});
    facade.facade.deleteOrderWithData(&deletion);
    waitIdle();
    EXPECT_TRUE(alertText().isEmpty());
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("order.getOrders"))) << "nothing reloaded";
}

TEST_F(RegionalScreensTest, TheDetailShowsOnlyItsOwnOrderAndNeverWaitsForNoOrder)
{
    auto* none = open(new TRVMySendDetailViewController_OS(QString()));
    EXPECT_FALSE(none->coverView()->isVisible()) << "nothing is asked, so nothing is awaited";
    // Removed before the next detail is opened, so that only one detail screen is there to hear
    // the answers that follow.
    navigation->popToRootViewController(false);
    ui::user::settle();

    auto* detail = open(new TRVMySendDetailViewController_HMT(QStringLiteral("910000000001")));
    ASSERT_EQ(detail->orderDetailData().orderID(), QStringLiteral("910000000001"));
    EXPECT_EQ(detail->orderDetailData().destCity(), QStringLiteral("日本")) << "a country stands for the city";
    // Another detail screen's order.
    TRVOrderDetailInputUIData other;
    other.setOrderID(QStringLiteral("910000000002"));
    facade.facade.getOrderDetailWithData(&other);
    waitIdle();
    EXPECT_EQ(detail->orderDetailData().orderID(), QStringLiteral("910000000001"));
    EXPECT_EQ(detail->tableview()->numberOfRows(0), 5);
}

TEST_F(RegionalScreensTest, TheOrderFormTakesOnlyItsOwnSlotsAndSubmissions)
{
    auto* form = open(new TRVFillOrderViewController_HMT);
    // The slots and the order are asked for through the facade while the form is open and has no
    // sender yet. The form has sent neither request, so it must open no time sheet and move on to
    // no submitted screen.
    TRVBookSendTimeListInputUIData slots;
    slots.setDistrictCode(QStringLiteral("8520101"));
    facade.facade.getBookSendTimeListWithData(&slots);
    TRVOrderContactInputUIData sender;
    sender.setContactName(QStringLiteral("另一個"));
    sender.setContactTel(QStringLiteral("61230000"));
    TRVOrderItemInputUIData order;
    order.setPayMethod(1);
    order.setSender(sender);
    facade.facade.submitOrderWithData(&order);
    waitIdle();
    // A submitted screen would be pushed only after DelayMs, so the form can be called unmoved
    // only when that time has passed.
    advance(TRVPageUtility::DelayMs);
    EXPECT_FALSE(form->bookTimeSheet()) << "another screen's slots";
    EXPECT_EQ(top(), form) << "another screen's order";
}

TEST_F(RegionalScreensTest, AToolPagePutsTheToolsPanelAway)
{
    auto* form = open(new TRVFillOrderViewController_OS);
    auto* bar = qobject_cast<ui::Button*>(form->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(bar);
    ASSERT_TRUE(ui::user::tap(bar));
    // The panel is shown at y 0 and put away at -ToolsHeight, just above the form. The position is
    // checked as well as the flag, because the two have to agree.
    ASSERT_EQ(form->toolsView()->y(), 0);
    ASSERT_TRUE(ui::user::tap(form->freightBtn()));
    // The clock has not moved since the tap, so the panel is put away at once and not when the
    // tool page appears.
    EXPECT_FALSE(form->isShowToolsView());
    EXPECT_EQ(form->toolsView()->y(), -TRVRegionalOrderFormViewController::ToolsHeight);
    advance(TRVPageUtility::DelayMs);
    navigation->popViewController(false);
    waitIdle();
    ASSERT_EQ(top(), form);
    // If only the position had changed and not the flag, this press would count as putting the
    // panel away and it would stay hidden.
    ASSERT_TRUE(ui::user::tap(bar));
    EXPECT_EQ(form->toolsView()->y(), 0) << "the next press shows it again";
}

namespace {

// Picks the member's sender on an order form through its address book.
void pickFirstSender(RegionalScreensTest* test, TRVRegionalOrderFormViewController* form,
                     TRVNavigationController* navigation)
{
    // The first row of the order form leads to the sender book. The clock is moved by hand in this
    // function because the fixture's advance() is protected; the navigation controller is passed
    // in for the same reason.
    ASSERT_TRUE(ui::user::tap(form->fillOrderTV()->cellForRow({0, 0})));
    testing_support::clock().advance(TRVPageUtility::DelayMs);
    ui::user::settle();
    EXPECT_TRUE(waitForAnswers(test->httpQueue()));
    // Cast to the common base of the regional books, so the helper serves the Hong Kong, Macau and
    // Taiwan form and the overseas one.
    auto* book = qobject_cast<TRVRegionalAddressBookViewController*>(navigation->topViewController());
    ASSERT_TRUE(book);
    ASSERT_TRUE(ui::user::tap(book->tableview()->cellForRow({0, 0})));
    testing_support::clock().advance(TRVPageUtility::DelayMs);
    ui::user::settle();
    // Choosing a sender makes the form ask for that address's booking times. This second wait
    // takes in those answers, so the caller finds the request in the log and the slots on the
    // form.
    EXPECT_TRUE(waitForAnswers(test->httpQueue()));
    ui::user::settle();
    ASSERT_EQ(navigation->topViewController(), form);
}

} // namespace

TEST_F(RegionalScreensTest, TheFormAsksSlotsByDistrictInHongKongAndTaiwanAndByCityInMacau)
{
    // The sender picked is the same in every turn, so the country alone decides what is sent: for
    // 2 and 1 the district 8520101 with the city empty, for 3 the city 85201 with the district
    // empty.
    const struct
    {
        int country;
        const char* cityCode;
        const char* districtCode;
    } cases[] = {{2, "", "8520101"}, {1, "", "8520101"}, {3, "85201", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        // Emptied for each turn, or last() might return the request of the country before.
        server->requestLog().clear();
        auto* form = open(new TRVFillOrderViewController_HMT);
        // The ASSERTs in a helper only leave the helper. This wrapper ends the test too, which
        // otherwise would go on with a form that has no sender.
        ASSERT_NO_FATAL_FAILURE(pickFirstSender(this, form, navigation));
        const auto asked = server->requestLog().last(QStringLiteral("book.bookTime"));
        ASSERT_TRUE(asked.has_value());
        // Both codes are compared in every case, so sending the right one along with the other
        // fails as well.
        EXPECT_EQ(asked->params.value(QStringLiteral("cityCode")).toString(), QString::fromLatin1(c.cityCode));
        EXPECT_EQ(asked->params.value(QStringLiteral("districtCode")).toString(), QString::fromLatin1(c.districtCode));
        EXPECT_TRUE(form->bookTimeSheet()) << "its own slots came";
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

// A weight below a kilogram is begun with its point, as a person types it
// (".", then "5"), and the order carries it as the number it is.
TEST_F(RegionalScreensTest, AWeightBegunWithAPointIsTakenAsTyped)
{
    using Field = TRVRegionalOrderFormViewController::Field;
    auto* form = open(new TRVFillOrderViewController_HMT);
    ASSERT_NO_FATAL_FAILURE(pickFirstSender(this, form, navigation));
    typeInto(form->cell(Field::Content)->contentTF, QStringLiteral("文件"));
    typeInto(form->cell(Field::Value)->contentTF, QStringLiteral("80"));
    ui::TextField* weight = form->cell(Field::Weight)->contentTF;
    typeInto(weight, QStringLiteral("."));
    EXPECT_EQ(weight->text(), QStringLiteral("."));
    // The keys add to the "." already there: "5" is taken and gives ".5", then the second point is
    // refused and the text stays as it is.
    ui::user::type(weight, QStringLiteral("5."));
    EXPECT_EQ(weight->text(), QStringLiteral(".5")) << "a second point is refused";
    // Gives the form its destination through the method a country screen would call, so no such
    // screen has to be opened.
    form->selectedDestinationCountry(QStringLiteral("台灣"), QStringLiteral("TW"));
    ASSERT_TRUE(form->submitBtn()->isEnabled());
    const auto sent = submitOrder(form);
    ASSERT_TRUE(sent.has_value());
    // The text ".5" goes out as "0.5", so what is sent is written from the number and is not the
    // field's text passed on.
    EXPECT_EQ(sent->params.value(QStringLiteral("weight")).toString(), QStringLiteral("0.5"));
}

TEST_F(RegionalScreensTest, TheSubmitButtonFollowsEveryRowAndACancelledBookingSendsNone)
{
    auto* form = open(new TRVFillOrderViewController_HMT);
    using Field = TRVRegionalOrderFormViewController::Field;
    // Hides the fixture's helper of the same name inside this test and does the same: a tap for
    // the focus, then the keys.
    const auto typeInto = [](ui::TextField* field, const QString& text) {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    };
    EXPECT_EQ(form->currencyButton()->title(), QStringLiteral("美元"));
    EXPECT_EQ(form->bookTimeLbl()->text(), QStringLiteral("馬上寄出"));
    // Booking before a sender: no sheet, nothing happens.
    ASSERT_TRUE(ui::user::tap(form->bookTimeRow()));
    EXPECT_FALSE(form->bookTimeSheet());

    ASSERT_NO_FATAL_FAILURE(pickFirstSender(this, form, navigation));
    typeInto(form->cell(Field::Content)->contentTF, QStringLiteral("文件"));
    typeInto(form->cell(Field::Value)->contentTF, QStringLiteral("80"));
    typeInto(form->cell(Field::Weight)->contentTF, QStringLiteral("999"));
    // The field still has the focus, so the digit is added to "999". It would make 9999, and the
    // field keeps what it had.
    ui::user::type(form->cell(Field::Weight)->contentTF, QStringLiteral("9"));
    EXPECT_EQ(form->cell(Field::Weight)->contentTF->text(), QStringLiteral("999")) << "9999 kg is refused";
    form->selectedDestinationCountry(QStringLiteral("台灣"), QStringLiteral("TW"));
    EXPECT_TRUE(form->submitBtn()->isEnabled());
    // Deleting the content's last character turns the button grey at once.
    ASSERT_TRUE(ui::user::tap(form->cell(Field::Content)->contentTF));
    // End puts the cursor behind the last character whatever the tap did to it, so the two
    // backspaces take away both characters of 文件 and leave the row empty.
    ui::user::pressKey(form->cell(Field::Content)->contentTF, Qt::Key_End);
    ui::user::pressKey(form->cell(Field::Content)->contentTF, Qt::Key_Backspace);
    ui::user::pressKey(form->cell(Field::Content)->contentTF, Qt::Key_Backspace);
    // Checked while the field still has the focus, since the button must follow each key and not
    // wait until the member leaves the row.
    EXPECT_FALSE(form->submitBtn()->isEnabled());
    ui::user::type(form->cell(Field::Content)->contentTF, QStringLiteral("書"));
    EXPECT_TRUE(form->submitBtn()->isEnabled());
    // A remark changes nothing, and takes ten characters.
    typeInto(form->cell(Field::Remark)->contentTF, QStringLiteral("一二三四五六七八九十十一"));
    // Twelve characters were typed, 一 to 十 and then 十一. The last two are dropped and the ten
    // before them stay.
    EXPECT_EQ(form->cell(Field::Remark)->contentTF->text(), QStringLiteral("一二三四五六七八九十"));
    EXPECT_TRUE(form->submitBtn()->isEnabled());

    // A slot chosen, then the sheet cancelled: the order goes without a booking.
    form->selectedBookDateAndTimeFinished(QStringLiteral("2026-12-13 09:00-11:00"));
    EXPECT_TRUE(form->isCanBook());
    form->selectedBookDateAndTimeFinished(QString());
    EXPECT_FALSE(form->isCanBook());
    const auto sent = submitOrder(form);
    ASSERT_TRUE(sent.has_value());
    // The order carries tag 1 with no date, though a slot had been chosen in between. The currency
    // USD is the 美元 the form started with, which the test never touched.
    EXPECT_EQ(sent->params.value(QStringLiteral("bookTag")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent->params.value(QStringLiteral("bookDate")).toString(), QString());
    EXPECT_EQ(sent->params.value(QStringLiteral("currencyCode")).toString(), QStringLiteral("USD"));
    const QVariantMap receiver = sent->params.value(QStringLiteral("destInfo")).toMap();
    EXPECT_EQ(receiver.value(QStringLiteral("countryCode")).toString(), QStringLiteral("TW"));
    EXPECT_EQ(receiver.value(QStringLiteral("countryName")).toString(), QStringLiteral("台灣"));
    auto* submitted = qobject_cast<SubmitSuccessViewController_HMT*>(top());
    ASSERT_TRUE(submitted);
    // The submitted screen has to agree with what was sent: with the booking cancelled it must not
    // speak of one.
    EXPECT_FALSE(submitted->infoLbl()->text().contains(QStringLiteral("預約")));
}

// Both regional forms start with an empty weight.
TEST_F(RegionalScreensTest, TheWeightsPlusFollowsAWeightTypedBelowTheCap)
{
    // Functions that make the forms, not the forms themselves, so each one is created in its own
    // turn after the one before has been popped.
    const std::function<TRVRegionalOrderFormViewController*()> forms[] = {
        [] { return new TRVFillOrderViewController_HMT; }, [] { return new TRVFillOrderViewController_OS; }};
    for (const auto& make : forms) {
        TRVRegionalOrderFormViewController* form = open(make());
        // open() returns the common base here, so the real class name is asked of the object to
        // tell which form a failure belongs to.
        SCOPED_TRACE(form->metaObject()->className());
        TRVFillOrderCell* weight = form->cell(TRVRegionalOrderFormViewController::Field::Weight);
        ASSERT_TRUE(weight);
        ASSERT_TRUE(ui::user::tap(weight->contentTF));
        ui::user::type(weight->contentTF, QStringLiteral("999"));
        expectPlusFollowsATypedWeight(weight);
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(RegionalScreensTest, AFailedSubmissionKeepsTheFormAsItWas)
{
    auto* form = open(new TRVFillOrderViewController_OS);
    ASSERT_NO_FATAL_FAILURE(pickFirstSender(this, form, navigation));
    using Field = TRVRegionalOrderFormViewController::Field;
    ASSERT_TRUE(ui::user::tap(form->cell(Field::Weight)->contentTF));
    ui::user::type(form->cell(Field::Weight)->contentTF, QStringLiteral("2"));
    // Set only after the sender has been picked, and named for the order request alone, so the
    // form is filled through sound answers and just the submission comes back unreadable.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("order.callNewOrder=garbage")));
    ASSERT_TRUE(ui::user::tap(form->submitBtn()));
    waitIdle();
    // Any alert will do: the failure must be told to the member, in whatever words.
    EXPECT_FALSE(alertText().isEmpty());
    // The button reads "確定" on the overseas form too, because the country code is still the 3 of
    // SetUp. With 4 it would read "OK", as in the next test.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    EXPECT_EQ(top(), form);
    // After the failure the order can be sent again at once, and the weight typed before is still
    // there to be sent with it.
    EXPECT_TRUE(form->submitBtn()->isEnabled());
    EXPECT_EQ(form->cell(Field::Weight)->contentTF->text(), QStringLiteral("2"));
}

TEST_F(RegionalScreensTest, TheOverseasFormShowsTheCountryAndNeedsNoAreaCode)
{
    // Chooses the overseas table of texts before the screens are made, which is why the alerts
    // below are in English.
    TRVPersistentManager::getInstance().setM_countryCode(4);
    open(new TRVAddressBookViewController_OS);
    auto* form = open(new TRVAddressBookDetailViewController_OS(0, 0));
    EXPECT_EQ(form->regionCell()->regionLabel()->text(), QString()) << "a new entry shows no region";
    const auto typeInto = [](ui::TextField* field, const QString& text) {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    };
    typeInto(form->nameCell()->textField(), QStringLiteral("Jane Doe"));
    // Tells the form that the landline was chosen, as the chooser would, without opening it. The
    // area code is then left empty on purpose.
    form->addressBookContectPicker(nullptr, 1);
    typeInto(form->mobeilCell()->telephoneTextField(), QStringLiteral("5550199"));
    typeInto(form->addressCell()->textField(), QStringLiteral("1 Main Street"));
    auto* done = qobject_cast<ui::Button*>(form->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(done);
    ASSERT_TRUE(ui::user::tap(done));
    // The empty area code is not complained of: the region is the first thing the form finds to
    // name, with name, telephone and address filled.
    EXPECT_EQ(alertText(), QStringLiteral("Notice/Region required"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("OK")));

    TRVRegionPersistentData japan;
    japan.setCountry_id(QStringLiteral("JP"));
    japan.setCountry_name(QStringLiteral("Japan"));
    japan.setProvince_id(QStringLiteral("JP-13"));
    japan.setProvince_name(QStringLiteral("Tokyo"));
    form->didFinishedSelectedAddress(japan, 0);
    // Overseas only the country is shown. The province Tokyo was handed over as well but does not
    // appear in the row.
    EXPECT_EQ(form->regionCell()->regionLabel()->text(), QStringLiteral("Japan"));
    // The picture is written for a person to look at. The test only checks that it could be saved
    // and compares it with nothing.
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/regional-overseas-address-form.png")));
    ASSERT_TRUE(ui::user::tap(done));
    waitIdle();
    advance(TRVPageUtility::DelayMs);
    // The form may already be deleted after going back, so its pointer is compared here but not
    // followed.
    EXPECT_NE(top(), form) << "saved without an area code";
    const auto saved = server->requestLog().last(QStringLiteral("qubix.userAddress"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->params.value(QStringLiteral("phone")).toString(), QStringLiteral("5550199"));
    EXPECT_EQ(saved->params.value(QStringLiteral("qh")).toString(), QString());
    EXPECT_EQ(saved->params.value(QStringLiteral("countryCode")).toString(), QStringLiteral("JP"));
}

// "完成" with fields left empty names one of them (the last checked: name,
// number, region, detail address) and sends nothing, in Hong Kong, Macau and
// Taiwan and overseas alike.
TEST_F(RegionalScreensTest, BothRegionalFormsNameAMissingFieldAndSendNothing)
{
    // The flags say which fields are filled, and the two strings are the alert expected in each
    // region. Since the last missing field is the one named, "no name, no number" fills region and
    // detail and expects the mobile number, while the name is asked for only when it alone is
    // missing.
    struct Case
    {
        const char* what;
        bool name;
        bool landline;
        bool number;
        bool region;
        bool detail;
        QString hongKong;
        QString overseas;
    };
    const Case cases[] = {
        {"nothing filled", false, false, false, false, false, "提示/詳細地址必填", "Notice/Street address required"},
        {"only the detail", false, false, false, false, true, "提示/選擇地區必填", "Notice/Region required"},
        {"no name, no number", false, false, false, true, true, "提示/手機號碼必填", "Notice/Mobile number required"},
        {"no name", false, false, true, true, true, "提示/姓名必填", "Notice/Name required"},
    };
    for (const bool overseas : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(overseas ? "overseas: " : "Hong Kong: ") + c.what);
            TRVRegionalAddressFormViewController* form = openNewAddressForm(overseas);
            if (c.name)
                typeInto(form->nameCell()->textField(), QStringLiteral("陳大文"));
            if (c.landline) {
                ASSERT_NO_FATAL_FAILURE(chooseLandline(form));
            } else if (c.number) {
                typeInto(form->mobeilCell()->textField(), QStringLiteral("61234567"));
            }
            if (c.region)
                choosePlace(form, overseas);
            if (c.detail)
                typeInto(form->addressCell()->textField(), QStringLiteral("德輔道中1號"));
            server->requestLog().clear();
            ASSERT_NO_FATAL_FAILURE(tapDone(form));
            // Read straight after the tap: the form decides by itself, without asking the server.
            EXPECT_EQ(alertText(), overseas ? c.overseas : c.hongKong);
            EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.userAddress"))) << "nothing is sent";
            // The alert's button is worded by the region's table, so it must be pressed by the
            // matching name or it is not found.
            ASSERT_TRUE(ui::user::pressChoiceButton(overseas ? QStringLiteral("OK") : QStringLiteral("確定")));
            navigation->popToRootViewController(false);
            ui::user::settle();
        }
    }
}

// The number fields take what the person types key by key or pastes, in the
// mobile, area code and landline fields alike, and that is what is saved:
// numbers of those places are written many ways, and only an empty field stops a save.
TEST_F(RegionalScreensTest, BothRegionalFormsSaveTheirNumbersAsTypedOrPasted)
{
    // typed goes into the mobile field, or into the telephone field when landline is set;
    // typedAreaCode is used only with a landline. The last three strings are what each field must
    // hold and what must be saved, so a field not used is expected to be empty.
    struct Case
    {
        const char* what;
        bool landline;
        bool pasted;
        QString typed;
        QString typedAreaCode;
        QString mobile;
        QString areaCode;
        QString phone;
    };
    const Case cases[] = {
        {"a mobile with a plus and blanks", false, false, "+852 6123 4567", "", "+852 6123 4567", "", ""},
        {"a pasted mobile with dashes", false, true, "212-555-0100", "", "212-555-0100", "", ""},
        {"a landline with letters in both fields", true, false, "2555-1234 ext", "+8a52", "", "+8a52", "2555-1234 ext"},
        {"a pasted landline", true, true, "555-0100", "212", "", "212", "555-0100"},
    };
    for (const bool overseas : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(overseas ? "overseas: " : "Hong Kong: ") + c.what);
            TRVRegionalAddressFormViewController* form = openNewAddressForm(overseas);
            typeInto(form->nameCell()->textField(), QStringLiteral("陳大文"));
            // Starts as the mobile field and is turned to the telephone field when the landline is
            // chosen, so the typing and pasting below serve both kinds of number.
            ui::TextField* number = form->mobeilCell()->textField();
            if (c.landline) {
                ASSERT_NO_FATAL_FAILURE(chooseLandline(form));
                typeInto(form->mobeilCell()->exterNumTextField(), c.typedAreaCode);
                number = form->mobeilCell()->telephoneTextField();
            }
            if (c.pasted) {
                // Pasting brings the whole text in at one stroke and so takes another way into the
                // field than single keys. The tap comes first because the shortcut goes to the
                // field with the focus. Only the number is pasted; the area code is typed in every
                // landline case.
                QGuiApplication::clipboard()->setText(c.typed);
                ASSERT_TRUE(ui::user::tap(number));
                ui::user::pressKey(number, Qt::Key_V, Qt::ControlModifier);
            } else {
                typeInto(number, c.typed);
            }
            // All three fields are compared before the save and again in the request below, so a
            // failure tells whether the text was changed in the field or on its way out.
            EXPECT_EQ(form->mobeilCell()->textField()->text(), c.mobile);
            EXPECT_EQ(form->mobeilCell()->exterNumTextField()->text(), c.areaCode);
            EXPECT_EQ(form->mobeilCell()->telephoneTextField()->text(), c.phone);

            choosePlace(form, overseas);
            typeInto(form->addressCell()->textField(), QStringLiteral("德輔道中1號"));
            server->requestLog().clear();
            ASSERT_NO_FATAL_FAILURE(tapDone(form));
            waitIdle();
            const auto saved = server->requestLog().last(QStringLiteral("qubix.userAddress"));
            // If nothing was sent, the form has most likely refused with an alert, so its words
            // are added to the failure.
            ASSERT_TRUE(saved.has_value()) << alertText().toStdString();
            EXPECT_EQ(saved->params.value(QStringLiteral("mobile")).toString(), c.mobile);
            EXPECT_EQ(saved->params.value(QStringLiteral("qh")).toString(), c.areaCode);
            EXPECT_EQ(saved->params.value(QStringLiteral("phone")).toString(), c.phone);
            // Lets the form's own delayed return run now, so that it does not come due in the next
            // turn, when another form is on top.
            advance(TRVPageUtility::DelayMs);
            navigation->popToRootViewController(false);
            ui::user::settle();
        }
    }
}

TEST_F(RegionalScreensTest, TheWaybillOfAnOrderOpensTheDetailOfTheMembersCountry)
{
    // The regional order detail is the same screen for all three countries. Only the member's
    // country decides which waybill screen follows: HK for 2, MT for 1 and 3.
    const struct
    {
        int country;
        const char* screen;
    } cases[] = {{2, "TRVWaybillDetailViewController_HK"}, {1, "TRVWaybillDetailViewController_MT"},
                 {3, "TRVWaybillDetailViewController_MT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        auto* detail = open(new TRVMySendDetailViewController_HMT(QStringLiteral("910000000002")));
        // The waybill row leads somewhere only for an order that has a waybill, so this is checked
        // before the tap.
        ASSERT_EQ(detail->orderDetailData().waybillID(), QStringLiteral("612345678901"));
        ASSERT_TRUE(ui::user::tap(detail->tableview()->cellForRow({0, 4})));
        advance(TRVPageUtility::DelayMs);
        // Comparing class names needs no headers of the waybill screens. EXPECT_STREQ compares the
        // characters; EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(top()->metaObject()->className(), c.screen);
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
    TRVPersistentManager::getInstance().setM_countryCode(4);
    auto* overseas = open(new TRVMySendDetailViewController_OS(QStringLiteral("910000000002")));
    // The overseas detail has one row fewer than the other's five, so its last row, the waybill,
    // is row 3 and not 4.
    ASSERT_EQ(overseas->tableview()->numberOfRows(0), 4);
    ASSERT_TRUE(ui::user::tap(overseas->tableview()->cellForRow({0, 3})));
    advance(TRVPageUtility::DelayMs);
    EXPECT_STREQ(top()->metaObject()->className(), "TRVWaybillDetailViewController_OS");
}

TEST_F(RegionalScreensTest, TheListPagesByFiveAndClearsOnlyTheHistoryLoaded)
{
    // Adds the orders 930000000000 to 930000000011, dated 2026-11-01 to 2026-11-12, all finished.
    // With the one finished order of the seed the history holds 13: two pages of five load ten of
    // them and leave three.
    for (int n = 0; n < 12; ++n)
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO member_order (orderNo, memNo, orderTm, orderType, orderStatus, finished)"
                           " VALUES (:order, :no, :time, '0', '8', '1')"),
            {{QStringLiteral("order"), QStringLiteral("93000000%1").arg(n, 4, 10, QLatin1Char('0'))},
             {QStringLiteral("no"), kHongKongMember},
             {QStringLiteral("time"), QStringLiteral("2026-11-%1 10:00:00").arg(n + 1, 2, 10, QLatin1Char('0'))}}));
    auto* list = open(new TRVMySendViewContrller_HMT);
    // A segmented control is one view, so the tap is aimed at the middle of its second segment.
    ASSERT_TRUE(ui::user::tap(list->sendTypeControl(), list->sendTypeControl()->segmentRect(1).center()));
    waitIdle();
    EXPECT_EQ(list->orders(1).size(), 5);
    // The number in the title counts the orders loaded so far, 5, and not the 13 the server has.
    EXPECT_EQ(list->sendTypeControl()->titles().value(1), QStringLiteral("歷史訂單(5)"));
    EXPECT_EQ(list->paging(1).nextPage(), std::optional<int>(2));
    list->loadMorePage();
    waitIdle();
    EXPECT_EQ(list->orders(1).size(), 10);
    ASSERT_TRUE(list->footView());
    auto* clear = list->footView()->findChild<ui::Button*>(QStringLiteral("clearButton"));
    ASSERT_TRUE(clear);
    // Scrolled down to the footer, short of pulling up for the next page: again
    // while the rows measured as they come into view move the end down.
    ui::TableView* table = list->tableview();
    // Starting from -1, which no real end equals, the loop runs at least once. If the end stands
    // at 700 and grows to 820 as rows are measured, the second pass scrolls to 820, finds it
    // unchanged and stops.
    for (qreal end = -1; end != table->maximumOffset().y();) {
        end = table->maximumOffset().y();
        table->setContentOffset(table->maximumOffset());
        ui::user::settle();
    }
    ASSERT_TRUE(ui::user::tap(clear));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    waitIdle();
    const auto deleted = server->requestLog().last(QStringLiteral("order.deleteOrders"));
    ASSERT_TRUE(deleted.has_value());
    // Ten ids go out, one for each order on the two pages loaded. The member has not seen the
    // other three, so they must not be deleted with them.
    EXPECT_EQ(deleted->params.value(QStringLiteral("ids")).toList().size(), 10) << "only the orders loaded";
    // The first "確定" agreed to the clearing; this one closes the alert that reports it.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    EXPECT_EQ(list->orders(1).size(), 3) << "the three not loaded stay";
}

TEST_F(RegionalScreensTest, TheRemindButtonHastensTheOrderChosen)
{
    auto* list = open(new TRVMySendViewContrller_HMT);
    auto* cell = qobject_cast<TRVMySendBaseCell_HMT*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->rightButton()->isVisible());
    EXPECT_EQ(cell->rightButton()->title(), QStringLiteral("催促快件"));
    ASSERT_TRUE(ui::user::tap(cell->rightButton()));
    // The answer has to come before the alert can be checked, because the alert shows the words
    // the server sends.
    waitIdle();
    const auto asked = server->requestLog().last(QStringLiteral("order.changeOrder"));
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->params.value(QStringLiteral("orderNo")).toString(), QStringLiteral("910000000001"));
    EXPECT_EQ(asked->params.value(QStringLiteral("operationType")).toString(), QStringLiteral("2")) << "the server's code for a reminder";
    EXPECT_EQ(choicesShown(), QStringList{QStringLiteral("提示|催件成功|確定")}) << "the server's words, never an empty alert";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    waitIdle();
    // The cell is fetched again, since the table may have replaced it while the button's state
    // changed. The old pointer must not be relied on.
    cell = qobject_cast<TRVMySendBaseCell_HMT*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rightButton()->title(), QStringLiteral("已催促"));
}

TEST_F(RegionalScreensTest, TheSubmittedScreensOpenTheDetailOfTheRegion)
{
    // Country 2 stands for the regions served by the Hong Kong, Macau and Taiwan detail and 6 for
    // those served by the overseas one. The choice must follow the member's country and not the
    // kind of submitted screen it is opened from.
    const struct
    {
        int country;
        const char* screen;
    } cases[] = {{2, "TRVMySendDetailViewController_HMT"}, {6, "TRVMySendDetailViewController_OS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        // The mainland's submitted screen and the regional one alike.
        for (const bool mainland : {true, false}) {
            // The two submitted screens are different classes, so each branch sets the order
            // number and taps through its own type and keeps only this base pointer for the checks
            // they share.
            TRVBaseViewController* submitted = nullptr;
            if (mainland) {
                auto* screen = new SubmitSuccessViewController;
                screen->setOrderID(QStringLiteral("910000000001"));
                submitted = open(screen);
                ASSERT_TRUE(ui::user::tap(screen->searchOrderBtn()));
            } else {
                auto* screen = new SubmitSuccessViewController_HMT;
                screen->setOrderID(QStringLiteral("910000000001"));
                submitted = open(screen);
                ASSERT_TRUE(ui::user::tap(screen->searchOrderBtn()));
            }
            advance(TRVPageUtility::DelayMs);
            // If the tap had led nowhere, the submitted screen would still be on top. This stops
            // the test before the class name is compared.
            ASSERT_NE(top(), submitted);
            EXPECT_STREQ(top()->metaObject()->className(), c.screen);
            // The detail asks for its order as it opens. That answer is taken in before the screen
            // is popped, so it does not arrive in the next turn.
            waitIdle();
            navigation->popToRootViewController(false);
            ui::user::settle();
        }
    }
}

TEST_F(RegionalScreensTest, ContinuingGoesBackToTheFilledFormAndTheNextOrderShowsItsOwnNumber)
{
    auto* form = open(new TRVFillOrderViewController_OS);
    ASSERT_NO_FATAL_FAILURE(pickFirstSender(this, form, navigation));
    ASSERT_TRUE(ui::user::tap(form->cell(TRVRegionalOrderFormViewController::Field::Weight)->contentTF));
    ui::user::type(form->cell(TRVRegionalOrderFormViewController::Field::Weight)->contentTF, QStringLiteral("4"));
    QStringList numbers;
    // The second round submits the same form without filling anything in again, so it also shows
    // that sender and weight have outlived the first submission.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ui::user::tap(form->submitBtn()));
        waitIdle();
        advance(TRVPageUtility::DelayMs);
        auto* submitted = qobject_cast<SubmitSuccessViewController_HMT*>(top());
        ASSERT_TRUE(submitted);
        // The number is read from the submitted screen of each round. Two different numbers at the
        // end mean that the second screen shows its own order and not the one before.
        numbers << submitted->orderID();
        EXPECT_TRUE(submitted->infoLbl()->text().contains(submitted->orderID()));
        ASSERT_TRUE(ui::user::tap(submitted->fillOrderBtn()));
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(top(), form);
        EXPECT_EQ(form->cell(TRVRegionalOrderFormViewController::Field::Weight)->contentTF->text(), QStringLiteral("4"));
    }
    EXPECT_NE(numbers.value(0), numbers.value(1));
}

namespace {

// Records whatever a submitted screen sends its delegate.
struct RecordingSubmittedDelegate : SubmitSuccedViewDelegate_HMT
{
    void SuccessViewController(SubmitSuccessViewController_HMT*, int page) override { pages << page; }
    // The test expects this list to stay empty. Recording the page numbers lets a failure show
    // what was sent.
    QList<int> pages;
};

} // namespace

// Each regional form hands itself to the submitted screen as its delegate, and
// neither way on from that screen sends the delegate anything.
TEST_F(RegionalScreensTest, BothRegionalFormsAreTheSubmittedScreensDelegateWhichHearsNothing)
{
    using Field = TRVRegionalOrderFormViewController::Field;
    const auto typeInto = [](ui::TextField* field, const QString& text) {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    };
    const struct
    {
        const char* name;
        std::function<TRVRegionalOrderFormViewController*()> make;
    } forms[] = {{"Hong Kong, Macau and Taiwan", [] { return new TRVFillOrderViewController_HMT; }},
                 {"overseas", [] { return new TRVFillOrderViewController_OS; }}};
    for (const auto& c : forms) {
        SCOPED_TRACE(c.name);
        TRVRegionalOrderFormViewController* form = open(c.make());
        ASSERT_NO_FATAL_FAILURE(pickFirstSender(this, form, navigation));
        // The two forms have different rows, so the test goes by the form's own policy and fills
        // just the rows that form has. Rows not named here are left as they are, and the button
        // must be enabled all the same.
        for (const Field field : form->policy().fields) {
            if (field == Field::Content)
                typeInto(form->cell(field)->contentTF, QStringLiteral("文件"));
            else if (field == Field::Value)
                typeInto(form->cell(field)->contentTF, QStringLiteral("80"));
            else if (field == Field::Weight)
                typeInto(form->cell(field)->contentTF, QStringLiteral("2"));
            else if (field == Field::Destination)
                form->selectedDestinationCountry(QStringLiteral("台灣"), QStringLiteral("TW"));
        }
        ASSERT_TRUE(form->submitBtn()->isEnabled());
        ASSERT_TRUE(ui::user::tap(form->submitBtn()));
        waitIdle();
        advance(TRVPageUtility::DelayMs);
        auto* submitted = qobject_cast<SubmitSuccessViewController_HMT*>(top());
        ASSERT_TRUE(submitted);
        // The form is a screen and a delegate at once, and its address as a delegate may differ
        // from its address as a screen. The cast brings both sides to the same base before they
        // are compared.
        EXPECT_EQ(submitted->delegate(), static_cast<SubmitSuccedViewDelegate_HMT*>(form));

        RecordingSubmittedDelegate recorder;
        // Becomes null by itself when the screen is deleted, which a plain pointer would not show.
        const QPointer<SubmitSuccessViewController_HMT> stillShown = submitted;
        // Takes the form's place as the delegate, so that a call from either button would be
        // recorded. The recorder lives only until the end of this turn and has to be taken out
        // again before that.
        submitted->setDelegate(&recorder);
        ASSERT_TRUE(ui::user::tap(submitted->searchOrderBtn()));
        advance(TRVPageUtility::DelayMs);
        waitIdle();
        // Goes back from the order detail, the first way on, to try the second from the same
        // submitted screen.
        navigation->popViewController(false);
        ui::user::settle();
        ASSERT_EQ(top(), submitted);
        ASSERT_TRUE(ui::user::tap(submitted->fillOrderBtn()));
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(top(), form);
        EXPECT_TRUE(recorder.pages.isEmpty());
        // Back on the form, the submitted screen may be gone already.
        if (stillShown)
            stillShown->setDelegate(nullptr);
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(RegionalScreensTest, PickModeManagesForTheMomentAndKeepsSwipesForManaging)
{
    // Opened in pick mode, where a tap on a row chooses an address. Managing is entered from there
    // by a button and left again without leaving the book.
    auto* list = new TRVAddressBookViewController_HMT(TRVRegionalAddressBookViewController::PickMode);
    open(list);
    EXPECT_EQ(list->title(), QStringLiteral("選擇地址"));
    EXPECT_TRUE(list->editView()->isVisible());
    // The table asks this before it allows a swipe, so asking it directly shows the rule without a
    // gesture. After the switch to managing, the same row answers yes.
    EXPECT_FALSE(list->canEditRow(list->tableview(), {0, 0})) << "no swipe while picking";
    ASSERT_TRUE(ui::user::tap(list->editButton()));
    EXPECT_TRUE(list->isEditMode());
    EXPECT_EQ(list->title(), QStringLiteral("管理地址簿"));
    EXPECT_TRUE(list->canEditRow(list->tableview(), {0, 0}));
    // While managing, the left item ends the managing and does not leave the screen: the book
    // stays and takes its pick title back.
    ui::BarButtonItem* done = list->navigationItem()->leftItem();
    ASSERT_TRUE(done);
    ASSERT_TRUE(ui::user::tap(done->view()));
    EXPECT_FALSE(list->isEditMode());
    EXPECT_EQ(list->title(), QStringLiteral("選擇地址"));
}

// The service-point search takes its district from one of the member's
// regional sender addresses: the regional book opens to pick and goes back.
TEST_F(RegionalScreensTest, TheServicePointSearchTakesItsDistrictFromAPickedRegionalSenderAddress)
{
    auto* search = open(new TRVShopSearchViewController_HMT);
    ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
    // This book comes in with an animation, so the transition has to pass as well as the usual
    // delay before it is on top and can be used.
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    waitIdle();
    auto* book = qobject_cast<TRVAddressBookViewController_HMT*>(top());
    ASSERT_NE(book, nullptr) << "the regional address book";
    EXPECT_EQ(book->title(), QStringLiteral("選擇地址")) << "in pick mode";
    ASSERT_EQ(names(book), QStringList{QStringLiteral("陳大文")});
    // A copy, because the book goes away after the pick and its list with it, while the entry is
    // still needed for the last checks.
    const TRVAddressBookItemOutputUIData entry = book->addressBookList().first();
    // Were the district empty, the comparison of the region label below could pass without
    // anything having been picked.
    ASSERT_FALSE(entry.countyName().value_or(QString()).isEmpty());
    ASSERT_TRUE(ui::user::tap(book->tableview()->cellForRow({0, 0})));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    EXPECT_EQ(top(), search) << "the book goes back after the pick";
    EXPECT_EQ(search->regionLabel()->text(), entry.countyName().value_or(QString()));
    EXPECT_EQ(search->descTextField()->text(), entry.address().value_or(QString()));
}

TEST_F(RegionalScreensTest, TheCachedFirstPageShowsUntilTheServersPageReplacesIt)
{
    // A first visit caches the unfinished orders' first page.
    open(new TRVMySendViewContrller_HMT);
    navigation->popToRootViewController(false);
    ui::user::settle();
    // Put into the store behind the app's back, so the cached page, with one order, and the
    // server's, with two, can be told apart.
    addOrder(QStringLiteral("910000000077"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

    // Holds the server's answer back long enough to look at the list before it arrives.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("order.getOrders=delay:1000")));
    auto* list = new TRVMySendViewContrller_HMT;
    // Pushed by hand because open() would wait for the delayed answer, and the cached page would
    // be replaced before it could be seen.
    TRVPageUtility::pushViewController(list, navigation->topViewController(), false);
    ui::user::settle();
    EXPECT_EQ(orderNumbers(list, 0), QStringList{QStringLiteral("910000000001")}) << "the cached page at once";
    EXPECT_TRUE(list->loadingView() && list->loadingView()->isVisible()) << "while the server is asked";
    waitIdle();
    EXPECT_EQ(orderNumbers(list, 0),
              (QStringList{QStringLiteral("910000000077"), QStringLiteral("910000000001")}));
}

// A new entry is the member's as much as a changed one: when the member
// leaves and another comes, the form goes with what was typed, in the Hong
// Kong, Macau and Taiwan form and the overseas one alike, so that the next
// member's "完成" cannot save it to the next member's book.
TEST_F(RegionalScreensTest, ANewEntryFormClosesWithTheMemberWhoTypedIt)
{
    // The second turn starts with the first turn's new member, 200000008, since nothing logs the
    // first one in again. The numbers differ so that each turn is a real change of member.
    const struct
    {
        bool overseas;
        const char* nextMember;
    } cases[] = {{false, "200000008"}, {true, "200000009"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overseas ? "overseas" : "Hong Kong, Macau and Taiwan");
        // The pointer turns null when the form is deleted, so the test can tell a form that is
        // gone from one merely taken off the screen.
        const QPointer<TRVRegionalAddressFormViewController> form = openNewAddressForm(c.overseas);
        ASSERT_TRUE(form);
        typeInto(form->nameCell()->textField(), QStringLiteral("李小龍"));
        TRVPersistentManager::getInstance().logout();
        // The next member comes before anything has settled, so the form is still there with the
        // typed name when the other member is already logged in.
        TRVPersistentManager::getInstance().setM_userID(QString::fromLatin1(c.nextMember));
        ui::user::settle();
        advance(TRVPageUtility::DelayMs);
        EXPECT_FALSE(form) << "the form went with the member who typed in it";
        EXPECT_EQ(top(), root);
        // The form closes without asking: an alert would put the former member's entry before the
        // next one.
        EXPECT_TRUE(alertText().isEmpty());
    }
}
