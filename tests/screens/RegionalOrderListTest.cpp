// "My orders" of Hong Kong's and the overseas members against the stand-in
// server, at thousands of orders: the list lays out with the rows it shows
// measured, and a row far down, scrolled to, stands at its own height with the
// row under it following.
#include "MemberServerTestSupport.h"
#include "WordBreakChecks.h"

#include "UI/Common/OrderList/TRVMySendCells_HMT.h"
#include "UI/Common/OrderList/TRVOrderListRules.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"

#include "controls/Label.h"
#include "store/Store.h"
#include "table/TableView.h"

#include <functional>

namespace {

using TRVOrderListRules::CellKind;

struct RegionCase
{
    const char* name;
    int countryCode;
    // The list, and how many rows it has asked for their heights so far.
    std::function<TRVOrderListViewController*(std::function<int()>* heightsAsked)> make;
};

template <class Screen>
TRVOrderListViewController* countedList(std::function<int()>* heightsAsked)
{
    auto* list = new HeightsAskedOf<Screen>;
    *heightsAsked = [list] { return list->heightsAsked; };
    return list;
}

const RegionCase kRegions[] = {
    {"HongKong", 2, countedList<TRVMySendViewContrller_HMT>},
    {"Overseas", 4, countedList<TRVMySendViewContrller_OS>},
};

class RegionalOrderListTest : public MemberServerTest, public testing::WithParamInterface<RegionCase>
{
protected:
    // The member's open orders are `count` new ones, newest first by their
    // number; the orders numbered in `waitingNoAction` are of status 4 (they
    // take no action, and the history row, lower than the others).
    void placeOpenOrders(int count, std::initializer_list<int> waitingNoAction)
    {
        QStringList noAction;
        for (const int n : waitingNoAction)
            noAction << QString::number(n);
        ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM member_order WHERE memNo = :m"),
                                         {{QStringLiteral("m"), kMemberNo}}));
        ASSERT_TRUE(server->store().exec(
            QStringLiteral(
                "INSERT INTO member_order (orderNo, memNo, finished, orderStatus, orderTm, waybillNo)"
                " WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :count)"
                " SELECT printf('OD%08d', i), :m, '0', CASE WHEN ',' || :noAction || ',' LIKE '%,' || i || ',%'"
                " THEN '4' ELSE '2' END, datetime('2026-12-16 10:00:00', '-' || i || ' minutes'),"
                " printf('8123%08d', i) FROM n"),
            {{QStringLiteral("count"), count},
             {QStringLiteral("m"), kMemberNo},
             {QStringLiteral("noAction"), noAction.join(QLatin1Char(','))}}));
    }
    static QString number(int row) { return QStringLiteral("OD%1").arg(row, 8, 10, QLatin1Char('0')); }
};

} // namespace

TEST_P(RegionalOrderListTest, FiveThousandOrdersOpenAScreenfulMeasuredAndScrollToALowerRow)
{
    constexpr int kOrders = 5000;
    // Orders that take no action: their rows are lower than those around them.
    constexpr int kNoActionRows[] = {3, 4000};
    // A screenful of the lowest rows, with a row above and below it.
    const int screenful = 568 / TRVOrderListRules::rowHeight(CellKind::History) + 2;
    placeOpenOrders(kOrders, {kNoActionRows[0], kNoActionRows[1]});
    // The server pages by more than the list asks for: all orders come on the first page.
    pageBy(QStringLiteral("order.getOrders"), kOrders);
    TRVPersistentManager::getInstance().setM_countryCode(GetParam().countryCode);

    std::function<int()> heightsAsked;
    TRVOrderListViewController* list = show(GetParam().make(&heightsAsked));
    ASSERT_TRUE(idle(testing_support::kLongAnswerMs));
    ui::user::settle();
    ui::TableView* table = list->tableview();
    ASSERT_EQ(table->numberOfRows(0), kOrders);
    EXPECT_LE(heightsAsked(), screenful) << "laid out with the rows it shows measured";
    const int before = heightsAsked();
    list->refreshUI();
    ui::user::settle();
    EXPECT_LE(heightsAsked() - before, screenful) << "also when laid out again";

    for (const int row : {kNoActionRows[0], kNoActionRows[1], kNoActionRows[1] + 1, kOrders - 1}) {
        SCOPED_TRACE(row);
        table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        const bool noAction = std::find(std::begin(kNoActionRows), std::end(kNoActionRows), row) != std::end(kNoActionRows);
        ui::TableViewCell* cell = table->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        const auto* card = qobject_cast<TRVMySendCard_HMT*>(cell);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->orderNumLabel()->text(), number(row));
        EXPECT_EQ(qobject_cast<TRVMySendHistoryCell_HMT*>(cell) != nullptr, noAction);
        EXPECT_EQ(table->rectForRow({0, row}).height(),
                  TRVOrderListRules::rowHeight(noAction ? CellKind::History : CellKind::Base))
            << "the row stands at its own height";
        EXPECT_EQ(cell->geometry(), table->rectForRow({0, row}));
        if (row + 1 < kOrders) {
            EXPECT_EQ(table->rectForRow({0, row + 1}).top(), table->rectForRow({0, row}).bottom() + 1)
                << "the row under it follows it";
        }
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionalOrderListTest, testing::ValuesIn(kRegions),
                         [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });
