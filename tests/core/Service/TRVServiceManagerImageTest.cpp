/*
 * Asks the service manager for pictures by URL and checks the pair of URL and file path that its
 * observers hear. A picture missing from the cache is downloaded, stored as PNG and then
 * announced, while one already stored is announced without a download. Failure is told by an empty
 * path. The answer comes after the call has returned, so each test has to let the main thread work
 * before it checks.
 */
#include "LoopbackHttpServer.h"
#include "RecordingServiceObserver.h"
#include "TestSupport.h"

#include "Service/TRVServiceManager.h"
#include "Service/details/TRVImageCache.h"

#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QThreadPool>

using Behaviour = LoopbackHttpServer::Behaviour;

namespace {

// Gives an encoded 4 by 3 picture in the named format, made in memory. The buffer writes straight
// into bytes, so no file is involved.
QByteArray pictureBytes(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class TRVServiceManagerImageTest : public testing::Test
{
protected:
    // Registered in the constructor's body, when the manager and the observer both exist. The
    // observer is declared after the manager and so is destroyed before it.
    TRVServiceManagerImageTest() { manager.addObserver(&observer); }

    // Asks for the picture and waits for the observer to hear about it.
    std::pair<QString, QString> request(const QString& url)
    {
        // Old answers are removed so that the wait below can end only on the answer to this
        // request.
        observer.pictures.clear();
        manager.requestImageWithURL(url);
        EXPECT_TRUE(observer.pictures.empty()) << "answered on the main queue, after the call";
        EXPECT_TRUE(testing_support::waitUntil([&] { return !observer.pictures.empty(); }));
        // The expectation above does not stop the function, so a wait that ran out must not reach
        // front() on an empty list.
        return observer.pictures.empty() ? std::pair<QString, QString>() : observer.pictures.front();
    }
    static int cachedFileCount() { return QDir(getCacheFullPath()).entryList(QDir::Files).size(); }

    LoopbackHttpServer server;
    TRVServiceManager manager;
    RecordingServiceObserver observer;
};

} // namespace

TEST_F(TRVServiceManagerImageTest, APictureIsDownloadedOnceStoredAsPngAndThenServedFromTheCache)
{
    // The server sends a JPEG on purpose, to show that the stored file is PNG whatever was
    // downloaded.
    server.reply(QStringLiteral("/avatar.jpg"), pictureBytes("JPG"));
    const QString url = server.url(QStringLiteral("/avatar.jpg"));

    const auto [heardUrl, path] = request(url);
    EXPECT_EQ(heardUrl, url);
    EXPECT_EQ(path, getCacheFullPath() + getHashFromAvatarURL(url) + QStringLiteral(".png"));
    QImage stored;
    ASSERT_TRUE(stored.load(path, "PNG"));
    EXPECT_EQ(stored.size(), QSize(4, 3));

    // The same URL again must give the same path while the server's count stays at one.
    EXPECT_EQ(request(url).second, path);
    EXPECT_EQ(server.received().size(), 1) << "the second answer came from the cache";
}

// Status 200 is not enough: the HTML page arrives whole but is no picture, and the half picture
// has the right kind of data but breaks off.
TEST_F(TRVServiceManagerImageTest, NoPictureGivesTheEmptyPathAndLeavesNoFile)
{
    struct Case
    {
        const char* name;
        LoopbackHttpServer::Answer answer;
    };
    const Case cases[] = {
        {"an HTML page", {Behaviour::Reply, 200, "<html><body>gone</body></html>", "text/html"}},
        {"an error page", {Behaviour::Reply, 404, "not found"}},
        {"a connection closed", {Behaviour::Close}},
        {"half a picture", {Behaviour::HalfBody, 200, pictureBytes("PNG")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(QStringLiteral("/broken"), c.answer);
        EXPECT_EQ(request(server.url(QStringLiteral("/broken"))).second, QString());
        // Checked in each round, so a partial or unreadable file left by one case is caught under
        // that case's name.
        EXPECT_EQ(cachedFileCount(), 0);
    }
}

// The observer still hears an answer, with both the URL and the path empty, so a caller waiting
// for one is not left hanging.
TEST_F(TRVServiceManagerImageTest, AnEmptyUrlIsAnsweredWithoutADownload)
{
    EXPECT_EQ(request(QString()), (std::pair<QString, QString>()));
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(TRVServiceManagerImageTest, EveryObserverHearsAndNoneThatIsGone)
{
    QString ignored;
    const QString url = QStringLiteral("http://img.example.com/cached.png");
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The picture is put into the cache beforehand, so the answer needs no network and settling
    // the clock is enough to see it.
    ASSERT_TRUE(placeAvatarToCache(url, image, ignored));
    RecordingServiceObserver second;
    auto gone = std::make_unique<RecordingServiceObserver>();
    manager.addObserver(&second);
    manager.addObserver(gone.get());
    manager.requestImageWithURL(url);
    // Destroyed after the request was made but before its answer is delivered; the manager must
    // skip it and still reach the other two.
    gone.reset();
    testing_support::clock().settle();
    EXPECT_EQ(observer.pictures.size(), 1u);
    EXPECT_EQ(second.pictures.size(), 1u);
    EXPECT_TRUE(server.received().isEmpty());
}

// The application object waits, as it ends, for every thread pool it owns, and
// once it is gone the network makes no more progress: a download it waited for
// would keep a closed application running (and spinning) for good.
TEST_F(TRVServiceManagerImageTest, ADownloadStillWaitingOnItsServerHoldsNothingTheApplicationWaitsForAtItsEnd)
{
    // The server takes the request and sends nothing, which keeps the download open for as long as
    // the test needs.
    server.answer(QStringLiteral("/slow.png"), {Behaviour::Silent});
    manager.requestImageWithURL(server.url(QStringLiteral("/slow.png")));
    // The pools are looked at only once the server holds the request; earlier, an idle pool would
    // prove nothing.
    ASSERT_TRUE(testing_support::waitUntil([&] { return server.openRequestCount() == 1; }));

    // Searches the application object's children at every depth. A running thread in one of these
    // pools would be something the application waits for at its end.
    for (const QThreadPool* pool : QCoreApplication::instance()->findChildren<QThreadPool*>())
        EXPECT_EQ(pool->activeThreadCount(), 0) << "a pool the application owns runs the download";

    // Lets the download finish and its answer be heard before the fixture is taken down.
    server.releaseOneOpenRequest();
    EXPECT_TRUE(testing_support::waitUntil([&] { return !observer.pictures.empty(); }));
}
