// The number rules of the address form: digit filter, the dash after a known
// area code, splitting a landline, and numbers taken from contacts.
#include "UI/Common/AddressForm/TRVAddressPhoneRules.h"

#include <gtest/gtest.h>

namespace rules = TRVAddressPhoneRules;

namespace {

// Area codes are listed without the leading zero, the form in which the rules compare them, so
// 0755 in a text matches 755 here.
const QStringList kCodes{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("755")};

// Types `digits` one by one at the caret, as the landline field would take them.
rules::Edit typeInto(QString text, int cursor, const QString& digits)
{
    // Starts as an accepted edit, so empty `digits` give back the text and caret as they came.
    rules::Edit edit{false, text, cursor};
    for (QChar c : digits) {
        // Each digit goes in at the caret the previous edit returned. When a dash appears the
        // caret moves past it, so the next digit lands behind the last one.
        edit = rules::editLandline(edit.text, edit.cursor, 0, QString(c), kCodes);
        if (edit.refused)
            break;
    }
    return edit;
}

} // namespace

// The dash is worked out again from the digits at each key and is not kept from the edit before.
// Twelve digits show 0755-12345678, and with a thirteenth the dash disappears.
TEST(AddressPhoneRulesTest, TypingALandlinePlacesOneDashAfterTheAreaCode)
{
    struct Case
    {
        const char* what;
        QString digits;
        QString shown;
        QString areaCode;
        QString phone;
    };
    // While no dash is shown, the whole text counts as the number and the area code is empty, as
    // in the first row. Without a leading zero the dash waits for the ninth digit: 75512345 stays
    // whole, 755123456 becomes 755-123456.
    const Case cases[] = {
        {"the area code alone", "0755", "0755", "", "0755"},
        {"a fifth digit brings the dash", "07551", "0755-1", "0755", "1"},
        {"area code and eight digits", "075512345678", "0755-12345678", "0755", "12345678"},
        {"nine digits after the code: no dash", "0755123456789", "0755123456789", "", "0755123456789"},
        {"a two-digit code", "01012345678", "010-12345678", "010", "12345678"},
        {"an unknown code is split after four", "05711234567", "0571-1234567", "0571", "1234567"},
        {"no leading zero, eight digits", "12345678", "12345678", "", "12345678"},
        {"no leading zero, nine digits with a known code", "755123456", "755-123456", "755", "123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::Edit edit = typeInto(QString(), 0, c.digits);
        ASSERT_FALSE(edit.refused);
        EXPECT_EQ(edit.text, c.shown);
        EXPECT_EQ(edit.cursor, c.shown.size()) << "the caret follows the typing";
        EXPECT_EQ(rules::parseAreaCode(edit.text), c.areaCode);
        EXPECT_EQ(rules::parsePhone(edit.text), c.phone);
    }
}

TEST(AddressPhoneRulesTest, EditsInsideTheLandline)
{
    // An edit as a text field reports it: `length` characters from `location` are replaced. For a
    // refused edit only the refusal is compared, so `shown` and `cursor` in those rows are not
    // checked.
    struct Case
    {
        const char* what;
        QString text;
        int location;
        int length;
        QString replacement;
        bool refused;
        QString shown;
        int cursor;
    };
    // Putting 9 at position 2 of 0755-1234 gives the digits 079551234, and the dash is set anew
    // after four of them: 0795-51234. The caret stands behind the typed digit, at 3. Removing just
    // the dash leaves digits that call for it again, so the text does not change.
    const Case cases[] = {
        {"deleting the dash puts it back, caret before it", "0755-1234", 4, 1, "", false, "0755-1234", 4},
        {"a pasted number with a blank", "", 0, 0, "0755 1234", true, "", 0},
        {"a typed dash", "0755", 4, 0, "-", true, "0755", 4},
        {"a letter", "0755-12", 7, 0, "a", true, "0755-12", 7},
        {"a plus sign", "", 0, 0, "+", true, "", 0},
        {"deleting everything", "0755-1", 0, 6, "", false, "", 0},
        {"a digit inside the area code moves the dash", "0755-1234", 2, 0, "9", false, "0795-51234", 3},
        {"deleting after the dash keeps the caret there", "0755-1234", 8, 1, "", false, "0755-123", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::Edit edit = rules::editLandline(c.text, c.location, c.length, c.replacement, kCodes);
        EXPECT_EQ(edit.refused, c.refused);
        if (!c.refused) {
            EXPECT_EQ(edit.text, c.shown);
            EXPECT_EQ(edit.cursor, c.cursor);
        }
    }
    EXPECT_TRUE(rules::acceptsReplacement(QStringLiteral("138")));
    // An empty replacement is what a deletion sends, so it must be accepted or nothing could be
    // deleted.
    EXPECT_TRUE(rules::acceptsReplacement(QString()));
    EXPECT_FALSE(rules::acceptsReplacement(QStringLiteral("13 8")));
    EXPECT_FALSE(rules::acceptsReplacement(QStringLiteral("１３８"))) << "full-width digits are not ASCII digits";
}

// A stored landline is split at its dash and not by the list of codes, which these two functions
// do not take. Without a dash all of it is the number, and characters that are not digits are
// dropped from both parts.
TEST(AddressPhoneRulesTest, SplitsAStoredLandline)
{
    struct Case
    {
        QString text;
        QString areaCode;
        QString phone;
    };
    const Case cases[] = {
        {"0755-12345678", "0755", "12345678"},
        {"0755-", "0755", ""},
        {"-1234", "", "1234"},
        {"", "", ""},
        {"0755 - 1234x", "0755", "1234"},
        {"12345678", "", "12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rules::parseAreaCode(c.text), c.areaCode);
        EXPECT_EQ(rules::parsePhone(c.text), c.phone);
    }
}

TEST(AddressPhoneRulesTest, ReadsAContactsNumber)
{
    // No value for `number` means that the contact's text is not taken as a number at all, which
    // differs from a number with an empty area code.
    struct Case
    {
        const char* what;
        QString text;
        std::optional<rules::ContactNumber> number;
    };
    const auto landline = [](QString area, QString phone) {
        return std::optional<rules::ContactNumber>(rules::ContactNumber{false, {}, area, phone});
    };
    const auto mobile = [](QString digits) {
        return std::optional<rules::ContactNumber>(rules::ContactNumber{true, digits, {}, {}});
    };
    // In the first row 86 is dropped, 755 is found in the list and gets its zero, leaving
    // 12345678. In 0571 8888 6666 the code is not listed, so the number stays whole but loses its
    // leading zero. +86 110 has three digits left after the country code and gives nothing.
    const Case cases[] = {
        {"country code, area code, two groups", "+86 755 1234 5678", landline("0755", "12345678")},
        {"a mobile in groups", "138 0013 8000", mobile("13800138000")},
        {"a mobile with the country code", "+86-139-0013-9000", mobile("13900139000")},
        {"a short number keeps no area code", "36 925", landline("", "36925")},
        {"trunk zero and a two-digit code", "(010) 8888 6666", landline("010", "88886666")},
        {"a two-digit code without the trunk zero", "20 8888 6666", landline("020", "88886666")},
        {"no known code", "0571 8888 6666", landline("", "57188886666")},
        {"a number starting 12 is no mobile", "12012345678", landline("", "12012345678")},
        {"three digits or fewer change nothing", "+86 110", std::nullopt},
        {"no digits", "n/a", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto number = rules::parseContactNumber(c.text, kCodes);
        // Once both sides agree on whether there is a number, testing one of them is enough before
        // either is read.
        ASSERT_EQ(number.has_value(), c.number.has_value());
        if (!number)
            continue;
        EXPECT_EQ(number->isMobile, c.number->isMobile);
        EXPECT_EQ(number->mobile, c.number->mobile);
        EXPECT_EQ(number->areaCode, c.number->areaCode);
        EXPECT_EQ(number->phone, c.number->phone);
    }
    // The family name is passed last but comes first in the result.
    EXPECT_EQ(rules::contactName(QStringLiteral("小明"), QString(), QStringLiteral("王")), QStringLiteral("王小明"));
}

// The length counts the leading zero when there is one: 4 for 0755, 3 for 010 or 755. A code
// outside the list still gets a length, 4 with the zero and 3 without, so a result does not prove
// that the code is known. 075 is too short to decide and gives no value.
TEST(AddressPhoneRulesTest, RecognisesAreaCodesOnlyFromTheList)
{
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("075512"), kCodes), 4);
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("010123"), kCodes), 3);
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("057112"), kCodes), 4);
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("075"), kCodes), std::nullopt);
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("0755"), {}), 4);
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("7551234"), kCodes), 3);
    EXPECT_EQ(rules::areaCodeLength(QStringLiteral("36925"), kCodes), 3);
}
