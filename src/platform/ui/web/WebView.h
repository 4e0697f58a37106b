#pragma once

#include "core/Delegate.h"

#include "Error.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

namespace ui {

class WebView;

// Asked before a page loads, told when it starts, finishes or fails.
class WebViewDelegate
{
public:
    enum class Navigation { LinkClicked, Other };
    virtual ~WebViewDelegate() = default;
    virtual bool shouldStartLoad(WebView* view, const QUrl& url, Navigation navigation)
    {
        Q_UNUSED(view);
        Q_UNUSED(url);
        Q_UNUSED(navigation);
        return true;
    }
    virtual void didStartLoad(WebView* view) { Q_UNUSED(view); }
    virtual void didFinishLoad(WebView* view) { Q_UNUSED(view); }
    virtual void didFailLoad(WebView* view, const platform::Error& error)
    {
        Q_UNUSED(view);
        Q_UNUSED(error);
    }
};

// Shows a page from an address (web, file or bundled) or an HTML text, as
// rich text: enough for the information pages an application shows. Links to
// other pages load in the view; links of other schemes (a phone number, a
// store page) go to the URL opener. Loads finish after the call that started
// them, on the main thread; a web load fails after its time-out.
class WebView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 30000;

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void setDelegate(WebViewDelegate* delegate) { m_delegate = delegate; }
    void loadUrl(const QUrl& url);
    void loadHtml(const QString& html, const QUrl& baseUrl = {});
    void reload();
    void stopLoading();
    bool isLoading() const { return m_loading; }
    QUrl url() const { return m_url; }
    // The shown page's plain text and title.
    QString text() const;
    QString title() const;
    void setTimeout(int ms) { m_timeoutMs = ms; }
    QTextBrowser* browser() const { return m_browser; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void start(const QUrl& url);
    void display(const QString& html, const QUrl& base);
    void fail(int code, const QString& description);
    void linkClicked(const QUrl& url);
    bool isPageScheme(const QUrl& url) const;

    Delegate<WebViewDelegate> m_delegate;
    QTextBrowser* m_browser = nullptr;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QString m_lastHtml;
    bool m_loading = false;
    quint64 m_generation = 0;
    int m_timeoutMs = DefaultTimeoutMs;
};

} // namespace ui
