// The order family through the service manager, against the stand-in server().
#include "ServerMethodTable.h"

#include "Service/TRVOrderItem.h"

namespace {

using M = TRVServiceManager;

// Only three fields are set. The others stay unset and must appear in the body as empty texts,
// which is what contactObject() builds for the same three arguments.
TRVOrderContact contact(const QString& name, const QString& tel, const QString& district)
{
    TRVOrderContact contact;
    contact.setContactName(name);
    contact.setContactTel(tel);
    contact.setDistrictCode(district);
    return contact;
}

// A complete order that is valid for the mainland, so a row can spoil one thing and know what
// caused the refusal. Its values are repeated in orderBody(); change the two together.
TRVOrderItem order(std::optional<QString> code = std::nullopt)
{
    TRVOrderItem order;
    order.setMemberNo(kSampleMember);
    order.setOrderType("1");
    order.setGoodsName("文件");
    // Without an argument the code stays unset, whereas "" sets it to an empty text. The rows use
    // both, since an unset and an empty code are different inputs.
    order.setOrderValiCode(std::move(code));
    order.setSender(contact("张三", "13800138000", "310115"));
    order.setReceiver(contact("李四", "13900139000", "110105"));
    return order;
}

// The contact object of `contact`: the given fields, every other one empty.
QVariantMap contactObject(const QString& name, const QString& tel, const QString& district,
                          bool withIsDefault)
{
    // Ten empty fields and the three given make 13; isDefault brings the object to 14.
    QVariantMap object;
    for (const char* key : {"countryName", "countryCode", "provinceName", "provinceCode", "cityName",
                            "cityCode", "districtName", "address", "company", "postalCode"})
        object.insert(key, "");
    object.insert("contactName", name);
    object.insert("contactTel", tel);
    object.insert("districtCode", district);
    // Only the guest order sends this key. Elsewhere it must be absent, not merely empty, because
    // the bodies are compared as a whole.
    if (withIsDefault)
        object.insert("isDefault", "");
    return object;
}

// The body of order(): its own fields, the defaults and the two contacts.
QVariantMap orderBody(std::optional<QString> code = std::nullopt, bool withIsDefault = false)
{
    // Fifteen empty texts and six filled fields make 21, to which the two contacts and, if given,
    // the code are added: 23 or 24 keys.
    QVariantMap body;
    for (const char* key : {"userMobile", "bookDate", "goodsNum", "length", "weight", "msg", "orderMemo",
                            "payMethod", "productType", "secure", "secureValue", "userType", "currencyValue",
                            "currencyCode", "monthAccount"})
        body.insert(key, "");
    // These three are not set by order(); the request fills them in as defaults. The next three
    // repeat what order() did set.
    body.insert("bookTag", "1");
    body.insert("conSign", "0");
    body.insert("orderResource", "14");
    body.insert("memNo", kSampleMember);
    body.insert("orderType", "1");
    body.insert("goodsName", "文件");
    // No code means no key at all. The member's order with an empty code therefore expects the
    // same body as the one without a code.
    if (code)
        body.insert("orderValiCode", *code);
    body.insert("sendInfo", contactObject("张三", "13800138000", "310115", withIsDefault));
    body.insert("destInfo", contactObject("李四", "13900139000", "110105", withIsDefault));
    return body;
}

} // namespace

using OrderMethodsTest = ServerMethodTest;

// Each row lists a title, the call, the callback, the server's method name, the body, then
// optionally the echoed data and the country code to run under. An empty method name with an empty
// body marks a call that must be refused before it is sent.
TEST_F(OrderMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    // List and change numbers are translated on the way out: list 2 becomes status "0", change 1
    // becomes "2" and change 2 becomes "3". The echo holds the translated text even when the call
    // is refused, and an unknown number is echoed as it came, such as "5" for change 5. Order
    // pages start at 1, so page 0 is refused. Pick-up slots need a city under countries 0 and 3
    // but not under 2, where both codes go out empty.
    runCases({
        {"member's order", [](M& m) { m.submitOrder(order()); }, "OnOrdered", "order.callNewOrder",
         orderBody()},
        {"member's order with an SMS code",
         [](M& m) { m.submitOrder(order("123456")); },
         "OnOrdered",
         {},
         {}},
        {"member's order with an empty SMS code", [](M& m) { m.submitOrder(order("")); }, "OnOrdered",
         "order.callNewOrder", orderBody()},
        {"no order", [](M& m) { m.submitOrder(std::nullopt); }, "OnOrdered", {}, {}},
        {"mainland order without the sender's district",
         [](M& m) {
             // Only the sender's district is blanked, and the row ends with country 0, where the
             // district is required. Under a country that does not need it the same order would be
             // accepted.
             TRVOrderItem item = order();
             item.setSender(contact("张三", "13800138000", ""));
             m.submitOrder(item);
         },
         "OnOrdered",
         {},
         {},
         {},
         0},
        {"order confirmed by code", [](M& m) { m.submitOrderByCaptcha(order("123456")); },
         "OnOrderedByCaptcha", "order.vaildateCodeOrder", orderBody("123456")},
        {"order by code without code",
         [](M& m) { m.submitOrderByCaptcha(order("")); },
         "OnOrderedByCaptcha",
         {},
         {}},
        {"guest order", [](M& m) { m.submitOrderWithoutLogin(order("123456")); }, "OnOrderedWithoutLogin",
         "order.callOrderNoLogin", orderBody("123456", /*withIsDefault=*/true)},
        {"guest order of nothing",
         [](M& m) { m.submitOrderWithoutLogin(std::nullopt); },
         "OnOrderedWithoutLogin",
         {},
         {}},
        {"order code",
         [](M& m) { m.getOrderCaptchaWithMemberNo(kSampleMember, "13800138000"); },
         "OnGetOrderCaptcha",
         "order.sendOrderCode",
         {{"memNo", kSampleMember}, {"sendType", "07"}, {"sendUserMobile", "13800138000"}}},
        {"order code without mobile",
         [](M& m) { m.getOrderCaptchaWithMemberNo(kSampleMember, ""); },
         "OnGetOrderCaptcha",
         {},
         {}},
        {"unfinished orders",
         [](M& m) { m.getOrdersWithUserID(kSampleMember, 1, 10, 2); },
         "OnGetOrders",
         "order.getOrders",
         {{"memNo", kSampleMember}, {"status", "0"}, {"pageNo", "1"}, {"pageSize", "10"}},
         typed("0")},
        {"orders of list 3",
         [](M& m) { m.getOrdersWithUserID(kSampleMember, 1, 10, 3); },
         "OnGetOrders",
         {},
         {},
         typed("3")},
        {"finished orders, page 0",
         [](M& m) { m.getOrdersWithUserID(kSampleMember, 0, 10, 1); },
         "OnGetOrders",
         {},
         {},
         typed("1")},
        {"orders while logged out",
         [](M& m) { m.getOrdersWithUserID("", 1, 10, 2); },
         "OnGetOrders",
         {},
         {},
         typed("0")},
        {"cancel without memo",
         [](M& m) { m.changeOrder("900000000001", 2, kSampleMember, QString()); },
         "OnChangeOrder",
         "order.changeOrder",
         {{"memNo", kSampleMember}, {"operationType", "3"}, {"orderNo", "900000000001"}, {"memo", ""}},
         typed("3")},
        {"remind the courier",
         [](M& m) { m.changeOrder("900000000001", 1, kSampleMember, "请尽快"); },
         "OnChangeOrder",

         "order.changeOrder",
         {{"memNo", kSampleMember}, {"operationType", "2"}, {"orderNo", "900000000001"}, {"memo", "请尽快"}},
         typed("2")},
        {"cancel without order number",
         [](M& m) { m.changeOrder("", 2, kSampleMember, QString()); },
         "OnChangeOrder",
         {},
         {},
         typed("3")},
        {"change of kind 5",
         [](M& m) { m.changeOrder("900000000001", 5, kSampleMember, QString()); },
         "OnChangeOrder",
         {},
         {},
         typed("5")},
        {"delete two orders",
         [](M& m) {
             // Both numbers go out in one request and are echoed as the same list. As the next
             // rows show, the list must not be empty, but its entries are not examined.
             m.deleteOrdersWithMemberNo(kSampleMember, {"900000000001", "900000000002"});
         },
         "OnDeleteOrders",
         "order.deleteOrders",
         {{"memNo", kSampleMember}, {"ids", QStringList{"900000000001", "900000000002"}}},
         {{"ids", QStringList{"900000000001", "900000000002"}}}},
        {"delete one empty number",
         [](M& m) { m.deleteOrdersWithMemberNo(kSampleMember, {""}); },
         "OnDeleteOrders",
         "order.deleteOrders",
         {{"memNo", kSampleMember}, {"ids", QStringList{""}}},
         {{"ids", QStringList{""}}}},
        {"delete no order",
         [](M& m) { m.deleteOrdersWithMemberNo(kSampleMember, {}); },
         "OnDeleteOrders",
         {},
         {}},
        {"order detail",
         [](M& m) { m.getOrderDetailWithOrderNo("900000000001", kSampleMember); },
         "OnGetOrderDetail",
         "order.getOrderDetails",
         {{"orderNo", "900000000001"}, {"memNo", kSampleMember}}},
        {"order detail while logged out",
         [](M& m) { m.getOrderDetailWithOrderNo("900000000001", ""); },
         "OnGetOrderDetail",
         {},
         {}},
        {"order detail without number",
         [](M& m) { m.getOrderDetailWithOrderNo(QString(), kSampleMember); },
         "OnGetOrderDetail",
         {},
         {}},
        {"pick-up slots in the mainland",
         [](M& m) { m.getAppointmentWithCityCode("310100", QString()); },
         "OnGetAppointment",
         "book.bookTime",
         {{"cityCode", "310100"}, {"districtCode", ""}},
         {},
         0},
        {"pick-up slots in Hong Kong need no city",
         [](M& m) { m.getAppointmentWithCityCode(QString(), QString()); },
         "OnGetAppointment",
         "book.bookTime",
         {{"cityCode", ""}, {"districtCode", ""}},
         {},
         2},
        {"pick-up slots in the mainland without city",
         [](M& m) { m.getAppointmentWithCityCode("", "310115"); },
         "OnGetAppointment",
         {},
         {},
         {},
         0},
        {"pick-up slots in Macau without city",
         [](M& m) { m.getAppointmentWithCityCode(QString(), QString()); },
         "OnGetAppointment",
         {},
         {},
         {},
         3},
    });
}
