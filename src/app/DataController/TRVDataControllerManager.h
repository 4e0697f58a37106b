#pragma once

#include "DataController/TRVDataControllerInterface.h"
#include "DataController/TRVUserLocationInfo.h"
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
class TRVCaptchaWaybillImageInputUIData;
class TRVJPushInputUIData;
class TRVSelfTerminalsPrintDetailInputUIData;
class TRVServiceManager;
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
class TRVWaybillImageInputUIData;
class TRVWaybillQueryHistoryPersistentData;
class TRVWaybillRouteDetailInputUIData;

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
    // answers leave them out, its delete answer takes them out again.
    QStringList& messageFilterArray() { return m_messageFilterArray; }
    void setMessageFilterArray(const QStringList& ids) { m_messageFilterArray = ids; }
    QStringList& incomingWaybillFilterArray() { return m_incomingWaybillFilterArray; }
    void setIncomingWaybillFilterArray(const QStringList& ids) { m_incomingWaybillFilterArray = ids; }
    QStringList& outgoingWaybillFilterArray() { return m_outgoingWaybillFilterArray; }
    void setOutgoingWaybillFilterArray(const QStringList& ids) { m_outgoingWaybillFilterArray = ids; }
    QStringList& orderFilterArray() { return m_orderFilterArray; }
    void setOrderFilterArray(const QStringList& ids) { m_orderFilterArray = ids; }
    QStringList& addressFilterArray() { return m_addressFilterArray; }
    void setAddressFilterArray(const QStringList& ids) { m_addressFilterArray = ids; }

    // The queue that uploads goods descriptions, one job at a time.
    TRVUploadMediaQueue& uploadMediaQueue() { return *m_uploadMediaQueue; }
    // The queue goes on to its next job by itself: nothing to do with the result.
    void TRVUploadMediaQueue_OnResult(const platform::Error& error, const QVariantMap& result) override;

    // --- System family. Each answers with its broadcast later; a missing
    // record (and, for the share link, a missing member number or user name)
    // ends the operation without a request or a broadcast, while arguments
    // the service manager refuses are answered with its -30000 like any answer.
    void getSystemURL();
    void getLanxShareURL();
    void getServerTime();
    void checkVersion();
    void registDeviceWithData(const TRVJPushInputUIData* data);
    void getWelcomeImages();
    void giveAdviceWithData(const TRVAdviceInputUIData* data);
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
    void getAdvertisementImage();
    void TRVHttpService_OnGetAdvertisementImage(const platform::Error& error, const QVariantMap& result) override;

    // --- Service points (TRVDataControllerManagerShop.cpp). Each request
    // ignores a missing record; members' requests send the stored member number.
    void getShopListByData(const TRVShopListInputUIData* data);
    void getNearShopCountWithData(const TRVShopCountInputUIData* data);
    void getMyShopListByData(const TRVMyShopListInputUIData* data);
    void commentShopWithData(const TRVShopCommentInputUIData* data);
    void attentionShopWithData(const TRVShopAttentionInputUIData* data);
    void getShopDetailByData(const TRVShopDetailInputUIData* data);
    void getTransferDeliveryShopListWithData(const TRVShopTransferListInputUIData* data);
    void HMT_getShopListByData(const TRVShopListInputUIData_HMT* data);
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
    void searchWaybillDetailWithData(const TRVWaybillRouteDetailInputUIData* data);
    void TRVHttpService_OnTrackShipment(const platform::Error& error, const QVariantMap& result) override;
    // The numbers answered successfully, newest first (the settings store's list).
    QList<TRVWaybillQueryHistoryPersistentData> queryWaybillHistoryArray() const;

    // Signature pictures, each answered with a TRVWaybillImageOutputUIData whose
    // success always holds a picture that decodes. The member's own (sent or
    // received side; nothing at all without a waybill number):
    // GetWaybillImageDidFinished.
    void getWaybillImageWithData(const TRVWaybillImageInputUIData* data);
    void TRVHttpService_OnGetWaybillImage(const platform::Error& error, const QVariantMap& result) override;
    // From the route screen for a logged-in member: GetWaybillImageByHomeDidFinished.
    void getWaybillImageByHomeWithData(const TRVWaybillImageInputUIData* data);
    void TRVHttpService_OnGetWaybillImageByHome(const platform::Error& error, const QVariantMap& result) override;
    // From the route screen without login: an SMS code to a mobile
    // (GetCaptchaOfWaybillImageDidFinished, status only), then the picture for
    // that code (GetWaybillImageByCaptchaDidFinished).
    void getCaptchaOfWaybillImageWithData(const TRVWaybillImageCaptchaInputUIData* data);
    void TRVHttpService_OnGetCaptchaOfWaybillImage(const platform::Error& error, const QVariantMap& result) override;
    void getWaybillImageByCaptchaWithData(const TRVCaptchaWaybillImageInputUIData* data);
    void TRVHttpService_OnGetWaybillImageByCaptcha(const platform::Error& error, const QVariantMap& result) override;

    // Documents of a shipment, for a logged-in member. The electronic stub:
    // GetWaybillEStubsDidFinished with a TRVWaybillEStubsOutputUIData.
    void getWaybillEStubsWithData(const TRVWaybillEStubsInputUIData* data);
    void TRVHttpService_OnGetElectronicStub(const platform::Error& error, const QVariantMap& result) override;
    // The barcode picture: GetWaybillBarcodeDidFinished with a TRVWaybillBarcodeOutputUIData.
    void getWaybillBarcodeWithData(const TRVWaybillBarcodeInputUIData* data);
    void TRVHttpService_OnGetWaybillBarcode(const platform::Error& error, const QVariantMap& result) override;
    // An order's terminal print (nothing at all without an order number):
    // GetSelfTerminalsPrintDetailDidFinished with a TRVSelfTerminalsPrintDetailOutputUIData.
    void getSelfTerminalsPrintDetailWithData(const TRVSelfTerminalsPrintDetailInputUIData* data);
    void TRVHttpService_OnGetImageFromTerminal(const platform::Error& error, const QVariantMap& result) override;

    // --- Messages (TRVDataControllerManagerMessage.cpp). Message types are 1
    // to 4; a missing record (a wrong type for a list, no business number for
    // a push) sends nothing and broadcasts nothing. The records are declared
    // where they are named, so that this family keeps to its own lines here.
    // A page-1 list first broadcasts the cached first page (when it holds an
    // item), then the server's page; both on the type's list broadcast.
    void getMessageListWithData(const class TRVMessageListInputUIData* data);
    void markMessageAsReadWithData(const class TRVMessageMarkInputUIData* data);
    void markNotificationAsReadWithData(const class TRVNotificationMarkInputUIData* data);
    // The ids stay hidden from lists and the cache until the answer comes;
    // every unanswered id is sent again with the next delete.
    void deleteMessageWithData(const class TRVMessageDeleteInputUIData* data);
    void getMessageUnsignedCount();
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
    void updateCardWithData(const class TRVCardItemInputUIData* data);
    void deleteCardWithData(const class TRVCardDeleteInputUIData* data);
    void getCardList();
    void TRVHttpService_OnChangeMonthlyCard(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnDeleteMonthlyCard(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetMonthlyCards(const platform::Error& error, const QVariantMap& result) override;

    // --- Privileges (TRVDataControllerManagerPrivilege.cpp): coupons, points,
    // check-in and partner privileges of the stored member. A missing record or
    // a code out of range (coupon filter 0 to 4, point type 0 to 2) and a
    // missing coupons id send nothing.
    void getCouponsListWithData(const class TRVPrivilegeCouponsListInputUIData* data);
    void getScore();
    void getPointDetailListWithData(const class TRVPointDetailListInputUIData* data);
    void getScoreRule();
    void getCheckStatus();
    void earnScoreByCheckin();
    void getUsageOfCoupon();
    void getOrderPrivilegeDetailWithData(const class TRVOrderPrivilegeDetailInputUIData* data);
    void getOutSidePrivilegeList();
    void TRVHttpService_OnGetCoupon(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetUserPoint(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetPointDetail(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetPointRule(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetCheckinStatus(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnCheckin(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetUsageOfCoupon(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetUserCoupons(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetMyCoupons(const platform::Error& error, const QVariantMap& result) override;

    // --- Tools (TRVDataControllerManagerTool.cpp): no member needed. A
    // missing record or a tool type outside 0 to 5 sends nothing.
    void searchFreightWithData(const class TRVFreightInputUIData* data);
    void searchExchangeRateWithData(const class TRVExchangeRateInputUIData* data);
    void searchScopeWithData(const class TRVScopeInputUIData* data);
    void getToolListWithType(int type);
    void TRVHttpService_OnQueryFreight(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetExchangeRate(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetDeliveryRange(const platform::Error& error, const QVariantMap& result) override;
    void TRVHttpService_OnGetToolList(const platform::Error& error, const QVariantMap& result) override;

protected:
    // The end of every answer: an expired login ("0" with "001") is first
    // broadcast as AuthorizeFaildDidFinished, then the answer's own broadcast
    // follows with the same record.
    void broadcastAnswer(TRVBroadcast sel, const TRVOutputUIData& record);
    // Sends a broadcast to the facade's own relay.
    void send(TRVBroadcast sel, const TRVOutputUIData* data) { (this->*sel)(data); }
    // The service manager in place now.
    static TRVServiceManager& service();
    // The stored member number, passed on as it is: null while nobody is
    // logged in, so that the service manager refuses a member's request.
    static QString memberNo();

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
    TRVUserLocationInfo m_userLocationInfo;
    bool m_hasPwd = false;
};
