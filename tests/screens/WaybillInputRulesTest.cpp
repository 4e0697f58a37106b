// The input rules of the waybill screens and how a route answer shapes the page.
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Common/WaybillQuery/TRVWaybillInputRules.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"

#include <gtest/gtest.h>

namespace {

// Feeds the input and detail page rules with plain values and compares what they return, mostly
// from tables whose case names appear in a failure's trace. An edit is judged before it happens:
// the rule gets the current text, the range to be taken out and the text to put there, and answers
// yes or no for the edit as a whole. Spoken text is treated differently, as it is filtered and cut
// instead of refused. The detail rules turn optional answer fields into a picture name, header
// heights, an SMS lock and a list of tabs, so missing values matter as much as present ones.
struct DigitEdit
{
    const char* name;
    QString text;
    // Where the replaced range starts; equal to the text's length when something is added at the
    // end.
    int location;
    int length;
    QString replacement;
    int maxLength;
    bool accepted;
};

TEST(WaybillInputRulesTest, DigitFieldsTakeAsciiDigitsUpToTheirLength)
{
    const QString eleven = QStringLiteral("12345678901");
    // What counts is the length after the edit, text less range plus replacement: 12 - 2 + 2 = 12
    // still fits a limit of 12, and 7 - 1 = 6 fits a limit of 6. A paste is taken whole or not at
    // all, so one blank or letter refuses it. The full-width and Arabic-Indic digits are there
    // because QChar::isDigit() accepts them, and a rule built on it would let them in.
    const DigitEdit cases[] = {
        {"a twelfth digit", eleven, 11, 0, QStringLiteral("2"), 12, true},
        {"a thirteenth digit", eleven + QStringLiteral("2"), 12, 0, QStringLiteral("3"), 12, false},
        {"a letter", QStringLiteral("123"), 3, 0, QStringLiteral("a"), 12, false},
        {"a full-width digit", QStringLiteral("123"), 3, 0, QString::fromUtf8("４"), 12, false},
        {"an Arabic-Indic digit", QStringLiteral("123"), 3, 0, QString::fromUtf8("٤"), 12, false},
        {"digits pasted with a blank", QString(), 0, 0, QStringLiteral("123 456"), 12, false},
        {"digits pasted with a letter", QString(), 0, 0, QStringLiteral("12a4"), 6, false},
        {"a paste that fits", QString(), 0, 0, QStringLiteral("123456"), 6, true},
        {"a paste one too long", QString(), 0, 0, QStringLiteral("1234567"), 6, false},
        {"replacing a selection", eleven + QStringLiteral("2"), 0, 2, QStringLiteral("99"), 12, true},
        {"deleting from a full field", eleven + QStringLiteral("2"), 11, 1, QString(), 12, true},
        {"deleting from an over-long field", QStringLiteral("1234567"), 6, 1, QString(), 6, true},
        {"a twelfth digit of a mobile number", eleven, 11, 0, QStringLiteral("1"), 11, false},
    };
    for (const DigitEdit& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRVWaybillInputRules::acceptsDigitEdit(c.text, c.location, c.length, c.replacement, c.maxLength),
                  c.accepted);
    }
}

// The limit counts characters and not UTF-8 bytes: nine Chinese characters take 27 bytes, yet a
// tenth character is still accepted.
TEST(WaybillInputRulesTest, MemoHoldsTenCharacters)
{
    struct Case
    {
        const char* name;
        QString text;
        QString replacement;
        bool accepted;
    } const cases[] = {
        {"the tenth character", QString::fromUtf8("一二三四五六七八九"), QStringLiteral("x"), true},
        {"the eleventh character", QString::fromUtf8("一二三四五六七八九十"), QStringLiteral("x"), false},
        {"a paste of twelve into an empty memo", QString(), QStringLiteral("abcdefghijkl"), false},
        {"deleting", QString::fromUtf8("一二三四五六七八九十"), QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table gives no range, so an empty replacement stands for deleting the last
        // character: with ten characters, location 9 and length 1. Any other case inserts at the
        // end with length 0. A deleting case therefore needs some text, or the location would be
        // -1.
        const int length = c.replacement.isEmpty() ? 1 : 0;
        const int location = c.replacement.isEmpty() ? int(c.text.size()) - 1 : int(c.text.size());
        EXPECT_EQ(TRVWaybillInputRules::acceptsMemoEdit(c.text, location, length, c.replacement), c.accepted);
    }
}

TEST(WaybillInputRulesTest, SpeechAppendsOnlyAsciiDigitsCutToTwelve)
{
    struct Case
    {
        const char* name;
        QString field;
        QString spoken;
        // The field's own digits stay in front and only the spoken ones are cut: 10 digits plus 5
        // make 15, so just "12" of "12345" is added. Blanks and words between digits are skipped,
        // whereas acceptsDigitEdit() refuses a paste containing them.
        QString expected;
    } const cases[] = {
        {"ten digits and 12345", QStringLiteral("6123456789"), QStringLiteral("12345"), QStringLiteral("612345678912")},
        {"digits among words", QString(), QString::fromUtf8("运单 6123 4567 8901"), QStringLiteral("612345678901")},
        {"Chinese numerals only", QStringLiteral("61"), QString::fromUtf8("六一二三"), QStringLiteral("61")},
        {"full-width digits only", QStringLiteral("61"), QString::fromUtf8("１２３"), QStringLiteral("61")},
        {"a full field", QStringLiteral("612345678901"), QStringLiteral("7"), QStringLiteral("612345678901")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRVWaybillInputRules::appendSpokenDigits(c.field, c.spoken), c.expected);
    }
}

TEST(WaybillDetailRulesTest, StatusPictureHeaderAndLock)
{
    EXPECT_EQ(TRVWaybillDetailRules::statusImageName(QStringLiteral("4")), QStringLiteral("delivered"));
    EXPECT_EQ(TRVWaybillDetailRules::statusImageName(QString()), QStringLiteral("waybill_status_exception"));
    // A status left out gets the exception picture here, just like an empty one.
    // TRVWaybillRouteRules answers "delivering" for it, so the two functions of the same name
    // cannot stand in for each other.
    EXPECT_EQ(TRVWaybillDetailRules::statusImageName(std::nullopt), QStringLiteral("waybill_status_exception"));
    EXPECT_EQ(TRVWaybillDetailRules::statusImageName(QStringLiteral("2")), QStringLiteral("delivering"));

    using Header = TRVWaybillDetailRules::Header;
    const QString city = QStringLiteral("上海市");
    const QString product = QStringLiteral("标准快递");
    struct Case
    {
        const char* name;
        std::optional<QString> from, to, product;
        // The first number is 92 plus the other two: 92 + 36 + 36 = 164. The second is 36 only
        // when both cities are known, the third only when there is a product, and an empty text
        // counts as missing.
        Header expected;
    } const cases[] = {
        {"both cities and a product", city, city, product, {164, 36, 36}},
        {"no destination", city, QString(), product, {128, 0, 36}},
        {"no destination nor product", city, std::nullopt, std::nullopt, {92, 0, 0}},
        {"cities without product", city, city, QString(), {128, 36, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRVWaybillDetailRules::header(c.from, c.to, c.product), c.expected);
    }

    EXPECT_FALSE(TRVWaybillDetailRules::needsSms(QStringLiteral("N")));
    EXPECT_TRUE(TRVWaybillDetailRules::needsSms(QStringLiteral("Y")));
    // An empty or absent flag counts as needing the SMS, so an incomplete answer keeps the picture
    // locked; of these values only "N" opens it.
    EXPECT_TRUE(TRVWaybillDetailRules::needsSms(QString()));
    EXPECT_TRUE(TRVWaybillDetailRules::needsSms(std::nullopt));
}

TEST(WaybillDetailRulesTest, TabsOffered)
{
    using R = TRVWaybillDetailRules;
    struct Case
    {
        const char* name;
        const char* stubTag;
        const char* imageTag;
        // The stub tab needs both type 1 and a stub tag of "1"; with type 0 the same tag offers
        // nothing. The picture tab does not depend on the type.
        int type;
        // The order counts too, since lists are compared element by element. The picture flag is
        // case-sensitive: "y" offers no tab.
        QList<int> expected;
    } const cases[] = {
        {"the usual screen never offers the stub", "1", "Y", 0, {R::RouteTabTag, R::SignImageTabTag}},
        {"a sent waybill offering everything", "1", "Y", 1, {R::RouteTabTag, R::StubsTabTag, R::SignImageTabTag}},
        {"a sent waybill without stub", "0", "N", 1, {R::RouteTabTag}},
        {"a picture flag other than Y", "0", "y", 0, {R::RouteTabTag}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVWaybillRouteDetailOutputUIData answer;
        answer.setStubTag(QString::fromLatin1(c.stubTag));
        answer.setWqsImageTag(QString::fromLatin1(c.imageTag));
        EXPECT_EQ(R::tabTags(&answer, c.type), c.expected);
    }
    // Without an answer the route tab is still offered, even for type 1, so a page is never left
    // without tabs.
    EXPECT_EQ(R::tabTags(nullptr, 1), QList<int>{R::RouteTabTag});
}

} // namespace
