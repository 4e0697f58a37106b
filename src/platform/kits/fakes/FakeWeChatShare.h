#pragma once

#include "share/WeChatShare.h"

#include <QList>

namespace platform::fakes {

// Records what the application sends; installed and willing by default;
// answers through ShareCallbackURL::weChatResponse URLs opened by the test.
class FakeWeChatShare final : public WeChatShare
{
public:
    bool registerApp(const QString& appId) override;
    bool isWXAppInstalled() const override { return m_installed; }
    bool sendReq(const WeChatSendRequest& request) override;
    bool handleOpenURL(const QUrl& url, WeChatReceiver* receiver) override;

    void setInstalled(bool installed) { m_installed = installed; }
    void setSendSucceeds(bool succeeds) { m_sendSucceeds = succeeds; }
    QString appId() const { return m_appId; }
    const QList<WeChatSendRequest>& sentRequests() const { return m_sent; }
    const QList<QUrl>& openedURLs() const { return m_openedURLs; }

private:
    bool m_installed = true;
    bool m_sendSucceeds = true;
    QString m_appId;
    QList<WeChatSendRequest> m_sent;
    QList<QUrl> m_openedURLs;
};

} // namespace platform::fakes
