/*
 * Keeps the registered app id, by which handleOpenURL tells its own answer URLs; while the id is
 * empty, no URL is taken.
 */
#include "share/LocalWeChatShare.h"

#include "share/ShareCallbackURL.h"

namespace platform {

bool LocalWeChatShare::registerApp(const QString& appId)
{
    m_appId = appId;
    return !appId.isEmpty();
}

bool LocalWeChatShare::sendReq(const WeChatSendRequest& request)
{
    Q_UNUSED(request);
    return false;
}

bool LocalWeChatShare::handleOpenURL(const QUrl& url, WeChatReceiver* receiver)
{
    return ShareCallbackURL::dispatchWeChat(url, m_appId, receiver);
}

} // namespace platform
