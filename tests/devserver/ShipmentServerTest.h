#pragma once

#include "ServerTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <ostream>

// Readable failure messages for the values these tests compare.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QJsonValue& value, std::ostream* os)
{
    *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonObject& value, std::ostream* os)
{
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

// The seeded stand-in server asked about the members' shipments.
class ShipmentServerTest : public ServerTest
{
protected:
    // The reply envelope to one call of `method` with these "requstParams",
    // from a device of `region` ("CN", "HK", "MC", "US", ...).
    QJsonObject ask(const QString& method, const QJsonObject& params, const QByteArray& region = "CN");
    // The "result" of a call that must succeed (a failed expectation otherwise).
    QJsonObject resultOf(const QString& method, const QJsonObject& params, const QByteArray& region = "CN");
    // The waybill (or, with another key, order) numbers of a list reply's "results".
    static QStringList numbersOf(const QJsonObject& result, const QString& key = QStringLiteral("waybillNo"));
    // The bytes of a "fileContent" list of signed numbers.
    static QByteArray bytesOf(const QJsonArray& numbers);
};
