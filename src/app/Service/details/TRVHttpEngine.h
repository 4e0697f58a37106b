#pragma once

#include "Error.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

using TRVHeaderFields = QMap<QString, QString>;

// One HTTP exchange on the calling thread's event loop, with its own network
// access manager. The completion handler is called exactly once per send: on
// completion, on a transport failure, after the inactivity time-out, or at once
// when no request could be made of the URL.
//
// Two limits work side by side: the request's own transfer time-out (125 s
// without a byte moving; a transport error) and the engine's inactivity timer
// (126 s without a response or data; -10001), restarted by every response and
// every chunk. Tests shorten both with setTimeouts().
class TRVHttpEngine final : public QObject
{
    Q_OBJECT

public:
    using CompletionHandler = std::function<void(const platform::Error& error, const QByteArray& data)>;
    enum RequestType { Get = 0, Post = 1 };

    static const QString kErrorDomain;           // "HttpEngine"
    static const QString kTransportErrorDomain;  // the network layer's own errors
    static constexpr int kInitFailedCode = -10000;
    static constexpr int kTimeoutCode = -10001;
    static constexpr qint64 kDefaultRequestTimeoutMs = 125'000;
    static constexpr qint64 kDefaultInactivityTimeoutMs = 126'000;

    explicit TRVHttpEngine(QObject* parent = nullptr);
    ~TRVHttpEngine() override;

    // A new engine on the calling thread that sends and deletes itself (later)
    // once its handler has run. Answers what the send answers.
    static bool sendRequestByPostWithURL(const QString& url, const TRVHeaderFields& headerFields, const QByteArray& body,
                                         CompletionHandler completionHandler);
    static bool sendRequestByGetWithURL(const QString& url, const TRVHeaderFields& headerFields, const QByteArray& body,
                                        CompletionHandler completionHandler);

    // Sends through a new engine and keeps this thread's event loop turning until
    // the handler has run. For worker threads that wait for their exchange.
    static void sendAndWait(RequestType type, const QString& url, const TRVHeaderFields& headerFields,
                            const QByteArray& body, const CompletionHandler& completionHandler);

    // True when the exchange started; false when no request could be made of the
    // URL, in which case the handler has already been called with -10000.
    bool sendRequestWithURL(const QString& url, const TRVHeaderFields& headerFields, const QByteArray& body,
                            RequestType type, CompletionHandler completionHandler);

    // Forgets the data and the handler, stops the timer and cancels the exchange.
    void clear();
    void clearTimer();
    void resetTimer();

    static void setTimeouts(qint64 requestTimeoutMs, qint64 inactivityTimeoutMs);
    static qint64 requestTimeoutMs();
    static qint64 inactivityTimeoutMs();

private:
    static bool sendOnNewEngine(RequestType type, const QString& url, const TRVHeaderFields& headerFields,
                                const QByteArray& body, CompletionHandler completionHandler);
    void onResponse();
    void onData();
    void onFinished();
    void onTimeout();
    void complete(const platform::Error& error, const QByteArray& data);
    void forgetReply();

    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_timer = nullptr;
    QByteArray m_receivedData;
    CompletionHandler m_handler;
};
