// Pictures by web address into image views and completions, through the image
// cache, against the stand-in server's picture routes.
#include "ScreenTestSupport.h"

#include "Service/details/TRVImageCache.h"
#include "UI/Common/WebImage/TRVImageWebCache.h"
#include "UI/Common/WebImage/TRVWebImage.h"

#include "controls/ImageView.h"
#include "server/DevServer.h"

#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace {

// What a completion has reported so far. The recording lambdas keep a reference to it, so it must
// outlive any request that can still answer. `calls` is a count, not a flag, so that a second
// answer shows up as 2. `image` is filled only by the image loader's test, since a view's
// completion is given no picture.
struct Heard
{
    int calls = 0;
    platform::Error error;
    ui::Image image;
};

class WebImageTest : public testing::Test
{
protected:
    // A fatal failure in here makes googletest skip the test's body, so no test runs against a
    // server that did not start.
    void SetUp() override
    {
        server = std::make_unique<devserver::DevServer>(devserver::ServerConfig{});
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        // Its 2 by 2 size differs from every other picture in these tests (4 by 3, 5 by 5, 640 by
        // 300), so a size alone tells which one is shown.
        placeholder = ui::Image::filled(Qt::red, QSize(2, 2));
        view = std::make_unique<ui::ImageView>();
    }
    QString url(const char* path) const { return server->rootUrl() + QString::fromLatin1(path); }
    // Turns the lookup's flag and out parameter into one value, empty when nothing is cached.
    // Tests also poll it to learn that a download has ended when no completion is going to say so.
    static std::optional<QString> cacheFile(const QString& address)
    {
        QString path;
        return getCachedAvatarFilePath(address, path) ? std::optional<QString>(path) : std::nullopt;
    }
    // Puts a picture in the cache without asking the server. It returns a value, so it cannot use
    // a fatal ASSERT: a failed store is recorded and the test goes on.
    static QString cachePicture(const QString& address, QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QString path;
        EXPECT_TRUE(placeAvatarToCache(address, picture, path));
        return path;
    }
    TRVWebImage::Completion recordInto(Heard& heard)
    {
        return [&heard](const platform::Error& error) {
            ++heard.calls;
            heard.error = error;
        };
    }
    // Returns at the first answer, so it does not prove there is no second. Tests that care run
    // the events once more and check the count again.
    static bool waitFor(const Heard& heard) { return testing_support::waitUntil([&heard] { return heard.calls > 0; }); }

    // Members are destroyed in reverse order, so the view goes first and the server last.
    std::unique_ptr<devserver::DevServer> server;
    ui::Image placeholder;
    std::unique_ptr<ui::ImageView> view;
};

// What a view's completion gets on failure. The image loader fails with the same code and text but
// a different first string, so the two are not interchangeable.
const platform::Error kViewLoadFailed(QStringLiteral("UIImageView+WebCache"), -70000,
                                      QStringLiteral("It's failed to load image"));

TEST_F(WebImageTest, ACachedAddressShowsItsPictureAtOnceAndAnswersWithinTheCall)
{
    const QString address = url("img/banner/cached.png");
    cachePicture(address, QSize(4, 3));
    Heard heard;
    TRVWebImage::setImageWithURL(view.get(), address, placeholder, recordInto(heard));
    EXPECT_EQ(heard.calls, 1) << "answered synchronously";
    EXPECT_FALSE(heard.error.isError());
    EXPECT_EQ(view->image().size(), QSize(4, 3)) << "the placeholder is never shown";
    // Gives a queued second answer its chance to arrive; without this the next check would only
    // repeat the first.
    testing_support::processEvents();
    EXPECT_EQ(heard.calls, 1) << "and only once";
}

TEST_F(WebImageTest, AnUncachedAddressShowsThePlaceholderThenTheDownloadedPicture)
{
    const QString address = url("img/banner/cn-1.png");
    Heard heard;
    TRVWebImage::setImageWithURL(view.get(), address, placeholder, recordInto(heard));
    // This and the next check must come before the wait, because running events lets the download
    // replace the placeholder.
    EXPECT_EQ(view->image(), placeholder);
    EXPECT_EQ(heard.calls, 0) << "the download goes on in the background";
    ASSERT_TRUE(waitFor(heard));
    EXPECT_FALSE(heard.error.isError());
    EXPECT_EQ(view->image().size(), QSize(640, 300));
    const std::optional<QString> file = cacheFile(address);
    ASSERT_TRUE(file);
    QFile stored(*file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // A PNG file opens with an eight-byte signature, of which the first four bytes are compared.
    EXPECT_TRUE(stored.read(8).startsWith("\x89PNG")) << "kept as PNG";

    Heard again;
    auto second = std::make_unique<ui::ImageView>();
    TRVWebImage::setImageWithURL(second.get(), address, placeholder, recordInto(again));
    EXPECT_EQ(again.calls, 1) << "the second view takes it from the cache";
    EXPECT_EQ(second->image().size(), QSize(640, 300));
}

TEST_F(WebImageTest, AnEmptyAddressShowsThePlaceholderOrFails)
{
    struct Case
    {
        const char* name;
        bool withPlaceholder;
        bool fails;
        QSize shown;
    };
    const Case cases[] = {
        {"with a placeholder", true, false, QSize(2, 2)},
        {"without one the view keeps its picture", false, true, QSize(5, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each case: the first leaves the 2 by 2 placeholder in the view, while the
        // second must find the 5 by 5 picture still there.
        view->setImage(ui::Image::filled(Qt::green, QSize(5, 5)));
        Heard heard;
        TRVWebImage::setImageWithURL(view.get(), QString(), c.withPlaceholder ? placeholder : ui::Image(),
                                     recordInto(heard));
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.error, c.fails ? kViewLoadFailed : platform::Error());
        EXPECT_EQ(view->image().size(), c.shown);
    }
}

TEST_F(WebImageTest, AnAnswerThatIsNoPictureFailsAndLeavesThePlaceholder)
{
    const char* paths[] = {
        "_debug/requests",       // a page of JSON, status 200
        "img/banner/gone.jpg",   // not found
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Heard heard;
        TRVWebImage::setImageWithURL(view.get(), url(path), placeholder, recordInto(heard));
        ASSERT_TRUE(waitFor(heard));
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.error, kViewLoadFailed);
        EXPECT_EQ(view->image(), placeholder);
        // A failed answer must leave no file behind, or a later request for the address would find
        // it in the cache.
        EXPECT_FALSE(cacheFile(url(path)));
    }
}

TEST_F(WebImageTest, OnlyTheLatestRequestOfAViewApplies)
{
    // Slow only in that it is not cached: it needs a download, while the second request is
    // answered within its call.
    const QString slow = url("img/banner/first.png");
    const QString cached = url("img/banner/second.png");
    cachePicture(cached, QSize(4, 3));
    Heard first;
    Heard second;
    TRVWebImage::setImageWithURL(view.get(), slow, placeholder, recordInto(first));
    TRVWebImage::setImageWithURL(view.get(), cached, placeholder, recordInto(second));
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(TRVWebImage::webCacheBlk(view.get())) << "called once, then cleared";

    // The first completion is expected never to run, so the cache file is the sign that its
    // download has ended. The events run afterwards let a late result reach the view, if it were
    // going to.
    ASSERT_TRUE(testing_support::waitUntil([&] { return cacheFile(slow).has_value(); }));
    testing_support::processEvents();
    EXPECT_EQ(first.calls, 0) << "its completion was replaced";
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(view->image().size(), QSize(4, 3)) << "the late download does not overwrite the newer picture";
}

TEST_F(WebImageTest, AViewDestroyedBeforeItsDownloadEndsIsLeftAlone)
{
    const QString address = url("img/banner/cn-2.png");
    Heard heard;
    TRVWebImage::setImageWithURL(view.get(), address, placeholder, recordInto(heard));
    // Destroyed before events run again, so the download's result cannot have been applied yet.
    view.reset();
    ASSERT_TRUE(testing_support::waitUntil([&] { return cacheFile(address).has_value(); }))
        << "the picture is still kept for the next view";
    testing_support::processEvents();
    EXPECT_EQ(heard.calls, 0);
}

TEST_F(WebImageTest, TheImageLoaderHandsOverThePictureOnce)
{
    const QString cached = url("img/banner/cached.png");
    cachePicture(cached, QSize(4, 3));
    const platform::Error failed(QStringLiteral("UIImage+WebCache"), -70000, QStringLiteral("It's failed to load image"));
    struct Case
    {
        const char* name;
        QString address;
        bool withPlaceholder;
        // Whether the answer must come inside the call, as it does for a cached or an empty
        // address.
        bool synchronous;
        platform::Error error;
        QSize size; // of the picture handed over (0 by 0: none)
    };
    const Case cases[] = {
        {"cached", cached, true, true, {}, QSize(4, 3)},
        {"downloaded", url("img/banner/us-1.png"), true, false, {}, QSize(640, 300)},
        {"no picture at the address", url("_debug/requests"), true, false, failed, QSize(0, 0)},
        {"empty address, placeholder", QString(), true, true, {}, QSize(2, 2)},
        {"empty address, no placeholder", QString(), false, true, failed, QSize(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        TRVImageWebCache::imageWithURL(c.address, c.withPlaceholder ? placeholder : ui::Image(),
                                       [&heard](const platform::Error& error, const ui::Image& image) {
                                           ++heard.calls;
                                           heard.error = error;
                                           heard.image = image;
                                       });
        // Checked before any event runs. The third case also passes a placeholder yet expects a 0
        // by 0 picture: a failed download does not fall back to it.
        EXPECT_EQ(heard.calls, c.synchronous ? 1 : 0) << "never the placeholder while loading";
        ASSERT_TRUE(waitFor(heard));
        testing_support::processEvents();
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.error, c.error);
        EXPECT_EQ(heard.image.size(), c.size);
    }
}

TEST_F(WebImageTest, DownloadsThatWaitLeaveQtsOwnWorkersFree)
{
    // Many sockets across threads: a loaded machine needs longer than the usual bound.
    constexpr int kSocketWaitMs = 30'000;
    // Qt paints large pictures with the global pool's help and waits for it on
    // the main thread: downloads stuck on a silent server must not hold it.
    QTcpServer silent;
    // Connections are accepted but get no reply until refuseAll runs, so each download stays
    // waiting.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Two more than the global pool can run at once: with 8 threads, 10 downloads would fill it if
    // they used it.
    const int downloads = QThreadPool::globalInstance()->maxThreadCount() + 2;
    std::vector<std::unique_ptr<ui::ImageView>> views;
    // Sized up front because the completions hold references to its elements, which growing the
    // vector would move.
    std::vector<Heard> heard(downloads);
    for (int i = 0; i < downloads; ++i) {
        views.push_back(std::make_unique<ui::ImageView>());
        TRVWebImage::setImageWithURL(views.back().get(),
                                     QStringLiteral("http://127.0.0.1:%1/%2.png").arg(silent.serverPort()).arg(i),
                                     placeholder, recordInto(heard[i]));
    }
    ASSERT_TRUE(testing_support::waitUntil([&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            socket->setParent(&silent);
        // With both thread counts at 8 this waits for min(10, 16) = 10 connections; at 1 it waits
        // for min(3, 2) = 2, leaving one download still to connect.
        return silent.findChildren<QTcpSocket*>().size() >= std::min(downloads, 2 * QThread::idealThreadCount());
    }, kSocketWaitMs));
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);

    QImage large(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::white);
    // If the pool's workers were held, the failure could show as a hang in this call, not as a
    // wrong width.
    EXPECT_EQ(large.scaled(2400, 2400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).width(), 2400);

    // The server refuses every picture, on the connections waiting and on any
    // that come later: every download ends as a failure. (An answer, not a
    // closed connection, which Qt would try once more.)
    const auto refuseAll = [&silent] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            socket->setParent(&silent);
        for (QTcpSocket* socket : silent.findChildren<QTcpSocket*>()) {
            // Answered sockets remain children of the server and are found again on every pass;
            // the mark keeps each from being answered twice.
            if (socket->property("refused").toBool())
                continue;
            socket->setProperty("refused", true);
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->flush();
        }
    };
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // Repeated on every poll, since downloads may connect only after earlier ones have been
        // refused.
        refuseAll();
        // Exactly one answer each: a second would make this false for good and the wait would time
        // out.
        return std::all_of(heard.begin(), heard.end(), [](const Heard& h) { return h.calls == 1; });
    }, kSocketWaitMs));
    for (const Heard& h : heard)
        EXPECT_EQ(h.error, kViewLoadFailed);
}

} // namespace
