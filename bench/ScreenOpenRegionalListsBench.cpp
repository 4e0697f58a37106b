// The lists of Hong Kong's and the overseas members, from the push to the first
// painted frame, each at its longest content in the region's script (traditional
// Chinese for Hong Kong, English abroad), the longest values read from the
// region database as the screen tests read them:
//
//   HongKongAddressBookOf, OverseasAddressBookOf
//                  the sender book, its entries from the cache
//   HongKongReceivedListOf
//                  Hong Kong's received list, its not-delivered page answered
//                  under the list's own ticket before the first frame
//   OverseasReceivedListOf
//                  the overseas received list, its delivered tab from the cache
//   HongKongSentListOf
//                  the sent list, its not-delivered page answered before the first frame
//   HongKongOrderListOf, OverseasOrderListOf
//                  "My orders", its unfinished orders answered before the first frame
//
// each on 50 and on 5,000 rows (the growth of the opening with the rows it holds),
// and the kinds of list the mainland's cases do not open against a QListView of
// 200 two-line rows:
//
//   HongKongReceivedList   Hong Kong's received list of 200 not-delivered rows
//   OrderList              Hong Kong's "My orders" of 200 unfinished orders
//
// A case puts the region (the stored country, and with it the region's string
// table) in place for its openings and the mainland's back after them.
//
//   build/bench/bench/screen_open_bench --benchmark_filter='^(HongKong|Overseas|OrderList)'
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/OrderList/TRVOrderListRules.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "LongestValues.h"
#include "ScreenListRows.h"
#include "ScreenOpening.h"

#include "controls/SegmentedControl.h"
#include "table/TableView.h"

#include <string>

namespace {

using namespace screen_open;
using longest_values::Region;
using longest_values::Script;

constexpr int kHongKong = 2;
constexpr int kUnitedStates = 4;

// The stored country (and so the region type and string table) for a case's
// openings; the mainland's again after them, which the other cases open in.
class RegionForCase
{
public:
    explicit RegionForCase(int countryCode) { TRVPersistentManager::getInstance().setM_countryCode(countryCode); }
    ~RegionForCase() { TRVPersistentManager::getInstance().setM_countryCode(0); }
    RegionForCase(const RegionForCase&) = delete;
    RegionForCase& operator=(const RegionForCase&) = delete;
};

Region regionOf(int countryCode) { return countryCode == kHongKong ? Region::HMT : Region::Overseas; }
Script scriptOf(int countryCode) { return countryCode == kHongKong ? Script::Traditional : Script::English; }

std::string rowsName(const char* name, const benchmark::State& state)
{
    return std::string(name) + "/" + std::to_string(state.range(0));
}

// A shipment's number, its cities and its latest step, as a list row shows them.
void fillRoute(TRVWaybillSummaryItemOutputUIData& row, qint64 number, const QString& from, const QString& to,
               const QString& step)
{
    row.setWaybillID(QString::number(number));
    row.setWaybillStatus(QStringLiteral("4"));
    row.setSourceCityName(from);
    row.setDestCityName(to);
    row.setRouteMsg(step);
}

// --- Address books

// The sender book holds `entries` entries of the country at their longest
// (name, place and detail address), in place of what the cache held.
void seedRegionalAddressBook(int countryCode, int entries)
{
    const Script script = scriptOf(countryCode);
    const QString name = longest_values::longestPersonName(script);
    const QString address = longest_values::longestDetailAddress(script);
    const longest_values::EntryPlace place = longest_values::longestEntryPlace(regionOf(countryCode), script);
    seedSenderBook(entries, [&](TRVAddressBookCachePersistentData& entry, int i) {
        entry.setCountryCode(QString::number(countryCode));
        entry.setName(name);
        entry.setMobile(QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')));
        entry.setProvinceName(place.province);
        entry.setCityName(place.city);
        entry.setCountyName(place.district);
        entry.setAddress(address);
    });
}

template <class Book>
void openRegionalAddressBook(benchmark::State& state, const char* name, int countryCode)
{
    const RegionForCase region(countryCode);
    seedRegionalAddressBook(countryCode, int(state.range(0)));
    timeScreen(
        state, rowsName(name, state), [] { return new Book(Book::ManageMode); },
        [](ui::ViewController* screen) { return static_cast<Book*>(screen)->tableview()->numberOfSections(); });
}

void HongKongAddressBookOf(benchmark::State& state)
{
    openRegionalAddressBook<TRVAddressBookViewController_HMT>(state, "HongKongAddressBookOf", kHongKong);
}
void OverseasAddressBookOf(benchmark::State& state)
{
    openRegionalAddressBook<TRVAddressBookViewController_OS>(state, "OverseasAddressBookOf", kUnitedStates);
}

// --- Received lists

// Not-delivered shipments of a Hong Kong member at their longest: the longest
// cities, a latest step and a notice over lines, and the service point the
// shipment was forwarded to.
const QList<TRVReceiveWaybillSummaryItemOutputUIData_HK>& hongKongReceivedRows(int rows)
{
    // Read once: a case asks for its rows again inside each timed opening.
    static const QString from = longest_values::longestCityName(Region::HMT, Script::Traditional, 0);
    static const QString to = longest_values::longestCityName(Region::HMT, Script::Traditional, 1);
    static const QString step = longest_values::longestRouteStep(Region::HMT, Script::Traditional);
    static const QString point = longest_values::longestServicePointName(Region::HMT, Script::Traditional);
    static const QString notice = longest_values::longestRemark(Script::Traditional, 120);
    return rowsMadeOnce<TRVReceiveWaybillSummaryItemOutputUIData_HK>("HongKongReceived", rows, [](int i) {
        TRVReceiveWaybillSummaryItemOutputUIData_HK row;
        fillRoute(row, 612300000000LL + i, from, to, step);
        row.setScanDateTime(QStringLiteral("1765852800000"));
        // Forwarded to a service point, not yet reserved: the row's point band shows.
        row.setNotifacationType(QStringLiteral("1"));
        row.setOperationType(QStringLiteral("1"));
        row.setReverveStatus(QStringLiteral("-1"));
        row.setNotifacationContent(notice);
        row.setStoreName(point);
        row.setRemainingTime(QStringLiteral("3600"));
        return row;
    });
}

void openHongKongReceivedList(benchmark::State& state, const std::string& name, int rows)
{
    const RegionForCase region(kHongKong);
    hongKongReceivedRows(rows);
    timeScreen(
        state, name, [] { return new TRVReciveViewController_HK; },
        [](ui::ViewController* screen) { return static_cast<TRVReciveViewController_HK*>(screen)->rowCount(); },
        // The first page comes as the server's answer to the list's own request
        // would bring it, before the first frame.
        [rows](ui::ViewController* screen) {
            auto* list = static_cast<TRVReciveViewController_HK*>(screen);
            TRVReceiveWaybillListOutputUIData_HK page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(QStringLiteral("1"));
            page.setTotalPage(QString::number((rows + TRVReceivedListBase::PageSize - 1) / TRVReceivedListBase::PageSize));
            page.setServerTime(QStringLiteral("1765852800000"));
            page.setResults(hongKongReceivedRows(rows));
            if (const auto waiting = list->paging().waiting())
                page.setTicket(waiting->ticket);
            list->TRVDataController_HK_GetReceiveWaybillListUnDeliveredDidFinished(&page);
        });
}
void HongKongReceivedList(benchmark::State& state) { openHongKongReceivedList(state, "HongKongReceivedList", kListRows); }
void HongKongReceivedListOf(benchmark::State& state)
{
    openHongKongReceivedList(state, rowsName("HongKongReceivedListOf", state), int(state.range(0)));
}
void HongKongReceivedListPlain(benchmark::State& state)
{
    timePlainPage(state, "HongKongReceivedListPlain", [] { return listOfRows(kListRows); });
}

// The delivered rows of the current country's received list, `rows` of them at
// their longest (the longest cities and a latest step over lines), in place of
// what the cache held.
void seedOverseasReceivedRows(int rows)
{
    const QString from = longest_values::longestCityName(Region::Overseas, Script::English, 0);
    const QString to = longest_values::longestCityName(Region::Overseas, Script::English, 1);
    const QString step = longest_values::longestRouteStep(Region::Overseas, Script::English);
    seedDeliveredRows(rows, [&](TRVWaybillPersistentData& row, int) {
        row.setSourceCityName(from);
        row.setDestCityName(to);
        row.setRouteMsg(step);
    });
}

void OverseasReceivedListOf(benchmark::State& state)
{
    const RegionForCase region(kUnitedStates);
    seedOverseasReceivedRows(int(state.range(0)));
    // Only the delivered tab has a cached first page: the screen opens on it.
    timeScreen(
        state, rowsName("OverseasReceivedListOf", state), [] { return new TRVReciveViewController_OS; },
        [](ui::ViewController* screen) { return static_cast<TRVReciveViewController_OS*>(screen)->rowCount(); },
        [](ui::ViewController* screen) {
            auto* list = static_cast<TRVReciveViewController_OS*>(screen);
            list->signTypeControl()->setSelectedIndex(TRVReceivedListBase::Signed);
            list->signTypeControlValueChanged(TRVReceivedListBase::Signed);
        });
    TRVWaybillPersistentData::deleteAllObject();
}

// --- The sent list

// A Hong Kong member's shipments on their way at their longest.
const QList<TRVSendWaybillSummaryItemOutputUIData>& hongKongSentRows(int rows)
{
    // Read once: a case asks for its rows again inside each timed opening.
    static const QString from = longest_values::longestCityName(Region::HMT, Script::Traditional, 0);
    static const QString to = longest_values::longestCityName(Region::HMT, Script::Traditional, 1);
    static const QString step = longest_values::longestRouteStep(Region::HMT, Script::Traditional);
    return rowsMadeOnce<TRVSendWaybillSummaryItemOutputUIData>("HongKongSent", rows, [](int i) {
        TRVSendWaybillSummaryItemOutputUIData row;
        fillRoute(row, 712300000000LL + i, from, to, step);
        row.setScanDateTime(QStringLiteral("2026-12-16 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        return row;
    });
}

void HongKongSentListOf(benchmark::State& state)
{
    const RegionForCase region(kHongKong);
    const int rows = int(state.range(0));
    hongKongSentRows(rows);
    timeScreen(
        state, rowsName("HongKongSentListOf", state), [] { return new TRVSendViewController_HMT; },
        [](ui::ViewController* screen) {
            return static_cast<TRVSendViewController_HMT*>(screen)->tableview()->numberOfRows(0);
        },
        [rows](ui::ViewController* screen) {
            auto* list = static_cast<TRVSendViewController_HMT*>(screen);
            TRVSendWaybillListOutputUIData page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(QStringLiteral("1"));
            page.setTotalRecord(QString::number(rows));
            page.setResults(hongKongSentRows(rows));
            if (const auto waiting = list->model(TRVSendViewController_HMT::NotSigned).waiting())
                page.setTicket(waiting->ticket);
            list->TRVDataController_GetSendWaybillListUnDeliveredDidFinished(&page);
        });
}

// --- Order lists

// Unfinished orders, each with its waybill, hastened once an hour had passed.
const QList<TRVOrderSummaryItemOutputUIData>& unfinishedOrders(int count)
{
    return rowsMadeOnce<TRVOrderSummaryItemOutputUIData>("UnfinishedOrders", count, [](int i) {
        TRVOrderSummaryItemOutputUIData order;
        order.setOrderID(QStringLiteral("HK%1").arg(2026121600000000LL + i));
        order.setOrderStatus(QString::number(2 + i % 2));
        order.setOrderTime(QStringLiteral("2026-12-16 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        order.setOrderType(TRVOrderListRules::orderTypeOf(TRVOrderListRules::UnfinishedSegment));
        order.setWaybillID(QString::number(812300000000LL + i));
        order.setUpdatetime(QStringLiteral("1765880000000"));
        return order;
    });
}

template <class List>
void openOrderList(benchmark::State& state, const std::string& name, int countryCode, int count)
{
    const RegionForCase region(countryCode);
    unfinishedOrders(count);
    timeScreen(
        state, name, [] { return new List; },
        [](ui::ViewController* screen) { return static_cast<List*>(screen)->tableview()->numberOfRows(0); },
        [count](ui::ViewController* screen) {
            auto* list = static_cast<List*>(screen);
            constexpr int segment = TRVOrderListRules::UnfinishedSegment;
            TRVOrderListOutputUIData page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(QStringLiteral("1"));
            page.setPageSize(QString::number(count));
            page.setTotalPage(QStringLiteral("1"));
            page.setTotalRecord(QString::number(count));
            page.setOrders(unfinishedOrders(count));
            if (const auto waiting = list->paging(segment).waiting())
                page.setTicket(waiting->ticket);
            list->TRVDataController_GetUnfinishedOrderListDidFinished(&page);
        });
}
void OrderList(benchmark::State& state)
{
    openOrderList<TRVMySendViewContrller_HMT>(state, "OrderList", kHongKong, kListRows);
}
void OrderListPlain(benchmark::State& state)
{
    timePlainPage(state, "OrderListPlain", [] { return listOfRows(kListRows); });
}
void HongKongOrderListOf(benchmark::State& state)
{
    openOrderList<TRVMySendViewContrller_HMT>(state, rowsName("HongKongOrderListOf", state), kHongKong,
                                              int(state.range(0)));
}
void OverseasOrderListOf(benchmark::State& state)
{
    openOrderList<TRVMySendViewContrller_OS>(state, rowsName("OverseasOrderListOf", state), kUnitedStates,
                                             int(state.range(0)));
}

} // namespace

TRV_SCREEN_BENCH(HongKongReceivedList);
TRV_SCREEN_BENCH(OrderList);
TRV_GROWTH_BENCH(HongKongAddressBookOf);
TRV_GROWTH_BENCH(OverseasAddressBookOf);
TRV_GROWTH_BENCH(HongKongReceivedListOf);
TRV_GROWTH_BENCH(OverseasReceivedListOf);
TRV_GROWTH_BENCH(HongKongSentListOf);
TRV_GROWTH_BENCH(HongKongOrderListOf);
TRV_GROWTH_BENCH(OverseasOrderListOf);
