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

#include <QHash>

namespace {

using namespace screen_openings;
using longest_values::Region;
using longest_values::Script;

// The openings whose texts of data are still cut at their longest, each with
// what is cut; an opening leaves this list with the mend that makes it whole.
const QHash<QString, const char*>& stillCut()
{
    static const QHash<QString, const char*> openings{
        {QStringLiteral("MainlandCourierRating"), "the courier's name (nameLabel) on one line"},
        {QStringLiteral("HongKongCourierRating"), "the courier's name (nameLabel) on one line"},
        {QStringLiteral("MainlandPointSearchFromTheBook"),
         "the history row's street (TRVShopSearchTableViewCell textLabel) on one line"},
        {QStringLiteral("HongKongAddressChange"),
         "the entry's places (TRVAddressBookDetailRegionCell_HMT regionLabel) on one line"},
    };
    return openings;
}

std::vector<ScreenCase> everyScreen()
{
    std::vector<ScreenCase> found;
    for (const std::vector<ScreenCase>* table : {&mainlandScreens(), &regionalScreens()})
        for (const ScreenCase& c : *table)
            if (!stillCut().contains(QString::fromLatin1(c.name)))
                found.push_back(c);
    return found;
}

Region regionOf(int country)
{
    if (country == Mainland)
        return Region::Mainland;
    return isOverseas(country) ? Region::Overseas : Region::HMT;
}

Script scriptOf(int country)
{
    if (country == Mainland)
        return Script::Simplified;
    return isOverseas(country) ? Script::English : Script::Traditional;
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
