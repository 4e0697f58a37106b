#include "Common/TRVVersion.h"

#include <QStringList>

#include <algorithm>

namespace {

// The digits a part starts with, without leading zeros: compared by length
// first, then digit by digit, so no number is too long to compare.
QString numberOf(const QString& part)
{
    qsizetype end = 0;
    while (end < part.size() && part.at(end) >= QLatin1Char('0') && part.at(end) <= QLatin1Char('9'))
        ++end;
    qsizetype start = 0;
    while (start < end && part.at(start) == QLatin1Char('0'))
        ++start;
    return part.mid(start, end - start);
}

int compareNumbers(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = QString::compare(a, b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

namespace TRVVersion {

int compare(const QString& a, const QString& b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    const qsizetype count = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString l = i < left.size() ? numberOf(left.at(i).trimmed()) : QString();
        const QString r = i < right.size() ? numberOf(right.at(i).trimmed()) : QString();
        if (const int order = compareNumbers(l, r))
            return order;
    }
    return 0;
}

} // namespace TRVVersion
