#include "NotificationCenter.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakePhotoLibrary.h"
#include "photos/FolderPhotoLibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace platform;

namespace {

QImage picture(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void save(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(image.save(path));
}

} // namespace

TEST(FolderPhotoLibrary, ListsTheSavedPhotosFirstThenEachFolderAsAnAlbum)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/IMG_0002.JPG"), picture(40, 30));
    save(root + QStringLiteral("/IMG_0001.png"), picture(30, 40));
    save(root + QStringLiteral("/Travel/b.png"), picture(10, 10));
    save(root + QStringLiteral("/Travel/a.png"), picture(10, 10));
    QDir().mkpath(root + QStringLiteral("/Empty"));
    QFile notes(root + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));

    FolderPhotoLibrary library;
    const QList<PhotoAlbum> albums = library.albums();
    ASSERT_EQ(albums.size(), 3);
    EXPECT_TRUE(albums[0].isSavedPhotos);
    EXPECT_EQ(albums[0].name, QStringLiteral("相机胶卷"));
    EXPECT_EQ(albums[0].assetCount, 2);
    EXPECT_EQ(albums[1].name, QStringLiteral("Empty"));
    EXPECT_EQ(albums[1].assetCount, 0);
    EXPECT_EQ(albums[2].name, QStringLiteral("Travel"));
    EXPECT_EQ(albums[2].assetCount, 2);

    const QList<PhotoAsset> saved = library.assets(albums[0].id);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0].url.toLocalFile().endsWith(QStringLiteral("IMG_0001.png"))); // by name: oldest first
    EXPECT_EQ(saved[0].pixelSize, QSize(30, 40));
    EXPECT_TRUE(library.assets(albums[2].id)[0].url.toLocalFile().endsWith(QStringLiteral("/a.png")));
    EXPECT_EQ(library.posterImage(albums[0].id).size(),
              QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
    EXPECT_TRUE(library.posterImage(albums[1].id).isNull());
}

TEST(FolderPhotoLibrary, GivesPicturesOnlyFromInsideTheLibrary)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/wide.png"), picture(400, 100));
    save(testing_support::homeFolder() + QStringLiteral("/outside.png"), picture(10, 10));
    save(root + QStringLiteral("/Album/Deeper/deep.png"), picture(10, 10));
    FolderPhotoLibrary library;

    const struct
    {
        const char* name;
        QUrl url;
        bool found;
    } cases[] = {
        {"a photo", QUrl::fromLocalFile(root + QStringLiteral("/wide.png")), true},
        {"a missing photo", QUrl::fromLocalFile(root + QStringLiteral("/gone.png")), false},
        {"outside", QUrl::fromLocalFile(testing_support::homeFolder() + QStringLiteral("/outside.png")),
         false},
        {"out by ..", QUrl::fromLocalFile(root + QStringLiteral("/../outside.png")), false},
        {"too deep", QUrl::fromLocalFile(root + QStringLiteral("/Album/Deeper/deep.png")), false},
        {"not a file URL", QUrl(QStringLiteral("https://example.com/wide.png")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(library.assetForURL(c.url).has_value(), c.found);
        EXPECT_EQ(!library.fullResolutionImage(c.url).isNull(), c.found);
    }
    for (const char* album : {"..", ".", "", "Album/Deeper"}) {
        SCOPED_TRACE(album);
        EXPECT_TRUE(library.assets(QString::fromUtf8(album)).isEmpty());
    }

    const QUrl wide = cases[0].url;
    EXPECT_EQ(library.thumbnail(wide).size(),
              QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
    EXPECT_EQ(library.aspectRatioThumbnail(wide).size(), QSize(2 * PhotoLibrary::ThumbnailSide, 75));
    EXPECT_EQ(library.fullResolutionImage(wide).size(), QSize(400, 100));
}

TEST(FolderPhotoLibrary, SavesANewPhotoAsTheNextNumberAndAnnouncesIt)
{
    FolderPhotoLibrary library;
    QObject observer;
    int changes = 0;
    NotificationCenter::defaultCenter().addObserver(&observer, PhotoLibrary::changedNotification(),
                                                    [&](const Notification&) { ++changes; });
    save(library.root() + QStringLiteral("/IMG_0041.JPG"), picture(10, 10));
    save(library.root() + QStringLiteral("/img_0007.jpg"), picture(10, 10));

    const PhotoWriteResult written = library.writeImageToSavedPhotosAlbum(picture(64, 48, Qt::blue));
    ASSERT_TRUE(written.asset.has_value());
    EXPECT_FALSE(written.error.isError());
    EXPECT_TRUE(written.asset->url.toLocalFile().endsWith(QStringLiteral("/IMG_0042.JPG")));
    EXPECT_EQ(written.asset->pixelSize, QSize(64, 48));
    EXPECT_EQ(library.assets(library.albums()[0].id).last(), *written.asset); // the newest comes last
    EXPECT_EQ(library.assetForURL(written.asset->url), written.asset);
    EXPECT_EQ(changes, 0);
    testing_support::clock().settle();
    EXPECT_EQ(changes, 1);

    const PhotoWriteResult nothing = library.writeImageToSavedPhotosAlbum(QImage());
    EXPECT_FALSE(nothing.asset.has_value());
    EXPECT_TRUE(nothing.error.isError());
}

TEST(FakePhotoLibrary, HoldsWhatTheTestAddsAndCanRefuseAccess)
{
    fakes::FakePhotoLibrary library;
    const PhotoAsset first = library.addPhoto(picture(20, 10), QStringLiteral("a.png"));
    library.addPhoto(picture(20, 10), QStringLiteral("b.png"), QStringLiteral("Goods"));
    ASSERT_EQ(library.albums().size(), 2);
    EXPECT_EQ(library.assets(library.albums()[0].id), QList<PhotoAsset>{first});
    EXPECT_FALSE(library.root().startsWith(testing_support::homeFolder()));

    library.setAccessRefused(true);
    EXPECT_TRUE(library.albums().isEmpty());
    EXPECT_FALSE(library.assetForURL(first.url).has_value());
    EXPECT_TRUE(library.writeImageToSavedPhotosAlbum(picture(5, 5)).error.isError());
}
