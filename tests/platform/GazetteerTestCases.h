#pragma once

#include "location/Gazetteer.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// A chain as the gazetteer's tests write what a place must answer: country/province/city/district
// as the map service names them there ("-": none); a country abroad by its English name.
inline QString gazetteerChainText(const platform::GazetteerChain& chain)
{
    if (chain.country && !chain.province)
        return chain.country->english + QStringLiteral("/-/-/-");
    QStringList parts;
    for (const platform::GazetteerPlace* p : {chain.country, chain.province, chain.city, chain.district})
        parts << (p ? p->name() : QStringLiteral("-"));
    return parts.join(QLatin1Char('/'));
}

// Where a person stood (a WGS-84 position, as a phone gives it), and what it must answer, as
// gazetteerChainText writes it ("" for nothing: out at sea).
struct GazetteerStanding
{
    const char* where;
    double latitude;
    double longitude;
    const char* answer;
};

// An outline's lines filed by bands of latitude, each line in every band its span of latitude
// meets: a question about one point reads the lines of the bands it concerns, not every line
// of a country as long as Russia's.
class RingLines
{
public:
    struct Line
    {
        QPoint from, to;
    };

    // `closed`: each ring's last point joins its first, as an area's edge does.
    RingLines(const QList<QList<QPoint>>& rings, bool closed)
    {
        int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
        for (const QList<QPoint>& ring : rings)
            for (const QPoint& p : ring) {
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        if (low > high)
            return;
        m_low = low;
        m_bands.resize(std::size_t(bandOf(high)) + 1);
        for (const QList<QPoint>& ring : rings) {
            for (qsizetype i = closed ? 0 : 1, j = closed ? ring.size() - 1 : 0; i < ring.size(); j = i++) {
                const Line line{ring[j], ring[i]};
                const int first = std::min(line.from.y(), line.to.y());
                const int last = std::max(line.from.y(), line.to.y());
                for (qint64 band = bandOf(first); band <= bandOf(last); ++band)
                    m_bands[std::size_t(band)].push_back(line);
            }
        }
    }

    // Calls `visit` with each line whose span of latitude meets [y0, y1] (some more than once).
    template <typename Visit>
    void across(double y0, double y1, Visit visit) const
    {
        const qint64 first = std::max<qint64>(0, bandOf(y0));
        const qint64 last = std::min<qint64>(qint64(m_bands.size()) - 1, bandOf(y1));
        for (qint64 band = first; band <= last; ++band)
            for (const Line& line : m_bands[std::size_t(band)])
                visit(line);
    }

    // Calls `visit` once with each line whose span of latitude holds y.
    template <typename Visit>
    void at(double y, Visit visit) const
    {
        const qint64 band = bandOf(y);
        if (band >= 0 && band < qint64(m_bands.size()))
            for (const Line& line : m_bands[std::size_t(band)])
                visit(line);
    }

private:
    static constexpr int kBand = 200; // outline units: about 2 km of latitude
    qint64 bandOf(double y) const { return qint64(std::floor((y - m_low) / kBand)); }

    int m_low = 0;
    std::vector<std::vector<Line>> m_bands;
};
