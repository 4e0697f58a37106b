#pragma once

#include "share/WeiboShare.h"

namespace platform {

// Weibo on this machine, where the Weibo application is not installed. It
// answers as the Weibo kit does then: registration works, nothing can be
// sent (sendRequest answers false and no answer ever comes back), and only
// the answer URLs of ShareCallbackURL are taken, so a person can try the
// application's answer paths by opening one.
class LocalWeiboShare final : public WeiboShare
{
public:
    void enableDebugMode(bool enabled) override { m_debugMode = enabled; }
    bool registerApp(const QString& appKey) override;
    bool isWeiboAppInstalled() const override { return false; }
    bool sendRequest(const WeiboMessage& message) override;
    bool handleOpenURL(const QUrl& url, WeiboReceiver* receiver) override;

    bool debugMode() const { return m_debugMode; }
    QString appKey() const { return m_appKey; }

private:
    bool m_debugMode = false;
    QString m_appKey;
};

} // namespace platform
