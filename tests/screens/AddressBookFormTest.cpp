// The address form: its rows, the checks before a save, auto-locate, the
// number kinds and contacts, the first-address step and the private-address note.
#include "AddressBookTestSupport.h"
#include "TextClearanceTestSupport.h"

#include <QTextBlock>
#include <QTextLayout>

#include "DataController/Address/DataModel/UI/TRVAddressBookAddOutputUIData.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/TRVUserLocationInfo.h"
#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailCells_HMT.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAnZhiBaoView.h"

#include "NotificationCenter.h"
#include "core/TextMeasure.h"
#include "location/Gazetteer.h"
#include "controls/Button.h"
#include "controllers/BarButtonItem.h"
#include "controls/Switch.h"
#include "controls/Toolbar.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "overlays/Overlay.h"
#include "text/Keyboard.h"
#include "text/TextView.h"

#include <QRegularExpression>

#include <functional>

namespace {

// The telephone numbers a text names ("400-886-6808").
QStringList phoneNumbersIn(const QString& text)
{
    // Matches three groups joined by two dashes, of 3 or 4, 3 or 4 and 4 digits: "400-886-6808" is
    // found whole, while a landline with a single dash such as "0755-12345678" is not. Being
    // static, the pattern is compiled once.
    static const QRegularExpression number(QStringLiteral("\\d{3,4}-\\d{3,4}-\\d{4}"));
    QStringList found;
    // The loop header has no step because next() in the body moves the iterator on; without that
    // call it would never end.
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// Builds the fix that locateAt() hands to the form. Street and house number stay separate here,
// and the form joins them: "科苑路" and "15号" become "科苑路15号". With both empty the fix names a region
// and no street.
TRVUserLocationInfo located(const QString& province, const QString& city, const QString& district,
                            const QString& street, const QString& number)
{
    TRVUserLocationInfo info;
    info.setProvince(province);
    info.setCity(city);
    info.setDistrict(district);
    info.setStreet(street);
    info.setNumber(number);
    return info;
}

} // namespace

// Drives the address form as a user would, by taps and typed text, and checks three outcomes: what
// the form shows, what reaches the server's request log, and what it announces. The usual order is
// openNewForm(), fill the rows, save(), then advance by TRVPageUtility::DelayMs, because the form
// leaves its place on the stack only after that delay. The notification observer set up here
// collects entries in `announced` for the whole test, so a test that loops over announcing cases
// clears it itself.
class AddressBookFormTest : public AddressBookScreenTest
{
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so it has to be called here; the window, server
        // and facade used below belong to the base.
        AddressBookScreenTest::SetUp();
        // The observation is not tied to one form, so an announcement by another screen is
        // collected too. value<>() gives an empty entry if the notification carries some other
        // type, which is why the tests check the name as well as the count.
        platform::NotificationCenter::defaultCenter().addObserver(
            &observerKey, TRVAddressBookDetailViewController::pickUpFirstCreatedAddressBookNotification(),
            [this](const platform::Notification& n) { announced.append(n.object.value<TRVAddressBookItemOutputUIData>()); });
    }
    // The list in the given mode, then its "添加".
    TRVAddressBookDetailViewController* openNewForm(int book, int mode = TRVAddressBookViewController::ManageMode)
    {
        // Kept in the fixture so that a test can later compare it with top() and read its rows.
        list = openList(book, mode);
        list->addButtonTouched();
        waitIdle();
        return form();
    }
    void typeInto(ui::TextField* field, const QString& text)
    {
        // The tap gives the field the focus before the keys arrive. A failed ASSERT leaves only
        // this helper, not the test that called it; callers that must stop wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    void locateAt(const TRVUserLocationInfo& info)
    {
        // The fix is set before the tap, since the tap is what makes the form use it. A locate
        // disables the button until something is typed, so a second locateAt() in the same form
        // needs typing in between.
        facade.facade.setUserLocationInfo(info);
        ASSERT_TRUE(ui::user::tap(form()->regionCell()->autoSetRegionButton()));
    }
    void chooseLandline()
    {
        // The chooser exists only once this button has been tapped, hence the lookup after it.
        // Call this before typing into telephoneTextField(), which is hidden while the kind is
        // mobile.
        ASSERT_TRUE(ui::user::tap(form()->nameMobeilCell()->mobileTitleButton()));
        auto* chooser = window->findChild<TRVAddressBookContectPickerView*>();
        ASSERT_TRUE(chooser);
        ASSERT_TRUE(ui::user::tap(chooser->phoneButton()));
        ui::user::settle();
    }
    // Cities whose ids are telephone area codes, as the mainland's are.
    static void knownAreaCodes(const QStringList& cityIDs)
    {
        // With these rows stored, the form can tell where an area code ends: given 0755, the
        // digits 075512345678 become 0755-12345678. Codes differ in length (010, 0755), so tests
        // that expect the dash store their codes before opening the form.
        for (const QString& id : cityIDs) {
            TRVRegionPersistentData_zh_Hans city;
            city.setCountry_id(QStringLiteral("CN"));
            city.setCity_id(id);
            city.setCity_name(QStringLiteral("区号") + id);
            ASSERT_TRUE(city.save());
        }
    }
    // 王小明's mobile, located at 科苑路15号 in 深圳市南山区: an entry the form saves.
    void fillSample()
    {
        // The address row is not typed, because the locate at the end fills both the region and
        // the street. Wrap the call in ASSERT_NO_FATAL_FAILURE: it also notices failures inside
        // typeInto() and locateAt(), which by themselves do not stop the steps that follow.
        typeInto(form()->nameMobeilCell()->nameTextField(), QStringLiteral("王小明"));
        typeInto(form()->nameMobeilCell()->mobileTextField(), QStringLiteral("13800138000"));
        locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                         QStringLiteral("科苑路"), QStringLiteral("15号")));
    }
    void save()
    {
        // Returns once the requests are answered, which is before the form goes back. A test can
        // therefore still look at the form straight after save(), and must advance by DelayMs
        // before it looks at top().
        ASSERT_TRUE(ui::user::tap(form()->completeBarButton()));
        waitIdle();
    }

    // Serves just as the identity under which the observer is registered.
    QObject observerKey;
    // Entries announced so far, oldest first.
    QList<TRVAddressBookItemOutputUIData> announced;
    // The list opened last, by openNewForm() or by the test itself; the fixture never deletes it.
    TRVAddressBookViewController* list = nullptr;
};

TEST_F(AddressBookFormTest, ANewSenderFormShowsItsRows)
{
    // Book 0 holds senders and book 1 receivers throughout these tests; the server's store marks
    // them 'S' and 'R'.
    TRVAddressBookDetailViewController* sender = openNewForm(0);
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->title(), QStringLiteral("新增寄件人地址"));
    EXPECT_EQ(sender->tableview()->numberOfSections(), 2);
    ASSERT_TRUE(sender->nameMobeilCell() && sender->regionCell() && sender->addressCell() && sender->defaultCell());
    EXPECT_EQ(sender->nameMobeilCell()->nameTitleLabel()->text(), QStringLiteral("姓名"));
    EXPECT_TRUE(sender->nameMobeilCell()->nameTextField()->isEnabled());
    EXPECT_EQ(sender->nameMobeilCell()->mobileTitleButton()->title(), QStringLiteral("手机"));
    // "手机" starts where "姓名" does, as drawn.
    {
        TRVAddressBookDetailNameMobeilCell* cell = sender->nameMobeilCell();
        const QImage drawn = cell->grab().toImage();
        // Finds the leftmost dark column between two heights: it goes through x from the left and,
        // for each x, down the band, so the first hit has the smallest x. Grey runs from 0 (black)
        // to 255, and below 160 counts as ink. Stopping at a third of the width keeps the search
        // on the titles' side of the cell; -1 means no ink was found.
        const auto firstInk = [&](int top, int bottom) {
            for (int x = 0; x < drawn.width() / 3; ++x)
                for (int y = top; y < bottom; ++y)
                    if (qGray(drawn.pixel(x, y)) < 160)
                        return x;
            return -1;
        };
        // The two bands cover the name row and the number row; the pixels from 40 to 47 belong to
        // neither.
        const int name = firstInk(4, 40);
        const int mobile = firstInk(48, 84);
        ASSERT_GE(name, 0);
        // One pixel either way is allowed for the different shapes of the characters: with "姓名" at
        // 16, "手机" may start at 15, 16 or 17.
        EXPECT_LE(std::abs(mobile - name), 1) << "姓名 at " << name << ", 手机 at " << mobile;
    }
    EXPECT_TRUE(sender->regionCell()->autoSetRegionButton()->isVisible());
    ASSERT_TRUE(sender->anZhiBaoButton());
    EXPECT_EQ(sender->anZhiBaoButton()->title(), QStringLiteral("什么是安址宝?"));
    snapshot(QStringLiteral("addressbook-form-new-sender.png"));
    // `sender` is not to be used after this pop; the receiver's form is a new one above a newly
    // opened list.
    navigation->popViewController(false);

    TRVAddressBookDetailViewController* receiver = openNewForm(1);
    EXPECT_EQ(receiver->title(), QStringLiteral("新增收件人地址"));
    EXPECT_EQ(receiver->tableview()->numberOfSections(), 1) << "no default switch, no note";
}

// The role inside a title reads as a word of the sentence: capitalised only
// where a label starts with it ("Sender"), not in "New sender address".
TEST_F(AddressBookFormTest, ARoleInsideATitleIsWrittenAsAWordOfTheSentence)
{
    // For countries 0 and 2 the titles consist of the same characters, so only the default label
    // (设为 against 設為) tells the two scripts apart. The texts are narrow literals and go through
    // fromUtf8 when compared.
    const struct
    {
        int country;
        const char* sender;
        const char* receiver;
        const char* byDefault;
    } cases[] = {
        {0, "新增寄件人地址", "新增收件人地址", "设为默认寄件人地址"},
        {2, "新增寄件人地址", "新增收件人地址", "設為默認寄件人地址"},
        {4, "New sender address", "New receiver address", "Use as default sender address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // Set before the form and the cell below are made, so that both are built with the texts
        // of this country.
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        for (int book : {0, 1}) {
            TRVAddressBookDetailViewController* form = openNewForm(book);
            ASSERT_TRUE(form);
            EXPECT_EQ(form->title(), QString::fromUtf8(book == 0 ? c.sender : c.receiver));
            navigation->popViewController(false);
            ui::user::settle();
        }
        // The cell is made by itself, without a form, and anew for each country, so its label
        // cannot be left over from the round before.
        const TRVAddressBookDetailDefaultCell_HMT regionalDefault;
        EXPECT_EQ(regionalDefault.titleLabel()->text(), QString::fromUtf8(c.byDefault));
    }
}

TEST_F(AddressBookFormTest, NamesTheLastMissingFieldBeforeSaving)
{
    // One attempt at saving: `number` goes into the landline field when `landline` is set and into
    // the mobile field otherwise. An empty text means the field is left untouched.
    struct Case
    {
        const char* what;
        QString name;
        bool landline;
        QString number;
        bool locate;
        QString detail;
        QString alert;
    };
    // The first case leaves name, number, region and street empty, and the alert names the street:
    // when several fields are missing, the last one is told. The other cases lack one thing each,
    // so each alert can be traced to its own check. Both landline cases, a bare area code and a
    // number without one, lead to the same alert.
    const Case cases[] = {
        {"nothing filled", "", false, "", false, "", "提示/详细地址必填"},
        {"no name", "", false, "13800138000", true, "科苑路15号", "提示/姓名必填"},
        {"no mobile", "王小明", false, "", true, "科苑路15号", "提示/手机号码必填"},
        {"a landline without its number", "王小明", true, "0755", true, "科苑路15号", "提示/区号必填"},
        {"a landline without an area code", "王小明", true, "12345678", true, "科苑路15号", "提示/区号必填"},
        {"no region", "王小明", false, "13800138000", false, "科苑路15号", "提示/选择地区必填"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openNewForm(1));
        if (!c.name.isEmpty())
            typeInto(form()->nameMobeilCell()->nameTextField(), c.name);
        // The kind is switched before the number is typed, because the landline field is not
        // visible until then.
        if (c.landline) {
            chooseLandline();
            typeInto(form()->nameMobeilCell()->telephoneTextField(), c.number);
        } else if (!c.number.isEmpty()) {
            typeInto(form()->nameMobeilCell()->mobileTextField(), c.number);
        }
        // The fix carries no street, so the text in the address row comes from the table alone. It
        // is applied before the street is typed, since locating writes to that row as well.
        if (c.locate)
            locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                             QString(), QString()));
        if (!c.detail.isEmpty())
            typeInto(form()->addressCell()->textField(), c.detail);
        // Cleared after the form is filled, so that what the log holds below can only stem from
        // the save.
        server->requestLog().clear();
        save();
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.userAddress"))) << "nothing is sent";
        // The alert is closed before the stack is emptied, so the next round reads an alert of its
        // own.
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

// A filled mobile is saved whatever its length or first digit: the form asks
// only that no field is empty (the mobile field itself takes digits only).
TEST_F(AddressBookFormTest, AFilledMobileIsSavedWhateverItsLength)
{
    // `shown` is the text expected in the field after typing, and also the number expected in the
    // request.
    struct Case
    {
        const char* what;
        QString typed;
        QString shown;
    };
    // In "138a0013b8000" the two letters are dropped one by one and the digits around them stay,
    // which leaves 13800138000. The ten-digit and twenty-digit numbers show that the field neither
    // fills up nor cuts the text.
    const Case cases[] = {
        {"eleven digits", "13800138000", "13800138000"},
        {"letters are refused as typed", "138a0013b8000", "13800138000"},
        {"ten digits", "1380013800", "1380013800"},
        {"twenty digits", "13800138000123456789", "13800138000123456789"},
        {"not beginning with 1", "23800138000", "23800138000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openNewForm(1));
        typeInto(form()->nameMobeilCell()->nameTextField(), QStringLiteral("王小明"));
        typeInto(form()->nameMobeilCell()->mobileTextField(), c.typed);
        EXPECT_EQ(form()->nameMobeilCell()->mobileTextField()->text(), c.shown);
        locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                         QStringLiteral("科苑路"), QStringLiteral("15号")));
        server->requestLog().clear();
        save();
        const auto sent = server->requestLog().last(QStringLiteral("qubix.userAddress"));
        // If the save was refused, the alert on screen is printed and tells which check stopped
        // it.
        ASSERT_TRUE(sent.has_value()) << alertText().toStdString();
        EXPECT_EQ(sent->params.value(QStringLiteral("mobile")).toString(), c.shown);
        // Lets the form's delayed return run out within this round, so that it does not fall into
        // the next one.
        advance(TRVPageUtility::DelayMs);
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

// An older entry whose mobile is not a mainland one (a Hong Kong number kept
// with its country code) is saved when only its street is changed.
TEST_F(AddressBookFormTest, AnOlderEntryWithAnotherNumberIsSavedWhenItsStreetIsChanged)
{
    // The number is changed in the server's store before the list is opened, so the book reads it
    // like any other entry. It has eleven digits (852 and eight more), as a mainland mobile has;
    // what sets it apart is how it begins.
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("UPDATE address_book SET mobile = '85261234567' WHERE memNo = :no AND fullname = '张三'"),
        {{QStringLiteral("no"), kMember}}));
    list = openList(0, TRVAddressBookViewController::ManageMode);
    // Each entry is a section of its own with its cell at row 0, so a position in names() is also
    // a section number. indexOf() gives -1 for an absent name, and the assertion below stops the
    // test before that reaches the table.
    const int section = int(names(list).indexOf(QStringLiteral("张三")));
    ASSERT_GE(section, 0);
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({section, 0})));
    ui::user::settle();
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->nameMobeilCell()->mobileTextField()->text(), QStringLiteral("85261234567"));
    typeInto(form()->addressCell()->textField(), QStringLiteral("A座"));
    server->requestLog().clear();
    save();
    const auto sent = server->requestLog().last(QStringLiteral("qubix.userAddress"));
    ASSERT_TRUE(sent.has_value()) << alertText().toStdString();
    // The number has to come back unchanged although nobody touched its field, so an edit sends
    // the whole entry and not just the new street.
    EXPECT_EQ(sent->params.value(QStringLiteral("mobile")).toString(), QStringLiteral("85261234567"));
    EXPECT_TRUE(sent->params.value(QStringLiteral("address")).toString().contains(QStringLiteral("A座")));
    EXPECT_EQ(alertText(), QString());
    advance(TRVPageUtility::DelayMs);
}

// Located in Urumqi's Tianshan district (as the gazetteer names where a receiver's fix there
// lies), the region reads whole down to its district, not "新疆维吾尔自治区 乌鲁木…".
TEST_F(AddressBookFormTest, ALocatedRegionReadsWholeDownToItsDistrict)
{
    // Latitude comes first, then longitude. A level of the chain can be empty when nothing is
    // found there, so the three are checked before they are dereferenced.
    const platform::GazetteerChain urumqi = platform::Gazetteer::bundled().placeAt(43.7930, 87.6270);
    ASSERT_TRUE(urumqi.province && urumqi.city && urumqi.district);
    ASSERT_TRUE(openNewForm(0));
    locateAt(located(urumqi.province->name(), urumqi.city->name(), urumqi.district->name(),
                     QStringLiteral("解放北路"), QStringLiteral("1号")));
    ui::TextField* region = form()->regionCell()->regionTextField();
    // The names are 8, 5 and 3 characters long, which with two blanks makes a far longer line than
    // "广东省 深圳市 南山区".
    EXPECT_EQ(region->text(), QStringLiteral("新疆维吾尔自治区 乌鲁木齐市 天山区"));
    // Two separate checks: the field's own word that it cuts nothing off, and the width of the
    // text in the field's font measured against the room it has.
    EXPECT_FALSE(region->showsElided()) << "drawn in " << region->textFont().pixelSize() << " px";
    EXPECT_LE(ui::textAdvance(region->text(), region->textFont()), region->textRect().width());
}

TEST_F(AddressBookFormTest, AutoLocateFillsTheRegionAndTheStreet)
{
    ASSERT_TRUE(openNewForm(0));
    locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                     QStringLiteral("科苑路"), QStringLiteral("15号")));
    // The region row joins its three names with blanks, while street and number are joined without
    // one.
    EXPECT_EQ(form()->regionCell()->regionTextField()->text(), QStringLiteral("广东省 深圳市 南山区"));
    EXPECT_EQ(form()->addressCell()->textField()->text(), QStringLiteral("科苑路15号"));
    // The fix carries names only, so the ids must come from a lookup by name. An empty id would
    // mean that the row shows a region the form could not identify.
    const TRVRegionPersistentData& region = form()->engine().selectedAddress();
    EXPECT_EQ(region.country_id(), QStringLiteral("CN"));
    EXPECT_FALSE(region.province_id().isEmpty()) << "looked up in the region database";
    EXPECT_FALSE(region.city_id().isEmpty());
    EXPECT_FALSE(region.county_id().isEmpty());
    // The flag and the button go together: a locate turns both off, and the typing below turns the
    // button on again.
    EXPECT_FALSE(form()->allowAutoLocation());
    EXPECT_FALSE(form()->regionCell()->autoSetRegionButton()->isEnabled());
    typeInto(form()->addressCell()->textField(), QStringLiteral("A座"));
    EXPECT_TRUE(form()->regionCell()->autoSetRegionButton()->isEnabled()) << "typing makes it usable again";
}

// A located region that turns out empty must not pass for the region the row
// still shows from before.
TEST_F(AddressBookFormTest, AnEmptyLocatedRegionDoesNotPassTheRegionCheck)
{
    ASSERT_TRUE(openNewForm(1));
    ASSERT_NO_FATAL_FAILURE(fillSample());
    // Typing makes the locate button usable again; without it the second locateAt() would have a
    // disabled button to tap.
    typeInto(form()->addressCell()->textField(), QStringLiteral("A座"));
    locateAt(TRVUserLocationInfo()); // no fix any more
    ASSERT_EQ(form()->regionCell()->regionTextField()->text(), QStringLiteral("广东省 深圳市 南山区"));
    // The street is typed again after the empty fix so that the region is the only thing lacking.
    // With an empty street the alert would name the street, which is checked later.
    typeInto(form()->addressCell()->textField(), QStringLiteral("科苑路15号"));
    save();
    EXPECT_EQ(alertText(), QStringLiteral("提示/选择地区必填"));
    // The log was not cleared in this test, so this covers the time since the form was opened too.
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.userAddress")));
}

TEST_F(AddressBookFormTest, ALandlineGetsItsDashAndIsSavedSplit)
{
    // Stored before the form opens, one code of three digits and one of four, so the place of the
    // dash has to come from the code and not from a fixed length.
    knownAreaCodes({QStringLiteral("010"), QStringLiteral("0755")});
    ASSERT_TRUE(openNewForm(1));
    typeInto(form()->nameMobeilCell()->nameTextField(), QStringLiteral("王小明"));
    ASSERT_TRUE(ui::user::tap(form()->nameMobeilCell()->mobileTitleButton()));
    auto* chooser = window->findChild<TRVAddressBookContectPickerView*>();
    ASSERT_TRUE(chooser);
    // The shared popover: dimmed, with a shadow, the chooser's corners rounded, just under the button.
    auto* kindPopover = qobject_cast<TRVPopoverView*>(chooser->parentWidget());
    ASSERT_TRUE(kindPopover);
    // The shadow is cast by the chooser's own rectangle, while the popover around it takes care of
    // the dimming.
    EXPECT_EQ(kindPopover->shadowRect().size(), chooser->size());
    EXPECT_EQ(chooser->layer().cornerRadius, 2);
    ui::Button* kindButton = form()->nameMobeilCell()->mobileTitleButton();
    // Both points are in screen coordinates, as the two widgets have different parents. A y equal
    // to the button's height is the row just below its last one, so the chooser touches the button
    // without covering it.
    EXPECT_EQ(chooser->mapToGlobal(QPoint(0, 0)).y(), kindButton->mapToGlobal(QPoint(0, kindButton->height())).y());
    snapshot(QStringLiteral("addressbook-form-number-kind.png"));
    ASSERT_TRUE(ui::user::tap(window->findChild<TRVAddressBookContectPickerView*>()->phoneButton()));
    ui::user::settle();
    EXPECT_FALSE(form()->isMobile());
    EXPECT_EQ(form()->nameMobeilCell()->mobileTitleButton()->title(), QStringLiteral("固话"));
    EXPECT_TRUE(form()->nameMobeilCell()->telephoneTextField()->isVisible());
    EXPECT_EQ(form()->nameMobeilCell()->nameTextField()->text(), QStringLiteral("王小明")) << "kept";

    ui::TextField* landline = form()->nameMobeilCell()->telephoneTextField();
    // The letter and the blank are refused, which leaves 075512345678; 0755 is a known code, so
    // the dash goes in after the fourth digit.
    typeInto(landline, QStringLiteral("0755a 12345678"));
    EXPECT_EQ(landline->text(), QStringLiteral("0755-12345678")) << "letters and blanks refused";
    locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                     QStringLiteral("科苑路"), QStringLiteral("15号")));
    save();
    const auto sent = server->requestLog().last(QStringLiteral("qubix.userAddress"));
    ASSERT_TRUE(sent);
    // The number is split at the dash: 0755 goes as `qh` and 12345678 as `phone`, neither carrying
    // the dash.
    EXPECT_EQ(sent->params.value(QStringLiteral("qh")).toString(), QStringLiteral("0755"));
    EXPECT_EQ(sent->params.value(QStringLiteral("phone")).toString(), QStringLiteral("12345678"));
    // An absent parameter also reads as an empty string here, so the check holds whether `mobile`
    // is sent empty or left out.
    EXPECT_EQ(sent->params.value(QStringLiteral("mobile")).toString(), QString()) << "only the chosen kind goes";
    // First the delay, after which the form goes back, then the wait for the list to read its book
    // again; the rows are compared only after both.
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    EXPECT_EQ(top(), list);
    EXPECT_EQ(rowTexts(list).first(), QStringLiteral("王小明|0755-12345678|广东省深圳市南山区科苑路15号"));
}

namespace {

// A contact with a work number and a mobile one.
platform::Contact wangXiaoming()
{
    // Names and numbers are kept as a phone's contacts hold them, so the form has work to do. The
    // family name goes first, giving 王小明. "+86 755 1234 5678" loses the country code and gains the
    // leading 0, giving 0755-12345678, and "138 0013 8000" loses its blanks. The order of the
    // numbers is the order of the picker's rows: 0 is work, 1 is the mobile.
    platform::Contact person;
    person.firstName = QStringLiteral("小明");
    person.lastName = QStringLiteral("王");
    person.phones = {{QStringLiteral("1"), QStringLiteral("work"), QStringLiteral("+86 755 1234 5678")},
                     {QStringLiteral("2"), QStringLiteral("cell"), QStringLiteral("138 0013 8000")}};
    return person;
}

} // namespace

TEST_F(AddressBookFormTest, AContactFillsTheNameAndTheNumber)
{
    kits.contacts.setContacts({wangXiaoming()});
    knownAreaCodes({QStringLiteral("010"), QStringLiteral("0755")});
    ASSERT_TRUE(openNewForm(1));
    // Both picks are made in the same form. The first turns it from mobile to landline and the
    // second turns it back, so the kind has to follow the chosen number in both directions.
    const struct
    {
        int row;
        bool mobile;
        QString shown;
    } picks[] = {{0, false, "0755-12345678"}, {1, true, "13800138000"}};
    for (const auto& pick : picks) {
        ASSERT_TRUE(ui::user::tap(form()->nameMobeilCell()->addressBookButton()));
        // The contacts come up after the delay, so the picker is looked for only afterwards.
        advance(TRVPageUtility::DelayMs);
        auto* picker = window->findChild<TRVContactPickerViewController*>();
        ASSERT_TRUE(picker);
        snapshot(QStringLiteral("addressbook-contact-picker.png"));
        ASSERT_TRUE(ui::user::tap(picker->tableview()->cellForRow({0, pick.row})));
        advance(TRVPageUtility::DelayMs);
        ASSERT_TRUE(form());
        EXPECT_EQ(form()->nameMobeilCell()->nameTextField()->text(), QStringLiteral("王小明"));
        EXPECT_EQ(form()->isMobile(), pick.mobile);
        // The field is chosen by the expected kind; the other one is hidden and not checked.
        ui::TextField* number = pick.mobile ? form()->nameMobeilCell()->mobileTextField()
                                            : form()->nameMobeilCell()->telephoneTextField();
        EXPECT_EQ(number->text(), pick.shown);
    }
}

TEST_F(AddressBookFormTest, TheContactsHandOverTheFirstTapOnlyBeforeTheyClose)
{
    kits.contacts.setContacts({wangXiaoming()});
    knownAreaCodes({QStringLiteral("0755")});
    ASSERT_TRUE(openNewForm(1));
    const struct
    {
        const char* second;
        // A function and not a widget, because each round has a new picker and the thing to tap
        // belongs to it.
        std::function<QWidget*(TRVContactPickerViewController*)> target;
    } cases[] = {
        {"the other number", [](TRVContactPickerViewController* picker) { return picker->tableview()->cellForRow({0, 0}); }},
        {"cancel", [](TRVContactPickerViewController* picker) { return picker->navigationItem()->leftItem()->view(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        ASSERT_TRUE(ui::user::tap(form()->nameMobeilCell()->addressBookButton()));
        advance(TRVPageUtility::DelayMs);
        // A QPointer turns null if the picker is deleted on closing, so it can still be asked
        // about after the delay.
        QPointer<TRVContactPickerViewController> picker = window->findChild<TRVContactPickerViewController*>();
        ASSERT_TRUE(picker);
        ASSERT_TRUE(ui::user::tap(picker->tableview()->cellForRow({0, 1})));
        // No time is advanced between the two taps, so the second one reaches contacts that have
        // already handed over a number and are about to close.
        ASSERT_TRUE(ui::user::tap(c.target(picker))) << "the contacts stay 0.1 s";
        advance(TRVPageUtility::DelayMs);
        ASSERT_TRUE(form());
        // Counts as closed when the picker is deleted, its view is unloaded or its view is hidden.
        EXPECT_FALSE(picker && picker->isViewLoaded() && picker->view()->isVisible()) << "the contacts closed";
        // Row 0 would have switched the form to the landline and cancel would have brought no
        // number, so the mobile number shows that the first tap was the one that counted.
        EXPECT_TRUE(form()->isMobile());
        EXPECT_EQ(form()->nameMobeilCell()->mobileTextField()->text(), QStringLiteral("13800138000"));
    }
}

TEST_F(AddressBookFormTest, LoggedOutAValidEntryIsAnnouncedNotStored)
{
    // Opened while nobody is stored: a form opened for a member goes with
    // the member when that member logs out.
    TRVPersistentManager::getInstance().logout();
    // A receiver form from a list in manage mode: being logged out is enough for the entry to be
    // announced, without the first-address step.
    ASSERT_TRUE(openNewForm(1));
    ASSERT_NO_FATAL_FAILURE(fillSample());
    server->requestLog().clear();
    save();
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name(), QStringLiteral("王小明"));
    // The address holds street and number; the region is not part of this text.
    EXPECT_EQ(announced.first().address(), QStringLiteral("科苑路15号"));
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.userAddress")));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top(), list);
}

// A first address from a pick-mode list: only this form's own save moves it on,
// then the book is read again, the entry announced once, and the stack goes
// back past the list.
TEST_F(AddressBookFormTest, TheFirstAddressStepActsOnlyOnItsOwnSave)
{
    // The receivers are emptied before the list is opened, because the form counts as the
    // first-address step when its book has no entry and the list is there to pick from.
    ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM address_book WHERE addressType = 'R'")));
    ASSERT_TRUE(openNewForm(1, TRVAddressBookViewController::PickMode));
    EXPECT_TRUE(form()->isFirstAddressBook());

    // Another form's save is heard first.
    TRVAddressBookAddOutputUIData other;
    other.setStatus(QStringLiteral("1"));
    // The answer is handed straight to the facade without a request, so the form hears a finished
    // save that it did not ask for.
    facade.facade.TRVDataController_AddAddressBookDidFinished(&other);
    waitIdle();
    // A form that took this answer for its own would leave only after the delay, so the time has
    // to pass before "the form stays" means anything.
    advance(TRVPageUtility::DelayMs);
    EXPECT_TRUE(announced.isEmpty());
    ASSERT_TRUE(form()) << "the form stays";

    ASSERT_NO_FATAL_FAILURE(fillSample());
    save();
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name(), QStringLiteral("王小明"));
    // 1 is the receivers' book, the one this form was opened for.
    EXPECT_EQ(announced.first().addressBookType(), 1);
    // `opener` is the screen below the list, so two screens have gone: the form and the list.
    EXPECT_EQ(top(), opener) << "back past the list";
    EXPECT_EQ(serverNames(QStringLiteral("R")), QStringList{QStringLiteral("王小明")});
}

// Two address screens alive, the first form's request held at the stand-in
// server: another screen's answer of the same kind arrives first and the form
// stays where it is; then its own answer arrives and the form moves on.
TEST_F(AddressBookFormTest, AnotherScreensAnswerLeavesTheWaitingFormWhereItIs)
{
    struct Case
    {
        const char* what;
        const char* held; // the server method of the form's request
        int mode;         // the list the form was opened from
        bool secondSaves; // another form saves (refused), or another list reads book 1
    };
    // In the first case the save itself is held. In the second the save is answered and the form
    // then waits for the page it asks for afterwards, so the two rounds stop it at different
    // steps.
    const Case cases[] = {
        {"its save", "qubix.userAddress", TRVAddressBookViewController::ManageMode, true},
        {"its re-read of the book after a first address", "qubix.addressPage",
         TRVAddressBookViewController::PickMode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        announced.clear();
        ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM address_book WHERE addressType = 'R'")));
        TRVAddressBookDetailViewController* first = openNewForm(1, c.mode);
        ASSERT_TRUE(first);
        typeInto(first->nameMobeilCell()->nameTextField(), QStringLiteral("王小明"));
        typeInto(first->nameMobeilCell()->mobileTextField(), QStringLiteral("13800138000"));
        locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                         QStringLiteral("科苑路"), QStringLiteral("15号")));
        ASSERT_TRUE(server->faults().apply(QString::fromLatin1(c.held) + QStringLiteral("=hold")));
        ASSERT_TRUE(ui::user::tap(first->completeBarButton()));
        // After a first address the list beneath asks for its rows too; both wait.
        const int held = c.secondSaves ? 1 : 2;
        TRVHttpQueue& queue = facade.service.httpQueue();
        // True when the held replies are the only requests still under way: as many held as
        // expected and no other operation in the queue. Each try settles the screen first, so that
        // pending events can start or end requests. It is used again below to see that the other
        // screen has its answer while the first form still waits.
        const auto onlyHeldOut = [&] {
            ui::user::settle();
            return server->heldReplies() == held && queue.activeOperationCount() == held;
        };
        ASSERT_TRUE(testing_support::waitUntil(onlyHeldOut))
            << server->heldReplies() << " held, " << queue.activeOperationCount() << " out";
        // Noted and compared later rather than expected to have a certain value; what matters is
        // that the other screen's answer does not change it.
        const bool buttonWhileWaiting = first->completeBarButton()->isEnabled();
        // Ends the holding for new requests only. Replies already held stay so until
        // releaseHeld(), which lets the other screen be answered first.
        server->faults().clearAll();

        // The second screen must cause an answer of the kind the first form waits for: the
        // senders' book leads to another form with its save, while the receivers' book is itself
        // the same read.
        auto* other = new TRVAddressBookViewController(c.secondSaves ? 0 : 1, TRVAddressBookViewController::ManageMode);
        TRVPageUtility::pushViewController(other, opener, false);
        ASSERT_TRUE(testing_support::waitUntil(onlyHeldOut));
        if (c.secondSaves) {
            other->addButtonTouched();
            ui::user::settle();
            TRVAddressBookDetailViewController* second = form();
            ASSERT_TRUE(second && second != first);
            typeInto(second->nameMobeilCell()->nameTextField(), QStringLiteral("李四"));
            typeInto(second->nameMobeilCell()->mobileTextField(), QStringLiteral("13900139000"));
            locateAt(located(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"),
                             QStringLiteral("科苑路"), QStringLiteral("16号")));
            // This save is refused while the first form's save is still held, so a failure is what
            // the first form might wrongly take for its own.
            ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.userAddress=close")));
            ASSERT_TRUE(ui::user::tap(second->completeBarButton()));
            ASSERT_TRUE(testing_support::waitUntil([&] { return !ui::user::choicesOnScreen().isEmpty(); }));
            ASSERT_TRUE(testing_support::waitUntil(onlyHeldOut));
        }
        // Gives a form that was moved by mistake the time to go, before the stack is looked at.
        advance(TRVPageUtility::DelayMs);
        EXPECT_TRUE(navigation->viewControllers().contains(first)) << "another screen's answer";
        EXPECT_EQ(first->completeBarButton()->isEnabled(), buttonWhileWaiting);
        EXPECT_TRUE(announced.isEmpty());
        if (c.secondSaves) {
            EXPECT_EQ(ui::user::choicesOnScreen().size(), 1) << "the refusal is told once, by its own form";
            ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        }
        // Back to the first form, which waits still.
        navigation->popToViewController(first, false);
        ui::user::settle();

        // The refusal set for the second form is lifted before the held replies go out, so the
        // requests that follow them are answered normally.
        server->faults().clearAll();
        server->releaseHeld();
        waitIdle();
        advance(TRVPageUtility::DelayMs);
        EXPECT_FALSE(navigation->viewControllers().contains(first)) << "its own answer moved it on";
        // A save in manage mode announces nothing, while a first address from a pick-mode list is
        // announced once.
        EXPECT_EQ(announced.size(), c.secondSaves ? 0 : 1);
        // 李四 cannot be here for two reasons: that form belonged to the senders' book and its save
        // was refused.
        EXPECT_EQ(serverNames(QStringLiteral("R")), QStringList{QStringLiteral("王小明")});
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(AddressBookFormTest, ThePrivateAddressNoteOpensAndCloses)
{
    // The note is offered on the sender's form; the receiver's has no section for it.
    ASSERT_TRUE(openNewForm(0));
    ASSERT_TRUE(ui::user::tap(form()->anZhiBaoButton()));
    auto* note = window->findChild<TRVAnZhiBaoView*>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->size(), QSize(TRVAnZhiBaoView::Width, TRVAnZhiBaoView::Height));
    auto* notePopover = qobject_cast<TRVPopoverView*>(note->parentWidget());
    ASSERT_TRUE(notePopover) << "the shared popover, with its shadow";
    EXPECT_EQ(notePopover->shadowRect().size(), note->size());
    EXPECT_EQ(note->layer().cornerRadius, 5);
    EXPECT_EQ(note->geometry().center(), notePopover->rect().center()) << "centred";
    EXPECT_EQ(note->titleLabel()->text(), QStringLiteral("安址宝"));
    EXPECT_TRUE(note->tipTextView()->text().contains(QStringLiteral("虚拟地址编码")));
    // One company, one number: the note names the hotline the member tab calls.
    EXPECT_EQ(phoneNumbersIn(note->tipTextView()->text()),
              QStringList{TRVDataControllerManager::getInstance().hotline().value(0)});
    // Its first paragraph is indented by a tab stop of the phone, its next
    // lines start at the view's edge, all clear of the note's frame.
    const QTextLayout* paragraph = note->tipTextView()->document()->begin().layout();
    ASSERT_GE(paragraph->lineCount(), 2);
    // cursorToX(1) is the place behind the first character, the tab, and so where the first line's
    // words begin. Taking away the start of the second line leaves the width of the indent, which
    // may differ from the tab interval by half a pixel.
    EXPECT_NEAR(paragraph->lineAt(0).cursorToX(1) - paragraph->lineAt(1).cursorToX(paragraph->lineAt(1).textStart()),
                ui::TextView::TabInterval, 0.5);
    // textsCrowded() goes over the whole window, form included; the loop picks out the faults that
    // name the note's text.
    for (const QString& fault : textsCrowded(window.get()))
        EXPECT_FALSE(fault.contains(QLatin1String("'tipTextView'"))) << fault.toStdString();
    snapshot(QStringLiteral("addressbook-anzhibao-note.png"));
    ASSERT_TRUE(ui::user::tap(note));
    // The note fades out after the tap and is gone from the window only when the fade has ended.
    advance(ui::Overlay::FadeMs);
    EXPECT_FALSE(window->findChild<TRVAnZhiBaoView*>());

    // Of the given rectangle only the corner counts: at (10, 20) with 50 by 50 the view still
    // becomes 300 by 389.
    const TRVAnZhiBaoView made(QRect(10, 20, 50, 50));
    EXPECT_EQ(made.geometry(), QRect(10, 20, 300, 389));
    EXPECT_EQ(made.titleLabel()->text(), QStringLiteral("安址宝"));
}

TEST_F(AddressBookFormTest, SpokenWordsGoWhereTheCaretWas)
{
    ASSERT_TRUE(openNewForm(1));
    ui::TextField* detail = form()->addressCell()->textField();
    typeInto(detail, QStringLiteral("南山区1号"));
    // The text has five characters and the caret stands behind the last, so two steps left put it
    // at 3, between 南山区 and 1号.
    ui::user::pressKey(detail, Qt::Key_Left);
    ui::user::pressKey(detail, Qt::Key_Left);
    ASSERT_EQ(detail->cursorPosition(), 3);
    const QList<ui::BarButtonItem*> items = form()->toolbar()->items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1]->title(), QStringLiteral("试试语音输入吧！"));
    // Tapped without going back to the field, so the form has to know by itself where the caret
    // was.
    ASSERT_TRUE(ui::user::tap(items[1]->view()));
    platform::fakes::FakeSpeechRecognizer* recognizer = kits.speech.lastRecognizer();
    ASSERT_TRUE(recognizer);
    EXPECT_EQ(recognizer->starts(), 1);
    ASSERT_TRUE(recognizer->hear(QStringLiteral("科技园")));
    ui::user::settle();
    EXPECT_EQ(detail->text(), QStringLiteral("南山区科技园1号"));
    // The caret moves behind the inserted words: 3 before them and 3 characters in 科技园 make 6.
    EXPECT_EQ(detail->cursorPosition(), 6);
    // The entry holds the new text at once, without waiting for the editing to end; a save right
    // after speaking would otherwise send the old address.
    EXPECT_EQ(form()->addressBookData().address(), QStringLiteral("南山区科技园1号"));
    EXPECT_GE(recognizer->cancels(), 1) << "one result is enough";
}

TEST_F(AddressBookFormTest, AFailedSaveIsToldAndTheFormStays)
{
    struct Case
    {
        const char* what;
        bool existing;
        QString alert;
    };
    // The part before the slash tells which of the two requests failed; the reason after it is the
    // same for both.
    const Case cases[] = {
        {"adding", false, "添加地址失败/网络异常"},
        {"changing", true, "更新地址失败/网络异常"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list = openList(0, TRVAddressBookViewController::ManageMode);
        // An entry from the book comes with its fields filled, so only the new form needs the
        // sample.
        if (c.existing) {
            ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 0})));
        } else {
            list->addButtonTouched();
            ASSERT_NO_FATAL_FAILURE(fillSample());
        }
        ASSERT_TRUE(form());
        // The server answers, but with something that cannot be read, and the form reports it as a
        // network fault.
        ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.userAddress=garbage")));
        save();
        EXPECT_EQ(alertText(), c.alert);
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        // A successful save sends the form back after this delay, so the time is let pass to show
        // that a failed one does not.
        advance(TRVPageUtility::DelayMs);
        ASSERT_TRUE(form()) << "the form stays with its contents";
        // The button has to come back and the loading view has to go, or the user could not try
        // again with the contents still there.
        EXPECT_TRUE(form()->completeBarButton()->isEnabled());
        EXPECT_FALSE(form()->loadingView() && form()->loadingView()->isVisible());
        server->faults().clearAll();
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(AddressBookFormTest, ReturnMovesThroughTheFields)
{
    ASSERT_TRUE(openNewForm(1));
    TRVAddressBookDetailNameMobeilCell* name = form()->nameMobeilCell();
    typeInto(name->nameTextField(), QStringLiteral("王小明"));
    ui::user::pressKey(name->nameTextField(), Qt::Key_Return);
    EXPECT_TRUE(ui::Keyboard::shared().isFirstResponder(name->mobileTextField()));
    // Typed without a tap, because Return has already moved the focus here. typeInto() would tap
    // the field and so hide a Return that went nowhere.
    ui::user::type(name->mobileTextField(), QStringLiteral("13800138000"));
    ui::user::pressKey(name->mobileTextField(), Qt::Key_Return);
    EXPECT_TRUE(ui::Keyboard::shared().isFirstResponder(form()->addressCell()->textField()));
    ui::user::pressKey(form()->addressCell()->textField(), Qt::Key_Return);
    // The address is the last field, so Return moves nowhere and just ends the editing.
    EXPECT_FALSE(ui::Keyboard::shared().isFirstResponder(form()->addressCell()->textField()));
    EXPECT_EQ(form()->addressBookData().mobile(), QStringLiteral("13800138000")) << "kept when editing ends";
}

TEST(AddressFormCellsTest, CellsStartDisabledAndReportTapsOnlyWithABlock)
{
    // The cells are made by themselves, without a form or a window, so these are their states
    // before a form sets them up.
    TRVAddressBookDetailNameMobeilCell name;
    // The cell's own title; a new sender's form shows "姓名" in its place.
    EXPECT_EQ(name.nameTitleLabel()->text(), QStringLiteral("联系人"));
    EXPECT_FALSE(name.editEnabled());
    EXPECT_FALSE(name.nameTextField()->isEnabled());
    EXPECT_EQ(name.nameTextField()->palette().color(QPalette::Text), TRVAddressBookDetailCell::titleColor());
    name.setEditEnabled(true);
    EXPECT_TRUE(name.nameTextField()->isEnabled());
    EXPECT_EQ(name.nameTextField()->palette().color(QPalette::Text), TRVAddressBookDetailCell::enabledTextColor());
    EXPECT_EQ(name.addressBookButton()->title(), QStringLiteral("选择联系人"));

    struct Case
    {
        bool isMobile;
        QString title;
    };
    // Landline comes first and mobile second, so the switch is seen in both directions and the
    // cell is left on mobile.
    for (const Case& c : {Case{false, QStringLiteral("固话")}, Case{true, QStringLiteral("手机")}}) {
        SCOPED_TRACE(c.title.toStdString());
        name.setIsMobile(c.isMobile);
        EXPECT_EQ(name.mobileTitleButton()->title(), c.title);
        // isVisibleTo() asks whether the field would show if the cell did. isVisible() would be
        // false for both fields, as the cell is never shown.
        EXPECT_EQ(name.mobileTextField()->isVisibleTo(&name), c.isMobile);
        EXPECT_EQ(name.telephoneTextField()->isVisibleTo(&name), !c.isMobile);
    }

    // Without blocks the buttons do nothing; with them they report.
    name.mobileTitleButton()->click();
    int typeTaps = 0;
    name.setBlock([&](QRect) { ++typeTaps; });
    name.mobileTitleButton()->click();
    // One and not two: the click made before the block was set is not delivered later.
    EXPECT_EQ(typeTaps, 1);

    TRVAddressBookDetailRegionCell region;
    EXPECT_EQ(region.titleLabel()->text(), QStringLiteral("所在地区"));
    region.setAutoSetRegionButtonEnable(false);
    EXPECT_FALSE(region.autoSetRegionButton()->isEnabled());
    // Enabled again before the clicks below, so that a count of one is down to the block and not
    // to a disabled button.
    region.setAutoSetRegionButtonEnable(true);
    EXPECT_TRUE(region.autoSetRegionButton()->isEnabled());
    region.autoSetRegionButton()->click();
    int located = 0;
    region.setAutoRegionBlock([&] { ++located; });
    region.autoSetRegionButton()->click();
    EXPECT_EQ(located, 1);

    TRVAddressBookDetailDeleteCell remove;
    EXPECT_EQ(remove.titleLabel()->textColor(), QColor(235, 29, 33));
}

// The book applies at once only the saves of the forms it opened. Another
// screen's save (the order form's address form, say) leaves a book waiting for
// its next page alone, and shows when the book next comes into view.
TEST_F(AddressBookFormTest, TheBookReloadsForItsOwnFormsSaveAndShowsOtherSavesWhenItAppears)
{
    // Single digits keep the patterns whole: entry 3 is 寄3 with 13700000003, saved at 10:03. With
    // the entry the book already has there are six senders, of which the first page shows five, so
    // one is left for the second page.
    for (int i = 1; i <= 5; ++i)
        serverEntry(QStringLiteral("S"), QStringLiteral("寄%1").arg(i), QStringLiteral("1370000000%1").arg(i),
                    QStringLiteral("2026-12-11 10:0%1:00").arg(i));
    list = openList(0, TRVAddressBookViewController::ManageMode);
    ASSERT_EQ(list->addressBookList().size(), 5);
    ui::TableView* table = list->tableview();

    // Pulled up: the book waits for its second page, held at the server.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("qubix.addressPage=hold")));
    // Scrolled to the end first; the drag then pulls 150 pixels further up, from 400 to 250, which
    // asks for the next page.
    table->setContentOffset(table->maximumOffset());
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 400), QPoint(160, 250)));
    ASSERT_TRUE(testing_support::waitUntil([&] {
        ui::user::settle();
        return server->heldReplies() == 1;
    }));
    // The page asked for stays held while later requests are answered. Its request is also wiped
    // from the log, so whatever address page is logged from here on is a reload.
    server->faults().clearAll();
    server->requestLog().clear();
    TRVAddressBookAddOutputUIData elsewhere;
    elsewhere.setStatus(QStringLiteral("1"));
    // Comes from no form of this book, and arrives while the second page is still on its way.
    facade.facade.TRVDataController_AddAddressBookDidFinished(&elsewhere);
    server->releaseHeld();
    waitIdle();
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("qubix.addressPage"))) << "the book starts no reload";
    // Five from the first page and one from the second; a reload at this point would have started
    // again from page 1.
    EXPECT_EQ(list->addressBookList().size(), 6) << "the page it waited for";

    // What the other screen saved shows once the book is back in view.
    serverEntry(QStringLiteral("S"), QStringLiteral("别处"), QStringLiteral("13600000000"),
                QStringLiteral("2026-12-12 09:00:00"));
    // Back to the top, so that the cell tapped next is on screen.
    table->setContentOffset(QPointF(0, 0));
    // Opening an entry and leaving it by the left button, without a save, is just a way to have
    // the book go out of view and appear again.
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    ASSERT_TRUE(form());
    ASSERT_TRUE(ui::user::tap(form()->navigationItem()->leftItem()->view()));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    // Index 0 is the default entry. Behind it the newest comes first, and this one is dated a day
    // after the five above.
    EXPECT_EQ(names(list).value(1), QStringLiteral("别处")) << "next to the default entry";

    // The book's own form: its save has the book ask for its first page at
    // once, while the form is still on top.
    ASSERT_TRUE(ui::user::tap(list->navigationItem()->rightItem()->view()));
    ASSERT_TRUE(form());
    ASSERT_NO_FATAL_FAILURE(fillSample());
    server->requestLog().clear();
    save();
    ASSERT_TRUE(form()) << "the form goes back a moment later";
    // Looked up before time is advanced, so the request comes from the save itself and not from
    // the book appearing again.
    const auto asked = server->requestLog().last(QStringLiteral("qubix.addressPage"));
    ASSERT_TRUE(asked) << "the book asks again for its own form's save";
    // Page 1 means that the book is read from its start and not continued from the pages it
    // already had.
    EXPECT_EQ(asked->params.value(QStringLiteral("currentPage")).toString(), QStringLiteral("1"));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    // The entry just saved takes the place behind the default one, ahead of 别处.
    EXPECT_EQ(names(list).value(1), QStringLiteral("王小明"));
}
