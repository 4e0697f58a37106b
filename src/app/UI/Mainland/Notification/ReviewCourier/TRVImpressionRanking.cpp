/*
 * Works out how a set of impression tags is ranked, sized, placed and coloured. sortRanking writes
 * a rank into each item, 0 being the highest, and fontSize and verticalSpace turn a rank into
 * measures. rowLefts centres a row of tags, and shuffledColours deals out the indexes that colour
 * understands. The functions keep no state between calls.
 */
#include "UI/Mainland/Notification/ReviewCourier/TRVImpressionRanking.h"

#include "UI/Mainland/Notification/ReviewCourier/TRVRankingItem.h"

#include <QMap>

#include <algorithm>

namespace TRVImpressionRanking {

// Breaks ties between tags with equal counts; the higher weight wins. Position 4 (weight 9)
// therefore ranks ahead of position 1 (weight 8), and an unknown position, with 0, comes after
// both.
int weight(int position)
{
    static const int weights[TagCount] = {2, 8, 6, 1, 9, 4, 7, 3, 5};
    return position >= 0 && position < TagCount ? weights[position] : 0;
}

void sortRanking(QList<TRVImpressionItem>& items, const std::function<int(const QString&)>& positionOf)
{
    // With any other number of items the rankings are left untouched.
    if (items.size() != TagCount)
        return;
    QList<TRVRankingItem> order;
    for (const TRVImpressionItem& item : items)
        order.append({item.refCount, item.tagId.toUtf8()});
    const auto weightOf = [&positionOf](const TRVRankingItem& ranked) {
        return weight(positionOf(QString::fromUtf8(ranked.tagId)));
    };
    // Ascending by count, then weight; the last is ranked first.
    std::stable_sort(order.begin(), order.end(), [&weightOf](const TRVRankingItem& a, const TRVRankingItem& b) {
        return a.count < b.count || (a.count == b.count && weightOf(a) < weightOf(b));
    });
    QMap<QByteArray, int> rankOf;
    // Reads the ascending order from its end, so the highest count gets rank 0. If count and
    // weight are both equal, the stable sort keeps the input order and the later item ranks
    // higher.
    for (int k = 0; k < order.size(); ++k)
        rankOf.insert(order[order.size() - 1 - k].tagId, k);
    // Ranks are matched by tag ID, so the items keep their own order.
    for (TRVImpressionItem& item : items)
        item.ranking = rankOf.value(item.tagId.toUtf8());
}

int fontSize(int rank)
{
    switch (rank) {
    case 0:
        return 13;
    case 1:
        return 12;
    case 2:
        return 11;
    case 3:
    case 4:
    case 5:
        return 10;
    default:
        return 8;
    }
}

int verticalSpace(int rank)
{
    static const int spaces[TagCount] = {8, 7, 6, 5, 5, 5, 4, 4, 4};
    return rank >= 0 && rank < TagCount ? spaces[rank] : 4;
}

int baseY(int row)
{
    static const int lines[3] = {60, 105, 150};
    return row >= 0 && row < 3 ? lines[row] : 0;
}

QList<int> rowLefts(const QList<int>& widths, int screenWidth)
{
    constexpr int gap = 5;
    int total = 0;
    for (int w : widths)
        total += w;
    // The max keeps an empty row from counting a gap of -5.
    total += gap * std::max<int>(0, static_cast<int>(widths.size()) - 1);
    QList<int> lefts;
    // Widths 50, 60 and 40 on a screen 320 wide total 150 + 10 = 160, so the lefts are 80, 135 and
    // 200. A row wider than the screen starts at 0 and runs past the right edge.
    int x = std::max(0, (screenWidth - total) / 2);
    for (int i = 0; i < widths.size(); ++i) {
        lefts.append(std::max(0, x));
        x += widths[i] + gap;
    }
    return lefts;
}

QString title(const TRVImpressionItem& item)
{
    // A title "Fast" with a count of 3 reads "Fastx3"; a count of 0 leaves the title bare.
    return item.refCount != 0 ? QStringLiteral("%1x%2").arg(item.title).arg(item.refCount) : item.title;
}

QColor colour(int index)
{
    switch (index) {
    case 0:
    case 3:
    case 5:
        return QColor(222, 140, 157);
    case 1:
    case 6:
    case 8:
        return QColor(54, 194, 190);
    case 2:
    case 4:
        return QColor(173, 150, 216);
    case 7:
        return QColor(152, 171, 118);
    default:
        return QColor(Qt::transparent);
    }
}

QList<int> shuffledColours(const std::function<int()>& random)
{
    QList<int> indexes;
    for (int i = 0; i < TagCount; ++i)
        indexes.append(i);
    for (int j = 0; j < TagCount - 1; ++j) {
        // Each place takes one of the TagCount - j indexes not yet dealt, so none repeats. random
        // must not return a negative number, since the remainder would keep its sign and point
        // before j.
        const int r = random() % (TagCount - j);
        if (r != 0)
            std::swap(indexes[j], indexes[j + r]);
    }
    return indexes;
}

} // namespace TRVImpressionRanking
