/*
 * Queues completions for the test to answer oldest first; with two waiting, the first respond()
 * serves the first call.
 */
#include "fakes/FakeWebGeocoder.h"

namespace platform::fakes {

void FakeWebGeocoder::geocodeAddress(const QString& address, const QString& cityName,
                                     const QString& countryName, const QStringList& otherKeys,
                                     Completion completion, const QObject* context)
{
    const QString text = queryText(address, cityName, countryName, otherKeys);
    m_queries.append(text);
    Completion complete = guarded(std::move(completion), context);
    // A blank query never joins m_pending, so respond() cannot be spent on it.
    if (text.isEmpty())
        return failBlankLater(complete, this);
    m_pending.append(std::move(complete));
}

bool FakeWebGeocoder::respond(const GeoCoordinate& location)
{
    return complete(WebGeocodeResponse{location}, Error::success(errorDomain()));
}

bool FakeWebGeocoder::respondFailure(const QString& description)
{
    return complete(std::nullopt, Error(errorDomain(), -1, description));
}

bool FakeWebGeocoder::complete(const std::optional<WebGeocodeResponse>& response, const Error& error)
{
    if (m_pending.isEmpty())
        return false;
    // The completion leaves the queue before it runs, so one that geocodes again adds its call
    // behind those still waiting.
    m_pending.takeFirst()(response, error);
    return true;
}

} // namespace platform::fakes
