/*
 * Checks the functions that keep downloaded avatars on disk: a URL is hashed into a file name, and
 * the picture is written as PNG into a folder below the caches directory and looked up there
 * again. The tests work on that real folder and count on finding no leftovers in it.
 */
#include "TestSupport.h"

#include "Service/details/TRVImageCache.h"

#include "Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Width and height differ, so a picture stored with the two swapped would not pass the size check.
QImage smallPicture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

// The URLs with "头像" have 33 characters but 37 UTF-8 bytes. The first 33 bytes end after ".png",
// so a digest cut there would miss "?v=1" and "?v=2" altogether.
TEST(TRVImageCache, HashIsTheUpperCaseMd5OfEveryUtf8ByteOfTheUrl)
{
    struct Case
    {
        QString text;
        QString hash;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E")},
        {QStringLiteral("abc"), QStringLiteral("900150983CD24FB0D6963F7D28E17F72")},
        {QStringLiteral("http://img.example.com/avatars/10086.png"), QStringLiteral("8CED67009F07BAE3E7670E8886B3CB28")},
        // Two URLs that differ only in their last byte, after characters of three
        // UTF-8 bytes each: a digest of as many bytes as there are characters
        // would give both the same name.
        {QStringLiteral("http://img.example.com/头像.png?v=1"), QStringLiteral("C6B176B95DF051426B4ADA2DEC0BC600")},
        {QStringLiteral("http://img.example.com/头像.png?v=2"), QStringLiteral("E91FF8162D5DFF13782E05272F35812D")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(getHashFromAvatarURL(c.text), c.hash);
    }
}

// The path ends in a slash, so a file name can be appended directly. Asking for the path is enough
// for the folder to exist.
TEST(TRVImageCache, TheFolderIsAvatarsCacheInTheCachesDirectory)
{
    const QString folder = getCacheFullPath();
    EXPECT_EQ(folder, platform::Folders::caches() + QStringLiteral("/avatars_cache/"));
    EXPECT_TRUE(QDir(folder).exists());
}

// The fallback path ends in a slash too, so callers build file names the same way in both cases.
TEST(TRVImageCache, FallsBackToTheCachesDirectoryWhenTheFolderCannotBeMade)
{
    QFile blocker(platform::Folders::caches() + QStringLiteral("/avatars_cache"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_EQ(getCacheFullPath(), platform::Folders::caches() + QStringLiteral("/"));
}

TEST(TRVImageCache, APlacedPictureIsFoundAsAPngFileNamedByItsUrl)
{
    const QString url = QStringLiteral("http://img.example.com/头像.png?v=1");
    // A marker value: a lookup that finds nothing must leave the caller's path as it was.
    QString path = QStringLiteral("untouched");
    EXPECT_FALSE(getCachedAvatarFilePath(url, path));
    EXPECT_EQ(path, QStringLiteral("untouched"));

    ASSERT_TRUE(placeAvatarToCache(url, smallPicture(), path));
    const QString expected = getCacheFullPath() + QStringLiteral("C6B176B95DF051426B4ADA2DEC0BC600.png");
    EXPECT_EQ(path, expected);
    QFile file(expected);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG")); // stored as PNG, whatever came in
    EXPECT_EQ(QImage(expected).size(), QSize(3, 2));

    QString found;
    EXPECT_TRUE(getCachedAvatarFilePath(url, found));
    EXPECT_EQ(found, expected);
    // The entry for "?v=1" must not answer for "?v=2".
    EXPECT_FALSE(getCachedAvatarFilePath(QStringLiteral("http://img.example.com/头像.png?v=2"), found));
}

// A null image is refused before anything is written: the path keeps its marker and the folder
// stays empty.
TEST(TRVImageCache, NoPictureNoFile)
{
    QString path = QStringLiteral("untouched");
    EXPECT_FALSE(placeAvatarToCache(QStringLiteral("http://x/none.png"), QImage(), path));
    EXPECT_EQ(path, QStringLiteral("untouched"));
    EXPECT_TRUE(QDir(getCacheFullPath()).entryList(QDir::Files).isEmpty());
}
