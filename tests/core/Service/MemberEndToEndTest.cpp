// A member's life through the service manager against the stand-in server's
// store: registered, logged in, keeping address books and placing orders.
#include "ServerMethodTable.h"

#include "Service/TRVAddressBookItem.h"
#include "Service/TRVOrderItem.h"

#include "UserDefaults.h"

namespace {

using M = TRVServiceManager;

// The "result" of an answer whose status is "1"; empty (and a failure) otherwise.
QVariantMap resultOf(const HeardAnswer& heard)
{
    // Both checks are non-fatal, so a refused call is reported with the error's description or the
    // server's message and the test goes on. A missing "result" becomes an empty map, and reading
    // any key of it gives an empty text, which is why the numbers that later calls depend on get
    // an assertion of their own.
    EXPECT_EQ(heard.error.code(), 0) << heard.error.description().toStdString();
    EXPECT_EQ((heard.result.value("status").toString()).toStdString(), "1")
        << (heard.result.value("message").toString()).toStdString();
    return heard.result.value("result").toMap();
}

// The name is appended to the street, so entries with different names also differ in address. The
// book is "S" for senders or "R" for receivers, as the texts passed below and the echoed type
// show.
TRVAddressBookItem address(const QString& book, const QString& name, const QString& mobile,
                           const QString& county)
{
    TRVAddressBookItem item;
    item.setType(book);
    item.setName(name);
    item.setMobile(mobile);
    item.setCountyId(county);
    item.setAddress("弥敦道" + name);
    return item;
}

} // namespace

using MemberEndToEndTest = ServerMethodTest;

TEST_F(MemberEndToEndTest, ARegisteredMemberKeepsAddressBooksAndPlacesOrders)
{
    const QString phone = "85291234567";
    // The code is asked for first, because the registration that follows has to present it. The
    // returned map is dropped; the call goes through resultOf for its checks alone.
    resultOf(hear([&](M& m) { m.getRegisterCaptchaWithPhone(phone, "852"); }));
    const QString memberNo =
        resultOf(hear([&](M& m) { m.registerWithUsername(phone, "hk-pass1", "123456", "", "852"); }))
            .value("memNo")
            .toString();
    // Every later step passes this number, so the test stops here rather than fail at each of them
    // for a misleading reason.
    ASSERT_FALSE(memberNo.isEmpty());

    // The refused login is read directly: resultOf would count its status "0" as a failure. Only
    // the last character of the password differs from the registered one.
    const HeardAnswer wrong = hear([&](M& m) { m.loginWithUsername(phone, "hk-pass2"); });
    EXPECT_EQ((wrong.result.value("status").toString()).toStdString(), "0");
    const QVariantMap login = resultOf(hear([&](M& m) { m.loginWithUsername(phone, "hk-pass1"); }));
    EXPECT_EQ((login.value("memNo").toString()).toStdString(), (memberNo).toStdString());
    EXPECT_EQ((login.value("mobileIsValidation").toString()).toStdString(), "1");

    // One sender, the default, and six receivers: two pages of five.
    TRVAddressBookItem home = address("S", "陈大文", phone, "810008");
    // Only the sender is marked as default; the receivers leave the flag unset.
    home.setIsDefault("1");
    const QString homeId = resultOf(hear([&](M& m) { m.addAddressBookWithMemberNo(memberNo, home); }))
                               .value("addressId")
                               .toString();
    // The counter makes each receiver distinct: i = 1 gives 朋友1 with mobile 91000001, i = 6 gives
    // 朋友6 with 91000006.
    for (int i = 1; i <= 6; ++i) {
        const TRVAddressBookItem friendOf =
            address("R", QStringLiteral("朋友%1").arg(i), "9100000" + QString::number(i), "810001");
        resultOf(hear([&](M& m) { m.addAddressBookWithMemberNo(memberNo, friendOf); }));
    }
    // The arguments after the member are page 1, five to a page, and book 1, the receivers. The
    // sender must not be counted: six entries at five a page make two pages, the first one full.
    const QVariantMap firstPage =
        resultOf(hear([&](M& m) { m.queryAddressBookWithMemberNo(memberNo, 1, 5, 1); }));
    EXPECT_EQ((firstPage.value("totalCount").toString()).toStdString(), "6");
    EXPECT_EQ((firstPage.value("totalPage").toString()).toStdString(), "2");
    EXPECT_EQ(firstPage.value("result").toList().size(), 5);
    // The whole answer is kept because "type" stands beside "status", outside "result". Page 2
    // holds what is left over, 6 - 5 = 1 entry.
    const HeardAnswer second = hear([&](M& m) { m.queryAddressBookWithMemberNo(memberNo, 2, 5, 1); });
    EXPECT_EQ((second.result.value("type").toString()).toStdString(), "R");
    EXPECT_EQ(resultOf(second).value("result").toList().size(), 1);

    // The id from the earlier answer ties the change to the stored entry. The record still carries
    // its other fields, so the default flag is sent again and is expected to survive.
    home.setAddressBookId(homeId);
    home.setAddress("彌敦道600號");
    resultOf(hear([&](M& m) { m.changeAddressBookWithMemberNo(memberNo, home); }));
    const QVariantList senders =
        resultOf(hear([&](M& m) { m.queryAddressBookWithMemberNo(memberNo, 1, 5, 0); }))
            .value("result")
            .toList();
    // A single sender shows that the change replaced the entry instead of adding a second one. The
    // assertion also guards the senders[0] reads that follow.
    ASSERT_EQ(senders.size(), 1);
    EXPECT_EQ((senders[0].toMap().value("address").toString()).toStdString(), "彌敦道600號");
    EXPECT_EQ((senders[0].toMap().value("isDefault").toString()).toStdString(), "1");
    EXPECT_EQ((senders[0].toMap().value("userAddressId").toString()).toStdString(), (homeId).toStdString());

    // An order from the default sender; it shows among the open orders and in detail.
    platform::UserDefaults::standard().setInteger("CountryCode", 2);
    // With the country code 2 set above, an order is valid only if its sender has a district, so
    // the contact below carries one besides the telephone. No receiver is set.
    TRVOrderItem order;
    order.setMemberNo(memberNo);
    order.setOrderType("1");
    order.setGoodsName("文件");
    TRVOrderContact from;
    from.setContactName("陈大文");
    from.setContactTel(phone);
    from.setDistrictCode("810008");
    order.setSender(from);
    const QString orderNo = resultOf(hear([&](M& m) { m.submitOrder(order); })).value("orderNo").toString();
    ASSERT_FALSE(orderNo.isEmpty());
    // List 2 holds the unfinished orders, and the new order must be the only one in it.
    const QVariantList open =
        resultOf(hear([&](M& m) { m.getOrdersWithUserID(memberNo, 1, 10, 2); })).value("results").toList();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ((open[0].toMap().value("orderNo").toString()).toStdString(), (orderNo).toStdString());
    const QVariantMap detail = resultOf(hear([&](M& m) { m.getOrderDetailWithOrderNo(orderNo, memberNo); }));
    EXPECT_EQ((detail.value("sendInfo").toMap().value("contactName").toString()).toStdString(), "陈大文");
    EXPECT_EQ((detail.value("goodsName").toString()).toStdString(), "文件");

    resultOf(hear([&](M& m) { m.logoutWithMemberNo(memberNo); }));
}

TEST_F(MemberEndToEndTest, AGuestOrderRegistersTheGuestWhoThenLogsInByCode)
{
    const QString phone = "13600136000";
    resultOf(hear([&](M& m) { m.getCaptchaForOrderWithoutLoginWithMobile(phone); }));
    TRVOrderItem order;
    order.setUserMobile(phone);
    order.setOrderValiCode("123456");
    TRVOrderContact from;
    from.setContactTel(phone);
    from.setDistrictCode("310115");
    order.setSender(from);
    const QVariantMap placed = resultOf(hear([&](M& m) { m.submitOrderWithoutLogin(order); }));
    // The answer to a guest order carries the new member's record next to the order number; the
    // login below is compared with it.
    const QVariantMap memInfo = placed.value("memInfo").toMap();
    EXPECT_FALSE(placed.value("orderNo").toString().isEmpty());
    EXPECT_EQ((memInfo.value("mobile").toString()).toStdString(), (phone).toStdString());
    EXPECT_EQ((memInfo.value("isHavePassword").toString()).toStdString(), "0");

    // The wrong code is refused; the one sent logs the new member in.
    const HeardAnswer wrong = hear([&](M& m) { m.loginWithoutPwdWithUsername(phone, "123456"); });
    // The same digits were good for the order a moment ago. A login needs a code requested for
    // login, so the order's code does not carry over.
    EXPECT_EQ((wrong.result.value("status").toString()).toStdString(), "0")
        << "no login code was asked for yet";
    resultOf(hear([&](M& m) { m.getCaptchaForLoginWithoutPwdWithMobile(phone); }));
    const QVariantMap login = resultOf(hear([&](M& m) { m.loginWithoutPwdWithUsername(phone, "123456"); }));
    // Equal member numbers show that the login reached the account made by the order and did not
    // create another.
    EXPECT_EQ((login.value("memNo").toString()).toStdString(),
              (memInfo.value("memNo").toString()).toStdString());
    // The order was placed before the guest ever logged in, yet it must be listed under the new
    // member number.
    const QVariantList orders =
        resultOf(hear([&](M& m) { m.getOrdersWithUserID(memInfo.value("memNo").toString(), 1, 10, 2); }))
            .value("results")
            .toList();
    EXPECT_EQ(orders.size(), 1);
}
