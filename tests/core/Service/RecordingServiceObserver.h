#pragma once

#include "Service/TRVHttpRequestDelegate.h"
#include "Service/TRVServiceDelegate.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QVariantMap>

#include <functional>
#include <vector>

// One answer as a test double heard it.
struct HeardAnswer
{
    QString name; // the answer's name without "TRVHttpService_"
    platform::Error error;
    QVariantMap result;
    bool onMainThread = false;
};

inline bool isMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// An observer of the service manager that records every answer it hears; made
// from the one list of answers, so it hears all of them.
class RecordingServiceObserver : public TRVServiceDelegate
{
public:
    std::vector<HeardAnswer> heard;
    std::vector<std::pair<QString, QString>> pictures; // (url, path)
    std::function<void(const HeardAnswer&)> onHeard;

#define TRV_RECORD_SERVICE_ANSWER(name)                                                          \
    void TRVHttpService_##name(const platform::Error& error, const QVariantMap& result) override \
    {                                                                                            \
        record(QStringLiteral(#name), error, result);                                            \
    }
    TRV_SERVICE_ANSWERS(TRV_RECORD_SERVICE_ANSWER)
#undef TRV_RECORD_SERVICE_ANSWER

    void TRVHttpService_OnRecieveImage(const QString& url, const QString& path) override
    {
        pictures.emplace_back(url, path);
    }

private:
    void record(const QString& name, const platform::Error& error, const QVariantMap& result)
    {
        heard.push_back({name, error, result, isMainThread()});
        if (onHeard)
            onHeard(heard.back());
    }
};

// A request target that records every answer handed to it.
class RecordingRequestTarget : public TRVHttpRequestDelegate
{
public:
    std::vector<HeardAnswer> heard;

#define TRV_RECORD_REQUEST_ANSWER(name)                                      \
    void TRVHttpService_##name(const TRVHttpAnswer& answer) override         \
    {                                                                        \
        heard.push_back({QStringLiteral(#name), answer.error, answer.dictionary, isMainThread()}); \
    }
    TRV_SERVICE_ANSWERS(TRV_RECORD_REQUEST_ANSWER)
#undef TRV_RECORD_REQUEST_ANSWER
};
