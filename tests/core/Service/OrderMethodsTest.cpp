// The order family through the service manager, against the stand-in server.
#include "ServerMethodTest.h"

#include "Service/TRVOrderItem.h"

namespace {

using M = TRVServiceManager;

TRVOrderContact contact(const QString& name, const QString& tel, const QString& district)
{
    TRVOrderContact contact;
    contact.setContactName(name);
    contact.setContactTel(tel);
    contact.setDistrictCode(district);
    return contact;
}

TRVOrderItem order(std::optional<QString> code = std::nullopt)
{
    TRVOrderItem order;
    order.setMemberNo(kMember);
    order.setOrderType("1");
    order.setGoodsName("文件");
    order.setOrderValiCode(std::move(code));
    order.setSender(contact("张三", "13800138000", "310115"));
    order.setReceiver(contact("李四", "13900139000", "110105"));
    return order;
}

// The contact object of `contact`: the given fields, every other one empty.
QVariantMap contactObject(const QString& name, const QString& tel, const QString& district,
                          bool withIsDefault)
{
    QVariantMap object;
    for (const char* key : {"countryName", "countryCode", "provinceName", "provinceCode", "cityName",
                            "cityCode", "districtName", "address", "company", "postalCode"})
        object.insert(key, "");
    object.insert("contactName", name);
    object.insert("contactTel", tel);
    object.insert("districtCode", district);
    if (withIsDefault)
        object.insert("isDefault", "");
    return object;
}

// The body of order(): its own fields, the defaults and the two contacts.
QVariantMap orderBody(std::optional<QString> code = std::nullopt, bool withIsDefault = false)
{
    QVariantMap body;
    for (const char* key : {"userMobile", "bookDate", "goodsNum", "length", "weight", "msg", "orderMemo",
                            "payMethod", "productType", "secure", "secureValue", "userType", "currencyValue",
                            "currencyCode", "monthAccount"})
        body.insert(key, "");
    body.insert("bookTag", "1");
    body.insert("conSign", "0");
    body.insert("orderResource", "14");
    body.insert("memNo", kMember);
    body.insert("orderType", "1");
    body.insert("goodsName", "文件");
    if (code)
        body.insert("orderValiCode", *code);
    body.insert("sendInfo", contactObject("张三", "13800138000", "310115", withIsDefault));
    body.insert("destInfo", contactObject("李四", "13900139000", "110105", withIsDefault));
    return body;
}

} // namespace

using OrderMethodsTest = ServerMethodTest;

TEST_F(OrderMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    runCases({
        {"member's order", [](M& m) { m.submitOrder(order()); }, "OnOrdered",
         envelope("order.callNewOrder", orderBody())},
        {"member's order with an SMS code", [](M& m) { m.submitOrder(order("123456")); }, "OnOrdered", {}},
        {"member's order with an empty SMS code", [](M& m) { m.submitOrder(order("")); }, "OnOrdered",
         envelope("order.callNewOrder", orderBody())},
        {"no order", [](M& m) { m.submitOrder(std::nullopt); }, "OnOrdered", {}},
        {"mainland order without the sender's district",
         [](M& m) {
             TRVOrderItem item = order();
             item.setSender(contact("张三", "13800138000", ""));
             m.submitOrder(item);
         },
         "OnOrdered",
         {}},
        {"order confirmed by code", [](M& m) { m.submitOrderByCaptcha(order("123456")); },
         "OnOrderedByCaptcha", envelope("order.vaildateCodeOrder", orderBody("123456"))},
        {"order by code without code",
         [](M& m) { m.submitOrderByCaptcha(order("")); },
         "OnOrderedByCaptcha",
         {}},
        {"guest order", [](M& m) { m.submitOrderWithoutLogin(order("123456")); }, "OnOrderedWithoutLogin",
         envelope("order.callOrderNoLogin", orderBody("123456", /*withIsDefault=*/true))},
        {"guest order of nothing",
         [](M& m) { m.submitOrderWithoutLogin(std::nullopt); },
         "OnOrderedWithoutLogin",
         {}},
        {"order code", [](M& m) { m.getOrderCaptchaWithMemberNo(kMember, "13800138000"); },
         "OnGetOrderCaptcha",
         envelope("order.sendOrderCode",
                  {{"memNo", kMember}, {"sendType", "07"}, {"sendUserMobile", "13800138000"}})},
        {"order code without mobile",
         [](M& m) { m.getOrderCaptchaWithMemberNo(kMember, ""); },
         "OnGetOrderCaptcha",
         {}},
        {"unfinished orders", [](M& m) { m.getOrdersWithUserID(kMember, 1, 10, 2); }, "OnGetOrders",
         envelope("order.getOrders",
                  {{"memNo", kMember}, {"status", "0"}, {"pageNo", "1"}, {"pageSize", "10"}}),
         typed("0")},
        {"orders of list 3",
         [](M& m) { m.getOrdersWithUserID(kMember, 1, 10, 3); },
         "OnGetOrders",
         {},
         typed("3")},
        {"finished orders, page 0",
         [](M& m) { m.getOrdersWithUserID(kMember, 0, 10, 1); },
         "OnGetOrders",
         {},
         typed("1")},
        {"orders while logged out",
         [](M& m) { m.getOrdersWithUserID("", 1, 10, 2); },
         "OnGetOrders",
         {},
         typed("0")},
        {"cancel without memo", [](M& m) { m.changeOrder("900000000001", 2, kMember, QString()); },
         "OnChangeOrder",
         envelope("order.changeOrder",
                  {{"memNo", kMember}, {"operationType", "3"}, {"orderNo", "900000000001"}, {"memo", ""}}),
         typed("3")},
        {"remind the courier", [](M& m) { m.changeOrder("900000000001", 1, kMember, "请尽快"); },
         "OnChangeOrder",
         envelope(
             "order.changeOrder",
             {{"memNo", kMember}, {"operationType", "2"}, {"orderNo", "900000000001"}, {"memo", "请尽快"}}),
         typed("2")},
        {"cancel without order number",
         [](M& m) { m.changeOrder("", 2, kMember, QString()); },
         "OnChangeOrder",
         {},
         typed("3")},
        {"change of kind 5",
         [](M& m) { m.changeOrder("900000000001", 5, kMember, QString()); },
         "OnChangeOrder",
         {},
         typed("5")},
        {"delete two orders",
         [](M& m) {
             m.deleteOrdersWithMemberNo(kMember, {"900000000001", "900000000002"});
         },
         "OnDeleteOrders",
         envelope("order.deleteOrders",
                  {{"memNo", kMember}, {"ids", QStringList{"900000000001", "900000000002"}}}),
         {{"ids", QStringList{"900000000001", "900000000002"}}}},
        {"delete one empty number",
         [](M& m) { m.deleteOrdersWithMemberNo(kMember, {""}); },
         "OnDeleteOrders",
         envelope("order.deleteOrders", {{"memNo", kMember}, {"ids", QStringList{""}}}),
         {{"ids", QStringList{""}}}},
        {"delete no order", [](M& m) { m.deleteOrdersWithMemberNo(kMember, {}); }, "OnDeleteOrders", {}},
        {"order detail", [](M& m) { m.getOrderDetailWithOrderNo("900000000001", kMember); },
         "OnGetOrderDetail",
         envelope("order.getOrderDetails", {{"orderNo", "900000000001"}, {"memNo", kMember}})},
        {"order detail while logged out",
         [](M& m) { m.getOrderDetailWithOrderNo("900000000001", ""); },
         "OnGetOrderDetail",
         {}},
        {"order detail without number",
         [](M& m) { m.getOrderDetailWithOrderNo(QString(), kMember); },
         "OnGetOrderDetail",
         {}},
        {"pick-up slots in the mainland", [](M& m) { m.getAppointmentWithCityCode("310100", QString()); },
         "OnGetAppointment", envelope("book.bookTime", {{"cityCode", "310100"}, {"districtCode", ""}})},
        {"pick-up slots in Hong Kong need no city",
         [](M& m) { m.getAppointmentWithCityCode(QString(), QString()); },
         "OnGetAppointment",
         envelope("book.bookTime", {{"cityCode", ""}, {"districtCode", ""}}),
         {},
         2},
        {"pick-up slots in the mainland without city",
         [](M& m) { m.getAppointmentWithCityCode("", "310115"); },
         "OnGetAppointment",
         {}},
        {"pick-up slots in Macau without city",
         [](M& m) { m.getAppointmentWithCityCode(QString(), QString()); },
         "OnGetAppointment",
         {},
         {},
         3},
    });
}

TEST_F(OrderMethodsTest, ListsAndChangesAreSentAsTheServersCodes)
{
    checkCodes([](M& m, int list) { m.getOrdersWithUserID(kMember, 1, 5, list); }, "status",
               {{1, "1"}, {2, "0"}},
               /*echoed=*/true);
    checkCodes([](M& m, int change) { m.changeOrder("900000000009", change, kMember, "x"); }, "operationType",
               {{1, "2"}, {2, "3"}}, /*echoed=*/true);
}
