#pragma once

#include <QByteArray>

namespace devserver {

// The geocoding web service's answer (JSON in the shape of Google's
// "maps/api/geocode/json") for the query text of a GET: the place named by
// the "address" parameter, known when it names a sample service point or a
// district of Hong Kong, Macau or Taiwan; "ZERO_RESULTS" otherwise.
QByteArray geocodeAnswer(const QByteArray& query);

} // namespace devserver
