#include "SortedTexts.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstring>

using namespace platform;

namespace {

const QStringList kNames = {
    QStringLiteral("海南"),   QStringLiteral("海南省"), QStringLiteral("海口市"),   QStringLiteral("黎母山"),
    QStringLiteral("黎母山镇"), QStringLiteral("深圳市"), QStringLiteral("南山区"),  QStringLiteral("南山"),
    QStringLiteral("𠀾村"),   QStringLiteral("豐原區"), QStringLiteral("海南省"), // once only
};

} // namespace

// A set is its texts, each once, found by its whole text and by the longest
// of them a text begins with, a character beyond the basic plane among them.
TEST(SortedTexts, FindsEachTextAndTheLongestATextBeginsWith)
{
    const SortedTexts set = SortedTexts::of(SortedTexts::bytesOf(kNames));
    ASSERT_EQ(set.size(), 10);
    for (const QString& name : kNames)
        EXPECT_TRUE(set.contains(name)) << name.toStdString();
    for (const char* absent : {"", "海", "海南省海", "南山区区", "黎母", "深圳", "𠀾"})
        EXPECT_FALSE(set.contains(QString::fromUtf8(absent))) << absent;

    const struct
    {
        const char* text;
        qsizetype most;
        qsizetype longest;
    } cases[] = {
        {"海南省海口市", 100, 3}, {"海南省海口市", 2, 2},   {"海南热带雨林", 100, 2}, {"黎母山镇分局", 100, 4},
        {"黎母山镇分局", 3, 3},   {"黎母山镇分局", 1, 0},   {"南山区", 100, 3},         {"南山", 100, 2},
        {"南", 100, 0},           {"深圳", 100, 0},         {"𠀾村口", 100, 3},         {"", 100, 0},
        {"海南省", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(set.longestPrefixOf(QString::fromUtf8(c.text), c.most), c.longest);
    }
    EXPECT_EQ(SortedTexts().longestPrefixOf(QStringLiteral("海南"), 5), 0);
    EXPECT_FALSE(SortedTexts().contains(QStringLiteral("海南")));
}

// Over many texts of few letters, which share long beginnings, every lookup
// answers as a walk over the whole set would.
TEST(SortedTexts, AnswersAsAWalkOverEveryTextWould)
{
    QRandomGenerator random(7);
    const auto someText = [&random](int longest) {
        QString text;
        const int length = random.bounded(1, longest + 1);
        for (int i = 0; i < length; ++i)
            text += QChar(u'a' + random.bounded(3));
        return text;
    };
    QStringList texts;
    for (int i = 0; i < 300; ++i)
        texts << someText(7);
    const SortedTexts set = SortedTexts::of(SortedTexts::bytesOf(texts));
    for (int i = 0; i < 2000; ++i) {
        const QString text = someText(10);
        const qsizetype most = random.bounded(0, 12);
        qsizetype longest = 0;
        for (const QString& t : std::as_const(texts)) {
            if (t.size() <= most && text.startsWith(t))
                longest = std::max(longest, t.size());
        }
        ASSERT_EQ(set.longestPrefixOf(text, most), longest) << text.toStdString() << " at most " << most;
        ASSERT_EQ(set.contains(text), texts.contains(text)) << text.toStdString();
    }
}

// Bytes that hold no set give the empty set, never a read past them; bytes
// not aligned for its numbers are read from a copy.
TEST(SortedTexts, RefusesBytesThatHoldNoSetAndReadsUnalignedOnesFromACopy)
{
    const QByteArray good = SortedTexts::bytesOf({QStringLiteral("海南"), QStringLiteral("深圳市")});
    const qsizetype head = 12; // the mark and the number of texts
    const auto withNumber = [&good](qsizetype at, quint32 number) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + at, &number, sizeof number);
        return bytes;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"nothing", QByteArray()},
        {"another mark", QByteArray(good).replace(0, 3, "XYZ")},
        {"cut inside its places", good.left(head + 6)},
        {"cut inside its characters", good.chopped(2)},
        {"an odd byte more", good + 'x'},
        {"more texts than places", withNumber(8, 1000000)},
        {"a first place not at the start", withNumber(head, 1)},
        {"places out of order", withNumber(head + 4, 9)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const SortedTexts set = SortedTexts::of(c.bytes);
        EXPECT_TRUE(set.isEmpty());
        EXPECT_FALSE(set.contains(QStringLiteral("海南")));
    }

    QByteArray shifted = QByteArray(1, '\0') + good;
    const SortedTexts set = SortedTexts::of(QByteArray::fromRawData(shifted.constData() + 1, good.size()));
    shifted.fill('\0'); // the set reads its own copy
    EXPECT_EQ(set.texts(), (QStringList{QStringLiteral("海南"), QStringLiteral("深圳市")}));
}
