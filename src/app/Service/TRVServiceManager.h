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

class TRVHttpRequest;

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
    void forgetDeadObservers();

    TRVHttpQueue m_httpQueue;
    std::vector<Observer> m_observerAry;
};
