/*
 * Records messages and opened URLs, and has ShareCallbackURL dispatch answers using the key from
 * registerApp().
 */
#include "fakes/FakeWeiboShare.h"

#include "share/ShareCallbackURL.h"

namespace platform::fakes {

bool FakeWeiboShare::registerApp(const QString& appKey)
{
    m_appKey = appKey;
    return true;
}

bool FakeWeiboShare::sendRequest(const WeiboMessage& message)
{
    // Kept before the outcome is decided, so a refused message is listed too.
    m_sent.append(message);
    return m_installed && m_sendSucceeds;
}

bool FakeWeiboShare::handleOpenURL(const QUrl& url, WeiboReceiver* receiver)
{
    m_openedURLs.append(url);
    return ShareCallbackURL::dispatchWeibo(url, m_appKey, receiver);
}

} // namespace platform::fakes
