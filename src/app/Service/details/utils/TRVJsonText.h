#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// JSON text straight to and from the values the requests and their answers
// carry, without Qt's JSON document in between: Qt's reader builds a CBOR
// container first and its `toVariant()` then copies every key and value again,
// and its writer goes through a `QJsonObject` made of the map. Each function
// gives exactly what Qt's would (the tests compare them on many documents) and
// hands what it does not read the same way on to Qt's own.
namespace TRVJsonText {

// As `QJsonDocument::fromJson(text.toUtf8()).toVariant()`: an object or an
// array (a map of the last value of each key, a list), with strings, booleans,
// null (`nullptr`), whole numbers within 64 bits as `qlonglong` and other
// numbers as `double`; a null value for a text that is no JSON document.
QVariant read(QStringView text);

// As `QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(Compact)` read as UTF-8.
QString writeCompact(const QVariantMap& map);

} // namespace TRVJsonText
