/*
 * Checks the text TRVPlaceText makes from the parts of a place. Two tests pass the writing style
 * themselves and share one loop over their rows; the third stores a region type first and leaves
 * the choice of style to the one-argument call. Every row has its own trace and a non-fatal check,
 * so a failing row shows its label and the rows after it still run.
 */
#include "Persistence/TRVRegionWritingStyle.h"

#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <span>

namespace {

struct PlaceCase
{
    const char* name;
    QStringList parts;
    const char* expected;
};

void expectPlaces(std::span<const PlaceCase> cases, TRVWritingStyle style)
{
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRVPlaceText(c.parts, style), QString::fromUtf8(c.expected));
    }
}

} // namespace

TEST(PlaceText, ChineseRunsTogetherAndLatinNamesArePartedBySpaces)
{
    // A space is expected only where a neighbour is in Latin letters: 南山区 before "Keyuan Road 8"
    // gets one, while "100号" after 西湖区 gets none although it starts with a digit.
    const PlaceCase cases[] = {
        {"Chinese names", {"浙江省", "杭州市", "西湖区", "文三路100号"}, "浙江省杭州市西湖区文三路100号"},
        {"English names before a Chinese street",
         {"Zhejiang", "Hangzhou", "Xihu District", "文三路100号"},
         "Zhejiang Hangzhou Xihu District 文三路100号"},
        {"a Chinese region before a street in letters",
         {"广东省", "深圳市", "南山区", "Keyuan Road 8"},
         "广东省深圳市南山区 Keyuan Road 8"},
        {"a number after a Chinese name", {"西湖区", "100号"}, "西湖区100号"},
        {"empty and blank parts are left out",
         {"", "Hong Kong", " ", "Central and Western", ""},
         "Hong Kong Central and Western"},
        {"nothing", {}, ""},
    };
    expectPlaces(cases, TRVWritingStyle::Chinese);
}

TEST(PlaceText, EnglishPartsEachStandApartAfterACommaAndASpace)
{
    // Parts are trimmed before they are joined, so " Minato " ends as "Tokyo, Minato", and a part
    // that is blank after trimming leaves no comma behind.
    const PlaceCase cases[] = {
        {"a state and a street", {"New York", "", "", "350 Fifth Avenue"}, "New York, 350 Fifth Avenue"},
        {"a street that starts with its number after a number",
         {"Ontario", "Toronto", "M5H 2N2", "100 King Street West"},
         "Ontario, Toronto, M5H 2N2, 100 King Street West"},
        {"blank parts are left out", {" ", "Tokyo", "", " Minato "}, "Tokyo, Minato"},
        {"one part", {"Singapore"}, "Singapore"},
        {"nothing", {}, ""},
    };
    expectPlaces(cases, TRVWritingStyle::English);
}

TEST(PlaceText, TheRegionSetChoosesHowAPlaceIsWritten)
{
    struct Case
    {
        int regionType;
        QStringList parts;
        const char* expected;
    };
    // 上海市 stands as two parts in the first row and is written twice: equal neighbours are not
    // merged.
    const Case cases[] = {
        {0, {"上海市", "上海市", "浦东新区", "张江路88号"}, "上海市上海市浦东新区张江路88号"},
        {1, {"香港", "中西區", "皇后大道中99號"}, "香港中西區皇后大道中99號"},
        {2, {"New York", "", "350 Fifth Avenue"}, "New York, 350 Fifth Avenue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regionType);
        TRVPersistentManager::getInstance().setM_regionType(c.regionType);
        EXPECT_EQ(TRVPlaceText(c.parts), QString::fromUtf8(c.expected));
    }
}
