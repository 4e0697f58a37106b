#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The stand-in server's real reply to each service answer, as the service
// manager hands it to its observers (the server's reply with the method,
// region code and echoes the request adds). They are recorded once per run,
// from one seeded server, by calling each method through the service manager.
namespace real_replies {

// Every answer of the service layer, in the order of its one list.
QStringList answerNames();
// The reply recorded for `answer` (for an answer that no request of the
// service manager gives, the bare envelope of a success); none when recording
// failed, and the test that asked has failed then.
std::optional<QVariantMap> replyTo(const QString& answer);

} // namespace real_replies
