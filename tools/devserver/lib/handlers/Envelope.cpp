/*
 * Builds the two reply shapes as JSON objects with the same four keys, so that a reader can go by
 * status, "1" or "0", and finds an explicit null as the result of a failure.
 */
#include "handlers/Envelope.h"

namespace devserver::Envelope {

QJsonObject success(const QJsonValue& result, const QString& message)
{
    return QJsonObject{
        {QStringLiteral("status"), QStringLiteral("1")},
        {QStringLiteral("errCode"), QString()},
        {QStringLiteral("message"), message},
        {QStringLiteral("result"), result},
    };
}

QJsonObject failure(const QString& message, const QString& errCode)
{
    return QJsonObject{
        {QStringLiteral("status"), QStringLiteral("0")},
        {QStringLiteral("errCode"), errCode},
        {QStringLiteral("message"), message},
        {QStringLiteral("result"), QJsonValue::Null},
    };
}

} // namespace devserver::Envelope
