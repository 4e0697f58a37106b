#pragma once

#include <QString>

#include <optional>

// Positions cross to the server in its datum and points come back in the application's (WGS-84):
// the server keeps a mainland point as the mainland map shows it (platform::serverFromWgs84). A
// text that is no position passes as it is, for the server or the screen to refuse.
struct TRVServerPosition
{
    QString longitude;
    QString latitude;

    static TRVServerPosition sent(const QString& longitude, const QString& latitude);
    // Turns a received point's texts into WGS-84 in place.
    static void received(std::optional<QString>& longitude, std::optional<QString>& latitude);
};
