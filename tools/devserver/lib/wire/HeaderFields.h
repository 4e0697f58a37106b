#pragma once

#include <QStringList>

namespace devserver {

// The ten header fields the application attaches to every request.
inline const QStringList& protocolHeaderFields()
{
    static const QStringList fields = {
        QStringLiteral("region_code"), QStringLiteral("language_code"), QStringLiteral("screen_size"),
        QStringLiteral("platform"),    QStringLiteral("client_ver"),    QStringLiteral("protocol_ver"),
        QStringLiteral("model"),       QStringLiteral("carrier"),       QStringLiteral("deviceId"),
        QStringLiteral("sessionId"),
    };
    return fields;
}

} // namespace devserver
