// The picker of this machine "picks" the newest photo of the saved-photos
// album of the installed photo library, answering a turn of the main queue later.
#include "Kits.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "camera/BarcodeDecoder.h"
#include "fakes/BarcodePicture.h"
#include "fakes/FakePhotoLibrary.h"
#include "photos/LibraryPhotoPicker.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

// Each test gets its own library and picker, and shares pick() for the round trip from showing the
// picker to its answer.
class LibraryPhotoPickerTest : public testing::Test
{
protected:
    void SetUp() override { Kits::setPhotoLibrary(&library); }

    // What a pick hands over once the main queue turned; nullopt when nothing came.
    std::optional<QImage> pick(const QObject* context = nullptr)
    {
        // The callback writes to this local through a reference, so the answer has to land while
        // pick() still runs; settle() turns the queue before the return for that reason.
        std::optional<QImage> picked;
        picker.pickFromSavedPhotos(context, [&picked](const QImage& photo) { picked = photo; });
        EXPECT_FALSE(picked) << "a picker never answers inside the call that shows it";
        testing_support::clock().settle();
        return picked;
    }

    // Members are destroyed in reverse order: first the picker, then the library whose address
    // SetUp() handed to Kits, and the scope last.
    Kits::Scope scope;
    fakes::FakePhotoLibrary library;
    LibraryPhotoPicker picker;
};

TEST_F(LibraryPhotoPickerTest, PicksTheNewestSavedPhotoAsStoredOnDisk)
{
    library.addPhoto(fakes::BarcodePicture::code128(QStringLiteral("612345678901")), QStringLiteral("IMG_0001.png"));
    library.addPhoto(fakes::BarcodePicture::code128(QStringLiteral("612345678902")), QStringLiteral("IMG_0002.png"));
    library.addPhoto(fakes::BarcodePicture::code128(QStringLiteral("612345678903")), QStringLiteral("IMG_0003.png"),
                     QStringLiteral("Travel")); // another album: never picked
    ASSERT_TRUE(picker.isSavedPhotosAvailable());
    const std::optional<QImage> picked = pick();
    ASSERT_TRUE(picked && !picked->isNull());
    // Answering does not close the picker: after a pick it stays presented until the caller
    // dismisses it, unlike a cancel, which leaves nothing presented.
    EXPECT_TRUE(picker.isPresented());
    // The PNG came back whole: its barcode still reads.
    const std::optional<BarcodeResult> code = BarcodeDecoder::decode(*picked, true);
    ASSERT_TRUE(code);
    // Of the two photos in the saved-photos album, 902 was added last. Reading 901 would mean the
    // oldest was taken, 903 that the album was ignored.
    EXPECT_EQ(code->text, QStringLiteral("612345678902"));
    picker.dismiss();
    EXPECT_FALSE(picker.isPresented());
}

TEST_F(LibraryPhotoPickerTest, NothingToPickIsACancel)
{
    struct Case
    {
        const char* name;
        bool refused;
        bool photo;
        bool available;
    } const cases[] = {
        {"an empty album", false, false, true},
        {"a library that may not be read", true, true, false},
    };
    // The cases share one library and picker, so the empty album has to come first: the photo
    // added by the second case stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        library.setAccessRefused(c.refused);
        // With a photo present, the refusal alone accounts for the empty answer.
        if (c.photo)
            library.addPhoto(fakes::BarcodePicture::qrCode(QStringLiteral("x")), QStringLiteral("IMG_0001.png"));
        EXPECT_EQ(picker.isSavedPhotosAvailable(), c.available);
        // A callback run with a null image would still fill the optional, so this demands that a
        // cancel does not run it at all.
        EXPECT_FALSE(pick());
        EXPECT_FALSE(picker.isPresented());
    }
}

TEST_F(LibraryPhotoPickerTest, AnAnswerForAScreenThatIsGoneIsDropped)
{
    library.addPhoto(fakes::BarcodePicture::code128(QStringLiteral("612345678901")), QStringLiteral("IMG_0001.png"));
    std::optional<QImage> picked;
    {
        // The context dies at the closing brace, after the pick was asked for but before the queue
        // turns; picked lives outside the block so that a late answer would show.
        QObject screen;
        picker.pickFromSavedPhotos(&screen, [&picked](const QImage& photo) { picked = photo; });
    }
    testing_support::clock().settle();
    EXPECT_FALSE(picked);
}

} // namespace
