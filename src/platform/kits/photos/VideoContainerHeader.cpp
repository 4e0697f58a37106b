#include "photos/VideoContainerHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>

namespace platform {

namespace {

// An AVI file tells its length in its main header: the time of one frame in
// microseconds and the number of frames. Reading it needs no media backend,
// so the grid can show a length without opening the video.
struct AviMainHeader
{
    qint64 durationMs = 0;
    QSize size;
};

AviMainHeader readAviMainHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(72);
    if (head.size() < 72 || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI " || head.mid(12, 4) != "LIST" ||
        head.mid(20, 4) != "hdrl" || head.mid(24, 4) != "avih")
        return {};
    const auto word = [&head](int offset) { return qFromLittleEndian<quint32>(head.constData() + offset); };
    const quint32 microSecondsPerFrame = word(32);
    const quint32 frames = word(48);
    return {qint64(microSecondsPerFrame) * frames / 1000, QSize(int(word(64)), int(word(68)))};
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
        bool videoWithoutFrameTime = false;
    };

    // The segment's information and tracks, which come before its pictures.
    Matroska matroska()
    {
        Matroska found;
        quint64 id = 0;
        qint64 size = 0;
        if (!next(id, size) || id != 0x1A45DFA3 || !skip(size))
            return found;
        if (!next(id, size) || id != 0x18538067)
            return found;
        bool info = false;
        bool tracks = false;
        while (!(info && tracks) && next(id, size)) {
            const qint64 end = m_at + size;
            if (id == 0x1F43B675) // the first cluster of pictures
                break;
            if (id == 0x1549A966) {
                found.durationMs = infoDurationMs(end);
                info = true;
            } else if (id == 0x1654AE6B) {
                found.videoWithoutFrameTime = videoWithoutFrameTime(end);
                tracks = true;
            }
            m_at = end;
        }
        return found;
    }

private:
    qint64 infoDurationMs(qint64 end)
    {
        quint64 scaleNs = 1000000;
        double duration = 0;
        quint64 id = 0;
        qint64 size = 0;
        while (m_at < end && next(id, size) && m_at + size <= m_bytes.size()) {
            const QByteArray value = m_bytes.mid(m_at, size);
            if (id == 0x2AD7B1 && size >= 1 && size <= 8)
                scaleNs = number(value);
            else if (id == 0x4489 && size == 4)
                duration = qFromBigEndian<float>(value.constData());
            else if (id == 0x4489 && size == 8)
                duration = qFromBigEndian<double>(value.constData());
            m_at += size;
        }
        const double ms = duration * double(scaleNs) / 1e6;
        return std::isfinite(ms) && ms > 0 && ms < 1e15 ? qint64(ms + 0.5) : 0;
    }

    // Whether a video track tells no time per frame (DefaultDuration).
    bool videoWithoutFrameTime(qint64 end)
    {
        quint64 id = 0;
        qint64 size = 0;
        while (m_at < end && next(id, size)) {
            const qint64 entryEnd = m_at + size;
            if (id == 0xAE) {
                quint64 type = 0;
                quint64 frameTime = 0;
                while (m_at < entryEnd && next(id, size) && m_at + size <= m_bytes.size()) {
                    if (id == 0x83 && size >= 1 && size <= 8)
                        type = number(m_bytes.mid(m_at, size));
                    else if (id == 0x23E383 && size >= 1 && size <= 8)
                        frameTime = number(m_bytes.mid(m_at, size));
                    m_at += size;
                }
                if (type == 1 && frameTime == 0)
                    return true;
            }
            m_at = entryEnd;
        }
        return false;
    }

    static quint64 number(const QByteArray& bytes)
    {
        quint64 value = 0;
        for (char byte : bytes)
            value = value << 8 | quint8(byte);
        return value;
    }

    // An element's id (its length marker kept) and size (unknown: to the end).
    bool next(quint64& id, qint64& size)
    {
        int idLength = 0;
        if (!vint(id, idLength, true))
            return false;
        quint64 value = 0;
        int length = 0;
        if (!vint(value, length, false))
            return false;
        const bool unknown = value == (quint64(1) << (7 * length)) - 1;
        size = unknown || value > quint64(m_bytes.size()) ? m_bytes.size() - m_at : qint64(value);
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

    bool skip(qint64 size)
    {
        m_at += size;
        return m_at <= m_bytes.size();
    }

    QByteArray m_bytes;
    qint64 m_at = 0;
};

EbmlReader::Matroska readMatroska(const QString& path)
{
    QFile file(path);
    // The segment's information and tracks come first, within its first kilobytes.
    return file.open(QIODevice::ReadOnly) ? EbmlReader(file.read(64 * 1024)).matroska() : EbmlReader::Matroska();
}

} // namespace

ContainerHeader readContainerHeader(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("avi")) {
        const AviMainHeader header = readAviMainHeader(path);
        return {header.durationMs, header.size};
    }
    if (suffix == QLatin1String("mkv") || suffix == QLatin1String("webm")) {
        const EbmlReader::Matroska matroska = readMatroska(path);
        return {matroska.durationMs, QSize(), !matroska.videoWithoutFrameTime};
    }
    return {};
}

} // namespace platform
