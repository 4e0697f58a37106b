#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace ui {

// The engine that draws a web view's pages (Chromium, through Qt WebEngine)
// lives in a library of its own, loaded the first time a page opens, so that
// a program that never shows a page never pays for it. These two classes are
// all the web view and that library know of each other.

// What the engine tells the web view.
class WebPageEngineClient
{
public:
    virtual ~WebPageEngineClient() = default;
    // A page the page itself asks for (a link, a script, a form); false keeps
    // the current page.
    virtual bool pageWantsNavigation(const QUrl& url, bool linkClicked) = 0;
    virtual void pageLoadStarted() = 0;
    // With the page's title when it loaded, with the engine's error when it
    // did not. A load stopped or replaced by another says nothing.
    virtual void pageLoaded(const QString& title) = 0;
    virtual void pageFailed(int code, const QString& description) = 0;
};

class WebPageEngine
{
public:
    virtual ~WebPageEngine() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void stop() = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // What shows where the page draws nothing.
    virtual void setBackgroundColor(const QColor& color) = 0;
    // Page pixels per view point.
    virtual void setZoomFactor(qreal factor) = 0;
};

// The library's one exported function, by this name.
using WebPageEngineFactory = WebPageEngine* (*)(QWidget* parent, WebPageEngineClient* client);
inline constexpr const char* WebPageEngineFactoryName = "trvCreateWebPageEngine";

// Loads the engine's library once per process; null (with a warning) when it
// cannot be found or loaded.
WebPageEngineFactory webPageEngineFactory();
// Whether the engine's library has been loaded in this process.
bool webPageEngineLoaded();

} // namespace ui
