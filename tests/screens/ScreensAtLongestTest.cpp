// Every screen the layout tests walk, in every region, opened as a person
// opens it with every text of the stand-in server's data at the longest value
// its source holds (in the region's script): the checks of every settle judge
// each text of data there, whole or wrapped between words, and a row grown
// for one keeps its neighbours clear and in line.
#include "ControlGridChecks.h"
#include "LongestStore.h"
#include "ScreenLayoutTestSupport.h"
#include "ScreenOpenings.h"
#include "WordBreakChecks.h"

namespace {

using namespace screen_openings;
using longest_values::Region;
using longest_values::Script;

std::vector<ScreenCase> everyScreen()
{
    std::vector<ScreenCase> found;
    for (const std::vector<ScreenCase>* table : {&mainlandScreens(), &regionalScreens()})
        for (const ScreenCase& c : *table)
            found.push_back(c);
    return found;
}

class ScreensAtLongestTest : public ScreenOpenings, public testing::WithParamInterface<ScreenCase>
{
};

TEST_P(ScreensAtLongestTest, EveryTextOfDataReadsWhole)
{
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), regionOf(c.country), scriptOf(c.country)));
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(c));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    // The checks of every settle judged each step on the way; the screen at rest once more.
    EXPECT_EQ(dataTextsCut(delegate->window()), QStringList());
    EXPECT_EQ(textsBrokenInsideWords(delegate->window()), QStringList());
    EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
    EXPECT_EQ(controlsOutOfLine(delegate->window()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensAtLongestTest, testing::ValuesIn(everyScreen()), CaseName());

} // namespace
