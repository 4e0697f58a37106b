/*
 * Listens on the local machine and decides the answer to each request its connections read. start
 * opens and seeds the store before it listens; acceptConnections then makes a Connection per
 * socket, which calls respond. Debug, picture, geocoding and page requests are answered there
 * directly, while a decoded POST goes on to answerCall, which logs it, looks up a fault, runs the
 * handler against the store and encodes the envelope. The resulting Outcome also tells the
 * connection whether to delay, hold, cut or close, and held replies wait in m_releases for
 * releaseHeld.
 */
#include "server/DevServer.h"

#include "Logging.h"
#include "handlers/Envelope.h"
#include "handlers/GoodsMedia.h"
#include "handlers/Geocoding.h"
#include "handlers/RegionTexts.h"
#include "seed/SamplePages.h"
#include "seed/SamplePictures.h"
#include "seed/Seed.h"
#include "server/Connection.h"
#include "server/DebugEndpoints.h"
#include "store/Store.h"
#include "wire/HeaderFields.h"
#include "wire/WireCodec.h"

#include <utility>

#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace devserver {

namespace {

// Bytes that read as neither Base64, nor escapes, nor UTF-8, nor JSON.
const QByteArray kGarbage = QByteArray("\x00\xff<html>%ZZ not a reply \xfe", 26);

// Collects the protocol fields the request carries. The test is for null, not for empty, so a
// field with an empty but non-null value still enters the map.
QMap<QString, QString> protocolHeaders(const HttpRequest& request)
{
    QMap<QString, QString> headers;
    for (const QString& field : protocolHeaderFields()) {
        const QByteArray value = request.header(field.toLatin1());
        if (!value.isNull())
            headers.insert(field, QString::fromUtf8(value));
    }
    return headers;
}

// Without a picture the answer is a 404 whose content type stays that of plain text; the picture
// type is set only when there are bytes to go with it.
Outcome pictureOutcome(const std::optional<QByteArray>& picture, const QByteArray& contentType)
{
    HttpResponse response = HttpResponse::text(picture ? 200 : 404, picture.value_or("no such picture\n"));
    if (picture)
        response.contentType = contentType;
    return Outcome{Outcome::Action::Reply, response, 0, false};
}

} // namespace

// The config is moved into m_config, so the log capacity has to be read from the member and not
// from the parameter. This relies on m_config being declared before m_log.
DevServer::DevServer(ServerConfig config, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_store(std::make_unique<Store>()),
      m_methods(standardMethods()), m_log(m_config.logCapacity)
{
}

DevServer::~DevServer()
{
    // Connections reach back into this object while they go: end them first.
    const QList<Connection*> connections = findChildren<Connection*>(Qt::FindDirectChildrenOnly);
    // Left to the QObject destructor, they would be deleted after the members of this class, and
    // each Connection destructor still writes to m_held and m_connections.
    qDeleteAll(connections);
}

// Each stage needs the one before it: folder, store, seed, listener. The first that fails leaves
// its reason in m_error and returns false.
bool DevServer::start(quint16 port)
{
    QString folder = m_config.dataDir;
    if (folder.isEmpty()) {
        // Kept as a member because QTemporaryDir removes its folder when destroyed, and the store
        // needs the folder for as long as the server runs.
        m_tempDir = std::make_unique<QTemporaryDir>();
        if (!m_tempDir->isValid()) {
            m_error = QStringLiteral("cannot create a temporary data folder");
            return false;
        }
        folder = m_tempDir->path();
    }
    if (!m_store->open(folder)) {
        m_error = QStringLiteral("cannot open the store in %1: %2").arg(folder, m_store->errorString());
        return false;
    }
    // Seeding is finished before the listener opens, so no client can see half of the sample data.
    if (m_config.seed && !seedStore(*m_store)) {
        m_error = QStringLiteral("cannot seed the store: %1").arg(m_store->errorString());
        return false;
    }
    m_listener = new QTcpServer(this);
    // Bound to the loopback address only, so other machines cannot connect. Port 0 lets the system
    // choose a free one, which port() then reports.
    if (!m_listener->listen(QHostAddress::LocalHost, port)) {
        m_error = QStringLiteral("cannot listen on port %1: %2").arg(port).arg(m_listener->errorString());
        return false;
    }
    connect(m_listener, &QTcpServer::newConnection, this, &DevServer::acceptConnections);
    return true;
}

quint16 DevServer::port() const { return m_listener ? m_listener->serverPort() : 0; }

QString DevServer::rootUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }

QString DevServer::dataDir() const { return QFileInfo(m_store->filePath()).absolutePath(); }

// One newConnection signal may stand for several waiting sockets, hence the loop. Beyond the limit
// a socket is aborted without any HTTP reply.
void DevServer::acceptConnections()
{
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        if (openConnections() >= m_config.maxConnections) {
            qCWarning(lcDevServer) << "too many connections; closing a new one";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // No pointer is kept: the connection becomes a child of this server and deletes itself
        // when its socket goes.
        new Connection(socket, this);
    }
}

// Logs a refusal and records it for /_debug/rejections; sending the reply is left to the caller.
// An empty path, as Connection passes for a request that did not parse, shows as "-" in the log
// output.
void DevServer::refuse(const QByteArray& path, int status, const QString& reason)
{
    qCWarning(lcDevServer).noquote() << status << (path.isEmpty() ? QStringLiteral("-") : QString::fromUtf8(path))
                                     << reason;
    m_log.reject(Rejection{0, status, QString::fromUtf8(path), reason});
}

// The order of the tests matters: /_debug/ comes before the check for POST so that its own verbs,
// DELETE among them, get through. What matches no earlier test and is not a POST gets 404 for GET
// and 405 for other verbs.
Outcome DevServer::respond(const HttpRequest& request)
{
    const QByteArray path = request.path();
    if (path.startsWith("/_debug/"))
        return Outcome{Outcome::Action::Reply, debugResponse(*this, request), 0, false};
    if (request.method == "GET" && path.startsWith("/media/"))
        return pictureOutcome(goodsPicture(*m_store, path), "image/jpeg");
    if (request.method == "GET" && path == "/maps/api/geocode/json") {
        HttpResponse response = HttpResponse::text(200, geocodeAnswer(request.query()));
        response.contentType = "application/json; charset=utf-8";
        return Outcome{Outcome::Action::Reply, response, 0, false};
    }
    if (request.method == "GET" && path.startsWith("/img/"))
        return pictureOutcome(servedPicture(path), "image/png");
    if (request.method == "GET" && (path.startsWith("/pages/") || path.startsWith("/appTrv/pages/") || path.startsWith("/mobile/") ||
                                    path.startsWith("/share/"))) {
        const std::optional<QByteArray> page = servedPage(path, request.query());
        HttpResponse response = HttpResponse::text(page ? 200 : 404, page.value_or("no such page\n"));
        if (page)
            response.contentType = "text/html; charset=utf-8";
        return Outcome{Outcome::Action::Reply, response, 0, false};
    }
    if (request.method != "POST") {
        const int status = request.method == "GET" ? 404 : 405;
        return Outcome{Outcome::Action::Reply, HttpResponse::text(status, "the endpoint takes POST\n"), 0, false};
    }

    const DecodedCall call = WireCodec::decodeRequest(request.body);
    QString refusal = call.error;
    if (call.ok) {
        // A method missing from the table is not refused here; it goes on to answerCall and gets a
        // failure envelope. A known one must match its entry: if the entry says enciphered and the
        // body came plain, the call is refused, and the reverse too.
        const MethodEntry* entry = m_methods.find(call.method);
        if (entry && entry->enciphered != call.enciphered)
            refusal = entry->enciphered ? QStringLiteral("%1 must be sent enciphered").arg(call.method)
                                        : QStringLiteral("%1 must be sent without the cipher").arg(call.method);
    }
    if (!refusal.isEmpty()) {
        refuse(path, 400, refusal);
        // The framing is intact and the connection could go on, but a client
        // that sent this is confused: it starts afresh on a new connection.
        return Outcome{Outcome::Action::Reply, HttpResponse::text(400, "bad request: " + refusal.toUtf8() + '\n'), 0,
                       true};
    }
    return answerCall(request, call);
}

// Answers a call that decoded well. It is recorded before any fault is looked at, so calls that
// are cut off or answered with garbage show in the request log as well.
Outcome DevServer::answerCall(const HttpRequest& request, const DecodedCall& decoded)
{
    const QMap<QString, QString> headers = protocolHeaders(request);
    m_log.record(ReceivedRequest{0, QString::fromUtf8(request.path()), decoded.method, decoded.json,
                                 decoded.hasParams, decoded.params, headers, decoded.enciphered});

    const Fault fault = m_faults.faultFor(decoded.method);
    if (m_config.logRequests) {
        const QString shown = fault.kind == Fault::Kind::None ? decoded.method
                                                              : decoded.method + QStringLiteral(" (") + fault.toString() + u')';
        qCInfo(lcDevServer).noquote() << "POST" << request.path() << shown;
    }
    // These three faults return before the handler runs, so the store is left as it was. The other
    // kinds go on and take effect further down.
    switch (fault.kind) {
    case Fault::Kind::Close:
        return Outcome{Outcome::Action::Close, {}, 0, true};
    case Fault::Kind::Garbage:
        return Outcome{Outcome::Action::Reply, HttpResponse::text(200, kGarbage), 0, false};
    case Fault::Kind::Empty:
        return Outcome{Outcome::Action::Reply, HttpResponse::text(200, QByteArray()), 0, false};
    default:
        break;
    }

    // Bundles what a handler may need from the request, with the server root as this client
    // reached it and the configured day.
    const Call call{decoded.method, decoded.params, headers, QString::fromUtf8(request.path()),
                    serverRootFor(request), m_config.today};
    const MethodEntry* entry = m_methods.find(decoded.method);
    // An expired login is refused before the method runs, as the company's server refuses it.
    const QJsonObject envelope = inCallersScript(
        fault.kind == Fault::Kind::Expired
            ? Envelope::failure(QStringLiteral("登录已失效，请重新登录"), Envelope::kLoginExpired)
        : entry ? entry->handler(call, *m_store)
                : Envelope::failure(QStringLiteral("暂不支持的服务：%1").arg(decoded.method), Envelope::kUnknownMethod),
        call);
    const QByteArray json = QJsonDocument(envelope).toJson(QJsonDocument::Compact);

    // Failure envelopes also travel with HTTP status 200. The reply is enciphered exactly when the
    // request was, and only the Unescaped fault turns the escaping off.
    Outcome outcome;
    outcome.response = HttpResponse::text(
        200, WireCodec::encodeReply(json, decoded.enciphered, fault.kind != Fault::Kind::Unescaped));
    // Only the status changes; the handler has run and the body is the usual one.
    if (fault.kind == Fault::Kind::Status)
        outcome.response.status = fault.value;
    // The waiting is done by Connection, by timer for a delay and through holdUntilReleased for a
    // hold. In both cases the handler has already run, so its effect on the store shows before the
    // client has its reply.
    if (fault.kind == Fault::Kind::Delay)
        outcome.delayMs = fault.value;
    outcome.held = fault.kind == Fault::Kind::Hold;
    if (fault.kind == Fault::Kind::Half) {
        outcome.action = Outcome::Action::HalfThenClose;
        outcome.closeAfter = true;
    }
    return outcome;
}

QString DevServer::serverRootFor(const HttpRequest& request) const
{
    // URLs in replies name the server as the client reached it; a host header
    // that is not a plain host[:port] is not copied into them.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    const QString host = QString::fromLatin1(request.header("Host"));
    if (plainHost.match(host).hasMatch())
        return QStringLiteral("http://%1/").arg(host);
    return rootUrl();
}

// Stores the callback until releaseHeld. The QPointer turns null if the holder is deleted first;
// the callback uses its connection through a bare pointer and must not run after that.
void DevServer::holdUntilReleased(QObject* holder, std::function<void()> send)
{
    m_releases.append({QPointer<QObject>(holder), std::move(send)});
}

// Called from another thread, invokeMethod queues the work to this object's own thread, where the
// sockets live; from the same thread it runs at once.
void DevServer::releaseHeld()
{
    QMetaObject::invokeMethod(this, [this] {
        // The list is emptied before the callbacks run, because send goes on to the next buffered
        // request, which may be held in turn and append to m_releases. Such a new entry waits for
        // the next release.
        const auto releases = std::exchange(m_releases, {});
        for (const auto& [holder, send] : releases)
            if (holder)
                send();
    });
}

} // namespace devserver
