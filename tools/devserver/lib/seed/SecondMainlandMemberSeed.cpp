// A second mainland member ("15800158000", password "trelvo5") with address
// books and sent waybills of its own, so that a change of member on one device
// can be told apart on every list: nothing of the first member's entries,
// orders or card is this member's.
#include "seed/Seed.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QString>
#include <QVariantMap>

namespace devserver {

namespace {

const QString kSecondMainlandMember = QStringLiteral("100000002");

QVariantMap secondMemberEntry(const char* book, const char* name, const char* mobile, const char* province,
                              const char* provinceId, const char* city, const char* cityId, const char* county,
                              const char* countyId, const char* street, const char* isDefault)
{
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

bool seedSecondMainlandMember(Store& store)
{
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
    // Two waybills this member sent, on the sent list of nobody else.
    for (const char* number : {"612345678905", "612345678908"}) {
        if (!insertRow(store, QStringLiteral("member_waybill"),
                       {{QStringLiteral("memNo"), kSecondMainlandMember},
                        {QStringLiteral("list"), QStringLiteral("S")},
                        {QStringLiteral("waybillNo"), QString::fromLatin1(number)}}))
            return false;
    }
    return true;
}

} // namespace devserver
