/*
 * Packs a set of texts into one block of bytes and answers lookups straight from that block,
 * without building a string for each entry. The block holds a mark, a count, count + 1 start
 * positions, and the characters of all texts run together. Reading checks this layout once, so
 * that the lookups can index into it without further checks. Both lookups are binary searches and
 * depend on the order in which the texts were written.
 */
#include "SortedTexts.h"

#include <QResource>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

constexpr char kSortedTextsMark[8] = {'T', 'R', 'V', 'T', 'X', 'T', '1', '\n'};

// Sorting and searching both compare through this view, by plain UTF-16 values with no regard to
// locale or case; a different order in either would make lookups miss texts.
std::u16string_view unitsOf(QStringView text) { return {text.utf16(), size_t(text.size())}; }

void appendNumber(QByteArray& bytes, quint32 number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

QByteArray SortedTexts::bytesOf(QStringList texts)
{
    // In the order of their code units, which a lookup compares by.
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return unitsOf(a) < unitsOf(b); });
    // Equal texts are neighbours after the sort, which is what unique needs to drop duplicates.
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    QByteArray bytes(kSortedTextsMark, sizeof kSortedTextsMark);
    appendNumber(bytes, quint32(texts.size()));
    // Positions count UTF-16 units, not bytes: "ab" and "c" give starts 0, 2, 3 and the characters
    // "abc", in 8 + 4 + 12 + 6 = 30 bytes.
    quint32 start = 0;
    for (const QString& text : std::as_const(texts)) {
        appendNumber(bytes, start);
        start += quint32(text.size());
    }
    // The closing start is the total length, so the last text's end is found like any other's. An
    // empty set still writes this one, as 0.
    appendNumber(bytes, start);
    for (const QString& text : std::as_const(texts))
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    return bytes;
}

// The starts are read in place as quint32, so the block must begin on an address aligned for them;
// the 12 bytes before them keep that alignment. A misaligned block is copied into an allocation of
// its own, and gives an empty set if that is misaligned too.
SortedTexts SortedTexts::of(const QByteArray& bytes)
{
    if (reinterpret_cast<quintptr>(bytes.constData()) % alignof(quint32) == 0)
        return read(bytes);
    const QByteArray copy(bytes.constData(), bytes.size());
    if (reinterpret_cast<quintptr>(copy.constData()) % alignof(quint32) != 0)
        return {};
    return read(copy);
}

SortedTexts SortedTexts::read(const QByteArray& bytes)
{
    constexpr qsizetype head = sizeof kSortedTextsMark + sizeof(quint32);
    if (bytes.size() < head || std::memcmp(bytes.data(), kSortedTextsMark, sizeof kSortedTextsMark) != 0)
        return {};
    quint32 count = 0;
    std::memcpy(&count, bytes.data() + sizeof kSortedTextsMark, sizeof count);
    // Widened before adding 1, so that with a 64-bit qsizetype the largest count does not wrap to
    // 0.
    const qsizetype startsSize = (qsizetype(count) + 1) * qsizetype(sizeof(quint32));
    if (bytes.size() - head < startsSize || (bytes.size() - head - startsSize) % qsizetype(sizeof(char16_t)) != 0)
        return {};
    const auto* starts = reinterpret_cast<const quint32*>(bytes.data() + head);
    const qsizetype characters = (bytes.size() - head - startsSize) / qsizetype(sizeof(char16_t));
    // There is at least one start even when count is 0, so both reads are within the block.
    if (starts[0] != 0 || starts[count] != quint64(characters))
        return {};
    // Starts that begin at 0, never fall and end at the total keep every text inside the
    // characters and every length at 0 or more.
    for (quint32 i = 0; i < count; ++i) {
        if (starts[i] > starts[i + 1])
            return {};
    }
    SortedTexts set;
    // Holding the bytes keeps alive the buffer that the two pointers below lead into. `bytes` is
    // const, so data() did not detach it.
    set.m_bytes = bytes;
    set.m_starts = starts;
    set.m_characters = reinterpret_cast<const char16_t*>(bytes.data() + head + startsSize);
    set.m_count = count;
    return set;
}

SortedTexts SortedTexts::bundled(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid()) {
        qWarning("%s: not bundled", qUtf8Printable(resourcePath));
        return {};
    }
    // A resource stored as it is lies in the program for as long as it runs.
    const SortedTexts set =
        of(resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
               : resource.uncompressedData());
    if (set.isEmpty() && resource.size() > 0)
        qWarning("%s: holds no set of texts", qUtf8Printable(resourcePath));
    return set;
}

// `i` must be from 0 to m_count - 1. The view points into the block and is valid only as long as
// those bytes are.
QStringView SortedTexts::at(qsizetype i) const
{
    return QStringView(m_characters + m_starts[i], qsizetype(m_starts[i + 1] - m_starts[i]));
}

bool SortedTexts::contains(QStringView text) const
{
    // True for texts before the wanted one. In "b", "d", "f", looking for "d" finds "d" not less,
    // then "b" less, and stops at index 1.
    const auto less = [this](qsizetype i, std::u16string_view wanted) { return unitsOf(at(i)) < wanted; };
    qsizetype first = 0;
    qsizetype count = m_count;
    const std::u16string_view wanted = unitsOf(text);
    // A lower bound over the indexes, which the texts are found by.
    while (count > 0) {
        const qsizetype step = count / 2;
        if (less(first + step, wanted)) {
            first += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    // `first` equals m_count when every text is less or the set is empty, so it is tested before
    // at() is called.
    return first < m_count && unitsOf(at(first)) == wanted;
}

// Returns a length in UTF-16 units, 0 when nothing matches. With "a", "abc", "b" and the text
// "abcd", the range goes from indexes 0-1 (length 1 found) to index 1 alone, which matches at
// length 3, and is empty at 4: the answer is 3.
qsizetype SortedTexts::longestPrefixOf(QStringView text, qsizetype most) const
{
    // The texts beginning with text's first k characters lie together; each
    // longer beginning narrows them, and where one of them is that beginning
    // itself, it comes first.
    qsizetype low = 0;
    qsizetype high = m_count;
    qsizetype longest = 0;
    const qsizetype longestWanted = std::min(most, text.size());
    for (qsizetype k = 1; k <= longestWanted && low < high; ++k) {
        const std::u16string_view beginning = unitsOf(text.first(k));
        // A text shorter than k is compared whole; being a proper prefix of the beginning it sorts
        // before it, and so drops out of the range.
        const auto beginningOf = [this, k](qsizetype i) { return unitsOf(at(i)).substr(0, size_t(k)); };
        qsizetype from = low;
        for (qsizetype count = high - low; count > 0;) {
            const qsizetype step = count / 2;
            if (beginningOf(from + step) < beginning) {
                from += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        // The second search starts at the first match and finds the end of the run, one past the
        // last text with this beginning.
        qsizetype to = from;
        for (qsizetype count = high - from; count > 0;) {
            const qsizetype step = count / 2;
            if (!(beginning < beginningOf(to + step))) {
                to += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        low = from;
        // When no text has this beginning, low equals high and the loop ends, keeping the longest
        // match found so far.
        high = to;
        if (low < high && at(low).size() == k)
            longest = k;
    }
    return longest;
}

QStringList SortedTexts::texts() const
{
    QStringList all;
    all.reserve(m_count);
    // Copies each text into a string of its own, in sorted order, so the list does not depend on
    // the block.
    for (qsizetype i = 0; i < m_count; ++i)
        all.append(at(i).toString());
    return all;
}

} // namespace platform
