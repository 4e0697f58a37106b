// The member's lists and the service-point lists: how long each takes from the
// push to its first painted frame with 50 and with 5,000 rows of its longest
// content, and the service-point lists against a plain list page.
//
//   HongKongNearList       Hong Kong's nearby service points, found on the map and shown as they are
//   FollowedPoints         the service points the member follows (the page answered before the first frame)
//   PointSearch            the mainland service-point search with its points answered
//   HongKongPointSearch    Hong Kong's service-point search with its points answered
//   SelfPickup             the mainland self pick-up choice, its proposed points answered
//   HongKongSelfPickup     Hong Kong's self pick-up choice, its nearby points answered
//                          each at 200 points at their longest vs a QListView of 200 two-line rows
//   …Of                    the same lists on 50 and on 5,000 points: the growth of the opening
//   MessagesOf             the message centre's shipment messages, long titles and texts that wrap
//   CardsOf                the monthly-settlement cards, the longest numbers and memos over lines
//   CouponsOf              the coupons not yet used
//   PointsHistoryOf        the points history
//   ContactPickerOf        the contact picker, a long name and two numbers each
//                          on 50 and on 5,000 rows: the growth of the opening
//
// An answer comes as the server's answer to the screen's own request would
// bring it (under the ticket the list waits for, or one the screen holds),
// right after the push, before the first frame; the request itself fails at
// once, as nothing listens where the program's server stands. Hong Kong's
// cases open in the Hong Kong region and put the mainland back after.
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVAnswerTicket.h"
#include "UI/Common/ContactPicker/TRVContactPickerViewController.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"

#include "Kits.h"
#include "fakes/FakeContactStore.h"
#include "table/TableView.h"

#include "ScreenListRows.h"
#include "ScreenOpening.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace screen_open;

// Far above the tickets the facade numbers from 1, so that it names no real request.
constexpr quint64 kListTicket = 2'000'000'000;
// The region Hong Kong's cases open in, and the mainland's.
constexpr int kHongKong = 2;
constexpr int kMainland = 0;

// The longest texts the lists show, each row its own: a place of the longest
// names, a street with its house number, a memo or a message over lines.
QString longPlace(int i)
{
    return QStringLiteral("克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇科苑路%1号科技园南区创新大厦东座二十八层").arg(i);
}
QString longText(int i)
{
    return QStringLiteral("您的快件%1已到达克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇科苑路服务点，请凭取件码"
                          "到服务点领取；服务点营业时间为每天上午八点至晚上十点，逾期未取的快件将退回寄件人，"
                          "如有疑问请致电客服热线或到服务点咨询，感谢您使用本公司的快递服务。")
        .arg(612300000000LL + i);
}

// Service points at their longest: a long name and an address over lines.
template <class Point> const QList<Point>& pointsOf(int count)
{
    return rowsMadeOnce<Point>("Points", count, [](int i) {
        Point shop;
        shop.setStoreID(QString::number(8000 + i));
        shop.setStoreName(QStringLiteral("克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇第%1服务点").arg(i + 1));
        shop.setAddress(longPlace(i));
        shop.setLatitude(QStringLiteral("31.200000"));
        shop.setLongitude(QStringLiteral("121.440000"));
        shop.setDistance(QString::number(1000000 + i));
        shop.setServiceContent(QStringLiteral("0"));
        return shop;
    });
}
const QList<TRVShopSummaryItemOutputUIData>& points(int count) { return pointsOf<TRVShopSummaryItemOutputUIData>(count); }

// The answer of a service-point list, under `ticket`.
TRVShopListOutputUIData pointsAnswer(int count, TRVAnswerTicket ticket)
{
    TRVShopListOutputUIData answer;
    answer.setStatus(QStringLiteral("1"));
    answer.setPageNumber(QStringLiteral("1"));
    answer.setTotalRecord(QString::number(count));
    answer.setResults(points(count));
    answer.setTicket(ticket);
    return answer;
}

// Opens a screen in the Hong Kong region, and puts the mainland back after.
struct InHongKong
{
    InHongKong() { TRVPersistentManager::getInstance().setM_countryCode(kHongKong); }
    ~InHongKong() { TRVPersistentManager::getInstance().setM_countryCode(kMainland); }
};

template <class Screen> int rowsOf(ui::ViewController* screen, int section = 0)
{
    return static_cast<Screen*>(screen)->tableview()->numberOfRows(section);
}

// --- Service points.

void openHongKongNearList(benchmark::State& state, const std::string& name, int count)
{
    const InHongKong region;
    points(count);
    timeScreen(
        state, name,
        [count] {
            auto* list = new TRVShopNearViewController_HMT;
            list->setAryShops(points(count));
            return list;
        },
        [](ui::ViewController* screen) { return rowsOf<TRVShopNearViewController_HMT>(screen); });
}

void openFollowedPoints(benchmark::State& state, const std::string& name, int count)
{
    points(count);
    timeScreen(
        state, name, [] { return new TRVMyServicePointViewController; },
        [](ui::ViewController* screen) { return rowsOf<TRVMyServicePointViewController>(screen); },
        [count](ui::ViewController* screen) {
            auto* list = static_cast<TRVMyServicePointViewController*>(screen);
            const auto waiting = list->model().waiting();
            const TRVShopListOutputUIData answer = pointsAnswer(count, waiting ? waiting->ticket : TRVAnswerTicket());
            list->TRVDataController_GetMyShopListDidFinished(&answer);
        });
}

// A search's points come under a ticket the screen holds, as its own search's would.
template <class Search> void openPointSearch(benchmark::State& state, const std::string& name, int count)
{
    points(count);
    timeScreen(
        state, name, [] { return new Search; }, [](ui::ViewController* screen) { return rowsOf<Search>(screen); },
        [count](ui::ViewController* screen) {
            auto* search = static_cast<Search*>(screen);
            const TRVShopListOutputUIData answer =
                pointsAnswer(count, search->answerTickets().hold(TRVAnswerTicket(kListTicket)));
            search->TRVDataController_GetShopListDidFinished(&answer);
        });
}

void openSelfPickup(benchmark::State& state, const std::string& name, int count)
{
    pointsOf<TRVShopTransferItemOutputUIData>(count);
    timeScreen(
        state, name,
        [] {
            auto* choice = new TRVShopTransferViewController;
            choice->setWaybillID(QStringLiteral("612345678902"));
            return choice;
        },
        [](ui::ViewController* screen) {
            return static_cast<TRVShopTransferViewController*>(screen)->tableView()->numberOfRows(1);
        },
        [count](ui::ViewController* screen) {
            auto* choice = static_cast<TRVShopTransferViewController*>(screen);
            TRVShopTransferListOutputUIData answer;
            answer.setStatus(QStringLiteral("1"));
            answer.setStores(pointsOf<TRVShopTransferItemOutputUIData>(count));
            answer.setTicket(choice->answerTickets().hold(TRVAnswerTicket(kListTicket)));
            choice->TRVDataController_GetTransferDeliveryShopListDidFinished(&answer);
        });
}

void openHongKongSelfPickup(benchmark::State& state, const std::string& name, int count)
{
    const InHongKong region;
    points(count);
    timeScreen(
        state, name, [] { return new TRVShopTransferViewController_HK; },
        [](ui::ViewController* screen) {
            return static_cast<TRVShopTransferViewController_HK*>(screen)->tableView()->numberOfRows(1);
        },
        [count](ui::ViewController* screen) {
            auto* choice = static_cast<TRVShopTransferViewController_HK*>(screen);
            const TRVShopListOutputUIData answer =
                pointsAnswer(count, choice->answerTickets().hold(TRVAnswerTicket(kListTicket)));
            choice->TRVDataController_GetShopListDidFinished(&answer);
        });
}

// Each service-point list: at 200 points against its plain page, and at 50 and 5,000.
#define TRV_POINT_LIST_CASES(Name, open)                                                                       \
    void Name(benchmark::State& state) { open(state, #Name, kListRows); }                                      \
    void Name##Plain(benchmark::State& state)                                                                  \
    {                                                                                                          \
        timePlainPage(state, #Name "Plain", [] { return listOfRows(kListRows); });                             \
    }                                                                                                          \
    void Name##Of(benchmark::State& state)                                                                     \
    {                                                                                                          \
        open(state, #Name "Of/" + std::to_string(state.range(0)), int(state.range(0)));                        \
    }

TRV_POINT_LIST_CASES(HongKongNearList, openHongKongNearList)
TRV_POINT_LIST_CASES(FollowedPoints, openFollowedPoints)
TRV_POINT_LIST_CASES(PointSearch, openPointSearch<TRVShopSearchViewController>)
TRV_POINT_LIST_CASES(HongKongPointSearch, openPointSearch<TRVShopSearchViewController_HMT>)
TRV_POINT_LIST_CASES(SelfPickup, openSelfPickup)
TRV_POINT_LIST_CASES(HongKongSelfPickup, openHongKongSelfPickup)

// --- The member's lists.

// Shipment messages: a title over two lines and a text over several.
const QList<TRVMessageItemOutputUIData>& messages(int count)
{
    return rowsMadeOnce<TRVMessageItemOutputUIData>("Messages", count, [](int i) {
        TRVMessageItemOutputUIData message;
        message.setMessageID(QString::number(500000 + i));
        message.setWaybillID(QString::number(612300000000LL + i));
        message.setMessageType(QStringLiteral("1"));
        message.setTitle(QStringLiteral("您的快件已到达克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇第%1服务点").arg(i + 1));
        message.setContent(longText(i));
        message.setCreateTime(QStringLiteral("2026-12-16 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        message.setIsRead(QStringLiteral("1"));
        return message;
    });
}

void MessagesOf(benchmark::State& state)
{
    const int count = int(state.range(0));
    messages(count);
    timeScreen(
        state, "MessagesOf/" + std::to_string(count), [] { return new TRVNotificationViewController; },
        [](ui::ViewController* screen) {
            return static_cast<TRVNotificationViewController*>(screen)->tableView()->numberOfRows(0);
        },
        [count](ui::ViewController* screen) {
            auto* centre = static_cast<TRVNotificationViewController*>(screen);
            const auto waiting = centre->paging(0).waiting();
            TRVMessageListOutputUIData page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(QStringLiteral("1"));
            page.setPageSize(QString::number(count));
            page.setTotalPage(QStringLiteral("1"));
            page.setTotalRecordCount(QString::number(count));
            page.setResults(messages(count));
            if (waiting)
                page.setTicket(waiting->ticket);
            centre->TRVDataController_GetShipmentMessageListDidFinished(&page);
        });
}

// Cards of nineteen digits, each with a memo over lines.
const QList<TRVCardItemOutputUIData>& cards(int count)
{
    return rowsMadeOnce<TRVCardItemOutputUIData>("Cards", count, [](int i) {
        TRVCardItemOutputUIData card;
        card.setCardID(QString::number(300000 + i));
        card.setCardNumber(QStringLiteral("075512345%1").arg(i, 10, 10, QLatin1Char('0')));
        card.setMemo(longPlace(i) + longPlace(i + 1));
        card.setIsDefault(QStringLiteral("0"));
        return card;
    });
}

void CardsOf(benchmark::State& state)
{
    const int count = int(state.range(0));
    cards(count);
    timeScreen(
        state, "CardsOf/" + std::to_string(count), [] { return new TRVMyCardViewController; },
        [](ui::ViewController* screen) { return rowsOf<TRVMyCardViewController>(screen); },
        [count](ui::ViewController* screen) {
            auto* list = static_cast<TRVMyCardViewController*>(screen);
            const auto waiting = list->paging().waiting();
            TRVCardListOutputUIData answer;
            answer.setStatus(QStringLiteral("1"));
            answer.setResults(cards(count));
            if (waiting)
                answer.setTicket(waiting->ticket);
            list->TRVDataController_GetCardListDidFinished(&answer);
        });
}

const QList<TRVPrivilegeCouponsItemOutputUIData>& coupons(int count)
{
    return rowsMadeOnce<TRVPrivilegeCouponsItemOutputUIData>("Coupons", count, [](int i) {
        TRVPrivilegeCouponsItemOutputUIData coupon;
        coupon.setCouponID(QString::number(9100000000LL + i));
        coupon.setCouponType(1);
        coupon.setCouponStatus(0);
        coupon.setSourceOrigin(1);
        coupon.setAcquireTime(QStringLiteral("2026-12-01 08:00:00"));
        coupon.setEffectTime(QStringLiteral("2026-12-01 08:00:00"));
        coupon.setEndTime(QStringLiteral("2027-12-31 23:59:59"));
        coupon.setCheckCode(QString::number(88000000 + i));
        coupon.setAmount(QStringLiteral("100"));
        return coupon;
    });
}

void CouponsOf(benchmark::State& state)
{
    const int count = int(state.range(0));
    coupons(count);
    timeScreen(
        state, "CouponsOf/" + std::to_string(count), [] { return new TRVMyLanxDiscountViewController; },
        [](ui::ViewController* screen) { return rowsOf<TRVMyLanxDiscountViewController>(screen); },
        [count](ui::ViewController* screen) {
            auto* list = static_cast<TRVMyLanxDiscountViewController*>(screen);
            TRVPrivilegeCouponsListOutputUIData answer;
            answer.setStatus(QStringLiteral("1"));
            answer.setCoupons(coupons(count));
            // In place of the screen's own request, whose failure would empty the list again.
            list->answerTickets().clear();
            answer.setTicket(list->answerTickets().hold(TRVAnswerTicket(kListTicket)));
            list->TRVDataController_GetCouponsListDidFinished(&answer);
        });
}

const QList<TRVPointDetailItemOutputUIData>& pointsHistory(int count)
{
    return rowsMadeOnce<TRVPointDetailItemOutputUIData>("PointsHistory", count, [](int i) {
        TRVPointDetailItemOutputUIData entry;
        entry.setWaybillID(QString::number(612300000000LL + i));
        entry.setPoint(QStringLiteral("+9223372036854775807"));
        entry.setSourceType(QStringLiteral("1"));
        entry.setCreateTime(QStringLiteral("2026-12-16 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        entry.setDesc(QStringLiteral("寄件奖励积分"));
        entry.setCurrentPoint(QStringLiteral("9223372036854775807"));
        entry.setPointType(QStringLiteral("2"));
        return entry;
    });
}

void PointsHistoryOf(benchmark::State& state)
{
    const int count = int(state.range(0));
    pointsHistory(count);
    timeScreen(
        state, "PointsHistoryOf/" + std::to_string(count), [] { return new TRVMyLanxScoreViewController; },
        [](ui::ViewController* screen) { return rowsOf<TRVMyLanxScoreViewController>(screen); },
        [count](ui::ViewController* screen) {
            auto* list = static_cast<TRVMyLanxScoreViewController*>(screen);
            const auto waiting = list->paging().waiting();
            TRVPointDetailListOutputUIData page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(QStringLiteral("1"));
            page.setPageSize(QString::number(count));
            page.setTotalPage(QStringLiteral("1"));
            page.setTotalRecord(QString::number(count));
            page.setCurrentTotalPoint(QStringLiteral("9223372036854775807"));
            page.setResults(pointsHistory(count));
            if (waiting)
                page.setTicket(waiting->ticket);
            list->TRVDataController_GetPointDetailListDidFinished(&page);
        });
}

// People of long names with a mobile and a landline each.
QList<platform::Contact> people(int count)
{
    QList<platform::Contact> made;
    for (int i = 0; i < count; ++i) {
        platform::Contact person;
        person.lastName = QStringLiteral("欧阳");
        person.firstName = QStringLiteral("慕容司马联系人%1").arg(i);
        person.phones = {{QStringLiteral("1"), QStringLiteral("手机"), QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0'))},
                         {QStringLiteral("2"), QStringLiteral("住宅"), QStringLiteral("0755-8%1").arg(i, 7, 10, QLatin1Char('0'))}};
        made.append(person);
    }
    return made;
}

void ContactPickerOf(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto* store = dynamic_cast<platform::fakes::FakeContactStore*>(&platform::Kits::contacts());
    if (!store) {
        state.SkipWithError("the contact store is not the fake one");
        return;
    }
    store->setContacts(people(count));
    timeScreen(
        state, "ContactPickerOf/" + std::to_string(count), [] { return new TRVContactPickerViewController; },
        [](ui::ViewController* screen) {
            return static_cast<TRVContactPickerViewController*>(screen)->tableview()->numberOfSections();
        });
    store->setContacts({});
}

} // namespace

TRV_SCREEN_BENCH(HongKongNearList);
TRV_SCREEN_BENCH(FollowedPoints);
TRV_SCREEN_BENCH(PointSearch);
TRV_SCREEN_BENCH(HongKongPointSearch);
TRV_SCREEN_BENCH(SelfPickup);
TRV_SCREEN_BENCH(HongKongSelfPickup);
TRV_GROWTH_BENCH(HongKongNearListOf);
TRV_GROWTH_BENCH(FollowedPointsOf);
TRV_GROWTH_BENCH(PointSearchOf);
TRV_GROWTH_BENCH(HongKongPointSearchOf);
TRV_GROWTH_BENCH(SelfPickupOf);
TRV_GROWTH_BENCH(HongKongSelfPickupOf);
TRV_GROWTH_BENCH(MessagesOf);
TRV_GROWTH_BENCH(CardsOf);
TRV_GROWTH_BENCH(CouponsOf);
TRV_GROWTH_BENCH(PointsHistoryOf);
TRV_GROWTH_BENCH(ContactPickerOf);
