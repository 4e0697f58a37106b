/*
 * Moves the first page of a message type between the cache table and the page record the screens
 * receive. Reading rebuilds a page from the rows, and writing replaces the rows of the type with
 * the leading items of this page.
 */
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"

#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"

#include <algorithm>

std::optional<TRVMessageListOutputUIData> TRVMessageListOutputUIData::getCacheDataWithType(int type,
                                                                                         const QStringList& filter)
{
    if (!TRVMessageCachePersistentData::serverType(type))
        return std::nullopt;
    const QList<TRVMessageCachePersistentData> rows = TRVMessageCachePersistentData::getCacheWithType(type);
    if (rows.isEmpty())
        return std::nullopt;
    TRVMessageListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    page.setPageNumber(QStringLiteral("1"));
    // With five rows of which two are filtered out, the size is "5" and the results hold three. If
    // all are filtered out, a page with empty results is still returned, not none.
    page.setPageSize(QString::number(rows.size()));
    page.setTotalPage(QStringLiteral("0"));
    page.setIsCache(true);
    QList<TRVMessageItemOutputUIData> items;
    for (const TRVMessageCachePersistentData& row : rows) {
        if (!filter.contains(row.messageID()))
            items.append(TRVMessageItemOutputUIData::fromCacheRow(row));
    }
    page.setResults(items);
    return page;
}

void TRVMessageListOutputUIData::cacheResultsWithRange(int /*location*/, int length, int type) const
{
    const std::optional<TRVSqlClause> rows = TRVMessageCachePersistentData::cacheClauseWithType(type);
    if (!rows)
        return;
    // A negative length is raised to 0 because mid() would take it to mean all the remaining
    // items. With eight results and a length of 5, the first five are stored.
    TRVMessageCachePersistentData::replaceBySQL(*rows, m_results.mid(0, std::max(length, 0)),
                                                [](const TRVMessageItemOutputUIData& item) { return item.save(); });
}
