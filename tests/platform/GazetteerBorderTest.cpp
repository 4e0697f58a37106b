// The mainland's land borders, swept whole: a point a couple of kilometres inside a neighbour is
// the neighbour's, whatever a district's coarser line across the border draws, and is sent as it
// stands (the mainland's datum is for the mainland's points).
#include "GazetteerTestCases.h"
#include "location/Gazetteer.h"
#include "location/ServerDatum.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace platform;

namespace {

constexpr double kUnitsPerKm = 1e4 / 111.32; // outline units (1e-4 degrees) in a kilometre northward

struct BorderVector
{
    double x = 0, y = 0; // in kilometres, east and north
};

double unitsPerKmEastward(double y)
{
    return kUnitsPerKm / std::cos(y / 1e4 * std::numbers::pi / 180);
}

// The distance in kilometres from a point to the nearest line of the rings, counting only those
// lines within `within` kilometres (farther ones do not matter here).
double kmToRings(const RingLines& lines, double x, double y, double within)
{
    const double ex = unitsPerKmEastward(y);
    double best = within;
    lines.across(y - within * kUnitsPerKm, y + within * kUnitsPerKm, [&](const RingLines::Line& line) {
        const BorderVector a{(line.from.x() - x) / ex, (line.from.y() - y) / kUnitsPerKm};
        const BorderVector b{(line.to.x() - x) / ex, (line.to.y() - y) / kUnitsPerKm};
        if ((a.y > within && b.y > within) || (a.y < -within && b.y < -within) ||
            (a.x > within && b.x > within) || (a.x < -within && b.x < -within))
            return;
        const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(-(a.x * dx + a.y * dy) / length, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(a.x + t * dx, a.y + t * dy));
    });
    return best;
}

// Whether the point lies in the land the rings draw (even-odd over all of them, holes included):
// a point beside one of a ring's lines may still be outside it, across a fold of a river border.
bool withinRings(const RingLines& edges, double x, double y)
{
    bool within = false;
    edges.at(y, [&](const RingLines::Line& edge) {
        const QPoint a = edge.from, b = edge.to;
        if ((a.y() > y) != (b.y() > y) && x < a.x() + (y - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()))
            within = !within;
    });
    return within;
}

} // namespace

TEST(GazetteerBorders, APointJustInsideANeighbourIsTheNeighboursAndIsNotShifted)
{
    // Every neighbour on land; along each one's line with the mainland, every 2 km, a point 2.5 km
    // inside it (that stays 2 km from any of its lines: not across a narrow neck of it, and lies in
    // the land its rings draw: where a river border zig-zags, the point on the left of one of its
    // lines can be across the next fold, in the mainland).
    const char* const neighbours[] = {"Tajikistan", "Nepal",      "Myanmar",    "Pakistan",    "Russia",
                                      "Vietnam",    "Laos",       "India",      "Bhutan",      "Mongolia",
                                      "Kazakhstan", "Kyrgyzstan", "Afghanistan", "North Korea"};
    constexpr double kInside = 2.5, kSpacing = 2.0, kClear = 2.0;
    const Gazetteer& g = Gazetteer::bundled();
    for (const char* name : neighbours) {
        SCOPED_TRACE(name);
        const auto found = std::find_if(g.places().begin(), g.places().end(), [&](const GazetteerPlace& p) {
            return p.level == GazetteerPlace::Country && p.english == QLatin1String(name);
        });
        ASSERT_NE(found, g.places().end());
        const QList<QList<QPoint>> rings = g.ringsOf(static_cast<int>(found - g.places().begin()));
        const RingLines lines(rings, false), edges(rings, true);
        int swept = 0;
        QStringList wrong;
        for (const QList<QPoint>& ring : rings) {
            double since = kSpacing;
            for (qsizetype i = 1; i < ring.size(); ++i) {
                const double mx = (ring[i - 1].x() + ring[i].x()) / 2.0, my = (ring[i - 1].y() + ring[i].y()) / 2.0;
                const double ex = unitsPerKmEastward(my);
                const BorderVector d{(ring[i].x() - ring[i - 1].x()) / ex, (ring[i].y() - ring[i - 1].y()) / kUnitsPerKm};
                const double length = std::hypot(d.x, d.y);
                since += length;
                if (length == 0 || since < kSpacing)
                    continue;
                // The file draws land on the left of its lines, holes included.
                const BorderVector left{-d.y / length, d.x / length};
                const auto at = [&](double km) {
                    return GeoCoordinate{(my + left.y * km * kUnitsPerKm) / 1e4, (mx + left.x * km * ex) / 1e4};
                };
                const GeoCoordinate across = at(-kInside);
                const GazetteerChain beyond = g.placeAt(across.latitude, across.longitude);
                if (!beyond.country || beyond.country->id != QLatin1String("CN"))
                    continue; // not the line with the mainland
                const GeoCoordinate inside = at(kInside);
                if (kmToRings(lines, inside.longitude * 1e4, inside.latitude * 1e4, kClear) < kClear ||
                    !withinRings(edges, inside.longitude * 1e4, inside.latitude * 1e4))
                    continue;
                since = 0;
                ++swept;
                const GazetteerChain chain = g.placeAt(inside.latitude, inside.longitude);
                if (chain.country != &*found || serverFromWgs84(inside) != inside)
                    wrong << QStringLiteral("%1,%2 answers %3%4")
                                 .arg(inside.latitude, 0, 'f', 4)
                                 .arg(inside.longitude, 0, 'f', 4)
                                 .arg(chain.isEmpty() ? QStringLiteral("nothing") : gazetteerChainText(chain))
                                 .arg(serverFromWgs84(inside) != inside ? QStringLiteral(", shifted") : QString());
            }
        }
        // Each of them borders the mainland for some 70 km at least (Afghanistan, at the Wakhan's end).
        EXPECT_GE(swept, 10);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << swept << ": "
                                     << wrong.mid(0, 10).join(QStringLiteral("; ")).toStdString();
    }
}
