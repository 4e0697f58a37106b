#include "location/HttpWebGeocoder.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace platform {

namespace {

Error failure(const QString& description)
{
    return Error(WebGeocoder::errorDomain(), -1, description);
}

// The answer a finished reply gives.
std::pair<std::optional<WebGeocodeResponse>, Error> answerOf(QNetworkReply* reply, bool timedOut)
{
    if (timedOut)
        return {std::nullopt, failure(QStringLiteral("geocode request timed out"))};
    // An HTTP status means the exchange itself worked; only the body counts then.
    const bool transportFailed = reply->error() != QNetworkReply::NoError &&
                                 !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (transportFailed)
        return {std::nullopt, failure(reply->errorString())};
    std::optional<WebGeocodeResponse> response = HttpWebGeocoder::parse(reply->readAll());
    if (!response)
        return {std::nullopt, failure(WebGeocoder::parseFailedDescription())};
    return {response, Error::success(WebGeocoder::errorDomain())};
}

} // namespace

HttpWebGeocoder::HttpWebGeocoder(QUrl serviceRoot) : m_root(std::move(serviceRoot)) {}

HttpWebGeocoder::~HttpWebGeocoder() = default;

std::unique_ptr<HttpWebGeocoder> HttpWebGeocoder::fromEnvironment()
{
    const QUrl root(qEnvironmentVariable("TRELVO_GEOCODER_URL"), QUrl::StrictMode);
    const bool usable =
        root.isValid() && (root.scheme() == QLatin1String("http") || root.scheme() == QLatin1String("https"));
    return std::make_unique<HttpWebGeocoder>(usable ? root : publicServiceRoot());
}

QUrl HttpWebGeocoder::requestUrl(const QString& queryText) const
{
    QByteArray root = m_root.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (root.endsWith('/'))
        root.chop(1);
    return QUrl::fromEncoded(
        root + "/maps/api/geocode/json?address=" + QUrl::toPercentEncoding(queryText, "+") + "&sensor=true",
        QUrl::StrictMode);
}

std::optional<WebGeocodeResponse> HttpWebGeocoder::parse(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonArray results = document.object().value(QLatin1String("results")).toArray();
    if (results.isEmpty())
        return std::nullopt;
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
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // A geocoder kept for the whole process would otherwise outlive the
        // application object, and its network objects must not.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            delete m_network;
            m_network = nullptr;
        });
    }
    QNetworkReply* reply = m_network->get(QNetworkRequest(requestUrl(text)));

    auto timedOut = std::make_shared<bool>(false);
    auto timeout = std::make_shared<Timer>();
    timeout->start(m_timeoutMs, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, timedOut, timeout, complete] {
        timeout->stop();
        reply->deleteLater();
        const auto [response, error] = answerOf(reply, *timedOut);
        complete(response, error);
    });
}

} // namespace platform
