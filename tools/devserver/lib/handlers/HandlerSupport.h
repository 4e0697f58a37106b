#pragma once

#include <QJsonObject>
#include <QString>

namespace devserver {

struct Call;

// Stored URLs name this server as "{server}", so that the data folder stays
// right whatever port or host the client reaches the server on. A page of this
// server is named in the script of the caller's region.
QString expandServerRoot(QString text, const Call& call);

// The reply when the store fails underneath a handler (logged).
QJsonObject storeFailure(const QString& method, const QString& detail);

} // namespace devserver
