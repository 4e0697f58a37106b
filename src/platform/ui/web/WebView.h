#pragma once

#include "core/Delegate.h"
#include "web/WebPageEngine.h"

#include "Error.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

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

// Shows a web page from an address (web, file or bundled) or an HTML text,
// with its styles and scripts, through a browser engine that is loaded the
// first time any web view loads something. Pages the page itself opens (a
// link, a script) are asked of the delegate first; links of other schemes (a
// phone number, a store page) go to the URL opener. A load is announced
// within the call that starts it and ends after it, on the main thread, with
// the page's text and title at hand; a web load fails after its time-out.
class WebView : public QWidget, private WebPageEngineClient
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
    // The shown page's title.
    QString title() const { return m_title; }
    void setTimeout(int ms) { m_timeoutMs = ms; }
    // Runs a script in the shown page; `done` gets its value, later.
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done = {});
    // The engine's view of the page; null until the first load.
    QWidget* pageWidget() const;

    // Rounded corners that clip the page.
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return m_cornerRadius; }
    // What shows where the page draws nothing (white unless set; clear lets
    // the screen show through).
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }
    // Pages are laid out as wide as a desktop page (LayoutWidth) and scaled
    // down to the view's width, as a phone shows a page made for a desktop.
    static constexpr int LayoutWidth = 980;
    void setScalesPageToFit(bool scales);
    bool scalesPageToFit() const { return m_scalesPageToFit; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void begin(const QUrl& url, bool stopEngine = true);
    bool ensureEngine();
    void failLater(int code, const QString& description);
    void fail(int code, const QString& description);
    bool isPageScheme(const QUrl& url) const;
    void applyLook();

    bool pageWantsNavigation(const QUrl& url, bool linkClicked) override;
    void pageLoadStarted() override {}
    void pageLoaded(const QString& title) override;
    void pageFailed(int code, const QString& description) override;

    Delegate<WebViewDelegate> m_delegate;
    std::unique_ptr<WebPageEngine> m_engine;
    QTimer m_timeout;
    QUrl m_url;
    QString m_lastHtml;
    QString m_title;
    bool m_loading = false;
    quint64 m_generation = 0;
    int m_timeoutMs = DefaultTimeoutMs;
    qreal m_cornerRadius = 0;
    QColor m_backgroundColor = Qt::white;
    bool m_scalesPageToFit = false;
};

} // namespace ui
