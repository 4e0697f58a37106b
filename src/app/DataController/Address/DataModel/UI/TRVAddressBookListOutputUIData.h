#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/Common/TRVCachedRows.h"

#include <QList>

#include <memory>

// A page of an address book: the server's page, or the first page cached on
// the device (isCache; page "0", total pages "0", page size the number of
// cached entries, no total).
class TRVAddressBookListOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_FIELD(TRVAddressText, totalPage, setTotalPage)
    TRV_ADDRESS_FIELD(TRVAddressText, totalRecord, setTotalRecord)
    TRV_ADDRESS_FIELD(TRVAddressText, pageNumber, setPageNumber)
    TRV_ADDRESS_FIELD(TRVAddressText, pageSize, setPageSize)
    TRV_ADDRESS_FIELD(bool, isCache, setIsCache)

public:
    using Entries = QList<TRVAddressBookItemOutputUIData>;

    // The entries; a cached page's are read here when a list did not read them as it showed them.
    const std::optional<Entries>& results() const
    {
        if (m_cachedRows && !m_results)
            m_results = m_cachedRows->all();
        return m_results;
    }
    void setResults(const std::optional<Entries>& results)
    {
        m_results = results;
        m_cachedRows.reset();
    }
    // A cached page's entries, read as a list shows them; null for a server page.
    const std::shared_ptr<TRVCachedRows<TRVAddressBookItemOutputUIData>>& cachedRows() const { return m_cachedRows; }
    // How many entries the page holds, without reading them.
    qsizetype resultCount() const
    {
        return m_cachedRows ? m_cachedRows->count() : m_results ? m_results->size() : 0;
    }

    // The cached first page of the book (0 sender, 1 receiver) in the current
    // country, entries unmarked and without the ids of `filter`; none when the
    // book has no cached entry or the type is not a book. Its first screenful
    // is read with the count; further entries as a list shows them.
    static std::optional<TRVAddressBookListOutputUIData> getCacheDataWithType(int type,
                                                                              const QStringList& filter = {});
    // Stores this page as the book's cached first page, whole or not at all:
    // the book's unmarked rows in the current country go and the first
    // `length` entries are saved (counted from the first whatever `location`);
    // marked rows stay.
    void cacheResultsWithRange(qsizetype location, qsizetype length, int type) const;

private:
    static std::optional<TRVAddressBookListOutputUIData> cachedPage(int type, const QStringList& filter);

    mutable std::optional<Entries> m_results;
    std::shared_ptr<TRVCachedRows<TRVAddressBookItemOutputUIData>> m_cachedRows;
};
