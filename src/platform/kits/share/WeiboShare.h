#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace platform {

struct WeiboImageObject
{
    QByteArray imageData; // may be empty: an image object without a picture
};

struct WeiboMessage
{
    QString text;
    std::optional<WeiboImageObject> imageObject;
};

struct WeiboResponse
{
    enum StatusCode
    {
        Success = 0,
        UserCancel = -1,
        SentFail = -2
    };
    int statusCode = Success;
    QVariantMap userInfo;
};

// The application's side of the Weibo answers.
class WeiboReceiver
{
public:
    virtual ~WeiboReceiver() = default;
    virtual void didReceiveWeiboRequest(const QVariantMap& request) { Q_UNUSED(request); }
    virtual void didReceiveWeiboResponse(const WeiboResponse& response) { Q_UNUSED(response); }
};

// Sharing to Weibo: the Weibo application takes the message and, when done,
// opens the application again with a URL that carries its answer.
class WeiboShare
{
public:
    virtual ~WeiboShare() = default;

    virtual void enableDebugMode(bool enabled) = 0;
    virtual bool registerApp(const QString& appKey) = 0;
    virtual bool isWeiboAppInstalled() const = 0;
    // False when the message could not be handed over.
    virtual bool sendRequest(const WeiboMessage& message) = 0;
    // Answers whether the URL was Weibo's; if so, the receiver hears its answer at once.
    virtual bool handleOpenURL(const QUrl& url, WeiboReceiver* receiver) = 0;
};

} // namespace platform
