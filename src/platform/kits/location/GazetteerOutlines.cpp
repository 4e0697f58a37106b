#include "location/GazetteerOutlines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

// The index's grid: half-degree cells over the whole earth, in a flat table (some 260,000 cells).
constexpr qint32 kCell = 5000;
constexpr qint32 kWest = -1800000;
constexpr qint32 kSouth = -900000;
constexpr int kColumns = 720;
constexpr int kRows = 360;
constexpr int kCells = kColumns * kRows;
// A ring of fewer points is read whole; a longer one through strips of some eight points each, so
// that a look-up reads the few edges at its latitude, not the thousands of a country's coast.
constexpr int kStripMinimum = 32;
constexpr int kPointsPerStrip = 8;

int gazetteerColumn(qint32 x)
{
    return std::clamp((x - kWest) / kCell, 0, kColumns - 1);
}

int gazetteerRow(qint32 y)
{
    return std::clamp((y - kSouth) / kCell, 0, kRows - 1);
}

} // namespace

int GazetteerOutlines::cellOf(qint32 x, qint32 y)
{
    return gazetteerRow(y) * kColumns + gazetteerColumn(x);
}

int GazetteerOutlines::cellCount()
{
    return kCells;
}

// Only the outlines a cell lists can give its points a place: those holding a point of it, and
// those whose line comes within reach of one. An outline whose line comes nowhere near the cell
// holds all of it or none, as it holds its centre.
GazetteerOutlines::CellKind GazetteerOutlines::kindOfCell(int cell, const std::function<bool(int place)>& ofKind) const
{
    if (m_outlines.empty() || cell < 0 || cell >= kCells)
        return CellKind::None;
    const qint32 west = kWest + cell % kColumns * kCell;
    const qint32 south = kSouth + cell / kColumns * kCell;
    const qint32 east = west + kCell;
    const qint32 north = south + kCell;
    // placeNearest shortens a degree of longitude to its length at the point's latitude: east and
    // west, a line reaches further from the equator.
    const double farthest = std::min(89.0, std::max(std::abs(south), std::abs(north)) / 1e4 + 0.1);
    const auto reachX = static_cast<qint32>(std::ceil(kReach / std::cos(farthest * std::numbers::pi / 180))) + 1;
    const qint32 centreX = west + kCell / 2;
    const qint32 centreY = south + kCell / 2;
    const auto near = [&](const Ring& ring) {
        bool found = false;
        forEdgesAround(ring, south - kReach, north + kReach, [&](const Point& a, const Point& b) {
            found = found || (std::max(a.x, b.x) >= west - reachX && std::min(a.x, b.x) <= east + reachX &&
                              std::max(a.y, b.y) >= south - kReach && std::min(a.y, b.y) <= north + kReach);
        });
        return found;
    };
    bool some = false;
    bool all = true;
    bool heldWhole = false;
    std::vector<int> nearRings;
    for (int k = m_cellStarts[cell]; k < m_cellStarts[cell + 1];) {
        const int outline = m_rings[m_cellRings[k]].outline;
        bool nearCell = false;
        bool holdsCentre = false;
        for (; k < m_cellStarts[cell + 1] && m_rings[m_cellRings[k]].outline == outline; ++k) {
            const Ring& ring = m_rings[m_cellRings[k]];
            if (near(ring)) {
                nearCell = true;
                nearRings.push_back(m_cellRings[k]);
            }
            if (ring.box.contains(centreX, centreY) && crossingsOdd(ring, centreX, centreY))
                holdsCentre = !holdsCentre;
        }
        if (!nearCell && !holdsCentre)
            continue;
        heldWhole = heldWhole || !nearCell;
        if (ofKind(m_outlines[outline].place))
            some = true;
        else
            all = false;
    }
    if (!some)
        return CellKind::None;
    if (!all)
        return CellKind::Some;
    return heldWhole || covers(cell, nearRings, west, south, kCell) ? CellKind::All : CellKind::Some;
}

// Whether every point of a square ([west, west + side] by [south, south + side]) in `cell` is held
// by an outline or lies within reach of a line, as placeHolding and placeNearest see them, where
// `near` are the only rings whose lines come within reach of the cell. A square is covered when
// its centre lies within reach of a line by more than half its diagonal, or inside an outline
// farther than that from its lines; else its quarters are tried, down to some 200 metres.
bool GazetteerOutlines::covers(int cell, const std::vector<int>& near, qint32 west, qint32 south, qint32 side) const
{
    // Half the diagonal, and a margin for the rounding of the centre and for the shortening of a
    // degree of longitude, which varies across the square.
    const double half = side * std::numbers::sqrt2 / 2 + 5;
    const qint32 x = west + side / 2;
    const qint32 y = south + side / 2;
    if (half < kReach) {
        // placeNearest reads a ring only where its box lies within reach, unshortened: a ring
        // whose box lies that near the centre is read at every point of the square.
        const double xScale = std::cos(y / 1e4 * std::numbers::pi / 180);
        const auto boxReach = static_cast<qint32>(kReach - half);
        for (const int r : near)
            if (m_rings[r].box.within(x, y, boxReach) &&
                std::sqrt(squaredDistance(m_rings[r], x, y, xScale)) + half < kReach)
                return true;
        // Inside an outline, farther from its lines than the corners are from the centre
        // (unshortened: holding is a matter of crossing lines, not of distance). Every ring the
        // cell lists counts for the parity; only the near ones can come that close.
        int outline = -1;
        bool odd = false;
        const auto heldByOutline = [&] {
            if (!odd)
                return false;
            double boundary = std::numeric_limits<double>::max();
            for (const int r : near)
                if (m_rings[r].outline == outline)
                    boundary = std::min(boundary, squaredDistance(m_rings[r], x, y, 1.0));
            return std::sqrt(boundary) > half;
        };
        for (int k = m_cellStarts[cell]; k < m_cellStarts[cell + 1]; ++k) {
            const Ring& ring = m_rings[m_cellRings[k]];
            if (ring.outline != outline) {
                if (heldByOutline())
                    return true;
                outline = ring.outline;
                odd = false;
            }
            if (ring.box.contains(x, y) && crossingsOdd(ring, x, y))
                odd = !odd;
        }
        if (heldByOutline())
            return true;
    }
    if (side < 300)
        return false;
    const qint32 quarter = side / 2;
    return covers(cell, near, west, south, quarter + 1) && covers(cell, near, west + quarter, south, side - quarter) &&
           covers(cell, near, west, south + quarter, quarter + 1) &&
           covers(cell, near, west + quarter, south + quarter, side - quarter);
}

bool GazetteerOutlines::addRing(int place, bool country, std::vector<Point> points)
{
    if (points.size() < 4)
        return false;
    if (m_outlines.empty() || m_outlines.back().place != place)
        m_outlines.push_back({place, country, static_cast<int>(m_rings.size()), 0});
    Ring ring{static_cast<int>(m_points.size()), static_cast<int>(points.size()),
              static_cast<int>(m_outlines.size()) - 1, {}};
    ring.box = {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max(),
                std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min()};
    for (const Point& p : points)
        ring.box = {std::min(ring.box.west, p.x), std::min(ring.box.south, p.y), std::max(ring.box.east, p.x),
                    std::max(ring.box.north, p.y)};
    m_points.insert(m_points.end(), points.begin(), points.end());
    m_rings.push_back(ring);
    ++m_outlines.back().ringCount;
    return true;
}

void GazetteerOutlines::index()
{
    for (Ring& ring : m_rings)
        indexStrips(ring);
    m_stripStarts.push_back(static_cast<int>(m_stripEdges.size()));
    indexCells();
    markWholeCells();
}

void GazetteerOutlines::indexStrips(Ring& ring)
{
    if (ring.count < kStripMinimum)
        return;
    const qint32 height = ring.box.north - ring.box.south;
    ring.stripHeight = height / (ring.count / kPointsPerStrip) + 1;
    ring.stripCount = height / ring.stripHeight + 1;
    ring.firstStrip = static_cast<int>(m_stripStarts.size());
    const Point* pts = m_points.data() + ring.first;
    // An edge is listed in every strip its heights meet, flat ones too (they count for distances).
    const auto stripsOf = [&](int i) {
        const Point& a = pts[i];
        const Point& b = pts[i == 0 ? ring.count - 1 : i - 1];
        return std::make_pair((std::min(a.y, b.y) - ring.box.south) / ring.stripHeight,
                              (std::max(a.y, b.y) - ring.box.south) / ring.stripHeight);
    };
    std::vector<int> counts(ring.stripCount + 1, 0);
    for (int i = 0; i < ring.count; ++i) {
        const auto [first, last] = stripsOf(i);
        for (int s = first; s <= last; ++s)
            ++counts[s + 1];
    }
    const int base = static_cast<int>(m_stripEdges.size());
    for (int s = 0; s < ring.stripCount; ++s) {
        counts[s + 1] += counts[s];
        m_stripStarts.push_back(base + counts[s]);
    }
    m_stripEdges.resize(base + counts[ring.stripCount]);
    for (int i = 0; i < ring.count; ++i) {
        const auto [first, last] = stripsOf(i);
        for (int s = first; s <= last; ++s)
            m_stripEdges[base + counts[s]++] = i;
    }
}

void GazetteerOutlines::indexCells()
{
    // Districts' rings come first in every cell, countries' after: a district's land is read first.
    std::vector<int> order;
    for (bool country : {false, true})
        for (int r = 0; r < static_cast<int>(m_rings.size()); ++r)
            if (m_outlines[m_rings[r].outline].country == country)
                order.push_back(r);
    const auto forCells = [](const Box& b, auto visit) {
        for (int row = gazetteerRow(b.south - kReach); row <= gazetteerRow(b.north + kReach); ++row)
            for (int column = gazetteerColumn(b.west - kReach); column <= gazetteerColumn(b.east + kReach); ++column)
                visit(row * kColumns + column);
    };
    m_cellStarts.assign(kCells + 1, 0);
    for (int r : order)
        forCells(m_rings[r].box, [&](int cell) { ++m_cellStarts[cell + 1]; });
    for (int c = 0; c < kCells; ++c)
        m_cellStarts[c + 1] += m_cellStarts[c];
    m_cellRings.resize(m_cellStarts[kCells]);
    std::vector<int> next(m_cellStarts.begin(), m_cellStarts.end() - 1);
    for (int r : order)
        forCells(m_rings[r].box, [&](int cell) { m_cellRings[next[cell]++] = r; });
}

void GazetteerOutlines::markWholeCells()
{
    // A cell that no line enters lies wholly inside an outline or wholly outside all: what holds its
    // centre holds every point of it, found here once by a sweep along each row's middle.
    std::vector<bool> crossed(kCells, false);
    std::vector<std::vector<std::pair<double, int>>> crossings(kRows); // where each row's middle meets a line
    for (const Ring& ring : m_rings) {
        const Point* pts = m_points.data() + ring.first;
        for (int i = 0; i < ring.count; ++i) {
            const Point& a = pts[i];
            const Point& b = pts[i == 0 ? ring.count - 1 : i - 1];
            for (int row = gazetteerRow(std::min(a.y, b.y)); row <= gazetteerRow(std::max(a.y, b.y)); ++row)
                for (int column = gazetteerColumn(std::min(a.x, b.x)); column <= gazetteerColumn(std::max(a.x, b.x));
                     ++column)
                    crossed[row * kColumns + column] = true;
        }
        for (int row = gazetteerRow(ring.box.south); row <= gazetteerRow(ring.box.north); ++row) {
            const qint32 y = kSouth + row * kCell + kCell / 2;
            forEdgesAround(ring, y, y, [&](const Point& a, const Point& b) {
                if ((a.y > y) != (b.y > y))
                    crossings[row].emplace_back(a.x + static_cast<double>(b.x - a.x) * (y - a.y) / (b.y - a.y),
                                                ring.outline);
            });
        }
    }
    m_cellWhole.assign(kCells, -1);
    std::vector<int> odd; // the outlines holding the current centre: those crossed an odd number of times
    for (int row = 0; row < kRows; ++row) {
        auto& line = crossings[row];
        std::sort(line.begin(), line.end(), std::greater<>());
        odd.clear();
        auto next = line.begin();
        // From the east: a centre lies inside an outline whose line it meets an odd number of times eastward.
        for (int column = kColumns - 1; column >= 0; --column) {
            const double x = kWest + column * kCell + kCell / 2;
            for (; next != line.end() && next->first > x; ++next) {
                const auto found = std::find(odd.begin(), odd.end(), next->second);
                if (found == odd.end())
                    odd.push_back(next->second);
                else
                    odd.erase(found);
            }
            const int cell = row * kColumns + column;
            if (crossed[cell] || odd.empty())
                continue;
            const auto district = std::find_if(odd.begin(), odd.end(), [&](int o) { return !m_outlines[o].country; });
            m_cellWhole[cell] = district != odd.end() ? *district : odd.front();
        }
    }
}

template<typename Visit>
void GazetteerOutlines::forEdgesAround(const Ring& ring, qint32 south, qint32 north, Visit visit) const
{
    const Point* pts = m_points.data() + ring.first;
    if (ring.stripCount == 0) {
        for (int i = 0; i < ring.count; ++i)
            visit(pts[i], pts[i == 0 ? ring.count - 1 : i - 1]);
        return;
    }
    if (north < ring.box.south || south > ring.box.north)
        return;
    const int first = std::clamp((south - ring.box.south) / ring.stripHeight, 0, ring.stripCount - 1);
    const int last = std::clamp((north - ring.box.south) / ring.stripHeight, 0, ring.stripCount - 1);
    for (int k = m_stripStarts[ring.firstStrip + first]; k < m_stripStarts[ring.firstStrip + last + 1]; ++k) {
        const int i = m_stripEdges[k];
        visit(pts[i], pts[i == 0 ? ring.count - 1 : i - 1]);
    }
}

bool GazetteerOutlines::crossingsOdd(const Ring& ring, qint32 x, qint32 y) const
{
    // Even-odd along a ray eastward; a strip lists each edge once, so no crossing counts twice.
    bool odd = false;
    forEdgesAround(ring, y, y, [&](const Point& a, const Point& b) {
        if ((a.y > y) != (b.y > y)) {
            const double crossX = a.x + static_cast<double>(b.x - a.x) * (y - a.y) / (b.y - a.y);
            if (x < crossX)
                odd = !odd;
        }
    });
    return odd;
}

double GazetteerOutlines::squaredDistance(const Ring& ring, qint32 x, qint32 y, double xScale) const
{
    double best = std::numeric_limits<double>::max();
    if (!ring.box.within(x, y, kReach))
        return best;
    forEdgesAround(ring, y - kReach, y + kReach, [&](const Point& a, const Point& b) {
        const double ax = (a.x - x) * xScale, ay = a.y - y;
        const double bx = (b.x - x) * xScale, by = b.y - y;
        const double dx = bx - ax, dy = by - ay;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(-(ax * dx + ay * dy) / length, 0.0, 1.0) : 0.0;
        const double px = ax + t * dx, py = ay + t * dy;
        best = std::min(best, px * px + py * py);
    });
    return best;
}

int GazetteerOutlines::placeHolding(qint32 x, qint32 y) const
{
    if (m_outlines.empty())
        return -1;
    const int cell = cellOf(x, y);
    if (m_cellWhole[cell] >= 0)
        return m_outlines[m_cellWhole[cell]].place;
    // A cell lists an outline's rings one after another: even-odd over them all (a hole is a ring
    // inside another).
    int outline = -1;
    bool odd = false;
    for (int k = m_cellStarts[cell]; k < m_cellStarts[cell + 1]; ++k) {
        const Ring& ring = m_rings[m_cellRings[k]];
        if (ring.outline != outline) {
            if (odd)
                return m_outlines[outline].place;
            outline = ring.outline;
        }
        if (ring.box.contains(x, y) && crossingsOdd(ring, x, y))
            odd = !odd;
    }
    return odd ? m_outlines[outline].place : -1;
}

int GazetteerOutlines::placeNearest(qint32 x, qint32 y, double xScale) const
{
    if (m_outlines.empty())
        return -1;
    // A district's line and a neighbour's are weighed alike: a point in a gap between them is the
    // land's whose line is nearer, not a district's because it is one.
    const int cell = cellOf(x, y);
    int found = -1;
    double best = static_cast<double>(kReach) * kReach;
    for (int k = m_cellStarts[cell]; k < m_cellStarts[cell + 1]; ++k) {
        const Ring& ring = m_rings[m_cellRings[k]];
        if (const double d = squaredDistance(ring, x, y, xScale); d < best || (found < 0 && d == best)) {
            best = d;
            found = m_outlines[ring.outline].place;
        }
    }
    return found;
}

QList<QList<QPoint>> GazetteerOutlines::ringsOf(int place) const
{
    QList<QList<QPoint>> rings;
    for (const Outline& outline : m_outlines) {
        if (outline.place != place)
            continue;
        for (int r = outline.firstRing; r < outline.firstRing + outline.ringCount; ++r) {
            QList<QPoint>& ring = rings.emplace_back();
            for (int i = m_rings[r].first; i < m_rings[r].first + m_rings[r].count; ++i)
                ring.append(QPoint(m_points[i].x, m_points[i].y));
        }
    }
    return rings;
}

} // namespace platform
