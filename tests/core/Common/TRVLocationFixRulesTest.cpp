/*
 * Checks the rules that decide what a position update means, apart from any map view or tracker.
 * isNear compares two points, while take keeps state: it remembers a previous location, gives out
 * the first fix once, and then answers Accepted for a near update or Stored for one that becomes
 * the new previous location. Since each answer depends on the updates before it, the cases are
 * whole sequences run in order on one object.
 */
#include "Common/TRVLocationFixRules.h"

#include "LocationTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using location_testing::base;
using location_testing::north;
using Step = TRVLocationFixRules::Step;

TEST(TRVLocationFixRules, CountsWholeMetresInSinglePrecision)
{
    // Between 4 and 8, single-precision values lie about 0.0000005 apart. 4.99999999 is closer to
    // 5 than to the value below it and so becomes 5, while 4.999 stays under the limit.
    const struct
    {
        double metres;
        bool near;
    } cases[] = {
        // clang-format off
        {0.0, true},
        {3.2, true},
        {4.0, true},
        {4.9, true},
        {4.999, true},
        {4.99999999, false}, // 5 once in single precision
        {5.0, false},
        {5.1, false},
        {30.0, false},
        {-4.9, true}, // southwards: a distance is never negative
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(TRVLocationFixRules::isNear(base(), north(base(), c.metres)), c.near);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(TRVLocationFixRules::isNear(base(), {nan, nan})) << "an unmeasurable distance is not near";
}

TEST(TRVLocationFixRules, TakesTheFirstFixThenMeasuresAgainstThePreviousLocation)
{
    struct Update
    {
        double metresNorth;
        bool fixTaken;
        Step step;
    };
    // In the far-update case the previous location goes 0, 30, 0, 32, and 36.9 is then 4.9 m from
    // it. The first fix at 900 never enters that chain, or the update at 3 m in the case before
    // could not be accepted.
    const struct
    {
        const char* name;
        std::vector<Update> updates;
    } cases[] = {
        {"the first update is only remembered", {{0, false, Step::Stored}}},
        {"the second is the first fix, however far",
         {{0, false, Step::Stored}, {900, false, Step::FirstFix}}},
        {"later ones count against the first update, not the first fix",
         {{0, false, Step::Stored}, {900, false, Step::FirstFix}, {3, false, Step::Accepted}}},
        {"a far update becomes the previous location",
         {{0, false, Step::Stored},
          {900, false, Step::FirstFix},
          {30, false, Step::Stored},
          {0, false, Step::Stored},
          {32, false, Step::Stored},
          {36.9, false, Step::Accepted}}},
        {"an accepted update leaves the previous location where it was",
         {{0, false, Step::Stored},
          {0, false, Step::FirstFix},
          {4, false, Step::Accepted},
          {8, false, Step::Stored}}},
        {"nothing is accepted while a fix is held; the update is remembered",
         {{0, false, Step::Stored},
          {0, false, Step::FirstFix},
          {0, true, Step::Stored},
          {50, true, Step::Stored},
          {51, false, Step::Accepted}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since a remembered location or a spent first fix would change
        // every step that follows.
        TRVLocationFixRules rules;
        int index = 0;
        for (const Update& u : c.updates) {
            SCOPED_TRACE(index++);
            EXPECT_EQ(rules.take(north(base(), u.metresNorth), u.fixTaken), u.step);
        }
    }
}

TEST(TRVLocationFixRules, TheFirstFixStepHappensOnce)
{
    TRVLocationFixRules rules;
    EXPECT_TRUE(rules.isFristLocation());
    EXPECT_FALSE(rules.previousLocation().has_value());
    rules.take(base(), false);
    EXPECT_TRUE(rules.isFristLocation());
    EXPECT_EQ(rules.previousLocation(), base());
    // The first fix outranks a held one: passing true here still uses it up, and the previous
    // location stays at the base point.
    rules.take(north(base(), 100), true); // even while a fix is held
    EXPECT_FALSE(rules.isFristLocation());
    EXPECT_EQ(rules.previousLocation(), base());
    // Updates at 200, 400 and 600 m are each far from the one before, so none is accepted and the
    // first-fix step gets three chances to come back.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(rules.take(north(base(), 200 * (i + 1)), false), Step::FirstFix);
    EXPECT_FALSE(rules.isFristLocation());
}
