#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The hand-built bodies of fixtures/wire_cases.json (made by make_wire_cases.py
// from the protocol's rules, not by the C++ coder).
namespace wire_fixtures {

struct RequestCase
{
    QString name;
    QString json;
    QByteArray body;
    bool enciphered = true;
};

struct ReplyCase
{
    QString name;
    QString json;
    QByteArray base64;  // the reply body without escapes
    QByteArray escaped; // the same, percent-escaped
};

struct BadCase
{
    QString name;
    QByteArray body;
};

QList<RequestCase> requests();
QList<ReplyCase> replies();
QList<BadCase> bad();
RequestCase request(const QString& name);

} // namespace wire_fixtures
