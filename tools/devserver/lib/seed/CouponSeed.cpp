// Sample data of the privilege family: the coupons and partner privileges
// every member holds.
#include "seed/Seed.h"

#include "store/Store.h"
#include "store/StoreRows.h"

#include <QString>
#include <QVariantMap>

namespace devserver {

bool seedCoupons(Store& store)
{
    // One coupon of each status the application asks for, each worth 10, so
    // that a list shows what it asked for and the counts agree with it. Times
    // in milliseconds since 1970, as the server writes them: 1 December 2026
    // 10:00 and 1 March 2027 12:00, Beijing time.
    const std::pair<const char*, const char*> coupons[] = {
        {"CP20261201", "NEW"}, {"CP20261200", "USED"}, {"CP20261202", "EXPI"}, {"CP20261203", "EFFE"}};
    for (const auto& [number, status] : coupons) {
        if (!insertRow(store, QStringLiteral("coupon"),
                       {{QStringLiteral("couponNo"), QString::fromLatin1(number)},
                        {QStringLiteral("status"), QString::fromLatin1(status)},
                        {QStringLiteral("createTm"), QStringLiteral("1796090400000")},
                        {QStringLiteral("effectTm"), QStringLiteral("1796090400000")},
                        {QStringLiteral("invalidTm"), QStringLiteral("1803873600000")},
                        {QStringLiteral("checkCode"), QStringLiteral("8861")},
                        {QStringLiteral("amt"), 10}}))
            return false;
    }
    return insertRow(store, QStringLiteral("partner_coupon"),
                     {{QStringLiteral("couponsNo"), QStringLiteral("PT0001")},
                      {QStringLiteral("companyName"), QStringLiteral("示例咖啡")},
                      {QStringLiteral("activeDesc"), QStringLiteral("凭此券到店消费立减")},
                      {QStringLiteral("activeResource"), QStringLiteral("合作商户")},
                      {QStringLiteral("activeTimeDesc"), QStringLiteral("2027-03-01前有效")},
                      {QStringLiteral("couponsValue"), QStringLiteral("15")}});
}

} // namespace devserver
