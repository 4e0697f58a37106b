// The Hong Kong and the overseas member's addresses and orders from the
// application's start against the stand-in server: an address added, an order
// placed from it, its submitted screen and detail, the order list, a cancel
// and a delete; each screen rendered to PNG.
#include "AddressPickerTestSupport.h"
#include "EndToEndTestSupport.h"
#include "ScreenLayoutTestSupport.h"
#include "TextFitTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/OrderDetail/TRVOrderDetailCells.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"
#include "UI/Common/OrderList/TRVMySendCells_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"

#include "UserDefaults.h"
#include "store/Store.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/PickerView.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "table/TableView.h"

#include <QDate>

namespace {

class RegionalOrdersEndToEndTest : public EndToEndTest
{
protected:
    // A returning member of `country` already logged in, past the welcome picture.
    void launchAs(int country, const QString& memberNo)
    {
        // The launch starts from this shared state, so country, first-start flag and member number
        // are all written before the delegate is made. The tests pass 2 for Hong Kong and 4 for
        // overseas.
        TRVPersistentManager& store = TRVPersistentManager::getInstance();
        store.setM_countryCode(country);
        store.setM_isFirstStartUp(false);
        store.setM_userID(memberNo);
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()));
        ui::user::settle(); // the window's first frame; the tab set follows it
        // The tab set comes only after the welcome picture's time has passed, so the check of
        // selectedStack() below would fail without this step.
        advance(MainViewController::WelcomeImageMs);
        waitIdle();
        ASSERT_TRUE(selectedStack());
    }
    // Dereferences the selected stack unchecked, so it may be called only after launchAs has
    // succeeded; that is why launchAs ends by asserting the stack.
    ui::ViewController* top() const { return selectedStack()->topViewController(); }
    // Gives null when the top screen is of another class, so callers assert the result before
    // using it. A base class matches too: pickSender asks for the regional address book and so
    // accepts either region's list.
    template <class Screen> Screen* topAs() const { return qobject_cast<Screen*>(top()); }
    // Opens a screen over the root of the selected tab, as its menu row would.
    void open(TRVBaseViewController* screen)
    {
        // Going back to the root first keeps a screen opened earlier in the test from staying
        // under the new one. The tests use no pointer to an earlier screen after a later open().
        selectedStack()->popToRootViewController(false);
        ui::user::settle();
        TRVPageUtility::pushViewController(screen, top(), false);
        // The home hides its bar and shows it again as it pushes a screen.
        selectedStack()->setNavigationBarHidden(false, false);
        // Lets the new screen's first requests finish, because callers read its rows and buttons
        // straight after open() returns.
        waitIdle();
    }
    // Hands the page utility's delay to the wait, so that a push or a return held back by that
    // delay has happened before top() is read.
    void settlePush() { waitIdle(TRVPageUtility::DelayMs); }
    static void tapBarButton(ui::BarButtonItem* item)
    {
        ASSERT_TRUE(item);
        // The tap needs a real widget, which a bar item has only as its custom view; an item
        // without a button there fails the assertion.
        auto* button = qobject_cast<ui::Button*>(item->customView());
        ASSERT_TRUE(button);
        ASSERT_TRUE(ui::user::tap(button));
    }
    static void typeInto(ui::TextField* field, const QString& text)
    {
        // The field is tapped first to be entered as a member enters it. This helper does not
        // clear the field, and the weight test relies on that to type after a value already there.
        ASSERT_TRUE(field);
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // Each row as "name|phone", or with its address as "name|phone|address".
    static QStringList bookRows(TRVRegionalAddressBookViewController* list, bool withAddress = false)
    {
        QStringList texts;
        ui::TableView* table = list->tableview();
        // The book gives each address a section of its own with a single row, so an index in the
        // returned list is also the section number: index 2 is the cell at {2, 0}. A section
        // without such a cell adds an empty string, which keeps the later indexes right.
        for (int section = 0; section < table->numberOfSections(); ++section) {
            auto* cell = qobject_cast<TRVAddressBookRowCell*>(table->cellForRow({section, 0}));
            QString text =
                cell ? cell->nameLabel()->text() + QLatin1Char('|') + cell->phoneLabel()->text() : QString();
            if (cell && withAddress)
                text += QLatin1Char('|') + cell->addressLabel()->text();
            texts << text;
        }
        return texts;
    }
    // The address line of an order detail's sender row.
    static QString senderAddress(TRVOrderDetailViewController* detail)
    {
        // The sender is the detail's first row. The fallback text lets a failed comparison tell a
        // missing row from a sender with an empty address.
        auto* sender = qobject_cast<TRVOrderDetailUserCell*>(detail->tableview()->cellForRow({0, 0}));
        return sender ? sender->addressLabel()->text() : QStringLiteral("<no sender row>");
    }
    static QStringList orderRows(TRVOrderListViewController* list)
    {
        QStringList numbers;
        // All orders stand in section 0, so an index in the result is the row to ask the table
        // for. A row without a card still adds an empty string, so the numbers after it do not
        // shift.
        for (int row = 0; row < list->tableview()->numberOfRows(0); ++row) {
            auto* cell = qobject_cast<TRVMySendCard_HMT*>(list->tableview()->cellForRow({0, row}));
            numbers << (cell ? cell->orderNumLabel()->text() : QString());
        }
        return numbers;
    }
    QVariantMap serverOrder(const QString& orderNo) const
    {
        // An unknown number gives no rows, and value(0) then returns an empty map: its fields read
        // as empty strings and the caller's comparison fails instead of the test crashing.
        return serverRows(QStringLiteral("SELECT * FROM member_order WHERE orderNo = :no"),
                          {{QStringLiteral("no"), orderNo}})
            .value(0);
    }
    // Picks the sender on the order form through the address book in pick
    // mode; the row shows `address` as the region writes an address.
    void pickSender(TRVRegionalOrderFormViewController* form, const QString& row, const QString& address,
                    const QString& png)
    {
        // The form's first row is the sender, and tapping it opens the address book to pick from
        // instead of to manage.
        ASSERT_TRUE(ui::user::tap(form->fillOrderTV()->cellForRow({0, 0})));
        settlePush();
        auto* book = topAs<TRVRegionalAddressBookViewController>();
        ASSERT_TRUE(book);
        EXPECT_FALSE(book->isEditMode());
        saveWindow(png);
        EXPECT_TRUE(bookRows(book, true).contains(row + QLatin1Char('|') + address))
            << bookRows(book, true).join(QLatin1Char(',')).toStdString();
        // `row` is only "name|phone", so the section is looked up in the list without addresses,
        // where the whole string has to match. indexOf gives -1 when the entry is absent, which
        // the next check stops before the tap.
        const int at = int(bookRows(book).indexOf(row));
        ASSERT_GE(at, 0) << bookRows(book).join(QLatin1Char(',')).toStdString();
        ASSERT_TRUE(ui::user::tap(book->tableview()->cellForRow({at, 0})));
        settlePush();
        // Compares the pointer, not the class: picking must lead back to the very form it started
        // from, as the tests go on filling in that one.
        ASSERT_EQ(top(), form);
    }
};

} // namespace

TEST_F(RegionalOrdersEndToEndTest, AHongKongMemberAddsAnAddressOrdersFromItCancelsAndDeletesTheOrder)
{
    // A phone set to traditional Chinese, in Hong Kong.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hant")});
    ASSERT_NO_FATAL_FAILURE(launchAs(2, QStringLiteral("100000021")));

    // The address book, managed.
    auto* book = new TRVAddressBookViewController_HMT(TRVAddressBookViewController_HMT::ManageMode);
    open(book);
    // Fixes the starting point at exactly one address. After the new one is saved the test only
    // asks whether the book contains it, so it does not depend on where the new row is placed.
    ASSERT_EQ(bookRows(book), QStringList{QStringLiteral("陳大文|91234567")});
    EXPECT_EQ(book->title(), QStringLiteral("管理地址簿"));
    saveWindow(QStringLiteral("regional-e2e-1-hk-book.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());

    // A new entry: a mobile begun, a landline tried, and back to the mobile as typed.
    tapBarButton(book->navigationItem()->rightItem());
    settlePush();
    auto* form = topAs<TRVAddressBookDetailViewController_HMT>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), QStringLiteral("新建地址"));
    typeInto(form->nameCell()->textField(), QStringLiteral("李小龍"));
    typeInto(form->mobeilCell()->textField(), QStringLiteral("61234567"));
    // The chooser is looked up afresh after each tap on the title button. An assertion in here
    // leaves only this lambda, so both calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    const auto chooseKind = [&](bool mobile) {
        ASSERT_TRUE(ui::user::tap(form->mobeilCell()->titleButton()));
        auto* chooser = delegate->window()->findChild<TRVAddressBookContectPickerView*>();
        ASSERT_TRUE(chooser);
        ASSERT_TRUE(ui::user::tap(mobile ? chooser->mobileButton() : chooser->phoneButton()));
        ui::user::settle();
    };
    ASSERT_NO_FATAL_FAILURE(chooseKind(false));
    EXPECT_EQ(form->mobeilCell()->titleButton()->title(), QStringLiteral("固話"));
    // These landline digits are meant to be left behind: after switching back, the server must
    // have stored the mobile 61234567 and nothing of them in that field.
    typeInto(form->mobeilCell()->exterNumTextField(), QStringLiteral("852"));
    typeInto(form->mobeilCell()->telephoneTextField(), QStringLiteral("2555"));
    saveWindow(QStringLiteral("regional-e2e-2-hk-landline.png"));
    ASSERT_NO_FATAL_FAILURE(chooseKind(true));
    EXPECT_EQ(form->mobeilCell()->textField()->text(), QStringLiteral("61234567")) << "the typed mobile stays";
    EXPECT_TRUE(form->mobeilCell()->textField()->isVisible());

    // Hong Kong and a district from the region picker.
    ASSERT_TRUE(ui::user::tap(form->regionCell()->regionButton()));
    settlePush();
    auto* picker = topAs<TRVAddressPickerViewController>();
    ASSERT_TRUE(picker);
    saveWindow(QStringLiteral("regional-e2e-3-hk-region-picker.png"));
    // The three taps go down one level each, and the last one closes the picker by itself, so no
    // done button is pressed.
    address_picker::tapPlace(picker, "香港");
    address_picker::tapPlace(picker, "香港島");
    address_picker::tapPlace(picker, "中西區");
    settlePush();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->regionCell()->regionLabel()->text(), QStringLiteral("香港 香港島 中西區"));
    // Read again after the picker, since coming back with a region must not reset what was typed
    // before it was opened.
    EXPECT_EQ(form->mobeilCell()->textField()->text(), QStringLiteral("61234567"));
    typeInto(form->addressCell()->textField(), QStringLiteral("德輔道中1號"));
    ASSERT_TRUE(ui::user::tap(form->defaultCell()->defaultSwitch()));
    saveWindow(QStringLiteral("regional-e2e-4-hk-new-address.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    tapBarButton(form->navigationItem()->rightItem());
    // Two waits for two things: first the answer to the save request, then the delayed return to
    // the book.
    waitIdle();
    settlePush();
    ASSERT_EQ(top(), book);
    EXPECT_TRUE(bookRows(book).contains(QStringLiteral("李小龍|61234567"))) << bookRows(book).join(u',').toStdString();
    const QVariantMap stored = serverRows(QStringLiteral("SELECT * FROM address_book WHERE fullname = '李小龍'")).value(0);
    // Shows that the picked place reached the server as a district id, not just as the text in the
    // form's label.
    EXPECT_EQ(stored.value(QStringLiteral("countyId")).toString(), QStringLiteral("8520101"));
    EXPECT_EQ(stored.value(QStringLiteral("mobile")).toString(), QStringLiteral("61234567"));
    EXPECT_EQ(stored.value(QStringLiteral("isDefault")).toString(), QStringLiteral("1"));
    saveWindow(QStringLiteral("regional-e2e-5-hk-book-added.png"));

    // "我要寄件": the new address as sender, then the goods.
    auto* order = new TRVFillOrderViewController_HMT;
    open(order);
    EXPECT_EQ(order->title(), QStringLiteral("我要寄件"));
    EXPECT_FALSE(order->submitBtn()->isEnabled());
    saveWindow(QStringLiteral("regional-e2e-6-hk-order-form.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    ASSERT_NO_FATAL_FAILURE(pickSender(order, QStringLiteral("李小龍|61234567"),
                                       QStringLiteral("香港香港島中西區德輔道中1號"),
                                       QStringLiteral("regional-e2e-6b-hk-pick-sender.png")));
    // Picking a sender also brings the pick-up slots for the sender's district, which the booking
    // step further down needs.
    waitIdle();
    EXPECT_EQ(order->senderInfoCell()->nameLbl->text(), QStringLiteral("李小龍"));
    EXPECT_EQ(order->senderInfoCell()->regionLbl->text(), QStringLiteral("香港香港島中西區"));
    using Field = TRVRegionalOrderFormViewController::Field;
    typeInto(order->cell(Field::Content)->contentTF, QStringLiteral("文件"));
    typeInto(order->cell(Field::Value)->contentTF, QStringLiteral("500"));
    ASSERT_TRUE(ui::user::tap(order->currencyButton()));
    ASSERT_TRUE(order->currencyOption(0)->isVisible());
    // The option shows a name while the form keeps a code: choosing "港幣" must give "HKD", and that
    // code is what the stored order is checked for.
    EXPECT_EQ(order->currencyOption(0)->title(), QStringLiteral("港幣"));
    saveWindow(QStringLiteral("regional-e2e-6c-hk-currencies.png"));
    ASSERT_TRUE(ui::user::tap(order->currencyOption(0)));
    EXPECT_EQ(order->currencyType(), QStringLiteral("HKD"));
    EXPECT_EQ(order->currencyButton()->title(), QStringLiteral("港幣"));
    typeInto(order->cell(Field::Weight)->contentTF, QStringLiteral("2"));
    // Sender, content, value, currency and weight are filled in by now, so when the button turns
    // enabled after the sheet is closed, it is the destination that did it.
    EXPECT_FALSE(order->submitBtn()->isEnabled()) << "no destination yet";

    // Japan from the destination sheet.
    ASSERT_TRUE(ui::user::tap(order->cell(Field::Destination)));
    advance(ShareComponentActionSheet::SlideMs);
    ShareComponentActionSheet* sheet = order->destinationSheet();
    ASSERT_TRUE(sheet->isShown());
    const int japan = int(sheet->destCountryCodeArray().indexOf(QStringLiteral("JP")));
    // Rules out -1, for a list without Japan, and also 0, the row the wheel is taken to start on,
    // where the loop below would turn nothing.
    ASSERT_GT(japan, 0);
    QWidget* wheel = sheet->destinationPV()->componentView(0);
    for (int step = 0; step < japan; ++step) {
        // Each tap lands one row height below the wheel's middle, on the next entry, and so moves
        // the selection by one: at index 3 it takes three taps. The pause after it lets the wheel
        // come to rest, so the next tap meets the following row.
        ASSERT_TRUE(ui::user::tap(wheel, QPoint(wheel->width() / 2, wheel->height() / 2 + ui::PickerView::RowHeight)));
        advance(1000);
    }
    ASSERT_EQ(sheet->destinationPV()->selectedRow(0), japan);
    saveWindow(QStringLiteral("regional-e2e-7-hk-destination.png"));
    ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QStringLiteral("destinationDoneButton"))));
    advance(ShareComponentActionSheet::SlideMs);
    EXPECT_EQ(order->countryCode(), QStringLiteral("JP"));
    // The name is taken from the form instead of being written out here, and the order's detail
    // must later show the same one as its destination.
    const QString japanName = order->cell(Field::Destination)->contentTF->text();
    EXPECT_FALSE(japanName.isEmpty());
    EXPECT_TRUE(order->submitBtn()->isEnabled());

    // A pick-up slot tomorrow.
    ASSERT_TRUE(order->bookTimeSheet()) << "the slots of the sender's district came";
    ASSERT_TRUE(ui::user::tap(order->bookTimeRow()));
    advance(BookTimeActionSheet::SlideMs);
    BookTimeActionSheet* slots = order->bookTimeSheet();
    ASSERT_TRUE(slots->isShown());
    saveWindow(QStringLiteral("regional-e2e-7a-hk-pick-up-days.png"));
    QStringList dayWords;
    for (int row = 0; row < slots->dateTV()->numberOfRows(0); ++row)
        dayWords << slots->dateTV()->cellForRow({0, row})->textLabel()->text();
    EXPECT_EQ(dayWords, (QStringList{QStringLiteral("今天"), QStringLiteral("明天"), QStringLiteral("後天")}))
        << "the days the server offers, named from the phone's day";
    // Row 1 is tomorrow, as the day words just checked show. The times slide in afterwards, so the
    // slots are looked up only once SlideMs has passed.
    ASSERT_TRUE(ui::user::tap(slots->dateTV()->cellForRow({0, 1})));
    advance(BookTimeActionSheet::SlideMs);
    saveWindow(QStringLiteral("regional-e2e-7b-hk-pick-up-times.png"));
    QWidget* firstSlot = nullptr;
    // Slot labels are found by object name, and hidden ones are skipped so that the tap goes to a
    // slot the member can see. The label's parent is tapped, as it is the cell that stands for the
    // slot.
    for (ui::Label* slot : slots->timeCV()->findChildren<ui::Label*>(QStringLiteral("slotLabel")))
        if (slot->text() == QStringLiteral("09:00-11:00") && slot->isVisible())
            firstSlot = slot->parentWidget();
    ASSERT_TRUE(firstSlot);
    ASSERT_TRUE(ui::user::tap(firstSlot));
    advance(BookTimeActionSheet::SlideMs);
    // The date comes from the test's clock, so the result does not depend on the day the test
    // runs. One day is added to match row 1: a clock at 2026-12-31 gives "2027-01-01 09:00-11:00".
    const QString booked =
        testing_support::clock().currentDateTime().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:00-11:00");
    EXPECT_EQ(order->bookTime(), booked);
    EXPECT_EQ(order->bookTimeLbl()->text(), booked);
    saveWindow(QStringLiteral("regional-e2e-8-hk-order-filled.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());

    // Submitted: the number and the slot.
    ASSERT_TRUE(ui::user::tap(order->submitBtn()));
    waitIdle();
    settlePush();
    auto* submitted = topAs<SubmitSuccessViewController_HMT>();
    ASSERT_TRUE(submitted);
    // The server chooses this number, so it is read from the screen here and then used to find the
    // order in the detail, the lists and the server's table.
    const QString orderNo = submitted->orderID();
    ASSERT_FALSE(orderNo.isEmpty());
    EXPECT_TRUE(submitted->infoLbl()->text().contains(orderNo));
    EXPECT_TRUE(submitted->infoLbl()->text().contains(booked));
    const QVariantMap placed = serverOrder(orderNo);
    EXPECT_EQ(placed.value(QStringLiteral("currencyCode")).toString(), QStringLiteral("HKD"));
    EXPECT_EQ(placed.value(QStringLiteral("currencyValue")).toString(), QStringLiteral("500"));
    EXPECT_EQ(placed.value(QStringLiteral("bookDate")).toString(), booked);
    // Destination and sender are stored as longer texts with several values in them, so these
    // checks look for a part, not for equality.
    EXPECT_TRUE(placed.value(QStringLiteral("destInfo")).toString().contains(QStringLiteral("JP")));
    EXPECT_TRUE(placed.value(QStringLiteral("sendInfo")).toString().contains(QStringLiteral("61234567")));
    saveWindow(QStringLiteral("regional-e2e-9-hk-submitted.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());

    // "查看订单": the order's detail with its destination.
    ASSERT_TRUE(ui::user::tap(submitted->searchOrderBtn()));
    settlePush();
    auto* detail = topAs<TRVMySendDetailViewController_HMT>();
    ASSERT_TRUE(detail);
    waitIdle();
    EXPECT_FALSE(detail->coverView()->isVisible());
    EXPECT_EQ(detail->tableview()->numberOfRows(0), 5);
    EXPECT_EQ(detail->orderDetailData().destCity(), japanName);
    EXPECT_EQ(detail->orderDetailData().totalValue(), QStringLiteral("500"));
    // One address is written three ways: the address form puts spaces between the places, the
    // order form joins all three, and the detail leaves out the middle one, 香港島.
    EXPECT_EQ(senderAddress(detail), QStringLiteral("香港中西區德輔道中1號"))
        << "written as Chinese is, no city";
    saveWindow(QStringLiteral("regional-e2e-10-hk-order-detail.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());

    // "我的订单": unfinished, cancelled into the history, then swiped away.
    auto* orders = new TRVMySendViewContrller_HMT;
    open(orders);
    EXPECT_EQ(orders->title(), QStringLiteral("我的訂單"));
    const QStringList unfinished = orderRows(orders);
    // The row is searched by number, since the member may have other open orders and the new one's
    // place is not fixed here.
    const int row = int(unfinished.indexOf(orderNo));
    ASSERT_GE(row, 0) << unfinished.join(u',').toStdString();
    auto* cell = qobject_cast<TRVMySendBaseCell_HMT*>(orders->tableview()->cellForRow({0, row}));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->rightButton()->isVisible()) << "Hong Kong members are not offered the reminder";
    saveWindow(QStringLiteral("regional-e2e-11-hk-my-orders.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    // The left button cancels. Two prompts follow: "是" confirms the cancel, and after the server's
    // answer "確定" closes the notice, so the wait between them is needed.
    ASSERT_TRUE(ui::user::tap(cell->leftButton()));
    saveWindow(QStringLiteral("regional-e2e-12-hk-cancel.png"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
    waitIdle();
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    waitIdle();
    EXPECT_FALSE(orderRows(orders).contains(orderNo));
    EXPECT_EQ(serverOrder(orderNo).value(QStringLiteral("orderStatus")).toString(), QStringLiteral("7"));
    // Segment 1 is the history. It is tapped at its own centre because a tap on the middle of the
    // whole control might meet another segment.
    ASSERT_TRUE(ui::user::tap(orders->sendTypeControl(), orders->sendTypeControl()->segmentRect(1).center()));
    waitIdle();
    const int history = int(orderRows(orders).indexOf(orderNo));
    ASSERT_GE(history, 0) << orderRows(orders).join(u',').toStdString();
    saveWindow(QStringLiteral("regional-e2e-13-hk-history.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    // The sideways swipe brings out the table's delete button, which does not delete at once: a
    // prompt still has to be confirmed.
    ASSERT_TRUE(ui::user::swipe(orders->tableview()->cellForRow({0, history}), -120));
    ASSERT_TRUE(ui::user::tap(orders->tableview()->deleteConfirmationButton()));
    waitIdle();
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    waitIdle();
    EXPECT_FALSE(orderRows(orders).contains(orderNo));
    // Deleting only marks the order: its row is still in the server's table with removed set to 1,
    // while the list no longer shows it.
    EXPECT_EQ(serverOrder(orderNo).value(QStringLiteral("removed")).toInt(), 1);
    saveWindow(QStringLiteral("regional-e2e-14-hk-deleted.png"));
}

// The sender's summary writes the street right after the region, a short
// region leaving no wide gap and a long one (over ten characters) read whole.
TEST_F(RegionalOrdersEndToEndTest, TheSendersStreetFollowsItsRegionWhateverItsLength)
{
    ASSERT_NO_FATAL_FAILURE(launchAs(4, QStringLiteral("100000031")));
    // The two names lie on either side of ten characters: "New York" has 8 and "Saratoga Springs"
    // has 16.
    for (const QString& region : {QStringLiteral("New York"), QStringLiteral("Saratoga Springs")}) {
        SCOPED_TRACE(region.toStdString());
        // The region is changed in the server's table before a new form is opened, so the book
        // read in pickSender already has the new name in each round.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE address_book SET provinceName = :region WHERE fullname = 'John Smith'"),
            {{QStringLiteral("region"), region}}));
        auto* order = new TRVFillOrderViewController_OS;
        open(order);
        ASSERT_NO_FATAL_FAILURE(pickSender(order, QStringLiteral("John Smith|212-5550100"),
                                           region + QStringLiteral(", 350 Fifth Avenue"),
                                           QStringLiteral("regional-e2e-os-summary-pick.png")));
        const TRVFillOrderSummaryCell* sender = order->senderInfoCell();
        ASSERT_EQ(sender->regionLbl->text(), region);
        EXPECT_EQ(labelTextCut(sender->regionLbl), QString());
        EXPECT_EQ(labelTextCut(sender->addressLbl), QString());
        // Measures between the drawn texts, not the label frames, since a label wider than its
        // text would hide a gap. A label at x 20 whose text ends at 60 gives 80; a street label at
        // 86 with its text starting at 0 gives 86, a gap of 6. Both x values count from the
        // parent, so the labels have to share one.
        const qreal regionEnd = sender->regionLbl->x() + labelTextArea(sender->regionLbl).right();
        const qreal streetStart = sender->addressLbl->x() + labelTextArea(sender->addressLbl).left();
        // The lower bound keeps the two texts from touching or overlapping, the upper one keeps
        // the street from drifting away.
        EXPECT_GE(streetStart - regionEnd, kCaptionGap);
        EXPECT_LE(streetStart - regionEnd, 2 * kCaptionGap) << "no wide gap before the street";
        saveWindow(QStringLiteral("regional-e2e-os-summary.png"));
    }
}

TEST_F(RegionalOrdersEndToEndTest, AnOverseasMemberOrdersOnlyWithASenderAndReadsTheFourRowDetail)
{
    ASSERT_NO_FATAL_FAILURE(launchAs(4, QStringLiteral("100000031")));
    // Counts the orders of all members, so that the tap on the disabled button can be shown to
    // have added none.
    const int ordersBefore = int(serverRows(QStringLiteral("SELECT orderNo FROM member_order")).size());

    auto* order = new TRVFillOrderViewController_OS;
    open(order);
    EXPECT_EQ(order->title(), QStringLiteral("Send"));
    EXPECT_EQ(order->cell(TRVRegionalOrderFormViewController::Field::Weight)->contentTF->text(), QString());
    using Field = TRVRegionalOrderFormViewController::Field;
    // A remark alone does not make an order: no sender, no weight.
    typeInto(order->cell(Field::Remark)->contentTF, QStringLiteral("Leave at the door"));
    EXPECT_FALSE(order->submitBtn()->isEnabled());
    typeInto(order->cell(Field::Weight)->contentTF, QStringLiteral("3"));
    EXPECT_FALSE(order->submitBtn()->isEnabled()) << "no sender yet";
    // The tap itself has to succeed although the button is disabled; what matters is the unchanged
    // count after it.
    ASSERT_TRUE(ui::user::tap(order->submitBtn()));
    waitIdle();
    EXPECT_EQ(int(serverRows(QStringLiteral("SELECT orderNo FROM member_order")).size()), ordersBefore);
    saveWindow(QStringLiteral("regional-e2e-os-1-no-sender.png"));

    ASSERT_NO_FATAL_FAILURE(pickSender(order, QStringLiteral("John Smith|212-5550100"),
                                       QStringLiteral("New York, 350 Fifth Avenue"),
                                       QStringLiteral("regional-e2e-os-1b-pick-sender.png")));
    EXPECT_EQ(order->senderInfoCell()->phoneLbl->text(), QStringLiteral("212-5550100"));
    EXPECT_EQ(order->senderInfoCell()->regionLbl->text(), QStringLiteral("New York"));
    EXPECT_EQ(order->senderInfoCell()->addressLbl->text(), QStringLiteral("350 Fifth Avenue"));
    // Remark, weight and sender are enough here; unlike in the Hong Kong test, no destination,
    // value or currency was entered.
    EXPECT_TRUE(order->submitBtn()->isEnabled());
    saveWindow(QStringLiteral("regional-e2e-os-2-order-form.png"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    ASSERT_TRUE(ui::user::tap(order->submitBtn()));
    waitIdle();
    settlePush();
    // Overseas orders end on the same submitted screen class as Hong Kong's, but the detail opened
    // from it is the overseas one.
    auto* submitted = topAs<SubmitSuccessViewController_HMT>();
    ASSERT_TRUE(submitted);
    const QString orderNo = submitted->orderID();
    EXPECT_TRUE(submitted->infoLbl()->text().contains(orderNo));
    const QVariantMap placed = serverOrder(orderNo);
    // No currency was chosen in this test, so USD is what an overseas order carries by default.
    EXPECT_EQ(placed.value(QStringLiteral("currencyCode")).toString(), QStringLiteral("USD"));
    EXPECT_EQ(placed.value(QStringLiteral("weight")).toString(), QStringLiteral("3"));
    EXPECT_TRUE(placed.value(QStringLiteral("sendInfo")).toString().contains(QStringLiteral("350 Fifth Avenue")));
    saveWindow(QStringLiteral("regional-e2e-os-3-submitted.png"));

    ASSERT_TRUE(ui::user::tap(submitted->searchOrderBtn()));
    settlePush();
    auto* detail = topAs<TRVMySendDetailViewController_OS>();
    ASSERT_TRUE(detail);
    waitIdle();
    EXPECT_EQ(detail->title(), QStringLiteral("Order Details"));
    // Stops the test on another count, because the loop below asks for the heights of rows 0 to 3.
    ASSERT_EQ(detail->tableview()->numberOfRows(0), 4);
    QList<int> heights;
    for (int row = 0; row < 4; ++row)
        heights << detail->heightForRow(detail->tableview(), {0, row});
    // The heights are compared in row order, so swapped rows fail as well as a changed height. The
    // first, 60, belongs to the sender row that senderAddress reads.
    EXPECT_EQ(heights, (QList<int>{60, 70, 100, 44}));
    EXPECT_EQ(detail->orderDetailData().goodsWeight(), QStringLiteral("3"));
    EXPECT_EQ(senderAddress(detail), QStringLiteral("New York, 350 Fifth Avenue")) << "its words apart";
    saveWindow(QStringLiteral("regional-e2e-os-4-order-detail.png"));
}

// The weight's steppers complete the form as a typed weight does, and what is
// typed after them keeps the weight a number: letters and a second point are
// refused, and the order carries the number shown.
TEST_F(RegionalOrdersEndToEndTest, TheWeightsStepperCompletesTheFormAndTypingKeepsItANumber)
{
    ASSERT_NO_FATAL_FAILURE(launchAs(4, QStringLiteral("100000031")));
    auto* order = new TRVFillOrderViewController_OS;
    open(order);
    ASSERT_NO_FATAL_FAILURE(pickSender(order, QStringLiteral("John Smith|212-5550100"),
                                       QStringLiteral("New York, 350 Fifth Avenue"),
                                       QStringLiteral("regional-e2e-os-weight-1-sender.png")));
    using Field = TRVRegionalOrderFormViewController::Field;
    TRVFillOrderCell* weight = order->cell(Field::Weight);
    ASSERT_EQ(weight->contentTF->text(), QString());
    EXPECT_FALSE(order->submitBtn()->isEnabled()) << "no weight yet";
    // How much one tap adds is not fixed here: the text it leaves is kept in `stepped`, and the
    // later checks compare with that.
    ASSERT_TRUE(ui::user::tap(weight->addBtn));
    EXPECT_FALSE(weight->contentTF->text().isEmpty());
    EXPECT_TRUE(order->submitBtn()->isEnabled()) << "the stepper's weight completes the form";
    const QString stepped = weight->contentTF->text();

    // The point counts as a second one only because the stepped weight already has one: after
    // "1.0" it would be refused, while after "1" it could start a fraction.
    ASSERT_NO_FATAL_FAILURE(typeInto(weight->contentTF, QStringLiteral("ab.x")));
    EXPECT_EQ(weight->contentTF->text(), stepped) << "letters and a second point refused";
    ASSERT_TRUE(ui::user::tap(order->submitBtn()));
    waitIdle();
    settlePush();
    auto* submitted = topAs<SubmitSuccessViewController_HMT>();
    ASSERT_TRUE(submitted);
    // Compared as text, so the order must carry the weight exactly as the field showed it, with
    // the same decimals.
    EXPECT_EQ(serverOrder(submitted->orderID()).value(QStringLiteral("weight")).toString(), stepped);
}
