#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// One impression tag as the courier review shows it.
struct TRVImpressionItem
{
    QString title;
    int refCount = 0;
    QString tagId;
    int ranking = 0;
    bool isEvaluated = false;
};

// The ranking and the layout of the nine tag bubbles: the more often a tag was
// given, the larger its font; ties go by a fixed weight of the tag's place.
namespace TRVImpressionRanking {

constexpr int TagCount = 9;

// Ranks of the items (0 = most given); a list of any other length than nine
// is left as it is. `positionOf` gives a tag id's place in the latest nine-tag list.
void sortRanking(QList<TRVImpressionItem>& items, const std::function<int(const QString&)>& positionOf);
// The tie-break weight of a place (0 to 8), 0 for any other.
int weight(int position);

int fontSize(int rank);
int verticalSpace(int rank);
// The centre line of a row of bubbles.
int baseY(int row);
// The left edges of a row of three bubbles of these widths, centred on `screenWidth`.
QList<int> rowLefts(const QList<int>& widths, int screenWidth);
// "name" or "namexN".
QString title(const TRVImpressionItem& item);
// The bubble colour of a colour index; clear for any other.
QColor colour(int index);
// The colour indexes 0 to 8 shuffled with `random` (any uniform source).
QList<int> shuffledColours(const std::function<int()>& random);

} // namespace TRVImpressionRanking
