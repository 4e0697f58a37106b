// The Hong Kong member detail and pickup reservation, through the facade
// against the stand-in server.
#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/WaybillHK/TRVWaybillPrivateDetailInputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputUIData_HK.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

namespace {

using DetailHK = TRVWaybillPrivateDetailOutputUIData_HK;
using ReserveHK = TRVReservePickUpOutputUIData_HK;

const QString kHKMember = QStringLiteral("100000001");
const QString kReserved = QStringLiteral("812345678903");

// Keeps one listener for each record type, so a test can wait for a detail or for a reservation
// without being woken by the other kind.
class HongKongMemberWaybill : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&details);
        facade().addObserver(&reservations);
    }
    // Takes the number of records before asking, so an answer broadcast during the call itself
    // counts just like one that comes later. Returns false when the wait ends without a new
    // record.
    template <class Listener, class Ask> bool answered(const Listener& listener, Ask ask)
    {
        const size_t before = listener.records.size();
        ask();
        return testing_support::waitUntil([&] { return listener.records.size() > before; });
    }
    // Asks for one waybill and returns its record by value, so a detail kept by a test is not
    // touched by later answers. An empty result means that no broadcast came, not that the server
    // refused.
    std::optional<DetailHK> detail(const QString& number)
    {
        TRVWaybillPrivateDetailInputUIData_HK input;
        input.setWaybillID(number);
        if (!answered(details, [&] { facade().HK_getWaybillPrivateDetailWithData(&input); }))
            return std::nullopt;
        return details.records.back().record;
    }

    CapturingListener<DetailHK> details;
    CapturingListener<ReserveHK> reservations;
};

} // namespace

// Follows one detail from the request to the converted record, then its copy, then the same
// question after logging out.
TEST_F(HongKongMemberWaybill, TheDetailCarriesTheReservationLinesAndTheCleanedRoute)
{
    TRVPersistentManager::getInstance().setM_userID(kHKMember);
    const std::optional<DetailHK> d = detail(kReserved);
    ASSERT_TRUE(d);
    const auto sent = server().requestLog().last(QStringLiteral("waybill.queryHKwaybill"));
    ASSERT_TRUE(sent);
    // The input held only the waybill number; the member number comes from the persistent manager,
    // which is why the login has to precede the request.
    EXPECT_EQ(sent->params.value("memNo"), kHKMember);
    EXPECT_EQ(sent->params.value("waybillNo"), kReserved);
    EXPECT_EQ(details.records.back().name, QStringLiteral("HK_GetWaybillPrivateDetailDidFinished"));
    EXPECT_EQ(d->status(), QStringLiteral("1"));
    EXPECT_EQ(d->waybillID(), kReserved);
    EXPECT_EQ(d->reserveStatus(), QStringLiteral("1"));
    // The reservation is one text of three lines, each closed by a <br>, the last one included.
    EXPECT_EQ(d->reserveSeekInfo(), QStringLiteral("已預約取件<br>2026-12-14 14:00-16:00<br>旺角服務點 貨架號 B-12<br>"));
    EXPECT_EQ(d->wqsImageTag(), QStringLiteral("N"));
    ASSERT_EQ(d->router().size(), 2);
    EXPECT_EQ(d->router().last().routeMsg(), QStringLiteral("快件正在派送中")) << "blanks and tags removed";

    // The copy a screen keeps: the texts and the route, not the answer's status.
    const DetailHK kept = d->copy();
    EXPECT_FALSE(kept.status().has_value());
    EXPECT_EQ(kept.reserveSeekInfo(), d->reserveSeekInfo());
    ASSERT_EQ(kept.router().size(), 2);
    EXPECT_EQ(kept.router().last().routeMsg(), d->router().last().routeMsg());

    // After the logout a broadcast still comes, but with the network message and an empty route. A
    // caller therefore has to look at the record and not take the broadcast for success.
    TRVPersistentManager::getInstance().logout();
    const std::optional<DetailHK> nobody = detail(kReserved);
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->message(), QStringLiteral("网络异常"));
    EXPECT_TRUE(nobody->router().isEmpty());
}

// Reserving and asking about a reservation deliver the same record type to the same listener, so
// only the broadcast name tells the two answers apart.
TEST_F(HongKongMemberWaybill, AReservationAndItsLaterQuestionAnswerEachTheirOwnBroadcast)
{
    TRVPersistentManager::getInstance().setM_userID(kHKMember);
    TRVReservePickUpInputUIData_HK reserve;
    reserve.setWaybillID(QStringLiteral("812345678901"));
    reserve.setReserveDate(QStringLiteral("2026-12-15"));
    reserve.setReserveTimeRange(QStringLiteral("10:00-12:00"));
    ASSERT_TRUE(answered(reservations, [&] { facade().HK_reservePickUpWithData(&reserve); }));
    EXPECT_EQ(reservations.records.back().name, QStringLiteral("HK_ReservePickUpDidFinished"));
    // Looks at what the server received, since the broadcast alone would not show that the date
    // and the time range travelled unchanged.
    const auto asked = server().requestLog().last(QStringLiteral("reserve.userSeek"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value("reserveDate"), QStringLiteral("2026-12-15"));
    EXPECT_EQ(asked->params.value("reserveTimeRange"), QStringLiteral("10:00-12:00"));

    TRVReservePickUpInfoInputUIData_HK info;
    info.setWaybillID(kReserved);
    ASSERT_TRUE(answered(reservations, [&] { facade().HK_getReservePickUpInfoWithData(&info); }));
    EXPECT_EQ(reservations.records.back().name, QStringLiteral("HK_GetReservePickUpInfoDidFinished"));
    // Refers into the listener's own records, so the fields are read before anything else is asked
    // that could append to them.
    const ReserveHK& r = reservations.records.back().record;
    EXPECT_EQ(r.status(), QStringLiteral("1"));
    EXPECT_EQ(r.shelfID(), QStringLiteral("B-12")) << "from \"selfNo\"";
    EXPECT_EQ(r.address(), QStringLiteral("九龍旺角示例街18號")) << "from \"storeAddress\"";
    EXPECT_EQ(r.reserveTimeRange(), QStringLiteral("14:00-16:00"));
}
