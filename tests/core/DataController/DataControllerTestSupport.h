#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerInterface.h"
#include "DataController/TRVDataControllerManager.h"
#include "Service/TRVServiceManager.h"

#include <QJsonDocument>
#include <QString>
#include <QVariantMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A reply written in a test as JSON text, as the service layer hands it over.
inline QVariantMap json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap();
}

// One broadcast as a test listener heard it. The record itself lives only for
// the call; what the tests compare is copied, and `record` tells records apart
// within one answer (the expired-login broadcast and the answer's own share one).
struct HeardBroadcast
{
    QString name; // without "TRVDataController_"
    bool hasRecord = false;
    std::optional<QString> status;
    std::optional<QString> errorCode;
    std::optional<QString> message;
    quintptr record = 0;
    TRVAnswerTicket ticket; // the operation the record answers
};

// A listener that records every broadcast it hears; made from the one list of
// broadcasts, so it hears all of them. `onHeard` sees the record while it lives.
class RecordingListener : public TRVDataControllerInterface
{
public:
    std::vector<HeardBroadcast> heard;
    std::vector<std::pair<QString, QString>> pictures; // (url, path)
    std::function<void(const QString& name, const TRVOutputUIData* data)> onHeard;

#define TRV_RECORD_BROADCAST(name) \
    void TRVDataController_##name(const TRVOutputUIData* data) override { record(QStringLiteral(#name), data); }
    TRV_DATA_CONTROLLER_BROADCASTS(TRV_RECORD_BROADCAST)
#undef TRV_RECORD_BROADCAST

    void TRVDataController_GetImageDidFinishedWithURL(const QString& url, const QString& path) override
    {
        pictures.emplace_back(url, path);
    }

    QStringList names() const
    {
        QStringList result;
        for (const HeardBroadcast& h : heard)
            result << h.name;
        return result;
    }

private:
    void record(const QString& name, const TRVOutputUIData* data)
    {
        HeardBroadcast h{name, data != nullptr, std::nullopt, std::nullopt, std::nullopt, reinterpret_cast<quintptr>(data)};
        if (data) {
            h.status = data->status();
            h.errorCode = data->errorCode();
            h.message = data->message();
            h.ticket = data->ticket();
        }
        heard.push_back(h);
        if (onHeard)
            onHeard(name, data);
    }
};

// A service manager of the test's own in place of the process-wide one, made
// before the facade so that the facade registers with it. Tests hand it
// answers through its forwarders, as a request would.
class ScopedServiceManager
{
public:
    ScopedServiceManager() { TRVServiceManager::setInstance(&manager); }
    ~ScopedServiceManager() { TRVServiceManager::setInstance(nullptr); }
    ScopedServiceManager(const ScopedServiceManager&) = delete;
    ScopedServiceManager& operator=(const ScopedServiceManager&) = delete;

    TRVServiceManager manager;
};

// A facade of the test's own, registered with a service manager of the test's own.
class FacadeFixture
{
public:
    ScopedServiceManager service;
    TRVDataControllerManager facade;
    TRVDataControllerManager::ScopedShared shared{facade};
};
