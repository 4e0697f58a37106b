/*
 * Writes small AVI, QuickTime, fragmented MP4 and Matroska files byte by byte in memory. A writer
 * makes one JPEG and repeats it for its frames, so the frames differ in time alone. The containers
 * grow from the inside out: riffChunk, atom and element put a type and a length around content
 * that is already complete, so enclosing lengths follow a change of the inner bytes, while offsets
 * and sample tables are worked out by the writers. They divide by fps, which must not be zero.
 */
#include "VideoFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <initializer_list>

namespace testing_support {

namespace {

constexpr int Width = 32;
constexpr int Height = 24;

QByteArray jpegPicture(QColor colour)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return jpeg;
}

// Words of one size in one byte order, one after the other.
template <typename Word, bool BigEndian>
QByteArray words(std::initializer_list<Word> values)
{
    QByteArray bytes;
    for (Word value : values) {
        char word[sizeof(Word)];
        if constexpr (BigEndian)
            qToBigEndian(value, word);
        else
            qToLittleEndian(value, word);
        bytes.append(word, sizeof(Word));
    }
    return bytes;
}

QByteArray littleEndian(std::initializer_list<quint32> values)
{
    return words<quint32, false>(values);
}

QByteArray bigEndian32(std::initializer_list<quint32> values)
{
    return words<quint32, true>(values);
}

QByteArray bigEndian16(std::initializer_list<quint16> values)
{
    return words<quint16, true>(values);
}

// The length counts the data alone, without the eight bytes of id and length or the padding. Three
// bytes of data give a length of 3 but a chunk of 12 bytes.
QByteArray riffChunk(const QByteArray& id, const QByteArray& data)
{
    QByteArray bytes = id + littleEndian({quint32(data.size())}) + data;
    // RIFF chunks start at even offsets; without the extra byte a reader would look for the next
    // id one byte too far on.
    if (data.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray riffList(const QByteArray& type, const QByteArray& content)
{
    return riffChunk("LIST", type + content);
}

// Unlike in a RIFF chunk, the length includes its own four bytes and the type: four bytes of
// content give an atom that says 12.
QByteArray atom(const QByteArray& type, const QByteArray& content)
{
    return bigEndian32({quint32(8 + content.size())}) + type + content;
}

// The identity transform of a QuickTime header.
QByteArray identityMatrix()
{
    return bigEndian32({0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000});
}

// A Matroska element: its id as written, then its size in eight bytes.
QByteArray element(quint32 id, const QByteArray& content)
{
    QByteArray bytes = bigEndian32({id});
    // The id carries its own length in its leading bits, so just the unused high bytes go: 0x4286
    // is first 00 00 42 86 and keeps the last two.
    bytes.remove(0, bytes.size() - (id > 0xFFFFFF ? 4 : id > 0xFFFF ? 3 : id > 0xFF ? 2 : 1));
    // The leading 0x01 says that the size takes eight bytes, which leaves 56 bits for the value.
    // Four bytes of content are written as 01 00 00 00 00 00 00 04.
    const QByteArray size = bigEndian32({0x01000000 | quint32(quint64(content.size()) >> 32), quint32(content.size())});
    return bytes + size + content;
}

QByteArray element(quint32 id, quint32 value)
{
    return element(id, bigEndian32({value}));
}

} // namespace

bool nearColour(QColor seen, QColor written)
{
    // Holds for each channel by itself; alpha is not compared. A blue of 255 read back as 231
    // passes, 230 does not.
    constexpr int Tolerance = 24;
    return qAbs(seen.red() - written.red()) <= Tolerance && qAbs(seen.green() - written.green()) <= Tolerance &&
           qAbs(seen.blue() - written.blue()) <= Tolerance;
}

QByteArray motionJpegAvi(quint32 frames, quint32 fps, QColor colour)
{
    const QByteArray jpeg = jpegPicture(colour);
    const QByteArray mainHeader =
        littleEndian({1000000 / fps, 0, 0, 0x10, frames, 0, 1, 0, Width, Height, 0, 0, 0, 0});
    const QByteArray streamHeader = QByteArray("vidsMJPG") +
                                    littleEndian({0, 0, 0, 1, fps, 0, frames, 0, 0xFFFFFFFF, 0}) + QByteArray(8, 0);
    const QByteArray format = littleEndian({40, Width, Height}) + QByteArray::fromHex("01001800") + "MJPG" +
                              littleEndian({quint32(Width * Height * 3), 0, 0, 0, 0});
    QByteArray movie;
    QByteArray index;
    for (quint32 i = 0; i < frames; ++i) {
        // Must come before the chunk is appended, as the movie's size so far gives this chunk's
        // offset. The 4 is for the word "movi", from which offsets count: a JPEG of 701 bytes
        // makes a chunk of 710, so the entries say 4, then 714. The size leaves out header and
        // padding.
        index += QByteArray("00dc") + littleEndian({0x10, quint32(4 + movie.size()), quint32(jpeg.size())});
        movie += riffChunk("00dc", jpeg);
    }
    const QByteArray body =
        riffList("hdrl", riffChunk("avih", mainHeader) +
                             riffList("strl", riffChunk("strh", streamHeader) + riffChunk("strf", format))) +
        riffList("movi", movie) + riffChunk("idx1", index);
    return riffChunk("RIFF", "AVI " + body);
}

namespace {

// The track of photo-JPEG pictures a QuickTime or MP4 movie box holds, with
// the given table of samples.
QByteArray photoJpegTrack(quint32 timescale, quint32 duration, const QByteArray& sampleTable)
{
    // The track's length is in the movie's time units and the media's in its own; both callers use
    // one timescale for the two, so the same number serves. Width and height are 16.16 fixed
    // point, hence the shifts.
    const QByteArray trackHeader =
        atom("tkhd", bigEndian32({0x3, 0, 0, 1, 0, duration, 0, 0}) + bigEndian16({0, 0, 0, 0}) + identityMatrix() +
                         bigEndian32({Width << 16, Height << 16}));
    const QByteArray mediaHeader = atom("mdhd", bigEndian32({0, 0, 0, timescale, duration}) + bigEndian16({0, 0}));
    const QByteArray handler = atom("hdlr", bigEndian32({0}) + "mhlr" + "vide" + bigEndian32({0, 0, 0}) + '\0');
    const QByteArray videoHeader = atom("vmhd", bigEndian32({0x1}) + bigEndian16({0, 0, 0, 0}));
    const QByteArray dataInformation =
        atom("dinf", atom("dref", bigEndian32({0, 1}) + atom("alis", bigEndian32({0x1}))));
    return atom("trak", trackHeader + atom("mdia", mediaHeader + handler +
                                                      atom("minf", videoHeader + dataInformation + sampleTable)));
}

QByteArray photoJpegDescription()
{
    const QByteArray description =
        QByteArray(6, 0) + bigEndian16({1, 0, 0}) + QByteArray("appl") + bigEndian32({0, 0x200}) +
        bigEndian16({Width, Height}) + bigEndian32({72 << 16, 72 << 16, 0}) + bigEndian16({1}) +
        QByteArray(32, 0) + bigEndian16({24, 0xFFFF});
    return atom("stsd", bigEndian32({0, 1}) + atom("jpeg", description));
}

QByteArray movieHeader(quint32 timescale, quint32 duration)
{
    return atom("mvhd", bigEndian32({0, 0, 0, timescale, duration, 0x00010000}) + bigEndian16({0x0100}) +
                            QByteArray(10, 0) + identityMatrix() + bigEndian32({0, 0, 0, 0, 0, 0, 2}));
}

} // namespace

QByteArray photoJpegMov(quint32 frames, quint32 fps, QColor colour)
{
    const QByteArray jpeg = jpegPicture(colour);
    constexpr quint32 Timescale = 1000;
    // Whole milliseconds, rounded down: 30 frames a second give 33, so 30 frames last 990 ms
    // rather than 1000.
    const quint32 frameTime = Timescale / fps;
    const quint32 duration = frames * frameTime;

    const QByteArray fileType = atom("ftyp", QByteArray("qt  ") + bigEndian32({0x200}) + "qt  ");
    const QByteArray media = atom("mdat", jpeg.repeated(frames));
    // The media comes before the movie box, so this offset does not depend on the size of the
    // tables that hold it: 20 bytes of `ftyp` and the 8 of the `mdat` head give 28.
    const quint32 firstPicture = quint32(fileType.size() + 8);

    // The second zero means that the samples have no common size, so an entry for each must
    // follow.
    QByteArray sizes = bigEndian32({0, 0, frames});
    for (quint32 i = 0; i < frames; ++i)
        sizes += bigEndian32({quint32(jpeg.size())});
    const QByteArray sampleTable =
        atom("stbl", photoJpegDescription() + atom("stts", bigEndian32({0, 1, frames, frameTime})) +
                         atom("stsc", bigEndian32({0, 1, 1, frames, 1})) + atom("stsz", sizes) +
                         atom("stco", bigEndian32({0, 1, firstPicture})));
    return fileType + media + atom("moov", movieHeader(Timescale, duration) +
                                               photoJpegTrack(Timescale, duration, sampleTable));
}

QByteArray fragmentedPhotoJpegMp4(quint32 frames, quint32 fps, FragmentTime time, QColor colour)
{
    const QByteArray jpeg = jpegPicture(colour);
    const quint32 pictureSize = quint32(jpeg.size());
    constexpr quint32 Timescale = 1000;
    constexpr quint32 PerFragment = 4;
    const quint32 frameTime = Timescale / fps;
    const quint32 told = time == FragmentTime::Nowhere ? 0 : frameTime;

    const QByteArray fileType = atom("ftyp", QByteArray("iso5") + bigEndian32({0x200}) + "iso5" + "iso6" + "mp41");
    // No sample in the movie's own table: they all lie in the fragments.
    const QByteArray sampleTable =
        atom("stbl", photoJpegDescription() + atom("stts", bigEndian32({0, 0})) + atom("stsc", bigEndian32({0, 0})) +
                         atom("stsz", bigEndian32({0, 0, 0})) + atom("stco", bigEndian32({0, 0})));
    // Track 1: sample description 1, its default time, size and flags.
    const quint32 trackDefault = time == FragmentTime::TrackDefault ? told : 0;
    // `mehd` gives the whole length whatever `time` says, while the movie header below gets a
    // length of zero.
    const QByteArray extends =
        atom("mvex", atom("mehd", bigEndian32({0, frames * frameTime})) +
                         atom("trex", bigEndian32({0, 1, 1, trackDefault, pictureSize, 0})));
    QByteArray file = fileType + atom("moov", movieHeader(Timescale, 0) + photoJpegTrack(Timescale, 0, sampleTable) +
                                                  extends);

    // Ten frames make fragments of 4, 4 and 2, numbered from 1; no frames make none.
    for (quint32 first = 0, sequence = 1; first < frames; first += PerFragment, ++sequence) {
        const quint32 count = qMin(PerFragment, frames - first);
        // The fragment's header: its base is the fragment itself (0x020000)
        // and, where the fragment tells it, a default time (0x08).
        const bool fragmentDefault = time == FragmentTime::FragmentDefault;
        const QByteArray trackFragmentHeader =
            fragmentDefault ? atom("tfhd", bigEndian32({0x020008, 1, told})) : atom("tfhd", bigEndian32({0x020000, 1}));
        // Uses frameTime, not `told`: even for Nowhere the second fragment at 10 frames a second
        // starts at 400, though its samples last zero.
        const QByteArray decodeTime = atom("tfdt", bigEndian32({0, first * frameTime}));
        // The run: its data offset (0x01), each sample's size (0x200) and,
        // where each tells it, its time (0x100).
        const bool eachSample = time == FragmentTime::EachSample || time == FragmentTime::Nowhere;
        const auto run = [&](quint32 dataOffset) {
            QByteArray samples;
            for (quint32 i = 0; i < count; ++i)
                samples += eachSample ? bigEndian32({told, pictureSize}) : bigEndian32({pictureSize});
            // The flags must match the records: with 0x100 set a sample takes eight bytes, time
            // first, otherwise four.
            return atom("trun", bigEndian32({eachSample ? 0x000301u : 0x000201u, count, dataOffset}) + samples);
        };
        const auto fragment = [&](quint32 dataOffset) {
            return atom("moof", atom("mfhd", bigEndian32({0, sequence})) +
                                    atom("traf", trackFragmentHeader + decodeTime + run(dataOffset)));
        };
        // The pictures start right after the fragment box and the media box's head.
        const QByteArray box = fragment(quint32(fragment(0).size() + 8));
        file += box + atom("mdat", jpeg.repeated(count));
    }
    return file;
}

QByteArray motionJpegMatroska(quint32 frames, quint32 fps, QColor colour, const QByteArray& docType, bool frameTime)
{
    const QByteArray jpeg = jpegPicture(colour);
    const quint32 frameMs = 1000 / fps;
    // Counted in units of the time scale below, 1000000 ns, hence in milliseconds, and stored as a
    // big-endian double.
    QByteArray duration(8, 0);
    qToBigEndian(double(frames * frameMs), duration.data());
    const QByteArray header = element(0x1A45DFA3, element(0x4286, 1) + element(0x42F7, 1) + element(0x42F2, 4) +
                                                      element(0x42F3, 8) + element(0x4282, docType) +
                                                      element(0x4287, 2) + element(0x4285, 2));
    const QByteArray info = element(0x1549A966, element(0x2AD7B1, 1000000) + element(0x4489, duration));
    const QByteArray video = element(0xE0, element(0xB0, Width) + element(0xBA, Height));
    // The time per frame is in nanoseconds and must fit 32 bits, which it does even at 1 frame a
    // second (1000000000).
    const QByteArray tracks =
        element(0x1654AE6B, element(0xAE, element(0xD7, 1) + element(0x73C5, 1) + element(0x83, 1) +
                                              element(0x86, QByteArray("V_MJPEG")) +
                                              (frameTime ? element(0x23E383, frameMs * 1000000) : QByteArray()) +
                                              video));
    QByteArray blocks = element(0xE7, 0u);
    for (quint32 i = 0; i < frames; ++i) {
        QByteArray time(2, 0);
        // Times are relative to the one cluster, which starts at 0, and readers take them as
        // signed 16-bit numbers, so the last must not pass 32767 ms: at 10 frames a second that
        // allows 328 frames.
        qToBigEndian(quint16(i * frameMs), time.data());
        blocks += element(0xA3, QByteArray("\x81") + time + QByteArray("\x80") + jpeg);
    }
    return header + element(0x18538067, info + tracks + element(0x1F43B675, blocks));
}

} // namespace testing_support
