/*
 * Turns away an invalid or schemeless link, lists the others before the handler runs, so refused
 * ones stay listed, and answers true without a handler.
 */
#include "UrlOpener.h"

namespace platform {

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler installed;
    return installed;
}
} // namespace

QStringList& UrlOpener::opened()
{
    static QStringList links;
    return links;
}

void UrlOpener::setHandler(Handler handler_) { handler() = std::move(handler_); }

bool UrlOpener::openURL(const QUrl& url)
{
    if (!canOpenURL(url))
        return false;
    opened().append(url.toString());
    return handler() ? handler()(url) : true;
}

} // namespace platform
