#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Opens a link outside the application (a phone call, the store page). This
// machine has neither dialler nor store: every link asked for is kept, for the
// user's log and for tests, and handed to the handler when one is installed.
class UrlOpener
{
public:
    using Handler = std::function<bool(const QUrl&)>;

    static bool canOpenURL(const QUrl& url) { return url.isValid() && !url.scheme().isEmpty(); }
    // Answers whether the link was opened (a handler may refuse it).
    static bool openURL(const QUrl& url);
    static QStringList& opened();
    static void setHandler(Handler handler);
};

} // namespace platform
