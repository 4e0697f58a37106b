/*
 * Runs the region tables of three languages against a real SQLite file in the default database
 * folder. Early tests cover how that file comes into being; the others check what the finders,
 * update and delete do to it, or read whole tables and hold the shipped ids and names to rules.
 * The tests share no objects, just the file behind workingCopy(), and some count rows exactly or
 * need the file to be absent, so they depend on starting without another test's leftovers. Added
 * rows are built by place(), and column() reduces results to one field for comparison. Whole-table
 * checks pair the languages by position, which works only because each list is read in id order.
 */
#include "TestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <utility>

namespace {

using Hans = TRVRegionPersistentData_zh_Hans;
using Hant = TRVRegionPersistentData_zh_Hant;
using En = TRVRegionPersistentData_en;

// Built from the default folder at each call and not cached. A caller that writes here before any
// finder has run must create the folder itself.
QString workingCopy()
{
    return TRVPersistentData::defaultDatabaseFolder() + QStringLiteral("/lanx_trv_address.sqlite3");
}

// The field is a pointer to a getter of the base class, so &TRVRegionPersistentData::city_id works
// for rows of whichever language. Row order and repeats are kept; a caller that wants distinct
// values removes the repeats itself.
template <class Table> QStringList column(const QList<Table>& rows, const QString& (TRVRegionPersistentData::*field)() const)
{
    QStringList values;
    for (const Table& row : rows)
        values << (row.*field)();
    return values;
}

// Builds the row in memory; nothing is stored until the caller calls update() or save(). The city
// name is 城 whatever the ids are, so a test can find its rows again with countiesByCityID(城)
// unless it sets another name. Country and province names stay unset. An empty C string becomes an
// empty QString, not a null one, a difference the absent-id test has to undo by hand.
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

// Every city's and county's English name by its simplified name.
QMap<QString, QString> englishByChinese()
{
    // The lists are paired by index below, so both need the same order; without it the nth rows
    // could be different places.
    const TRVSqlClause byId(QStringLiteral("order by id"));
    const QList<Hans> hans = Hans::findBySQL(byId);
    const QList<En> en = En::findBySQL(byId);
    // A fatal ASSERT returns without a value, which a function returning a map cannot do. The
    // check is therefore an EXPECT, and the loop bounds itself by both sizes to stay in range
    // after a mismatch.
    EXPECT_EQ(en.size(), hans.size());
    QMap<QString, QString> english;
    for (qsizetype i = 0; i < hans.size() && i < en.size(); ++i) {
        // Inserting an existing key replaces its value, so among places that share a Chinese name
        // the one with the last id wins, and within a row the city wins over the county. Blank
        // names land under the empty key, which a caller walking the map has to skip.
        english.insert(hans[i].county_name(), en[i].county_name());
        english.insert(hans[i].city_name(), en[i].city_name());
    }
    return english;
}

// The runs of a name that no line may break: between spaces and hyphens.
QStringList wordsOf(const QString& name)
{
    // "Urban-Rural Integration" gives three words, while the apostrophe in "Ke'erqinzuoyizhong
    // Banner" does not split, so that name gives two. An empty name gives no words.
    return name.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts);
}

} // namespace

TEST(RegionDatabase, TheBundledFileIsCopiedOnFirstUseAndAnExistingCopyIsNeverReplaced)
{
    // The premise of the test: with a copy already in place, the finder below would prove nothing
    // about first use.
    ASSERT_FALSE(QFileInfo::exists(workingCopy()));
    // The first access is a plain finder with no setup call before it, so the copying has to
    // happen inside the finder.
    const QList<Hans> countries = Hans::allCountrys();
    ASSERT_TRUE(QFileInfo::exists(workingCopy()));
    EXPECT_TRUE(column(countries, &TRVRegionPersistentData::country_id).contains(QStringLiteral("CN")));
    // A copy can take over read-only permissions from its source, so being writable is checked
    // apart from existing.
    EXPECT_TRUE(QFileInfo(workingCopy()).isWritable()) << "the server's changes must be able to write it";

    // The copy now carries a change; later uses (a later start too) keep it.
    ASSERT_TRUE(place<Hans>("CN", "990000", "990100", "990101", "新区").update());
    // The city name 城 is expected on the added row alone. The count is taken before and after
    // another finder runs: had that access brought the bundled file back, the second count would
    // be 0.
    EXPECT_EQ(Hans::countiesByCityID(QStringLiteral("城"), QStringLiteral("CN")).size(), 1);
    EXPECT_TRUE(Hans::provincesByCountryID(QStringLiteral("CN")).size() > 1);
    EXPECT_EQ(Hans::countiesByCityID(QStringLiteral("城"), QStringLiteral("CN")).size(), 1)
        << "the working copy was not replaced by the bundled file";
}

// What a failed first copy may have left where the working copy belongs.
struct LeftOver
{
    const char* name;
    // Receives the working copy's path and puts the leftover at it or beside it. It has to run
    // before the test's first finder, as that is the first use.
    std::function<void(const QString& target)> leave;
};

// Adds nothing of its own; it carries the parameter, so each leftover runs and is reported as a
// separate test.
class RegionDatabaseLeftOver : public ::testing::TestWithParam<LeftOver>
{
};

// ASSERT_TRUE returns from this function alone: a failed open records a failure, but the calling
// test goes on. The bytes are flushed when the QFile is destroyed on return, before a finder opens
// the path.
static void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile creates a missing file but not a missing folder, and no finder has run yet that could
    // have made it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// There is no repair call between the leftover and the finders, so recovery has to be part of
// first use. Exact counts tell a whole copy from a partial one, and the second is taken from the
// English table, which the leftover with empty tables does not even contain.
TEST_P(RegionDatabaseLeftOver, IsMadeWholeBeforeTheFirstUse)
{
    GetParam().leave(workingCopy());
    EXPECT_EQ(Hans::provincesByCountryID(QStringLiteral("CN")).size(), 31);
    EXPECT_EQ(En::countiesByCityID(QStringLiteral("Shenzhen"), QStringLiteral("CN")).size(), 9);
    EXPECT_FALSE(QFileInfo::exists(workingCopy() + QStringLiteral(".partial"))) << "no temporary file stays";
    EXPECT_TRUE(QFileInfo(workingCopy()).isWritable());
}

// The last leftover keeps the target absent and puts just a .partial file beside it, which must
// neither block the new copy nor outlive it. The name field becomes part of the test's name, where
// googletest accepts letters, digits and underscores and requires each name to be unique.
INSTANTIATE_TEST_SUITE_P(
    RegionDatabase, RegionDatabaseLeftOver,
    ::testing::Values(
        LeftOver{"anEmptyFile", [](const QString& target) { writeFile(target, {}); }},
        LeftOver{"aTornCopy",
                 [](const QString& target) {
                     QFile bundled(platform::Resources::path(TRVRegionPersistentData::bundledDatabasePath()));
                     ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
                     // The first 4096 bytes are the head of the bundled file, so the target starts
                     // like a real database but lacks the rest. A check of existence or of the
                     // opening bytes would accept it.
                     writeFile(target, bundled.read(4096));
                 }},
        LeftOver{"theEmptyTablesOfAFailedCopy",
                 [](const QString& target) {
                     // SQLite creates a missing database file but not the folder it belongs in.
                     QDir().mkpath(QFileInfo(target).absolutePath());
                     // This leftover is a valid database with a table of the right name and no
                     // rows. Opening the file or looking for that table cannot tell it from a
                     // finished copy; what it contains can.
                     ASSERT_TRUE(TRVDatabase::at(target).update(QStringLiteral(
                         "create table TRVRegionPersistentData_zh_Hans (id integer primary key autoincrement, "
                         "country_id text, country_name text, province_id text, province_name text, city_id text, "
                         "city_name text, county_id text, county_name text)")));
                 }},
        LeftOver{"aTemporaryFileOfAnInterruptedCopy",
                 [](const QString& target) { writeFile(target + QStringLiteral(".partial"), "SQLite format 3"); }}),
    [](const ::testing::TestParamInfo<LeftOver>& info) { return std::string(info.param.name); });

TEST(RegionDatabase, NothingIsWrittenToTheGeneralLocalDatabase)
{
    // Asserted first, because the missing file below means something only once a write has really
    // taken place.
    ASSERT_TRUE(place<En>("CN", "1", "2", "3", "x").update());
    EXPECT_FALSE(QFileInfo::exists(TRVPersistentData::defaultDatabaseFolder() + QStringLiteral("/data_persistent.sqlite3")));
}

// The provinces every region picker opens on are kept between pickers, and
// read again once the region file has changed (as the server's region changes
// write it), in the language that changed.
TEST(RegionDatabase, ThePickersProvincesAreReadAgainAfterTheFileChanges)
{
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // The number selects the language: further down, a write through Hans shows up under 0 and
    // leaves 2 as it was.
    const auto provinces = [&store](int language) {
        return column(store.provincesByCountryID(QStringLiteral("CN"), language), &TRVRegionPersistentData::province_id);
    };
    // This reading comes before the write on purpose of the check: without it, the reading after
    // the update would be a first one and could not show that kept provinces are dropped.
    const QStringList first = provinces(0);
    ASSERT_TRUE(first.contains(QStringLiteral("440000")));
    EXPECT_EQ(provinces(0), first) << "the same provinces again";
    EXPECT_FALSE(first.contains(QStringLiteral("990000")));
    // Read before the write as well, so there is an earlier English list to compare with
    // afterwards.
    const QStringList english = provinces(2);
    // The row describes a county, but its province id 990000 is new, so the province list has to
    // grow by it even though place() sets no province name.
    ASSERT_TRUE(place<Hans>("CN", "990000", "990100", "990101", "新区").update());
    EXPECT_TRUE(provinces(0).contains(QStringLiteral("990000"))) << "the province written since";
    EXPECT_EQ(provinces(2), english) << "written in one language only";
    EXPECT_TRUE(store.provincesByCountryID(QStringLiteral("ZZ"), 0).isEmpty()) << "no country, no provinces";
}

TEST(RegionDatabase, FindersGroupAndMatchAsThePickersNeed)
{
    struct Case
    {
        const char* name;
        // Called in the loop at the end, after the extra city below has been stored, so the
        // finders see that row.
        std::function<QStringList()> find;
        QStringList expected;
    };
    // A city the server added without districts: its row carries no county.
    Hans dongguanNew = place<Hans>("CN", "440000", "0769", "", "");
    // Replaces the common 城 so that one case can ask for this city by its own name. That case
    // expects no counties; the stored row is what makes the empty result a proof of skipping and
    // not of an unknown city.
    dongguanNew.setCity_name(QStringLiteral("新城市"));
    ASSERT_TRUE(dongguanNew.update());
    // Works on its own copy and keeps the first of each value in order, which also allows the
    // comparison of a list with its distinct form further down.
    const auto distinct = [](QStringList values) {
        values.removeDuplicates();
        return values;
    };
    // Two cases form a pair: 深圳市 finds nine counties and its area code 0755 finds none, so
    // countiesByCityID matches the city's name, not its id. The cases with a null country and with
    // a quoted text expect an empty result and not every row.
    const Case cases[] = {
        {"the mainland's provinces, one row each",
         [&] { return distinct(column(Hans::provincesByCountryID(QStringLiteral("CN")), &TRVRegionPersistentData::province_id)); },
         {"110000", "120000", "130000", "140000", "150000", "210000", "220000", "230000", "310000", "320000", "330000",
          "340000", "350000", "360000", "370000", "410000", "420000", "430000", "440000", "450000", "460000", "500000",
          "510000", "520000", "530000", "540000", "610000", "620000", "630000", "640000", "650000"}},
        {"cities of a province, one row per name, ids are area codes",
         [] {
             // Keeps two cities so the expected list stays short. Name and code are joined, so a
             // code on the wrong city fails, and a city returned once per county would show as
             // extra entries.
             QStringList found;
             for (const Hans& city : Hans::citysByProvinceID(QStringLiteral("440000"), QStringLiteral("CN")))
                 if (city.city_name() == QStringLiteral("深圳市") || city.city_name() == QStringLiteral("东莞市"))
                     found << city.city_name() + city.city_id();
             return found;
         },
         {"东莞市0769", "深圳市0755"}},
        {"counties by city name",
         [] { return column(Hans::countiesByCityID(QStringLiteral("深圳市"), QStringLiteral("CN")), &TRVRegionPersistentData::county_id); },
         {"440303", "440304", "440305", "440306", "440307", "440308", "440309", "440310", "440311"}},
        {"rows without a county are skipped",
         [] { return column(Hans::countiesByCityID(QStringLiteral("新城市"), QStringLiteral("CN")), &TRVRegionPersistentData::county_id); },
         {}},
        {"counties by a city id find nothing",
         [] { return column(Hans::countiesByCityID(QStringLiteral("0755"), QStringLiteral("CN")), &TRVRegionPersistentData::county_id); },
         {}},
        {"provinces of every country but the mainland",
         [&] { return distinct(column(Hant::HMT_provincesByCountryID(QStringLiteral("CN")), &TRVRegionPersistentData::country_id)); },
         {"HK", "JP", "KR", "MC", "MY", "SG", "TW", "US"}},
        {"one area code serves several cities",
         [] {
             QStringList names;
             // Grouping folds the many county rows of a city into one, so 028 gives three names.
             for (const Hans& row : Hans::findBySQL(TRVSqlClause(QStringLiteral("where city_id = '028' group by city_name"))))
                 names << row.city_name();
             return names;
         },
         {"成都市", "眉山市", "资阳市"}},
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
        // The cases fix which values come back, not their order, so both sides are sorted. Repeats
        // are left in and count as a difference unless the case has removed them.
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected);
    }
    // Comparing the list with its own distinct form proves that no id repeats without fixing how
    // many there are.
    const QStringList cityIDs = column(Hans::citiesIDByCountryID(QStringLiteral("CN")), &TRVRegionPersistentData::city_id);
    EXPECT_EQ(distinct(cityIDs), cityIDs) << "one row per city id";
    for (const char* id : {"010", "021", "0755", "0512", "0898"})
        EXPECT_TRUE(cityIDs.contains(QLatin1String(id))) << id;
    // Codes have a 0 and two or three more characters: 010 has three in all, 0755 has four. The
    // 0769 of the added city fits too.
    for (const QString& id : cityIDs)
        EXPECT_TRUE(id.startsWith(QLatin1Char('0')) && id.size() >= 3 && id.size() <= 4) << qPrintable(id);
    const QStringList english = column(En::allCountrys(), &TRVRegionPersistentData::country_name);
    // The eight countries and regions listed in the case above, plus the mainland.
    EXPECT_EQ(english.size(), 9);
    EXPECT_TRUE(english.contains(QStringLiteral("Hong Kong")));
}

// What the generator must have made of the public packages: the same places
// in three languages, ids by the rules, no place without a name.
TEST(RegionDatabase, TheThreeLanguagesDescribeTheSamePlacesWithIdsByTheRules)
{
    const TRVSqlClause byId(QStringLiteral("order by id"));
    const QList<Hans> hans = Hans::findBySQL(byId);
    const QList<Hant> hant = Hant::findBySQL(byId);
    const QList<En> en = En::findBySQL(byId);
    // These are fatal because the loop indexes hant and en with positions of hans; a shorter list
    // would be read past its end. The lower bound keeps three empty tables from passing as equal.
    ASSERT_GT(hans.size(), 3000);
    ASSERT_EQ(hant.size(), hans.size());
    ASSERT_EQ(en.size(), hans.size());
    // A 0, a digit from 1 to 9, then one or two more digits: 021 and 0755 match, 0010 does not.
    const QRegularExpression areaCode(QStringLiteral("^0[1-9][0-9]{1,2}$"));
    // Six digits, the first from 1 to 6 and the last four zero: 440000 matches. The 990000 that
    // other tests write does not, so such a row left in the file would be reported here.
    const QRegularExpression divisionProvince(QStringLiteral("^[1-6][0-9]0000$"));
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    const QMap<QString, QString> regionProvince{{QStringLiteral("HK"), QStringLiteral("852")},
                                                {QStringLiteral("MC"), QStringLiteral("853")},
                                                {QStringLiteral("TW"), QStringLiteral("886")}};
    int mismatches = 0;
    // Stops once five mismatches are recorded, so one systematic error does not print thousands of
    // lines. The count is tested between rows, and a row can record several, so slightly more than
    // five may appear.
    for (qsizetype i = 0; i < hans.size() && mismatches < 5; ++i) {
        const Hans& row = hans[i];
        const QString where = row.country_id() + u'/' + row.province_id() + u'/' + row.city_id() + u'/' + row.county_id();
        // ADD_FAILURE does not leave the test, so the remaining checks still run for the same row.
        const auto fail = [&](const char* what) {
            ADD_FAILURE() << what << " at " << qPrintable(where);
            ++mismatches;
        };
        // The two addresses have different types, from which a braced list cannot deduce an
        // element type; the casts give both the common base pointer.
        for (const TRVRegionPersistentData* other : {static_cast<const TRVRegionPersistentData*>(&hant[i]),
                                                     static_cast<const TRVRegionPersistentData*>(&en[i])}) {
            if (other->country_id() != row.country_id() || other->province_id() != row.province_id() ||
                other->city_id() != row.city_id() || other->county_id() != row.county_id())
                fail("the languages disagree on the ids");
            // Country and province names are required outright. A city or county name may be
            // blank, but only where the simplified row is blank as well.
            if (other->country_name().isEmpty() || other->province_name().isEmpty() ||
                other->city_name().isEmpty() != row.city_name().isEmpty() ||
                other->county_name().isEmpty() != row.county_name().isEmpty())
                fail("a name is missing in a language");
        }
        // An untranslated name copied into the English table would pass the emptiness check above;
        // this one catches it.
        if (en[i].province_name().contains(chinese) || en[i].city_name().contains(chinese) ||
            en[i].county_name().contains(chinese))
            fail("a Chinese character in an English name");
        // Three id schemes, chosen by country. CN rows need an area code, a division code and a
        // county; HK, MC and TW each have one fixed province id; for the others the province id
        // has to begin with the country id, so an id starting with JP under KR is reported.
        if (row.country_id() == QLatin1String("CN")) {
            if (!areaCode.match(row.city_id()).hasMatch())
                fail("a mainland city without an area code");
            if (!divisionProvince.match(row.province_id()).hasMatch())
                fail("a mainland province without its division code");
            if (row.county_name().isEmpty() || row.county_id().isEmpty())
                fail("a mainland city without its counties");
        } else if (regionProvince.contains(row.country_id())) {
            if (row.province_id() != regionProvince.value(row.country_id()))
                fail("Hong Kong, Macau and Taiwan are provinces 852, 853 and 886");
        } else if (!row.province_id().startsWith(row.country_id())) {
            fail("an overseas province outside its country");
        }
    }
}

TEST(RegionDatabase, FirstRowByNamesComparesOnlyTheNamesGiven)
{
    // Null strings and an empty literal are passed together: both count as a name not given.
    EXPECT_FALSE(Hans::findFirstByProvinceName(QString(), QLatin1String(""), QString()));
    // Has to stand before the next finder, which brings the file into being.
    EXPECT_FALSE(QFileInfo::exists(workingCopy())) << "no name: the file is not even opened";
    // The province is left out and must not be compared: taken as an empty text, it would match no
    // row, as provinces have names.
    const auto shenzhen = Hans::findFirstByProvinceName(QString(), QStringLiteral("深圳市"), QStringLiteral("南山区"));
    ASSERT_TRUE(shenzhen);
    EXPECT_EQ(shenzhen->county_id(), QStringLiteral("440305"));
    EXPECT_EQ(shenzhen->city_id(), QStringLiteral("0755"));
    // Many rows carry this province name, so just the province id, which they share, is compared.
    EXPECT_EQ(Hans::findFirstByProvinceName(QStringLiteral("广东省"), QString(), QString())->province_id(),
              QStringLiteral("440000"));
    // Both names exist, but no row has the two together. The names given are combined with "and",
    // not tried one by one.
    EXPECT_FALSE(Hans::findFirstByProvinceName(QStringLiteral("广东省"), QStringLiteral("上海市"), QString()));
}

TEST(RegionDatabase, UpdateKeysOnTheFourIdsAndDeleteRemovesEveryCopyInItsOwnLanguage)
{
    // Looks at the county id alone and in Hans alone, so it also shows rows that differ in another
    // id. The value goes in as the parameter :c.
    const auto rowsOf = [](const QString& county) {
        return Hans::findBySQL(TRVSqlClause(QStringLiteral("where county_id = :c"), {{QStringLiteral("c"), county}}));
    };
    ASSERT_TRUE(place<Hans>("CN", "P", "C", "K1", "旧").update());
    ASSERT_TRUE(place<Hans>("CN", "P", "C", "K1", "新").update());
    ASSERT_EQ(rowsOf(QStringLiteral("K1")).size(), 1) << "same four ids: changed in place";
    EXPECT_EQ(rowsOf(QStringLiteral("K1")).first().county_name(), QStringLiteral("新"));
    // Three of the four ids equal those of the row above. An update keyed on the county id alone
    // would overwrite that row and leave one instead of two.
    ASSERT_TRUE(place<Hans>("CN", "P", "C2", "K1", "旁").update());
    EXPECT_EQ(rowsOf(QStringLiteral("K1")).size(), 2) << "one id differs: a new row";

    // A duplicate stored behind the update's back: update changes the first, delete removes both.
    Hans twin = place<Hans>("CN", "P", "C", "K1", "孪");
    // save() adds a row where update() would have changed the existing one. K1 now has three Hans
    // rows: two under C and one under C2.
    ASSERT_TRUE(twin.save());
    ASSERT_TRUE(place<Hant>("CN", "P", "C", "K1", "繁").update());
    // None of the stored rows is named 删, so the deletion has to go by the ids and not by the
    // name.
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
        // place() yields an empty id; this makes it null, the state this test is about.
        row.setCounty_id(QString());
        return row;
    };
    ASSERT_TRUE(fromAnAnswer("无区").update());
    // In SQL a comparison with NULL is never true. Were the null id bound as it is, this update
    // would miss the first row and add a second.
    ASSERT_TRUE(fromAnAnswer("无区二").update());
    // Asks for the province alone, so the row is found however its county id is stored.
    const TRVSqlClause p9(QStringLiteral("where province_id = 'P9'"));
    ASSERT_EQ(Hans::findBySQL(p9).size(), 1);
    EXPECT_EQ(Hans::findBySQL(p9).first().county_id(), QLatin1String("")) << "stored as the empty text";
    EXPECT_EQ(Hans::findBySQL(p9).first().county_name(), QStringLiteral("无区二")) << "the later one wins";
    EXPECT_TRUE(fromAnAnswer("").deleteAddressRecordByIds());
    EXPECT_TRUE(Hans::findBySQL(p9).isEmpty()) << "and the deletion finds it";
    ASSERT_TRUE(fromAnAnswer("无区").update());
    // The row above was written with a null county id and is deleted here with an empty one, so
    // both forms have to lead to the same stored row.
    Hans empty = place<Hans>("CN", "P9", "C9", "", "空");
    EXPECT_TRUE(empty.deleteAddressRecordByIds());
    EXPECT_TRUE(Hans::findBySQL(p9).isEmpty()) << "an empty id is an id";

    // Written twice so that the quote passes through the insert and then through the lookup of the
    // second update. Pasted into the statement as it stands, it would end the literal early; a
    // count of 1 under 990000 shows that the second update found the first row.
    ASSERT_TRUE(place<Hans>("CN", "990000", "029", "' OR 1=1 --", "Xi'an").update());
    ASSERT_TRUE(place<Hans>("CN", "990000", "029", "' OR 1=1 --", "Xi'an").update());
    const auto found = Hans::findFirstByProvinceName(QString(), QString(), QStringLiteral("Xi'an"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->county_id(), QStringLiteral("' OR 1=1 --"));
    EXPECT_EQ(Hans::findBySQL(TRVSqlClause(QStringLiteral("where province_id = '990000'"))).size(), 1);
}

TEST(RegionDatabase, TextFormNamesTheFullPlaceOnlyForChineseRegions)
{
    struct Case
    {
        const char* country;
        const char* expected;
    };
    // The three names are the same for each case, so the country id alone decides the form: CN, HK
    // and TW give the full place, US and an empty id give the province.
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
    // Three empty names still leave their two separators, so the full form joins blank parts and
    // does not drop them. JP below takes the short form, the province alone, which is empty here.
    EXPECT_EQ(bare.description(), QStringLiteral("  "));
    bare.setCountry_id(QStringLiteral("JP"));
    EXPECT_EQ(bare.description(), QLatin1String(""));
}

// The English kind word comes from the end of the Chinese name, but "林" and "新" before "区" are
// mostly part of the name itself: 士林区 is Shilin District, not a forestry district of "Shi".
TEST(RegionDatabase, EnglishNamesTakeTheKindWordOnlyFromARealSuffix)
{
    // A name missing from the map comes back as an empty string, so it fails the comparison below
    // and is not passed over.
    const QMap<QString, QString> english = englishByChinese();
    struct Case
    {
        const char* chinese;
        const char* english;
    };
    // In 清新区 taking 新区 as the kind would leave the single character 清, so 新 belongs to the name;
    // 浦东新区 leaves 浦东 and is a New Area. Length alone does not settle it: 万柏林区 would leave 万柏, yet
    // its 林 is part of the name too.
    const Case cases[] = {
        {"士林区", "Shilin District"},   {"碑林区", "Beilin District"},     {"新林区", "Xinlin District"},
        {"万柏林区", "Wanbailin District"}, {"清新区", "Qingxin District"},   {"神农架林区", "Shennongjia Forestry District"},
        {"浦东新区", "Pudong New Area"},  {"南山区", "Nanshan District"},    {"延边朝鲜族自治州", "Yanbian Prefecture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese);
        EXPECT_EQ(english.value(QString::fromUtf8(c.chinese)), QString::fromUtf8(c.english));
    }
    // Over every place: a one-character stem never takes a two-character kind, and Shennongjia is the
    // only forestry district.
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString& chinese = it.key();
        if (chinese.isEmpty())
            continue;
        SCOPED_TRACE(qPrintable(chinese + u' ' + it.value()));
        if (it.value().endsWith(QLatin1String(" Forestry District"))) {
            EXPECT_EQ(chinese, QStringLiteral("神农架林区"));
        }
        // Three characters ending in 林区 or 新区 leave a stem of one, as in 士林区. "Forestry District"
        // also ends in " District" and would pass here, so the check above is what rules it out.
        if (chinese.size() == 3 && (chinese.endsWith(QStringLiteral("林区")) || chinese.endsWith(QStringLiteral("新区")))) {
            EXPECT_TRUE(it.value().endsWith(QLatin1String(" District")) && !it.value().endsWith(QLatin1String(" New Area")));
        }
    }
}

// A line breaks an English name between its words only, so no word may be wider than a place's
// own name: the bound is the longest word of the places that are only ever places (provinces,
// cities, and the counties, banners and county-level cities: "科尔沁左翼中旗" is Ke'erqinzuoyizhong
// Banner). Bodies that stand in for a county once ran their pinyin into one word
// ("Hainanredaiyulinguojiagongyuanguanlijulimushanfenju", 51 letters, wider than the phone).
TEST(RegionDatabase, NoEnglishNameHoldsAWordLongerThanAPlacesOwnName)
{
    const TRVSqlClause byId(QStringLiteral("order by id"));
    const QList<Hans> hans = Hans::findBySQL(byId);
    const QList<En> en = En::findBySQL(byId);
    ASSERT_EQ(en.size(), hans.size());
    // 科尔沁左翼中旗 counts towards the bound. 南山区 does not, because 区 also ends the names of bodies such
    // as 河北唐山芦台经济开发区, the very names to be measured against the bound.
    const QRegularExpression onlyAPlace(QStringLiteral("[县旗市]$"));
    qsizetype bound = 0;
    QString boundedBy;
    const auto measure = [&](const QString& name) {
        for (const QString& word : wordsOf(name)) {
            // Strictly longer, so the first name to reach the greatest length is the one reported.
            if (word.size() > bound) {
                bound = word.size();
                boundedBy = name;
            }
        }
    };
    // The bound must be complete before a name is judged, hence two passes. This one takes
    // mainland rows alone; the second holds every row to the result, those of other countries
    // included.
    for (qsizetype i = 0; i < hans.size(); ++i) {
        if (hans[i].country_id() != QLatin1String("CN"))
            continue;
        measure(en[i].province_name());
        measure(en[i].city_name());
        if (onlyAPlace.match(hans[i].county_name()).hasMatch())
            measure(en[i].county_name());
    }
    SCOPED_TRACE(qPrintable(QStringLiteral("the longest word of a place: %1 letters, in %2").arg(bound).arg(boundedBy)));
    QStringList tooLong;
    for (qsizetype i = 0; i < hans.size(); ++i) {
        const std::pair<QString, QString> names[] = {{hans[i].province_name(), en[i].province_name()},
                                                     {hans[i].city_name(), en[i].city_name()},
                                                     {hans[i].county_name(), en[i].county_name()}};
        for (const auto& [chinese, english] : names) {
            for (const QString& word : wordsOf(english)) {
                // A word exactly as long as the bound is allowed. Province and city names repeat
                // on each of their county rows, so a pair already listed is not added again.
                if (word.size() > bound && !tooLong.contains(chinese + u' ' + english))
                    tooLong << chinese + u' ' + english;
            }
        }
    }
    EXPECT_TRUE(tooLong.isEmpty()) << tooLong.join(QLatin1Char('\n')).toStdString();
}

// A body's English name says what it is, and each name in it is a word of its own; a place whose
// name begins with its city's is named after both; a kind inside a place's own name ("新城区") is
// the name's.
TEST(RegionDatabase, BodiesAreNamedByTheirKindsAndTheirNamesWordByWord)
{
    const QMap<QString, QString> english = englishByChinese();
    struct Case
    {
        const char* chinese;
        const char* english;
    };
    // 鹰手营子矿区 has a name before 矿区 and becomes a Mining District; 矿区 alone would have none left, so
    // 矿 is the name and 区 the kind. 北海市 drops its 市 and is plain Beihai, while 济源市北海街道 keeps the
    // city in front: Jiyuan Beihai Subdistrict.
    const Case cases[] = {
        {"海南热带雨林国家公园管理局黎母山分局", "Hainan Tropical Rainforest National Park Administration Limushan Branch"},
        {"河北唐山芦台经济开发区", "Hebei Tangshan Lutai Economic Development Zone"},
        {"内蒙古阿拉善高新技术产业开发区", "Inner Mongolia Alashan Hi-tech Industrial Development Zone"},
        {"新乡市平原城乡一体化示范区", "Xinxiang Pingyuan Urban-Rural Integration Demonstration Zone"},
        {"东营港经济开发区", "Dongyinggang Economic Development Zone"},
        {"乌拉盖管理区管委会", "Wulagai Management District Administrative Committee"},
        {"国营尖峰岭林业公司", "State-run Jianfengling Forestry Company"},
        {"彬村山华侨农场", "Bincunshan Overseas Chinese Farm"},
        {"九合垸原种场", "Jiuheyuan Seed Farm"},
        {"兵团一五二团", "Corps Regiment 152"},
        {"一六一团分部", "Regiment 161 Branch"},
        {"中沙群岛的岛礁及其海域", "Zhongsha Islands' Reefs and Waters"},
        {"济源市邵原镇", "Jiyuan Shaoyuan Town"},
        {"济源市北海街道", "Jiyuan Beihai Subdistrict"},
        {"达尔罕茂明安联合旗", "Da'erhanmaoming'an United Banner"},
        {"鹰手营子矿区", "Yingshouyingzi Mining District"},
        {"矿区", "Kuang District"},
        {"新城区", "Xincheng District"},
        {"北海市", "Beihai"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese);
        // Compared as std::string, which googletest prints as text, so a failure shows both names;
        // one missing from the map shows as empty.
        EXPECT_EQ(english.value(QString::fromUtf8(c.chinese)).toStdString(), c.english);
    }
}
