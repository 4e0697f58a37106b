#include "Common/TRVPlaceText.h"

#include <gtest/gtest.h>

TEST(PlaceText, ChineseRunsTogetherAndLatinNamesArePartedBySpaces)
{
    struct Case
    {
        const char* name;
        QStringList parts;
        const char* expected;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRVPlaceText(c.parts), QString::fromUtf8(c.expected));
    }
}
