// The start-up picture is read from the raw form the build keeps of it: the
// same picture as its PNG, pixel for pixel, whatever the build made.
#include "RawPicture.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QResource>

#include <cstring>

using platform::Resources;

// The raw form lives under the resource prefix ":/raw" and the PNG under ":/resources". The raw
// entry is asserted first, because the comparison below speaks for the raw form only if the build
// really holds one.
TEST(BundledPictures, TheStartUpPictureIsItsPngPixelForPixelFromItsRawForm)
{
    ASSERT_TRUE(QResource(QStringLiteral(":/raw/images/u4_normal.png")).isValid())
        << "the build keeps the start-up picture's raw form";
    QImageReader png(QStringLiteral(":/resources/images/u4_normal.png"), "png");
    const QImage decoded = png.read();
    ASSERT_FALSE(decoded.isNull());
    const QImage read = Resources::image(QStringLiteral("u4_normal"));
    EXPECT_EQ(read.format(), decoded.format());
    EXPECT_EQ(read.size(), QSize(320, 568));
    EXPECT_TRUE(read == decoded) << "every pixel as the PNG has it";
}

TEST(BundledPictures, ARawFormWithAnyFaultGivesNoPicture)
{
    // Three pixels of four bytes fill a 12-byte line with no padding, so the two lines take 24
    // bytes after the head. The faulty cases below are measured against these sizes.
    QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(10, 200, 30, 128));
    picture.setPixelColor(2, 1, QColor(255, 0, 0));
    const QByteArray bytes = platform::rawPictureBytes(picture);
    EXPECT_TRUE(platform::rawPicture(bytes.constData(), bytes.size()) == picture);

    // Overwrites one 32-bit field of the head in a copy. Writing through data() detaches the copy,
    // so `bytes` stays whole for the next case.
    const auto headWith = [&bytes](int offset, qint32 value) {
        QByteArray changed = bytes;
        std::memcpy(changed.data() + offset, &value, sizeof value);
        return changed;
    };
    QByteArray otherMark = bytes;
    otherMark[0] = 'X';
    const struct
    {
        const char* fault;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"the head cut short", bytes.left(12)},
        {"a pixel missing", bytes.chopped(4)},
        {"a pixel too many", bytes + QByteArray(4, '\0')},
        {"another mark", otherMark},
        {"no width", headWith(8, 0)},
        {"a width the pixels do not fill", headWith(8, 4)},
        {"no such format", headWith(16, 999)},
        {"another line length", headWith(20, 16)},
    };
    // Each case breaks one thing only. A width of 4 would need 16 bytes a line where the head
    // still says 12, and a line length of 16 contradicts the width of 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_TRUE(platform::rawPicture(c.bytes.constData(), c.bytes.size()).isNull());
    }
}
