#pragma once

#include "location/WebGeocoder.h"

#include <QList>
#include <QObject>

namespace platform::fakes {

// A web geocoder the test answers: each call waits, in order, until the test
// completes it with a location or a failure. A blank query fails at the next
// turn of the main queue, as the real one does.
class FakeWebGeocoder final : public QObject, public WebGeocoder
{
public:
    void provideAPIKey(const QString& key) override { m_apiKey = key; }
    QString apiKey() const override { return m_apiKey; }
    void geocodeAddress(const QString& address, const QString& cityName, const QString& countryName,
                        const QStringList& otherKeys, Completion completion,
                        const QObject* context = nullptr) override;

    // Every query text asked, blank ones included.
    const QStringList& queries() const { return m_queries; }
    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    // Complete the oldest waiting call; false when none waits.
    bool respond(const GeoCoordinate& location);
    bool respondFailure(const QString& description = parseFailedDescription());

private:
    bool complete(const std::optional<WebGeocodeResponse>& response, const Error& error);

    QString m_apiKey;
    QStringList m_queries;
    QList<Completion> m_pending;
};

} // namespace platform::fakes
