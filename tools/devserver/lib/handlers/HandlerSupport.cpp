#include "handlers/HandlerSupport.h"

#include "Logging.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"

namespace devserver {

QString expandServerRoot(QString text, const Call& call)
{
    return text.replace(QStringLiteral("{server}"), call.serverRoot);
}

QString inRegionScript(const Call& call, const QString& simplified, const QString& traditional,
                       const QString& english)
{
    const QString region = call.header(QStringLiteral("region_code"));
    if (region.isEmpty() || region == u"CN")
        return simplified;
    if (region == u"HK" || region == u"MC" || region == u"TW")
        return traditional;
    return english;
}

QJsonObject storeFailure(const QString& method, const QString& detail)
{
    qCWarning(lcDevServer).noquote() << "store failure in" << method << ":" << detail;
    return Envelope::failure(QStringLiteral("服务器内部错误"), Envelope::kServerError);
}

} // namespace devserver
