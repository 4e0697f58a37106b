// Which actions an order row of the sent list offers: hasten from one hour
// after the order, cancel on the order's day, by the server's clock.
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderSummaryItemOutputUIData.h"
#include "UI/Mainland/Send/TRVSendUtils.h"

#include <gtest/gtest.h>

namespace {

// One row of the rule table: the texts put on an order, the server's clock, and the answer
// expected for them. Rows are filled by position, so the three fields with defaults stay last and
// a row names them only when it departs from a plain order.
struct RuleCase
{
    const char* name;
    const char* status;
    const char* orderTime;
    // Optional so that a row can tell a missing server time (nullopt) from one that is present but
    // empty; both must offer nothing.
    std::optional<const char*> serverTime;
    // A sum of flags: 1 is hasten, 2 is cancel, so 3 offers both and 0 neither.
    int expected;
    const char* orderType = "1";
    const char* waybill = "";
    const char* cancelTime = "";
};

// Even "" gives an optional that holds a value, so the table's blank fields are set but empty;
// fields never set are left to the second test.
std::optional<QString> text(const char* value) { return QString::fromUtf8(value); }

// The two rules are judged apart. 10:00:00 to 10:59:59 is 3599 seconds and gives 2; one second
// more gives 3. From 23:30 to 00:40 is 70 minutes but crosses midnight, so only 1 is left. An
// order dated after the server's day still gives 2, so a plain test for equal dates would fail
// that row.
const RuleCase kCases[] = {
    {"one second short of an hour: cancel only", "2", "2026-12-12 10:00:00", "2026-12-12 10:59:59", 2},
    {"a full hour: hasten and cancel", "2", "2026-12-12 10:00:00", "2026-12-12 11:00:00", 3},
    {"status 3 after an hour", "3", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 3},
    {"status 6 after an hour", "6", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 3},
    {"the day changed: hasten only", "2", "2026-12-11 23:30:00", "2026-12-12 00:40:00", 1},
    {"status 1 never hastens, cancels on the day", "1", "2026-12-12 01:00:00", "2026-12-12 23:00:00", 2},
    {"status 5 never hastens, cancels on the day", "5", "2026-12-12 01:00:00", "2026-12-12 23:00:00", 2},
    {"status 1 a day old: nothing", "1", "2026-12-10 01:00:00", "2026-12-12 23:00:00", 0},
    {"status 4 offers nothing", "4", "2026-12-12 01:00:00", "2026-12-12 23:00:00", 0},
    {"status 7 offers nothing", "7", "2026-12-12 01:00:00", "2026-12-12 23:00:00", 0},
    {"order later than the server: cancel, no hasten", "2", "2026-12-13 09:00:00", "2026-12-12 09:00:00", 2},
    {"no order time", "2", "", "2026-12-12 09:00:00", 0},
    {"no order time, status 1", "1", "", "2026-12-12 09:00:00", 0},
    {"server time missing", "2", "2026-12-12 09:00:00", std::nullopt, 0},
    {"server time empty", "1", "2026-12-12 09:00:00", "", 0},
    {"a waybill exists", "2", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 0, "1", "612345678901"},
    {"order type 0 counts", "2", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 3, "0"},
    {"terminal print order", "2", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 0, "2"},
    {"store order", "1", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 0, "3"},
    {"cancelled", "2", "2026-12-12 08:00:00", "2026-12-12 20:00:00", 0, "1", "", "2026-12-12 09:00:00"},
    // A text that is no date counts as the epoch: long ago, on another day.
    {"unreadable order time", "2", "soon", "2026-12-12 20:00:00", 1},
};

TEST(OrderOperationRuleTest, HastenAndCancelByStatusAndServerClock)
{
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh order for each row, so no field carries over from the row before.
        TRVSendWaybillOrderSummaryItemOutputUIData order;
        order.setWaybillStatus(text(c.status));
        order.setOrderTime(text(c.orderTime));
        order.setOrderType(text(c.orderType));
        order.setWaybillID(text(c.waybill));
        order.setCannelOrderTime(text(c.cancelTime));
        const std::optional<QString> server = c.serverTime ? text(*c.serverTime) : std::nullopt;
        EXPECT_EQ(getOperationTypeOnShipmentOrder(order, server), c.expected);
    }
}

TEST(OrderOperationRuleTest, MissingFieldsOfTheRowOfferNothing)
{
    TRVSendWaybillOrderSummaryItemOutputUIData order; // no field at all
    EXPECT_EQ(getOperationTypeOnShipmentOrder(order, text("2026-12-12 20:00:00")), 0);
    order.setOrderType(text("1"));
    order.setOrderTime(text("2026-12-12 08:00:00"));
    EXPECT_EQ(getOperationTypeOnShipmentOrder(order, text("2026-12-12 20:00:00")), 0) << "no status";
    // Status was the last field needed: with twelve hours passed on the same day the answer turns
    // from 0 to 3, though waybill and cancel time were never set.
    order.setWaybillStatus(text("2"));
    EXPECT_EQ(getOperationTypeOnShipmentOrder(order, text("2026-12-12 20:00:00")), 3);
}

} // namespace
