// The query tools show the places a person asked about, in their forms as
// picked and in the list of remembered queries, at the longest names the
// region database holds, in the region's script and in English as an English
// phone's region picker gives them: every name whole, a place going on below
// where its line is too short, the rows and lines under it moving down.
#include "LongestValues.h"
#include "ToolScreensTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData_HMT.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerRules.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include "UserDefaults.h"
#include "text/TextField.h"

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

// The longest place of each picker's list a form can be given: the
// mainland's longest district in each script and the one with the longest
// word, picked province, city and district as a person does, and the longest
// country of the overseas list.
TEST_F(ToolPlacesShownWholeTest, TheLongestPlacesPickedReadWholeInTheFormsAndTheRowsBelowMoveDown)
{
    struct Tool
    {
        const char* name;
        int regionType;
        int countryCode; // the place chosen at the first start: 0 the mainland, 2 Hong Kong, 4 the United States
        std::function<TRVBaseViewController*()> open;
        std::function<ui::TableView*(TRVBaseViewController*)> form;
        int placeRow;        // the row of the form that opens the picker
        const char* field;   // the field of that row
        const char* below;   // what stands in the row under it
    };
    const auto freight = [](TRVBaseViewController* s) {
        return s->view()->findChild<ui::TableView*>(QStringLiteral("queryConditionsTV"));
    };
    const Tool tools[] = {
        {"mainland freight", 0, 0, [] { return new TRVFreightViewController; }, freight, 0, "originalTF",
         "destinationTF"},
        {"mainland range", 0, 0, [] { return new TRVRangeViewController; }, freight, 0, "regionField", "queryButton"},
        {"Hong Kong, Macau and Taiwan freight", 1, 2, [] { return new TRVFreightViewController_HMT; }, freight, 1,
         "destinationTF", "numberTF"},
        {"Hong Kong, Macau and Taiwan range", 1, 2, [] { return new TRVRangeViewController_HMT; }, freight, 0,
         "regionField", "queryButton"},
    };
    struct Pick
    {
        const char* language;
        Script script;
    };
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    int shown = 0;
    const auto pickAndJudge = [&](const Tool& tool, const QStringList& names, int tab, const QString& expected) {
        TRVPersistentManager::getInstance().setM_regionType(tool.regionType);
        TRVDataControllerManager::getInstance().setCountryCode(tool.countryCode);
        TRVBaseViewController* screen = show(tool.open());
        ui::TableView* form = tool.form(screen);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(tapRow(form, tool.placeRow)) << "the place's row";
        ASSERT_TRUE(chooseRegion(names, tab)) << names.join(QLatin1Char('/')).toStdString();
        ASSERT_EQ(navigation->topViewController(), screen);
        // A list keeps the rows it built before until they are reused.
        const auto visible = [form](const char* name) -> QWidget* {
            for (QWidget* widget : form->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (widget->isVisible())
                    return widget;
            return nullptr;
        };
        auto* field = qobject_cast<ui::TextField*>(visible(tool.field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), expected);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        // The row under the place's stands clear of the place's last line.
        QWidget* below = visible(tool.below);
        ASSERT_NE(below, nullptr);
        EXPECT_GE(below->mapTo(window.get(), QPoint(0, 0)).y(),
                  field->mapTo(window.get(), QPoint(0, field->height())).y());
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() +
                                                      QStringLiteral("/tool-longest-picked-%1.png").arg(++shown)));
    };
    for (const Tool& tool : tools) {
        const Pick picks[] = {{tool.regionType == 0 ? "zh-Hans" : "zh-Hant",
                               tool.regionType == 0 ? Script::Simplified : Script::Traditional},
                              {"en", Script::English}};
        for (const Pick& pick : picks) {
            platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"),
                                                             {QString::fromLatin1(pick.language)});
            // The longest name, and the one with the longest word where that is another.
            QList<const platform::GazetteerPlace*> places{
                &longest_values::longestPlace(Region::Mainland, platform::GazetteerPlace::District, pick.script)};
            if (const platform::GazetteerPlace* longestWord =
                    &longest_values::placeWithLongestWord(Region::Mainland, platform::GazetteerPlace::District, pick.script);
                longestWord != places.constFirst())
                places << longestWord;
            for (const platform::GazetteerPlace* place : std::as_const(places)) {
                const platform::GazetteerChain chain = gazetteer.chainOf(int(place - gazetteer.places().constData()));
                QStringList names;
                for (const platform::GazetteerPlace* part : {chain.province, chain.city, chain.district})
                    if (part)
                        names << longest_values::nameIn(*part, pick.script);
                SCOPED_TRACE(std::string(tool.name) + ": " + names.join(QLatin1Char(' ')).toStdString());
                ASSERT_NO_FATAL_FAILURE(
                    pickAndJudge(tool, names, 0, names.join(QLatin1Char(' '))));
            }
        }
    }
    // Abroad the tools page opens the regional freight and the mainland range,
    // whose pickers offer the countries by one name each.
    const Tool abroad[] = {
        {"overseas freight", 2, 4, [] { return new TRVFreightViewController_HMT; }, freight, 1, "destinationTF",
         "numberTF"},
        {"overseas range", 2, 4, [] { return new TRVRangeViewController; }, freight, 0, "regionField", "queryButton"},
    };
    for (const char* language : {"en", "zh-Hans"}) {
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QString::fromLatin1(language)});
        // Named from the region's table, as the picker names them.
        TRVPersistentManager::getInstance().setM_regionType(2);
        QString country;
        for (const auto& [name, code] : TRVAddressPickerRules::overseasCountries())
            if (name.size() > country.size())
                country = name;
        for (const Tool& tool : abroad) {
            SCOPED_TRACE(std::string(tool.name) + ": " + country.toStdString());
            ASSERT_NO_FATAL_FAILURE(pickAndJudge(tool, {country}, 2, country));
        }
    }
}

} // namespace
