#include "web/WebView.h"

#include "web/UrlOpener.h"

#include "Scheduler.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>

namespace ui {

namespace {
const QString ErrorDomain = QStringLiteral("WebView");
constexpr int UnsupportedUrl = -1002;
constexpr int CannotRead = -1100;
} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("webView"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("webContent"));
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &WebView::linkClicked);
    m_network = new QNetworkAccessManager(this);
    resize(320, 504);
}

WebView::~WebView() { stopLoading(); }

bool WebView::isPageScheme(const QUrl& url) const
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                                        QStringLiteral("qrc")};
    return schemes.contains(url.scheme());
}

void WebView::loadUrl(const QUrl& url)
{
    if (m_delegate && !m_delegate->shouldStartLoad(this, url, WebViewDelegate::Navigation::Other))
        return;
    start(url);
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    stopLoading();
    m_url = baseUrl;
    m_loading = true;
    const quint64 generation = ++m_generation;
    if (m_delegate)
        m_delegate->didStartLoad(this);
    platform::Scheduler::post([this, generation, html, baseUrl] {
        if (generation == m_generation)
            display(html, baseUrl);
    }, this);
}

void WebView::start(const QUrl& url)
{
    stopLoading();
    m_url = url;
    m_loading = true;
    const quint64 generation = ++m_generation;
    if (m_delegate)
        m_delegate->didStartLoad(this);
    if (!url.isValid() || !isPageScheme(url)) {
        platform::Scheduler::post([this, generation] {
            if (generation == m_generation)
                fail(UnsupportedUrl, QStringLiteral("unsupported URL"));
        }, this);
        return;
    }
    if (url.scheme() == QLatin1String("file") || url.scheme() == QLatin1String("qrc")) {
        const QString path = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
        platform::Scheduler::post([this, generation, path, url] {
            if (generation != m_generation)
                return;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                fail(CannotRead, file.errorString());
                return;
            }
            const QByteArray bytes = file.readAll();
            QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
            display(decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes), url);
        }, this);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    m_reply = m_network->get(request);
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        if (generation != m_generation)
            return;
        m_reply = nullptr;
        if (reply->error() != QNetworkReply::NoError) {
            fail(-1000 - int(reply->error()), reply->errorString());
            return;
        }
        const QByteArray bytes = reply->readAll();
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        display(decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes), reply->url());
    });
}

void WebView::display(const QString& html, const QUrl& base)
{
    m_lastHtml = html;
    // Phone links keep their number (see UrlOpener::urlFromString).
    static const QRegularExpression phoneLinks(QStringLiteral("(href\\s*=\\s*[\"'])(tel|sms)://"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString shown = html;
    shown.replace(phoneLinks, QStringLiteral("\\1\\2:"));
    m_browser->document()->setBaseUrl(base);
    m_browser->setHtml(shown);
    m_loading = false;
    if (m_delegate)
        m_delegate->didFinishLoad(this);
}

void WebView::fail(int code, const QString& description)
{
    m_loading = false;
    if (m_delegate)
        m_delegate->didFailLoad(this, platform::Error(ErrorDomain, code, description));
}

void WebView::reload()
{
    if (m_url.isValid() && isPageScheme(m_url))
        start(m_url);
    else if (!m_lastHtml.isEmpty())
        loadHtml(m_lastHtml, m_url);
}

void WebView::stopLoading()
{
    ++m_generation;
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->abort();
        reply->deleteLater();
    }
    m_loading = false;
}

QString WebView::text() const { return m_browser->toPlainText(); }

QString WebView::title() const { return m_browser->documentTitle(); }

void WebView::linkClicked(const QUrl& link)
{
    const QUrl url = m_browser->document()->baseUrl().resolved(link);
    if (m_delegate && !m_delegate->shouldStartLoad(this, url, WebViewDelegate::Navigation::LinkClicked))
        return;
    if (isPageScheme(url))
        start(url);
    else
        UrlOpener::shared().openUrl(url);
}

void WebView::resizeEvent(QResizeEvent*) { m_browser->setGeometry(rect()); }

} // namespace ui
