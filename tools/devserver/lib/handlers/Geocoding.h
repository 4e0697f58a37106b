#pragma once

#include <QByteArray>

namespace devserver {

// The geocoding web service's answer (JSON in the shape of Google's
// "maps/api/geocode/json") for the query text of a GET: the place named by
// the "address" parameter: a sample service point it names, else the place
// the application's bundled gazetteer finds named in it (any country, province,
// city or district, in simplified or traditional characters, in English or by
// another name, such as Macau's Portuguese ones); "ZERO_RESULTS" otherwise.
QByteArray geocodeAnswer(const QByteArray& query);

} // namespace devserver
