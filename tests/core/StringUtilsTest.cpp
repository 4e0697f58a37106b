#include "Common/TRVStringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

TEST(StringUtils, MaskingReplacesARunThatNeverReachesTheEnd)
{
    const struct
    {
        const char* text;
        int index;
        int length;
        const char* masked;
    } cases[] = {
        {"13812345678", 3, 4, "138****5678"},
        {"abcdef", 1, 4, "a****f"},
        {"abcdef", 1, 5, ""}, // would reach the last character
        {"abcdef", 0, 2, ""},
        {"abcdef", 2, 0, ""},
        {"abcdef", -1, 2, ""},
        {"abcdef", 2, -1, ""},
        {"abcdef", 6, 1, ""},
        {"abcdef", 1, INT_MAX, ""}, // no wrap-round into range
        {"", 1, 1, ""},
        // Positions and lengths count characters: one outside the basic plane is one.
        {"😀😁😂😃", 1, 2, "😀**😃"},
        {"😀😁😂", 1, 2, ""}, // would reach the last character
        {"a𠮷b𠮷c", 1, 3, "a***c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.index << " " << c.length);
        EXPECT_EQ(TRVStringUtils::stringLeaveOut(QString::fromUtf8(c.text), c.index, c.length),
                  QString::fromUtf8(c.masked));
    }
    EXPECT_EQ(TRVStringUtils::stringLeaveOut(QString::fromUtf8("张三丰先生"), 1, 2),
              QString::fromUtf8("张**先生"));
}

TEST(StringUtils, MaskingTheMiddleAndMobileNumbers)
{
    const struct
    {
        const char* text;
        const char* middle;
        const char* mobile;
    } cases[] = {
        {"13812345678", "138****5678", "138****5678"},
        {"abcdefghijk", "abc****hijk", "abc****hijk"},
        {"1234", "1**4", ""},
        {"123", "", ""},
        {"12345678", "12***678", "123****8"},
        {"1234567", "12***67", ""}, // seven characters: too short for the mobile mask
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TRVStringUtils::stringLeaveOut(text), QString::fromUtf8(c.middle));
        EXPECT_EQ(TRVStringUtils::stringLeaveOutTelephoneForCN(text), QString::fromUtf8(c.mobile));
    }
}

// Chinese loses every blank beside its characters; English keeps one between
// words, and between a word and a Chinese name it holds.
TEST(StringUtils, RouteMessagesLoseTheirMarkUpAndTheBlanksChineseIsWrittenWithout)
{
    const struct
    {
        const char* text;
        bool hasMark;
        const char* cleaned;
    } cases[] = {
        {"<font color=\"red\">Signed</font> by front desk", true, "Signed by front desk"},
        {"已签收 <b>张三</b>\t前台", true, "已签收张三前台"},
        {"<font color=\"red\">快件 异常</font>：收件地址 不详，\t请联系客服", true, "快件异常：收件地址不详，请联系客服"},
        {"a > b <i>c</i>", false, "a > b <i>c</i>"}, // a ">" first: the tags stay
        {"<br><br/>", true, ""},
        {"x < y", false, "x < y"},
        {"no tags at all", false, "no tags at all"},
        {"Arrived  at\tthe New York hub", false, "Arrived at the New York hub"},
        {"  Picked up \t", false, "Picked up"},
        {"快件已到達 澳門轉運中心", false, "快件已到達澳門轉運中心"},
        {"运单 612345678901 已签收", false, "运单612345678901已签收"},
        {"签收人： 张三", false, "签收人：张三"},
        // An English step naming a Chinese signer keeps its words apart from the name.
        {"Signed by 张三 at the front desk", false, "Signed by 张三 at the front desk"},
        {"Signed by  张三\tat the Shenzhen hub", false, "Signed by 张三 at the Shenzhen hub"},
        {"Arrived at 深圳转运中心, signed by 李四", false, "Arrived at 深圳转运中心, signed by 李四"},
        {"Signed by 张三 ，front desk", false, "Signed by 张三，front desk"}, // full-width punctuation is Chinese
        {"已签收 John 前台", false, "已签收 John 前台"},
        {"Signed at the front desk, 张三", false, "Signed at the front desk, 张三"},
        {"派件员 E1001 已揽收", false, "派件员E1001已揽收"}, // a code is no word
        {"到达 \xF0\xA0\x80\x80 站", false, "到达\xF0\xA0\x80\x80站"}, // a character beyond the basic plane
        {"line one\n line two", false, "line one\n line two"},       // only blanks and tabs
        {" \t ", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TRVStringUtils::findHtmlMark(text), c.hasMark);
        EXPECT_EQ(TRVStringUtils::resetRouterMessage(text), QString::fromUtf8(c.cleaned));
    }
    EXPECT_TRUE(TRVStringUtils::resetRouterMessage(QString()).isNull());
}

TEST(StringUtils, MainlandMobileNumberCheck)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"13812345678", true},
        {"10000000000", true},
        {"1381234567", false},   // ten digits
        {"138123456789", false}, // twelve
        {"23812345678", false},
        {"1381234567a", false},
        {" 13812345678", false},
        {"13812345678\n", false},
        {"１３８１２３４５６７８", false}, // full-width digits
        {"138١٢٣٤٥٦٧٨", false},            // Arabic-Indic digits
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TRVStringUtils::checkPhoneNumInput(QString::fromUtf8(c.text)), c.valid);
    }
}

// A number read as a C library reads one: blanks, a sign, digits up to the
// first other character; past the range it stops at the range's end.
TEST(StringUtils, IntegersAreReadUpToTheFirstOtherCharacterAndStopAtTheRangesEnds)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const struct
    {
        const char* text;
        qint64 value;
        bool withinRange;
    } cases[] = {
        {"", 0, true},
        {"86399", 86399, true},
        {"  -42 s", -42, true},
        {"+7", 7, true},
        {"12ab34", 12, true},
        {"abc", 0, true},
        {"999999999999999999", 999999999999999999LL, true},
        {"9223372036854775807", max, true},
        {"9223372036854775808", max, false},
        {"-9223372036854775807", -max, true},
        {"-9223372036854775809", min, false},
        {"0000000000000000000000000001", 1, true},
        {"99999999999999999999999", max, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(TRVStringUtils::integerValue(text), c.value);
        const std::optional<qint64> within = TRVStringUtils::integerValueWithinRange(text);
        EXPECT_EQ(within.has_value(), c.withinRange);
        if (within) {
            EXPECT_EQ(*within, c.value);
        }
    }
}
