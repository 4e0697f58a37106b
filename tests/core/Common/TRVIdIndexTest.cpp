// The index of a page's ids: each id held once at the place it first came,
// whether the page was as long as expected or longer.
#include "Common/TRVIdIndex.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(IdIndex, HoldsEachIdOnceAtThePlaceItFirstCame)
{
    TRVIdIndex index(3);
    bool added = false;
    EXPECT_EQ(index.place(QStringLiteral("612300000001"), added), 0);
    EXPECT_TRUE(added);
    EXPECT_EQ(index.place(QStringLiteral("612300000002"), added), 1);
    EXPECT_TRUE(added);
    // Equal text from another string is the same id.
    EXPECT_EQ(index.place(QString::number(612300000001LL), added), 0);
    EXPECT_FALSE(added);
    EXPECT_FALSE(index.insert(QStringLiteral("612300000002")));
    EXPECT_TRUE(index.insert(QString()));
    EXPECT_FALSE(index.insert(QStringLiteral("")));
    EXPECT_EQ(index.size(), 3);
    EXPECT_EQ(index.indexOf(u"612300000002"), 1);
    EXPECT_EQ(index.indexOf(u""), 2);
    EXPECT_EQ(index.indexOf(u"61230000000"), -1);
    EXPECT_EQ(index.indexOf(u"612300000003"), -1);
}

// Far more ids than expected, and ids that differ in one character: each is
// found at its place after the table grew, and none is taken for another.
TEST(IdIndex, KeepsEveryPlaceWhenMoreComeThanExpected)
{
    for (const qsizetype expected : {qsizetype(0), qsizetype(1), qsizetype(5000)}) {
        SCOPED_TRACE(expected);
        TRVIdIndex index(expected);
        constexpr int count = 5000;
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(index.insert(QStringLiteral("SF%1").arg(i)));
        for (int i = count - 1; i >= 0; --i)
            ASSERT_FALSE(index.insert(QStringLiteral("SF%1").arg(i)));
        EXPECT_EQ(index.size(), count);
        for (int i = 0; i < count; i += 97)
            EXPECT_EQ(index.indexOf(QStringLiteral("SF%1").arg(i)), i);
        EXPECT_EQ(index.indexOf(u"SF5000"), -1);
        EXPECT_EQ(index.indexOf(u"sf1"), -1);

        index.clear();
        EXPECT_TRUE(index.isEmpty());
        EXPECT_EQ(index.indexOf(u"SF1"), -1);
        EXPECT_TRUE(index.insert(QStringLiteral("SF1")));
        EXPECT_EQ(index.indexOf(u"SF1"), 0);
    }
}

// A page is taken whole only when it names no entry twice; entries without
// an id name none.
TEST(IdIndex, TellsWhetherAPageNamesEachIdOnce)
{
    QStringList thousands;
    for (int i = 0; i < 5000; ++i)
        thousands << QStringLiteral("6123%1").arg(i, 8, 10, QLatin1Char('0'));
    QStringList repeatedAtTheEnd = thousands;
    repeatedAtTheEnd << thousands.at(17);
    QStringList repeatedAtOnce = thousands;
    repeatedAtOnce[1] = repeatedAtOnce.at(0);
    const struct
    {
        const char* name;
        QStringList ids;
        bool distinct;
        // Indexed in the same pass: only a page of distinct ids, none of them blank.
        bool indexed;
    } cases[] = {
        {"none", {}, true, true},
        {"one", {QStringLiteral("A")}, true, true},
        {"blanks only", {QString(), QStringLiteral(""), QString()}, true, false},
        {"twice among blanks", {QString(), QStringLiteral("A"), QString(), QStringLiteral("A")}, false, false},
        {"differing in case", {QStringLiteral("sf1"), QStringLiteral("SF1")}, true, true},
        {"thousands", thousands, true, true},
        {"the 18th again at the end", repeatedAtTheEnd, false, false},
        {"the first twice", repeatedAtOnce, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto idAt = [&](qsizetype i) -> const QString& { return c.ids.at(i); };
        EXPECT_EQ(TRVIdIndex::allDistinct(c.ids.size(), idAt), c.distinct);
        std::optional<TRVIdIndex> index = TRVIdIndex::ofDistinct(c.ids.size(), idAt);
        ASSERT_EQ(index.has_value(), c.indexed);
        if (!index)
            continue;
        ASSERT_EQ(index->size(), c.ids.size());
        for (qsizetype i = 0; i < c.ids.size(); ++i)
            ASSERT_EQ(index->indexOf(c.ids.at(i)), i) << qPrintable(c.ids.at(i));
        EXPECT_EQ(index->indexOf(QStringLiteral("absent")), -1);
        // It goes on as an index made id by id does.
        bool added = false;
        EXPECT_EQ(index->place(QStringLiteral("new"), added), c.ids.size());
        EXPECT_TRUE(added);
        if (!c.ids.isEmpty()) {
            EXPECT_EQ(index->place(c.ids.constLast(), added), c.ids.size() - 1);
            EXPECT_FALSE(added);
        }
    }
}
