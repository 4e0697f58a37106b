/*
 * Drives WebView with small pages and checks four things: what its delegate hears, what the page's
 * scripts did, where tapped links go, and what stays unloaded or unwritten. Most tests share a
 * fixture that puts one view in a window and records delegate calls as strings in order. A test
 * starts a load, runs the event loop until the load ends, then compares the recorded events and
 * the text read back from the page. Links are tapped at the position the page itself reports, so
 * the view must be shown and laid out first. The on-demand probe runs in its own process, because
 * an engine loaded by an earlier test would spoil it.
 */
#include "UiTestSupport.h"

#include "web/UrlOpener.h"
#include "web/WebPageEngine.h"
#include "web/WebView.h"
#include "WebPageText.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QImage>
#include "testing/Snapshot.h"
#include <QUrl>

using namespace ui;

namespace {

// Turns the delegate calls into one ordered list of strings, such as "should:link:tel:95338",
// "start" or "fail:-1100". Tests compare the whole list, so an extra or misplaced call shows up
// too.
class LoadRecorder : public WebViewDelegate
{
public:
    bool shouldStartLoad(WebView*, const QUrl& url, Navigation navigation) override
    {
        events << QStringLiteral("should:%1:%2").arg(navigation == Navigation::LinkClicked ? "link" : "other", url.toString());
        // Returning false vetoes the navigation. A test picks this path by putting "forbidden"
        // somewhere in the link's address.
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
    // With answer false the server still accepts the connection and reads the request but stays
    // silent, which is how a load is made to run into its time-out.
    explicit PageServer(QByteArray body, bool answer = true) : m_body(std::move(body)), m_answer(answer)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request is read and dropped, so the path in the address has no effect on the
                // reply.
                socket->readAll();
                if (!m_answer)
                    return;
                // Content-Length counts the bytes of the UTF-8 body, not its characters; a smaller
                // number would cut the page short.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                              + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                // disconnectFromHost sends what is still buffered before it closes, so the reply
                // is not lost.
                socket->disconnectFromHost();
            });
        });
        // No port is given, so the system picks a free one. url() reads it back and is useful once
        // this call has succeeded.
        listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }

private:
    QByteArray m_body;
    bool m_answer;
};

// Each test gets a fresh window, view and recorder. The view is a child of the root controller's
// view, and the recorder is attached before any page is loaded, so the first "start" is caught.
class WebTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setRootViewController(root = new ViewController);
        web = new WebView(root->view());
        // The colour test samples the point (300, 480), which lies just inside this 320 by 504
        // view; a smaller view would break it.
        web->setGeometry(0, 64, 320, 504);
        web->setDelegate(&recorder);
        web->show();
    }
    ViewController* root = nullptr;
    WebView* web = nullptr;
    LoadRecorder recorder;
};

// Waits for the running load to end, on the real event loop the engine answers on.
bool loaded(WebView* web) { return testing_support::waitUntil([web] { return !web->isLoading(); }, 30000); }

using testing_support::evaluate;
using testing_support::pageText;

// Taps the page's element of that id where it lies on screen, as a finger does.
bool tapElement(WebView* web, const QString& id)
{
    // getBoundingClientRect measures from the top left of the visible page, which is also the
    // origin that the tap on the view uses.
    const QVariantList box = evaluate(web, QStringLiteral("(function(){var r=document.getElementById('%1')"
                                                          ".getBoundingClientRect();return [r.left,r.top,r.width,r.height];})()")
                                               .arg(id))
                                 .toList();
    // Without such an element the script fails before it can return four numbers, and the tap is
    // reported as failed instead of landing somewhere else.
    if (box.size() != 4)
        return false;
    // An element with left 8 and width 60 is tapped at x = 8 + 30 = 38.
    const QPoint centre(int(box[0].toDouble() + box[2].toDouble() / 2), int(box[1].toDouble() + box[3].toDouble() / 2));
    return ui::user::tap(web, centre);
}

TEST_F(WebTest, AnHtmlTextRunsItsScriptAndLinksGoWhereTheyBelong)
{
    RecordingUrlOpener opener;
    // Declared after the opener, so it is destroyed first and the shared opener does not point at
    // a dead object.
    ScopedUrlOpener scope(&opener);
    web->loadHtml(QStringLiteral("<html><head><title>关于</title></head><body><p id=\"hot\">客服热线</p>"
                                 "<p><a id=\"call\" href=\"tel://95338\">95338</a></p><p><a id=\"no\" href=\"tel://forbidden\">forbidden</a></p>"
                                 "<script>document.getElementById('hot').textContent += '：由脚本写入';</script>"
                                 "</body></html>"));
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ(recorder.events, QStringList{"start"}) << "announced within the call";
    ASSERT_TRUE(loaded(web));
    // There is no "should" entry: text handed over by loadHtml is not put to the delegate as a
    // navigation.
    EXPECT_EQ(recorder.events, (QStringList{"start", "finish"}));
    EXPECT_EQ(web->title(), QStringLiteral("关于"));
    const QString text = pageText(web);
    EXPECT_TRUE(text.contains(QStringLiteral("客服热线：由脚本写入"))) << text.toStdString();

    recorder.events.clear();
    ASSERT_TRUE(tapElement(web, QStringLiteral("call")));
    // The tap reaches the page and comes back as a navigation through the event loop, so the
    // result has to be waited for.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !opener.openedUrls().isEmpty(); }, 30000));
    EXPECT_EQ(opener.openedUrls().first().toString(), QStringLiteral("tel:95338")) << "the number is kept, not read as a host";
    EXPECT_EQ(recorder.events, QStringList{"should:link:tel:95338"});
    EXPECT_FALSE(web->isLoading()) << "the page stays";

    ASSERT_TRUE(tapElement(web, QStringLiteral("no")));
    // A refusal leaves nothing in the opener to wait for. The wait is for the delegate's second
    // question instead, the first being the one about "call".
    ASSERT_TRUE(testing_support::waitUntil([&] { return recorder.events.size() == 2; }, 30000));
    EXPECT_EQ(opener.openedUrls().size(), 1) << "the delegate said no";

    // A page opened after another keeps its numbers too.
    auto* later = new WebView(root->view());
    later->setGeometry(web->geometry());
    later->show();
    web->hide();
    // This view has no delegate, so nothing can veto the link. The opener still holds the first
    // page's address, which is why the wait below is for two.
    later->loadHtml(QStringLiteral("<p><a id=\"call\" href=\"sms://95338\">95338</a></p>"));
    ASSERT_TRUE(loaded(later));
    ASSERT_TRUE(tapElement(later, QStringLiteral("call")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return opener.openedUrls().size() == 2; }, 30000));
    EXPECT_EQ(opener.openedUrls().last().toString(), QStringLiteral("sms:95338"));
}

// What pages keep (cookies, local storage, cache) lives as long as the run
// and is never written to disk.
TEST_F(WebTest, WhatAPageKeepsIsNeverWrittenToDisk)
{
    // The base address gives the page an origin, which localStorage needs; no server has to listen
    // there. The max-age makes the cookie outlive a session, the kind a profile on disk would
    // save.
    web->loadHtml(QStringLiteral("<p>kept</p><script>document.cookie='member=1; max-age=86400';"
                                 "localStorage.setItem('seen','1');</script>"),
                  QUrl(QStringLiteral("http://127.0.0.1:9/")));
    ASSERT_TRUE(loaded(web));
    // Shows that the page really stored something; otherwise the folder check below would pass
    // without proving anything.
    EXPECT_EQ(evaluate(web, QStringLiteral("localStorage.getItem('seen')")).toString(), QStringLiteral("1"));
    // Where a profile kept on disk would be written: the application's own folders.
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        // The search covers all levels below the folder. A folder that does not exist gives no
        // entries and passes as well.
        QDirIterator found(folder, {QStringLiteral("QtWebEngine")}, QDir::Dirs, QDirIterator::Subdirectories);
        EXPECT_FALSE(found.hasNext()) << folder.toStdString();
    }
}

TEST_F(WebTest, FilePagesLoadAndFollowTheirLinksAndUnknownAddressesFail)
{
    const QString path = testing_support::homeFolder() + QStringLiteral("/page.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>寄件须知 <a id=\"more\" href=\"other.html\">more</a></body></html>");
    file.close();
    QFile other(testing_support::homeFolder() + QStringLiteral("/other.html"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<p>second page</p>");
    other.close();

    web->loadUrl(QUrl::fromLocalFile(path));
    ASSERT_TRUE(loaded(web));
    EXPECT_TRUE(pageText(web).contains(QStringLiteral("寄件须知")));
    recorder.events.clear();
    ASSERT_TRUE(tapElement(web, QStringLiteral("more")));
    // loaded() would not do here: just after the tap the view may not be loading yet, and the wait
    // would end at once. The list was cleared above, so this "finish" belongs to the second page.
    ASSERT_TRUE(testing_support::waitUntil([&] { return recorder.events.contains("finish"); }, 30000));
    EXPECT_TRUE(pageText(web).contains(QStringLiteral("second page"))) << "relative to the page";
    EXPECT_EQ(web->url(), QUrl::fromLocalFile(testing_support::homeFolder() + QStringLiteral("/other.html")));
    EXPECT_TRUE(recorder.events.first().startsWith(QStringLiteral("should:link:file:")));

    recorder.events.clear();
    web->loadUrl(QUrl(QStringLiteral("comgooglemaps://?daddr=1,2")));
    // Called before the event loop runs again, so the load of the unknown scheme is replaced
    // before its failure is delivered. The one failure left is that of the missing file.
    web->loadUrl(QUrl::fromLocalFile(testing_support::homeFolder() + QStringLiteral("/missing.html")));
    ui::user::settle();
    EXPECT_EQ(recorder.events.filter("fail").size(), 1) << "a newer load drops the older's answer";
    EXPECT_EQ(recorder.events.last(), QStringLiteral("fail:-1100"));
    EXPECT_FALSE(web->isLoading());
}

TEST_F(WebTest, WebPagesComeWithTheirStylesAndScriptsAndTimeOut)
{
    // A page whose script paints the body red and writes its text.
    PageServer server("<html><head><style>body{margin:0;background:#1e90ff}</style></head><body>"
                      "<h1 id=\"t\"></h1><script>document.getElementById('t').textContent='\xe6\x9c\x8d\xe5\x8a\xa1"
                      "\xe4\xbb\x8b\xe7\xbb\x8d';document.body.style.background='rgb(235,29,33)';</script></body></html>");
    // The style sheet paints the body blue and the script repaints it red, so red in the picture
    // proves that the script ran and not just the styles.
    web->loadUrl(server.url(QStringLiteral("/service")));
    ASSERT_TRUE(loaded(web));
    EXPECT_EQ(recorder.events.last(), QStringLiteral("finish"));
    EXPECT_TRUE(pageText(web).contains(QStringLiteral("服务介绍")));
    ASSERT_NE(web->pageWidget(), nullptr);
    // The engine paints a moment after the load; the picture shows the script's colour.
    QImage picture;
    // The result of the wait is ignored on purpose of the check below: the last picture is kept,
    // and a time-out is reported there with the colour actually found.
    testing_support::waitUntil([&] {
        picture = web->grab().toImage();
        return picture.pixelColor(300, 480) == QColor(235, 29, 33);
    }, 30000);
    EXPECT_EQ(picture.pixelColor(300, 480), QColor(235, 29, 33));
    ASSERT_TRUE(ui::saveViewPng(web, testing_support::outputFolder() + QStringLiteral("/web-script-page.png")));

    PageServer silent("", false);
    // A short limit lets the load give up by itself while loaded() is still waiting.
    web->setTimeout(300);
    web->loadUrl(silent.url(QStringLiteral("/slow")));
    ASSERT_TRUE(loaded(web));
    EXPECT_EQ(recorder.events.last(), QStringLiteral("fail:-1001"));
}

TEST(UrlOpener, TheDesktopOpensOnlySchemesItHasHandlersFor)
{
    DesktopUrlOpener desktop;
    EXPECT_TRUE(desktop.canOpenUrl(QUrl(QStringLiteral("tel://95338"))));
    EXPECT_TRUE(desktop.canOpenUrl(QUrl(QStringLiteral("https://example.com/app"))));
    EXPECT_FALSE(desktop.canOpenUrl(QUrl(QStringLiteral("comgooglemaps://?saddr=1,2"))));
    // This opener accepts "tel" alone. The refused address below is not recorded, which is why one
    // entry is expected after two calls to open.
    RecordingUrlOpener recording({QStringLiteral("tel")});
    {
        ScopedUrlOpener scope(&recording);
        EXPECT_EQ(&UrlOpener::shared(), &recording);
        EXPECT_FALSE(UrlOpener::shared().open(QStringLiteral("comgooglemaps://")));
        EXPECT_TRUE(UrlOpener::shared().open(QStringLiteral("tel://95338")));
    }
    // Leaving the block ends the scope, and the shared opener is no longer the recording one.
    EXPECT_NE(&UrlOpener::shared(), &recording);
    ASSERT_EQ(recording.openedUrls().size(), 1);
    EXPECT_EQ(recording.openedUrls().first().toString(), QStringLiteral("tel:95338"));
    // The number becomes the path with its leading 0 and its dash intact, while a web address
    // keeps its host.
    EXPECT_EQ(UrlOpener::urlFromString(QStringLiteral("tel://0755-83395338")).path(), QStringLiteral("0755-83395338"));
    EXPECT_EQ(UrlOpener::urlFromString(QStringLiteral("https://itunes.example/app")).host(), QStringLiteral("itunes.example"));
}

} // namespace

namespace {

// Asks the process itself whether the library is mapped, as a cross-check on
// webPageEngineLoaded().
bool engineMapped() { return testing_support::libraryMapped(QStringLiteral("libQt6WebEngineCore")); }

// Run alone, in a process of its own, by the test below.
TEST(WebEngineOnDemand, DISABLED_Probe)
{
    ui::Window window;
    window.makeKeyAndVisible();
    auto* web = new WebView(&window);
    web->show();
    ui::user::settle();
    EXPECT_FALSE(webPageEngineLoaded()) << "a web view that shows nothing needs no engine";
    EXPECT_FALSE(engineMapped());
    // Its flags were set with the rest of the environment at start-up: loading
    // it, on a thread-filled process, sets nothing.
    const QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    web->loadHtml(QStringLiteral("<p id=\"p\"></p><script>document.getElementById('p').textContent='ran';</script>"));
    ASSERT_TRUE(testing_support::waitUntil([web] { return !web->isLoading(); }, 30000));
    EXPECT_EQ(pageText(web), QStringLiteral("ran"));
    EXPECT_TRUE(webPageEngineLoaded());
    EXPECT_TRUE(engineMapped());
    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), environment);
}

TEST(WebEngineOnDemand, TheEngineIsLoadedWithTheFirstPageOnly)
{
    // Collects what the child process printed, so that a failure inside the probe can be read
    // here.
    QString output;
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("WebEngineOnDemand.DISABLED_Probe"), &output))
        << output.toStdString();
}

} // namespace
