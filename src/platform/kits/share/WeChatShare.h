#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace platform {

struct WeChatMediaMessage
{
    QByteArray thumbData;
    QByteArray imageData;
};

struct WeChatSendRequest
{
    enum Scene
    {
        Session = 0,
        Timeline = 1
    };                  // a chat, or the moments
    bool bText = false; // a text message (text) or a media message (message)
    QString text;
    WeChatMediaMessage message;
    int scene = Session;
};

struct WeChatResponse
{
    enum ErrorCode
    {
        Success = 0,
        Common = -1,
        UserCancel = -2,
        SentFail = -3
    };
    int errCode = Success;
    QString errStr;
};

// The application's side of the WeChat answers.
class WeChatReceiver
{
public:
    virtual ~WeChatReceiver() = default;
    virtual void onReq(const QVariantMap& request) { Q_UNUSED(request); }
    virtual void onResp(const WeChatResponse& response) { Q_UNUSED(response); }
};

// Sharing to WeChat: like Weibo, the answer comes back as a URL that opens the application.
class WeChatShare
{
public:
    virtual ~WeChatShare() = default;

    virtual bool registerApp(const QString& appId) = 0;
    virtual bool isWXAppInstalled() const = 0;
    virtual bool sendReq(const WeChatSendRequest& request) = 0;
    virtual bool handleOpenURL(const QUrl& url, WeChatReceiver* receiver) = 0;
};

} // namespace platform
