#pragma once

#include "location/GeoCoordinate.h"

namespace platform {

// The mainland map service's datum (GCJ-02): WGS-84 moved by a published formula, some 100 to 700 m
// and differently at each place. Inside the application every position is WGS-84; these are for
// the edges where another datum is spoken.

// The formula itself, wherever the point is.
GeoCoordinate gcj02FromWgs84(const GeoCoordinate& wgs84);
// Its inverse, iterated until the point maps back to within a centimetre.
GeoCoordinate wgs84FromGcj02(const GeoCoordinate& gcj02);

// The company's server keeps a mainland point as the mainland map shows it (GCJ-02) and one of
// Hong Kong, Macau, Taiwan or abroad as Google's maps do (WGS-84); positions sent to it are read
// the same way. A position is sent in the server's datum, a point received is turned back; the
// mainland is told by the gazetteer (a point received, read in either datum), and a point it
// places nowhere (out at sea) is not moved.
GeoCoordinate serverFromWgs84(const GeoCoordinate& wgs84);
GeoCoordinate wgs84FromServer(const GeoCoordinate& server);

} // namespace platform
