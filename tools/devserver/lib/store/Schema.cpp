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
        // 2: members with their SMS codes, address books and orders.
        {
            QStringLiteral("CREATE TABLE member (memNo TEXT PRIMARY KEY, userName TEXT NOT NULL UNIQUE,"
                           " passwordHash TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',"
                           " mobile TEXT NOT NULL DEFAULT '', mobileRegion TEXT NOT NULL DEFAULT '',"
                           " mail TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '',"
                           " company TEXT NOT NULL DEFAULT '', mobileIsValidation TEXT NOT NULL DEFAULT '0',"
                           " isMonthlyCard TEXT NOT NULL DEFAULT '0', gradeCode TEXT NOT NULL DEFAULT 'V1',"
                           " gradeName TEXT NOT NULL DEFAULT '普通会员', pointVal INTEGER NOT NULL DEFAULT 0,"
                           " totalPointVal INTEGER NOT NULL DEFAULT 0, registrationId TEXT NOT NULL DEFAULT '',"
                           " loggedIn INTEGER NOT NULL DEFAULT 0, createTm TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX member_by_mobile ON member (mobile)"),
            QStringLiteral("CREATE INDEX member_by_mail ON member (mail)"),
            QStringLiteral("CREATE TABLE sms_code (mobile TEXT NOT NULL, codeType TEXT NOT NULL, code TEXT NOT NULL,"
                           " sentTm TEXT NOT NULL DEFAULT '', PRIMARY KEY (mobile, codeType))"),
            QStringLiteral("CREATE TABLE address_book (userAddressId INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " memNo TEXT NOT NULL REFERENCES member(memNo) ON DELETE CASCADE,"
                           " addressType TEXT NOT NULL, fullname TEXT NOT NULL DEFAULT '',"
                           " phone TEXT NOT NULL DEFAULT '', qh TEXT NOT NULL DEFAULT '',"
                           " extnumber TEXT NOT NULL DEFAULT '', mobile TEXT NOT NULL DEFAULT '',"
                           " countryName TEXT NOT NULL DEFAULT '', countryCode TEXT NOT NULL DEFAULT '',"
                           " provinceName TEXT NOT NULL DEFAULT '', provinceId TEXT NOT NULL DEFAULT '',"
                           " cityName TEXT NOT NULL DEFAULT '', cityId TEXT NOT NULL DEFAULT '',"
                           " countyName TEXT NOT NULL DEFAULT '', countyId TEXT NOT NULL DEFAULT '',"
                           " address TEXT NOT NULL DEFAULT '', isDefault TEXT NOT NULL DEFAULT '0',"
                           " company TEXT NOT NULL DEFAULT '', postCode TEXT NOT NULL DEFAULT '',"
                           " userCardNo TEXT NOT NULL DEFAULT '', userTaxNo TEXT NOT NULL DEFAULT '',"
                           " regionCode TEXT NOT NULL DEFAULT '', createTm TEXT NOT NULL DEFAULT '',"
                           " modifiedTm TEXT NOT NULL DEFAULT '', lastUseTime TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX address_book_by_member ON address_book (memNo, addressType)"),
            QStringLiteral("CREATE TABLE member_order (orderNo TEXT PRIMARY KEY, memNo TEXT NOT NULL,"
                           " finished TEXT NOT NULL DEFAULT '0', orderStatus TEXT NOT NULL DEFAULT '2',"
                           " orderTm TEXT NOT NULL DEFAULT '', cancleOrderTm TEXT NOT NULL DEFAULT '',"
                           " isRemind TEXT NOT NULL DEFAULT '0', waybillNo TEXT NOT NULL DEFAULT '',"
                           " orderType TEXT NOT NULL DEFAULT '', bookTag TEXT NOT NULL DEFAULT '1',"
                           " bookDate TEXT NOT NULL DEFAULT '', goodsName TEXT NOT NULL DEFAULT '',"
                           " goodsNum TEXT NOT NULL DEFAULT '', weight TEXT NOT NULL DEFAULT '',"
                           " secureValue TEXT NOT NULL DEFAULT '', orderMemo TEXT NOT NULL DEFAULT '',"
                           " userType TEXT NOT NULL DEFAULT '', payMethod TEXT NOT NULL DEFAULT '',"
                           " monthAccount TEXT NOT NULL DEFAULT '', productType TEXT NOT NULL DEFAULT '',"
                           " currencyValue TEXT NOT NULL DEFAULT '', userMobile TEXT NOT NULL DEFAULT '',"
                           " sendInfo TEXT NOT NULL DEFAULT '{}', destInfo TEXT NOT NULL DEFAULT '{}',"
                           " removed INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE INDEX member_order_by_member ON member_order (memNo, finished, orderTm)"),
        },
    };
    return steps;
}

} // namespace devserver
