#pragma once

#include "location/GeoCoordinate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The geocoding web service of the Hong Kong, Macau and Taiwan service-point
// search: an address text in, the position of its first result out, asked
// with a GET of "maps/api/geocode/json?address=..." from the server root.
// Every request has a time-out; a failure, a time-out or an answer without a
// position gives none. The completion runs on the main thread, and not at all
// once the geocoder is gone. A new request supersedes the one still running.
class TRVGeocoder : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<platform::GeoCoordinate>)>;

    static constexpr int DefaultTimeoutMs = 15000;
    // Tests shorten it; 0 puts the default back.
    static void setTimeoutMs(int ms);
    static int timeoutMs();
    // The service's address: the server root's "maps/api/geocode/json".
    static QString serviceUrl();

    explicit TRVGeocoder(QObject* parent = nullptr);
    ~TRVGeocoder() override;

    void geocodeAddress(const QString& address, Completion completion);
    bool isRunning() const { return !m_reply.isNull(); }

    // The position of the first result of a service answer; none without one.
    static std::optional<platform::GeoCoordinate> positionOf(const QByteArray& answer);

private:
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};
