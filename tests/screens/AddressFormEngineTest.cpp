// The address form's logic without its widgets: the record a save sends, the
// checks, the located region and contacts.
#include "UI/Common/AddressForm/TRVAddressFormEngine.h"

#include "DataController/TRVUserLocationInfo.h"

#include <gtest/gtest.h>

namespace {

using Field = TRVAddressFormEngine::Field;

// An entry as the book would hand it over for a change. Company and post code have no counterpart
// among the fields filled in below, so they show what a save carries over from the stored entry.
TRVAddressBookItemOutputUIData storedEntry()
{
    TRVAddressBookItemOutputUIData entry;
    entry.setAddressBookID(QStringLiteral("42"));
    entry.setAddressBookType(0);
    entry.setPhoneType(QStringLiteral("M"));
    entry.setName(QStringLiteral("张三"));
    entry.setMobile(QStringLiteral("13800138000"));
    entry.setCompany(QStringLiteral("澜迅"));
    entry.setPostCode(QStringLiteral("200120"));
    entry.setCountryID(QStringLiteral("CN"));
    entry.setProvinceID(QStringLiteral("310000"));
    entry.setProvinceName(QStringLiteral("上海市"));
    entry.setCityName(QStringLiteral("上海市"));
    entry.setCountyName(QStringLiteral("浦东新区"));
    entry.setAddress(QStringLiteral("张江路88号"));
    entry.setIsDefault(true);
    return entry;
}

// A complete mobile form. Name and street number differ from storedEntry (张三丰 for 张三, 99号 for
// 88号), so a test can tell which of the two a result came from. The landline stays empty.
TRVAddressFormEngine::Fields filled()
{
    TRVAddressFormEngine::Fields fields;
    fields.name = QStringLiteral("张三丰");
    fields.mobile = QStringLiteral("13800138000");
    fields.region = QStringLiteral("上海市 上海市 浦东新区");
    fields.detail = QStringLiteral("张江路99号");
    fields.isDefault = true;
    return fields;
}

// A full location fix. Street and number are kept apart here because the engine is expected to
// join them.
TRVUserLocationInfo shenzhen()
{
    TRVUserLocationInfo here;
    here.setProvince(QStringLiteral("广东省"));
    here.setCity(QStringLiteral("深圳市"));
    here.setDistrict(QStringLiteral("南山区"));
    here.setStreet(QStringLiteral("科苑路"));
    here.setNumber(QStringLiteral("15号"));
    return here;
}

} // namespace

TEST(AddressFormEngineTest, ABlankEntryIsAMobileEntryOfItsBook)
{
    // With nothing to change, the engine builds its own entry. The 1 is the book, and it must come
    // back as the entry's addressBookType.
    const TRVAddressFormEngine engine(TRVAddressRegionPolicy::mainland(), 1, std::nullopt);
    EXPECT_TRUE(engine.isMobile());
    EXPECT_EQ(engine.entry().phoneType(), QStringLiteral("M"));
    EXPECT_EQ(engine.entry().addressBookType(), 1);
    // An absent optional does not compare equal to an empty string, so this line tells a blank
    // name from a missing one.
    EXPECT_EQ(engine.entry().name(), QString()) << "empty, not none";
    EXPECT_FALSE(engine.regionText());
    EXPECT_TRUE(engine.allowAutoLocation());
}

TEST(AddressFormEngineTest, ASaveSendsTheChangeOrTheNewEntry)
{
    // One row for each value of the flag that inputData takes. The engine is set up alike in both,
    // from a stored entry with id 42, so the differences in id and company come from the flag
    // alone.
    struct Case
    {
        const char* what;
        bool existing;
        QString id;
        QString name;
        QString address;
        QString company;
    };
    const Case cases[] = {
        {"a change keeps the id, takes the fields and keeps company and post code", true, "42", "张三丰", "张江路99号",
         "澜迅"},
        {"a new entry takes the entry and no company", false, "", "张三丰", "张江路99号", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVAddressFormEngine engine(TRVAddressRegionPolicy::mainland(), 0, storedEntry());
        // The form's fields go into the entry first, and the save then reads the entry and the
        // fields together.
        engine.update(filled());
        const TRVAddressBookItemInputUIData data = engine.inputData(c.existing, filled());
        EXPECT_EQ(data.type(), 0);
        EXPECT_EQ(data.addressBookID(), c.id);
        EXPECT_EQ(data.name(), c.name);
        EXPECT_EQ(data.address(), c.address);
        EXPECT_EQ(data.company(), c.company);
        // The fields hold the region only as text, so the id has to come from the stored entry and
        // survive update().
        EXPECT_EQ(data.provinceID(), QStringLiteral("310000"));
        EXPECT_TRUE(data.isDefault());
        EXPECT_EQ(data.mobile(), QStringLiteral("13800138000"));
    }
}

// Switching the number kind keeps both texts in the form, but only the chosen
// kind's number is sent.
TEST(AddressFormEngineTest, OnlyTheChosenNumberKindIsSent)
{
    // The engine starts as a mobile entry, so the first save must leave out the landline although
    // the form holds one.
    TRVAddressFormEngine engine(TRVAddressRegionPolicy::mainland(), 1, std::nullopt);
    TRVAddressFormEngine::Fields fields = filled();
    fields.landline = QStringLiteral("0755-12345678");
    engine.update(fields);
    TRVAddressBookItemInputUIData data = engine.inputData(false, fields);
    EXPECT_EQ(data.mobile(), QStringLiteral("13800138000"));
    EXPECT_EQ(data.phone(), QString());
    EXPECT_EQ(data.areaCode(), QString());

    // Kind 1 is the landline and turns the phone type from M to P. 0755-12345678 is then sent in
    // two parts, 0755 and 12345678, and the mobile is left empty.
    engine.chooseNumberKind(1);
    EXPECT_EQ(engine.entry().phoneType(), QStringLiteral("P"));
    // The same fields are passed again without another update(): which number is sent depends on
    // the kind the engine holds, not on the texts.
    data = engine.inputData(false, fields);
    EXPECT_EQ(data.mobile(), QString());
    EXPECT_EQ(data.areaCode(), QStringLiteral("0755"));
    EXPECT_EQ(data.phone(), QStringLiteral("12345678"));
}

TEST(AddressFormEngineTest, NamesTheLastMissingField)
{
    // Each row starts from a complete form and spoils it through `change`, so the field named can
    // only come from that edit or from the chosen kind of number.
    struct Case
    {
        const char* what;
        std::function<void(TRVAddressFormEngine::Fields&)> change;
        bool landline;
        Field missing;
    };
    // Only the chosen kind is checked: the first row passes with an empty landline, and the
    // landline rows fail although the mobile is filled. A landline without a dash counts as a
    // number without its area code.
    const Case cases[] = {
        {"all there", [](auto&) {}, false, Field::None},
        {"no name", [](auto& f) { f.name.clear(); }, false, Field::Name},
        {"no mobile", [](auto& f) { f.mobile.clear(); }, false, Field::Mobile},
        {"landline without the number", [](auto& f) { f.landline = QStringLiteral("0755-"); }, true, Field::Landline},
        {"landline without the area code", [](auto& f) { f.landline = QStringLiteral("12345678"); }, true,
         Field::AreaCode},
        {"no region text", [](auto& f) { f.region.clear(); }, false, Field::Region},
        {"no detail, no name: the later check is named", [](auto& f) {
             // Both are missing, and the answer is Detail and not Name. Changing the order of the
             // engine's checks would change which field the user is told about.
             f.detail.clear();
             f.name.clear();
         }, false, Field::Detail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVAddressFormEngine engine(TRVAddressRegionPolicy::mainland(), 0, storedEntry());
        // The kind must be set before the check, since it decides whether the mobile or the
        // landline is required.
        engine.chooseNumberKind(c.landline ? 1 : 0);
        TRVAddressFormEngine::Fields fields = filled();
        c.change(fields);
        EXPECT_EQ(engine.missingField(fields), c.missing);
    }
}

TEST(AddressFormEngineTest, LocatesTheRegionByFullThenShortProvinceName)
{
    // The first two rows share one location and differ only in how the table spells the province,
    // so both must end at the same id.
    struct Case
    {
        const char* what;
        QString knownProvince; // as the region table names it
        TRVUserLocationInfo location;
        QString provinceID;
        Field missing;
    };
    const Case cases[] = {
        {"the table names provinces in full", "广东省", shenzhen(), "440000", Field::None},
        {"the table names provinces short", "广东", shenzhen(), "440000", Field::None},
        {"no fix: nothing passes for a region", "广东省", TRVUserLocationInfo(), "", Field::Region},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVAddressFormEngine engine(TRVAddressRegionPolicy::mainland(), 1, std::nullopt);
        // Stands in for the region table and answers only an exact match of all three names;
        // otherwise the map is empty. For a table that says 广东, the engine's question with 广东省
        // finds nothing, and the one with the short name brings 440000.
        const auto lookUp = [&](const QString& province, const QString& city, const QString& county) {
            QVariantMap codes;
            if (province == c.knownProvince && city == QStringLiteral("深圳市") && county == QStringLiteral("南山区"))
                codes = {{QStringLiteral("province_id"), QStringLiteral("440000")},
                         {QStringLiteral("city_id"), QStringLiteral("0755")},
                         {QStringLiteral("county_id"), QStringLiteral("440305")}};
            return codes;
        };
        // Puts the ids into the selected address and returns the street for the detail field, here
        // 科苑路15号. Without a fix the street is empty as well.
        const QString street = engine.chooseLocatedRegion(c.location, lookUp);
        EXPECT_EQ(engine.selectedAddress().province_id(), c.provinceID);
        EXPECT_EQ(engine.selectedAddress().country_id(), QStringLiteral("CN"));
        // Holds for the row without a fix too: one attempt is enough to stop the form from
        // locating by itself again.
        EXPECT_FALSE(engine.allowAutoLocation());
        TRVAddressFormEngine::Fields fields = filled();
        fields.region = QStringLiteral("广东省 深圳市 南山区"); // what the row may still show
        // The region text is filled in all rows, so the last one shows that text alone does not
        // pass: without a province id the region still counts as missing.
        EXPECT_EQ(engine.missingField(fields), c.missing);
        EXPECT_EQ(street, c.location.street() + c.location.number());
    }
}

TEST(AddressFormEngineTest, AContactWithoutAReadableNumberGivesOnlyItsName)
{
    TRVAddressFormEngine engine(TRVAddressRegionPolicy::mainland(), 1, storedEntry());
    // 110 is too short to be taken as a number. The call returns false, yet the name has already
    // been replaced, so a false result does not mean that nothing changed.
    EXPECT_FALSE(engine.takeContact(QStringLiteral("王小明"), QStringLiteral("110")));
    EXPECT_EQ(engine.entry().name(), QStringLiteral("王小明"));
    EXPECT_EQ(engine.entry().mobile(), QStringLiteral("13800138000")) << "the number stays";
    EXPECT_TRUE(engine.isMobile());

    // Area codes are kept without their leading zero and empty ones are dropped, so three city ids
    // give two codes. This has to come before the next contact, whose number can be split only if
    // 10 is a known code.
    engine.setAreaCodesFromCityIDs({QStringLiteral("0755"), QString(), QStringLiteral("010")});
    EXPECT_EQ(engine.areaCodes(), (QStringList{QStringLiteral("755"), QStringLiteral("10")}));
    EXPECT_TRUE(engine.takeContact(QStringLiteral("李四"), QStringLiteral("+86 10 8888 6666")));
    EXPECT_FALSE(engine.isMobile());
    // From +86 10 8888 6666 the country code goes, 10 is found in the list and gets its zero back,
    // and the rest is the number: 010-88886666. Taking it also switches the entry to a landline.
    EXPECT_EQ(engine.landlineText(), QStringLiteral("010-88886666"));
}
