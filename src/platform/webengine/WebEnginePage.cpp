// The web view's page engine over Qt WebEngine, built as a library of its own
// and loaded by the UI kit when the first page opens.
#include "web/WebPageEngine.h"

#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Hands the navigations the page starts itself to the web view first.
class Page final : public QWebEnginePage
{
public:
    Page(QWebEngineProfile* profile, ui::WebPageEngineClient* client, QObject* parent)
        : QWebEnginePage(profile, parent), m_client(client)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // The view's own loads, and where a server sends them on, need no asking.
        if (!isMainFrame || type == NavigationTypeTyped || type == NavigationTypeRedirect ||
            type == NavigationTypeReload)
            return true;
        return m_client->pageWantsNavigation(url, type == NavigationTypeLinkClicked);
    }

private:
    ui::WebPageEngineClient* m_client;
};

class Engine final : public ui::WebPageEngine
{
public:
    Engine(QWidget* parent, ui::WebPageEngineClient* client) : m_client(client)
    {
        m_view = new QWebEngineView(parent);
        m_view->setObjectName(QStringLiteral("webContent"));
        // Qt's default profile keeps nothing on disk (pages of one run never
        // see another run's cookies or cache) and is shared by every page of
        // the run, as a phone's web views share their app's cookies: no
        // browser context to set up and tear down for every page opened.
        m_page = new Page(QWebEngineProfile::defaultProfile(), client, m_view);
        m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        keepPhoneNumbers();
        m_view->setPage(m_page);
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view,
                         [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
        m_view->show();
    }

    // The page first, then the view that showed it.
    ~Engine() override
    {
        delete m_page.data();
        delete m_view.data();
    }

    QWidget* widget() override { return m_view; }

    void load(const QUrl& url) override { m_page->load(url); }

    void setHtml(const QString& html, const QUrl& baseUrl) override
    {
        m_page->setHtml(html, baseUrl.isValid() ? baseUrl : QUrl(QStringLiteral("about:blank")));
    }

    void stop() override { m_page->triggerAction(QWebEnginePage::Stop); }

    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        m_page->runJavaScript(script, [done = std::move(done)](const QVariant& value) {
            if (done)
                done(value);
        });
    }

    void setBackgroundColor(const QColor& color) override { m_page->setBackgroundColor(color); }

    void setZoomFactor(qreal factor) override { m_page->setZoomFactor(factor); }

private:
    // Chromium reads the number of "tel://95338" as a host and makes an
    // address of it (0.1.116.106). Before a tapped phone or SMS link is
    // followed, its written form becomes "tel:95338", which keeps the number.
    // The script goes to the profile every page shares, once: each page would
    // otherwise hand its own copy to the renderer.
    void keepPhoneNumbers()
    {
        QWebEngineScriptCollection* scripts = m_page->profile()->scripts();
        if (!scripts->find(QStringLiteral("trelvo-phone-links")).isEmpty())
            return;
        QWebEngineScript script;
        script.setName(QStringLiteral("trelvo-phone-links"));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(true);
        script.setSourceCode(QStringLiteral(
            "window.addEventListener('click', function (e) {"
            "  var a = e.target && e.target.closest ? e.target.closest('a[href]') : null;"
            "  if (!a) return;"
            "  var m = /^\\s*(tel|sms):\\/\\/(.*)$/i.exec(a.getAttribute('href'));"
            "  if (m) a.setAttribute('href', m[1] + ':' + m[2]);"
            "}, true);"));
        scripts->insert(script);
    }

    void loadingChanged(const QWebEngineLoadingInfo& info)
    {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            m_client->pageLoadStarted();
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            // The title is the document's by now. Nothing more is asked of
            // the renderer first: another round trip would hold the load's
            // end (and the view's activity) back by a frame or two.
            m_client->pageLoaded(m_page->title());
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            // Chromium's "aborted": the load gave way to another or was stopped.
            if (info.errorDomain() == QWebEngineLoadingInfo::InternalErrorDomain && info.errorCode() == -3)
                break;
            m_client->pageFailed(info.errorCode() == 0 ? -1 : info.errorCode(), info.errorString());
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            break;
        }
    }

    ui::WebPageEngineClient* m_client;
    QPointer<QWebEngineView> m_view;
    QPointer<Page> m_page;
};

} // namespace

extern "C" Q_DECL_EXPORT ui::WebPageEngine* trvCreateWebPageEngine(QWidget* parent, ui::WebPageEngineClient* client)
{
    return new Engine(parent, client);
}
