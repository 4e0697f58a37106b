/*
 * Builds a book's cached first page and stores a server page in its place. A cached page starts
 * with row ids; a reader function turns rows into entries when they are asked for, be it by a list
 * or by results(). Storing goes the other way and replaces the book's unmarked rows by the saved
 * entries of the page.
 */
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
    using Rows = TRVAddressBookCachePersistentData;
    // The count and the first screenful, which every book shows as soon as it
    // takes the page, in one read of the file.
    return Rows::inOneRead([&]() -> std::optional<TRVAddressBookListOutputUIData> {
        std::optional<TRVAddressBookListOutputUIData> page = cachedPage(type, filter);
        if (page)
            page->m_cachedRows->at(0);
        return page;
    });
}

std::optional<TRVAddressBookListOutputUIData> TRVAddressBookListOutputUIData::cachedPage(int type,
                                                                                        const QStringList& filter)
{
    using Rows = TRVAddressBookCachePersistentData;
    std::optional<TRVPagedIDs> ids = Rows::findCacheRowIDsWithType(type, filter);
    // The unfiltered search tells an empty book from one whose entries are all filtered out: with
    // two cached entries and both in the filter, the page exists with size "0"; with no cached
    // entry there is no page.
    const std::optional<TRVPagedIDs> found = filter.isEmpty() ? ids : Rows::findCacheRowIDsWithType(type);
    if (!ids || !found || found->count == 0)
        return std::nullopt;
    TRVAddressBookListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    page.setPageNumber(QStringLiteral("0"));
    // The count is taken before the ids are moved into the row reader below.
    page.setPageSize(QString::number(ids->count));
    page.setTotalPage(QStringLiteral("0"));
    page.setIsCache(true);
    page.m_cachedRows = TRVCachedRows<TRVAddressBookItemOutputUIData>::of<Rows>(
        std::move(*ids), [](const Rows& row) {
            TRVAddressBookItemOutputUIData entry =
                TRVAddressBookItemOutputUIData::fromCache(row, row.addressBookType() == QLatin1String("S") ? 0 : 1);
            // Flags read back as numbers here: a stored "01" still counts.
            entry.setIsDeleted(TRVStringUtils::integerValue(row.isDeleted()) == 1);
            entry.setIsDefault(TRVStringUtils::integerValue(row.isDefault()) == 1);
            return entry;
        });
    // A book written anew while its rows are read gives them new row ids: an entry shows once.
    page.m_cachedRows->setKeyOf(
        [](const TRVAddressBookItemOutputUIData& entry) { return entry.addressBookID().value_or(QString()); });
    return page;
}

void TRVAddressBookListOutputUIData::cacheResultsWithRange(qsizetype /*location*/, qsizetype length, int type) const
{
    const std::optional<TRVSqlClause> rows = TRVAddressBookCachePersistentData::cacheClauseWithType(type);
    const std::optional<Entries>& results = this->results();
    if (!rows || !results)
        return;
    // QList::mid takes a length of -1 as "to the end", so a negative length is raised to 0 first;
    // one beyond the list is cut to its size. Each entry's save() result goes back to the
    // replacement, which needs it to be whole or not at all.
    TRVAddressBookCachePersistentData::replaceBySQL(
        *rows, results->mid(0, std::max<qsizetype>(length, 0)),
        [](const TRVAddressBookItemOutputUIData& entry) { return entry.save(); });
}
