#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftImage.h"
#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftPersistentData.h"

#include "Folders.h"
#include "Kits.h"
#include "fakes/FakePhotoLibrary.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using Draft = TRVGoodsDetailDraftPersistentData;

Draft draft(const QString& orderID, const QString& content, const QString& images, const QString& mediaType)
{
    Draft d;
    d.setOrderID(orderID);
    d.setContent(content);
    d.setImages(images);
    d.setMediaType(mediaType);
    return d;
}

void touch(const QString& name)
{
    QFile file(Draft::cacheDirectory() + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

QStringList cachedFiles()
{
    QStringList names = QDir(Draft::cacheDirectory()).entryList(QDir::Files);
    names.sort();
    return names;
}

TEST(GoodsDetailDraft, ANewDraftIsStoredAsItIsAndALaterOneGetsItsMediaTypeFromItsContent)
{
    Draft first = draft(QStringLiteral("77"), QStringLiteral("文件"), QString(), QStringLiteral("9"));
    ASSERT_TRUE(first.update());
    EXPECT_EQ(Draft::getDraftWithOrderID(QStringLiteral("77"))->mediaType(), QStringLiteral("9"))
        << "the first store keeps what the caller set";

    const struct
    {
        const char* name;
        QString content;
        QString images;
        bool stored;
        QString mediaType;
    } cases[] = {
        {"text", QStringLiteral("文件"), QString(), true, QStringLiteral("0")},
        {"pictures", QString(), QStringLiteral("/a/77_0.jpg"), true, QStringLiteral("1")},
        {"both", QStringLiteral("文件"), QStringLiteral("/a/77_0.jpg##/a/77_1.jpg"), true, QStringLiteral("2")},
        {"neither: the row stays as it was", QString(), QString(), false, QStringLiteral("2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Draft later = draft(QStringLiteral("77"), c.content, c.images, QStringLiteral("9"));
        EXPECT_EQ(later.update(), c.stored);
        const auto stored = Draft::getDraftWithOrderID(QStringLiteral("77"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->mediaType(), c.mediaType);
        if (c.stored) {
            EXPECT_EQ(stored->getImagesArray(), later.getImagesArray());
        }
    }
    EXPECT_EQ(Draft::findBySQL().size(), 1) << "one row per order";
}

TEST(GoodsDetailDraft, ALoadedDraftHasItsPictureListsAndTheDraftWithoutOrderIdIsFoundUnderNone)
{
    Draft temp = draft(QString(), QStringLiteral("箱子"), QStringLiteral("/c/temp_0.jpg####/c/temp_1.jpg"),
                       QStringLiteral("2"));
    temp.setAssets(QStringLiteral("file:///p/1.jpg##file:///p/2.jpg"));
    ASSERT_TRUE(temp.update());
    const auto loaded = Draft::getDraftWithOrderID(std::nullopt);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getImagesArray(), (QStringList{QStringLiteral("/c/temp_0.jpg"), QStringLiteral("/c/temp_1.jpg")}))
        << "empty pieces form no path";
    EXPECT_EQ(loaded->getImagesURLArray().value(1), QUrl::fromLocalFile(QStringLiteral("/c/temp_1.jpg")));
    EXPECT_EQ(Draft::getDraftWithOrderID(QStringLiteral("")).value_or(Draft()).content(), QStringLiteral("箱子"));

    const Draft copy = loaded->copy();
    EXPECT_EQ(copy.content(), QStringLiteral("箱子"));
    EXPECT_EQ(copy.getImagesArray(), loaded->getImagesArray());
    EXPECT_TRUE(copy.assets().isEmpty()) << "a copy does not carry the library references";
}

TEST(GoodsDetailDraft, AnOrderIdHoldingAQuoteIsStoredAndFoundAsText)
{
    const QString odd = QStringLiteral("' OR 1=1 --");
    ASSERT_TRUE(draft(QStringLiteral("1"), QStringLiteral("a"), QString(), QStringLiteral("0")).update());
    ASSERT_TRUE(draft(odd, QStringLiteral("b"), QString(), QStringLiteral("0")).update());
    EXPECT_EQ(Draft::getDraftWithOrderID(odd)->content(), QStringLiteral("b"));
    EXPECT_TRUE(Draft::deleteCacheWithOrderID(odd));
    EXPECT_EQ(Draft::findBySQL().size(), 1) << "only the odd order's draft went";
}

TEST(GoodsDetailDraft, DeletingADraftRemovesEveryPictureFileWhoseNameHoldsTheOrderId)
{
    for (const char* name : {"12_0.jpg", "123_0.jpg", "45_0.jpg", "temp_0.jpg", "temp_1.jpg"})
        touch(QString::fromUtf8(name));
    ASSERT_TRUE(draft(QStringLiteral("12"), QStringLiteral("a"), QString(), QStringLiteral("0")).update());
    ASSERT_TRUE(draft(QString(), QStringLiteral("b"), QString(), QStringLiteral("0")).update());

    EXPECT_TRUE(Draft::deleteCacheWithOrderID(QStringLiteral("12")));
    EXPECT_EQ(cachedFiles(), (QStringList{QStringLiteral("45_0.jpg"), QStringLiteral("temp_0.jpg"),
                                          QStringLiteral("temp_1.jpg")}))
        << "a name holding the id anywhere goes, 123_0.jpg too";
    EXPECT_FALSE(Draft::getDraftWithOrderID(QStringLiteral("12")));

    EXPECT_TRUE(Draft::deleteCacheWithOrderID(QStringLiteral("")));
    EXPECT_EQ(cachedFiles(), QStringList{QStringLiteral("45_0.jpg")});
    EXPECT_FALSE(Draft::getDraftWithOrderID(std::nullopt));
    EXPECT_EQ(Draft::cacheDirectory(), platform::Folders::caches() + QStringLiteral("/goods_cache"));
}

class GoodsDetailDraftPictures : public testing::Test
{
protected:
    platform::Kits::Scope kits;
    platform::fakes::FakePhotoLibrary library;
    void SetUp() override { platform::Kits::setPhotoLibrary(&library); }
};

TEST_F(GoodsDetailDraftPictures, PickedPhotosBecomeSmallJpegFilesOfTheDraft)
{
    QImage big(1600, 1200, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    const platform::PhotoAsset first = library.addPhoto(big, QStringLiteral("IMG_0001.JPG"));
    const platform::PhotoAsset second = library.addPhoto(big, QStringLiteral("IMG_0002.JPG"));

    const Draft editor = draft(QStringLiteral("88"), QStringLiteral("衣服"), QString(), QStringLiteral("0"));
    std::optional<Draft> done;
    editor.updateImagesWithAssets({first, second}, [&](Draft& updated) { done = updated; });
    ASSERT_TRUE(testing_support::waitUntil([&] { return done.has_value(); }));

    EXPECT_EQ(done->getImagesArray().size(), 2);
    QStringList names;
    for (const QString& path : done->getImagesArray()) {
        names << QFileInfo(path).fileName();
        const QImage written(path, "JPEG");
        EXPECT_FALSE(written.isNull());
        EXPECT_LE(std::max(written.width(), written.height()), 400);
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("88_0.jpg"), QStringLiteral("88_1.jpg")}));
    EXPECT_EQ(done->assets().split(QStringLiteral("##")).size(), 2);

    const auto stored = Draft::getDraftWithOrderID(QStringLiteral("88"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->images(), done->images());
    EXPECT_EQ(stored->assets(), done->assets());

    // The stored references find the photos again, leaving out one that is gone.
    Draft withMissing = *stored;
    withMissing.setAssets(stored->assets() + QStringLiteral("##file:///nowhere/IMG_9999.JPG"));
    std::optional<QList<platform::PhotoAsset>> found;
    withMissing.getAssetsArray([&](const auto& assets) { found = assets; });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), 2);
    EXPECT_TRUE(found->contains(first) && found->contains(second));

    bool answered = false;
    Draft().getAssetsArray([&](const auto& assets) {
        answered = true;
        EXPECT_FALSE(assets.has_value()) << "no references: none";
    });
    EXPECT_TRUE(answered);
}

TEST_F(GoodsDetailDraftPictures, WithoutPhotosTheDraftIsStoredAndAnsweredAtOnce)
{
    const Draft editor = draft(QString(), QStringLiteral("书"), QString(), QStringLiteral("0"));
    bool answered = false;
    editor.updateImagesWithAssets({}, [&](Draft& updated) {
        answered = true;
        EXPECT_EQ(updated.content(), QStringLiteral("书"));
    });
    EXPECT_TRUE(answered) << "inside the call";
    EXPECT_TRUE(Draft::getDraftWithOrderID(QStringLiteral("")));
}


TEST(GoodsDetailDraftImage, ReadsAPicturesDescriptionAndNothingFromAnEmptyOne)
{
    EXPECT_FALSE(TRVGoodsDetailDraftImage::goodsImageWithDictionary({}));
    const auto image = TRVGoodsDetailDraftImage::goodsImageWithDictionary(
        {{QStringLiteral("url"), QStringLiteral("http://pics.example/1.jpg")}, {QStringLiteral("index"), 2}});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->url(), QStringLiteral("http://pics.example/1.jpg"));
    EXPECT_EQ(image->index(), QStringLiteral("2"));
    EXPECT_EQ(image->md5(), std::nullopt);
}

} // namespace
