#pragma once

#include "share/WeChatShare.h"

namespace platform {

// WeChat on this machine, where the WeChat application is not installed: as
// the WeChat kit answers then, registration works, sendReq answers false and
// nothing comes back; the answer URLs of ShareCallbackURL are taken.
class LocalWeChatShare final : public WeChatShare
{
public:
    bool registerApp(const QString& appId) override;
    bool isWXAppInstalled() const override { return false; }
    bool sendReq(const WeChatSendRequest& request) override;
    bool handleOpenURL(const QUrl& url, WeChatReceiver* receiver) override;

    QString appId() const { return m_appId; }

private:
    QString m_appId;
};

} // namespace platform
