#pragma once

#include "DataController/Common/TRVCachedRows.h"
#include "DataController/Common/TRVOutputUIData.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// One page of one of the member's lists: the server's page texts ("pageNo",
// "pageSize", "totalPage", "totalRecord") and its entries of kind Item.
// A page read from the list cache may hold its entries as cached rows, read
// as a list shows them; results() then reads them all.
template <class Item> class TRVWaybillPageOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& pageNumber() const { return m_pageNumber; }
    void setPageNumber(std::optional<QString> value) { m_pageNumber = std::move(value); }
    const std::optional<QString>& pageSize() const { return m_pageSize; }
    void setPageSize(std::optional<QString> value) { m_pageSize = std::move(value); }
    const std::optional<QString>& totalPage() const { return m_totalPage; }
    void setTotalPage(std::optional<QString> value) { m_totalPage = std::move(value); }
    const std::optional<QString>& totalRecord() const { return m_totalRecord; }
    void setTotalRecord(std::optional<QString> value) { m_totalRecord = std::move(value); }
    const QList<Item>& results() const { return m_cachedRows ? m_cachedRows->all() : m_results; }
    void setResults(const QList<Item>& results)
    {
        m_results = results;
        m_cachedRows.reset();
    }
    const std::shared_ptr<TRVCachedRows<Item>>& cachedRows() const { return m_cachedRows; }
    void setCachedRows(std::shared_ptr<TRVCachedRows<Item>> rows)
    {
        m_cachedRows = std::move(rows);
        m_results.clear();
    }
    // How many entries the page holds, none of them read.
    qsizetype resultCount() const { return m_cachedRows ? m_cachedRows->count() : m_results.size(); }

private:
    std::optional<QString> m_pageNumber;
    std::optional<QString> m_pageSize;
    std::optional<QString> m_totalPage;
    std::optional<QString> m_totalRecord;
    QList<Item> m_results;
    std::shared_ptr<TRVCachedRows<Item>> m_cachedRows;
};
