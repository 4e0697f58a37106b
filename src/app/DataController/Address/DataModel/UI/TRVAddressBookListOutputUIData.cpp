#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"

#include "Common/TRVStringUtils.h"

#include <algorithm>

namespace {

bool isBookType(int type)
{
    return type == 0 || type == 1;
}

} // namespace

std::optional<TRVAddressBookListOutputUIData> TRVAddressBookListOutputUIData::getCacheDataWithType(int type,
                                                                                                   const QStringList& filter)
{
    if (!isBookType(type))
        return std::nullopt;
    const auto rows = TRVAddressBookCachePersistentData::findCacheAddressBookWithType(type);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    QList<TRVAddressBookItemOutputUIData> entries;
    entries.reserve(rows->size());
    for (const TRVAddressBookCachePersistentData& row : *rows) {
        if (filter.contains(row.addressBookID()))
            continue;
        TRVAddressBookItemOutputUIData entry =
            TRVAddressBookItemOutputUIData::fromCache(row, row.addressBookType() == QLatin1String("S") ? 0 : 1);
        // Flags read back as numbers here: a stored "01" still counts.
        entry.setIsDeleted(TRVStringUtils::integerValue(row.isDeleted()) == 1);
        entry.setIsDefault(TRVStringUtils::integerValue(row.isDefault()) == 1);
        entries.append(std::move(entry));
    }
    TRVAddressBookListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    page.setPageNumber(QStringLiteral("0"));
    page.setPageSize(QString::number(entries.size()));
    page.setTotalPage(QStringLiteral("0"));
    page.setIsCache(true);
    page.setResults(entries);
    return page;
}

void TRVAddressBookListOutputUIData::cacheResultsWithRange(qsizetype /*location*/, qsizetype length, int type) const
{
    const std::optional<TRVSqlClause> rows = TRVAddressBookCachePersistentData::cacheClauseWithType(type);
    if (!rows || !m_results)
        return;
    TRVAddressBookCachePersistentData::replaceBySQL(
        *rows, m_results->mid(0, std::max<qsizetype>(length, 0)),
        [](const TRVAddressBookItemOutputUIData& entry) { return entry.save(); });
}
