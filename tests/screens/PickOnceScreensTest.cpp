// Screens that hand a choice to the screen under them and then close, 0.1 s
// later: whatever else the user taps in between, one choice goes over and only
// the choosing screen leaves the stack.
#include "TestSupport.h"
#include "AddressPickerTestSupport.h"
#include "ScreenTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/ContactPicker/TRVContactPickerViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Mainland/Tool/Rate/TRVChangeCurrencyViewController.h"

#include "NotificationCenter.h"
#include "Persistence/TRVPersistentManager.h"
#include "UserDefaults.h"
#include "collection/CollectionViewCell.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Label.h"
#include "fakes/FakeCamera.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextView.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace {

// The screen that opens a chooser, as the rate tool, the address forms and the
// order form do.
class PickOpener : public TRVBaseViewController,
                   public ChangeCurrencyDelegate,
                   public TRVAddressPickerViewDelegate,
                   public TRVGoodsDetailViewControllerDelegate
{
public:
    // Keeps the code alone. Row 1 of the currency chooser gives "HKD", and a second call would
    // append a second entry, so the list no longer equals the expected one.
    void didFinishedSelectCurrencyCode(const QString& code, const QString& description,
                                       const ui::IndexPath& changeIndexPath) override
    {
        Q_UNUSED(description);
        Q_UNUSED(changeIndexPath);
        heard << code;
    }
    // The lowest level of the address stands for the whole choice: tapping 广东省, 深圳市 and 南山区 in
    // turn leaves "440305" here.
    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override
    {
        Q_UNUSED(owner);
        heard << address.county_id();
    }
    // Writes both numbers into one entry, so a wrong length or a wrong photo count fails the same
    // comparison.
    void goodsDetailViewController(TRVGoodsDetailViewController*, int length, int photos) override
    {
        heard << QStringLiteral("count %1 %2").arg(length).arg(photos);
    }
    void goodsDetailViewControllerDidEndEditting(TRVGoodsDetailViewController*) override { heard << QStringLiteral("end"); }
    // A back tap that cancels after the choice went over would add "cancel" behind "end" and fail
    // the case.
    void goodsDetailViewControllerDidCancel(TRVGoodsDetailViewController*) override { heard << QStringLiteral("cancel"); }
    // Entries stay in the order of the calls and are compared as a whole list, so a missing,
    // repeated or misplaced call shows.
    QStringList heard;
};

// Looked up anew at each call, so the second tap goes to the button the screen has at that moment.
// Null when the screen has no right item.
QWidget* rightButton(ui::ViewController* screen)
{
    ui::BarButtonItem* item = screen->navigationItem()->rightItem();
    return item ? item->view() : nullptr;
}

// Back is taken to be the left item of the screen's own navigation item. A screen without one
// gives null.
QWidget* backButton(ui::ViewController* screen)
{
    ui::BarButtonItem* item = screen->navigationItem()->leftItem();
    return item ? item->view() : nullptr;
}

// Rows are counted from zero in section 0. Null when the screen is not the currency chooser.
QWidget* currencyRow(ui::ViewController* screen, int row)
{
    auto* chooser = qobject_cast<TRVChangeCurrencyViewController*>(screen);
    return chooser ? chooser->currencyTV()->cellForRow({0, row}) : nullptr;
}

// Finds a tile by its shown text among the visible cells only, so a tile scrolled out of view is
// not found. A screen of another type gives an empty list, and the loop falls through to null.
QWidget* regionTile(ui::ViewController* screen, const QString& name)
{
    auto* region = qobject_cast<TRVSettingRegionViewController*>(screen);
    for (ui::CollectionViewCell* cell : region ? region->countryCVC()->visibleCells() : QList<ui::CollectionViewCell*>()) {
        auto* label = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"));
        if (label && label->text() == name)
            return cell;
    }
    return nullptr;
}

using testing_support::kSampleWaybill;

// One chooser and how to drive it. open() calls make, then the test calls choose, taps what again
// returns or the back button, lets the close run, and compares handed with expected.
struct PickCase
{
    const char* name;
    // The chooser, its delegate set to the opener when it has one.
    std::function<TRVBaseViewController*(PickOpener*)> make;
    // The user's choice, by taps.
    std::function<void(ui::ViewController*)> choose;
    // A second tap the user can give before the close: the same control or another
    // choice (none for a screen whose choice is no tap).
    std::function<QWidget*(ui::ViewController*)> again;
    // What reached the opener (or was stored for it).
    std::function<QStringList(PickOpener*)> handed;
    // Compared whole and in order. Empty for the nearby service points: nothing may reach the
    // opener there, and the case is about which screens stay on the stack.
    QStringList expected;
};

// The handed of the cases whose choice reaches the opener by a call or a notification. The others
// read what the screen stored.
QStringList heardBy(PickOpener* opener) { return opener->heard; }

// The first entry also serves the picker test below as the screen it presents from, so whatever
// stands first must open without a choice being made.
const PickCase kPickCases[] = {
    {"currency chooser",
     [](PickOpener* opener) {
         auto* chooser = new TRVChangeCurrencyViewController;
         chooser->setDelegate(opener);
         return chooser;
     },
     [](ui::ViewController* screen) { ASSERT_TRUE(ui::user::tap(currencyRow(screen, 1))); },
     [](ui::ViewController* screen) { return currencyRow(screen, 2); }, heardBy, {QStringLiteral("HKD")}},
    {"region picker",
     [](PickOpener* opener) {
         auto* picker = new TRVAddressPickerViewController;
         picker->setDelegate(opener);
         picker->setModuleType(TRVAddressPickerViewController::ServicePointModule);
         return picker;
     },
     [](ui::ViewController* screen) {
         // The first two taps only lead down to the districts. The third is the choice that goes
         // over.
         auto* picker = qobject_cast<TRVAddressPickerViewController*>(screen);
         address_picker::tapPlace(picker, "广东省");
         address_picker::tapPlace(picker, "深圳市");
         address_picker::tapPlace(picker, "南山区");
     },
     [](ui::ViewController* screen) -> QWidget* {
         // Another district of the same city, still listed while the close is pending. Were it
         // handed over as well, its id would follow 440305 in the list.
         return address_picker::visibleCell(qobject_cast<TRVAddressPickerViewController*>(screen),
                                            QStringLiteral("福田区"));
     },
     heardBy, {QStringLiteral("440305")}},
    {"region setting",
     [](PickOpener*) { return new TRVSettingRegionViewController; },
     [](ui::ViewController* screen) {
         // The tile is tapped first and the right button second. The second tap of this case is
         // the right button again, not another tile.
         ASSERT_TRUE(ui::user::tap(regionTile(screen, TRVLocalizedString("日本"))));
         ASSERT_TRUE(ui::user::tap(rightButton(screen)));
     },
     rightButton,
     [](PickOpener*) {
         // open() stores 0 before each run, so the 5 expected for 日本 can only come from this run's
         // choice. With no value stored the result is -1, which matches no region the case
         // expects.
         return QStringList{QString::number(
             platform::UserDefaults::standard().integer(QStringLiteral("CountryCode")).value_or(-1))};
     },
     {QStringLiteral("5")}},
    {"waybill note",
     [](PickOpener*) {
         // The note of the run before goes, so that each run types into an empty one.
         TRVWaybillMemoPersistentData none;
         none.setWaybillID(kSampleWaybill);
         none.update();
         return new TRVSearchWaybillDetailMemoEditViewController(kSampleWaybill);
     },
     [](ui::ViewController* screen) {
         auto* note = qobject_cast<TRVSearchWaybillDetailMemoEditViewController*>(screen);
         ASSERT_TRUE(ui::user::tap(note->textview()));
         ui::user::type(note->textview(), QStringLiteral("门卫"));
         ASSERT_TRUE(ui::user::tap(rightButton(screen)));
     },
     rightButton,
     [](PickOpener*) {
         // A note that was never stored reads as an empty string, which differs from the 门卫
         // expected, so a lost save fails here instead of passing unseen.
         return QStringList{TRVWaybillMemoPersistentData::waybillMemoByWaybillID(kSampleWaybill).value_or(QString())};
     },
     {QStringLiteral("门卫")}},
    {"goods message",
     [](PickOpener* opener) {
         TRVGoodsDetailViewController* editor = TRVGoodsDetailViewController::createDetail();
         editor->setDelegate(opener);
         return editor;
     },
     [](ui::ViewController* screen) {
         auto* editor = qobject_cast<TRVGoodsDetailViewController*>(screen);
         ASSERT_TRUE(ui::user::tap(editor->inputTextView()));
         // Four characters and no photo, hence "count 4 0", followed by "end" when the editing is
         // done.
         ui::user::type(editor->inputTextView(), QStringLiteral("一箱苹果"));
         ASSERT_TRUE(ui::user::tap(rightButton(screen)));
     },
     rightButton, heardBy, {QStringLiteral("count 4 0"), QStringLiteral("end")}},
    {"nearby service points",
     [](PickOpener*) { return new TRVShopNearViewController; },
     [](ui::ViewController* screen) { ASSERT_TRUE(ui::user::tap(rightButton(screen))); }, rightButton, heardBy, {}},
    {"code scanner",
     [](PickOpener* opener) {
         // The scanner has no delegate here: its code travels as a notification whose object is a
         // list with the code first. An empty list would be heard as an empty string and fail the
         // comparison.
         platform::NotificationCenter::defaultCenter().addObserver(
             opener, TRVCodeScanViewController::codeScanFinishedNotification(),
             [opener](const platform::Notification& n) { opener->heard << n.object.toList().value(0).toString(); });
         return new TRVCodeScanViewController;
     },
     [](ui::ViewController* screen) {
         auto* camera = qobject_cast<TRVCodeScanViewController*>(screen)->capture();
         // The cast reaches deliverCode, which stands in for pointing a camera at a code. With any
         // other capture the case stops at the assertion below.
         auto* fake = dynamic_cast<platform::fakes::FakeBarcodeCapture*>(camera);
         ASSERT_NE(fake, nullptr);
         fake->deliverCode(kSampleWaybill);
         ui::user::settle();
     },
     nullptr, heardBy, {kSampleWaybill}},
};

class PickOnceScreensTest : public ScreenTest
{
protected:
    // The language is set after the base's set-up and before any screen is made, since the cases
    // find places by their simplified Chinese names.
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
        TRVPersistentManager::getInstance().setM_isFirstStartUp(false);
    }
    // A root, the opener above it and the chooser on top.
    ui::ViewController* open(const PickCase& c)
    {
        // The region setting case stores another region. Without this reset its second run would
        // find the 5 of its first, and the cases after it would open under that region.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        root = new TRVBaseViewController;
        stack = TRVNavigationController::withStandardBar(root);
        window->setRootViewController(stack);
        // The opener must exist before make runs, because make sets it as the chooser's delegate.
        // The stack then holds three screens: root, opener, chooser.
        opener = new PickOpener;
        TRVPageUtility::pushViewController(opener, root, false);
        TRVBaseViewController* chooser = c.make(opener);
        TRVPageUtility::pushViewController(chooser, opener, false);
        ui::user::settle();
        return chooser;
    }

    // These three point at the screens of the latest open(), which replaces them all. Read them
    // only after it, and keep none across two runs.
    TRVBaseViewController* root = nullptr;
    PickOpener* opener = nullptr;
    TRVNavigationController* stack = nullptr;
};

} // namespace

// Runs every case with both second taps, except that a case without an again skips the first:
// seven cases give thirteen runs. Each run opens fresh screens, so nothing heard carries over.
TEST_F(PickOnceScreensTest, OneChoiceGoesOverAndOnlyTheChooserCloses)
{
    struct Second
    {
        const char* name;
        std::function<QWidget*(const PickCase&, ui::ViewController*)> target;
    } const seconds[] = {
        {"the same control or another choice",
         [](const PickCase& c, ui::ViewController* s) { return c.again ? c.again(s) : nullptr; }},
        {"the back button", [](const PickCase&, ui::ViewController* s) { return backButton(s); }},
    };
    for (const PickCase& c : kPickCases) {
        for (const Second& second : seconds) {
            // The entry is recognised by its address, so the one that uses again must stay first
            // in the table. Without the skip, the code scanner would have a null target and fail
            // at the tap.
            if (&second == &seconds[0] && !c.again)
                continue;
            SCOPED_TRACE(std::string(c.name) + ", then " + second.name);
            ui::ViewController* chooser = open(c);
            ASSERT_EQ(stack->topViewController(), chooser);
            c.choose(chooser);
            // An ASSERT inside choose returns from that lambda only. This check ends the test too,
            // before a second tap is given to a screen where no choice was made.
            if (testing::Test::HasFatalFailure())
                return;
            // Time has not been advanced since the choice, so the chooser must still be on top. If
            // it closed at once, there would be no moment in between to test.
            ASSERT_EQ(stack->topViewController(), chooser) << "the close waits 0.1 s";
            // The target is looked up after the choice, and the tap itself must succeed: a second
            // tap that reached nothing would prove nothing.
            ASSERT_TRUE(ui::user::tap(second.target(c, chooser)));
            // Lets the pending close run, and with it any second close the extra tap may have
            // started.
            advance(TRVPageUtility::DelayMs);
            EXPECT_EQ(c.handed(opener), c.expected);
            EXPECT_EQ(stack->topViewController(), opener) << "only the chooser closed";
            // Root and opener remain of the three. A second close would take the opener too and
            // leave one.
            EXPECT_EQ(stack->viewControllers().size(), 2);
            EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no question outlives the closed screen";
        }
    }
}

namespace {

// Hears a presented picker, and is gone when the test says so.
class PickerListener : public QObject, public TRVContactPickerDelegate, public TRVImagesPickerControllerDelegate
{
public:
    // The listener only records and closes nothing, so when the picker goes away it is by its own
    // doing. Both pickers' cancels write the same word, which lets one expectation serve both.
    void contactPickerDidCancel(TRVContactPickerViewController*) override { heard << QStringLiteral("cancel"); }
    void contactPicker(TRVContactPickerViewController*, const platform::Contact&, const platform::ContactPhone&) override
    {
        heard << QStringLiteral("number");
    }
    void imagesPickerController(TRVImagesPickerController*, const QList<platform::PhotoAsset>&) override
    {
        heard << QStringLiteral("photos");
    }
    void imagesPickerControllerDidCancel(TRVImagesPickerController*) override { heard << QStringLiteral("cancel"); }
    QStringList heard;
};

} // namespace

// A presented picker's "取消" closes it, whether the one that listens to it
// closes it too, closes nothing, or is gone: no picker is left that a person
// cannot close.
TEST_F(PickOnceScreensTest, APresentedPickerClosesOnItsCancelWhoeverListens)
{
    // A picker, how it is built and how its cancel button is found. A null cancel means the button
    // has no name to search by and is reached through the navigation item.
    struct Picker
    {
        const char* name;
        // The picker, presented as its opener presents it, with `listener` as its delegate.
        std::function<ui::ViewController*(PickerListener*)> make;
        const char* cancel; // the name of its cancel button
    };
    const Picker pickers[] = {
        {"the contacts",
         [](PickerListener* listener) -> ui::ViewController* {
             auto* picker = new TRVContactPickerViewController;
             picker->setPeoplePickerDelegate(listener);
             // The bar's controller is what gets presented, not the picker inside it, so the test
             // later searches the window for the picker itself.
             return TRVNavigationController::withStandardBar(picker);
         },
         nullptr},
        {"the photo albums",
         [](PickerListener* listener) -> ui::ViewController* {
             auto* picker = new TRVImagesPickerController;
             picker->setDelegate(listener);
             return picker;
         },
         "pickerCancelButton"},
    };
    for (const Picker& p : pickers) {
        for (const bool listenerGone : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (listenerGone ? ", its listener gone" : ", heard"));
            // The currency chooser is only the screen underneath here. No choice is made in it, so
            // it must still be on top at the end.
            ui::ViewController* chooser = open(kPickCases[0]);
            // Held by a unique_ptr so that the test can destroy it while the picker is still open.
            auto listener = std::make_unique<PickerListener>();
            // Turns null by itself when the controller is destroyed, which the last check of the
            // run relies on.
            QPointer<ui::ViewController> presented = p.make(listener.get());
            TRVPageUtility::presentModalViewController(presented, chooser, false);
            advance(TRVPageUtility::DelayMs);
            ASSERT_EQ(stack->presentedViewController(), presented.data());
            // Done after the picker is up and before the cancel, so the tap meets a delegate that
            // was set and has since gone.
            if (listenerGone)
                listener.reset();
            QWidget* cancel = nullptr;
            if (p.cancel) {
                // Several buttons may bear the name, so hidden ones are passed over. If more than
                // one is visible, the last found is used.
                for (QWidget* button : window->findChildren<QWidget*>(QString::fromLatin1(p.cancel)))
                    if (button->isVisible())
                        cancel = button;
            } else if (auto* contacts = window->findChild<TRVContactPickerViewController*>()) {
                cancel = contacts->navigationItem()->leftItem()->view();
            }
            ASSERT_NE(cancel, nullptr);
            ASSERT_TRUE(ui::user::tap(cancel));
            advance(TRVPageUtility::DelayMs);
            EXPECT_EQ(stack->presentedViewController(), nullptr) << "the picker closed";
            EXPECT_EQ(stack->topViewController(), chooser) << "nothing else closed";
            // Exactly one "cancel" is expected, so a cancel told twice fails as well. In the run
            // without a listener there is nothing to ask.
            if (listener) {
                EXPECT_EQ(listener->heard, QStringList{"cancel"});
            }
            ui::user::settle();
            // Not being presented is not enough: the controller must have been destroyed too, or
            // each picker opened would stay in memory.
            EXPECT_TRUE(presented.isNull());
        }
    }
}
