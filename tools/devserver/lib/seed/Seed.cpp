/*
 * Fills an empty store family by family, each in a transaction of its own, and reports whether all
 * of them succeeded. One table stands for its whole family: if it has rows, the family is skipped,
 * even when its other tables are empty.
 */
#include "seed/Seed.h"

#include "handlers/ServicePoints.h"
#include "store/Store.h"

#include <QString>

#include <functional>

namespace devserver {

bool seedStore(Store& store)
{
    struct Family
    {
        QString table; // seeded when this table is empty
        std::function<bool(Store&)> seed;
    };
    // The order matters: seedShipments also writes to "waybill", so if it ran first, that table
    // would no longer be empty and seedWaybills would be skipped.
    const Family families[] = {
        {QStringLiteral("system_url"), seedUrls},
        {QStringLiteral("banner"), seedBanners},
        {QStringLiteral("waybill"), seedWaybills},
        {QStringLiteral("member_waybill"), seedShipments},
        {QStringLiteral("member"), seedMembers},
        {QStringLiteral("message"), seedMessages},
        {QStringLiteral("coupon"), seedCoupons},
        {QStringLiteral("service_point"), seedServicePoints},
    };
    bool ok = true;
    for (const Family& family : families) {
        // The transaction stands before `&& ok`, so a family is still tried after an earlier one
        // has failed.
        if (store.isEmpty(family.table))
            ok = store.transaction([&] { return family.seed(store); }) && ok;
    }
    return ok;
}

} // namespace devserver
