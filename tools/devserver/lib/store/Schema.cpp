/*
 * Holds the SQL that builds the store's SQLite database, as an ordered list of steps that are each
 * a list of statements. Later steps rest on earlier ones: step 6 adds a column to the member_order
 * table of step 3, and step 8 one to the service_point table of step 7, so the steps only work
 * from first to last. Nothing is executed here; the function just hands out the texts. Most
 * columns are TEXT with a default, so an insert may name only the fields it has.
 */
#include "store/Schema.h"

namespace devserver {

// The step numbers in the comments count from 1, so step 6 is at index 5. The tables are created
// without IF NOT EXISTS, so running a step twice on one database fails, as does the repeated ADD
// COLUMN in steps 6 and 8. A column added to an old CREATE TABLE reaches only databases built
// after the edit; a new step at the end also reaches existing ones. Such a NOT NULL column needs a
// non-null default, which SQLite demands of ADD COLUMN and gives to rows already there, as
// '09:00-21:00' in step 8.
const QList<QStringList>& schemaSteps()
{
    // Primary keys carry the rules on duplicates. In courier_mark the key includes kind and tagId:
    // a flower with tagId '' fits once per member and waybill, while tags "1" and "2" can stand
    // side by side. sms_code has one row per mobile and codeType, so a new code must replace the
    // old one. member_waybill has only its own id as key, so the table itself does not stop the
    // same waybill from being listed twice. The ON DELETE CASCADE clauses on waybill_route and
    // address_book act only on connections where SQLite's foreign key enforcement is switched on.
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
        // 2: members' waybill lists, sent orders, store deliveries, signature
        // pictures, stubs, pick-up reservations, couriers and goods media.
        {
            // A waybill on one list ("R" received, "S" sent, "HK" Hong Kong
            // received) of one member; memNo '' is sample data on every member's list.
            QStringLiteral("CREATE TABLE member_waybill (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " memNo TEXT NOT NULL DEFAULT '', list TEXT NOT NULL, waybillNo TEXT NOT NULL,"
                           " remainingTime TEXT NOT NULL DEFAULT '0', imageCount TEXT NOT NULL DEFAULT '0',"
                           " uploadStatus TEXT NOT NULL DEFAULT '0', mediaType TEXT NOT NULL DEFAULT '',"
                           " employeeType TEXT NOT NULL DEFAULT '', sendTm TEXT NOT NULL DEFAULT '',"
                           " msgType TEXT NOT NULL DEFAULT '', msgContent TEXT NOT NULL DEFAULT '')"),
            // What a member took off a list ("R", "S", "HK", or "CN0".."CN2" for the sent orders).
            QStringLiteral("CREATE TABLE member_hidden (memNo TEXT NOT NULL, list TEXT NOT NULL, number TEXT NOT NULL,"
                           " PRIMARY KEY (memNo, list, number))"),
            QStringLiteral("CREATE TABLE sent_order (orderNo TEXT PRIMARY KEY, memNo TEXT NOT NULL DEFAULT '',"
                           " waybillNo TEXT NOT NULL DEFAULT '', orderType TEXT NOT NULL DEFAULT '1',"
                           " orderTm TEXT NOT NULL DEFAULT '', isRemind TEXT NOT NULL DEFAULT '0',"
                           " bookTag TEXT NOT NULL DEFAULT '0', cancelled INTEGER NOT NULL DEFAULT 0,"
                           " cannelOrderTm TEXT NOT NULL DEFAULT '', sendUser TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE TABLE waybill_change (memNo TEXT NOT NULL, waybillNo TEXT NOT NULL,"
                           " changeType TEXT NOT NULL, store_id TEXT NOT NULL DEFAULT '',"
                           " store_name TEXT NOT NULL DEFAULT '', deptCode TEXT NOT NULL DEFAULT '',"
                           " virtualAddr TEXT NOT NULL DEFAULT '', countryCode TEXT NOT NULL DEFAULT '',"
                           " bookDeliveryDate TEXT NOT NULL DEFAULT '', bookDeliveryTimeKey TEXT NOT NULL DEFAULT '',"
                           " bookDeliveryTimeValue TEXT NOT NULL DEFAULT '', PRIMARY KEY (memNo, waybillNo))"),
            QStringLiteral("CREATE TABLE transfer_store (store_id TEXT PRIMARY KEY, deptCode TEXT NOT NULL,"
                           " virtualAddr TEXT NOT NULL, store_name TEXT NOT NULL, address TEXT NOT NULL,"
                           " store_picUrl TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '',"
                           " service_content_type TEXT NOT NULL DEFAULT '3', store_type TEXT NOT NULL DEFAULT '0',"
                           " longitude TEXT NOT NULL DEFAULT '', latitude TEXT NOT NULL DEFAULT '',"
                           " distance TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE TABLE waybill_image (waybillNo TEXT PRIMARY KEY, fileName TEXT NOT NULL,"
                           " content BLOB NOT NULL)"),
            QStringLiteral("CREATE TABLE image_captcha (waybillNo TEXT NOT NULL, mobile TEXT NOT NULL,"
                           " code TEXT NOT NULL, PRIMARY KEY (waybillNo, mobile))"),
            // The stub's fields as one JSON object, under the server's keys.
            QStringLiteral("CREATE TABLE waybill_stub (waybillNo TEXT PRIMARY KEY, fields TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE pickup_reservation (memNo TEXT NOT NULL, waybillNo TEXT NOT NULL,"
                           " reserveDate TEXT NOT NULL, reserveTimeRange TEXT NOT NULL, selfNo TEXT NOT NULL,"
                           " storeName TEXT NOT NULL, storeAddress TEXT NOT NULL, PRIMARY KEY (memNo, waybillNo))"),
            QStringLiteral("CREATE TABLE courier (empNo TEXT PRIMARY KEY, empName TEXT NOT NULL,"
                           " empTel TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE TABLE waybill_courier (waybillNo TEXT PRIMARY KEY, empNo TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE courier_tag (tagId TEXT PRIMARY KEY, tagName TEXT NOT NULL)"),
            // Flowers, eggs and tags given by members; kind "flower", "egg" or "tag".
            QStringLiteral("CREATE TABLE courier_mark (memNo TEXT NOT NULL, waybillNo TEXT NOT NULL,"
                           " empNo TEXT NOT NULL, kind TEXT NOT NULL, tagId TEXT NOT NULL DEFAULT '',"
                           " PRIMARY KEY (memNo, waybillNo, kind, tagId))"),
            QStringLiteral("CREATE TABLE courier_review (memNo TEXT NOT NULL, waybillNo TEXT NOT NULL,"
                           " empNo TEXT NOT NULL, empImage TEXT NOT NULL, empManner TEXT NOT NULL,"
                           " sendSpeed TEXT NOT NULL, empProficiency TEXT NOT NULL, empCooperate TEXT NOT NULL,"
                           " evaluate TEXT NOT NULL, PRIMARY KEY (memNo, waybillNo))"),
            // The goods description of an order: its text piece, then one row per photo piece.
            QStringLiteral("CREATE TABLE goods_media (id INTEGER PRIMARY KEY AUTOINCREMENT, orderNo TEXT NOT NULL UNIQUE,"
                           " memNo TEXT NOT NULL, mediaType TEXT NOT NULL, content TEXT NOT NULL,"
                           " count INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE goods_media_file (orderNo TEXT NOT NULL, idx INTEGER NOT NULL,"
                           " md5 TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (orderNo, idx))"),
        },
        // 3: members with their SMS codes, address books and orders.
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
        // 4: members' likes and follows of service points. A follow row says
        // whether the member follows the point; without one the sample default holds.
        {
            QStringLiteral("CREATE TABLE store_like (memNo TEXT NOT NULL, storeId TEXT NOT NULL,"
                           " PRIMARY KEY (memNo, storeId))"),
            QStringLiteral("CREATE TABLE store_follow (memNo TEXT NOT NULL, storeId TEXT NOT NULL,"
                           " following INTEGER NOT NULL, PRIMARY KEY (memNo, storeId))"),
        },
        // 5: the monthly-settlement cards members add, next to the sample card every member has.
        {
            QStringLiteral("CREATE TABLE monthly_card (id INTEGER PRIMARY KEY AUTOINCREMENT, memNo TEXT NOT NULL,"
                           " cardNumber TEXT NOT NULL, note TEXT NOT NULL DEFAULT '',"
                           " isDefault TEXT NOT NULL DEFAULT '0')"),
        },
        // 6: the currency of an order's declared value.
        {
            QStringLiteral("ALTER TABLE member_order ADD COLUMN currencyCode TEXT NOT NULL DEFAULT ''"),
        },
        // 7: the message centre's messages, the coupons and the service
        // points' texts. A message is on
        // one list ("0" shipment messages, "1".."3" the others) in the order
        // of `position`, newest first; memNo '' is sample data on every
        // member's list.
        {
            QStringLiteral("CREATE TABLE message (id TEXT PRIMARY KEY, memNo TEXT NOT NULL DEFAULT '',"
                           " list TEXT NOT NULL, position INTEGER NOT NULL, type TEXT NOT NULL,"
                           " title TEXT NOT NULL, content TEXT NOT NULL, bizNo TEXT NOT NULL DEFAULT '',"
                           " employeeCode TEXT NOT NULL DEFAULT '', employeeName TEXT NOT NULL DEFAULT '',"
                           " employeeTel TEXT NOT NULL DEFAULT '', mediaType TEXT NOT NULL DEFAULT '')"),
            QStringLiteral("CREATE INDEX message_by_list ON message (list, position)"),
            // A member's coupons (status "NEW", "USED", "EXPI" or "EFFE", as a
            // coupon carries it; amounts in whole yuan) and the partners'
            // privileges; memNo '' is sample data every member holds.
            QStringLiteral("CREATE TABLE coupon (couponNo TEXT PRIMARY KEY, memNo TEXT NOT NULL DEFAULT '',"
                           " status TEXT NOT NULL, type TEXT NOT NULL DEFAULT '1',"
                           " couponType TEXT NOT NULL DEFAULT 'REG', createTm TEXT NOT NULL DEFAULT '',"
                           " effectTm TEXT NOT NULL DEFAULT '', invalidTm TEXT NOT NULL DEFAULT '',"
                           " checkCode TEXT NOT NULL DEFAULT '', amt INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE TABLE partner_coupon (couponsNo TEXT PRIMARY KEY, memNo TEXT NOT NULL DEFAULT '',"
                           " companyName TEXT NOT NULL, activeDesc TEXT NOT NULL DEFAULT '',"
                           " activeResource TEXT NOT NULL DEFAULT '', activeTimeDesc TEXT NOT NULL DEFAULT '',"
                           " couponsType TEXT NOT NULL DEFAULT '1', couponsValue TEXT NOT NULL DEFAULT '')"),
            // The service points' texts: where each stands, its kind and what
            // it offers are the server's own.
            QStringLiteral("CREATE TABLE service_point (store_id TEXT PRIMARY KEY, store_name TEXT NOT NULL,"
                           " address TEXT NOT NULL, phone TEXT NOT NULL DEFAULT '')"),
        },
        // 8: a service point's opening hours on working days, as its detail shows them.
        {
            QStringLiteral("ALTER TABLE service_point ADD COLUMN service_time TEXT NOT NULL DEFAULT '09:00-21:00'"),
        },
    };
    // The list is built on the first call, which C++ makes thread-safe for a local static, and the
    // reference stays valid until the program's static objects are destroyed. Each call returns
    // the same list, so callers may keep the reference instead of copying the texts.
    return steps;
}

} // namespace devserver
