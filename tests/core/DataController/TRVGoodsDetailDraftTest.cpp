/*
 * Checks how goods drafts are stored, found, copied and deleted, how picked photos become JPEG
 * files in the cache folder, and how a picture's description is read. The plain tests build
 * records with draft() and set up or list the folder with touch() and cachedFiles(). The picture
 * tests install a fake photo library, start updateImagesWithAssets(), wait for its callback and
 * compare the draft it hands over with the files written and the row stored. Row and file counts
 * are exact, so they hold only when a test starts with an empty table and folder.
 */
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

// The images text holds file paths joined by ##. The assets are left unset, so a test that needs
// library references adds them itself.
Draft draft(const QString& orderID, const QString& content, const QString& images, const QString& mediaType)
{
    Draft d;
    d.setOrderID(orderID);
    d.setContent(content);
    d.setImages(images);
    d.setMediaType(mediaType);
    return d;
}

// A failed ASSERT_TRUE returns from this helper only, and the calling test runs on. Opening a file
// creates no folders, so the cache directory must exist by then.
void touch(const QString& name)
{
    QFile file(Draft::cacheDirectory() + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Folders are left out, and the names are sorted so that a comparison does not hang on the listing
// order. Lists compared with the result must be sorted too.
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

    // The cases share the row of order 77 and run in this order. The last one expects media type 2
    // because that is what the case before it stored, so moving a case changes what it must
    // expect.
    const struct
    {
        const char* name;
        QString content;
        QString images;
        bool stored;
        // The type expected in the row afterwards: 0 for text, 1 for pictures, 2 for both.
        QString mediaType;
    } cases[] = {
        {"text", QStringLiteral("文件"), QString(), true, QStringLiteral("0")},
        {"pictures", QString(), QStringLiteral("/a/77_0.jpg"), true, QStringLiteral("1")},
        {"both", QStringLiteral("文件"), QStringLiteral("/a/77_0.jpg##/a/77_1.jpg"), true, QStringLiteral("2")},
        {"neither: the row stays as it was", QString(), QString(), false, QStringLiteral("2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The caller asks for 9 again, so a stored 0, 1 or 2 can only have been worked out from
        // the content and images.
        Draft later = draft(QStringLiteral("77"), c.content, c.images, QStringLiteral("9"));
        EXPECT_EQ(later.update(), c.stored);
        const auto stored = Draft::getDraftWithOrderID(QStringLiteral("77"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->mediaType(), c.mediaType);
        // After the refused update the row still has the two paths of the case before, while the
        // later draft has none, so the lists are compared only when something was stored.
        if (c.stored) {
            EXPECT_EQ(stored->getImagesArray(), later.getImagesArray());
        }
    }
    EXPECT_EQ(Draft::findBySQL().size(), 1) << "one row per order";
}

TEST(GoodsDetailDraft, ALoadedDraftHasItsPictureListsAndTheDraftWithoutOrderIdIsFoundUnderNone)
{
    // Splitting at ## gives three pieces here, the middle one empty. Two paths must come out, so
    // the second picture is at position 1 and not 2.
    Draft temp = draft(QString(), QStringLiteral("箱子"), QStringLiteral("/c/temp_0.jpg####/c/temp_1.jpg"),
                       QStringLiteral("2"));
    temp.setAssets(QStringLiteral("file:///p/1.jpg##file:///p/2.jpg"));
    ASSERT_TRUE(temp.update());
    // The row was stored with an empty order id. It must be found both by no id at all, as here,
    // and by an empty text, as below.
    const auto loaded = Draft::getDraftWithOrderID(std::nullopt);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getImagesArray(), (QStringList{QStringLiteral("/c/temp_0.jpg"), QStringLiteral("/c/temp_1.jpg")}))
        << "empty pieces form no path";
    EXPECT_EQ(loaded->getImagesURLArray().value(1), QUrl::fromLocalFile(QStringLiteral("/c/temp_1.jpg")));
    // With value_or a missing row fails the comparison instead of reading an empty optional.
    EXPECT_EQ(Draft::getDraftWithOrderID(QStringLiteral("")).value_or(Draft()).content(), QStringLiteral("箱子"));

    const Draft copy = loaded->copy();
    EXPECT_EQ(copy.content(), QStringLiteral("箱子"));
    EXPECT_EQ(copy.getImagesArray(), loaded->getImagesArray());
    EXPECT_TRUE(copy.assets().isEmpty()) << "a copy does not carry the library references";
}

TEST(GoodsDetailDraft, AnOrderIdHoldingAQuoteIsStoredAndFoundAsText)
{
    // Pasted into a statement as it is, this id would end the quoted text and add a condition that
    // is true for every row. The draft of order 1 is there to notice it: it would be found or
    // deleted along with the odd one.
    const QString odd = QStringLiteral("' OR 1=1 --");
    ASSERT_TRUE(draft(QStringLiteral("1"), QStringLiteral("a"), QString(), QStringLiteral("0")).update());
    ASSERT_TRUE(draft(odd, QStringLiteral("b"), QString(), QStringLiteral("0")).update());
    EXPECT_EQ(Draft::getDraftWithOrderID(odd)->content(), QStringLiteral("b"));
    EXPECT_TRUE(Draft::deleteCacheWithOrderID(odd));
    EXPECT_EQ(Draft::findBySQL().size(), 1) << "only the odd order's draft went";
}

TEST(GoodsDetailDraft, DeletingADraftRemovesOnlyThatOrdersOwnPictureFiles)
{
    // Near misses of 12_<n>.jpg and temp_<n>.jpg: 112_0.jpg ends like an own file, 12_0.jpg.part
    // begins like one, 12_a.jpg has no number, and temp_0.png has another extension. A loose match
    // at either end would delete some of them.
    const QStringList others{QStringLiteral("112_0.jpg"), QStringLiteral("123_0.jpg"), QStringLiteral("12_0.jpg.part"),
                             QStringLiteral("12_a.jpg"),  QStringLiteral("12.jpg"),    QStringLiteral("45_0.jpg"),
                             QStringLiteral("my_12_0.jpg"), QStringLiteral("temp_0.png"), QStringLiteral("temp_x.jpg"),
                             QStringLiteral("temporary_0.jpg"), QStringLiteral("temp_0.jpg.bak")};
    for (const QString& name : others)
        touch(name);
    // 12_10.jpg shows that the number may have more than one digit.
    for (const char* name : {"12_0.jpg", "12_1.jpg", "12_10.jpg", "temp_0.jpg", "temp_1.jpg"})
        touch(QString::fromUtf8(name));
    ASSERT_TRUE(draft(QStringLiteral("12"), QStringLiteral("a"), QString(), QStringLiteral("0")).update());
    ASSERT_TRUE(draft(QString(), QStringLiteral("b"), QString(), QStringLiteral("0")).update());

    const struct
    {
        const char* name;
        std::optional<QString> orderID;
        QStringList gone;
    } cases[] = {
        {"the order's own <id>_<n>.jpg files",
         QStringLiteral("12"),
         {QStringLiteral("12_0.jpg"), QStringLiteral("12_1.jpg"), QStringLiteral("12_10.jpg")}},
        {"the draft without order id: temp_<n>.jpg", QStringLiteral(""),
         {QStringLiteral("temp_0.jpg"), QStringLiteral("temp_1.jpg")}},
    };
    // The list is carried from case to case: 16 files at first, 13 once order 12 has lost its
    // three, and 11 once the two temp files are gone. Each deletion is thus checked against the
    // files of the other draft as well.
    QStringList left = cachedFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Draft::deleteCacheWithOrderID(c.orderID));
        for (const QString& name : c.gone)
            left.removeAll(name);
        EXPECT_EQ(cachedFiles(), left);
        EXPECT_FALSE(Draft::getDraftWithOrderID(c.orderID));
    }
    QStringList expected = others;
    // The names above stand in no sorted order, while cachedFiles() answers sorted.
    expected.sort();
    EXPECT_EQ(cachedFiles(), expected) << "other orders' files and files merely holding the id or temp stay";
    EXPECT_EQ(Draft::cacheDirectory(), platform::Folders::caches() + QStringLiteral("/goods_cache"));
}

TEST(GoodsDetailDraft, AnOrderIdWithPatternCharactersDeletesOnlyItsOwnFiles)
{
    // Read as a pattern, 1.2 would also match 1x2, and a+ would match aa but not a+ itself. The
    // ids must be taken letter by letter.
    for (const char* name : {"1.2_0.jpg", "1x2_0.jpg", "a+_0.jpg", "aa_0.jpg"})
        touch(QString::fromUtf8(name));
    // No draft was stored for either id, and the deletion still answers true and removes the
    // files.
    EXPECT_TRUE(Draft::deleteCacheWithOrderID(QStringLiteral("1.2")));
    EXPECT_TRUE(Draft::deleteCacheWithOrderID(QStringLiteral("a+")));
    EXPECT_EQ(cachedFiles(), (QStringList{QStringLiteral("1x2_0.jpg"), QStringLiteral("aa_0.jpg")}));
}

// The library is a member of the fixture because SetUp() installs its address, which has to stay
// valid for the whole test body.
class GoodsDetailDraftPictures : public testing::Test
{
protected:
    platform::Kits::Scope kits;
    platform::fakes::FakePhotoLibrary library;
    void SetUp() override { platform::Kits::setPhotoLibrary(&library); }
};

TEST_F(GoodsDetailDraftPictures, PickedPhotosBecomeSmallJpegFilesOfTheDraft)
{
    // The longer side is four times the limit of 400 checked below, so a photo copied without
    // scaling fails.
    QImage big(1600, 1200, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    const platform::PhotoAsset first = library.addPhoto(big, QStringLiteral("IMG_0001.JPG"));
    const platform::PhotoAsset second = library.addPhoto(big, QStringLiteral("IMG_0002.JPG"));

    const Draft editor = draft(QStringLiteral("88"), QStringLiteral("衣服"), QString(), QStringLiteral("0"));
    // The callback gets a reference, so the draft is copied out. The optional also tells the wait
    // below that the answer has come.
    std::optional<Draft> done;
    editor.updateImagesWithAssets({first, second}, [&](Draft& updated) { done = updated; });
    ASSERT_TRUE(testing_support::waitUntil([&] { return done.has_value(); }, 60000));

    EXPECT_EQ(done->getImagesArray().size(), 2);
    QStringList names;
    for (const QString& path : done->getImagesArray()) {
        names << QFileInfo(path).fileName();
        // Naming the format makes the load fail for a file that is not a JPEG, whatever its
        // extension says.
        const QImage written(path, "JPEG");
        EXPECT_FALSE(written.isNull());
        EXPECT_LE(std::max(written.width(), written.height()), 400);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("88_0.jpg"), QStringLiteral("88_1.jpg")}));
    EXPECT_TRUE(done->failedAssets().isEmpty());
    EXPECT_EQ(done->assets().split(QStringLiteral("##")).size(), 2);

    // The test never calls update() itself: the row has to be there, with the new paths and
    // references, by the time the callback has run.
    const auto stored = Draft::getDraftWithOrderID(QStringLiteral("88"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->images(), done->images());
    EXPECT_EQ(stored->assets(), done->assets());

    // The stored references find the photos again, leaving out one that is gone.
    Draft withMissing = *stored;
    withMissing.setAssets(stored->assets() + QStringLiteral("##file:///nowhere/IMG_9999.JPG"));
    std::optional<QList<platform::PhotoAsset>> found;
    withMissing.getAssetsArray([&](const auto& assets) { found = assets; });
    // There is no wait before this check, so the answer must come before getAssetsArray() returns.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), 2);
    EXPECT_TRUE(found->contains(first) && found->contains(second));

    // Without this flag a callback that never ran would pass, as the expectation inside it would
    // not be reached.
    bool answered = false;
    Draft().getAssetsArray([&](const auto& assets) {
        answered = true;
        EXPECT_FALSE(assets.has_value()) << "no references: none";
    });
    EXPECT_TRUE(answered);
}

TEST_F(GoodsDetailDraftPictures, PicturesKeepThePickedOrderWhateverOrderTheWorkersFinishIn)
{
    // Big photos take longer: the first picked is the slowest to finish.
    const int sides[] = {3000, 2200, 1400, 600, 120, 60};
    QList<platform::PhotoAsset> picked;
    for (int i = 0; i < int(std::size(sides)); ++i) {
        QImage photo(sides[i], sides[i] * 3 / 4, QImage::Format_RGB32);
        // Each photo gets its own hue, 50 degrees from the next: 20, 70, 120 and so on up to 270.
        // The hue tells later which photo a file was made from.
        photo.fill(QColor::fromHsv(20 + i * 50, 200, 200));
        // The names count down from IMG_100 to IMG_95, so files sorted by name would not be in the
        // picked order.
        picked << library.addPhoto(photo, QStringLiteral("IMG_%1.JPG").arg(100 - i));
    }
    const Draft editor = draft(QStringLiteral("66"), QString(), QString(), QStringLiteral("1"));
    std::optional<Draft> done;
    editor.updateImagesWithAssets(picked, [&](Draft& updated) { done = updated; });
    ASSERT_TRUE(testing_support::waitUntil([&] { return done.has_value(); }, 60000));

    QStringList expectedPaths;
    QStringList expectedAssets;
    for (int i = 0; i < picked.size(); ++i) {
        expectedPaths << Draft::cacheDirectory() + QStringLiteral("/66_%1.jpg").arg(i);
        expectedAssets << picked.at(i).url.toString();
    }
    EXPECT_EQ(done->getImagesArray(), expectedPaths);
    EXPECT_EQ(done->assets().split(QStringLiteral("##")), expectedAssets) << "position for position";
    for (int i = 0; i < picked.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage written(expectedPaths.at(i), "JPEG");
        ASSERT_FALSE(written.isNull());
        const QColor middle = written.pixelColor(written.width() / 2, written.height() / 2);
        // The tolerance leaves room for JPEG changing colours a little, yet stays far below the
        // step of 50. File 2 must lie between 112 and 128, which rules out its neighbours at 70
        // and 170.
        EXPECT_NEAR(middle.hsvHue(), 20 + i * 50, 8) << "file i holds photo i";
    }
}

TEST_F(GoodsDetailDraftPictures, APictureThatCannotBeSavedIsLeftOutAndReported)
{
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const platform::PhotoAsset good = library.addPhoto(photo, QStringLiteral("IMG_0001.JPG"));
    // This photo is never added to the library and its path leads nowhere, so there is nothing to
    // load.
    const platform::PhotoAsset unreadable{QUrl::fromLocalFile(QStringLiteral("/nowhere/IMG_0404.JPG")), {}};
    const platform::PhotoAsset alsoGood = library.addPhoto(photo, QStringLiteral("IMG_0002.JPG"));
    // A folder standing where the third picture's file would go: the write fails.
    ASSERT_TRUE(QDir(Draft::cacheDirectory()).mkpath(QStringLiteral("55_3.jpg")));
    const platform::PhotoAsset unwritable = library.addPhoto(photo, QStringLiteral("IMG_0003.JPG"));

    const Draft editor = draft(QStringLiteral("55"), QStringLiteral("书"), QString(), QStringLiteral("2"));
    std::optional<Draft> done;
    // The position in this list gives the file number: 0 and 2 can be saved, 1 cannot be read and
    // 3 cannot be written.
    editor.updateImagesWithAssets({good, unreadable, alsoGood, unwritable}, [&](Draft& updated) { done = updated; });
    ASSERT_TRUE(testing_support::waitUntil([&] { return done.has_value(); }, 60000));

    const QString folder = Draft::cacheDirectory();
    // The files keep their picked numbers, so a failure leaves a gap: 55_2.jpg is not renamed to
    // 55_1.jpg.
    EXPECT_EQ(done->getImagesArray(), (QStringList{folder + QStringLiteral("/55_0.jpg"), folder + QStringLiteral("/55_2.jpg")}));
    // The references drop the same photos as the paths, so that both lists still match position
    // for position.
    EXPECT_EQ(done->assets(), good.url.toString() + QStringLiteral("##") + alsoGood.url.toString());
    EXPECT_EQ(done->failedAssets(), (QList<QUrl>{unreadable.url, unwritable.url}));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/55_1.jpg"))) << "nothing written for the unreadable photo";
    const auto stored = Draft::getDraftWithOrderID(QStringLiteral("55"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->images(), done->images()) << "only saved files are recorded";
}

TEST_F(GoodsDetailDraftPictures, WithoutPhotosTheDraftIsStoredAndAnsweredAtOnce)
{
    const Draft editor = draft(QString(), QStringLiteral("书"), QString(), QStringLiteral("0"));
    bool answered = false;
    editor.updateImagesWithAssets({}, [&](Draft& updated) {
        answered = true;
        EXPECT_EQ(updated.content(), QStringLiteral("书"));
    });
    // No wait comes before this check: with nothing to convert, the callback runs before the call
    // returns.
    EXPECT_TRUE(answered) << "inside the call";
    EXPECT_TRUE(Draft::getDraftWithOrderID(QStringLiteral("")));
}


TEST(GoodsDetailDraftImage, ReadsAPicturesDescriptionAndNothingFromAnEmptyOne)
{
    EXPECT_FALSE(TRVGoodsDetailDraftImage::goodsImageWithDictionary({}));
    // The index goes in as a number and comes out as text, and the missing md5 stays none instead
    // of becoming an empty text.
    const auto image = TRVGoodsDetailDraftImage::goodsImageWithDictionary(
        {{QStringLiteral("url"), QStringLiteral("http://pics.example/1.jpg")}, {QStringLiteral("index"), 2}});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->url(), QStringLiteral("http://pics.example/1.jpg"));
    EXPECT_EQ(image->index(), QStringLiteral("2"));
    EXPECT_EQ(image->md5(), std::nullopt);
}

} // namespace
