// Screens in a state the openings' table does not reach, looked at as a
// person reads them in English once they are at rest: a remembered range
// query with its postal code beside the row's chevron, and the order form's
// tools panel pulled down. Each text reads whole, keeps clear of what is
// drawn beside it and is drawn no smaller than a person reads.
#include "ScreenOpenings.h"
#include "TextClearanceTestSupport.h"
#include "TextFitTestSupport.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"

#include <algorithm>

namespace {

using namespace screen_openings;

class TextClearanceScreensTest : public ScreenOpenings
{
protected:
    void expectReadable()
    {
        QWidget* window = delegate->window();
        EXPECT_EQ(textsCrowded(window), QStringList());
        EXPECT_EQ(textsTooSmall(window), QStringList());
        EXPECT_EQ(textsCutOff(window), QStringList());
    }
};

TEST_F(TextClearanceScreensTest, ARememberedRangeQueryReadsItsPostalCodeWholeAndKeepsClearOfTheChevron)
{
    ASSERT_NO_FATAL_FAILURE(launch(UnitedStates));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(true));
    TRVToolRangeQueryHistoryPersistentData row;
    row.setQueryCountry(QStringLiteral("United States"));
    row.setQueryCountryID(QStringLiteral("US"));
    row.setQueryProvince(QStringLiteral("New York"));
    row.setQueryProvinceID(QStringLiteral("US-NY"));
    row.setQueryCity(QStringLiteral("New York City"));
    row.setQueryCityID(QStringLiteral("US-NY-NYC"));
    row.setQueryCounty(QStringLiteral("Manhattan Community Board 5 District"));
    row.setQueryCountyID(QStringLiteral("US-NY-NYC-MN5"));
    row.setPostalCode(QStringLiteral("10118"));
    ASSERT_TRUE(row.update());
    ASSERT_NO_FATAL_FAILURE(tapTool("range"));
    settleDown();
    QWidget* window = delegate->window();
    const QList<ui::Label*> codes = window->findChildren<ui::Label*>(QStringLiteral("historyPostalCode"));
    ASSERT_TRUE(std::any_of(codes.cbegin(), codes.cend(), [](const ui::Label* code) { return isPartlyShown(code); }))
        << "the remembered query's row";
    expectReadable();
}

TEST_F(TextClearanceScreensTest, TheOrderFormsToolsKeepTheirTitlesClearOfTheirFrames)
{
    ASSERT_NO_FATAL_FAILURE(launch(Japan));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(true));
    ASSERT_NO_FATAL_FAILURE(tapTile("fillOrderTile"));
    auto* form = top<TRVRegionalOrderFormViewController>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->navigationItem()->rightItem(), nullptr);
    tap(form->navigationItem()->rightItem()->view());
    settleAfter(1000);
    auto* forbidden = form->view()->findChild<ui::Button*>(QStringLiteral("forbiddenBtn"));
    ASSERT_NE(forbidden, nullptr);
    ASSERT_TRUE(isPartlyShown(forbidden)) << "the tools panel is down";
    expectReadable();
}

} // namespace
