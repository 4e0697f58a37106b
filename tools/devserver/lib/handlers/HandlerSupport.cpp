/*
 * Fills this server's root into stored text for the caller, and gives handlers one common reply
 * for a failing store.
 */
#include "handlers/HandlerSupport.h"

#include "Logging.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "handlers/RegionTexts.h"
#include "seed/SamplePages.h"

namespace devserver {

QString expandServerRoot(QString text, const Call& call)
{
    return pageAddressInScript(text.replace(QStringLiteral("{server}"), call.serverRoot), call.serverRoot,
                               scriptOf(call));
}

QJsonObject storeFailure(const QString& method, const QString& detail)
{
    // The detail goes to the log only; the client gets a fixed text.
    qCWarning(lcDevServer).noquote() << "store failure in" << method << ":" << detail;
    return Envelope::failure(QStringLiteral("服务器内部错误"), Envelope::kServerError);
}

} // namespace devserver
