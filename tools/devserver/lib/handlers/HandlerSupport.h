#pragma once

#include <QJsonObject>
#include <QString>

namespace devserver {

struct Call;

// Stored URLs name this server as "{server}", so that the data folder stays
// right whatever port or host the client reaches the server on.
QString expandServerRoot(QString text, const Call& call);

// A text of the server's own in the script of the region the request names in
// its "region_code" header: the mainland's (or none) reads simplified Chinese,
// Hong Kong, Macau and Taiwan traditional Chinese, every other country English.
QString inRegionScript(const Call& call, const QString& simplified, const QString& traditional,
                       const QString& english);

// The reply when the store fails underneath a handler (logged).
QJsonObject storeFailure(const QString& method, const QString& detail);

} // namespace devserver
