/*
 * Records requests and opened URLs, and has ShareCallbackURL dispatch answers using the id from
 * registerApp().
 */
#include "fakes/FakeWeChatShare.h"

#include "share/ShareCallbackURL.h"

namespace platform::fakes {

bool FakeWeChatShare::registerApp(const QString& appId)
{
    m_appId = appId;
    return true;
}

bool FakeWeChatShare::sendReq(const WeChatSendRequest& request)
{
    // Recorded even when the answer is false, so refused requests show up too.
    m_sent.append(request);
    return m_installed && m_sendSucceeds;
}

bool FakeWeChatShare::handleOpenURL(const QUrl& url, WeChatReceiver* receiver)
{
    m_openedURLs.append(url);
    return ShareCallbackURL::dispatchWeChat(url, m_appId, receiver);
}

} // namespace platform::fakes
