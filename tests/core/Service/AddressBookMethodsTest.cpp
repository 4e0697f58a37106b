// The address-book family through the service manager, against the stand-in server().
#include "ServerMethodTable.h"

#include "Service/TRVAddressBookItem.h"
#include "Service/details/protocolOperation/TRVHttpChangeAddressBookRequest.h"

namespace {

using M = TRVServiceManager;

// Takes the three fields that the cases vary. std::nullopt, or {} in a call, leaves a field null,
// while "" sets it to an empty text, and the difference matters: adding with phone "" is sent,
// adding with both phone and mobile null is refused.
TRVAddressBookItem entry(std::optional<QString> id, std::optional<QString> phone,
                         std::optional<QString> mobile)
{
    TRVAddressBookItem item;
    item.setType("S");
    item.setName("王五");
    item.setAddressBookId(std::move(id));
    item.setPhone(std::move(phone));
    item.setMobile(std::move(mobile));
    return item;
}

// The 21 entry fields and "memNo": the given ones, every other one empty.
QVariantMap entryBody(const QVariantMap& given)
{
    // Fields left null in an entry are expected in the body as empty texts, not as missing keys,
    // so the full set is laid out first.
    QVariantMap body;
    for (const char* key :
         {"addressType", "userAddressId", "fullname",    "phone",        "qh",         "extnumber",
          "mobile",      "countryName",   "countryCode", "provinceName", "provinceId", "cityName",
          "cityId",      "countyName",    "countyId",    "address",      "isDefault",  "company",
          "postCode",    "userCardNo",    "userTaxNo"})
        body.insert(key, "");
    body.insert("memNo", kSampleMember);
    // Runs last because insert() replaces the value of a key already there. With {"mobile",
    // "13500135000"} the body keeps its 22 keys and only that value changes; a misspelled key
    // would add a 23rd.
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

} // namespace

using AddressBookMethodsTest = ServerMethodTest;

// A row gives its name, the call, the callback name, then the operation and body expected; an
// empty operation with an empty body stands for a refused call. Adding and changing share one
// operation and differ in the id: adding requires it null or empty and sends userAddressId "",
// changing refuses both of those and sends the id, such as "1". An empty member number means
// logged out and is refused as well.
TEST_F(AddressBookMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    // Book numbers become letters, 0 for "S" and 1 for "R"; 2 and 5 stand for no book and are
    // refused, though the page row still expects typed("5"). Pages count from 1, so page 0 is
    // refused, and numbers travel as text. A missing country or update time is sent as "", whereas
    // a missing version or id stops the call. Deleting id "999" is sent all the same, since the
    // call does not check whether the entry exists.
    runCases({
        {"add with a mobile",
         [](M& m) {
             m.addAddressBookWithMemberNo(kSampleMember, entry(std::nullopt, std::nullopt, "13500135000"));
         },
         "OnAddAddressBook", "qubix.userAddress",
         entryBody({{"addressType", "S"}, {"fullname", "王五"}, {"mobile", "13500135000"}})},
        {"add with an empty landline only",
         [](M& m) { m.addAddressBookWithMemberNo(kSampleMember, entry("", "", std::nullopt)); },
         "OnAddAddressBook", "qubix.userAddress", entryBody({{"addressType", "S"}, {"fullname", "王五"}})},
        {"add an entry that has an id",
         [](M& m) { m.addAddressBookWithMemberNo(kSampleMember, entry("7", "", "1")); },
         "OnAddAddressBook",
         {},
         {}},
        {"add without any phone",
         [](M& m) { m.addAddressBookWithMemberNo(kSampleMember, entry({}, {}, {})); },
         "OnAddAddressBook",
         {},
         {}},
        {"add no entry",
         [](M& m) { m.addAddressBookWithMemberNo(kSampleMember, std::nullopt); },
         "OnAddAddressBook",
         {},
         {}},
        {"add while logged out",
         [](M& m) { m.addAddressBookWithMemberNo("", entry({}, {}, "1")); },
         "OnAddAddressBook",
         {},
         {}},
        {"change",
         [](M& m) { m.changeAddressBookWithMemberNo(kSampleMember, entry("1", "021-5080", std::nullopt)); },
         "OnChangeAddressBook", "qubix.userAddress",
         entryBody(
             {{"addressType", "S"}, {"userAddressId", "1"}, {"fullname", "王五"}, {"phone", "021-5080"}})},
        {"change without id",
         [](M& m) { m.changeAddressBookWithMemberNo(kSampleMember, entry(std::nullopt, "1", "1")); },
         "OnChangeAddressBook",
         {},
         {}},
        {"change with an empty id",
         [](M& m) { m.changeAddressBookWithMemberNo(kSampleMember, entry("", "1", "1")); },
         "OnChangeAddressBook",
         {},
         {}},
        {"default of the receiver book",
         [](M& m) { m.setDefaultAddressBookWithMemberNo(kSampleMember, "2", 1); },
         "SetDefaultAddressBook",
         "qubix.updateIsDefault",
         {{"memNo", kSampleMember}, {"userAddressId", "2"}, {"addressType", "R"}}},
        {"default of book 2",
         [](M& m) { m.setDefaultAddressBookWithMemberNo(kSampleMember, "2", 2); },
         "SetDefaultAddressBook",
         {},
         {}},
        {"default without id",
         [](M& m) { m.setDefaultAddressBookWithMemberNo(kSampleMember, "", 0); },
         "SetDefaultAddressBook",
         {},
         {}},
        {"delete",
         [](M& m) { m.deleteAddressBookWithMemberNo(kSampleMember, "2"); },
         "OnDeleteAddressBook",
         "qubix.deleteAddress",
         {{"memNo", kSampleMember}, {"userAddressId", "2"}},
         {{"ids", QStringList{"2"}}}},
        {"delete an entry that is not there",
         [](M& m) { m.deleteAddressBookWithMemberNo(kSampleMember, "999"); },
         "OnDeleteAddressBook",
         "qubix.deleteAddress",
         {{"memNo", kSampleMember}, {"userAddressId", "999"}},
         {{"ids", QStringList{"999"}}}},
        {"delete without id",
         [](M& m) { m.deleteAddressBookWithMemberNo(kSampleMember, QString()); },
         "OnDeleteAddressBook",
         {},
         {}},
        {"a page of the receiver book",
         [](M& m) { m.queryAddressBookWithMemberNo(kSampleMember, 1, 5, 1); },
         "OnGetAddressBook",
         "qubix.addressPage",
         {{"memNo", kSampleMember}, {"addressType", "R"}, {"currentPage", "1"}, {"pageSize", "5"}},
         typed("R")},
        {"page 0 of the sender book",
         [](M& m) { m.queryAddressBookWithMemberNo(kSampleMember, 0, 5, 0); },
         "OnGetAddressBook",
         {},
         {},
         typed("S")},
        {"a page of book 5",
         [](M& m) { m.queryAddressBookWithMemberNo(kSampleMember, 1, 5, 5); },
         "OnGetAddressBook",
         {},
         {},
         typed("5")},
        {"a page while logged out",
         [](M& m) { m.queryAddressBookWithMemberNo("", 1, 5, 1); },
         "OnGetAddressBook",
         {},
         {},
         typed("R")},
        {"region changes, no country",
         [](M& m) { m.getAlterationAddressBook("20261201", QString()); },
         "OnGetAlerationAddressBook",
         "qubix.rangeAlter",
         {{"countryCode", ""}, {"address_db_ver", "20261201"}}},
        {"region changes without version",
         [](M& m) { m.getAlterationAddressBook("", "CN"); },
         "OnGetAlerationAddressBook",
         {},
         {}},
        {"three-in-one cities, first time",
         [](M& m) { m.getThreeInOneCityWithUpdateTime(QString()); },
         "OnGetThreeInOneCity",
         "threeInOneCity",
         {{"updateTime", ""}}},
    });
}

// Building the body needs texts where the entry has nulls. The request must fill those in on an
// entry of its own, or a caller that reuses its entry would find null fields turned into empty
// ones.
TEST_F(AddressBookMethodsTest, TheRequestCompletesItsOwnCopyOfTheEntry)
{
    const TRVAddressBookItem item = entry(std::nullopt, std::nullopt, "13500135000");
    // The request is created directly, not through addAddressBookWithMemberNo(), so that its entry
    // can be inspected. The class named for changing also serves adding, through this separate
    // factory.
    const auto request =
        TRVHttpChangeAddressBookRequest::initAddAddressBookWithTarget(&manager(), kSampleMember, item);
    // Has to come before the checks, which compare both entries as they stand once the body has
    // been built. A result without a value would mean that the entry was refused, and the test
    // stops here.
    ASSERT_TRUE(request->createJsonData().has_value());
    EXPECT_FALSE(item.addressBookId().has_value()) << "the caller's entry keeps its null fields";
    EXPECT_FALSE(item.phone().has_value());
    // value_or("none") separates the two cases: a field still null would read "none", so "" proves
    // that it was set to an empty text.
    EXPECT_EQ(request->addressBookItem().addressBookId().value_or("none").toStdString(), "");
    EXPECT_EQ(request->addressBookItem().phone().value_or("none").toStdString(), "");
    // A field that already had a value must come through the filling unchanged.
    EXPECT_EQ(request->addressBookItem().mobile().value_or("none").toStdString(), "13500135000");
}
