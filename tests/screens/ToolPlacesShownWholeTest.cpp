// The query tools show the places a person asked about in the list of
// remembered queries, at the longest names the region database holds, in the
// region's script and in English as an English phone's region picker gives
// them: every name whole, a remembered place going on below where its line
// is too short, the lines under it moving down with the row.
#include "LongestValues.h"
#include "ToolScreensTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData_HMT.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include <QMetaProperty>

#include <functional>

namespace {

using longest_values::Region;
using longest_values::Script;

// Writes the place of `chain` into the columns of `row` whose names start with
// `prefix` ("origin", "dest", "query"), as the region picker hands it back.
template <class Row> void remember(Row& row, const char* prefix, const platform::GazetteerChain& chain, Script script)
{
    const auto column = [&](const char* part, const char* suffix, const QString& value) {
        const QByteArray name = QByteArray(prefix) + part + suffix;
        const int index = Row::staticMetaObject.indexOfProperty(name.constData());
        ASSERT_GE(index, 0) << name.constData();
        Row::staticMetaObject.property(index).writeOnGadget(&row, value);
    };
    const std::pair<const char*, const platform::GazetteerPlace*> parts[] = {
        {"Country", chain.country}, {"Province", chain.province}, {"City", chain.city}, {"County", chain.district}};
    for (const auto& [part, place] : parts) {
        if (!place)
            continue;
        column(part, "", longest_values::nameIn(*place, script));
        column(part, "ID", place->id);
    }
}

class ToolPlacesShownWholeTest : public ToolScreenTest
{
protected:
    void TearDown() override
    {
        ToolScreenTest::TearDown();
        TRVPersistentManager::getInstance().setM_regionType(0);
    }
};

TEST_F(ToolPlacesShownWholeTest, TheLongestPlacesOfEachRegionReadWholeInTheRememberedQueries)
{
    // The longest postal code a range query is asked with: the form of the
    // nine-digit ZIP code (the White House's).
    const QString postalCode = QStringLiteral("20500-0003");
    const struct
    {
        const char* tool;
        int regionType;
        Region region;
        std::function<TRVBaseViewController*()> open;
        // Remembers a query of the place of `chain` in `script`.
        std::function<void(const platform::GazetteerChain&, Script)> remembered;
    } tools[] = {
        {"mainland freight", 0, Region::Mainland, [] { return new TRVFreightViewController; },
         [](const platform::GazetteerChain& chain, Script script) {
             TRVToolFreightQueryHistoryPersistentData row;
             remember(row, "origin", chain, script);
             remember(row, "dest", chain, script);
             row.setWeightNum(QStringLiteral("100"));
             ASSERT_TRUE(row.update());
         }},
        {"mainland range", 0, Region::Mainland, [] { return new TRVRangeViewController; },
         [&](const platform::GazetteerChain& chain, Script script) {
             TRVToolRangeQueryHistoryPersistentData row;
             remember(row, "query", chain, script);
             row.setPostalCode(postalCode);
             ASSERT_TRUE(row.update());
         }},
        {"Hong Kong, Macau and Taiwan freight", 1, Region::HMT, [] { return new TRVFreightViewController_HMT; },
         [](const platform::GazetteerChain& chain, Script script) {
             TRVToolFreightQueryHistoryPersistentData_HMT row;
             remember(row, "origin", chain, script);
             remember(row, "dest", chain, script);
             row.setGoodsType(QStringLiteral("1"));
             row.setGoodsTypeDes(QStringLiteral("文件"));
             row.setWeightNum(QStringLiteral("100"));
             ASSERT_TRUE(row.update());
         }},
        {"Hong Kong, Macau and Taiwan range", 1, Region::HMT, [] { return new TRVRangeViewController_HMT; },
         [](const platform::GazetteerChain& chain, Script script) {
             TRVToolRangeQueryHistoryPersistentData_HMT row;
             remember(row, "query", chain, script);
             ASSERT_TRUE(row.update());
         }},
    };
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    int shown = 0;
    for (const auto& tool : tools) {
        const Script regionsScript = tool.region == Region::Mainland ? Script::Simplified : Script::Traditional;
        for (const Script script : {regionsScript, Script::English}) {
            const platform::GazetteerPlace& place =
                longest_values::longestPlace(tool.region, platform::GazetteerPlace::District, script);
            SCOPED_TRACE(std::string(tool.tool) + ": " + longest_values::nameIn(place, script).toStdString());
            TRVPersistentManager::getInstance().setM_regionType(tool.regionType);
            ASSERT_NO_FATAL_FAILURE(tool.remembered(gazetteer.chainOf(int(&place - gazetteer.places().constData())),
                                                    script));
            TRVBaseViewController* screen = show(tool.open());
            auto* history = screen->view()->findChild<ui::TableView*>(QStringLiteral("queryHistoryTV"));
            ASSERT_TRUE(history && history->isVisible()) << "the remembered query";
            EXPECT_EQ(dataTextsCut(window.get()), QStringList());
            EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() +
                                                          QStringLiteral("/tool-longest-remembered-%1.png").arg(++shown)));
        }
    }
}

} // namespace
