// A sample member, logged in with "13800138000" and the password "trelvo1",
// with an entry in each address book, orders of every kind and state, a
// monthly-settlement card and a received shipment forwarded to a store; and a
// member known only by e-mail ("nophone@example.com", "trelvo2"), with no
// mobile bound yet.
#include "seed/Seed.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace devserver {

namespace {

const QString kMemberNo = QStringLiteral("100000001");

QVariantMap address(const char* book, const char* name, const char* mobile, const char* province,
                    const char* provinceId, const char* city, const char* cityId, const char* county,
                    const char* countyId, const char* street, const char* isDefault)
{
    return {{QStringLiteral("memNo"), kMemberNo},
            {QStringLiteral("addressType"), QString::fromUtf8(book)},
            {QStringLiteral("fullname"), QString::fromUtf8(name)},
            {QStringLiteral("mobile"), QString::fromUtf8(mobile)},
            {QStringLiteral("countryName"), QStringLiteral("中国")},
            {QStringLiteral("countryCode"), QStringLiteral("CN")},
            {QStringLiteral("provinceName"), QString::fromUtf8(province)},
            {QStringLiteral("provinceId"), QString::fromUtf8(provinceId)},
            {QStringLiteral("cityName"), QString::fromUtf8(city)},
            {QStringLiteral("cityId"), QString::fromUtf8(cityId)},
            {QStringLiteral("countyName"), QString::fromUtf8(county)},
            {QStringLiteral("countyId"), QString::fromUtf8(countyId)},
            {QStringLiteral("address"), QString::fromUtf8(street)},
            {QStringLiteral("isDefault"), QString::fromUtf8(isDefault)},
            {QStringLiteral("regionCode"), QStringLiteral("CN")},
            {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")},
            {QStringLiteral("modifiedTm"), QStringLiteral("2026-12-01 10:00:00")},
            {QStringLiteral("lastUseTime"), QStringLiteral("2026-12-01 10:00:00")}};
}

struct MemberOrder
{
    const char* number;
    const char* type;   // 0, 1 courier pick-up, 2 terminal print, 3 store drop-off
    const char* status; // 1, 2, 3 placed, 5 booked, 6 abnormal pick-up, 7 cancelled
    int minutesAgo;     // the order time; below zero a fixed day long past
    const char* payMethod;
    const char* remind;
};

// Orders of every kind and state; most are placed "now" when the store is
// seeded, so that the pick-up can still be hastened or cancelled today.
const MemberOrder kMemberOrders[] = {
    {"900000000001", "1", "2", -1, "1", "0"},  // long ago: may only be hastened
    {"900000000002", "1", "1", 0, "2", "0"},   // just placed: may be cancelled
    {"900000000003", "1", "2", 90, "4", "0"},  // an hour and a half: hastened and cancelled
    {"900000000004", "0", "5", 0, "1", "0"},   // pick-up booked
    {"900000000005", "1", "6", -1, "1", "1"},  // abnormal pick-up, hastened once already
    {"900000000006", "1", "1", -1, "1", "0"},  // a day long past: nothing more to do
    {"900000000007", "2", "2", 0, "1", "0"},   // to print at a terminal
    {"900000000008", "3", "2", 0, "1", "0"},   // to hand in at a store
    {"900000000009", "1", "7", -1, "1", "0"},  // cancelled
    {"900000000010", "1", "3", -1, "1", "0"},  // long ago, on its way to be picked up
    {"900000000011", "0", "2", -1, "2", "0"},
};

bool seedMemberOrders(Store& store)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const MemberOrder& o : kMemberOrders) {
        const QString time = o.minutesAgo < 0 ? QStringLiteral("2026-12-10 15:20:00")
                                              : now.addSecs(-60 * o.minutesAgo).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const bool cancelled = QLatin1String(o.status) == QLatin1String("7");
        if (!insertRow(store, QStringLiteral("member_order"),
                       {{QStringLiteral("orderNo"), QString::fromLatin1(o.number)},
                        {QStringLiteral("memNo"), kMemberNo},
                        {QStringLiteral("orderTm"), time},
                        {QStringLiteral("orderType"), QString::fromLatin1(o.type)},
                        {QStringLiteral("orderStatus"), QString::fromLatin1(o.status)},
                        {QStringLiteral("finished"), cancelled ? QStringLiteral("1") : QStringLiteral("0")},
                        {QStringLiteral("cancleOrderTm"), cancelled ? QStringLiteral("2026-12-10 16:05:00") : QString()},
                        {QStringLiteral("isRemind"), QString::fromLatin1(o.remind)},
                        {QStringLiteral("goodsName"), QStringLiteral("文件")},
                        {QStringLiteral("goodsNum"), QStringLiteral("1")},
                        {QStringLiteral("weight"), QStringLiteral("0.5")},
                        {QStringLiteral("secureValue"), QStringLiteral("0")},
                        {QStringLiteral("orderMemo"), QStringLiteral("请上午来取")},
                        {QStringLiteral("payMethod"), QString::fromLatin1(o.payMethod)},
                        {QStringLiteral("monthAccount"),
                         QLatin1String(o.payMethod) == QLatin1String("4") ? QStringLiteral("0210000001") : QString()},
                        {QStringLiteral("productType"), QStringLiteral("T4")},
                        {QStringLiteral("sendInfo"),
                         QStringLiteral(
                             R"({"provinceName":"上海市","cityName":"上海市","districtName":"浦东新区",)"
                             R"("address":"张江路88号","contactName":"张三","contactTel":"13800138000"})")},
                        {QStringLiteral("destInfo"),
                         QStringLiteral(
                             R"({"provinceName":"北京市","cityName":"北京市","districtName":"朝阳区",)"
                             R"("address":"建国路1号","contactName":"李四","contactTel":"13900139000"})")}}))
            return false;
    }
    return true;
}

} // namespace

bool seedMembers(Store& store)
{
    return insertRow(store, QStringLiteral("member"),
                     {{QStringLiteral("memNo"), kMemberNo},
                      {QStringLiteral("userName"), QStringLiteral("13800138000")},
                      {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("trelvo1"))},
                      {QStringLiteral("name"), QStringLiteral("示例会员")},
                      {QStringLiteral("mobile"), QStringLiteral("13800138000")},
                      {QStringLiteral("mobileRegion"), QStringLiteral("86")},
                      {QStringLiteral("mail"), QStringLiteral("member@example.com")},
                      {QStringLiteral("mobileIsValidation"), QStringLiteral("1")},
                      {QStringLiteral("pointVal"), 120},
                      {QStringLiteral("totalPointVal"), 360},
                      {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")}}) &&
           insertRow(store, QStringLiteral("member"),
                     {{QStringLiteral("memNo"), QStringLiteral("100000000")},
                      {QStringLiteral("userName"), QStringLiteral("nophone@example.com")},
                      {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("trelvo2"))},
                      {QStringLiteral("name"), QStringLiteral("邮箱会员")},
                      {QStringLiteral("mobile"), QString(QLatin1String(""))},
                      {QStringLiteral("mail"), QStringLiteral("nophone@example.com")},
                      {QStringLiteral("mobileIsValidation"), QStringLiteral("0")},
                      {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")}}) &&
           // A Hong Kong member: an 8-digit mobile not yet validated, and a password
           // so short that the login answer asks to strengthen it.
           insertRow(store, QStringLiteral("member"),
                     {{QStringLiteral("memNo"), QStringLiteral("100000852")},
                      {QStringLiteral("userName"), QStringLiteral("61234567")},
                      {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("hk123"))},
                      {QStringLiteral("name"), QStringLiteral("香港會員")},
                      {QStringLiteral("mobile"), QStringLiteral("61234567")},
                      {QStringLiteral("mobileRegion"), QStringLiteral("HK")},
                      {QStringLiteral("mobileIsValidation"), QStringLiteral("0")},
                      {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")}}) &&
           insertRow(store, QStringLiteral("address_book"),
                     address("S", "张三", "13800138000", "上海市", "310000", "上海市", "021", "浦东新区",
                             "310115", "张江路88号", "1")) &&
           insertRow(store, QStringLiteral("address_book"),
                     address("R", "李四", "13900139000", "北京市", "110000", "北京市", "010", "朝阳区",
                             "110105", "建国路1号", "0")) &&
           seedMemberOrders(store) &&
           // The company's settlement card, the member's default.
           insertRow(store, QStringLiteral("monthly_card"),
                     {{QStringLiteral("memNo"), kMemberNo},
                      {QStringLiteral("cardNumber"), QStringLiteral("7550000001")},
                      {QStringLiteral("note"), QStringLiteral("公司月结")},
                      {QStringLiteral("isDefault"), QStringLiteral("1")}}) &&
           // One received shipment already goes to a store that keeps shipments
           // for pick-up, and can still be changed.
           insertRow(store, QStringLiteral("waybill_change"),
                     {{QStringLiteral("memNo"), kMemberNo},
                      {QStringLiteral("waybillNo"), QStringLiteral("612345678909")},
                      {QStringLiteral("changeType"), QStringLiteral("1")},
                      {QStringLiteral("store_id"), QStringLiteral("S002")},
                      {QStringLiteral("store_name"), QStringLiteral("海淀便利店2号")},
                      {QStringLiteral("deptCode"), QStringLiteral("010A2")},
                      {QStringLiteral("virtualAddr"), QStringLiteral("V-010-002")}}) &&
           seedRegionalMembers(store) && seedSecondMainlandMember(store);
}

} // namespace devserver
