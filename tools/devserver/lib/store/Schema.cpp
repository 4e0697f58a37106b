#include "store/Schema.h"

namespace devserver {

const QList<QStringList>& schemaSteps()
{
    static const QList<QStringList> steps = {
        // 1: the URL table, banners and waybills with their routes.
        {
            QStringLiteral("CREATE TABLE system_url (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " urlName TEXT NOT NULL DEFAULT '', urlKey TEXT NOT NULL, urlValue TEXT NOT NULL,"
                           " effectTm TEXT NOT NULL, presentTm TEXT)"),
            QStringLiteral("CREATE TABLE banner (id INTEGER PRIMARY KEY AUTOINCREMENT, imageUrl TEXT NOT NULL,"
                           " pageUrl TEXT NOT NULL DEFAULT '', regionCode TEXT NOT NULL, languageCode TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE waybill (waybillNo TEXT PRIMARY KEY, waybillStatus TEXT NOT NULL DEFAULT '',"
                           " waybillMessage TEXT NOT NULL DEFAULT '', exceptTime TEXT NOT NULL DEFAULT '',"
                           " sourceCityName TEXT NOT NULL DEFAULT '', destCityName TEXT NOT NULL DEFAULT '',"
                           " productType TEXT NOT NULL DEFAULT '', stubTag TEXT NOT NULL DEFAULT '0',"
                           " wqsImageTag TEXT NOT NULL DEFAULT 'N', isSms TEXT NOT NULL DEFAULT 'Y')"),
            QStringLiteral("CREATE TABLE waybill_route (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " waybillNo TEXT NOT NULL REFERENCES waybill(waybillNo) ON DELETE CASCADE,"
                           " address TEXT NOT NULL DEFAULT '', routeMsg TEXT NOT NULL DEFAULT '',"
                           " scanDateTime TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX waybill_route_by_waybill ON waybill_route (waybillNo, id)"),
        },
    };
    return steps;
}

} // namespace devserver
