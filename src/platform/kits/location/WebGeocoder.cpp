/*
 * Holds the steps that geocoders share: building the query text, tying a completion to its context
 * and failing a blank query.
 */
#include "location/WebGeocoder.h"

#include "Scheduler.h"

#include <QPointer>

namespace platform {

QString WebGeocoder::queryText(const QString& address, const QString& cityName, const QString& countryName,
                               const QStringList& otherKeys)
{
    QString text;
    // With country "A", no city, address "1 B St" and key word "x", the text is "A+1 B St+ x" and
    // the result "A+1+B+St++x".
    for (const QString& part : {countryName, cityName, address}) {
        if (!part.isEmpty())
            text += part + QLatin1Char('+');
    }
    if (!otherKeys.isEmpty())
        text += QLatin1Char(' ') + otherKeys.join(QLatin1Char(' '));
    // Each white-space character on its own: blanks in a row give "+" in a row.
    QString joined;
    joined.reserve(text.size());
    for (const QChar c : text)
        joined += c.isSpace() ? QLatin1Char('+') : c;
    return joined;
}

WebGeocoder::Completion WebGeocoder::guarded(Completion completion, const QObject* context)
{
    // A null guard alone cannot tell a context never given from one destroyed; only the second
    // drops the completion.
    const bool hasContext = context != nullptr;
    const QPointer<const QObject> guard(context);
    return [completion = std::move(completion), hasContext,
            guard](const std::optional<WebGeocodeResponse>& response, const Error& error) {
        if (completion && !(hasContext && guard.isNull()))
            completion(response, error);
    };
}

void WebGeocoder::failBlankLater(const Completion& completion, const QObject* poster)
{
    // The completion is called unchecked, so it must not be empty; one wrapped by guarded() never
    // is.
    Scheduler::post(
        [completion] { completion(std::nullopt, Error(errorDomain(), -1, blankKeywordDescription())); },
        poster);
}

} // namespace platform
