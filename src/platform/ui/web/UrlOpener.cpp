/*
 * Turns address text into URLs and hands them to the current opener. One static pointer holds the
 * installed opener, and while it is null shared() falls back to the desktop one.
 */
#include "web/UrlOpener.h"

#include <QDesktopServices>

namespace ui {

namespace {
UrlOpener*& installed()
{
    static UrlOpener* opener = nullptr;
    return opener;
}

DesktopUrlOpener& desktop()
{
    static DesktopUrlOpener opener;
    return opener;
}
} // namespace

QUrl UrlOpener::urlFromString(const QString& address)
{
    const QString trimmed = address.trimmed();
    for (const QString& scheme : {QStringLiteral("tel://"), QStringLiteral("sms://")}) {
        if (trimmed.startsWith(scheme, Qt::CaseInsensitive))
            return QUrl(scheme.left(4) + trimmed.mid(scheme.size()));
    }
    return QUrl(trimmed);
}

UrlOpener& UrlOpener::shared() { return installed() ? *installed() : desktop(); }

void UrlOpener::setShared(UrlOpener* opener) { installed() = opener; }

bool DesktopUrlOpener::canOpenUrl(const QUrl& url) const
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                        QStringLiteral("tel"),  QStringLiteral("sms"),   QStringLiteral("file")};
    return url.isValid() && schemes.contains(url.scheme());
}

bool DesktopUrlOpener::openUrl(const QUrl& url) { return canOpenUrl(url) && QDesktopServices::openUrl(url); }

bool RecordingUrlOpener::openUrl(const QUrl& url)
{
    if (!canOpenUrl(url))
        return false;
    m_opened.append(url);
    return true;
}

// Saves the raw pointer rather than shared(), so a null comes back as null. Nested scopes must end
// in reverse order.
ScopedUrlOpener::ScopedUrlOpener(UrlOpener* opener) : m_previous(installed()) { UrlOpener::setShared(opener); }

ScopedUrlOpener::~ScopedUrlOpener() { UrlOpener::setShared(m_previous); }

} // namespace ui
