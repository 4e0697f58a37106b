/*
 * Builds and reads the URLs that carry a share answer. Both readers rest on one check of scheme,
 * host and query value, and the dispatchers pass a code that was found to the receiver before they
 * return.
 */
#include "share/ShareCallbackURL.h"

#include "share/WeChatShare.h"
#include "share/WeiboShare.h"

#include <QUrlQuery>

namespace platform {

namespace {

QString weiboScheme(const QString& appKey)
{
    return QStringLiteral("wb") + appKey.toLower();
}

std::optional<int> codeOf(const QUrl& url, const QString& scheme, const QString& host, const QString& key)
{
    // URL schemes are case-blind; an empty key or id matches nothing.
    if (scheme.isEmpty() || url.scheme().compare(scheme, Qt::CaseInsensitive) != 0 || url.host() != host)
        return std::nullopt;
    bool ok = false;
    // A missing key gives an empty string, which fails toInt just as text does: errCode=-2 yields
    // -2, errCode=abc yields nothing.
    const int code = QUrlQuery(url).queryItemValue(key).toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

} // namespace

QUrl ShareCallbackURL::weiboResponse(const QString& appKey, int statusCode)
{
    return QUrl(weiboScheme(appKey) + QStringLiteral("://response?statusCode=") +
                QString::number(statusCode));
}

QUrl ShareCallbackURL::weChatResponse(const QString& appId, int errCode)
{
    return QUrl(appId.toLower() + QStringLiteral("://share?errCode=") + QString::number(errCode));
}

std::optional<int> ShareCallbackURL::weiboStatusCode(const QUrl& url, const QString& appKey)
{
    return codeOf(url, appKey.isEmpty() ? QString() : weiboScheme(appKey), QStringLiteral("response"),
                  QStringLiteral("statusCode"));
}

std::optional<int> ShareCallbackURL::weChatErrCode(const QUrl& url, const QString& appId)
{
    return codeOf(url, appId, QStringLiteral("share"), QStringLiteral("errCode"));
}

bool ShareCallbackURL::dispatchWeibo(const QUrl& url, const QString& appKey, WeiboReceiver* receiver)
{
    const std::optional<int> code = weiboStatusCode(url, appKey);
    if (!code)
        return false;
    // Without a receiver the answer is dropped, yet the URL still counts as handled.
    if (receiver)
        receiver->didReceiveWeiboResponse(WeiboResponse{*code, {}});
    return true;
}

bool ShareCallbackURL::dispatchWeChat(const QUrl& url, const QString& appId, WeChatReceiver* receiver)
{
    const std::optional<int> code = weChatErrCode(url, appId);
    if (!code)
        return false;
    if (receiver)
        receiver->onResp(WeChatResponse{*code, {}});
    return true;
}

} // namespace platform
