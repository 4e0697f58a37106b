#pragma once

#include "Error.h"
#include "location/GeoCoordinate.h"

#include <QStringList>

#include <functional>
#include <optional>

class QObject;

namespace platform {

struct WebGeocodeResponse
{
    GeoCoordinate location;
};

// Forward geocoding through the public map service's geocoding web service
// (the Hong Kong, Macau and Taiwan maps use it). The completion runs on the
// main thread, once per call, never inside the call; with a context it is
// dropped when the context is destroyed first. On failure the response is
// absent and the error is a failure (code -1).
class WebGeocoder
{
public:
    using Completion =
        std::function<void(const std::optional<WebGeocodeResponse>& response, const Error& error)>;

    static QString errorDomain() { return QStringLiteral("WebGeocoder"); }
    static QString blankKeywordDescription() { return QStringLiteral("geocode address keyword is blank"); }
    static QString parseFailedDescription() { return QStringLiteral("geocode address parse failed"); }

    // The looked-up text: the country, city and address that are not empty,
    // each followed by "+", then a blank and the key words joined by blanks;
    // every white-space character then becomes "+". Empty: nothing to look up.
    static QString queryText(const QString& address, const QString& cityName, const QString& countryName,
                             const QStringList& otherKeys);

    // What every geocoder here does with a caller's completion: hold its
    // context weakly, and fail a blank query at the next turn of the main queue.
    static Completion guarded(Completion completion, const QObject* context);
    static void failBlankLater(const Completion& completion, const QObject* poster);

    virtual ~WebGeocoder() = default;

    // The application's key for the map service (its map views use it).
    virtual void provideAPIKey(const QString& key) = 0;
    virtual QString apiKey() const = 0;

    virtual void geocodeAddress(const QString& address, const QString& cityName, const QString& countryName,
                                const QStringList& otherKeys, Completion completion,
                                const QObject* context = nullptr) = 0;
};

} // namespace platform
