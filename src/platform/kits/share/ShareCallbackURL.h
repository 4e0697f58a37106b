#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace platform {

class WeChatReceiver;
class WeiboReceiver;

// The URLs by which the Weibo and WeChat applications hand their answer back:
//   wb<app key>://response?statusCode=N     (Weibo)
//   <app id>://share?errCode=N              (WeChat)
// A person can open the application with one to try the answer paths.
class ShareCallbackURL
{
public:
    ShareCallbackURL() = delete;

    static QUrl weiboResponse(const QString& appKey, int statusCode);
    static QUrl weChatResponse(const QString& appId, int errCode);

    // The answer code a URL carries for that key or id; nullopt when it is not such a URL.
    static std::optional<int> weiboStatusCode(const QUrl& url, const QString& appKey);
    static std::optional<int> weChatErrCode(const QUrl& url, const QString& appId);

    // The part of handleOpenURL that every Weibo or WeChat kit shares.
    static bool dispatchWeibo(const QUrl& url, const QString& appKey, WeiboReceiver* receiver);
    static bool dispatchWeChat(const QUrl& url, const QString& appId, WeChatReceiver* receiver);
};

} // namespace platform
