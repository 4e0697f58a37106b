#pragma once

#include <QList>
#include <QPoint>

#include <functional>
#include <vector>

namespace platform {

// The gazetteer's outlines (districts' and countries' land, in 1e-4 degrees: x east, y north) and
// the index a point is looked up through. Filled once while the file is read, then only read.
class GazetteerOutlines
{
public:
    struct Point
    {
        qint32 x = 0, y = 0;
    };

    // Adds a ring to the outline of a place; the rings of one place come one after another, and
    // every district's before any country's. False for a ring of fewer than four points.
    bool addRing(int place, bool country, std::vector<Point> points);
    // Builds the index; called once, after the last ring.
    void index();

    bool isEmpty() const { return m_outlines.empty(); }
    // The place whose land holds the point (a district's before a country's), else -1.
    int placeHolding(qint32 x, qint32 y) const;
    // The place whose outline passes nearest the point, within reach, else -1; xScale shortens a
    // degree of longitude to its length at the point's latitude.
    int placeNearest(qint32 x, qint32 y, double xScale) const;
    QList<QList<QPoint>> ringsOf(int place) const;

    // Some 5 km: a shore, or a gap left between two outlines.
    static constexpr qint32 kReach = 450;

    // The index's cells: the one a point falls in, and how many there are.
    static int cellOf(qint32 x, qint32 y);
    static int cellCount();
    // Of one kind of place (a country's), what placeHolding, then placeNearest, give the points
    // of a cell: All where every point lies in a place of that kind, None where none does, Some
    // where the cell cannot say (lines of that kind and of another come within reach of it, or
    // lines of that kind with no land holding the whole cell).
    enum class CellKind
    {
        None,
        All,
        Some,
    };
    CellKind kindOfCell(int cell, const std::function<bool(int place)>& ofKind) const;

private:
    struct Box
    {
        qint32 west = 0, south = 0, east = 0, north = 0;
        bool contains(qint32 x, qint32 y) const { return x >= west && x <= east && y >= south && y <= north; }
        bool within(qint32 x, qint32 y, qint32 reach) const
        {
            return x >= west - reach && x <= east + reach && y >= south - reach && y <= north + reach;
        }
    };
    struct Ring
    {
        int first = 0;
        int count = 0;
        int outline = -1;
        Box box;
        // Its edges by horizontal strips of its box (none for a small ring: all its edges are read).
        int firstStrip = 0;
        int stripCount = 0;
        qint32 stripHeight = 1;
    };
    struct Outline
    {
        int place = -1;
        bool country = false;
        int firstRing = 0;
        int ringCount = 0;
    };

    // Edge i of a ring runs from its point i - 1 (the last, for the first) to its point i.
    template<typename Visit>
    void forEdgesAround(const Ring& ring, qint32 south, qint32 north, Visit visit) const;
    bool crossingsOdd(const Ring& ring, qint32 x, qint32 y) const;
    double squaredDistance(const Ring& ring, qint32 x, qint32 y, double xScale) const;
    bool covers(int cell, const std::vector<int>& near, qint32 west, qint32 south, qint32 side) const;
    void indexStrips(Ring& ring);
    void indexCells();
    void markWholeCells();

    std::vector<Point> m_points;
    std::vector<Ring> m_rings;
    std::vector<Outline> m_outlines;
    std::vector<int> m_stripStarts; // where each strip's edges begin in m_stripEdges; one more at the end
    std::vector<int> m_stripEdges;
    std::vector<int> m_cellStarts; // where each cell's rings begin in m_cellRings; one more at the end
    std::vector<int> m_cellRings;  // rings whose box comes within reach of the cell
    std::vector<int> m_cellWhole;  // the outline holding all of a cell no line crosses, else -1
};

} // namespace platform
