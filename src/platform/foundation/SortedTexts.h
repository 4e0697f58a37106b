#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// A set of texts kept sorted in one block of bytes, made once (by the build,
// for a table it derives from bundled data) and looked up where it lies: no
// text is made and no table built to read it, where building a hash of the
// same tens of thousands of texts took a screen's first opening longer than
// its frame. The block holds a mark, the number of texts, where each begins,
// and their UTF-16 characters in the order of their code units.
class SortedTexts
{
public:
    // The empty set.
    SortedTexts() = default;

    // The block of `texts`, sorted, each once.
    static QByteArray bytesOf(QStringList texts);
    // The set a block holds, looked up in place (the set shares the bytes;
    // raw data, as a bundled resource's, must outlive it), or in a copy where
    // they are not aligned for its numbers. The empty set when the bytes hold
    // none: another mark, a block cut short, places out of order or past its end.
    static SortedTexts of(const QByteArray& bytes);
    // The set of a bundled resource; the empty set, said in the log, when the
    // bundle has no such resource or it holds none.
    static SortedTexts bundled(const QString& resourcePath);

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QStringView at(qsizetype i) const;
    bool contains(QStringView text) const;
    // The length of the longest text of the set that `text` begins with and
    // that is no longer than `most`; 0 when there is none.
    qsizetype longestPrefixOf(QStringView text, qsizetype most) const;
    // Every text, in order.
    QStringList texts() const;

private:
    static SortedTexts read(const QByteArray& bytes);

    QByteArray m_bytes; // shared, so that the places below stay valid
    const quint32* m_starts = nullptr; // m_count + 1 places in m_characters
    const char16_t* m_characters = nullptr;
    qsizetype m_count = 0;
};

} // namespace platform
