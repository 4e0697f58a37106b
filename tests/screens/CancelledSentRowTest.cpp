// The mainland sent list's cancelled row: its route stands at the right of
// the title's line while the two places fit there, and on a line of its own
// under the title where two long places cannot, the times moving down and the
// row growing by what the list measured.
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "WordBreakChecks.h"

#include "UI/Mainland/Send/SendCell/TRVSendOrderCells.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "store/Store.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Screen.h"
#include "table/TableView.h"

#include <ostream>

namespace {

using longest_values::Region;
using longest_values::Script;

struct RouteCase
{
    const char* name;
    // The region's two longest cities, else these.
    bool longest;
    const char* from;
    const char* to;
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class CancelledSentRowTest : public MemberServerTest, public testing::WithParamInterface<RouteCase>
{
};

TEST_P(CancelledSentRowTest, TheRouteReadsWholeAndTheTimesStandUnderIt)
{
    const RouteCase& c = GetParam();
    const QString source = c.longest
                               ? longest_values::longestCityName(Region::Mainland, Script::Simplified, 0)
                               : QString::fromUtf8(c.from);
    const QString destination = c.longest
                                    ? longest_values::longestCityName(Region::Mainland, Script::Simplified, 1)
                                    : QString::fromUtf8(c.to);
    // A cancelled order's places are its parties' cities, as the order form sent them.
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("UPDATE member_order SET sendInfo = json_set(sendInfo, '$.cityName', :from),"
                       " destInfo = json_set(destInfo, '$.cityName', :to)"),
        {{QStringLiteral("from"), source}, {QStringLiteral("to"), destination}}));
    auto* list = show(new TRVSendViewController);
    ASSERT_TRUE(idle());
    ui::SegmentedControl* segments = list->signTypeControl();
    ASSERT_TRUE(ui::user::tap(segments, segments->segmentRect(2).center()));
    ASSERT_TRUE(until([list] { return !list->rows(TRVSendViewController::Cancelled).isEmpty(); }));
    ui::user::settle();
    auto* cell = qobject_cast<TRVSendCanceledCell*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    snapshot(QStringLiteral("sent-cancelled-%1").arg(QString::fromLatin1(c.name)));

    EXPECT_EQ(cell->srcLabel()->text(), source);
    EXPECT_EQ(cell->destLabel()->text(), destination);
    EXPECT_EQ(textsBrokenInsideWords(cell), QStringList());
    const QRect title = cell->titleLabel()->geometry();
    const QRect from = cell->srcLabel()->geometry();
    const QRect to = cell->destLabel()->geometry();
    const QRect arrow = cell->arrowImageView()->geometry();
    EXPECT_LT(from.right(), arrow.left());
    EXPECT_LT(arrow.right(), to.left());
    EXPECT_LE(to.right(), cell->width() - 15);
    if (!c.longest) {
        // On the title's line, ending at the card's right margin.
        EXPECT_GT(from.left(), title.right());
        EXPECT_EQ(to.right(), cell->width() - 15 - 1);
        EXPECT_LE(qAbs(from.center().y() - title.center().y()), 1);
        EXPECT_EQ(list->tableview()->rectForRow({0, 0}).height(), TRVSendCanceledCell::Height);
    } else {
        EXPECT_GE(from.top(), title.bottom());
        EXPECT_EQ(from.left(), title.left());
        EXPECT_GT(list->tableview()->rectForRow({0, 0}).height(), TRVSendCanceledCell::Height);
    }
    // The times stand under the route, inside the row the list measured.
    const int routeBottom = qMax(from.bottom(), to.bottom());
    EXPECT_GT(cell->orderedDateLabel()->y(), routeBottom);
    EXPECT_LE(cell->canceledDateLabel()->geometry().bottom(), list->tableview()->rectForRow({0, 0}).height());
}

const RouteCase kRoutes[] = {
    {"ShortPlaces", false, "北京市", "上海市"},
    {"LongestPlaces", true, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Routes, CancelledSentRowTest, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
