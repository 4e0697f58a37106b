#include "RealReplies.h"

#include <QDate>

#include "Service/RecordingServiceObserver.h"
#include "Service/ServerRootGuard.h"
#include "TestSupport.h"

#include "Service/TRVAddressBookItem.h"
#include "Service/TRVGoodsItem.h"
#include "Service/TRVOrderItem.h"
#include "Service/TRVServiceAnswers.h"
#include "Service/TRVServiceManager.h"
#include "server/DevServer.h"

#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QHash>

#include <functional>
#include <vector>

namespace real_replies {

namespace {

using M = TRVServiceManager;
using Call = std::function<void(M&)>;

using testing_support::kSampleMember;
const QString kMobile = QStringLiteral("13800138000"); // the sample member's mobile
// The reset row sets this same password again, so the change-password row after it can still give
// it as the old one.
const QString kPassword = QStringLiteral("trelvo1");
const QString kCode = QStringLiteral("123456");          // every SMS code the server sends
using testing_support::kSampleWaybill;
const QString kHongKongWaybill = QStringLiteral("812345678901");
// Read by the detail row and changed by the change row. The deletion row names another order,
// 900000000002, and leaves this one alone.
const QString kOrder = QStringLiteral("900000000001");
const QString kTerminalOrder = QStringLiteral("O61000001");  // an order with a waybill, 612345678903
const QString kOpenWaybill = QStringLiteral("612345678902"); // on its way: it may still be redirected

// How the reply to one answer is obtained: the calls, each answered before the
// next is made (an SMS code before the call that needs it); the last one's
// answer is the reply. No calls: no request of the service manager answers
// this way.
struct Source
{
    // Must be spelled as in the service's list of answers: record() compares it with the name of
    // the last answer heard, and recordAll() looks for it in that list.
    const char* answer;
    std::vector<Call> calls;
    // Most rows keep 0. The registration with an 852 number and the Hong Kong waybill rows use 1,
    // and the two mail rows use 4.
    int country = 0; // the country code stored while they are made
};

// The id is optional because the same entry serves two rows: adding passes none, while changing
// passes "1" to say which entry is meant.
TRVAddressBookItem addressEntry(std::optional<QString> id)
{
    TRVAddressBookItem item;
    item.setType(QStringLiteral("S"));
    item.setAddressBookId(std::move(id));
    item.setName(QStringLiteral("王五"));
    item.setMobile(QStringLiteral("13500135000"));
    item.setProvinceName(QStringLiteral("上海市"));
    item.setCityName(QStringLiteral("上海市"));
    item.setCountyName(QStringLiteral("浦东新区"));
    item.setAddress(QStringLiteral("世纪大道 100 号"));
    return item;
}

// The region is given by the district code alone; names and codes of province and city stay unset.
TRVOrderContact orderContact(const QString& name, const QString& tel, const QString& district)
{
    TRVOrderContact contact;
    contact.setContactName(name);
    contact.setContactTel(tel);
    contact.setDistrictCode(district);
    contact.setAddress(QStringLiteral("世纪大道 100 号"));
    return contact;
}

// The defaults give a member's order that needs no SMS code. The order without a login passes both
// arguments, because its sender's phone has to be the guest mobile for which the code was asked.
TRVOrderItem order(std::optional<QString> code = std::nullopt, const QString& senderTel = kMobile)
{
    TRVOrderItem order;
    order.setMemberNo(kSampleMember);
    order.setOrderType(QStringLiteral("1"));
    order.setGoodsName(QStringLiteral("文件"));
    order.setOrderValiCode(std::move(code));
    order.setSender(orderContact(QStringLiteral("张三"), senderTel, QStringLiteral("310115")));
    order.setReceiver(
        orderContact(QStringLiteral("李四"), QStringLiteral("13900139000"), QStringLiteral("110105")));
    return order;
}

// The origin is given down to its district, the destination by its city code only.
TRVGoodsItem goods()
{
    TRVRegion from;
    from.setCountryCode(QStringLiteral("1"));
    from.setProvinceCode(QStringLiteral("310000"));
    from.setCityCode(QStringLiteral("310100"));
    from.setDistrictCode(QStringLiteral("310115"));
    TRVRegion to;
    to.setCityCode(QStringLiteral("110100"));
    TRVGoodsItem goods;
    goods.setUnit(QStringLiteral("0"));
    goods.setWeight(QStringLiteral("2.5"));
    goods.setGoodsType(QStringLiteral("1"));
    goods.setSrcRegion(from);
    goods.setDestRegion(to);
    return goods;
}

// In the order they are made on one server: what changes the server's data
// (deletions, a new password, the logout) comes after what reads it.
std::vector<Source> sources()
{
    // The lambdas below capture this by value, since they run after the function has returned and
    // a reference would dangle. The number differs from 13600136000, which the registration
    // without a password turns into a member, so the guest's order is not placed from that
    // member's mobile.
    const QString guest = QStringLiteral("13600136001");
    // A row holds the answer, its calls and, where it is not 0, the country code. Before moving a
    // row, look for others that use the same data: kSampleWaybill is read by many rows and deleted
    // near the end, and message 1001 is marked as read before it is deleted. A new row that
    // deletes or replaces something belongs in the last group.
    return {
        // --- System and tools
        {"OnGetServerTime", {[](M& m) { m.requestServerTime(); }}},
        {"OnGetWelcomeImage", {[](M& m) { m.getWelcomeImagesWithCode(QStringLiteral("0")); }}},
        {"OnCheckVersion", {[](M& m) { m.checkVersion(); }}},
        {"OnGetSystemUrl", {[](M& m) { m.getSystemUrl(); }}},
        {"OnGetLanxShareUrl",
         {[](M& m) { m.getLanxShareUrlWithMemberNo(kSampleMember, kMobile, QStringLiteral("示例会员")); }}},
        {"OnReceiveAdvice", {[](M& m) {
             m.giveAdviceWithContext(QStringLiteral("很好用"), QStringLiteral("王五"),
                                     QStringLiteral("13500135000"), QStringLiteral("2"));
         }}},
        {"OnGetCourierImage", {[](M& m) { m.getCourierImage(); }}},
        {"OnGetAdvertisementImage", {[](M& m) { m.getAdvertisementImage(); }}},
        {"OnUploadJPushID", {[](M& m) { m.uploadJPushID(QStringLiteral("1a0018970a8b")); }}},
        {"OnQueryFreight", {[](M& m) { m.queryFreight(goods()); }}},
        {"OnGetExchangeRate", {[](M& m) {
             m.getExchangeRateWithAmount(QStringLiteral("100"), QStringLiteral("USD"), QStringLiteral("CNY"),
                                         QStringLiteral("2026-12-12"));
         }}},
        {"OnGetDeliveryRange", {[](M& m) {
             m.getDeliveryRangeWithCountryCode(QStringLiteral("CN"), QStringLiteral("广东省"),
                                               QStringLiteral("深圳市"), QStringLiteral("518000"));
         }}},
        {"OnGetToolList", {[](M& m) { m.getToolListWithType(2); }}},

        // --- Account
        {"OnLoggedIn", {[](M& m) { m.loginWithUsername(kMobile, kPassword); }}},
        {"OnGetMyAccountInfo", {[](M& m) { m.getAccountInfoWithMemberNo(kSampleMember); }}},
        {"OnGetRegisterCaptcha",
         {[](M& m) { m.getRegisterCaptchaWithPhone(QStringLiteral("85291234567"), QStringLiteral("852")); }}},
        {"OnRegistered",
         {[](M& m) { m.getRegisterCaptchaWithPhone(QStringLiteral("85291234567"), QStringLiteral("852")); },
          [](M& m) {
              // The code is asked for again in this row although the row above has just done so. A
              // row with a code makes the request for it itself and does not lean on the row
              // before.
              m.registerWithUsername(QStringLiteral("85291234567"), QStringLiteral("pw1234"), kCode,
                                     QString(), QStringLiteral("852"));
          }},
         1},
        {"OnMailRegistered",
         {[](M& m) { m.registerWithMail(QStringLiteral("new@example.com"), QStringLiteral("pw1234")); }},
         4},
        {"OnResetPasswordByMail",
         {[](M& m) { m.resetPasswordWithMail(QStringLiteral("member@example.com")); }},
         4},
        {"OnGetRegisterCaptchaWithoutPwd",
         {[](M& m) { m.getCaptchaForRegisterWithoutPwdWithMobile(QStringLiteral("13600136000")); }}},
        {"OnRegisteredWithoutPwd",
         {[](M& m) { m.getCaptchaForRegisterWithoutPwdWithMobile(QStringLiteral("13600136000")); },
          [](M& m) { m.registerWithoutPwdWithUsername(QStringLiteral("13600136000"), kCode); }}},
        {"OnGetLoginCaptchaWithoutPwd", {[](M& m) { m.getCaptchaForLoginWithoutPwdWithMobile(kMobile); }}},
        {"OnLoggedInWithoutPwd",
         {[](M& m) { m.getCaptchaForLoginWithoutPwdWithMobile(kMobile); },
          [](M& m) { m.loginWithoutPwdWithUsername(kMobile, kCode); }}},
        {"OnGetOrderCaptchaWithoutLogin",
         {[guest](M& m) { m.getCaptchaForOrderWithoutLoginWithMobile(guest); }}},
        {"OnGetCaptcha", {[](M& m) {
             // Only asks for a code and binds nothing, so the member still has kMobile when the
             // next row starts.
             m.getCaptchaForRebindWithUserID(kSampleMember, kMobile, QStringLiteral("13700137000"),
                                             QStringLiteral("86"));
         }}},
        {"OnBindMobile",
         {[](M& m) {
              // This row makes four calls: a code for the new number, the binding, a code for the
              // old number and the binding back. Only the answer to the last one is kept as the
              // reply.
              m.getCaptchaForRebindWithUserID(kSampleMember, kMobile, QStringLiteral("13700137000"),
                                              QStringLiteral("86"));
          },
          [](M& m) {
              // From here until the last call of the row the member's mobile is 13700137000, which
              // is why the third and fourth calls name it as the current number.
              m.bindPhoneWithUserID(kSampleMember, kMobile, QStringLiteral("13700137000"), kCode,
                                    QStringLiteral("86"), 2);
          },
          // back to the sample mobile, which the calls below use
          [](M& m) {
              m.getCaptchaForRebindWithUserID(kSampleMember, QStringLiteral("13700137000"), kMobile,
                                              QStringLiteral("86"));
          },
          [](M& m) {
              // Without this step the later rows that use kMobile, such as the order captcha and
              // the password reset, would name a number the member no longer has.
              m.bindPhoneWithUserID(kSampleMember, QStringLiteral("13700137000"), kMobile, kCode,
                                    QStringLiteral("86"), 2);
          }}},
        {"OnChangeNickName", {[](M& m) { m.changeNickNameWithMemberNo(kSampleMember, QStringLiteral("小明")); }}},

        // --- Address books and regions
        {"OnGetAddressBook", {[](M& m) { m.queryAddressBookWithMemberNo(kSampleMember, 1, 5, 0); }}},
        {"OnAddAddressBook",
         {[](M& m) { m.addAddressBookWithMemberNo(kSampleMember, addressEntry(std::nullopt)); }}},
        {"OnChangeAddressBook",
         {[](M& m) { m.changeAddressBookWithMemberNo(kSampleMember, addressEntry(QStringLiteral("1"))); }}},
        {"SetDefaultAddressBook",
         {[](M& m) { m.setDefaultAddressBookWithMemberNo(kSampleMember, QStringLiteral("1"), 0); }}},
        {"OnGetAlerationAddressBook",
         {[](M& m) { m.getAlterationAddressBook(QStringLiteral("20000101"), QStringLiteral("CN")); }}},
        {"OnGetThreeInOneCity", {[](M& m) { m.getThreeInOneCityWithUpdateTime(QString()); }}},

        // --- Service points
        {"OnQueryNearbyStore", {[](M& m) {
             // The city code is left empty here, so the position is all that says where to search.
             m.queryNearbyStoreWithCityCode(QString(), QStringLiteral("121.59"), QStringLiteral("31.20"), 1,
                                            10);
         }}},
        {"OnQueryFollowStore", {[](M& m) {
             m.queryFollowStoreWithMemberNo(kSampleMember, QStringLiteral("121.59"), QStringLiteral("31.20"), 1, 5);
         }}},
        {"OnFavoriteStore", {[](M& m) { m.favoriteStoreWithStoreId(QStringLiteral("S1001"), kSampleMember); }}},
        {"OnFollowStore", {[](M& m) { m.followStoreWithStoreId(QStringLiteral("S1001"), kSampleMember, true); }}},
        {"OnGetStoreDetail", {[](M& m) { m.getStoreDetailWithStoreId(QStringLiteral("S1001"), kSampleMember); }}},
        {"OnGetCountOfNearbyShop", {[](M& m) {
             // Mind the order when copying a row: 31.20 comes before 121.59 here, while the two
             // store queries above pass 121.59 first.
             m.getCountOfNearbyShopWithCityCode(QStringLiteral("310100"), QStringLiteral("31.20"),
                                                QStringLiteral("121.59"));
         }}},
        {"OnSearchStore", {[](M& m) { m.queryShopWithCountyId(QStringLiteral("310104"), 6, 4, 1, 10); }}},

        // --- Waybills
        {"OnTrackShipment", {[](M& m) { m.trackShipmentWithWaybillID(kSampleWaybill, kSampleMember); }}},
        {"OnGetWaybillDetail", {[](M& m) { m.getWaybillDetailWithMemberNo(kSampleMember, kSampleWaybill); }}},
        {"OnTrackIncommingShipment",
         {[](M& m) { m.getIncommingShipmentesWithUserID(kSampleMember, 1, 20, true); }}},
        {"OnTrackOutgoingShipment",
         {[](M& m) { m.getOutgoingShipmentesWithMemberNo(kSampleMember, 1, 10, true); }}},
        {"OnTrackOutgoingShipmentAndWaybill",
         {[](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kSampleMember, 1, 10, 2); }}},
        {"OnTransferDelivery", {[](M& m) {
             // Uses the waybill that is still on its way. The cancel row further down names the
             // same one, so it has to stay after this row to have a transfer to cancel.
             m.submitTransferDeliveryWithMemberNo(kSampleMember, QStringLiteral("S001"), QStringLiteral("朝阳门店"),
                                                  QStringLiteral("010A"), QStringLiteral("V-010-001"),
                                                  kOpenWaybill);
         }}},
        {"OnGetTransferDeliveryStore",
         {[](M& m) { m.getTransferDeliveryStoreWithMemberNo(kSampleMember, kSampleWaybill, 1, 10); }}},
        {"OnCancelTransferDelivery",
         {[](M& m) { m.cancelTransferDeliveryWithMemberNo(kSampleMember, kOpenWaybill); }}},
        {"OnGetWaybillImage", {[](M& m) { m.getWaybillImageWithMemberNo(kSampleMember, kSampleWaybill, 0); }}},
        {"OnGetCaptchaOfWaybillImage",
         {[](M& m) { m.getCaptchaOfWaybillImageWithWaybill(kSampleWaybill, QStringLiteral("13800000000")); }}},
        {"OnGetWaybillImageByCaptcha",
         {[](M& m) { m.getCaptchaOfWaybillImageWithWaybill(kSampleWaybill, QStringLiteral("13800000000")); },
          [](M& m) {
              // Waybill and phone are the same as in the call before, because the code was asked
              // for that pair.
              m.getWaybillImageByCaptchaWithWaybill(kSampleWaybill, QStringLiteral("13800000000"), kCode);
          }}},
        {"OnGetWaybillImageByHome", {[](M& m) { m.getWaybillImageByHomeWithMemberNo(kSampleMember, kSampleWaybill); }}},
        {"OnGetElectronicStub", {[](M& m) { m.getElectronicStubWithMemberNo(kSampleMember, kSampleWaybill); }}},
        {"OnGetWaybillBarcode", {[](M& m) { m.getWaybillBarcodeWithMemberNo(kSampleMember, kSampleWaybill); }}},
        {"OnGetImageFromTerminal",
         {[](M& m) { m.getImageFromTerminalWithMemberNo(kSampleMember, kTerminalOrder); }}},
        {"OnGetSchedulePickupTime", {[](M& m) { m.getSchedulePickupTimeWithWaybillNo(kSampleWaybill, kSampleMember); }}},
        {"OnSchedulePickUp", {[](M& m) {
             // The stand-in server offers the next three days from today.
             m.schedulePickupWithWaybillNo(kSampleWaybill, kSampleMember, QDate::currentDate().addDays(1).toString(Qt::ISODate),
                                           QStringLiteral("10:00-12:00"));
         }}},
        {"OnSchedulePickUpDetail", {[](M& m) { m.getSchedulePickupDetailWithWaybillNo(kSampleWaybill, kSampleMember); }}},

        // --- Hong Kong waybills
        {"OnTrackIncommingShipment_HK",
         {[](M& m) { m.HK_getIncommingShipmentesWithUserID(kSampleMember, 1, 10, true); }},
         1},
        {"OnTrackShipment_HK", {[](M& m) { m.HK_trackShipmentWithWaybillID(kHongKongWaybill, kSampleMember); }}, 1},
        {"OnGetScheduleDeliveryTime_HK",
         {[](M& m) { m.HK_getScheduleDeliveryTimeWithMemberNo(kSampleMember, kHongKongWaybill); }},
         1},
        {"OnTransferDelivery_HK",
         {[](M& m) {
             // The 852 passed here is separate from the row's country code 1, which record()
             // stores in the settings before the call.
             m.HK_transferDeliveryWithMemberNo(kSampleMember, kHongKongWaybill, QStringLiteral("H01"),
                                               QStringLiteral("旺角店"), QStringLiteral("852A"),
                                               QStringLiteral("V-852-01"), QStringLiteral("852"));
         }},
         1},
        {"OnScheduleDelivery_HK",
         {[](M& m) {
             // The server offers the three days after its today.
             m.HK_scheduleDeliveryWithMemberNo(kSampleMember, kHongKongWaybill, QStringLiteral("852"),
                                               QDate::currentDate().addDays(1).toString(Qt::ISODate),
                                               QStringLiteral("2"),
                                               QStringLiteral("14:00-18:00"));
         }},
         1},
        {"OnDeliveryCoverage", {}},

        // --- Goods and couriers
        {"OnUploadMedia", {[](M& m) {
             m.uploadMediaWithMemberNo(kSampleMember, kTerminalOrder, 0, 0, QStringLiteral("易碎"), {}, 0, 0);
         }}},
        {"OnGetOutgoingResource",
         {[](M& m) { m.getOutgoingResourceWithMemberNo(kSampleMember, kTerminalOrder, QStringLiteral("0")); }}},
        {"OnGetIncomingResource", {[](M& m) {
             // This is the waybill of kTerminalOrder. The outgoing row above asks by the order
             // number, this one by the waybill number.
             m.getIncomingResourceWithMemberNo(kSampleMember, QStringLiteral("612345678903"), QStringLiteral("0"));
         }}},
        {"OnGetCourierDetail", {[](M& m) { m.getCourierDetailWithMemberNo(kSampleMember, kSampleWaybill, 0); }}},
        {"OnReviewCourier", {[](M& m) {
             m.reviewCourierWithMemberNo(kSampleMember, kSampleWaybill, QStringLiteral("E1001"), QStringLiteral("张师傅"),
                                         QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("5"),
                                         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("准时"));
         }}},
        {"OnSendFlowersEggs", {[](M& m) {
             m.sendFlowerEggsWithMemberNo(kSampleMember, kSampleWaybill, QStringLiteral("张师傅"),
                                          QStringLiteral("E1001"), 0, 0, {}, {}, 0);
         }}},

        // --- Messages
        {"OnGetMyMessages", {[](M& m) { m.getMyMessagesWithMemberNo(kSampleMember, 1, 1, 10); }}},
        {"OnQueryUnreadMessageCount", {[](M& m) { m.queryUnreadMessageCountWithMemberNo(kSampleMember); }}},
        {"OnMarkMessageAsRead",
         {[](M& m) { m.markMessageAsReadWithMemberNo(kSampleMember, QStringLiteral("1001")); }}},
        {"OnMarkNotificationAsRead", {[](M& m) {
             m.markNotificationAsReadWithMemberNo(kSampleMember, QStringLiteral("612345678904"),
                                                  QStringLiteral("005"));
         }}},

        // --- Privileges and cards
        {"OnGetUserPoint", {[](M& m) { m.getUserPointWithMemberNo(kSampleMember); }}},
        {"OnGetPointDetail", {[](M& m) { m.getPointDetailWithMemberNo(kSampleMember, 1, 10, 2); }}},
        {"OnGetPointRule", {[](M& m) { m.getPointRuleWithTimestamp(QStringLiteral("1700000000000")); }}},
        {"OnGetCheckinStatus", {[](M& m) { m.getCheckinStatusWithMemberNo(kSampleMember); }}},
        {"OnCheckin", {[](M& m) { m.checkinWithMemberNo(kSampleMember); }}},
        {"OnGetCoupon", {[](M& m) { m.getCouponWithMemberNo(kSampleMember, 2); }}},
        {"OnGetUsageOfCoupon", {[](M& m) { m.getUsageOfCouponWithMemberNo(kSampleMember); }}},
        {"OnGetMyCoupons", {[](M& m) { m.getMyCouponsWithMemberNo(kSampleMember); }}},
        {"OnGetUserCoupons", {[](M& m) { m.getUserCouponsWithMemberNo(kSampleMember, QStringLiteral("PT0001")); }}},
        {"OnGetMonthlyCards", {[](M& m) { m.getMonthlyCardsWithMemberNo(kSampleMember); }}},
        {"OnChangeMonthlyCard", {[](M& m) {
             m.changeMonthlyCardWithMemberNo(kSampleMember, QStringLiteral("7550000002"), QString(),
                                             QStringLiteral("仓库"), true);
         }}},

        // --- Orders
        {"OnGetOrders", {[](M& m) { m.getOrdersWithUserID(kSampleMember, 1, 10, 2); }}},
        {"OnGetOrderDetail", {[](M& m) { m.getOrderDetailWithOrderNo(kOrder, kSampleMember); }}},
        {"OnGetAppointment",
         {[](M& m) { m.getAppointmentWithCityCode(QStringLiteral("310100"), QString()); }}},
        {"OnOrdered", {[](M& m) { m.submitOrder(order()); }}},
        {"OnGetOrderCaptcha", {[](M& m) { m.getOrderCaptchaWithMemberNo(kSampleMember, kMobile); }}},
        {"OnOrderedByCaptcha",
         {[](M& m) { m.getOrderCaptchaWithMemberNo(kSampleMember, kMobile); },
          [](M& m) { m.submitOrderByCaptcha(order(kCode)); }}},
        {"OnOrderedWithoutLogin",
         {[guest](M& m) { m.getCaptchaForOrderWithoutLoginWithMobile(guest); },
          [guest](M& m) { m.submitOrderWithoutLogin(order(kCode, guest)); }}},
        {"OnChangeOrder", {[](M& m) { m.changeOrder(kOrder, 1, kSampleMember, QStringLiteral("请尽快")); }}},

        // --- What changes the server's data for good
        {"OnDeleteOrders",
         {[](M& m) { m.deleteOrdersWithMemberNo(kSampleMember, {QStringLiteral("900000000002")}); }}},
        {"OnDeleteShipments", {[](M& m) { m.deleteShipmentsWithMemberNo(kSampleMember, {kSampleWaybill}, 0); }}},
        {"OnDeleteShipmentsAndWaybills",
         {[](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kSampleMember, {QStringLiteral("O3")}, 0); }}},
        {"OnDeleteMessage",
         {[](M& m) { m.deleteMessageWithMemberNo(kSampleMember, {QStringLiteral("1001")}, 1); }}},
        {"OnDeleteMonthlyCard",
         {[](M& m) { m.deleteMonthlyCardWithMemberNo(kSampleMember, QStringLiteral("1")); }}},
        {"OnDeleteAddressBook",
         {[](M& m) { m.deleteAddressBookWithMemberNo(kSampleMember, QStringLiteral("2")); }}},
        {"OnResetPassword",
         {[](M& m) { m.getCaptchaForResetPasswordWithUserID(kSampleMember, kMobile, QStringLiteral("86")); },
          [](M& m) { m.resetPasswordWithPhone(kMobile, kPassword, kCode, false); }}},
        {"OnChangePassword",
         {[](M& m) { m.changePasswordWithUserID(kSampleMember, kPassword, QStringLiteral("trelvo2")); }}},
        {"OnLoggedOut", {[](M& m) { m.logoutWithMemberNo(kSampleMember); }}},
    };
}

// What an answer no request gives is handed: the envelope of a success.
QVariantMap bareSuccess()
{
    // Used for a row without calls. The result is an empty map and not a missing key, so code that
    // looks for a result still finds one.
    return {{QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("errCode"), QString(QLatin1String(""))},
            {QStringLiteral("message"), QString(QLatin1String(""))},
            {QStringLiteral("result"), QVariantMap()},
            {QStringLiteral("region_code"), QStringLiteral("CN")}};
}

struct Recording
{
    // By answer name. A row whose calls were not all answered has no entry here, and replyTo()
    // then returns nothing for it.
    QHash<QString, QVariantMap> replies;
    QStringList unlisted; // answers of the one list without a row above
};

// Makes the calls one after the other, each answered before the next; the
// last answer heard is the reply.
std::optional<QVariantMap> record(M& manager, RecordingServiceObserver& observer, const Source& source)
{
    // Stored for every row, also when it is 0, so the 1 of a Hong Kong row does not carry over to
    // the row after it.
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), source.country);
    for (const Call& call : source.calls) {
        // Cleared before each call; otherwise the answer to the previous call would end the wait
        // below at once, and the next call could go out before its code had arrived.
        observer.heard.clear();
        call(manager);
        // Answers come in while waitUntil runs, so the calls go out strictly one by one. When none
        // arrives in time, the row's remaining calls are dropped and the caller goes on with the
        // next row.
        if (!testing_support::waitUntil([&observer] { return !observer.heard.empty(); }, 10000)) {
            ADD_FAILURE() << "no answer while recording " << source.answer;
            return std::nullopt;
        }
    }
    // back() needs at least one answer. That holds because only rows with calls come here and each
    // wait has ended on a list that was not empty.
    const HeardAnswer& heard = observer.heard.back();
    // Neither check returns: a wrong name or an error code marks the test as failed, but the reply
    // is still recorded under the row's name.
    EXPECT_EQ(heard.name.toStdString(), source.answer) << "the last call of its row answers otherwise";
    EXPECT_EQ(heard.error.code(), 0) << source.answer;
    return heard.result;
}

// Runs the whole table and returns what it could get. A failed row costs only its own entry,
// though rows that build on its effect may then fail as well.
Recording recordAll()
{
    Recording recording;
    devserver::ServerConfig config;
    // The rows name members, waybills, orders and messages by fixed numbers, so the server has to
    // start with its sample data.
    config.seed = true;
    devserver::DevServer server(config);
    // Without a server the empty recording is returned and kept by replyTo(), so the start is not
    // tried again and every later request gets nothing.
    if (!server.start(0)) {
        ADD_FAILURE() << "the stand-in server did not start: " << server.errorString().toStdString();
        return recording;
    }
    // Comes after the start, when the server's address can be asked for, and before the first
    // request. Locals are destroyed in reverse order, so the server outlives both this guard and
    // the manager.
    ServerRootGuard root(server.rootUrl());
    M manager;
    RecordingServiceObserver observer;
    manager.addObserver(&observer);

    // Takes the name of every row, also of one whose recording fails, so that a failed row is not
    // reported as missing from the table.
    QStringList listed;
    for (const Source& source : sources()) {
        listed << QLatin1String(source.answer);
        // Has to be handled here: with no calls, record() would reach for the last answer of a
        // list that may be empty.
        if (source.calls.empty()) {
            recording.replies.insert(QLatin1String(source.answer), bareSuccess());
            continue;
        }
        if (const auto reply = record(manager, observer, source))
            recording.replies.insert(QLatin1String(source.answer), *reply);
    }
    // Finds answers that were added to the service's list but not to the table. They are only
    // noted here; the failure is raised in replyTo(), in the test that needs the answer.
    for (const QString& name : answerNames()) {
        if (!listed.contains(name))
            recording.unlisted << name;
    }
    // Lets requests that are still running finish, and posted events be handled, while manager,
    // observer and server are alive. The replies are already copied, so a queue that stays busy
    // past the limit is not counted as a failure.
    testing_support::waitUntil([&manager] { return manager.httpQueue().activeOperationCount() == 0; }, 10000);
    testing_support::processEvents();
    return recording;
}

} // namespace

// The service's list is a macro that applies another macro to each name. Here an entry such as
// OnCheckin becomes the text "OnCheckin" and a comma, so the names follow the list without a
// second copy to maintain. The comma after the last one is allowed in a braced list.
QStringList answerNames()
{
#define TRV_ANSWER_NAME(name) QStringLiteral(#name),
    return {TRV_SERVICE_ANSWERS(TRV_ANSWER_NAME)};
#undef TRV_ANSWER_NAME
}

// Two cases without a reply differ: an answer of the list that has no row fails the test here,
// while an unknown name or a row that failed during recording just gives nullopt.
std::optional<QVariantMap> replyTo(const QString& answer)
{
    // A local static is set up once, on the first call. The first test to ask therefore waits for
    // the whole table, and failures met while recording are reported in that test, whichever
    // answer it wanted.
    static Recording recording = recordAll();
    if (recording.unlisted.contains(answer)) {
        ADD_FAILURE()
            << answer.toStdString()
            << " has no row in the real replies' table (RealReplies.cpp): add the call that gives it";
        return std::nullopt;
    }
    const auto it = recording.replies.constFind(answer);
    // The map is returned by value, so a test may alter its reply without changing what later
    // tests get.
    return it == recording.replies.cend() ? std::nullopt : std::optional<QVariantMap>(*it);
}

} // namespace real_replies
