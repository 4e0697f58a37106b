#pragma once

#include "Error.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QThreadPool;
class QTimer;

namespace platform {
class HttpExchange;
}

using TRVHeaderFields = QMap<QString, QString>;

// One HTTP exchange on the calling thread's event loop, through the network
// library (platform::httpTransport). An exchange goes through connections of its
// own, or through the thread's (see sendAndWait). The completion handler is
// called exactly once per send: on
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
    static constexpr int kClosedCode = -10002;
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
    // the handler has run. For worker threads that wait for their exchange: on a
    // thread other than the application's, the engine uses the thread's own
    // manager, so that consecutive exchanges with one server reuse its connection.
    static void sendAndWait(RequestType type, const QString& url, const TRVHeaderFields& headerFields,
                            const QByteArray& body, const CompletionHandler& completionHandler);

    // True when the exchange started; false when no request could be made of the
    // URL, in which case the handler has already been called with -10000.
    bool sendRequestWithURL(const QString& url, const TRVHeaderFields& headerFields, const QByteArray& body,
                            RequestType type, CompletionHandler completionHandler);

    // The next exchange goes through the calling thread's connections (kept
    // until the thread ends, taking no cookies) instead of its own. Not for the
    // application's thread, whose end comes after the application's.
    void useThreadConnections(bool use) { m_threadConnections = use; }

    // As the application quits, the exchanges that worker threads wait for
    // break off (their handlers hear kClosedCode), and every send from then on
    // fails at once with that code: a worker must not start an exchange while
    // the application and the libraries under it are going. reopen() undoes
    // it, for tests.
    static void closeAll();
    static void reopen();
    // When the application is about to quit, `pool` drops the work it has not
    // started, every exchange is closed (closeAll) and the pool's running work
    // is waited for, so that no worker outlives the application object.
    static void endWithApplication(QThreadPool& pool);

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
    void onData(const QByteArray& part);
    void onFinished(int errorCode, const QString& errorString, bool failed);
    void onTimeout();
    void complete(const platform::Error& error, const QByteArray& data);
    void forgetExchange();
    void breakOff();

    bool m_threadConnections = false;
    std::unique_ptr<platform::HttpExchange> m_exchange;
    QTimer* m_timer = nullptr;
    QByteArray m_receivedData;
    CompletionHandler m_handler;
};
