/*
 * Asks the geocoding service for an address and hands the first position found to the caller's
 * completion. One request runs at a time, held in m_reply, and a new one silently drops the old.
 * Failures of the network and of the answer's content both end as an empty position.
 */
#include "MapServices/TRVGeocoder.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {
int gGeocoderTimeoutMs = 0;
} // namespace

void TRVGeocoder::setTimeoutMs(int ms) { gGeocoderTimeoutMs = ms; }

// Zero and negative settings both mean the default of 15000 ms.
int TRVGeocoder::timeoutMs() { return gGeocoderTimeoutMs > 0 ? gGeocoderTimeoutMs : DefaultTimeoutMs; }

QString TRVGeocoder::serviceUrl()
{
    return TRVSystemURLPersistentData::builtInServerRoot() + QStringLiteral("maps/api/geocode/json");
}

TRVGeocoder::TRVGeocoder(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

TRVGeocoder::~TRVGeocoder()
{
    // Disconnect before abort: abort() emits finished, which would otherwise run the completion
    // while the geocoder is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void TRVGeocoder::geocodeAddress(const QString& address, Completion completion)
{
    // The superseded request is disconnected first, so its completion is never called.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    QUrl url(serviceUrl());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("address"), address);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs());
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, completion = std::move(completion)] {
        reply->deleteLater();
        // Cleared before the completion runs, so that isRunning() is already false there and the
        // completion may start another request.
        if (m_reply == reply)
            m_reply = nullptr;
        const bool ok = reply->error() == QNetworkReply::NoError;
        completion(ok ? positionOf(reply->readAll()) : std::nullopt);
    });
}

std::optional<platform::GeoCoordinate> TRVGeocoder::positionOf(const QByteArray& answer)
{
    // Text that is not JSON gives an empty object, which fails the status check below.
    const QJsonObject root = QJsonDocument::fromJson(answer).object();
    if (root.value(QStringLiteral("status")).toString() != QLatin1String("OK"))
        return std::nullopt;
    const QJsonArray results = root.value(QStringLiteral("results")).toArray();
    if (results.isEmpty())
        return std::nullopt;
    const QJsonObject location =
        results.first().toObject().value(QStringLiteral("geometry")).toObject().value(QStringLiteral("location")).toObject();
    const QJsonValue lat = location.value(QStringLiteral("lat"));
    const QJsonValue lng = location.value(QStringLiteral("lng"));
    if (!lat.isDouble() || !lng.isDouble())
        return std::nullopt;
    return platform::GeoCoordinate{lat.toDouble(), lng.toDouble()};
}
