#include "Service/details/TRVHttpEngine.h"

#include "network/HttpTransport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <optional>

using platform::Error;
using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpTransport;

const QString TRVHttpEngine::kErrorDomain = QStringLiteral("HttpEngine");
// The network layer's name: its codes are handed on as they are.
const QString TRVHttpEngine::kTransportErrorDomain = QStringLiteral("QNetworkReply");

namespace {

std::atomic<qint64> requestTimeout{TRVHttpEngine::kDefaultRequestTimeoutMs};
std::atomic<qint64> inactivityTimeout{TRVHttpEngine::kDefaultInactivityTimeoutMs};

bool makesRequest(const QString& url)
{
    // Consecutive exchanges mostly go to one endpoint: its URL is read once.
    thread_local QString lastValid;
    if (!url.isEmpty() && url == lastValid)
        return true;
    const QUrl target(url, QUrl::StrictMode);
    if (url.isEmpty() || !target.isValid() || target.isRelative() || target.host().isEmpty())
        return false;
    lastValid = url;
    return true;
}

using HeaderBytes = QList<std::pair<QByteArray, QByteArray>>;

HeaderBytes headerBytes(const TRVHeaderFields& headerFields, TRVHttpEngine::RequestType type)
{
    // Consecutive requests mostly carry the one map of fields the service
    // manager keeps while their sources stay (shared, not copied): the bytes
    // made of it last are kept by the thread.
    struct Last
    {
        TRVHeaderFields fields;
        TRVHttpEngine::RequestType type = TRVHttpEngine::Post;
        HeaderBytes bytes;
    };
    thread_local std::optional<Last> last;
    if (last && last->type == type && last->fields.isSharedWith(headerFields))
        return last->bytes;
    HeaderBytes bytes;
    bytes.reserve(headerFields.size() + 1);
    // The type every form post gets by default, said here so that the network
    // layer need not guess (and warn); a caller's own field replaces it.
    const QString contentType = QStringLiteral("Content-Type");
    const auto isContentType = [&contentType](const QString& name) {
        return name.compare(contentType, Qt::CaseInsensitive) == 0;
    };
    if (type == TRVHttpEngine::Post && std::none_of(headerFields.keyBegin(), headerFields.keyEnd(), isContentType))
        bytes.append({contentType.toLatin1(), QByteArrayLiteral("application/x-www-form-urlencoded")});
    // An empty value is still sent: a null one would remove the field.
    for (auto it = headerFields.cbegin(); it != headerFields.cend(); ++it)
        bytes.append({it.key().toUtf8(), it.value().isEmpty() ? QByteArray("") : it.value().toUtf8()});
    last = Last{headerFields, type, bytes};
    return bytes;
}

HttpRequest requestFor(const QString& url, const TRVHeaderFields& headerFields, TRVHttpEngine::RequestType type,
                       const QByteArray& body)
{
    HttpRequest request;
    request.url = url;
    request.method = type == TRVHttpEngine::Post ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET");
    request.body = body;
    request.transferTimeoutMs = static_cast<int>(requestTimeout.load());
    request.headerFields = headerBytes(headerFields, type);
    return request;
}

// The exchanges worker threads wait for, so that the application's end can
// break them off; and whether it has.
struct Waiting
{
    QMutex lock;
    QSet<TRVHttpEngine*> engines;
    std::atomic<bool> closed{false};
};

Waiting& waiting()
{
    static Waiting instance;
    return instance;
}

// Long enough for any exchange to take its break-off; an end that does not
// come by then is not waited for.
constexpr int kQuitWaitMs = 10'000;

Q_LOGGING_CATEGORY(lcHttp, "trelvo.http")

bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

} // namespace

TRVHttpEngine::TRVHttpEngine(QObject* parent) : QObject(parent) {}

TRVHttpEngine::~TRVHttpEngine() { clear(); }

void TRVHttpEngine::setTimeouts(qint64 requestTimeoutMs, qint64 inactivityTimeoutMs)
{
    requestTimeout = requestTimeoutMs;
    inactivityTimeout = inactivityTimeoutMs;
}

qint64 TRVHttpEngine::requestTimeoutMs() { return requestTimeout; }

qint64 TRVHttpEngine::inactivityTimeoutMs() { return inactivityTimeout; }

bool TRVHttpEngine::sendRequestByPostWithURL(const QString& url, const TRVHeaderFields& headerFields,
                                             const QByteArray& body, CompletionHandler completionHandler)
{
    return sendOnNewEngine(Post, url, headerFields, body, std::move(completionHandler));
}

bool TRVHttpEngine::sendRequestByGetWithURL(const QString& url, const TRVHeaderFields& headerFields,
                                            const QByteArray& body, CompletionHandler completionHandler)
{
    return sendOnNewEngine(Get, url, headerFields, body, std::move(completionHandler));
}

bool TRVHttpEngine::sendOnNewEngine(RequestType type, const QString& url, const TRVHeaderFields& headerFields,
                                    const QByteArray& body, CompletionHandler completionHandler)
{
    auto* engine = new TRVHttpEngine;
    return engine->sendRequestWithURL(url, headerFields, body, type,
                                      [engine, handler = std::move(completionHandler)](const Error& error,
                                                                                       const QByteArray& data) {
                                          engine->deleteLater();
                                          if (handler)
                                              handler(error, data);
                                      });
}

void TRVHttpEngine::sendAndWait(RequestType type, const QString& url, const TRVHeaderFields& headerFields,
                                const QByteArray& body, const CompletionHandler& completionHandler)
{
    // The engine lives on this stack frame, so it and its exchange end on this
    // thread, which may be a pool thread whose loop never turns again.
    QEventLoop loop;
    TRVHttpEngine engine;
    const bool worker = !onApplicationThread();
    engine.useThreadConnections(worker);
    bool done = false;
    if (worker) {
        const QMutexLocker locker(&waiting().lock);
        waiting().engines.insert(&engine);
    }
    engine.sendRequestWithURL(url, headerFields, body, type, [&](const Error& error, const QByteArray& data) {
        if (completionHandler)
            completionHandler(error, data);
        done = true;
        loop.quit();
    });
    while (!done)
        loop.exec();
    if (worker) {
        const QMutexLocker locker(&waiting().lock);
        waiting().engines.remove(&engine);
    }
    // The reply went with deleteLater(); on the thread's connections it would
    // otherwise wait for the thread's next exchange.
    engine.clear();
    if (worker)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TRVHttpEngine::closeAll()
{
    Waiting& all = waiting();
    const QMutexLocker locker(&all.lock);
    all.closed = true;
    // Each on its own thread, whose loop the waiting exchange turns; a call
    // to an engine gone by then is dropped.
    for (TRVHttpEngine* engine : std::as_const(all.engines))
        QMetaObject::invokeMethod(engine, [engine] { engine->breakOff(); }, Qt::QueuedConnection);
}

void TRVHttpEngine::reopen() { waiting().closed = false; }

void TRVHttpEngine::endWithApplication(QThreadPool& pool)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QObject::connect(application, &QCoreApplication::aboutToQuit, &pool, [&pool] {
        pool.clear();
        closeAll();
        if (!pool.waitForDone(kQuitWaitMs))
            qCWarning(lcHttp) << "exchanges still running as the application quits";
    });
}

void TRVHttpEngine::breakOff()
{
    if (!m_handler)
        return;
    clearTimer();
    forgetExchange();
    complete(Error(kErrorDomain, kClosedCode, QStringLiteral("the application is quitting")), {});
}

bool TRVHttpEngine::sendRequestWithURL(const QString& url, const TRVHeaderFields& headerFields, const QByteArray& body,
                                       RequestType type, CompletionHandler completionHandler)
{
    clear();
    m_handler = std::move(completionHandler);

    if (waiting().closed) {
        complete(Error(kErrorDomain, kClosedCode, QStringLiteral("the application is quitting")), {});
        clear();
        return false;
    }
    HttpTransport* transport = makesRequest(url) ? platform::httpTransport() : nullptr;
    if (!transport) {
        complete(Error(kErrorDomain, kInitFailedCode, QStringLiteral("init http engine failed")), {});
        clear();
        return false;
    }

    m_receivedData.clear();
    HttpTransport::Callbacks callbacks;
    callbacks.response = [this] { onResponse(); };
    callbacks.data = [this](const QByteArray& part) { onData(part); };
    callbacks.finished = [this](const HttpOutcome& outcome) {
        // For this engine an answer with an error status is still an answer: its
        // body is handed on as a success. Only failures of the exchange are errors.
        const bool failed = outcome.errorCode != 0 && !outcome.errorIsStatusOnly;
        onFinished(outcome.errorCode, outcome.errorString, failed);
    };
    m_exchange = transport->start(requestFor(url, headerFields, type, body), std::move(callbacks),
                                  m_threadConnections ? HttpTransport::Connections::Thread
                                                      : HttpTransport::Connections::Own);
    resetTimer();
    return true;
}

void TRVHttpEngine::clear()
{
    m_receivedData.clear();
    m_handler = nullptr;
    clearTimer();
    forgetExchange();
}

void TRVHttpEngine::forgetExchange() { m_exchange.reset(); }

void TRVHttpEngine::clearTimer()
{
    if (m_timer)
        m_timer->stop();
}

void TRVHttpEngine::resetTimer()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &TRVHttpEngine::onTimeout);
    }
    m_timer->start(static_cast<int>(inactivityTimeout.load()));
}

void TRVHttpEngine::onResponse()
{
    // A redirect or a second response discards what came before.
    resetTimer();
    m_receivedData.clear();
}

void TRVHttpEngine::onData(const QByteArray& part)
{
    resetTimer();
    m_receivedData += part;
}

void TRVHttpEngine::onFinished(int errorCode, const QString& errorString, bool failed)
{
    clearTimer();
    const Error error = failed ? Error(kTransportErrorDomain, errorCode, errorString) : Error::success(kErrorDomain);
    const QByteArray data = failed ? QByteArray() : m_receivedData;
    // The exchange goes later: this is its own call.
    std::unique_ptr<platform::HttpExchange> finished = std::move(m_exchange);
    complete(error, data);
}

void TRVHttpEngine::onTimeout()
{
    forgetExchange();
    complete(Error(kErrorDomain, kTimeoutCode, QStringLiteral("http engine is timeout")), {});
}

void TRVHttpEngine::complete(const Error& error, const QByteArray& data)
{
    // Taken out before the call: whatever the handler or a late event does, it runs once.
    CompletionHandler handler = std::exchange(m_handler, nullptr);
    if (handler)
        handler(error, data);
}
