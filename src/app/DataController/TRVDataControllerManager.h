#pragma once

#include "DataController/TRVDataControllerInterface.h"
#include "DataController/TRVUserLocationInfo.h"
#include "Service/TRVAnswerTicket.h"
#include "Service/TRVServiceDelegate.h"
#include "Service/TRVUploadMediaQueueDelegate.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class TRVAdviceInputUIData;
class TRVBookPickupTimeListInputUIData;
class TRVCaptchaWaybillImageInputUIData;
class TRVJPushInputUIData;
class TRVReceiveWaybillListInputUIData;
class TRVSelfTerminalsPrintDetailInputUIData;
class TRVServiceManager;
class TRVSendWaybillListInputUIData;
class TRVSendWaybillOrderDeleteInputUIData;
class TRVSendWaybillOrderListInputUIData;
class TRVShopListInputUIData;
class TRVShopCountInputUIData;
class TRVMyShopListInputUIData;
class TRVShopCommentInputUIData;
class TRVShopAttentionInputUIData;
class TRVShopDetailInputUIData;
class TRVShopTransferListInputUIData;
class TRVShopListInputUIData_HMT;
class TRVUploadMediaQueue;
class TRVWaybillBarcodeInputUIData;
class TRVWaybillEStubsInputUIData;
class TRVWaybillImageCaptchaInputUIData;
class TRVWaybillCancelForwardInputUIData;
class TRVWaybillDeleteInputUIData;
class TRVWaybillForwardInputUIData;
class TRVWaybillImageInputUIData;
class TRVWaybillMemoInputUIData;
class TRVWaybillMemoOutputUIData;
class TRVWaybillPrivateDetailInputUIData;
class TRVWaybillQueryHistoryPersistentData;
class TRVWaybillRouteDetailInputUIData;
// Account
class TRVGetCaptchaWithoutPwdInputUIData;
class TRVLoginByCaptchaInputUIData;
class TRVLoginInputUIData;
class TRVLoginOutputUIData;
class TRVNickNameInputDataUIData;
class TRVPhoneBindInputUIData;
class TRVRegistCaptchaInputUIData;
class TRVRegisterByCaptchaInputUIData;
class TRVRegistInputUIData;
class TRVRegistInputUIData_HMT;
class TRVRegistInputUIData_OS;
class TRVResetPasswordInputUIData;
class TRVSecretCaptchaInputUIData;
class TRVUpdatePasswordInputUIData;

// --- Region and address book
class TRVAddressBookDeleteInputUIData;
class TRVAddressBookItemInputUIData;
class TRVAddressBookItemOutputUIData;
class TRVAddressBookListInputUIData;
class TRVRegionInputUIData;

// --- Order
class TRVBookSendTimeListInputUIData;
class TRVOrderCaptchaInputUIData;
class TRVOrderChangeInputUIData;
class TRVOrderDeleteInputUIData;
class TRVOrderDetailInputUIData;
class TRVOrderItemInputUIData;
class TRVOrderListInputUIData;
// --- Goods
class TRVGoodsDetailDraftPersistentData;
class TRVGoodsDetailInputUIData;
class TRVGoodsDetailUploadInputUIData;
// --- Courier
class TRVCourierDetailInputUIData;
class TRVEvaluateCourierInputUIData;
class TRVFlowerEggsInputUIData;

// The one object through which screens, the application delegate and the tab
// controller reach all data: it asks the service manager for server data,
// reads and writes the settings store, and broadcasts every answer to the
// listeners (TRVDataControllerInterface) on the main thread.
//
// Broadcasts are synchronous, in registration order, over a snapshot of the
// list taken when the broadcast starts: a listener that leaves (or is
// destroyed) during a broadcast is skipped, one that joins hears the next
// broadcast. There is no routing per request: every listener hears every
// answer of the kinds it overrides and filters by its own state.
//
// Answers: each family's service callback has a fresh data controller convert
// the reply into a result record and hands it to broadcastAnswer(), which
// broadcasts an expired login ("0"/"001") as AuthorizeFaildDidFinished first.
// Every broadcast goes through the facade's relay of the same name (the
// facade is a listener of its own kind that relays what it is sent).
//
// The operations of each family live in a file of their own
// (TRVDataControllerManager<Family>.cpp) and are declared below under the
// family's heading; a family's records, converters and local tables live in
// its folder under DataController/.
class TRVDataControllerManager : public TRVServiceDelegate,
                                 public TRVUploadMediaQueueDelegate,
                                 public TRVDataControllerInterface
{
public:
    // Registers with the service manager in place now and makes the upload
    // queue, with the facade as its delegate.
    TRVDataControllerManager();
    ~TRVDataControllerManager() override;
    TRVDataControllerManager(const TRVDataControllerManager&) = delete;
    TRVDataControllerManager& operator=(const TRVDataControllerManager&) = delete;

    // The process-wide facade, made on first use and never destroyed; a test
    // may put another in place with ScopedShared.
    static TRVDataControllerManager& getInstance();
    static void setShared(TRVDataControllerManager* manager); // nullptr restores the process-wide one
    class ScopedShared
    {
    public:
        explicit ScopedShared(TRVDataControllerManager& manager) { setShared(&manager); }
        ~ScopedShared() { setShared(nullptr); }
        ScopedShared(const ScopedShared&) = delete;
        ScopedShared& operator=(const ScopedShared&) = delete;
    };

    // --- Listener registry. Only objects deriving from
    // TRVDataControllerInterface are listeners; anything else, nullptr and an
    // object already listed are refused silently.
    template <class T> void addObserver(T* object) { addListener(asListener(object)); }
    template <class T> void removeObserver(T* object) { removeListener(asListener(object)); }
    template <class T> bool isObserver(T* object) const { return isListener(asListener(object)); }
    void addObserver(std::nullptr_t) {}
    void removeObserver(std::nullptr_t) {}
    bool isObserver(std::nullptr_t) const { return false; }

    // The broadcast: calls `sel` with `outputData` on every listener listed
    // now and still listed when its turn comes.
    void handleCallback(TRVBroadcast sel, const TRVOutputUIData* outputData);

#define TRV_DECLARE_RELAY(name) void TRVDataController_##name(const TRVOutputUIData* data) final;
    TRV_DATA_CONTROLLER_BROADCASTS(TRV_DECLARE_RELAY)
#undef TRV_DECLARE_RELAY

    // --- Login and member
    // A non-empty member number is stored.
    bool isLogin() const;
    // False only when a member number is stored, one is given, and they differ.
    bool compareUserID(const std::optional<QString>& userID) const;
    bool hasPwd() const { return m_hasPwd; }
    void setHasPwd(bool hasPwd) { m_hasPwd = hasPwd; }

    // --- Region, texts and settings. The setters of the switches and of the
    // country broadcast their change afterwards, also when the store refused
    // the value.
    // The string table of the region type: "Mainland", "HMT", "Overseas"; none otherwise.
    std::optional<QString> regionLocalTable() const;
    int regionType() const;
    int countryCode() const;
    void setCountryCode(int countryCode);
    bool reLoginRemind() const;
    void setReLoginRemind(bool remind);
    bool isReLoginRemindPoped() const;
    void setIsReLoginRemindPoped(bool poped);
    int eOrderStatus() const;
    void setEOrderStatus(int status);
    int notificationStatus() const;
    void setNotificationStatus(int status);
    int soundStatus() const;
    void setSoundStatus(int status);
    int shakeStatus() const;
    void setShakeStatus(int status);
    int notificationType() const;
    void setNotificationType(int type);

    // The customer-service number of the country, as a one-element list ("" for an unknown country).
    QStringList hotline() const;
    // The application's page in the store: the Chinese store for the mainland, the US store otherwise.
    QString itunesAppStoreURL() const;

    TRVUserLocationInfo& userLocationInfo() { return m_userLocationInfo; }
    void setUserLocationInfo(const TRVUserLocationInfo& info) { m_userLocationInfo = info; }

    // Ids whose deletion is under way: a family's delete adds them, its list
    // answers leave them out, its delete answer takes them out again. They
    // are the member's: once another member (or nobody) is stored, every
    // list is found empty, whatever became of the deletions.
    QStringList& messageFilterArray() { return pendingOfMember(m_messageFilterArray); }
    void setMessageFilterArray(const QStringList& ids) { messageFilterArray() = ids; }
    QStringList& incomingWaybillFilterArray() { return pendingOfMember(m_incomingWaybillFilterArray); }
    void setIncomingWaybillFilterArray(const QStringList& ids) { incomingWaybillFilterArray() = ids; }
    QStringList& outgoingWaybillFilterArray() { return pendingOfMember(m_outgoingWaybillFilterArray); }
    void setOutgoingWaybillFilterArray(const QStringList& ids) { outgoingWaybillFilterArray() = ids; }
    QStringList& orderFilterArray() { return pendingOfMember(m_orderFilterArray); }
    void setOrderFilterArray(const QStringList& ids) { orderFilterArray() = ids; }
    QStringList& addressFilterArray() { return pendingOfMember(m_addressFilterArray); }
    void setAddressFilterArray(const QStringList& ids) { addressFilterArray() = ids; }

    // The queue that uploads goods descriptions, one job at a time.
    TRVUploadMediaQueue& uploadMediaQueue() { return *m_uploadMediaQueue; }
    // The queue goes on to its next job by itself: nothing to do with the result.
    void TRVUploadMediaQueue_OnResult(const platform::Error& error, const QVariantMap& result) override;

    // --- System family. Each answers with its broadcast later; a missing
    // record (and, for the share link, a missing member number or user name)
    // ends the operation without a request or a broadcast, while arguments
    // the service manager refuses are answered with its -30000 like any answer.
    TRVAnswerTicket getSystemURL();
    TRVAnswerTicket getLanxShareURL();
    TRVAnswerTicket getServerTime();
    TRVAnswerTicket checkVersion();
    TRVAnswerTicket registDeviceWithData(const TRVJPushInputUIData* data);
    TRVAnswerTicket getWelcomeImages();
    TRVAnswerTicket giveAdviceWithData(const TRVAdviceInputUIData* data);
    void getImageWithURL(const QString& url);
    void TRVHttpService_OnRecieveImage(const QString& url, const QString& path) override;
    void TRVHttpService_OnGetSystemUrl(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetLanxShareUrl(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetServerTime(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnCheckVersion(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnUploadJPushID(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetWelcomeImage(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnReceiveAdvice(const platform::Error& error, const QVariantMap& result) override;

    // --- Advertisement banners: the cached list of the device's country and
    // language at once (when there is one), then the server's.
    TRVAnswerTicket getAdvertisementImage();
    void TRVHttpService_OnGetAdvertisementImage(const platform::Error& error, const QVariantMap& result) override;

    // --- Service points (TRVDataControllerManagerShop.cpp). Each request
    // ignores a missing record; members' requests send the stored member number.
    TRVAnswerTicket getShopListByData(const TRVShopListInputUIData* data);
    TRVAnswerTicket getNearShopCountWithData(const TRVShopCountInputUIData* data);
    TRVAnswerTicket getMyShopListByData(const TRVMyShopListInputUIData* data);
    TRVAnswerTicket commentShopWithData(const TRVShopCommentInputUIData* data);
    TRVAnswerTicket attentionShopWithData(const TRVShopAttentionInputUIData* data);
    TRVAnswerTicket getShopDetailByData(const TRVShopDetailInputUIData* data);
    TRVAnswerTicket getTransferDeliveryShopListWithData(const TRVShopTransferListInputUIData* data);
    TRVAnswerTicket HMT_getShopListByData(const TRVShopListInputUIData_HMT* data);
    void TRVHttpService_OnQueryNearbyStore(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetCountOfNearbyShop(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnQueryFollowStore(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnFavoriteStore(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnFollowStore(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetStoreDetail(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetTransferDeliveryStore(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnSearchStore(const platform::Error& error, const QVariantMap& result) override;

    // --- Waybills. A request without a record does nothing; the member number
    // is the stored one, so a logged-out request is refused by the service
    // manager and its answer still comes (status none, "网络异常").
    // The route query: works without login (the member number goes as "").
    // Answer: SearchWaybillDetailDidFinished with a TRVWaybillRouteDetailOutputUIData.
    TRVAnswerTicket searchWaybillDetailWithData(const TRVWaybillRouteDetailInputUIData* data);
    void TRVHttpService_OnTrackShipment(const platform::Error& error, const QVariantMap& result) override;
    // The numbers answered successfully, newest first (the settings store's list).
    QList<TRVWaybillQueryHistoryPersistentData> queryWaybillHistoryArray() const;

    // Signature pictures, each answered with a TRVWaybillImageOutputUIData whose
    // success always holds a picture that decodes. The member's own (sent or
    // received side; nothing at all without a waybill number):
    // GetWaybillImageDidFinished.
    TRVAnswerTicket getWaybillImageWithData(const TRVWaybillImageInputUIData* data);
    void TRVHttpService_OnGetWaybillImage(const platform::Error& error, const QVariantMap& result) override;
    // From the route screen for a logged-in member: GetWaybillImageByHomeDidFinished.
    TRVAnswerTicket getWaybillImageByHomeWithData(const TRVWaybillImageInputUIData* data);
    void TRVHttpService_OnGetWaybillImageByHome(const platform::Error& error, const QVariantMap& result) override;
    // From the route screen without login: an SMS code to a mobile
    // (GetCaptchaOfWaybillImageDidFinished, status only), then the picture for
    // that code (GetWaybillImageByCaptchaDidFinished).
    TRVAnswerTicket getCaptchaOfWaybillImageWithData(const TRVWaybillImageCaptchaInputUIData* data);
    void TRVHttpService_OnGetCaptchaOfWaybillImage(const platform::Error& error, const QVariantMap& result) override;
    TRVAnswerTicket getWaybillImageByCaptchaWithData(const TRVCaptchaWaybillImageInputUIData* data);
    void TRVHttpService_OnGetWaybillImageByCaptcha(const platform::Error& error, const QVariantMap& result) override;

    // Documents of a shipment, for a logged-in member. The electronic stub:
    // GetWaybillEStubsDidFinished with a TRVWaybillEStubsOutputUIData.
    TRVAnswerTicket getWaybillEStubsWithData(const TRVWaybillEStubsInputUIData* data);
    void TRVHttpService_OnGetElectronicStub(const platform::Error& error, const QVariantMap& result) override;
    // The barcode picture: GetWaybillBarcodeDidFinished with a TRVWaybillBarcodeOutputUIData.
    TRVAnswerTicket getWaybillBarcodeWithData(const TRVWaybillBarcodeInputUIData* data);
    void TRVHttpService_OnGetWaybillBarcode(const platform::Error& error, const QVariantMap& result) override;
    // An order's terminal print (nothing at all without an order number):
    // GetSelfTerminalsPrintDetailDidFinished with a TRVSelfTerminalsPrintDetailOutputUIData.
    TRVAnswerTicket getSelfTerminalsPrintDetailWithData(const TRVSelfTerminalsPrintDetailInputUIData* data);
    void TRVHttpService_OnGetImageFromTerminal(const platform::Error& error, const QVariantMap& result) override;

    // --- Account (TRVDataControllerManagerAccount*.cpp). A request without a
    // record sends nothing and is never answered; its texts go to the service
    // manager unchanged, which answers empty ones at once with -30000 (heard as
    // a failure without status, "网络异常"). Every answer broadcasts an expired
    // login first (see broadcastAnswer), applies its changes to the settings
    // store and hasPwd, then broadcasts under its own name, so listeners see the
    // device as the answer left it.
    // Logging in by password (LoginDidFinished, TRVLoginOutputUIData) or by SMS
    // code (LoginByCaptchaDidFinished, TRVLoginByCaptchaOutputUIData).
    TRVAnswerTicket loginWithData(const TRVLoginInputUIData* data);
    TRVAnswerTicket loginByCaptchaWithData(const TRVLoginByCaptchaInputUIData* data);
    // The logged-in member's summary (GetUserInfoDataDidFinished,
    // TRVUserInfoOutputUIData) and the logout (LogoutDidFinished); without a
    // logged-in member both send nothing and are never answered.
    TRVAnswerTicket getUserInfo();
    TRVAnswerTicket logout();
    void TRVHttpService_OnLoggedIn(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnLoggedInWithoutPwd(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetMyAccountInfo(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnLoggedOut(const platform::Error& error, const QVariantMap& result) override;

    // Registration: Hong Kong, Macau and Taiwan by password and SMS code
    // (RegistDidFinished, TRVRegistOutputUIData; registWithData is the same
    // operation), the mainland by SMS code alone (RegistByCaptchaDidFinished,
    // TRVRegisterByCaptchaOutputUIData), overseas by e-mail and password
    // (OS_RegistDidFinished, TRVRegistOutputUIData_OS, broadcast before the
    // new member is stored). A success stores the new member number.
    TRVAnswerTicket HMT_registWithData(const TRVRegistInputUIData_HMT* data);
    TRVAnswerTicket registWithData(const TRVRegistInputUIData* data);
    TRVAnswerTicket registByCaptchaWithData(const TRVRegisterByCaptchaInputUIData* data);
    TRVAnswerTicket OS_registWithData(const TRVRegistInputUIData_OS* data);
    // SMS codes without a member: for registering with a password
    // (GetRegistCaptchaDidFinished), registering without one
    // (GetRegistCaptchaWithoutPwdDidFinished), logging in
    // (GetLoginCaptchaWithoutPwdDidFinished), ordering without an account
    // (GetOrderCaptchaWithoutLoginDidFinished).
    TRVAnswerTicket getRegistCaptchaWithData(const TRVRegistCaptchaInputUIData* data);
    TRVAnswerTicket getRegistCaptchaWithoutPwdWithData(const TRVGetCaptchaWithoutPwdInputUIData* data);
    TRVAnswerTicket getLoginCaptchaWithoutPwdWithData(const TRVGetCaptchaWithoutPwdInputUIData* data);
    TRVAnswerTicket getCaptchaForOrderWithoutLoginWithData(const TRVGetCaptchaWithoutPwdInputUIData* data);
    void TRVHttpService_OnRegistered(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnRegisteredWithoutPwd(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnMailRegistered(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetRegisterCaptcha(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetRegisterCaptchaWithoutPwd(const platform::Error& error,
                                                       const QVariantMap& result) override;
    void TRVHttpService_OnGetLoginCaptchaWithoutPwd(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetOrderCaptchaWithoutLogin(const platform::Error& error,
                                                      const QVariantMap& result) override;

    // The member's SMS codes (operationType 0 first mobile, 1 moving to a new
    // mobile, 2 password reset; any other value sends nothing), each answered
    // as GetSecretCaptchaDidFinished and then under its purpose's own name.
    TRVAnswerTicket getSecretCaptchaWithData(const TRVSecretCaptchaInputUIData* data);
    // Password reset by e-mail (ResetPasswordByMailDidFinished) and by SMS code
    // (ResetPasswordByPhoneDidFinished, TRVResetPasswordOutputUIData; a success
    // means the member has a password now), password change
    // (UpdatePasswordDidFinished), binding the mobile (BindPhoneDidFinished)
    // and the nickname (UpdateNickNameDidFinished). The stored bound mobile and
    // nickname stay as they were until the next login brings the server's.
    TRVAnswerTicket resetPasswordByMail(const TRVResetPasswordInputUIData* data);
    TRVAnswerTicket resetPasswordByPhone(const TRVResetPasswordInputUIData* data);
    TRVAnswerTicket updatePasswordWithData(const TRVUpdatePasswordInputUIData* data);
    TRVAnswerTicket bindPhoneWithData(const TRVPhoneBindInputUIData* data);
    TRVAnswerTicket updateNickNameWithData(const TRVNickNameInputDataUIData* data);
    // The one answer of the member's codes, routed by the code type it carries ("1", "2", "3").
    void TRVHttpService_OnGetCaptcha(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetCaptchaInBinding(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetCaptchaInRebinding(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetCaptchaInForgettingPwd(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnResetPasswordByMail(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnResetPassword(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnChangePassword(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnBindMobile(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnChangeNickName(const platform::Error& error, const QVariantMap& result) override;

protected:
    // What a member's login answer changes on the device, also for an order
    // placed without an account: another member than the stored one is
    // forgotten with the caches and the re-login reminder goes on (for every
    // answer, failed ones too); a success ("1") stores the member, sets hasPwd
    // to `hasPassword` (none keeps it) and asks for the first page of both
    // address books.
    void applyMemberLogin(const TRVLoginOutputUIData& record, std::optional<bool> hasPassword);
    // The first page of five of the sender's and then the receiver's address
    // book, each shown from the cache at once where it has one.
    void prefetchAddressBooks();
    // broadcastAnswer with the answer's changes to the device made between the
    // expired-login broadcast and the answer's own.
    void broadcastAnswer(TRVBroadcast sel, const TRVOutputUIData& record, const std::function<void()>& changes);

public:
    // --- Member waybills (TRVDataControllerManagerWaybillMember.cpp and
    // TRVDataControllerManagerWaybillLists.cpp): the member's view of one
    // waybill, its pickup times, forwarding, deletion, the memo, and the
    // received and sent lists. Each needs a logged-in member.
    // GetWaybillPrivateDetailDidFinished with a TRVWaybillPrivateDetailOutputUIData.
    TRVAnswerTicket getWaybillPrivateDetailWithData(const TRVWaybillPrivateDetailInputUIData* data);
    void TRVHttpService_OnGetWaybillDetail(const platform::Error& error, const QVariantMap& result) override;
    // GetBookPickupTimeListDidFinished with a TRVBookPickupTimeListOutputUIData.
    TRVAnswerTicket getBookPickupTimeListWithData(const TRVBookPickupTimeListInputUIData* data);
    void TRVHttpService_OnGetSchedulePickupTime(const platform::Error& error, const QVariantMap& result) override;
    // ForwardWaybillDidFinished (status only); the answers of forwarding and
    // of changing a forwarding both come back this way.
    TRVAnswerTicket forwardWaybillWithData(const TRVWaybillForwardInputUIData* data);
    void TRVHttpService_OnTransferDelivery(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnSubmitTransferDelivery(const platform::Error& error, const QVariantMap& result);
    // CancelForwardWaybillDidFinished (status only).
    TRVAnswerTicket cancelForwardWaybillWithData(const TRVWaybillCancelForwardInputUIData* data);
    void TRVHttpService_OnCancelTransferDelivery(const platform::Error& error, const QVariantMap& result) override;
    // DeleteWaybillDidFinished (status only). The numbers join the filter list
    // of their side at once, hidden from that side's lists and cached pages,
    // and the whole filter list goes to the server, so that numbers an earlier
    // refused delete left waiting travel again; the answer releases them.
    TRVAnswerTicket deleteWaybillWithData(const TRVWaybillDeleteInputUIData* data);
    void TRVHttpService_OnDeleteShipments(const platform::Error& error, const QVariantMap& result) override;
    // The member's memo on a waybill, from the device, answered at once (no
    // broadcast: no listener hears memos; screens read them from the table).
    TRVWaybillMemoOutputUIData getWaybillMemoWithData(const TRVWaybillMemoInputUIData* data) const;
    // A page of the received or the sent list; the kind's answer comes as
    // Get{Receive,Send}WaybillList{Delivered,UnDelivered}DidFinished with a
    // TRVReceiveWaybillListOutputUIData or TRVSendWaybillListOutputUIData.
    // Page "1" of a delivered list is first answered from the list cache,
    // within the call, when the cache has rows to show.
    TRVAnswerTicket getReceiveWaybillListWithData(const TRVReceiveWaybillListInputUIData* data);
    void TRVHttpService_OnTrackIncommingShipment(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnTrackIncommingShipmentDelivered(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnTrackIncommingShipmentUndelivered(const platform::Error& error, const QVariantMap& result);
    TRVAnswerTicket getSendWaybillListWithData(const TRVSendWaybillListInputUIData* data);
    void TRVHttpService_OnTrackOutgoingShipment(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnTrackOutgoingShipmentDelivered(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnTrackOutgoingShipmentUndelivered(const platform::Error& error, const QVariantMap& result);
    // The mainland sent screen's lists of orders with their waybills, by kind
    // (0 cancelled, 1 signed for, 2 not yet signed for; any other kind is
    // never answered): GetSendWaybillOrderList{Cancel,Delivered,UnDelivered}DidFinished
    // with a TRVSendWaybillOrderListOutputUIData. Never from a cache.
    TRVAnswerTicket getSendWaybillOrderListWithData(const TRVSendWaybillOrderListInputUIData* data);
    void TRVHttpService_OnTrackOutgoingShipmentAndWaybill(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnTrackOutgoingShipmentAndWaybillCancel(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnTrackOutgoingShipmentAndWaybillUnsign(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnTrackOutgoingShipmentAndWaybillSign(const platform::Error& error, const QVariantMap& result);
    // Orders out of one of those lists (status only), as
    // DeleteSendWaybillOrders{Cancel,Delivered,UnDelivered}DidFinished. No
    // filter list is involved.
    TRVAnswerTicket deleteSendWaybillOrdersWithData(const TRVSendWaybillOrderDeleteInputUIData* data);
    void TRVHttpService_OnDeleteShipmentsAndWaybills(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnDeleteShipmentsAndWaybillsCancel(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnDeleteShipmentsAndWaybillsUnDelivered(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnDeleteShipmentsAndWaybillsDelivered(const platform::Error& error, const QVariantMap& result);

    // --- Region and address book (TRVDataControllerManagerRegion.cpp,
    // TRVDataControllerManagerAddressBook.cpp).
    // Region pickers, answered from the local region database inside the call
    // with a TRVRegionOutputUIData (status "1" and the places, or "0" and no
    // list); a missing record reads as language 0 with no place.
    void getAllCountrysWithData(const TRVRegionInputUIData* data);
    void getProvincesWithData(const TRVRegionInputUIData* data);
    void getCitysWithData(const TRVRegionInputUIData* data);
    void getCountiesWithData(const TRVRegionInputUIData* data); // by the city's name
    void getAllCitiesID();                                         // the mainland's, simplified Chinese
    void getHMTProvincesWithData(const TRVRegionInputUIData* data); // every country but the record's
    // The ids of the first simplified Chinese place with these names (see TRVPersistentManager).
    QVariantMap getCodesWithProvinceName(const QString& provinceName, const QString& cityName,
                                         const QString& countyName) const;
    // The server's changes to the region database since the stored version,
    // applied as they arrive: GetIncrementAddressesDidFinished with a TRVAddressListOutputUIData.
    TRVAnswerTicket getIncrementAddresses();
    void TRVHttpService_OnGetAlerationAddressBook(const platform::Error& error, const QVariantMap& result) override;
    // The three-in-one rows since the stored update time, stored as they
    // arrive: GetThreeInOneCitiesDidFinished with a TRVAddressBookThreeInOneCityListOutputUIData.
    TRVAnswerTicket getThreeInOneCities();
    void TRVHttpService_OnGetThreeInOneCity(const platform::Error& error, const QVariantMap& result) override;
    // The member's address books (0 sender, 1 receiver). Add and change answer
    // with a TRVAddressBookAddOutputUIData, set-default and delete with the
    // status only; a delete takes the entry out of the cache whatever the answer.
    TRVAnswerTicket addAddressBookWithData(const TRVAddressBookItemInputUIData* data);
    TRVAnswerTicket updateAddressBookWithData(const TRVAddressBookItemInputUIData* data);
    TRVAnswerTicket setDefaultAddressBookWithData(const TRVAddressBookItemInputUIData* data);
    TRVAnswerTicket deleteAddressBookWithData(const TRVAddressBookDeleteInputUIData* data);
    // A page of a book as a TRVAddressBookListOutputUIData. For page "1" (and
    // a missing record) the cached first page is broadcast at once, inside
    // the call, before the server is asked.
    TRVAnswerTicket getSenderAddressBookListWithData(const TRVAddressBookListInputUIData* data);
    TRVAnswerTicket getReciverAddressBookListWithData(const TRVAddressBookListInputUIData* data);
    // The cached sender to preset a new order with; nothing is broadcast.
    std::optional<TRVAddressBookItemOutputUIData> bestMatchAddressBookAddressBook() const;
    void TRVHttpService_OnAddAddressBook(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnChangeAddressBook(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_SetDefaultAddressBook(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnDeleteAddressBook(const platform::Error& error, const QVariantMap& result) override;
    // Both books' pages come here and go on by the book the request named.
    void TRVHttpService_OnGetAddressBook(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetSenderAddressBook(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetRecipientAddressBook(const platform::Error& error, const QVariantMap& result);
    void requestAddressBookPage(const TRVAddressBookListInputUIData* data, int type, TRVBroadcast sel);

    // --- Messages (TRVDataControllerManagerMessage.cpp). Message types are 1
    // to 4; a missing record (a wrong type for a list, no business number for
    // a push) sends nothing and broadcasts nothing. The records are declared
    // where they are named, so that this family keeps to its own lines here.
    // A page-1 list first broadcasts the cached first page (when it holds an
    // item), then the server's page; both on the type's list broadcast.
    TRVAnswerTicket getMessageListWithData(const class TRVMessageListInputUIData* data);
    TRVAnswerTicket markMessageAsReadWithData(const class TRVMessageMarkInputUIData* data);
    TRVAnswerTicket markNotificationAsReadWithData(const class TRVNotificationMarkInputUIData* data);
    // The ids stay hidden from lists and the cache until the answer comes;
    // every unanswered id is sent again with the next delete.
    TRVAnswerTicket deleteMessageWithData(const class TRVMessageDeleteInputUIData* data);
    TRVAnswerTicket getMessageUnsignedCount();
    void TRVHttpService_OnGetMyMessages(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetMyShipmentMessages(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetMyOutgoingShipmentMessages(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetMyIncomingShipmentMessages(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetMyOtherMessages(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnMarkMessageAsRead(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnMarkNotificationAsRead(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnDeleteMessage(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnQueryUnreadMessageCount(const platform::Error& error, const QVariantMap& result) override;

    // --- Monthly-settlement cards (TRVDataControllerManagerCard.cpp), for the
    // stored member. A missing record sends nothing; the card is the default
    // exactly when the record's isDefault is "1". The list comes whole.
    TRVAnswerTicket updateCardWithData(const class TRVCardItemInputUIData* data);
    TRVAnswerTicket deleteCardWithData(const class TRVCardDeleteInputUIData* data);
    TRVAnswerTicket getCardList();
    void TRVHttpService_OnChangeMonthlyCard(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnDeleteMonthlyCard(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetMonthlyCards(const platform::Error& error, const QVariantMap& result) override;

    // --- Privileges (TRVDataControllerManagerPrivilege.cpp): coupons, points,
    // check-in and partner privileges of the stored member. A missing record or
    // a code out of range (coupon filter 0 to 4, point type 0 to 2) and a
    // missing coupons id send nothing.
    TRVAnswerTicket getCouponsListWithData(const class TRVPrivilegeCouponsListInputUIData* data);
    TRVAnswerTicket getScore();
    TRVAnswerTicket getPointDetailListWithData(const class TRVPointDetailListInputUIData* data);
    TRVAnswerTicket getScoreRule();
    TRVAnswerTicket getCheckStatus();
    TRVAnswerTicket earnScoreByCheckin();
    TRVAnswerTicket getUsageOfCoupon();
    TRVAnswerTicket getOrderPrivilegeDetailWithData(const class TRVOrderPrivilegeDetailInputUIData* data);
    TRVAnswerTicket getOutSidePrivilegeList();
    void TRVHttpService_OnGetCoupon(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetUserPoint(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetPointDetail(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetPointRule(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetCheckinStatus(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnCheckin(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetUsageOfCoupon(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetUserCoupons(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetMyCoupons(const platform::Error& error, const QVariantMap& result) override;

    // --- Order (TRVDataControllerManagerOrder.cpp). A request without a record
    // does nothing; the member number is the stored one (none while nobody is
    // logged in, which the service manager refuses with its answer).
    // The three submissions drop an order whose orderType is outside 0..3 or
    // payMethod outside 1..3, silently. A member's plain order:
    // SubmitOrderDidFinished (status "3": confirm it with an SMS code); the
    // order confirmed by code: SubmitOrderByCaptchaDidFinished; a guest's order
    // with the guest's code: the member the server attached is logged in (a
    // different stored member is logged out first and reminded to log in
    // again), both address books' first pages are asked for, then
    // SubmitOrderByCaptchaWithoutLoginDidFinished; an expired login there is
    // broadcast as AuthorizeFaildDidFinished alone.
    TRVAnswerTicket submitOrderWithData(const TRVOrderItemInputUIData* data);
    TRVAnswerTicket submitOrderByCaptchaWithData(const TRVOrderItemInputUIData* data);
    TRVAnswerTicket submitOrderByCaptchaWithoutLoginWithData(const TRVOrderItemInputUIData* data);
    void TRVHttpService_OnOrdered(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnOrderedByCaptcha(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnOrderedWithoutLogin(const platform::Error& error, const QVariantMap& result) override;
    // The SMS code of an order by code: GetOrderCaptchaDidFinished, status only.
    TRVAnswerTicket getOrderCaptchaWithData(const TRVOrderCaptchaInputUIData* data);
    void TRVHttpService_OnGetOrderCaptcha(const platform::Error& error, const QVariantMap& result) override;
    // Pickup days and slots: GetBookSendTimeListDidFinished.
    TRVAnswerTicket getBookSendTimeListWithData(const TRVBookSendTimeListInputUIData* data);
    void TRVHttpService_OnGetAppointment(const platform::Error& error, const QVariantMap& result) override;
    // A page of historical (1) or unfinished (2) orders; page "1" first
    // broadcasts the kind's cached first page (isCache true) when it holds an
    // order. GetHistoricalOrderListDidFinished / GetUnfinishedOrderListDidFinished.
    TRVAnswerTicket getOrderListWithData(const TRVOrderListInputUIData* data);
    void TRVHttpService_OnGetOrders(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetHistoricalOrders(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnGetUnfinishedOrders(const platform::Error& error, const QVariantMap& result);
    // Remind (1) or cancel (2) an order: ChangeOrderDidFinished for both.
    TRVAnswerTicket changeOrderWithData(const TRVOrderChangeInputUIData* data);
    void TRVHttpService_OnChangeOrder(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnReminderOrder(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_OnDeleteOrder(const platform::Error& error, const QVariantMap& result);
    // The orders leave the lists at once and until their deletion is
    // answered; every deletion still pending is sent again. DeleteOrderDidFinished.
    TRVAnswerTicket deleteOrderWithData(const TRVOrderDeleteInputUIData* data);
    void TRVHttpService_OnDeleteOrders(const platform::Error& error, const QVariantMap& result) override;
    // One order with sender and receiver: GetOrderDetailDidFinished.
    TRVAnswerTicket getOrderDetailWithData(const TRVOrderDetailInputUIData* data);
    void TRVHttpService_OnGetOrderDetail(const platform::Error& error, const QVariantMap& result) override;

    // --- Goods (TRVDataControllerManagerGoods.cpp). A draft with an order id
    // and something to say goes to the upload queue, for a logged-in member
    // only (else nothing at all); each of its steps is answered as
    // UploadGoodsDetailDidFinished.
    TRVAnswerTicket uploadGoodsDetailDraft(const TRVGoodsDetailDraftPersistentData& draft);
    // One upload step sent directly: UploadGoodsDetailDidFinished.
    TRVAnswerTicket uploadGoodsDetailWithData(const TRVGoodsDetailUploadInputUIData* data);
    void TRVHttpService_OnUploadMedia(const platform::Error& error, const QVariantMap& result) override;
    // The description of an order (GetGoodsDetailByOrderIDDidFinished) or,
    // without an order id, of a waybill (GetGoodsDetailByWaybillIDDidFinished).
    TRVAnswerTicket getGoodsDetailWithData(const TRVGoodsDetailInputUIData* data);
    void TRVHttpService_OnGetOutgoingResource(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetIncomingResource(const platform::Error& error, const QVariantMap& result) override;

    // --- Courier (TRVDataControllerManagerCourier.cpp)
    // The base of courier picture addresses, also kept by the settings store:
    // GetCourierImagePrefixDidFinished.
    TRVAnswerTicket getCourierImageURLPrefix();
    void TRVHttpService_OnGetCourierImage(const platform::Error& error, const QVariantMap& result) override;
    // The courier of a waybill with flower, egg and tag counts: GetCourierDetailDidFinished.
    TRVAnswerTicket getCourierDetailWithData(const TRVCourierDetailInputUIData* data);
    void TRVHttpService_OnGetCourierDetail(const platform::Error& error, const QVariantMap& result) override;
    // A rating: EvaluateCourierDidFinished, status only.
    TRVAnswerTicket evaluateCourierWithData(const TRVEvaluateCourierInputUIData* data);
    void TRVHttpService_OnReviewCourier(const platform::Error& error, const QVariantMap& result) override;
    // Flowers, eggs or a tag given or taken back: SendFlowerEggsDidFinished.
    // Nothing at all for a side other than 0 and 1, an evaluation type other
    // than "1", "0" and "3", or flowers or eggs without an operation type.
    TRVAnswerTicket sendFlowerEggsWithData(const TRVFlowerEggsInputUIData* data);
    void TRVHttpService_OnSendFlowersEggs(const platform::Error& error, const QVariantMap& result) override;

    // --- Tools (TRVDataControllerManagerTool.cpp): no member needed. A
    // missing record or a tool type outside 0 to 5 sends nothing.
    TRVAnswerTicket searchFreightWithData(const class TRVFreightInputUIData* data);
    TRVAnswerTicket searchExchangeRateWithData(const class TRVExchangeRateInputUIData* data);
    TRVAnswerTicket searchScopeWithData(const class TRVScopeInputUIData* data);
    TRVAnswerTicket getToolListWithType(int type);
    void TRVHttpService_OnQueryFreight(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetExchangeRate(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetDeliveryRange(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetToolList(const platform::Error& error, const QVariantMap& result) override;

public:
    // --- Hong Kong waybills (TRVDataControllerManagerWaybillHK.cpp). A
    // request without a record does nothing; the member number goes out as
    // stored, none included.
    // A page of the received list: HK_GetReceiveWaybillList{Delivered,UnDelivered}DidFinished
    // with a TRVReceiveWaybillListOutputUIData_HK. Page "1" of the delivered
    // list is first answered from the list cache, within the call, when the
    // cache has rows; pending deletions are not left out.
    TRVAnswerTicket HK_getReceiveWaybillListWithData(const class TRVReceiveWaybillListInputUIData_HK* data);
    void TRVHttpService_OnTrackIncommingShipment_HK(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_HK_OnTrackIncommingShipmentDelivered(const platform::Error& error, const QVariantMap& result);
    void TRVHttpService_HK_OnTrackIncommingShipmentUndelivered(const platform::Error& error, const QVariantMap& result);
    // Changes of an undelivered Hong Kong waybill (TRVDataControllerManagerWaybillHKChanges.cpp),
    // each record sent as it is with the member number: the delivery days
    // open to it (HK_GetBookDeliverTimeListDidFinished with a
    // TRVBookDeliverTimeListOutputUIData_HK), a delivery day and slot booked
    // (HK_BookDeliverDidFinished) and a service point to hold it
    // (HK_ForwardWaybillDidFinished). A pick-up reservation is below, with the
    // member detail.
    TRVAnswerTicket HK_getBookDeliverTimeListWithData(const class TRVBookDeliverTimeListInputUIData_HK* data);
    TRVAnswerTicket HK_bookDeliverWithData(const class TRVWaybillBookDeliverInputUIData_HK* data);
    TRVAnswerTicket HK_forwardWaybillWithData(const class TRVWaybillForwardInputUIData_HK* data);
    void TRVHttpService_OnGetScheduleDeliveryTime_HK(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnScheduleDelivery_HK(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnTransferDelivery_HK(const platform::Error& error, const QVariantMap& result) override;

    // --- Hong Kong member detail and pickup reservation
    // (TRVDataControllerManagerWaybillHKDetail.cpp). The member number goes out
    // as stored, so nobody logged in is refused with "网络异常".
    // HK_GetWaybillPrivateDetailDidFinished with a TRVWaybillPrivateDetailOutputUIData_HK.
    TRVAnswerTicket HK_getWaybillPrivateDetailWithData(const class TRVWaybillPrivateDetailInputUIData_HK* data);
    void TRVHttpService_OnTrackShipment_HK(const platform::Error& error, const QVariantMap& result) override;
    // HK_ReservePickUpDidFinished with a TRVReservePickUpOutputUIData_HK.
    TRVAnswerTicket HK_reservePickUpWithData(const class TRVReservePickUpInputUIData_HK* data);
    void TRVHttpService_OnSchedulePickUp(const platform::Error& error, const QVariantMap& result) override;
    // HK_GetReservePickUpInfoDidFinished with a TRVReservePickUpInfoOutputUIData_HK.
    TRVAnswerTicket HK_getReservePickUpInfoWithData(const class TRVReservePickUpInfoInputUIData_HK* data);
    void TRVHttpService_OnSchedulePickUpDetail(const platform::Error& error, const QVariantMap& result) override;

protected:
    // The end of every answer: an expired login ("0" with "001") is first
    // broadcast as AuthorizeFaildDidFinished, then the answer's own broadcast
    // follows with the same record.
    void broadcastAnswer(TRVBroadcast sel, const TRVOutputUIData& record);
    // Sends a broadcast to the facade's own relay, the record stamped with the
    // ticket of the answer being delivered (none for a cached page or a
    // broadcast made while an operation is issuing).
    void send(TRVBroadcast sel, const TRVOutputUIData* data);
    // The service manager in place now.
    static TRVServiceManager& service();
    // The stored member number, passed on as it is: null while nobody is
    // logged in, so that the service manager refuses a member's request.
    static QString memberNo();
    // `pending`, after every pending list was emptied if they were kept for
    // another member than the one stored now.
    QStringList& pendingOfMember(QStringList& pending);

private:
    struct ListenerEntry
    {
        TRVDataControllerInterface* listener = nullptr;
        std::weak_ptr<const void> alive;
    };

    template <class T> static auto asListener(T* object)
    {
        using Target = std::conditional_t<std::is_const_v<T>, const TRVDataControllerInterface, TRVDataControllerInterface>;
        if constexpr (std::is_base_of_v<TRVDataControllerInterface, std::remove_cv_t<T>>)
            return static_cast<Target*>(object);
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<Target*>(object);
        else
            return static_cast<Target*>(nullptr);
    }
    void addListener(TRVDataControllerInterface* listener);
    void removeListener(const TRVDataControllerInterface* listener);
    bool isListener(const TRVDataControllerInterface* listener) const;
    bool isListed(const ListenerEntry& entry) const;
    void forgetDeadListeners();
    // Calls `call` on each listener of the snapshot that is still listed when its turn comes.
    void broadcast(const std::function<void(TRVDataControllerInterface*)>& call);

    std::vector<ListenerEntry> m_observerArray;
    std::unique_ptr<TRVUploadMediaQueue> m_uploadMediaQueue;
    QStringList m_messageFilterArray;
    QStringList m_incomingWaybillFilterArray;
    QStringList m_outgoingWaybillFilterArray;
    QStringList m_orderFilterArray;
    QStringList m_addressFilterArray;
    // The member whose deletions the lists above hold.
    QString m_pendingMember;
    TRVUserLocationInfo m_userLocationInfo;
    bool m_hasPwd = false;
};
