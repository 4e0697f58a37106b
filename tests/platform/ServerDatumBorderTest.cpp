// The server's datum along the whole of the mainland's border, where a received text can be read
// two ways: every point of a grid 0.002 degrees apart within reach of the shift from the border
// with Hong Kong, Macau and the neighbour countries, the border being the edges of the gazetteer's
// mainland districts with other land across them. A mainland point sent and read back comes home to
// within a metre; a point of Hong Kong, Macau or a neighbour country, which the server keeps as it
// stands, stays where it is. Points nearer the line than the outlines can tell are left out.
#include "location/Gazetteer.h"
#include "location/ServerDatum.h"

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

using namespace platform;

namespace {

constexpr int kUnit = 10000;          // the gazetteer's outline points, in 1e-4 degrees
constexpr int kGrid = 20;             // 0.002 degrees
constexpr double kReachSpare = 150;   // metres past the shift at an edge's middle, for its change along it
constexpr double kUnsure = 100;       // metres from the line where the outlines cannot tell
constexpr double kMetresPerUnit = 11.1195; // a 1e-4 degree of latitude

bool isMainland(const GazetteerChain& chain)
{
    return chain.country && chain.country->id == QLatin1String("CN");
}

qint64 pointKey(const QPoint& p)
{
    return (static_cast<qint64>(p.x()) << 32) ^ static_cast<quint32>(p.y());
}

struct Edge
{
    QPoint from;
    QPoint to;
};

// The mainland's border with land of another: the edges of its districts' rings with a mainland
// district on one side and, on the other, a district of Hong Kong or Macau or another country's
// land. Edges between two mainland districts and those along the shore are left out.
std::vector<Edge> mainlandBorder(const Gazetteer& gazetteer)
{
    constexpr double kAside = 30; // 1e-4 degrees: some 300 m either side of an edge's middle
    const auto sideOf = [&gazetteer](double x, double y) {
        const GazetteerChain chain = gazetteer.placeHolding(y / kUnit, x / kUnit);
        return chain.district && isMainland(chain) ? 1 : chain.isEmpty() ? 0 : 2;
    };
    std::vector<Edge> border;
    for (int i = 0; i < gazetteer.places().size(); ++i) {
        const GazetteerPlace& place = gazetteer.places()[i];
        if (place.level != GazetteerPlace::District || !place.outlined || !isMainland(gazetteer.chainOf(i)))
            continue;
        for (const QList<QPoint>& ring : gazetteer.ringsOf(i)) {
            for (qsizetype k = 0; k < ring.size(); ++k) {
                const QPoint& from = ring[k];
                const QPoint& to = ring[(k + 1) % ring.size()];
                const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
                if (length == 0)
                    continue;
                const double mx = (from.x() + to.x()) / 2.0, my = (from.y() + to.y()) / 2.0;
                const double nx = -(to.y() - from.y()) / length * kAside, ny = (to.x() - from.x()) / length * kAside;
                const int left = sideOf(mx + nx, my + ny), right = sideOf(mx - nx, my - ny);
                if ((left == 1 && right == 2) || (left == 2 && right == 1))
                    border.push_back({from, to});
            }
        }
    }
    return border;
}

// Metres from a grid point to an edge, in the plane of the point's latitude.
double metresToEdge(int x, int y, const Edge& e)
{
    const double scale = std::cos(y / double(kUnit) * std::numbers::pi / 180);
    const double ax = (e.from.x() - x) * scale, ay = e.from.y() - y;
    const double bx = (e.to.x() - x) * scale, by = e.to.y() - y;
    const double dx = bx - ax, dy = by - ay;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(-(ax * dx + ay * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(ax + t * dx, ay + t * dy) * kMetresPerUnit;
}

// The grid points within reach of the shift from the border, each with its distance from it: only
// there can a point's image in the server's datum lie over the line.
std::unordered_map<qint64, double> bandAround(const std::vector<Edge>& outline)
{
    const auto down = [](int v) { return static_cast<int>(std::floor(double(v) / kGrid)) * kGrid; };
    std::unordered_map<qint64, double> band;
    for (const Edge& e : outline) {
        const GeoCoordinate middle{(e.from.y() + e.to.y()) / 2.0 / kUnit, (e.from.x() + e.to.x()) / 2.0 / kUnit};
        const double reach = distanceInMeters(gcj02FromWgs84(middle), middle) + kReachSpare;
        const int units = static_cast<int>(std::ceil(reach / kMetresPerUnit));
        const int west = down(std::min(e.from.x(), e.to.x()) - units * 2);
        const int east = std::max(e.from.x(), e.to.x()) + units * 2;
        const int south = down(std::min(e.from.y(), e.to.y()) - units);
        const int north = std::max(e.from.y(), e.to.y()) + units;
        for (int y = south; y <= north; y += kGrid)
            for (int x = west; x <= east; x += kGrid) {
                const double metres = metresToEdge(x, y, e);
                if (metres > reach)
                    continue;
                auto [it, added] = band.try_emplace(pointKey(QPoint(x, y)), metres);
                if (!added)
                    it->second = std::min(it->second, metres);
            }
    }
    return band;
}

// What the wire carries: six decimals, as the application writes a position.
GeoCoordinate asSent(const GeoCoordinate& at)
{
    return {QString::number(at.latitude, 'f', 6).toDouble(), QString::number(at.longitude, 'f', 6).toDouble()};
}

} // namespace

TEST(ServerDatumBorder, EveryPointOfTheBorderBandComesBackWhereItStands)
{
    const Gazetteer& gazetteer = Gazetteer::bundled();
    const std::vector<Edge> outline = mainlandBorder(gazetteer);
    ASSERT_FALSE(outline.empty());
    const auto bandPoints = bandAround(outline);
    int mainland = 0, beyond = 0, regional = 0, missed = 0;
    QStringList misses;
    const auto miss = [&misses, &missed](const char* what, const GeoCoordinate& at, double metres) {
        if (++missed <= 20)
            misses << QStringLiteral("%1 %2, %3: %4 m").arg(QLatin1String(what)).arg(at.latitude, 0, 'f', 4)
                          .arg(at.longitude, 0, 'f', 4).arg(metres, 0, 'f', 1);
    };
    for (const auto& [key, metres] : bandPoints) {
        if (metres < kUnsure)
            continue;
        const GeoCoordinate at{static_cast<qint32>(key & 0xffffffff) / double(kUnit),
                               static_cast<qint32>(key >> 32) / double(kUnit)};
        const GazetteerChain standing = gazetteer.placeHolding(at.latitude, at.longitude);
        if (standing.district && isMainland(standing)) {
            ++mainland;
            const GeoCoordinate sent = asSent(serverFromWgs84(at));
            const double off = distanceInMeters(wgs84FromServer(sent, ServerSide::Mainland), at);
            if (off >= 1)
                miss("mainland", at, off);
            // Where the image stands in the mainland too, the text alone tells, whatever is said of it.
            const GazetteerChain image = gazetteer.placeHolding(sent.latitude, sent.longitude);
            if (image.district && isMainland(image)) {
                const double offBeyond = distanceInMeters(wgs84FromServer(sent, ServerSide::Beyond), at);
                if (offBeyond >= 1)
                    miss("mainland, its image too", at, offBeyond);
            }
            continue;
        }
        // Hong Kong's, Macau's (Kinmen's by Xiamen) or a neighbour's: the server keeps it as it stands.
        const GeoCoordinate kept = asSent(at);
        if (standing.district) {
            ++regional;
            const double offSent = distanceInMeters(serverFromWgs84(at), at);
            if (offSent > 0)
                miss("Hong Kong, Macau or Taiwan, sent shifted", at, offSent);
        } else {
            ++beyond;
        }
        const double off = distanceInMeters(wgs84FromServer(kept, ServerSide::Beyond), kept);
        if (off > 0)
            miss(standing.district ? "Hong Kong, Macau or Taiwan" : "beyond", at, off);
    }
    EXPECT_EQ(missed, 0) << misses.join(QLatin1Char('\n')).toStdString();
    // The band reaches both sides of every line it walks.
    EXPECT_GT(mainland, 0);
    EXPECT_GT(beyond, 0);
    EXPECT_GT(regional, 0);
}
