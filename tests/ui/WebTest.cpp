#include "UiTestSupport.h"

#include "web/UrlOpener.h"
#include "web/WebView.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

using namespace ui;

namespace {

class LoadRecorder : public WebViewDelegate
{
public:
    bool shouldStartLoad(WebView*, const QUrl& url, Navigation navigation) override
    {
        events << QStringLiteral("should:%1:%2").arg(navigation == Navigation::LinkClicked ? "link" : "other", url.toString());
        return !url.toString().contains(QLatin1String("forbidden"));
    }
    void didStartLoad(WebView*) override { events << "start"; }
    void didFinishLoad(WebView*) override { events << "finish"; }
    void didFailLoad(WebView*, const platform::Error& error) override { events << QStringLiteral("fail:%1").arg(error.code()); }
    QStringList events;
};

// A one-shot HTTP server on loopback that answers every request with `body` (or never).
class PageServer : public QTcpServer
{
public:
    explicit PageServer(QByteArray body, bool answer = true) : m_body(std::move(body)), m_answer(answer)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                if (!m_answer)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                              + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }

private:
    QByteArray m_body;
    bool m_answer;
};

class WebTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setRootViewController(root = new ViewController);
        web = new WebView(root->view());
        web->setGeometry(0, 64, 320, 504);
        web->setDelegate(&recorder);
        web->show();
    }
    ViewController* root = nullptr;
    WebView* web = nullptr;
    LoadRecorder recorder;
};

TEST_F(WebTest, AnHtmlTextLoadsAfterTheCallAndLinksGoWhereTheyBelong)
{
    RecordingUrlOpener opener;
    ScopedUrlOpener scope(&opener);
    web->loadHtml(QStringLiteral("<html><head><title>关于</title></head><body><p>客服热线</p>"
                                 "<a href=\"tel://95338\">95338</a></body></html>"));
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ(recorder.events, QStringList{"start"});
    ui::user::settle();
    EXPECT_EQ(recorder.events, (QStringList{"start", "finish"}));
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->title(), QStringLiteral("关于"));
    EXPECT_TRUE(web->text().contains(QStringLiteral("客服热线")));

    recorder.events.clear();
    // The link as the page's text shows it, found where a user taps.
    QTextBrowser* browser = web->browser();
    const int at = int(web->text().indexOf(QStringLiteral("95338")));
    QTextCursor cursor(browser->document());
    cursor.setPosition(at + 1);
    const QString href = cursor.charFormat().anchorHref();
    EXPECT_EQ(href, QStringLiteral("tel:95338")) << "the number is kept, not read as a host";
    Q_EMIT browser->anchorClicked(QUrl(href));
    ASSERT_EQ(opener.openedUrls().size(), 1);
    EXPECT_EQ(opener.openedUrls().first().toString(), QStringLiteral("tel:95338"));
    EXPECT_EQ(recorder.events, QStringList{"should:link:tel:95338"});
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("tel:forbidden")));
    EXPECT_EQ(opener.openedUrls().size(), 1) << "the delegate said no";
}

TEST_F(WebTest, FilePagesLoadAndUnknownAddressesFail)
{
    const QString path = testing_support::homeFolder() + QStringLiteral("/page.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>寄件须知 <a href=\"other.html\">more</a></body></html>");
    file.close();
    QFile other(testing_support::homeFolder() + QStringLiteral("/other.html"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<p>second page</p>");
    other.close();

    web->loadUrl(QUrl::fromLocalFile(path));
    ui::user::settle();
    EXPECT_TRUE(web->text().contains(QStringLiteral("寄件须知")));
    Q_EMIT web->browser()->anchorClicked(QUrl(QStringLiteral("other.html")));
    ui::user::settle();
    EXPECT_TRUE(web->text().contains(QStringLiteral("second page"))) << "relative to the page";

    recorder.events.clear();
    web->loadUrl(QUrl(QStringLiteral("comgooglemaps://?daddr=1,2")));
    web->loadUrl(QUrl::fromLocalFile(testing_support::homeFolder() + QStringLiteral("/missing.html")));
    ui::user::settle();
    EXPECT_EQ(recorder.events.filter("fail").size(), 1) << "a newer load drops the older's answer";
    EXPECT_EQ(recorder.events.last(), QStringLiteral("fail:-1100"));
}

TEST_F(WebTest, WebPagesComeFromTheNetworkAndTimeOut)
{
    PageServer server("<html><body><h1>\xe6\x9c\x8d\xe5\x8a\xa1\xe4\xbb\x8b\xe7\xbb\x8d</h1></body></html>");
    web->loadUrl(server.url(QStringLiteral("/service")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !web->isLoading(); }));
    EXPECT_EQ(recorder.events.last(), QStringLiteral("finish"));
    EXPECT_TRUE(web->text().contains(QStringLiteral("服务介绍")));

    PageServer silent("", false);
    web->setTimeout(200);
    web->loadUrl(silent.url(QStringLiteral("/slow")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !web->isLoading(); }));
    EXPECT_TRUE(recorder.events.last().startsWith(QStringLiteral("fail:")));
}

TEST(UrlOpener, TheDesktopOpensOnlySchemesItHasHandlersFor)
{
    DesktopUrlOpener desktop;
    EXPECT_TRUE(desktop.canOpenUrl(QUrl(QStringLiteral("tel://95338"))));
    EXPECT_TRUE(desktop.canOpenUrl(QUrl(QStringLiteral("https://example.com/app"))));
    EXPECT_FALSE(desktop.canOpenUrl(QUrl(QStringLiteral("comgooglemaps://?saddr=1,2"))));
    RecordingUrlOpener recording({QStringLiteral("tel")});
    {
        ScopedUrlOpener scope(&recording);
        EXPECT_EQ(&UrlOpener::shared(), &recording);
        EXPECT_FALSE(UrlOpener::shared().open(QStringLiteral("comgooglemaps://")));
        EXPECT_TRUE(UrlOpener::shared().open(QStringLiteral("tel://95338")));
    }
    EXPECT_NE(&UrlOpener::shared(), &recording);
    ASSERT_EQ(recording.openedUrls().size(), 1);
    EXPECT_EQ(recording.openedUrls().first().toString(), QStringLiteral("tel:95338"));
    EXPECT_EQ(UrlOpener::urlFromString(QStringLiteral("tel://0755-83395338")).path(), QStringLiteral("0755-83395338"));
    EXPECT_EQ(UrlOpener::urlFromString(QStringLiteral("https://itunes.example/app")).host(), QStringLiteral("itunes.example"));
}

} // namespace
