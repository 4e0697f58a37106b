/*
 * Checks which of two version texts TRVVersion::compare puts first, with each pair tried in both
 * orders.
 */
#include "Common/TRVVersion.h"

#include <gtest/gtest.h>

TEST(Version, ComparesNumberByNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        int order;
    };
    // Missing numbers count as zero, letters after a number are ignored, and "x" weighs the same
    // as "0". The last row's 30-digit numbers differ only in their final digit and are too long
    // for a 64-bit integer.
    const Case cases[] = {
        {"2.10", "2.9", 1}, // as text "2.10" < "2.9"
        {"2.9", "2.10", -1},
        {"1.0.10", "1.0.9", 1},
        {"10.0", "9.9.9", 1},
        {"1.2", "1.2.0", 0},
        {"1.2.0.0", "1.2", 0},
        {"1.2.1", "1.2", 1},
        {"1.02", "1.2", 0},
        {"1.0.0", "1.0.0", 0},
        {" 2.1 ", "2.1", 0},
        {"2.1b", "2.1", 0},
        {"2.1b", "2.2", -1},
        {"", "1.0", -1},
        {"", "", 0},
        {"x", "0", 0},
        {"3", "2.99.99", 1},
        {"1.123456789012345678901234567890", "1.123456789012345678901234567889", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(TRVVersion::compare(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order);
        // Swapping the two must flip the sign; equal pairs stay at 0.
        EXPECT_EQ(TRVVersion::compare(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.order);
    }
}
