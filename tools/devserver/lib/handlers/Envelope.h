#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace devserver::Envelope {

// {"status": "1", "errCode": "", "message": "", "result": result}
QJsonObject success(const QJsonValue& result, const QString& message = {});
// {"status": "0", "errCode": code, "message": message, "result": null}
QJsonObject failure(const QString& message, const QString& errCode = {});

// Error codes of the replies.
inline const QString kLoginExpired = QStringLiteral("001");
inline const QString kNotFound = QStringLiteral("002");
inline const QString kBadParameter = QStringLiteral("003");
inline const QString kUnknownMethod = QStringLiteral("004");
inline const QString kServerError = QStringLiteral("500");

} // namespace devserver::Envelope
