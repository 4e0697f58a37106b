/*
 * Keeps the registered app key, by which handleOpenURL tells its own answer URLs; while the key is
 * empty, no URL is taken.
 */
#include "share/LocalWeiboShare.h"

#include "share/ShareCallbackURL.h"

namespace platform {

bool LocalWeiboShare::registerApp(const QString& appKey)
{
    m_appKey = appKey;
    return !appKey.isEmpty();
}

bool LocalWeiboShare::sendRequest(const WeiboMessage& message)
{
    Q_UNUSED(message);
    return false;
}

bool LocalWeiboShare::handleOpenURL(const QUrl& url, WeiboReceiver* receiver)
{
    return ShareCallbackURL::dispatchWeibo(url, m_appKey, receiver);
}

} // namespace platform
