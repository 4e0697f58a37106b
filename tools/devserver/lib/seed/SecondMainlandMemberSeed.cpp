// A second mainland member ("15800158000", password "trelvo5") with address
// books and an order of its own, so that a change of member on one device can
// be told apart on every list: nothing of the first member's entries, orders
// or card is this member's.
#include "seed/Seed.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace devserver {

namespace {

// Joins the rows below: the member, both address book entries and the order carry this number.
const QString kSecondMainlandMember = QStringLiteral("100000002");

// Builds one address_book row for this member; country, region and the three times are the same
// for every entry. The ids are passed as text, which keeps the leading zero of a city id such as
// "0755". The eleven parameters share one type, so the compiler will not notice two that are
// swapped.
QVariantMap secondMemberEntry(const char* book, const char* name, const char* mobile, const char* province,
                              const char* provinceId, const char* city, const char* cityId, const char* county,
                              const char* countyId, const char* street, const char* isDefault)
{
    // The arguments are plain UTF-8 literals with Chinese text, so they need this conversion,
    // while the fixed values can be QStringLiteral.
    const auto text = [](const char* value) { return QString::fromUtf8(value); };
    return {{QStringLiteral("memNo"), kSecondMainlandMember},
            {QStringLiteral("addressType"), text(book)},
            {QStringLiteral("fullname"), text(name)},
            {QStringLiteral("mobile"), text(mobile)},
            {QStringLiteral("countryName"), QStringLiteral("中国")},
            {QStringLiteral("countryCode"), QStringLiteral("CN")},
            {QStringLiteral("provinceName"), text(province)},
            {QStringLiteral("provinceId"), text(provinceId)},
            {QStringLiteral("cityName"), text(city)},
            {QStringLiteral("cityId"), text(cityId)},
            {QStringLiteral("countyName"), text(county)},
            {QStringLiteral("countyId"), text(countyId)},
            {QStringLiteral("address"), text(street)},
            {QStringLiteral("isDefault"), text(isDefault)},
            {QStringLiteral("regionCode"), QStringLiteral("CN")},
            {QStringLiteral("createTm"), QStringLiteral("2026-12-02 09:00:00")},
            {QStringLiteral("modifiedTm"), QStringLiteral("2026-12-02 09:00:00")},
            {QStringLiteral("lastUseTime"), QStringLiteral("2026-12-02 09:00:00")}};
}

} // namespace

// Inserts the member, an "S" and an "R" address book entry and then the order, stopping at the
// first insert that fails. It opens no transaction of its own: rows already inserted are taken
// back only if the caller runs it inside one, as seedStore does with its families.
bool seedSecondMainlandMember(Store& store)
{
    // The || chain inserts in the written order and skips the rest after a failure. The password
    // goes through passwordHash, so the row holds that result and not the password itself. The "S"
    // entry repeats the member's own name and mobile, the "R" entry names somebody else, and only
    // the first is marked as default.
    if (!insertRow(store, QStringLiteral("member"),
                   {{QStringLiteral("memNo"), kSecondMainlandMember},
                    {QStringLiteral("userName"), QStringLiteral("15800158000")},
                    {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("trelvo5"))},
                    {QStringLiteral("name"), QStringLiteral("王五")},
                    {QStringLiteral("mobile"), QStringLiteral("15800158000")},
                    {QStringLiteral("mobileRegion"), QStringLiteral("86")},
                    {QStringLiteral("mobileIsValidation"), QStringLiteral("1")},
                    {QStringLiteral("pointVal"), 30},
                    {QStringLiteral("totalPointVal"), 30},
                    {QStringLiteral("createTm"), QStringLiteral("2026-12-02 09:00:00")}}) ||
        !insertRow(store, QStringLiteral("address_book"),
                   secondMemberEntry("S", "王五", "15800158000", "广东省", "440000", "深圳市", "0755", "南山区",
                                     "440305", "科技园南区18号", "1")) ||
        !insertRow(store, QStringLiteral("address_book"),
                   secondMemberEntry("R", "赵六", "15900159000", "浙江省", "330000", "杭州市", "0571", "西湖区",
                                     "330106", "文三路90号", "0")))
        return false;
    // An order placed today, waiting for its pick-up: on this member's sent list only.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The order time is the local time of seeding, unlike the fixed times of the rows above, and
    // it does not move on at later starts. Sender and receiver are stored as JSON text, each
    // joined from two raw literals. They repeat the two address book entries by hand, so a change
    // to an address there has to be made here too. The JSON calls the district "districtName",
    // where the address book has "countyName".
    return insertRow(store, QStringLiteral("member_order"),
                     {{QStringLiteral("orderNo"), QStringLiteral("900000000101")},
                      {QStringLiteral("memNo"), kSecondMainlandMember},
                      {QStringLiteral("orderTm"), now},
                      {QStringLiteral("orderType"), QStringLiteral("1")},
                      {QStringLiteral("orderStatus"), QStringLiteral("2")},
                      {QStringLiteral("goodsName"), QStringLiteral("衣物")},
                      {QStringLiteral("goodsNum"), QStringLiteral("1")},
                      {QStringLiteral("weight"), QStringLiteral("1.0")},
                      {QStringLiteral("payMethod"), QStringLiteral("1")},
                      {QStringLiteral("productType"), QStringLiteral("T4")},
                      {QStringLiteral("sendInfo"),
                       QStringLiteral(R"({"provinceName":"广东省","cityName":"深圳市","districtName":"南山区",)"
                                      R"("address":"科技园南区18号","contactName":"王五","contactTel":"15800158000"})")},
                      {QStringLiteral("destInfo"),
                       QStringLiteral(R"({"provinceName":"浙江省","cityName":"杭州市","districtName":"西湖区",)"
                                      R"("address":"文三路90号","contactName":"赵六","contactTel":"15900159000"})")}});
}

} // namespace devserver
