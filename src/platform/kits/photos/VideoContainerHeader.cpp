#include "photos/VideoContainerHeader.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// Enough of the start of a file to tell its container.
constexpr qint64 HeadBytes = 16;

VideoContainer containerOfHead(const QByteArray& head)
{
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "AVI ")
        return VideoContainer::Avi;
    if (head.startsWith("\x1A\x45\xDF\xA3"))
        return VideoContainer::Matroska;
    // An MP4 or QuickTime file is a run of boxes, each its size and its type;
    // the first is one of these.
    if (head.size() >= 8) {
        const QByteArray type = head.mid(4, 4);
        for (const char* first : {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"})
            if (type == first)
                return VideoContainer::IsoMedia;
    }
    return VideoContainer::Unknown;
}

// An AVI file tells its length in its main header: the time of one frame in
// microseconds and the number of frames. Reading it needs no media backend,
// so the grid can show a length without opening the video. The backend takes
// its times from the streams' headers and, where those tell none, from this
// one or its own default: an AVI whose main header reads is vouched for.
ContainerHeader readAvi(QIODevice& device)
{
    ContainerHeader header;
    header.container = VideoContainer::Avi;
    const QByteArray head = device.read(72);
    if (head.size() < 72 || head.mid(12, 4) != "LIST" || head.mid(20, 4) != "hdrl" || head.mid(24, 4) != "avih")
        return header;
    const auto word = [&head](int offset) { return qFromLittleEndian<quint32>(head.constData() + offset); };
    header.durationMs = qint64(quint64(word(32)) * word(48) / 1000);
    header.size = QSize(int(word(64)), int(word(68)));
    header.decodable = true;
    return header;
}

// A Matroska (or WebM) file tells its length in its segment's information:
// the Duration in units of its TimecodeScale nanoseconds. Qt 6.4's media
// backend tells 0 for such a file (Matroska gives no length per stream), so
// this is where its length is learnt. Its tracks tell whether a video has a
// time per frame, without which that backend dies (an arithmetic fault in
// its render thread) on a short video.
class EbmlReader
{
public:
    explicit EbmlReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    struct Matroska
    {
        qint64 durationMs = 0;
        bool knownDocType = false; // "matroska" or "webm"
        bool tracksWhole = false;  // the tracks were read to their end
        bool videoWithoutFrameTime = false;
    };

    // The header, then the segment's information and tracks, which come
    // before its pictures.
    Matroska matroska()
    {
        Matroska found;
        quint64 id = 0;
        Element element;
        if (!next(id, element) || id != 0x1A45DFA3)
            return found;
        found.knownDocType = knownDocType(element.end);
        m_at = element.end;
        if (!next(id, element) || id != 0x18538067)
            return found;
        bool info = false;
        bool tracks = false;
        while (!(info && tracks) && next(id, element)) {
            if (id == 0x1F43B675) // the first cluster of pictures
                break;
            if (id == 0x1549A966) {
                found.durationMs = infoDurationMs(element.end);
                info = true;
            } else if (id == 0x1654AE6B) {
                found.tracksWhole = element.whole && tracksWhole(element.end, found.videoWithoutFrameTime);
                tracks = true;
            }
            m_at = element.end;
        }
        return found;
    }

private:
    struct Element
    {
        qint64 end = 0;     // its end as far as the bytes read go
        bool whole = false; // its size is known and its end among the bytes read
    };

    bool knownDocType(qint64 end)
    {
        quint64 id = 0;
        Element element;
        while (m_at < end && next(id, element) && element.whole) {
            if (id == 0x4282) {
                const QByteArray type = m_bytes.mid(m_at, element.end - m_at);
                return type == "matroska" || type == "webm";
            }
            m_at = element.end;
        }
        return false;
    }

    qint64 infoDurationMs(qint64 end)
    {
        quint64 scaleNs = 1000000;
        double duration = 0;
        quint64 id = 0;
        Element element;
        while (m_at < end && next(id, element) && element.whole) {
            const qint64 size = element.end - m_at;
            const QByteArray value = m_bytes.mid(m_at, size);
            if (id == 0x2AD7B1 && size >= 1 && size <= 8)
                scaleNs = number(value);
            else if (id == 0x4489 && size == 4)
                duration = qFromBigEndian<float>(value.constData());
            else if (id == 0x4489 && size == 8)
                duration = qFromBigEndian<double>(value.constData());
            m_at = element.end;
        }
        const double ms = duration * double(scaleNs) / 1e6;
        return std::isfinite(ms) && ms > 0 && ms < 1e15 ? qint64(ms + 0.5) : 0;
    }

    // Reads the track entries; false when one is cut short. Notes whether a
    // video track tells no time per frame (DefaultDuration).
    bool tracksWhole(qint64 end, bool& videoWithoutFrameTime)
    {
        quint64 id = 0;
        Element entry;
        bool entries = false;
        while (m_at < end && next(id, entry)) {
            if (!entry.whole || entry.end > end)
                return false;
            if (id == 0xAE) {
                entries = true;
                quint64 type = 0;
                quint64 frameTime = 0;
                Element field;
                while (m_at < entry.end && next(id, field)) {
                    if (!field.whole || field.end > entry.end)
                        return false;
                    const qint64 size = field.end - m_at;
                    if (id == 0x83 && size >= 1 && size <= 8)
                        type = number(m_bytes.mid(m_at, size));
                    else if (id == 0x23E383 && size >= 1 && size <= 8)
                        frameTime = number(m_bytes.mid(m_at, size));
                    m_at = field.end;
                }
                if (type == 1 && frameTime == 0)
                    videoWithoutFrameTime = true;
            }
            m_at = entry.end;
        }
        return entries && m_at == end;
    }

    static quint64 number(const QByteArray& bytes)
    {
        quint64 value = 0;
        for (char byte : bytes)
            value = value << 8 | quint8(byte);
        return value;
    }

    // An element's id (its length marker kept) and where it ends (a size
    // unknown or past the bytes read: at their end).
    bool next(quint64& id, Element& element)
    {
        int idLength = 0;
        if (!vint(id, idLength, true))
            return false;
        quint64 value = 0;
        int length = 0;
        if (!vint(value, length, false))
            return false;
        const bool unknown = value == (quint64(1) << (7 * length)) - 1;
        const quint64 left = quint64(m_bytes.size() - m_at);
        element.whole = !unknown && value <= left;
        element.end = element.whole ? m_at + qint64(value) : m_bytes.size();
        return true;
    }

    bool vint(quint64& value, int& length, bool keepMarker)
    {
        if (m_at >= m_bytes.size())
            return false;
        const quint8 first = quint8(m_bytes[m_at]);
        length = 1;
        while (length <= 8 && !(first & (0x80 >> (length - 1))))
            ++length;
        if (length > 8 || m_at + length > m_bytes.size())
            return false;
        value = keepMarker ? first : first & (0xFF >> length);
        for (int i = 1; i < length; ++i)
            value = value << 8 | quint8(m_bytes[m_at + i]);
        m_at += length;
        return true;
    }

    QByteArray m_bytes;
    qint64 m_at = 0;
};

ContainerHeader readMatroska(QIODevice& device)
{
    // The segment's information and tracks come first, within its first kilobytes.
    const EbmlReader::Matroska matroska = EbmlReader(device.read(64 * 1024)).matroska();
    ContainerHeader header;
    header.container = VideoContainer::Matroska;
    header.durationMs = matroska.durationMs;
    header.decodable = matroska.knownDocType && matroska.tracksWhole && !matroska.videoWithoutFrameTime;
    return header;
}

// An MP4 or QuickTime file: boxes in boxes. Its movie box (at the start or
// after the pictures) holds a track box per stream; a track tells its time
// scale in its media header and the time of its samples in its table of
// sample times. A fragmented file (a recording written while it went on)
// lists no sample there: its samples and their times come in fragments after
// the movie box, with defaults per track in the movie's extends box. Only the
// boxes on those paths are read, so that a long video costs a few reads.
class IsoMediaReader
{
public:
    explicit IsoMediaReader(QIODevice& device) : m_device(device) {}

    // Whether the movie box is there, holds tracks, and each of its tracks
    // tells a time scale and a time per sample, in the movie box or in the
    // first fragments that hold the track.
    bool vouched()
    {
        const Box file{{}, 0, m_device.size()};
        bool found = false;
        bool vouched = false;
        children(file, true, [&](const Box& box) {
            if (box.type != "moov")
                return true;
            found = true;
            vouched = movie(box);
            return false;
        });
        if (!found || !vouched)
            return false;
        return m_timeInFragments.isEmpty() || fragmentsTellTimes(file);
    }

private:
    // Boxes looked at in one file at most: a file of millions of empty boxes
    // is not walked through.
    static constexpr int MaxBoxes = 100000;
    // Sample time entries looked at in one track at most.
    static constexpr quint32 MaxTimeEntries = 1 << 20;
    // Fragments looked at for the tracks whose times they hold.
    static constexpr int MaxFragments = 16;

    struct Box
    {
        QByteArray type;
        qint64 body = 0;
        qint64 end = 0;
    };

    // Calls `visit` for each box inside `parent`, until it answers false;
    // true when every box was visited, false when one was not or the run of
    // boxes is broken (a size past its parent's end).
    template<typename Visit>
    bool children(const Box& parent, bool topLevel, Visit visit)
    {
        qint64 at = parent.body;
        while (parent.end - at >= 8) {
            Box box;
            if (++m_boxes > MaxBoxes || !readBox(at, parent.end, topLevel, box))
                return false;
            if (!visit(box))
                return false;
            at = box.end;
        }
        return true;
    }

    bool readBox(qint64 at, qint64 limit, bool topLevel, Box& box)
    {
        if (!m_device.seek(at))
            return false;
        const QByteArray head = m_device.read(8);
        if (head.size() < 8)
            return false;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        qint64 body = at + 8;
        if (size == 1) {
            const QByteArray large = m_device.read(8);
            if (large.size() < 8)
                return false;
            size = qFromBigEndian<quint64>(large.constData());
            body += 8;
        } else if (size == 0 && topLevel) { // the last box, to the end of the file
            size = quint64(limit - at);
        }
        if (size < quint64(body - at) || size > quint64(limit - at))
            return false;
        box = {head.mid(4, 4), body, at + qint64(size)};
        return true;
    }

    QByteArray payload(const Box& box, qint64 bytes)
    {
        return m_device.seek(box.body) ? m_device.read(qMin(bytes, box.end - box.body)) : QByteArray();
    }

    // The first box of that type inside `parent`.
    bool child(const Box& parent, const char* type, Box& found)
    {
        bool seen = false;
        children(parent, false, [&](const Box& box) {
            if (box.type != type)
                return true;
            found = box;
            seen = true;
            return false;
        });
        return seen;
    }

    bool movie(const Box& moov)
    {
        int tracks = 0;
        bool vouched = true;
        const bool walked = children(moov, false, [&](const Box& box) {
            if (box.type == "trak") {
                ++tracks;
                vouched = vouched && track(box);
            } else if (box.type == "mvex") {
                vouched = vouched && trackDefaults(box);
            }
            return vouched;
        });
        return walked && vouched && tracks > 0;
    }

    // The backend takes a track for a video by its handler or by the kind of
    // its samples, so every track, not only those whose handler says video,
    // must tell its time scale and the time of its samples.
    bool track(const Box& trak)
    {
        Box media;
        Box header;
        if (!child(trak, "mdia", media) || !child(media, "mdhd", header))
            return false;
        const QByteArray headerBody = payload(header, 24);
        const int scaleAt = !headerBody.isEmpty() && headerBody[0] == 1 ? 20 : 12;
        if (headerBody.size() < scaleAt + 4 || qFromBigEndian<quint32>(headerBody.constData() + scaleAt) == 0)
            return false;
        Box information;
        Box table;
        Box times;
        if (!child(media, "minf", information) || !child(information, "stbl", table) ||
            !child(table, "stts", times))
            return false;
        if (tellsFrameTime(times))
            return true;
        // No sample time in the movie box: a fragmented file's track, whose
        // times the fragments must tell.
        const std::optional<quint32> id = trackId(trak);
        if (!id)
            return false;
        m_timeInFragments.insert(*id);
        return true;
    }

    // The track's number, from its track header.
    std::optional<quint32> trackId(const Box& trak)
    {
        Box header;
        if (!child(trak, "tkhd", header))
            return std::nullopt;
        const QByteArray body = payload(header, 24);
        const int idAt = !body.isEmpty() && body[0] == 1 ? 20 : 12;
        if (body.size() < idAt + 4)
            return std::nullopt;
        return qFromBigEndian<quint32>(body.constData() + idAt);
    }

    // The movie's extends box: for each track, the time of a sample that
    // its fragments do not tell otherwise.
    bool trackDefaults(const Box& mvex)
    {
        return children(mvex, false, [&](const Box& box) {
            if (box.type != "trex")
                return true;
            const QByteArray body = payload(box, 24);
            if (body.size() < 24)
                return false;
            m_trackDefaultTime.insert(qFromBigEndian<quint32>(body.constData() + 4),
                                      qFromBigEndian<quint32>(body.constData() + 12));
            return true;
        });
    }

    // Whether the first fragments that hold each track still waiting for its
    // times give some of its samples a time. A track no fragment holds is
    // not vouched for.
    bool fragmentsTellTimes(const Box& file)
    {
        int fragments = 0;
        bool broken = false;
        children(file, true, [&](const Box& box) {
            if (box.type != "moof")
                return true;
            broken = !fragment(box);
            return !broken && !m_timeInFragments.isEmpty() && ++fragments < MaxFragments;
        });
        return !broken && m_timeInFragments.isEmpty();
    }

    // One fragment: each track fragment names its track and may give it a
    // default time; each of its runs counts samples and may give each its
    // own time. False when a track in it tells no time at all, or when its
    // run of boxes is broken.
    bool fragment(const Box& moof)
    {
        bool good = true;
        const bool walked = children(moof, false, [&](const Box& traf) {
            if (traf.type != "traf")
                return true;
            Box header;
            if (!child(traf, "tfhd", header)) {
                good = false;
                return false;
            }
            const QByteArray headerBody = payload(header, 32);
            if (headerBody.size() < 8) {
                good = false;
                return false;
            }
            const quint32 flags = qFromBigEndian<quint32>(headerBody.constData()) & 0xFFFFFF;
            const quint32 id = qFromBigEndian<quint32>(headerBody.constData() + 4);
            if (!m_timeInFragments.contains(id))
                return true;
            quint32 defaultTime = m_trackDefaultTime.value(id, 0);
            if (flags & 0x08) {
                // After the base offset (0x01) and the sample description (0x02).
                const int at = 8 + (flags & 0x01 ? 8 : 0) + (flags & 0x02 ? 4 : 0);
                if (headerBody.size() < at + 4) {
                    good = false;
                    return false;
                }
                defaultTime = qFromBigEndian<quint32>(headerBody.constData() + at);
            }
            bool tells = false;
            children(traf, false, [&](const Box& run) {
                if (run.type == "trun")
                    tells = runTellsTime(run, defaultTime);
                return !tells;
            });
            if (!tells) {
                good = false;
                return false;
            }
            m_timeInFragments.remove(id);
            return true;
        });
        return walked && good;
    }

    // Whether a run holds a sample that lasts some time: its own time where
    // the run gives each one, else the default.
    bool runTellsTime(const Box& trun, quint32 defaultTime)
    {
        const QByteArray head = payload(trun, 8);
        if (head.size() < 8)
            return false;
        const quint32 flags = qFromBigEndian<quint32>(head.constData()) & 0xFFFFFF;
        const quint32 count = qMin(qFromBigEndian<quint32>(head.constData() + 4), MaxTimeEntries);
        if (count == 0)
            return false;
        if (!(flags & 0x100))
            return defaultTime > 0;
        // Each sample: its time (0x100), size (0x200), flags (0x400) and
        // composition offset (0x800), after the data offset (0x01) and the
        // first sample's flags (0x04).
        const qint64 first = 8 + (flags & 0x01 ? 4 : 0) + (flags & 0x04 ? 4 : 0);
        const qint64 stride = 4 + (flags & 0x200 ? 4 : 0) + (flags & 0x400 ? 4 : 0) + (flags & 0x800 ? 4 : 0);
        const qint64 samples = qMin<qint64>(count, (trun.end - trun.body - first) / stride);
        if (samples <= 0 || !m_device.seek(trun.body + first))
            return false;
        constexpr qint64 Chunk = 8 * 1024;
        for (qint64 left = samples * stride; left >= stride;) {
            const QByteArray entries = m_device.read(qMin(left, Chunk - Chunk % stride));
            if (entries.size() < stride)
                return false;
            for (qsizetype at = 0; at + stride <= entries.size(); at += stride) {
                if (qFromBigEndian<quint32>(entries.constData() + at) > 0)
                    return true;
            }
            left -= entries.size() - entries.size() % stride;
        }
        return false;
    }

    // Whether the sample times hold a run of samples that last some time.
    bool tellsFrameTime(const Box& stts)
    {
        const QByteArray head = payload(stts, 8);
        if (head.size() < 8)
            return false;
        const quint32 count = qMin(qFromBigEndian<quint32>(head.constData() + 4), MaxTimeEntries);
        qint64 left = qMin(qint64(count) * 8, stts.end - stts.body - 8);
        constexpr qint64 Chunk = 8 * 1024;
        while (left >= 8) {
            const QByteArray entries = m_device.read(qMin(left, Chunk));
            if (entries.size() < 8)
                return false;
            for (qsizetype at = 0; at + 8 <= entries.size(); at += 8) {
                if (qFromBigEndian<quint32>(entries.constData() + at) > 0 &&
                    qFromBigEndian<quint32>(entries.constData() + at + 4) > 0)
                    return true;
            }
            left -= entries.size() - entries.size() % 8;
        }
        return false;
    }

    QIODevice& m_device;
    int m_boxes = 0;
    // Tracks whose sample times lie in the fragments, not yet found there.
    QSet<quint32> m_timeInFragments;
    // The movie's default sample time per track.
    QHash<quint32, quint32> m_trackDefaultTime;
};

} // namespace

VideoContainer videoContainerOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? containerOfHead(file.read(HeadBytes)) : VideoContainer::Unknown;
}

ContainerHeader readContainerHeader(QIODevice& device)
{
    if (!device.isReadable() || !device.seek(0))
        return {};
    const VideoContainer container = containerOfHead(device.read(HeadBytes));
    if (container == VideoContainer::Unknown || !device.seek(0))
        return {};
    switch (container) {
    case VideoContainer::Avi:
        return readAvi(device);
    case VideoContainer::Matroska:
        return readMatroska(device);
    case VideoContainer::IsoMedia: {
        ContainerHeader header;
        header.container = container;
        header.decodable = IsoMediaReader(device).vouched();
        return header;
    }
    case VideoContainer::Unknown:
        break;
    }
    return {};
}

ContainerHeader readContainerHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? readContainerHeader(file) : ContainerHeader();
}

} // namespace platform
