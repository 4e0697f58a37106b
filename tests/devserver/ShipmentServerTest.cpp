/*
 * Asks the seeded server for one method at a time and unpacks the replies. ask() wraps method and
 * parameters in an envelope and posts it with the headers of a device in the given region;
 * resultOf() adds the demand that the call succeeds.
 */
#include "ShipmentServerTest.h"

#include <QJsonDocument>

QJsonObject ShipmentServerTest::ask(const QString& method, const QJsonObject& params, const QByteArray& region)
{
    const QJsonObject envelope{{QStringLiteral("method"), method}, {QStringLiteral("requstParams"), params}};
    return envelopeOf(
        call(QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact)), deviceHeaders(region)));
}

QJsonObject ShipmentServerTest::resultOf(const QString& method, const QJsonObject& params, const QByteArray& region)
{
    const QJsonObject envelope = ask(method, params, region);
    // A failure does not stop the test: the caller goes on with whatever "result" holds, an empty
    // object if there is none.
    EXPECT_EQ(envelope.value(QStringLiteral("status")), QStringLiteral("1"))
        << method.toStdString() << ": " << envelope.value(QStringLiteral("message")).toString().toStdString();
    return envelope.value(QStringLiteral("result")).toObject();
}

QStringList ShipmentServerTest::numbersOf(const QJsonObject& result, const QString& key)
{
    QStringList numbers;
    for (const QJsonValue& entry : result.value(QStringLiteral("results")).toArray())
        numbers.append(entry.toObject().value(key).toString());
    return numbers;
}

QByteArray ShipmentServerTest::bytesOf(const QJsonArray& numbers)
{
    QByteArray bytes;
    for (const QJsonValue& number : numbers)
        bytes.append(static_cast<char>(number.toInt() & 0xFF));
    return bytes;
}
