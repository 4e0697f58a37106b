/*
 * Checks the address-book cache by saving entries to the real table and reading them back as rows,
 * as cached pages and as the facade's best match. The country code in the singleton store is
 * shared state: a save is written under it, and pages and the best match look only at rows of that
 * country, so it must be set before the step that depends on it. Type 0 and type 1 are separate
 * books in one table. Marks decide both the best match and which rows survive a first page.
 */
#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

namespace {

using Cache = TRVAddressBookCachePersistentData;
using Entry = TRVAddressBookItemOutputUIData;

// The mark and the default flag are independent here: a mark of 3 does not set isDefault, so a
// test that needs both passes both.
Entry entry(const char* id, int type = 0, int mark = 0, bool isDefault = false)
{
    Entry e;
    e.setAddressBookID(QString::fromUtf8(id));
    e.setAddressBookType(type);
    e.setName(QStringLiteral("张三 ") + QString::fromUtf8(id));
    e.setMobile(QStringLiteral("13800000000"));
    e.setCountryID(QStringLiteral("CN"));
    // A value no country yields: rows saved under country 0 read back "0" and under country 2 read
    // back "1", so a kept "9" would show.
    e.setRegionCode(QStringLiteral("9")); // the server's value is not kept
    e.setIsDefault(isDefault);
    e.setMark(mark);
    return e;
}

TRVAddressBookListOutputUIData pageOf(const QList<Entry>& entries)
{
    TRVAddressBookListOutputUIData page;
    page.setResults(entries);
    return page;
}

// "id:mark" of every row of the table, ordered by id.
QStringList rows()
{
    QStringList result;
    // No filter on book or country, so a comparison covers the whole table. An unmarked row gives
    // an empty second half, such as "2:".
    for (const Cache& row : Cache::findBySQL(TRVSqlClause(QStringLiteral("order by addressBookID"))))
        result << row.addressBookID() + u':' + row.mark();
    return result;
}

std::optional<QString> bestMatchID()
{
    // A new facade for each question, so the answer cannot come from something an earlier one
    // held. No match and a match without an id both give nullopt.
    FacadeFixture fixture;
    const auto best = fixture.facade.bestMatchAddressBookAddressBook();
    return best ? best->addressBookID() : std::nullopt;
}

TRVPersistentManager& store()
{
    return TRVPersistentManager::getInstance();
}

} // namespace

TEST(AddressBookCache, TheBestMatchPrefersTheDefaultThenTheLastOrderSenderInTheCurrentCountry)
{
    store().setM_countryCode(0);
    ASSERT_TRUE(entry("10").save());
    EXPECT_EQ(bestMatchID(), std::nullopt) << "unmarked rows are never preset";
    ASSERT_TRUE(entry("11", 0, 1).save());
    EXPECT_EQ(bestMatchID(), QStringLiteral("11"));
    ASSERT_TRUE(entry("12", 0, 3).save());
    // Saved after "12" with the same mark but in book 1: it neither takes the mark from the sender
    // nor wins over it.
    ASSERT_TRUE(entry("20", 1, 3).save()) << "a receiver default";
    EXPECT_EQ(bestMatchID(), QStringLiteral("12"));
    FacadeFixture fixture;
    const auto best = fixture.facade.bestMatchAddressBookAddressBook();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->mark(), 3);
    EXPECT_EQ(best->addressBookType(), 0);
    EXPECT_EQ(best->regionCode(), QStringLiteral("0")) << "the region type it was written under";
    EXPECT_EQ(best->status(), std::nullopt);

    // No row is written or removed here; changing the country alone hides "11" and "12".
    store().setM_countryCode(2);
    EXPECT_EQ(bestMatchID(), std::nullopt) << "Hong Kong has no marked sender yet";
    ASSERT_TRUE(entry("30", 0, 1).save());
    EXPECT_EQ(bestMatchID(), QStringLiteral("30"));
    EXPECT_EQ(Cache::addressBookByID(QStringLiteral("30"))->countryCode(), QStringLiteral("2"));
    // The region code is not the country code: country 2 is stored with region "1".
    EXPECT_EQ(Cache::addressBookByID(QStringLiteral("30"))->regionCode(), QStringLiteral("1"));
}

// The marks rank 3, then 1, then 2; a mark has one holder, the last given it.
TEST(AddressBookCache, TheBestMatchRanksTheMarksThreeOneTwo)
{
    store().setM_countryCode(0);
    // Entries are saved in the order listed. In the fourth case the ids run downwards, so "4" can
    // win only by being written last, not by a higher id.
    const struct
    {
        const char* name;
        QList<Entry> entries;
        std::optional<QString> best;
    } cases[] = {
        {"two alone", {entry("1", 0, 2)}, QStringLiteral("1")},
        {"one before two", {entry("1", 0, 2), entry("2", 0, 1), entry("3")}, QStringLiteral("2")},
        {"three before both", {entry("1", 0, 1), entry("2", 0, 2), entry("3", 0, 3)}, QStringLiteral("3")},
        {"the last holder of a mark", {entry("5", 0, 1), entry("4", 0, 1)}, QStringLiteral("4")},
        {"other books and marks", {entry("1", 1, 3), entry("2", 0, 0), entry("3", 0, 4)}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ids and marks repeat between cases, so a row left from the case before could win this
        // one.
        Cache::deleteAllObject();
        for (const Entry& e : c.entries)
            ASSERT_TRUE(e.save());
        EXPECT_EQ(bestMatchID(), c.best);
    }
}

TEST(AddressBookCache, GivingAMarkRemovesItsFormerHolderAndWritingAgainTakesAMarkAway)
{
    ASSERT_TRUE(entry("1", 0, 3).save());
    ASSERT_TRUE(entry("2", 0, 1).save());
    // Taking mark 3 deletes row "1" instead of just clearing its mark, so a former default is no
    // longer readable from the cache.
    ASSERT_TRUE(entry("3", 0, 3).save());
    EXPECT_EQ(rows(), (QStringList{"2:1", "3:3"})) << "the former default left the cache entirely";
    // Saving the same id with mark 0 rewrites the row in place: "2:1" becomes "2:", and the row
    // stays.
    ASSERT_TRUE(entry("2").save());
    EXPECT_EQ(rows(), (QStringList{"2:", "3:3"}));
    EXPECT_FALSE(entry("").save()) << "an entry without id is not stored";
    // The old holder is removed before the missing id makes the save fail, so a failed save can
    // still change the table: "3:3" is gone afterwards.
    EXPECT_FALSE(entry("", 0, 3).save());
    EXPECT_EQ(rows(), QStringList{"2:"}) << "yet the holder of its mark was removed";
    EXPECT_FALSE(Cache::setBestMatchAddressBook(Cache(), 0, 4));
}

TEST(AddressBookCache, AFirstPageReplacesTheUnmarkedRowsOfItsBookAndCountry)
{
    ASSERT_TRUE(entry("old", 0).save());
    ASSERT_TRUE(entry("def", 0, 3).save());
    ASSERT_TRUE(entry("last", 0, 1).save());
    ASSERT_TRUE(entry("recv", 1).save());
    store().setM_countryCode(1);
    ASSERT_TRUE(entry("tw", 0).save());
    // The page below is cached under the current country, so it must be 0 again or "tw" would be
    // among the rows replaced.
    store().setM_countryCode(0);

    // The 3 does not shift the start. Seven entries with a size of 5 store "a", "last", "new-def",
    // "b" and "c"; "d" and "e" are dropped. "def" goes because "new-def" takes mark 3.
    pageOf({entry("a"), entry("last"), entry("new-def", 0, 3, true), entry("b"), entry("c"), entry("d"), entry("e")})
        .cacheResultsWithRange(3, 5, 0);
    EXPECT_EQ(rows(), (QStringList{"a:", "b:", "c:", "last:", "new-def:3", "recv:", "tw:"}))
        << "five entries counted from the first; the old default and unmarked rows went; "
           "\"last\" lost its mark; the other book and country stay";

    // An empty list still counts as a first page: the unmarked rows of book 0 go and nothing
    // replaces them, while the marked "new-def" stays.
    pageOf({}).cacheResultsWithRange(0, 5, 0);
    EXPECT_EQ(rows(), (QStringList{"new-def:3", "recv:", "tw:"}));
    pageOf({entry("x")}).cacheResultsWithRange(0, 5, 2);
    // Results never set differ from an empty list. Book 1 is named here, yet "recv" survives.
    TRVAddressBookListOutputUIData().cacheResultsWithRange(0, 5, 1);
    EXPECT_EQ(rows(), (QStringList{"new-def:3", "recv:", "tw:"})) << "no book 2, and no list is no page";
}

TEST(AddressBookCache, TheCachedPageIsReadBackUnmarkedWithItsOwnPaging)
{
    // An empty book gives no page at all, not a page with zero entries.
    EXPECT_FALSE(TRVAddressBookListOutputUIData::getCacheDataWithType(0));
    Entry first = entry("1", 0, 3, true);
    first.setIsDeleted(false);
    ASSERT_TRUE(first.save());
    ASSERT_TRUE(entry("2").save());
    ASSERT_TRUE(entry("3", 1).save());
    const auto page = TRVAddressBookListOutputUIData::getCacheDataWithType(0);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isCache());
    EXPECT_EQ(page->status(), QStringLiteral("1"));
    EXPECT_EQ(page->pageNumber(), QStringLiteral("0"));
    EXPECT_EQ(page->totalPage(), QStringLiteral("0"));
    // The page size is the number of rows found: three are saved, but "3" belongs to book 1.
    EXPECT_EQ(page->pageSize(), QStringLiteral("2"));
    EXPECT_EQ(page->totalRecord(), std::nullopt);
    EXPECT_EQ(page->message(), std::nullopt);
    ASSERT_TRUE(page->results());
    ASSERT_EQ(page->results()->size(), 2);
    for (const Entry& e : *page->results()) {
        // Row "1" is stored with mark 3 but read back as 0; its default flag does survive, as
        // checked below.
        EXPECT_EQ(e.mark(), 0);
        EXPECT_EQ(e.addressBookType(), 0);
    }
    // Accepts the default at either position, so this test does not fix the order of the rows.
    EXPECT_TRUE(page->results()->at(0).isDefault() || page->results()->at(1).isDefault());
    EXPECT_FALSE(TRVAddressBookListOutputUIData::getCacheDataWithType(2));
    EXPECT_EQ(TRVAddressBookListOutputUIData::getCacheDataWithType(1)->results()->first().addressBookType(), 1);
    // The second argument lists ids to leave out: two rows less "1" leaves one.
    EXPECT_EQ(TRVAddressBookListOutputUIData::getCacheDataWithType(0, {QStringLiteral("1")})->results()->size(), 1)
        << "an entry being deleted is left out";
    EXPECT_TRUE(TRVAddressBookListOutputUIData().isCache() == false);
}

// A book's cached page is counted and read as the table stands: asked again
// without a write it gives the same entries, and after any write (an entry
// added, the book emptied, another book or country written) it counts afresh.
TEST(AddressBookCache, TheCachedPageCountsAndReadsTheBookAsTheTableStands)
{
    struct Case
    {
        int entries;
        int laterRow; // a row past the first screenful, or -1
    };
    const Case cases[] = {{0, -1}, {1, -1}, {3, -1}, {40, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        Cache::deleteAllObject();
        // Padding to three digits makes text order equal number order: "s002" comes before "s010",
        // whereas "s2" would come after "s10". Position i is then idOf(i) by id as well as by
        // writing order.
        const auto idOf = [](int i) { return QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')); };
        for (int i = 0; i < c.entries; ++i)
            ASSERT_TRUE(entry(qPrintable(idOf(i))).save());
        ASSERT_TRUE(entry("r1", 1).save());
        ASSERT_TRUE(entry("r2", 1).save());
        for (int asked = 0; asked < 2; ++asked) {
            SCOPED_TRACE(asked == 0 ? "first asked" : "asked again, nothing written");
            const auto page = TRVAddressBookListOutputUIData::getCacheDataWithType(0);
            ASSERT_EQ(bool(page), c.entries > 0) << "an empty book has no cached page";
            if (!page)
                continue;
            EXPECT_EQ(page->resultCount(), c.entries);
            EXPECT_EQ(page->pageSize(), QString::number(c.entries));
            EXPECT_EQ(page->cachedRows()->at(0)->addressBookID(), idOf(0));
            if (c.laterRow >= 0) {
                EXPECT_EQ(page->cachedRows()->at(c.laterRow)->addressBookID(), idOf(c.laterRow));
            }
            // Rows count from 0, so this index is one past the end and must give null, not the
            // last row again.
            EXPECT_EQ(page->cachedRows()->at(c.entries), nullptr);
        }
        EXPECT_EQ(TRVAddressBookListOutputUIData::getCacheDataWithType(1)->resultCount(), 2)
            << "the other book is counted apart";

        ASSERT_TRUE(entry("s999").save());
        const auto grown = TRVAddressBookListOutputUIData::getCacheDataWithType(0);
        ASSERT_TRUE(grown);
        EXPECT_EQ(grown->resultCount(), c.entries + 1) << "an entry written since is counted";
        // "s999" sorts after the other ids and is written last, so it lands at the old count:
        // index 3 when there were three.
        EXPECT_EQ(grown->cachedRows()->at(c.entries)->addressBookID(), QStringLiteral("s999"));
        // With no earlier entries "s000" matches nothing and "s999" remains, giving 1. With three,
        // four rows less one gives 3.
        EXPECT_EQ(TRVAddressBookListOutputUIData::getCacheDataWithType(0, {idOf(0)})->resultCount(),
                  c.entries == 0 ? 1 : c.entries)
            << "an entry being deleted is not counted";

        store().setM_countryCode(1);
        EXPECT_FALSE(TRVAddressBookListOutputUIData::getCacheDataWithType(0)) << "no entry in that country";
        ASSERT_TRUE(entry("tw").save());
        EXPECT_EQ(TRVAddressBookListOutputUIData::getCacheDataWithType(0)->resultCount(), 1);
        // Back to the country of the rows above; the next round's saves and counts need it too.
        store().setM_countryCode(0);

        ASSERT_TRUE(Cache::deleteCacheAddressBookWithType(0));
        EXPECT_FALSE(TRVAddressBookListOutputUIData::getCacheDataWithType(0)) << "the book emptied since";
    }
}

TEST(AddressBookCache, OneRowPerIdAcrossCountriesAndDeletesByIdsBindEveryId)
{
    ASSERT_TRUE(entry("12").save());
    store().setM_countryCode(2);
    // The second save moves the row to country 2 instead of adding one, as the id alone identifies
    // a row.
    ASSERT_TRUE(entry("12").save());
    ASSERT_EQ(rows(), QStringList{"12:"});
    EXPECT_EQ(Cache::addressBookByID(QStringLiteral("12"))->countryCode(), QStringLiteral("2"));

    ASSERT_TRUE(entry("13", 1, 3).save());
    // Pasted into the statement as SQL, this id would make the delete match all rows. "14"
    // surviving shows it is bound as a value.
    ASSERT_TRUE(entry("' OR 1=1 --").save());
    ASSERT_TRUE(entry("14").save());
    // The null id among the others is skipped and does not make the delete fail.
    EXPECT_TRUE(Cache::deleteCacheAddressBookWithIDs({QStringLiteral("12"), QString(), QStringLiteral("13")}));
    EXPECT_EQ(rows(), (QStringList{"' OR 1=1 --:", "14:"})) << "every book, country and mark; the quote is text";
    EXPECT_TRUE(Cache::deleteCacheAddressBookWithIDs({QStringLiteral("' OR 1=1 --")}));
    EXPECT_EQ(rows(), QStringList{"14:"});
    // Nothing to delete counts as success and must not turn into a delete without a condition.
    EXPECT_TRUE(Cache::deleteCacheAddressBookWithIDs({}));
    EXPECT_TRUE(Cache::deleteCacheAddressBookWithIDs({QString()}));
    EXPECT_EQ(rows(), QStringList{"14:"});
    EXPECT_FALSE(Cache::findCacheAddressBookWithType(3));
    EXPECT_FALSE(Cache::deleteCacheAddressBookWithType(3));

    store().setM_userID(QStringLiteral("100000001"));
    store().logout();
    EXPECT_TRUE(rows().isEmpty()) << "logging out empties the cache";
}

TEST(AddressBookCache, EntriesFormatTheirPhoneAndPlace)
{
    struct Case
    {
        std::optional<QString> area;
        std::optional<QString> phone;
        const char* expected;
    };
    // The dash depends on the area code alone: "021" without a phone still gives "021-", and an
    // empty area code acts like an absent one.
    const Case cases[] = {{QStringLiteral("021"), QStringLiteral("5555"), "021-5555"},
                          {QLatin1String(""), QStringLiteral("5555"), "5555"},
                          {std::nullopt, QStringLiteral("5555"), "5555"},
                          {QStringLiteral("021"), std::nullopt, "021-"},
                          {std::nullopt, std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Entry e;
        e.setAreaCode(c.area);
        e.setPhone(c.phone);
        // Set in all the cases and expected in none, so the extension is not part of the text.
        e.setExtPhoneNumber(QStringLiteral("88"));
        EXPECT_EQ(e.telephoneFormatString(), QString::fromUtf8(c.expected));
    }
    Entry e = entry("1", 1, 3, true);
    e.setProvinceName(QStringLiteral("广东省"));
    e.setCityName(QStringLiteral("深圳市"));
    e.setCountyName(QStringLiteral("南山区"));
    e.setStatus(QStringLiteral("1"));
    EXPECT_EQ(e.addressDescription(), QStringLiteral("广东省 深圳市 南山区"));
    // The city and county are shown for "CN", which entry() sets; with "JP" the same names shrink
    // to the province.
    e.setCountryID(QStringLiteral("JP"));
    EXPECT_EQ(e.addressDescription(), QStringLiteral("广东省"));
    // The status set above belongs to the reply, not to the entry, so the copy drops it and keeps
    // the rest checked here.
    const Entry copy = ownFieldsCopy(e);
    EXPECT_EQ(copy.status(), std::nullopt);
    EXPECT_EQ(copy.mark(), 3);
    EXPECT_EQ(copy.addressBookType(), 1);
    EXPECT_TRUE(copy.isDefault());
    EXPECT_EQ(copy.name(), e.name());
}
