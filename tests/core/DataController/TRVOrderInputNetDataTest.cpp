/*
 * Checks the keys and values that the order requests put into their parameter dictionaries. Each
 * record is filled through its setters and duplicated with copy(), and the dictionary is taken
 * from the copy, so a field lost in copying fails just like a wrong key. Fields left unset are
 * checked too, because they are still sent.
 */
#include "DataController/Order/DataModel/Service/TRVOrderInputNetData.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderInputNetData, AnOrderNamesItsFieldsByTheServersKeysWithItsDefaults)
{
    TRVOrderItemInputNetData order;
    // This text comes out under the key "length", as the first check below shows.
    order.setGoodsWidth(QStringLiteral("30"));
    order.setMemo(QStringLiteral("请下午来"));
    order.setGoodsPrice(QStringLiteral("99"));
    order.setOrderType(2);
    TRVOrderContactInputNetData sender;
    sender.setProviceName(QStringLiteral("上海市"));
    order.setSender(sender);

    const std::unique_ptr<TRVInputNetData> copy = order.copy();
    // The copy is held through the base class, so the dictionary must come from the derived
    // record's own override.
    const QVariantMap params = copy->paramsDictionary();
    EXPECT_EQ(params.value(QStringLiteral("length")), QStringLiteral("30"));
    EXPECT_EQ(params.value(QStringLiteral("orderMemo")), QStringLiteral("请下午来"));
    EXPECT_EQ(params.value(QStringLiteral("orderResource")), QStringLiteral("14")) << "the app's channel by default";
    EXPECT_EQ(params.value(QStringLiteral("orderType")), QStringLiteral("1")) << "any kind but 0 goes as \"1\"";
    EXPECT_EQ(params.value(QStringLiteral("bookTag")), QStringLiteral("")) << "a text never set goes as \"\"";
    // The price was set to "99" above, yet no key of that name is sent.
    EXPECT_FALSE(params.contains(QStringLiteral("goodsPrice")));
    EXPECT_EQ(params.value(QStringLiteral("sendInfo")).toMap().value(QStringLiteral("provinceName")),
              QStringLiteral("上海市"));
    EXPECT_EQ(params.value(QStringLiteral("destInfo")).toMap().value(QStringLiteral("contactTel")), QStringLiteral(""))
        << "a receiver never set is an empty contact";
}

TEST(OrderInputNetData, TheSmallerRequestsNameTheirKeys)
{
    TRVOrderListInputNetData list;
    list.setStatus(QStringLiteral("1"));
    TRVOrderDeleteInputNetData deletion;
    deletion.setUserID(QStringLiteral("100000001"));
    TRVOrderChangeInputNetData change;
    change.setOperationType(QStringLiteral("3"));
    TRVOrderCaptchaInputNetData captcha;
    captcha.setSenderMobile(QStringLiteral("13800138000"));
    TRVBookSendTimeListInputNetData times;
    times.setCityID(QStringLiteral("310100"));
    TRVOrderDetailInputNetData detail;
    detail.setOrderID(QStringLiteral("9"));
    const struct
    {
        // Pointers to the base class let one loop handle six record types; the records above must
        // outlive the table.
        TRVInputNetData* record;
        QVariantMap expected;
    } cases[] = {
        {&list, {{"memNo", ""}, {"status", "1"}, {"pageNo", ""}, {"pageSize", ""}}},
        {&deletion, {{"memNo", "100000001"}, {"ids", QStringList()}}},
        {&change, {{"memNo", ""}, {"orderNo", ""}, {"operationType", "3"}, {"memo", ""}}},
        {&captcha, {{"memNo", ""}, {"sendType", ""}, {"sendUserMobile", "13800138000"}}},
        {&times, {{"cityCode", "310100"}, {"districtCode", ""}}},
        {&detail, {{"memNo", ""}, {"orderNo", "9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.keys().join(QStringLiteral(",")).toStdString());
        // Whole dictionaries are compared, so an extra key fails as well as a missing one. An
        // unset text is "", but the unset ids are an empty list.
        EXPECT_EQ(c.record->copy()->paramsDictionary(), c.expected);
    }
}

} // namespace
