#pragma once

#include "share/WeiboShare.h"

#include <QList>

namespace platform::fakes {

// Records what the application sends; installed and willing by default. Its
// answers come, as on the phone, through an answer URL opened by the test
// (ShareCallbackURL::weiboResponse).
class FakeWeiboShare final : public WeiboShare
{
public:
    void enableDebugMode(bool enabled) override { m_debugMode = enabled; }
    bool registerApp(const QString& appKey) override;
    bool isWeiboAppInstalled() const override { return m_installed; }
    bool sendRequest(const WeiboMessage& message) override;
    bool handleOpenURL(const QUrl& url, WeiboReceiver* receiver) override;

    void setInstalled(bool installed) { m_installed = installed; }
    void setSendSucceeds(bool succeeds) { m_sendSucceeds = succeeds; }
    bool debugMode() const { return m_debugMode; }
    QString appKey() const { return m_appKey; }
    const QList<WeiboMessage>& sentMessages() const { return m_sent; }
    const QList<QUrl>& openedURLs() const { return m_openedURLs; }

private:
    bool m_debugMode = false;
    bool m_installed = true;
    bool m_sendSucceeds = true;
    QString m_appKey;
    QList<WeiboMessage> m_sent;
    QList<QUrl> m_openedURLs;
};

} // namespace platform::fakes
