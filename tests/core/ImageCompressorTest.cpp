/*
 * Checks how TRVImageCompressor scales pictures, lowers JPEG quality to meet a size limit, writes
 * files and behaves on several threads. The pictures are noise from a fixed seed, so they are the
 * same on each run. Expected bytes come from encoding the scaled picture with Qt's own JPEG writer
 * at the listed qualities, so the quality test compares exact data and depends on the compressor
 * encoding the same way.
 */
#include "Common/TRVImageCompressor.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <thread>
#include <vector>

namespace {

// Noise makes the JPEG size fall clearly with each quality step.
QImage noisyImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes the picture repeatable, and unsigned arithmetic wraps without undefined
    // behaviour. Shifting by 8 keeps the upper 24 bits of the state, one byte for each colour.
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    return image;
}

// Reference encoding, through Qt's writer directly.
QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // An EXPECT is used because gtest's ASSERT macros cannot return from a function that yields a
    // value. On failure the data so far is still returned.
    EXPECT_TRUE(writer.write(image));
    return data;
}

// Positions in this array are the steps the quality test refers to: step 0 is 100, step 5 is 50
// and step 14, the last, is 5.
const int kQualitySteps[] = {100, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5};

} // namespace

// For 1000 x 333 and a limit of 100 the factor is 0.1, so 33.3 becomes 33. For 3 x 1000 the short
// side would be 0.3 and is held at 1.
TEST(ImageCompressor, ScalesTheLongestSideAndNeverEnlarges)
{
    const struct
    {
        QSize source;
        double maxSide;
        QSize result;
    } cases[] = {
        {{400, 200}, 100, {100, 50}},  {{200, 400}, 100, {50, 100}}, {{300, 300}, 100, {100, 100}},
        {{1000, 333}, 100, {100, 33}}, {{100, 50}, 200, {100, 50}}, // smaller: stays
        {{200, 100}, 200, {200, 100}}, {{3, 1000}, 100, {1, 100}},  // never below one pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.source.width() << "x" << c.source.height() << " to " << c.maxSide);
        const QImage scaled =
            TRVImageCompressor::imageWithMaxSide(c.maxSide, noisyImage(c.source.width(), c.source.height()));
        EXPECT_EQ(scaled.size(), c.result);
        EXPECT_FALSE(scaled.hasAlphaChannel());
    }
    QImage twoX = noisyImage(400, 200);
    // The size is measured in points, so 300 does not shrink this picture, yet the result has 200
    // x 100 pixels, half of the source's 400 x 200.
    twoX.setDevicePixelRatio(2); // 200 x 100 points
    EXPECT_EQ(TRVImageCompressor::imageWithMaxSide(300, twoX).size(), QSize(200, 100));
    EXPECT_TRUE(TRVImageCompressor::imageWithMaxSide(100, QImage()).isNull());
    EXPECT_TRUE(TRVImageCompressor::imageWithMaxSide(0, noisyImage(10, 10)).isNull());
}

TEST(ImageCompressor, TransparentPartsBecomeOpaqueBlack)
{
    QImage clear(10, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // The limit equals the side, so no scaling is needed and the flattening to black must happen
    // even so. qRgb has full alpha, so the comparison covers opacity too.
    const QImage scaled = TRVImageCompressor::imageWithMaxSide(10, clear);
    EXPECT_EQ(scaled.pixel(5, 5), qRgb(0, 0, 0));
}

TEST(ImageCompressor, QualityStepsStopOnceTheDataFits)
{
    const QImage source = noisyImage(300, 200);
    // Uses the same side of 150 as the compress call below; with another one the reference
    // encodings would not match.
    const QImage scaled = TRVImageCompressor::imageWithMaxSide(150, source);
    std::vector<QByteArray> encodings;
    for (const int quality : kQualitySteps)
        encodings.push_back(jpeg(scaled, quality));
    ASSERT_LT(encodings.back().size(), encodings.front().size());

    const auto limitAt = [&](size_t step) { return static_cast<quint32>(encodings[step].size()); };
    // A limit equal to a step's size accepts that step, and one byte less moves on to the next. A
    // limit of 0 cannot be met, so the lowest quality comes back although it is over the limit.
    const struct
    {
        const char* name;
        quint32 limit;
        size_t expectedStep;
    } cases[] = {
        {"no limit", UINT32_MAX, 0},
        {"exactly the full quality", limitAt(0), 0},
        {"one byte under full quality", limitAt(0) - 1, 1},
        {"exactly quality 0.50", limitAt(5), 5},
        {"exactly quality 0.05", limitAt(14), 14},
        {"zero", 0, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sizes fall step by step for this picture, so each limit picks its step.
        if (c.expectedStep > 0) {
            // The step before must be too large for the limit, or the search would rightly have
            // stopped there. Step 0 has none before it.
            ASSERT_GT(encodings[c.expectedStep - 1].size(), qsizetype(c.limit));
        }
        EXPECT_EQ(TRVImageCompressor::compressDataWithImage(source, c.limit, 150), encodings[c.expectedStep]);
    }
}

TEST(ImageCompressor, WritesToThePathAndIgnoresAFailedWrite)
{
    const QImage source = noisyImage(120, 80);
    const QString path = testing_support::homeFolder() + QStringLiteral("/thumb.jpg");
    const QByteArray data = TRVImageCompressor::compressDataWithImage(source, 100000, 60, path);
    ASSERT_FALSE(data.isEmpty());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), data);

    const QString unwritable = testing_support::homeFolder() + QStringLiteral("/no/such/folder/x.jpg");
    // The folder does not exist, so the write fails, but the caller still gets the same data.
    EXPECT_EQ(TRVImageCompressor::compressDataWithImage(source, 100000, 60, unwritable), data);
    EXPECT_FALSE(QFile::exists(unwritable));

    QByteArray handed;
    int calls = 0;
    // The results are checked right after the call, so the callback must have run, exactly once,
    // before compressImage returns.
    TRVImageCompressor::compressImage(source, 100000, 60, QString(), [&](const QByteArray& d) {
        handed = d;
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handed, data);
    EXPECT_TRUE(TRVImageCompressor::compressDataWithImage(QImage(), 100, 60, path + QStringLiteral(".none"))
                    .isEmpty());
}

TEST(ImageCompressor, SeveralThreadsCompressAtOnce)
{
    const QImage source = noisyImage(400, 300);
    const quint32 limit = 8000;
    const QByteArray expected = TRVImageCompressor::compressDataWithImage(source, limit, 200);
    // Sized before the threads start and not resized afterwards, so each thread can write its own
    // element without a lock.
    std::vector<QByteArray> results(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i) {
        // The index is captured by value, since the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            TRVImageCompressor::compressImage(source, limit, 200, QString(),
                                              [&results, i](const QByteArray& d) { results[i] = d; });
        });
    }
    // Joining first makes the writes visible here and keeps the captured locals alive until the
    // threads are done.
    for (auto& thread : threads)
        thread.join();
    for (const QByteArray& result : results)
        EXPECT_EQ(result, expected);
}
