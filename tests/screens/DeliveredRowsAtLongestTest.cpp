// The delivered rows of every region's received list at the longest route
// step its region's server can word: the step reads whole on the lines it
// needs, and its row grows for it.
#include "ControlGridChecks.h"
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "ScreenLayoutTestSupport.h"
#include "WordBreakChecks.h"

#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Overseas/TRVReciveSignedCell_OS.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "store/Store.h"

#include "controls/Label.h"
#include "controls/SegmentedControl.h"

#include <functional>

namespace {

using DeliveredRowsAtLongestTest = MemberServerTest;

// Writes a region's longest step into the server's store, opens that region's received list, taps
// over to the delivered rows and checks each visible one for text, lines, height and place. The
// store and the country are set before the list is made, so that what it loads already carries the
// long step. The test waits for idle() after showing the list and again after the tap, since rows
// measured earlier might not be the final ones.
TEST_F(DeliveredRowsAtLongestTest, TheLongestStepReadsWholeInARowGrownForIt)
{
    using longest_values::Region;
    using longest_values::Script;
    const struct
    {
        const char* where;
        int country;
        QString step;
        // The height of a row whose step fits on one line; a row with the long step must be taller
        // than this.
        int oneLineHeight;
        std::function<TRVReceivedListBase*()> make;
    } cases[] = {
        {"mainland", 1, longest_values::longestRouteStep(Region::Mainland, Script::Simplified),
         TRVReciveSignedCell::RowHeight, [] { return new TRVReciveViewController; }},
        {"Hong Kong", 2, longest_values::longestRouteStep(Region::Mainland, Script::Traditional),
         TRVReciveSignedCell::RowHeight, [] { return new TRVReciveViewController_HK; }},
        {"Macau and Taiwan", 3, longest_values::longestRouteStep(Region::Mainland, Script::Traditional),
         TRVReciveSignedCell::RowHeight, [] { return new TRVReciveViewController_MT; }},
        {"overseas", 4, longest_values::longestRouteStep(Region::Overseas, Script::English),
         TRVReciveSignedCell_OS::RowHeight, [] { return new TRVReciveViewController_OS; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // There is no WHERE clause, so whichever step a row shows is the long one, and each round
        // overwrites the text of the round before.
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill_route SET routeMsg = :message"), {{"message", c.step}}));
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        navigation = nullptr;
        TRVReceivedListBase* list = show(c.make());
        ASSERT_TRUE(idle());
        ui::SegmentedControl* segments = list->signTypeControl();
        // Taps in the right half of the control: at a width of 200 the point lies at x 150.
        ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
        ASSERT_TRUE(idle());

        ui::TableView* table = list->tableview();
        const QList<ui::IndexPath> shown = table->indexPathsForVisibleRows();
        // Without rows the loop below would check nothing and still pass, and first() needs an
        // element.
        ASSERT_FALSE(shown.isEmpty());
        int nextTop = table->rectForRow(shown.first()).top();
        for (const ui::IndexPath& path : shown) {
            auto* row = qobject_cast<TRVReciveCellBase*>(table->cellForRow(path));
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
            // Blanks are removed on both sides, so only the other characters must match. The step
            // is copied first because remove() changes the string it is called on.
            EXPECT_EQ(row->statusLabel()->text().remove(u' '), QString(c.step).remove(u' '));
            EXPECT_GT(row->statusLabel()->shownLines().size(), 1);
            EXPECT_GT(row->height(), c.oneLineHeight) << "the row grows for the lines";
            EXPECT_EQ(row->y(), nextTop) << "each row under the one above, neither over it nor apart";
            // bottom() is the row's last pixel, so the next row starts one further: a row at 0
            // with height 90 ends at 89 and the next must stand at 90.
            nextTop = row->geometry().bottom() + 1;
            // The time under the step's last line (the frames of one line touch, as designed)
            // or above the step, on the number's line; both in the row.
            const QRect status = row->statusLabel()->geometry();
            const QRect time = row->datetimeLabel()->geometry();
            EXPECT_TRUE(time.top() >= status.bottom() - 1 || time.bottom() < status.top())
                << "time at " << time.top() << ", step " << status.top() << " to " << status.bottom();
            // The last pixel row inside the cell is its height minus 1.
            EXPECT_LE(std::max(status.bottom(), time.bottom()), row->height() - 1);
        }
        // These four checks return one entry per problem found, so an empty list means none, and a
        // failure prints the texts or controls concerned.
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());
        EXPECT_EQ(controlsOutOfLine(window.get()), QStringList());
    }
}

} // namespace
