// The network library: everything of the program that touches Qt Network.

#include "network/HttpThreadLoop.h"
#include "network/HttpTransport.h"

#include "StartupEnvironment.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThreadStorage>
#include <QThread>
#include <QUrl>
#include <QtCore/private/qeventdispatcher_glib_p.h>
#include <QtCore/private/qeventdispatcher_unix_p.h>
#include <QtCore/private/qthread_p.h>
// Qt's private network headers use the keywords this project turns off.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <QtNetwork/private/qnetworkaccessmanager_p.h>
#undef slots
#undef signals

#include <cstdio>
#include <optional>

namespace {

using platform::HttpExchange;
using platform::HttpThreadLoop;
using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpTransport;

// The network layer turns an HTTP error status into an error of its own; the
// callers tell such an answer from a failed exchange.
bool isErrorStatusOnly(QNetworkReply* reply, int status)
{
    if (status < 400)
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

// Qt's HTTP/1 connection (Qt 6.4) looks at its socket once more as soon as it
// has written a request, and when the answer is already there (a quick server,
// a busy processor) it queues a read. Qt's own Unix loop hands out, at the
// start of a turn, only the events posted before that turn; one posted while
// they are handed out waits for the next turn, after this turn's poll has
// handed out the socket's notifications. So the connection reads the whole
// answer first; the queued read then finds no request under way and closes the
// connection, and the next request opens another (on the real server, another
// handshake). The manager's HTTP thread (which Qt makes with the manager's first
// request) is therefore made here, on Qt's Unix loop with one change: each turn
// hands out posted events until no more are posted before it polls, so that such a
// queued read comes before the socket's notifications, as it does on glib's
// loop. It is made so whenever Qt would put the threads other than the main one
// on its own loop (QT_NO_GLIB, as the start-up step sets it, or
// QT_NO_THREADED_GLIB, or a glib too old for Qt). Handing the manager its thread
// writes Qt's private structures, laid out as in the release this library was
// built against: with another release loaded they are left alone
// (HttpThreadLoop.h).
class PostedEventsFirstDispatcher final : public QEventDispatcherUNIX
{
public:
    bool processEvents(QEventLoop::ProcessEventsFlags flags) override
    {
        // Until a round posts nothing more (a few rounds at most: a chain of
        // queued calls, not an event that posts itself for ever).
        QThreadData* data = QObjectPrivate::get(this)->threadData.loadRelaxed();
        for (int round = 0; round < 8 && !data->canWaitLocked(); ++round)
            QCoreApplication::sendPostedEvents();
        return QEventDispatcherUNIX::processEvents(flags);
    }
};

HttpThreadLoop httpThreadLoop()
{
    static platform::HttpThreadLoopChoice choice(QByteArrayLiteral(QT_VERSION_STR), [](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    return choice.choose(platform::StartupEnvironment::otherThreadsOnGlibsLoop(QProcessEnvironment::systemEnvironment()),
                         QEventDispatcherGlib::versionSupported(), qVersion());
}

// Not checked by the sanitizers' type check: Qt exports no type information of
// its private classes, and the check's reference to it keeps the module from loading.
__attribute__((no_sanitize("vptr"))) void makeHttpThread(QNetworkAccessManager* manager)
{
    if (httpThreadLoop() != HttpThreadLoop::MadeHere)
        return;
    auto* managerPrivate = static_cast<QNetworkAccessManagerPrivate*>(QObjectPrivate::get(manager));
    if (managerPrivate->thread)
        return;
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("QNetworkAccessManager thread"));
    thread->setEventDispatcher(new PostedEventsFirstDispatcher);
    thread->start();
    // The manager quits, waits for and deletes it as it would its own.
    managerPrivate->thread = thread;
}

QNetworkAccessManager* threadManager()
{
    static QThreadStorage<ThreadManager*> storage;
    if (!storage.hasLocalData()) {
        auto* holder = new ThreadManager;
        holder->manager = new QNetworkAccessManager;
        holder->manager->setCookieJar(new NoCookieJar(holder->manager));
        makeHttpThread(holder->manager);
        storage.setLocalData(holder);
    }
    return storage.localData()->manager;
}

QNetworkRequest buildRequest(const HttpRequest& request)
{
    QNetworkRequest built{QUrl(request.url)};
    built.setTransferTimeout(request.transferTimeoutMs);
    for (const auto& [name, value] : request.headerFields)
        built.setRawHeader(name, value);
    return built;
}

// The request this thread built last. Consecutive requests mostly go to one
// endpoint with the same header fields, and reading the URL and every field
// into a new request again costs about a tenth of a request's own work.
const QNetworkRequest& networkRequest(const HttpRequest& request)
{
    struct Last
    {
        QString url;
        QList<std::pair<QByteArray, QByteArray>> headerFields;
        int transferTimeoutMs = 0;
        QNetworkRequest built;
    };
    thread_local std::optional<Last> last;
    if (!last || last->url != request.url || last->transferTimeoutMs != request.transferTimeoutMs ||
        last->headerFields != request.headerFields)
        last = Last{request.url, request.headerFields, request.transferTimeoutMs, buildRequest(request)};
    return last->built;
}

class QtHttpExchange final : public HttpExchange
{
public:
    QtHttpExchange(const HttpRequest& request, HttpTransport::Callbacks callbacks,
                   HttpTransport::Connections connections)
        : m_callbacks(std::move(callbacks))
    {
        QNetworkAccessManager* manager = nullptr;
        if (connections == HttpTransport::Connections::Thread) {
            manager = threadManager();
        } else {
            m_ownManager = std::make_unique<QNetworkAccessManager>();
            manager = m_ownManager.get();
        }
        const QNetworkRequest& built = networkRequest(request);
        if (request.method == "POST")
            m_reply = manager->post(built, request.body);
        else if (request.body.isEmpty() && request.method == "GET")
            m_reply = manager->get(built);
        else
            m_reply = manager->sendCustomRequest(built, request.method, request.body);
        QNetworkReply* reply = m_reply;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
            if (m_callbacks.response)
                m_callbacks.response();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
            const QByteArray part = reply->readAll();
            if (m_callbacks.data)
                m_callbacks.data(part);
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finish(reply); });
    }

    ~QtHttpExchange() override
    {
        forgetReply();
        // The exchange may go from within its reply's own signal (a handler that
        // lets go of its sender): the manager, and the reply with it, go later.
        if (m_ownManager)
            m_ownManager.release()->deleteLater();
    }

private:
    void finish(QNetworkReply* reply)
    {
        const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
        HttpOutcome outcome;
        outcome.errorCode = reply->error();
        if (outcome.errorCode != QNetworkReply::NoError)
            outcome.errorString = reply->errorString();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        outcome.status = status.isValid() ? status.toInt() : 0;
        outcome.errorIsStatusOnly = outcome.errorCode != QNetworkReply::NoError && isErrorStatusOnly(reply, outcome.status);
        // Taken out first: a callback may delete this exchange.
        HttpTransport::Callbacks callbacks = std::move(m_callbacks);
        m_callbacks = {};
        forgetReply();
        if (!rest.isEmpty() && callbacks.data)
            callbacks.data(rest);
        if (callbacks.finished)
            callbacks.finished(outcome);
    }

    void forgetReply()
    {
        if (!m_reply)
            return;
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        // Disconnected first: aborting finishes the reply at once, and that must
        // reach nobody.
        reply->disconnect();
        if (reply->isRunning())
            reply->abort();
        // On a shared manager the reply would otherwise wait for the thread's
        // next exchange; an own manager takes it along when it goes.
        reply->deleteLater();
    }

    HttpTransport::Callbacks m_callbacks;
    std::unique_ptr<QNetworkAccessManager> m_ownManager;
    QPointer<QNetworkReply> m_reply;
};

class QtHttpTransport final : public HttpTransport
{
public:
    std::unique_ptr<HttpExchange> start(const HttpRequest& request, Callbacks callbacks,
                                        Connections connections) override
    {
        return std::make_unique<QtHttpExchange>(request, std::move(callbacks), connections);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::HttpTransport* trvHttpTransport()
{
    static QtHttpTransport transport;
    return &transport;
}
