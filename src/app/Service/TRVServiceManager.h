#pragma once

#include "Service/TRVHttpRequestDelegate.h"
#include "Service/TRVServiceDelegate.h"
#include "Service/details/TRVHttpEngine.h"
#include "Service/details/TRVHttpQueue.h"

#include <QString>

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

    // --- Waybill family
    void trackShipmentWithWaybillID(const QString& waybillID, const QString& memberNo);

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
