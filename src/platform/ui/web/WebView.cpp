/*
 * Runs one page load at a time and turns the engine's reports into delegate calls. A load enters
 * through begin(), which ends the load before it, sets m_loading and announces the start; the
 * engine then works while m_timeout counts down. Whichever comes first, pageLoaded(), pageFailed()
 * or the time-out, clears m_loading, and reports that find it cleared are dropped. m_generation
 * tells a posted failure whether its load is still the current one.
 */
#include "web/WebView.h"

#include "web/UrlOpener.h"

#include "Scheduler.h"

#include <QFileInfo>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>

namespace ui {

namespace {
const QString ErrorDomain = QStringLiteral("WebView");
constexpr int TimedOut = -1001;
constexpr int UnsupportedUrl = -1002;
constexpr int CannotRead = -1100;
constexpr int NoEngine = -1200;
} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("webView"));
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_loading)
            return;
        if (m_engine)
            m_engine->stop();
        fail(TimedOut, QStringLiteral("the page did not load in time"));
    });
    resize(320, 504);
}

WebView::~WebView()
{
    // The delegate goes first, so whatever the engine reports while it is torn down reaches no
    // one.
    m_delegate = nullptr;
    m_engine.reset();
}

bool WebView::isPageScheme(const QUrl& url) const
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                                        QStringLiteral("qrc")};
    return schemes.contains(url.scheme());
}

QWidget* WebView::pageWidget() const { return m_engine ? m_engine->widget() : nullptr; }

bool WebView::ensureEngine()
{
    if (m_engine)
        return true;
    WebPageEngineFactory factory = webPageEngineFactory();
    if (!factory)
        return false;
    m_engine.reset(factory(this, this));
    m_engine->widget()->setGeometry(rect());
    // A colour or zoom set before the first load was only stored, since applyLook() stops short
    // without an engine; this hands them over.
    applyLook();
    return true;
}

void WebView::loadUrl(const QUrl& url)
{
    // A refusal comes before begin(), so a load in progress keeps its address and its timer.
    if (m_delegate && !m_delegate->shouldStartLoad(this, url, WebViewDelegate::Navigation::Other))
        return;
    begin(url);
    // The checks follow begin(), so the delegate hears didStartLoad() first and didFailLoad() once
    // this call has returned.
    if (!url.isValid() || !isPageScheme(url)) {
        failLater(UnsupportedUrl, QStringLiteral("unsupported URL"));
        return;
    }
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isReadable()) {
        failLater(CannotRead, QStringLiteral("cannot read %1").arg(url.toLocalFile()));
        return;
    }
    if (!ensureEngine()) {
        failLater(NoEngine, QStringLiteral("no web page engine"));
        return;
    }
    m_engine->load(url);
    m_timeout.start(m_timeoutMs);
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    // Unlike loadUrl(), this does not ask shouldStartLoad().
    begin(baseUrl);
    m_lastHtml = html;
    if (!ensureEngine()) {
        failLater(NoEngine, QStringLiteral("no web page engine"));
        return;
    }
    m_engine->setHtml(html, baseUrl);
    m_timeout.start(m_timeoutMs);
}

void WebView::begin(const QUrl& url, bool stopEngine)
{
    if (stopEngine)
        stopLoading();
    else {
        ++m_generation;
        m_timeout.stop();
    }
    m_url = url;
    m_loading = true;
    ++m_generation;
    if (m_delegate)
        m_delegate->didStartLoad(this);
}

void WebView::failLater(int code, const QString& description)
{
    // The number is taken now and compared when the posted call runs. Another load or
    // stopLoading() raises it in between, so a failure posted for generation 4 does nothing once
    // loadUrl() has moved on to 6.
    const quint64 generation = m_generation;
    platform::Scheduler::post([this, generation, code, description] {
        if (generation == m_generation && m_loading)
            fail(code, description);
    }, this);
}

void WebView::fail(int code, const QString& description)
{
    m_timeout.stop();
    // Cleared before the delegate is called, so isLoading() is already false there and a load
    // started from didFailLoad() is not undone afterwards.
    m_loading = false;
    if (m_delegate)
        m_delegate->didFailLoad(this, platform::Error(ErrorDomain, code, description));
}

void WebView::pageLoaded(const QString& title)
{
    if (!m_loading)
        return;
    m_timeout.stop();
    applyLook();
    m_title = title;
    m_loading = false;
    if (m_delegate)
        m_delegate->didFinishLoad(this);
}

void WebView::pageFailed(int code, const QString& description)
{
    if (m_loading)
        fail(code, description);
}

bool WebView::pageWantsNavigation(const QUrl& url, bool linkClicked)
{
    const auto navigation = linkClicked ? WebViewDelegate::Navigation::LinkClicked : WebViewDelegate::Navigation::Other;
    if (m_delegate && !m_delegate->shouldStartLoad(this, url, navigation))
        return false;
    // The page on show stays: begin() is not reached, so m_url and any load in progress are left
    // alone.
    if (!isPageScheme(url)) {
        // "tel://95338" keeps its number (see UrlOpener::urlFromString).
        UrlOpener::shared().open(url.toString());
        return false;
    }
    // The engine goes on to this page itself; stopping it now would stop that.
    begin(url, false);
    m_timeout.start(m_timeoutMs);
    return true;
}

void WebView::reload()
{
    // HTML loaded without a base address leaves m_url empty and so invalid, which sends reload()
    // to the kept text.
    if (m_url.isValid() && isPageScheme(m_url))
        loadUrl(m_url);
    else if (!m_lastHtml.isEmpty())
        loadHtml(m_lastHtml, m_url);
}

void WebView::stopLoading()
{
    // The delegate is told nothing of a stop; raising the number also silences a failure still
    // waiting in the scheduler.
    ++m_generation;
    m_timeout.stop();
    if (m_loading && m_engine)
        m_engine->stop();
    m_loading = false;
}

void WebView::runJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    // With no engine yet there is no page to run in, and `done` is not called.
    if (!m_engine)
        return;
    // The answer may come after the view is gone; the guarded pointer is null by then and `done`
    // is skipped.
    QPointer<WebView> self = this;
    m_engine->runJavaScript(script, [self, done = std::move(done)](const QVariant& value) {
        if (self && done)
            done(value);
    });
}

void WebView::resizeEvent(QResizeEvent*)
{
    if (m_engine)
        m_engine->widget()->setGeometry(rect());
    applyLook();
}

void WebView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    applyLook();
}

void WebView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    applyLook();
}

void WebView::setScalesPageToFit(bool scales)
{
    m_scalesPageToFit = scales;
    applyLook();
}

void WebView::applyLook()
{
    if (m_cornerRadius > 0) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        // The mask is cut from the present rect(), so it has to be rebuilt on each resize.
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    } else {
        clearMask();
    }
    if (!m_engine)
        return;
    m_engine->setBackgroundColor(m_backgroundColor);
    // Chromium keeps a zoom of at least a quarter.
    m_engine->setZoomFactor(m_scalesPageToFit && width() > 0 ? qMax(0.25, qreal(width()) / LayoutWidth) : 1.0);
}

} // namespace ui
