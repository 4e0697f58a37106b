#pragma once

#include "location/GeoCoordinate.h"

class QString;

namespace platform {

// The mainland map service's datum (GCJ-02): WGS-84 moved by a published formula, some 100 to 700 m
// and differently at each place. Inside the application every position is WGS-84; these are for
// the edges where another datum is spoken.

// The gazetteer's id of the country whose points the server keeps in its own datum.
inline constexpr char kMainlandCountryId[] = "CN";

// The formula itself, wherever the point is.
GeoCoordinate gcj02FromWgs84(const GeoCoordinate& wgs84);
// Its inverse, iterated until the point maps back to within a centimetre.
GeoCoordinate wgs84FromGcj02(const GeoCoordinate& gcj02);

// The company's server keeps a mainland point as the mainland map shows it (GCJ-02) and one of
// Hong Kong, Macau, Taiwan or abroad as Google's maps do (WGS-84); positions sent to it are read
// the same way. A position is sent in the server's datum (the mainland told by the gazetteer; a
// point it places nowhere, out at sea, is not moved), and a point received is turned back.
GeoCoordinate serverFromWgs84(const GeoCoordinate& wgs84);

// Which side of the mainland's border a received point is known to lie on, from what came with
// it (its address, the region whose screen asked for it). Near the border a text can be read two
// ways: the shift runs some 300 m south and 500 m east at Shenzhen, so a Shenzhen point's image
// in the server's datum can fall on Hong Kong's northern strip, where a Hong Kong point stands as
// it is. Only there does the side decide; wherever the text can be read one way only, it does.
enum class ServerSide
{
    Mainland,
    Beyond, // Hong Kong, Macau, Taiwan or another country
};
GeoCoordinate wgs84FromServer(const GeoCoordinate& server, ServerSide side);
// The side of the region a request was made for (its "region_code": "CN" for the mainland's
// screens): what is known of a point that nothing else places. None is read as the mainland, so
// that a mainland point is never left in the server's datum for want of a region.
ServerSide serverSideOfRegion(const QString& regionCode);

} // namespace platform
