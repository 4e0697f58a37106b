/*
 * Reads the hand-built cases from one JSON file and turns a section of it into a list of plain
 * structs. The file is opened and parsed again on every call, so the functions share no state. A
 * missing file ends the process, while a missing key or section just reads as empty or false.
 */
#include "WireFixtures.h"

#include "TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wire_fixtures {

namespace {

QJsonObject all()
{
    QFile file(testing_support::fixture(QStringLiteral("devserver/fixtures/wire_cases.json")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("wire_cases.json is missing");
    // Text that doesn't parse gives an empty object here, and so empty lists, not an error.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray bytes(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString().toUtf8(); }

} // namespace

QList<RequestCase> requests()
{
    QList<RequestCase> cases;
    for (const QJsonValue& value : all().value(QStringLiteral("requests")).toArray()) {
        const QJsonObject o = value.toObject();
        // The members are filled by position. Name and JSON are both strings, so swapping them in
        // the struct would still compile.
        cases.append({o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("json")).toString(),
                      bytes(o, "body"), o.value(QStringLiteral("enciphered")).toBool()});
    }
    return cases;
}

QList<ReplyCase> replies()
{
    QList<ReplyCase> cases;
    for (const QJsonValue& value : all().value(QStringLiteral("replies")).toArray()) {
        const QJsonObject o = value.toObject();
        cases.append({o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("json")).toString(),
                      bytes(o, "base64"), bytes(o, "escaped")});
    }
    return cases;
}

QList<BadCase> bad()
{
    QList<BadCase> cases;
    for (const QJsonValue& value : all().value(QStringLiteral("bad")).toArray()) {
        const QJsonObject o = value.toObject();
        cases.append({o.value(QStringLiteral("name")).toString(), bytes(o, "body")});
    }
    return cases;
}

RequestCase request(const QString& name)
{
    for (const RequestCase& c : requests()) {
        if (c.name == name)
            return c;
    }
    // qFatal ends the process, so no value has to be returned for an unknown name.
    qFatal("no request fixture named %s", qPrintable(name));
}

} // namespace wire_fixtures
