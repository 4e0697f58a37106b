#pragma once

#include "location/WebGeocoder.h"

#include <QObject>
#include <QUrl>

#include <map>
#include <memory>

namespace platform {
class HttpExchange;
}

namespace platform {

// The web geocoder over HTTP: a GET of
//   <service root>/maps/api/geocode/json?address=<query>&sensor=true
// The service root is the public service unless set (TRELVO_GEOCODER_URL, or
// setServiceRoot: tests and the stand-in server point it at loopback). Every
// request has a time-out on the scheduler. The query is escaped as UTF-8, and
// characters that would end the value ("&", "#", "=", ...) are escaped too,
// so an address cannot add parameters of its own; the "+" between words stays.
class HttpWebGeocoder final : public QObject, public WebGeocoder
{
public:
    static constexpr qint64 DefaultTimeoutMs = 15000;
    static QUrl publicServiceRoot() { return QUrl(QStringLiteral("https://maps.googleapis.com")); }

    explicit HttpWebGeocoder(QUrl serviceRoot = publicServiceRoot());
    ~HttpWebGeocoder() override;
    static std::unique_ptr<HttpWebGeocoder> fromEnvironment();

    void provideAPIKey(const QString& key) override { m_apiKey = key; }
    QString apiKey() const override { return m_apiKey; }
    void geocodeAddress(const QString& address, const QString& cityName, const QString& countryName,
                        const QStringList& otherKeys, Completion completion,
                        const QObject* context = nullptr) override;

    void setServiceRoot(const QUrl& root) { m_root = root; }
    QUrl serviceRoot() const { return m_root; }
    void setTimeoutMs(qint64 ms) { m_timeoutMs = ms; }

    // The request URL for a query text.
    QUrl requestUrl(const QString& queryText) const;
    // The answer to a reply body: a location, or the parse failure.
    static std::optional<WebGeocodeResponse> parse(const QByteArray& body);

private:
    QUrl m_root;
    QString m_apiKey;
    qint64 m_timeoutMs = DefaultTimeoutMs;
    // The requests under way, each gone when it ends; all broken off when the
    // application quits, since a geocoder kept for the whole process would
    // otherwise outlive the application object.
    struct Request;
    Request* find(quint64 id) const;
    std::unique_ptr<Request> take(quint64 id);
    void abandonAll();

    std::map<quint64, std::unique_ptr<Request>> m_requests;
    quint64 m_lastRequest = 0;
    bool m_quitting = false;
};

} // namespace platform
