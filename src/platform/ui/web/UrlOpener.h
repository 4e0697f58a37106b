#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace ui {

// Opens outside addresses (a phone call "tel://...", a store page, another
// application's link) on the application's behalf. Screens reach it through
// `shared()`; tests put a recording one in place with ScopedUrlOpener.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool canOpenUrl(const QUrl& url) const = 0;
    // False when nothing on this machine opens it.
    virtual bool openUrl(const QUrl& url) = 0;

    // The same for an address given as text, as the screens build them ("tel://%@").
    bool canOpen(const QString& address) const { return canOpenUrl(urlFromString(address)); }
    bool open(const QString& address) { return openUrl(urlFromString(address)); }

    // Reads an address. A phone number after "tel://" or "sms://" would be read
    // as a network host and turned into a dotted address (95338 into 0.1.116.106),
    // so those become "tel:95338" and "sms:95338".
    static QUrl urlFromString(const QString& address);

    static UrlOpener& shared();
    // Not owned; nullptr puts the desktop opener back.
    static void setShared(UrlOpener* opener);
};

// Hands addresses to the desktop (a browser, a mail or telephony program).
// Only the schemes a desktop has handlers for can be opened; others (another
// phone application's own scheme) cannot.
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool canOpenUrl(const QUrl& url) const override;
    bool openUrl(const QUrl& url) override;
};

// Records what would have been opened, for tests.
class RecordingUrlOpener final : public UrlOpener
{
public:
    explicit RecordingUrlOpener(QStringList openableSchemes = {QStringLiteral("tel"), QStringLiteral("http"),
                                                                QStringLiteral("https"), QStringLiteral("sms")})
        : m_schemes(std::move(openableSchemes))
    {
    }
    bool canOpenUrl(const QUrl& url) const override { return m_schemes.contains(url.scheme()); }
    bool openUrl(const QUrl& url) override;
    void setOpenableSchemes(const QStringList& schemes) { m_schemes = schemes; }
    QList<QUrl> openedUrls() const { return m_opened; }

private:
    QStringList m_schemes;
    QList<QUrl> m_opened;
};

// Installs an opener for a scope and puts the previous one back.
class ScopedUrlOpener
{
public:
    explicit ScopedUrlOpener(UrlOpener* opener);
    ~ScopedUrlOpener();
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

private:
    UrlOpener* m_previous;
};

} // namespace ui
