// The address books from the application's start against the stand-in server:
// the seeded member logs in, adds a sender and a receiver, changes one, deletes
// one and picks one for an order, each screen rendered to PNG.
#include "AddressPickerTestSupport.h"
#include "EndToEndTestSupport.h"
#include "NextMemberTestSupport.h"

#include "DataController/TRVUserLocationInfo.h"
#include "UserDefaults.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookCell.h"
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "table/TableView.h"
#include "text/TextField.h"
#include <QPointer>

namespace {

// The order form's part in this path: it opens a book to pick an entry.
class OrderFormStandIn : public TRVBaseViewController, public TRVAddressBookViewControllerDelegate
{
public:
    // Called by the picker when a row is tapped. The entries are gathered in a list, so the test
    // can tell a single pick from a repeated one.
    void AddressBookViewController(TRVAddressBookViewController* list, const TRVAddressBookItemOutputUIData& item) override
    {
        Q_UNUSED(list);
        picked.append(item);
    }
    QList<TRVAddressBookItemOutputUIData> picked;
};

// Drives the real application through its selected tab's stack. form() is looked up again at each
// use instead of being kept, since saving removes the form and the region picker covers it; rows()
// reads the list as the user sees it and serverEntry() what the server stored, so a change can be
// checked at both ends.
class AddressBookEndToEndTest : public EndToEndTest
{
protected:
    ui::ViewController* top() const { return selectedStack()->topViewController(); }
    // Null unless the address form is on top, so ASSERT_TRUE(form()) also serves as the check that
    // a tap opened it.
    TRVAddressBookDetailViewController* form() const { return qobject_cast<TRVAddressBookDetailViewController*>(top()); }
    // The bar items here carry a button as their custom view, and that button is what a user
    // touches. An item without one fails the helper, but the calling test goes on, so tests check
    // the resulting screen next.
    static void tapBarButton(ui::BarButtonItem* item)
    {
        ASSERT_TRUE(item);
        auto* button = qobject_cast<ui::Button*>(item->customView());
        ASSERT_TRUE(button);
        ASSERT_TRUE(ui::user::tap(button));
    }
    static void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // The list gives an entry a section of its own with one row, so the position in the result is
    // the section number to use with cellForRow(). A missing cell adds an empty string, which
    // keeps the later positions right.
    static QStringList rows(TRVAddressBookViewController* list)
    {
        QStringList texts;
        ui::TableView* table = list->tableview();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            auto* cell = qobject_cast<TRVAddressBookCell*>(table->cellForRow({section, 0}));
            texts << (cell ? cell->nameLabel()->text() + QLatin1Char('|') + cell->phoneLabel()->text() : QString());
        }
        return texts;
    }
    // The name is bound as a parameter because the test stores one with both kinds of quotes in
    // it. value(0) gives an empty map when no row matches, which is how a deleted entry is
    // recognised.
    QVariantMap serverEntry(const QString& name)
    {
        return serverRows(QStringLiteral("SELECT * FROM address_book WHERE fullname = :name"),
                          {{QStringLiteral("name"), name}})
            .value(0);
    }
    // Puts a known position in the facade and then presses the form's locate button, which fills
    // the region and writes street and number together: "科苑路" and "15号" become "科苑路15号". The form
    // must be on top.
    void locateIn(const QString& street, const QString& number)
    {
        TRVUserLocationInfo here;
        here.setProvince(QStringLiteral("广东省"));
        here.setCity(QStringLiteral("深圳市"));
        here.setDistrict(QStringLiteral("南山区"));
        here.setStreet(street);
        here.setNumber(number);
        facade.facade.setUserLocationInfo(here);
        ASSERT_TRUE(ui::user::tap(form()->regionCell()->autoSetRegionButton()));
    }
};

} // namespace

TEST_F(AddressBookEndToEndTest, AddChangeDeleteAndPickAddresses)
{
    // A phone set to simplified Chinese, on the mainland.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
    // Launching and logging in assert inside helpers, which would otherwise return quietly and let
    // the test go on with no application or member.
    ASSERT_NO_FATAL_FAILURE(launch());
    waitIdle();
    // The login screen is another screen's work: the member logs in through the facade.
    ASSERT_NO_FATAL_FAILURE(logInAsMember());

    // The member tab opens the sender book for managing.
    tabs()->setSelectedIndex(3);
    ui::user::settle();
    ASSERT_TRUE(selectedStack());
    // Type 0 is the sender book and 1 the receiver book, the same order as the two segments of the
    // type control used further down.
    auto* list = new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode);
    TRVPageUtility::pushViewController(list, selectedStack()->topViewController(), false);
    // The list asks the server for its entries once it is shown, so the rows can be read after
    // that exchange has ended.
    waitIdle();
    ASSERT_EQ(rows(list), QStringList{QStringLiteral("张三|13800138000")});
    saveWindow(QStringLiteral("addressbook-e2e-1-senders.png"));

    // A sender with a quote and an emoji in the name, a 200-character address, made the default.
    const QString senderName = QStringLiteral("O'Neil \"阿杰\" 😀");
    QString longAddress = QStringLiteral("科苑路15号");
    // The start is six characters long, so 194 more are added to reach 200. The loop counts
    // QString units, and the characters used here take one each.
    while (longAddress.size() < 200)
        longAddress += QStringLiteral("长");
    tapBarButton(list->navigationItem()->rightItem());
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->title(), QStringLiteral("新增寄件人地址"));
    typeInto(form()->nameMobeilCell()->nameTextField(), senderName);
    typeInto(form()->nameMobeilCell()->mobileTextField(), QStringLiteral("13712345678"));
    locateIn(QStringLiteral("科苑路"), QStringLiteral("15号"));
    ASSERT_EQ(form()->addressCell()->textField()->text(), QStringLiteral("科苑路15号")) << "the located street";
    ASSERT_TRUE(ui::user::tap(form()->addressCell()->textField()));
    // The tap may leave the cursor inside the located text. The End key moves it behind, so that
    // what is typed next continues the address.
    ui::user::pressKey(form()->addressCell()->textField(), Qt::Key_End);
    // Skips the six characters of "科苑路15号" that locating already put in the field; typing the
    // whole text would double them.
    ui::user::type(form()->addressCell()->textField(), longAddress.mid(6));
    ASSERT_EQ(form()->addressCell()->textField()->text(), longAddress);
    ASSERT_TRUE(ui::user::tap(form()->defaultCell()->defaultSwitch()));
    saveWindow(QStringLiteral("addressbook-e2e-2-new-sender.png"));
    tapBarButton(form()->navigationItem()->rightItem());
    // The order matters: first the server answers the save, then the form's delay runs out and it
    // leaves, then the list's own request ends. The same three steps follow the other saves in
    // this test.
    waitIdle();
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    EXPECT_EQ(rows(list), (QStringList{senderName + QStringLiteral("|13712345678"), QStringLiteral("张三|13800138000")}))
        << "the new default comes first";
    const QVariantMap stored = serverEntry(senderName);
    // The server's copy and the list's copy are both compared with the full text, so a cut on the
    // way in or on the way back would be found.
    EXPECT_EQ(stored.value(QStringLiteral("address")).toString(), longAddress) << "kept whole";
    EXPECT_EQ(stored.value(QStringLiteral("isDefault")).toString(), QStringLiteral("1"));
    EXPECT_EQ(list->addressBookList().first().address(), longAddress);
    saveWindow(QStringLiteral("addressbook-e2e-3-senders-added.png"));

    // A receiver with a landline.
    ASSERT_TRUE(ui::user::tap(list->addressBookTypeControl(), list->addressBookTypeControl()->segmentRect(1).center()));
    // Changing the segment loads the other book, so the rows are those of the receivers once this
    // exchange is over.
    waitIdle();
    ASSERT_EQ(rows(list), QStringList{QStringLiteral("李四|13900139000")});
    tapBarButton(list->navigationItem()->rightItem());
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->title(), QStringLiteral("新增收件人地址"));
    typeInto(form()->nameMobeilCell()->nameTextField(), QStringLiteral("王小明"));
    ASSERT_TRUE(ui::user::tap(form()->nameMobeilCell()->mobileTitleButton()));
    // The chooser is searched for from the application's window, since it is not reached through
    // the form. A null result means the tap did not open it.
    auto* chooser = delegate->window()->findChild<TRVAddressBookContectPickerView*>();
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(ui::user::tap(chooser->phoneButton()));
    ui::user::settle();
    // Typed without a separator: the first four digits are stored as the area code, 0755, and the
    // list shows the number as 0755-8888.
    typeInto(form()->nameMobeilCell()->telephoneTextField(), QStringLiteral("07558888"));
    locateIn(QStringLiteral("后海大道"), QStringLiteral("2号"));
    saveWindow(QStringLiteral("addressbook-e2e-4-new-receiver.png"));
    tapBarButton(form()->navigationItem()->rightItem());
    waitIdle();
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    // Asks whether the new row is there without fixing its place, since this entry is not made the
    // default and its order is not what is tested.
    EXPECT_TRUE(rows(list).contains(QStringLiteral("王小明|0755-8888")));
    EXPECT_EQ(serverEntry(QStringLiteral("王小明")).value(QStringLiteral("qh")).toString(), QStringLiteral("0755"));

    // Change the seeded receiver: another region through the region picker, and its street.
    const int lisi = int(rows(list).indexOf(QStringLiteral("李四|13900139000")));
    // indexOf() gives -1 when the row is missing. Stopping here keeps that from being used as a
    // section number.
    ASSERT_GE(lisi, 0);
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({lisi, 0})));
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->title(), QStringLiteral("地址详情"));
    // An entry opened for change offers no locate button, so the region has to be changed through
    // the picker.
    EXPECT_FALSE(form()->regionCell()->autoSetRegionButton()->isVisible());
    EXPECT_EQ(form()->regionCell()->regionTextField()->text(), QStringLiteral("北京市 北京市 朝阳区"));
    ASSERT_TRUE(ui::user::tap(form()->regionCell()->regionButton()));
    advance(TRVPageUtility::DelayMs);
    auto* regionPicker = qobject_cast<TRVAddressPickerViewController*>(top());
    ASSERT_TRUE(regionPicker);
    saveWindow(QStringLiteral("addressbook-e2e-5-region-picker.png"));
    // The three levels are chosen in order, and the taps stay on the same picker. The last one
    // finishes the choice, and after the delay the form is on top again.
    address_picker::tapPlace(regionPicker, "四川省");
    address_picker::tapPlace(regionPicker, "成都市");
    address_picker::tapPlace(regionPicker, "武侯区");
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->regionCell()->regionTextField()->text(), QStringLiteral("四川省 成都市 武侯区"));
    EXPECT_EQ(form()->addressCell()->textField()->text(), QString()) << "a new region empties the street";
    typeInto(form()->addressCell()->textField(), QStringLiteral("人民南路四段1号"));
    saveWindow(QStringLiteral("addressbook-e2e-6-change-receiver.png"));
    tapBarButton(form()->navigationItem()->rightItem());
    waitIdle();
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    const QVariantMap changed = serverEntry(QStringLiteral("李四"));
    EXPECT_EQ(changed.value(QStringLiteral("address")).toString(), QStringLiteral("人民南路四段1号"));
    EXPECT_EQ(changed.value(QStringLiteral("provinceName")).toString(), QStringLiteral("四川省"));
    // The city's code is checked besides the names: the picker has to replace the identifiers
    // together with the text, or the entry would show one city and be stored under another.
    EXPECT_EQ(changed.value(QStringLiteral("cityId")).toString(), QStringLiteral("028"));

    // Delete the seeded sender.
    ASSERT_TRUE(ui::user::tap(list->addressBookTypeControl(), list->addressBookTypeControl()->segmentRect(0).center()));
    waitIdle();
    const int zhangsan = int(rows(list).indexOf(QStringLiteral("张三|13800138000")));
    ASSERT_GE(zhangsan, 0);
    // A swipe to the left, hence the negative distance, uncovers the row's delete button. Pressing
    // that asks for confirmation, and the entry goes once "确定" is pressed.
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({zhangsan, 0}), -120));
    saveWindow(QStringLiteral("addressbook-e2e-7-swipe-delete.png"));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    saveWindow(QStringLiteral("addressbook-e2e-8-confirm-delete.png"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    // What is left is exactly the entry added earlier, so the deletion took the row that was
    // swiped and not its neighbour.
    EXPECT_EQ(rows(list), QStringList{senderName + QStringLiteral("|13712345678")});
    EXPECT_TRUE(serverEntry(QStringLiteral("张三")).isEmpty());

    // The order form picks its receiver.
    selectedStack()->popToRootViewController(false);
    ui::user::settle();
    auto* order = new OrderFormStandIn;
    TRVPageUtility::pushViewController(order, selectedStack()->topViewController(), false);
    auto* picker = new TRVAddressBookViewController(1, TRVAddressBookViewController::PickMode);
    // The delegate is set before the picker is shown, so it is in place by the time a row can be
    // tapped.
    picker->setDelegate(order);
    TRVPageUtility::pushViewController(picker, order, false);
    waitIdle();
    EXPECT_EQ(picker->title(), QStringLiteral("选择地址"));
    saveWindow(QStringLiteral("addressbook-e2e-9-pick-receiver.png"));
    const int wang = int(rows(picker).indexOf(QStringLiteral("王小明|0755-8888")));
    ASSERT_GE(wang, 0);
    ASSERT_TRUE(ui::user::tap(picker->tableview()->cellForRow({wang, 0})));
    advance(TRVPageUtility::DelayMs);
    // The picker leaves by itself after a tap in PickMode, where the same tap in ManageMode opened
    // the form.
    EXPECT_EQ(top(), order);
    ASSERT_EQ(order->picked.size(), 1);
    EXPECT_EQ(order->picked.first().name(), QStringLiteral("王小明"));
    // "P" marks the entry as one with a landline, and type 1 as a receiver, so the order form gets
    // these along with the name.
    EXPECT_EQ(order->picked.first().phoneType(), QStringLiteral("P"));
    EXPECT_EQ(order->picked.first().addressBookType(), 1);
}

// A phone set to English while the app's region is the mainland: the region picker reads the
// English place names; they are parted by spaces and fit the form's row and the list's row.
TEST_F(AddressBookEndToEndTest, AnEnglishPhonesPlaceNamesArePartedAndFitTheirRows)
{
    // The language is set before launch, so the application starts up with it.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("en")});
    ASSERT_NO_FATAL_FAILURE(launch());
    waitIdle();
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    tabs()->setSelectedIndex(3);
    ui::user::settle();
    auto* list = new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode);
    TRVPageUtility::pushViewController(list, selectedStack()->topViewController(), false);
    waitIdle();
    tapBarButton(list->navigationItem()->rightItem());
    ASSERT_TRUE(form());
    typeInto(form()->nameMobeilCell()->nameTextField(), QStringLiteral("Wang"));
    typeInto(form()->nameMobeilCell()->mobileTextField(), QStringLiteral("13712345678"));
    ASSERT_TRUE(ui::user::tap(form()->regionCell()->regionButton()));
    advance(TRVPageUtility::DelayMs);
    auto* regionPicker = qobject_cast<TRVAddressPickerViewController*>(top());
    ASSERT_TRUE(regionPicker);
    address_picker::tapPlace(regionPicker, "Zhejiang");
    address_picker::tapPlace(regionPicker, "Hangzhou");
    address_picker::tapPlace(regionPicker, "Xihu District");
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    ui::TextField* region = form()->regionCell()->regionTextField();
    EXPECT_EQ(region->text(), QStringLiteral("Zhejiang Hangzhou Xihu District"));
    // Equal text alone would not show this: a field can hold the full string and still draw it cut
    // short.
    EXPECT_FALSE(region->showsElided()) << "read whole, in a smaller font where it must";
    typeInto(form()->addressCell()->textField(), QStringLiteral("文三路100号"));
    saveWindow(QStringLiteral("addressbook-e2e-english-1-form.png"));
    tapBarButton(form()->navigationItem()->rightItem());
    waitIdle();
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    // Looks the entry up by name because the seeded sender is in the list too. If no row is called
    // "Wang" the text stays empty and the comparison below fails.
    QString shown;
    for (int section = 0; section < list->tableview()->numberOfSections(); ++section)
        if (auto* cell = qobject_cast<TRVAddressBookCell*>(list->tableview()->cellForRow({section, 0})))
            if (cell->nameLabel()->text() == QStringLiteral("Wang"))
                shown = cell->addressLabel()->text();
    EXPECT_EQ(shown, QStringLiteral("Zhejiang Hangzhou Xihu District 文三路100号"));
    saveWindow(QStringLiteral("addressbook-e2e-english-2-list.png"));
}

namespace {

// Adds the change from one member to the next to the address book fixture, so that form(),
// typeInto() and locateIn() can be used on both sides of it.
class AddressFormMemberChangeTest : public NextMemberLogsIn<AddressBookEndToEndTest>
{
};

} // namespace

// A new sender typed by the first member is that member's: the form goes with
// the member, with its save on its way, so that the next member neither sees
// what was typed nor saves it to the next member's book; the late answer to
// the first member's save raises nothing over the next member's screens.
TEST_F(AddressFormMemberChangeTest, ASaveSentForTheMemberWhoLeftEndsWithTheMember)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    waitIdle();
    // The screen below the form, kept as the one that must be on top after the form has gone and
    // again after the late answer.
    ui::ViewController* under = selectedStack()->topViewController();
    auto* entry = new TRVAddressBookDetailViewController(0, 0);
    TRVPageUtility::pushViewController(entry, under, false);
    waitIdle();
    ASSERT_EQ(form(), entry);
    typeInto(entry->nameMobeilCell()->nameTextField(), QStringLiteral("赵六"));
    typeInto(entry->nameMobeilCell()->mobileTextField(), QStringLiteral("13712340000"));
    ASSERT_NO_FATAL_FAILURE(locateIn(QStringLiteral("科苑路"), QStringLiteral("15号")));

    const QString save = QStringLiteral("qubix.userAddress");
    // Makes the server hold back its reply to the save, which keeps the request open for as long
    // as the test needs to change members.
    ASSERT_TRUE(server->faults().apply(save + QStringLiteral("=hold")));
    tapBarButton(entry->navigationItem()->rightItem());
    // One held reply proves that the request reached the server. Ending the login before that
    // would test a save that had not been sent.
    ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
    // Lifts the rule for later requests while the reply already held stays held, as the wait for
    // it further down relies on.
    server->faults().clear(save);
    auto* complete = qobject_cast<ui::Button*>(entry->navigationItem()->rightItem()->customView());
    ASSERT_NE(complete, nullptr);
    ASSERT_FALSE(complete->isEnabled()) << "one save at a time";
    ASSERT_TRUE(entry->loadingView() && entry->loadingView()->isVisible());

    // The form may go as the login ends, before the next member comes.
    const QPointer<TRVAddressBookDetailViewController> left = entry;
    ASSERT_NO_FATAL_FAILURE(loginEndsOn(kSummary, [this] { facade.facade.getUserInfo(); }));
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    // The QPointer turns null when the form is destroyed. From here on the plain pointer must not
    // be used.
    EXPECT_FALSE(left) << "a new entry's form goes with the member who typed in it";
    EXPECT_EQ(selectedStack()->topViewController(), under);

    // The first member's answer is let go only now, with the next member logged in and the form
    // destroyed.
    server->releaseHeld();
    ASSERT_TRUE(until([this] { return server->heldReplies() == 0; }));
    // An answer that still moved a screen would do so after the usual delay, so the wait covers it
    // before the stack and the alerts are checked.
    advance(TRVPageUtility::DelayMs);
    ui::user::settle();
    EXPECT_EQ(selectedStack()->topViewController(), under) << "the first member's save moves nothing";
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
}
