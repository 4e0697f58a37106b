/*
 * Checks the stored history of freight and range queries, which live in separate tables for the
 * mainland and the HMT variants. Rows are written by filling a record and calling update(), and
 * read back through the persistent manager. The origin or query province is the key: a second row
 * for the same province replaces the first, and a row without one is refused. The tests compare
 * exact row lists and sizes, so each has to start with empty tables.
 */
#include "TestSupport.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData_HMT.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

namespace {

using Freight = TRVToolFreightQueryHistoryPersistentData;
using FreightHMT = TRVToolFreightQueryHistoryPersistentData_HMT;
using Range = TRVToolRangeQueryHistoryPersistentData;
using RangeHMT = TRVToolRangeQueryHistoryPersistentData_HMT;

// Returns what update() reports, so callers can assert both success and refusal. The province name
// is derived from the ID just to fill the column.
bool rememberFreight(const QString& province, const QString& destCity, const QString& weight)
{
    Freight row;
    row.setOriginProvinceID(province);
    row.setOriginProvince(province + QStringLiteral(" name"));
    row.setDestCityID(destCity);
    row.setWeightNum(weight);
    row.setWeightUnit(QStringLiteral("kg"));
    return row.update();
}

bool rememberRange(const QString& province, const QString& county, const QString& postalCode)
{
    Range row;
    row.setQueryProvinceID(province);
    row.setQueryCountyID(county);
    row.setPostalCode(postalCode);
    return row.update();
}

// "province destination weight" per freight row, in read order.
QStringList freightRows()
{
    QStringList rows;
    for (const Freight& row : TRVPersistentManager::getInstance().allFreightQueryHistoryCacheData())
        rows << QStringList{row.originProvinceID(), row.destCityID(), row.weightNum()}.join(u' ');
    return rows;
}

// The range counterpart: province, county and postal code per row, so a mix-up of the last two
// columns would show.
QStringList rangeRows()
{
    QStringList rows;
    for (const Range& row : TRVPersistentManager::getInstance().allRangeQueryHistoryCacheData())
        rows << QStringList{row.queryProvinceID(), row.queryCountyID(), row.postalCode()}.join(u' ');
    return rows;
}

} // namespace

// Remembers 310000, 440000 and a third origin, then 310000 again with other values. The row takes
// the new destination and weight but keeps its first place, so the list stays at three.
TEST(ToolQueryHistory, OneRowPerProvinceInTheOrderProvincesWereFirstRemembered)
{
    // A quote and SQL words inside an ID have to be stored and read back as plain text, without
    // touching the other rows.
    const QString quoted = QStringLiteral("31' OR 1=1 --");
    ASSERT_TRUE(rememberFreight("310000", "440300", "1"));
    ASSERT_TRUE(rememberFreight("440000", "310100", "2"));
    ASSERT_TRUE(rememberFreight(quoted, "110100", "4"));
    ASSERT_TRUE(rememberFreight("310000", "110100", "3")) << "the same origin again";
    EXPECT_EQ(freightRows(), (QStringList{"310000 110100 3", "440000 310100 2", quoted + " 110100 4"}));
    EXPECT_FALSE(rememberFreight("", "110100", "5")) << "no province: nothing stored";
    EXPECT_EQ(freightRows().size(), 3);

    ASSERT_TRUE(rememberRange("310000", "310115", "200120"));
    ASSERT_TRUE(rememberRange("310000", "310104", "200030"));
    EXPECT_EQ(rangeRows(), QStringList{"310000 310104 200030"}) << "county id and postal code each in its own column";
}

// Fills all four tables with one row each, then logs out and clears by kind.
TEST(ToolQueryHistory, EachTableIsClearedOnItsOwnAndSurvivesLogout)
{
    ASSERT_TRUE(rememberFreight("310000", "440300", "1"));
    ASSERT_TRUE(rememberRange("310000", "310115", "200120"));
    FreightHMT hmtFreight;
    hmtFreight.setOriginProvinceID(QStringLiteral("810000"));
    hmtFreight.setGoodsType(QStringLiteral("2"));
    hmtFreight.setGoodsTypeDes(QStringLiteral("文件"));
    ASSERT_TRUE(hmtFreight.update());
    RangeHMT hmtRange;
    hmtRange.setQueryProvinceID(QStringLiteral("820000"));
    ASSERT_TRUE(hmtRange.update());
    // The province is required in the HMT range table as well.
    EXPECT_FALSE(RangeHMT().update());

    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // The history belongs to the device and not to the member, so logging out must leave it in
    // place.
    store.logout();
    EXPECT_EQ(store.allFreightQueryHistoryCacheData().size(), 1);
    ASSERT_EQ(store.HMT_allFreightQueryHistoryCacheData().size(), 1);
    EXPECT_EQ(store.HMT_allFreightQueryHistoryCacheData()[0].goodsTypeDes(), QStringLiteral("文件"));

    store.clearRangeCaches();
    EXPECT_TRUE(store.allRangeQueryHistoryCacheData().isEmpty());
    EXPECT_EQ(store.HMT_allRangeQueryHistoryCacheData().size(), 1) << "the regional range table stays";
    // The two calls work on opposite sides: clearing ranges emptied the mainland table, while
    // clearing freight empties the HMT one.
    store.clearFreightCaches();
    EXPECT_TRUE(store.HMT_allFreightQueryHistoryCacheData().isEmpty());
    EXPECT_EQ(store.allFreightQueryHistoryCacheData().size(), 1) << "the mainland freight table stays";
}

// A loaded row is not tied to the row it came from. Changing its province and calling update()
// adds a row under the new key, with the destination and weight carried over, and leaves the
// 310000 row as it was.
TEST(ToolQueryHistory, ALoadedRowMovedToAnotherProvinceBecomesANewRow)
{
    ASSERT_TRUE(rememberFreight("310000", "440300", "1"));
    Freight loaded = Freight::findAllFreightQueryHistoryCacheData().first();
    loaded.setOriginProvinceID(QStringLiteral("440000"));
    ASSERT_TRUE(loaded.update());
    EXPECT_EQ(freightRows(), (QStringList{"310000 440300 1", "440000 440300 1"}));
}
