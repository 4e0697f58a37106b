/*
 * Looks up addresses over HTTP, one entry in a map of running requests per lookup. A lookup builds
 * its query text, starts an exchange and a timer, and files both under a fresh id. The callbacks
 * hold only that id, so whichever of finish and time-out comes first takes the entry out and
 * answers, and the other finds nothing. When the application quits, the entries are dropped and
 * later lookups fail at once.
 */
#include "location/HttpWebGeocoder.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "network/HttpTransport.h"

#include <memory>

namespace platform {

// Owned by m_requests while under way, then by whichever callback took it out. Destroying it ends
// both the exchange and the timer.
struct HttpWebGeocoder::Request
{
    // Declared first, gone last: breaking the exchange off calls nothing.
    std::unique_ptr<HttpExchange> exchange;
    Timer timeout;
    QByteArray body;
    Completion complete;
};

namespace {

Error failure(const QString& description)
{
    return Error(WebGeocoder::errorDomain(), -1, description);
}

// The answer a finished request gives.
std::pair<std::optional<WebGeocodeResponse>, Error> answerOf(const HttpOutcome& outcome, const QByteArray& body,
                                                             bool timedOut)
{
    // The time-out is tested first, so its caller can pass an empty outcome and body.
    if (timedOut)
        return {std::nullopt, failure(QStringLiteral("geocode request timed out"))};
    // An HTTP status means the exchange itself worked; only the body counts then.
    if (outcome.errorCode != 0 && outcome.status == 0)
        return {std::nullopt, failure(outcome.errorString)};
    // An error code that comes with a status, say 404, still gets here; without results in its
    // body it becomes the parse failure.
    std::optional<WebGeocodeResponse> response = HttpWebGeocoder::parse(body);
    if (!response)
        return {std::nullopt, failure(WebGeocoder::parseFailedDescription())};
    return {response, Error::success(WebGeocoder::errorDomain())};
}

} // namespace

HttpWebGeocoder::HttpWebGeocoder(QUrl serviceRoot) : m_root(std::move(serviceRoot)) {}

// Defined here, where Request and HttpExchange are complete types, as the map's unique_ptr needs
// to delete them.
HttpWebGeocoder::~HttpWebGeocoder() = default;

std::unique_ptr<HttpWebGeocoder> HttpWebGeocoder::fromEnvironment()
{
    // A root that is unset, malformed or of another scheme, such as ftp, gives way to the public
    // service.
    const QUrl root(qEnvironmentVariable("TRELVO_GEOCODER_URL"), QUrl::StrictMode);
    const bool usable =
        root.isValid() && (root.scheme() == QLatin1String("http") || root.scheme() == QLatin1String("https"));
    return std::make_unique<HttpWebGeocoder>(usable ? root : publicServiceRoot());
}

QUrl HttpWebGeocoder::requestUrl(const QString& queryText) const
{
    QByteArray root = m_root.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The path added below starts with a slash, so a root ending in "/base/" gives
    // "/base/maps/api", not "/base//maps/api".
    while (root.endsWith('/'))
        root.chop(1);
    // Both parts are encoded already: "a&b" has become "a%26b", and parsing it as encoded keeps it
    // from being escaped twice.
    return QUrl::fromEncoded(
        root + "/maps/api/geocode/json?address=" + QUrl::toPercentEncoding(queryText, "+") + "&sensor=true",
        QUrl::StrictMode);
}

std::optional<WebGeocodeResponse> HttpWebGeocoder::parse(const QByteArray& body)
{
    // Malformed JSON gives a null document, whose object and results read as empty, so it ends in
    // the same nullopt as an empty list.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonArray results = document.object().value(QLatin1String("results")).toArray();
    if (results.isEmpty())
        return std::nullopt;
    // Only the first result counts; any missing level on the way down yields an undefined value,
    // caught by the next test.
    const QJsonValue location =
        results.at(0).toObject().value(QLatin1String("geometry")).toObject().value(QLatin1String("location"));
    if (!location.isObject())
        return std::nullopt;
    // A missing coordinate reads as 0; a number written as text is still read.
    const QJsonObject point = location.toObject();
    return WebGeocodeResponse{{point.value(QLatin1String("lat")).toVariant().toDouble(),
                               point.value(QLatin1String("lng")).toVariant().toDouble()}};
}

void HttpWebGeocoder::geocodeAddress(const QString& address, const QString& cityName,
                                     const QString& countryName, const QStringList& otherKeys,
                                     Completion completion, const QObject* context)
{
    const Completion complete = guarded(std::move(completion), context);
    const QString text = queryText(address, cityName, countryName, otherKeys);
    if (text.isEmpty())
        return failBlankLater(complete, this);
    HttpTransport* transport = m_quitting ? nullptr : httpTransport();
    if (!transport) {
        // Posted, so that the caller does not get its completion from inside this call.
        Scheduler::post([complete] { complete(std::nullopt, failure(QStringLiteral("no network"))); }, this);
        return;
    }
    // Made at each request; the unique connection keeps repeats from adding up.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &HttpWebGeocoder::abandonAll,
            Qt::UniqueConnection);

    // Ids are not reused, so a late callback cannot reach a newer request.
    const quint64 id = ++m_lastRequest;
    auto request = std::make_unique<Request>();
    request->complete = complete;
    HttpTransport::Callbacks callbacks;
    callbacks.response = [this, id] {
        // A further response on the same exchange starts the body afresh.
        if (Request* running = find(id))
            running->body.clear();
    };
    callbacks.data = [this, id](const QByteArray& part) {
        if (Request* running = find(id))
            running->body += part;
    };
    callbacks.finished = [this, id](const HttpOutcome& outcome) {
        // Taken out before completing, so the entry is already gone if the completion calls back
        // into this object.
        std::unique_ptr<Request> ended = take(id);
        if (!ended)
            return;
        ended->timeout.stop();
        const auto [response, error] = answerOf(outcome, ended->body, false);
        ended->complete(response, error);
    };
    request->exchange = transport->start({requestUrl(text).toString(QUrl::FullyEncoded), QByteArrayLiteral("GET"), {}, {}, 0},
                                         std::move(callbacks), HttpTransport::Connections::Own);
    request->timeout.start(m_timeoutMs, [this, id] {
        // Shared, so that the closure posted below can keep the request, and with it the running
        // timer, alive past this callback.
        std::shared_ptr<Request> ended = take(id);
        if (!ended)
            return;
        const auto [response, error] = answerOf({}, {}, true);
        ended->complete(response, error);
        // Broken off once out of this call, which is its timer's.
        Scheduler::post([ended] {}, this);
    });
    m_requests.emplace(id, std::move(request));
}

HttpWebGeocoder::Request* HttpWebGeocoder::find(quint64 id) const
{
    const auto found = m_requests.find(id);
    return found == m_requests.end() ? nullptr : found->second.get();
}

std::unique_ptr<HttpWebGeocoder::Request> HttpWebGeocoder::take(quint64 id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return nullptr;
    // Moved out first, since erasing the entry would otherwise destroy the request.
    std::unique_ptr<Request> request = std::move(found->second);
    m_requests.erase(found);
    return request;
}

// A geocoder kept for the whole process would otherwise outlive the
// application object, and its requests must not.
void HttpWebGeocoder::abandonAll()
{
    // From here on geocodeAddress answers "no network"; the requests dropped below end without
    // their completions being called.
    m_quitting = true;
    m_requests.clear();
}

} // namespace platform
