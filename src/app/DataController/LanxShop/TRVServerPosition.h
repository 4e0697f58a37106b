#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace platform {
enum class ServerSide;
}

// Positions cross to the server in its datum and points come back in the application's (WGS-84):
// the server keeps a mainland point as the mainland map shows it (platform::serverFromWgs84). A
// text that is no position passes as it is, for the server or the screen to refuse.
struct TRVServerPosition
{
    QString longitude;
    QString latitude;

    static TRVServerPosition sent(const QString& longitude, const QString& latitude);
    // Turns a received point's texts into WGS-84 in place; `side` is where the point is known to
    // lie, for a text that could be read in either datum (sideOf).
    static void received(std::optional<QString>& longitude, std::optional<QString>& latitude,
                         platform::ServerSide side);
    // Where a point of `reply` is known to lie: where its own address names a place, on that side
    // of the mainland's border; else on the side of the region whose screen asked for it (the
    // reply's "region_code": the mainland screens ask in "CN").
    static platform::ServerSide sideOf(const QVariantMap& reply, const std::optional<QString>& address);
};
