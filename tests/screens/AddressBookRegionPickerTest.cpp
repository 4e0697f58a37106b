// The address form chooses its region through the shared region picker.
#include "AddressBookTestSupport.h"
#include "AddressPickerTestSupport.h"

#include "controls/Button.h"
#include "testing/Snapshot.h"

#include <QDir>

TEST_F(AddressBookScreenTest, TheFormsRegionRowOpensThePickerAndTakesTheChosenPlace)
{
    // The places below are tapped by their simplified Chinese names, so the language is set before
    // the list, the form and the picker are created.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
    TRVAddressBookViewController* list = openList(0, TRVAddressBookViewController::ManageMode);
    list->addButtonTouched();
    waitIdle();
    ASSERT_TRUE(form());
    ASSERT_TRUE(ui::user::tap(form()->regionCell()->regionButton()));
    // The tap alone need not have put the picker on the stack, so the test clock moves past the
    // page delay before top() is read.
    advance(TRVPageUtility::DelayMs);
    auto* picker = qobject_cast<TRVAddressPickerViewController*>(top());
    ASSERT_TRUE(picker) << "the region row opens the region picker";
    EXPECT_EQ(picker->moduleType(), TRVAddressPickerViewController::AddressBookModule);

    const QString folder = testing_support::outputFolder() + QStringLiteral("/address-picker");
    // The folder has to exist before the first picture is saved into it.
    QDir().mkpath(folder);
    address_picker::tapPlace(picker, "四川省");
    // Names of seven characters and more ("凉山彝族自治州", "阿坝藏族羌族自治州") beside short ones.
    EXPECT_TRUE(ui::saveViewPng(window.get(), folder + QStringLiteral("/9-sichuan-cities.png")));
    address_picker::tapPlace(picker, "成都市");
    address_picker::tapPlace(picker, "武侯区");
    // The third tap completes the place. form() is null while the picker is still on top, so the
    // clock moves on before it is asked for.
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form()) << "back on the form";
    EXPECT_EQ(form()->regionCell()->regionTextField()->text(), QStringLiteral("四川省 成都市 武侯区"));
    // The row's text and the ids behind it are checked separately, since a row could show the
    // right names over the ids of another place.
    const TRVRegionPersistentData& region = form()->engine().selectedAddress();
    EXPECT_EQ(region.province_id(), QStringLiteral("510000"));
    EXPECT_EQ(region.city_id(), QStringLiteral("028")) << "the area code Chengdu shares with Ziyang and Meishan";
    EXPECT_EQ(region.county_id(), QStringLiteral("510107"));
    EXPECT_TRUE(ui::saveViewPng(window.get(), folder + QStringLiteral("/9-address-form.png")));
}
