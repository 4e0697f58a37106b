// A sample member, logged in with "13800138000" and the password "trelvo1",
// with an entry in each address book and an open order; and a member known
// only by e-mail ("nophone@example.com", "trelvo2"), with no mobile bound yet.
#include "seed/Seed.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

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
            {QStringLiteral("countryCode"), QStringLiteral("1")},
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
           insertRow(store, QStringLiteral("address_book"),
                     address("S", "张三", "13800138000", "上海市", "310000", "上海市", "021", "浦东新区",
                             "310115", "张江路88号", "1")) &&
           insertRow(store, QStringLiteral("address_book"),
                     address("R", "李四", "13900139000", "北京市", "110000", "北京市", "010", "朝阳区",
                             "110105", "建国路1号", "0")) &&
           insertRow(store, QStringLiteral("member_order"),
                     {{QStringLiteral("orderNo"), QStringLiteral("900000000001")},
                      {QStringLiteral("memNo"), kMemberNo},
                      {QStringLiteral("orderTm"), QStringLiteral("2026-12-10 15:20:00")},
                      {QStringLiteral("orderType"), QStringLiteral("1")},
                      {QStringLiteral("goodsName"), QStringLiteral("文件")},
                      {QStringLiteral("goodsNum"), QStringLiteral("1")},
                      {QStringLiteral("weight"), QStringLiteral("0.5")},
                      {QStringLiteral("payMethod"), QStringLiteral("1")},
                      {QStringLiteral("productType"), QStringLiteral("T4")},
                      {QStringLiteral("sendInfo"),
                       QStringLiteral(
                           R"({"provinceName":"上海市","cityName":"上海市","districtName":"浦东新区",)"
                           R"("address":"张江路88号","contactName":"张三","contactTel":"13800138000"})")},
                      {QStringLiteral("destInfo"),
                       QStringLiteral(
                           R"({"provinceName":"北京市","cityName":"北京市","districtName":"朝阳区",)"
                           R"("address":"建国路1号","contactName":"李四","contactTel":"13900139000"})")}});
}

} // namespace devserver
