/*
 * Checks what readContainerHeader tells of a video file: its container, whether it may be decoded,
 * and its length. The files are made in memory by fixtures, and small helpers then blank a field,
 * rename a box, reorder or cut the bytes, so that a broken case differs from a good one in a
 * single respect. The first test compares a table of such files with the expected answers; the
 * second cuts good files at each length short of the end of their header.
 */
#include "VideoFixtures.h"
#include "photos/VideoContainerHeader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

using namespace platform;

namespace {

// Takes the bytes by value because QBuffer wants a pointer to an array it may change, and that
// array has to live as long as the buffer.
ContainerHeader headerOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readContainerHeader(buffer);
}

// The box of that type at the top level of an MP4 or QuickTime file: its offset, or -1.
qsizetype topLevelBox(const QByteArray& file, const QByteArray& type)
{
    // A box starts with four bytes of size and four of type, so the walk goes on only while eight
    // bytes are left.
    for (qsizetype at = 0; at + 8 <= file.size();) {
        // The size is big-endian and counts the eight header bytes too: a box of size 20 at offset
        // 0 puts the next one at 20.
        const quint32 size = qFromBigEndian<quint32>(file.constData() + at);
        if (file.mid(at + 4, 4) == type)
            return at;
        // A smaller size cannot cover the header itself, and a size of 0 would keep the loop on
        // the same spot for ever.
        if (size < 8)
            return -1;
        at += size;
    }
    return -1;
}

// The movie with `count` bytes at the first `field` box's body, `offset` in, made zero.
QByteArray zeroed(QByteArray file, const QByteArray& field, qsizetype offset, qsizetype count)
{
    const qsizetype at = file.indexOf(field);
    // The match is the type name, so the body starts four bytes further on. As many bytes go in as
    // come out, which keeps the sizes of the boxes around it true. A name that is not found leaves
    // the file unchanged.
    if (at >= 0)
        file.replace(at + 4 + offset, count, QByteArray(count, '\0'));
    return file;
}

// The movie with its first box of type `from` of type `to`.
QByteArray renamed(QByteArray file, const QByteArray& from, const QByteArray& to)
{
    // Both names must be of one length, or the later boxes would shift and the sizes no longer
    // fit.
    const qsizetype at = file.indexOf(from);
    if (at >= 0)
        file.replace(at, from.size(), to);
    return file;
}

// The movie box moved ahead of the pictures, as a file made for streaming has it.
QByteArray movieFirst(const QByteArray& file)
{
    const qsizetype movie = topLevelBox(file, "moov");
    const qsizetype pictures = topLevelBox(file, "mdat");
    // The empty array stands for a file that could not be made, and the table test asserts against
    // it.
    if (movie < 0 || pictures < 0)
        return {};
    // Expects the movie box behind the pictures, with all that follows it moved along. With
    // pictures at 20, movie at 120 and 200 bytes in all, the result is bytes 0-19, then 120-199,
    // then 20-119. Offsets stored inside the movie are not adjusted, so the result serves for
    // reading the header only.
    return file.left(pictures) + file.mid(movie) + file.mid(pictures, movie - pictures);
}

} // namespace

// The container is told by the bytes, not the name, and a file is vouched for
// only when its header is read up to its pictures and each of its video tracks
// tells a time per frame; anything else is never handed to the media backend.
TEST(VideoContainerHeader, VouchesOnlyForAKnownContainerWhoseVideoTellsItsFrameTime)
{
    const QByteArray movie = testing_support::photoJpegMov(3, 4);
    const QByteArray matroska = testing_support::motionJpegMatroska(2, 2);
    using testing_support::FragmentTime;
    const auto fragmented = [](FragmentTime time) { return testing_support::fragmentedPhotoJpegMp4(6, 4, time); };
    // Kept apart because two broken cases start from it: one blanks its default time, the other
    // cuts it before its first fragment.
    const QByteArray movieDefaults = fragmented(FragmentTime::TrackDefault);
    // Offsets given to zeroed count from the start of a box's body, whose first four bytes are
    // version and flags. That puts the frame count of stts at 8 and its time per frame at 12, the
    // time scale of mdhd and the default time of trex at 12, and the track number of tfhd at 4.
    const struct
    {
        const char* name;
        QByteArray bytes;
        // The container is still expected where decodable is false, as a damaged file can be
        // recognised by its first bytes.
        VideoContainer container;
        bool decodable;
        // Frames over frames per second: 10 at 4 give 2500 for the AVI, 8 at 4 give 2000 for the
        // WebM. The IsoMedia cases expect 0, even the decodable ones.
        qint64 durationMs;
    } cases[] = {
        {"AVI", testing_support::motionJpegAvi(10, 4), VideoContainer::Avi, true, 2500},
        {"AVI cut in its main header", testing_support::motionJpegAvi(10, 4).left(60), VideoContainer::Avi, false, 0},
        {"QuickTime, its movie after the pictures", movie, VideoContainer::IsoMedia, true, 0},
        {"QuickTime, its movie first", movieFirst(movie), VideoContainer::IsoMedia, true, 0},
        {"QuickTime without a time per frame", zeroed(movie, "stts", 12, 4), VideoContainer::IsoMedia, false, 0},
        {"QuickTime without frames", zeroed(movie, "stts", 8, 4), VideoContainer::IsoMedia, false, 0},
        {"QuickTime without a time scale", zeroed(movie, "mdhd", 12, 4), VideoContainer::IsoMedia, false, 0},
        {"QuickTime whose track has no media", renamed(movie, "mdia", "free"), VideoContainer::IsoMedia, false, 0},
        {"QuickTime cut in its movie", movie.left(movie.size() - 10), VideoContainer::IsoMedia, false, 0},
        {"QuickTime without its movie", movie.left(topLevelBox(movie, "moov")), VideoContainer::IsoMedia, false, 0},
        {"fragmented MP4, the time in the movie's defaults", movieDefaults, VideoContainer::IsoMedia, true, 0},
        {"fragmented MP4, the time in each fragment's defaults", fragmented(FragmentTime::FragmentDefault),
         VideoContainer::IsoMedia, true, 0},
        {"fragmented MP4, each sample its time", fragmented(FragmentTime::EachSample), VideoContainer::IsoMedia,
         true, 0},
        {"fragmented MP4 whose samples last no time", fragmented(FragmentTime::Nowhere), VideoContainer::IsoMedia,
         false, 0},
        {"fragmented MP4 whose movie's default time is zero", zeroed(movieDefaults, "trex", 12, 4),
         VideoContainer::IsoMedia, false, 0},
        {"fragmented MP4 whose one fragment holds another track",
         zeroed(testing_support::fragmentedPhotoJpegMp4(4, 4, FragmentTime::TrackDefault), "tfhd", 4, 4),
         VideoContainer::IsoMedia, false, 0},
        {"fragmented MP4 without its fragments", movieDefaults.left(topLevelBox(movieDefaults, "moof")),
         VideoContainer::IsoMedia, false, 0},
        {"a box larger than the file", QByteArray::fromHex("7FFFFFFF") + "ftypisom" + QByteArray(8, 0),
         VideoContainer::IsoMedia, false, 0},
        {"a box of 64-bit size larger than the file",
         QByteArray::fromHex("00000001") + "ftyp" + QByteArray::fromHex("FFFFFFFFFFFFFFFF") + "isom",
         VideoContainer::IsoMedia, false, 0},
        {"Matroska", matroska, VideoContainer::Matroska, true, 1000},
        {"WebM", testing_support::motionJpegMatroska(8, 4, Qt::blue, "webm"), VideoContainer::Matroska, true, 2000},
        {"one-frame Matroska without a time per frame",
         testing_support::motionJpegMatroska(1, 2, Qt::blue, "matroska", false), VideoContainer::Matroska, false, 500},
        {"Matroska of another document type", testing_support::motionJpegMatroska(2, 2, Qt::blue, "mkv"),
         VideoContainer::Matroska, false, 1000},
        {"Matroska cut in its tracks", matroska.left(matroska.indexOf("V_MJPEG")), VideoContainer::Matroska, false,
         1000},
        {"words", "no movie in here, only words", VideoContainer::Unknown, false, 0},
        {"a JPEG picture", QByteArray::fromHex("FFD8FFE000104A464946"), VideoContainer::Unknown, false, 0},
        {"nothing", QByteArray(), VideoContainer::Unknown, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Catches a fixture or helper that gave no bytes, which would otherwise look like a fault
        // of the reader. Only the case that is meant to be empty expects Unknown with no bytes.
        ASSERT_FALSE(c.bytes.isEmpty() && c.container != VideoContainer::Unknown) << "the case's bytes were made";
        const ContainerHeader header = headerOf(c.bytes);
        EXPECT_EQ(header.container, c.container);
        EXPECT_EQ(header.decodable, c.decodable);
        EXPECT_EQ(header.durationMs, c.durationMs);
    }
}

// However a vouched-for file is cut short before its pictures, the reader
// vouches for it no more and tells no other length.
TEST(VideoContainerHeader, ACutHeaderIsNeverVouchedFor)
{
    const QByteArray movie = testing_support::photoJpegMov(3, 4);
    const QByteArray matroska = testing_support::motionJpegMatroska(2, 2);
    const QByteArray fragmentedEach =
        testing_support::fragmentedPhotoJpegMp4(6, 4, testing_support::FragmentTime::EachSample);
    // The header ends in a different place for each: at the end of the file when the movie comes
    // last, at the first mdat box when fragmented, and at the first cluster, found by its id, in
    // Matroska.
    const struct
    {
        const char* name;
        QByteArray whole;
        qsizetype headerEnd; // where its header has been read whole
        qint64 durationMs;
    } cases[] = {
        {"QuickTime, its movie last", movie, movie.size(), 0},
        {"fragmented MP4, up to the end of its first fragment", fragmentedEach, topLevelBox(fragmentedEach, "mdat"),
         0},
        {"Matroska", matroska, matroska.indexOf(QByteArray::fromHex("1F43B675")), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole file has to pass first, or the refusals in the loop would prove nothing.
        ASSERT_TRUE(headerOf(c.whole).decodable);
        // A search that finds nothing gives -1, with which the loop would not run once and the
        // test would pass unseen.
        ASSERT_GT(c.headerEnd, 0);
        // Starts with no bytes at all and stops one byte short of the full header, since from
        // there on the file may rightly be vouched for.
        for (qsizetype length = 0; length < c.headerEnd; ++length) {
            const ContainerHeader header = headerOf(c.whole.left(length));
            EXPECT_FALSE(header.decodable) << length << " bytes";
            // A cut may fall before or after the point where the length is stored. Matroska cut in
            // its tracks already tells its 1000 ms, so both 0 and the full length are right, but
            // no value between them.
            EXPECT_TRUE(header.durationMs == 0 || header.durationMs == c.durationMs) << length << " bytes";
        }
    }
}
