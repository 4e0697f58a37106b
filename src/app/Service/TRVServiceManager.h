#pragma once

#include "Service/TRVHttpRequestDelegate.h"
#include "Service/TRVServiceDelegate.h"
#include "Service/details/TRVHttpEngine.h"
#include "Service/details/TRVHttpQueue.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TRVAddressBookItem;
class TRVGoodsItem;
class TRVHttpRequest;
class TRVOrderItem;

// The one entry into the network service layer: one method per server call,
// the common header fields, the request queue, and the observers that hear
// every answer on the main thread. Request methods are called on the main
// thread and return at once; the answer comes later, also when the arguments
// fail their checks (-30000).
//
// The methods of each server family live in a file of their own
// (TRVServiceManager<Family>.cpp).
class TRVServiceManager : public TRVHttpRequestDelegate
{
public:
    static const QString kErrorDomain; // "TRVServiceManager"
    static constexpr int kInvalidParamsCode = -30000;

    TRVServiceManager();
    ~TRVServiceManager() override;
    TRVServiceManager(const TRVServiceManager&) = delete;
    TRVServiceManager& operator=(const TRVServiceManager&) = delete;

    // The process-wide instance, made on first use and never destroyed; a test
    // may install another with setInstance() (nullptr restores the process-wide one).
    static TRVServiceManager* getInstance();
    static void setInstance(TRVServiceManager* manager);

    // The list holds observers in registration order, each once, without
    // keeping them alive; an observer that is destroyed is no longer in it.
    bool isObserver(const TRVServiceDelegate* observer) const;
    void addObserver(TRVServiceDelegate* observer);
    void removeObserver(const TRVServiceDelegate* observer);

    // The ten header fields of every request, read afresh from the device information.
    static TRVHeaderFields createHeadField();
    TRVHttpQueue& httpQueue() { return m_httpQueue; }

    // Queues, on the main thread, one call of `sel` for every observer in the
    // list now, in registration order.
    void handleCallback(TRVServiceAnswer sel, const TRVHttpAnswer& answer);
    // The answer to arguments that failed their checks: -30000 with "region_code"
    // (and "type" when given), heard like any other answer.
    void handleFailedToValid(TRVServiceAnswer sel, const std::optional<QString>& type = std::nullopt);

    // Pictures: answers every observer's TRVHttpService_OnRecieveImage with the
    // URL and the cached file's path, downloading it first when it is not cached.
    void requestImageWithURL(const QString& url);
    void handleRequestImageCallback(const QString& url, const QString& path);

    // --- Waybill queries and lists
    void trackShipmentWithWaybillID(const QString& waybillID, const QString& memberNo);
    void getWaybillDetailWithMemberNo(const QString& memberNo, const QString& waybillNo);
    void getIncommingShipmentesWithUserID(const QString& memberNo, int pageNo, int pageSize, bool isDelivered);
    void getOutgoingShipmentesWithMemberNo(const QString& memberNo, int pageNo, int pageSize, bool isDelivered);
    // List type 0 cancelled orders, 1 signed for, 2 not yet signed for.
    void getOutgoingShipmentesAndWayBillWithMemberNo(const QString& memberNo, int pageNo, int pageSize, int type);
    // List type 0 the received list, 1 the sent list.
    void deleteShipmentsWithMemberNo(const QString& memberNo, const QStringList& shipmentsAry, int type);
    // List type as for getOutgoingShipmentesAndWayBillWithMemberNo.
    void deleteShipmentsAndWaybillsWithMemberNo(const QString& memberNo, const QStringList& shipmentsAry, int type);

    // --- Waybill services (side 0 received, 1 sent)
    void submitTransferDeliveryWithMemberNo(const QString& memberNo, const QString& storeId, const QString& storeName,
                                            const QString& deptCode, const QString& virtualAddress,
                                            const QString& waybillNo);
    void changeTransferDeliveryWithMemberNo(const QString& memberNo, const QString& storeId, const QString& storeName,
                                            const QString& deptCode, const QString& virtualAddress,
                                            const QString& waybillNo);
    void cancelTransferDeliveryWithMemberNo(const QString& memberNo, const QString& waybillNo);
    void getTransferDeliveryStoreWithMemberNo(const QString& memberNo, const QString& waybillNo, int currentPage,
                                              int pageSize);
    void getWaybillImageWithMemberNo(const QString& memberNo, const QString& waybillNo, int type);
    void getCaptchaOfWaybillImageWithWaybill(const QString& waybill, const QString& mobile);
    void getWaybillImageByCaptchaWithWaybill(const QString& waybill, const QString& mobile, const QString& captcha);
    void getWaybillImageByHomeWithMemberNo(const QString& memberNo, const QString& waybillNo);
    void getElectronicStubWithMemberNo(const QString& memberNo, const QString& waybillNo);
    void getWaybillBarcodeWithMemberNo(const QString& memberNo, const QString& waybillNo);
    void getImageFromTerminalWithMemberNo(const QString& memberNo, const QString& orderNo);

    // --- Hong Kong waybill services
    void HK_getIncommingShipmentesWithUserID(const QString& memberNo, int pageNo, int pageSize, bool isDelivered);
    void HK_trackShipmentWithWaybillID(const QString& waybillID, const QString& memberNo);
    void HK_getScheduleDeliveryTimeWithMemberNo(const QString& memberNo, const QString& waybillNo);
    void HK_transferDeliveryWithMemberNo(const QString& memberNo, const QString& waybillNo, const QString& storeId,
                                         const QString& storeName, const QString& deptCode,
                                         const QString& virtualAddress, const QString& countryCode);
    void HK_scheduleDeliveryWithMemberNo(const QString& memberNo, const QString& waybillNo, const QString& countryCode,
                                         const QString& deliveryDate, const QString& deliveryTimeKey,
                                         const QString& deliveryTimeValue);
    void getSchedulePickupTimeWithWaybillNo(const QString& waybillNo, const QString& memberNo);
    void schedulePickupWithWaybillNo(const QString& waybillNo, const QString& memberNo, const QString& reserveDate,
                                     const QString& reserveTimeRange);
    void getSchedulePickupDetailWithWaybillNo(const QString& waybillNo, const QString& memberNo);

    // --- Goods resources and couriers (side 0 received, 1 sent; evaluation
    // type 0 flowers, 1 eggs, 2 an impression tag; operation type 0 give, 1 take back)
    void getOutgoingResourceWithMemberNo(const QString& memberNo, const QString& orderNo, const QString& mediaType);
    void getIncomingResourceWithMemberNo(const QString& memberNo, const QString& waybillNo, const QString& mediaType);
    void getCourierDetailWithMemberNo(const QString& memberNo, const QString& waybillNo, int type);
    void reviewCourierWithMemberNo(const QString& memberNo, const QString& waybillNo, const QString& employeeID,
                                   const QString& employeeName, const QString& image, const QString& attitude,
                                   const QString& speed, const QString& service, const QString& cooperation,
                                   const QString& review);
    void sendFlowerEggsWithMemberNo(const QString& memberNo, const QString& waybillNo, const QString& employeeName,
                                    const QString& employeeID, int evaluateType, int operationType,
                                    const QString& tagId, const QString& tagName, int type);

    // --- Goods media upload: one piece of a job (media type 0 text, 1 photos,
    // 2 both; piece type 0 the text, 1 a photo). True when the piece was queued;
    // a refused piece is answered like any other, with -30000.
    bool uploadMediaWithMemberNo(const QString& memberNo, const QString& orderNo, int mediaType, int curMediaType,
                                 const QString& content, const QVariantList& imageBytes, int index, int count);

    // --- System family
    void getAdvertisementImage();
    // ... and the rest of the system family, with the tools (TRVServiceManagerSystem.cpp)
    void requestServerTime();
    void getWelcomeImagesWithCode(const QString& code);
    void checkVersion();
    void getSystemUrl();
    void getLanxShareUrlWithMemberNo(const QString& memberNo, const QString& userName,
                                     const QString& nickName);
    void giveAdviceWithContext(const QString& context, const QString& name, const QString& mobile,
                               const QString& type);
    void getCourierImage();
    void queryFreight(const std::optional<TRVGoodsItem>& goodsItem);
    void getExchangeRateWithAmount(const QString& amount, const QString& srcCurrency,
                                   const QString& destCurrency, const QString& date);
    void getDeliveryRangeWithCountryCode(const QString& countryCode, const QString& provinceName,
                                         const QString& cityName, const QString& postalCode);
    // Tool kinds 0 to 5.
    void getToolListWithType(int type);

    // --- Account family (TRVServiceManagerAccount.cpp)
    void loginWithUsername(const QString& userName, const QString& password);
    void registerWithUsername(const QString& userName, const QString& password, const QString& captcha,
                              const QString& imageCaptcha, const QString& mobileRegion);
    // `type`: the SMS code is the one received at registration.
    void resetPasswordWithPhone(const QString& phone, const QString& password, const QString& captcha,
                                bool type);
    void getCaptchaForNewBindWithUserID(const QString& userID, const QString& phone,
                                        const QString& mobileRegion);
    void getCaptchaForRebindWithUserID(const QString& userID, const QString& phone, const QString& newPhone,
                                       const QString& mobileRegion);
    void getCaptchaForResetPasswordWithUserID(const QString& userID, const QString& phone,
                                              const QString& mobileRegion);
    void getRegisterCaptchaWithPhone(const QString& phone, const QString& mobileRegion);
    // `type`: 1 binds a first mobile number, 2 moves the account to `newPhone`.
    void bindPhoneWithUserID(const QString& userID, const QString& phone, const QString& newPhone,
                             const QString& captcha, const QString& mobileRegion, int type);
    void changePasswordWithUserID(const QString& userID, const QString& currentPassword,
                                  const QString& lastestPassword);
    void changeNickNameWithMemberNo(const QString& memberNo, const QString& nickName);
    void getAccountInfoWithMemberNo(const QString& memberNo);
    void logoutWithMemberNo(const QString& memberNo);
    void registerWithMail(const QString& mail, const QString& password);
    void resetPasswordWithMail(const QString& mail);
    void getCaptchaForRegisterWithoutPwdWithMobile(const QString& mobile);
    void getCaptchaForLoginWithoutPwdWithMobile(const QString& mobile);
    void getCaptchaForOrderWithoutLoginWithMobile(const QString& mobile);
    void registerWithoutPwdWithUsername(const QString& userName, const QString& captcha);
    void loginWithoutPwdWithUsername(const QString& userName, const QString& captcha);
    void uploadJPushID(const QString& registerID);

    // --- Privilege and card family (TRVServiceManagerPrivilege.cpp)
    // `type`: 0 points earned, 1 points spent, 2 both.
    void getPointDetailWithMemberNo(const QString& memberNo, int currentPage, int pageSize, int type);
    void getCheckinStatusWithMemberNo(const QString& memberNo);
    void checkinWithMemberNo(const QString& memberNo);
    void getUserPointWithMemberNo(const QString& memberNo);
    void getPointRuleWithTimestamp(const QString& timestamp);
    // `type`: coupon lists 0 to 3.
    void getCouponWithMemberNo(const QString& memberNo, int type);
    void getUsageOfCouponWithMemberNo(const QString& memberNo);
    void getUserCouponsWithMemberNo(const QString& memberNo, const QString& couponNo);
    void getMyCouponsWithMemberNo(const QString& memberNo);
    void changeMonthlyCardWithMemberNo(const QString& memberNo, const QString& cardNum, const QString& cardId,
                                       const QString& note, bool isDefault);
    void deleteMonthlyCardWithMemberNo(const QString& memberNo, const QString& cardId);
    void getMonthlyCardsWithMemberNo(const QString& memberNo);

    // --- Message family (TRVServiceManagerMessage.cpp); message types 0 to 3
    void getMyMessagesWithMemberNo(const QString& memberNo, int msgType, int currentPage, int pageSize);
    void markMessageAsReadWithMemberNo(const QString& memberNo, const QString& messageId);
    void deleteMessageWithMemberNo(const QString& memberNo, const QStringList& messagesAry, int type);
    void queryUnreadMessageCountWithMemberNo(const QString& memberNo);
    void markNotificationAsReadWithMemberNo(const QString& memberNo, const QString& notificationNo,
                                            const QString& type);

    // --- Order family (TRVServiceManagerOrder.cpp)
    // The order goes without an SMS code (a non-empty `orderValiCode` is refused).
    void submitOrder(const std::optional<TRVOrderItem>& order);
    // These two need the SMS code in `orderValiCode`.
    void submitOrderByCaptcha(const std::optional<TRVOrderItem>& order);
    void submitOrderWithoutLogin(const std::optional<TRVOrderItem>& order);
    void getOrderCaptchaWithMemberNo(const QString& memberNo, const QString& mobile);
    // `type`: 1 finished orders, 2 unfinished ones.
    void getOrdersWithUserID(const QString& userID, int pageNo, int pageSize, int type);
    // `type`: 1 reminds the courier, 2 cancels the order.
    void changeOrder(const QString& orderNo, int type, const QString& userID, const QString& comments);
    void deleteOrdersWithMemberNo(const QString& memberNo, const QStringList& ordersAry);
    void getOrderDetailWithOrderNo(const QString& orderNo, const QString& memberNo);
    void getAppointmentWithCityCode(const QString& cityCode, const QString& districtCode);

    // --- Address-book family (TRVServiceManagerAddressBook.cpp); book type 0 sender, 1 receiver
    void addAddressBookWithMemberNo(const QString& memberNo,
                                    const std::optional<TRVAddressBookItem>& addressbook);
    void changeAddressBookWithMemberNo(const QString& memberNo,
                                       const std::optional<TRVAddressBookItem>& addressbook);
    void setDefaultAddressBookWithMemberNo(const QString& memberNo, const QString& addressBookId, int type);
    void deleteAddressBookWithMemberNo(const QString& memberNo, const QString& addressBookId);
    void queryAddressBookWithMemberNo(const QString& memberNo, int currentPage, int pageSize, int type);
    void getAlterationAddressBook(const QString& version, const QString& countryCode);
    void getThreeInOneCityWithUpdateTime(const QString& updateTime);

    // --- Service-point family (TRVServiceManagerStore.cpp)
    void queryNearbyStoreWithCityCode(const QString& cityCode, const QString& longitude,
                                      const QString& latitude, int currentPage, int pageSize);
    void queryFollowStoreWithMemberNo(const QString& memberNo, const QString& longitude,
                                      const QString& latitude, int currentPage, int pageSize);
    void favoriteStoreWithStoreId(const QString& storeId, const QString& memberNo);
    void followStoreWithStoreId(const QString& storeId, const QString& memberNo, bool isFollow);
    void getStoreDetailWithStoreId(const QString& storeId, const QString& memberNo);
    void getCountOfNearbyShopWithCityCode(const QString& cityCode, const QString& latitude,
                                          const QString& longitude);
    // `storeType` 1 to 5 (6: every kind), `serviceType` 1 to 3 (4: every service).
    void queryShopWithCountyId(const QString& countyId, int storeType, int serviceType, int currentPage,
                               int pageSize);

    // The requests' answers, each forwarded to the observers' method of the same name.
#define TRV_DECLARE_FORWARDER(name) void TRVHttpService_##name(const TRVHttpAnswer& answer) override;
    TRV_SERVICE_ANSWERS(TRV_DECLARE_FORWARDER)
#undef TRV_DECLARE_FORWARDER

private:
    struct Observer
    {
        TRVServiceDelegate* observer = nullptr;
        std::weak_ptr<const void> alive;
    };
    // Gives the request the header fields and queues it.
    void enqueue(std::unique_ptr<TRVHttpRequest> request);
    void postToObservers(const std::vector<Observer>& observers, std::function<void(TRVServiceDelegate*)> call) const;
    // One observer hears an answer, under the answer's ticket and member.
    static void hearAnswer(TRVServiceDelegate* observer, TRVServiceAnswer sel, const TRVHttpAnswer& answer);
    void forgetDeadObservers();

    TRVHttpQueue m_httpQueue;
    std::vector<Observer> m_observerAry;
};
