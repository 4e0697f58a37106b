#include "TestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "Persistence/TRVPersistentData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

using Hans = TRVRegionPersistentData_zh_Hans;
using Hant = TRVRegionPersistentData_zh_Hant;
using En = TRVRegionPersistentData_en;

QString workingCopy()
{
    return TRVPersistentData::defaultDatabaseFolder() + QStringLiteral("/lanx_trv_address.sqlite3");
}

template <class Table> QStringList column(const QList<Table>& rows, const QString& (TRVRegionPersistentData::*field)() const)
{
    QStringList values;
    for (const Table& row : rows)
        values << (row.*field)();
    return values;
}

template <class Table>
Table place(const char* country, const char* province, const char* city, const char* county, const char* name)
{
    Table row;
    row.setCountry_id(QString::fromUtf8(country));
    row.setProvince_id(QString::fromUtf8(province));
    row.setCity_id(QString::fromUtf8(city));
    row.setCounty_id(QString::fromUtf8(county));
    row.setCounty_name(QString::fromUtf8(name));
    row.setCity_name(QStringLiteral("城"));
    return row;
}

} // namespace

TEST(RegionDatabase, TheBundledFileIsCopiedOnFirstUseAndAnExistingCopyIsNeverReplaced)
{
    ASSERT_FALSE(QFileInfo::exists(workingCopy()));
    const QList<Hans> countries = Hans::allCountrys();
    ASSERT_TRUE(QFileInfo::exists(workingCopy()));
    EXPECT_TRUE(column(countries, &TRVRegionPersistentData::country_id).contains(QStringLiteral("CN")));
    EXPECT_TRUE(QFileInfo(workingCopy()).isWritable()) << "the server's changes must be able to write it";

    // The copy now carries a change; later uses (a later start too) keep it.
    ASSERT_TRUE(place<Hans>("CN", "990000", "990100", "990101", "新区").update());
    EXPECT_EQ(Hans::countiesByCityID(QStringLiteral("城"), QStringLiteral("CN")).size(), 1);
    EXPECT_TRUE(Hans::provincesByCountryID(QStringLiteral("CN")).size() > 1);
    EXPECT_EQ(Hans::countiesByCityID(QStringLiteral("城"), QStringLiteral("CN")).size(), 1)
        << "the working copy was not replaced by the bundled file";
}

TEST(RegionDatabase, NothingIsWrittenToTheGeneralLocalDatabase)
{
    ASSERT_TRUE(place<En>("CN", "1", "2", "3", "x").update());
    EXPECT_FALSE(QFileInfo::exists(TRVPersistentData::defaultDatabaseFolder() + QStringLiteral("/data_persistent.sqlite3")));
}

TEST(RegionDatabase, FindersGroupAndMatchAsThePickersNeed)
{
    struct Case
    {
        const char* name;
        std::function<QStringList()> find;
        QStringList expected;
    };
    const Case cases[] = {
        {"provinces of a country, one row each",
         [] { return column(Hans::provincesByCountryID(QStringLiteral("CN")), &TRVRegionPersistentData::province_id); },
         {"110000", "310000", "440000"}},
        {"cities of a province, one row per name",
         [] { return column(Hans::citysByProvinceID(QStringLiteral("440000"), QStringLiteral("CN")), &TRVRegionPersistentData::city_name); },
         {"东莞市", "广州市", "深圳市"}},
        {"counties by city name skip rows without a county",
         [] { return column(Hans::countiesByCityID(QStringLiteral("深圳市"), QStringLiteral("CN")), &TRVRegionPersistentData::county_id); },
         {"440304", "440305"}},
        {"a city without districts has none",
         [] { return column(Hans::countiesByCityID(QStringLiteral("东莞市"), QStringLiteral("CN")), &TRVRegionPersistentData::county_id); },
         {}},
        {"counties by a city id find nothing",
         [] { return column(Hans::countiesByCityID(QStringLiteral("440300"), QStringLiteral("CN")), &TRVRegionPersistentData::county_id); },
         {}},
        {"provinces of every country but the mainland",
         [] { return column(Hant::HMT_provincesByCountryID(QStringLiteral("CN")), &TRVRegionPersistentData::country_id); },
         {"TW", "HK", "MC", "US"}},
        {"city ids of the mainland",
         [] { return column(Hans::citiesIDByCountryID(QStringLiteral("CN")), &TRVRegionPersistentData::city_id); },
         {"110100", "310100", "440100", "440300", "441900"}},
        {"an absent country matches nothing",
         [] { return column(Hans::provincesByCountryID(QString()), &TRVRegionPersistentData::province_id); },
         {}},
        {"a quote in a value is looked up as text",
         [] { return column(Hans::provincesByCountryID(QStringLiteral("' OR 1=1 --")), &TRVRegionPersistentData::province_id); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList found = c.find();
        QStringList expected = c.expected;
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(column(En::allCountrys(), &TRVRegionPersistentData::country_name).size(), 5);
    EXPECT_TRUE(column(En::allCountrys(), &TRVRegionPersistentData::country_name).contains(QStringLiteral("Hong Kong")));
}

TEST(RegionDatabase, FirstRowByNamesComparesOnlyTheNamesGiven)
{
    EXPECT_FALSE(Hans::findFirstByProvinceName(QString(), QLatin1String(""), QString()));
    EXPECT_FALSE(QFileInfo::exists(workingCopy())) << "no name: the file is not even opened";
    const auto shenzhen = Hans::findFirstByProvinceName(QString(), QStringLiteral("深圳市"), QStringLiteral("南山区"));
    ASSERT_TRUE(shenzhen);
    EXPECT_EQ(shenzhen->county_id(), QStringLiteral("440305"));
    EXPECT_EQ(Hans::findFirstByProvinceName(QStringLiteral("广东省"), QString(), QString())->province_id(),
              QStringLiteral("440000"));
    EXPECT_FALSE(Hans::findFirstByProvinceName(QStringLiteral("广东省"), QStringLiteral("上海市"), QString()));
}

TEST(RegionDatabase, UpdateKeysOnTheFourIdsAndDeleteRemovesEveryCopyInItsOwnLanguage)
{
    const auto rowsOf = [](const QString& county) {
        return Hans::findBySQL(TRVSqlClause(QStringLiteral("where county_id = :c"), {{QStringLiteral("c"), county}}));
    };
    ASSERT_TRUE(place<Hans>("CN", "P", "C", "K1", "旧").update());
    ASSERT_TRUE(place<Hans>("CN", "P", "C", "K1", "新").update());
    ASSERT_EQ(rowsOf(QStringLiteral("K1")).size(), 1) << "same four ids: changed in place";
    EXPECT_EQ(rowsOf(QStringLiteral("K1")).first().county_name(), QStringLiteral("新"));
    ASSERT_TRUE(place<Hans>("CN", "P", "C2", "K1", "旁").update());
    EXPECT_EQ(rowsOf(QStringLiteral("K1")).size(), 2) << "one id differs: a new row";

    // A duplicate stored behind the update's back: update changes the first, delete removes both.
    Hans twin = place<Hans>("CN", "P", "C", "K1", "孪");
    ASSERT_TRUE(twin.save());
    ASSERT_TRUE(place<Hant>("CN", "P", "C", "K1", "繁").update());
    ASSERT_TRUE(place<Hans>("CN", "P", "C", "K1", "删").deleteAddressRecordByIds());
    EXPECT_EQ(column(rowsOf(QStringLiteral("K1")), &TRVRegionPersistentData::city_id), QStringList{"C2"});
    EXPECT_EQ(Hant::countiesByCityID(QStringLiteral("城"), QStringLiteral("CN")).size(), 1)
        << "the other language keeps its row";

    // Without a country id nothing is written or deleted.
    EXPECT_FALSE(place<Hans>("", "P", "C2", "K1", "x").update());
    EXPECT_FALSE(place<Hans>("", "P", "C2", "K1", "x").deleteAddressRecordByIds());
    EXPECT_EQ(rowsOf(QStringLiteral("K1")).size(), 1);
}

TEST(RegionDatabase, AnAbsentIdMatchesTheStoredEmptyIdWhileAQuotedNameIsStoredAsText)
{
    // The same place sent twice without its county id is one row, updated in place.
    const auto fromAnAnswer = [](const char* name) {
        Hans row = place<Hans>("CN", "P9", "C9", "", name);
        row.setCounty_id(QString());
        return row;
    };
    ASSERT_TRUE(fromAnAnswer("无区").update());
    ASSERT_TRUE(fromAnAnswer("无区二").update());
    const TRVSqlClause p9(QStringLiteral("where province_id = 'P9'"));
    ASSERT_EQ(Hans::findBySQL(p9).size(), 1);
    EXPECT_EQ(Hans::findBySQL(p9).first().county_id(), QLatin1String("")) << "stored as the empty text";
    EXPECT_EQ(Hans::findBySQL(p9).first().county_name(), QStringLiteral("无区二")) << "the later one wins";
    EXPECT_TRUE(fromAnAnswer("").deleteAddressRecordByIds());
    EXPECT_TRUE(Hans::findBySQL(p9).isEmpty()) << "and the deletion finds it";
    ASSERT_TRUE(fromAnAnswer("无区").update());
    Hans empty = place<Hans>("CN", "P9", "C9", "", "空");
    EXPECT_TRUE(empty.deleteAddressRecordByIds());
    EXPECT_TRUE(Hans::findBySQL(p9).isEmpty()) << "an empty id is an id";

    ASSERT_TRUE(place<Hans>("CN", "610000", "610100", "' OR 1=1 --", "Xi'an").update());
    ASSERT_TRUE(place<Hans>("CN", "610000", "610100", "' OR 1=1 --", "Xi'an").update());
    const auto found = Hans::findFirstByProvinceName(QString(), QString(), QStringLiteral("Xi'an"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->county_id(), QStringLiteral("' OR 1=1 --"));
    EXPECT_EQ(Hans::findBySQL(TRVSqlClause(QStringLiteral("where province_id = '610000'"))).size(), 1);
}

TEST(RegionDatabase, TextFormNamesTheFullPlaceOnlyForChineseRegions)
{
    struct Case
    {
        const char* country;
        const char* expected;
    };
    const Case cases[] = {{"CN", "广东省 深圳市 南山区"}, {"HK", "广东省 深圳市 南山区"}, {"TW", "广东省 深圳市 南山区"},
                          {"US", "广东省"},                {"", "广东省"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Hans row;
        row.setCountry_id(QString::fromUtf8(c.country));
        row.setProvince_name(QStringLiteral("广东省"));
        row.setCity_name(QStringLiteral("深圳市"));
        row.setCounty_name(QStringLiteral("南山区"));
        EXPECT_EQ(row.description(), QString::fromUtf8(c.expected));
    }
    Hans bare;
    bare.setCountry_id(QStringLiteral("CN"));
    EXPECT_EQ(bare.description(), QStringLiteral("  "));
    bare.setCountry_id(QStringLiteral("JP"));
    EXPECT_EQ(bare.description(), QLatin1String(""));
}
