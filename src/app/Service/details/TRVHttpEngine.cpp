#include "Service/details/TRVHttpEngine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <optional>

using platform::Error;

const QString TRVHttpEngine::kErrorDomain = QStringLiteral("HttpEngine");
const QString TRVHttpEngine::kTransportErrorDomain = QStringLiteral("QNetworkReply");

namespace {

std::atomic<qint64> requestTimeout{TRVHttpEngine::kDefaultRequestTimeoutMs};
std::atomic<qint64> inactivityTimeout{TRVHttpEngine::kDefaultInactivityTimeoutMs};

// The network layer turns an HTTP error status into an error of its own, but
// for this engine a reply with an error status is still a reply: its body is
// handed on as a success. Only failures of the transport itself are errors.
bool isErrorStatusOnly(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() < 400)
        return false;
    const int code = reply->error();
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError)
        || (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError)
        || code == QNetworkReply::ProtocolInvalidOperationError
        || code == QNetworkReply::ProxyAuthenticationRequiredError;
}

// Takes no cookie: with a manager shared by consecutive exchanges, what one
// answer sets must not be sent with the next request.
class NoCookieJar final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// A thread's manager, deleted with the thread's storage while the thread is
// still there to take the manager's last deferred deletions.
struct ThreadManager
{
    QNetworkAccessManager* manager = nullptr;

    ThreadManager() = default;
    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;
    ~ThreadManager()
    {
        delete manager;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QThreadStorage<ThreadManager*>& threadManagers()
{
    static QThreadStorage<ThreadManager*> storage;
    return storage;
}

QNetworkRequest buildRequest(const QUrl& target, const TRVHeaderFields& headerFields, TRVHttpEngine::RequestType type,
                             qint64 transferTimeoutMs)
{
    QNetworkRequest request(target);
    request.setTransferTimeout(static_cast<int>(transferTimeoutMs));
    // The type every form post gets by default, said here so that the network
    // layer need not guess (and warn); a caller's own field replaces it.
    if (type == TRVHttpEngine::Post)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // An empty value is still sent: a null one would remove the field.
    for (auto it = headerFields.cbegin(); it != headerFields.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().isEmpty() ? QByteArray("") : it.value().toUtf8());
    return request;
}

// The request this thread built last. Consecutive requests mostly go to one
// endpoint with the same header fields, and reading the URL and every field
// into a new request again costs about a tenth of a request's own work.
struct LastRequest
{
    QString url;
    TRVHeaderFields headerFields;
    TRVHttpEngine::RequestType type = TRVHttpEngine::Post;
    qint64 transferTimeoutMs = 0;
    QNetworkRequest request;
};

// The request an exchange sends; none when the URL makes no request.
std::optional<QNetworkRequest> requestFor(const QString& url, const TRVHeaderFields& headerFields,
                                          TRVHttpEngine::RequestType type)
{
    thread_local std::optional<LastRequest> last;
    const qint64 transferTimeoutMs = requestTimeout.load();
    if (last && last->url == url && last->type == type && last->transferTimeoutMs == transferTimeoutMs &&
        last->headerFields == headerFields)
        return last->request;
    const QUrl target(url, QUrl::StrictMode);
    if (url.isEmpty() || !target.isValid() || target.isRelative() || target.host().isEmpty())
        return std::nullopt;
    last = LastRequest{url, headerFields, type, transferTimeoutMs, buildRequest(target, headerFields, type, transferTimeoutMs)};
    return last->request;
}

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
    // The engine lives on this stack frame, so it and its network access manager
    // end on this thread, which may be a pool thread whose loop never turns again.
    QEventLoop loop;
    TRVHttpEngine engine;
    const bool worker = !onApplicationThread();
    if (worker)
        engine.setNetworkAccessManager(threadManager());
    bool done = false;
    engine.sendRequestWithURL(url, headerFields, body, type, [&](const Error& error, const QByteArray& data) {
        if (completionHandler)
            completionHandler(error, data);
        done = true;
        loop.quit();
    });
    while (!done)
        loop.exec();
    // The reply went with deleteLater(); on a shared manager it would otherwise
    // wait for the thread's next exchange.
    engine.clear();
    if (worker)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QNetworkAccessManager* TRVHttpEngine::threadManager()
{
    QThreadStorage<ThreadManager*>& storage = threadManagers();
    if (!storage.hasLocalData()) {
        auto* holder = new ThreadManager;
        holder->manager = new QNetworkAccessManager;
        holder->manager->setCookieJar(new NoCookieJar(holder->manager));
        storage.setLocalData(holder);
    }
    return storage.localData()->manager;
}

void TRVHttpEngine::setNetworkAccessManager(QNetworkAccessManager* manager) { m_sharedManager = manager; }

bool TRVHttpEngine::sendRequestWithURL(const QString& url, const TRVHeaderFields& headerFields, const QByteArray& body,
                                       RequestType type, CompletionHandler completionHandler)
{
    clear();
    m_handler = std::move(completionHandler);

    const std::optional<QNetworkRequest> request = requestFor(url, headerFields, type);
    if (!request) {
        complete(Error(kErrorDomain, kInitFailedCode, QStringLiteral("init http engine failed")), {});
        clear();
        return false;
    }

    QNetworkAccessManager* manager = m_sharedManager;
    if (!manager) {
        if (!m_ownManager)
            m_ownManager = new QNetworkAccessManager(this);
        manager = m_ownManager;
    }
    m_receivedData.clear();
    if (type == Post)
        m_reply = manager->post(*request, body);
    else if (body.isEmpty())
        m_reply = manager->get(*request);
    else
        m_reply = manager->sendCustomRequest(*request, QByteArrayLiteral("GET"), body);

    connect(m_reply, &QNetworkReply::metaDataChanged, this, &TRVHttpEngine::onResponse);
    connect(m_reply, &QNetworkReply::readyRead, this, &TRVHttpEngine::onData);
    connect(m_reply, &QNetworkReply::finished, this, &TRVHttpEngine::onFinished);
    resetTimer();
    return true;
}

void TRVHttpEngine::clear()
{
    m_receivedData.clear();
    m_handler = nullptr;
    clearTimer();
    forgetReply();
}

void TRVHttpEngine::forgetReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Disconnected first: aborting finishes the reply at once, and that must not
    // reach a handler a second time.
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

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

void TRVHttpEngine::onData()
{
    resetTimer();
    if (m_reply)
        m_receivedData += m_reply->readAll();
}

void TRVHttpEngine::onFinished()
{
    clearTimer();
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (reply->isOpen())
        m_receivedData += reply->readAll();
    const bool failed = reply->error() != QNetworkReply::NoError && !isErrorStatusOnly(reply);
    const Error error = failed ? Error(kTransportErrorDomain, reply->error(), reply->errorString())
                               : Error::success(kErrorDomain);
    const QByteArray data = failed ? QByteArray() : m_receivedData;
    forgetReply();
    complete(error, data);
}

void TRVHttpEngine::onTimeout()
{
    forgetReply();
    complete(Error(kErrorDomain, kTimeoutCode, QStringLiteral("http engine is timeout")), {});
}

void TRVHttpEngine::complete(const Error& error, const QByteArray& data)
{
    // Taken out before the call: whatever the handler or a late event does, it runs once.
    CompletionHandler handler = std::exchange(m_handler, nullptr);
    if (handler)
        handler(error, data);
}
